#include "LibrarySearch.h"

#include <cwchar>
#include <iterator>

namespace winlib::detail {

namespace {

using SetDefaultDllDirectoriesEntry = BOOL(WINAPI*)(DWORD);

// Resolved at run time: a static import would keep the program from starting where it is missing.
SetDefaultDllDirectoriesEntry SetDefaultDllDirectoriesOfSystem() {
    static const auto entry = reinterpret_cast<SetDefaultDllDirectoriesEntry>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
    return entry;
}

} // namespace

bool HasSafeLibrarySearch() { return SetDefaultDllDirectoriesOfSystem() != nullptr; }

void RestrictLibrarySearch() {
    if (const auto restrict = SetDefaultDllDirectoriesOfSystem())
        restrict(LOAD_LIBRARY_SEARCH_SYSTEM32);
    else
        SetDllDirectoryW(L"");
}

HMODULE LoadSystemLibrary(const wchar_t* name, bool safeSearch) {
    if (safeSearch)
        return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Without the search flags the library goes by its full path, and the libraries it needs are
    // looked for beside it first.
    wchar_t path[MAX_PATH];
    const UINT folderLength = GetSystemDirectoryW(path, static_cast<UINT>(std::size(path)));
    const std::size_t nameLength = std::wcslen(name);
    if (folderLength == 0 || folderLength + 1 + nameLength >= std::size(path))
        return nullptr;
    path[folderLength] = L'\\';
    std::wmemcpy(path + folderLength + 1, name, nameLength + 1);
    return LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

} // namespace winlib::detail
