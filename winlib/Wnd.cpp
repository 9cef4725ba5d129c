#include "Wnd.h"

#include <new>
#include <vector>

#include "Exceptions.h"
#include "StandardIds.h"
#include "Trace.h"
#include "WinApp.h"
#include "WinThread.h"
#include "detail/ThreadState.h"

using winlib::detail::CurrentThreadState;

// ---- the one window procedure -------------------------------------------------------------------

namespace {

// Keeps the message being handled for Default() and for the report of escaping errors; a nested
// message puts the outer one back when it is done.
class CurrentMessageScope {
public:
    CurrentMessageScope(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
        : m_saved(CurrentThreadState().currentMessage) {
        CurrentThreadState().currentMessage = MSG{window, message, wParam, lParam, 0, {}};
    }
    ~CurrentMessageScope() { CurrentThreadState().currentMessage = m_saved; }

    CurrentMessageScope(const CurrentMessageScope&) = delete;
    CurrentMessageScope& operator=(const CurrentMessageScope&) = delete;

private:
    MSG m_saved;
};

LRESULT ReportEscapedError(const CException* error, const MSG& message) noexcept {
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 0;
    try {
        return app->ProcessWndProcException(error, message);
    } catch (...) {
        // An application's own answer that fails in turn is dropped rather than let into the system.
        winlib::Trace(L"The report of an error that escaped a window's handler failed.\n");
        return 0;
    }
}

// No C++ exception unwinds through the window system's frames: whatever a handler raises stops here.
LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* object = CWnd::FromHandlePermanent(window);
    if (object == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);

    CurrentMessageScope scope(window, message, wParam, lParam);
    const MSG& current = CurrentThreadState().currentMessage;
    try {
        return object->WindowProc(message, wParam, lParam);
    } catch (const CException& error) {
        return ReportEscapedError(&error, current);
    } catch (const std::bad_alloc&) {
        const CMemoryException error;
        return ReportEscapedError(&error, current);
    } catch (...) {
        return ReportEscapedError(nullptr, current);
    }
}

} // namespace

void AttachWindow(CWnd* object, HWND window) {
    object->m_hWnd = window;
    CurrentThreadState().windows.emplace_back(window, object);
    object->m_superProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcedure)));
}

CWnd* CWnd::FromHandlePermanent(HWND window) { return winlib::detail::AttachedObject(window); }

CWnd::~CWnd() {
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CWnd::DestroyWindow() { return m_hWnd != nullptr && ::DestroyWindow(m_hWnd); }

LRESULT CWnd::Default() {
    const MSG& message = CurrentThreadState().currentMessage;
    return CallWindowProcW(m_superProc, m_hWnd, message.message, message.wParam, message.lParam);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam))
            return 0;
        return Default();
    }
    if (const auto* entry = ::winlib::FindMessageEntry(GetMessageMap(), message, 0, 0)) {
        LRESULT result = 0;
        ::winlib::InvokeHandler(*this, *entry, wParam, lParam, result);
        return result;
    }
    return Default();
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const HWND control = reinterpret_cast<HWND>(lParam);
    // While this dialog's data exchange runs, its commands are dropped, from a control or sent from
    // outside with none, so that no exchange ever starts inside another. Help without a control
    // passes: F1 in a message box of the exchange asks for it that way.
    if (CurrentThreadState().exchangeWindow == m_hWnd && (control != nullptr || id != ID_HELP))
        return TRUE;
    const int code = control != nullptr ? HIWORD(wParam) : 0;
    return OnCmdMsg(id, code);
}

void CWnd::DoDataExchange(CDataExchange*) {}

void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }

void CWnd::OnNcDestroy() {
    CWinThread* thread = AfxGetThread();
    if (thread != nullptr && thread->m_pMainWnd == this) {
        PostQuitMessage(0);
        thread->m_pMainWnd = nullptr;
    }
    Default();

    auto& windows = CurrentThreadState().windows;
    std::erase_if(windows, [this](const auto& pair) { return pair.second == this; });
    m_hWnd = nullptr;
    PostNcDestroy();
}

LRESULT CWnd::OnHelpInfo(WPARAM, LPARAM) {
    CWnd* mainWindow = AfxGetMainWnd();
    const bool modifierDown =
        GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
    if ((GetWindowLongW(m_hWnd, GWL_STYLE) & WS_CHILD) == 0 && mainWindow != nullptr && !modifierDown) {
        mainWindow->SendMessage(WM_COMMAND, ID_HELP);
        return TRUE;
    }
    return Default();
}

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
    ON_MESSAGE(WM_HELP, &CWnd::OnHelpInfo)
END_MESSAGE_MAP()
