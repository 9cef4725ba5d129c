// A help library that loads but lacks HtmlHelpW: it is let go again, the user is told that help did
// not start, and the next request loads the library anew. Needs a process that has not loaded the
// help library yet.
#include <filesystem>
#include <optional>

#include "FaultFixture.h"
#include "harness/ReplacedSystemCalls.h"
#include "process/Programs.h"
#include "stand_in/StandInLog.h"
#include "winlib/StandardIds.h"

namespace {

std::filesystem::path LibraryWithoutEntry() {
    return process::BesideThisProgram(L"pelk_help_without_entry.dll");
}

HMODULE LoadLibraryWithoutEntry() {
    return LoadLibraryExW(LibraryWithoutEntry().c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

using HelpWithoutEntry = faults::FaultTest;

TEST_F(HelpWithoutEntry, IsReleasedReportedAndTriedAgain) {
    ASSERT_EQ(GetModuleHandleW(StandInHelpLibrary().c_str()), nullptr) << "help was loaded before the test";
    std::optional<harness::ReplacedSystemCalls> withoutEntry;
    withoutEntry.emplace(harness::WithHelpLoader(&LoadLibraryWithoutEntry));

    RunMain({[](HWND main) { ui::Click(main, ID_HELP); },
             [&](HWND main) {
                 const auto shown = boxes.Boxes();
                 ASSERT_EQ(shown.size(), 1u);
                 EXPECT_EQ(shown[0].text, faults::kFailedToLaunchHelp);
                 EXPECT_EQ(GetModuleHandleW(LibraryWithoutEntry().c_str()), nullptr)
                     << "the library without the entry was kept";
                 EXPECT_TRUE(IsWindowEnabled(main));
                 boxes.Clear();
                 withoutEntry.reset();
                 ui::Click(main, ID_HELP);
             },
             [&](HWND) {
                 EXPECT_TRUE(boxes.Boxes().empty()) << "the next request did not start the viewer";
                 EXPECT_NE(GetModuleHandleW(StandInHelpLibrary().c_str()), nullptr)
                     << "the next request did not load the library";
             }});
}

} // namespace
