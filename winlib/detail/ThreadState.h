// What the class library keeps for the user-interface thread.
#pragma once

#include <windows.h>

#include <utility>
#include <vector>

class CWnd;

namespace winlib::detail {

struct ThreadState {
    CWnd* windowBeingCreated = nullptr; // attached by the creation hook to the next new window
    HHOOK creationHook = nullptr;       // the creation hook, until it has attached its window
    HWND exchangeWindow = nullptr;      // the dialog whose data exchange is running
    MSG currentMessage{};               // the message that the window procedure is handling
    bool mainWindowNeverShown = false;  // the last modal run of the main window ended before it was seen
    std::vector<std::pair<HWND, CWnd*>> windows;
};

ThreadState& CurrentThreadState();

// The object attached to a window of this thread, or null.
CWnd* AttachedObject(HWND window);

} // namespace winlib::detail
