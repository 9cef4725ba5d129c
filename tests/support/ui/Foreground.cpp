// Real key strokes go to the foreground window; this brings the window of another process there.
#include "Foreground.h"

#include "Wait.h"

namespace ui {

bool BringToFront(HWND window) {
    SetForegroundWindow(window);
    return WaitUntil([window] { return GetForegroundWindow() == window; });
}

} // namespace ui
