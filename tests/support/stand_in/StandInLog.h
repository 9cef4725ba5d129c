// What the recording stand-in for the HTML Help library was asked: it appends a line for each load
// and each call to the log that PELK_HELP_STAND_IN_LOG names in the process that loads it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// One call of the stand-in's HtmlHelpW.
struct HelpCall {
    HWND caller = nullptr;
    UINT command = 0;
    DWORD_PTR context = 0;
    bool waitCursor = false;
    std::wstring file;
};

struct StandInLog {
    int loads = 0;
    std::vector<HelpCall> calls;
};

// Points the stand-in of this process at a fresh, empty log of its own.
void StartStandInLog();
StandInLog ReadLog();

// Whether the stand-in's HtmlHelpW returns a window (true) or null.
void SetViewerStarts(bool starts);
