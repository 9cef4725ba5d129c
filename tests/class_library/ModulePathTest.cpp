// The full path of a loaded module, read whole however long it is: a path that fills the first
// buffer is read again into a larger one.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <system_error>

#include "process/Programs.h"
#include "winlib/detail/ModulePath.h"

namespace {

class LoadedLibrary {
public:
    explicit LoadedLibrary(const std::filesystem::path& path) : m_module(LoadLibraryW(path.c_str())) {}
    ~LoadedLibrary() {
        if (m_module != nullptr)
            FreeLibrary(m_module);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    HMODULE Module() const { return m_module; }

private:
    HMODULE m_module;
};

TEST(ModulePath, IsReadWholeForPathsShorterAndLongerThanTheFirstBuffer) {
    struct Case {
        const char* name;
        int levels; // folders of 90 characters between the temporary folder and the library
    };
    const Case cases[] = {{"shorter than 260", 1}, {"longer than 260", 3}, {"longer than 520", 6}};
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "pelk-module-path";
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::filesystem::path folder = root;
        for (int i = 0; i < test.levels; ++i)
            folder /= std::wstring(90, static_cast<wchar_t>(L'a' + i));
        std::filesystem::create_directories(folder);
        const std::filesystem::path copy = folder / "long-path-library.dll";
        ASSERT_TRUE(std::filesystem::copy_file(process::BesideThisProgram(L"pelk_language_library.dll"), copy,
                                               std::filesystem::copy_options::overwrite_existing));
        {
            const LoadedLibrary library(copy);
            ASSERT_NE(library.Module(), nullptr) << "error " << GetLastError();
            EXPECT_EQ(winlib::detail::ModulePath(library.Module()), copy.wstring());
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

} // namespace
