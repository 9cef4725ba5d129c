// A program started as a process of its own; one that still runs when its owner goes is killed.
#include "ChildProcess.h"

#include <string>

namespace process {

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::wstring& arguments) {
    // A child that crashes ends at once with its exception code instead of waiting on Windows Error
    // Reporting's box, which nobody answers in a test run; children inherit the mode. (Wine ignores
    // the mode: whether it shows its crash dialog is one of its own settings.)
    SetErrorMode(GetErrorMode() | SEM_NOGPFAULTERRORBOX | SEM_FAILCRITICALERRORS);
    std::wstring commandLine = L"\"" + program.wstring() + L"\"";
    if (!arguments.empty())
        commandLine += L" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    const std::wstring folder = program.parent_path().wstring();
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &m_info)) {
        m_startError = GetLastError();
        m_info = {};
    }
}

ChildProcess::~ChildProcess() {
    if (!Started())
        return;
    if (WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_info.hProcess, 1);
        WaitForSingleObject(m_info.hProcess, static_cast<DWORD>(ui::kPatience.count()));
    }
    CloseHandle(m_info.hThread);
    CloseHandle(m_info.hProcess);
}

std::optional<DWORD> ChildProcess::WaitForExit(std::chrono::milliseconds patience) {
    if (!Started() ||
        WaitForSingleObject(m_info.hProcess, static_cast<DWORD>(patience.count())) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(m_info.hProcess, &code);
    return code;
}

} // namespace process
