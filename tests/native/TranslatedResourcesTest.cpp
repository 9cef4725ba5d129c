// Whether a language library's dialog templates and string blocks can stand in for the program's:
// damaged bytes, missing or moved controls, and strings missing or running past their block.
#include "winlib/rules/TranslatedResources.h"

#include "resource_bytes/ResourceWriter.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using resource_bytes::Block;
using resource_bytes::Bytes;
using resource_bytes::Control;
using resource_bytes::kButton;
using resource_bytes::kEdit;
using resource_bytes::kStatic;
using resource_bytes::TemplateWriter;
using winlib::TranslationCheck;
using winlib::TranslationFault;

// pelk's main dialog: OK, Cancel, Help, a label, the two boxes, the result, "+" and "*".
const std::vector<Control> kPelkControls = {
    {1, kButton},  {2, kButton},    {0xE146, kButton}, {0xFFFFFFFF, kStatic}, {1000, kEdit},
    {1001, kEdit}, {1003, kStatic}, {1004, kButton},   {1005, kButton},
};

// Claims just as many controls as it writes, so a fault found in the result comes from the
// controls themselves.
Bytes Extended(const std::vector<Control>& controls) {
    return TemplateWriter().Extended(controls, static_cast<std::uint16_t>(controls.size()));
}

// pelk's controls with one changed by `change`.
template <class Change> std::vector<Control> PelkControlsWith(std::uint32_t id, Change change) {
    // Works on a copy, so the shared list stays as it is for the other cases. An id that isn't in
    // the list changes nothing.
    std::vector<Control> controls = kPelkControls;
    for (Control& control : controls) {
        if (control.id == id)
            change(control);
    }
    return controls;
}

std::vector<Control> PelkControlsWithout(std::uint32_t id) {
    std::vector<Control> controls;
    for (const Control& control : kPelkControls) {
        if (control.id != id)
            controls.push_back(control);
    }
    return controls;
}

TEST(CheckDialogTemplate, LibraryTemplatesAgainstPelksOwn) {
    const Bytes pelk = Extended(kPelkControls);
    // Builds a change for PelkControlsWith that names the class in text. The ordinal is cleared so
    // that the name is what gets written, and the inner lambda holds its own copy of the name
    // because it outlives the parameter.
    const auto named = [](std::u16string name) {
        return [name](Control& control) {
            control.classOrdinal = 0;
            control.className = name;
        };
    };
    // The count of 9 matches pelk's controls, which leaves the first control's oversized creation
    // data as the only damage.
    Bytes longData =
        TemplateWriter().Extended(PelkControlsWith(1, [](Control& c) { c.extraBytes = 65535; }), 9);
    const struct {
        const char* name;
        Bytes library;
        // An empty value means the library can stand in. With missingControl the number is the id
        // the program needs, not the one the library has: a box moved from 1000 to 1010 is
        // reported as 1000. With no controls at all, the program's first, 1, is named.
        TranslationCheck expected;
    } cases[] = {
        {"the same template", pelk, {}},
        {"the same controls in a plain template", TemplateWriter().Plain(kPelkControls), {}},
        {"the same controls in another order", Extended({kPelkControls.rbegin(), kPelkControls.rend()}), {}},
        {"an edit class named in text, in capitals", Extended(PelkControlsWith(1000, named(u"EDIT"))), {}},
        {"translated texts and creation data",
         Extended(PelkControlsWith(1004,
                                   [](Control& c) {
                                       // A control is matched by id and class. Its text may
                                       // differ, as it must in a translation.
                                       c.text = u"Addieren";
                                       c.extraBytes = 0;
                                   })),
         {}},
        {"without the label that has no id", Extended(PelkControlsWithout(0xFFFFFFFF)), {}},
        {"without the \"+\" button",
         Extended(PelkControlsWithout(1004)),
         {TranslationFault::missingControl, 1004}},
        {"the first box at another id",
         Extended(PelkControlsWith(1000, [](Control& c) { c.id = 1010; })),
         {TranslationFault::missingControl, 1000}},
        {"\"+\" as a static",
         Extended(PelkControlsWith(1004, [](Control& c) { c.classOrdinal = kStatic; })),
         {TranslationFault::missingControl, 1004}},
        {"the first box of a class of its own",
         Extended(PelkControlsWith(1000, named(u"RichEdit20W"))),
         {TranslationFault::missingControl, 1000}},
        {"no controls at all", Extended({}), {TranslationFault::missingControl, 1}},
        {"the first control with 65535 bytes of creation data", longData, {TranslationFault::libraryDamaged}},
        {"65535 controls claimed",
         TemplateWriter().Extended(kPelkControls, 65535),
         {TranslationFault::libraryDamaged}},
        {"empty", {}, {TranslationFault::libraryDamaged}},
    };
    // The program's template is the first argument and the library's the second. The order
    // matters, since the program's controls are the ones looked for; those only the library has
    // are not named as missing.
    for (const auto& test : cases)
        EXPECT_EQ(winlib::CheckDialogTemplate(pelk, test.library), test.expected) << test.name;
}

