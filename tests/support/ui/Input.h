// Real input through the system's input queue: key strokes and mouse clicks, as a user makes them.
#pragma once

#include <windows.h>

#include <initializer_list>

namespace ui {

// A left click in the middle of a control.
void ClickWithMouse(HWND control);

// A key stroke with the modifiers held down around the key.
void PressKey(WORD key, std::initializer_list<WORD> modifiers = {});

} // namespace ui
