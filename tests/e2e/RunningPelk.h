// pelk.exe copied into a folder of its own under a chosen file name, started there, with its dialog.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace e2e {

// The program under test: the first argument of this test program that is not a test option.
std::filesystem::path PelkProgram();

// Removes the folder and what it holds when it goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

struct MessageBoxSeen {
    std::wstring caption;
    std::wstring text;
};

// Where the copy goes: its file name, a folder made for it inside the scratch folder, and files
// copied beside it.
struct Placement {
    std::wstring fileName = L"pelk.exe";
    std::filesystem::path subfolder;
    std::vector<std::filesystem::path> beside;
};

class RunningPelk {
public:
    explicit RunningPelk(const std::wstring& fileName = L"pelk.exe")
        : RunningPelk(Placement{fileName, {}, {}}) {}
    explicit RunningPelk(const Placement& placement);

    // The main dialog, or null when it did not come up; Problem() then says why.
    HWND Dialog() const { return m_dialog; }
    const std::string& Problem() const { return m_problem; }
    DWORD ThreadId() const { return m_process->ThreadId(); }
    DWORD ProcessId() const { return m_process->Id(); }

    // Waits for a message box owned by the dialog, reads it and closes it with its OK button;
    // nothing when none came up.
    std::optional<MessageBoxSeen> AnswerMessageBox() const;
    std::optional<DWORD> WaitForExit() { return m_process->WaitForExit(); }

private:
    ScratchFolder m_folder; // outlives the process, which is killed first
    std::optional<ChildProcess> m_process;
    HWND m_dialog = nullptr;
    std::string m_problem;
};

} // namespace e2e
