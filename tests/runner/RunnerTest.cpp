// The bundle's runner, run on lists of a stand-in test program's suites: what it counts, reports,
// shows and ends with, and that a program over its time limit goes with every process it started.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "XmlLite.h"
#include "platform/Platform.h"
#include "process/Programs.h"
#include "process/ScratchFolder.h"
#include "ui/Wait.h"

namespace {

namespace fs = std::filesystem;

// Environment variables set for a run of the runner, over those of this process.
using Settings = std::vector<std::pair<std::wstring, std::wstring>>;

// This process's environment with the settings in place of variables of the same names.
std::wstring EnvironmentWith(const Settings& settings) {
    std::wstring block;
    wchar_t* const own = GetEnvironmentStringsW();
    for (const wchar_t* entry = own; *entry != L'\0'; entry += wcslen(entry) + 1) {
        const std::wstring_view text(entry);
        bool replaced = false;
        for (const auto& [name, value] : settings)
            replaced =
                replaced || (text.size() > name.size() && text[name.size()] == L'=' &&
                             CompareStringOrdinal(text.data(), static_cast<int>(name.size()), name.data(),
                                                  static_cast<int>(name.size()), TRUE) == CSTR_EQUAL);
        if (!replaced)
            block.append(text).push_back(L'\0');
    }
    FreeEnvironmentStringsW(own);
    for (const auto& [name, value] : settings)
        block.append(name).append(L"=").append(value).push_back(L'\0');
    block.push_back(L'\0');
    return block;
}

// The exit code of a started process once it has ended, or nothing when it still ran after the
// patience and was ended; its handles are closed either way.
std::optional<DWORD> EndOf(PROCESS_INFORMATION& info, DWORD patience) {
    std::optional<DWORD> exitCode;
    if (WaitForSingleObject(info.hProcess, patience) == WAIT_OBJECT_0) {
        DWORD code = 0;
        GetExitCodeProcess(info.hProcess, &code);
        exitCode = code;
    } else {
        TerminateProcess(info.hProcess, 1);
        WaitForSingleObject(info.hProcess, INFINITE);
    }
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return exitCode;
}

struct RunnerEnd {
    std::optional<DWORD> exitCode; // nothing: still running after the patience
    std::string output;
};

std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The last line of the output that holds anything.
std::string LastLine(std::string output) {
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r'))
        output.pop_back();
    std::string line = output.substr(output.find_last_of('\n') + 1);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// Wine ignores the error mode that the runner hands its programs and starts its debugger on a
// crash; unless the prefix turns the debugger's dialog off, the crashed program waits at that dialog
// until its time limit. Windows ends it at once.
bool CrashWaitsForWineDebugger() {
    if (!platform::IsWine())
        return false;
    DWORD show = 1;
    DWORD size = sizeof(show);
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, L"Software\\Wine\\WineDbg", L"ShowCrashDialog",
                                        RRF_RT_REG_DWORD, nullptr, &show, &size);
    return status != ERROR_SUCCESS || show != 0;
}

class Runner : public testing::Test {
protected:
    void SetUp() override {
        const fs::path here = process::ThisProgram().parent_path();
        for (const wchar_t* file : {L"pelk-tests.exe", L"runner_fake_tests.exe"})
            fs::copy_file(here / file, m_folder.Path() / file, fs::copy_options::overwrite_existing);
    }

    void WriteList(const std::string& text) { std::ofstream(m_folder.Path() / L"pelk-tests.list") << text; }

    // The runner from the scratch folder, its input empty and its output through a file of its own
    // run: a pipe would also wait for whatever else inherited its write end, and a process of an
    // earlier run may still hold that run's file for a moment after it ended.
    // Started without a console window: its test programs share its console, which has none.
    RunnerEnd Run(const std::wstring& arguments = {}, const Settings& settings = {}) {
        return RunIn(m_folder.Path(), arguments, settings);
    }

