// Where the test programs' reports go: the first place whose path survives the code page.
#include "ReportFolder.h"

#include <windows.h>

#include <shlobj.h>

#include <climits>
#include <system_error>

namespace runner {
namespace {

// Makes one new folder under the temporary folder or, failing that, under ProgramData, and deletes
// it with its contents when the ReportFolder is destroyed. A candidate is created first and tested
// afterwards, because Windows can give a short name only for a folder that exists; one that fails
// the test is removed again. Failed steps come back as empty paths, which move the constructor on
// to its next choice.
std::wstring FolderName() {
    return L"pelk-tests-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64());
}

std::filesystem::path ShortForm(const std::filesystem::path& path) {
    std::wstring shortPath(MAX_PATH, L'\0');
    const DWORD length = GetShortPathNameW(path.c_str(), shortPath.data(), MAX_PATH);
    // On success the length leaves out the terminating null; a buffer that is too small gives the
    // size needed instead, and no usable path.
    if (length == 0 || length >= MAX_PATH)
        return {};
    shortPath.resize(length);
    return shortPath;
}

std::filesystem::path ProgramDataFolder() {
    wchar_t* folder = nullptr;
    std::filesystem::path path;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_ProgramData, 0, nullptr, &folder)))
        path = folder;
    // Freed after a failed call as well; a null pointer is accepted.
    CoTaskMemFree(folder);
    return path;
}

// The folder made fresh in the parent, under a path that survives the code page; empty when none.
std::filesystem::path MakeUsableFolder(const std::filesystem::path& parent, bool shortFormAllowed) {
    std::error_code error;
    if (parent.empty())
        return {};
    const std::filesystem::path folder = parent / FolderName();
    // Also false, without an error, when the folder already exists, so a folder made by someone
    // else is never taken over and later deleted.
    if (!std::filesystem::create_directory(folder, error))
        return {};
    if (SurvivesCodePage(folder.wstring()))
        return folder;
    const std::filesystem::path shortFolder = shortFormAllowed ? ShortForm(folder) : std::filesystem::path{};
    if (!shortFolder.empty() && SurvivesCodePage(shortFolder.wstring()))
        return shortFolder;
    std::filesystem::remove(folder, error);
    return {};
}

} // namespace

bool SurvivesCodePage(const std::wstring& path) {
    if (path.empty() || path.size() > INT_MAX)
        return false;
    // A UTF-8 code page takes every path; WideCharToMultiByte then refuses the lost-character flag.
    if (GetACP() == CP_UTF8)
        return true;
    const int length = static_cast<int>(path.size());
    BOOL lost = FALSE;
    // This call only measures. The flag makes a character with a mere lookalike count as lost: on
    // code page 1252, ł would otherwise turn into l.
    const int size =
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.data(), length, nullptr, 0, nullptr, &lost);
    if (size <= 0 || lost)
        return false;
    std::string narrow(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, path.data(), length, narrow.data(), size, nullptr,
                        nullptr);
    std::wstring back(path.size(), L'\0');
    // If the text needs more room than the original path, the call returns 0 and the empty result
    // differs from the path, which is never empty here.
    back.resize(
        static_cast<size_t>(MultiByteToWideChar(CP_ACP, 0, narrow.data(), size, back.data(), length)));
    return back == path;
}

ReportFolder::ReportFolder() {
    std::error_code error;
    // On an error the path is empty, MakeUsableFolder refuses it, and ProgramData is tried.
    std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (!temporary.has_filename())
        temporary = temporary.parent_path(); // shown without its trailing separator
    m_path = MakeUsableFolder(temporary, true);
    if (m_path.empty()) {
        // Set before the second attempt, so it names the refused folder even when ProgramData
        // fails too and m_path stays empty.
        m_unusedTemporary = temporary;
        m_path = MakeUsableFolder(ProgramDataFolder(), false);
    }
}

ReportFolder::~ReportFolder() {
    // Files still held open may make the removal fail; a destructor must not throw over that.
    std::error_code ignored;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ignored);
}

} // namespace runner
