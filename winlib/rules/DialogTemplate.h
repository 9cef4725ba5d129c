// A dialog template, plain (DLGTEMPLATE) or extended (DLGTEMPLATEEX; windres writes DIALOGEX so),
// read field by field from a resource's bytes, each read checked against the resource's end. The
// reader keeps no copy: its texts point into the bytes it was given.
#pragma once

#include "ResourceReader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace winlib {

// A field that is either a number (0xFFFF, then the number) or a text ended by a zero.
struct NameOrOrdinal {
    std::size_t offset = 0; // of the field in the template
    bool isOrdinal = false;
    std::uint16_t ordinal = 0;
    ResourceText text;
};

struct DialogHeader {
    bool extended = false;
    std::uint16_t version = 0; // of an extended template, 1; none in a plain one
    std::uint32_t helpId = 0;  // none in a plain template
    std::uint32_t exStyle = 0;
    std::uint32_t style = 0;
    std::size_t controlCountOffset = 0;
    std::uint16_t controlCount = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    NameOrOrdinal menu;
    NameOrOrdinal windowClass;
    ResourceText caption;
    // The font, present when the style has DS_SETFONT; weight, italic and character set only in an
    // extended template.
    bool hasFont = false;
    std::uint16_t pointSize = 0;
    std::uint16_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t charSet = 0;
    ResourceText typeface;
};

struct DialogControl {
    std::size_t offset = 0; // where the control starts, on its four-byte boundary
    std::uint32_t helpId = 0;
    std::uint32_t exStyle = 0;
    std::uint32_t style = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    // A word in a plain template, a double word in an extended one.
    std::size_t idOffset = 0;
    std::uint32_t id = 0;
    NameOrOrdinal windowClass;
    NameOrOrdinal title;
    std::size_t creationDataOffset = 0; // of the word that counts its bytes
    std::uint16_t creationDataBytes = 0;
};

class DialogTemplateReader {
public:
    // Reads the header at once; the controls follow one by one.
    explicit DialogTemplateReader(std::span<const unsigned char> bytes);

    // The header, or nothing when it runs past the end.
    const std::optional<DialogHeader>& Header() const { return m_header; }

    // The next control; nothing after the last one, or from the first one that runs past the end.
    std::optional<DialogControl> NextControl();

    // Whether a read so far has run past the end: the header, or a control read.
    bool Damaged() const { return m_reader.Failed(); }

private:
    ResourceReader m_reader;
    std::optional<DialogHeader> m_header;
    std::uint16_t m_controlsRead = 0;
};

// Whether the whole template, header and every control it claims, lies within its bytes.
bool DialogTemplateIsWhole(std::span<const unsigned char> bytes);

} // namespace winlib
