// The About box, opened from the main dialog's system menu: placement, keys, and the main dialog
// around it.
#include "pelk/MainDialogFixture.h"

#include "harness/WindowCentring.h"
#include "ui/Placement.h"
#include "ui/PlainWindow.h"
#include "ui/TopLevel.h"
#include "winlib/MessageBox.h"

namespace {

using harness::ExpectStands;
using harness::PressKey;
using harness::Stand;
using harness::Step;

constexpr WPARAM kAboutCommand = IDM_ABOUTBOX;

// The About box that the main dialog has open, or null.
HWND OpenAbout(HWND main) {
    // Gives back `main` itself when no window it owns was active last, hence the comparison below.
    // The title check then turns away other pop-ups, such as a message box.
    const HWND popup = GetLastActivePopup(main);
    return popup != main && ui::WindowText(popup) == L"About pelk" ? popup : nullptr;
}

// The About boxes of this thread, whichever window owns them.
bool IsAboutBox(HWND window) { return ui::WindowText(window) == L"About pelk"; }
HWND FindAboutBox() { return ui::FindThreadWindow(GetCurrentThreadId(), &IsAboutBox); }
int CountAboutBoxes() { return ui::CountThreadWindows(GetCurrentThreadId(), &IsAboutBox); }

// Closes every About box, so that none is left running its loop when one too many opened.
BOOL CALLBACK CloseIfAboutBox(HWND window, LPARAM) {
    // Posted, not sent, so that the enumeration goes on before a box handles its Cancel command.
    if (IsAboutBox(window))
        PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    // TRUE keeps the enumeration going past the first box found.
    return TRUE;
}
void CloseAboutBoxes() { EnumThreadWindows(GetCurrentThreadId(), &CloseIfAboutBox, 0); }

class AboutBoxTest : public MainDialogTest {
protected:
    // Opens the About box from the main dialog, runs `inside` from the About box's own loop, and
    // `after` once it has closed.
    INT_PTR WithAbout(std::vector<Step> before, std::vector<Step> inside, std::vector<Step> after) {
        std::vector<Step> steps = std::move(before);
        // Posted because the About box runs a modal loop: a sent message would return only after
        // the box had closed, and this step could not end before then.
        steps.push_back([](HWND main) { PostMessageW(main, WM_SYSCOMMAND, kAboutCommand, 0); });
        steps.push_back([](HWND main) { ASSERT_NE(OpenAbout(main), nullptr) << "no About box opened"; });
        // The last step of `inside` has to close the box, since the step added next expects to
        // find none.
        steps.insert(steps.end(), inside.begin(), inside.end());
        steps.push_back(
            [](HWND main) { EXPECT_EQ(OpenAbout(main), nullptr) << "the About box stayed open"; });
        steps.insert(steps.end(), after.begin(), after.end());
        return Run(std::move(steps));
    }
};

TEST_F(AboutBoxTest, ShowsIconVersionAndNoticeWithFocusOnOk) {
    WithAbout({},
              {[](HWND main) {
                   const HWND about = OpenAbout(main);
                   EXPECT_TRUE(IsWindowVisible(about));
                   EXPECT_EQ(GetFocus(), GetDlgItem(about, IDOK));

                   // The icon, the version and the notice are found by their order among the box's
                   // children, so a control put before or between them in the template breaks
                   // these checks.
                   HWND icon = GetWindow(about, GW_CHILD);
                   // STM_GETICON answers 0 when the static control holds no icon.
                   EXPECT_NE(SendMessageW(icon, STM_GETICON, 0, 0), 0) << "no application icon shown";
                   const HWND version = GetWindow(icon, GW_HWNDNEXT);
                   EXPECT_EQ(ui::WindowText(version), L"pelk Version 1.0");
                   EXPECT_NE(GetWindowLongW(version, GWL_STYLE) & SS_NOPREFIX, 0)
                       << "& would become a mnemonic";
                   EXPECT_FALSE(ui::WindowText(GetWindow(version, GW_HWNDNEXT)).empty()) << "no notice line";
               },
               [](HWND) { PressKey(VK_TAB); },
               [](HWND main) {
                   // Tab wraps round to the same control when a dialog has a single tab stop, so
                   // the focus must be back on OK.
                   EXPECT_EQ(GetFocus(), GetDlgItem(OpenAbout(main), IDOK)) << "Tab left the only stop";
                   PressKey(VK_RETURN);
               }},
              {});
}

TEST_F(AboutBoxTest, EveryWayOfClosingEndsOnlyTheAboutBox) {
    const std::pair<const char*, Step> closers[] = {
        {"Enter", [](HWND) { PressKey(VK_RETURN); }},
        {"Esc", [](HWND) { PressKey(VK_ESCAPE); }},
        {"OK button", [](HWND main) { ui::Click(OpenAbout(main), IDOK); }},
        {"close box", [](HWND main) { PostMessageW(OpenAbout(main), WM_SYSCOMMAND, SC_CLOSE, 0); }},
    };
    // `close` runs as the third step, after the box's handle has been kept in `first`.
    for (const auto& [name, close] : closers) {
        SCOPED_TRACE(name);
        // A new main dialog for each way of closing, so that no case starts with a box left open
        // by another.
        InspectablePelkDlg main;
        HWND first = nullptr;
        harness::RunAsMainWindow(main,
                                 {[](HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, kAboutCommand, 0); },
                                  [&](HWND dialog) { first = OpenAbout(dialog); }, close,
                                  [&](HWND dialog) {
                                      // IsWindow tells a destroyed window from one that is only
                                      // hidden.
                                      EXPECT_FALSE(IsWindow(first));
                                      EXPECT_TRUE(IsWindowVisible(dialog)) << "the main dialog ended too";
                                  }});
    }
}

