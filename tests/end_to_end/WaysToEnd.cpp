/*
 * Pairs each way of ending the dialog with its action, and holds back keys that would not reach
 * it.
 */
#include "WaysToEnd.h"

#include <gtest/gtest.h>

#include "harness/RealInput.h"
#include "ui/Controls.h"
#include "ui/Input.h"

namespace e2e {

// Other files' static tables may take this object's address but not copy it, as initialization
// order across files is unspecified.
const Way kOkButton{false, [](HWND dialog) { ui::Click(dialog, IDOK); }};
const Way kCancelButton{false, [](HWND dialog) { ui::Click(dialog, IDCANCEL); }};
const Way kCloseBox{false, [](HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }};
const Way kEnterKey{true, [](HWND dialog) { ui::PressKey(dialog, VK_RETURN); }};
const Way kEscKey{true, [](HWND dialog) { ui::PressKey(dialog, VK_ESCAPE); }};
const Way kAltF4{true, [](HWND dialog) { ui::PressKey(dialog, VK_F4, {VK_MENU}); }};

void EndBy(const Way& way, HWND dialog) {
    // Ways by message never ask for the foreground; returning here leaves the dialog open.
    if (way.byKey && !harness::InputReaches(dialog))
        return;
    way.end(dialog);
}

} // namespace e2e
