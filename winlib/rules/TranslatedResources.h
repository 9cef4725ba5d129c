// Whether a language library's dialog template or string block can stand in for the program's own,
// read from the resources' bytes alone (DialogTemplate.h, StringBlock.h).
#pragma once

#include <cstdint>
#include <span>

namespace winlib {

enum class TranslationFault : std::uint8_t {
    none,
    programDamaged, // the program's own resource does not parse: nothing can be compared with it
    libraryDamaged, // the library's template or a string runs past the end of its resource
    missingControl, // a control of the program's (its id and class) is not in the library's dialog
    missingString,  // a string the program has is empty or absent in the library's block
};

struct TranslationCheck {
    TranslationFault fault = TranslationFault::none;
    // The id of the missing control, or the place in its block (0 to 15) of the missing string.
    std::uint32_t item = 0;
    friend bool operator==(const TranslationCheck&, const TranslationCheck&) = default;
};

// A dialog template stands in for the program's when it parses within its bytes and holds each
// control of the program's that has an id of its own (not -1), with that id and class. Controls with
// the id -1 are labels the code never addresses; a translation may word them otherwise.
TranslationCheck CheckDialogTemplate(std::span<const unsigned char> program,
                                     std::span<const unsigned char> library);

// The library's string block stands in when every string lies inside it and each string that is
// non-empty in the program's is non-empty in it.
TranslationCheck CheckStringBlock(std::span<const unsigned char> program,
                                  std::span<const unsigned char> library);

} // namespace winlib
