// Ends a test program whose test runs past its bound, after naming the test, so that a hang shows
// within seconds and with the output of the test that hung.
#pragma once

namespace harness {

// The exit code of a program that the watchdog ended.
constexpr int kHungTestExitCode = 124;

// Makes the standard output and error unbuffered, so that nothing written is lost when the program
// is ended, and watches every test from now on: one that runs longer than PELK_TEST_TIMEOUT_SECONDS
// (60 unless set; 0 watches none) ends the program with kHungTestExitCode.
void WatchEachTest();

} // namespace harness
