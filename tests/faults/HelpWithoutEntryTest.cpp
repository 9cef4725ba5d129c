// A help library that loads but lacks HtmlHelpW: it is let go again, the user is told that help did
// not start, and the next request loads the library anew. Needs a process that has not loaded the
// help library yet.
#include <string>

#include "FaultFixture.h"
#include "winlib/StandardIds.h"

namespace {

std::wstring SystemLibrary() {
    wchar_t folder[MAX_PATH] = {};
    GetSystemDirectoryW(folder, MAX_PATH);
    return std::wstring(folder) + L"\\hhctrl.ocx";
}

std::wstring LibraryWithoutEntry() {
    return (process::ThisProgram().parent_path() / L"without-entry" / L"hhctrl.ocx").wstring();
}

// Puts the library without the entry in the system directory in place of the one there, until
// Restore() or the end of its life. A copy left aside by an earlier run that ended half-way is
// replaced, so that the system's copy always comes back.
class SwappedSystemLibrary {
public:
    SwappedSystemLibrary()
        : m_moved(MoveFileExW(SystemLibrary().c_str(), Aside().c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE),
          m_copied(m_moved &&
                   CopyFileW(LibraryWithoutEntry().c_str(), SystemLibrary().c_str(), TRUE) != FALSE) {}
    ~SwappedSystemLibrary() { Restore(); }

    SwappedSystemLibrary(const SwappedSystemLibrary&) = delete;
    SwappedSystemLibrary& operator=(const SwappedSystemLibrary&) = delete;

    bool Swapped() const { return m_copied; }

    void Restore() {
        if (m_moved)
            MoveFileExW(Aside().c_str(), SystemLibrary().c_str(), MOVEFILE_REPLACE_EXISTING);
        m_moved = m_copied = false;
    }

private:
    static std::wstring Aside() { return SystemLibrary() + L".aside"; }

    bool m_moved;
    bool m_copied;
};

using HelpWithoutEntry = faults::FaultTest;

TEST_F(HelpWithoutEntry, IsReleasedReportedAndTriedAgain) {
    ASSERT_EQ(GetModuleHandleW(L"hhctrl.ocx"), nullptr) << "help was loaded before the test";
    SwappedSystemLibrary swapped;
    ASSERT_TRUE(swapped.Swapped()) << "cannot put the library without the entry in the system directory";

    RunMain({[](HWND main) { ui::Click(main, ID_HELP); },
             [&](HWND main) {
                 const auto shown = boxes.Boxes();
                 ASSERT_EQ(shown.size(), 1u);
                 EXPECT_EQ(shown[0].text, faults::kFailedToLaunchHelp);
                 EXPECT_EQ(GetModuleHandleW(L"hhctrl.ocx"), nullptr)
                     << "the library without the entry was kept";
                 EXPECT_TRUE(IsWindowEnabled(main));
                 boxes.Clear();
                 swapped.Restore();
                 ui::Click(main, ID_HELP);
             },
             [&](HWND) {
                 EXPECT_TRUE(boxes.Boxes().empty()) << "the next request did not start the viewer";
                 EXPECT_NE(GetModuleHandleW(L"hhctrl.ocx"), nullptr)
                     << "the next request did not load the library";
             }});
}

} // namespace
