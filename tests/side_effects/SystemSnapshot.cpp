// The registry walked in watched parts with digests of its values, and files walked through paths of
// any length.
#include "SystemSnapshot.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string_view>

#include "process/LongPaths.h"

namespace side_effects {

namespace {

// Kept by Wine and the system for themselves, whatever the program does: Wine's own settings and
// hardware probes, the display driver that each new desktop records, and session records.
const wchar_t* const kBookkeeping[] = {
    L"HKCU\\Software\\Wine",
    L"HKLM\\Software\\Wine",
    L"HKLM\\Hardware",
    L"HKLM\\System\\CurrentControlSet\\Control\\Video",
    L"HKLM\\System\\CurrentControlSet\\Control\\Session Manager\\Environment",
    L"HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Perflib",
    L"HKCU\\Volatile Environment",
};

const wchar_t* const kRecordsOfProgramsStarted[] = {
    L"\\Services\\bam\\",
    L"\\Services\\dam\\",
    L"\\AppCompatFlags\\",
    L"\\Shell\\MuiCache",
    L"\\Explorer\\UserAssist\\",
    L"\\Explorer\\FeatureUsage\\",
    L"\\Microsoft\\Windows\\Recent\\",
    L"\\CurrentVersion\\Search\\JumplistData",
};

struct Root {
    const wchar_t* name;
    HKEY key;
};
const Root kRoots[] = {{L"HKCU", HKEY_CURRENT_USER}, {L"HKLM", HKEY_LOCAL_MACHINE}};

bool Contains(const std::wstring& text, const std::wstring& part) {
    return FindNLSStringEx(LOCALE_NAME_INVARIANT, FIND_FROMSTART | LINGUISTIC_IGNORECASE, text.c_str(),
                           static_cast<int>(text.size()), part.c_str(), static_cast<int>(part.size()),
                           nullptr, nullptr, nullptr, 0) >= 0;
}

bool IsBookkeeping(const std::wstring& name) {
    for (const wchar_t* prefix : kBookkeeping) {
        if (CompareStringOrdinal(name.c_str(), static_cast<int>(std::wcslen(prefix)), prefix, -1, TRUE) ==
            CSTR_EQUAL)
            return true;
    }
    return false;
}

std::wstring Hex(const BYTE* data, DWORD size) {
    static const wchar_t digits[] = L"0123456789abcdef";
    std::wstring text;
    for (DWORD i = 0; i < size; ++i) {
        text.push_back(digits[data[i] >> 4]);
        text.push_back(digits[data[i] & 15]);
    }
    return text;
}

// FNV-1a, 64 bits: enough to tell a changed value from an unchanged one.
std::uint64_t Digest(const void* bytes, std::size_t size, std::uint64_t digest = 14695981039346656037u) {
    const auto* byte = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i)
        digest = (digest ^ byte[i]) * 1099511628211u;
    return digest;
}

std::uint64_t Number(const FILETIME& time) {
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// A value by digests of its name and of its type and data.
struct ValueDigest {
    std::uint64_t name = 0;
    std::uint64_t content = 0;
};

struct KeyRecord {
    std::uint64_t written = 0;                              // the key's last write time
    std::shared_ptr<const std::vector<ValueDigest>> values; // ordered by name digest
};

struct KeyHandle {
    HKEY key = nullptr;
    KeyHandle() = default;
    KeyHandle(const KeyHandle&) = delete;
    KeyHandle& operator=(const KeyHandle&) = delete;
    ~KeyHandle() {
        if (key != nullptr)
            RegCloseKey(key);
    }
};

// The key of a full name as the snapshot writes it; false when it cannot be opened.
bool OpenByName(const std::wstring& name, KeyHandle& opened) {
    for (const auto& root : kRoots) {
        const std::wstring_view rootName = root.name;
        if (name == rootName)
            return RegOpenKeyExW(root.key, nullptr, 0, KEY_READ, &opened.key) == ERROR_SUCCESS;
        if (name.starts_with(rootName) && name.size() > rootName.size() && name[rootName.size()] == L'\\')
            return RegOpenKeyExW(root.key, name.c_str() + rootName.size() + 1, 0, KEY_READ, &opened.key) ==
                   ERROR_SUCCESS;
    }
    return false;
}

using ValueVisitor = std::function<void(const std::wstring& name, DWORD type, const BYTE* data, DWORD size)>;

// Every value of the key; a value that grows while it is read is read again into larger buffers.
void VisitValues(HKEY key, const ValueVisitor& visit) {
    DWORD longestName = 0, longestData = 0;
    std::vector<wchar_t> name;
    std::vector<BYTE> data;
    const auto fit = [&] {
        RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &longestName,
                         &longestData, nullptr, nullptr);
        name.resize(std::max<std::size_t>(name.size() * 2, longestName + 2));
        data.resize(std::max<std::size_t>(data.size() * 2, longestData + 2));
    };
    fit();
    for (DWORD i = 0;;) {
        DWORD nameLength = static_cast<DWORD>(name.size());
        DWORD dataSize = static_cast<DWORD>(data.size());
        DWORD type = 0;
        const LSTATUS status =
            RegEnumValueW(key, i, name.data(), &nameLength, nullptr, &type, data.data(), &dataSize);
        if (status == ERROR_MORE_DATA) {
            fit();
            continue;
        }
        if (status != ERROR_SUCCESS)
            return;
        visit(std::wstring(name.data(), nameLength), type, data.data(), dataSize);
        ++i;
    }
}

// The full names of the key's subkeys.
std::vector<std::wstring> Subkeys(HKEY key, const std::wstring& name) {
    std::vector<std::wstring> subkeys;
    std::vector<wchar_t> subkey(256);
    for (DWORD i = 0;;) {
        DWORD length = static_cast<DWORD>(subkey.size());
        const LSTATUS status =
            RegEnumKeyExW(key, i, subkey.data(), &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_MORE_DATA) {
            subkey.resize(subkey.size() * 2);
            continue;
        }
        if (status != ERROR_SUCCESS)
            return subkeys;
        subkeys.push_back(name + L"\\" + std::wstring(subkey.data(), length));
        ++i;
    }
}

ValueDigest DigestOf(const std::wstring& name, DWORD type, const BYTE* data, DWORD size) {
    return {Digest(name.data(), name.size() * sizeof(wchar_t)),
            Digest(data, size, Digest(&type, sizeof type))};
}

bool ByName(const ValueDigest& left, const ValueDigest& right) { return left.name < right.name; }

std::shared_ptr<const std::vector<ValueDigest>> ReadValues(HKEY key) {
    auto values = std::make_shared<std::vector<ValueDigest>>();
    VisitValues(key, [&values](const std::wstring& name, DWORD type, const BYTE* data, DWORD size) {
        values->push_back(DigestOf(name, type, data, size));
    });
    std::sort(values->begin(), values->end(), ByName);
    return values;
}

} // namespace