// Every read is checked: a template cut anywhere, in either format, does not parse.
TEST(CheckDialogTemplate, TemplatesCutAnywhereAreDamaged) {
    // The program's side stays whole throughout, so the damage can only be the library's.
    const Bytes pelk = Extended(kPelkControls);
    for (const Bytes& library : {pelk, TemplateWriter().Plain(kPelkControls)}) {
        // Starts at 0 and stops one byte short of the full template. Each cut must be reported as
        // damage, not as a missing control, even where the controls before the cut are intact.
        for (std::size_t size = 0; size < library.size(); ++size) {
            const Bytes cut(library.begin(), library.begin() + static_cast<std::ptrdiff_t>(size));
            EXPECT_EQ(winlib::CheckDialogTemplate(pelk, cut),
                      TranslationCheck{TranslationFault::libraryDamaged})
                << "cut to " << size << " of " << library.size() << " bytes";
        }
    }
}

TEST(CheckDialogTemplate, TheProgramsOwnDamageIsNamedAsSuch) {
    const Bytes pelk = Extended(kPelkControls);
    // The last two bytes are the last control's creation-data size, so every control's id and
    // class can still be read and the template is damaged all the same.
    const Bytes cut(pelk.begin(), pelk.end() - 2);
    EXPECT_EQ(winlib::CheckDialogTemplate(cut, pelk), TranslationCheck{TranslationFault::programDamaged});
}

TEST(CheckStringBlock, LibraryBlocksAgainstThePrograms) {
    // Strings at places 0 and 2 of the block, as pelk's "not an integer" and "out of range" messages.
    const Bytes program = Block({3, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The full block takes 22 bytes. Dropping one leaves half of the last character, unlike a
    // block that ends cleanly after a string.
    Bytes cutInLastString = Block({3, 0, 5});
    cutInLastString.pop_back();
    const struct {
        const char* name;
        Bytes library;
        // With missingString the number is the string's place in the block, counted from 0. Only
        // places the program fills are required. An empty library block is thus not damaged, as an
        // empty template is, but lacks string 0.
        TranslationCheck expected;
    } cases[] = {
        {"the same strings, other lengths", Block({7, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), {}},
        {"more strings than the program's", Block({1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7}), {}},
        {"ending after its last string", Block({3, 0, 5}), {}},
        {"keeping one string and lacking another",
         Block({3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
         {TranslationFault::missingString, 2}},
        {"ending before a string of the program's", Block({3}), {TranslationFault::missingString, 2}},
        {"empty", {}, {TranslationFault::missingString, 0}},
        {"a length of 0xFFFF",
         [] {
             Bytes bytes = Block({3, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
             // String 0 takes bytes 0 to 8 and the empty string 1 the next two, so the length of
             // string 2 lies at 10. The lambda is called on the spot to patch the bytes inside the
             // table.
             bytes[10] = 0xFF, bytes[11] = 0xFF;
             return bytes;
         }(),
         {TranslationFault::libraryDamaged}},
        {"cut inside its last string", cutInLastString, {TranslationFault::libraryDamaged}},
        {"cut inside a length", Bytes{3, 0, 'a', 0, 'a', 0, 'a', 0, 0}, {TranslationFault::libraryDamaged}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(winlib::CheckStringBlock(program, test.library), test.expected) << test.name;
}

TEST(CheckStringBlock, TheProgramsOwnDamageIsNamedAsSuch) {
    // Claims 5 characters but holds one. The library's block is whole and has a string at place 0,
    // so the result can only refer to the program.
    const Bytes cut = {5, 0, 'a', 0};
    EXPECT_EQ(winlib::CheckStringBlock(cut, Block({4})), TranslationCheck{TranslationFault::programDamaged});
}

// The shipped libraries' resources as windres wrote them (the fuzzer's seeds, after their three-byte
// head): each stands in for every other language's.
Bytes ShippedResource(const std::string& language, const std::string& resource) {
    // Binary mode keeps the bytes unchanged on systems that translate line ends in text files.
    std::ifstream file(std::string(PELK_TRANSLATED_CORPUS) + "/pelk" + language + "-" + resource,
                       std::ios::binary);
    // The parentheses around the first argument keep this from being parsed as a function
    // declaration.
    Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that can't be opened reads as no bytes. The size check returns an empty result for it
    // and keeps begin() + 3 from passing the end.
    return bytes.size() < 3 ? Bytes() : Bytes(bytes.begin() + 3, bytes.end());
}

// Tries every ordered pair of the five languages, each with itself included: 25 checks for each
// resource.
TEST(CheckDialogTemplate, ShippedLibrariesStandInForEachOther) {
    const char* const languages[] = {"DEU", "ESN", "FRA", "JPN", "RUS"};
    for (const char* resource :
         {"dialog-100", "dialog-102", "strings-7", "strings-3843", "strings-3857", "strings-3858"}) {
        const bool isDialog = std::string(resource).starts_with("dialog");
        // Both checks have the same signature, so one function pointer serves for either kind of
        // resource.
        const auto check = isDialog ? winlib::CheckDialogTemplate : winlib::CheckStringBlock;
        for (const char* program : languages) {
            for (const char* library : languages) {
                const Bytes programBytes = ShippedResource(program, resource);
                // A program block without strings would require nothing of the library, so a lost
                // file could pass unnoticed. Each language takes its turn as the program, which
                // covers the library files too.
                ASSERT_FALSE(programBytes.empty()) << program << " " << resource;
                EXPECT_EQ(check(programBytes, ShippedResource(library, resource)), TranslationCheck{})
                    << library << " for " << program << ", " << resource;
            }
        }
    }
}

} // namespace
