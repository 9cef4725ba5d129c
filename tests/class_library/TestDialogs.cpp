/*
 * Implements dialogs whose handlers count messages, raise the failures a test has chosen and
 * otherwise hand on to the base class. A test sets the failure and callback fields before it runs
 * the dialog, and reads the counters during or after the run.
 */
#include "TestDialogs.h"

BEGIN_MESSAGE_MAP(CTestDlg, CDialog)
    ON_MESSAGE(WM_CREATE, &CTestDlg::OnCreateMessage)
    ON_MESSAGE(WM_ENABLE, &CTestDlg::OnEnableMessage)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_FAIL, &CTestDlg::OnFail)
    ON_BN_CLICKED(IDC_COUNT, &CTestDlg::OnCount)
END_MESSAGE_MAP()

BOOL CTestDlg::OnInitDialog() {
    Raise(m_initFailure);
    const BOOL result = CDialog::OnInitDialog();
    if (m_afterInit)
        m_afterInit(m_hWnd);
    return result;
}

void CTestDlg::DoDataExchange(CDataExchange*) {
    if (m_exchange)
        m_exchange();
}

void CTestDlg::OnPaint() {
    // Counted before the failure is raised, so a paint that fails is counted too.
    ++m_nPaints;
    if (m_paintFailure != Failure::None)
        Raise(m_paintFailure);
    CDialog::OnPaint();
}

LRESULT CTestDlg::OnCreateMessage(WPARAM, LPARAM) {
    Raise(m_createFailure);
    return Default();
}

LRESULT CTestDlg::OnEnableMessage(WPARAM, LPARAM) {
    ++m_nEnableChanges;
    return Default();
}

BEGIN_MESSAGE_MAP(COwnerDlg, CTestDlg)
    ON_COMMAND(ID_HELP, &COwnerDlg::OnHelpCommand)
    ON_COMMAND(ID_ROUTED_COMMAND, &COwnerDlg::OnRoutedCommand)
END_MESSAGE_MAP()
