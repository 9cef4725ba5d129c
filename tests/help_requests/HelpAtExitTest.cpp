// The help library at the end of a process: its viewer windows are closed before it is released,
// since releasing it under an open viewer crashes the process as it ends.
#include <gtest/gtest.h>

#include <windows.h>

#include <htmlhelp.h>

#include <optional>

#include "process/ChildProcess.h"
#include "process/Programs.h"
#include "stand_in/StandInLog.h"

namespace {

StandInLog RunChild(const wchar_t* arguments) {
    StartStandInLog();
    process::ChildProcess child(process::BesideThisProgram(L"pelk_help_at_exit.exe"), arguments);
    EXPECT_TRUE(child.Started()) << "error " << child.StartError();
    EXPECT_EQ(child.WaitForExit(), std::optional<DWORD>{0});
    return ReadLog();
}

} // namespace

TEST(HelpAtExit, EveryViewerWindowIsClosedBeforeTheLibraryIsReleased) {
    const StandInLog log = RunChild(L"");

    ASSERT_EQ(log.calls.size(), 2u) << "the help request, then the closing of its windows";
    EXPECT_EQ(log.calls[0].command, UINT{HH_HELP_CONTEXT});
    const HelpCall& close = log.calls[1];
    EXPECT_EQ(close.command, UINT{HH_CLOSE_ALL});
    EXPECT_EQ(close.caller, nullptr);
    EXPECT_TRUE(close.file.empty());
    EXPECT_EQ(close.context, 0u);
    ASSERT_TRUE(log.callsBeforeRelease.has_value()) << "the library was not released";
    EXPECT_EQ(*log.callsBeforeRelease, 2u) << "the library was released before its windows were closed";
}

TEST(HelpAtExit, AProcessThatAskedForNoHelpNeverLoadsTheLibrary) {
    const StandInLog log = RunChild(L"--no-request");

    EXPECT_EQ(log.loads, 0);
    EXPECT_TRUE(log.calls.empty());
}
