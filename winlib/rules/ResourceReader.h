// Reads the little-endian fields of a resource's bytes, failing for good at the first read past its
// end; what a failed read returns is zero or empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace winlib {

// A text of a resource, UTF-16 code units in the resource's own bytes, without its ending zero.
struct ResourceText {
    std::span<const unsigned char> bytes;

    std::size_t size() const { return bytes.size() / 2; }
    bool empty() const { return bytes.empty(); }
    char16_t operator[](std::size_t index) const {
        return static_cast<char16_t>(bytes[2 * index] | (bytes[2 * index + 1] << 8));
    }
};

class ResourceReader {
public:
    explicit ResourceReader(std::span<const unsigned char> bytes) : m_bytes(bytes) {}

    bool Failed() const { return m_failed; }
    bool AtEnd() const { return m_at == m_bytes.size(); }
    std::size_t Offset() const { return m_at; }

    std::uint16_t Word() {
        if (!Has(2))
            return 0;
        const auto value = static_cast<std::uint16_t>(m_bytes[m_at] | (m_bytes[m_at + 1] << 8));
        m_at += 2;
        return value;
    }

    std::int16_t SignedWord() { return static_cast<std::int16_t>(Word()); }

    std::uint32_t Dword() {
        const std::uint32_t low = Word();
        return low | (std::uint32_t{Word()} << 16);
    }

    std::uint8_t Byte() {
        if (!Has(1))
            return 0;
        return m_bytes[m_at++];
    }

    void Skip(std::size_t count) {
        if (Has(count))
            m_at += count;
    }

    // Items of a template start on a four-byte boundary of the template.
    void AlignToDword() { Skip((4 - m_at % 4) % 4); }

    // A text ended by a zero.
    ResourceText Text() {
        const std::size_t start = m_at;
        while (!m_failed && Word() != 0) {
        }
        return m_failed ? ResourceText{} : ResourceText{m_bytes.subspan(start, m_at - start - 2)};
    }

    // `count` UTF-16 code units, with no ending zero.
    ResourceText Units(std::size_t count) {
        const std::size_t start = m_at;
        if (count > (m_bytes.size() - m_at) / 2) {
            m_failed = true;
            return {};
        }
        m_at += 2 * count;
        return {m_bytes.subspan(start, 2 * count)};
    }

private:
    bool Has(std::size_t count) {
        if (m_failed || count > m_bytes.size() - m_at)
            m_failed = true;
        return !m_failed;
    }

    std::span<const unsigned char> m_bytes;
    std::size_t m_at = 0;
    bool m_failed = false;
};

} // namespace winlib
