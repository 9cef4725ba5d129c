#include "Dialog.h"

#include <utility>

#include "PaintDC.h"
#include "ResourceModule.h"
#include "StandardIds.h"
#include "Trace.h"
#include "WinApp.h"
#include "WinThread.h"
#include "detail/ActivationContext.h"
#include "detail/HelpContexts.h"
#include "detail/MemoryReport.h"
#include "detail/Owner.h"
#include "detail/SystemCalls.h"
#include "detail/ThreadState.h"
#include "rules/CommandRouting.h"
#include "rules/Placement.h"
#include "rules/TemplatePlacement.h"

namespace {

constexpr UINT kSystemTimerMessage = 0x0118;

winlib::Rect ToRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// Attaches the next window that the thread creates to `object`, for the time of one creation. The
// hook goes as soon as it has attached that window, so that the controls the window creates next,
// and its showing, do not each pass through it.
class CreationHook {
public:
    explicit CreationHook(CWnd* object) {
        // The callback runs inside the window system, where nothing may throw: the room for the window
        // it attaches is made here.
        auto& state = winlib::detail::CurrentThreadState();
        state.windows.reserve(state.windows.size() + 1);
        m_hook = winlib::detail::System().setWindowsHook(WH_CBT, &OnCbt, nullptr, GetCurrentThreadId());
        if (m_hook != nullptr) {
            state.creationHook = m_hook;
            state.windowBeingCreated = object;
        }
    }
    ~CreationHook() {
        auto& state = winlib::detail::CurrentThreadState();
        state.windowBeingCreated = nullptr;
        if (m_hook != nullptr && state.creationHook == m_hook)
            Remove(state);
    }

    CreationHook(const CreationHook&) = delete;
    CreationHook& operator=(const CreationHook&) = delete;

    bool Installed() const { return m_hook != nullptr; }

private:
    static void Remove(winlib::detail::ThreadState& state) {
        UnhookWindowsHookEx(std::exchange(state.creationHook, nullptr));
    }

    static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam) {
        auto& state = winlib::detail::CurrentThreadState();
        if (code == HCBT_CREATEWND && state.windowBeingCreated != nullptr) {
            AttachWindow(std::exchange(state.windowBeingCreated, nullptr), reinterpret_cast<HWND>(wParam));
            Remove(state);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    HHOOK m_hook = nullptr;
};

// Every message reaches the class library's window procedure before the dialog manager's; what
// comes back here is what a handler left to the default processing, which has nothing to add.
INT_PTR CALLBACK DialogProcedure(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

bool IsHelpEnabled() {
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return false;
    CWnd* mainWindow = AfxGetMainWnd();
    if (mainWindow != nullptr && mainWindow->OnCmdMsg(ID_HELP, winlib::kCommandCode, true))
        return true;
    return app->OnCmdMsg(ID_HELP, winlib::kCommandCode, true) != FALSE;
}

// Centres on the owner, or on the work area when there is no owner or it is minimised or hidden,
// and keeps the window inside the work area of the owner's monitor (the primary one without owner).
void CentreWindow(HWND window) {
    const HWND owner = GetWindow(window, GW_OWNER);
    const HMONITOR monitor = owner != nullptr ? MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST)
                                              : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);

    RECT centreOn = info.rcWork;
    if (owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner))
        GetWindowRect(owner, &centreOn);

    RECT rect{};
    GetWindowRect(window, &rect);
    const auto origin = winlib::CentredOrigin(rect.right - rect.left, rect.bottom - rect.top,
                                              ToRect(centreOn), ToRect(info.rcWork));
    SetWindowPos(window, nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A run that failed before its window existed never reached WM_NCDESTROY, which clears the
// main-window reference; it must not outlive the dialog object either way.
void ForgetAsMainWindow(const CWnd* dialog) {
    if (CWinThread* thread = AfxGetThread(); thread != nullptr && thread->m_pMainWnd == dialog)
        thread->m_pMainWnd = nullptr;
}

} // namespace

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

// ---- the modal run ------------------------------------------------------------------------------

INT_PTR CDialog::DoModal() {
    const bool mainWindow = AfxGetMainWnd() == this;
    m_shown = false;
    m_outOfMemory = false;
    const INT_PTR result = RunModal();
    ForgetAsMainWindow(this);
    // Start-up learns from this whether the application's main window was ever seen.
    if (mainWindow)
        winlib::detail::CurrentThreadState().mainWindowNeverShown = !m_shown;
    // The box comes once the run has let go of its memory and its window.
    if (m_outOfMemory)
        winlib::detail::ReportOutOfMemory();
    return result;
}

INT_PTR CDialog::RunModal() {
    const HINSTANCE module = AfxGetResourceHandle();
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(m_nIDTemplate), RT_DIALOG);
    const HGLOBAL loaded = resource != nullptr ? LoadResource(module, resource) : nullptr;
    const auto* bytes = loaded != nullptr ? static_cast<const unsigned char*>(LockResource(loaded)) : nullptr;
    if (bytes == nullptr)
        return -1;

