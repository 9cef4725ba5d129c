// Opens the program under test as a resource file and walks its resource directory.
#include "ProgramResources.h"

#include <stdexcept>

#include "process/Programs.h"

// Maps the program file as data and lists or fetches its resources. The handle opened here is held
// until the destructor, and the spans from Bytes point into that mapping, so they must not outlive
// the object. Inventory runs three nested enumerations, by type, name and language, whose
// callbacks share one Walk through the LONG_PTR parameter. Program() opens the file named by
// ProgramPath() on its first use and keeps it for the rest of the run.
ProgramResources::ProgramResources(const std::wstring& path)
    : m_module(
          LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {
    if (m_module == nullptr)
        throw std::runtime_error("cannot open the program's resources, error " +
                                 std::to_string(GetLastError()));
}

ProgramResources::~ProgramResources() { FreeLibrary(m_module); }

namespace {

// An id is either a 16-bit number carried in the pointer itself or a pointer to a text. All text
// ids become 0xFFFF, so they cannot be told apart in the inventory.
WORD integerId(LPCWSTR id) { return IS_INTRESOURCE(id) ? LOWORD(reinterpret_cast<ULONG_PTR>(id)) : 0xFFFF; }

// The outer callbacks note the current type and name here, and OnLanguage adds an entry made of
// them.
struct Walk {
    std::vector<ResourceEntry> entries;
    WORD type = 0;
    WORD name = 0;
};

BOOL CALLBACK OnLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR param) {
    auto& walk = *reinterpret_cast<Walk*>(param);
    walk.entries.push_back({walk.type, walk.name, language});
    // Returning FALSE would end the enumeration after the first entry.
    return TRUE;
}

BOOL CALLBACK OnName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR param) {
    auto& walk = *reinterpret_cast<Walk*>(param);
    walk.name = integerId(name);
    EnumResourceLanguagesW(module, type, name, OnLanguage, param);
    return TRUE;
}

BOOL CALLBACK OnType(HMODULE module, LPWSTR type, LONG_PTR param) {
    reinterpret_cast<Walk*>(param)->type = integerId(type);
    EnumResourceNamesW(module, type, OnName, param);
    return TRUE;
}

} // namespace

std::vector<ResourceEntry> ProgramResources::Inventory() const {
    Walk walk;
    EnumResourceTypesW(m_module, OnType, reinterpret_cast<LONG_PTR>(&walk));
    return walk.entries;
}

std::span<const std::byte> ProgramResources::Bytes(WORD type, WORD name, LANGID language) const {
    HRSRC found = FindResourceExW(m_module, MAKEINTRESOURCEW(type), MAKEINTRESOURCEW(name), language);
    if (found == nullptr)
        return {};
    // Data of a file loaded as a resource library stays mapped until it is freed; nothing to unlock.
    const auto* data = static_cast<const std::byte*>(LockResource(LoadResource(m_module, found)));
    return {data, data ? SizeofResource(m_module, found) : 0};
}

const std::wstring& ProgramPath() {
    // The path is worked out once. If the lambda throws, the variable stays uninitialised and the
    // next call tries again.
    static const std::wstring path = [] {
        const auto given = process::ProgramUnderTest();
        if (given.empty())
            throw std::runtime_error("usage: pelk_resource_tests PATH-OF-pelk.exe");
        return given.wstring();
    }();
    return path;
}

const ProgramResources& Program() {
    static const ProgramResources resources(ProgramPath());
    return resources;
}
