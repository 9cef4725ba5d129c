// pelk's shipped translations: started under each interface language, pelk shows that language's
// dialogs, About entry and messages; and no translated text is cut off by its control.
#include "pelk/MainDialogFixture.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "InterfaceLanguages.h"
#include "app/pelk.h"
#include "winlib/ResourceModule.h"
#include "winlib/StandardIds.h"
#include "winlib/WinApp.h"

namespace {

struct Translation {
    const char* name;
    LANGID language;
    std::wstring abbreviation;
    std::wstring ok;
    std::wstring cancel;
    std::wstring help;
    std::wstring aboutEntry;
    std::wstring aboutCaption;
    std::wstring version;
    std::wstring parseMessage;
    std::wstring rangeMessage;
    std::wstring helpFailedMessage;
};

const std::vector<Translation>& Translations() {
    static const std::vector<Translation> translations = {
        {"German", 0x0407, L"DEU", L"OK", L"Abbrechen", L"&Hilfe", L"&Info über pelk...", L"Info über pelk",
         L"pelk Version 1.0", L"Geben Sie eine ganze Zahl ein.",
         L"Geben Sie eine ganze Zahl zwischen 0 und 99 ein.", L"Die Hilfe konnte nicht gestartet werden."},
        {"French", 0x040C, L"FRA", L"OK", L"Annuler", L"&Aide", L"À &propos de pelk...", L"À propos de pelk",
         L"pelk version 1.0", L"Entrez un nombre entier.", L"Entrez un nombre entier compris entre 0 et 99.",
         L"Impossible de lancer l'aide."},
        {"Spanish", 0x0C0A, L"ESN", L"Aceptar", L"Cancelar", L"Ay&uda", L"&Acerca de pelk...",
         L"Acerca de pelk", L"pelk versión 1.0", L"Escriba un número entero.",
         L"Escriba un número entero entre 0 y 99.", L"No se pudo iniciar la Ayuda."},
        {"Russian", 0x0419, L"RUS", L"ОК", L"Отмена", L"&Справка", L"&О программе pelk...",
         L"О программе pelk", L"pelk, версия 1.0", L"Введите целое число.",
         L"Введите целое число от 0 до 99.", L"Не удалось запустить справку."},
        {"Japanese", 0x0411, L"JPN", L"OK", L"キャンセル", L"ヘルプ(&H)", L"バージョン情報(&A)...",
         L"pelk のバージョン情報", L"pelk バージョン 1.0", L"整数を入力してください。",
         L"0 から 99 までの整数を入力してください。", L"ヘルプを起動できませんでした。"},
    };
    return translations;
}

std::wstring Folder() { return process::ThisProgram().parent_path().wstring() + L"\\"; }

// The shipped libraries wait in a folder of their own, out of reach of a pelk.exe beside this program.
std::wstring LibraryFile(const Translation& translation) {
    return L"languages\\pelk" + translation.abbreviation + L".dll";
}

// Every library that the build ships, found by its name (pelkDEU.dll and the like).
std::vector<std::filesystem::path> ShippedLibraries() {
    std::vector<std::filesystem::path> libraries;
    for (const auto& entry : std::filesystem::directory_iterator(Folder() + L"languages")) {
        const std::wstring name = entry.path().filename().wstring();
        if (name.size() == 11 && name.starts_with(L"pelk") && name.ends_with(L".dll"))
            libraries.push_back(entry.path());
    }
    return libraries;
}

std::wstring Abbreviation(const std::filesystem::path& library) { return library.stem().wstring().substr(4); }

class TranslatedPelk : public MainDialogTest {
protected:
    // pelk's start-up step under the translation's interface language, with its library beside
    // this program under the name the class library looks for.
    void Start(const Translation& translation) {
        m_copy = process::ThisProgram().replace_extension().wstring() + translation.abbreviation + L".dll";
        ASSERT_TRUE(CopyFileW((Folder() + LibraryFile(translation)).c_str(), m_copy.c_str(), FALSE));
        m_languages.emplace(translation.language, static_cast<LANGID>(0x0409));
        theApp.CWinApp::InitInstance();
    }

    void TearDown() override {
        theApp.ExitInstance();
        m_languages.reset();
        if (!m_copy.empty())
            DeleteFileW(m_copy.c_str());
        m_copy.clear();
        boxes.Clear();
    }

private:
    std::wstring m_copy;
    std::optional<InterfaceLanguages> m_languages;
};

std::wstring MenuText(HMENU menu, UINT command) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, command, text, 128, MF_BYCOMMAND);
    return text;
}

