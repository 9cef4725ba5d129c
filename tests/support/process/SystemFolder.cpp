// Where the system's own libraries lie for this process, and whether a loaded module is one of them.
#include "SystemFolder.h"

#include <system_error>

#include "Programs.h"

namespace process {

std::filesystem::path SystemFolder() {
    wchar_t folder[MAX_PATH] = {};
    GetSystemDirectoryW(folder, MAX_PATH);
    return folder;
}

bool IsInSystemFolder(HMODULE module) {
    std::error_code error;
    return std::filesystem::equivalent(ModulePath(module).parent_path(), SystemFolder(), error) && !error;
}

} // namespace process
