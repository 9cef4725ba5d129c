// DoModal with a template that the resources do not hold.
#include "WinlibFixture.h"

namespace {

// Counts the windows that the thread creates while it lives.
class CreationCounter {
public:
    // The null module with a thread id makes this a hook on the calling thread alone, so windows
    // made by other threads are not counted.
    CreationCounter() : m_hook(SetWindowsHookExW(WH_CBT, &OnCbt, nullptr, GetCurrentThreadId())) {
        s_created = 0;
    }
    ~CreationCounter() { UnhookWindowsHookEx(m_hook); }

    CreationCounter(const CreationCounter&) = delete;
    CreationCounter& operator=(const CreationCounter&) = delete;

    int Created() const { return s_created; }

private:
    static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND)
            ++s_created;
        // The result is passed on because a nonzero answer to HCBT_CREATEWND would stop the window
        // from being created.
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    // Static because the hook procedure is given no object. Counters alive at the same time would
    // share it, and a new one sets it back to zero.
    static inline int s_created = 0;
    HHOOK m_hook;
};

class MissingTemplateTest : public WinlibTest {};

TEST_F(MissingTemplateTest, FailsAtOnceAndClearsTheMainWindowReference) {
    CTestDlg missing(nullptr, IDD_NOT_IN_RESOURCES);
    // Set by hand because the fixture leaves the reference null, and a null at the end would then
    // prove nothing.
    theTestApp.m_pMainWnd = &missing;
    const CreationCounter windows;
    EXPECT_EQ(harness::RunModal(missing, {}), -1);
    EXPECT_EQ(windows.Created(), 0);
    EXPECT_EQ(missing.m_hWnd, nullptr);
    EXPECT_EQ(theTestApp.m_pMainWnd, nullptr);
    MSG quit{};
    EXPECT_FALSE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) << "no window ended, yet a quit";
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(MissingTemplateTest, LeavesTheOwnerEnabled) {
    CTestDlg owner;
    harness::RunAsMainWindow(
        owner, {[&](HWND dialog) {
            for (CWnd* parent : {static_cast<CWnd*>(nullptr), static_cast<CWnd*>(&owner)}) {
                SCOPED_TRACE(parent == nullptr ? "owned through the main window" : "with a parent");
                // The owner counts its WM_ENABLE messages, so disabling it and enabling it again
                // would show here even though it ends up enabled.
                const int changesBefore = owner.m_nEnableChanges;
                CTestDlg missing(parent, IDD_NOT_IN_RESOURCES);
                EXPECT_EQ(harness::RunModal(missing, {}), -1);
                EXPECT_EQ(owner.m_nEnableChanges, changesBefore) << "the owner was disabled";
                EXPECT_TRUE(IsWindowEnabled(dialog));
                EXPECT_EQ(theTestApp.m_pMainWnd, &owner);
            }
        }});
}

} // namespace
