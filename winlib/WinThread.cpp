#include "WinThread.h"

#include "WinApp.h"

// The class library serves one thread, the application's: its object is the application object.
CWinThread* AfxGetThread() { return AfxGetApp(); }

CWnd* AfxGetMainWnd() {
    CWinThread* thread = AfxGetThread();
    return thread != nullptr ? thread->m_pMainWnd : nullptr;
}
