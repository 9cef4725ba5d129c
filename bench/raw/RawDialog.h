// The baseline for the benchmark: pelk's main dialog written against the bare Win32 dialog manager.
#pragma once

#include <windows.h>

namespace bench {

// Runs the main dialog template of `resources` modally with a dialog procedure that does pelk's
// arithmetic and shows the window as pelk does: its icon, the About entry in its system menu, centred
// in the work area.
INT_PTR RunRawDialog(HINSTANCE resources);

} // namespace bench
