// Finding a top-level window of a process by its class, owner and caption, or of a thread.
#pragma once

#include <windows.h>

#include <functional>

namespace ui {

// The first visible top-level window of the process of this class (null: any class) whose owner is
// `owner` (null: any owner) and, unless `caption` is null, whose caption is that text; null when none.
HWND FindTopLevel(DWORD processId, const wchar_t* className, HWND owner, const wchar_t* caption);
// The same, waited for within the patience.
HWND WaitForTopLevel(DWORD processId, const wchar_t* className, HWND owner, const wchar_t* caption);

// The first top-level window of the thread that `match` accepts; null when none.
HWND FindThreadWindow(DWORD threadId, const std::function<bool(HWND)>& match);
// How many top-level windows of the thread `match` accepts.
int CountThreadWindows(DWORD threadId, const std::function<bool(HWND)>& match);

} // namespace ui
