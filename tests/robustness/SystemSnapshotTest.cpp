// The snapshot's differences see what a run adds, changes and deletes, in the registry and in files.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <system_error>

#include "SystemSnapshot.h"

namespace {

using namespace robustness;

const wchar_t* const kKey = L"Software\\pelk-snapshot-control";
const std::wstring kKeyName = L"HKCU\\Software\\pelk-snapshot-control";

void SetNumber(const wchar_t* key, const wchar_t* name, DWORD value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, key, name, REG_DWORD, &value, sizeof value);
}

void WriteFile(const std::filesystem::path& file, const char* text) { std::ofstream(file) << text; }

bool HasLineStartingWith(const std::vector<std::wstring>& lines, const std::wstring& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const auto& line) { return line.rfind(start, 0) == 0; });
}

TEST(SystemSnapshot, SeesNewChangedAndDeletedRegistryEntries) {
    RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
    SetNumber(kKey, L"changed", 1);
    SetNumber(kKey, L"deleted", 2);
    SetNumber((std::wstring(kKey) + L"\\deleted key").c_str(), L"inside", 3);
    const RegistrySnapshot before = SnapshotRegistry();

    SetNumber(kKey, L"changed", 5);
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, L"deleted");
    RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(kKey) + L"\\deleted key").c_str());
    SetNumber(kKey, L"new", 6);
    const auto lines = Differences(before, SnapshotRegistry());
    RegDeleteTreeW(HKEY_CURRENT_USER, kKey);

    const std::vector<std::wstring> expected = {
        L"new: " + kKeyName + L" : new = 4 06000000",
        L"changed: " + kKeyName + L" : changed = 4 05000000",
        L"gone: " + kKeyName + L" : deleted = 4 02000000",
        L"gone: " + kKeyName + L"\\deleted key = key",
        L"gone: " + kKeyName + L"\\deleted key : inside = 4 03000000",
    };
    std::vector<std::wstring> sortedLines = lines;
    std::vector<std::wstring> sortedExpected = expected;
    std::sort(sortedLines.begin(), sortedLines.end());
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(sortedLines, sortedExpected);
}

TEST(SystemSnapshot, SeesNewChangedAndDeletedFiles) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pelk-snapshot-control";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "deleted folder");
    WriteFile(folder / "changed.txt", "one");
    WriteFile(folder / "deleted.txt", "two");
    const FileSnapshot before = SnapshotFiles({folder});

    WriteFile(folder / "changed.txt", "three");
    std::filesystem::remove(folder / "deleted.txt");
    std::filesystem::remove(folder / "deleted folder");
    WriteFile(folder / "new.txt", "four");
    const auto lines = Differences(before, SnapshotFiles({folder}));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);

    EXPECT_EQ(lines.size(), 4u);
    EXPECT_TRUE(HasLineStartingWith(lines, L"new: " + (folder / "new.txt").wstring() + L" = 4 "));
    EXPECT_TRUE(HasLineStartingWith(lines, L"changed: " + (folder / "changed.txt").wstring() + L" = 5 "));
    EXPECT_TRUE(HasLineStartingWith(lines, L"gone: " + (folder / "deleted.txt").wstring() + L" = 3 "));
    EXPECT_TRUE(HasLineStartingWith(lines, L"gone: " + (folder / "deleted folder").wstring() + L" = 0 "));
}

} // namespace
