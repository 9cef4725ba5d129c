#include "Strings.h"

#include "ResourceModule.h"

namespace winlib {

std::wstring LoadResourceString(UINT id, HINSTANCE module) {
    if (module == nullptr)
        module = AfxGetResourceHandle();
    // With a zero buffer size the call hands out the read-only resource text itself.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || text == nullptr)
        return {};
    return std::wstring(text, static_cast<std::size_t>(length));
}

} // namespace winlib

BOOL CString::LoadString(UINT id) {
    m_text = winlib::LoadResourceString(id);
    return !m_text.empty();
}
