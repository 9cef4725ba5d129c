#include "DebugOutput.h"

#include <array>
#include <cstring>
#include <cwchar>

namespace faults {

namespace {

// Older systems raise the narrow form only, newer ones the wide form first.
constexpr DWORD kNarrowOutput = 0x40010006;
constexpr DWORD kWideOutput = 0x4001000A;

// Noted without allocating: the code under watch may be running out of memory.
constexpr std::size_t kCapacity = 16;
std::array<std::array<wchar_t, 128>, kCapacity> noted{};
std::size_t count = 0;

void Note(const wchar_t* text) {
    if (count == kCapacity)
        return;
    std::wcsncpy(noted[count].data(), text, noted[count].size() - 1);
    ++count;
}

} // namespace

DebugOutput::DebugOutput() : m_handler(AddVectoredExceptionHandler(1, &OnException)) { count = 0; }

DebugOutput::~DebugOutput() { RemoveVectoredExceptionHandler(m_handler); }

std::vector<std::wstring> DebugOutput::Lines() const {
    std::vector<std::wstring> lines;
    for (std::size_t i = 0; i < count; ++i)
        lines.emplace_back(noted[i].data());
    return lines;
}

LONG CALLBACK DebugOutput::OnException(EXCEPTION_POINTERS* pointers) {
    const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
    if (record.ExceptionCode == kWideOutput && record.NumberParameters >= 2) {
        Note(reinterpret_cast<const wchar_t*>(record.ExceptionInformation[1]));
    } else if (record.ExceptionCode == kNarrowOutput && record.NumberParameters >= 2) {
        // A wide line raised before in its wide form comes again narrow; it is noted once.
        const auto* text = reinterpret_cast<const char*>(record.ExceptionInformation[1]);
        std::array<wchar_t, 128> wide{};
        for (std::size_t i = 0; i + 1 < wide.size() && text[i] != '\0'; ++i)
            wide[i] = static_cast<unsigned char>(text[i]);
        if (count == 0 || std::wcscmp(noted[count - 1].data(), wide.data()) != 0)
            Note(wide.data());
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

} // namespace faults
