// The test program's dialogs: one whose handlers fail on request and count what reached them, and
// one that also handles the Help command and a routed command itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Failure.h"
#include "TestIds.h"
#include "winlib/Dialog.h"

class CTestDlg : public CDialog {
public:
    explicit CTestDlg(CWnd* parent = nullptr, UINT templateId = IDD_TEST_DIALOG)
        : CDialog(templateId, parent) {}

    Failure m_createFailure = Failure::None;  // raised by WM_CREATE
    Failure m_initFailure = Failure::None;    // raised by OnInitDialog
    Failure m_commandFailure = Failure::None; // raised by the Fail button's command
    Failure m_paintFailure = Failure::None;   // raised by WM_PAINT
    std::function<void()> m_exchange;         // runs as the dialog's data exchange
    std::function<void(HWND)> m_afterInit;    // runs at the end of OnInitDialog

    int m_nCount = 0; // Count commands handled
    int m_nPaints = 0;
    int m_nEnableChanges = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnFail() { Raise(m_commandFailure); }
    void OnCount() { ++m_nCount; }
    void OnPaint();
    LRESULT OnCreateMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnEnableMessage(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};

class COwnerDlg : public CTestDlg {
public:
    using CTestDlg::CTestDlg;

    std::vector<std::string> m_handled; // the handlers of this class that ran, in order

protected:
    void OnHelpCommand() { m_handled.push_back("help"); }
    void OnRoutedCommand() { m_handled.push_back("routed"); }

    DECLARE_MESSAGE_MAP()
};
