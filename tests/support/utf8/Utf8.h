// Wide text to and from UTF-8, the encoding of the tests' files, logs and output.
#pragma once

#include <string>
#include <string_view>

namespace utf8 {

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

} // namespace utf8
