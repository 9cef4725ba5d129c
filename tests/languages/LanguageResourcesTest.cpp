// Each shipped language library's texts keep what pelk.exe's texts need: the placeholders (%1, %2)
// and the access key (&) of every dialog text and string, and none is empty where pelk.exe has one.
// The layout is shared, so the dialogs hold their controls in pelk.exe's order and the strings have
// its ids.
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/Narrow.h"
#include "process/Programs.h"
#include "resource_bytes/TextOf.h"
#include "winlib/rules/DialogTemplate.h"
#include "winlib/rules/StringBlock.h"

namespace {

using resource_bytes::TextOf;

constexpr unsigned kStringsPerBlock = 16;

// Every dialog text and string of a module that has one, by where it stands.
using Texts = std::map<std::wstring, std::wstring>;

std::span<const unsigned char> Bytes(HMODULE module, LPCWSTR type, LPCWSTR name) {
    const HRSRC found = FindResourceW(module, name, type);
    const auto* data = found == nullptr
                           ? nullptr
                           : static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
    return data == nullptr ? std::span<const unsigned char>()
                           : std::span(data, SizeofResource(module, found));
}

void ReadDialog(Texts& texts, unsigned dialog, std::span<const unsigned char> bytes) {
    const std::wstring where = L"dialog " + std::to_wstring(dialog) + L", ";
    winlib::DialogTemplateReader reader(bytes);
    ASSERT_TRUE(reader.Header().has_value()) << harness::Narrow(where) << "its header runs past its end";
    if (!reader.Header()->caption.empty())
        texts[where + L"caption"] = TextOf<std::wstring>(reader.Header()->caption);
    unsigned index = 0;
    while (const auto control = reader.NextControl()) {
        ++index;
        if (!control->title.isOrdinal && !control->title.text.empty())
            texts[where + L"control " + std::to_wstring(index)] = TextOf<std::wstring>(control->title.text);
    }
    ASSERT_FALSE(reader.Damaged()) << harness::Narrow(where) << "a control runs past its end";
}

void ReadStrings(Texts& texts, unsigned block, std::span<const unsigned char> bytes) {
    const auto strings = winlib::ReadStringBlock(bytes);
    ASSERT_TRUE(strings.has_value()) << "string block " << block << " runs past its end";
    for (unsigned index = 0; index < kStringsPerBlock; ++index) {
        if (!(*strings)[index].text.empty())
            texts[L"string " + std::to_wstring((block - 1) * kStringsPerBlock + index)] =
                TextOf<std::wstring>((*strings)[index].text);
    }
}

BOOL CALLBACK ReadName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR context) {
    auto& texts = *reinterpret_cast<Texts*>(context);
    const auto number = static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(name));
    if (type == RT_DIALOG)
        ReadDialog(texts, number, Bytes(module, type, name));
    else
        ReadStrings(texts, number, Bytes(module, type, name));
    return TRUE;
}

Texts TextsOf(const std::wstring& path) {
    const HMODULE module =
        LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    EXPECT_NE(module, nullptr) << harness::Narrow(path) << " does not load";
    Texts texts;
    if (module == nullptr)
        return texts;
    for (const LPCWSTR type : {RT_DIALOG, RT_STRING})
        EnumResourceNamesW(module, type, ReadName, reinterpret_cast<LONG_PTR>(&texts));
    FreeLibrary(module);
    return texts;
}

// What a translation must keep: its placeholders in order of their numbers, and how many access
// keys it has ("&&" is an ampersand shown as such, no key).
struct Marks {
    std::vector<wchar_t> placeholders;
    std::size_t accessKeys = 0;
    bool operator==(const Marks&) const = default;
};

Marks MarksOf(const std::wstring& text) {
    Marks marks;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == L'%' && text[i + 1] >= L'0' && text[i + 1] <= L'9') {
            marks.placeholders.push_back(text[++i]);
        } else if (text[i] == L'&') {
            if (text[i + 1] != L'&')
                ++marks.accessKeys;
            ++i;
        }
    }
    std::sort(marks.placeholders.begin(), marks.placeholders.end());
    return marks;
}

// The build puts every shipped library, and only those, into the folder languages/ beside the test.
TEST(LanguageResources, EveryTextKeepsThePlaceholdersAndAccessKeysOfPelks) {
    const Texts program = TextsOf(process::BesideThisProgram(L"pelk.exe").wstring());
    ASSERT_FALSE(program.empty()) << "pelk.exe holds no dialog text or string";
    std::size_t libraries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(process::BesideThisProgram(L"languages"))) {
        ++libraries;
        const std::string name = harness::Narrow(entry.path().filename().wstring());
        const Texts library = TextsOf(entry.path().wstring());
        for (const auto& [where, own] : program) {
            const auto translated = library.find(where);
            if (translated == library.end()) {
                ADD_FAILURE() << name << ", " << harness::Narrow(where) << ": no text where pelk.exe has \""
                              << harness::Narrow(own) << "\"";
            } else {
                EXPECT_EQ(MarksOf(translated->second), MarksOf(own))
                    << name << ", " << harness::Narrow(where) << ": \"" << harness::Narrow(translated->second)
                    << "\" does not keep the placeholders and access key of \"" << harness::Narrow(own)
                    << "\"";
            }
        }
    }
    EXPECT_NE(libraries, 0u) << "no shipped library in languages/";
}

} // namespace
