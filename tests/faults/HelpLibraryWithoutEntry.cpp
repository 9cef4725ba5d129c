// A help library that loads like the real one but has no HtmlHelpW.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
