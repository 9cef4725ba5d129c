// A string-table block read from a resource's bytes: sixteen strings, each a length and that many
// UTF-16 characters. A block may end early, leaving the strings after its end empty.
#pragma once

#include "ResourceReader.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>

namespace winlib {

struct BlockString {
    std::size_t lengthOffset = 0; // of its length in the block; the block's size when it ended before
    ResourceText text;
};

using StringBlock = std::array<BlockString, 16>;

// The block's strings, or nothing when one runs past the end of its bytes.
std::optional<StringBlock> ReadStringBlock(std::span<const unsigned char> bytes);

} // namespace winlib
