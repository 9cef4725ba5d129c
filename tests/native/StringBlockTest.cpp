// The string-block reader: each string's length at its offset, a block that ends early, and a string
// that runs past the block's end.
#include "winlib/rules/StringBlock.h"

#include "resource_bytes/ResourceWriter.h"
#include "resource_bytes/TextOf.h"

#include <cstddef>
#include <string>

#include <gtest/gtest.h>

namespace {

using resource_bytes::Block;
using resource_bytes::Bytes;
using resource_bytes::TextOf;

// Each string is a 16-bit length and then that many 16-bit characters, with no terminator. Lengths
// 3, 0 and 5 therefore lie at 0, 8 and 10, and the block ends at 22. Places after the end, such as
// 3 and 15, read as empty strings whose length offset is that end.
TEST(ReadStringBlock, FindsEachStringAndWhereItsLengthLies) {
    const Bytes bytes = Block({3, 0, 5});
    const auto block = winlib::ReadStringBlock(bytes);
    ASSERT_TRUE(block.has_value());
    const struct {
        std::size_t index, lengthOffset;
        std::u16string text;
    } expected[] = {
        {0, 0, u"aaa"}, {1, 8, u""}, {2, 10, u"aaaaa"}, {3, 22, u""}, {15, 22, u""},
    };
    for (const auto& want : expected) {
        EXPECT_EQ((*block)[want.index].lengthOffset, want.lengthOffset) << "string " << want.index;
        EXPECT_EQ(TextOf<std::u16string>((*block)[want.index].text), want.text) << "string " << want.index;
    }
}

TEST(ReadStringBlock, RefusesAStringPastTheEnd) {
    Bytes lengthPastEnd = Block({3, 0, 5});
    // Bytes 8 and 9 hold the second string's length, 0 until now. It then claims 131070 bytes of
    // text where 12 are left.
    lengthPastEnd[8] = 0xFF, lengthPastEnd[9] = 0xFF;
    Bytes cutInLastString = Block({3, 0, 5});
    cutInLastString.pop_back();
    // A block may end between two strings but not inside one: the last case has a single byte at
    // 8, half a length.
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"a length of 0xFFFF", lengthPastEnd},
        {"cut inside its last string", cutInLastString},
        {"cut inside a length", Bytes{3, 0, 'a', 0, 'a', 0, 'a', 0, 0}},
    };
    for (const auto& test : cases)
        EXPECT_FALSE(winlib::ReadStringBlock(test.bytes).has_value()) << test.name;
}

} // namespace
