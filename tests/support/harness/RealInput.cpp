// Real key strokes and clicks from a test, each sent only once its window is the foreground window.
#include "RealInput.h"

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "ui/Foreground.h"
#include "ui/Input.h"

namespace harness {

bool InputReaches(HWND window) {
    if (window == nullptr) {
        ADD_FAILURE() << "there is no window for the input";
        return false;
    }
    if (ui::BringToFront(window))
        return true;
    // Each in a function of its own, which they return from.
    if (platform::IsWine())
        [] { FAIL() << "the window for the input did not come to the foreground"; }();
    else
        [] {
            GTEST_SKIP()
                << "skipped: Windows kept the foreground from this test, and real input reaches only "
                   "the foreground window";
        }();
    return false;
}

bool PressKey(WORD key, std::initializer_list<WORD> modifiers) {
    const HWND active = GetActiveWindow();
    return InputReaches(active) && ui::PressKey(active, key, modifiers);
}

bool ClickWithMouse(HWND control) {
    const HWND active = GetActiveWindow();
    return InputReaches(active) && ui::ClickWithMouse(control, active);
}

} // namespace harness
