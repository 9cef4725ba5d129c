// The runner's environment block, copied without the variables GoogleTest reads.
#include "Environment.h"

#include <windows.h>

#include <cwchar>
#include <string_view>

namespace runner {
namespace {

// GoogleTest reads each of its flags from a variable GTEST_FLAG; Windows matches names in any case.
bool IsGoogleTestVariable(std::wstring_view entry) {
    constexpr std::wstring_view kPrefix = L"GTEST_";
    return entry.size() > kPrefix.size() &&
           CompareStringOrdinal(entry.data(), static_cast<int>(kPrefix.size()), kPrefix.data(),
                                static_cast<int>(kPrefix.size()), TRUE) == CSTR_EQUAL;
}

} // namespace

ProgramEnvironment WithoutGoogleTestVariables() {
    ProgramEnvironment environment;
    wchar_t* const own = GetEnvironmentStringsW();
    if (own == nullptr)
        return environment;
    for (const wchar_t* entry = own; *entry != L'\0'; entry += std::wcslen(entry) + 1) {
        const std::wstring_view text(entry);
        if (IsGoogleTestVariable(text))
            environment.removed.emplace_back(text.substr(0, text.find(L'=')));
        else
            environment.block.append(text).push_back(L'\0');
    }
    FreeEnvironmentStringsW(own);
    if (environment.block.empty())
        environment.block.push_back(L'\0');
    environment.block.push_back(L'\0');
    return environment;
}

} // namespace runner
