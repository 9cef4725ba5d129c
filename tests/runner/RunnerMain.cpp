// pelk-tests.exe: runs every test program of the list beside it, each with its time limit, shows
// their output and results as they come, writes pelk-tests-report.xml (JUnit) and ends with the
// totals. Exit code 0 when nothing failed, 1 when something did, 2 when the list cannot be read.
// Names on the command line run only the runs of those names.
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "Environment.h"
#include "ProgramRun.h"
#include "ReportFolder.h"
#include "RunResults.h"
#include "TestList.h"
#include "Text.h"
#include "process/Programs.h"

namespace {

constexpr wchar_t kListName[] = L"pelk-tests.list";
constexpr wchar_t kReportName[] = L"pelk-tests-report.xml";

void Print(const std::string& text) {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD written = 0;
    WriteFile(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

bool WriteWholeFile(const std::filesystem::path& path, const std::string& contents) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << contents;
    file.close();
    return !file.fail();
}

// The report goes beside the runner; where that folder is not writable (unzipped into a read-only
// place), into the current folder.
std::optional<std::filesystem::path> WriteReport(const std::filesystem::path& folder,
                                                 const std::string& xml) {
    std::error_code ignored;
    for (const std::filesystem::path& place : {folder, std::filesystem::current_path(ignored)}) {
        if (!place.empty() && WriteWholeFile(place / kReportName, xml))
            return place / kReportName;
    }
    return std::nullopt;
}

// Output in UTF-8 while the runner runs, the console's own code page again after.
class Utf8Console {
public:
    Utf8Console() : m_previous(GetConsoleOutputCP()) { SetConsoleOutputCP(CP_UTF8); }
    ~Utf8Console() {
        if (m_previous != 0)
            SetConsoleOutputCP(m_previous);
    }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    UINT m_previous;
};

// A click into a console with quick-edit on selects text and stops every program that writes to it
// until a key is pressed: off while the tests run, as the user had it again after.
class QuickEditOff {
public:
    QuickEditOff()
        : m_input(CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr)) {
        if (m_input == INVALID_HANDLE_VALUE || !GetConsoleMode(m_input, &m_previous) ||
            (m_previous & ENABLE_QUICK_EDIT_MODE) == 0 ||
            !SetConsoleMode(m_input, (m_previous & ~ENABLE_QUICK_EDIT_MODE) | ENABLE_EXTENDED_FLAGS))
            m_previous = 0;
    }
    ~QuickEditOff() {
        if (m_previous != 0)
            SetConsoleMode(m_input, m_previous | ENABLE_EXTENDED_FLAGS);
        if (m_input != INVALID_HANDLE_VALUE)
            CloseHandle(m_input);
    }
    QuickEditOff(const QuickEditOff&) = delete;
    QuickEditOff& operator=(const QuickEditOff&) = delete;

private:
    HANDLE m_input;
    DWORD m_previous = 0; // the mode to restore; 0: nothing was changed
};

// "A, B and C"
std::string Names(const std::vector<std::wstring>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? " and " : ", ";
        text += runner::ToUtf8(names[i]);
    }
    return text;
}

// Started by a double-click, the runner has a console window of its own that closes with it. Asked
// at start-up, before any other process (a test program, a debugger) shares the console.
bool OwnsItsConsoleAlone() {
    DWORD processes[2];
    DWORD mode = 0;
    return GetConsoleProcessList(processes, 2) == 1 && GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode);
}

// Keeps the console window open until a key is pressed, so that the result can be read.
void WaitForKey() {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    Print("Press any key to close this window.\n");
    FlushConsoleInputBuffer(input);
    for (;;) {
        INPUT_RECORD record{};
        DWORD read = 0;
        if (!ReadConsoleInputW(input, &record, 1, &read) || read == 0)
            return;
        if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown)
            return;
    }
}

// "Suite.Test skipped: REASON", "Suite.Test FAILED: MESSAGE", "program FAILED: WHY"
std::string OutcomeLine(const runner::TestCase& test) {
    std::string line = test.wholeProgram ? "program" : test.suite + "." + test.name;
    line += test.outcome == runner::Outcome::Skipped ? " skipped" : " FAILED";
    if (!test.reason.empty())
        line += ": " + test.reason;
    return line;
}

