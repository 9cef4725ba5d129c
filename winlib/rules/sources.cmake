# The rules that need no window: plain C++, built into the class library and natively for the
# sanitizer tests and the fuzzers.
set(winlib_rule_sources
    ${CMAKE_CURRENT_LIST_DIR}/DialogTemplate.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FormatString.cpp
    ${CMAKE_CURRENT_LIST_DIR}/IntegerText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LanguageCandidates.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MessageBoxStyle.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ModuleNames.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Placement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StringBlock.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TemplatePlacement.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TranslatedResources.cpp
)
