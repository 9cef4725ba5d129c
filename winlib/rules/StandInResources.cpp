#include "StandInResources.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace winlib {

namespace {

// Reads little-endian words from a resource, failing for good at the first read past its end.
class ResourceReader {
public:
    explicit ResourceReader(std::span<const unsigned char> bytes) : m_bytes(bytes) {}

    bool Failed() const { return m_failed; }
    bool AtEnd() const { return m_at == m_bytes.size(); }

    std::uint16_t Word() {
        if (!Has(2))
            return 0;
        const auto value = static_cast<std::uint16_t>(m_bytes[m_at] | (m_bytes[m_at + 1] << 8));
        m_at += 2;
        return value;
    }

    std::uint32_t Dword() {
        const std::uint32_t low = Word();
        return low | (std::uint32_t{Word()} << 16);
    }

    void Skip(std::size_t count) {
        if (Has(count))
            m_at += count;
    }

    // Items of a template start on a four-byte boundary of the template.
    void AlignToDword() { Skip((4 - m_at % 4) % 4); }

    // Reads a text ended by a zero; its characters without the zero.
    std::span<const unsigned char> Text() {
        const std::size_t start = m_at;
        while (!m_failed && Word() != 0) {
        }
        return m_failed ? std::span<const unsigned char>() : m_bytes.subspan(start, m_at - start - 2);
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

// A control's class: one of the system's by number, or a class name.
struct ControlClass {
    bool isOrdinal = false;
    std::uint16_t ordinal = 0;
    std::span<const unsigned char> name;
};

// A field that is either the number after 0xFFFF or a text ended by a zero.
ControlClass NameOrOrdinal(ResourceReader& reader) {
    ResourceReader peek = reader;
    if (peek.Word() == 0xFFFF) {
        reader.Word();
        return {true, reader.Word(), {}};
    }
    return {false, 0, reader.Text()};
}

// The system's classes that a template may name by number.
constexpr std::array<std::u16string_view, 6> kSystemClasses = {u"Button",  u"Edit",      u"Static",
                                                               u"ListBox", u"ScrollBar", u"ComboBox"};
constexpr std::uint16_t kFirstSystemClass = 0x0080;

// Class names compare without regard to the case of ASCII letters, as the system compares them.
unsigned Folded(unsigned unit) { return unit >= u'a' && unit <= u'z' ? unit - (u'a' - u'A') : unit; }

unsigned UnitAt(std::span<const unsigned char> name, std::size_t index) {
    return name[2 * index] | (name[2 * index + 1] << 8);
}

bool NameIs(std::span<const unsigned char> name, std::u16string_view expected) {
    if (name.size() != expected.size() * 2)
        return false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (Folded(UnitAt(name, i)) != Folded(expected[i]))
            return false;
    }
    return true;
}

bool SameName(std::span<const unsigned char> a, std::span<const unsigned char> b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size() / 2; ++i) {
        if (Folded(UnitAt(a, i)) != Folded(UnitAt(b, i)))
            return false;
    }
    return true;
}

// A system class named in text is the same class as its number.
ControlClass Normalised(ControlClass control) {
    for (std::size_t i = 0; i < kSystemClasses.size(); ++i) {
        if (NameIs(control.name, kSystemClasses[i]))
            return {true, static_cast<std::uint16_t>(kFirstSystemClass + i), {}};
    }
    return control;
}

// Two classes are the same when both are the same system class, or both carry the same name.
bool SameClass(ControlClass a, ControlClass b) {
    a = Normalised(a);
    b = Normalised(b);
    if (a.isOrdinal != b.isOrdinal)
        return false;
    return a.isOrdinal ? a.ordinal == b.ordinal : SameName(a.name, b.name);
}

struct Control {
    std::uint32_t id = 0;
    ControlClass controlClass;
};

// Whether a control has an id the code can address: -1 is every unaddressed label's, as a word in a
// plain template and as a double word in an extended one.
bool Addressed(std::uint32_t id) { return id != 0xFFFF && id != 0xFFFFFFFF; }

constexpr std::uint16_t kExtendedSignature = 0xFFFF;
constexpr std::uint32_t kSetFont = 0x40; // DS_SETFONT, also part of DS_SHELLFONT

// Walks every control of a template, handing each to `visit`; false when the template does not
// parse within its bytes.
template <class Visit> bool ForEachControl(std::span<const unsigned char> bytes, Visit visit) {
    ResourceReader reader(bytes);
    ResourceReader signature = reader;
    signature.Word(); // the version of an extended template
    const bool extended = signature.Word() == kExtendedSignature;
    std::uint32_t style = 0;
    if (extended) {
        reader.Skip(12); // version, signature, help id, extended style
        style = reader.Dword();
    } else {
        style = reader.Dword();
        reader.Skip(4); // extended style
    }
    const std::uint16_t count = reader.Word();
    reader.Skip(8);        // position and size
    NameOrOrdinal(reader); // menu
    NameOrOrdinal(reader); // window class
    reader.Text();         // caption
    if ((style & kSetFont) != 0) {
        reader.Skip(extended ? 6 : 2); // point size, and weight, italic and character set
        reader.Text();                 // typeface
    }
    for (std::uint16_t index = 0; index < count && !reader.Failed(); ++index) {
        reader.AlignToDword();
        Control control;
        if (extended) {
            reader.Skip(20); // help id, extended style, style, position and size
            control.id = reader.Dword();
        } else {
            reader.Skip(16); // style, extended style, position and size
            control.id = reader.Word();
        }
        control.controlClass = NameOrOrdinal(reader);
        NameOrOrdinal(reader); // text
        const std::uint16_t extraBytes = reader.Word();
        reader.Skip(extraBytes);
        if (!reader.Failed())
            visit(control);
    }
    return !reader.Failed();
}

// Which of a block's sixteen strings are non-empty, one bit each; nothing when one runs past the end.
std::optional<std::uint16_t> FilledStrings(std::span<const unsigned char> bytes) {
    ResourceReader reader(bytes);
    std::uint16_t filled = 0;
    for (unsigned index = 0; index < 16 && !reader.AtEnd(); ++index) {
        const std::uint16_t length = reader.Word();
        reader.Skip(std::size_t{length} * 2);
        if (length != 0)
            filled = static_cast<std::uint16_t>(filled | (1u << index));
    }
    if (reader.Failed())
        return std::nullopt;
    return filled;
}

} // namespace

