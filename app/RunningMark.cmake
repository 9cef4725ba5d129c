# The name of the mutex that a running pelk holds, set here alone: pelk.exe gets it as a compile
# definition (linking pelk_running_mark), the installer from the target's PELK_RUNNING_MARK_NAME.
add_library(pelk_running_mark INTERFACE)
set_target_properties(pelk_running_mark PROPERTIES
    PELK_RUNNING_MARK_NAME pelk-running-e07090b5-71aa-46c3-a15b-27b1d97b99ec)
target_compile_definitions(pelk_running_mark INTERFACE
    "PELK_RUNNING_MARK_NAME=\"$<TARGET_PROPERTY:pelk_running_mark,PELK_RUNNING_MARK_NAME>\"")
