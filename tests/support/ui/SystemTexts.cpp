// Texts the system shows in its own words, read from it at run time: Windows translates them.
#include "SystemTexts.h"

#include <windows.h>

#include <string_view>

#include "Controls.h"
#include "TopLevel.h"

namespace ui {

namespace {

std::wstring* captionRead = nullptr;

bool IsShownDialog(HWND window) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    return std::wstring_view(className) == L"#32770" && IsWindowVisible(window);
}

// Runs in the box's own loop: reads the box's caption once it is up, then closes it.
void CALLBACK ReadAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND box = FindThreadWindow(GetCurrentThreadId(), &IsShownDialog);
    if (box == nullptr)
        return;
    KillTimer(nullptr, timer);
    *captionRead = WindowText(box);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

} // namespace

std::wstring DefaultMessageBoxCaption() {
    static const std::wstring caption = [] {
        std::wstring read;
        captionRead = &read;
        SetTimer(nullptr, 0, 10, &ReadAndClose);
        MessageBoxW(nullptr, L"", nullptr, MB_OK);
        captionRead = nullptr;
        return read;
    }();
    return caption;
}

} // namespace ui
