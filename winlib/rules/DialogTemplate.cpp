#include "DialogTemplate.h"

namespace winlib {

namespace {

constexpr std::uint16_t kOrdinalMark = 0xFFFF;
constexpr std::uint16_t kExtendedSignature = 0xFFFF;
constexpr std::uint32_t kSetFont = 0x40; // DS_SETFONT, also part of DS_SHELLFONT

NameOrOrdinal ReadNameOrOrdinal(ResourceReader& reader) {
    NameOrOrdinal field;
    field.offset = reader.Offset();
    ResourceReader peek = reader;
    if (peek.Word() == kOrdinalMark) {
        reader.Word();
        field.isOrdinal = true;
        field.ordinal = reader.Word();
    } else {
        field.text = reader.Text();
    }
    return field;
}

// The help id, extended style and style of a template or a control, in the order of its format.
template <class Item> void ReadStyles(ResourceReader& reader, bool extended, Item& item) {
    if (extended) {
        item.helpId = reader.Dword();
        item.exStyle = reader.Dword();
        item.style = reader.Dword();
    } else {
        item.style = reader.Dword();
        item.exStyle = reader.Dword();
    }
}

template <class Item> void ReadPlace(ResourceReader& reader, Item& item) {
    item.x = reader.SignedWord();
    item.y = reader.SignedWord();
    item.cx = reader.SignedWord();
    item.cy = reader.SignedWord();
}

DialogHeader ReadHeader(ResourceReader& reader) {
    DialogHeader header;
    ResourceReader signature = reader;
    signature.Word(); // the version of an extended template
    header.extended = signature.Word() == kExtendedSignature;
    if (header.extended) {
        header.version = reader.Word();
        reader.Word(); // the signature
    }
    ReadStyles(reader, header.extended, header);
    header.controlCountOffset = reader.Offset();
    header.controlCount = reader.Word();
    ReadPlace(reader, header);
    header.menu = ReadNameOrOrdinal(reader);
    header.windowClass = ReadNameOrOrdinal(reader);
    header.caption = reader.Text();
    header.hasFont = (header.style & kSetFont) != 0;
    if (header.hasFont) {
        header.pointSize = reader.Word();
        if (header.extended) {
            header.weight = reader.Word();
            header.italic = reader.Byte();
            header.charSet = reader.Byte();
        }
        header.typeface = reader.Text();
    }
    return header;
}

} // namespace

DialogTemplateReader::DialogTemplateReader(std::span<const unsigned char> bytes) : m_reader(bytes) {
    DialogHeader header = ReadHeader(m_reader);
    if (!m_reader.Failed())
        m_header = header;
}

std::optional<DialogControl> DialogTemplateReader::NextControl() {
    if (!m_header || m_reader.Failed() || m_controlsRead == m_header->controlCount)
        return std::nullopt;
    ++m_controlsRead;
    m_reader.AlignToDword();
    DialogControl control;
    control.offset = m_reader.Offset();
    ReadStyles(m_reader, m_header->extended, control);
    ReadPlace(m_reader, control);
    control.idOffset = m_reader.Offset();
    control.id = m_header->extended ? m_reader.Dword() : m_reader.Word();
    control.windowClass = ReadNameOrOrdinal(m_reader);
    control.title = ReadNameOrOrdinal(m_reader);
    control.creationDataOffset = m_reader.Offset();
    control.creationDataBytes = m_reader.Word();
    m_reader.Skip(control.creationDataBytes);
    if (m_reader.Failed())
        return std::nullopt;
    return control;
}

bool DialogTemplateIsWhole(std::span<const unsigned char> bytes) {
    DialogTemplateReader reader(bytes);
    while (reader.NextControl()) {
    }
    return !reader.Damaged();
}

} // namespace winlib
