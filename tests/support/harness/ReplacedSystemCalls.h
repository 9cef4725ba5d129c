// Puts other functions into the class library's table of system calls for the guard's lifetime.
#pragma once

#include "winlib/detail/SystemCalls.h"

namespace harness {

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

// The table in use with another loader of the help library.
inline winlib::detail::SystemCalls
WithHelpLoader(decltype(winlib::detail::SystemCalls::loadHelpLibrary) loader) {
    winlib::detail::SystemCalls calls = winlib::detail::System();
    calls.loadHelpLibrary = loader;
    return calls;
}

} // namespace harness
