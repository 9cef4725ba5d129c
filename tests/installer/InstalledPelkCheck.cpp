// Starts an installed pelk.exe, checks that its main dialog comes up and that Cancel ends it with 0.
#include <windows.h>

#include <cstdio>
#include <filesystem>

#include "process/ChildProcess.h"
#include "resources/PelkIds.h"
#include "ui/Controls.h"
#include "ui/TopLevel.h"

// Starts the program named by its one argument, waits for its dialog, compares the two operands
// and clicks Cancel, each step only after the one before has passed. The caller reads the outcome
// from the exit code: 0 when everything held, 1 when a check failed, 2 when the argument count was
// wrong.
int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: installed_pelk_check PATH\\TO\\pelk.exe\n");
        return 2;
    }
    process::ChildProcess pelk{std::filesystem::path(argv[1])};
    if (!pelk.Started()) {
        std::fprintf(stderr, "FAIL: cannot start the installed pelk.exe: error %lu\n", pelk.StartError());
        return 1;
    }
    const HWND dialog = ui::WaitForTopLevel(pelk.Id(), L"#32770", nullptr, L"pelk");
    if (dialog == nullptr) {
        std::fprintf(stderr, "FAIL: the installed pelk.exe shows no dialog captioned \"pelk\"\n");
        return 1;
    }
    // Read before the click, since Cancel closes the dialog and its fields with it.
    if (ui::ItemText(dialog, IDC_EDIT_FIRST) != L"3" || ui::ItemText(dialog, IDC_EDIT_SECOND) != L"4") {
        std::fprintf(stderr, "FAIL: the dialog does not show its first operands 3 and 4\n");
        return 1;
    }
    ui::Click(dialog, IDCANCEL);
    const auto code = pelk.WaitForExit();
    // No code at all, when the wait brought none, fails just as a code other than 0 does.
    if (!code || *code != 0) {
        std::fprintf(stderr, "FAIL: pelk.exe did not end with exit code 0 after Cancel\n");
        return 1;
    }
    std::printf("installed pelk.exe showed its dialog and ended with exit code 0\n");
    return 0;
}
