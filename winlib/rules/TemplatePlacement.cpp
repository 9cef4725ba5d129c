#include "TemplatePlacement.h"

#include <cstddef>

namespace winlib {

namespace {

// Templates are little-endian whatever the machine; each byte is read on its own, in order.
std::uint32_t ReadLittleEndian(std::span<const unsigned char> bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i > 0; --i)
        value = (value << 8) | bytes[offset + i - 1];
    return value;
}

// An extended template starts with its version 1 and the signature 0xFFFF.
constexpr std::uint32_t kExtendedSignature = 0xFFFF;

} // namespace

std::optional<TemplatePlacement> ReadTemplatePlacement(std::span<const unsigned char> bytes) {
    if (bytes.size() < 4)
        return std::nullopt;
    const bool extended = ReadLittleEndian(bytes, 2, 2) == kExtendedSignature;
    const std::size_t styleAt = extended ? 12 : 0;
    const std::size_t xAt = extended ? 18 : 10;
    const std::size_t yAt = xAt + 2;
    if (bytes.size() < yAt + 2)
        return std::nullopt;

    TemplatePlacement placement;
    placement.style = ReadLittleEndian(bytes, styleAt, 4);
    placement.x = static_cast<std::int16_t>(ReadLittleEndian(bytes, xAt, 2));
    placement.y = static_cast<std::int16_t>(ReadLittleEndian(bytes, yAt, 2));
    return placement;
}

} // namespace winlib
