// pelk as a process of its own, with the k-th allocation of the whole run failing, driven from
// start-up through "+" and the About box to each way of ending: the process ends with exit code 0 once
// its main dialog was up, and with 1 after the memory message when the failure kept the main dialog
// from being made; it tells of nothing but exhausted memory, and computes right once the fault is gone.
//
// Every STRIDE-th failure point is tried, starting at a different point for each ending, so that
// together they cover STRIDE times as many; PELK_FAULT_STRIDE=1 tries every one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "harness/CaseName.h"
#include "process/ChildProcess.h"
#include "process/Programs.h"
#include "resources/PelkIds.h"
#include "texts/MessageTexts.h"
#include "ui/Controls.h"
#include "ui/SystemTexts.h"
#include "ui/TopLevel.h"
#include "ui/Wait.h"

namespace {

constexpr std::size_t kDefaultStride = 4;
// Message boxes carry the application name, the program's file name; the main dialog its own caption.
const wchar_t* const kBoxCaption = L"pelk_allocation_child";
constexpr DWORD kStartUpFailedExitCode = 1;
constexpr std::size_t kRunAllocationsBeforeHook = 2;
const wchar_t* const kDialogCaption = L"pelk";

std::size_t Stride() {
    const char* value = std::getenv("PELK_FAULT_STRIDE");
    const long stride = value != nullptr ? std::strtol(value, nullptr, 10) : 0;
    return stride > 0 ? static_cast<std::size_t>(stride) : kDefaultStride;
}

std::wstring ReportPath() {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return folder + (L"pelk_allocation_report_" + std::to_wstring(GetCurrentProcessId()) + L".txt");
}

struct Ending {
    const char* name;
    std::function<void(HWND dialog)> end;
};

const Ending kEndings[] = {
    {"OK", [](HWND dialog) { ui::Click(dialog, IDOK); }},
    {"Cancel", [](HWND dialog) { ui::Click(dialog, IDCANCEL); }},
    // The key as the dialog's own loop takes it from the queue.
    {"Esc", [](HWND dialog) { PostMessageW(GetDlgItem(dialog, IDOK), WM_KEYDOWN, VK_ESCAPE, 0); }},
    {"close box", [](HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }},
};

void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

// The ending's row in kEndings (GoogleTest hands each test a copy of its row), which chooses the
// ending's first failure point.
std::size_t RowOf(const Ending& ending) {
    for (std::size_t row = 0; row < std::size(kEndings); ++row) {
        if (std::string_view(kEndings[row].name) == ending.name)
            return row;
    }
    return 0;
}

// One run of the child and what it showed.
struct ChildRun {
    std::optional<DWORD> exitCode;
    std::size_t allocations = 0;
    std::size_t allocationsBeforeHook = 0; // before the main dialog's run installed its creation hook
    bool fired = false;
    bool reported = false;
    bool dialogShown = false;
    bool aboutShown = false;
    bool ownerLeftDisabled = false; // the main dialog, once the About box had come and gone
    std::vector<std::wstring> boxes;
    std::vector<std::wstring> sums; // the result field after each "+", as far as it came
};

class Driver {
public:
    Driver(process::ChildProcess& child, ChildRun& run) : m_child(child), m_run(run) {}

    // Answers the child's message boxes until `done` holds or the child has ended; false when neither
    // came within the patience.
    bool AnswerUntil(const std::function<bool()>& done) {
        return ui::WaitUntil([&] {
            if (const HWND box = FindBox()) {
                m_run.boxes.push_back(ui::ItemText(box, ui::kMessageBoxTextId));
                ui::Click(box, IDOK);
                ui::WaitUntil([box] { return !IsWindowVisible(box); });
                return false;
            }
            return Ended() || done();
        });
    }

    bool Ended() { return m_child.WaitForExit(std::chrono::milliseconds(0)).has_value(); }

    // A box of a start-up that failed before the name was derived has the system's own caption,
    // which Windows translates.
    HWND FindBox() {
        const HWND named = ui::FindTopLevel(m_child.Id(), L"#32770", nullptr, kBoxCaption);
        return named != nullptr ? named
                                : ui::FindTopLevel(m_child.Id(), L"#32770", nullptr,
                                                   ui::DefaultMessageBoxCaption().c_str());
    }

