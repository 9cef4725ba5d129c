// What a run could leave behind: the registry's keys and values, and the files under chosen folders.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace robustness {

// Each key, and each value with its type and data, by full name.
using RegistrySnapshot = std::map<std::wstring, std::wstring>;
// Each file and folder by path, with its size and last write time.
using FileSnapshot = std::map<std::wstring, std::wstring>;

RegistrySnapshot SnapshotRegistry();
FileSnapshot SnapshotFiles(const std::vector<std::filesystem::path>& folders);

// Entries that are new or changed in `after`, then those of `before` that are gone, one line each.
std::vector<std::wstring> Differences(const std::map<std::wstring, std::wstring>& before,
                                      const std::map<std::wstring, std::wstring>& after);

// The lines that name one of `marks` (case-insensitively), leaving out the records that Windows keeps
// of every program it starts (the activity moderator, the compatibility assistant, Explorer's lists),
// which name the program too.
std::vector<std::wstring> LinesNaming(const std::vector<std::wstring>& lines,
                                      const std::vector<std::wstring>& marks);

} // namespace robustness
