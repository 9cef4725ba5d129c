// Language resource libraries beside the program: found in candidate order, used for dialogs,
// strings and the icon, never run, and released at exit; the application name stays the program's.
#include "pelk/MainDialogFixture.h"

#include <filesystem>

#include "app/pelk.h"
#include "winlib/StandardIds.h"
#include "winlib/WinApp.h"

namespace {

const std::wstring kLibraryCaption = L"pelk from the language library";
const std::wstring kPlantedCaption = L"pelk from the planted library";

std::wstring ProgramStem() { return process::ThisProgram().replace_extension().wstring(); }

std::wstring Folder() { return process::ThisProgram().parent_path().wstring() + L"\\"; }

// The abbreviation of the user's interface language, the first candidate the program tries.
std::wstring UserLanguageAbbreviation() {
    wchar_t name[16] = {};
    GetLocaleInfoW(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), LOCALE_SABBREVLANGNAME, name, 16);
    return name;
}

const std::wstring kResourceOnly = L"pelk_language_library.dll";
const std::wstring kPlanted = L"pelk_planted_language_library.dll";

// The colour in the middle of an icon's image.
COLORREF CentreColour(HICON icon) {
    ICONINFO info{};
    if (icon == nullptr || !GetIconInfo(icon, &info))
        return CLR_INVALID;
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    const HGDIOBJ previous = SelectObject(memory, info.hbmColor);
    const COLORREF colour = GetPixel(memory, bitmap.bmWidth / 2, bitmap.bmHeight / 2);
    SelectObject(memory, previous);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return colour;
}

constexpr COLORREF kLibraryIconColour = RGB(0x20, 0xC0, 0x20);

class LanguageLibrary : public MainDialogTest {
protected:
    // Copies the built libraries beside the program under the names it looks for, then runs the
    // class library's start-up step that picks one.
    void Start(std::vector<std::pair<std::wstring, std::wstring>> libraries) {
        for (const auto& [built, suffix] : libraries) {
            const std::wstring copy = ProgramStem() + suffix + L".dll";
            ASSERT_TRUE(CopyFileW((Folder() + built).c_str(), copy.c_str(), FALSE)) << harness::Narrow(copy);
            m_copies.push_back(copy);
        }
        theApp.CWinApp::InitInstance();
    }

    void TearDown() override {
        const HINSTANCE source = AfxGetResourceHandle();
        theApp.ExitInstance();
        EXPECT_EQ(AfxGetResourceHandle(), theApp.m_hInstance) << "resources still come from the library";
        if (source != theApp.m_hInstance) {
            MEMORY_BASIC_INFORMATION region{};
            const auto base = reinterpret_cast<ULONG_PTR>(source) & ~ULONG_PTR{3};
            VirtualQuery(reinterpret_cast<LPCVOID>(base), &region, sizeof region);
            // Wine returns space it took from its own reserve to that reserve, so freed may read reserved.
            EXPECT_NE(region.State, static_cast<DWORD>(MEM_COMMIT)) << "the library was not released at exit";
        }
        for (const auto& copy : m_copies) {
            EXPECT_EQ(GetFileAttributesW((copy + L".loaded").c_str()), INVALID_FILE_ATTRIBUTES)
                << "the entry point of " << harness::Narrow(copy) << " ran";
            DeleteFileW((copy + L".loaded").c_str());
            DeleteFileW(copy.c_str());
        }
    }

    std::wstring MainCaption() {
        std::wstring caption;
        // Made after the library was chosen: its icon comes from the resource source of that time.
        InspectablePelkDlg translated;
        harness::RunAsMainWindow(translated, {[&](HWND dialog) { caption = ui::WindowText(dialog); }});
        return caption;
    }

private:
    std::vector<std::wstring> m_copies;
};

