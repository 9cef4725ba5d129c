// Bounded polling: every wait on a window or program ends, so a hung program fails a test, not CI.
#pragma once

#include <windows.h>

#include <chrono>

namespace ui {

inline constexpr std::chrono::milliseconds kPatience{10000};

template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds patience = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        Sleep(10);
    }
    return true;
}

} // namespace ui
