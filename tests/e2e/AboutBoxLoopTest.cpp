// The About box's modal loop of a running pelk.exe, disturbed from outside: a quit request for its
// thread, and About commands that keep coming while it is open.
#include <gtest/gtest.h>

#include "RemoteWindows.h"
#include "RunningPelk.h"
#include "Wait.h"
#include "resources/PelkIds.h"

namespace {

HWND OpenAbout(const e2e::RunningPelk& pelk) {
    PostMessageW(pelk.Dialog(), WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    return e2e::WaitForTopLevel(pelk.ProcessId(), L"#32770", pelk.Dialog(), L"About pelk");
}

TEST(AboutBoxLoop, AQuitRequestInsideItEndsTheProgramWithExitCodeZero) {
    e2e::RunningPelk pelk;
    ASSERT_NE(pelk.Dialog(), nullptr) << pelk.Problem();
    ASSERT_NE(OpenAbout(pelk), nullptr) << "the About box did not open";
    PostThreadMessageW(pelk.ThreadId(), WM_QUIT, 0, 0);
    EXPECT_EQ(pelk.WaitForExit(), std::optional<DWORD>{0});
}

TEST(AboutBoxLoop, AboutCommandsWhileItIsOpenOpenNoSecondBox) {
    e2e::RunningPelk pelk;
    ASSERT_NE(pelk.Dialog(), nullptr) << pelk.Problem();
    const HWND about = OpenAbout(pelk);
    ASSERT_NE(about, nullptr) << "the About box did not open";
    for (int i = 0; i < 20; ++i)
        PostMessageW(pelk.Dialog(), WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    // A sent command returns at once; one that opened a box would wait for that box to close.
    DWORD_PTR ignored = 0;
    EXPECT_NE(
        SendMessageTimeoutW(pelk.Dialog(), WM_SYSCOMMAND, IDM_ABOUTBOX, 0, SMTO_ABORTIFHUNG, 5000, &ignored),
        0)
        << "the sent About command did not return";
    e2e::Settle(pelk.Dialog());
    EXPECT_EQ(GetLastActivePopup(pelk.Dialog()), about) << "a second About box opened";

    e2e::Click(about, IDOK);
    ASSERT_TRUE(e2e::WaitUntil([&] { return !IsWindow(about); }));
    e2e::Settle(pelk.Dialog());
    EXPECT_EQ(GetLastActivePopup(pelk.Dialog()), pelk.Dialog()) << "an About command waited for its turn";
    e2e::SetItemText(pelk.Dialog(), IDC_EDIT_FIRST, L"12");
    e2e::SetItemText(pelk.Dialog(), IDC_EDIT_SECOND, L"30");
    e2e::Click(pelk.Dialog(), IDC_BUTTON_ADD);
    EXPECT_EQ(e2e::ItemText(pelk.Dialog(), IDC_RESULT), L"42");
    e2e::Click(pelk.Dialog(), IDCANCEL);
    EXPECT_EQ(pelk.WaitForExit(), std::optional<DWORD>{0});
}

} // namespace
