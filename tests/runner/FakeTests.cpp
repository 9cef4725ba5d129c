// A test program that stands in for the real ones in the runner's test: its suites pass, fail, skip,
// hang with a child of their own, crash, or fail with messages that look like XML or are not UTF-8,
// chosen with --gtest_filter. --linger=FILE makes it write its process id into FILE and wait forever;
// --exit-code=N makes it end with N after its tests; --console-mode-file=FILE writes its console's
// input mode into FILE first. --quick-edit-console=FILE stands in for a user's console instead: it
// turns quick-edit on in its console, runs pelk-tests.exe beside it there, then writes the console's
// input mode into FILE and ends with the runner's exit code.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "Handle.h"
#include "process/Programs.h"

namespace {

std::string g_lingerFile;

TEST(Pass, One) { EXPECT_EQ(2 + 2, 4); }
TEST(Pass, Two) { EXPECT_TRUE(true); }

TEST(Fail, Mismatch) { EXPECT_EQ(2 + 2, 5) << "arithmetic <&> went wrong"; }

TEST(Skip, Unavailable) { GTEST_SKIP() << "no printer here"; }

// Markup in a message is text, in its attribute and in its CDATA section alike.
TEST(Markup, InAMessage) {
    ADD_FAILURE() << "<testcase name=\"Phantom\" status=\"run\" result=\"completed\"/></testcase>"
                  << "]]><testcase name=\"Escaped\" status=\"run\" result=\"completed\"/><![CDATA[";
}

TEST(Bytes, NotUtf8) { ADD_FAILURE() << "a byte \xFF out of place"; }

TEST(Hang, WithChild) {
    std::wstring self(MAX_PATH, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), MAX_PATH));
    std::wstring commandLine =
        L"\"" + self + L"\" --linger=" + std::wstring(g_lingerFile.begin(), g_lingerFile.end());
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION child{};
    ASSERT_TRUE(CreateProcessW(self.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &child));
    std::printf("hang: started a child, now waiting forever\n");
    std::fflush(stdout);
    WaitForSingleObject(child.hProcess, INFINITE);
}

TEST(Crash, AccessViolation) {
    RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
}

// This process's console input, or nothing when it has no console.
runner::Handle OpenConsoleInput() {
    const HANDLE input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    return runner::Handle{input == INVALID_HANDLE_VALUE ? nullptr : input};
}

DWORD ConsoleInputMode() {
    DWORD mode = 0;
    if (const runner::Handle input = OpenConsoleInput())
        GetConsoleMode(input.Get(), &mode);
    return mode;
}

// Quick-edit on in this console, as a user may have it, while the runner runs in it.
int RunRunnerInQuickEditConsole(const std::string& modeFile) {
    const runner::Handle input = OpenConsoleInput();
    DWORD mode = 0;
    if (!input || !GetConsoleMode(input.Get(), &mode) ||
        !SetConsoleMode(input.Get(), mode | ENABLE_QUICK_EDIT_MODE | ENABLE_EXTENDED_FLAGS)) {
        std::printf("quick-edit could not be turned on: error %lu\n", GetLastError());
        return 100;
    }
    const std::wstring runner = process::BesideThisProgram(L"pelk-tests.exe").wstring();
    std::wstring commandLine = L"\"" + runner + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(runner.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info)) {
        std::printf("the runner could not be started: error %lu\n", GetLastError());
        return 101;
    }
    WaitForSingleObject(info.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(info.hProcess, &exitCode);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    std::ofstream(modeFile) << ConsoleInputMode() << "\n";
    return static_cast<int>(exitCode);
}

std::string OptionValue(const char* argument, const char* option) {
    const size_t length = std::strlen(option);
    return std::strncmp(argument, option, length) == 0 ? std::string(argument + length) : std::string{};
}

} // namespace

int main(int argc, char** argv) {
    int exitCode = -1;
    for (int i = 1; i < argc; ++i) {
        if (const std::string file = OptionValue(argv[i], "--linger="); !file.empty()) {
            std::ofstream(file) << GetCurrentProcessId() << "\n";
            Sleep(INFINITE);
        }
        if (const std::string file = OptionValue(argv[i], "--pid-file="); !file.empty())
            g_lingerFile = file;
        if (const std::string code = OptionValue(argv[i], "--exit-code="); !code.empty())
            exitCode = std::atoi(code.c_str());
        if (const std::string file = OptionValue(argv[i], "--console-mode-file="); !file.empty())
            std::ofstream(file) << ConsoleInputMode() << "\n";
        if (const std::string file = OptionValue(argv[i], "--quick-edit-console="); !file.empty())
            return RunRunnerInQuickEditConsole(file);
    }
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    return exitCode >= 0 ? exitCode : status;
}
