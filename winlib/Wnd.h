// A window attached to a class-library object for its whole life.
#pragma once

#include <windows.h>

#include "CmdTarget.h"
#include "Menu.h"

class CDataExchange;

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;

    static CWnd* FromHandlePermanent(HWND window);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    void GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
    HWND GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }
    CMenu GetSystemMenu(BOOL revert) const { return CMenu(::GetSystemMenu(m_hWnd, revert)); }
    HICON SetIcon(HICON icon, BOOL bigIcon) {
        return reinterpret_cast<HICON>(
            SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
    }
    BOOL DestroyWindow();

    // Moves data between the members and the controls: TRUE reads and validates, FALSE writes.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // The class library's one window procedure calls this for every message of the window.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual void PostNcDestroy() {}

    // The window's own processing of the message being handled.
    LRESULT Default();

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnNcDestroy();
    LRESULT OnHelpInfo(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

public:
    HWND m_hWnd = nullptr;

private:
    friend void AttachWindow(CWnd* object, HWND window);
    WNDPROC m_superProc = nullptr;
};

// Makes `object` the permanent owner of `window` and routes the window's messages through the
// class library's window procedure; the dialogs' creation hook calls it for each new dialog.
void AttachWindow(CWnd* object, HWND window);
