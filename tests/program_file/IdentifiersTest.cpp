// The identifiers that pelk's code and its resource script share are fixed numbers: a wrong value
// in the shared header would go unnoticed by every test that takes its ids from there.
#include "resources/PelkIds.h"
#include "winlib/StandardIds.h"

#include <gtest/gtest.h>

namespace {

TEST(Identifiers, HoldTheirFixedNumbers) {
    const struct {
        const char* name;
        long value;
        long fixed;
    } identifiers[] = {
        {"IDD_ABOUTBOX", IDD_ABOUTBOX, 100},
        {"IDS_ABOUTBOX", IDS_ABOUTBOX, 101},
        {"IDD_PELK_DIALOG", IDD_PELK_DIALOG, 102},
        {"IDR_MAINFRAME", IDR_MAINFRAME, 128},
        {"IDM_ABOUTBOX", IDM_ABOUTBOX, 0x0010},
        {"IDC_EDIT_FIRST", IDC_EDIT_FIRST, 1000},
        {"IDC_EDIT_SECOND", IDC_EDIT_SECOND, 1001},
        {"IDC_RESULT", IDC_RESULT, 1003},
        {"IDC_BUTTON_ADD", IDC_BUTTON_ADD, 1004},
        {"IDC_BUTTON_MULTIPLY", IDC_BUTTON_MULTIPLY, 1005},
        {"IDC_STATIC", IDC_STATIC, -1},
        {"ID_HELP", ID_HELP, 57670},
    };
    for (const auto& [name, value, fixed] : identifiers)
        EXPECT_EQ(value, fixed) << name;
}

} // namespace
