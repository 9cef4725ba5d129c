// The About box's modal loop when its window, or the main dialog under it, is destroyed, when a quit
// request arrives, and when About commands keep arriving while it runs.
#include "dialogs/AboutDlg.h"
#include "pelk/MainDialogFixture.h"

#include "leaks/ProcessResources.h"

namespace {

using harness::Step;

std::wstring Caption(HWND window) {
    wchar_t caption[64] = {};
    GetWindowTextW(window, caption, 64);
    return caption;
}

// The dialogs of this thread with the About box's caption, and all dialogs of this thread.
struct DialogCount {
    int about = 0;
    int all = 0;
};

BOOL CALLBACK CountDialog(HWND window, LPARAM countAddress) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring(className) == L"#32770") {
        auto& count = *reinterpret_cast<DialogCount*>(countAddress);
        ++count.all;
        if (Caption(window) == L"About pelk")
            ++count.about;
    }
    return TRUE;
}

DialogCount CountDialogs() {
    DialogCount count;
    EnumThreadWindows(GetCurrentThreadId(), &CountDialog, reinterpret_cast<LPARAM>(&count));
    return count;
}

Step AddAndExpect(const wchar_t* first, const wchar_t* second, const wchar_t* sum) {
    return [=](HWND main) {
        ui::SetItemText(main, IDC_EDIT_FIRST, first);
        ui::SetItemText(main, IDC_EDIT_SECOND, second);
        ui::Click(main, IDC_BUTTON_ADD);
        EXPECT_EQ(ui::ItemText(main, IDC_RESULT), sum);
    };
}

struct LostLoop {
    const char* name;
    std::function<void(HWND about, HWND main)> fault;
    bool mainSurvives;
};

class ModalFaultsTest : public MainDialogTest {};

TEST_F(ModalFaultsTest, AnAboutBoxWhoseLoopLosesItsWindowEndsWithMinusOneAndLeavesNothing) {
    const LostLoop cases[] = {
        {"About box destroyed", [](HWND about, HWND) { DestroyWindow(about); }, true},
        {"main dialog destroyed under it", [](HWND, HWND main) { DestroyWindow(main); }, false},
        {"quit request posted", [](HWND, HWND) { PostQuitMessage(0); }, false},
    };
    // The first run of each kind makes what the window system then keeps (fonts, classes, icons).
    const auto runCase = [&](const LostLoop& test) {
        InspectablePelkDlg main;
        INT_PTR aboutResult = 0;
        HWND about = nullptr;
        HWND mainWindow = nullptr;
        bool afterRan = false;
        const INT_PTR mainResult = harness::RunAsMainWindow(
            main, {[&](HWND dialog) {
                       mainWindow = dialog;
                       CAboutDlg box;
                       aboutResult = harness::RunModal(box, {[&](HWND aboutWindow) {
                                                           about = aboutWindow;
                                                           test.fault(aboutWindow, dialog);
                                                       }});
                       EXPECT_FALSE(IsWindow(about)) << "the About box's window was left behind";
                       if (test.mainSurvives) {
                           EXPECT_TRUE(IsWindowEnabled(dialog)) << "the main dialog stayed disabled";
                           EXPECT_EQ(GetActiveWindow(), dialog);
                       }
                   },
                   AddAndExpect(L"12", L"30", L"42"), [&](HWND) { afterRan = true; }});
        EXPECT_EQ(aboutResult, -1);
        EXPECT_NE(about, nullptr) << "the About box never ran its loop";
        EXPECT_EQ(afterRan, test.mainSurvives);
        EXPECT_EQ(mainResult, test.mainSurvives ? IDCANCEL : -1);
        EXPECT_FALSE(IsWindow(mainWindow));
        EXPECT_EQ(CountDialogs().all, 0) << "a dialog window was left behind";
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        runCase(test);
    }
    const leaks::GuiObjects before = leaks::CountGuiObjects();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        runCase(test);
    }
    const leaks::GuiObjects after = leaks::CountGuiObjects();
    EXPECT_EQ(after.user, before.user) << "window-system objects leaked";
    EXPECT_EQ(after.gdi, before.gdi) << "GDI objects leaked";
    // The next run works as ever.
    InspectablePelkDlg next;
    harness::RunAsMainWindow(next, {AddAndExpect(L"2", L"3", L"5")});
}

TEST_F(ModalFaultsTest, AboutCommandsThatArriveWhileTheBoxRunsOpenNoSecondBox) {
    int aboutBoxesInside = 0;
    Run({[](HWND main) { PostMessageW(main, WM_SYSCOMMAND, IDM_ABOUTBOX, 0); },
         [](HWND main) {
             ASSERT_EQ(CountDialogs().about, 1) << "the About box did not open";
             for (int i = 0; i < 3; ++i)
                 PostMessageW(main, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
         },
         [&](HWND main) {
             aboutBoxesInside = CountDialogs().about;
             PostMessageW(GetLastActivePopup(main), WM_COMMAND, IDCANCEL, 0);
         },
         [](HWND main) {
             EXPECT_EQ(CountDialogs().about, 0);
             EXPECT_TRUE(IsWindowEnabled(main));
             // Once the box is closed the command opens one again.
             PostMessageW(main, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
         },
         [](HWND main) {
             EXPECT_EQ(CountDialogs().about, 1) << "the About command no longer works";
             PostMessageW(GetLastActivePopup(main), WM_COMMAND, IDCANCEL, 0);
         },
         AddAndExpect(L"12", L"30", L"42")});
    EXPECT_EQ(aboutBoxesInside, 1) << "an About command opened a box inside the box";
}

} // namespace