    CWnd* mainWindow = AfxGetMainWnd();
    const HWND start = m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd
                                               : (mainWindow != nullptr ? mainWindow->m_hWnd : nullptr);
    const auto choice = winlib::detail::ChooseOwner(start, m_pParentWnd == nullptr);
    const HWND owner = choice.owner;
    // A pop-up of the top-level window can be the owner, such as the help viewer when it was active
    // last; the top-level window is held under the dialog as well, as under a message box.
    winlib::detail::DisabledWindow disabledOwner(owner);
    winlib::detail::DisabledWindow disabledTopLevel(choice.topLevel != owner ? choice.topLevel : nullptr);

    m_template = {bytes, SizeofResource(module, resource)};
    m_nModalResult = -1;
    // Handlers' errors stop in the window procedure; what arrives here failed the run itself.
    try {
        if (CreateHidden(reinterpret_cast<const DLGTEMPLATE*>(bytes), owner)) {
            NoteIfShown();
            if (m_continueModal)
                RunModalLoop();
        }
    } catch (...) {
        m_nModalResult = -1;
        m_outOfMemory = winlib::detail::HandlingMemoryError();
    }
    NoteIfShown();

    // A window destroyed under the loop leaves no window active; the owner takes the activation back
    // as it does from a dialog that ends while active.
    const bool wasActive = GetActiveWindow() == m_hWnd;
    if (m_hWnd != nullptr)
        SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    disabledTopLevel.Enable();
    disabledOwner.Enable();
    if (owner != nullptr && wasActive)
        SetActiveWindow(owner);
    DestroyWindow();
    m_template = {};
    return m_nModalResult;
}

void CDialog::NoteIfShown() {
    if (m_hWnd != nullptr && IsWindowVisible(m_hWnd))
        m_shown = true;
}

bool CDialog::CreateHidden(const DLGTEMPLATE* dialogTemplate, HWND owner) {
    m_continueModal = true;
    winlib::detail::ActivationScope activation;
    CreationHook hook(this);
    if (!hook.Installed())
        return false;
    // The dialog manager creates the window without WS_VISIBLE and shows it after WM_INITDIALOG,
    // once placement is done, when the template asks for it.
    const HWND window = winlib::detail::System().createDialogIndirect(AfxGetResourceHandle(), dialogTemplate,
                                                                      owner, &DialogProcedure, 0);
    // A window that is not the one attached to this object would outlive the run unseen.
    if (window != nullptr && window != m_hWnd)
        ::DestroyWindow(window);
    return window != nullptr && window == m_hWnd;
}

