// Finding a top-level window of a process by its class, owner and caption.
#pragma once

#include <windows.h>

namespace ui {

// The first visible top-level window of the process with this class whose owner is `owner`
// (null: any owner) and, unless `caption` is null, whose caption is that text; null when none.
HWND FindTopLevel(DWORD processId, const wchar_t* className, HWND owner, const wchar_t* caption);
// The same, waited for within the patience.
HWND WaitForTopLevel(DWORD processId, const wchar_t* className, HWND owner, const wchar_t* caption);

} // namespace ui
