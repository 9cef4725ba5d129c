// Help contexts and the query that asks a window for one.
#pragma once

#include <windows.h>

namespace winlib::detail {

// Asks a window to supply a help context and ask for help with it; nonzero means it did.
inline constexpr UINT kCommandHelpMessage = 0x0365;

// Asks a window for the help context of the point in lParam, without asking for help; 0: none.
inline constexpr UINT kHelpHitTestMessage = 0x0366;

// Asks a message box's owner for the address of a prompt help context of its own; null: it has none.
inline constexpr UINT kHelpPromptAddressMessage = 0x0376;

// Dialogs and other resources: the base plus the help id.
inline constexpr DWORD kResourceContextBase = 0x20000;

// Message prompts: the base plus the string id.
inline constexpr DWORD kPromptContextBase = 0x30000;

} // namespace winlib::detail