StandInCheck CheckDialogTemplate(std::span<const unsigned char> program,
                                 std::span<const unsigned char> library) {
    if (!ForEachControl(library, [](const Control&) {}))
        return {StandInFault::libraryDamaged};
    StandInCheck check;
    const bool programParses = ForEachControl(program, [&](const Control& wanted) {
        if (check.fault != StandInFault::none || !Addressed(wanted.id))
            return;
        bool found = false;
        ForEachControl(library, [&](const Control& control) {
            found =
                found || (control.id == wanted.id && SameClass(control.controlClass, wanted.controlClass));
        });
        if (!found)
            check = {StandInFault::missingControl, wanted.id};
    });
    return programParses ? check : StandInCheck{StandInFault::programDamaged};
}

StandInCheck CheckStringBlock(std::span<const unsigned char> program,
                              std::span<const unsigned char> library) {
    const auto held = FilledStrings(library);
    if (!held)
        return {StandInFault::libraryDamaged};
    const auto wanted = FilledStrings(program);
    if (!wanted)
        return {StandInFault::programDamaged};
    for (unsigned index = 0; index < 16; ++index) {
        if ((*wanted >> index & 1u) != 0 && (*held >> index & 1u) == 0)
            return {StandInFault::missingString, index};
    }
    return {};
}

} // namespace winlib