// A key with everything below it, or a key alone whose subkeys are parts of their own, and the watch
// that was set on it before its walk began.
struct RegistryPart {
    bool Unchanged() const {
        return changed != nullptr && WaitForSingleObject(changed.get(), 0) == WAIT_TIMEOUT;
    }

    bool whole = true;
    std::uint64_t taken = 0; // when its walk began
    KeyHandle watched;
    std::unique_ptr<void, decltype(&CloseHandle)> changed{nullptr, &CloseHandle};
    std::map<std::wstring, KeyRecord> keys;
    std::vector<std::wstring> subkeys; // of a key alone
};

namespace {

// A part grows to this many keys before a change in it splits it into its key and its subkeys.
constexpr std::size_t kLargePart = 1000;
// Parts start as whole subtrees this deep: HKCU\Software\Vendor, HKLM\SYSTEM\ControlSet001.
constexpr int kWholeFromDepth = 2;

class RegistryWalk {
public:
    RegistryWalk(const RegistrySnapshot* earlier, RegistrySnapshot& snapshot)
        : m_earlier(earlier), m_snapshot(snapshot) {}

    // `covering`: the earlier part that held this key, whose digests may serve again.
    void Visit(const std::wstring& name, int depth, const RegistryPart* covering) {
        if (IsBookkeeping(name))
            return;
        const RegistryPart* before = EarlierPart(name);
        if (before != nullptr && before->Unchanged()) {
            Keep(name, before, depth);
            return;
        }
        auto part = std::make_shared<RegistryPart>();
        if (!OpenByName(name, part->watched))
            return;
        if (before != nullptr)
            covering = before;
        // A part that changed while large, or that was a key alone already, stays a key alone.
        part->whole = depth >= kWholeFromDepth &&
                      (before == nullptr || (before->whole && before->keys.size() <= kLargePart));
        Watch(*part);
        if (part->whole) {
            Walk(part->watched.key, name, covering, *part);
        } else {
            Record(part->watched.key, name, covering, *part);
            part->subkeys = Subkeys(part->watched.key, name);
        }
        m_snapshot.parts[name] = part;
        if (!part->whole) {
            for (const auto& subkey : part->subkeys)
                Visit(subkey, depth + 1, covering);
        }
    }

private:
    const RegistryPart* EarlierPart(const std::wstring& name) const {
        if (m_earlier == nullptr)
            return nullptr;
        const auto found = m_earlier->parts.find(name);
        return found != m_earlier->parts.end() ? found->second.get() : nullptr;
    }