    // The same, started in another current folder.
    RunnerEnd RunIn(const fs::path& currentFolder, const std::wstring& arguments = {},
                    const Settings& settings = {}) {
        const fs::path outputFile =
            m_folder.Path() / (L"runner-output-" + std::to_wstring(++m_runs) + L".txt");
        SECURITY_ATTRIBUTES inherited{sizeof(inherited), nullptr, TRUE};
        const HANDLE output = CreateFileW(outputFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                          CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        const HANDLE input = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_NE(output, INVALID_HANDLE_VALUE);
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input;
        startup.hStdOutput = output;
        startup.hStdError = output;
        const fs::path runner = m_folder.Path() / L"pelk-tests.exe";
        std::wstring commandLine = L"\"" + runner.wstring() + L"\" " + arguments;
        std::wstring environment = EnvironmentWith(settings);
        PROCESS_INFORMATION info{};
        const BOOL started = CreateProcessW(runner.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                            CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT, environment.data(),
                                            currentFolder.c_str(), &startup, &info);
        CloseHandle(output);
        CloseHandle(input);
        EXPECT_TRUE(started) << "error " << GetLastError();
        RunnerEnd end;
        if (!started)
            return end;
        end.exitCode = EndOf(info, 60000);
        end.output = ReadText(outputFile);
        return end;
    }

    std::string Report() const { return ReadText(m_folder.Path() / L"pelk-tests-report.xml"); }
    const fs::path& Folder() const { return m_folder.Path(); }

private:
    process::ScratchFolder m_folder;
    int m_runs = 0;
};

TEST_F(Runner, CountsEveryOutcomeAndFailsWhenAnyRunFails) {
    WriteList("# name\tseconds\tprogram\targuments\n"
              "pass\t60\trunner_fake_tests.exe\t--gtest_filter=Pass.*\n"
              "fail\t60\trunner_fake_tests.exe\t--gtest_filter=Fail.*:Pass.One\n"
              "skip\t60\trunner_fake_tests.exe\t--gtest_filter=Skip.*\n"
              "\n"
              "hang\t3\trunner_fake_tests.exe\t--gtest_filter=Hang.*\t--pid-file=lingering.txt\n"
              "crash\t5\trunner_fake_tests.exe\t--gtest_filter=Crash.*\n"
              "exit code\t60\trunner_fake_tests.exe\t--gtest_filter=Pass.One\t--exit-code=3\n"
              "missing\t60\tno such program.exe\n");
    const RunnerEnd end = Run();
    ASSERT_TRUE(end.exitCode.has_value()) << end.output;
    EXPECT_EQ(*end.exitCode, 1u);
    EXPECT_EQ(LastLine(end.output), "4 passed, 5 failed, 1 skipped") << end.output;

    const std::string report = Report();
    struct Expected {
        const char* run;
        const char* text;
    };
    const Expected expectations[] = {
        {"pass", "<testsuite name=\"pass\" tests=\"2\" failures=\"0\" errors=\"0\" skipped=\"0\""},
        {"fail", "<testsuite name=\"fail\" tests=\"2\" failures=\"1\" errors=\"0\" skipped=\"0\""},
        {"fail", "arithmetic &lt;&amp;&gt; went wrong"},
        {"skip", "<testsuite name=\"skip\" tests=\"1\" failures=\"0\" errors=\"0\" skipped=\"1\""},
        {"skip", "no printer here"},
        {"hang", "<testsuite name=\"hang\" tests=\"1\" failures=\"1\""},
        {"hang", "ran out of its time limit of 3 s and was ended"},
        {"exit code", "ended with exit code 3 although no test failed"},
        {"missing", "<testcase classname=\"missing\" name=\"program\""},
        {"missing", "could not be started: system error 2"},
    };
    const char* crashEnd = "ended with exit code 0xC0000005 without a test report";
    if (CrashWaitsForWineDebugger()) {
        std::printf("Wine: its crash dialog keeps a crashed program until its time limit\n");
        crashEnd = "ran out of its time limit of 5 s and was ended";
    }
    EXPECT_NE(report.find(crashEnd), std::string::npos) << report;
    for (const Expected& expected : expectations)
        EXPECT_NE(report.find(expected.text), std::string::npos) << expected.run << ": " << report;
    EXPECT_NE(
        report.find("<testsuites name=\"pelk-tests\" tests=\"10\" failures=\"5\" errors=\"0\" skipped=\"1\""),
        std::string::npos)
        << report;

    // The hanging program's output shows up to the hang, before its result.
    const size_t hangOutput = end.output.find("hang: started a child, now waiting forever");
    const size_t hangResult = end.output.find("[4/7] hang: 0 passed, 1 failed, 0 skipped");
    EXPECT_NE(hangOutput, std::string::npos) << end.output;
    EXPECT_NE(hangResult, std::string::npos) << end.output;
    EXPECT_LT(hangOutput, hangResult) << end.output;
    for (const char* line : {"    Skip.Unavailable skipped: no printer here\n",
                             "Skipped:\n    skip: Skip.Unavailable skipped: no printer here\n",
                             "    hang: program FAILED: ran out of its time limit of 3 s and was ended\n"})
        EXPECT_NE(end.output.find(line), std::string::npos) << line << end.output;
}

TEST_F(Runner, EndsAHungProgramWithEveryProcessItStarted) {
    WriteList("hang\t3\trunner_fake_tests.exe\t--gtest_filter=Hang.*\t--pid-file=lingering.txt\n");
    const RunnerEnd end = Run();
    ASSERT_TRUE(end.exitCode.has_value()) << end.output;
    EXPECT_EQ(*end.exitCode, 1u);

    const std::string pid = ReadText(Folder() / L"lingering.txt");
    ASSERT_FALSE(pid.empty()) << "the hanging program's child never started";
    const HANDLE child = OpenProcess(SYNCHRONIZE, FALSE, std::stoul(pid));
    if (child != nullptr) {
        EXPECT_EQ(WaitForSingleObject(child, 0), WAIT_OBJECT_0) << "the child of the hung program still runs";
        CloseHandle(child);
    }
}

TEST_F(Runner, RunsOnlyTheNamedRunsAndPassesWhenTheyPass) {
    WriteList("pass\t60\trunner_fake_tests.exe\t--gtest_filter=Pass.*\n"
              "fail\t60\trunner_fake_tests.exe\t--gtest_filter=Fail.*\n");
    const RunnerEnd end = Run(L"pass");
    ASSERT_TRUE(end.exitCode.has_value()) << end.output;
    EXPECT_EQ(*end.exitCode, 0u) << end.output;
    EXPECT_EQ(LastLine(end.output), "2 passed, 0 failed, 0 skipped") << end.output;
    EXPECT_EQ(end.output.find("] fail"), std::string::npos) << end.output;
}

// A test counts as passed only where its program's report says it ran and completed: not where the
// program only listed its tests, where the runner's environment left tests out, where a message holds
// what looks like a test case, or where the list's first name carries a byte-order mark.
TEST_F(Runner, CountsOnlyTestsThatRanAndCompleted) {
    struct Case {
        const char* name;
        const char* list;
        std::wstring arguments;
        Settings environment;
        const char* totals;
        DWORD exitCode;
        std::vector<const char*> output;
    };
    const Case cases[] = {
        {"a listing of the tests",
         "list\t60\trunner_fake_tests.exe\t--gtest_filter=Fail.*:Pass.*\t--gtest_list_tests\n",
         {},
         {},
         "0 passed, 1 failed, 0 skipped",
         1,
         {"    list: program FAILED: ran none of the 3 tests its report lists\n"}},
        {"sharding and a filter in the environment",
         "fail\t60\trunner_fake_tests.exe\t--gtest_filter=Fail.*:Pass.One\n",
         {},
         {{L"GTEST_TOTAL_SHARDS", L"2"}, {L"GTEST_SHARD_INDEX", L"0"}, {L"gtest_filter", L"Pass.*"}},
         "1 passed, 1 failed, 0 skipped",
         1,
         {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "gtest_filter", "    fail: Fail.Mismatch FAILED: "}},
        {"markup in a failure message",
         "markup\t60\trunner_fake_tests.exe\t--gtest_filter=Markup.*\n",
         {},
         {},
         "0 passed, 1 failed, 0 skipped",
         1,
         {"    markup: Markup.InAMessage FAILED: "}},
        {"a list that begins with a byte-order mark",
         "\xEF\xBB\xBFpass\t60\trunner_fake_tests.exe\t--gtest_filter=Pass.*\n",
         L"pass",
         {},
         "2 passed, 0 failed, 0 skipped",
         0,
         {"[1/1] pass: 2 passed"}},
    };
    for (const Case& test : cases) {
        WriteList(test.list);
        const RunnerEnd end = Run(test.arguments, test.environment);
        ASSERT_TRUE(end.exitCode.has_value()) << test.name << ": " << end.output;
        EXPECT_EQ(*end.exitCode, test.exitCode) << test.name << ": " << end.output;
        EXPECT_EQ(LastLine(end.output), test.totals) << test.name << ": " << end.output;
        for (const char* text : test.output)
            EXPECT_NE(end.output.find(text), std::string::npos) << test.name << ": " << text << "\n"
                                                                << end.output;
    }
}

// What keeps the text from being a well-formed XML document in UTF-8, found by the system's own
// parser; empty when nothing does.
std::string WellFormednessProblem(const std::string& text) {
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                            nullptr, 0) == 0)
        return "not UTF-8";
    return runner::XmlProblem(text);
}

