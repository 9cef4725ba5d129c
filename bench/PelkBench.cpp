// Measures pelk against the raw Win32 baseline in one run, alternating the two each round: start to
// first paint and peak working set of each program as a process of its own, and the "+" round trip
// inside this process through each dialog's real message path. Each ratio is the median of the
// rounds' own ratios, so that a drift of the machine's speed between rounds cancels out.
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/pelkDlg.h"
#include "raw/RawDialog.h"
#include "resources/PelkIds.h"
#include "ui/TopLevel.h"
#include "winlib/WinApp.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The dialog captioned "pelk" of that process.
HWND FindDialog(DWORD processId) { return ui::FindTopLevel(processId, L"#32770", nullptr, L"pelk"); }

BOOL CALLBACK FindUnpainted(HWND child, LPARAM anyUnpainted) {
    if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE)) {
        *reinterpret_cast<bool*>(anyUnpainted) = true;
        return FALSE;
    }
    return TRUE;
}

// Painted: neither the dialog nor any visible control has anything left to paint.
bool Painted(HWND dialog) {
    if (GetUpdateRect(dialog, nullptr, FALSE))
        return false;
    bool anyUnpainted = false;
    EnumChildWindows(dialog, FindUnpainted, reinterpret_cast<LPARAM>(&anyUnpainted));
    return !anyUnpainted;
}

// Milliseconds since 1970 on the host's wall clock, which Wine's system time follows.
double UnixMilliseconds() {
    FILETIME now{};
    GetSystemTimePreciseAsFileTime(&now);
    const ULONGLONG ticks = (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    constexpr ULONGLONG kTicksFrom1601To1970 = 116444736000000000ULL;
    return static_cast<double>(ticks - kTicksFrom1601To1970) / 10000.0;
}

struct StartSample {
    double milliseconds = 0;
    double paintedAtUnixMs = 0;
    double peakWorkingSetKb = 0;
    std::wstring cancelText; // tells which resources the dialog came from
};

// From process creation to the main dialog visible and painted; then the peak working set so far.
bool MeasureStart(const std::wstring& program, const std::wstring& arguments, StartSample& sample) {
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!arguments.empty())
        commandLine += L" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    const auto start = Clock::now();
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return false;
    HWND dialog = nullptr;
    while (MillisecondsSince(start) < 10000) {
        dialog = FindDialog(process.dwProcessId);
        if (dialog != nullptr && Painted(dialog))
            break;
        dialog = nullptr;
        Sleep(1);
    }
    sample.milliseconds = MillisecondsSince(start);
    sample.paintedAtUnixMs = UnixMilliseconds();
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof(memory);
    GetProcessMemoryInfo(process.hProcess, &memory, sizeof(memory));
    sample.peakWorkingSetKb = static_cast<double>(memory.PeakWorkingSetSize) / 1024.0;
    if (dialog != nullptr) {
        wchar_t cancel[64] = {};
        GetDlgItemTextW(dialog, IDCANCEL, cancel, 64);
        sample.cancelText = cancel;
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }
    const bool ended = WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0;
    if (!ended)
        TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return dialog != nullptr && ended;
}

// Runs `dialog` modally and, from inside its loop, clicks "+" `clicks` times; the time per click in µs.
struct ClickRun {
    unsigned clicks;
    double microsecondsPerClick = 0;
    bool resultRight = false;
};

ClickRun* g_clickRun = nullptr;

void CALLBACK ClickFromInside(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    const HWND dialog = FindDialog(GetCurrentProcessId());
    if (dialog == nullptr)
        return;
    const HWND add = GetDlgItem(dialog, IDC_BUTTON_ADD);
    SetDlgItemTextW(dialog, IDC_EDIT_FIRST, L"12");
    SetDlgItemTextW(dialog, IDC_EDIT_SECOND, L"30");
    const auto start = Clock::now();
    for (unsigned i = 0; i < g_clickRun->clicks; ++i)
        SendMessageW(add, BM_CLICK, 0, 0);
    g_clickRun->microsecondsPerClick = MillisecondsSince(start) * 1000.0 / g_clickRun->clicks;
    wchar_t result[16] = {};
    GetDlgItemTextW(dialog, IDC_RESULT, result, 16);
    g_clickRun->resultRight = std::wcscmp(result, L"42") == 0;
    SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}

bool MeasureClicks(const std::function<void()>& runModal, unsigned clicks, double& microsecondsPerClick) {
    ClickRun run{clicks};
    g_clickRun = &run;
    SetTimer(nullptr, 0, 0, ClickFromInside);
    runModal();
    g_clickRun = nullptr;
    microsecondsPerClick = run.microsecondsPerClick;
    return run.resultRight;
}

struct Summary {
    double median;
    double low;
    double high;
};

Summary Summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

