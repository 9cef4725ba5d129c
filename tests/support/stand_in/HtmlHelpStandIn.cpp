// A recording stand-in for the HTML Help library, which the tests hand to the class library in place
// of the system's hhctrl.ocx. Each load, each HtmlHelpW call and a release by FreeLibrary append a line
// to the file named by PELK_HELP_STAND_IN_LOG; HtmlHelpW returns the caller's window, or null while
// PELK_HELP_STAND_IN_RESULT is "null".
#include <windows.h>

#include <cwchar>
#include <string>

#include "utf8/Utf8.h"

namespace {

std::wstring Environment(LPCWSTR name) {
    wchar_t value[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(name, value, MAX_PATH);
    return length > 0 && length < MAX_PATH ? std::wstring(value, length) : std::wstring();
}

class AppendedFile {
public:
    explicit AppendedFile(const std::wstring& path)
        : m_file(CreateFileW(path.c_str(), FILE_APPEND_DATA,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                             FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~AppendedFile() {
        if (m_file != INVALID_HANDLE_VALUE)
            CloseHandle(m_file);
    }

    AppendedFile(const AppendedFile&) = delete;
    AppendedFile& operator=(const AppendedFile&) = delete;

    void Write(const std::wstring& line) {
        const std::string bytes = utf8::ToUtf8(line);
        DWORD written = 0;
        if (m_file != INVALID_HANDLE_VALUE)
            WriteFile(m_file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    }

private:
    HANDLE m_file;
};

void Record(const std::wstring& line) {
    const std::wstring log = Environment(L"PELK_HELP_STAND_IN_LOG");
    if (!log.empty())
        AppendedFile(log).Write(line + L"\n");
}

std::wstring Hex(UINT_PTR value) {
    wchar_t text[20];
    std::swprintf(text, 20, L"%lx", static_cast<unsigned long>(value));
    return text;
}

} // namespace

// One line per call: "call", caller window, command, data, whether the wait cursor shows, file.
extern "C" __declspec(dllexport) HWND WINAPI
    HtmlHelpW(HWND caller, LPCWSTR file, UINT command, DWORD_PTR data) {
    const bool waitCursor = GetCursor() == LoadCursorW(nullptr, IDC_WAIT);
    Record(L"call\t" + Hex(reinterpret_cast<UINT_PTR>(caller)) + L"\t" + Hex(command) + L"\t" + Hex(data) +
           L"\t" + (waitCursor ? L"wait" : L"no-wait") + L"\t" + (file != nullptr ? file : L""));
    if (Environment(L"PELK_HELP_STAND_IN_RESULT") == L"null")
        return nullptr;
    return caller != nullptr ? caller : GetDesktopWindow();
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH)
        Record(L"load");
    // Without `reserved` the library is released by its user, not left behind at the process's end.
    if (reason == DLL_PROCESS_DETACH && reserved == nullptr)
        Record(L"release");
    return TRUE;
}