// A failure message that is not UTF-8, or that holds markup, leaves the report well-formed, with the
// message's text in it.
TEST_F(Runner, WritesAWellFormedReportWhateverTheMessages) {
    WriteList("messages\t60\trunner_fake_tests.exe\t--gtest_filter=Bytes.*:Markup.*\n");
    const RunnerEnd end = Run();
    ASSERT_TRUE(end.exitCode.has_value()) << end.output;
    EXPECT_EQ(*end.exitCode, 1u) << end.output;
    EXPECT_EQ(LastLine(end.output), "0 passed, 2 failed, 0 skipped") << end.output;

    const std::string report = Report();
    EXPECT_EQ(WellFormednessProblem(report), "") << report;
    for (const char* text :
         {"<testsuite name=\"messages\" tests=\"2\" failures=\"2\"", "a byte \xEF\xBF\xBD out of place",
          "&lt;testcase name=\"Phantom\" status=\"run\" result=\"completed\"/&gt;"})
        EXPECT_NE(report.find(text), std::string::npos) << text << "\n" << report;
}

// GoogleTest opens its report through the system's code page: a temporary folder outside it must not
// cost the results. Windows keeps no 8.3 names on some volumes, so the runner must manage without.
TEST_F(Runner, CountsTheTestsWhereTheTemporaryFolderIsOutsideTheCodePage) {
    WriteList("pass\t60\trunner_fake_tests.exe\t--gtest_filter=Pass.*\n");
    const fs::path temporary = Folder() / L"\u0414\u043C\u0438\u0442\u0440\u0438\u0439 Zo\u00EB";
    fs::create_directory(temporary);
    const RunnerEnd end = Run({}, {{L"TMP", temporary.wstring()}, {L"TEMP", temporary.wstring()}});
    ASSERT_TRUE(end.exitCode.has_value()) << end.output;
    EXPECT_EQ(*end.exitCode, 0u) << end.output;
    EXPECT_EQ(LastLine(end.output), "2 passed, 0 failed, 0 skipped") << end.output;
    EXPECT_TRUE(fs::is_empty(temporary)) << "the runner left its reports behind";
}

