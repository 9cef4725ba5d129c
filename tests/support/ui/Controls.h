// A window's text and controls, read and driven through messages with a bounded wait, so that the
// same calls serve a window of this thread and one of another process.
#pragma once

#include <windows.h>

#include <string>
#include <utility>

namespace ui {

// The text control of the system's message box: the one id of the box's controls that Windows and
// Wine both give it, and that tests may rely on; the icon and the buttons are found by what they are.
inline constexpr int kMessageBoxTextId = 0xFFFF;

std::wstring WindowText(HWND window);
std::wstring ItemText(HWND dialog, int id);
void SetItemText(HWND dialog, int id, const std::wstring& text);

// What a push button sends its dialog when clicked. It returns once the command has been handled
// or, when the command opens a modal window of its own, once that window's loop runs.
void Click(HWND dialog, int id);

// Returns once the window's thread has handled everything sent to it before.
void Settle(HWND window);

// Control id of the window that has the keyboard focus in that thread, or 0 when none has it.
int FocusedId(DWORD threadId);
// First and last character of an edit box's selection.
std::pair<int, int> Selection(HWND dialog, int id);

} // namespace ui