TEST_F(LanguageLibrary, SuppliesDialogsStringsAndIconButNotTheApplicationName) {
    Start({{kResourceOnly, UserLanguageAbbreviation()}});
    ASSERT_NE(AfxGetResourceHandle(), theApp.m_hInstance) << "no library was loaded";

    InspectablePelkDlg translated;
    std::wstring aboutCaption;
    HICON aboutIcon = nullptr;
    harness::RunAsMainWindow(
        translated,
        {
            [&](HWND dialog) {
                EXPECT_EQ(ui::WindowText(dialog), kLibraryCaption);
                EXPECT_EQ(CentreColour(translated.m_hIcon), kLibraryIconColour);
                EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(dialog, WM_GETICON, ICON_BIG, 0)),
                          translated.m_hIcon);
                // Without an About text the system menu gets neither the entry nor a separator.
                const HMENU menu = GetSystemMenu(dialog, FALSE);
                EXPECT_EQ(GetMenuState(menu, IDM_ABOUTBOX, MF_BYCOMMAND), static_cast<UINT>(-1));
                const int count = GetMenuItemCount(menu);
                ASSERT_GT(count, 0);
                EXPECT_EQ(GetMenuState(menu, static_cast<UINT>(count - 1), MF_BYPOSITION) & MF_SEPARATOR, 0u);
                ui::SetItemText(dialog, IDC_EDIT_FIRST, L"abc");
                ui::Click(dialog, IDC_BUTTON_ADD);
                ui::SetItemText(dialog, IDC_EDIT_FIRST, L"150");
                ui::Click(dialog, IDC_BUTTON_ADD);
                PostMessageW(dialog, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
            },
            [&](HWND dialog) {
                const HWND about = GetActiveWindow();
                ASSERT_NE(about, dialog) << "the About box did not open";
                aboutCaption = ui::WindowText(about);
                const HWND iconControl = FindWindowExW(about, nullptr, L"Static", nullptr);
                aboutIcon = reinterpret_cast<HICON>(SendMessageW(iconControl, STM_GETICON, 0, 0));
                EXPECT_EQ(CentreColour(aboutIcon), kLibraryIconColour);
                PostMessageW(about, WM_COMMAND, IDOK, 0);
            },
        });
    EXPECT_EQ(aboutCaption, L"About the language library");
    EXPECT_NE(aboutIcon, nullptr) << "the About box's icon control shows nothing";
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, L"Type a whole number.");
    EXPECT_EQ(boxes.Boxes()[1].text, L"Type a whole number from 0 to 99.");
    for (const auto& box : boxes.Boxes())
        EXPECT_EQ(box.caption, appName) << "the application name came from the library";
}

TEST_F(LanguageLibrary, UserLanguageComesBeforeTheSystemDefault) {
    Start({{kResourceOnly, UserLanguageAbbreviation()}, {kPlanted, L"LOC"}});
    EXPECT_EQ(MainCaption(), kLibraryCaption);
}

TEST_F(LanguageLibrary, PlantedLibraryIsUsedForResourcesOnly) {
    Start({{kPlanted, L"LOC"}});
    EXPECT_EQ(MainCaption(), kPlantedCaption);
}

TEST_F(LanguageLibrary, WithoutOneResourcesComeFromTheProgram) {
    Start({});
    EXPECT_EQ(AfxGetResourceHandle(), theApp.m_hInstance);
    EXPECT_EQ(MainCaption(), L"pelk");
}

// The later candidates, reached by running these under a language that Wine takes from LC_ALL.
class LanguageCandidates : public LanguageLibrary {};

// LC_ALL=sr_RS@latin: the user's language is Serbian (Latin, Serbia), whose primary language's
// default is Croatian; the first candidate's library is absent, the second's is there.
TEST_F(LanguageCandidates, TheSecondIsTheDefaultOfTheUsersPrimaryLanguage) {
    ASSERT_EQ(GetUserDefaultUILanguage(), 0x241A) << "run with LC_ALL=sr_RS@latin";
    Start({{kResourceOnly, L"HRV"}, {kPlanted, L"LOC"}});
    EXPECT_EQ(MainCaption(), kLibraryCaption);
}

// LC_ALL=eo: Wine knows Esperanto only as a custom locale of its own ("ZZZ") for the user, and keeps
// US English for the system, whose library comes third.
TEST_F(LanguageCandidates, TheThirdIsTheSystemsLanguage) {
    ASSERT_EQ(GetUserDefaultUILanguage(), 0x0C00) << "run with LC_ALL=eo";
    ASSERT_EQ(GetSystemDefaultUILanguage(), 0x0409);
    Start({{kResourceOnly, L"ENU"}, {kPlanted, L"LOC"}});
    EXPECT_EQ(MainCaption(), kLibraryCaption);
}

} // namespace
