// Which modal dialogs the class library centres over their owner after initialisation: only those
// that the template puts at 0, 0 without a centring style and that initialisation left alone.
#include "WinlibFixture.h"

#include "winlib/rules/Placement.h"

namespace {

RECT WindowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

winlib::Rect ToRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

winlib::Rect WorkAreaOf(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
    return ToRect(info.rcWork);
}

struct CentringCase {
    const char* name;
    UINT templateId;
    std::function<void(HWND)> duringInit;
    bool centred;
};

class CentringTest : public WinlibTest {};

TEST_F(CentringTest, OnlyADialogAtTheOriginThatInitialisationLeftAloneIsCentredOverItsOwner) {
    const CentringCase cases[] = {
        {"at 0, 0 and left alone", IDD_AT_ORIGIN, [](HWND) {}, true},
        {"placed away from 0, 0", IDD_AWAY_FROM_ORIGIN, [](HWND) {}, false},
        {"DS_CENTER", IDD_CENTRED_BY_STYLE, [](HWND) {}, false},
        {"moved during initialisation", IDD_AT_ORIGIN,
         [](HWND dialog) {
             const RECT rect = WindowRect(dialog);
             SetWindowPos(dialog, nullptr, rect.left + 13, rect.top + 7, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
         },
         false},
        {"shown during initialisation", IDD_AT_ORIGIN, [](HWND dialog) { ShowWindow(dialog, SW_SHOW); },
         false},
        // Not modal to an owner that is enabled again.
        {"owner enabled during initialisation", IDD_AT_ORIGIN,
         [](HWND dialog) { EnableWindow(GetWindow(dialog, GW_OWNER), TRUE); }, false},
    };
    CTestDlg main;
    harness::RunAsMainWindow(
        main, {// Off the centre of the work area, so that centring over it is told from DS_CENTER.
               [](HWND dialog) {
                   const auto work = WorkAreaOf(dialog);
                   SetWindowPos(dialog, nullptr, work.left + 40, work.top + 30, 0, 0,
                                SWP_NOSIZE | SWP_NOZORDER);
               },
               [&](HWND dialog) {
                   for (const auto& test : cases) {
                       SCOPED_TRACE(test.name);
                       CTestDlg inner(nullptr, test.templateId);
                       RECT afterInit{};
                       inner.m_afterInit = [&](HWND window) {
                           test.duringInit(window);
                           afterInit = WindowRect(window);
                       };
                       RECT shown{};
                       harness::RunModal(inner, {[&](HWND window) { shown = WindowRect(window); }});
                       const auto expected =
                           winlib::CentredOrigin(shown.right - shown.left, shown.bottom - shown.top,
                                                 ToRect(WindowRect(dialog)), WorkAreaOf(dialog));
                       const bool atCentre = shown.left == expected.x && shown.top == expected.y;
                       EXPECT_EQ(atCentre, test.centred);
                       if (!test.centred) {
                           EXPECT_TRUE(EqualRect(&shown, &afterInit)) << "moved after initialisation";
                       }
                   }
               }});
}

} // namespace
