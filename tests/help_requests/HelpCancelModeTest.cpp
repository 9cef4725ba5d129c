// A window that holds the mouse capture when help is asked for is told to cancel its mode before
// the viewer is called, so that no capture outlives the switch to the viewer.
#include "HelpFixture.h"
#include "ui/PlainWindow.h"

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

} // namespace

TEST_F(HelpTest, TheWindowWithTheCaptureCancelsItsModeBeforeTheViewerIsCalled) {
    callsAtCancel.clear();
    bool captureReleased = false;
    Run({[&](HWND dialog) {
        const auto child = ui::CreatePlainWindow(L"PelkCapturingChild", &CapturingProcedure,
                                                 WS_CHILD | WS_VISIBLE, {0, 0, 20, 20}, dialog);
        SetCapture(child.get());
        ASSERT_EQ(GetCapture(), child.get());
        SendMessageW(dialog, WM_COMMAND, ID_HELP, 0);
        captureReleased = GetCapture() == nullptr;
    }});

    // The capture window's parent, the main dialog, supplies the context.
    const StandInLog log = ReadLog();
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls.front().context, kMainDialogContext);
    EXPECT_EQ(callsAtCancel, std::vector<std::size_t>{0}) << "not told once, before the viewer was called";
    EXPECT_TRUE(captureReleased);
}
