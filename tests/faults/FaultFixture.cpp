#include "FaultFixture.h"

#include "app/pelk.h"

namespace faults {

namespace {

BOOL CALLBACK CountStray(HWND window, LPARAM found) {
    auto& [main, count] = *reinterpret_cast<std::pair<HWND, int>*>(found);
    if (window != main && IsWindowVisible(window))
        ++count;
    return TRUE;
}

} // namespace

void FaultTest::SetUp() {
    SetViewerStarts(true);
    theApp.m_dwPromptContext = 0;
}

INT_PTR FaultTest::RunMain(std::vector<harness::Step> steps) {
    InspectablePelkDlg dialog;
    theApp.m_pMainWnd = &dialog;
    const INT_PTR result = harness::RunModal(dialog, std::move(steps));
    EXPECT_EQ(theApp.m_pMainWnd, nullptr) << "the main-window reference outlived the run";
    // The end of the main window posts a quit request that no loop reads; the next run starts clean.
    MSG quit{};
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    return result;
}

std::vector<harness::Step> FaultTest::AddsUp(BoxAnswerer& boxes) {
    return {[&boxes](HWND dialog) {
                boxes.Clear();
                harness::SetText(dialog, IDC_EDIT_FIRST, L"12");
                harness::SetText(dialog, IDC_EDIT_SECOND, L"30");
                harness::Click(dialog, IDC_BUTTON_ADD);
            },
            [&boxes](HWND dialog) {
                EXPECT_EQ(harness::Text(dialog, IDC_RESULT), L"42") << "pelk did not recover";
                EXPECT_TRUE(boxes.Boxes().empty()) << "a box came up after the fault had gone";
            }};
}

int StrayWindows(HWND main) {
    std::pair<HWND, int> found{main, 0};
    EnumThreadWindows(GetCurrentThreadId(), &CountStray, reinterpret_cast<LPARAM>(&found));
    return found.second;
}

void SetViewerStarts(bool starts) {
    SetEnvironmentVariableW(L"PELK_HELP_STAND_IN_RESULT", starts ? L"window" : L"null");
}

} // namespace faults
