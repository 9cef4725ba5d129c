// Real input through the system's input queue: key strokes and mouse clicks, as a user makes them.
// Real input goes to the foreground window, whichever program's it is, so each is sent only while
// the window meant to take it is the foreground window.
#pragma once

#include <windows.h>

#include <initializer_list>

namespace ui {

// A left click in the middle of a control, sent only while `foreground` is the foreground window;
// false when it was not sent.
bool ClickWithMouse(HWND control, HWND foreground);

// A key stroke with the modifiers held down around the key, sent only while `foreground` is the
// foreground window; false when it was not sent.
bool PressKey(HWND foreground, WORD key, std::initializer_list<WORD> modifiers = {});

} // namespace ui
