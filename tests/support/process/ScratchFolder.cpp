// A fresh folder under the temporary folder, removed with what it holds when it goes, however long
// the paths inside it.
#include "ScratchFolder.h"

#include <windows.h>

#include <string>
#include <system_error>

#include "LongPaths.h"
#include "Programs.h"

namespace process {

ScratchFolder::ScratchFolder() : ScratchFolder(std::filesystem::temp_directory_path()) {}

ScratchFolder::ScratchFolder(const std::filesystem::path& parent) {
    // A folder left by an earlier run that was cut short may carry the same name (process ids come
    // round again): take the next name until the folder is a new one.
    static unsigned serial = 0;
    const std::wstring stem = ThisProgramName() + L"-" + std::to_wstring(GetCurrentProcessId()) + L"-";
    std::filesystem::create_directories(parent);
    std::error_code error;
    do
        m_path = parent / (stem + std::to_wstring(++serial));
    while (!std::filesystem::create_directory(m_path, error) && !error);
}

ScratchFolder::~ScratchFolder() { RemoveTree(m_path); }

} // namespace process
