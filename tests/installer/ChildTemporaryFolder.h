// The temporary folder (TEMP and TMP) of the processes that this one starts, set while it lives.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace install {

class ChildTemporaryFolder {
public:
    explicit ChildTemporaryFolder(const std::filesystem::path& folder);
    ~ChildTemporaryFolder();
    ChildTemporaryFolder(const ChildTemporaryFolder&) = delete;
    ChildTemporaryFolder& operator=(const ChildTemporaryFolder&) = delete;

private:
    std::optional<std::wstring> m_temp;
    std::optional<std::wstring> m_tmp;
};

} // namespace install
