// The locales that start-up looks for a language resource library under, and the file names they give.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace winlib {

// A Windows language identifier (the primary language in the low ten bits, the sublanguage above
// them), or the system's default locale.
struct LanguageCandidate {
    std::uint16_t language;
    bool systemDefault;
};

// In order: the user's interface language, the default locale of its primary language, the same two
// for the system's interface language, and last the system's default locale.
std::array<LanguageCandidate, 5> LanguageCandidates(std::uint16_t userLanguage, std::uint16_t systemLanguage);

// The program's path without its extension, the language's abbreviation, ".dll".
std::wstring LanguageLibraryName(std::wstring_view pathStem, std::wstring_view abbreviation);

// The first library that `load` gives for the candidates' file names (each with its candidate),
// tried in order, or an empty result. The system's default locale is called "LOC"; a candidate
// whose abbreviation `abbreviationOf` cannot give (an empty optional) is skipped, and so is one whose
// language came before: its file was tried already, for the same language.
template <class AbbreviationOf, class Load>
auto FirstLanguageLibrary(std::wstring_view pathStem, std::uint16_t userLanguage,
                          std::uint16_t systemLanguage, AbbreviationOf abbreviationOf, Load load)
    -> decltype(load(std::wstring(), LanguageCandidate{})) {
    const auto candidates = LanguageCandidates(userLanguage, systemLanguage);
    for (auto next = candidates.begin(); next != candidates.end(); ++next) {
        const LanguageCandidate& candidate = *next;
        const auto sameLanguage = [&](const LanguageCandidate& earlier) {
            return !earlier.systemDefault && !candidate.systemDefault &&
                   earlier.language == candidate.language;
        };
        if (std::any_of(candidates.begin(), next, sameLanguage))
            continue;
        const std::optional<std::wstring> abbreviation = candidate.systemDefault
                                                             ? std::optional<std::wstring>(L"LOC")
                                                             : abbreviationOf(candidate.language);
        if (!abbreviation)
            continue;
        if (auto library = load(LanguageLibraryName(pathStem, *abbreviation), candidate))
            return library;
    }
    return {};
}

} // namespace winlib
