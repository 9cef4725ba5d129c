// Where a window stands on the screen, as the system reports it.
#pragma once

#include <windows.h>

namespace ui {

// The window's rectangle in screen coordinates, frame included.
RECT WindowRect(HWND window);
// The work area of the monitor nearest to the window.
RECT WorkArea(HWND window);

} // namespace ui
