// Message boxes with the application name as caption, owned by the main window's last active pop-up.
#pragma once

#include <windows.h>

// Both forms show their box through the application object's DoMessageBox.
int AfxMessageBox(LPCWSTR text, UINT type = MB_OK, UINT helpId = 0);
int AfxMessageBox(UINT promptId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));
