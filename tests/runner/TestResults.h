// The test cases of one run, read from the XML report a GoogleTest program writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runner {

enum class Outcome { Passed, Failed, Skipped };

// A failure or a skip as the report gives it: its summary and its whole text.
struct Message {
    std::string summary;
    std::string text;
};

struct TestCase {
    std::string suite;
    std::string name;
    std::string seconds; // as the program wrote it
    Outcome outcome = Outcome::Passed;
    std::string reason; // why it was skipped, or the first failure's message, on one line
    std::vector<Message> failures;
    std::vector<Message> skips;
    std::vector<std::pair<std::string, std::string>> properties; // recorded by the test
    bool wholeProgram = false; // stands for the program, which failed outside its tests
};

struct GoogleTestReport {
    std::vector<TestCase> cases; // the tests that ran, and the disabled ones as skipped
    unsigned withoutResult = 0;  // tests it names without saying that they ran, as a listing does
};

// The report's tests, or nothing when the text is not such a report, as when the program ended
// before it wrote one.
std::optional<GoogleTestReport> ReadGoogleTestReport(std::string_view xml);

} // namespace runner
