// The baseline program: the main dialog and nothing else. Given the path of a language library, it
// takes the dialog, its texts and the icon from that library, as pelk does from the library it finds.
#include "RawDialog.h"

#include <commctrl.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR commandLine, int) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    HINSTANCE resources = instance;
    if (commandLine[0] != L'\0') {
        resources =
            LoadLibraryExW(commandLine, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        if (resources == nullptr)
            return 1;
    }
    bench::RunRawDialog(resources);
    if (resources != instance)
        FreeLibrary(resources);
    return 0;
}
