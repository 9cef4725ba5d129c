// The HTML Help library, loaded at the first help request and kept until the process ends, when its
// viewer windows are closed before it is released.
#pragma once

#include <windows.h>

namespace winlib::detail {

// Calls the library's HtmlHelpW; null when the library or its entry cannot be had. A failed load is
// forgotten, so the next request tries again.
HWND CallHtmlHelp(HWND caller, LPCWSTR file, UINT command, DWORD_PTR data);

} // namespace winlib::detail
