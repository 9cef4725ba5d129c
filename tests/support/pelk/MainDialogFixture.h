// Runs pelk's real main dialog modally, as the application object does, with every message box caught.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/pelkDlg.h"
#include "harness/CaseName.h"
#include "harness/MainWindow.h"
#include "harness/MessageBoxCatcher.h"
#include "harness/ModalScript.h"
#include "harness/Narrow.h"
#include "harness/RealInput.h"
#include "process/Programs.h"
#include "resources/PelkIds.h"
#include "texts/MessageTexts.h"
#include "ui/Controls.h"

// The main dialog with its state open to the tests.
class InspectablePelkDlg : public CpelkDlg {
public:
    using CpelkDlg::m_hIcon;
    using CpelkDlg::m_nFirst;
    using CpelkDlg::m_nResult;
    using CpelkDlg::m_nSecond;
};

class MainDialogTest : public testing::Test {
protected:
    // Runs the fixture's dialog as the application's main window, as the application object does.
    INT_PTR Run(std::vector<harness::Step> steps) { return harness::RunAsMainWindow(dlg, std::move(steps)); }

    // The caption of every message box: this test program's file name without extension.
    const std::wstring appName = process::ThisProgramName();

    InspectablePelkDlg dlg;
    harness::MessageBoxCatcher boxes;
};
