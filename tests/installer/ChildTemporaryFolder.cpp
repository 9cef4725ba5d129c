// The temporary folder of the processes that this one starts, and the one before it put back.
#include "ChildTemporaryFolder.h"

#include <windows.h>

#include <vector>

namespace install {

namespace {

std::optional<std::wstring> Variable(const wchar_t* name) {
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0)
        return std::nullopt;
    std::vector<wchar_t> value(size);
    GetEnvironmentVariableW(name, value.data(), size);
    return std::wstring(value.data());
}

void SetVariable(const wchar_t* name, const std::optional<std::wstring>& value) {
    SetEnvironmentVariableW(name, value ? value->c_str() : nullptr);
}

} // namespace

ChildTemporaryFolder::ChildTemporaryFolder(const std::filesystem::path& folder)
    : m_temp(Variable(L"TEMP")), m_tmp(Variable(L"TMP")) {
    std::filesystem::create_directories(folder);
    SetVariable(L"TEMP", folder.wstring());
    SetVariable(L"TMP", folder.wstring());
}

ChildTemporaryFolder::~ChildTemporaryFolder() {
    SetVariable(L"TEMP", m_temp);
    SetVariable(L"TMP", m_tmp);
}

} // namespace install