// A click into a console with quick-edit on stops every program writing to it until a key is
// pressed: the runner turns it off for its run, and on again after.
TEST_F(Runner, TurnsQuickEditOffWhileItRuns) {
    WriteList("mode\t60\trunner_fake_tests.exe\t--gtest_filter=Pass.One\t--console-mode-file=during.txt\n");
    const fs::path host = Folder() / L"runner_fake_tests.exe";
    std::wstring commandLine = L"\"" + host.wstring() + L"\" --quick-edit-console=after.txt";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessW(host.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                               nullptr, Folder().c_str(), &startup, &info))
        << "error " << GetLastError();
    const std::optional<DWORD> code = EndOf(info, 60000);
    ASSERT_TRUE(code.has_value());
    ASSERT_EQ(*code, 0u);

    const std::string during = ReadText(Folder() / L"during.txt");
    const std::string after = ReadText(Folder() / L"after.txt");
    ASSERT_FALSE(during.empty());
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(std::stoul(during) & ENABLE_QUICK_EDIT_MODE, 0u) << during;
    EXPECT_NE(std::stoul(after) & ENABLE_QUICK_EDIT_MODE, 0u) << after;
}

// The text of the console this process is attached to.
std::wstring ConsoleText() {
    const HANDLE screen = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    std::wstring text;
    if (screen != INVALID_HANDLE_VALUE && GetConsoleScreenBufferInfo(screen, &info)) {
        text.resize(static_cast<size_t>(info.dwSize.X) * static_cast<size_t>(info.dwSize.Y));
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen, text.data(), static_cast<DWORD>(text.size()), COORD{0, 0}, &read);
        text.resize(read);
    }
    if (screen != INVALID_HANDLE_VALUE)
        CloseHandle(screen);
    return text;
}

void PressKeyInConsole(wchar_t key) {
    const HANDLE input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(input, INVALID_HANDLE_VALUE);
    INPUT_RECORD records[2]{};
    for (INPUT_RECORD& record : records) {
        record.EventType = KEY_EVENT;
        record.Event.KeyEvent.wRepeatCount = 1;
        record.Event.KeyEvent.uChar.UnicodeChar = key;
        record.Event.KeyEvent.wVirtualKeyCode = static_cast<WORD>(key);
    }
    records[0].Event.KeyEvent.bKeyDown = TRUE;
    DWORD written = 0;
    EXPECT_TRUE(WriteConsoleInputW(input, records, 2, &written));
    CloseHandle(input);
}

