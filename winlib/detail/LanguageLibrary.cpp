#include "LanguageLibrary.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "ModulePath.h"
#include "SystemCalls.h"
#include "winlib/Trace.h"
#include "winlib/rules/IntegerText.h"
#include "winlib/rules/LanguageCandidates.h"
#include "winlib/rules/ModuleNames.h"
#include "winlib/rules/TranslatedResources.h"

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

// A resource's bytes, as the library that holds it maps them; empty when it is absent.
std::span<const unsigned char> ResourceBytes(HMODULE module, LPCWSTR name, LPCWSTR type) {
    const HRSRC found = FindResourceW(module, name, type);
    if (found == nullptr)
        return {};
    const auto* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
    return bytes == nullptr ? std::span<const unsigned char>()
                            : std::span(bytes, SizeofResource(module, found));
}

// Why a library does not stand in for the program: the first resource that fails, and how.
struct Refusal {
    LPCWSTR type = nullptr;
    ULONG_PTR name = 0;
    TranslationCheck check;
    bool absent = false;
};

struct NamesOfType {
    HMODULE program;
    HMODULE library;
    std::optional<Refusal> refusal;
};

// Dialogs and strings are read as the system reads them, so that none of a library's can make the
// system read past its resource; icons only need to be there.
BOOL CALLBACK CheckName(HMODULE, LPCWSTR type, LPWSTR name, LONG_PTR context) {
    auto& names = *reinterpret_cast<NamesOfType*>(context);
    const auto theirs = ResourceBytes(names.library, name, type);
    TranslationCheck check;
    if (type == RT_DIALOG)
        check = CheckDialogTemplate(ResourceBytes(names.program, name, type), theirs);
    else if (type == RT_STRING)
        check = CheckStringBlock(ResourceBytes(names.program, name, type), theirs);
    const bool absent = theirs.empty() && FindResourceW(names.library, name, type) == nullptr;
    if (absent || check.fault != TranslationFault::none)
        names.refusal = Refusal{type, reinterpret_cast<ULONG_PTR>(name), check, absent};
    return !names.refusal.has_value();
}

// A library stands in for the program only when it holds every dialog, icon group and string
// that the program holds, in resources that parse: one without some of them would leave a window
// or a message empty, and a damaged one would have the system read past it.
std::optional<Refusal> RefusalOf(HMODULE program, HMODULE library) {
    for (LPCWSTR type : {RT_DIALOG, RT_GROUP_ICON, RT_STRING}) {
        NamesOfType names{program, library, std::nullopt};
        EnumResourceNamesW(program, type, &CheckName, reinterpret_cast<LONG_PTR>(&names));
        if (names.refusal)
            return names.refusal;
    }
    return std::nullopt;
}

// For the debugger: which library was passed over, and why.
void TraceRefusal(const std::wstring& file, const Refusal& refusal) {
    const wchar_t* const kind = refusal.type == RT_DIALOG   ? L"dialog"
                                : refusal.type == RT_STRING ? L"string block"
                                                            : L"icon";
    std::wstring line = std::wstring(L"Warning: language library not used, its ") + kind + L" " +
                        FormatInteger(static_cast<int>(refusal.name));
    if (refusal.absent)
        line += L" is missing";
    else if (refusal.check.fault == TranslationFault::libraryDamaged)
        line += L" runs past the end of its resource";
    else if (refusal.check.fault == TranslationFault::missingControl)
        line += L" lacks the control " + FormatInteger(static_cast<int>(refusal.check.item)) +
                L" of the program's";
    else if (refusal.check.fault == TranslationFault::missingString)
        line += L" lacks the string " +
                FormatInteger(static_cast<int>((refusal.name - 1) * 16 + refusal.check.item));
    else
        line += L" cannot be compared: the program's own does not parse";
    Trace((line + L": " + file + L"\n").c_str());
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
        if (library.Get() == nullptr)
            return nullptr;
        if (const auto refusal = RefusalOf(program, library.Get())) {
            TraceRefusal(file, *refusal);
            return nullptr;
        }
        if (!candidate.systemDefault && !DialogsAreIn(library.Get(), candidate.language)) {
            Trace(
                (L"Warning: language library not used, its dialogs are in another language: " + file + L"\n")
                    .c_str());
            return nullptr;
        }
        return library.Release();
    };
    return FirstLanguageLibrary(DeriveModuleNames(ModulePath(program), L"").pathStem,
                                System().userInterfaceLanguage(), System().systemInterfaceLanguage(),
                                abbreviationOf, load);
}

} // namespace winlib::detail
