// A program started as a process of its own; one that still runs when its owner goes is killed.
#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "ui/Wait.h"

namespace process {

class ChildProcess {
public:
    explicit ChildProcess(const std::filesystem::path& program, const std::wstring& arguments = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return m_info.hProcess != nullptr; }
    DWORD StartError() const { return m_startError; }
    DWORD Id() const { return m_info.dwProcessId; }
    DWORD ThreadId() const { return m_info.dwThreadId; }

    // The exit code, or nothing when the process still runs after the patience has run out.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds patience = ui::kPatience);

private:
    PROCESS_INFORMATION m_info{};
    DWORD m_startError = 0;
};

} // namespace process
