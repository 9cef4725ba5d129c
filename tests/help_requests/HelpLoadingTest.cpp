// When and from where the help library is loaded: not at start-up, from the system directory only,
// once, and again after a load that failed.
#include "HelpFixture.h"

#include <filesystem>

#include "process/Programs.h"
#include "winlib/StandardIds.h"

namespace {

std::wstring SystemLibrary() {
    wchar_t folder[MAX_PATH] = {};
    GetSystemDirectoryW(folder, MAX_PATH);
    return std::wstring(folder) + L"\\hhctrl.ocx";
}

std::wstring LoadedLibraryPath() {
    const HMODULE module = GetModuleHandleW(L"hhctrl.ocx");
    if (module == nullptr)
        return {};
    return process::ModulePath(module).wstring();
}

// Takes the help library out of the system directory, so that loading it fails, and puts it back.
class MissingSystemLibrary {
public:
    MissingSystemLibrary() : m_moved(MoveFileW(SystemLibrary().c_str(), Aside().c_str()) != FALSE) {}
    ~MissingSystemLibrary() {
        if (m_moved)
            MoveFileW(Aside().c_str(), SystemLibrary().c_str());
    }

    MissingSystemLibrary(const MissingSystemLibrary&) = delete;
    MissingSystemLibrary& operator=(const MissingSystemLibrary&) = delete;

    bool Moved() const { return m_moved; }

private:
    static std::wstring Aside() { return SystemLibrary() + L".aside"; }

    bool m_moved;
};

harness::Step ClickHelp() {
    return [](HWND dialog) { ui::Click(dialog, ID_HELP); };
}

} // namespace

using HelpLoading = HelpTest;

TEST_F(HelpLoading, TheSystemCopyIsLoadedOnceAtTheFirstRequestThatFindsItAndNoPlantedCopyEver) {
    EXPECT_EQ(GetModuleHandleW(L"hhctrl.ocx"), nullptr) << "loaded at start-up";
    {
        const MissingSystemLibrary missing;
        ASSERT_TRUE(missing.Moved()) << "cannot move the stand-in out of the system directory";
        Run({ClickHelp()});
    }
    ASSERT_EQ(boxes.Boxes().size(), 1u) << "a failed load is reported once";
    EXPECT_EQ(boxes.Boxes().front().text, L"Failed to launch help.");
    EXPECT_EQ(ReadLog().loads, 0);
    EXPECT_EQ(GetModuleHandleW(L"hhctrl.ocx"), nullptr);

    // The failed load is forgotten: the next requests load the library once and call it each time.
    boxes.Clear();
    Run({ClickHelp(), ClickHelp()});
    const StandInLog log = ReadLog();
    EXPECT_EQ(log.loads, 1);
    EXPECT_EQ(log.calls.size(), 2u);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(std::filesystem::path(LoadedLibraryPath()), std::filesystem::path(SystemLibrary()));

    EXPECT_TRUE(PlantedLibraryMarkers().empty())
        << "a planted hhctrl.ocx was loaded: " << PlantedLibraryMarkers().front();
}
