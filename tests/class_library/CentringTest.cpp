// Which modal dialogs the class library centres over their owner after initialisation: only those
// that the template puts at 0, 0 without a centring style and that initialisation left alone.
#include "WinlibFixture.h"

#include "harness/WindowCentring.h"
#include "ui/Placement.h"

namespace {

using harness::IsCentredOn;
using ui::WindowRect;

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
                   const RECT work = ui::WorkArea(dialog);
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
                       if (test.centred) {
                           harness::ExpectStands(shown, WindowRect(dialog), ui::WorkArea(dialog),
                                                 harness::Stand::Centred, harness::Stand::Centred);
                       } else {
                           EXPECT_FALSE(IsCentredOn(shown, WindowRect(dialog))) << "centred over the owner";
                           EXPECT_TRUE(EqualRect(&shown, &afterInit)) << "moved after initialisation";
                       }
                   }
               }});
}

} // namespace
