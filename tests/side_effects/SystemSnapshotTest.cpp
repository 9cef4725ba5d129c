// The snapshot's differences see what a run adds, changes and deletes, in the registry and in files.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <system_error>

#include "SystemSnapshot.h"
#include "process/LongPaths.h"
#include "process/Programs.h"
#include "process/ScratchFolder.h"

namespace {

using namespace side_effects;

// The same key in two spellings: this one is relative to HKEY_CURRENT_USER, for the registry
// calls, and the one below starts with the root's name, as the snapshot expects and writes it. The
// two must stay in step, or the tests would change one key and watch another.
const wchar_t* const kKey = L"Software\\pelk-snapshot-control";
const std::wstring kKeyName = L"HKCU\\Software\\pelk-snapshot-control";

// RegSetKeyValueW creates the key when it is missing, so the tests make keys simply by setting a
// value in them.
void SetNumber(const wchar_t* key, const wchar_t* name, DWORD value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, key, name, REG_DWORD, &value, sizeof value);
}

// The stream is a temporary, so the file is flushed and closed when the statement ends, before the
// next snapshot reads its size and time.
void WriteFile(const std::filesystem::path& file, const char* text) { std::ofstream(file) << text; }

// Lines about files end in the last write time, which a test cannot foresee, so only the part up
// to the size is compared.
bool HasLineStartingWith(const std::vector<std::wstring>& lines, const std::wstring& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const auto& line) { return line.rfind(start, 0) == 0; });
}

TEST(SystemSnapshot, SeesNewChangedAndDeletedRegistryEntries) {
    // Clears what an interrupted run may have left, which would otherwise count as present before.
    RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
    SetNumber(kKey, L"changed", 1);
    SetNumber(kKey, L"deleted", 2);
    SetNumber((std::wstring(kKey) + L"\\deleted key").c_str(), L"inside", 3);
    SetNumber(kKey, L"kept", 4);
    // Two backslashes in the name give depth 2, so the key and its subkey are held as a single
    // whole part under one watch.
    const RegistrySnapshot before = SnapshotRegistry(nullptr, {kKeyName});
    // A snapshot taken on from an unchanged one sees no difference, and one taken on from a changed
    // one sees the change.
    const RegistrySnapshot unchanged = SnapshotRegistry(&before, {kKeyName});
    EXPECT_TRUE(Differences(before, unchanged).empty());

    // These changes signal the watch of the part that `before` and `unchanged` share. Its event is
    // manual-reset and stays signalled, so both later walks in the loop read the part again.
    SetNumber(kKey, L"changed", 5);
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, L"deleted");
    RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(kKey) + L"\\deleted key").c_str());
    SetNumber((std::wstring(kKey) + L"\\new key").c_str(), L"inside", 7);
    SetNumber(kKey, L"new", 6);
    // The cast gives the list one element type; a bare nullptr beside the pointers would not
    // deduce.
    for (const auto* earlier : {static_cast<const RegistrySnapshot*>(nullptr), &before, &unchanged}) {
        SCOPED_TRACE(earlier == nullptr ? "read whole" : "taken on from an earlier one");
        std::vector<std::wstring> lines = Differences(before, SnapshotRegistry(earlier, {kKeyName}));
        // A DWORD shows as its type, 4, then its bytes in memory order: 6 becomes 06000000. A new
        // key also lists its values, while a deleted key gets one line, so its `inside` is not
        // expected here.
        std::vector<std::wstring> expected = {
            L"new: " + kKeyName + L" : new = 4 06000000",
            L"changed: " + kKeyName + L" : changed = 4 05000000",
            L"gone: " + kKeyName + L" : a value",
            L"gone: " + kKeyName + L"\\deleted key = key",
            L"new: " + kKeyName + L"\\new key = key",
            L"new: " + kKeyName + L"\\new key : inside = 4 07000000",
        };
        std::sort(lines.begin(), lines.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(lines, expected);
    }
    RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
}

// A large part that changes is walked again in smaller parts, and each walk after it still sees
// exactly what changed.
TEST(SystemSnapshot, SeesChangesInALargePartAcrossWalksTakenOnFromEachOther) {
    RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
    const auto item = [](int i) { return std::wstring(kKey) + L"\\many\\item" + std::to_wstring(i); };
    // With the key itself and `many` this makes 1202 keys, above the limit of 1000 at which a
    // changed part is split.
    for (int i = 0; i < 1200; ++i)
        SetNumber(item(i).c_str(), L"n", 1);
    const RegistrySnapshot first = SnapshotRegistry(nullptr, {kKeyName});
    SetNumber(item(500).c_str(), L"n", 2);
    // The changed part becomes the key alone, and `many` below it a whole part of 1201 keys.
    const RegistrySnapshot second = SnapshotRegistry(&first, {kKeyName});
    SetNumber(item(700).c_str(), L"n", 3);
    // The key's own part is unchanged and kept. `many` has changed and is still too large, so it
    // is split in turn, leaving each item a part of its own.
    const RegistrySnapshot third = SnapshotRegistry(&second, {kKeyName});
    // Values are described as they are when the lines are made.
    const std::vector<std::wstring> firstToSecond = Differences(first, second);
    const std::vector<std::wstring> secondToThird = Differences(second, third);
    // Must follow both comparisons, since they open the changed keys again to describe their
    // values.
    RegDeleteTreeW(HKEY_CURRENT_USER, kKey);

    const std::wstring many = kKeyName + L"\\many\\item";
    EXPECT_EQ(firstToSecond, std::vector<std::wstring>{L"changed: " + many + L"500 : n = 4 02000000"});
    EXPECT_EQ(secondToThird, std::vector<std::wstring>{L"changed: " + many + L"700 : n = 4 03000000"});
    // Splitting neither loses a key nor counts one twice: still 1202.
    EXPECT_EQ(KeyCount(third), KeyCount(first));
}

