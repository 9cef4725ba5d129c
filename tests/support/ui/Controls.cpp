// A window's text and controls, read and driven through messages with a bounded wait.
#include "Controls.h"

namespace ui {
namespace {

constexpr UINT kSendPatienceMs = 5000;

LRESULT SendBounded(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kSendPatienceMs, &result);
    return static_cast<LRESULT>(result);
}

} // namespace

std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(SendBounded(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    const auto length = SendBounded(window, WM_GETTEXT, static_cast<WPARAM>(text.size()),
                                    reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::wstring ItemText(HWND dialog, int id) { return WindowText(GetDlgItem(dialog, id)); }

void SetItemText(HWND dialog, int id, const std::wstring& text) {
    SendBounded(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Click(HWND dialog, int id) {
    // Sent without waiting, so a message box that the command opens cannot block a caller in another
    // process; the window's thread handles messages sent from there in order, so the next one waits
    // for this one. From the window's own thread it is an ordinary call.
    SendNotifyMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                       reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
    Settle(dialog);
}

void Settle(HWND window) { SendBounded(window, WM_NULL, 0, 0); }

int FocusedId(DWORD threadId) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(threadId, &info) || info.hwndFocus == nullptr)
        return 0;
    return GetDlgCtrlID(info.hwndFocus);
}

std::pair<int, int> Selection(HWND dialog, int id) {
    const auto both = static_cast<DWORD>(SendBounded(GetDlgItem(dialog, id), EM_GETSEL, 0, 0));
    return {LOWORD(both), HIWORD(both)};
}

} // namespace ui
