// What one run of a test program came to, the totals over all runs, and the JUnit report of them.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "TestResults.h"

namespace runner {

struct RunResult {
    std::wstring name;
    std::chrono::milliseconds elapsed{};
    std::vector<TestCase> cases;
};

// The test cases of a run: those of its report, and a failed case "program" when the program did not
// start, ran out of time, wrote no report, ran no test, left tests of its report without a result, or
// ended with a failure that no test shows.
RunResult ResultOfRun(const std::wstring& name, std::chrono::seconds limit, const ProgramEnd& end,
                      const std::optional<GoogleTestReport>& report);

struct Totals {
    unsigned passed = 0;
    unsigned failed = 0;
    unsigned skipped = 0;
};

Totals Count(const std::vector<TestCase>& cases);
Totals Count(const std::vector<RunResult>& runs);

// "N passed, M failed, K skipped"
std::string TotalsLine(const Totals& totals);

// One JUnit test suite for each run, named after it, holding its test cases.
std::string JUnitReport(const std::vector<RunResult>& runs);

} // namespace runner
