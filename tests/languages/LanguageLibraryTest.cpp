// Language resource libraries beside the program: found in candidate order, used for dialogs,
// strings and the icon, never run, and released at exit; the application name stays the program's,
// and a damaged or foreign library leaves every text to the program.
#include "pelk/MainDialogFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "DamagedLibrary.h"
#include "InterfaceLanguages.h"
#include "app/pelk.h"
#include "debugger/DebugOutput.h"
#include "winlib/ResourceModule.h"
#include "winlib/StandardIds.h"
#include "winlib/Strings.h"
#include "winlib/WinApp.h"

namespace {

const std::wstring kLibraryCaption = L"pelk from the language library";
const std::wstring kPlantedCaption = L"pelk from the planted library";

std::wstring ProgramStem() { return process::ThisProgram().replace_extension().wstring(); }

std::wstring Folder() { return process::ThisProgram().parent_path().wstring() + L"\\"; }

constexpr LANGID kEnglishUnitedStates = 0x0409;

const std::wstring kResourceOnly = L"pelk_language_library.dll";
const std::wstring kPlanted = L"pelk_planted_language_library.dll";
const std::wstring kIncomplete = L"pelk_incomplete_language_library.dll";
const std::wstring kSharedBlock = L"pelk_shared_block_language_library.dll";
// The shipped libraries wait in a folder of their own, out of reach of a pelk.exe beside this program.
const std::wstring kGerman = L"languages\\pelkDEU.dll";
const std::wstring kFrench = L"languages\\pelkFRA.dll";

// The About entry's text tells which library the resources come from.
const std::wstring kGermanEntry = L"&Info über pelk...";
const std::wstring kFrenchEntry = L"À &propos de pelk...";
const std::wstring kLibraryEntry = L"&About the language library...";
const std::wstring kProgramEntry = L"&About pelk...";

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
    // class library's start-up step that picks one, with the interface languages given.
    void Start(std::vector<std::pair<std::wstring, std::wstring>> libraries,
               LANGID userLanguage = kEnglishUnitedStates, LANGID systemLanguage = kEnglishUnitedStates) {
        for (const auto& [built, suffix] : libraries) {
            const std::wstring copy = ProgramStem() + suffix + L".dll";
            ASSERT_TRUE(CopyFileW((Folder() + built).c_str(), copy.c_str(), FALSE)) << harness::Narrow(copy);
            m_copies.push_back(copy);
        }
        m_languages.emplace(userLanguage, systemLanguage);
        theApp.CWinApp::InitInstance();
    }

    // A library beside the program made of the first `size` bytes of a built one.
    void PlantTruncated(const std::wstring& built, const std::wstring& suffix, std::size_t size) {
        std::ifstream source(std::filesystem::path(Folder() + built), std::ios::binary);
        std::string bytes(size, '\0');
        source.read(bytes.data(), static_cast<std::streamsize>(size));
        const std::wstring copy = ProgramStem() + suffix + L".dll";
        std::ofstream(std::filesystem::path(copy), std::ios::binary).write(bytes.data(), source.gcount());
        m_copies.push_back(copy);
    }

    // A copy of the resource-only library beside the program, damaged in one resource.
    void PlantDamaged(const ResourceDamage& damage, const std::wstring& suffix) {
        const std::wstring copy = ProgramStem() + suffix + L".dll";
        ASSERT_TRUE(CopyFileW((Folder() + kResourceOnly).c_str(), copy.c_str(), FALSE))
            << harness::Narrow(copy);
        m_copies.push_back(copy);
        const std::wstring failure = DamageLibrary(copy, damage);
        ASSERT_EQ(failure, L"") << harness::Narrow(failure);
    }

