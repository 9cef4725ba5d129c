// The built program opened as a resource file, and the list of what its resource section holds.
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// One resource of the directory: integer type and name, and one of its languages.
struct ResourceEntry {
    WORD type;
    WORD name;
    LANGID language;
    bool operator==(const ResourceEntry&) const = default;
};

class ProgramResources {
public:
    // Loads the file as data only: none of its code runs.
    explicit ProgramResources(const std::wstring& path);
    ~ProgramResources();
    ProgramResources(const ProgramResources&) = delete;
    ProgramResources& operator=(const ProgramResources&) = delete;

    HMODULE Module() const { return m_module; }

    // Every (type, name, language) in directory order; names and types are all integers here.
    std::vector<ResourceEntry> Inventory() const;

    // The resource's bytes, empty when there is none in exactly that language.
    std::span<const std::byte> Bytes(WORD type, WORD name, LANGID language) const;

private:
    HMODULE m_module;
};

// The path of the program under test: the first argument of this test program.
const std::wstring& ProgramPath();

// The program under test, opened once for all tests.
const ProgramResources& Program();

constexpr LANGID kRussian = MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT);
constexpr LANGID kEnglishUS = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
