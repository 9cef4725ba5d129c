#include "InterfaceLanguages.h"

namespace {

LANGID userLanguage = 0;
LANGID systemLanguage = 0;

LANGID WINAPI UserLanguage() { return userLanguage; }
LANGID WINAPI SystemLanguage() { return systemLanguage; }

winlib::detail::SystemCalls WithLanguages(LANGID user, LANGID system) {
    userLanguage = user;
    systemLanguage = system;
    winlib::detail::SystemCalls calls = winlib::detail::System();
    calls.userInterfaceLanguage = &UserLanguage;
    calls.systemInterfaceLanguage = &SystemLanguage;
    return calls;
}

} // namespace

InterfaceLanguages::InterfaceLanguages(LANGID user, LANGID system) : m_calls(WithLanguages(user, system)) {}
