// Every way a user ends pelk, real keys included, ends the process with exit code 0.
#include <gtest/gtest.h>

#include "WaysToEnd.h"
#include "harness/CaseName.h"
#include "process/RunningPelk.h"
#include "resources/PelkIds.h"
#include "texts/MessageTexts.h"
#include "ui/Controls.h"

namespace {

using namespace e2e;
using process::RunningPelk;

struct Ending {
    const char* name;
    std::wstring first; // typed into the first box before the dialog is ended
    const Way* refused; // a way of ending tried first, which the read-back refuses, or null
    std::wstring refusal;
    const Way* way;
};

void PrintTo(const Ending& row, std::ostream* out) { *out << row.name; }

const Ending kEndings[] = {
    {"OkButton", L"5", nullptr, L"", &kOkButton},
    {"EnterKey", L"5", nullptr, L"", &kEnterKey},
    // Cancelling reads nothing back, so a bad entry is not reported.
    {"CancelButton", L"abc", nullptr, L"", &kCancelButton},
    {"EscKey", L"abc", nullptr, L"", &kEscKey},
    {"CloseBox", L"abc", nullptr, L"", &kCloseBox},
    {"AltF4", L"abc", nullptr, L"", &kAltF4},
    {"OkRefusedThenCancel", L"abc", &kOkButton, kParseMessage, &kCancelButton},
    {"EnterRefusedThenEsc", L"150", &kEnterKey, kRangeMessage, &kEscKey},
};

class Endings : public testing::TestWithParam<Ending> {};

TEST_P(Endings, ExitCodeIsZero) {
    const Ending& ending = GetParam();
    RunningPelk pelk;
    ASSERT_NE(pelk.Dialog(), nullptr) << pelk.Problem();
    ui::SetItemText(pelk.Dialog(), IDC_EDIT_FIRST, ending.first);

    if (ending.refused != nullptr) {
        ASSERT_NO_FATAL_FAILURE(EndBy(*ending.refused, pelk.Dialog()));
        if (IsSkipped())
            return;
        const auto box = pelk.AnswerMessageBox();
        ASSERT_TRUE(box.has_value()) << "no message box came up";
        EXPECT_EQ(box->text, ending.refusal);
        EXPECT_TRUE(IsWindowVisible(pelk.Dialog())) << "a refused read-back must keep the dialog open";
        EXPECT_EQ(ui::FocusedId(pelk.ThreadId()), IDC_EDIT_FIRST);
        const auto length = static_cast<int>(ending.first.size());
        EXPECT_EQ(ui::Selection(pelk.Dialog(), IDC_EDIT_FIRST), std::make_pair(0, length));
        EXPECT_EQ(ui::ItemText(pelk.Dialog(), IDC_EDIT_FIRST), ending.first) << "the typed text must stay";
    }
    ASSERT_NO_FATAL_FAILURE(EndBy(*ending.way, pelk.Dialog()));
    if (IsSkipped())
        return;
    EXPECT_EQ(pelk.WaitForExit(), std::optional<DWORD>{0});
}

INSTANTIATE_TEST_SUITE_P(Ways, Endings, testing::ValuesIn(kEndings), harness::CaseName{});

} // namespace
