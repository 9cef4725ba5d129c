// The module that dialogs, strings and icons are loaded from: the program, or its language library.
#pragma once

#include <windows.h>

HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE module);
