// The recording stand-in for the HTML Help library, handed to the class library in place of the
// system's, and what it was asked: it appends a line for each load, each call and its release to the
// log that PELK_HELP_STAND_IN_LOG names, which the processes a test starts inherit.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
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
    // How many calls came before the library was released, if it was.
    std::optional<std::size_t> callsBeforeRelease;
};

// Points the stand-in of this process at a fresh, empty log of its own.
void StartStandInLog();
StandInLog ReadLog();

// Whether the stand-in's HtmlHelpW returns a window (true) or null.
void SetViewerStarts(bool starts);

// The stand-in's file, which the build puts beside each test program that uses it.
std::filesystem::path StandInHelpLibrary();
// Loads the stand-in, as the class library loads its help library; null when it cannot be loaded.
HMODULE LoadStandInHelpLibrary();
// Makes the stand-in the class library's help library for the rest of the process, whatever help
// library the system has.
void UseStandInHelpLibrary();
