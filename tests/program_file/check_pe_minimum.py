#!/usr/bin/python3
"""Checks that a built program file states the build's oldest Windows (MAJOR.MINOR) in its
operating-system and subsystem versions, and that it imports nothing that Windows lacks: every
function it imports, the C run-time's own included, must be in the table below, which is Vista's.
Usage: check_pe_minimum.py PROGRAM MAJOR.MINOR"""
import sys

import pefile

# The Windows whose functions the table lists.
TABLE_WINDOWS = (6, 0)

# Functions that Windows Vista's system libraries export, by library, as their documentation gives
# the minimum supported client. A new import belongs here only once its minimum has been checked;
# SetDefaultDllDirectories, AddDllDirectory and RemoveDllDirectory do not: Vista and 7 have them
# only with an update, so the program resolves them at run time.
VISTA_FUNCTIONS = {
    "comctl32.dll": {"InitCommonControlsEx"},
    "gdi32.dll": {"GetStockObject", "SelectObject", "DeleteObject", "GetDeviceCaps"},
    "kernel32.dll": {
        "ActivateActCtx", "CloseHandle", "CreateActCtxW", "CreateEventW", "CreateFileW", "CreateMutexW",
        "CreateSemaphoreW", "DeactivateActCtx", "DeleteCriticalSection", "EnterCriticalSection",
        "EnumResourceLanguagesW", "EnumResourceNamesW", "FindResourceExW", "FindResourceW", "FreeLibrary",
        "GetCurrentProcess", "GetCurrentProcessId", "GetCurrentThreadId", "GetLastError", "GetLocaleInfoEx", "GetLocaleInfoW",
        "GetModuleFileNameW", "GetModuleHandleA", "GetModuleHandleExW", "GetModuleHandleW", "GetProcAddress",
        "GetStartupInfoW", "GetStringTypeW", "GetSystemDefaultLangID", "GetSystemDefaultLCID",
        "GetSystemDefaultUILanguage", "GetSystemDirectoryW", "GetUserDefaultLangID", "GetUserDefaultLCID",
        "GetUserDefaultUILanguage", "InitializeCriticalSection", "LCIDToLocaleName", "LeaveCriticalSection",
        "LoadLibraryA", "LoadLibraryExW", "LoadLibraryW", "LoadResource", "LockResource", "OpenMutexW",
        "OutputDebugStringW", "ReleaseActCtx", "ReleaseMutex", "ReleaseSemaphore", "SetDllDirectoryW",
        "SetLastError", "SetThreadUILanguage", "SetUnhandledExceptionFilter", "SizeofResource", "Sleep",
        "TlsAlloc", "TlsFree", "TlsGetValue", "TlsSetValue", "VirtualProtect", "VirtualQuery",
        "WaitForSingleObject", "lstrcatW", "lstrcpynW",
    },
    "msvcrt.dll": {
        "__p__commode", "__p__fmode", "__p__wcmdln", "__set_app_type", "__setusermatherr", "__wgetmainargs",
        "__winitenv", "_amsg_exit", "_cexit", "_initterm", "_iob", "_onexit", "abort", "calloc", "exit",
        "fprintf", "free", "fwrite", "malloc", "memcmp", "memcpy", "memmove", "memset", "realloc", "signal",
        "strcmp", "strlen", "strncmp", "vfprintf", "wcscmp", "wcslen", "wcsncmp",
    },
    "user32.dll": {
        "AppendMenuW", "BeginPaint", "CallNextHookEx", "CallWindowProcW", "CreateDialogIndirectParamW",
        "DefWindowProcW", "DestroyWindow", "DispatchMessageW", "DrawIcon", "EnableWindow", "EndPaint",
        "EqualRect", "GetActiveWindow", "GetCapture", "GetClientRect", "GetDesktopWindow", "GetDlgItem",
        "GetFocus", "GetKeyState", "GetLastActivePopup", "GetMessageW", "GetMonitorInfoW", "GetParent",
        "GetSystemMenu", "GetSystemMetrics", "GetWindow", "GetWindowLongW", "GetWindowRect",
        "GetWindowTextLengthW", "GetWindowTextW", "IsDialogMessageW", "IsIconic", "IsWindow",
        "IsWindowEnabled", "IsWindowVisible", "LoadCursorW", "LoadIconW", "LoadStringW", "MessageBoxW",
        "MonitorFromPoint", "MonitorFromWindow", "PeekMessageW", "PostMessageW", "PostQuitMessage",
        "SendMessageW", "SetActiveWindow", "SetCursor", "SetFocus", "SetWindowLongW", "SetWindowPos",
        "SetWindowTextW", "SetWindowsHookExW", "ShowWindow", "TranslateMessage", "UnhookWindowsHookEx",
        "UpdateWindow", "ValidateRect", "WinHelpW",
    },
}


def main(path, minimum_text):
    minimum = tuple(int(part) for part in minimum_text.split("."))
    if minimum != TABLE_WINDOWS:
        print(f"{path}: the build's oldest Windows is {minimum_text}, but the table of functions is of "
              f"{TABLE_WINDOWS[0]}.{TABLE_WINDOWS[1]}: make the table for {minimum_text}")
        return 1
    image = pefile.PE(path)
    header = image.OPTIONAL_HEADER
    problems = []
    versions = {
        "operating-system version": (header.MajorOperatingSystemVersion, header.MinorOperatingSystemVersion),
        "subsystem version": (header.MajorSubsystemVersion, header.MinorSubsystemVersion),
    }
    for name, version in versions.items():
        if version != minimum:
            problems.append(f"{name} is {version[0]}.{version[1]}, not {minimum_text}")
    count = 0
    for entry in getattr(image, "DIRECTORY_ENTRY_IMPORT", []):
        library = entry.dll.decode().lower()
        known = VISTA_FUNCTIONS.get(library, set())
        for function in entry.imports:
            count += 1
            name = function.name.decode() if function.name else f"ordinal {function.ordinal}"
            if name not in known:
                problems.append(f"imports {library}!{name}, which is not known to be in Windows Vista")
    for problem in problems:
        print(f"{path}: {problem}")
    print(f"{path}: versions {versions}, {count} imported functions checked")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
