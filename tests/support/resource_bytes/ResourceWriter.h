// Dialog templates and string blocks written byte by byte as the system reads them, independently
// of the rules that read them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace resource_bytes {

using Bytes = std::vector<unsigned char>;

constexpr std::uint16_t kButton = 0x0080;
constexpr std::uint16_t kEdit = 0x0081;
constexpr std::uint16_t kStatic = 0x0082;

struct Control {
    std::uint32_t id;
    std::uint16_t classOrdinal; // 0: the class is named by `className`
    std::u16string className = {};
    std::u16string text = u"x";
    std::uint16_t extraBytes = 0;
    std::uint16_t textOrdinal = 0; // non-zero: the text is this number, as an icon's
};

// Writes one dialog template; each control's style is 0x50010000, its place (1, 2) and size (3, 4).
class TemplateWriter {
public:
    Bytes Extended(const std::vector<Control>& controls, std::uint16_t claimedCount) {
        Word(1);
        Word(0xFFFF);
        Dword(0);          // help id
        Dword(0);          // extended style
        Dword(0x80C800C8); // DS_SETFONT | DS_FIXEDSYS | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
        Header(claimedCount);
        Word(8);
        Word(400);
        Word(0); // italic, character set
        Text(u"MS Shell Dlg");
        for (const Control& control : controls) {
            Align();
            Dword(0);
            Dword(0);
            Dword(0x50010000);
            Word(1), Word(2), Word(3), Word(4);
            Dword(control.id);
            Item(control);
        }
        return m_bytes;
    }

    Bytes Plain(const std::vector<Control>& controls) {
        Dword(0x80C80048); // WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_FIXEDSYS
        Dword(0);
        Header(static_cast<std::uint16_t>(controls.size()));
        Word(8);
        Text(u"MS Shell Dlg");
        for (const Control& control : controls) {
            Align();
            Dword(0x50010000);
            Dword(0);
            Word(1), Word(2), Word(3), Word(4);
            Word(static_cast<std::uint16_t>(control.id));
            Item(control);
        }
        return m_bytes;
    }

private:
    void Header(std::uint16_t count) {
        Word(count);
        Word(0), Word(0), Word(378), Word(258);
        Word(0); // no menu
        Word(0); // the system's dialog class
        Text(u"pelk");
    }
    void Item(const Control& control) {
        if (control.classOrdinal != 0) {
            Word(0xFFFF);
            Word(control.classOrdinal);
        } else {
            Text(control.className);
        }
        if (control.textOrdinal != 0) {
            Word(0xFFFF);
            Word(control.textOrdinal);
        } else {
            Text(control.text);
        }
        Word(control.extraBytes);
    }
    void Word(std::uint16_t value) {
        m_bytes.push_back(static_cast<unsigned char>(value & 0xFF));
        m_bytes.push_back(static_cast<unsigned char>(value >> 8));
    }
    void Dword(std::uint32_t value) {
        Word(static_cast<std::uint16_t>(value & 0xFFFF));
        Word(static_cast<std::uint16_t>(value >> 16));
    }
    void Text(const std::u16string& text) {
        for (const char16_t unit : text)
            Word(unit);
        Word(0);
    }
    void Align() {
        while (m_bytes.size() % 4 != 0)
            m_bytes.push_back(0);
    }
    Bytes m_bytes;
};

// A block of sixteen strings: each a length and its characters; the texts here are one letter each.
inline Bytes Block(const std::vector<std::uint16_t>& lengths) {
    Bytes bytes;
    for (const std::uint16_t length : lengths) {
        bytes.push_back(static_cast<unsigned char>(length & 0xFF));
        bytes.push_back(static_cast<unsigned char>(length >> 8));
        for (std::uint16_t i = 0; i < length; ++i) {
            bytes.push_back('a');
            bytes.push_back(0);
        }
    }
    return bytes;
}

} // namespace resource_bytes
