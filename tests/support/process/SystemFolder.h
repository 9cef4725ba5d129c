// Where the system's own libraries lie for this process, and whether a loaded module is one of them.
#pragma once

#include <windows.h>

#include <filesystem>

namespace process {

// The system folder as this process names it. A 32-bit process on 64-bit Windows is redirected from
// there to SysWOW64, and its libraries are reported under either spelling.
std::filesystem::path SystemFolder();

// Whether the module's file lies in the system folder: the folders are compared by identity, never
// by how their names are spelt.
bool IsInSystemFolder(HMODULE module);

} // namespace process
