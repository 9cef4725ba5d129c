// The installer and the uninstaller as a user or a script runs them, for the current user (and for
// everyone where the run has administrator rights): the folder /D= gives, an upgrade into the
// install's own folder, the kind read back from the install, each acting on its own install alone,
// and neither of them going on while pelk runs or one of its files is in use.
#include <gtest/gtest.h>

#include <windows.h>

#include <shlobj.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <vector>

#include "InstallFixture.h"
#include "PelkVersion.h"
#include "app/RunningMark.h"
#include "harness/CaseName.h"
#include "process/ChildProcess.h"
#include "resources/PelkIds.h"
#include "ui/Controls.h"
#include "ui/TopLevel.h"
#include "ui/Wait.h"

namespace {

using namespace install;
namespace fs = std::filesystem;

const std::wstring kVersion = L"" PELK_VERSION_TEXT;
// What an upgrade's entry says before the upgrade: any version but this one.
const std::wstring kOlderVersion = L"0.9.0.0";
const std::wstring kRunningText =
    L"pelk is running. Close pelk, then choose Retry to go on installing, or Cancel to stop.";

// What a refused install or removal must leave as it found it.
struct InstallState {
    std::optional<std::wstring> version;
    std::optional<std::wstring> location;
    bool shortcut = false;
    std::vector<std::optional<ULONGLONG>> fileTimes; // last written, in 100 ns since 1601

    bool operator==(const InstallState&) const = default;
};

void PrintTo(const InstallState& state, std::ostream* out) {
    *out << "entry " << (state.version ? "version " + testing::PrintToString(*state.version) : "missing")
         << ", shortcut " << (state.shortcut ? "present" : "missing") << ", files";
    for (size_t i = 0; i < state.fileTimes.size() && i < InstalledFiles().size(); ++i) {
        const auto& time = state.fileTimes[i];
        *out << " " << fs::path(InstalledFiles()[i]).string()
             << (time ? " written at " + std::to_string(*time) : " missing");
    }
}

InstallState Snapshot(const fs::path& folder) {
    InstallState state{EntryValue(HKEY_CURRENT_USER, L"DisplayVersion"),
                       EntryValue(HKEY_CURRENT_USER, L"InstallLocation"),
                       fs::exists(UserShortcut()),
                       {}};
    for (const std::wstring& file : InstalledFiles()) {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!GetFileAttributesExW((folder / file).c_str(), GetFileExInfoStandard, &data)) {
            state.fileTimes.push_back(std::nullopt);
            continue;
        }
        const FILETIME& written = data.ftLastWriteTime;
        state.fileTimes.push_back(ULONGLONG{written.dwHighDateTime} << 32 | written.dwLowDateTime);
    }
    return state;
}

std::set<std::wstring> FolderContents(const fs::path& folder) {
    std::set<std::wstring> names;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator(folder, missing))
        names.insert(entry.path().filename().wstring());
    return names;
}

// pelk gone: its files, the shortcut and the entry. What an uninstaller run in place leaves for its
// caller to remove with the folder is itself and the install's record.
void ExpectRemoved(const fs::path& folder) {
    EXPECT_EQ(FolderContents(folder), (std::set<std::wstring>{L"install.ini", L"uninstall.exe"}));
    EXPECT_FALSE(HasEntry(HKEY_CURRENT_USER)) << "the entry among the installed programs is left";
    EXPECT_FALSE(fs::exists(UserShortcut())) << "the Start-menu shortcut is left";
}

// The installed pelk started, with its dialog up; it is killed when it goes, which ends its mark too.
std::shared_ptr<void> StartInstalledPelk(const fs::path& folder) {
    auto pelk = std::make_shared<process::ChildProcess>(folder / L"pelk.exe");
    if (ui::WaitForTopLevel(pelk->Id(), L"#32770", nullptr, L"pelk") == nullptr)
        return nullptr;
    return pelk;
}

std::shared_ptr<void> OwnedHandle(HANDLE handle) {
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return nullptr;
    return std::shared_ptr<void>(handle, &CloseHandle);
}

// A file open as a viewer opens it: others may read it, nobody may write or delete it.
std::shared_ptr<void> HeldForReading(const fs::path& file) {
    return OwnedHandle(
        CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
}

class InstallerTest : public InstallFixture {};

// A table's cases, each run with the test's folders named in ASCII and again outside the code page.
template <class Row>
class WithFolderNames : public InstallFixture,
                        public testing::WithParamInterface<std::tuple<Row, FolderNames>> {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
            UseFolderNames(std::get<FolderNames>(this->GetParam()));
    }
    const Row& Case() const { return std::get<Row>(this->GetParam()); }
};

