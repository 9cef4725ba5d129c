/*
 * Each way pairs an action with a flag saying whether it works through the keyboard; EndBy reads
 * the flag, secures the foreground if needed, and then runs the action on the dialog.
 */
#include "WaysToEnd.h"

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "ui/Controls.h"
#include "ui/Foreground.h"
#include "ui/Input.h"

namespace e2e {

const Way kOkButton{false, [](HWND dialog) { ui::Click(dialog, IDOK); }};
const Way kCancelButton{false, [](HWND dialog) { ui::Click(dialog, IDCANCEL); }};
const Way kCloseBox{false, [](HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }};
const Way kEnterKey{true, [](HWND) { ui::PressKey(VK_RETURN); }};
const Way kEscKey{true, [](HWND) { ui::PressKey(VK_ESCAPE); }};
const Way kAltF4{true, [](HWND) { ui::PressKey(VK_F4, {VK_MENU}); }};

void EndBy(const Way& way, HWND dialog) {
    if (way.byKey && !ui::BringToFront(dialog)) {
        // Both macros below return from EndBy, so no key is sent when the dialog could not be
        // brought forward.
        if (!platform::IsWine())
            GTEST_SKIP() << "skipped: Windows kept the foreground from this test, and a key reaches only "
                            "the foreground window";
        FAIL() << "pelk's dialog did not come to the foreground";
    }
    way.end(dialog);
}

} // namespace e2e
