// Texts pasted into the boxes through the clipboard: long ones, surrogates, bidirectional marks,
// control characters and every kind of white space give the expected message or result and no crash.
#include "RobustnessFixture.h"

#include <cstring>

namespace {

using namespace robustness;

void PutOnClipboard(HWND owner, const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr)
            GlobalFree(memory);
    }
    CloseClipboard();
}

// What Ctrl+V does in a box whose whole text is selected.
void Paste(HWND dialog, int id, const std::wstring& text) {
    PutOnClipboard(dialog, text);
    SendDlgItemMessageW(dialog, id, EM_SETSEL, 0, -1);
    SendDlgItemMessageW(dialog, id, WM_PASTE, 0, 0);
}

struct PastedCase {
    std::string name;
    std::wstring text;
    std::wstring shownFirst; // the first box after "+", with "4" in the second box
    Message message;
};

std::vector<PastedCase> PastedCases() {
    std::vector<PastedCase> cases = {
        {"100000 digits", std::wstring(100000, L'7'), L"", Message::Range},
        {"5000 spaces before a digit", std::wstring(5000, L' ') + L"5", L"3", Message::Parse},
        {"62 zeros, 7, then a long tail", std::wstring(62, L'0') + L"7" + std::wstring(20000, L'x'), L"7",
         Message::None},
        {"surrogate pair before",
         L"\U0001F600"
         L"5",
         L"3", Message::Parse},
        {"surrogate pair after", L"5\U0001F600", L"5", Message::None},
        {"lone high surrogate",
         L"\xD83D"
         L"5",
         L"3", Message::Parse},
        {"lone low surrogate after", L"5\xDE00", L"5", Message::None},
        {"right-to-left mark before",
         L"\u200F"
         L"5",
         L"3", Message::Parse},
        {"right-to-left mark after", L"5\u200F", L"5", Message::None},
        {"embedding around digits",
         L"\u202B"
         L"12\u202C",
         L"3", Message::Parse},
        {"Arabic-Indic digit", L"\u0665", L"3", Message::Parse},
        {"byte-order mark",
         L"\uFEFF"
         L"5",
         L"3", Message::Parse},
        {"start of heading",
         L"\x01"
         L"5",
         L"3", Message::Parse},
        {"escape",
         L"\x1B"
         L"5",
         L"3", Message::Parse},
        {"delete",
         L"\x7F"
         L"5",
         L"3", Message::Parse},
        {"bell after", L"5\x07", L"5", Message::None},
        {"next line (C1 control)",
         L"\x85"
         L"5",
         L"3", Message::Parse},
        {"minus and 62 nines wraps to 1", L"-" + std::wstring(70, L'9'), L"1", Message::None},
        {"tab", L"\t5", L"5", Message::None},
        {"vertical tab and form feed", L"\v\f5", L"5", Message::None},
        {"line break after the number", L"5\r\n7", L"5", Message::None},
    };
    // White space beyond Latin-1 is skipped where the system classes it as space; the zero width
    // space and the Mongolian vowel separator are format characters, not space.
    const std::pair<wchar_t, bool> wideSpaces[] = {
        {L'\u1680', true}, {L'\u2000', true}, {L'\u2001', true},  {L'\u2002', true},  {L'\u2003', true},
        {L'\u2004', true}, {L'\u2005', true}, {L'\u2006', true},  {L'\u2007', true},  {L'\u2008', true},
        {L'\u2009', true}, {L'\u200A', true}, {L'\u2028', true},  {L'\u2029', true},  {L'\u202F', true},
        {L'\u205F', true}, {L'\u3000', true}, {L'\u200B', false}, {L'\u180E', false},
    };
    for (const auto& [space, skipped] : wideSpaces) {
        cases.push_back({"space " + harness::Narrow(std::wstring(1, space)), std::wstring(3, space) + L"5",
                         skipped ? L"5" : L"3", skipped ? Message::None : Message::Parse});
    }
    return cases;
}

using PastedText = MainDialogTest;

TEST_F(PastedText, GivesTheExpectedMessageOrResult) {
    std::vector<harness::Step> steps;
    for (const auto& pasted : PastedCases()) {
        steps.push_back([&, pasted](HWND dialog) {
            // From the same start for every case: 3 + 4 shown as 7.
            ui::SetItemText(dialog, IDC_EDIT_FIRST, L"3");
            ui::SetItemText(dialog, IDC_EDIT_SECOND, L"4");
            ui::Click(dialog, IDC_BUTTON_ADD);
            boxes.Clear();
            ModelDialog model;
            model.nResult = 7;
            model.result = L"7";

            Paste(dialog, IDC_EDIT_FIRST, pasted.text);
            const std::wstring shown = ui::ItemText(dialog, IDC_EDIT_FIRST);
            // A one-line box keeps what it was given up to its length limit or the first line break.
            EXPECT_FALSE(shown.empty()) << pasted.name << ": nothing was pasted";
            EXPECT_EQ(pasted.text.compare(0, shown.size(), shown), 0) << pasted.name;

            model.first = shown;
            const auto read = model.Command(false);
            ui::Click(dialog, IDC_BUTTON_ADD);

            EXPECT_EQ(read.message, pasted.message) << pasted.name << ": the model disagrees with the case";
            if (!pasted.shownFirst.empty()) {
                EXPECT_EQ(ui::ItemText(dialog, IDC_EDIT_FIRST), pasted.shownFirst) << pasted.name;
            }
            ExpectMatchesModel(dialog, dlg, model, pasted.name);
            const auto& caught = boxes.Boxes();
            ASSERT_EQ(caught.size(), pasted.message == Message::None ? 0u : 1u) << pasted.name;
            if (!caught.empty()) {
                EXPECT_EQ(caught.front().text, MessageText(pasted.message)) << pasted.name;
            }
        });
    }
    Run(std::move(steps));
}

} // namespace
