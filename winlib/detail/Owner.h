// The owner that modal windows of the class library get.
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

} // namespace winlib::detail
