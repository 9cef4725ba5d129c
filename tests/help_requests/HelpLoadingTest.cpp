// When and from where the help library is loaded: not at start-up, once, at the first request whose
// load succeeds, again after a load that failed, and only the system's own copy, never one planted
// beside the program or in the current directory. Needs a process in which no help was asked for yet.
#include "HelpFixture.h"
#include "texts/MessageTexts.h"

#include <filesystem>
#include <system_error>

#include "harness/ReplacedSystemCalls.h"
#include "process/Programs.h"
#include "process/ScratchFolder.h"
#include "process/SystemFolder.h"
#include "winlib/StandardIds.h"
#include "winlib/detail/SystemCalls.h"

namespace {

int loadsAsked = 0;

HMODULE NoHelpLibrary() {
    ++loadsAsked;
    return nullptr;
}

HMODULE CountedStandIn() {
    ++loadsAsked;
    return LoadStandInHelpLibrary();
}

harness::Step ClickHelp() {
    return [](HWND dialog) { ui::Click(dialog, ID_HELP); };
}

// A library named hhctrl.ocx beside this program and in a scratch folder made the current directory,
// for the guard's lifetime; the planted library leaves a ".loaded" marker beside itself when it runs.
class PlantedCopies {
public:
    PlantedCopies() {
        m_copies = {process::BesideThisProgram(L"hhctrl.ocx"), m_current.Path() / L"hhctrl.ocx"};
        for (const auto& copy : m_copies) {
            std::error_code error;
            std::filesystem::copy_file(process::BesideThisProgram(L"pelk_planted_library.dll"), copy,
                                       std::filesystem::copy_options::overwrite_existing, error);
            m_planted = m_planted && !error;
        }
        GetCurrentDirectoryW(MAX_PATH, m_previousDirectory);
        SetCurrentDirectoryW(m_current.Path().c_str());
    }
    ~PlantedCopies() {
        SetCurrentDirectoryW(m_previousDirectory);
        std::error_code ignored;
        for (const auto& copy : m_copies) {
            std::filesystem::remove(copy, ignored);
            std::filesystem::remove(Marker(copy), ignored);
        }
    }

    PlantedCopies(const PlantedCopies&) = delete;
    PlantedCopies& operator=(const PlantedCopies&) = delete;

    bool Planted() const { return m_planted; }

    // The markers that a planted copy left when it was loaded.
    std::vector<std::filesystem::path> Markers() const {
        std::vector<std::filesystem::path> markers;
        for (const auto& copy : m_copies) {
            if (std::filesystem::exists(Marker(copy)))
                markers.push_back(Marker(copy));
        }
        return markers;
    }

private:
    static std::filesystem::path Marker(std::filesystem::path copy) { return copy += L".loaded"; }

    process::ScratchFolder m_current;
    std::vector<std::filesystem::path> m_copies;
    bool m_planted = true;
    wchar_t m_previousDirectory[MAX_PATH] = {};
};

} // namespace

using HelpLoading = HelpTest;

TEST_F(HelpLoading, IsLoadedOnceAtTheFirstRequestThatFindsItAndAgainAfterAFailedLoad) {
    EXPECT_EQ(GetModuleHandleW(StandInHelpLibrary().c_str()), nullptr) << "loaded at start-up";
    EXPECT_EQ(GetModuleHandleW(L"hhctrl.ocx"), nullptr) << "loaded at start-up";
    {
        const harness::ReplacedSystemCalls missing(harness::WithHelpLoader(&NoHelpLibrary));
        Run({ClickHelp()});
    }
    EXPECT_EQ(loadsAsked, 1);
    ASSERT_EQ(boxes.Boxes().size(), 1u) << "a failed load is reported once";
    EXPECT_EQ(boxes.Boxes().front().text, kFailedToLaunchHelp);
    EXPECT_EQ(ReadLog().loads, 0);

    // The failed load is forgotten: the next requests load the library once and call it each time.
    loadsAsked = 0;
    boxes.Clear();
    {
        const harness::ReplacedSystemCalls found(harness::WithHelpLoader(&CountedStandIn));
        Run({ClickHelp(), ClickHelp()});
    }
    EXPECT_EQ(loadsAsked, 1);
    const StandInLog log = ReadLog();
    EXPECT_EQ(log.loads, 1);
    EXPECT_EQ(log.calls.size(), 2u);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(HelpLoading, TheSystemsOwnCopyIsLoadedAndNoPlantedOne) {
    const PlantedCopies planted;
    ASSERT_TRUE(planted.Planted()) << "cannot plant hhctrl.ocx beside the program";
    // The loader of the class library's own table, not the stand-in this program hands it.
    const HMODULE library = winlib::detail::SystemCalls{}.loadHelpLibrary();
    ASSERT_NE(library, nullptr) << "the system's hhctrl.ocx did not load, error " << GetLastError();
    EXPECT_TRUE(process::IsInSystemFolder(library)) << "loaded from " << process::ModulePath(library);
    // The control: this program's own file, in no system folder, is told apart.
    EXPECT_FALSE(process::IsInSystemFolder(nullptr));
    EXPECT_NE(GetProcAddress(library, "HtmlHelpW"), nullptr);
    FreeLibrary(library);
    EXPECT_TRUE(planted.Markers().empty())
        << "a planted hhctrl.ocx was loaded: " << planted.Markers().front();
}
