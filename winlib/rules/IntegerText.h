// Integer text: the integer fields' lenient read rule and "%d" write form, and the "%lx" form of traces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace winlib {

// Characters of a field that take part in a read: the field buffer holds 64 including the terminator.
inline constexpr std::size_t kFieldTextLimit = 63;

// Tells whether a character above U+00FF is white space; the system's classification decides.
using WideSpaceTest = bool (*)(wchar_t);

// Reads an integer the way the fields always have: leading white space, one optional sign, then
// ASCII digits accumulated modulo 2^32; anything after the digits is ignored. Empty when no digit
// follows the white space and sign.
std::optional<int> ParseInteger(std::wstring_view text, WideSpaceTest isWideSpace);

// Signed decimal form: minus sign for negatives, no plus sign, no leading zeros, no grouping.
std::wstring FormatInteger(int value);

// Lower-case hexadecimal form: no prefix, no leading zeros.
std::wstring FormatHexadecimal(std::uint64_t value);

} // namespace winlib