    // An unchanged part serves as it is, and so do the unchanged parts of its subkeys.
    void Keep(const std::wstring& name, const RegistryPart* before, int depth) {
        m_snapshot.parts[name] = m_earlier->parts.at(name);
        if (!before->whole) {
            for (const auto& subkey : before->subkeys)
                Visit(subkey, depth + 1, nullptr);
        }
    }

    static void Watch(RegistryPart& part) {
        FILETIME now{};
        GetSystemTimeAsFileTime(&now);
        part.taken = Number(now);
        part.changed.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        // Without a watch the part is walked again each time.
        if (part.changed != nullptr &&
            RegNotifyChangeKeyValue(part.watched.key, part.whole,
                                    REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_LAST_SET, part.changed.get(),
                                    TRUE) != ERROR_SUCCESS)
            part.changed.reset();
    }

    static void Record(HKEY key, const std::wstring& name, const RegistryPart* covering, RegistryPart& part) {
        FILETIME written{};
        if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, &written) != ERROR_SUCCESS)
            return;
        KeyRecord& record = part.keys[name];
        record.written = Number(written);
        // Written before the earlier walk began and not since: its values are as that walk read them.
        if (covering != nullptr && record.written < covering->taken) {
            const auto known = covering->keys.find(name);
            if (known != covering->keys.end() && known->second.written == record.written)
                record.values = known->second.values;
        }
        if (record.values == nullptr)
            record.values = ReadValues(key);
    }

    static void Walk(HKEY key, const std::wstring& name, const RegistryPart* covering, RegistryPart& part) {
        if (IsBookkeeping(name))
            return;
        Record(key, name, covering, part);
        for (const auto& subkey : Subkeys(key, name)) {
            KeyHandle opened;
            if (RegOpenKeyExW(key, subkey.c_str() + name.size() + 1, 0, KEY_READ, &opened.key) ==
                ERROR_SUCCESS)
                Walk(opened.key, subkey, covering, part);
        }
    }

    const RegistrySnapshot* m_earlier;
    RegistrySnapshot& m_snapshot;
};

bool SameValues(const KeyRecord& left, const KeyRecord& right) {
    if (left.values == right.values)
        return true;
    return std::equal(left.values->begin(), left.values->end(), right.values->begin(), right.values->end(),
                      [](const ValueDigest& a, const ValueDigest& b) {
                          return a.name == b.name && a.content == b.content;
                      });
}

// The keys of the snapshot's parts that the other snapshot does not share.
std::map<std::wstring_view, const KeyRecord*> KeysNotShared(const RegistrySnapshot& snapshot,
                                                            const RegistrySnapshot& other) {
    std::map<std::wstring_view, const KeyRecord*> keys;
    for (const auto& [name, part] : snapshot.parts) {
        const auto found = other.parts.find(name);
        if (found != other.parts.end() && found->second == part)
            continue;
        for (const auto& [key, record] : part->keys)
            keys.emplace(key, &record);
    }
    return keys;
}

// The key's values as they are now, against the digests of `before`.
void DescribeValues(const std::wstring& key, const std::vector<ValueDigest>& before,
                    std::vector<std::wstring>& lines) {
    KeyHandle opened;
    if (!OpenByName(key, opened)) {
        lines.push_back(L"changed: " + key + L" = key");
        return;
    }
    std::vector<ValueDigest> seen;
    VisitValues(opened.key, [&](const std::wstring& name, DWORD type, const BYTE* data, DWORD size) {
        const ValueDigest now = DigestOf(name, type, data, size);
        seen.push_back(now);
        const auto found = std::lower_bound(before.begin(), before.end(), now, ByName);
        const std::wstring line =
            key + L" : " + name + L" = " + std::to_wstring(type) + L" " + Hex(data, size);
        if (found == before.end() || found->name != now.name)
            lines.push_back(L"new: " + line);
        else if (found->content != now.content)
            lines.push_back(L"changed: " + line);
    });
    std::sort(seen.begin(), seen.end(), ByName);
    for (const auto& value : before) {
        if (!std::binary_search(seen.begin(), seen.end(), value, ByName))
            lines.push_back(L"gone: " + key + L" : a value");
    }
}

