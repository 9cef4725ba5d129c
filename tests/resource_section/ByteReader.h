// Reads the little-endian fields of a resource's raw bytes, failing the test on a short read.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>

// A name-or-ordinal field of a template: 0xFFFF then a number, or a zero-terminated text.
using NameOrOrdinal = std::variant<std::uint16_t, std::wstring>;

class ByteReader {
public:
    explicit ByteReader(std::span<const std::byte> bytes) : m_bytes(bytes) {}

    std::size_t offset() const { return m_offset; }
    std::size_t remaining() const { return m_bytes.size() - m_offset; }
    std::span<const std::byte> bytes() const { return m_bytes; }

    std::uint8_t u8() { return static_cast<std::uint8_t>(take(1)[0]); }
    // Low part first: each part is read in a statement of its own, so the order is fixed.
    std::uint16_t u16() {
        const unsigned low = u8();
        const unsigned high = u8();
        return static_cast<std::uint16_t>(low | high << 8);
    }
    std::uint32_t u32() {
        const std::uint32_t low = u16();
        const std::uint32_t high = u16();
        return low | high << 16;
    }
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }

    std::wstring text() {
        std::wstring result;
        for (wchar_t c = static_cast<wchar_t>(u16()); c != L'\0'; c = static_cast<wchar_t>(u16()))
            result += c;
        return result;
    }

    NameOrOrdinal nameOrOrdinal() {
        if (peekU16() == 0xFFFF) {
            u16();
            return u16();
        }
        return text();
    }

    std::span<const std::byte> take(std::size_t count) {
        if (count > remaining())
            throw std::out_of_range("resource ends early at byte " + std::to_string(m_offset));
        auto part = m_bytes.subspan(m_offset, count);
        m_offset += count;
        return part;
    }

    // Skips to the next 32-bit boundary of the resource.
    void alignTo32() { m_offset = std::min(m_bytes.size(), (m_offset + 3) & ~std::size_t{3}); }

private:
    std::uint16_t peekU16() const {
        ByteReader copy = *this;
        return copy.u16();
    }

    std::span<const std::byte> m_bytes;
    std::size_t m_offset = 0;
};
