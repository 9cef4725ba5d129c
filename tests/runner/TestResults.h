// The test cases of one run, read from the XML report a GoogleTest program writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runner {

enum class Outcome { Passed, Failed, Skipped };

struct TestCase {
    std::string suite;
    std::string name;
    std::string seconds; // as the program wrote it
    Outcome outcome = Outcome::Passed;
    std::string reason;        // why it was skipped, or the first failure's message, on one line
    std::string details;       // the XML inside the test case's element: failures, skip messages, properties
    bool wholeProgram = false; // stands for the program, which failed outside its tests
};

// The test cases of a GoogleTest XML report (disabled ones count as skipped), or nothing when the
// text is not such a report, as when the program ended before it wrote one.
std::optional<std::vector<TestCase>> ReadGoogleTestReport(std::string_view xml);

} // namespace runner
