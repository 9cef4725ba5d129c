// While a dialog's data exchange runs, every command that reaches it is dropped, whether from one of
// its controls or from no control, so that no exchange starts inside another; only the help command
// without a control still passes, as F1 in a message box of the exchange sends it.
#include "WinlibFixture.h"

#include "winlib/MessageBox.h"

namespace {

class ExchangeMarkTest : public WinlibTest {};

TEST_F(ExchangeMarkTest, DropsEveryCommandButHelpOnlyWhileTheExchangeRuns) {
    COwnerDlg dlg;
    int countDuring = -1;
    std::vector<std::string> handledDuring;
    boxes.WhileShown({[&](HWND) {
        ui::Click(dlg.m_hWnd, IDC_COUNT);
        SendCommand(dlg.m_hWnd, IDC_COUNT, 0, false);
        SendCommand(dlg.m_hWnd, ID_ROUTED_COMMAND, 0, false);
        SendCommand(dlg.m_hWnd, ID_HELP, 0, false);
        countDuring = dlg.m_nCount;
        handledDuring = dlg.m_handled;
    }});
    harness::RunAsMainWindow(dlg, {[&](HWND dialog) {
                                 dlg.m_exchange = [] { AfxMessageBox(L"Exchanging"); };
                                 EXPECT_TRUE(dlg.UpdateData(TRUE));
                                 dlg.m_exchange = nullptr;
                                 EXPECT_EQ(countDuring, 0)
                                     << "a command reached the dialog during its exchange";
                                 EXPECT_EQ(handledDuring, std::vector<std::string>{"help"})
                                     << "only the help command passes during the exchange";

                                 ui::Click(dialog, IDC_COUNT);
                                 SendCommand(dialog, IDC_COUNT, 0, false);
                                 EXPECT_EQ(dlg.m_nCount, 2) << "commands stayed dropped after the exchange";
                             }});
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

} // namespace
