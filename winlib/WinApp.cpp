// The application object: its lifetime, the start-up and exit steps, and the names derived from
// the program's path.
#include "WinApp.h"

#include "ResourceModule.h"
#include "StandardIds.h"
#include "Strings.h"
#include "Trace.h"
#include "Wnd.h"
#include "detail/ActivationContext.h"
#include "detail/LanguageLibrary.h"
#include "detail/MemoryReport.h"
#include "detail/ModulePath.h"
#include "detail/ThreadState.h"
#include "rules/ModuleNames.h"

namespace {

CWinApp* currentApp = nullptr;

constexpr int kStartUpFailedExitCode = 1;

} // namespace

CWinApp* AfxGetApp() { return currentApp; }

// ---- lifetime -----------------------------------------------------------------------------------

CWinApp::CWinApp(LPCWSTR appName) {
    if (appName != nullptr)
        m_strAppName = appName;
    // There is one application object in a process; it is also the object of the first thread.
    if (currentApp == nullptr)
        currentApp = this;
}

CWinApp::~CWinApp() {
    if (currentApp == this)
        currentApp = nullptr;
}

BOOL CWinApp::InitModule(HINSTANCE instance, LPWSTR commandLine, int showCommand) {
    m_hInstance = instance;
    m_lpCmdLine = commandLine;
    m_nCmdShow = showCommand;
    AfxSetResourceHandle(instance);

    const std::wstring path = winlib::detail::ModulePath(instance);
    const auto names = winlib::DeriveModuleNames(path, m_eHelpType == afxHTMLHelp ? L".CHM" : L".HLP");
    m_strExeName = names.exeName;
    if (m_strAppName.empty())
        m_strAppName =
            winlib::ApplicationName(winlib::LoadResourceString(AFX_IDS_APP_TITLE, instance), m_strExeName);
    if (m_strHelpFilePath.empty())
        m_strHelpFilePath = names.helpPath;
    m_strProfileName = names.profileName;

    winlib::detail::CreateModuleActivationContext(instance);
    return TRUE;
}

BOOL CWinApp::InitApplication() { return TRUE; }

BOOL CWinApp::InitInstance() {
    m_hLanguageLibrary = winlib::detail::LoadLanguageLibrary(m_hInstance);
    if (m_hLanguageLibrary != nullptr)
        AfxSetResourceHandle(m_hLanguageLibrary);
    return TRUE;
}

int CWinApp::ExitInstance() {
    if (m_hLanguageLibrary != nullptr) {
        AfxSetResourceHandle(m_hInstance);
        FreeLibrary(m_hLanguageLibrary);
        m_hLanguageLibrary = nullptr;
    }
    // The quit request that ended the run carries 0, and nothing else sets an exit code.
    return 0;
}

void CWinApp::SetRegistryKey(LPCWSTR key) {
    m_strRegistryKey = key;
    m_strProfileName = m_strAppName;
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

// ---- start-up ---------------------------------------------------------------------------------

namespace {

enum class StartUp { Ran, Refused, OutOfMemory, Failed };

// The dialog application does all its work inside InitInstance, whatever it answers; there is no
// message loop after it.
StartUp RunStartUp(CWinApp& app, HINSTANCE instance, LPWSTR commandLine, int showCommand) {
    try {
        if (!app.InitModule(instance, commandLine, showCommand) || !app.InitApplication())
            return StartUp::Refused;
        app.InitInstance();
        return StartUp::Ran;
    } catch (...) {
        return winlib::detail::HandlingMemoryError() ? StartUp::OutOfMemory : StartUp::Failed;
    }
}

} // namespace

int AfxWinMain(HINSTANCE instance, LPWSTR commandLine, int showCommand) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 0;
    const StartUp startUp = RunStartUp(*app, instance, commandLine, showCommand);
    bool succeeded = startUp == StartUp::Ran;
    if (succeeded) {
        if (app->m_pMainWnd != nullptr)
            app->m_pMainWnd->DestroyWindow();
        // A main window that nobody ever saw is a start-up that failed, whatever ended its run.
        if (winlib::detail::CurrentThreadState().mainWindowNeverShown) {
            winlib::Trace(L"Start-up failed: the main window was never shown.\n");
            succeeded = false;
        }
    } else {
        // A main window that was a local of InitInstance went with it. Nothing but exhausted memory
        // has a message of its own, and the box is shown only once the error's memory is free again.
        app->m_pMainWnd = nullptr;
        if (startUp == StartUp::OutOfMemory)
            winlib::detail::ReportOutOfMemory();
        else if (startUp == StartUp::Failed)
            winlib::Trace(L"Start-up failed with an error that was not reported.\n");
    }
    const int exitCode = app->ExitInstance();
    return succeeded ? exitCode : kStartUpFailedExitCode;
}
