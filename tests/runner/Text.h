// The runner's text: UTF-8 for files, output and reports.
#pragma once

#include "utf8/Utf8.h"

namespace runner {

using utf8::FromUtf8;
using utf8::ToUtf8;

} // namespace runner
