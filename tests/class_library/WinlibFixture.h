// Runs the test program's dialogs modally with every message box caught and the application
// object's records cleared.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestApp.h"
#include "TestDialogs.h"
#include "harness/MainWindow.h"
#include "harness/MessageBoxCatcher.h"
#include "harness/ModalScript.h"
#include "texts/MessageTexts.h"
#include "ui/Controls.h"

class WinlibTest : public testing::Test {
protected:
    void SetUp() override {
        theTestApp.Forget();
        theTestApp.m_dwPromptContext = 0;
        theTestApp.m_pMainWnd = nullptr;
    }

    harness::MessageBoxCatcher boxes;
};

// Sends a command to `dialog` with `code`, from the control of that id (or, when there is none, from
// the edit box) or, without `fromControl`, from no control at all.
void SendCommand(HWND dialog, UINT id, WORD code, bool fromControl);