TEST(SystemSnapshot, SeesNewChangedAndDeletedFiles) {
    const process::ScratchFolder scratch;
    const std::filesystem::path& folder = scratch.Path();
    std::filesystem::create_directories(folder / "deleted folder");
    WriteFile(folder / "changed.txt", "one");
    WriteFile(folder / "deleted.txt", "two");
    const FileSnapshot before = SnapshotFiles({folder});

    // The size goes from 3 to 5, so the change shows even if both writes got the same time.
    WriteFile(folder / "changed.txt", "three");
    std::filesystem::remove(folder / "deleted.txt");
    std::filesystem::remove(folder / "deleted folder");
    WriteFile(folder / "new.txt", "four");
    const auto lines = Differences(before, SnapshotFiles({folder}));

    // The scratch folder itself is not an entry, so its own new write time adds no line.
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_TRUE(HasLineStartingWith(lines, L"new: " + (folder / "new.txt").wstring() + L" = 4 "));
    EXPECT_TRUE(HasLineStartingWith(lines, L"changed: " + (folder / "changed.txt").wstring() + L" = 5 "));
    EXPECT_TRUE(HasLineStartingWith(lines, L"gone: " + (folder / "deleted.txt").wstring() + L" = 3 "));
    EXPECT_TRUE(HasLineStartingWith(lines, L"gone: " + (folder / "deleted folder").wstring() + L" = 0 "));
}

// A walk goes on past paths over 260 characters, and one that cannot finish a folder says so.
TEST(SystemSnapshot, WalksPastLongPathsAndNamesAFolderItCouldNotFinish) {
    const process::ScratchFolder scratch;
    // Each name is short enough for one path component, but together they pass 260 characters.
    const std::filesystem::path deep = scratch.Path() / std::wstring(150, L'a') / std::wstring(150, L'b');
    ASSERT_TRUE(process::CreateFolders(deep));
    ASSERT_TRUE(CopyFileW(process::ExtendedLengthPath(process::ThisProgram()).c_str(),
                          process::ExtendedLengthPath(deep / "deep.exe").c_str(), FALSE));
    // Listed after the long folder.
    WriteFile(scratch.Path() / "z.txt", "last");

    const FileSnapshot files = SnapshotFiles({scratch.Path()});
    EXPECT_TRUE(files.unfinished.empty());
    // Entries are keyed by the folder as it was passed in joined with the names found, so the
    // plain path finds them.
    EXPECT_TRUE(files.entries.contains((deep / "deep.exe").wstring()));
    EXPECT_TRUE(files.entries.contains((scratch.Path() / "z.txt").wstring()));

    // Windows allows neither | nor < in a file name, so the listing fails with an error other than
    // "not found" or "access denied" and the folder is noted as unfinished.
    const FileSnapshot unlistable = SnapshotFiles({scratch.Path() / "no|such<folder"});
    EXPECT_EQ(unlistable.unfinished.size(), 1u);
}

TEST(SystemSnapshot, LinesNamingTheRunLeaveOutOtherLinesAndTheRecordsOfProgramsStarted) {
    struct Case {
        const char* name;
        std::wstring line;
        bool named;
    };
    // Of the lines expected to be left out, only the other program's key lacks a mark. The rest
    // contain `pelk` and are dropped solely for the record they belong to.
    const Case cases[] = {
        {"the settings key", L"new: HKCU\\Software\\Local AppWizard-Generated Applications = key", true},
        {"a value under the program's name, in other case", L"new: HKCU\\Software\\PELK : size = 4 01000000",
         true},
        {"a file in the program's folder", L"new: C:\\run\\folder\\settings.ini = 3 1", true},
        {"another program's key", L"changed: HKCU\\Software\\Other : x = 4 02000000", false},
        {"the activity moderator's record",
         L"changed: HKLM\\System\\CurrentControlSet\\Services\\bam\\State\\S-1 : \\pelk.exe = 3 00", false},
        {"the compatibility assistant's record",
         L"new: HKCU\\Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Store : "
         L"C:\\x\\pelk.exe = 3 00",
         false},
        {"the desktop activity moderator's record",
         L"changed: HKLM\\System\\CurrentControlSet\\Services\\dam\\State\\S-1 : \\pelk.exe = 3 00", false},
        {"the search's jump list record",
         L"changed: HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Search\\JumplistData : "
         L"C:\\x\\pelk.exe = 11 00",
         false},
        {"Explorer's record",
         L"changed: HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\UserAssist\\pelk = 3 00",
         false},
    };
    for (const auto& test : cases) {
        const auto named = LinesNaming(
            {test.line}, {L"C:\\run\\folder", L"pelk", L"Local AppWizard-Generated Applications"});
        // One line goes in, so the result holds either that line or nothing.
        EXPECT_EQ(named.size() == 1, test.named) << test.name;
    }
}

} // namespace
