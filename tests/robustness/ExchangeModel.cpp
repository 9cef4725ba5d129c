// A model of the main dialog's exchange, written apart from the class library's, to check it against.
#include "ExchangeModel.h"

#include <cstdint>

#include "resources/PelkIds.h"

namespace robustness {

namespace {

constexpr std::size_t kVisibleCharacters = 63;

// Up to U+00FF a fixed list; above it Unicode's white space (Ogham space mark, the spaces from en
// quad to hair space, line and paragraph separator, narrow no-break, medium mathematical and
// ideographic space), which is what the system classes as space there.
bool IsBlank(wchar_t ch) {
    if (ch == 0x20 || ch == 0xA0 || (ch >= 0x09 && ch <= 0x0D))
        return true;
    return ch == 0x1680 || (ch >= 0x2000 && ch <= 0x200A) || ch == 0x2028 || ch == 0x2029 || ch == 0x202F ||
           ch == 0x205F || ch == 0x3000;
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
