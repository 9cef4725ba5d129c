// pelk.exe run as its own process through every feature leaves the registry and the files beside
// it and in the user's profile as they were.
#include <gtest/gtest.h>

#include <windows.h>

#include <shellapi.h>

#include "RemoteWindows.h"
#include "RunningPelk.h"
#include "SystemSnapshot.h"
#include "Wait.h"
#include "resources/PelkIds.h"
#include "winlib/StandardIds.h"

namespace {

using namespace robustness;

std::filesystem::path UserProfile() {
    wchar_t path[MAX_PATH] = {};
    GetEnvironmentVariableW(L"USERPROFILE", path, MAX_PATH);
    return path;
}

std::string Report(const std::vector<std::wstring>& lines) {
    std::string text;
    for (const auto& line : lines) {
        for (const wchar_t ch : line)
            text.push_back(ch < 0x80 ? static_cast<char>(ch) : '?');
        text.push_back('\n');
    }
    return text;
}

// Waits for a message box over `owner`, closes it and says whether one came.
bool AnswerBox(DWORD processId, HWND owner) {
    const HWND box = e2e::WaitForTopLevel(processId, L"#32770", owner, L"pelk");
    if (box == nullptr)
        return false;
    e2e::Click(box, IDOK);
    return e2e::WaitUntil([&] { return !IsWindow(box); });
}

// Every feature once: both commands, both messages, OK that fails, the About box, help by button
// and by F1, minimise and restore, then OK that ends the run.
void UseEveryFeature(DWORD processId, HWND dialog) {
    const auto command = [&](const wchar_t* first, const wchar_t* second, int button) {
        e2e::SetItemText(dialog, IDC_EDIT_FIRST, first);
        e2e::SetItemText(dialog, IDC_EDIT_SECOND, second);
        e2e::Click(dialog, button);
    };
    command(L"12", L"30", IDC_BUTTON_ADD);
    EXPECT_EQ(e2e::ItemText(dialog, IDC_RESULT), L"42");
    command(L"6", L"7", IDC_BUTTON_MULTIPLY);
    EXPECT_EQ(e2e::ItemText(dialog, IDC_RESULT), L"42");
    command(L"abc", L"1", IDC_BUTTON_ADD);
    EXPECT_TRUE(AnswerBox(processId, dialog)) << "no parse message";
    command(L"150", L"1", IDC_BUTTON_MULTIPLY);
    EXPECT_TRUE(AnswerBox(processId, dialog)) << "no range message";
    command(L"x", L"1", IDOK);
    EXPECT_TRUE(AnswerBox(processId, dialog)) << "no message for OK";

    PostMessageW(dialog, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    const HWND about = e2e::WaitForTopLevel(processId, L"#32770", dialog, nullptr);
    ASSERT_NE(about, nullptr) << "the About box did not open";
    e2e::Click(about, IDOK);
    EXPECT_TRUE(e2e::WaitUntil([&] { return !IsWindow(about); }));

    e2e::Click(dialog, ID_HELP);
    PostMessageW(dialog, WM_HELP, 0, 0);
    e2e::Settle(dialog);

    ShowWindowAsync(dialog, SW_MINIMIZE);
    EXPECT_TRUE(e2e::WaitUntil([&] { return IsIconic(dialog) != FALSE; }));
    ShowWindowAsync(dialog, SW_RESTORE);
    EXPECT_TRUE(e2e::WaitUntil([&] { return IsIconic(dialog) == FALSE; }));

    command(L"1", L"2", IDOK);
}

TEST(SideEffects, AWholeRunWritesNothing) {
    const std::filesystem::path original = e2e::PelkProgram();
    ASSERT_FALSE(original.empty()) << "give the program to test as the first argument";
    // Beside the test program, outside the profile, so that copying it is not part of the profile.
    const std::filesystem::path folder = original.parent_path() / "side-effects";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path program = folder / "pelk.exe";
    ASSERT_TRUE(std::filesystem::copy_file(original, program));
    const std::vector<std::filesystem::path> watched = {folder, UserProfile()};

    const RegistrySnapshot registryBefore = SnapshotRegistry();
    const FileSnapshot filesBefore = SnapshotFiles(watched);
    {
        e2e::ChildProcess pelk(program);
        ASSERT_TRUE(pelk.Started()) << "error " << pelk.StartError();
        const HWND dialog = e2e::WaitForTopLevel(pelk.Id(), L"#32770", nullptr, L"pelk");
        ASSERT_NE(dialog, nullptr) << "no main dialog";
        UseEveryFeature(pelk.Id(), dialog);
        EXPECT_EQ(pelk.WaitForExit(), std::optional<DWORD>(0));
    }
    const auto registryChanges = Differences(registryBefore, SnapshotRegistry());
    const auto fileChanges = Differences(filesBefore, SnapshotFiles(watched));
    EXPECT_TRUE(registryChanges.empty()) << Report(registryChanges);
    EXPECT_TRUE(fileChanges.empty()) << Report(fileChanges);
    std::printf("side effects: %zu registry entries and %zu files watched\n", registryBefore.size(),
                filesBefore.size());
    std::filesystem::remove_all(folder);
}

} // namespace
