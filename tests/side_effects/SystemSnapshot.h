// What a run could leave behind: the registry's keys and values, and the files under chosen folders.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace side_effects {

struct RegistryPart;

// Each key with digests of its values (a used Windows machine holds a million registry entries, too
// many to copy whole into a 32-bit test several times), in parts that are each watched for changes
// from the moment their walk begins: a snapshot taken on from an earlier one walks again only the
// parts that changed since, and within them reads again only the values of keys written since.
struct RegistrySnapshot {
    std::map<std::wstring, std::shared_ptr<const RegistryPart>> parts; // by the name of each part's key
};

// Each file and folder by path, with its size and last write time; a folder the user may not list
// is there as "unreadable". `unfinished` names each folder whose listing stopped before its end.
struct FileSnapshot {
    std::map<std::wstring, std::wstring> entries;
    std::vector<std::wstring> unfinished;
};

// The keys named (by default the current user's and the machine's) and all below them.
RegistrySnapshot SnapshotRegistry(const RegistrySnapshot* earlier = nullptr,
                                  const std::vector<std::wstring>& keys = {L"HKCU", L"HKLM"});
std::size_t KeyCount(const RegistrySnapshot& snapshot);
FileSnapshot SnapshotFiles(const std::vector<std::filesystem::path>& folders);

// Entries that are new or changed in `after`, then those of `before` that are gone, one line each.
// A registry value is described as it is when the lines are made; a value that is gone is known by
// its key alone.
std::vector<std::wstring> Differences(const RegistrySnapshot& before, const RegistrySnapshot& after);
std::vector<std::wstring> Differences(const FileSnapshot& before, const FileSnapshot& after);

// The lines that name one of `marks` (case-insensitively), leaving out the records that Windows keeps
// of every program it starts (the activity moderators, the compatibility assistant, Explorer's and
// the search's lists), which name the program too.
std::vector<std::wstring> LinesNaming(const std::vector<std::wstring>& lines,
                                      const std::vector<std::wstring>& marks);

} // namespace side_effects
