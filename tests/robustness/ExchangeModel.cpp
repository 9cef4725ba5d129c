#include "ExchangeModel.h"

#include <windows.h>

#include <cstdint>

#include "resources/PelkIds.h"

namespace robustness {

namespace {

constexpr std::size_t kVisibleCharacters = 63;

bool IsBlank(wchar_t ch) {
    if (ch == 0x20 || ch == 0xA0 || (ch >= 0x09 && ch <= 0x0D))
        return true;
    if (ch <= 0xFF)
        return false;
    WORD type = 0;
    return GetStringTypeW(CT_CTYPE1, &ch, 1, &type) && (type & C1_SPACE) != 0;
}

} // namespace

std::optional<int> ModelParse(const std::wstring& whole) {
    const std::wstring text = whole.substr(0, kVisibleCharacters);
    std::size_t at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    const bool minus = at < text.size() && text[at] == L'-';
    if (at < text.size() && (text[at] == L'-' || text[at] == L'+'))
        ++at;
    if (at == text.size() || text[at] < L'0' || text[at] > L'9')
        return std::nullopt;
    std::uint32_t value = 0;
    for (; at < text.size() && text[at] >= L'0' && text[at] <= L'9'; ++at)
        value = value * 10u + static_cast<std::uint32_t>(text[at] - L'0');
    return static_cast<int>(minus ? 0u - value : value);
}

std::wstring ModelFormat(int value) { return std::to_wstring(value); }

ModelDialog::Read ModelDialog::ReadBack() {
    struct Box {
        const std::wstring& text;
        int& member;
        int id;
    };
    for (const Box box : {Box{first, nFirst, IDC_EDIT_FIRST}, Box{second, nSecond, IDC_EDIT_SECOND}}) {
        const auto value = ModelParse(box.text);
        if (!value)
            return {Message::Parse, box.id};
        box.member = *value;
        if (*value < 0 || *value > 99)
            return {Message::Range, box.id};
    }
    nResult = *ModelParse(result);
    return {};
}

void ModelDialog::WriteBack() {
    first = ModelFormat(nFirst);
    second = ModelFormat(nSecond);
    result = ModelFormat(nResult);
}

ModelDialog::Read ModelDialog::Command(bool multiply) {
    const Read read = ReadBack();
    const auto a = static_cast<std::uint32_t>(nFirst);
    const auto b = static_cast<std::uint32_t>(nSecond);
    nResult = static_cast<int>(multiply ? a * b : a + b);
    WriteBack();
    return read;
}

} // namespace robustness
