// The system calls whose failure or answer cannot be provoked, or whose effect cannot be seen, from
// outside the process, and the loading of the help library. The class library makes them through
// this table; only tests put other functions in it.
#pragma once

#include <windows.h>

namespace winlib::detail {

// The system's own copy of the HTML Help library: a file of that name beside the program or in the
// current directory is never loaded.
HMODULE LoadSystemHelpLibrary();

struct SystemCalls {
    decltype(&::SetWindowsHookExW) setWindowsHook = &::SetWindowsHookExW;
    decltype(&::CreateDialogIndirectParamW) createDialogIndirect = &::CreateDialogIndirectParamW;
    decltype(&::MessageBoxW) messageBox = &::MessageBoxW;
    // A minimised window may have no area left on the screen to show where its icon was drawn.
    decltype(&::DrawIcon) drawIcon = &::DrawIcon;
    // The interface languages that name the language library; a process cannot set them for itself.
    decltype(&::GetUserDefaultUILanguage) userInterfaceLanguage = &::GetUserDefaultUILanguage;
    decltype(&::GetSystemDefaultUILanguage) systemInterfaceLanguage = &::GetSystemDefaultUILanguage;
    decltype(&LoadSystemHelpLibrary) loadHelpLibrary = &LoadSystemHelpLibrary;
};

const SystemCalls& System();

// For tests: makes `calls` the table in use and returns the one it replaces.
SystemCalls ReplaceSystemCalls(const SystemCalls& calls);

} // namespace winlib::detail