const FolderNames kFolderNames[] = {FolderNames::Ascii, FolderNames::OutsideTheCodePage};

// The row's name, and for folders named outside the code page a word that says so.
struct CaseAndFolderNames {
    template <class Info> std::string operator()(const Info& info) const {
        const auto& [row, names] = info.param;
        using Row = std::remove_cvref_t<decltype(row)>;
        const std::string name = harness::CaseName{}(testing::TestParamInfo<Row>(row, info.index));
        return names == FolderNames::OutsideTheCodePage ? name + "_NonAsciiFolders" : name;
    }
};

// ---- The folder

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& contents) {
    std::ofstream(file, std::ios::binary) << contents;
}

// The first language library of the list, which the tests treat as they treat the others.
std::wstring LanguageLibrary() {
    for (const std::wstring& file : InstalledFiles())
        if (file.ends_with(L".dll"))
            return file;
    return {};
}

// The tests walk the build's list of an install's files; the list itself must name every one of them,
// so that a file dropped from it cannot drop out of the install and its tests together.
TEST(InstalledFiles, AreEveryFileOfAnInstall) {
    const std::set<std::wstring> listed(InstalledFiles().begin(), InstalledFiles().end());
    const std::set<std::wstring> expected = {L"pelk.exe",    L"pelkDEU.dll", L"pelkFRA.dll",
                                             L"pelkESN.dll", L"pelkRUS.dll", L"pelkJPN.dll",
                                             L"pelk.CHM",    L"install.ini", L"uninstall.exe"};
    EXPECT_EQ(listed, expected);
}

TEST_F(InstallerTest, InstallsIntoTheFolderThatDGives) {
    ASSERT_EQ(Install(), std::optional<DWORD>{0});
    EXPECT_NE(LanguageLibrary(), L"") << "the list of installed files names no language library";
    for (const std::wstring& file : InstalledFiles())
        EXPECT_TRUE(fs::exists(Folder() / file)) << "no " << fs::path(file) << " in " << Folder();
    EXPECT_EQ(EntryValue(HKEY_CURRENT_USER, L"InstallLocation"), Folder().wstring());
    EXPECT_FALSE(fs::exists(UserDefaultFolder())) << "installed into the default folder as well";
    EXPECT_EQ(Uninstall(), std::optional<DWORD>{0});
}

TEST_F(InstallerTest, UpgradeGoesIntoTheFolderOfTheInstall) {
    ASSERT_EQ(Install(), std::optional<DWORD>{0});
    SetEntryValue(HKEY_CURRENT_USER, L"DisplayVersion", kOlderVersion);
    // Each file of the old install stands in for an older version of it; a fresh install's is the new.
    std::map<std::wstring, std::string> fresh;
    for (const std::wstring& file : InstalledFiles()) {
        fresh[file] = Contents(Folder() / file);
        WriteFile(Folder() / file, "an older version");
    }

    EXPECT_EQ(InstallWithoutFolder(), std::optional<DWORD>{0});
    for (const std::wstring& file : InstalledFiles()) {
        if (file != L"install.ini") { // the record carries the new install's id
            EXPECT_EQ(Contents(Folder() / file), fresh[file]) << fs::path(file) << " was not upgraded";
        }
    }
    EXPECT_NE(Contents(Folder() / L"install.ini"), "an older version") << "the record was not rewritten";
    EXPECT_EQ(EntryValue(HKEY_CURRENT_USER, L"DisplayVersion"), kVersion);
    EXPECT_EQ(EntryValue(HKEY_CURRENT_USER, L"InstallLocation"), Folder().wstring());
    EXPECT_FALSE(fs::exists(UserDefaultFolder())) << "a second copy in the default folder";
    EXPECT_EQ(Uninstall(), std::optional<DWORD>{0});
}

// ---- The uninstaller's kind: the install's record, whatever spelling or entry it finds

struct KindCase {
    const char* name;
    // Prepares the install and gives the spelling of its folder to run the uninstaller from; empty
    // when this machine has none to give.
    std::function<fs::path(const fs::path& folder)> prepare;
};

void PrintTo(const KindCase& row, std::ostream* out) { *out << row.name; }

