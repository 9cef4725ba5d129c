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

} // namespace robustness