// One row of the results table: what, pelk's and the baseline's median (min-max), the median of the
// rounds' ratios, the goal.
void Report(const char* what, int decimals, const char* unit, const std::vector<double>& pelk,
            const std::vector<double>& raw, const char* goal) {
    const Summary a = Summarise(pelk);
    const Summary b = Summarise(raw);
    std::vector<double> ratios;
    for (std::size_t round = 0; round < pelk.size() && round < raw.size(); ++round)
        ratios.push_back(pelk[round] / raw[round]);
    std::printf("| %s | %.*f %s (%.*f-%.*f) | %.*f %s (%.*f-%.*f) | %.3f | %s |\n", what, decimals, a.median,
                unit, decimals, a.low, decimals, a.high, decimals, b.median, unit, decimals, b.low, decimals,
                b.high, Summarise(ratios).median, goal);
}

// A cold start: the Wine server was stopped, and the caller noted the time just before starting this
// program; prints the milliseconds from then until PROGRAM's dialog is painted.
int MeasureColdStart(const wchar_t* program, const wchar_t* calledAtUnixMs, const wchar_t* arguments) {
    StartSample sample;
    if (!MeasureStart(program, arguments, sample))
        return 1;
    std::printf("%.1f\n", sample.paintedAtUnixMs - std::wcstod(calledAtUnixMs, nullptr));
    return 0;
}

// Warm starts only, with the raw program handed LIBRARY: pelk finds the same library beside itself
// for the user's language. Both dialogs must show the library's texts, else the pair is not fair.
int MeasureLibraryStarts(const wchar_t* label, const std::wstring& pelk, const std::wstring& raw,
                         const std::wstring& library, unsigned rounds) {
    std::vector<double> startMs[2];
    bool allRight = true;
    for (unsigned round = 0; round <= rounds; ++round) {
        std::wstring cancelText[2];
        for (unsigned turn = 0; turn < 2; ++turn) {
            const unsigned which = (round + turn) % 2;
            StartSample start;
            allRight &= MeasureStart(which == 0 ? pelk : raw, which == 0 ? L"" : library, start);
            cancelText[which] = start.cancelText;
            if (round != 0)
                startMs[which].push_back(start.milliseconds);
        }
        allRight &= cancelText[0] == cancelText[1] && cancelText[0] != L"Cancel";
    }
    const std::string what = "start to first paint, " + std::string(label, label + std::wcslen(label));
    Report(what.c_str(), 1, "ms", startMs[0], startMs[1], "at most 1.00");
    if (!allRight)
        std::fprintf(stderr,
                     "a run did not come up or end, or the two dialogs did not both show the library\n");
    return allRight ? 0 : 1;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if ((argc == 4 || argc == 5) && std::wcscmp(argv[1], L"--cold") == 0)
        return MeasureColdStart(argv[2], argv[3], argc == 5 ? argv[4] : L"");
    if (argc == 7 && std::wcscmp(argv[1], L"--library") == 0)
        return MeasureLibraryStarts(argv[2], argv[3], argv[4], argv[5],
                                    static_cast<unsigned>(std::wcstoul(argv[6], nullptr, 10)));
    if (argc < 3) {
        std::fprintf(stderr, "usage: pelk_bench PELK.EXE RAW.EXE [ROUNDS [CLICKS]]\n"
                             "       pelk_bench --library LABEL PELK.EXE RAW.EXE LIBRARY.DLL ROUNDS\n"
                             "       pelk_bench --cold PROGRAM.EXE CALLED_AT_UNIX_MS [LIBRARY.DLL]\n");
        return 2;
    }
    const std::wstring programs[2] = {argv[1], argv[2]};
    const unsigned rounds = argc > 3 ? static_cast<unsigned>(std::wcstoul(argv[3], nullptr, 10)) : 21;
    const unsigned clicks = argc > 4 ? static_cast<unsigned>(std::wcstoul(argv[4], nullptr, 10)) : 2000;
    AfxGetApp()->InitModule(GetModuleHandleW(nullptr), GetCommandLineW(), SW_SHOWNORMAL);

    const std::function<void()> dialogs[2] = {
        [] {
            CpelkDlg dialog;
            dialog.DoModal();
        },
        [] { bench::RunRawDialog(GetModuleHandleW(nullptr)); },
    };

    std::vector<double> startMs[2], workingSetKb[2], clickUs[2];
    bool allRight = true;
    // Round 0 warms the server, the file cache and this process up and is not counted.
    for (unsigned round = 0; round <= rounds; ++round) {
        for (unsigned turn = 0; turn < 2; ++turn) {
            const unsigned which = (round + turn) % 2;
            StartSample start;
            double perClick = 0;
            allRight &= MeasureStart(programs[which], L"", start);
            allRight &= MeasureClicks(dialogs[which], clicks, perClick);
            if (round == 0)
                continue;
            startMs[which].push_back(start.milliseconds);
            workingSetKb[which].push_back(start.peakWorkingSetKb);
            clickUs[which].push_back(perClick);
        }
    }
    Report("start to first paint, English", 1, "ms", startMs[0], startMs[1], "at most 1.00");
    Report("\"+\" round trip", 0, "µs", clickUs[0], clickUs[1], "at most 1.5");
    Report("peak working set", 0, "KB", workingSetKb[0], workingSetKb[1], "at most 1.1");
    if (!allRight)
        std::fprintf(stderr, "a run did not come up, end, or compute 12 + 30 = 42\n");
    return allRight ? 0 : 1;
}
