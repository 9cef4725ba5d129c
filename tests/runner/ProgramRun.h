// One test program run in a job of its own with a time limit: its output goes on to ours as it comes,
// and at the limit the program and every process it started are ended together.
#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace runner {

struct ProgramEnd {
    enum class Kind { Exited, TimedOut, NotStarted } kind = Kind::NotStarted;
    DWORD exitCode = 0;   // Exited
    DWORD startError = 0; // NotStarted
    std::chrono::milliseconds elapsed{};
};

// The command line that hands each argument to the program unchanged, as the C run-time splits it.
std::wstring CommandLine(const std::filesystem::path& program, const std::vector<std::wstring>& arguments);

// Runs the program in the folder with standard input empty and standard output and error going to
// output.
ProgramEnd RunProgram(const std::filesystem::path& program, const std::vector<std::wstring>& arguments,
                      const std::filesystem::path& folder, std::chrono::seconds limit, HANDLE output);

} // namespace runner
