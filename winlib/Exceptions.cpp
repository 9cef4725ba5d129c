#include "Exceptions.h"

#include "StandardIds.h"
#include "Strings.h"
#include "WinApp.h"

bool CException::GetErrorMessage(std::wstring&) const { return false; }

int CException::ReportError(unsigned style, unsigned defaultPrompt) const {
    std::wstring text;
    if (!GetErrorMessage(text))
        text = winlib::LoadResourceString(defaultPrompt);
    return AfxMessageBox(text.c_str(), style);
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
