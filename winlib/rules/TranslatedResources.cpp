#include "TranslatedResources.h"

#include "DialogTemplate.h"
#include "StringBlock.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace winlib {

namespace {

// The system's classes that a template may name by number.
constexpr std::array<std::u16string_view, 6> kSystemClasses = {u"Button",  u"Edit",      u"Static",
                                                               u"ListBox", u"ScrollBar", u"ComboBox"};
constexpr std::uint16_t kFirstSystemClass = 0x0080;

// Class names compare without regard to the case of ASCII letters, as the system compares them.
char16_t Folded(char16_t unit) {
    return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - (u'a' - u'A')) : unit;
}

template <class Text> bool SameName(ResourceText name, const Text& expected) {
    if (name.size() != expected.size())
        return false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (Folded(name[i]) != Folded(expected[i]))
            return false;
    }
    return true;
}

// A system class named in text is the same class as its number.
NameOrOrdinal Normalised(NameOrOrdinal controlClass) {
    if (controlClass.isOrdinal)
        return controlClass;
    for (std::size_t i = 0; i < kSystemClasses.size(); ++i) {
        if (SameName(controlClass.text, kSystemClasses[i]))
            return {controlClass.offset, true, static_cast<std::uint16_t>(kFirstSystemClass + i), {}};
    }
    return controlClass;
}

// Two classes are the same when both are the same system class, or both carry the same name.
bool SameClass(NameOrOrdinal a, NameOrOrdinal b) {
    a = Normalised(a);
    b = Normalised(b);
    if (a.isOrdinal != b.isOrdinal)
        return false;
    return a.isOrdinal ? a.ordinal == b.ordinal : SameName(a.text, b.text);
}

// Whether a control has an id the code can address: -1 is every unaddressed label's, as a word in a
// plain template and as a double word in an extended one.
bool Addressed(std::uint32_t id) { return id != 0xFFFF && id != 0xFFFFFFFF; }

bool HoldsControl(std::span<const unsigned char> bytes, const DialogControl& wanted) {
    DialogTemplateReader reader(bytes);
    while (const auto control = reader.NextControl()) {
        if (control->id == wanted.id && SameClass(control->windowClass, wanted.windowClass))
            return true;
    }
    return false;
}

// Which of a block's sixteen strings are non-empty, one bit each; nothing when one runs past the end.
std::optional<std::uint16_t> FilledStrings(std::span<const unsigned char> bytes) {
    const auto block = ReadStringBlock(bytes);
    if (!block)
        return std::nullopt;
    std::uint16_t filled = 0;
    for (unsigned index = 0; index < block->size(); ++index) {
        if (!(*block)[index].text.empty())
            filled = static_cast<std::uint16_t>(filled | (1u << index));
    }
    return filled;
}

} // namespace

StandInCheck CheckDialogTemplate(std::span<const unsigned char> program,
                                 std::span<const unsigned char> library) {
    if (!DialogTemplateIsWhole(library))
        return {StandInFault::libraryDamaged};
    StandInCheck check;
    DialogTemplateReader wanted(program);
    while (const auto control = wanted.NextControl()) {
        if (check.fault == StandInFault::none && Addressed(control->id) && !HoldsControl(library, *control))
            check = {StandInFault::missingControl, control->id};
    }
    return wanted.Damaged() ? StandInCheck{StandInFault::programDamaged} : check;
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
