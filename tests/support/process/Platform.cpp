// Which implementation of Windows the tests run on.
#include "Platform.h"

#include <windows.h>

namespace process {

bool RunsUnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

} // namespace process
