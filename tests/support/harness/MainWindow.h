// Runs a dialog as the application's main window, as an application's start-up does.
#pragma once

#include <windows.h>

#include <vector>

#include "ModalScript.h"

class CDialog;

namespace harness {

// Runs `dialog` modally as the application object's main window, checks that the reference went
// with the window and that its end asked the thread to quit with code 0, and takes that request,
// which no loop reads, so that the next run starts with a clean queue. Returns what DoModal returned.
INT_PTR RunAsMainWindow(CDialog& dialog, std::vector<Step> steps);

} // namespace harness
