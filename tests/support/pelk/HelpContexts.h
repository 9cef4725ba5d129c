// The help contexts pelk asks for: a dialog's is 0x20000 plus its template number, a message's is
// 0x30000 plus its string number, the numbering that the help file's map follows.
#pragma once

#include <windows.h>

#include "resources/PelkIds.h"
#include "winlib/StandardIds.h"

inline constexpr DWORD kMainDialogContext = 0x20000 + IDD_PELK_DIALOG;
inline constexpr DWORD kAboutBoxContext = 0x20000 + IDD_ABOUTBOX;
inline constexpr DWORD kParseMessageContext = 0x30000 + AFX_IDP_PARSE_INT;
inline constexpr DWORD kRangeMessageContext = 0x30000 + AFX_IDP_PARSE_INT_RANGE;
inline constexpr DWORD kFailedToLaunchContext = 0x30000 + AFX_IDP_FAILED_TO_LAUNCH_HELP;
