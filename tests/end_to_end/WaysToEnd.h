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

// A way by key needs the dialog in the foreground: when it does not come there the test fails
// fatally under Wine and is skipped on Windows (harness::InputReaches); callers return when the test
// IsSkipped().
void EndBy(const Way& way, HWND dialog);

} // namespace e2e
