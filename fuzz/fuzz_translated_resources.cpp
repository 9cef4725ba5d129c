// Fuzzes the check of a language library's dialog templates and string blocks with arbitrary bytes.
// The input: one byte choosing the kind (even: a dialog template, odd: a string block), two bytes
// giving where a copy of the resource is cut (little-endian), then the resource.
#include "winlib/rules/DialogTemplate.h"
#include "winlib/rules/TranslatedResources.h"

#include "FuzzSupport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

using winlib::TranslationFault;

// Whether every string of a block lies inside it, walked by a plain scan of its own.
bool StringsInside(std::span<const unsigned char> block) {
    std::size_t at = 0;
    for (int index = 0; index < 16 && at < block.size(); ++index) {
        if (block.size() - at < 2)
            return false;
        const std::size_t length = block[at] | (block[at + 1] << 8);
        at += 2;
        if ((block.size() - at) / 2 < length)
            return false;
        at += 2 * length;
    }
    return true;
}

// Each control the reader hands out lies inside the template, after the one before it.
void CheckControlsInside(std::span<const unsigned char> resource) {
    winlib::DialogTemplateReader reader(resource);
    std::size_t end = 0;
    while (const auto control = reader.NextControl()) {
        fuzz::Check(control->offset >= end && control->idOffset < control->windowClass.offset &&
                        control->windowClass.offset < control->title.offset &&
                        control->title.offset < control->creationDataOffset,
                    "a control's fields follow each other after the control before it");
        end = control->creationDataOffset + 2 + control->creationDataBytes;
        fuzz::Check(end <= resource.size(), "a control ends inside its template");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const bool isDialog = data[0] % 2 == 0;
    const std::size_t cutAt = std::min<std::size_t>(data[1] | (data[2] << 8), size - 3);
    // Copies of exactly their size, so that the sanitizer sees any read past either end.
    const std::vector<unsigned char> resource(data + 3, data + size);
    const std::vector<unsigned char> cut(resource.begin(),
                                         resource.begin() + static_cast<std::ptrdiff_t>(cutAt));

    const auto check = isDialog ? winlib::CheckDialogTemplate : winlib::CheckStringBlock;
    const auto itself = check(resource, resource).fault;
    fuzz::Check(itself == TranslationFault::none || itself == TranslationFault::libraryDamaged,
                "a resource stands in for itself unless it is damaged");
    if (isDialog) {
        CheckControlsInside(resource);
        fuzz::Check(winlib::DialogTemplateIsWhole(resource) == (itself == TranslationFault::none),
                    "a template stands in for itself exactly when it is whole");
    } else {
        fuzz::Check((itself == TranslationFault::none) == StringsInside(resource),
                    "a block is damaged exactly when a string runs past its end");
    }
    if (itself == TranslationFault::none) {
        // What a cut copy still holds, it holds whole: either it parses and has every control and
        // string, or it is damaged.
        const auto ofCut = check(resource, cut).fault;
        fuzz::Check(ofCut == TranslationFault::none || ofCut == TranslationFault::libraryDamaged ||
                        (!isDialog && ofCut == TranslationFault::missingString),
                    "a cut copy is whole, damaged, or for strings ends before one");
        fuzz::Check(check(cut, resource).fault != TranslationFault::libraryDamaged,
                    "a whole resource is never called damaged");
    }
    return 0;
}