    void TearDown() override {
        const HINSTANCE source = AfxGetResourceHandle();
        theApp.ExitInstance();
        m_languages.reset();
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
        m_copies.clear();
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
    std::optional<InterfaceLanguages> m_languages;
};

TEST_F(LanguageLibrary, SuppliesDialogsStringsAndIconButNotTheApplicationName) {
    Start({{kResourceOnly, L"ENU"}});
    ASSERT_NE(AfxGetResourceHandle(), theApp.m_hInstance) << "no library was loaded";

    InspectablePelkDlg translated;
    std::wstring aboutCaption;
    HICON aboutIcon = nullptr;
    harness::RunAsMainWindow(
        translated, {
                        [&](HWND dialog) {
                            EXPECT_EQ(ui::WindowText(dialog), kLibraryCaption);
                            EXPECT_EQ(CentreColour(translated.m_hIcon), kLibraryIconColour);
                            EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(dialog, WM_GETICON, ICON_BIG, 0)),
                                      translated.m_hIcon);
                            wchar_t entry[64] = {};
                            GetMenuStringW(GetSystemMenu(dialog, FALSE), IDM_ABOUTBOX, entry, 64,
                                           MF_BYCOMMAND);
                            EXPECT_EQ(std::wstring(entry), kLibraryEntry);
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
    Start({{kResourceOnly, L"ENU"}, {kPlanted, L"LOC"}});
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

// German (Austria) for the user and French (Canada) for the system: the candidates are DEA, DEU,
// FRC, FRA and LOC, and each case leaves out the files before the one that must be taken.
TEST_F(LanguageLibrary, CandidatesAreTriedUserFirstThroughTheRealLookup) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::wstring, std::wstring>> libraries;
        std::wstring entry;
    };
    const Case cases[] = {
        {"the user's language",
         {{kGerman, L"DEA"}, {kFrench, L"FRC"}, {kResourceOnly, L"LOC"}},
         kGermanEntry},
        {"the user's primary default", {{kGerman, L"DEU"}, {kFrench, L"FRC"}}, kGermanEntry},
        {"the system's language", {{kFrench, L"FRC"}, {kResourceOnly, L"LOC"}}, kFrenchEntry},
        {"the system's primary default", {{kFrench, L"FRA"}, {kResourceOnly, L"LOC"}}, kFrenchEntry},
        {"the system default", {{kResourceOnly, L"LOC"}}, kLibraryEntry},
        {"none", {}, kProgramEntry},
    };
    for (const auto& test : cases) {
        Start(test.libraries, 0x0C07, 0x0C0C);
        EXPECT_EQ(winlib::LoadResourceString(IDS_ABOUTBOX), test.entry) << test.name;
        TearDown();
    }
}

// A library that cannot stand in for the program leaves every text to the program, and the
// debugger output says why.
TEST_F(LanguageLibrary, DamagedOrForeignLibrariesLeaveTheProgramsTexts) {
    struct Case {
        const char* name;
        LANGID userLanguage;
        std::wstring built;
        std::wstring suffix;
        std::size_t size;             // of the copy; 0 for the whole file
        const ResourceDamage* damage; // done to a copy of the resource-only library in place of `built`
        std::wstring reason;          // in the debugger line; empty where the library does not load at all
    };
    const Case cases[] = {
        {"a language pelk does not ship (Italian)", 0x0410, kGerman, L"DEU", 0, nullptr, L""},
        {"cut off in its resources", 0x0407, kGerman, L"DEU", 8192, nullptr, L""},
        {"cut off in its headers", 0x0407, kGerman, L"DEU", 200, nullptr, L""},
        {"French under the German name", 0x0407, kFrench, L"DEU", 0, nullptr,
         L"its dialogs are in another language"},
        {"without a string alone in its block", kEnglishUnitedStates, kIncomplete, L"ENU", 0, nullptr,
         L"its string block 7 is missing"},
        {"without a string beside another in its block", kEnglishUnitedStates, kSharedBlock, L"ENU", 0,
         nullptr, L"its string block 7 lacks the string 101"},
        {"a string's length past its block", kEnglishUnitedStates, L"", L"ENU", 0, &kStringPastBlock,
         L"its string block 3858 runs past the end of its resource"},
        {"a main dialog claiming 65535 controls", kEnglishUnitedStates, L"", L"ENU", 0,
         &kControlsPastTemplate, L"its dialog 102 runs past the end of its resource"},
        {"a first control with 65535 bytes of data", kEnglishUnitedStates, L"", L"ENU", 0,
         &kControlDataPastTemplate, L"its dialog 102 runs past the end of its resource"},
        {"without the \"+\" button", kEnglishUnitedStates, L"", L"ENU", 0, &kNoAddButton,
         L"its dialog 102 lacks the control 1004"},
        {"the first box at another id", kEnglishUnitedStates, L"", L"ENU", 0, &kFirstBoxMoved,
         L"its dialog 102 lacks the control 1000"},
    };
    for (const auto& test : cases) {
        std::optional<faults::DebugOutput> debugOutput(std::in_place);
        if (test.damage != nullptr) {
            ASSERT_NO_FATAL_FAILURE(PlantDamaged(*test.damage, test.suffix)) << test.name;
            Start({}, test.userLanguage);
        } else if (test.size != 0) {
            PlantTruncated(test.built, test.suffix, test.size);
            Start({}, test.userLanguage);
        } else {
            Start({{test.built, test.suffix}}, test.userLanguage);
        }
        const std::vector<std::wstring> lines = debugOutput->Lines();
        debugOutput.reset();
        EXPECT_EQ(AfxGetResourceHandle(), theApp.m_hInstance) << test.name << ": the library was taken";
        if (!test.reason.empty()) {
            const bool said = std::any_of(lines.begin(), lines.end(), [&](const std::wstring& line) {
                return line.find(test.reason) != std::wstring::npos;
            });
            EXPECT_TRUE(said) << test.name << ": no debugger line says " << harness::Narrow(test.reason);
        }
        InspectablePelkDlg dialog;
        std::wstring caption;
        std::wstring entry;
        harness::RunAsMainWindow(dialog, {[&](HWND window) {
                                     caption = ui::WindowText(window);
                                     wchar_t text[64] = {};
                                     GetMenuStringW(GetSystemMenu(window, FALSE), IDM_ABOUTBOX, text, 64,
                                                    MF_BYCOMMAND);
                                     entry = text;
                                     ui::SetItemText(window, IDC_EDIT_FIRST, L"abc");
                                     ui::Click(window, IDC_BUTTON_ADD);
                                     ui::SetItemText(window, IDC_EDIT_FIRST, L"150");
                                     ui::Click(window, IDC_BUTTON_ADD);
                                 }});
        EXPECT_EQ(caption, L"pelk") << test.name;
        EXPECT_EQ(entry, kProgramEntry) << test.name;
        ASSERT_EQ(boxes.Boxes().size(), 2u) << test.name;
        EXPECT_EQ(boxes.Boxes()[0].text, kParseMessage) << test.name;
        EXPECT_EQ(boxes.Boxes()[1].text, kRangeMessage) << test.name;
        boxes.Clear();
        TearDown();
    }
}

} // namespace
