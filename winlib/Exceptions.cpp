#include "Exceptions.h"

#include <iterator>
#include <new>

#include "MessageBox.h"
#include "ResourceModule.h"
#include "StandardIds.h"
#include "Strings.h"
#include "Trace.h"
#include "detail/MemoryReport.h"

namespace winlib::detail {

// The text goes from the resources into a buffer on the stack, and nothing on the way to the box
// allocates.
int ReportOutOfMemory() noexcept {
    wchar_t text[128];
    if (LoadStringW(AfxGetResourceHandle(), AFX_IDS_MEMORY_EXCEPTION, text,
                    static_cast<int>(std::size(text))) <= 0) {
        Trace(L"The memory message is missing from the resources; nothing was shown.\n");
        return 0;
    }
    try {
        return AfxMessageBox(text, MB_ICONEXCLAMATION | MB_SYSTEMMODAL);
    } catch (...) {
        Trace(L"The memory message could not be shown.\n");
        return 0;
    }
}

bool HandlingMemoryError() noexcept {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return true;
    } catch (const CMemoryException&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace winlib::detail

bool CException::GetErrorMessage(std::wstring&) const { return false; }

int CException::ReportError(unsigned style, unsigned defaultPrompt) const noexcept {
    try {
        std::wstring text;
        if (!GetErrorMessage(text))
            text = winlib::LoadResourceString(defaultPrompt);
        return AfxMessageBox(text.c_str(), style);
    } catch (const std::bad_alloc&) {
        return winlib::detail::ReportOutOfMemory();
    } catch (...) {
        // A report that fails for any other reason shows nothing; the program goes on, and a
        // debugger is told.
        winlib::Trace(L"An error report failed and was not shown.\n");
        return 0;
    }
}

bool CMemoryException::GetErrorMessage(std::wstring& text) const {
    text = winlib::LoadResourceString(AFX_IDS_MEMORY_EXCEPTION);
    return !text.empty();
}

bool CResourceException::GetErrorMessage(std::wstring& text) const {
    text = winlib::LoadResourceString(AFX_IDS_RESOURCE_EXCEPTION);
    return !text.empty();
}

void AfxThrowUserException() { throw CUserException(); }
void AfxThrowMemoryException() { throw CMemoryException(); }
void AfxThrowResourceException() { throw CResourceException(); }
