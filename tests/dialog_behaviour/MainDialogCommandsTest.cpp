// "+" and "*": read-back with validation, the arithmetic, and the write-back, case by case.
#include "pelk/MainDialogFixture.h"

#include <functional>
#include <utility>

#include "pelk/HelpContexts.h"
#include "winlib/WinApp.h"

namespace {

using harness::BoxIcon;
using ui::Click;
using ui::ItemText;
using ui::SetItemText;

constexpr int kAdd = IDC_BUTTON_ADD;
constexpr int kMultiply = IDC_BUTTON_MULTIPLY;

// One click: the texts typed, the button, and the texts that the three boxes must show afterwards.
// The focus is checked only when a message is expected, so cases without one leave it at 0.
struct CommandCase {
    const char* name;
    std::wstring first;
    std::wstring second;
    int button;
    std::wstring shownFirst;
    std::wstring shownSecond;
    std::wstring shownResult;
    Message message = Message::None;
    int focus = 0; // the box that gets the focus after a failed read
};

// Two sides of the 63-character limit on what is read. Here the digit is the 64th character and is
// lost, leaving only spaces; in the next text 62 zeros put the 7 at the 63rd, where it still
// counts.
const std::wstring k63Spaces5 = std::wstring(63, L' ') + L"5";
const std::wstring k62Zeros7 = std::wstring(62, L'0') + L"7";

// Large numbers wrap at 32 bits: 4294967338 - 4294967296 is 42, and 99999999999 less 23 times
// 4294967296 is 1215752191. Results wrap too: 5 + 2147483647 is 2147483652, shown as -2147483644,
// and 5 * 2147483647 is 10737418235, which less twice 4294967296 is 2147483643.
const CommandCase kCommandCases[] = {
    {"defaults add", L"3", L"4", kAdd, L"3", L"4", L"7"},
    {"defaults multiply", L"3", L"4", kMultiply, L"3", L"4", L"12"},
    {"largest add", L"99", L"99", kAdd, L"99", L"99", L"198"},
    {"largest multiply", L"99", L"99", kMultiply, L"99", L"99", L"9801"},
    {"zero and 99 add", L"0", L"99", kAdd, L"0", L"99", L"99"},
    {"zero and 99 multiply", L"0", L"99", kMultiply, L"0", L"99", L"0"},
    {"zeros", L"0", L"0", kMultiply, L"0", L"0", L"0"},
    // Lenient reads are accepted without a message and rewritten in their plain form.
    {"leading space", L" 42", L"4", kAdd, L"42", L"4", L"46"},
    {"leading zeros", L"007", L"4", kAdd, L"7", L"4", L"11"},
    {"minus zero", L"-0", L"4", kAdd, L"0", L"4", L"4"},
    {"plus sign", L"+5", L"4", kAdd, L"5", L"4", L"9"},
    {"trailing letters", L"12abc", L"4", kAdd, L"12", L"4", L"16"},
    {"second number ignored", L"7 8", L"4", kAdd, L"7", L"4", L"11"},
    {"hex prefix", L"0x10", L"4", kAdd, L"0", L"4", L"4"},
    {"no-break space", L"\u00A05", L"4", kAdd, L"5", L"4", L"9"},
    {"62 zeros then 7", k62Zeros7, L"4", kAdd, L"7", L"4", L"11"},
    {"wraps to 42", L"4294967338", L"4", kAdd, L"42", L"4", L"46"},
    {"wraps to 0", L"4294967296", L"4", kAdd, L"0", L"4", L"4"},
    // No integer in the first box: the second is not read, the command computes with the members.
    {"empty", L"", L"20", kAdd, L"3", L"4", L"7", Message::Parse, IDC_EDIT_FIRST},
    {"spaces only", L"   ", L"20", kAdd, L"3", L"4", L"7", Message::Parse, IDC_EDIT_FIRST},
    {"plus alone", L"+", L"20", kAdd, L"3", L"4", L"7", Message::Parse, IDC_EDIT_FIRST},
    {"minus alone", L"-", L"20", kAdd, L"3", L"4", L"7", Message::Parse, IDC_EDIT_FIRST},
    {"space after sign", L"+ 5", L"20", kAdd, L"3", L"4", L"7", Message::Parse, IDC_EDIT_FIRST},
    {"two signs", L"--5", L"20", kAdd, L"3", L"4", L"7", Message::Parse, IDC_EDIT_FIRST},
    {"letters", L"abc", L"20", kAdd, L"3", L"4", L"7", Message::Parse, IDC_EDIT_FIRST},
    {"letters multiply", L"abc", L"20", kMultiply, L"3", L"4", L"12", Message::Parse, IDC_EDIT_FIRST},
    {"full-width digit", L"\uFF11", L"20", kAdd, L"3", L"4", L"7", Message::Parse, IDC_EDIT_FIRST},
    {"digit beyond 63 characters", k63Spaces5, L"20", kAdd, L"3", L"4", L"7", Message::Parse, IDC_EDIT_FIRST},
    {"second box not an integer", L"5", L"abc", kAdd, L"5", L"4", L"9", Message::Parse, IDC_EDIT_SECOND},
    // Out of range: the value is stored all the same and takes part in the computation.
    {"minus one", L"-1", L"4", kAdd, L"-1", L"4", L"3", Message::Range, IDC_EDIT_FIRST},
    {"one hundred", L"100", L"4", kAdd, L"100", L"4", L"104", Message::Range, IDC_EDIT_FIRST},
    {"150 add", L"150", L"20", kAdd, L"150", L"4", L"154", Message::Range, IDC_EDIT_FIRST},
    {"150 multiply", L"150", L"20", kMultiply, L"150", L"4", L"600", Message::Range, IDC_EDIT_FIRST},
    {"eleven digits", L"99999999999", L"4", kAdd, L"1215752191", L"4", L"1215752195", Message::Range,
     IDC_EDIT_FIRST},
    {"2^31", L"2147483648", L"4", kAdd, L"-2147483648", L"4", L"-2147483644", Message::Range, IDC_EDIT_FIRST},
    {"sum wraps", L"5", L"2147483647", kAdd, L"5", L"2147483647", L"-2147483644", Message::Range,
     IDC_EDIT_SECOND},
    {"product wraps", L"5", L"2147483647", kMultiply, L"5", L"2147483647", L"2147483643", Message::Range,
     IDC_EDIT_SECOND},
};

class CommandTest : public MainDialogTest, public testing::WithParamInterface<CommandCase> {};

TEST_P(CommandTest, ReadsComputesAndWritesBack) {
    const CommandCase& c = GetParam();
    Run({[&](HWND dialog) {
        SetItemText(dialog, IDC_EDIT_FIRST, c.first);
        SetItemText(dialog, IDC_EDIT_SECOND, c.second);
        // Any message is raised and answered within the click, so the checks below see the
        // finished write-back.
        Click(dialog, c.button);

        EXPECT_EQ(ItemText(dialog, IDC_EDIT_FIRST), c.shownFirst);
        EXPECT_EQ(ItemText(dialog, IDC_EDIT_SECOND), c.shownSecond);
        EXPECT_EQ(ItemText(dialog, IDC_RESULT), c.shownResult);

        if (c.message == Message::None) {
            EXPECT_TRUE(boxes.Boxes().empty());
            return;
        }
        // Fatal, because the next line takes the first box and there must be one.
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        const auto& box = boxes.Boxes().front();
        EXPECT_EQ(box.text, MessageText(c.message));
        EXPECT_EQ(box.caption, appName);
        EXPECT_EQ(box.icon, BoxIcon::Exclamation);
        EXPECT_EQ(box.owner, dialog);
        // The context tells the two kinds of message apart for help, so it must match the message
        // shown.
        EXPECT_EQ(box.promptContext,
                  c.message == Message::Parse ? kParseMessageContext : kRangeMessageContext);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, c.focus));

        // A box whose text the write-back left alone keeps the selection of its whole text.
        const std::wstring typed = c.focus == IDC_EDIT_FIRST ? c.first : c.second;
        const std::wstring shown = c.focus == IDC_EDIT_FIRST ? c.shownFirst : c.shownSecond;
        // "150" is written back as "150" and keeps its selection, 0 to 3. "abc" becomes "3", so
        // the selection is not checked there.
        if (typed == shown) {
            EXPECT_EQ(ui::Selection(dialog, c.focus), std::make_pair(0, static_cast<int>(typed.size())));
        }
    }});
    EXPECT_EQ(AfxGetApp()->m_dwPromptContext, 0u) << "the prompt context outlived its message box";
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandTest, testing::ValuesIn(kCommandCases), harness::CaseName());

