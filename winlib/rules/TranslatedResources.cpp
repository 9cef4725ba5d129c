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

} // namespace

TranslationCheck CheckDialogTemplate(std::span<const unsigned char> program,
                                     std::span<const unsigned char> library) {
    if (!DialogTemplateIsWhole(library))
        return {TranslationFault::libraryDamaged};
    if (!DialogTemplateIsWhole(program))
        return {TranslationFault::programDamaged};
    DialogTemplateReader wanted(program);
    while (const auto control = wanted.NextControl()) {
        if (Addressed(control->id) && !HoldsControl(library, *control))
            return {TranslationFault::missingControl, control->id};
    }
    return {};
}

TranslationCheck CheckStringBlock(std::span<const unsigned char> program,
                                  std::span<const unsigned char> library) {
    const auto held = ReadStringBlock(library);
    if (!held)
        return {TranslationFault::libraryDamaged};
    const auto wanted = ReadStringBlock(program);
    if (!wanted)
        return {TranslationFault::programDamaged};
    for (unsigned index = 0; index < wanted->size(); ++index) {
        if (!(*wanted)[index].text.empty() && (*held)[index].text.empty())
            return {TranslationFault::missingString, index};
    }
    return {};
}

} // namespace winlib
