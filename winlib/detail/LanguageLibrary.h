// The language resource library: a library of resources beside the program, named after a locale.
#pragma once

#include <windows.h>

namespace winlib::detail {

// The first candidate locale's library beside `program` that loads and holds every dialog, icon
// and string of the program (in the candidate's language, for a candidate named after one),
// mapped for its resources only; null when there is none. The caller frees it.
HMODULE LoadLanguageLibrary(HINSTANCE program);

} // namespace winlib::detail
