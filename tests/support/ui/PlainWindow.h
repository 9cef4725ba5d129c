// A plain Win32 window with a window procedure of the test's own, destroyed with its owner object.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace ui {

using OwnedWindow = std::unique_ptr<std::remove_pointer_t<HWND>, decltype(&DestroyWindow)>;

// Registers `className` for `procedure` in this program (once; later calls find it registered) and
// creates a window of it with `style` at `place` (left, top, width, height), under `parent`.
OwnedWindow CreatePlainWindow(const wchar_t* className, WNDPROC procedure, DWORD style, RECT place,
                              HWND parent, const wchar_t* text = L"");

} // namespace ui
