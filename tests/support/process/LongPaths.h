// Files and folders at paths of any length. The plain forms of the file functions stop at 260
// characters (so does libstdc++'s remove_all); the extended-length form (\\?\) goes to 32,767.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>

namespace process {

// The path, made absolute, in the extended-length form.
std::wstring ExtendedLengthPath(const std::filesystem::path& path);

// Calls `visit` for each entry of the folder but "." and "..". Returns 0 when the listing was read to
// its end, otherwise the system's error, which says where it stopped.
DWORD ListFolder(const std::filesystem::path& folder,
                 const std::function<void(const WIN32_FIND_DATAW&)>& visit);

// Makes the folder and the folders above it; false when it is not there afterwards.
bool CreateFolders(const std::filesystem::path& folder);

// Removes a file, or a folder with all it holds; a linked folder is removed, never followed. False
// when something stayed.
bool RemoveTree(const std::filesystem::path& path);

} // namespace process
