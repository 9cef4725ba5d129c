#include "LanguageLibrary.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "ModulePath.h"
#include "SystemCalls.h"
#include "winlib/rules/LanguageCandidates.h"
#include "winlib/rules/ModuleNames.h"

namespace winlib::detail {

namespace {

constexpr WORD kPrimaryLanguageMask = 0x3FF;

// An owned library handle; released unless handed on.
class LoadedLibrary {
public:
    explicit LoadedLibrary(HMODULE module) : m_module(module) {}
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    ~LoadedLibrary() {
        if (m_module != nullptr)
            FreeLibrary(m_module);
    }
    HMODULE Get() const { return m_module; }
    HMODULE Release() { return std::exchange(m_module, nullptr); }

private:
    HMODULE m_module;
};

struct NamesOfType {
    HMODULE program;
    HMODULE library;
    bool complete = true;
};

// The string table resource holds sixteen strings per block; each is a length and that many
// characters. Returns which of the sixteen are non-empty, or none when the block is absent.
std::optional<std::uint16_t> FilledStrings(HMODULE module, LPCWSTR block) {
    const HRSRC found = FindResourceW(module, block, RT_STRING);
    if (found == nullptr)
        return std::nullopt;
    const HGLOBAL loaded = LoadResource(module, found);
    const auto* text = static_cast<const WORD*>(LockResource(loaded));
    const DWORD size = SizeofResource(module, found) / sizeof(WORD);
    if (text == nullptr)
        return std::nullopt;
    std::uint16_t filled = 0;
    DWORD at = 0;
    for (unsigned index = 0; index < 16 && at < size; ++index) {
        const WORD length = text[at];
        if (length != 0)
            filled = static_cast<std::uint16_t>(filled | (1u << index));
        at += 1u + length;
    }
    return filled;
}

BOOL CALLBACK CheckName(HMODULE, LPCWSTR type, LPWSTR name, LONG_PTR context) {
    auto& names = *reinterpret_cast<NamesOfType*>(context);
    if (type == RT_STRING) {
        const auto mine = FilledStrings(names.program, name);
        const auto theirs = FilledStrings(names.library, name);
        names.complete = mine && theirs && (*mine & ~*theirs) == 0;
    } else {
        names.complete = FindResourceW(names.library, name, type) != nullptr;
    }
    return names.complete;
}

// A library stands in for the program only when it holds every dialog, icon group and string
// that the program holds: one without some of them would leave a window or a message empty.
bool HoldsEverythingOf(HMODULE program, HMODULE library) {
    for (LPCWSTR type : {RT_DIALOG, RT_GROUP_ICON, RT_STRING}) {
        NamesOfType names{program, library};
        EnumResourceNamesW(program, type, &CheckName, reinterpret_cast<LONG_PTR>(&names));
        if (!names.complete)
            return false;
    }
    return true;
}

BOOL CALLBACK CheckLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR context) {
    auto& expected = *reinterpret_cast<std::optional<WORD>*>(context);
    if ((language & kPrimaryLanguageMask) != (*expected & kPrimaryLanguageMask))
        expected.reset();
    return expected.has_value();
}

BOOL CALLBACK CheckDialogLanguages(HMODULE library, LPCWSTR type, LPWSTR name, LONG_PTR context) {
    EnumResourceLanguagesW(library, type, name, &CheckLanguage, context);
    return reinterpret_cast<std::optional<WORD>*>(context)->has_value();
}

// The dialogs of a library named after a language are in that language; a library under the
// wrong name would show a language the user did not ask for.
bool DialogsAreIn(HMODULE library, WORD language) {
    std::optional<WORD> expected = language;
    EnumResourceNamesW(library, RT_DIALOG, &CheckDialogLanguages, reinterpret_cast<LONG_PTR>(&expected));
    return expected.has_value();
}

} // namespace

// A language library only supplies resources: it is mapped as an image resource, so no code of it
// ever runs, whoever put it beside the program.
HMODULE LoadLanguageLibrary(HINSTANCE program) {
    const auto abbreviationOf = [](std::uint16_t language) -> std::optional<std::wstring> {
        wchar_t name[16] = {};
        if (GetLocaleInfoW(MAKELCID(language, SORT_DEFAULT), LOCALE_SABBREVLANGNAME, name, 16) == 0)
            return std::nullopt;
        return name;
    };
    // A library named after a language must be in it; "LOC" is the system's own choice and may hold
    // any language.
    const auto load = [program](const std::wstring& file, const LanguageCandidate& candidate) -> HMODULE {
        LoadedLibrary library(
            LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
        if (library.Get() == nullptr || !HoldsEverythingOf(program, library.Get()))
            return nullptr;
        if (!candidate.systemDefault && !DialogsAreIn(library.Get(), candidate.language))
            return nullptr;
        return library.Release();
    };
    return FirstLanguageLibrary(DeriveModuleNames(ModulePath(program), L"").pathStem,
                                System().userInterfaceLanguage(), System().systemInterfaceLanguage(),
                                abbreviationOf, load);
}

} // namespace winlib::detail
