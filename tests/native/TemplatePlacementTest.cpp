// Reading a dialog template's style and position from its bytes, plain and extended.
#include "winlib/rules/TemplatePlacement.h"

#include <cstddef>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

using winlib::TemplatePlacement;

// style 0x10CC0044 (DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU ...), no extended
// style, 3 items, at x 7, y -2, 200 by 100.
const std::vector<unsigned char> kPlain = {0x44, 0x00, 0xCC, 0x10, 0x00, 0x00, 0x00, 0x00, 0x03,
                                           0x00, 0x07, 0x00, 0xFE, 0xFF, 0xC8, 0x00, 0x64, 0x00};

// Version 1, signature 0xFFFF, help id 0x12345678, no extended style, style 0x80C808C0 (DS_CENTER set),
// 5 items, at x 0x1234, y 0, 320 by 200.
const std::vector<unsigned char> kExtended = {0x01, 0x00, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12, 0x00,
                                              0x00, 0x00, 0x00, 0xC0, 0x08, 0xC8, 0x80, 0x05, 0x00,
                                              0x34, 0x12, 0x00, 0x00, 0x40, 0x01, 0xC8, 0x00};

std::vector<unsigned char> FirstBytes(const std::vector<unsigned char>& bytes, std::size_t count) {
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count)};
}

TEST(ReadTemplatePlacement, ReadsStyleAndPositionOfBothKinds) {
    EXPECT_EQ(winlib::ReadTemplatePlacement(kPlain), (TemplatePlacement{0x10CC0044u, 7, -2}));
    EXPECT_EQ(winlib::ReadTemplatePlacement(kExtended), (TemplatePlacement{0x80C808C0u, 0x1234, 0}));
}

TEST(ReadTemplatePlacement, TemplatesThatEndBeforeThePositionReadAsNothing) {
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
        std::optional<TemplatePlacement> expected;
    } cases[] = {
        {"empty", {}, std::nullopt},
        {"no signature", FirstBytes(kPlain, 3), std::nullopt},
        {"plain without its last position byte", FirstBytes(kPlain, 13), std::nullopt},
        {"plain up to its position", FirstBytes(kPlain, 14), TemplatePlacement{0x10CC0044u, 7, -2}},
        {"extended without its last position byte", FirstBytes(kExtended, 21), std::nullopt},
        {"extended up to its position", FirstBytes(kExtended, 22), TemplatePlacement{0x80C808C0u, 0x1234, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(winlib::ReadTemplatePlacement(c.bytes), c.expected) << c.name;
}

} // namespace
