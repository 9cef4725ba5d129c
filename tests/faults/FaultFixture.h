// Runs pelk's real main dialog as the application's main window with every message box answered,
// and looks for what a fault may not leave behind.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoxAnswerer.h"
#include "pelk/MainDialogFixture.h"
#include "texts/MessageTexts.h"

namespace faults {

// The fault tests name these as their own.
using ::kFailedToLaunchHelp;
using ::kOutOfMemory;

class FaultTest : public testing::Test {
protected:
    void SetUp() override;

    // Runs a new main dialog as the application object does; returns what DoModal returned.
    static INT_PTR RunMain(std::vector<harness::Step> steps);

    // Types 12 and 30, presses "+", and checks that 42 appears and no box comes up.
    std::vector<harness::Step> AddsUp();

    BoxAnswerer boxes;
};

// A visible top-level window of this thread other than `main`; null when there is none.
HWND StrayWindow(HWND main);

} // namespace faults
