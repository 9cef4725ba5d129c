// pelk.exe run as its own process through every feature, with its help file beside it, leaves the
// registry and the files beside it and in the user's profile as they were.
#include <gtest/gtest.h>

#include <windows.h>

#include "SystemSnapshot.h"
#include "harness/Narrow.h"
#include "platform/Platform.h"
#include "process/Programs.h"
#include "process/RunningPelk.h"
#include "process/ScratchFolder.h"
#include "resources/PelkIds.h"
#include "ui/Controls.h"
#include "ui/TopLevel.h"
#include "ui/Wait.h"
#include "winlib/StandardIds.h"

namespace {

using namespace side_effects;

std::filesystem::path UserProfile() {
    wchar_t path[MAX_PATH] = {};
    GetEnvironmentVariableW(L"USERPROFILE", path, MAX_PATH);
    return path;
}

std::string Report(const std::vector<std::wstring>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += harness::Narrow(line) + "\n";
    return text;
}

// The changes that count. Under Wine nothing else runs beside the test, so every change is the run's.
// On Windows the system and other programs write to the registry and the profile all the time: there
// the run's own changes are those that name pelk's folder, its name or the settings key the class
// library names.
class RunsOwnChanges {
public:
    explicit RunsOwnChanges(const std::filesystem::path& folder)
        : m_everything(platform::UnderWine("the registry and the profile are quiet; every change counts")),
          m_marks{folder.wstring(), L"pelk", L"Local AppWizard-Generated Applications"} {}

    std::vector<std::wstring> operator()(const std::vector<std::wstring>& lines) const {
        return m_everything ? lines : LinesNaming(lines, m_marks);
    }

private:
    bool m_everything;
    std::vector<std::wstring> m_marks;
};

// Whether a box came up over `owner` and was closed with its OK button.
bool AnswerBox(DWORD processId, HWND owner) {
    return process::AnswerMessageBox(processId, owner).has_value();
}

// Every feature once: both commands, both messages, OK that fails, the About box, help by button
// and by F1, minimise and restore, then OK that ends the run.
void UseEveryFeature(DWORD processId, HWND dialog) {
    const auto command = [&](const wchar_t* first, const wchar_t* second, int button) {
        ui::SetItemText(dialog, IDC_EDIT_FIRST, first);
        ui::SetItemText(dialog, IDC_EDIT_SECOND, second);
        ui::Click(dialog, button);
    };
    command(L"12", L"30", IDC_BUTTON_ADD);
    EXPECT_EQ(ui::ItemText(dialog, IDC_RESULT), L"42");
    command(L"6", L"7", IDC_BUTTON_MULTIPLY);
    EXPECT_EQ(ui::ItemText(dialog, IDC_RESULT), L"42");
    command(L"abc", L"1", IDC_BUTTON_ADD);
    EXPECT_TRUE(AnswerBox(processId, dialog)) << "no parse message";
    command(L"150", L"1", IDC_BUTTON_MULTIPLY);
    EXPECT_TRUE(AnswerBox(processId, dialog)) << "no range message";
    command(L"x", L"1", IDOK);
    EXPECT_TRUE(AnswerBox(processId, dialog)) << "no message for OK";

    PostMessageW(dialog, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    EXPECT_TRUE(AnswerBox(processId, dialog)) << "the About box did not open and close";

    ui::Click(dialog, ID_HELP);
    EXPECT_NE(ui::WaitForTopLevel(processId, L"HH Parent", nullptr, nullptr), nullptr)
        << "the help viewer did not open";
    PostMessageW(dialog, WM_HELP, 0, 0);
    ui::Settle(dialog);

    ShowWindowAsync(dialog, SW_MINIMIZE);
    EXPECT_TRUE(ui::WaitUntil([&] { return IsIconic(dialog) != FALSE; }));
    ShowWindowAsync(dialog, SW_RESTORE);
    EXPECT_TRUE(ui::WaitUntil([&] { return IsIconic(dialog) == FALSE; }));

    command(L"1", L"2", IDOK);
}

TEST(SideEffects, AWholeRunWritesNothing) {
    const std::filesystem::path original = process::ProgramUnderTest();
    ASSERT_FALSE(original.empty()) << "give the program to test as the first argument";
    const std::filesystem::path helpFile = original.parent_path() / "pelk.CHM";
    if (!std::filesystem::exists(helpFile))
        GTEST_SKIP() << "skipped: no pelk.CHM beside the program under test (a build without help)";
    // Beside the test program, outside the profile, so that copying it is not part of the profile.
    const process::ScratchFolder scratch(original.parent_path());
    const std::filesystem::path& folder = scratch.Path();
    const std::filesystem::path program = folder / "pelk.exe";
    ASSERT_TRUE(std::filesystem::copy_file(original, program));
    ASSERT_TRUE(std::filesystem::copy_file(helpFile, folder / "pelk.CHM"));
    const std::vector<std::filesystem::path> watched = {folder, UserProfile()};
    const RunsOwnChanges runsOwn(folder);

    const ULONGLONG walkStart = GetTickCount64();
    const RegistrySnapshot registryBefore = SnapshotRegistry();
    const ULONGLONG firstWalk = GetTickCount64() - walkStart;
    const FileSnapshot filesBefore = SnapshotFiles(watched);
    EXPECT_TRUE(filesBefore.unfinished.empty()) << Report(filesBefore.unfinished);
    {
        process::ChildProcess pelk(program);
        ASSERT_TRUE(pelk.Started()) << "error " << pelk.StartError();
        const HWND dialog = ui::WaitForTopLevel(pelk.Id(), L"#32770", nullptr, L"pelk");
        ASSERT_NE(dialog, nullptr) << "no main dialog";
        UseEveryFeature(pelk.Id(), dialog);
        EXPECT_EQ(pelk.WaitForExit(), std::optional<DWORD>(0));
    }
    // What the run set may still be on its way to the registry and the files: wait until two
    // snapshots in a row agree. Each registry walk after the first reads only the keys written since.
    const ULONGLONG secondWalkStart = GetTickCount64();
    RegistrySnapshot registryAfter = SnapshotRegistry(&registryBefore);
    const ULONGLONG secondWalk = GetTickCount64() - secondWalkStart;
    FileSnapshot filesAfter = SnapshotFiles(watched);
    EXPECT_TRUE(ui::WaitUntil([&] {
        RegistrySnapshot registryNow = SnapshotRegistry(&registryAfter);
        FileSnapshot filesNow = SnapshotFiles(watched);
        const bool settled = runsOwn(Differences(registryAfter, registryNow)).empty() &&
                             runsOwn(Differences(filesAfter, filesNow)).empty();
        registryAfter = std::move(registryNow);
        filesAfter = std::move(filesNow);
        return settled;
    })) << "the registry and the files kept changing after pelk ended";
    EXPECT_TRUE(filesAfter.unfinished.empty()) << Report(filesAfter.unfinished);
    const auto registryChanges = runsOwn(Differences(registryBefore, registryAfter));
    const auto fileChanges = runsOwn(Differences(filesBefore, filesAfter));
    EXPECT_TRUE(registryChanges.empty()) << Report(registryChanges);
    EXPECT_TRUE(fileChanges.empty()) << Report(fileChanges);
    std::printf(
        "side effects: %zu registry keys and %zu files watched; registry walks of %llu ms, then %llu ms\n",
        KeyCount(registryBefore), filesBefore.entries.size(), firstWalk, secondWalk);
}

} // namespace
