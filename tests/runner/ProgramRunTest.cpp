// One program run by the runner's parts in this process: where its job cannot be given the limits
// that end whatever it leaves running, the program is not started at all.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Handle.h"
#include "ProgramRun.h"
#include "ReportFolder.h"
#include "process/Programs.h"
#include "process/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

BOOL RefuseJobLimits(HANDLE, JOBOBJECT_EXTENDED_LIMIT_INFORMATION&) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
}

TEST(ProgramRun, StartsAProgramOnlyInAJobThatEndsWhatItLeaves) {
    struct Case {
        const char* name;
        runner::SetJobLimits setJobLimits;
        runner::ProgramEnd::Kind kind;
        const char* whyNotStarted;
        bool ran;
    };
    const Case cases[] = {
        {"the system's limits", runner::SetSystemJobLimits, runner::ProgramEnd::Kind::Exited, "", true},
        {"limits refused", RefuseJobLimits, runner::ProgramEnd::Kind::NotStarted,
         "was not started, as its job could not be made to end what it leaves running: system error 5",
         false},
    };
    const process::ScratchFolder folder;
    // The program writes its report through the narrow command line, as under the runner itself.
    const runner::ReportFolder reports;
    ASSERT_FALSE(reports.Path().empty());
    const runner::Handle output{CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
    ASSERT_TRUE(output);
    for (const Case& test : cases) {
        const fs::path report = reports.Path() / (std::string(test.name) + ".xml");
        const runner::ProgramEnd end =
            runner::RunProgram(process::BesideThisProgram(L"runner_fake_tests.exe"),
                               {L"--gtest_filter=Pass.One", L"--gtest_output=xml:" + report.wstring()},
                               folder.Path(), std::chrono::seconds{60}, output.Get(), {}, test.setJobLimits);
        EXPECT_EQ(end.kind, test.kind) << test.name;
        EXPECT_EQ(end.whyNotStarted, test.whyNotStarted) << test.name;
        EXPECT_EQ(fs::exists(report), test.ran) << test.name;
    }
}

} // namespace
