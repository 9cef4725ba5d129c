// The About box's modal loop of a running pelk.exe, disturbed from outside: a quit request for its
// thread, and About commands that keep coming while it is open.
#include <gtest/gtest.h>

#include <utility>

#include "process/RunningPelk.h"
#include "resources/PelkIds.h"
#include "ui/Controls.h"
#include "ui/TopLevel.h"
#include "ui/Wait.h"

namespace {

HWND OpenAbout(const process::RunningPelk& pelk) {
    PostMessageW(pelk.Dialog(), WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    return ui::WaitForTopLevel(pelk.ProcessId(), L"#32770", pelk.Dialog(), L"About pelk");
}

// Posted messages are taken in the order they were posted, after every sent one: once a selection
// posted to an edit box shows, the thread has taken whatever was posted to it before.
void WaitForEarlierPosts(HWND dialog) {
    ui::SetItemText(dialog, IDC_EDIT_FIRST, L"123");
    PostMessageW(GetDlgItem(dialog, IDC_EDIT_FIRST), EM_SETSEL, 1, 2);
    ASSERT_TRUE(ui::WaitUntil([&] {
        return ui::Selection(dialog, IDC_EDIT_FIRST) == std::pair{1, 2};
    })) << "the posted messages were not taken";
}

TEST(AboutBoxLoop, AQuitRequestInsideItEndsTheProgramWithExitCodeZero) {
    process::RunningPelk pelk;
    ASSERT_NE(pelk.Dialog(), nullptr) << pelk.Problem();
    ASSERT_NE(OpenAbout(pelk), nullptr) << "the About box did not open";
    PostThreadMessageW(pelk.ThreadId(), WM_QUIT, 0, 0);
    EXPECT_EQ(pelk.WaitForExit(), std::optional<DWORD>{0});
}

TEST(AboutBoxLoop, AboutCommandsWhileItIsOpenOpenNoSecondBox) {
    process::RunningPelk pelk;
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
    WaitForEarlierPosts(pelk.Dialog());
    EXPECT_EQ(GetLastActivePopup(pelk.Dialog()), about) << "a second About box opened";

    ui::Click(about, IDOK);
    ASSERT_TRUE(ui::WaitUntil([&] { return !IsWindow(about); }));
    ui::Settle(pelk.Dialog());
    EXPECT_EQ(GetLastActivePopup(pelk.Dialog()), pelk.Dialog()) << "an About command waited for its turn";
    ui::SetItemText(pelk.Dialog(), IDC_EDIT_FIRST, L"12");
    ui::SetItemText(pelk.Dialog(), IDC_EDIT_SECOND, L"30");
    ui::Click(pelk.Dialog(), IDC_BUTTON_ADD);
    EXPECT_EQ(ui::ItemText(pelk.Dialog(), IDC_RESULT), L"42");
    ui::Click(pelk.Dialog(), IDCANCEL);
    EXPECT_EQ(pelk.WaitForExit(), std::optional<DWORD>{0});
}

} // namespace
