// While a dialog's data exchange runs, notifications from its controls are dropped; commands that
// come without a control are not.
#include "WinlibFixture.h"

namespace {

class ExchangeMarkTest : public WinlibTest {};

TEST_F(ExchangeMarkTest, DropsControlNotificationsOnlyWhileTheExchangeRuns) {
    CTestDlg dlg;
    int countAfterNotification = -1;
    int countAfterCommand = -1;
    boxes.WhileShown({[&](HWND) {
        ui::Click(dlg.m_hWnd, IDC_COUNT);
        countAfterNotification = dlg.m_nCount;
        SendCommand(dlg.m_hWnd, IDC_COUNT, 0, false);
        countAfterCommand = dlg.m_nCount;
    }});
    harness::RunAsMainWindow(dlg, {[&](HWND dialog) {
                                 dlg.m_exchange = [] { AfxMessageBox(L"Exchanging"); };
                                 EXPECT_TRUE(dlg.UpdateData(TRUE));
                                 dlg.m_exchange = nullptr;
                                 EXPECT_EQ(countAfterNotification, 0)
                                     << "a control's notification ran during the exchange";
                                 EXPECT_EQ(countAfterCommand, 1) << "a command without a control was dropped";
                                 ui::Click(dialog, IDC_COUNT);
                                 EXPECT_EQ(dlg.m_nCount, 2)
                                     << "notifications stayed dropped after the exchange";
                             }});
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

} // namespace
