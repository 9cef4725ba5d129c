// The user's and the system's interface languages as the class library's start-up sees them, set
// by a test for its own process; neither Windows nor Wine lets a process change the real ones.
#pragma once

#include <windows.h>

#include "winlib/detail/SystemCalls.h"

class InterfaceLanguages {
public:
    InterfaceLanguages(LANGID user, LANGID system);
    InterfaceLanguages(const InterfaceLanguages&) = delete;
    InterfaceLanguages& operator=(const InterfaceLanguages&) = delete;
    ~InterfaceLanguages();

private:
    winlib::detail::SystemCalls m_previous;
};
