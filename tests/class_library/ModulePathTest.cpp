// The full path of a loaded module, read whole however long it is: a path that fills the first
// buffer is read again into a larger one.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/Platform.h"
#include "process/LongPaths.h"
#include "process/Programs.h"
#include "process/ScratchFolder.h"
#include "winlib/detail/ModulePath.h"

namespace {

class LoadedLibrary {
public:
    explicit LoadedLibrary(const std::filesystem::path& path)
        : m_module(LoadLibraryW(path.c_str())), m_error(GetLastError()) {}
    ~LoadedLibrary() {
        if (m_module != nullptr)
            FreeLibrary(m_module);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    HMODULE Module() const { return m_module; }
    DWORD Error() const { return m_error; }

private:
    HMODULE m_module;
    DWORD m_error;
};

TEST(ModulePath, IsReadWholeForPathsShorterAndLongerThanTheFirstBuffer) {
    struct Case {
        const char* name;
        int levels; // folders of 90 characters between the scratch folder and the library
    };
    const Case cases[] = {{"shorter than 260", 1}, {"longer than 260", 3}, {"longer than 520", 6}};
    // Its paths are made and removed in their extended-length form, which the plain forms of the file
    // functions need beyond 260 characters.
    const process::ScratchFolder root;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        std::filesystem::path folder = root.Path();
        for (int i = 0; i < test.levels; ++i)
            folder /= std::wstring(90, static_cast<wchar_t>(L'a' + i));
        ASSERT_TRUE(process::CreateFolders(folder)) << "error " << GetLastError();
        const std::filesystem::path copy = folder / "long-path-library.dll";
        ASSERT_TRUE(CopyFileW(
            process::ExtendedLengthPath(process::BesideThisProgram(L"pelk_language_library.dll")).c_str(),
            process::ExtendedLengthPath(copy).c_str(), FALSE))
            << "error " << GetLastError();
        // The library is loaded by its plain path, as the class library's start-up loads one.
        const LoadedLibrary library(copy);
        if (library.Module() == nullptr && copy.wstring().size() >= MAX_PATH && !platform::IsWine())
            GTEST_SKIP() << "skipped: this Windows loads no library from a path over 260 characters (error "
                         << library.Error() << "); long paths are not enabled for this program";
        ASSERT_NE(library.Module(), nullptr) << "error " << library.Error();
        EXPECT_EQ(winlib::detail::ModulePath(library.Module()), copy.wstring());
    }
}

// The scratch folders of the tests take their long paths with them.
TEST(ModulePath, LongFoldersGoWithTheirScratchFolder) {
    std::filesystem::path kept;
    {
        const process::ScratchFolder scratch;
        kept = scratch.Path();
        const std::filesystem::path deep = kept / std::wstring(200, L'x') / std::wstring(200, L'y');
        ASSERT_TRUE(process::CreateFolders(deep));
        const HANDLE file = CreateFileW(process::ExtendedLengthPath(deep / "file.txt").c_str(), GENERIC_WRITE,
                                        0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_READONLY, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE) << "error " << GetLastError();
        CloseHandle(file);
    }
    EXPECT_EQ(GetFileAttributesW(process::ExtendedLengthPath(kept).c_str()), INVALID_FILE_ATTRIBUTES)
        << "left behind: " << kept;
}

} // namespace
