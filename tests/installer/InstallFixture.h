// An install of pelk for the current user into a scratch folder, made by the real installer with the
// command lines a user's script would give it, and everything an install writes removed again.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ChildTemporaryFolder.h"
#include "process/ScratchFolder.h"

namespace install {

inline constexpr wchar_t kUninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\pelk";
// The installer's and uninstaller's exit code when pelk runs or one of its files is in use.
inline constexpr DWORD kExitInUse = 32;
// The uninstaller's, when its folder holds no install that it recognises.
inline constexpr DWORD kExitNotAnInstall = 3;
// The installer's, when this kind of install is listed in another folder.
inline constexpr DWORD kExitOtherInstall = 183;

// Every file an install holds, as the build lists them in installed-files.txt beside this program.
const std::vector<std::wstring>& InstalledFiles();

// A value of pelk's entry among the installed programs under `root`; nothing when it is missing.
std::optional<std::wstring> EntryValue(HKEY root, const wchar_t* name);
bool HasEntry(HKEY root);
void SetEntryValue(HKEY root, const wchar_t* name, const std::wstring& value);
void DeleteEntry(HKEY root);

// The current user's and everyone's Start-menu shortcut, and the current user's default install folder.
std::filesystem::path UserShortcut();
std::filesystem::path CommonShortcut();
std::filesystem::path UserDefaultFolder();

// Makes the current user's programs folder where it is missing; InstallFixture removes it again.
void MakeUserPrograms();

// Whether a pelk's running mark exists in this session or the Global namespace.
bool RunningMarkExists();

// The installer the command line names, else the pelk-VERSION-setup.exe beside this program.
std::filesystem::path Installer();

// Runs a program to its end; nothing when it does not start or does not end in time.
std::optional<DWORD> RunToEnd(const std::filesystem::path& program, const std::wstring& arguments);
// The same, run again for a few seconds while it ends with kExitInUse: on Windows the shell or a virus
// scanner may hold a file that was just written or run for a moment. Each retry is printed.
std::optional<DWORD> RunToEndOnceFree(const std::filesystem::path& program, const std::wstring& arguments);

// How a test's folders are named: in ASCII, or in Cyrillic and Japanese, as the folders of a user whose
// name is written so are, outside the ANSI code page of most systems. The second names the temporary
// folder of the installer and the uninstaller so too: where they unpack their plug-ins and the
// uninstaller runs its copy.
enum class FolderNames { Ascii, OutsideTheCodePage };
inline void PrintTo(FolderNames names, std::ostream* out) {
    *out << (names == FolderNames::Ascii ? "folders named in ASCII" : "folders named outside the code page");
}

// Skips the test on a machine that has pelk installed or running, which it leaves untouched; removes
// what the test's installs wrote when it ends.
class InstallFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The folder the test installs into: a long name with a space, which has another (8.3) spelling.
    const std::filesystem::path& Folder() const { return m_folder; }
    // Names the test's folders, the install folder and Scratch(), and the temporary folder of the
    // programs it runs, in that way from here on.
    void UseFolderNames(FolderNames names);

    // The switch that chooses the folder; it comes last, unquoted, spaces and all.
    std::wstring FolderSwitch() const;
    // The installer, silent, for the kind that the switch chooses, into the folder (or another).
    std::optional<DWORD> Install(const std::wstring& kindSwitch = L"/CurrentUser") const;
    std::optional<DWORD> InstallInto(const std::filesystem::path& folder) const;
    // The installer as a script runs it for an upgrade: silent, with no folder given.
    std::optional<DWORD> InstallWithoutFolder() const;
    // The uninstaller in `folder`, silent and in place (_?=) in `target`, so that it ends when the
    // removal has.
    std::optional<DWORD> Uninstall(const std::filesystem::path& folder,
                                   const std::filesystem::path& target) const;
    std::optional<DWORD> Uninstall(const std::filesystem::path& folder) const {
        return Uninstall(folder, folder);
    }
    std::optional<DWORD> Uninstall() const { return Uninstall(m_folder); }
    // The same runs, once, while the test itself holds a file or the mark: no retry.
    std::optional<DWORD> InstallWhileBlocked() const;
    std::optional<DWORD> UninstallWhileBlocked() const;

    // A folder of the test's own beside the install folder.
    const std::filesystem::path& Scratch() const { return m_base; }

private:
    process::ScratchFolder m_scratch;
    std::filesystem::path m_base;
    std::filesystem::path m_folder;
    std::optional<ChildTemporaryFolder> m_childTemporary;
    bool m_userProgramsExisted = false;
};

} // namespace install
