// Other functions in the class library's table of window-system calls, for the lifetime of an object.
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

} // namespace harness
