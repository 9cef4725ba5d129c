// A text that a rule read from a resource, as a string to compare with a literal.
#pragma once

#include "winlib/rules/ResourceReader.h"

#include <cstddef>

namespace resource_bytes {

// String is std::u16string, or std::wstring where wchar_t is UTF-16 (Windows).
template <class String> String TextOf(winlib::ResourceText text) {
    String units;
    for (std::size_t i = 0; i < text.size(); ++i)
        units += static_cast<typename String::value_type>(text[i]);
    return units;
}

} // namespace resource_bytes
