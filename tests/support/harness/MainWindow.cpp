// Runs a dialog as the application's main window, as an application's start-up does.
#include "MainWindow.h"

#include <gtest/gtest.h>

#include "winlib/Dialog.h"
#include "winlib/WinApp.h"

namespace harness {

INT_PTR RunAsMainWindow(CDialog& dialog, std::vector<Step> steps) {
    AfxGetApp()->m_pMainWnd = &dialog;
    const INT_PTR result = RunModal(dialog, std::move(steps));
    EXPECT_EQ(AfxGetApp()->m_pMainWnd, nullptr) << "the main-window reference outlived the run";
    MSG quit{};
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "no quit request was posted";
    EXPECT_EQ(quit.wParam, 0u);
    return result;
}

} // namespace harness
