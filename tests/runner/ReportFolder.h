// A folder of the runner's own for the test programs' XML reports, removed with them at the end.
// GoogleTest takes a report's path through the narrow command line and opens it with a narrow fopen,
// so the path must survive the system's code page: the temporary folder where it does, else its 8.3
// name, else ProgramData (whose path is the same on every Windows), since a volume may keep no 8.3
// names.
#pragma once

#include <filesystem>
#include <string>

namespace runner {

class ReportFolder {
public:
    ReportFolder();
    ~ReportFolder();
    ReportFolder(const ReportFolder&) = delete;
    ReportFolder& operator=(const ReportFolder&) = delete;

    // Empty when no folder could be made.
    const std::filesystem::path& Path() const { return m_path; }

    // The temporary folder where it took no such folder; empty where it did.
    const std::filesystem::path& UnusedTemporaryFolder() const { return m_unusedTemporary; }

private:
    std::filesystem::path m_path;
    std::filesystem::path m_unusedTemporary;
};

// Whether the path comes back unchanged through the system's code page, as a narrow program sees it.
bool SurvivesCodePage(const std::wstring& path);

} // namespace runner
