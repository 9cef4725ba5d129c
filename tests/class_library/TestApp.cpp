#include "TestApp.h"

#include "TestIds.h"

BEGIN_MESSAGE_MAP(CWinlibTestApp, CWinApp)
    ON_COMMAND(ID_ROUTED_COMMAND, &CWinlibTestApp::OnRoutedCommand)
    ON_COMMAND(ID_APP_ONLY_COMMAND, &CWinlibTestApp::OnAppOnlyCommand)
    ON_COMMAND(ID_BELOW_ROUTED_RANGE, &CWinlibTestApp::OnBelowRoutedRange)
    ON_COMMAND(ID_SYSTEM_RANGE_COMMAND, &CWinlibTestApp::OnSystemRangeCommand)
    // A control's change notification with a routed id: handled here only if routing let it through.
    {WM_COMMAND,
     EN_CHANGE,
     ID_ROUTED_COMMAND,
     ID_ROUTED_COMMAND,
     ::winlib::HandlerKind::Plain,
     WINLIB_PLAIN(&CWinlibTestApp::OnRoutedNotification)},
END_MESSAGE_MAP()

CWinlibTestApp theTestApp;

int CWinlibTestApp::DoMessageBox(LPCWSTR prompt, UINT type, UINT helpId) {
    m_requestedBoxes.push_back({prompt, type, helpId});
    return CWinApp::DoMessageBox(prompt, type, helpId);
}
