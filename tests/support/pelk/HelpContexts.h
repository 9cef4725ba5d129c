// The help contexts pelk asks for: those that its help file maps, and the one of the message that
// says help could not be launched (0x30000 plus the string number), which it never asks the viewer for.
#pragma once

#include <windows.h>

#include "help/HelpMap.h"
#include "winlib/StandardIds.h"

inline constexpr DWORD kMainDialogContext = IDH_MAIN_DIALOG;
inline constexpr DWORD kAboutBoxContext = IDH_ABOUT_BOX;
inline constexpr DWORD kParseMessageContext = IDH_MSG_ENTER_INTEGER;
inline constexpr DWORD kRangeMessageContext = IDH_MSG_INTEGER_RANGE;
inline constexpr DWORD kFailedToLaunchContext = 0x30000 + AFX_IDP_FAILED_TO_LAUNCH_HELP;
