// The mark that pelk is running: a named mutex, created before any other object of the program and held
// until the process ends. It is never waited on; only its existence counts.
#include "RunningMark.h"

#include <windows.h>

namespace {

class RunningMark {
public:
    RunningMark() {
        m_handle = Create(L"Global\\");
        if (m_handle == nullptr)
            m_handle = Create(L"Local\\");
    }
    ~RunningMark() {
        if (m_handle != nullptr)
            CloseHandle(m_handle);
    }
    RunningMark(const RunningMark&) = delete;
    RunningMark& operator=(const RunningMark&) = delete;

private:
    // A pelk of another user may own the Global object already; joining it then fails with access denied.
    static HANDLE Create(const wchar_t* nameSpace) {
        // No allocation: the program's start-up must not fail or count differently for the mark.
        wchar_t name[ARRAYSIZE(L"Global\\") + ARRAYSIZE(kRunningMarkName)] = {};
        lstrcpynW(name, nameSpace, ARRAYSIZE(name));
        lstrcatW(name, kRunningMarkName);
        return CreateMutexW(nullptr, FALSE, name);
    }

    HANDLE m_handle = nullptr;
};

// Constructed first, before the application object and the class library's own statics.
__attribute__((init_priority(101))) const RunningMark runningMark;

} // namespace
