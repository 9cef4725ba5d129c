// Runs pelk's real main dialog against the recording stand-in for the help library.
#include "HelpFixture.h"

#include <filesystem>

#include "harness/MainWindow.h"
#include "process/Programs.h"
#include "resources/PelkIds.h"

namespace {

// Every help request of this program goes to the recording stand-in.
class StandInHelp : public testing::Environment {
public:
    void SetUp() override { UseStandInHelpLibrary(); }
};

// gtest owns the environments it is given.
[[maybe_unused]] testing::Environment* const standIn = testing::AddGlobalTestEnvironment(new StandInHelp);

} // namespace

void HelpTest::Reset() {
    StartStandInLog();
    SetViewerStarts(true);
    boxes.Clear();
    boxes.WhileShown({});
}

void HelpTest::Run(std::vector<harness::Step> steps) {
    steps.insert(steps.begin(), [this](HWND dialog) { shown = dialog; });
    CpelkDlg dialog;
    harness::RunAsMainWindow(dialog, std::move(steps));
}

harness::Step FocusControl(int id) {
    return [id](HWND dialog) {
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, id)), TRUE);
    };
}

harness::Step Press(WORD key, WORD modifier) {
    return [key, modifier](HWND) {
        if (modifier != 0)
            harness::PressKey(key, {modifier});
        else
            harness::PressKey(key);
    };
}

harness::Step PressAndAwaitHelpCall(WORD key) {
    return [key](HWND) {
        const std::size_t before = ReadLog().calls.size();
        if (!harness::PressKey(key))
            return;
        const ULONGLONG deadline = GetTickCount64() + 5000;
        MSG message{};
        while (GetTickCount64() < deadline) {
            if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                if (ReadLog().calls.size() > before)
                    return;
                Sleep(10);
                continue;
            }
            // As the modal loop of the active dialog would.
            if (!IsDialogMessageW(GetActiveWindow(), &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        ADD_FAILURE() << "no help call after the key";
    };
}

harness::Step OpenAboutBox() {
    // Posted: the About box runs its own loop, in which the following steps run.
    return [](HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, IDM_ABOUTBOX, 0); };
}

std::wstring ExpectedHelpFile() {
    return std::filesystem::path(process::ThisProgram()).replace_extension(L".CHM").wstring();
}
