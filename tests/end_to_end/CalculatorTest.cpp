// The calculator driven from outside its process: typed operands, "+" and "*", the label, message boxes.
#include <gtest/gtest.h>

#include "harness/CaseName.h"
#include "process/RunningPelk.h"
#include "resources/PelkIds.h"
#include "texts/MessageTexts.h"
#include "ui/Controls.h"

namespace {

using process::RunningPelk;
using ui::ItemText;

TEST(Calculator, StartsWithDefaultsAndFocusOnOk) {
    RunningPelk pelk;
    ASSERT_NE(pelk.Dialog(), nullptr) << pelk.Problem();
    EXPECT_EQ(ItemText(pelk.Dialog(), IDC_EDIT_FIRST), L"3");
    EXPECT_EQ(ItemText(pelk.Dialog(), IDC_EDIT_SECOND), L"4");
    EXPECT_EQ(ItemText(pelk.Dialog(), IDC_RESULT), L"0");
    EXPECT_EQ(ui::FocusedId(pelk.ThreadId()), IDOK);
}

// One row: the texts typed, the button clicked, and what the dialog must show afterwards.
struct CommandCase {
    const char* name;
    std::wstring first;
    std::wstring second;
    int button;
    std::wstring message; // empty: no message box
    std::wstring shownFirst;
    std::wstring shownSecond;
    std::wstring shownResult;
    int focus = 0; // the box that has the focus after a failed read
    // Start and end of the selected text in that box; {0, 0} means it is not checked.
    std::pair<int, int> selection{};
};

// GoogleTest finds this overload by the row's type and prints the name instead of the row's raw
// bytes.
void PrintTo(const CommandCase& row, std::ostream* out) { *out << row.name; }

// A refused entry still ends in a calculation. With "abc" in the first box the typed 20 is dropped
// as well, so the defaults give 3 + 4 = 7. An out-of-range 150 is kept, but the second box falls
// back to 4: 150 * 4 = 600. When only the second box is bad, the 5 is already taken: 5 + 4 = 9.
const CommandCase kCommandCases[] = {
    {"Add", L"12", L"30", IDC_BUTTON_ADD, L"", L"12", L"30", L"42"},
    {"Multiply", L"12", L"30", IDC_BUTTON_MULTIPLY, L"", L"12", L"30", L"360"},
    {"FirstIsNoInteger", L"abc", L"20", IDC_BUTTON_ADD, kParseMessage, L"3", L"4", L"7", IDC_EDIT_FIRST},
    // The box keeps its text, so its selection survives the write-back.
    {"FirstOutOfRange",
     L"150",
     L"20",
     IDC_BUTTON_MULTIPLY,
     kRangeMessage,
     L"150",
     L"4",
     L"600",
     IDC_EDIT_FIRST,
     {0, 3}},
    {"SecondIsNoInteger", L"5", L"abc", IDC_BUTTON_ADD, kParseMessage, L"5", L"4", L"9", IDC_EDIT_SECOND},
};

class CalculatorCommand : public testing::TestWithParam<CommandCase> {};

TEST_P(CalculatorCommand, ShowsResultAndMessage) {
    const CommandCase& command = GetParam();
    RunningPelk pelk;
    ASSERT_NE(pelk.Dialog(), nullptr) << pelk.Problem();
    ui::SetItemText(pelk.Dialog(), IDC_EDIT_FIRST, command.first);
    ui::SetItemText(pelk.Dialog(), IDC_EDIT_SECOND, command.second);

    ui::Click(pelk.Dialog(), command.button);
    if (!command.message.empty()) {
        const auto box = pelk.AnswerMessageBox();
        // Stops here without a box, since the lines below read its contents.
        ASSERT_TRUE(box.has_value()) << "no message box came up";
        EXPECT_EQ(box->caption, L"pelk");
        EXPECT_EQ(box->text, command.message);
        // Looked at only after the box is closed, as an open message box holds the focus itself.
        EXPECT_EQ(ui::FocusedId(pelk.ThreadId()), command.focus);
        if (command.selection != std::pair<int, int>{}) {
            EXPECT_EQ(ui::Selection(pelk.Dialog(), command.focus), command.selection);
        }
    }
    EXPECT_EQ(ItemText(pelk.Dialog(), IDC_EDIT_FIRST), command.shownFirst);
    EXPECT_EQ(ItemText(pelk.Dialog(), IDC_EDIT_SECOND), command.shownSecond);
    EXPECT_EQ(ItemText(pelk.Dialog(), IDC_RESULT), command.shownResult);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalculatorCommand, testing::ValuesIn(kCommandCases), harness::CaseName{});

} // namespace