// As when it is double-clicked: the runner alone in a console of its own keeps it open until a key
// is pressed, so that its result can be read.
TEST_F(Runner, InAConsoleOfItsOwnWaitsForAKeyBeforeItEnds) {
    WriteList("pass\t60\trunner_fake_tests.exe\t--gtest_filter=Pass.*\n");
    const fs::path runner = Folder() / L"pelk-tests.exe";
    std::wstring commandLine = L"\"" + runner.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWMINNOACTIVE;
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessW(runner.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                               CREATE_NEW_CONSOLE, nullptr, Folder().c_str(), &startup, &info))
        << "error " << GetLastError();

    // This process takes the runner's console for a while (its own output is not a console's), but
    // only once the runner has written its report: sharing the console before the runner asks
    // whether it owns it alone would change the answer.
    const bool reported = ui::WaitUntil([&] { return fs::exists(Folder() / L"pelk-tests-report.xml"); });
    FreeConsole();
    const bool attached = reported && ui::WaitUntil([&] { return AttachConsole(info.dwProcessId) != FALSE; });
    const bool prompted =
        attached && ui::WaitUntil([] {
            return ConsoleText().find(L"Press any key to close this window.") != std::wstring::npos;
        });
    const std::wstring text = attached ? ConsoleText() : std::wstring{};
    const bool waitingAtThePrompt = WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT;
    if (prompted)
        PressKeyInConsole(L'x');
    FreeConsole();

    const std::optional<DWORD> code = EndOf(info, 10000);

    ASSERT_TRUE(reported) << "no report";
    ASSERT_TRUE(attached) << "error " << GetLastError();
    ASSERT_TRUE(prompted) << std::string(text.begin(), text.end());
    EXPECT_NE(text.find(L"2 passed, 0 failed, 0 skipped"), std::wstring::npos);
    EXPECT_TRUE(waitingAtThePrompt);
    ASSERT_TRUE(code.has_value()) << "a key did not end it";
    EXPECT_EQ(*code, 0u);
}

// Where the runner's folder takes no report (here a folder stands where the report would go), the
// report goes into the current folder; where that takes none either, the run fails.
TEST_F(Runner, WritesItsReportIntoTheCurrentFolderWhenItsOwnTakesNone) {
    WriteList("pass\t60\trunner_fake_tests.exe\t--gtest_filter=Pass.*\n");
    fs::create_directory(Folder() / L"pelk-tests-report.xml");
    const fs::path elsewhere = Folder() / L"elsewhere";
    fs::create_directory(elsewhere);

    const RunnerEnd fallback = RunIn(elsewhere);
    ASSERT_TRUE(fallback.exitCode.has_value()) << fallback.output;
    EXPECT_EQ(*fallback.exitCode, 0u) << fallback.output;
    EXPECT_NE(ReadText(elsewhere / L"pelk-tests-report.xml").find("<testsuite name=\"pass\" tests=\"2\""),
              std::string::npos);
    EXPECT_NE(fallback.output.find("elsewhere\\pelk-tests-report.xml"), std::string::npos) << fallback.output;

    const RunnerEnd nowhere = Run();
    ASSERT_TRUE(nowhere.exitCode.has_value()) << nowhere.output;
    EXPECT_EQ(*nowhere.exitCode, 1u) << nowhere.output;
    EXPECT_NE(nowhere.output.find("The report could not be written"), std::string::npos) << nowhere.output;
    EXPECT_EQ(LastLine(nowhere.output), "2 passed, 0 failed, 0 skipped") << nowhere.output;
}

TEST_F(Runner, RejectsAListItCannotRead) {
    struct Case {
        const char* name;
        const char* list;
        const char* message;
    };
    const Case cases[] = {
        {"no time limit", "pass\t\trunner_fake_tests.exe\n", "line 1: the time limit"},
        {"no program", "# runs\npass\t60\n", "line 2: expected a name, a time limit and a program"},
        {"a name twice", "pass\t60\ta.exe\npass\t60\tb.exe\n", "line 2: the name pass is taken"},
        {"no run", "# nothing to run\n\n", "pelk-tests.list names no test program"},
    };
    for (const Case& test : cases) {
        WriteList(test.list);
        const RunnerEnd end = Run();
        ASSERT_TRUE(end.exitCode.has_value()) << test.name;
        EXPECT_EQ(*end.exitCode, 2u) << test.name << ": " << end.output;
        EXPECT_NE(end.output.find(test.message), std::string::npos) << test.name << ": " << end.output;
    }
}

} // namespace
