// The language resource library: a library of resources beside the program, named after a locale.
#pragma once

#include <windows.h>

namespace winlib::detail {

// The first candidate locale's library beside `program` that loads and holds every dialog, icon
// and string of the program, each dialog with the program's controls and each resource whole (in the
// candidate's language, for a candidate named after one), mapped for its resources only; null when
// there is none, with a debugger line for each library passed over. The caller frees it.
HMODULE LoadLanguageLibrary(HINSTANCE program);

} // namespace winlib::detail
