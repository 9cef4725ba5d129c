// Files and folders at paths of any length, through the extended-length form of their paths.
#include "LongPaths.h"

#include <memory>
#include <string_view>
#include <vector>

namespace process {

namespace {

struct FindCloser {
    void operator()(HANDLE find) const { FindClose(find); }
};
using FindHandle = std::unique_ptr<void, FindCloser>;

bool IsFolder(const std::wstring& extended) {
    const DWORD attributes = GetFileAttributesW(extended.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace

std::wstring ExtendedLengthPath(const std::filesystem::path& path) {
    constexpr std::wstring_view prefix = L"\\\\?\\";
    std::wstring full = std::filesystem::absolute(path).lexically_normal().make_preferred().wstring();
    if (full.starts_with(prefix))
        return full;
    if (full.starts_with(L"\\\\"))
        return std::wstring(prefix) + L"UNC" + full.substr(1);
    return std::wstring(prefix) + full;
}

DWORD ListFolder(const std::filesystem::path& folder,
                 const std::function<void(const WIN32_FIND_DATAW&)>& visit) {
    WIN32_FIND_DATAW found{};
    const FindHandle find{FindFirstFileExW((ExtendedLengthPath(folder) + L"\\*").c_str(), FindExInfoBasic,
                                           &found, FindExSearchNameMatch, nullptr, 0)};
    if (find.get() == INVALID_HANDLE_VALUE)
        return GetLastError();
    do {
        const std::wstring_view name = found.cFileName;
        if (name != L"." && name != L"..")
            visit(found);
    } while (FindNextFileW(find.get(), &found));
    const DWORD error = GetLastError();
    return error == ERROR_NO_MORE_FILES ? 0 : error;
}

bool CreateFolders(const std::filesystem::path& folder) {
    const std::filesystem::path absolute = std::filesystem::absolute(folder);
    if (IsFolder(ExtendedLengthPath(absolute)))
        return true;
    if (absolute.has_relative_path() && absolute.parent_path() != absolute)
        CreateFolders(absolute.parent_path());
    CreateDirectoryW(ExtendedLengthPath(absolute).c_str(), nullptr);
    return IsFolder(ExtendedLengthPath(absolute));
}

bool RemoveTree(const std::filesystem::path& path) {
    const std::wstring extended = ExtendedLengthPath(path);
    const DWORD attributes = GetFileAttributesW(extended.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return GetLastError() == ERROR_FILE_NOT_FOUND || GetLastError() == ERROR_PATH_NOT_FOUND;
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0)
        SetFileAttributesW(extended.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        return DeleteFileW(extended.c_str()) != FALSE;
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        // Listed whole before anything goes, so that the listing never meets its own removals.
        std::vector<std::filesystem::path> entries;
        ListFolder(path, [&](const WIN32_FIND_DATAW& entry) { entries.push_back(path / entry.cFileName); });
        for (const auto& entry : entries)
            RemoveTree(entry);
    }
    return RemoveDirectoryW(extended.c_str()) != FALSE;
}

} // namespace process
