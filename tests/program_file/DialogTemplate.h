// An extended dialog template read back field by field.
#pragma once

#include "ByteReader.h"

#include <vector>

struct DialogControl {
    std::uint32_t helpId, exStyle, style;
    std::int16_t x, y, cx, cy;
    std::uint32_t id;
    NameOrOrdinal windowClass, text;
    std::uint16_t creationDataBytes;
};

struct DialogTemplate {
    std::uint16_t version, signature;
    std::uint32_t helpId, exStyle, style;
    std::int16_t x, y, cx, cy;
    NameOrOrdinal menu, windowClass;
    std::wstring caption;
    std::uint16_t pointSize, weight;
    std::uint8_t italic, charSet;
    std::wstring typeface;
    std::vector<DialogControl> controls;
};

// Reads a template that starts with version 1 and the 0xFFFF signature and carries a font.
DialogTemplate ParseDialogTemplate(std::span<const std::byte> resource);
