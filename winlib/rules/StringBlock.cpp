/*
 * Fills the block's slots in order through one reader, whose failure is checked once after the
 * loop.
 */
#include "StringBlock.h"

namespace winlib {

std::optional<StringBlock> ReadStringBlock(std::span<const unsigned char> bytes) {
    ResourceReader reader(bytes);
    StringBlock block;
    for (BlockString& string : block) {
        string.lengthOffset = reader.Offset();
        // Continues rather than breaks, so later strings still record the end offset instead of 0.
        if (reader.AtEnd())
            continue;
        const std::uint16_t length = reader.Word();
        string.text = reader.Units(length);
    }
    if (reader.Failed())
        return std::nullopt;
    return block;
}

} // namespace winlib
