// Texts the system shows in its own words, read from it at run time: Windows translates them.
#pragma once

#include <string>

namespace ui {

// The caption of a message box that names none ("Error" on English Windows and under Wine),
// read from a box the system shows and closes again at once.
std::wstring DefaultMessageBoxCaption();

} // namespace ui
