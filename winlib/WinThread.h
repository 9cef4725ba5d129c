// The object of the user-interface thread, which holds the main window.
#pragma once

#include "CmdTarget.h"

class CWnd;

class CWinThread : public CCmdTarget {
public:
    CWnd* m_pMainWnd = nullptr;
};

// The object of the current thread, and its main window; null when there is none.
CWinThread* AfxGetThread();
CWnd* AfxGetMainWnd();
