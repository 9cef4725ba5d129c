// pelk.exe's parts with one allocation made to fail, for the tests that drive it from outside.
// PELK_FAIL_ALLOCATION=K fails the K-th allocation of the process (none when unset or 0), and with
// PELK_FAIL_LASTING=1 every allocation after it too. At exit the number of allocations, whether the
// failure happened and how many allocations came before the main dialog's creation hook go to the file
// named by PELK_ALLOCATION_REPORT, as "COUNT FIRED BEFORE_HOOK".
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <memory>

#include "AllocationFaults.h"
#include "winlib/detail/SystemCalls.h"

namespace {

std::size_t allocationsBeforeHook = 0;

// The first hook installed is the main dialog's creation hook: where its modal run begins.
HHOOK WINAPI NotingSetWindowsHook(int kind, HOOKPROC procedure, HINSTANCE module, DWORD thread) {
    static bool noted = false;
    if (!noted) {
        noted = true;
        allocationsBeforeHook = faults::Count();
    }
    return SetWindowsHookExW(kind, procedure, module, thread);
}

unsigned long EnvironmentNumber(const wchar_t* name) {
    wchar_t value[32] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, 32);
    return length > 0 && length < 32 ? std::wcstoul(value, nullptr, 10) : 0;
}

class ArmedFromEnvironment {
public:
    ArmedFromEnvironment() {
        faults::Arm(EnvironmentNumber(L"PELK_FAIL_ALLOCATION"), EnvironmentNumber(L"PELK_FAIL_LASTING") != 0
                                                                    ? faults::Lasting::UntilDisarmed
                                                                    : faults::Lasting::Once);
        winlib::detail::SystemCalls calls;
        calls.setWindowsHook = &NotingSetWindowsHook;
        winlib::detail::ReplaceSystemCalls(calls);
    }

    ~ArmedFromEnvironment() {
        faults::Disarm();
        wchar_t path[MAX_PATH] = {};
        const DWORD length = GetEnvironmentVariableW(L"PELK_ALLOCATION_REPORT", path, MAX_PATH);
        if (length == 0 || length >= MAX_PATH)
            return;
        char line[96];
        const int size = std::snprintf(line, sizeof line, "%zu %d %zu\n", faults::Count(),
                                       faults::Fired() ? 1 : 0, allocationsBeforeHook);
        const std::unique_ptr<void, decltype(&CloseHandle)> file{
            CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr),
            &CloseHandle};
        DWORD written = 0;
        if (file.get() != INVALID_HANDLE_VALUE)
            WriteFile(file.get(), line, static_cast<DWORD>(size), &written, nullptr);
    }

    ArmedFromEnvironment(const ArmedFromEnvironment&) = delete;
    ArmedFromEnvironment& operator=(const ArmedFromEnvironment&) = delete;
};

// Before the application object and every other object with static storage, and destroyed after them.
__attribute__((init_priority(101))) ArmedFromEnvironment armed;

} // namespace