// Each shipped library is checked against a row of the table above: a language added to the build
// needs its expected texts there too.
TEST(Translations, HoldARowForEveryShippedLibrary) {
    const auto libraries = ShippedLibraries();
    EXPECT_FALSE(libraries.empty()) << "no library in " << harness::Narrow(Folder()) << "languages";
    for (const auto& library : libraries) {
        const bool listed = std::ranges::any_of(Translations(), [&](const Translation& row) {
            return row.abbreviation == Abbreviation(library);
        });
        EXPECT_TRUE(listed) << harness::Narrow(library.filename().wstring())
                            << " has no row of expected texts";
    }
}

TEST_F(TranslatedPelk, ShowsItsDialogsAboutEntryAndMessagesInTheUsersLanguage) {
    // Help without its file is the one way to its failure message.
    const std::wstring programHelpFile = theApp.m_strHelpFilePath;
    theApp.m_strHelpFilePath = Folder() + L"absent.CHM";
    for (const auto& translation : Translations()) {
        SCOPED_TRACE(translation.name);
        Start(translation);
        ASSERT_NE(AfxGetResourceHandle(), theApp.m_hInstance) << "no library was loaded";

        InspectablePelkDlg translated;
        std::wstring aboutCaption;
        std::wstring aboutVersion;
        std::wstring aboutOk;
        harness::RunAsMainWindow(
            translated,
            {
                [&](HWND dialog) {
                    EXPECT_EQ(ui::WindowText(dialog), L"pelk");
                    EXPECT_EQ(ui::ItemText(dialog, IDOK), translation.ok);
                    EXPECT_EQ(ui::ItemText(dialog, IDCANCEL), translation.cancel);
                    EXPECT_EQ(ui::ItemText(dialog, ID_HELP), translation.help);
                    EXPECT_EQ(MenuText(GetSystemMenu(dialog, FALSE), IDM_ABOUTBOX), translation.aboutEntry);
                    ui::SetItemText(dialog, IDC_EDIT_FIRST, L"abc");
                    ui::Click(dialog, IDC_BUTTON_ADD);
                    ui::SetItemText(dialog, IDC_EDIT_FIRST, L"150");
                    ui::Click(dialog, IDC_BUTTON_MULTIPLY);
                    ui::Click(dialog, ID_HELP);
                    PostMessageW(dialog, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
                },
                [&](HWND dialog) {
                    const HWND about = GetActiveWindow();
                    ASSERT_NE(about, dialog) << "the About box did not open";
                    aboutCaption = ui::WindowText(about);
                    aboutVersion = ui::WindowText(FindWindowExW(
                        about, FindWindowExW(about, nullptr, L"Static", nullptr), L"Static", nullptr));
                    aboutOk = ui::ItemText(about, IDOK);
                    PostMessageW(about, WM_COMMAND, IDOK, 0);
                },
            });
        EXPECT_EQ(aboutCaption, translation.aboutCaption);
        EXPECT_EQ(aboutVersion, translation.version);
        EXPECT_EQ(aboutOk, translation.ok);
        ASSERT_EQ(boxes.Boxes().size(), 3u);
        EXPECT_EQ(boxes.Boxes()[0].text, translation.parseMessage);
        EXPECT_EQ(boxes.Boxes()[1].text, translation.rangeMessage);
        EXPECT_EQ(boxes.Boxes()[2].text, translation.helpFailedMessage);
        for (const auto& box : boxes.Boxes())
            EXPECT_EQ(box.caption, appName) << "the application name came from the library";
        TearDown();
    }
    theApp.m_strHelpFilePath = programHelpFile;
}

// With the help file that the build put beside this program, help opens from the translated
// dialogs as from the program's own: each request opens the viewer, and no failure is shown. Wine's
// viewer opens only at a context that the file maps, so under Wine this also holds the contexts.
TEST_F(TranslatedPelk, HelpButtonAndF1OpenTheHelpFileFromTheTranslatedDialogs) {
    const std::wstring helpFile = Folder() + L"pelk.CHM";
    if (GetFileAttributesW(helpFile.c_str()) == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "built without the help file";
    const std::wstring programHelpFile = theApp.m_strHelpFilePath;
    theApp.m_strHelpFilePath = helpFile;
    for (const auto& translation : Translations()) {
        Start(translation);

        std::vector<std::string> unanswered;
        // Closes the viewer that `request` opened, so that the next request must open its own.
        const auto closeViewer = [&unanswered](const char* request) {
            const HWND viewer = FindWindowW(L"HH Parent", nullptr);
            if (viewer == nullptr) {
                unanswered.push_back(request);
                return;
            }
            SendMessageW(viewer, WM_CLOSE, 0, 0);
            if (FindWindowW(L"HH Parent", nullptr) != nullptr)
                unanswered.push_back(std::string(request) + " (its viewer did not close)");
        };
        InspectablePelkDlg translated;
        harness::RunAsMainWindow(translated, {
                                                 [](HWND dialog) { ui::Click(dialog, ID_HELP); },
                                                 [&](HWND dialog) {
                                                     closeViewer("the Help button");
                                                     SetForegroundWindow(dialog);
                                                     SetFocus(GetDlgItem(dialog, IDC_EDIT_FIRST));
                                                     harness::PressKey(VK_F1);
                                                 },
                                                 [&](HWND dialog) {
                                                     closeViewer("F1 in the main dialog");
                                                     PostMessageW(dialog, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
                                                 },
                                                 [](HWND) { harness::PressKey(VK_F1); },
                                                 [&](HWND) {
                                                     closeViewer("F1 in the About box");
                                                     PostMessageW(GetActiveWindow(), WM_COMMAND, IDOK, 0);
                                                 },
                                             });
        EXPECT_TRUE(unanswered.empty()) << translation.name << ": no viewer for " << unanswered.front();
        EXPECT_TRUE(boxes.Boxes().empty())
            << translation.name << ": shown: " << harness::Narrow(boxes.Boxes().front().text);
        TearDown();
    }
    theApp.m_strHelpFilePath = programHelpFile;
}

// ---- room for the texts -------------------------------------------------------------------------

// A loaded library, freed with its owner.
class ResourceLibrary {
public:
    explicit ResourceLibrary(const std::wstring& file)
        : m_module(LoadLibraryExW(file.c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    ResourceLibrary(const ResourceLibrary&) = delete;
    ResourceLibrary& operator=(const ResourceLibrary&) = delete;
    ~ResourceLibrary() {
        if (m_module != nullptr)
            FreeLibrary(m_module);
    }
    HMODULE Get() const { return m_module; }

private:
    HMODULE m_module;
};

// A font made for a measurement, deleted with its owner.
class MeasuringFont {
public:
    MeasuringFont(HFONT like, BYTE charset) {
        LOGFONTW description{};
        GetObjectW(like, sizeof description, &description);
        description.lfCharSet = charset;
        m_font = CreateFontIndirectW(&description);
    }
    MeasuringFont(const MeasuringFont&) = delete;
    MeasuringFont& operator=(const MeasuringFont&) = delete;
    ~MeasuringFont() { DeleteObject(m_font); }
    HFONT Get() const { return m_font; }

private:
    HFONT m_font;
};

INT_PTR CALLBACK InertDialog(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// A font's dialog base units: the average width of the Latin letters, and the line height.
SIZE BaseUnits(HDC dc) {
    SIZE letters{};
    GetTextExtentPoint32W(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return {(letters.cx / 26 + 1) / 2, metrics.tmHeight};
}

// How a control draws its text: the format for DrawText and the room it keeps around the text;
// none for a control without text of its own.
std::optional<std::pair<UINT, int>> TextFormat(HWND control) {
    const auto style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
    const std::wstring kind = ClassOf(control);
    // A push button draws its text inside its edge and its focus rectangle.
    if (kind == L"Button")
        return std::pair{UINT{DT_CALCRECT | DT_SINGLELINE}, 2 * (GetSystemMetrics(SM_CXEDGE) + 2)};
    if (kind == L"Static" && (style & SS_TYPEMASK) <= SS_RIGHT)
        return std::pair{
            DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | ((style & SS_NOPREFIX) != 0 ? DT_NOPREFIX : 0u), 0};
    return std::nullopt;
}

// The texts of a dialog made from `module`'s template that do not fit their controls, each with the
// room it needs and the room it has, measured as the control draws it: in the control's own font, or
// in that font made for `charset`, with the controls scaled by that font's dialog base units, as a
// system whose font has that character set lays the dialog out.
std::vector<std::string> CutOffTexts(HMODULE module, int templateId, std::optional<BYTE> charset) {
    std::vector<std::string> cutOff;
    const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(templateId), RT_DIALOG);
    if (found == nullptr)
        return {"no template " + std::to_string(templateId)};
    const auto* dialogTemplate = static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(module, found)));
    const HWND dialog = CreateDialogIndirectParamW(module, dialogTemplate, nullptr, &InertDialog, 0);
    if (dialog == nullptr)
        return {"the dialog " + std::to_string(templateId) + " could not be made"};
    RECT dialogUnits{0, 0, 4, 8};
    MapDialogRect(dialog, &dialogUnits);
    for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT)) {
        const std::wstring text = ui::WindowText(control);
        const auto format = TextFormat(control);
        if (!format || text.empty())
            continue;
        const auto [flags, margin] = *format;
        const auto ownFont = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
        std::optional<MeasuringFont> charsetFont;
        if (charset)
            charsetFont.emplace(ownFont, *charset);
        const HDC dc = GetDC(control);
        const HGDIOBJ previous = SelectObject(dc, charsetFont ? charsetFont->Get() : ownFont);
        RECT room{};
        GetClientRect(control, &room);
        if (charsetFont) {
            const SIZE units = BaseUnits(dc);
            room.right = MulDiv(room.right, units.cx, dialogUnits.right);
            room.bottom = MulDiv(room.bottom, units.cy, dialogUnits.bottom);
        }
        RECT need{0, 0, room.right - margin, 0};
        DrawTextW(dc, text.c_str(), -1, &need, flags);
        wchar_t face[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, face);
        SelectObject(dc, previous);
        ReleaseDC(control, dc);
        if (need.right + margin > room.right || need.bottom > room.bottom)
            cutOff.push_back("control " + std::to_string(GetDlgCtrlID(control)) + " \"" +
                             harness::Narrow(text) + "\" needs " + std::to_string(need.right + margin) + "x" +
                             std::to_string(need.bottom) + " pixels in " + harness::Narrow(face) + ", has " +
                             std::to_string(room.right) + "x" + std::to_string(room.bottom));
    }
    DestroyWindow(dialog);
    return cutOff;
}

BOOL CALLBACK TakeFirstLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR into) {
    *reinterpret_cast<LANGID*>(into) = language;
    return FALSE;
}

// The character set of the system font on a system in the language of `module`'s main dialog, from
// the system's own tables: that language's ANSI code page, and the character set of that page.
std::optional<BYTE> CharsetOfLanguage(HMODULE module) {
    LANGID language = 0;
    EnumResourceLanguagesW(module, RT_DIALOG, MAKEINTRESOURCEW(IDD_PELK_DIALOG), &TakeFirstLanguage,
                           reinterpret_cast<LONG_PTR>(&language));
    DWORD codePage = 0;
    if (language == 0 ||
        GetLocaleInfoW(MAKELCID(language, SORT_DEFAULT), LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                       reinterpret_cast<LPWSTR>(&codePage), sizeof codePage / sizeof(wchar_t)) == 0)
        return std::nullopt;
    CHARSETINFO charset{};
    // The code page travels in the pointer's place, as the function expects with TCI_SRCCODEPAGE.
    if (!TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<UINT_PTR>(codePage)), &charset,
                              TCI_SRCCODEPAGE))
        return std::nullopt;
    return static_cast<BYTE>(charset.ciCharset);
}

