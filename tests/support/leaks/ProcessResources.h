// What the test process holds of the window system and of memory, for checks that nothing leaks.
#pragma once

#include <cstddef>

namespace leaks {

struct GuiObjects {
    unsigned long user = 0;
    unsigned long gdi = 0;
    bool counted = false; // false: the system reports no counts, these are the fallback's
};

// GetGuiResources; where the system answers it with nothing (Wine), a count of this process's
// windows and menus and of the GDI objects behind the 16-bit handle values instead.
GuiObjects CountGuiObjects();

// Committed private memory of the process, in bytes.
std::size_t PrivateBytes();

} // namespace leaks
