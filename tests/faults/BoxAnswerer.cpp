#include "BoxAnswerer.h"

#include <algorithm>
#include <string_view>

#include "harness/MessageBoxCatcher.h"
#include "ui/Controls.h"

namespace faults {

namespace {

BoxAnswerer* active = nullptr;

// What F1 in the box hands to its window procedure; the box passes it on to its owner.
HELPINFO helpRequest{sizeof(HELPINFO), HELPINFO_WINDOW, 0, nullptr, 0, {}};

// Runs from the box's own loop: a request that carries a pointer cannot be posted.
void CALLBACK AskHelpThenAnswer(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    const auto box = static_cast<HWND>(helpRequest.hItemHandle);
    SendMessageW(box, WM_HELP, 0, reinterpret_cast<LPARAM>(&helpRequest));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

} // namespace

BoxAnswerer::BoxAnswerer()
    : m_hook(SetWindowsHookExW(WH_CBT, &BoxAnswerer::OnCbt, nullptr, GetCurrentThreadId())) {
    active = this;
}

BoxAnswerer::~BoxAnswerer() {
    UnhookWindowsHookEx(m_hook);
    active = nullptr;
}

LRESULT CALLBACK BoxAnswerer::OnCbt(int code, WPARAM wParam, LPARAM lParam) {
    const auto window = reinterpret_cast<HWND>(wParam);
    if (active != nullptr && (code == HCBT_ACTIVATE || code == HCBT_DESTROYWND) &&
        harness::IsMessageBox(window)) {
        if (code == HCBT_ACTIVATE)
            active->Answer(window);
        else
            active->Note(window);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The answer is posted: the box takes it from its own loop, once its text and icon are set (a
// system-modal box is activated before that).
void BoxAnswerer::Answer(HWND box) {
    // A box is activated again whenever it gets the focus back; it is answered once.
    if (std::find(m_answering.begin(), m_answering.end(), box) != m_answering.end())
        return;
    const auto free = std::find(m_answering.begin(), m_answering.end(), nullptr);
    if (free == m_answering.end()) {
        m_overflowed = true;
        return;
    }
    *free = box;
    if (m_askHelp && !m_helpAsked) {
        m_helpAsked = true;
        helpRequest.hItemHandle = box;
        SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &AskHelpThenAnswer);
        return;
    }
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

void BoxAnswerer::Note(HWND box) {
    std::replace(m_answering.begin(), m_answering.end(), box, HWND{});
    if (m_count == kCapacity) {
        m_overflowed = true;
        return;
    }
    Noted& noted = m_noted[m_count++];
    GetDlgItemTextW(box, ui::kMessageBoxTextId, noted.text, static_cast<int>(std::size(noted.text)));
    noted.icon = harness::IconOf(box);
}

std::vector<AnsweredBox> BoxAnswerer::Boxes() const {
    std::vector<AnsweredBox> boxes;
    for (std::size_t i = 0; i < m_count; ++i)
        boxes.push_back({m_noted[i].text, m_noted[i].icon});
    return boxes;
}

void BoxAnswerer::Clear() {
    m_count = 0;
    m_overflowed = false;
    m_helpAsked = false;
}

} // namespace faults
