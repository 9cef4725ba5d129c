// Loading a system library as on a system without the search flags of SetDefaultDllDirectories
// (Windows Vista and 7 before their update): the library is taken by its full path from the system
// directory, the same copy as with the flags, and never a file of that name in the current directory.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <system_error>

#include "process/Programs.h"
#include "process/SystemFolder.h"
#include "winlib/detail/LibrarySearch.h"

namespace {

// A library of a name the system does not have, in a folder that is the current directory for the
// fixture's lifetime.
class CurrentDirectoryLibrary {
public:
    static constexpr const wchar_t* kName = L"pelk-current-directory.dll";

    CurrentDirectoryLibrary()
        : m_folder(std::filesystem::temp_directory_path() / "pelk-older-system-loading") {
        GetCurrentDirectoryW(MAX_PATH, m_previous);
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        std::filesystem::copy_file(process::SystemFolder() / "hhctrl.ocx", m_folder / kName);
        SetCurrentDirectoryW(m_folder.c_str());
    }
    ~CurrentDirectoryLibrary() {
        SetCurrentDirectoryW(m_previous);
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    CurrentDirectoryLibrary(const CurrentDirectoryLibrary&) = delete;
    CurrentDirectoryLibrary& operator=(const CurrentDirectoryLibrary&) = delete;

private:
    std::filesystem::path m_folder;
    wchar_t m_previous[MAX_PATH] = {};
};

TEST(OlderSystemLoading, TheSystemCopyIsLoadedWithAndWithoutTheSearchFlags) {
    for (const bool safeSearch : {true, false}) {
        SCOPED_TRACE(safeSearch ? "with the search flags" : "by the full path");
        const HMODULE library = winlib::detail::LoadSystemLibrary(L"hhctrl.ocx", safeSearch);
        ASSERT_NE(library, nullptr);
        EXPECT_TRUE(process::IsInSystemFolder(library)) << "loaded from " << process::ModulePath(library);
        FreeLibrary(library);
    }
}

TEST(OlderSystemLoading, AFileInTheCurrentDirectoryIsNeverLoaded) {
    const CurrentDirectoryLibrary planted;
    // The control: a bare load finds it, so that the checks below can fail.
    const HMODULE found = LoadLibraryW(CurrentDirectoryLibrary::kName);
    ASSERT_NE(found, nullptr);
    FreeLibrary(found);
    for (const bool safeSearch : {true, false}) {
        SCOPED_TRACE(safeSearch ? "with the search flags" : "by the full path");
        const HMODULE library = winlib::detail::LoadSystemLibrary(CurrentDirectoryLibrary::kName, safeSearch);
        EXPECT_EQ(library, nullptr);
        if (library != nullptr)
            FreeLibrary(library);
    }
}

} // namespace
