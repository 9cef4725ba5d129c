// Runs pelk's real main dialog against the stand-in help library and reads back what it was asked.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>

#include <htmlhelp.h>

#include "dialogs/pelkDlg.h"
#include "harness/MessageBoxCatcher.h"
#include "harness/ModalScript.h"
#include "harness/RealInput.h"
#include "pelk/HelpContexts.h"
#include "stand_in/StandInLog.h"
#include "ui/Controls.h"

class HelpTest : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    // Forgets the calls and boxes so far; the viewer starts again.
    void Reset();

    // Runs a new main dialog as the application's main window; `shown` is its window while it runs.
    void Run(std::vector<harness::Step> steps);

    HWND shown = nullptr;
    harness::MessageBoxCatcher boxes;
};

// Steps shared by the tests.
harness::Step FocusControl(int id);
harness::Step Press(WORD key, WORD modifier = 0);
// Presses the key and handles what follows until the stand-in has been called once more, so that a
// message box the call brings up has come and gone before the next step.
harness::Step PressAndAwaitHelpCall(WORD key);
harness::Step OpenAboutBox();

// The help file this program's class library looks for: its own path with ".CHM".
std::wstring ExpectedHelpFile();
