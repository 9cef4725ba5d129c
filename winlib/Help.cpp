// The help command: finding the help context of the window the user works in, and calling the viewer.
#include <string>

#include "MessageBox.h"
#include "StandardIds.h"
#include "Trace.h"
#include "WinApp.h"
#include "WinThread.h"
#include "Wnd.h"
#include "detail/HelpContexts.h"
#include "detail/HelpLibrary.h"
#include "detail/Owner.h"
#include "rules/IntegerText.h"

namespace {

using winlib::detail::kCommandHelpMessage;
using winlib::detail::kPromptContextBase;

constexpr UINT kHtmlHelpContext = 0x000F;

// The wait cursor for the time of a help call, then the cursor that was there before.
class WaitCursor {
public:
    WaitCursor() : m_previous(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { SetCursor(m_previous); }

    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR m_previous;
};

HWND NextWindowUp(HWND window) {
    // Windows with an object of the class library (the dialogs) climb to that object's owner;
    // controls to their parent.
    if (CWnd::FromHandlePermanent(window) == nullptr && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0)
        return GetParent(window);
    return GetWindow(window, GW_OWNER);
}

bool AskForHelpContext(HWND start) {
    for (HWND window = start; window != nullptr; window = NextWindowUp(window)) {
        if (SendMessageW(window, kCommandHelpMessage, 0, 0) != 0)
            return true;
    }
    return false;
}

using winlib::detail::TopLevelWindow;

} // namespace

void CWinApp::OnHelp() {
    if (m_dwPromptContext != 0) {
        // No help for the message that says help failed.
        if (m_dwPromptContext != kPromptContextBase + AFX_IDP_FAILED_TO_LAUNCH_HELP)
            WinHelp(m_dwPromptContext);
        return;
    }
    CWnd* mainWindow = AfxGetMainWnd();
    if (mainWindow == nullptr)
        return;
    if (AskForHelpContext(GetCapture()) || AskForHelpContext(GetFocus()) ||
        AskForHelpContext(GetLastActivePopup(TopLevelWindow(mainWindow->m_hWnd))))
        return;
    mainWindow->SendMessage(WM_COMMAND, ID_DEFAULT_HELP);
}

void CWinApp::WinHelp(DWORD_PTR data, UINT command) {
    CWnd* mainWindow = AfxGetMainWnd();
    if (mainWindow == nullptr)
        return;
    const HWND caller = TopLevelWindow(mainWindow->m_hWnd);
    if (m_eHelpType != afxHTMLHelp) {
        ::WinHelpW(caller, m_strHelpFilePath.c_str(), command, data);
        return;
    }
    if (command == HELP_CONTEXT)
        command = kHtmlHelpContext;

    WaitCursor wait;
    mainWindow->SendMessage(WM_CANCELMODE);
    if (const HWND capture = GetCapture())
        SendMessageW(capture, WM_CANCELMODE, 0, 0);

    const std::wstring trace = L"HtmlHelp: pszHelpFile = '" + m_strHelpFilePath + L"', dwData: $" +
                               winlib::FormatHexadecimal(data) + L", fuCommand: " +
                               winlib::FormatInteger(static_cast<int>(command)) + L".\n";
    winlib::Trace(trace.c_str());

    if (winlib::detail::CallHtmlHelp(caller, m_strHelpFilePath.c_str(), command, data) == nullptr)
        AfxMessageBox(AFX_IDP_FAILED_TO_LAUNCH_HELP);
}
