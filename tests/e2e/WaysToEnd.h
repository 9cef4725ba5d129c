// The ways a user ends pelk's main dialog, done to a running pelk.exe from outside.
#pragma once

#include <windows.h>

namespace e2e {

enum class Way { None, OkButton, EnterKey, CancelButton, EscKey, CloseBox, AltF4 };

// Keys first bring the dialog to the foreground; a failure to do so is a fatal test failure.
void EndBy(Way way, HWND dialog);

} // namespace e2e
