// Wide text made printable for failure messages.
#include "Narrow.h"

#include <cstdio>

namespace harness {

std::string Narrow(const std::wstring& text) {
    std::string narrow;
    for (const wchar_t ch : text) {
        if (ch >= 0x20 && ch < 0x7F) {
            narrow.push_back(static_cast<char>(ch));
        } else {
            char escaped[12];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(ch));
            narrow += escaped;
        }
    }
    return narrow;
}

} // namespace harness
