// This test program's own file and those of loaded modules, and the program under test.
#include "Programs.h"

#include <shellapi.h>

#include <memory>

namespace process {

std::filesystem::path ModulePath(HMODULE module) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        // A length equal to the buffer size means the path was cut off, so a buffer of 260 grows
        // to 520 and the call is repeated. A failed call gives 0 and so an empty path.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::filesystem::path ThisProgram() { return ModulePath(nullptr); }

std::wstring ThisProgramName() { return ThisProgram().stem().wstring(); }

std::filesystem::path BesideThisProgram(const std::filesystem::path& name) {
    return ThisProgram().parent_path() / name;
}

std::filesystem::path ProgramUnderTest() {
    int count = 0;
    const std::unique_ptr<LPWSTR, decltype(&LocalFree)> arguments{
        CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree};
    for (int i = 1; arguments && i < count; ++i) {
        const std::wstring argument = arguments.get()[i];
        // Searching backwards from position 0 tests the start alone: "--gtest_filter=A.*" is
        // skipped, "pelk.exe" is taken. Index 0, the program itself, is never looked at.
        if (argument.rfind(L"--", 0) != 0)
            return BesideThisProgram(argument);
    }
    return {};
}

} // namespace process
