// A message box owned by a window that is not the class library's: whatever that window answers to
// the question for a prompt context of its own is never used as an address.
#include "WinlibFixture.h"
#include "ui/PlainWindow.h"
#include "winlib/MessageBox.h"
#include "winlib/detail/HelpContexts.h"

namespace {

using winlib::detail::kHelpPromptAddressMessage;

constexpr DWORD kUntouched = 0xC0FFEE;

// Where the foreign window's answer points: a fault shows as a changed value, not as a crash.
DWORD foreignContext = kUntouched;
int promptQuestions = 0;

LRESULT CALLBACK ForeignProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kHelpPromptAddressMessage) {
        ++promptQuestions;
        return reinterpret_cast<LRESULT>(&foreignContext);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A plain Win32 pop-up owned by `owner` and made its last active pop-up.
ui::OwnedWindow OpenForeignPopup(HWND owner) {
    auto popup =
        ui::CreatePlainWindow(L"PelkForeignOwner", &ForeignProcedure, WS_POPUP | WS_CAPTION | WS_VISIBLE,
                              {10, 10, 200, 80}, owner, L"foreign");
    SetActiveWindow(popup.get());
    return popup;
}

class ForeignOwnerTest : public WinlibTest {};

TEST_F(ForeignOwnerTest, GetsTheApplicationsPromptContextAndNothingIsWrittenThroughItsAnswer) {
    CTestDlg main;
    HWND foreign = nullptr;
    harness::RunAsMainWindow(main, {[&](HWND dialog) {
                                 const auto popup = OpenForeignPopup(dialog);
                                 foreign = popup.get();
                                 ASSERT_EQ(GetLastActivePopup(dialog), foreign);
                                 AfxMessageBox(IDS_TEST_PROMPT);
                             }});
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].owner, foreign) << "the foreign window did not own the box";
    EXPECT_EQ(boxes.Boxes()[0].promptContext, 0x30000u + IDS_TEST_PROMPT);
    EXPECT_EQ(theTestApp.m_dwPromptContext, 0u) << "not restored";
    EXPECT_EQ(foreignContext, kUntouched) << "the foreign window's answer was used as an address";
    EXPECT_EQ(promptQuestions, 0) << "a window of another kind was asked for its prompt context";
}

// A dialog of the class library that keeps a prompt context of its own is still asked, and its
// context, not the application's, holds the box's help context while the box is up.
class COwnContextDlg : public CTestDlg {
public:
    DWORD m_dwOwnContext = kUntouched;
    DWORD m_dwContextWhileShown = 0;

protected:
    LRESULT OnPromptAddress(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(&m_dwOwnContext); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COwnContextDlg, CTestDlg)
    ON_MESSAGE(kHelpPromptAddressMessage, &COwnContextDlg::OnPromptAddress)
END_MESSAGE_MAP()

TEST_F(ForeignOwnerTest, AClassLibraryOwnerWithAContextOfItsOwnGetsTheBoxContext) {
    COwnContextDlg main;
    boxes.WhileShown({[&](HWND) { main.m_dwContextWhileShown = main.m_dwOwnContext; }});
    harness::RunAsMainWindow(main, {[](HWND) { AfxMessageBox(IDS_TEST_PROMPT); }});
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(main.m_dwContextWhileShown, 0x30000u + IDS_TEST_PROMPT);
    EXPECT_EQ(main.m_dwOwnContext, kUntouched) << "not restored";
    EXPECT_EQ(boxes.Boxes()[0].promptContext, 0u) << "the application's context was used";
}

} // namespace
