// A help request that no window supplies a context for ends in the default help command to the
// main window, and in nothing else.
#include "WinlibFixture.h"

namespace {

class CDefaultHelpDlg : public CTestDlg {
public:
    int m_nDefaultHelp = 0;

protected:
    void OnDefaultHelp() { ++m_nDefaultHelp; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDefaultHelpDlg, CTestDlg)
    ON_COMMAND(ID_DEFAULT_HELP, &CDefaultHelpDlg::OnDefaultHelp)
END_MESSAGE_MAP()

class DefaultHelpTest : public WinlibTest {};

TEST_F(DefaultHelpTest, WithoutAHelpIdAnywhereTheMainWindowGetsTheDefaultHelpCommand) {
    CDefaultHelpDlg main;
    main.m_nIDHelp = 0;
    harness::RunAsMainWindow(main, {[](HWND) { theTestApp.OnHelp(); }});
    EXPECT_EQ(main.m_nDefaultHelp, 1);
    EXPECT_TRUE(boxes.Boxes().empty());
}

} // namespace
