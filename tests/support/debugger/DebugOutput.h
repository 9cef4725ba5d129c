// Catches the lines a thread writes to the debugger output, without a debugger: the system raises
// them as exceptions, which a vectored handler sees before it lets them go on.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace faults {

class DebugOutput {
public:
    DebugOutput();
    ~DebugOutput();

    DebugOutput(const DebugOutput&) = delete;
    DebugOutput& operator=(const DebugOutput&) = delete;

    // The lines written since construction, in order.
    std::vector<std::wstring> Lines() const;

private:
    static LONG CALLBACK OnException(EXCEPTION_POINTERS* pointers);

    void* m_handler;
};

} // namespace faults
