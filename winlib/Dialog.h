// Modal dialogs built from a template in the resources.
#pragma once

#include <span>

#include "Wnd.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // IDOK or IDCANCEL as the dialog ended, or -1 when it could not run.
    virtual INT_PTR DoModal();
    virtual BOOL OnInitDialog();
    void EndDialog(int result);

    UINT m_nIDHelp;

    // The dialog's own maps first; commands that qualify go on to the owner, then the application.
    BOOL OnCmdMsg(UINT id, int code, bool queryOnly = false) override;

protected:
    virtual void OnOK();
    virtual void OnCancel();

    void OnPaint();
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);
    LRESULT OnHelpHitTest(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    INT_PTR RunModal();
    bool CreateHidden(const DLGTEMPLATE* dialogTemplate, HWND owner);
    void RunModalLoop();
    void NoteIfShown();
    void CentreIfPlacedByTemplate(const RECT& rectBefore, bool visibleBefore);
    DWORD OwnHelpContext() const;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    std::span<const unsigned char> m_template; // the template of the running dialog
    INT_PTR m_nModalResult = -1;
    bool m_continueModal = false;
    bool m_shown = false;       // the running dialog's window has been visible
    bool m_outOfMemory = false; // memory ran out in the run itself
};
