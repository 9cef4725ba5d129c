#include "ModalScript.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "ui/TopLevel.h"
#include "winlib/Dialog.h"

namespace harness {

namespace {

std::vector<std::pair<UINT_PTR, TickScript*>>& Scripts() {
    static std::vector<std::pair<UINT_PTR, TickScript*>> scripts;
    return scripts;
}

bool IsSystemDialogClass(HWND window) {
    wchar_t className[16] = {};
    return GetClassNameW(window, className, 16) != 0 && std::wstring_view(className) == L"#32770";
}

// The dialog's script waits while a message box that a key or a posted message opened runs its own
// loop, and while a modal dialog it opened has not been shown yet: its loop shows it once the queue
// runs empty, which a pending timer message would otherwise put off.
bool ThreadIsSettled() {
    const HWND active = GetActiveWindow();
    if (active != nullptr && IsSystemDialogClass(active) && CWnd::FromHandlePermanent(active) == nullptr)
        return false;
    return ui::FindThreadWindow(GetCurrentThreadId(), [](HWND window) {
               return GetWindow(window, GW_OWNER) != nullptr && IsSystemDialogClass(window) &&
                      !IsWindowVisible(window);
           }) == nullptr;
}

} // namespace

TickScript::TickScript(std::vector<std::function<void()>> steps, std::function<void()> finished,
                       std::function<bool()> ready)
    : m_steps(std::move(steps)), m_finished(std::move(finished)), m_ready(std::move(ready)),
      m_timer(SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &TickScript::OnTimer)) {
    Scripts().emplace_back(m_timer, this);
}

TickScript::~TickScript() {
    KillTimer(nullptr, m_timer);
    std::erase_if(Scripts(), [this](const auto& entry) { return entry.second == this; });
}

void CALLBACK TickScript::OnTimer(HWND, UINT, UINT_PTR id, DWORD) {
    for (const auto& [timer, script] : Scripts()) {
        if (timer == id) {
            script->Tick();
            return;
        }
    }
}

void TickScript::Tick() {
    // A step that opens a nested loop (a message box) sees this timer again; it waits its turn.
    if (m_running || m_finishedRun)
        return;
    // Typed keys travel through the system's input queue; let the loop take them first.
    if (HIWORD(GetQueueStatus(QS_INPUT)) != 0 || (m_ready && !m_ready()))
        return;
    m_running = true;
    // Once the test is skipped, the steps left would act on a run that did not happen.
    if (m_next < m_steps.size() && !testing::Test::IsSkipped()) {
        m_steps[m_next++]();
    } else {
        m_finishedRun = true;
        KillTimer(nullptr, m_timer);
        m_finished();
    }
    m_running = false;
}

INT_PTR RunModal(CDialog& dialog, std::vector<Step> steps) {
    std::vector<std::function<void()>> bound;
    bound.push_back([&dialog] { SetForegroundWindow(dialog.m_hWnd); });
    for (auto& step : steps)
        bound.push_back([&dialog, step = std::move(step)] { step(dialog.m_hWnd); });
    TickScript script(
        std::move(bound),
        [&dialog] {
            if (dialog.m_hWnd != nullptr)
                PostMessageW(dialog.m_hWnd, WM_COMMAND, IDCANCEL, 0);
        },
        &ThreadIsSettled);
    return dialog.DoModal();
}

} // namespace harness
