// The list of test programs that the runner reads from beside itself: one run a line, its fields
// separated by tabs: name, time limit in seconds, program, then the program's arguments. Paths are
// relative to the runner's folder; empty lines and lines that start with '#' are ignored.
#pragma once

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace runner {

struct TestRun {
    std::wstring name;
    std::chrono::seconds limit{};
    std::filesystem::path program;
    std::vector<std::wstring> arguments;
};

// A line that is not a run; what() names the line and what is wrong with it.
class ListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<TestRun> ParseTestList(std::wstring_view text);

} // namespace runner
