// Finding a top-level window of a process by its class, owner and caption.
#include "TopLevel.h"

#include <cwchar>

#include "Controls.h"
#include "Wait.h"

namespace ui {
namespace {

struct Search {
    DWORD processId;
    const wchar_t* className;
    HWND owner;
    const wchar_t* caption;
    HWND found = nullptr;
};

BOOL CALLBACK Match(HWND window, LPARAM searchAddress) {
    auto& search = *reinterpret_cast<Search*>(searchAddress);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (processId != search.processId || !IsWindowVisible(window) ||
        std::wcscmp(className, search.className) != 0)
        return TRUE;
    if (search.owner != nullptr && GetWindow(window, GW_OWNER) != search.owner)
        return TRUE;
    if (search.caption != nullptr && WindowText(window) != search.caption)
        return TRUE;
    search.found = window;
    return FALSE;
}

} // namespace

HWND FindTopLevel(DWORD processId, const wchar_t* className, HWND owner, const wchar_t* caption) {
    Search search{processId, className, owner, caption};
    EnumWindows(Match, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForTopLevel(DWORD processId, const wchar_t* className, HWND owner, const wchar_t* caption) {
    HWND found = nullptr;
    WaitUntil([&] { return (found = FindTopLevel(processId, className, owner, caption)) != nullptr; });
    return found;
}

} // namespace ui
