// Runs pelk's real main dialog as the application's main window with every message box answered,
// and looks for what a fault may not leave behind.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoxAnswerer.h"
#include "pelk/MainDialogFixture.h"
#include "winlib/detail/SystemCalls.h"

namespace faults {

inline const std::wstring kOutOfMemory = L"Out of memory.";
inline const std::wstring kFailedToLaunchHelp = L"Failed to launch help.";

class FaultTest : public testing::Test {
protected:
    void SetUp() override;

    // Runs a new main dialog as the application object does; returns what DoModal returned.
    static INT_PTR RunMain(std::vector<harness::Step> steps);

    // Types 12 and 30, presses "+", and checks that 42 appears and no box comes up.
    std::vector<harness::Step> AddsUp();

    BoxAnswerer boxes;
};

// Puts other functions into the class library's table of window-system calls for its lifetime.
class ReplacedSystemCalls {
public:
    explicit ReplacedSystemCalls(const winlib::detail::SystemCalls& calls)
        : m_previous(winlib::detail::ReplaceSystemCalls(calls)) {}
    ~ReplacedSystemCalls() { winlib::detail::ReplaceSystemCalls(m_previous); }

    ReplacedSystemCalls(const ReplacedSystemCalls&) = delete;
    ReplacedSystemCalls& operator=(const ReplacedSystemCalls&) = delete;

private:
    winlib::detail::SystemCalls m_previous;
};

// A visible top-level window of this thread other than `main`; null when there is none.
HWND StrayWindow(HWND main);

} // namespace faults
