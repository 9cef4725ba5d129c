// The user's and the system's interface languages as the class library's start-up sees them, set
// by a test for its own process; neither Windows nor Wine lets a process change the real ones.
#pragma once

#include <windows.h>

#include "harness/ReplacedSystemCalls.h"

class InterfaceLanguages {
public:
    InterfaceLanguages(LANGID user, LANGID system);

private:
    harness::ReplacedSystemCalls m_calls;
};