TEST_F(AboutBoxTest, MainDialogIsDisabledWhileOpenAndActiveAfterKeepingItsText) {
    // Kept across the steps, to tell whether a later About box is the same window.
    HWND first = nullptr;
    WithAbout({[](HWND main) { ui::SetItemText(main, IDC_EDIT_SECOND, L"abc"); }},
              {[&](HWND main) {
                   first = OpenAbout(main);
                   EXPECT_FALSE(IsWindowEnabled(main));
                   EXPECT_EQ(GetWindow(first, GW_OWNER), main);
                   // Cancel stands clear of the About box; a click on it would end the main dialog.
                   harness::ClickWithMouse(GetDlgItem(main, IDCANCEL));
               },
               [&](HWND main) {
                   EXPECT_TRUE(IsWindowVisible(main)) << "a click reached the disabled main dialog";
                   // The same handle shows that the click neither closed the box nor brought up
                   // another.
                   EXPECT_EQ(OpenAbout(main), first);
                   PressKey(VK_ESCAPE);
               }},
              {[](HWND main) {
                   EXPECT_TRUE(IsWindowEnabled(main));
                   EXPECT_EQ(GetActiveWindow(), main);
                   EXPECT_EQ(ui::ItemText(main, IDC_EDIT_SECOND), L"abc");
                   // The same click reaches the main dialog once it is enabled again.
                   harness::ClickWithMouse(GetDlgItem(main, IDC_BUTTON_MULTIPLY));
               },
               [&](HWND main) {
                   // Multiplying shows a message box here, so one caught box is the sign that the
                   // click arrived.
                   ASSERT_EQ(boxes.Boxes().size(), 1u) << "the click did not reach the enabled main dialog";
                   EXPECT_EQ(ui::ItemText(main, IDC_EDIT_SECOND), L"4");
               },
               // A second opening is a fresh About box.
               [](HWND main) { PostMessageW(main, WM_SYSCOMMAND, kAboutCommand, 0); },
               [&](HWND main) {
                   const HWND second = OpenAbout(main);
                   ASSERT_NE(second, nullptr);
                   EXPECT_NE(second, first);
                   EXPECT_EQ(GetFocus(), GetDlgItem(second, IDOK));
                   PressKey(VK_ESCAPE);
               }});
}

// A window that the main dialog owns and that was active last, as the help viewer is, becomes the
// About box's owner; the main dialog must still be held under the box.
TEST_F(AboutBoxTest, HoldsTheMainDialogWhenAWindowItOwnsWasActiveLast) {
    // Declared outside the steps because it has to outlive the one that creates the window. It
    // starts empty, with DestroyWindow already set as the way to free it.
    ui::OwnedWindow viewer(nullptr, &DestroyWindow);
    Run({[&](HWND main) {
             viewer = ui::CreatePlainWindow(L"PelkViewerStandIn", &DefWindowProcW,
                                            WS_POPUP | WS_CAPTION | WS_VISIBLE, {10, 10, 300, 200}, main,
                                            L"viewer");
             SetActiveWindow(viewer.get());
             // The case depends on this: otherwise the main dialog itself would be the owner and
             // be disabled as such.
             ASSERT_EQ(GetLastActivePopup(main), viewer.get());
             PostMessageW(main, WM_SYSCOMMAND, kAboutCommand, 0);
         },
         [&](HWND main) {
             // The search covers the whole thread, so it does not depend on which window owns the
             // box.
             const HWND about = FindAboutBox();
             ASSERT_NE(about, nullptr) << "no About box opened";
             EXPECT_EQ(GetWindow(about, GW_OWNER), viewer.get());
             EXPECT_FALSE(IsWindowEnabled(viewer.get()));
             // A modal dialog disables its owner, here the viewer; the main dialog above that has
             // to be disabled separately.
             EXPECT_FALSE(IsWindowEnabled(main)) << "the main dialog stayed enabled under the About box";
             harness::ClickWithMouse(GetDlgItem(main, IDC_BUTTON_ADD));
             // Disabling a window stops mouse and keyboard input but not posted messages, so this
             // command still arrives and must be turned down in another way than the click.
             PostMessageW(main, WM_SYSCOMMAND, kAboutCommand, 0);
         },
         [&](HWND main) {
             // Looked at one step later, when the click and the posted command have had their
             // turn. The result stays 0 as long as no addition ran.
             EXPECT_EQ(ui::ItemText(main, IDC_RESULT), L"0") << "\"+\" worked beside the About box";
             EXPECT_EQ(CountAboutBoxes(), 1) << "a second About box opened";
             // Closes a second box as well if one did open, so that the run can end.
             CloseAboutBoxes();
         },
         [&](HWND main) {
             EXPECT_EQ(CountAboutBoxes(), 0);
             EXPECT_TRUE(IsWindowEnabled(main));
             EXPECT_TRUE(IsWindowEnabled(viewer.get()));
             // Destroyed while the main dialog still exists: Windows destroys owned windows along
             // with their owner, and `viewer` would then hold a handle that is already gone.
             viewer.reset();
         }});
}

