// An install of pelk for the current user into a scratch folder, and its removal.
#include "InstallFixture.h"

#include <shlobj.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <system_error>

#include "app/RunningMark.h"
#include "process/ChildProcess.h"
#include "process/Programs.h"
#include "ui/Wait.h"

namespace install {

namespace {

// Runs the real installer and uninstaller as child processes, and finds or clears what they leave
// in the registry, the Start menu and the default folder. SetUp fills in m_folder only after its
// skips and assertions have passed, so an empty m_folder tells TearDown to delete nothing. Between
// the two, the install and uninstall methods build a command line and pass it to RunToEndOnceFree,
// which repeats RunToEnd while a file is in use; the WhileBlocked pair calls RunToEnd directly.
constexpr std::chrono::milliseconds kInstallerPatience{60000};
// Bounds the retries of RunToEndOnceFree, while kInstallerPatience bounds the wait for each single
// run.
constexpr std::chrono::milliseconds kInUsePatience{10000};

std::filesystem::path KnownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    const HRESULT result = SHGetKnownFolderPath(id, 0, nullptr, &path);
    // Takes the buffer before the result is looked at, so that it is freed on failure as well as
    // on success.
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owner{path, &CoTaskMemFree};
    return SUCCEEDED(result) ? std::filesystem::path(path) : std::filesystem::path();
}

bool MarkExists(const std::wstring& name) {
    const HANDLE mark = OpenMutexW(SYNCHRONIZE, FALSE, name.c_str());
    if (mark != nullptr) {
        CloseHandle(mark);
        return true;
    }
    // A mutex that exists but may not be opened, such as one made by another user, gives access
    // denied; it counts as a mark too.
    return GetLastError() == ERROR_ACCESS_DENIED;
}

} // namespace

