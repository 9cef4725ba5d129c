// A model of the main dialog's exchange, written apart from the class library's, to check it against.
#pragma once

#include <optional>
#include <string>

#include "texts/MessageTexts.h"

namespace robustness {

// The parse rule of an integer box: white space, one sign, digits with wrap-around, rest ignored.
std::optional<int> ModelParse(const std::wstring& text);

struct ModelDialog {
    std::wstring first = L"3";
    std::wstring second = L"4";
    std::wstring result = L"0";
    int nFirst = 3;
    int nSecond = 4;
    int nResult = 0;

    // The read-back of all three fields; the message it shows and the box that then has the focus.
    struct Read {
        Message message = Message::None;
        int focus = 0;
    };
    Read ReadBack();
    void WriteBack();
    // "+" or "*": read back, compute with whatever the members hold, write back.
    Read Command(bool multiply);
};

std::wstring ModelFormat(int value);

} // namespace robustness