// The folder's 8.3 spelling; the folder itself where the volume keeps no short names.
fs::path ShortSpelling(const fs::path& folder) {
    wchar_t shortPath[MAX_PATH] = {};
    const DWORD length = GetShortPathNameW(folder.c_str(), shortPath, MAX_PATH);
    return length > 0 && length < MAX_PATH ? fs::path(shortPath) : folder;
}

const KindCase kKindCases[] = {
    {"ThroughTheShortName",
     [](const fs::path& folder) {
         const fs::path spelling = ShortSpelling(folder);
         return spelling.wstring() != folder.wstring() ? spelling : fs::path();
     }},
    {"WithTheUserEntryGone",
     [](const fs::path& folder) {
         DeleteEntry(HKEY_CURRENT_USER);
         return folder;
     }},
};

class UninstallerKind : public InstallFixture, public testing::WithParamInterface<KindCase> {};

TEST_P(UninstallerKind, RemovesTheCurrentUsersInstall) {
    ASSERT_EQ(Install(), std::optional<DWORD>{0});
    const fs::path spelling = GetParam().prepare(Folder());
    if (spelling.empty())
        GTEST_SKIP() << "skipped: the volume of " << Folder() << " keeps no 8.3 names";

    EXPECT_EQ(Uninstall(spelling), std::optional<DWORD>{0});
    ExpectRemoved(Folder());
}

INSTANTIATE_TEST_SUITE_P(Spellings, UninstallerKind, testing::ValuesIn(kKindCases), harness::CaseName{});

TEST_F(InstallerTest, InstallForEveryoneIsRemovedForEveryone) {
    if (!IsUserAnAdmin())
        GTEST_SKIP() << "skipped: installing for everyone needs administrator rights";
    ASSERT_EQ(Install(L"/AllUsers"), std::optional<DWORD>{0});
    EXPECT_EQ(EntryValue(HKEY_LOCAL_MACHINE, L"InstallLocation"), Folder().wstring());
    EXPECT_FALSE(HasEntry(HKEY_CURRENT_USER)) << "an entry in the current user's list as well";
    EXPECT_TRUE(fs::exists(CommonShortcut()));
    EXPECT_FALSE(fs::exists(UserShortcut())) << "a shortcut in the current user's Start menu as well";

    EXPECT_EQ(Uninstall(ShortSpelling(Folder())), std::optional<DWORD>{0});
    EXPECT_FALSE(HasEntry(HKEY_LOCAL_MACHINE)) << "the entry among everyone's installed programs is left";
    EXPECT_FALSE(fs::exists(CommonShortcut())) << "everyone's Start-menu shortcut is left";
    EXPECT_EQ(FolderContents(Folder()), (std::set<std::wstring>{L"install.ini", L"uninstall.exe"}));
}

// ---- Each acts on its own install alone

struct Decoy {
    const char* name;
    // What the decoy folder's install.ini holds, given the real install's folder.
    std::function<std::string(const fs::path& install)> record;
};

void PrintTo(const Decoy& row, std::ostream* out) { *out << row.name; }

const Decoy kDecoys[] = {
    {"UsersOwnFiles", [](const fs::path&) { return std::string("[settings]\r\ntheme=dark\r\n"); }},
    {"CopyOfTheInstallsRecord", [](const fs::path& install) { return Contents(install / L"install.ini"); }},
};

class UninstallerDecoy : public InstallFixture, public testing::WithParamInterface<Decoy> {};

// A folder with files named like pelk's beside a user's own is not an install: nothing in it, and
// nothing of the real install, may go.
TEST_P(UninstallerDecoy, RefusesAFolderThatHoldsNoInstallOfItsOwn) {
    ASSERT_EQ(Install(), std::optional<DWORD>{0});
    const fs::path decoy = Scratch() / L"decoy";
    fs::create_directories(decoy);
    const std::map<std::wstring, std::string> decoyFiles = {{L"install.ini", GetParam().record(Folder())},
                                                            {L"pelk.CHM", "a user's own help"},
                                                            {L"notes.txt", "a user's own notes"}};
    for (const auto& [name, contents] : decoyFiles)
        WriteFile(decoy / name, contents);
    const InstallState before = Snapshot(Folder());

    EXPECT_EQ(Uninstall(Folder(), decoy), std::optional<DWORD>{kExitNotAnInstall});
    for (const auto& [name, contents] : decoyFiles)
        EXPECT_EQ(Contents(decoy / name), contents) << fs::path(name) << " in the decoy folder was touched";
    EXPECT_EQ(Snapshot(Folder()), before) << "the real install must stay whole and listed";
}

