// pelk built without its main dialog's template, started as a process of its own.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "process/ChildProcess.h"

namespace {

struct ProgramRun {
    bool started = false;
    std::optional<DWORD> exitCode; // nothing: it did not end by itself
    int windowsShown = 0;
};

struct Watch {
    DWORD process;
    std::vector<HWND> seen;
};

// Collects the visible top-level windows of the watched process and closes each, so that a program
// that does show one still ends.
BOOL CALLBACK CollectShownWindow(HWND window, LPARAM watchAddress) {
    auto& watch = *reinterpret_cast<Watch*>(watchAddress);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != watch.process || !IsWindowVisible(window))
        return TRUE;
    if (std::find(watch.seen.begin(), watch.seen.end(), window) == watch.seen.end())
        watch.seen.push_back(window);
    PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}

// A window or box that the program opens stays up until the watch closes it, so looking every few
// milliseconds cannot miss it.
ProgramRun RunProgram(const char* program) {
    process::ChildProcess child(program);
    ProgramRun run;
    run.started = child.Started();
    Watch watch{child.Id(), {}};
    ui::WaitUntil([&] {
        EnumWindows(&CollectShownWindow, reinterpret_cast<LPARAM>(&watch));
        run.exitCode = child.WaitForExit(std::chrono::milliseconds(10));
        return !run.started || run.exitCode.has_value();
    });
    run.windowsShown = static_cast<int>(watch.seen.size());
    return run;
}

TEST(MissingMainDialogTest, TheWatchSeesTheRealProgramsWindow) {
    const ProgramRun run = RunProgram(PELK_PROGRAM);
    ASSERT_TRUE(run.started);
    EXPECT_GE(run.windowsShown, 1) << "the watch would miss a window";
    EXPECT_EQ(run.exitCode, 0u);
}

TEST(MissingMainDialogTest, EndsWithExitCodeZeroAndShowsNothing) {
    const ProgramRun run = RunProgram(PELK_WITHOUT_MAIN_DIALOG_PROGRAM);
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.windowsShown, 0);
    EXPECT_EQ(run.exitCode, 0u) << "the program did not end by itself, or failed";
}

} // namespace