std::optional<std::wstring> EntryValue(HKEY root, const wchar_t* name) {
    wchar_t value[1024] = {};
    // In bytes, not characters: 2048 here. A longer value makes the call fail and so reads as
    // missing.
    DWORD size = sizeof(value);
    if (RegGetValueW(root, kUninstallKey, name, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return std::wstring(value);
}

bool HasEntry(HKEY root) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, kUninstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

void SetEntryValue(HKEY root, const wchar_t* name, const std::wstring& value) {
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    ASSERT_EQ(RegSetKeyValueW(root, kUninstallKey, name, REG_SZ, value.c_str(), bytes), ERROR_SUCCESS);
}

void DeleteEntry(HKEY root) { RegDeleteTreeW(root, kUninstallKey); }

const std::vector<std::wstring>& InstalledFiles() {
    // Read once, at the first call, and shared by later ones. A list that cannot be opened gives
    // no names, which SetUp turns into a failure.
    static const std::vector<std::wstring> files = [] {
        std::vector<std::wstring> names;
        std::ifstream list(process::BesideThisProgram(L"installed-files.txt"));
        for (std::string line; std::getline(list, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty())
                names.emplace_back(line.begin(), line.end()); // plain ASCII file names
        }
        return names;
    }();
    return files;
}

std::filesystem::path UserShortcut() { return KnownFolder(FOLDERID_Programs) / L"pelk.lnk"; }

std::filesystem::path CommonShortcut() { return KnownFolder(FOLDERID_CommonPrograms) / L"pelk.lnk"; }

std::filesystem::path UserDefaultFolder() {
    return KnownFolder(FOLDERID_LocalAppData) / L"Programs" / L"pelk";
}

bool RunningMarkExists() {
    return MarkExists(std::wstring(L"Global\\") + kRunningMarkName) ||
           MarkExists(std::wstring(L"Local\\") + kRunningMarkName);
}

std::filesystem::path Installer() {
    const std::filesystem::path named = process::ProgramUnderTest();
    if (!named.empty())
        return named;
    // With an error code the iterator does not throw: a folder that cannot be read gives no
    // entries, and the empty path returned then fails the assertion in SetUp.
    std::error_code unreadable;
    for (const auto& entry :
         std::filesystem::directory_iterator(process::ThisProgram().parent_path(), unreadable)) {
        const std::wstring name = entry.path().filename().wstring();
        // Both ends must match, so "pelk-1.2.0-setup.exe" is taken and "pelk-notes.txt" is not.
        // The first match in directory order wins.
        if (name.rfind(L"pelk-", 0) == 0 && name.ends_with(L"-setup.exe"))
            return entry.path();
    }
    return {};
}

std::optional<DWORD> RunToEnd(const std::filesystem::path& program, const std::wstring& arguments) {
    process::ChildProcess child{program, arguments};
    if (!child.Started())
        ADD_FAILURE() << "cannot start " << program << ": error " << child.StartError();
    return child.WaitForExit(kInstallerPatience);
}

std::optional<DWORD> RunToEndOnceFree(const std::filesystem::path& program, const std::wstring& arguments) {
    std::optional<DWORD> code;
    int runs = 0;
    // Exit codes 32, 32, 0 make three runs, print two retries and return 0. A run with no code
    // differs from kExitInUse as well, so it is not repeated. If the patience runs out first, the
    // last code is returned as it is.
    ui::WaitUntil(
        [&] {
            if (runs++ > 0)
                std::printf("retrying %ls %ls: it ended with exit code %lu (a file in use)\n",
                            program.filename().c_str(), arguments.c_str(), kExitInUse);
            code = RunToEnd(program, arguments);
            return code != kExitInUse;
        },
        kInUsePatience);
    return code;
}

void InstallFixture::SetUp() {
    // Comes before anything is written: TearDown deletes these same places, and must find only
    // what a test put there.
    if (HasEntry(HKEY_CURRENT_USER) || HasEntry(HKEY_LOCAL_MACHINE) ||
        std::filesystem::exists(UserShortcut()) || std::filesystem::exists(UserDefaultFolder()))
        GTEST_SKIP() << "skipped: pelk is installed on this machine, and its install is left untouched";
    if (RunningMarkExists())
        GTEST_SKIP() << "skipped: a pelk is running on this machine";
    ASSERT_TRUE(std::filesystem::exists(Installer()))
        << "no installer named on the command line or beside this program: " << Installer();
    ASSERT_FALSE(InstalledFiles().empty()) << "no installed-files.txt beside this program";
    m_base = m_scratch.Path();
    m_folder = m_base / L"pelk install folder";
    // Noted before a test can install or call MakeUserPrograms, since afterwards nobody could tell
    // who made the folder.
    m_userProgramsExisted = std::filesystem::exists(UserDefaultFolder().parent_path());
}

// Call it after SetUp, whose paths it replaces, and before the first install, or TearDown and
// Folder() would speak of another folder than the one installed into.
void InstallFixture::UseFolderNames(FolderNames names) {
    if (names != FolderNames::OutsideTheCodePage)
        return;
    m_base = m_scratch.Path() / L"Тесты-テスト";
    std::filesystem::create_directories(m_base);
    m_folder = m_base / L"pelk install folder";
    // Lies beside m_base, not in it, so the temporary files do not show up in Scratch().
    m_childTemporary.emplace(m_scratch.Path() / L"Временные-一時ファイル");
}

void InstallFixture::TearDown() {
    // Ahead of the early return, so that TEMP and TMP are put back on every path.
    m_childTemporary.reset();
    if (m_folder.empty())
        return; // skipped: nothing was written
    // Both roots, because a test may install for everyone; a missing entry is no error here.
    DeleteEntry(HKEY_CURRENT_USER);
    DeleteEntry(HKEY_LOCAL_MACHINE);
    std::error_code ignored;
    std::filesystem::remove(UserShortcut(), ignored);
    std::filesystem::remove(CommonShortcut(), ignored);
    // An installer that has just ended may still hold the folder it worked in for a moment.
    ui::WaitUntil([] {
        std::error_code failed;
        // A folder that does not exist sets no error, so the wait ends at once when nothing was
        // installed there.
        std::filesystem::remove_all(UserDefaultFolder(), failed);
        return !failed;
    });
    if (!m_userProgramsExisted)
        std::filesystem::remove(UserDefaultFolder().parent_path(), ignored);
}

std::wstring InstallFixture::FolderSwitch() const { return L"/D=" + m_folder.wstring(); }

std::optional<DWORD> InstallFixture::Install(const std::wstring& kindSwitch) const {
    return RunToEndOnceFree(Installer(), L"/S " + kindSwitch + L" " + FolderSwitch());
}

std::optional<DWORD> InstallFixture::InstallInto(const std::filesystem::path& folder) const {
    return RunToEndOnceFree(Installer(), L"/S /CurrentUser /D=" + folder.wstring());
}

std::optional<DWORD> InstallFixture::InstallWithoutFolder() const {
    return RunToEndOnceFree(Installer(), L"/S /CurrentUser");
}

std::optional<DWORD> InstallFixture::Uninstall(const std::filesystem::path& folder,
                                               const std::filesystem::path& target) const {
    // The two differ when a test runs one install's uninstaller against another folder, as with a
    // decoy; `target` is what it is told to work on.
    return RunToEndOnceFree(folder / L"uninstall.exe", L"/S _?=" + target.wstring());
}

std::optional<DWORD> InstallFixture::InstallWhileBlocked() const {
    // Here kExitInUse is the answer the test waits for, and retrying would only repeat it until
    // the patience ran out.
    return RunToEnd(Installer(), L"/S /CurrentUser " + FolderSwitch());
}

std::optional<DWORD> InstallFixture::UninstallWhileBlocked() const {
    return RunToEnd(m_folder / L"uninstall.exe", L"/S _?=" + m_folder.wstring());
}

void MakeUserPrograms() {
    std::error_code ignored;
    // A folder that is already there is left as it is, and m_userProgramsExisted then keeps
    // TearDown from removing it.
    std::filesystem::create_directories(UserDefaultFolder().parent_path(), ignored);
}

} // namespace install
