// Message boxes: every box of the program goes through the application object's DoMessageBox.
#include "MessageBox.h"

#include <string>

#include "Strings.h"
#include "WinApp.h"
#include "WinThread.h"
#include "Wnd.h"
#include "detail/ActivationContext.h"
#include "detail/HelpContexts.h"
#include "detail/Owner.h"
#include "detail/SystemCalls.h"
#include "detail/ThreadState.h"
#include "rules/MessageBoxStyle.h"

int AfxMessageBox(LPCWSTR text, UINT type, UINT helpId) {
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->DoMessageBox(text, type, helpId) : MessageBoxW(nullptr, text, nullptr, type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpId) {
    const std::wstring text = winlib::LoadResourceString(promptId);
    return AfxMessageBox(text.c_str(), type, helpId == static_cast<UINT>(-1) ? promptId : helpId);
}

int CWinApp::DoMessageBox(LPCWSTR prompt, UINT type, UINT helpId) {
    const CWnd* mainWindow = AfxGetMainWnd();
    const auto choice =
        winlib::detail::ChooseOwner(mainWindow != nullptr ? mainWindow->m_hWnd : nullptr, true);

    winlib::detail::DisabledWindow disabledTopLevel(choice.topLevel != choice.owner ? choice.topLevel
                                                                                    : nullptr);
    if (choice.owner != nullptr && !IsWindowEnabled(choice.owner))
        EnableWindow(choice.owner, TRUE);

    // Only a window of this class library may answer with the address of a context of its own; what
    // any other window answers is never written through.
    DWORD* promptContext = &m_dwPromptContext;
    if (winlib::detail::AttachedObject(choice.owner) != nullptr) {
        if (auto* own = reinterpret_cast<DWORD*>(
                SendMessageW(choice.owner, winlib::detail::kHelpPromptAddressMessage, 0, 0)))
            promptContext = own;
    }
    const DWORD savedContext = *promptContext;
    if (helpId != 0)
        *promptContext = winlib::detail::kPromptContextBase + helpId;

    int result = 0;
    {
        winlib::detail::ActivationScope activation;
        // A start-up that failed before the name was derived leaves the system's own caption.
        result = winlib::detail::System().messageBox(choice.owner, prompt,
                                                     m_strAppName.empty() ? nullptr : m_strAppName.c_str(),
                                                     winlib::CompleteMessageBoxStyle(type));
    }

    *promptContext = savedContext;
    return result;
}
