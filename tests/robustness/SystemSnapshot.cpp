/*
 * Turns the registry and folder trees into sorted maps from a full name to a text of its state, so
 * that two moments can be compared as plain strings. Differences turns a pair of such maps into
 * lines, and LinesNaming narrows these to the ones that carry given marks. Bookkeeping keys are
 * dropped while the registry is walked, records of started programs only in that last narrowing. A
 * key that cannot be opened is passed over without a report.
 */
#include "SystemSnapshot.h"

#include <windows.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <system_error>

namespace robustness {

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

// Fragments looked for anywhere in a line of differences, unlike the prefixes above, so one list
// serves both registry names and file paths.
const wchar_t* const kRecordsOfProgramsStarted[] = {
    L"\\Services\\bam\\",        L"\\AppCompatFlags\\",         L"\\Shell\\MuiCache",
    L"\\Explorer\\UserAssist\\", L"\\Explorer\\FeatureUsage\\", L"\\Microsoft\\Windows\\Recent\\",
};

// The search gives the position of the match, so 0 is a hit and a negative result means no match
// or a failed call.
bool Contains(const std::wstring& text, const std::wstring& part) {
    return FindNLSStringEx(LOCALE_NAME_INVARIANT, FIND_FROMSTART | LINGUISTIC_IGNORECASE, text.c_str(),
                           static_cast<int>(text.size()), part.c_str(), static_cast<int>(part.size()),
                           nullptr, nullptr, nullptr, 0) >= 0;
}

// Compares only as many characters of the name as the prefix has, ignoring case as the registry
// does for key names.
bool IsBookkeeping(const std::wstring& name) {
    for (const wchar_t* prefix : kBookkeeping) {
        if (CompareStringOrdinal(name.c_str(), static_cast<int>(std::wcslen(prefix)), prefix, -1, TRUE) ==
            CSTR_EQUAL)
            return true;
    }
    return false;
}

// Two digits for each byte, high half first: 0x4F becomes "4f", and no data gives an empty text.
std::wstring Hex(const BYTE* data, DWORD size) {
    static const wchar_t digits[] = L"0123456789abcdef";
    std::wstring text;
    for (DWORD i = 0; i < size; ++i) {
        text.push_back(digits[data[i] >> 4]);
        text.push_back(digits[data[i] & 15]);
    }
    return text;
}

// Depth first: a key's own entry, its values, then its subkeys. Returning at a bookkeeping key
// leaves out everything below it too.
void WalkKey(HKEY key, const std::wstring& name, RegistrySnapshot& snapshot) {
    if (IsBookkeeping(name))
        return;
    // Entered before the query, so a key that opens but cannot be queried still counts as present.
    snapshot[name] = L"key";
    DWORD subkeys = 0, longestSubkey = 0, values = 0, longestValueName = 0, longestData = 0;
    if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, &longestSubkey, nullptr, &values,
                         &longestValueName, &longestData, nullptr, nullptr) != ERROR_SUCCESS)
        return;
    std::vector<wchar_t> valueName(longestValueName + 2);
    std::vector<BYTE> data(longestData + 2);
    for (DWORD i = 0; i < values; ++i) {
        // Both sizes are set again on each pass because the call overwrites them with the lengths
        // it found. A DWORD value of 1 is stored as "4 01000000": the type, then the bytes in
        // memory order.
        DWORD nameLength = static_cast<DWORD>(valueName.size());
        DWORD dataSize = static_cast<DWORD>(data.size());
        DWORD type = 0;
        if (RegEnumValueW(key, i, valueName.data(), &nameLength, nullptr, &type, data.data(), &dataSize) ==
            ERROR_SUCCESS)
            snapshot[name + L" : " + std::wstring(valueName.data(), nameLength)] =
                std::to_wstring(type) + L" " + Hex(data.data(), dataSize);
    }
    std::vector<wchar_t> subkeyName(longestSubkey + 2);
    for (DWORD i = 0; i < subkeys; ++i) {
        DWORD length = static_cast<DWORD>(subkeyName.size());
        if (RegEnumKeyExW(key, i, subkeyName.data(), &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            continue;
        const std::wstring subkey(subkeyName.data(), length);
        HKEY child = nullptr;
        if (RegOpenKeyExW(key, subkey.c_str(), 0, KEY_READ, &child) == ERROR_SUCCESS) {
            WalkKey(child, name + L"\\" + subkey, snapshot);
            RegCloseKey(child);
        }
    }
}

} // namespace

// The root names given here begin every entry and must stay in step with the prefixes in
// kBookkeeping.
RegistrySnapshot SnapshotRegistry() {
    RegistrySnapshot snapshot;
    WalkKey(HKEY_CURRENT_USER, L"HKCU", snapshot);
    WalkKey(HKEY_LOCAL_MACHINE, L"HKLM", snapshot);
    return snapshot;
}

// Records what lies below each folder, not the folder itself. An error while iterating ends that
// folder's walk only; the next one starts with a fresh error code.
FileSnapshot SnapshotFiles(const std::vector<std::filesystem::path>& folders) {
    FileSnapshot snapshot;
    for (const auto& folder : folders) {
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(
                 folder, std::filesystem::directory_options::skip_permission_denied, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            // A linked folder (Wine links Desktop, Documents and the like to the host's home) leads
            // out of the system under test; what changes there is not this run's doing.
            if ((GetFileAttributesW(it->path().c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
                // Without this the increment that `continue` leads to could still enter the
                // folder.
                it.disable_recursion_pending();
                continue;
            }
            // The overloads taking an error code do not throw when a file vanishes during the
            // walk. Contents are not read: size and write time stand for them, with size 0 for a
            // folder.
            std::error_code ignored;
            const auto written = it->last_write_time(ignored).time_since_epoch().count();
            const auto size = it->is_regular_file(ignored) ? it->file_size(ignored) : 0;
            snapshot[it->path().wstring()] = std::to_wstring(size) + L" " + std::to_wstring(written);
        }
    }
    return snapshot;
}

// From {a=1, b=2} to {b=3, c=4} come "changed: b = 3", "new: c = 4" and then "gone: a = 1": the
// new state for the first two, the old one for what went.
std::vector<std::wstring> Differences(const std::map<std::wstring, std::wstring>& before,
                                      const std::map<std::wstring, std::wstring>& after) {
    std::vector<std::wstring> lines;
    for (const auto& [name, state] : after) {
        const auto found = before.find(name);
        if (found == before.end())
            lines.push_back(L"new: " + name + L" = " + state);
        else if (found->second != state)
            lines.push_back(L"changed: " + name + L" = " + state);
    }
    for (const auto& [name, state] : before) {
        if (!after.contains(name))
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
        // A record outweighs a mark: a line under \Shell\MuiCache that names pelk is dropped,
        // since starting the program is enough to make it.
        const bool recorded =
            std::any_of(std::begin(kRecordsOfProgramsStarted), std::end(kRecordsOfProgramsStarted),
                        [&](const wchar_t* record) { return Contains(line, record); });
        if (marked && !recorded)
            named.push_back(line);
    }
    return named;
}

} // namespace robustness