void ExpectTextsFit(HMODULE module, const std::string& name, std::optional<BYTE> charset) {
    for (const int templateId : {IDD_PELK_DIALOG, IDD_ABOUTBOX}) {
        for (const auto& fault : CutOffTexts(module, templateId, charset))
            ADD_FAILURE() << name << ", dialog " << templateId << ": " << fault;
    }
}

// English is the control case: the program's own dialogs fit as they were laid out. Each shipped
// library is measured twice: in the dialog's font as this system makes it, and in that font for
// its language's own character set, which is what a system in that language substitutes for the
// dialog font (a Japanese one on Japanese Windows, where Latin systems use Tahoma; Wine takes a
// font of the host that has the glyphs).
TEST(TranslatedText, FitsEveryControlOfBothDialogs) {
    ExpectTextsFit(GetModuleHandleW(nullptr), "English", std::nullopt);
    const auto libraries = ShippedLibraries();
    ASSERT_FALSE(libraries.empty()) << "no library in " << harness::Narrow(Folder()) << "languages";
    for (const auto& file : libraries) {
        const std::string name = harness::Narrow(file.filename().wstring());
        const ResourceLibrary library(file.wstring());
        ASSERT_NE(library.Get(), nullptr) << name;
        const auto charset = CharsetOfLanguage(library.Get());
        ASSERT_TRUE(charset) << name << ": no character set for the language of its dialogs";
        ExpectTextsFit(library.Get(), name, std::nullopt);
        ExpectTextsFit(library.Get(), name + " in its own character set", charset);
    }
}

} // namespace
