// The About box: icon, name and version, and a notice line.
#pragma once

#include "resources/PelkIds.h"
#include "winlib/Dialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg();

    enum { IDD = IDD_ABOUTBOX };

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()
};
