#include "LanguageLibrary.h"

#include <cstdint>
#include <optional>
#include <string>

#include "ModulePath.h"
#include "winlib/rules/LanguageCandidates.h"
#include "winlib/rules/ModuleNames.h"

namespace winlib::detail {

// A language library only supplies resources: it is mapped as an image resource, so no code of it
// ever runs, whoever put it beside the program.
HMODULE LoadLanguageLibrary(HINSTANCE program) {
    const auto abbreviationOf = [](std::uint16_t language) -> std::optional<std::wstring> {
        wchar_t name[16] = {};
        if (GetLocaleInfoW(MAKELCID(language, SORT_DEFAULT), LOCALE_SABBREVLANGNAME, name, 16) == 0)
            return std::nullopt;
        return name;
    };
    const auto load = [](const std::wstring& file) {
        return LoadLibraryExW(file.c_str(), nullptr,
                              LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    };
    return FirstLanguageLibrary(DeriveModuleNames(ModulePath(program), L"").pathStem,
                                GetUserDefaultUILanguage(), GetSystemDefaultUILanguage(), abbreviationOf,
                                load);
}

} // namespace winlib::detail
