// The program's entry: hardens the process, then hands over to the application object.
#include <windows.h>

#include "WinApp.h"
#include "detail/LibrarySearch.h"

extern "C" int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int showCommand) {
    // Libraries that are loaded by name come from the system directory only, never from the
    // program's folder or the current directory.
    winlib::detail::RestrictLibrarySearch();
    return AfxWinMain(instance, commandLine, showCommand);
}
