// Real key strokes go to the foreground window; this brings the window of another process there.
#pragma once

#include <windows.h>

namespace ui {

// False when the window has not become the foreground window within the patience.
bool BringToFront(HWND window);

} // namespace ui
