// Wide text made printable for failure messages: ASCII as it stands, anything else as \uXXXX.
#pragma once

#include <string>

namespace harness {

std::string Narrow(const std::wstring& text);

} // namespace harness
