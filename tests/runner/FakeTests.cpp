// A test program that stands in for the real ones in the runner's test: its suites pass, fail, skip,
// hang with a child of their own, or crash, chosen with --gtest_filter. --linger=FILE makes it write
// its process id into FILE and wait forever; --exit-code=N makes it end with N after its tests.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

std::string g_lingerFile;

TEST(Pass, One) { EXPECT_EQ(2 + 2, 4); }
TEST(Pass, Two) { EXPECT_TRUE(true); }

TEST(Fail, Mismatch) { EXPECT_EQ(2 + 2, 5) << "arithmetic <&> went wrong"; }

TEST(Skip, Unavailable) { GTEST_SKIP() << "no printer here"; }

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
    }
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    return exitCode >= 0 ? exitCode : status;
}
