// The test program's own application object: a map of routed commands that records what reached
// it, and a DoMessageBox that records what was asked for before it shows the real box.
#pragma once

#include <string>
#include <vector>

#include "winlib/WinApp.h"

struct RequestedBox {
    std::wstring prompt;
    UINT type = 0;
    UINT helpId = 0;
};

// Its map has no ID_HELP entry, so a dialog's Help button shows only when a window on the route
// handles the command.
class CWinlibTestApp : public CWinApp {
public:
    int DoMessageBox(LPCWSTR prompt, UINT type, UINT helpId) override;

    void Forget() {
        m_handled.clear();
        m_requestedBoxes.clear();
    }

    std::vector<std::string> m_handled; // the handlers that ran, in order
    std::vector<RequestedBox> m_requestedBoxes;

protected:
    void OnRoutedCommand() { m_handled.push_back("routed"); }
    void OnAppOnlyCommand() { m_handled.push_back("app only"); }
    void OnBelowRoutedRange() { m_handled.push_back("below range"); }
    void OnSystemRangeCommand() { m_handled.push_back("system range"); }
    void OnRoutedNotification() { m_handled.push_back("notification"); }

    DECLARE_MESSAGE_MAP()
};

extern CWinlibTestApp theTestApp;