TEST_F(AboutBoxTest, OpensCentredOverTheMainDialogAndInsideTheWorkArea) {
    // Where the main dialog stands before the About box opens, and where that puts the About box on
    // each axis: centred over the main dialog, or pushed against an edge of the work area.
    const struct {
        const char* name;
        // Runs as the first step, before the About box is asked for, since the box takes its place
        // when it opens.
        std::function<void(HWND)> place;
        Stand horizontal;
        Stand vertical;
    } placements[] = {
        {"as started", [](HWND) {}, Stand::Centred, Stand::Centred},
        {"near the bottom right",
         [](HWND main) {
             const RECT work = ui::WorkArea(main);
             // With a work area that ends at 1920, 1040 the dialog's top left corner goes to 1860,
             // 1000. Most of the dialog then lies outside, and a box centred over it would too.
             // SWP_NOSIZE makes the two zeros for the size count for nothing.
             SetWindowPos(main, nullptr, work.right - 60, work.bottom - 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
         },
         Stand::AtHighEdge, Stand::AtHighEdge},
        {"near the top left",
         [](HWND main) {
             const RECT work = ui::WorkArea(main);
             // With a work area that starts at 0, 0 the corner goes to -300, -200, so the box has
             // to be pushed right and down to the low edges.
             SetWindowPos(main, nullptr, work.left - 300, work.top - 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
         },
         Stand::AtLowEdge, Stand::AtLowEdge},
    };
    for (const auto& placement : placements) {
        SCOPED_TRACE(placement.name);
        // Each placement gets a new main dialog, so "as started" and the others do not build on an
        // earlier move.
        InspectablePelkDlg main;
        harness::RunAsMainWindow(
            main,
            {placement.place, [](HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, kAboutCommand, 0); },
             [&](HWND dialog) {
                 const HWND about = OpenAbout(dialog);
                 ASSERT_NE(about, nullptr);
                 // The main dialog's rectangle is read now, after the move, because it is what the
                 // box is centred over before the work area limits it.
                 ExpectStands(ui::WindowRect(about), ui::WindowRect(dialog), ui::WorkArea(dialog),
                              placement.horizontal, placement.vertical);
                 // Ends the About box's loop, without which the main dialog's run could not
                 // finish.
                 PressKey(VK_ESCAPE);
             }});
    }
}

TEST_F(AboutBoxTest, OpensCentredInTheWorkAreaWhenTheMainDialogIsMinimised) {
    WithAbout(
        {[](HWND main) { ShowWindow(main, SW_MINIMIZE); }, [](HWND main) { ASSERT_TRUE(IsIconic(main)); }},
        {[](HWND main) {
            const HWND about = OpenAbout(main);
            const RECT work = ui::WorkArea(main);
            // A minimised dialog has no place on the screen to centre over, so the work area is
            // passed both as the rectangle to centre over and as the limit.
            ExpectStands(ui::WindowRect(about), work, work, Stand::Centred, Stand::Centred);
            ui::Click(about, IDOK);
        }},
        {});
}

TEST_F(AboutBoxTest, AMessageBoxRaisedWhileOpenIsOwnedByIt) {
    WithAbout({}, {[&](HWND main) {
                  const HWND about = OpenAbout(main);
                  // Returns only when the message box has closed, so the checks below see the
                  // state after it, with the About box still open.
                  AfxMessageBox(L"x");
                  ASSERT_EQ(boxes.Boxes().size(), 1u);
                  EXPECT_EQ(boxes.Boxes()[0].owner, about);
                  EXPECT_EQ(boxes.Boxes()[0].caption, appName);
                  // Closing the message box must give input back to the About box alone; the main
                  // dialog stays disabled until the About box closes too, as the last step checks.
                  EXPECT_FALSE(IsWindowEnabled(main)) << "the main dialog came back during the box";
                  ui::Click(about, IDOK);
              }},
              {[](HWND main) { EXPECT_TRUE(IsWindowEnabled(main)); }});
}

} // namespace
