// Real input goes to the foreground window, whichever program's it is: a key meant for a window that
// is not the foreground window is not sent at all.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "harness/RealInput.h"
#include "ui/Input.h"
#include "ui/PlainWindow.h"
#include "ui/Wait.h"

namespace {

std::vector<WPARAM> keysDown;

LRESULT CALLBACK RecordKeys(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN)
        keysDown.push_back(wParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

void Pump() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

TEST(RealInput, AKeyIsSentOnlyWhileItsWindowIsTheForegroundWindow) {
    keysDown.clear();
    const auto front = ui::CreatePlainWindow(L"pelk-real-input", &RecordKeys,
                                             WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 300, 200}, nullptr);
    // Never shown, so never the foreground window: a key for it would reach `front` instead.
    const auto elsewhere = ui::CreatePlainWindow(L"pelk-real-input", &RecordKeys, WS_OVERLAPPEDWINDOW,
                                                 {100, 100, 300, 200}, nullptr);
    if (!harness::InputReaches(front.get()))
        return;

    EXPECT_FALSE(ui::PressKey(elsewhere.get(), 'A'));
    // Input keeps its order: once B has come, an A sent before it would have come too.
    EXPECT_TRUE(ui::PressKey(front.get(), 'B'));
    EXPECT_TRUE(ui::WaitUntil([] {
        Pump();
        return !keysDown.empty();
    }));
    EXPECT_EQ(keysDown, std::vector<WPARAM>{'B'});
}

} // namespace
