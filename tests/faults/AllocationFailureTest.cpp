// Every allocation of each in-process scenario made to fail in turn: the dialog survives, tells of
// nothing but exhausted memory, leaves nothing behind, and computes again once the fault is gone.
#include <algorithm>
#include <cstdio>
#include <string>

#include "AllocationFaults.h"
#include "FaultFixture.h"
#include "app/pelk.h"
#include "leaks/ProcessResources.h"
#include "stand_in/StandInLog.h"
#include "winlib/StandardIds.h"

namespace {

using faults::kFailedToLaunchHelp;
using faults::kOutOfMemory;
using harness::Step;

struct Scenario {
    const char* name;
    std::vector<Step> prepare; // before the allocations are counted
    std::vector<Step> armed;   // counted from the start of the first one
    bool typed;                // the first armed step types keys
    bool viewerStarts;
    bool helpOfFirstBox;
    std::vector<std::wstring> boxes; // what a run without a fault shows
};

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

Step TypeFirst(const wchar_t* text) {
    return [text](HWND dialog) { ui::SetItemText(dialog, IDC_EDIT_FIRST, text); };
}
Step ClickButton(int id) {
    return [id](HWND dialog) { ui::Click(dialog, id); };
}
Step PressF1() {
    return [](HWND) { harness::PressKey(VK_F1); };
}

// name, prepare, armed, typed, viewer starts, help of the first box, boxes without a fault
const Scenario kScenarios[] = {
    {"add valid entries", {}, {ClickButton(IDC_BUTTON_ADD)}, false, true, false, {}},
    {"add with a bad entry",
     {TypeFirst(L"abc")},
     {ClickButton(IDC_BUTTON_ADD)},
     false,
     true,
     false,
     {kParseMessage}},
    {"multiply out of range",
     {TypeFirst(L"150")},
     {ClickButton(IDC_BUTTON_MULTIPLY)},
     false,
     true,
     false,
     {kRangeMessage}},
    {"help button", {}, {ClickButton(ID_HELP)}, false, true, false, {}},
    {"help button without viewer", {}, {ClickButton(ID_HELP)}, false, false, false, {kFailedToLaunchHelp}},
    {"F1", {}, {PressF1()}, true, true, false, {}},
    {"F1 without viewer", {}, {PressF1()}, true, false, false, {kFailedToLaunchHelp}},
    {"F1 on a validation message",
     {TypeFirst(L"abc")},
     {ClickButton(IDC_BUTTON_ADD)},
     false,
     true,
     true,
     {kParseMessage}},
    {"About box opened and closed",
     {},
     {[](HWND main) { PostMessageW(main, WM_SYSCOMMAND, IDM_ABOUTBOX, 0); },
      [](HWND main) {
          // Runs in the About box's own loop, once it is shown; nothing to close if it did not open.
          if (const HWND about = GetLastActivePopup(main); about != main)
              PostMessageW(about, WM_COMMAND, IDCANCEL, 0);
      }},
     false,
     true,
     false,
     {}},
};

// What one run with the k-th allocation failing saw (k = 0: none fails).
struct Outcome {
    std::size_t allocations = 0;
    bool fired = false;
    std::vector<faults::AnsweredBox> boxes;
};

class AllocationFailure : public faults::FaultTest, public testing::WithParamInterface<Scenario> {
protected:
    Outcome RunFailing(const Scenario& scenario, std::size_t k,
                       faults::Lasting lasting = faults::Lasting::Once) {
        Outcome outcome;
        std::vector<Step> steps = scenario.prepare;
        steps.push_back([&](HWND) {
            SetViewerStarts(scenario.viewerStarts);
            boxes.Clear();
            boxes.AskHelpOfFirstBox(scenario.helpOfFirstBox);
        });
        for (std::size_t i = 0; i < scenario.armed.size(); ++i) {
            steps.push_back([&, i](HWND dialog) {
                // Typed keys are handled once their step has returned: the allocations of typing
                // them are the harness's own, so counting starts after it.
                if (i == 0 && !scenario.typed)
                    faults::Arm(k, lasting);
                scenario.armed[i](dialog);
                if (i == 0 && scenario.typed)
                    faults::Arm(k, lasting);
            });
        }
        steps.push_back([&](HWND main) {
            faults::Disarm();
            outcome.allocations = faults::Count();
            outcome.fired = faults::Fired();
            outcome.boxes = boxes.Boxes();
            boxes.AskHelpOfFirstBox(false);
            EXPECT_FALSE(boxes.Overflowed());
            EXPECT_TRUE(IsWindowVisible(main)) << "the main dialog ended";
            EXPECT_TRUE(IsWindowEnabled(main)) << "the main dialog was left disabled";
            EXPECT_EQ(faults::StrayWindow(main), nullptr) << "a window was left behind";
            EXPECT_EQ(theApp.m_dwPromptContext, 0u) << "the prompt context was not restored";
            SetViewerStarts(true);
        });
        for (auto& step : AddsUp())
            steps.push_back(step);
        EXPECT_EQ(RunMain(std::move(steps)), IDCANCEL);
        return outcome;
    }
};

TEST_P(AllocationFailure, EachFailingAllocationIsSurvived) {
    const Scenario& scenario = GetParam();
    // The first run fills what is filled once per process; the second counts.
    RunFailing(scenario, 0);
    const Outcome clean = RunFailing(scenario, 0);
    if (IsSkipped())
        return;
    std::vector<std::wstring> cleanTexts;
    for (const auto& box : clean.boxes)
        cleanTexts.push_back(box.text);
    ASSERT_EQ(cleanTexts, scenario.boxes) << "the run without a fault went otherwise";

    // Every failure point twice: the first round also fills what the window system fills once per
    // process (fonts and icons of the boxes), so that the second round shows any leak.
    std::size_t tried = 0;
    leaks::GuiObjects objectsBetween;
    for (const int round : {1, 2}) {
        if (round == 2)
            objectsBetween = leaks::CountGuiObjects();
        for (const auto lasting : {faults::Lasting::Once, faults::Lasting::UntilDisarmed}) {
            for (std::size_t k = 1; k <= clean.allocations && !HasFailure(); ++k) {
                SCOPED_TRACE("allocation " + std::to_string(k) + " of " + std::to_string(clean.allocations) +
                             (lasting == faults::Lasting::Once ? " failing" : " and all after it failing"));
                const Outcome outcome = RunFailing(scenario, k, lasting);
                tried += round == 1 ? 1 : 0;
                EXPECT_TRUE(outcome.fired) << "the scenario made fewer allocations than before";
                for (const auto& box : outcome.boxes) {
                    const bool expected = std::find(scenario.boxes.begin(), scenario.boxes.end(), box.text) !=
                                          scenario.boxes.end();
                    EXPECT_TRUE(expected || box.text == kOutOfMemory)
                        << "a box said \"" << harness::Narrow(box.text) << "\"";
                    EXPECT_EQ(box.icon, harness::BoxIcon::Exclamation) << harness::Narrow(box.text);
                }
            }
        }
    }
    const auto objectsAfter = leaks::CountGuiObjects();
    EXPECT_EQ(objectsAfter.user, objectsBetween.user) << "window-system objects leaked";
    EXPECT_EQ(objectsAfter.gdi, objectsBetween.gdi) << "GDI objects leaked";
    // Beyond the last allocation nothing fails: the count was complete.
    const Outcome beyond = RunFailing(scenario, clean.allocations + 1);
    EXPECT_FALSE(beyond.fired);
    std::printf("[ faults   ] %s: %zu allocations, %zu failure points tried\n", scenario.name,
                clean.allocations, tried);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, AllocationFailure, testing::ValuesIn(kScenarios), harness::CaseName{});

} // namespace
