# Test code, libraries and programs alike: our warnings, and the two include roots, the project's
# top folder for the code under test and tests/support for the shared test libraries.
include_guard(GLOBAL)

function(pelk_test_code target)
    target_link_libraries(${target} PRIVATE pelk_warnings)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests/support)
endfunction()
