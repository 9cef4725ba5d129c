// An application whose start-up fails as PELK_START_UP_FAILURE says: "memory" (the class library's
// memory error), "resource" (its resource error), "other" (an error of no kind of the class library);
// unset, start-up runs to its end and shows nothing. At exit the lines written to the debugger output
// go to the file named by PELK_START_UP_REPORT, one a line.
#include <windows.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "debugger/DebugOutput.h"
#include "winlib/Exceptions.h"
#include "winlib/WinApp.h"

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

class StartUpFailureApp : public CWinApp {
public:
    BOOL InitInstance() override {
        CWinApp::InitInstance();
        const std::wstring failure = Environment(L"PELK_START_UP_FAILURE");
        if (failure == L"memory")
            AfxThrowMemoryException();
        if (failure == L"resource")
            AfxThrowResourceException();
        if (failure == L"other")
            throw std::runtime_error("start-up failed");
        return FALSE;
    }
};

StartUpFailureApp theApp;

} // namespace
