// Ends right after asking the stand-in help library for one topic, or without asking for help when
// started with "--no-request": what the class library does with the help library at the end.
#include <windows.h>

#include <htmlhelp.h>

#include <cwchar>

#include "stand_in/StandInLog.h"
#include "winlib/detail/HelpLibrary.h"

int wmain(int argumentCount, wchar_t** arguments) {
    UseStandInHelpLibrary();
    if (argumentCount < 2 || std::wcscmp(arguments[1], L"--no-request") != 0)
        winlib::detail::CallHtmlHelp(GetDesktopWindow(), L"pelk.CHM", HH_HELP_CONTEXT, 0x20066);
    return 0;
}
