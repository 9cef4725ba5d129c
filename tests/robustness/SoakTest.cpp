// A seeded random walk through the real main dialog, checked against the model after every step,
// with the process's window-system objects and private memory watched for growth.
//
// CI runs PELK_SOAK_STEPS steps (1000 by default) from the seed PELK_SOAK_SEED (20261222 when unset),
// so that every run walks the same way; both are printed. Another seed walks another way. The long
// run, done by hand (about 20 minutes, beyond CTest's limit for this test), from the test program's
// folder: PELK_SOAK_STEPS=100000 PELK_SOAK_SEED=20261222 pelk_robustness_tests.exe --gtest_filter=Soak.*
// Help requests go to the recording stand-in beside the program, so the walk opens no viewer.
#include "RobustnessFixture.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

#include "leaks/ProcessResources.h"
#include "stand_in/StandInLog.h"
#include "ui/TopLevel.h"
#include "winlib/StandardIds.h"

namespace {

using namespace robustness;
using leaks::CountGuiObjects;
using leaks::GuiObjects;
using leaks::PrivateBytes;

// Wine fills a few caches of its own (fonts, icon images) once, at varying points of a run; a leak
// in any action grows with the steps and soon passes this.
constexpr std::size_t kObjectSlack = 8;
constexpr std::size_t kMemorySlack = 1024 * 1024;
constexpr std::size_t kActionsPerTurn = 16;
constexpr unsigned long kDefaultSeed = 20261222;

unsigned long EnvironmentNumber(const char* name, unsigned long fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtoul(value, nullptr, 10) : fallback;
}

// Characters a user might type, weighted towards what makes numbers.
std::wstring RandomText(std::mt19937& random) {
    static const std::wstring alphabet = L"0123456789012345678901234567890123456789"
                                         L"--++    x.e\u00A0\u3000\u2003\uFF11\u200F";
    const unsigned pick = random() % 20;
    std::size_t length = pick < 2 ? 0 : (pick < 17 ? 1 + random() % 4 : 5 + random() % 75);
    std::wstring text;
    if (pick == 19)
        text.assign(random() % 70, random() % 2 == 0 ? L' ' : L'0');
    while (length-- > 0) {
        if (random() % 40 == 0)
            text += L"\U0001F600";
        else
            text.push_back(alphabet[random() % alphabet.size()]);
    }
    return text;
}

void TypeInto(HWND dialog, int id, const std::wstring& text, bool keyByKey) {
    if (!keyByKey) {
        ui::SetItemText(dialog, id, text);
        return;
    }
    const HWND box = GetDlgItem(dialog, id);
    SendMessageW(box, EM_SETSEL, 0, -1);
    SendMessageW(box, WM_CLEAR, 0, 0);
    for (const wchar_t ch : text)
        SendMessageW(box, WM_CHAR, ch, 1);
}

enum class Action { TypeFirst, TypeSecond, Add, Multiply, FailingOk, AboutBox, Help, Minimise };

Action RandomAction(std::mt19937& random) {
    static const std::discrete_distribution<int> weights{30, 30, 14, 14, 4, 2, 3, 3};
    return static_cast<Action>(std::discrete_distribution<int>(weights)(random));
}

struct Sample {
    GuiObjects objects;
    std::size_t privateBytes = 0;
};

Sample Measure() { return {CountGuiObjects(), PrivateBytes()}; }

class Soak : public MainDialogTest {
protected:
    // Runs one action; asynchronous ones (a modal box, a minimised window) finish in the next step.
    void Perform(HWND dialog, Action action);
    void FinishLoopAction(HWND dialog);
    void ExpectBoxes(Message expected, const std::string& where);
    std::string Where() const { return "step " + std::to_string(step) + " of seed " + std::to_string(seed); }

