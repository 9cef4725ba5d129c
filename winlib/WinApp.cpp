#include "WinApp.h"

#include <array>

#include "Exceptions.h"
#include "StandardIds.h"
#include "Strings.h"
#include "Wnd.h"
#include "detail/ActivationContext.h"
#include "detail/HelpContexts.h"
#include "detail/ModulePath.h"
#include "detail/Owner.h"
#include "rules/MessageBoxStyle.h"
#include "rules/ModuleNames.h"

namespace {

// The class library asks a message box's owner for a prompt help context of its own with this.
constexpr UINT kHelpPromptAddressMessage = 0x0376;

CWinApp* currentApp = nullptr;
HINSTANCE resourceModule = nullptr;

} // namespace

CWinApp* AfxGetApp() { return currentApp; }
CWinThread* AfxGetThread() { return currentApp; }
CWnd* AfxGetMainWnd() { return currentApp != nullptr ? currentApp->m_pMainWnd : nullptr; }
HINSTANCE AfxGetResourceHandle() { return resourceModule; }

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
    resourceModule = instance;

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
    LoadLanguageLibrary();
    return TRUE;
}

int CWinApp::ExitInstance() {
    if (m_hLanguageLibrary != nullptr) {
        resourceModule = m_hInstance;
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

// ---- language resource library -------------------------------------------------------------------

namespace {

struct LanguageCandidate {
    LCID locale;
    bool systemDefault;
};

std::array<LanguageCandidate, 5> LanguageCandidates() {
    const LANGID user = GetUserDefaultUILanguage();
    const LANGID system = GetSystemDefaultUILanguage();
    const auto primaryDefault = [](LANGID language) {
        return MAKELCID(MAKELANGID(PRIMARYLANGID(language), SUBLANG_DEFAULT), SORT_DEFAULT);
    };
    return {{{MAKELCID(user, SORT_DEFAULT), false},
             {primaryDefault(user), false},
             {MAKELCID(system, SORT_DEFAULT), false},
             {primaryDefault(system), false},
             {LOCALE_SYSTEM_DEFAULT, true}}};
}

} // namespace

// A language library only supplies resources: it is mapped as an image resource, so no code of it
// ever runs, whoever put it beside the program.
void CWinApp::LoadLanguageLibrary() {
    const auto stem = winlib::DeriveModuleNames(winlib::detail::ModulePath(m_hInstance), L"").pathStem;
    for (const auto& candidate : LanguageCandidates()) {
        std::wstring abbreviation = L"LOC";
        if (!candidate.systemDefault) {
            wchar_t name[16] = {};
            if (GetLocaleInfoW(candidate.locale, LOCALE_SABBREVLANGNAME, name, 16) == 0)
                continue;
            abbreviation = name;
        }
        const std::wstring file = stem + abbreviation + L".dll";
        const HMODULE library =
            LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        if (library != nullptr) {
            m_hLanguageLibrary = library;
            resourceModule = library;
            return;
        }
    }
}

// ---- message boxes ----------------------------------------------------------------------------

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

    bool disabledTopLevel = false;
    if (choice.topLevel != nullptr && choice.topLevel != choice.owner && IsWindowEnabled(choice.topLevel)) {
        EnableWindow(choice.topLevel, FALSE);
        disabledTopLevel = true;
    }
    if (choice.owner != nullptr && !IsWindowEnabled(choice.owner))
        EnableWindow(choice.owner, TRUE);

    DWORD* promptContext = &m_dwPromptContext;
    if (choice.owner != nullptr) {
        if (auto* own = reinterpret_cast<DWORD*>(SendMessageW(choice.owner, kHelpPromptAddressMessage, 0, 0)))
            promptContext = own;
    }
    const DWORD savedContext = *promptContext;
    if (helpId != 0)
        *promptContext = winlib::detail::kPromptContextBase + helpId;

    int result = 0;
    {
        winlib::detail::ActivationScope activation;
        result =
            MessageBoxW(choice.owner, prompt, m_strAppName.c_str(), winlib::CompleteMessageBoxStyle(type));
    }

    *promptContext = savedContext;
    if (disabledTopLevel)
        EnableWindow(choice.topLevel, TRUE);
    return result;
}

// ---- errors that escape a handler -----------------------------------------------------------------

LRESULT CWinApp::ProcessWndProcException(const CException* error, const MSG& message) {
    if (message.message == WM_CREATE)
        return -1;
    if (message.message == WM_PAINT) {
        ValidateRect(message.hwnd, nullptr);
        return 0;
    }
    if (dynamic_cast<const CUserException*>(error) != nullptr)
        return 0;
    if (dynamic_cast<const CMemoryException*>(error) != nullptr) {
        error->ReportError(MB_ICONEXCLAMATION | MB_SYSTEMMODAL, AFX_IDP_INTERNAL_FAILURE);
        return 0;
    }
    const bool commandNotFromControl = message.message == WM_COMMAND && message.lParam == 0;
    const UINT prompt = commandNotFromControl ? AFX_IDP_COMMAND_FAILURE : AFX_IDP_INTERNAL_FAILURE;
    if (error != nullptr)
        error->ReportError(MB_ICONSTOP, prompt);
    else
        CException().ReportError(MB_ICONSTOP, prompt);
    return 0;
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

// ---- start-up ---------------------------------------------------------------------------------

int AfxWinMain(HINSTANCE instance, LPWSTR commandLine, int showCommand) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr || !app->InitModule(instance, commandLine, showCommand) || !app->InitApplication())
        return 0;
    app->InitInstance();
    // The dialog application does all its work inside InitInstance; there is no message loop after it.
    if (app->m_pMainWnd != nullptr)
        app->m_pMainWnd->DestroyWindow();
    return app->ExitInstance();
}