void WalkFolder(const std::filesystem::path& folder, FileSnapshot& snapshot) {
    const DWORD error = process::ListFolder(folder, [&](const WIN32_FIND_DATAW& entry) {
        const std::filesystem::path path = folder / entry.cFileName;
        const bool isFolder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const std::uint64_t size =
            isFolder ? 0 : (static_cast<std::uint64_t>(entry.nFileSizeHigh) << 32) | entry.nFileSizeLow;
        snapshot.entries[path.wstring()] =
            std::to_wstring(size) + L" " + std::to_wstring(Number(entry.ftLastWriteTime));
        // A linked folder (Wine links Desktop, Documents and the like to the host's home) leads out of
        // the system under test; what changes there is not this run's doing.
        if (isFolder && (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
            WalkFolder(path, snapshot);
    });
    switch (error) {
    case ERROR_SUCCESS:
    // Gone while it was walked: the next snapshot says so.
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_DIRECTORY:
        break;
    case ERROR_ACCESS_DENIED:
        snapshot.entries[folder.wstring()] = L"unreadable";
        break;
    default:
        snapshot.unfinished.push_back(folder.wstring() + L": error " + std::to_wstring(error));
    }
}

} // namespace

RegistrySnapshot SnapshotRegistry(const RegistrySnapshot* earlier, const std::vector<std::wstring>& keys) {
    RegistrySnapshot snapshot;
    RegistryWalk walk(earlier, snapshot);
    for (const auto& key : keys)
        walk.Visit(key, static_cast<int>(std::count(key.begin(), key.end(), L'\\')), nullptr);
    return snapshot;
}

std::size_t KeyCount(const RegistrySnapshot& snapshot) {
    std::size_t count = 0;
    for (const auto& entry : snapshot.parts)
        count += entry.second->keys.size();
    return count;
}

FileSnapshot SnapshotFiles(const std::vector<std::filesystem::path>& folders) {
    FileSnapshot snapshot;
    for (const auto& folder : folders)
        WalkFolder(folder, snapshot);
    return snapshot;
}

std::vector<std::wstring> Differences(const RegistrySnapshot& before, const RegistrySnapshot& after) {
    static const std::vector<ValueDigest> none;
    // A part both share holds the same keys in both.
    const auto keysBefore = KeysNotShared(before, after);
    const auto keysAfter = KeysNotShared(after, before);
    std::vector<std::wstring> lines;
    for (const auto& [name, record] : keysAfter) {
        const auto found = keysBefore.find(name);
        if (found == keysBefore.end()) {
            lines.push_back(L"new: " + std::wstring(name) + L" = key");
            DescribeValues(std::wstring(name), none, lines);
        } else if (!SameValues(*found->second, *record)) {
            DescribeValues(std::wstring(name), *found->second->values, lines);
        }
    }
    for (const auto& entry : keysBefore) {
        if (!keysAfter.contains(entry.first))
            lines.push_back(L"gone: " + std::wstring(entry.first) + L" = key");
    }
    return lines;
}

std::vector<std::wstring> Differences(const FileSnapshot& before, const FileSnapshot& after) {
    std::vector<std::wstring> lines;
    for (const auto& [name, state] : after.entries) {
        const auto found = before.entries.find(name);
        if (found == before.entries.end())
            lines.push_back(L"new: " + name + L" = " + state);
        else if (found->second != state)
            lines.push_back(L"changed: " + name + L" = " + state);
    }
    for (const auto& [name, state] : before.entries) {
        if (!after.entries.contains(name))
            lines.push_back(L"gone: " + name + L" = " + state);
    }
    return lines;
}

std::vector<std::wstring> LinesNaming(const std::vector<std::wstring>& lines,
                                      const std::vector<std::wstring>& marks) {
    std::vector<std::wstring> named;
    for (const auto& line : lines) {
        const bool marked = std::any_of(marks.begin(), marks.end(),
                                        [&](const std::wstring& mark) { return Contains(line, mark); });
        const bool recorded =
            std::any_of(std::begin(kRecordsOfProgramsStarted), std::end(kRecordsOfProgramsStarted),
                        [&](const wchar_t* record) { return Contains(line, record); });
        if (marked && !recorded)
            named.push_back(line);
    }
    return named;
}

} // namespace side_effects