    // A catcher keeps what it needed for each box it closed until it goes; one per turn keeps that
    // out of the memory that is measured.
    std::optional<harness::MessageBoxCatcher> turnBoxes;
    ModelDialog model;
    std::mt19937 random;
    unsigned long seed = 0;
    unsigned long step = 0;
    std::size_t helpRequests = 0;
};

void Soak::ExpectBoxes(Message expected, const std::string& where) {
    const auto& caught = turnBoxes->Boxes();
    ASSERT_EQ(caught.size(), expected == Message::None ? 0u : 1u) << where;
    if (expected != Message::None) {
        EXPECT_EQ(caught.back().text, MessageText(expected)) << where;
        EXPECT_EQ(caught.back().caption, appName) << where;
        EXPECT_EQ(caught.back().owner, dlg.m_hWnd) << where;
    }
    turnBoxes->Clear();
}

void Soak::Perform(HWND dialog, Action action) {
    const std::string where = Where();
    switch (action) {
    case Action::TypeFirst:
    case Action::TypeSecond: {
        const std::wstring text = RandomText(random);
        const bool first = action == Action::TypeFirst;
        TypeInto(dialog, first ? IDC_EDIT_FIRST : IDC_EDIT_SECOND, text, random() % 2 == 0);
        (first ? model.first : model.second) = text;
        ExpectBoxes(Message::None, where + " typing " + harness::Narrow(text));
        break;
    }
    case Action::Add:
    case Action::Multiply: {
        const std::string inputs =
            " with " + harness::Narrow(model.first) + " and " + harness::Narrow(model.second);
        const auto read = model.Command(action == Action::Multiply);
        ui::Click(dialog, action == Action::Multiply ? IDC_BUTTON_MULTIPLY : IDC_BUTTON_ADD);
        ExpectBoxes(read.message, where + inputs);
        if (read.focus != 0) {
            EXPECT_EQ(GetFocus(), GetDlgItem(dialog, read.focus)) << where << inputs;
        }
        break;
    }
    case Action::FailingOk: {
        // OK that ends the dialog would end the walk; make the read fail first.
        if (ModelDialog(model).ReadBack().message == Message::None) {
            const bool first = random() % 2 == 0;
            const std::wstring bad = random() % 2 == 0 ? L"abc" : L"150";
            ui::SetItemText(dialog, first ? IDC_EDIT_FIRST : IDC_EDIT_SECOND, bad);
            (first ? model.first : model.second) = bad;
        }
        const auto read = model.ReadBack();
        ui::Click(dialog, IDOK);
        ExpectBoxes(read.message, where + " OK");
        ASSERT_TRUE(IsWindowVisible(dialog)) << where << ": OK that failed ended the dialog";
        break;
    }
    case Action::AboutBox:
        PostMessageW(dialog, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        break;
    case Action::Help:
        ui::Click(dialog, ID_HELP);
        ++helpRequests;
        ExpectBoxes(Message::None, where + " help");
        break;
    case Action::Minimise:
        ShowWindow(dialog, SW_MINIMIZE);
        UpdateWindow(dialog);
        EXPECT_TRUE(IsIconic(dialog)) << where;
        break;
    }
}

// The About box that runs its own loop over the main dialog, or null.
HWND OwnedDialog(HWND dialog) {
    return ui::FindThreadWindow(GetCurrentThreadId(),
                                [dialog](HWND window) { return GetWindow(window, GW_OWNER) == dialog; });
}

void Soak::FinishLoopAction(HWND dialog) {
    if (const HWND about = OwnedDialog(dialog)) {
        EXPECT_FALSE(IsWindowEnabled(dialog)) << Where() << ": the About box is not modal";
        PostMessageW(about, WM_COMMAND, IDOK, 0);
    }
    if (IsIconic(dialog)) {
        ShowWindow(dialog, SW_RESTORE);
        EXPECT_FALSE(IsIconic(dialog)) << Where();
    }
}

TEST_F(Soak, RandomStepsMatchTheModelAndLeakNothing) {
    const unsigned long steps = EnvironmentNumber("PELK_SOAK_STEPS", 1000);
    seed = EnvironmentNumber("PELK_SOAK_SEED", kDefaultSeed);
    UseStandInHelpLibrary();
    StartStandInLog();
    std::printf("soak: %lu steps, PELK_SOAK_SEED=%lu\n", steps, seed);

    const unsigned long warmUp = std::max(300ul, steps / 10);
    Sample warm;
    Sample last;

    // The actions are drawn up front so that those which only send messages can share a turn of the
    // loop; the texts come from a second stream of the same seed.
    std::mt19937 planner(seed);
    random.seed(seed + 1);
    std::vector<harness::Step> walk;
    for (unsigned long i = 0; i < steps;) {
        std::vector<std::pair<unsigned long, Action>> batch;
        bool needsLoop = false;
        while (i < steps && batch.size() < kActionsPerTurn && !needsLoop) {
            const Action action = RandomAction(planner);
            needsLoop = action == Action::AboutBox || action == Action::Minimise;
            batch.emplace_back(i++, action);
        }
        walk.push_back([&, batch](HWND dialog) {
            turnBoxes.reset();
            turnBoxes.emplace();
            for (const auto& [index, action] : batch) {
                step = index;
                if (index == warmUp)
                    warm = Measure();
                Perform(dialog, action);
                ExpectMatchesModel(dialog, dlg, model, Where());
                if (HasFailure()) {
                    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                    return;
                }
            }
        });
        if (needsLoop)
            walk.push_back([&](HWND dialog) { FinishLoopAction(dialog); });
    }
    walk.push_back([&](HWND dialog) {
        EXPECT_TRUE(IsWindowEnabled(dialog));
        last = Measure();
    });
    Run(std::move(walk));

    std::printf("soak: after warm-up (step %lu): USER %lu, GDI %lu, private %zu KiB\n", warmUp,
                warm.objects.user, warm.objects.gdi, warm.privateBytes / 1024);
    std::printf("soak: at the end: USER %lu, GDI %lu, private %zu KiB%s\n", last.objects.user,
                last.objects.gdi, last.privateBytes / 1024,
                warm.objects.counted ? ""
                                     : " (objects counted by handle scan: GetGuiResources reports none)");
    if (steps > warmUp) {
        EXPECT_LE(last.objects.user, warm.objects.user + kObjectSlack) << "USER objects grew, seed " << seed;
        EXPECT_LE(last.objects.gdi, warm.objects.gdi + kObjectSlack) << "GDI objects grew, seed " << seed;
        EXPECT_LE(last.privateBytes, warm.privateBytes + kMemorySlack)
            << "private memory grew, seed " << seed;
    }
    EXPECT_EQ(ReadLog().calls.size(), helpRequests) << "help requests that did not reach the viewer";
}

} // namespace
