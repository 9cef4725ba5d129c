// pelk ended while the system's own help viewer shows its help file: every ending still gives exit
// code 0 and takes the viewer with it.
#include <gtest/gtest.h>

#include "WaysToEnd.h"
#include "harness/CaseName.h"
#include "process/Programs.h"
#include "process/RunningPelk.h"
#include "ui/Controls.h"
#include "ui/TopLevel.h"
#include "winlib/StandardIds.h"

namespace {

using namespace e2e;

struct ViewerEnding {
    const char* name;
    // A pointer, because a copy could be taken before the other source file has constructed its
    // Way; the address is valid from the start.
    const Way* way;
};

void PrintTo(const ViewerEnding& row, std::ostream* out) { *out << row.name; }

const ViewerEnding kViewerEndings[] = {
    {"OkButton", &kOkButton},
    {"CancelButton", &kCancelButton},
    {"EscKey", &kEscKey},
    {"CloseBox", &kCloseBox},
};

class HelpAtTheEnd : public testing::TestWithParam<ViewerEnding> {};

TEST_P(HelpAtTheEnd, ExitCodeIsZeroAndNoViewerIsLeft) {
    process::RunningPelk pelk({L"pelk.exe", {process::ProgramUnderTest().parent_path() / "pelk.CHM"}});
    ASSERT_NE(pelk.Dialog(), nullptr) << pelk.Problem();
    ui::Click(pelk.Dialog(), ID_HELP);
    // Searched for in pelk's own process, to which the viewer's window belongs; it must be up
    // before the dialog is ended.
    const HWND viewer = ui::WaitForTopLevel(pelk.ProcessId(), L"HH Parent", nullptr, nullptr);
    ASSERT_NE(viewer, nullptr) << "the system's help viewer did not open";

    // A fatal failure inside EndBy returns only from EndBy; this wrapper stops the test too.
    ASSERT_NO_FATAL_FAILURE(EndBy(*GetParam().way, pelk.Dialog()));
    // A skip is no failure and passes the wrapper, yet the dialog was not told to end, so there is
    // no exit to wait for.
    if (IsSkipped())
        return;
    EXPECT_EQ(pelk.WaitForExit(), std::optional<DWORD>{0});
    EXPECT_FALSE(IsWindow(viewer)) << "the viewer outlived the program";
}

INSTANTIATE_TEST_SUITE_P(Ways, HelpAtTheEnd, testing::ValuesIn(kViewerEndings), harness::CaseName{});

} // namespace