// The first click stores 2147483647 despite the range message, and 5 plus it wraps to -2147483644.
// On the second click "abc" gives no integer, so the member keeps its value, is written back over
// "abc" and yields the same sum.
TEST_F(MainDialogTest, AValueStoredByAFailedRangeCheckStaysUntilAReadReplacesIt) {
    Run({[&](HWND dialog) {
        SetItemText(dialog, IDC_EDIT_FIRST, L"5");
        SetItemText(dialog, IDC_EDIT_SECOND, L"2147483647");
        Click(dialog, kAdd);
        SetItemText(dialog, IDC_EDIT_SECOND, L"abc");
        Click(dialog, kAdd);

        EXPECT_EQ(ItemText(dialog, IDC_EDIT_SECOND), L"2147483647");
        EXPECT_EQ(ItemText(dialog, IDC_RESULT), L"-2147483644");
        ASSERT_EQ(boxes.Boxes().size(), 2u);
        EXPECT_EQ(boxes.Boxes()[1].text, kParseMessage);
        EXPECT_EQ(dlg.m_nSecond, 2147483647);
    }});
}

TEST_F(MainDialogTest, ClicksWhileAValidationMessageIsUpAreIgnored) {
    // This click falls inside the handling of the first one, while the box is up.
    boxes.WhileShown({[&](HWND) { Click(dlg.m_hWnd, kMultiply); }});
    Run({[&](HWND dialog) {
        SetItemText(dialog, IDC_EDIT_FIRST, L"abc");
        Click(dialog, kAdd);

        // The count matters most: a multiply run under the message would meet "abc" again and
        // raise a second one. The result alone could not show it, since the outer "+" writes its 7
        // last.
        EXPECT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(ItemText(dialog, IDC_RESULT), L"7");
    }});
}