INSTANTIATE_TEST_SUITE_P(Decoys, UninstallerDecoy, testing::ValuesIn(kDecoys), harness::CaseName{});

// A second install of the same kind would leave the first whole but unlisted.
TEST_F(InstallerTest, InstallIntoAnotherFolderIsRefusedWhileOneIsListed) {
    ASSERT_EQ(Install(), std::optional<DWORD>{0});
    const InstallState before = Snapshot(Folder());
    const fs::path other = Scratch() / L"other pelk";

    EXPECT_EQ(InstallInto(other), std::optional<DWORD>{kExitOtherInstall});
    EXPECT_FALSE(fs::exists(other / L"pelk.exe")) << "installed into " << other << " as well";
    EXPECT_EQ(Snapshot(Folder()), before) << "the listed install must stay whole and listed";
}

// The entry and the shortcut lead to another folder's install once this one lost its entry.
TEST_F(InstallerTest, UninstallLeavesTheEntryAndShortcutOfAnotherFolder) {
    ASSERT_EQ(Install(), std::optional<DWORD>{0});
    DeleteEntry(HKEY_CURRENT_USER);
    const fs::path other = Scratch() / L"other pelk";
    ASSERT_EQ(InstallInto(other), std::optional<DWORD>{0});

    EXPECT_EQ(Uninstall(), std::optional<DWORD>{0});
    EXPECT_EQ(FolderContents(Folder()), (std::set<std::wstring>{L"install.ini", L"uninstall.exe"}));
    EXPECT_EQ(EntryValue(HKEY_CURRENT_USER, L"InstallLocation"), other.wstring())
        << "the entry of the install in " << other << " was removed";
    EXPECT_TRUE(fs::exists(UserShortcut())) << "the shortcut of the install in " << other << " was removed";
    EXPECT_EQ(Uninstall(other), std::optional<DWORD>{0});
    ExpectRemoved(other);
}

struct FolderCase {
    const char* name;
    fs::path install;  // the install folder, under the scratch folder
    fs::path existing; // a folder made before the install, under the scratch folder; may be empty
    fs::path made;     // the outermost folder that the install makes, which must go; may be empty
    bool userPrograms; // whether the current user's programs folder exists before, and must stay
};

void PrintTo(const FolderCase& row, std::ostream* out) { *out << row.name; }

const FolderCase kFolderCases[] = {
    {"FoldersTheInstallMadeGo", L"made\\pelk", L"", L"made", false},
    {"FolderThatExistedStays", L"existing", L"existing", L"", false},
    {"UserProgramsFolderStaysForAnotherFolder", L"pelk", L"", L"pelk", true},
};

class UninstallFolders : public WithFolderNames<FolderCase> {};

