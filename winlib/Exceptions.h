// The errors that handlers may raise; the window procedure hands them to the application object.
#pragma once

#include <string>

class CException {
public:
    virtual ~CException() = default;

    // The error's own text, when it carries one.
    virtual bool GetErrorMessage(std::wstring& text) const;

    // Shows the error's text, or the string `defaultPrompt` when it has none. Never throws: a report
    // that runs out of memory itself shows the memory message from a text that needs no allocation.
    int ReportError(unsigned style, unsigned defaultPrompt) const noexcept;
};

// Raised by the data exchange after it has told the user what is wrong; never reported again.
class CUserException : public CException {};

class CMemoryException : public CException {
public:
    bool GetErrorMessage(std::wstring& text) const override;
};

class CResourceException : public CException {
public:
    bool GetErrorMessage(std::wstring& text) const override;
};

[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowResourceException();
