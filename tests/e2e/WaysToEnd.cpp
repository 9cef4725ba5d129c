/*
 * Ends the dialog in the way asked for, by messages aimed at its window or by key presses, which
 * name no window and so need the dialog in front.
 */
#include "WaysToEnd.h"

#include <gtest/gtest.h>

#include "Foreground.h"
#include "RemoteWindows.h"
#include "harness/Input.h"

namespace e2e {

void EndBy(Way way, HWND dialog) {
    const bool byKey = way == Way::EnterKey || way == Way::EscKey || way == Way::AltF4;
    if (byKey) {
        // A failed assertion returns from here, so no key is pressed with the dialog still in the
        // background.
        ASSERT_TRUE(BringToFront(dialog)) << "pelk's dialog did not come to the foreground";
    }
    switch (way) {
    case Way::None:
        break;
    case Way::OkButton:
        Click(dialog, IDOK);
        break;
    case Way::CancelButton:
        Click(dialog, IDCANCEL);
        break;
    case Way::EnterKey:
        harness::PressKey(VK_RETURN);
        break;
    case Way::EscKey:
        harness::PressKey(VK_ESCAPE);
        break;
    case Way::AltF4:
        harness::PressKey(VK_F4, {VK_MENU});
        break;
    case Way::CloseBox:
        PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    }
}

} // namespace e2e
