// What only a user without administrator rights meets: the install for everyone refused, and
// Windows' installer detection, which refuses to start a 32-bit program without a manifest whose name
// says it installs. A run with administrator rights (GitHub's Windows runners, Wine) skips both.
#include <gtest/gtest.h>

#include <windows.h>

#include <shlobj.h>

#include <filesystem>
#include <optional>
#include <string>

#include "InstallFixture.h"
#include "process/ChildProcess.h"
#include "process/Programs.h"
#include "process/ScratchFolder.h"

namespace {

using namespace install;
namespace fs = std::filesystem;

// The installer's and uninstaller's exit code for an install for everyone without administrator rights.
constexpr DWORD kExitNeedsAdministrator = 5;
// CreateProcess's error for a program that needs elevation (ERROR_ELEVATION_REQUIRED).
constexpr DWORD kElevationRequired = 740;

const char kHasAdministratorRights[] = "skipped: this run has administrator rights, and ";

BOOL CALLBACK NoteLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD found, LONG_PTR into) {
    *reinterpret_cast<LANGID*>(into) = found;
    return FALSE;
}

// A copy of this program under `name`, without its manifest when `keepManifest` is false.
fs::path CopyOfThisProgram(const fs::path& folder, const wchar_t* name, bool keepManifest) {
    const fs::path copy = folder / name;
    fs::copy_file(process::ThisProgram(), copy);
    if (keepManifest)
        return copy;
    LANGID language = 0;
    if (const HMODULE image = LoadLibraryExW(copy.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {
        EnumResourceLanguagesW(image, RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID, &NoteLanguage,
                               reinterpret_cast<LONG_PTR>(&language));
        FreeLibrary(image);
    }
    const HANDLE update = BeginUpdateResourceW(copy.c_str(), FALSE);
    EXPECT_NE(update, nullptr) << "error " << GetLastError();
    EXPECT_TRUE(
        UpdateResourceW(update, RT_MANIFEST, CREATEPROCESS_MANIFEST_RESOURCE_ID, language, nullptr, 0));
    EXPECT_TRUE(EndUpdateResourceW(update, FALSE)) << "error " << GetLastError();
    return copy;
}

// The start error of a copy of this program, which lists its tests and ends; 0 when it started.
DWORD StartError(const fs::path& program) {
    process::ChildProcess child(program, L"--gtest_list_tests");
    if (child.Started()) {
        EXPECT_EQ(child.WaitForExit(), std::optional<DWORD>{0}) << program;
    }
    return child.StartError();
}

class StandardUserInstall : public InstallFixture {};

} // namespace

TEST_F(StandardUserInstall, InstallForEveryoneIsRefusedWithNothingChanged) {
    if (IsUserAnAdmin())
        GTEST_SKIP() << kHasAdministratorRights
                     << "only a user without them sees the install for everyone refused";

    EXPECT_EQ(Install(L"/AllUsers"), std::optional<DWORD>{kExitNeedsAdministrator});

    EXPECT_FALSE(fs::exists(Folder() / L"pelk.exe")) << "a refused install wrote pelk.exe";
    EXPECT_FALSE(HasEntry(HKEY_LOCAL_MACHINE)) << "a refused install made an entry for everyone";
    EXPECT_FALSE(HasEntry(HKEY_CURRENT_USER)) << "a refused install made an entry for the user";
    EXPECT_FALSE(fs::exists(CommonShortcut())) << "a refused install made everyone's shortcut";
}

TEST(InstallerDetection, AProgramNamedLikeAnInstallerStartsOnItsManifest) {
    if (IsUserAnAdmin())
        GTEST_SKIP() << kHasAdministratorRights << "installer detection acts only for a user without them";
    const process::ScratchFolder folder;

    // Shows that installer detection is on here, so that the starts below mean something.
    const DWORD withoutManifest =
        StartError(CopyOfThisProgram(folder.Path(), L"pelk_install_probe.exe", false));
    if (withoutManifest == 0)
        GTEST_SKIP() << "skipped: installer detection is off on this machine (User Account Control or its "
                        "policy), so a program without a manifest named like an installer starts too";
    EXPECT_EQ(withoutManifest, kElevationRequired) << "without a manifest";

    for (const wchar_t* name :
         {L"pelk_install_probe.exe", L"pelk_setup_probe.exe", L"pelk_update_probe.exe"}) {
        SCOPED_TRACE(fs::path(name).string());
        const process::ScratchFolder own;
        EXPECT_EQ(StartError(CopyOfThisProgram(own.Path(), name, true)), 0u) << "with its manifest";
    }
}
