// The module that dialog templates, strings and icons are loaded from: the program, or its
// language library once one is found.
#pragma once

#include <windows.h>

namespace winlib::detail {

void SetResourceModule(HINSTANCE module);

} // namespace winlib::detail
