// What the recording stand-in for the HTML Help library was asked.
#include "StandInLog.h"

#include <fstream>
#include <sstream>

#include "harness/ReplacedSystemCalls.h"
#include "process/Programs.h"
#include "utf8/Utf8.h"

namespace {

std::wstring LogPath() {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + L"pelk_help_stand_in_" + std::to_wstring(GetCurrentProcessId()) + L".log";
}

// Removes this process's log when the process ends, so that no run leaves one behind.
struct LogRemoval {
    ~LogRemoval() { DeleteFileW(LogPath().c_str()); }
};

// Found once, before any help request: loading the stand-in then allocates nothing, as loading the
// system's library does, and the allocation fault tests see only the class library's allocations.
const std::wstring& StandInPath() {
    static const std::wstring path = StandInHelpLibrary().wstring();
    return path;
}

} // namespace

void StartStandInLog() {
    static const LogRemoval removal;
    SetEnvironmentVariableW(L"PELK_HELP_STAND_IN_LOG", LogPath().c_str());
    DeleteFileW(LogPath().c_str());
}

StandInLog ReadLog() {
    StandInLog log;
    std::ifstream file(LogPath().c_str(), std::ios::binary);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string kind, caller, command, context, cursor, path;
        std::getline(fields, kind, '\t');
        if (kind == "load") {
            ++log.loads;
            continue;
        }
        if (kind == "release") {
            log.callsBeforeRelease = log.calls.size();
            continue;
        }
        std::getline(fields, caller, '\t');
        std::getline(fields, command, '\t');
        std::getline(fields, context, '\t');
        std::getline(fields, cursor, '\t');
        std::getline(fields, path);
        HelpCall call;
        call.caller = reinterpret_cast<HWND>(std::stoul(caller, nullptr, 16));
        call.command = static_cast<UINT>(std::stoul(command, nullptr, 16));
        call.context = std::stoul(context, nullptr, 16);
        call.waitCursor = cursor == "wait";
        call.file = utf8::FromUtf8(path);
        log.calls.push_back(call);
    }
    return log;
}

void SetViewerStarts(bool starts) {
    SetEnvironmentVariableW(L"PELK_HELP_STAND_IN_RESULT", starts ? L"window" : L"null");
}

std::filesystem::path StandInHelpLibrary() { return process::BesideThisProgram(L"pelk_help_stand_in.dll"); }

HMODULE LoadStandInHelpLibrary() {
    return LoadLibraryExW(StandInPath().c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

void UseStandInHelpLibrary() {
    StandInPath();
    winlib::detail::ReplaceSystemCalls(harness::WithHelpLoader(&LoadStandInHelpLibrary));
}
