// pelk.exe copied into a folder of its own under a chosen file name, started there, with its dialog.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "ScratchFolder.h"

namespace process {

struct MessageBoxSeen {
    std::wstring caption;
    std::wstring text;
};

// Waits for a message box of the process owned by `owner`, reads it and closes it with its OK
// button; nothing when none came up or it did not close.
std::optional<MessageBoxSeen> AnswerMessageBox(DWORD processId, HWND owner);

// The copy's file name, and files copied beside it.
struct Placement {
    std::wstring fileName = L"pelk.exe";
    std::vector<std::filesystem::path> beside;
};

// The program under test (see ProgramUnderTest) run as a process of its own.
class RunningPelk {
public:
    explicit RunningPelk(const std::wstring& fileName = L"pelk.exe") : RunningPelk(Placement{fileName, {}}) {}
    explicit RunningPelk(const Placement& placement);

    // The main dialog, or null when it did not come up; Problem() then says why.
    HWND Dialog() const { return m_dialog; }
    const std::string& Problem() const { return m_problem; }
    DWORD ThreadId() const { return m_process->ThreadId(); }
    DWORD ProcessId() const { return m_process->Id(); }

    // A message box over the main dialog, answered as AnswerMessageBox does.
    std::optional<MessageBoxSeen> AnswerMessageBox() const;
    std::optional<DWORD> WaitForExit() { return m_process->WaitForExit(); }

private:
    ScratchFolder m_folder; // outlives the process, which is killed first
    std::optional<ChildProcess> m_process;
    HWND m_dialog = nullptr;
    std::string m_problem;
};

} // namespace process
