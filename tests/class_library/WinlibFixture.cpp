// Sends commands to the test program's dialogs as controls and menus do.
#include "WinlibFixture.h"

void SendCommand(HWND dialog, UINT id, WORD code, bool fromControl) {
    HWND control = nullptr;
    if (fromControl) {
        control = GetDlgItem(dialog, static_cast<int>(id));
        if (control == nullptr)
            control = GetDlgItem(dialog, IDC_TEST_EDIT);
    }
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}
