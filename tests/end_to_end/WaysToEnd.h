// The ways a user ends pelk's main dialog, done to a running pelk.exe from outside.
#pragma once

#include <windows.h>

#include <functional>

namespace e2e {

// A way of ending the dialog; those by key need the dialog in the foreground.
struct Way {
    bool byKey;
    std::function<void(HWND dialog)> end;
};

extern const Way kOkButton;
extern const Way kCancelButton;
extern const Way kCloseBox;
extern const Way kEnterKey;
extern const Way kEscKey;
extern const Way kAltF4;

// A failure to bring the dialog to the foreground for a key is a fatal test failure under Wine. On
// Windows, which gives the foreground only to a program that holds it or was let by one that does,
// it skips the test; callers return when the test IsSkipped().
void EndBy(const Way& way, HWND dialog);

} // namespace e2e
