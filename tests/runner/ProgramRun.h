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
    DWORD exitCode = 0;        // Exited
    std::string whyNotStarted; // NotStarted: "could not be started: system error 2"
    std::chrono::milliseconds elapsed{};
};

// Gives a run's job its limits, as SetInformationJobObject does; the runner's test hands in one that
// fails.
using SetJobLimits = BOOL (*)(HANDLE job, JOBOBJECT_EXTENDED_LIMIT_INFORMATION& limits);
BOOL SetSystemJobLimits(HANDLE job, JOBOBJECT_EXTENDED_LIMIT_INFORMATION& limits);

// The command line that hands each argument to the program unchanged, as the C run-time splits it.
std::wstring CommandLine(const std::filesystem::path& program, const std::vector<std::wstring>& arguments);

// Runs the program in the folder with standard input empty, standard output and error going to output,
// and the environment block (empty: the runner's own). A program is not started where its job cannot
// be made to end every process it leaves.
ProgramEnd RunProgram(const std::filesystem::path& program, const std::vector<std::wstring>& arguments,
                      const std::filesystem::path& folder, std::chrono::seconds limit, HANDLE output,
                      const std::wstring& environment, SetJobLimits setJobLimits = SetSystemJobLimits);

} // namespace runner
