// The name of the object a running pelk holds, by which its installer and uninstaller find it.
#pragma once

// pelk creates it in the Global namespace, so that an install for everyone finds a pelk that another
// user's session runs, and in its own session's Local namespace when the Global one refuses.
// The installer reads this line: keep the name on it.
inline constexpr wchar_t kRunningMarkName[] = L"pelk-running-e07090b5-71aa-46c3-a15b-27b1d97b99ec";
