// Reads the little-endian fields of a resource's raw bytes, failing the test on a short read.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

class ByteReader {
public:
    explicit ByteReader(std::span<const std::byte> bytes) : m_bytes(bytes) {}

    std::size_t Offset() const { return m_offset; }
    std::size_t Remaining() const { return m_bytes.size() - m_offset; }
    std::span<const std::byte> Bytes() const { return m_bytes; }

    std::uint8_t U8() { return static_cast<std::uint8_t>(Take(1)[0]); }
    // Low part first: each part is read in a statement of its own, so the order is fixed.
    std::uint16_t U16() {
        const unsigned low = U8();
        const unsigned high = U8();
        return static_cast<std::uint16_t>(low | high << 8);
    }
    std::uint32_t U32() {
        const std::uint32_t low = U16();
        const std::uint32_t high = U16();
        return low | high << 16;
    }

    std::wstring Text() {
        std::wstring result;
        for (wchar_t c = static_cast<wchar_t>(U16()); c != L'\0'; c = static_cast<wchar_t>(U16()))
            result += c;
        return result;
    }

    std::span<const std::byte> Take(std::size_t count) {
        if (count > Remaining())
            throw std::out_of_range("resource ends early at byte " + std::to_string(m_offset));
        auto part = m_bytes.subspan(m_offset, count);
        m_offset += count;
        return part;
    }

    // Skips to the next 32-bit boundary of the resource.
    void AlignTo32() { m_offset = std::min(m_bytes.size(), (m_offset + 3) & ~std::size_t{3}); }

private:
    std::span<const std::byte> m_bytes;
    std::size_t m_offset = 0;
};