int RunAll(const std::vector<std::wstring>& chosen) {
    const std::filesystem::path folder = process::ThisProgram().parent_path();
    const std::optional<std::string> listText = ReadWholeFile(folder / kListName);
    if (!listText) {
        Print("Cannot read the list of test programs, " + runner::ToUtf8((folder / kListName).wstring()) +
              ".\n");
        return 2;
    }
    std::vector<runner::TestRun> runs;
    try {
        runs = runner::ParseTestList(runner::FromUtf8(*listText));
    } catch (const runner::ListError& error) {
        Print(runner::ToUtf8(kListName) + ", " + error.what() + "\n");
        return 2;
    }
    if (runs.empty()) {
        // A run of nothing would pass without checking anything.
        Print(runner::ToUtf8(kListName) + " names no test program.\n");
        return 2;
    }
    if (!chosen.empty()) {
        for (const std::wstring& name : chosen) {
            if (std::none_of(runs.begin(), runs.end(), [&](const auto& run) { return run.name == name; })) {
                Print("The list has no test program named " + runner::ToUtf8(name) + ".\n");
                return 2;
            }
        }
        std::erase_if(runs, [&](const auto& run) {
            return std::find(chosen.begin(), chosen.end(), run.name) == chosen.end();
        });
    }

    const runner::ReportFolder reports;
    const std::string temporary = runner::ToUtf8(reports.UnusedTemporaryFolder().wstring());
    if (reports.Path().empty()) {
        Print("There is no folder for the test programs' reports: neither the temporary folder, " +
              temporary +
              ", nor ProgramData takes one whose path survives the system's code page, through which the "
              "programs write them.\n");
        return 2;
    }
    if (!temporary.empty())
        Print("The test programs' reports go to " + runner::ToUtf8(reports.Path().wstring()) +
              ": the temporary folder, " + temporary +
              ", takes none whose path survives the system's code page, through which the programs write "
              "them.\n");
    const runner::ProgramEnvironment environment = runner::WithoutGoogleTestVariables();
    if (!environment.removed.empty())
        Print("The test programs run without " + Names(environment.removed) +
              " from this environment: each runs the tests that its line of the list names.\n");

    std::vector<runner::RunResult> results;
    const std::string count = std::to_string(runs.size());
    for (const runner::TestRun& run : runs) {
        const std::string name = runner::ToUtf8(run.name);
        const std::string progress = "[" + std::to_string(results.size() + 1) + "/" + count + "] " + name;
        Print(progress + "\n");

        const std::filesystem::path xml = reports.Path() / (std::to_wstring(results.size() + 1) + L".xml");
        std::vector<std::wstring> arguments = run.arguments;
        arguments.push_back(L"--gtest_output=xml:" + xml.wstring());
        const runner::ProgramEnd end = runner::RunProgram(folder / run.program, arguments, folder, run.limit,
                                                          GetStdHandle(STD_OUTPUT_HANDLE), environment.block);
        const std::optional<std::string> xmlText = ReadWholeFile(xml);
        results.push_back(runner::ResultOfRun(
            run.name, run.limit, end, xmlText ? runner::ReadGoogleTestReport(*xmlText) : std::nullopt));

        const runner::RunResult& result = results.back();
        const runner::Totals totals = runner::Count(result.cases);
        Print(progress + ": " + runner::TotalsLine(totals) + " (" +
              std::to_string((result.elapsed.count() + 500) / 1000) + " s)\n");
        for (const runner::TestCase& test : result.cases) {
            if (test.outcome != runner::Outcome::Passed)
                Print("    " + OutcomeLine(test) + "\n");
        }
    }

    const std::optional<std::filesystem::path> report = WriteReport(folder, runner::JUnitReport(results));
    std::string skipped;
    std::string failed;
    for (const runner::RunResult& result : results) {
        for (const runner::TestCase& test : result.cases) {
            const std::string line = "    " + runner::ToUtf8(result.name) + ": " + OutcomeLine(test) + "\n";
            if (test.outcome == runner::Outcome::Skipped)
                skipped += line;
            if (test.outcome == runner::Outcome::Failed)
                failed += line;
        }
    }
    Print("\n");
    if (!skipped.empty())
        Print("Skipped:\n" + skipped);
    if (!failed.empty())
        Print("Failed:\n" + failed);
    if (report)
        Print("Report: " + runner::ToUtf8(report->wstring()) + "\n");
    else
        Print("The report could not be written beside the runner nor into the current folder.\n");
    const runner::Totals totals = runner::Count(results);
    Print(runner::TotalsLine(totals) + "\n");
    return totals.failed == 0 && report ? 0 : 1;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    // Inherited by every test program: a crash ends the program instead of waiting at an error box.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    const bool ownConsole = OwnsItsConsoleAlone();
    const Utf8Console console;
    int status = 0;
    {
        const QuickEditOff quickEdit;
        status = RunAll(std::vector<std::wstring>(argv + 1, argv + argc));
    }
    if (ownConsole)
        WaitForKey();
    return status;
}
