// Conversions between the runner's wide strings and the UTF-8 of files and output, and XML escaping.
#pragma once

#include <string>
#include <string_view>

namespace runner {

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);

// Text made safe for an XML attribute value or element content.
std::string EscapeXml(std::string_view text);

// The reverse of XML's character and entity references.
std::string UnescapeXml(std::string_view text);

} // namespace runner
