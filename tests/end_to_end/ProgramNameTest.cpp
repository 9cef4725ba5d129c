// Message boxes are captioned with the program file's name; the dialog keeps its own caption.
#include <gtest/gtest.h>

#include "harness/CaseName.h"
#include "process/RunningPelk.h"
#include "resources/PelkIds.h"
#include "ui/Controls.h"

namespace {

struct ProgramName {
    const char* name;
    std::wstring fileName;
    std::wstring caption;
};

void PrintTo(const ProgramName& row, std::ostream* out) { *out << row.name; }

const ProgramName kProgramNames[] = {
    {"Pelk", L"pelk.exe", L"pelk"},
    {"Calc", L"calc.exe", L"calc"},
    // No dot: the whole file name is the name.
    {"NoExtension", L"adder", L"adder"},
};

class MessageBoxCaption : public testing::TestWithParam<ProgramName> {};

TEST_P(MessageBoxCaption, FollowsProgramFile) {
    const ProgramName& program = GetParam();
    process::RunningPelk pelk{program.fileName};
    ASSERT_NE(pelk.Dialog(), nullptr) << pelk.Problem(); // found by its caption, "pelk"
    ui::SetItemText(pelk.Dialog(), IDC_EDIT_FIRST, L"abc");

    ui::Click(pelk.Dialog(), IDC_BUTTON_ADD);
    const auto box = pelk.AnswerMessageBox();
    ASSERT_TRUE(box.has_value()) << "no message box came up";
    EXPECT_EQ(box->caption, program.caption);
    EXPECT_EQ(ui::WindowText(pelk.Dialog()), L"pelk");

    ui::Click(pelk.Dialog(), IDCANCEL);
    EXPECT_EQ(pelk.WaitForExit(), std::optional<DWORD>{0});
}

INSTANTIATE_TEST_SUITE_P(Files, MessageBoxCaption, testing::ValuesIn(kProgramNames), harness::CaseName{});

} // namespace
