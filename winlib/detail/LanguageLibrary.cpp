#include "LanguageLibrary.h"

#include <array>
#include <string>

#include "ModulePath.h"
#include "winlib/rules/ModuleNames.h"

namespace winlib::detail {

namespace {

struct LanguageCandidate {
    LCID locale;
    bool systemDefault;
};

std::array<LanguageCandidate, 5> LanguageCandidates() {
    const LANGID user = GetUserDefaultUILanguage();
    const LANGID system = GetSystemDefaultUILanguage();
    const auto primaryDefault = [](LANGID language) {
        return MAKELCID(MAKELANGID(PRIMARYLANGID(language), SUBLANG_DEFAULT), SORT_DEFAULT);
    };
    return {{{MAKELCID(user, SORT_DEFAULT), false},
             {primaryDefault(user), false},
             {MAKELCID(system, SORT_DEFAULT), false},
             {primaryDefault(system), false},
             {LOCALE_SYSTEM_DEFAULT, true}}};
}

} // namespace

// A language library only supplies resources: it is mapped as an image resource, so no code of it
// ever runs, whoever put it beside the program.
HMODULE LoadLanguageLibrary(HINSTANCE program) {
    const auto stem = DeriveModuleNames(ModulePath(program), L"").pathStem;
    for (const auto& candidate : LanguageCandidates()) {
        std::wstring abbreviation = L"LOC";
        if (!candidate.systemDefault) {
            wchar_t name[16] = {};
            if (GetLocaleInfoW(candidate.locale, LOCALE_SABBREVLANGNAME, name, 16) == 0)
                continue;
            abbreviation = name;
        }
        const std::wstring file = stem + abbreviation + L".dll";
        const HMODULE library =
            LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        if (library != nullptr)
            return library;
    }
    return nullptr;
}

} // namespace winlib::detail
