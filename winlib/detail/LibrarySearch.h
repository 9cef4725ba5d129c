// Where libraries that the program loads by name may come from: the system directory only.
#pragma once

#include <windows.h>

namespace winlib::detail {

// Whether this system can restrict the search itself: SetDefaultDllDirectories and the
// LOAD_LIBRARY_SEARCH_* flags came with Windows 8, and with an update of Windows Vista and 7.
bool HasSafeLibrarySearch();

// Keeps the program's folder and the current directory out of the search for libraries loaded by
// bare name where the system allows it, and the current directory out of it everywhere.
void RestrictLibrarySearch();

// The system's own copy of the library `name`, never a file of that name elsewhere; null when it
// does not load.
HMODULE LoadSystemLibrary(const wchar_t* name, bool safeSearch = HasSafeLibrarySearch());

} // namespace winlib::detail
