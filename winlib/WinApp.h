// The application object: start-up and exit, the names derived from the program's path, message
// boxes, help, and the report of errors that escape a window's handler.
#pragma once

#include <windows.h>

#include <string>

#include "MessageMap.h"
#include "ResourceModule.h"
#include "WinThread.h"

class CException;

enum AFX_HELP_TYPE { afxWinHelp = 0, afxHTMLHelp = 1 };

class CWinApp : public CWinThread {
public:
    explicit CWinApp(LPCWSTR appName = nullptr);
    ~CWinApp() override;

    // The start-up steps, in the order the entry point runs them.
    BOOL InitModule(HINSTANCE instance, LPWSTR commandLine, int showCommand);
    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int ExitInstance();

    virtual int DoMessageBox(LPCWSTR prompt, UINT type, UINT helpId);
    virtual LRESULT ProcessWndProcException(const CException* error, const MSG& message);

    // An icon of the resource module, in the system's standard icon size; null when it is missing.
    HICON LoadIcon(UINT id) const { return ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id)); }

    void EnableHtmlHelp() { m_eHelpType = afxHTMLHelp; }
    void SetRegistryKey(LPCWSTR key);

    // Help with a context and a command in the older help format's numbering.
    virtual void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT);
    void OnHelp();

    HINSTANCE m_hInstance = nullptr;
    LPWSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;

    std::wstring m_strAppName;
    std::wstring m_strExeName;
    std::wstring m_strHelpFilePath;
    std::wstring m_strProfileName;
    std::wstring m_strRegistryKey;
    AFX_HELP_TYPE m_eHelpType = afxWinHelp;
    DWORD m_dwPromptContext = 0;

    DECLARE_MESSAGE_MAP()

private:
    HINSTANCE m_hLanguageLibrary = nullptr;
};

CWinApp* AfxGetApp();

// pelk's dialogs hold only system controls, so there is no ActiveX site for this to install.
inline void AfxEnableControlContainer() {}

// The platform's start-up function: runs the application object from start to exit code. That is 0
// once the main window has been shown, whatever ended it, and 1 when start-up failed: an error
// escaped it, InitApplication refused, or the main window's modal run ended before it was ever shown.
int AfxWinMain(HINSTANCE instance, LPWSTR commandLine, int showCommand);