// The uninstaller as the list of installed programs runs it: from a copy of its own, which returns
// at once and removes the uninstaller's file and the folders too.
TEST_P(UninstallFolders, RemovesOnlyTheFoldersTheInstallerMade) {
    const FolderCase& row = Case();
    const fs::path folder = Scratch() / row.install;
    if (!row.existing.empty())
        fs::create_directories(Scratch() / row.existing);
    if (row.userPrograms)
        MakeUserPrograms();
    const fs::path userPrograms = UserDefaultFolder().parent_path();
    const std::set<std::wstring> userProgramsBefore = FolderContents(userPrograms);
    ASSERT_EQ(InstallInto(folder), std::optional<DWORD>{0});

    process::ChildProcess uninstaller{folder / L"uninstall.exe", L"/S"};
    ASSERT_TRUE(uninstaller.WaitForExit().has_value());
    const bool removed = ui::WaitUntil(
        [&] { return row.made.empty() ? FolderContents(folder).empty() : !fs::exists(Scratch() / row.made); },
        std::chrono::milliseconds{60000});
    ASSERT_TRUE(removed) << "left in " << folder << ": " << testing::PrintToString(FolderContents(folder));
    EXPECT_FALSE(HasEntry(HKEY_CURRENT_USER)) << "the entry among the installed programs is left";
    EXPECT_FALSE(fs::exists(UserShortcut())) << "the Start-menu shortcut is left";
    EXPECT_TRUE(fs::exists(Scratch())) << "the folder above the install's folders went too";
    if (!row.existing.empty()) {
        EXPECT_TRUE(fs::exists(Scratch() / row.existing)) << "a folder that existed before the install went";
    }
    if (row.userPrograms) {
        EXPECT_TRUE(fs::exists(userPrograms)) << userPrograms << " existed before the install and went";
        EXPECT_EQ(FolderContents(userPrograms), userProgramsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, UninstallFolders,
                         testing::Combine(testing::ValuesIn(kFolderCases), testing::ValuesIn(kFolderNames)),
                         CaseAndFolderNames{});

// ---- Waiting for the removal

TEST_F(InstallerTest, UninstallInPlaceHasFinishedWhenItEnds) {
    ASSERT_EQ(Install(), std::optional<DWORD>{0});
    ASSERT_EQ(Uninstall(), std::optional<DWORD>{0});
    ExpectRemoved(Folder());
}

// ---- A running pelk, or a file of the install in use

TEST_F(InstallerTest, InstalledPelkHoldsItsMarkWhileItRuns) {
    ASSERT_EQ(Install(), std::optional<DWORD>{0});
    {
        process::ChildProcess pelk{Folder() / L"pelk.exe"};
        const HWND dialog = ui::WaitForTopLevel(pelk.Id(), L"#32770", nullptr, L"pelk");
        ASSERT_NE(dialog, nullptr) << "the installed pelk shows no dialog";
        EXPECT_TRUE(RunningMarkExists());
        ui::Click(dialog, IDCANCEL);
        EXPECT_EQ(pelk.WaitForExit(), std::optional<DWORD>{0});
    }
    EXPECT_FALSE(RunningMarkExists()) << "the mark outlives pelk";
    EXPECT_EQ(Uninstall(), std::optional<DWORD>{0});
}

struct Blocker {
    const char* name;
    // Holds the install back while what it returns lives; null when it could not.
    std::function<std::shared_ptr<void>(const fs::path& folder)> hold;
};

void PrintTo(const Blocker& row, std::ostream* out) { *out << row.name; }

const Blocker kBlockers[] = {
    {"InstalledPelkRunning", &StartInstalledPelk},
    // As a pelk of another user's session shows itself: by its mark alone, its files not in use here.
    {"MarkOfAnotherSession",
     [](const fs::path&) {
         return OwnedHandle(
             CreateMutexW(nullptr, FALSE, (std::wstring(L"Global\\") + kRunningMarkName).c_str()));
     }},
    // As a pelk of this session shows itself when the Global namespace refused its mark.
    {"MarkOfThisSession",
     [](const fs::path&) {
         return OwnedHandle(
             CreateMutexW(nullptr, FALSE, (std::wstring(L"Local\\") + kRunningMarkName).c_str()));
     }},
    // As a help viewer holds the help file: others may read it, nobody may write or delete it.
    {"HelpFileOpenElsewhere", [](const fs::path& folder) { return HeldForReading(folder / L"pelk.CHM"); }},
    {"LanguageLibraryOpenElsewhere",
     [](const fs::path& folder) { return HeldForReading(folder / LanguageLibrary()); }},
    {"RecordOpenElsewhere", [](const fs::path& folder) { return HeldForReading(folder / L"install.ini"); }},
};

class Blocked : public WithFolderNames<Blocker> {};

TEST_P(Blocked, UpgradeChangesNothingThenGoesOnOnceFree) {
    ASSERT_EQ(Install(), std::optional<DWORD>{0});
    SetEntryValue(HKEY_CURRENT_USER, L"DisplayVersion", kOlderVersion);
    const InstallState before = Snapshot(Folder());
    {
        const auto blocker = Case().hold(Folder());
        ASSERT_NE(blocker, nullptr) << "the install could not be blocked";
        EXPECT_EQ(InstallWhileBlocked(), std::optional<DWORD>{kExitInUse});
        EXPECT_EQ(Snapshot(Folder()), before) << "a refused upgrade must leave the old install whole";
    }
    EXPECT_EQ(Install(), std::optional<DWORD>{0});
    EXPECT_EQ(EntryValue(HKEY_CURRENT_USER, L"DisplayVersion"), kVersion);
    EXPECT_EQ(Uninstall(), std::optional<DWORD>{0});
}

TEST_P(Blocked, UninstallRemovesNothingThenGoesOnOnceFree) {
    ASSERT_EQ(Install(), std::optional<DWORD>{0});
    const InstallState before = Snapshot(Folder());
    {
        const auto blocker = Case().hold(Folder());
        ASSERT_NE(blocker, nullptr) << "the removal could not be blocked";
        EXPECT_EQ(UninstallWhileBlocked(), std::optional<DWORD>{kExitInUse});
        EXPECT_EQ(Snapshot(Folder()), before) << "a refused removal must leave the install whole";
    }
    EXPECT_EQ(Uninstall(), std::optional<DWORD>{0});
    ExpectRemoved(Folder());
}

INSTANTIATE_TEST_SUITE_P(Blockers, Blocked,
                         testing::Combine(testing::ValuesIn(kBlockers), testing::ValuesIn(kFolderNames)),
                         CaseAndFolderNames{});

// ---- Asking the user

// A visible top-level window of the thread that `match` accepts, waited for; null when none came.
HWND WaitForThreadWindow(DWORD threadId, const std::function<bool(HWND)>& match) {
    HWND found = nullptr;
    ui::WaitUntil([&] {
        found = ui::FindThreadWindow(threadId,
                                     [&](HWND window) { return IsWindowVisible(window) && match(window); });
        return found != nullptr;
    });
    return found;
}

HWND WaitForBox(DWORD threadId, const std::wstring& text) {
    return WaitForThreadWindow(
        threadId, [&](HWND window) { return ui::ItemText(window, ui::kMessageBoxTextId) == text; });
}

class AskingInstaller : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_EQ(Install(), std::optional<DWORD>{0});
        SetEntryValue(HKEY_CURRENT_USER, L"DisplayVersion", kOlderVersion);
        m_pelk = std::make_unique<process::ChildProcess>(Folder() / L"pelk.exe");
        m_pelkDialog = ui::WaitForTopLevel(m_pelk->Id(), L"#32770", nullptr, L"pelk");
        ASSERT_NE(m_pelkDialog, nullptr) << "the installed pelk shows no dialog";
        m_installer = std::make_unique<process::ChildProcess>(Installer(), L"/CurrentUser " + FolderSwitch());
        m_box = WaitForBox(m_installer->ThreadId(), kRunningText);
        ASSERT_NE(m_box, nullptr) << "the installer does not ask for pelk to be closed";
    }
    void TearDown() override {
        m_installer.reset();
        m_pelk.reset();
        if (!IsSkipped())
            Uninstall();
        InstallFixture::TearDown();
    }

    std::unique_ptr<process::ChildProcess> m_pelk;
    HWND m_pelkDialog = nullptr;
    std::unique_ptr<process::ChildProcess> m_installer;
    HWND m_box = nullptr;
};

