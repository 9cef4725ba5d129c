// The runner's text: UTF-8 for files and output, and XML escaping.
#pragma once

#include <string>
#include <string_view>

#include "utf8/Utf8.h"

namespace runner {

using utf8::FromUtf8;
using utf8::ToUtf8;

// Text made safe for an XML attribute value or element content.
std::string EscapeXml(std::string_view text);

// The reverse of XML's character and entity references.
std::string UnescapeXml(std::string_view text);

} // namespace runner
