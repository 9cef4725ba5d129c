// pelk's running mark when the Global namespace refuses it: another user's pelk holds the Global
// object, which this user may not open. pelk then holds its mark in its own session's Local namespace,
// runs as ever, and lets the mark go when it ends.
#include <gtest/gtest.h>

#include <windows.h>

#include <sddl.h>

#include <memory>
#include <string>

#include "app/RunningMark.h"
#include "process/RunningPelk.h"
#include "ui/Wait.h"

namespace {

using OwnedHandle = std::unique_ptr<void, decltype(&CloseHandle)>;

const std::wstring kGlobalMark = std::wstring(L"Global\\") + kRunningMarkName;
const std::wstring kLocalMark = std::wstring(L"Local\\") + kRunningMarkName;

// The object as another user's pelk leaves it to this user: there, and closed to everyone else.
OwnedHandle HoldRefusingMark(const std::wstring& name) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // Everyone, this user included, is denied every access.
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(D;;GA;;;WD)", SDDL_REVISION_1, &descriptor,
                                                              nullptr))
        return OwnedHandle(nullptr, &CloseHandle);
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    OwnedHandle mark(CreateMutexW(&attributes, FALSE, name.c_str()), &CloseHandle);
    LocalFree(descriptor);
    return mark;
}

// What opening the mark as pelk does (create, or join one that is there) meets: 0 when it could.
DWORD JoinError(const std::wstring& name) {
    const OwnedHandle mark(CreateMutexW(nullptr, FALSE, name.c_str()), &CloseHandle);
    return mark != nullptr ? 0 : GetLastError();
}

bool Exists(const std::wstring& name) {
    const OwnedHandle mark(OpenMutexW(SYNCHRONIZE, FALSE, name.c_str()), &CloseHandle);
    return mark != nullptr;
}

TEST(RunningMark, FallsBackToTheLocalNamespaceWhenTheGlobalOneRefuses) {
    ASSERT_FALSE(Exists(kLocalMark)) << "a pelk runs already";
    const OwnedHandle othersMark = HoldRefusingMark(kGlobalMark);
    ASSERT_NE(othersMark, nullptr) << "cannot make the refusing mark: error " << GetLastError();
    ASSERT_EQ(JoinError(kGlobalMark), DWORD{ERROR_ACCESS_DENIED}) << "the Global mark does not refuse";
    ASSERT_FALSE(Exists(kLocalMark)) << "the Local namespace holds the refusing mark too";

    process::RunningPelk pelk;
    ASSERT_NE(pelk.Dialog(), nullptr) << pelk.Problem();
    EXPECT_TRUE(Exists(kLocalMark)) << "pelk holds no mark in the Local namespace";

    PostMessageW(pelk.Dialog(), WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(pelk.WaitForExit(), std::optional<DWORD>{0});
    EXPECT_FALSE(Exists(kLocalMark)) << "the mark outlives pelk";
}

} // namespace
