// The main dialog whose first write-back fails: the run ends at once with -1 and nothing is shown,
// while its own initialisation still adds the About entry and sets the icons.
#include "pelk/MainDialogFixture.h"

#include "winlib/DataExchange.h"

namespace {

// Takes its readings inside OnInitDialog, because the window no longer exists when the run
// returns. The test then reads them from the members.
class FailingWriteBackDlg : public InspectablePelkDlg {
public:
    bool aboutEntry = false;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;
    bool visibleAtInit = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        // Fails the write-back direction only; a read from the controls goes through as usual.
        if (!pDX->m_bSaveAndValidate)
            pDX->Fail();
        CpelkDlg::DoDataExchange(pDX);
    }

    BOOL OnInitDialog() override {
        // The base class runs first, so the readings show what its initialisation left behind
        // despite the failed exchange.
        const BOOL result = CpelkDlg::OnInitDialog();
        // GetMenuState answers -1 for an entry that the menu does not have.
        aboutEntry =
            GetMenuState(::GetSystemMenu(m_hWnd, FALSE), IDM_ABOUTBOX, MF_BYCOMMAND) != static_cast<UINT>(-1);
        bigIcon = reinterpret_cast<HICON>(SendMessage(WM_GETICON, ICON_BIG));
        smallIcon = reinterpret_cast<HICON>(SendMessage(WM_GETICON, ICON_SMALL));
        visibleAtInit = IsWindowVisible(m_hWnd) != FALSE;
        return result;
    }
};

TEST_F(MainDialogTest, AFailedFirstWriteBackEndsTheRunWithMinusOneAfterTheMenuAndIcons) {
    FailingWriteBackDlg failing;
    bool stepRan = false;
    // Steps run from the modal loop, so the flag stays false if the loop is never entered.
    const INT_PTR result = harness::RunAsMainWindow(failing, {[&](HWND) { stepRan = true; }});

    EXPECT_EQ(result, -1);
    EXPECT_FALSE(stepRan) << "the modal loop ran";
    EXPECT_EQ(failing.m_hWnd, nullptr) << "the window was left behind";
    EXPECT_FALSE(failing.visibleAtInit);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(failing.aboutEntry) << "no About entry in the system menu";
    // Checked before the comparisons, which would also hold if all three icons were null.
    EXPECT_NE(failing.m_hIcon, nullptr);
    EXPECT_EQ(failing.bigIcon, failing.m_hIcon);
    EXPECT_EQ(failing.smallIcon, failing.m_hIcon);
}

} // namespace
