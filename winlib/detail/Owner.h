// The owner that modal windows of the class library get, and the windows held under them.
#pragma once

#include <windows.h>

namespace winlib::detail {

struct OwnerChoice {
    HWND owner = nullptr;    // the window to own the modal window, or none
    HWND topLevel = nullptr; // the top-level window that owner belongs to
};

// Climbs from `start` to its first window that is not a child window, or null.
HWND TopLevelWindow(HWND start);

// The top-level window of `start`; with `lastActivePopup` the owner is then that window's last active
// pop-up, else the top-level window itself.
OwnerChoice ChooseOwner(HWND start, bool lastActivePopup);

// Disables a window for the time of a modal window over it. A window that was disabled already,
// and the desktop, are left alone, so only what was disabled here is enabled again.
class DisabledWindow {
public:
    explicit DisabledWindow(HWND window);
    ~DisabledWindow() { Enable(); }

    DisabledWindow(const DisabledWindow&) = delete;
    DisabledWindow& operator=(const DisabledWindow&) = delete;

    // Enables the window again now rather than at the end of the scope.
    void Enable();

private:
    HWND m_window = nullptr;
};

} // namespace winlib::detail
