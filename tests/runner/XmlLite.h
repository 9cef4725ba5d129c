// XmlLite, the system's XML parser, taken from the system folder at run time: an xmllite.dll planted
// beside the runner (unzipped into a downloads folder) is never loaded.
#pragma once

#include <windows.h>

#include <wrl/client.h>
#include <xmllite.h>

#include <string>
#include <string_view>

namespace runner {

using Microsoft::WRL::ComPtr;

// A reader of the document in the bytes, which refuses document type definitions; null when the
// system has no XmlLite or no memory for it.
ComPtr<IXmlReader> XmlReaderOf(std::string_view bytes);

// Where a document stops being well-formed, as "error 0xC00CEE2D at line 3, column 7"; empty when
// it is well-formed to its end.
std::string XmlProblem(std::string_view bytes);

} // namespace runner
