// Runs a real dialog modally and performs a script of steps from inside its own message loop.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

class CDialog;

namespace harness {

using Step = std::function<void(HWND dialog)>;

// Runs each step once the dialog's message queue has run empty, so that whatever the previous step
// posted or typed has been handled first. A dialog that the steps leave open is ended with Cancel.
// Returns what DoModal returned.
INT_PTR RunModal(CDialog& dialog, std::vector<Step> steps);

// Runs the steps one per turn of whatever message loop runs on the thread (the dialog's, a message
// box's), each when the queue is empty and `ready` (when given) agrees; `finished` runs after the last.
class TickScript {
public:
    TickScript(std::vector<std::function<void()>> steps, std::function<void()> finished,
               std::function<bool()> ready = {});
    ~TickScript();

    TickScript(const TickScript&) = delete;
    TickScript& operator=(const TickScript&) = delete;

    bool Finished() const { return m_finishedRun; }

private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR id, DWORD);
    void Tick();

    std::vector<std::function<void()>> m_steps;
    std::function<void()> m_finished;
    std::function<bool()> m_ready;
    std::size_t m_next = 0;
    bool m_running = false;
    bool m_finishedRun = false;
    UINT_PTR m_timer = 0;
};

} // namespace harness