// Another program can send the dialog commands that come from no control; while a validation message
// is up they must not start a second read-back inside the first.
TEST_F(MainDialogTest, CommandsWithoutAControlWhileAValidationMessageIsUpAreIgnored) {
    const std::pair<const char*, std::function<void(HWND dialog)>> commands[] = {
        {"+", [](HWND dialog) { SendMessageW(dialog, WM_COMMAND, kAdd, 0); }},
        {"OK after the entry was corrected behind the message",
         [](HWND dialog) {
             // With a valid entry, nothing but the dialog's refusal keeps OK from ending it. The
             // outer "+" must not pick the 5 up either: it still computes 3 + 4 = 7, not 9.
             SetItemText(dialog, IDC_EDIT_FIRST, L"5");
             SendMessageW(dialog, WM_COMMAND, IDOK, 0);
         }},
    };
    for (const auto& [name, send] : commands) {
        SCOPED_TRACE(name);
        boxes.Clear();
        InspectablePelkDlg main;
        bool sent = false;
        boxes.WhileShown({[&](HWND) {
            // Sends once only. If the command did raise a second message, sending again from there
            // would nest without end.
            if (!std::exchange(sent, true))
                send(main.m_hWnd);
        }});
        const INT_PTR result = harness::RunAsMainWindow(
            main, {[](HWND dialog) {
                       SetItemText(dialog, IDC_EDIT_FIRST, L"abc");
                       Click(dialog, kAdd);
                   },
                   [](HWND dialog) { EXPECT_EQ(ItemText(dialog, IDC_RESULT), L"7"); }});
        // Without this, the checks below would also pass if the command had never been sent.
        EXPECT_TRUE(sent);
        EXPECT_EQ(boxes.Boxes().size(), 1u) << "a second read-back ran under the message";
        // An OK that took effect would have ended the run with IDOK instead.
        EXPECT_EQ(result, IDCANCEL) << "the dialog ended under the message";
    }
}

} // namespace
