// An application whose start-up fails as PELK_START_UP_FAILURE says: "memory" (the class library's
// memory error), "resource" (its resource error), "other" (an error of no kind of the class library)
// escaping InitInstance; "refused" (InitApplication answers FALSE); "missing dialog" (the main dialog's
// template is not in the resources); "dialog memory" (memory runs out while the main dialog's window is
// made). With "dialog" the main dialog runs until the test ends it (a WM_APP destroys its window at
// once); unset, start-up runs to its end without a main window. ExitInstance tells the debugger output
// that it ran. At exit the lines written to the debugger output go to the file named by
// PELK_START_UP_REPORT, one a line.
#include <windows.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "debugger/DebugOutput.h"
#include "resources/PelkIds.h"
#include "winlib/Dialog.h"
#include "winlib/Exceptions.h"
#include "winlib/Trace.h"
#include "winlib/WinApp.h"
#include "winlib/detail/SystemCalls.h"

namespace {

std::wstring Environment(const wchar_t* name) {
    wchar_t value[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? value : L"";
}

class DebugOutputReport {
public:
    DebugOutputReport() = default;
    ~DebugOutputReport() {
        const std::wstring path = Environment(L"PELK_START_UP_REPORT");
        if (path.empty())
            return;
        const std::unique_ptr<void, decltype(&CloseHandle)> file{CreateFileW(path.c_str(), GENERIC_WRITE, 0,
                                                                             nullptr, CREATE_ALWAYS,
                                                                             FILE_ATTRIBUTE_NORMAL, nullptr),
                                                                 &CloseHandle};
        if (file.get() == INVALID_HANDLE_VALUE)
            return;
        for (const auto& line : m_output.Lines()) {
            // The class library's lines are plain ASCII.
            const std::string narrow(line.begin(), line.end());
            DWORD written = 0;
            WriteFile(file.get(), narrow.data(), static_cast<DWORD>(narrow.size()), &written, nullptr);
        }
    }

    DebugOutputReport(const DebugOutputReport&) = delete;
    DebugOutputReport& operator=(const DebugOutputReport&) = delete;

private:
    faults::DebugOutput m_output;
};

// Watches from before the application object is made until after it is gone.
__attribute__((init_priority(101))) DebugOutputReport report;

constexpr UINT kTemplateNotInResources = 999;

// Destroys its own window when asked, as a window destroyed from outside its modal run.
class ChildDialog : public CDialog {
public:
    explicit ChildDialog(UINT templateId) : CDialog(templateId) {}

protected:
    LRESULT OnDestroyAsked(WPARAM, LPARAM) {
        ::DestroyWindow(m_hWnd);
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ChildDialog, CDialog)
    ON_MESSAGE(WM_APP, &ChildDialog::OnDestroyAsked)
END_MESSAGE_MAP()

HWND WINAPI CreateDialogWithoutMemory(HINSTANCE, LPCDLGTEMPLATEW, HWND, DLGPROC, LPARAM) {
    throw std::bad_alloc();
}

void RunMainDialog(CWinApp& app, UINT templateId) {
    ChildDialog dialog(templateId);
    app.m_pMainWnd = &dialog;
    dialog.DoModal();
}

class StartUpFailureApp : public CWinApp {
public:
    BOOL InitApplication() override { return Environment(L"PELK_START_UP_FAILURE") != L"refused"; }

    BOOL InitInstance() override {
        CWinApp::InitInstance();
        const std::wstring failure = Environment(L"PELK_START_UP_FAILURE");
        if (failure == L"memory")
            AfxThrowMemoryException();
        if (failure == L"resource")
            AfxThrowResourceException();
        if (failure == L"other")
            throw std::runtime_error("start-up failed");
        if (failure == L"missing dialog")
            RunMainDialog(*this, kTemplateNotInResources);
        if (failure == L"dialog memory") {
            winlib::detail::SystemCalls calls;
            calls.createDialogIndirect = &CreateDialogWithoutMemory;
            winlib::detail::ReplaceSystemCalls(calls);
            RunMainDialog(*this, IDD_PELK_DIALOG);
        }
        if (failure == L"dialog")
            RunMainDialog(*this, IDD_PELK_DIALOG);
        return FALSE;
    }

    int ExitInstance() override {
        winlib::Trace(L"ExitInstance ran.\n");
        return CWinApp::ExitInstance();
    }
};

StartUpFailureApp theApp;

} // namespace
