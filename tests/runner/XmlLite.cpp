// XmlLite's reader, its library loaded once.
#include "XmlLite.h"

#include <shlwapi.h>

#include <climits>
#include <cstdio>

namespace runner {
namespace {

// CreateXmlReader of the system's xmllite.dll, which stays loaded for the life of the process.
class SystemXmlLite {
public:
    SystemXmlLite() : m_module(LoadLibraryExW(L"xmllite.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {}
    ~SystemXmlLite() {
        if (m_module != nullptr)
            FreeLibrary(m_module);
    }
    SystemXmlLite(const SystemXmlLite&) = delete;
    SystemXmlLite& operator=(const SystemXmlLite&) = delete;

    // Null when the library did not load, lacks the function, or the function fails.
    ComPtr<IXmlReader> MakeReader() const {
        using Create = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);
        const Create create = m_module == nullptr ? nullptr
                                                  : reinterpret_cast<Create>(reinterpret_cast<void*>(
                                                        GetProcAddress(m_module, "CreateXmlReader")));
        ComPtr<IXmlReader> reader;
        if (create == nullptr ||
            FAILED(create(__uuidof(IXmlReader), reinterpret_cast<void**>(reader.GetAddressOf()), nullptr)))
            return nullptr;
        return reader;
    }

private:
    HMODULE m_module;
};

} // namespace

ComPtr<IXmlReader> XmlReaderOf(std::string_view bytes) {
    // The stream's size is a UINT: a longer document would be cut by the cast below, 4 GiB + 10
    // bytes to 10.
    if (bytes.size() > UINT_MAX)
        return nullptr;
    ComPtr<IStream> stream;
    // Attach takes over the reference the new stream comes with, without adding another. The
    // stream holds its own copy of the bytes, so the caller may pass a temporary, as
    // ReadGoogleTestReport does.
    stream.Attach(
        SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size())));
    // Loaded on the first call and shared by later ones; its destructor runs at exit, so readers
    // must be released before then.
    static const SystemXmlLite library;
    ComPtr<IXmlReader> reader = library.MakeReader();
    if (!stream || !reader ||
        FAILED(reader->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit)) ||
        FAILED(reader->SetInput(stream.Get())))
        return nullptr;
    return reader;
}

std::string XmlProblem(std::string_view bytes) {
    const ComPtr<IXmlReader> reader = XmlReaderOf(bytes);
    if (!reader)
        return "XmlLite is missing";
    XmlNodeType node = XmlNodeType_None;
    HRESULT result = S_OK;
    // Read gives S_OK for each node, S_FALSE at the end of the input and an error code where
    // parsing stops, so only the last result matters.
    while ((result = reader->Read(&node)) == S_OK) {
    }
    if (result == S_FALSE)
        return {};
    UINT line = 0;
    UINT column = 0;
    reader->GetLineNumber(&line);
    reader->GetLinePosition(&column);
    // The longest text takes 54 characters and its terminator: eight hex digits and two numbers of
    // ten digits each.
    char text[80];
    std::snprintf(text, sizeof(text), "error 0x%08lX at line %u, column %u",
                  static_cast<unsigned long>(result), line, column);
    return text;
}

} // namespace runner
