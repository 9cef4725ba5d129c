// Runs pelk's real main dialog as the application's main window with every message box answered,
// and looks for what a fault may not leave behind.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "BoxAnswerer.h"
#include "dialogs/MainDialogFixture.h"
#include "robustness/ProcessResources.h"

namespace faults {

inline const std::wstring kOutOfMemory = L"Out of memory.";
inline const std::wstring kFailedToLaunchHelp = L"Failed to launch help.";

class FaultTest : public testing::Test {
protected:
    void SetUp() override;

    // Runs a new main dialog as the application object does and checks that the run left no
    // main-window reference behind; returns what DoModal returned.
    INT_PTR RunMain(std::vector<harness::Step> steps);

    // Types 12 and 30, presses "+", and checks that 42 appears and no box comes up.
    static std::vector<harness::Step> AddsUp(BoxAnswerer& boxes);

    BoxAnswerer boxes;
};

// Visible top-level windows of this thread other than `main`.
int StrayWindows(HWND main);

// Whether the recording help library's HtmlHelpW returns a window.
void SetViewerStarts(bool starts);

} // namespace faults