void CDialog::RunModalLoop() {
    bool showPending = (GetWindowLongW(m_hWnd, GWL_STYLE) & WS_VISIBLE) == 0;
    const auto show = [&] {
        ShowWindow(m_hWnd, SW_SHOWNORMAL);
        UpdateWindow(m_hWnd);
        NoteIfShown();
        showPending = false;
    };

    MSG message{};
    // A window destroyed under the loop (by a handler, or with its owner) ends the loop with -1.
    while (m_continueModal && m_hWnd != nullptr) {
        if (showPending && !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
            show();
            continue;
        }
        if (!GetMessageW(&message, nullptr, 0, 0)) {
            // Leave the quit request for whoever runs the outer loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            m_nModalResult = -1;
            return;
        }
        if (showPending && (message.message == WM_SYSKEYDOWN || message.message == kSystemTimerMessage))
            show();
        if (!IsDialogMessageW(m_hWnd, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

void CDialog::EndDialog(int result) {
    m_nModalResult = result;
    m_continueModal = false;
    if (m_hWnd != nullptr)
        PostMessageW(m_hWnd, WM_NULL, 0, 0);
}

// ---- initialisation and placement ---------------------------------------------------------------

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    RECT before{};
    GetWindowRect(m_hWnd, &before);
    const bool visibleBefore = IsWindowVisible(m_hWnd) != FALSE;
    const BOOL result = OnInitDialog();
    CentreIfPlacedByTemplate(before, visibleBefore);
    return result;
}

BOOL CDialog::OnInitDialog() {
    if (!UpdateData(FALSE)) {
        winlib::Trace(L"Warning: UpdateData failed during dialog init.\n");
        EndDialog(-1);
        return FALSE;
    }
    if (const HWND help = GetDlgItem(ID_HELP))
        ShowWindow(help, IsHelpEnabled() ? SW_SHOW : SW_HIDE);
    return TRUE;
}

// Dialogs that the template puts at 0, 0 and that their initialisation left where and as they were
// are centred; a dialog whose owner is still enabled is not modal to it and stays put.
void CDialog::CentreIfPlacedByTemplate(const RECT& rectBefore, bool visibleBefore) {
    if (m_hWnd == nullptr || !m_continueModal)
        return;
    const auto placement = winlib::ReadTemplatePlacement(m_template);
    if (!placement || (placement->style & (DS_CENTER | DS_CENTERMOUSE)) != 0 || placement->x != 0 ||
        placement->y != 0)
        return;
    if ((GetWindowLongW(m_hWnd, GWL_STYLE) & WS_CHILD) != 0)
        return;
    RECT rectAfter{};
    GetWindowRect(m_hWnd, &rectAfter);
    if (!EqualRect(&rectBefore, &rectAfter) || (IsWindowVisible(m_hWnd) != FALSE) != visibleBefore)
        return;
    const HWND owner = GetWindow(m_hWnd, GW_OWNER);
    if (owner != nullptr && ::IsWindowEnabled(owner))
        return;
    CentreWindow(m_hWnd);
}

// ---- commands -------------------------------------------------------------------------------------

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) {
        winlib::Trace(L"UpdateData failed during dialog termination.\n");
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::OnCmdMsg(UINT id, int code, bool queryOnly) {
    if (CWnd::OnCmdMsg(id, code, queryOnly))
        return TRUE;
    if (!winlib::RoutesBeyondWindow(id, code))
        return FALSE;
    if (m_hWnd != nullptr) {
        if (CWnd* owner = FromHandlePermanent(GetWindow(m_hWnd, GW_OWNER)); owner != nullptr) {
            if (owner->OnCmdMsg(id, code, queryOnly))
                return TRUE;
        }
    }
    CWinThread* thread = AfxGetThread();
    return thread != nullptr && thread->OnCmdMsg(id, code, queryOnly);
}

// ---- painting and help -----------------------------------------------------------------------------

void CDialog::OnPaint() {
    // There are no window-less controls to paint, so the window's own processing does it all.
    CPaintDC dc(this);
    Default();
}

DWORD CDialog::OwnHelpContext() const {
    return m_nIDHelp != 0 ? winlib::detail::kResourceContextBase + m_nIDHelp : 0;
}

LRESULT CDialog::OnCommandHelp(WPARAM, LPARAM lParam) {
    const DWORD_PTR context = lParam != 0 ? static_cast<DWORD_PTR>(lParam) : OwnHelpContext();
    if (context == 0)
        return 0;
    AfxGetApp()->WinHelp(context);
    return 1;
}

// Every point of the dialog has the dialog's own context.
LRESULT CDialog::OnHelpHitTest(WPARAM, LPARAM) { return OwnHelpContext(); }

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
    ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
    ON_WM_PAINT()
    ON_MESSAGE(winlib::detail::kCommandHelpMessage, &CDialog::OnCommandHelp)
    ON_MESSAGE(winlib::detail::kHelpHitTestMessage, &CDialog::OnHelpHitTest)
END_MESSAGE_MAP()
