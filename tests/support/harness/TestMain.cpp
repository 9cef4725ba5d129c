// The test programs' entry: starts the application object the way the program's start-up does, and
// watches each test for a hang.
#include <gtest/gtest.h>

#include "TestWatchdog.h"
#include "winlib/WinApp.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    harness::WatchEachTest();
    if (CWinApp* app = AfxGetApp())
        app->InitModule(GetModuleHandleW(nullptr), GetCommandLineW(), SW_SHOWNORMAL);
    return RUN_ALL_TESTS();
}