    HWND Dialog() { return ui::FindTopLevel(m_child.Id(), L"#32770", nullptr, kDialogCaption); }

private:
    process::ChildProcess& m_child;
    ChildRun& m_run;
};

ChildRun RunChild(const Ending& ending, std::size_t k, bool lasting) {
    SetEnvironmentVariableW(L"PELK_FAIL_ALLOCATION", std::to_wstring(k).c_str());
    SetEnvironmentVariableW(L"PELK_FAIL_LASTING", lasting ? L"1" : L"0");
    SetEnvironmentVariableW(L"PELK_ALLOCATION_REPORT", ReportPath().c_str());
    DeleteFileW(ReportPath().c_str());

    ChildRun run;
    process::ChildProcess child(process::ProgramUnderTest());
    if (!child.Started()) {
        ADD_FAILURE() << "cannot start the child: error " << child.StartError();
        return run;
    }
    Driver driver(child, run);
    HWND dialog = nullptr;
    const auto dialogShown = [&] {
        dialog = driver.Dialog();
        return dialog != nullptr;
    };
    EXPECT_TRUE(driver.AnswerUntil(dialogShown)) << "neither the dialog nor the end came";
    if (dialog != nullptr && !driver.Ended()) {
        run.dialogShown = true;
        // A "+" that met the fault is tried once more.
        for (int attempt = 0; attempt < 2 && !driver.Ended(); ++attempt) {
            const std::size_t boxesBefore = run.boxes.size();
            ui::SetItemText(dialog, IDC_EDIT_FIRST, L"12");
            ui::SetItemText(dialog, IDC_EDIT_SECOND, L"30");
            ui::Click(dialog, IDC_BUTTON_ADD);
            driver.AnswerUntil([] { return true; });
            run.sums.push_back(ui::ItemText(dialog, IDC_RESULT));
            if (run.boxes.size() == boxesBefore)
                break;
        }
        // The About box, opened the first time in this process, and closed.
        SendNotifyMessageW(dialog, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        ui::Settle(dialog);
        // The main dialog stays disabled while the About box runs; an opening that failed enables
        // it again.
        HWND about = nullptr;
        driver.AnswerUntil([&] {
            about = ui::FindTopLevel(child.Id(), L"#32770", dialog, L"About pelk");
            return about != nullptr || IsWindowEnabled(dialog);
        });
        if (about != nullptr) {
            run.aboutShown = true;
            PostMessageW(about, WM_COMMAND, IDCANCEL, 0);
            driver.AnswerUntil([about] { return !IsWindow(about); });
        }
        run.ownerLeftDisabled = !driver.Ended() && !IsWindowEnabled(dialog);
        // An ending refused because the read-back met the fault is tried again.
        for (int attempt = 0; attempt < 3 && !driver.Ended(); ++attempt) {
            ending.end(dialog);
            driver.AnswerUntil([&] { return !IsWindow(dialog); });
        }
    }
    run.exitCode = child.WaitForExit();

    {
        std::ifstream report{std::filesystem::path(ReportPath())};
        int fired = 0;
        run.reported = static_cast<bool>(report >> run.allocations >> fired >> run.allocationsBeforeHook);
        run.fired = fired != 0;
    }
    DeleteFileW(ReportPath().c_str());
    return run;
}

class AllocationChild : public testing::TestWithParam<Ending> {};

TEST_P(AllocationChild, EveryWayOutEndsWithItsExitCode) {
    const Ending& ending = GetParam();
    ASSERT_FALSE(ui::DefaultMessageBoxCaption().empty()) << "the system's own caption could not be read";
    const ChildRun clean = RunChild(ending, 0, false);
    ASSERT_EQ(clean.exitCode, 0u);
    ASSERT_TRUE(clean.reported) << "the child wrote no report";
    ASSERT_TRUE(clean.boxes.empty());
    ASSERT_EQ(clean.sums, std::vector<std::wstring>{L"42"});
    ASSERT_TRUE(clean.aboutShown);
    ASSERT_GT(clean.allocationsBeforeHook, kRunAllocationsBeforeHook) << "the main dialog's run was not seen";

    const std::size_t stride = Stride();
    const std::size_t first = 1 + RowOf(ending) % stride;
    std::size_t tried = 0;
    for (const bool lasting : {false, true}) {
        for (std::size_t k = first; k <= clean.allocations && !HasFailure(); k += stride, ++tried) {
            SCOPED_TRACE("allocation " + std::to_string(k) + " of " + std::to_string(clean.allocations) +
                         (lasting ? " and all after it failing" : " failing"));
            const ChildRun run = RunChild(ending, k, lasting);
            ASSERT_TRUE(run.exitCode.has_value()) << "the child hung";
            // Before the main dialog's run, start-up itself fails. The run makes two allocations
            // before it installs its creation hook: the room for its window, whose failure keeps the
            // dialog from being made, and the record that ends the thread's state at exit, whose
            // failure only skips that. Either way the exit code tells whether the dialog came up: 0
            // once it was up, whatever ended it, and 1 after the memory message when it never was.
            if (k + kRunAllocationsBeforeHook <= clean.allocationsBeforeHook) {
                EXPECT_FALSE(run.dialogShown) << "start-up went on after it failed";
            }
            EXPECT_EQ(*run.exitCode, run.dialogShown ? 0u : kStartUpFailedExitCode);
            if (!run.dialogShown) {
                EXPECT_EQ(run.boxes, std::vector<std::wstring>{kOutOfMemory});
            }
            EXPECT_TRUE(run.reported) << "the child wrote no report";
            EXPECT_TRUE(run.fired) << "the run made fewer allocations than before";
            EXPECT_FALSE(run.ownerLeftDisabled) << "the About box left the main dialog disabled";
            for (const auto& box : run.boxes)
                EXPECT_EQ(box, kOutOfMemory);
            // Once the fault is gone the sum is right; a lasting one may leave no sum at all.
            if (!lasting && run.dialogShown) {
                EXPECT_EQ(run.sums.back(), L"42");
            }
        }
    }
    std::printf("[ faults   ] ending by %s: %zu allocations, %zu failure points tried\n", ending.name,
                clean.allocations, tried);
}

INSTANTIATE_TEST_SUITE_P(Endings, AllocationChild, testing::ValuesIn(kEndings), harness::CaseName{});

} // namespace
