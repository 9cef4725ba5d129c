// The name of the object a running pelk holds, by which its installer and uninstaller find it.
#pragma once

// pelk creates it in the Global namespace, so that an install for everyone finds a pelk that another
// user's session runs, and in its own session's Local namespace when the Global one refuses.
// The build sets the name once (app/RunningMark.cmake) and hands the installer the same.
inline constexpr wchar_t kRunningMarkName[] = L"" PELK_RUNNING_MARK_NAME;
