// The program's entry restricts the search for libraries loaded by bare name to the system
// directory: a library of that name beside the program is never loaded.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <system_error>

#include "process/ChildProcess.h"
#include "process/Programs.h"

namespace {

class ProbeFolder {
public:
    ProbeFolder() : m_path(std::filesystem::temp_directory_path() / "pelk-library-search") {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
        std::filesystem::copy_file(process::BesideThisProgram(L"winlib_library_search_probe.exe"), Probe());
        std::filesystem::copy_file(process::BesideThisProgram(L"pelk_planted_library.dll"), Library());
    }
    ~ProbeFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ProbeFolder(const ProbeFolder&) = delete;
    ProbeFolder& operator=(const ProbeFolder&) = delete;

    std::filesystem::path Probe() const { return m_path / "probe.exe"; }
    std::filesystem::path Library() const { return m_path / "pelk-search-probe.dll"; }
    bool LibraryRan() const { return std::filesystem::exists(m_path / "pelk-search-probe.dll.loaded"); }

private:
    std::filesystem::path m_path;
};

TEST(LibrarySearch, ALibraryBesideTheProgramIsNotLoadedByBareName) {
    struct Case {
        const char* name;
        bool byPath;
        bool loads;
    };
    const Case cases[] = {
        // Shows that the planted library's mark appears when it is loaded, so its absence means something.
        {"by its full path", true, true},
        {"by bare name", false, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const ProbeFolder folder;
        process::ChildProcess probe(folder.Probe(),
                                    test.byPath ? folder.Library().wstring() : std::wstring());
        ASSERT_TRUE(probe.Started()) << "error " << probe.StartError();
        EXPECT_EQ(probe.WaitForExit(), std::optional<DWORD>{0});
        EXPECT_EQ(folder.LibraryRan(), test.loads);
    }
}

} // namespace
