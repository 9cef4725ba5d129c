// A fresh folder under the temporary folder, removed with what it holds when it goes.
#include "ScratchFolder.h"

#include <windows.h>

#include <string>
#include <system_error>

#include "Programs.h"

namespace process {

ScratchFolder::ScratchFolder() : ScratchFolder(std::filesystem::temp_directory_path()) {}

ScratchFolder::ScratchFolder(const std::filesystem::path& parent) {
    static unsigned serial = 0;
    m_path = parent / (ThisProgramName() + L"-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                       std::to_wstring(++serial));
    std::filesystem::create_directories(m_path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace process
