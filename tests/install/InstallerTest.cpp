// The installer and the uninstaller as a user or a script runs them, for the current user (and for
// everyone where the run has administrator rights): the folder /D= gives, an upgrade into the
// install's own folder, the kind read back from the install, and neither of them going on while pelk
// runs or one of its files is in use.
#include <gtest/gtest.h>

#include <windows.h>

#include <shlobj.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <system_error>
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

constexpr const wchar_t* kInstalledFiles[] = {L"pelk.exe", L"pelk.CHM", L"uninstall.exe"};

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
    for (const auto& time : state.fileTimes)
        *out << (time ? " written at " + std::to_string(*time) : " missing");
}

InstallState Snapshot(const fs::path& folder) {
    InstallState state{EntryValue(HKEY_CURRENT_USER, L"DisplayVersion"),
                       EntryValue(HKEY_CURRENT_USER, L"InstallLocation"),
                       fs::exists(UserShortcut()),
                       {}};
    for (const wchar_t* file : kInstalledFiles) {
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

class InstallerTest : public InstallFixture {};

// ---- The folder

TEST_F(InstallerTest, InstallsIntoTheFolderThatDGives) {
    ASSERT_EQ(Install(), std::optional<DWORD>{0});
    for (const wchar_t* file : kInstalledFiles)
        EXPECT_TRUE(fs::exists(Folder() / file)) << "no " << fs::path(file) << " in " << Folder();
    EXPECT_EQ(EntryValue(HKEY_CURRENT_USER, L"InstallLocation"), Folder().wstring());
    EXPECT_FALSE(fs::exists(UserDefaultFolder())) << "installed into the default folder as well";
    EXPECT_EQ(Uninstall(), std::optional<DWORD>{0});
}

TEST_F(InstallerTest, UpgradeGoesIntoTheFolderOfTheInstall) {
    ASSERT_EQ(Install(), std::optional<DWORD>{0});
    SetEntryValue(HKEY_CURRENT_USER, L"DisplayVersion", kOlderVersion);

    EXPECT_EQ(InstallWithoutFolder(), std::optional<DWORD>{0});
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
    // As a help viewer holds the help file: others may read it, nobody may write or delete it.
    {"HelpFileOpenElsewhere",
     [](const fs::path& folder) {
         return OwnedHandle(CreateFileW((folder / L"pelk.CHM").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                        nullptr, OPEN_EXISTING, 0, nullptr));
     }},
};

class Blocked : public InstallFixture, public testing::WithParamInterface<Blocker> {};

TEST_P(Blocked, UpgradeChangesNothingThenGoesOnOnceFree) {
    ASSERT_EQ(Install(), std::optional<DWORD>{0});
    SetEntryValue(HKEY_CURRENT_USER, L"DisplayVersion", kOlderVersion);
    const InstallState before = Snapshot(Folder());
    {
        const auto blocker = GetParam().hold(Folder());
        ASSERT_NE(blocker, nullptr) << "the install could not be blocked";
        EXPECT_EQ(Install(), std::optional<DWORD>{kExitInUse});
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
        const auto blocker = GetParam().hold(Folder());
        ASSERT_NE(blocker, nullptr) << "the removal could not be blocked";
        EXPECT_EQ(Uninstall(), std::optional<DWORD>{kExitInUse});
        EXPECT_EQ(Snapshot(Folder()), before) << "a refused removal must leave the install whole";
    }
    EXPECT_EQ(Uninstall(), std::optional<DWORD>{0});
    ExpectRemoved(Folder());
}

INSTANTIATE_TEST_SUITE_P(Blockers, Blocked, testing::ValuesIn(kBlockers), harness::CaseName{});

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
