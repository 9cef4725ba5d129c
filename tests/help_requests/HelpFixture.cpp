// Runs pelk's real main dialog against the stand-in help library, with a planted copy in the
// places a careless search would look.
#include "HelpFixture.h"

#include <filesystem>

#include "harness/MainWindow.h"
#include "process/Programs.h"
#include "resources/PelkIds.h"

namespace {

std::wstring ModuleFolder() { return process::ThisProgram().parent_path().wstring(); }

// Where a careless search for hhctrl.ocx would look: beside the program and in the current directory.
const std::vector<std::wstring>& PlantedCopies() {
    static const std::vector<std::wstring> copies = {ModuleFolder() + L"\\hhctrl.ocx",
                                                     ModuleFolder() + L"\\current\\hhctrl.ocx"};
    return copies;
}

// Plants a library named hhctrl.ocx in both places for the whole run.
class PlantedLibraries : public testing::Environment {
public:
    void SetUp() override {
        const std::wstring current = ModuleFolder() + L"\\current";
        CreateDirectoryW(current.c_str(), nullptr);
        for (const auto& copy : PlantedCopies()) {
            DeleteFileW((copy + L".loaded").c_str());
            ASSERT_TRUE(CopyFileW((ModuleFolder() + L"\\planted\\hhctrl.ocx").c_str(), copy.c_str(), FALSE))
                << "cannot plant " << copy;
        }
        GetCurrentDirectoryW(MAX_PATH, m_previousDirectory);
        SetCurrentDirectoryW(current.c_str());
    }

    void TearDown() override {
        SetCurrentDirectoryW(m_previousDirectory);
        for (const auto& copy : PlantedCopies())
            DeleteFileW(copy.c_str());
        RemoveDirectoryW((ModuleFolder() + L"\\current").c_str());
    }

private:
    wchar_t m_previousDirectory[MAX_PATH] = {};
};

// gtest owns the environments it is given.
[[maybe_unused]] testing::Environment* const planted =
    testing::AddGlobalTestEnvironment(new PlantedLibraries);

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
            ui::PressKey(key, {modifier});
        else
            ui::PressKey(key);
    };
}

harness::Step PressAndAwaitHelpCall(WORD key) {
    return [key](HWND) {
        const std::size_t before = ReadLog().calls.size();
        ui::PressKey(key);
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

std::vector<std::wstring> PlantedLibraryMarkers() {
    std::vector<std::wstring> markers;
    for (const auto& copy : PlantedCopies()) {
        if (GetFileAttributesW((copy + L".loaded").c_str()) != INVALID_FILE_ATTRIBUTES)
            markers.push_back(copy + L".loaded");
    }
    return markers;
}
