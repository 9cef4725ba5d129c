// A program with the class library's real entry whose start-up loads one library: by the path given
// on its command line, or else by bare name, as a careless load of a system library would.
#include <string>

#include "winlib/WinApp.h"

namespace {

class CProbeApp : public CWinApp {
public:
    BOOL InitInstance() override {
        const std::wstring name =
            m_lpCmdLine != nullptr && *m_lpCmdLine != L'\0' ? m_lpCmdLine : L"pelk-search-probe.dll";
        if (const HMODULE library = LoadLibraryW(name.c_str()))
            FreeLibrary(library);
        return FALSE;
    }
};

CProbeApp theProbeApp;

} // namespace
