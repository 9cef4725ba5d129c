// Every way a user ends pelk, real keys included, ends the process with exit code 0.
#include <gtest/gtest.h>

#include "RemoteWindows.h"
#include "RunningPelk.h"
#include "WaysToEnd.h"
#include "harness/CaseName.h"

namespace {

using e2e::EndBy;
using e2e::RunningPelk;
using e2e::Way;

struct Ending {
    const char* name;
    std::wstring first; // typed into the first box before the dialog is ended
    Way refused;        // a way of ending tried first, which the read-back refuses
    std::wstring refusal;
    Way way;
};

void PrintTo(const Ending& row, std::ostream* out) { *out << row.name; }

const Ending kEndings[] = {
    {"OkButton", L"5", Way::None, L"", Way::OkButton},
    {"EnterKey", L"5", Way::None, L"", Way::EnterKey},
    // Cancelling reads nothing back, so a bad entry is not reported.
    {"CancelButton", L"abc", Way::None, L"", Way::CancelButton},
    {"EscKey", L"abc", Way::None, L"", Way::EscKey},
    {"CloseBox", L"abc", Way::None, L"", Way::CloseBox},
    {"AltF4", L"abc", Way::None, L"", Way::AltF4},
    {"OkRefusedThenCancel", L"abc", Way::OkButton, L"Enter an integer.", Way::CancelButton},
    {"EnterRefusedThenEsc", L"150", Way::EnterKey, L"Enter an integer between 0 and 99.", Way::EscKey},
};

class Endings : public testing::TestWithParam<Ending> {};

TEST_P(Endings, ExitCodeIsZero) {
    const Ending& ending = GetParam();
    RunningPelk pelk;
    ASSERT_NE(pelk.Dialog(), nullptr) << pelk.Problem();
    e2e::SetItemText(pelk.Dialog(), 1000, ending.first);

    if (ending.refused != Way::None) {
        ASSERT_NO_FATAL_FAILURE(EndBy(ending.refused, pelk.Dialog()));
        const auto box = pelk.AnswerMessageBox();
        ASSERT_TRUE(box.has_value()) << "no message box came up";
        EXPECT_EQ(box->text, ending.refusal);
        EXPECT_TRUE(IsWindowVisible(pelk.Dialog())) << "a refused read-back must keep the dialog open";
        EXPECT_EQ(e2e::FocusedId(pelk.ThreadId()), 1000);
        const auto length = static_cast<int>(ending.first.size());
        EXPECT_EQ(e2e::Selection(pelk.Dialog(), 1000), std::make_pair(0, length));
        EXPECT_EQ(e2e::ItemText(pelk.Dialog(), 1000), ending.first) << "the typed text must stay";
    }
    ASSERT_NO_FATAL_FAILURE(EndBy(ending.way, pelk.Dialog()));
    EXPECT_EQ(pelk.WaitForExit(), std::optional<DWORD>{0});
}

INSTANTIATE_TEST_SUITE_P(Ways, Endings, testing::ValuesIn(kEndings), harness::CaseName{});

} // namespace
