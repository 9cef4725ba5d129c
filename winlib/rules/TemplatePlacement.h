// Where a dialog template places its dialog: the style and position read from its bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace winlib {

struct TemplatePlacement {
    std::uint32_t style = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    friend bool operator==(const TemplatePlacement&, const TemplatePlacement&) = default;
};

// Reads a plain or an extended dialog template; nothing when the bytes end before the position.
std::optional<TemplatePlacement> ReadTemplatePlacement(std::span<const unsigned char> bytes);

} // namespace winlib
