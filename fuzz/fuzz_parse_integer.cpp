// Fuzzes the integer read rule against an independent arbitrary-precision reading of the same text.
#include "winlib/rules/IntegerText.h"

#include "FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// The Unicode space separators and line/paragraph separators above U+00FF, as a system might class them.
bool IsUnicodeSpaceSeparator(wchar_t ch) {
    const auto code = static_cast<std::uint32_t>(ch);
    return code == 0x1680 || (code >= 0x2000 && code <= 0x200A) || code == 0x2028 || code == 0x2029 ||
           code == 0x202F || code == 0x205F || code == 0x3000;
}

// The white space a field skips: a fixed list up to U+00FF, the given test above it.
bool IsFieldSpace(std::uint32_t code, winlib::WideSpaceTest isWideSpace) {
    switch (code) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0xA0:
        return true;
    default:
        return code >= 0x100 && isWideSpace != nullptr && isWideSpace(static_cast<wchar_t>(code));
    }
}

// A natural number of any size, little-endian in 32-bit limbs.
class BigNumber {
public:
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (auto& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product & 0xFFFFFFFFu);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
    std::uint32_t LowBits() const { return limbs_.empty() ? 0 : limbs_.front(); }

private:
    std::vector<std::uint32_t> limbs_;
};

// The exact reading of the text: white space, at most one sign, ASCII digits taken as one exact
// number, then reduced modulo 2^32, negated after a minus, and read as two's complement.
std::optional<int> ReadExactly(const std::wstring& text, winlib::WideSpaceTest isWideSpace) {
    std::size_t at = 0;
    while (at < text.size() && IsFieldSpace(static_cast<std::uint32_t>(text[at]), isWideSpace))
        ++at;
    bool minus = false;
    if (at < text.size() && (text[at] == L'+' || text[at] == L'-')) {
        minus = text[at] == L'-';
        ++at;
    }
    BigNumber number;
    bool anyDigit = false;
    for (; at < text.size() && text[at] >= L'0' && text[at] <= L'9'; ++at) {
        number.MultiplyAdd(10, static_cast<std::uint32_t>(text[at] - L'0'));
        anyDigit = true;
    }
    if (!anyDigit)
        return std::nullopt;
    std::int64_t residue = number.LowBits();
    if (minus && residue != 0)
        residue = (std::int64_t{1} << 32) - residue;
    if (residue >= (std::int64_t{1} << 31))
        residue -= std::int64_t{1} << 32;
    return static_cast<int>(residue);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring text = fuzz::WideUnits(data, size);

    for (const winlib::WideSpaceTest isWideSpace :
         {winlib::WideSpaceTest{nullptr}, &IsUnicodeSpaceSeparator}) {
        const auto parsed = winlib::ParseInteger(text, isWideSpace);
        fuzz::Check(parsed == ReadExactly(text, isWideSpace), "parse agrees with the exact reading");
        if (!parsed)
            continue;
        const std::wstring written = winlib::FormatInteger(*parsed);
        fuzz::Check(written == std::to_wstring(*parsed), "written form is plain %d");
        fuzz::Check(winlib::ParseInteger(written, nullptr) == parsed, "written form reads back");
    }
    return 0;
}
