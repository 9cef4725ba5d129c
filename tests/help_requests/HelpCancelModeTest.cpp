// A window that holds the mouse capture when help is asked for is told to cancel its mode before
// the viewer is called, so that no capture outlives the switch to the viewer.
#include "HelpFixture.h"

#include "winlib/StandardIds.h"

namespace {

// What the capturing window saw: each cancel request, with the number of viewer calls made by then.
std::vector<std::size_t> callsAtCancel;

LRESULT CALLBACK CapturingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CANCELMODE) {
        callsAtCancel.push_back(ReadLog().calls.size());
        if (GetCapture() == window)
            ReleaseCapture();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateCapturingChild(HWND parent) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &CapturingProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"PelkCapturingChild";
    RegisterClassW(&windowClass);
    return CreateWindowExW(0, L"PelkCapturingChild", L"", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, parent,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

} // namespace

TEST_F(HelpTest, TheWindowWithTheCaptureCancelsItsModeBeforeTheViewerIsCalled) {
    callsAtCancel.clear();
    bool captureReleased = false;
    Run({[&](HWND dialog) {
        const HWND child = CreateCapturingChild(dialog);
        SetCapture(child);
        ASSERT_EQ(GetCapture(), child);
        SendMessageW(dialog, WM_COMMAND, ID_HELP, 0);
        captureReleased = GetCapture() == nullptr;
        DestroyWindow(child);
    }});

    // The capture window's parent, the main dialog, supplies the context.
    const StandInLog log = ReadLog();
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls.front().context, kMainDialogContext);
    EXPECT_EQ(callsAtCancel, std::vector<std::size_t>{0}) << "not told once, before the viewer was called";
    EXPECT_TRUE(captureReleased);
}
