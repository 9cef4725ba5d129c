// A test whose modal loop never ends, for the check that the test programs' watchdog names it, keeps
// its output and ends the program.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>

TEST(HungTestProbe, RunsAModalLoopThatNeverEnds) {
    std::printf("the probe's output before it hangs\n");
    // Nobody answers the box.
    MessageBoxW(nullptr, L"This box is never answered.", L"HungTestProbe", MB_OK);
    ADD_FAILURE() << "the box was answered";
}
