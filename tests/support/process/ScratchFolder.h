// A fresh folder under the temporary folder, or under another, removed with what it holds when it
// goes, however long the paths inside it.
#pragma once

#include <filesystem>

namespace process {

class ScratchFolder {
public:
    ScratchFolder();
    explicit ScratchFolder(const std::filesystem::path& parent);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace process
