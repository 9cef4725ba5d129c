// Which implementation of Windows runs the tests.
#include "Platform.h"

#include <windows.h>

#include <cstdio>

namespace platform {

bool IsWine() {
    // The initialiser runs on the first call alone; later calls return the stored answer.
    static const bool wine = [] {
        const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
        return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
    }();
    return wine;
}

bool UnderWine(const char* note) {
    if (!IsWine())
        return false;
    std::printf("Wine: %s\n", note);
    // Flushed at once, so the note survives if the program is ended abruptly.
    std::fflush(stdout);
    return true;
}

} // namespace platform
