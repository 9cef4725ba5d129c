// The two queries by which a window is asked for its help context: the help-context query asks for
// help with it and answers that it did; the hit-test query, for a point, only answers the context.
// Each of pelk's dialogs answers both with its own context, wherever the point lies.
#include "HelpFixture.h"

#include "resources/PelkIds.h"

namespace {

constexpr UINT kCommandHelpQuery = 0x0365;
constexpr UINT kHelpHitTestQuery = 0x0366;

struct Answers {
    HWND dialog = nullptr;
    std::vector<LRESULT> hitTests; // one for each point, in client coordinates
    std::size_t helpCallsAfterHitTests = 0;
    LRESULT commandHelp = 0;
};

// Points on the dialog itself and over one of its controls.
void AskDialog(HWND dialog, Answers& answers) {
    answers.dialog = dialog;
    RECT client{};
    GetClientRect(dialog, &client);
    RECT control{};
    GetWindowRect(GetDlgItem(dialog, IDOK), &control);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&control), 2);
    const POINT points[] = {{1, 1},
                            {(client.left + client.right) / 2, (client.top + client.bottom) / 2},
                            {(control.left + control.right) / 2, (control.top + control.bottom) / 2}};
    for (const POINT point : points)
        answers.hitTests.push_back(SendMessageW(dialog, kHelpHitTestQuery, 0, MAKELPARAM(point.x, point.y)));
    answers.helpCallsAfterHitTests = ReadLog().calls.size();
    answers.commandHelp = SendMessageW(dialog, kCommandHelpQuery, 0, 0);
}

} // namespace

TEST_F(HelpTest, EachDialogAnswersBothHelpQueriesWithItsOwnContext) {
    struct Case {
        const char* name;
        bool inAboutBox;
        DWORD context;
    };
    const Case cases[] = {
        {"main dialog", false, kMainDialogContext},
        {"About box", true, kAboutBoxContext},
    };
    for (const auto& test : cases) {
        Reset();
        Answers answers;
        if (test.inAboutBox) {
            Run({OpenAboutBox(), [&answers](HWND main) {
                     // Without an About box this asks the main dialog, which the check below names.
                     const HWND about = GetLastActivePopup(main);
                     AskDialog(about, answers);
                     PostMessageW(about, WM_COMMAND, IDCANCEL, 0);
                 }});
            ASSERT_NE(answers.dialog, shown) << "the About box did not open";
        } else {
            Run({[&answers](HWND main) { AskDialog(main, answers); }});
        }

        const std::string name = test.name;
        ASSERT_NE(answers.dialog, nullptr) << name;
        for (const LRESULT answer : answers.hitTests)
            EXPECT_EQ(static_cast<DWORD>(answer), test.context)
                << name << ": hit test 0x" << std::hex << answer;
        EXPECT_EQ(answers.helpCallsAfterHitTests, 0u) << name << ": the hit test asked for help";
        EXPECT_EQ(answers.commandHelp, 1) << name;
        const StandInLog log = ReadLog();
        ASSERT_EQ(log.calls.size(), 1u) << name;
        EXPECT_EQ(log.calls.front().context, test.context) << name;
        EXPECT_TRUE(boxes.Boxes().empty()) << name;
    }
}
