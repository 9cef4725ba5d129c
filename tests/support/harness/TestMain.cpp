// The test programs' entry: starts the application object the way the program's start-up does.
#include <gtest/gtest.h>

#include "winlib/WinApp.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    AfxGetApp()->InitModule(GetModuleHandleW(nullptr), GetCommandLineW(), SW_SHOWNORMAL);
    return RUN_ALL_TESTS();
}