TEST_F(AskingInstaller, CancelStopsWithNothingChanged) {
    ui::Click(m_box, IDCANCEL);
    EXPECT_EQ(m_installer->WaitForExit(), std::optional<DWORD>{kExitInUse});
    EXPECT_EQ(EntryValue(HKEY_CURRENT_USER, L"DisplayVersion"), kOlderVersion);
}

TEST_F(AskingInstaller, RetryAsksAgainWhilePelkRunsAndGoesOnOnceItIsClosed) {
    ui::Click(m_box, IDRETRY);
    ASSERT_TRUE(ui::WaitUntil([&] { return !IsWindow(m_box) || !IsWindowVisible(m_box); }));
    m_box = WaitForBox(m_installer->ThreadId(), kRunningText);
    ASSERT_NE(m_box, nullptr) << "Retry with pelk still running must ask again";

    ui::Click(m_pelkDialog, IDCANCEL);
    ASSERT_EQ(m_pelk->WaitForExit(), std::optional<DWORD>{0});
    ui::Click(m_box, IDRETRY);
    const std::wstring wizardCaption = L"pelk " + kVersion + L" Setup";
    const HWND wizard = WaitForThreadWindow(m_installer->ThreadId(), [&](HWND window) {
        return ui::WindowText(window).rfind(wizardCaption, 0) == 0;
    });
    ASSERT_NE(wizard, nullptr) << "the wizard does not come up once pelk is closed";
    // Leaving the wizard at its first page installs nothing.
    ui::Click(wizard, IDCANCEL);
    EXPECT_TRUE(m_installer->WaitForExit().has_value());
    EXPECT_EQ(EntryValue(HKEY_CURRENT_USER, L"DisplayVersion"), kOlderVersion);
}

} // namespace
