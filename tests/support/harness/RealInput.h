// Real key strokes and clicks from a test, each sent only once the window meant to take it is the
// foreground window: otherwise the input reaches another program's window (a click into a console
// with quick edit on freezes that console's program, the test runner).
#pragma once

#include <windows.h>

#include <initializer_list>

namespace harness {

// Brings the window to the foreground. When it does not come there the test is skipped on Windows,
// whose foreground lock keeps the foreground from a program that the user is not working with, and
// fails fatally under Wine, which has no such lock; returns false then. A modal script runs no further step
// once its test is skipped; callers return when the test IsSkipped().
bool InputReaches(HWND window);

// A key stroke to this thread's active window, which must be the foreground window; false when it
// was not sent.
bool PressKey(WORD key, std::initializer_list<WORD> modifiers = {});

// A left click in the middle of a control of this thread, whose active window must be the foreground
// window; false when it was not sent.
bool ClickWithMouse(HWND control);

} // namespace harness
