// pelk built without its main dialog's template, started as a process of its own: it shows nothing
// and says that its start-up failed with exit code 1.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "process/ChildProcess.h"
#include "process/Programs.h"
#include "ui/TopLevel.h"
#include "ui/Wait.h"

namespace {

struct ProgramRun {
    bool started = false;
    std::optional<DWORD> exitCode; // nothing: it did not end by itself
    int windowsShown = 0;
};

// Each visible top-level window of the program is counted and closed, so that a program that does
// show one still ends. A window or box stays up until it is closed, so looking every few
// milliseconds cannot miss it.
ProgramRun RunProgram(const std::filesystem::path& program) {
    process::ChildProcess child(program);
    ProgramRun run;
    run.started = child.Started();
    std::vector<HWND> seen;
    ui::WaitUntil([&] {
        if (const HWND shown = ui::FindTopLevel(child.Id(), nullptr, nullptr, nullptr)) {
            if (std::find(seen.begin(), seen.end(), shown) == seen.end())
                seen.push_back(shown);
            PostMessageW(shown, WM_CLOSE, 0, 0);
        }
        run.exitCode = child.WaitForExit(std::chrono::milliseconds(10));
        return !run.started || run.exitCode.has_value();
    });
    run.windowsShown = static_cast<int>(seen.size());
    return run;
}

TEST(MissingMainDialogTest, TheWatchSeesTheRealProgramsWindow) {
    const ProgramRun run = RunProgram(process::BesideThisProgram(L"pelk.exe"));
    ASSERT_TRUE(run.started);
    EXPECT_GE(run.windowsShown, 1) << "the watch would miss a window";
    EXPECT_EQ(run.exitCode, 0u);
}

TEST(MissingMainDialogTest, ShowsNothingAndEndsWithTheExitCodeOfAFailedStartUp) {
    const ProgramRun run = RunProgram(process::BesideThisProgram(L"pelk_without_main_dialog.exe"));
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.windowsShown, 0);
    EXPECT_EQ(run.exitCode, 1u) << "the program did not end by itself, or ended as a success";
}

} // namespace
