; pelk's installer for 32-bit Windows: pelk.exe and its help, a Start-menu shortcut, and an uninstaller
; listed among the installed programs; for everyone who uses the computer (under Program Files, in
; HKLM) or for the current user alone (under %LOCALAPPDATA%\Programs, in HKCU), which needs no
; administrator rights. /S runs either one silently; /AllUsers or /CurrentUser chooses the kind, which
; is otherwise everyone when the installer has administrator rights and the current user when not.
; /D=FOLDER chooses the folder; an upgrade otherwise goes into the folder of the install it replaces.
; Neither the installer nor the uninstaller goes on while a pelk runs or one of pelk's files is in use:
; they ask for pelk to be closed, and a silent run ends with EXIT_IN_USE having changed nothing.
; The uninstaller learns the kind of its install from INSTALL_RECORD, which the installer writes beside it.
; makensis gets VERSION, PELK_EXE, PELK_CHM, PELK_LANGUAGES_NSH (the lines that install, check and
; remove the language libraries), PELK_ICO, LICENSE_FILE and OUTFILE with -D, and SIGN_SCRIPT when the
; uninstaller and the installer are to be signed.

Unicode true
ManifestDPIAware true
; Starts with the user's own rights: no elevation prompt unless an install for everyone asks for it.
RequestExecutionLevel user
SetCompressor /SOLID lzma
; Files keep no build-machine time stamps, so the same sources give the same installer.
SetDateSave off

!include FileFunc.nsh
!include LogicLib.nsh
!include nsDialogs.nsh
!include "${PELK_LANGUAGES_NSH}"

!define PUBLISHER "pelk developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\pelk"
!define ADMIN_RIGHTS_NEEDED "needs administrator rights."
!define INSTALL_RECORD "install.ini"
; ERROR_ACCESS_DENIED, the exit code when an install for everyone lacks the rights.
!define EXIT_ACCESS_DENIED 5
; ERROR_SHARING_VIOLATION, the exit code when pelk runs or one of its files is in use.
!define EXIT_IN_USE 32
!define ERROR_ACCESS_DENIED 5
!define SYNCHRONIZE 0x00100000
; GENERIC_WRITE | DELETE, and FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE
!define GENERIC_WRITE_AND_DELETE 0x40010000
!define FILE_SHARE_ALL 7
!define OPEN_EXISTING 3
!define INVALID_HANDLE_VALUE -1

; The name of the mutex that a running pelk holds, read from the program's own header.
!searchparse /file "${__FILEDIR__}/../app/RunningMark.h" `kRunningMarkName[] = L"` RUNNING_MARK `";`

!ifdef SIGN_SCRIPT
    ; The uninstaller is signed before it is packed, the installer once it is written.
    !uninstfinalize '"${SIGN_SCRIPT}" "%1"' = 0
    !finalize '"${SIGN_SCRIPT}" "%1"' = 0
!endif

Name "pelk"
Caption "pelk ${VERSION} Setup"
OutFile "${OUTFILE}"
Icon "${PELK_ICO}"
UninstallIcon "${PELK_ICO}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductName" "pelk"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "pelk calculator setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (C) 2026 ${PUBLISHER}. MIT License."

Var IsAdmin         ; 1 when this process has administrator rights
Var AllUsers        ; 1: for everyone who uses the computer; 0: for the current user alone
Var KindGiven       ; 1 when the command line chose the kind
Var FolderGiven     ; the folder that /D= chose; empty when none
Var Found           ; 1 when a running pelk was found
Var Refused         ; 1 when the user (or a silent run) stopped because pelk or a file is in use
Var Handle
Var Problem
Var AllUsersButton
Var CurrentUserButton

LicenseData "${LICENSE_FILE}"
Page license
Page custom InstallKindPage InstallKindPageLeave
Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

!macro READ_ADMIN_RIGHTS
    UserInfo::GetAccountType
    Pop $0
    StrCpy $IsAdmin 0
    ${If} $0 == "Admin"
        StrCpy $IsAdmin 1
    ${EndIf}
!macroend

; The shell folders and the registry root (SHCTX) of the chosen kind, and its folder: the one /D= gave,
; else the one where this kind of install already is, else the kind's default.
Function ApplyInstallKind
    ${If} $AllUsers == 1
        SetShellVarContext all
        StrCpy $INSTDIR "$PROGRAMFILES\pelk"
    ${Else}
        SetShellVarContext current
        StrCpy $INSTDIR "$LOCALAPPDATA\Programs\pelk"
    ${EndIf}
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
        StrCpy $INSTDIR $0
    ${EndIf}
    ${If} $FolderGiven != ""
        StrCpy $INSTDIR $FolderGiven
    ${EndIf}
FunctionEnd

; Sets $Found to 1 when pelk's mutex exists in NAMESPACE (it may be another user's, which this user
; may not open).
!macro FIND_RUNNING_MARK nameSpace
    System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "${nameSpace}\${RUNNING_MARK}") p .s ?e'
    Pop $Problem
    Pop $Handle
    ${If} $Handle P<> 0
        System::Call 'kernel32::CloseHandle(p $Handle)'
        StrCpy $Found 1
    ${ElseIf} $Problem = ${ERROR_ACCESS_DENIED}
        StrCpy $Found 1
    ${EndIf}
!macroend

; The installer's and the uninstaller's checks that pelk is closed and its files free. Each asks the
; user to close pelk (Retry) or to stop (Cancel); stopping, as a silent run does at once, sets the
; exit code EXIT_IN_USE and $Refused to 1. (Not the error flag: every test of it clears it.)
!macro DEFINE_RUNNING_CHECKS un action
Function ${un}FindRunningPelk
    StrCpy $Found 0
    !insertmacro FIND_RUNNING_MARK Global
    !insertmacro FIND_RUNNING_MARK Local
FunctionEnd

Function ${un}WaitForPelk
    StrCpy $Refused 0
  check:
    Call ${un}FindRunningPelk
    ${If} $Found == 1
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "pelk is running. Close pelk, then choose Retry to go on ${action}, or Cancel to stop." /SD IDCANCEL IDRETRY check
        SetErrorLevel ${EXIT_IN_USE}
        StrCpy $Refused 1
    ${EndIf}
FunctionEnd

; The file named on the stack, in the install folder, if it exists, must open for writing and deleting
; while sharing everything: so it is neither a running program nor open elsewhere without sharing.
Function ${un}WaitForFile
    Exch $0
    StrCpy $Refused 0
  check:
    ${If} ${FileExists} "$INSTDIR\$0"
        System::Call 'kernel32::CreateFileW(w "$INSTDIR\$0", i ${GENERIC_WRITE_AND_DELETE}, i ${FILE_SHARE_ALL}, p 0, i ${OPEN_EXISTING}, i 0, p 0) p .s'
        Pop $Handle
        ${If} $Handle P= ${INVALID_HANDLE_VALUE}
            MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$INSTDIR\$0 is in use. Close the program that uses it, then choose Retry to go on ${action}, or Cancel to stop." /SD IDCANCEL IDRETRY check
            SetErrorLevel ${EXIT_IN_USE}
            StrCpy $Refused 1
        ${Else}
            System::Call 'kernel32::CloseHandle(p $Handle)'
        ${EndIf}
    ${EndIf}
    Pop $0
FunctionEnd
!macroend

!insertmacro DEFINE_RUNNING_CHECKS "" "installing"
!insertmacro DEFINE_RUNNING_CHECKS "un." "removing pelk"

; Before anything is written: pelk closed, and each of its files that is there free to be replaced.
Function WaitUntilFree
    Call WaitForPelk
    StrCmp $Refused 1 done
    Push "pelk.exe"
    Call WaitForFile
    StrCmp $Refused 1 done
    Push "pelk.CHM"
    Call WaitForFile
    StrCmp $Refused 1 done
    !insertmacro PELK_CHECK_LANGUAGES ""
    Push "uninstall.exe"
    Call WaitForFile
  done:
FunctionEnd

; The same before anything is removed. The uninstaller's own file is left out: run in place (_?=), it is
; the running program.
Function un.WaitUntilFree
    Call un.WaitForPelk
    StrCmp $Refused 1 done
    Push "pelk.exe"
    Call un.WaitForFile
    StrCmp $Refused 1 done
    Push "pelk.CHM"
    Call un.WaitForFile
    StrCmp $Refused 1 done
    !insertmacro PELK_CHECK_LANGUAGES "un."
  done:
FunctionEnd

Function .onInit
    ; /D= has set the folder before this runs; nothing else has.
    StrCpy $FolderGiven $INSTDIR
    !insertmacro READ_ADMIN_RIGHTS
    StrCpy $KindGiven 0
    ${GetParameters} $R0
    ClearErrors
    ${GetOptions} $R0 "/CurrentUser" $R1
    ${IfNot} ${Errors}
        StrCpy $AllUsers 0
        StrCpy $KindGiven 1
    ${EndIf}
    ClearErrors
    ${GetOptions} $R0 "/AllUsers" $R1
    ${IfNot} ${Errors}
        ${If} $IsAdmin != 1
            MessageBox MB_OK|MB_ICONSTOP "Installing pelk for everyone who uses this computer ${ADMIN_RIGHTS_NEEDED}" /SD IDOK
            SetErrorLevel ${EXIT_ACCESS_DENIED}
            Quit
        ${EndIf}
        StrCpy $AllUsers 1
        StrCpy $KindGiven 1
    ${EndIf}
    ${If} $KindGiven == 0
        StrCpy $AllUsers $IsAdmin
    ${EndIf}
    Call ApplyInstallKind
    Call WaitForPelk
    ${If} $Refused == 1
        Quit
    ${EndIf}
FunctionEnd

Function InstallKindPage
    ${If} $KindGiven == 1
        Abort
    ${EndIf}
    nsDialogs::Create 1018
    Pop $0
    ${NSD_CreateLabel} 0 0 100% 12u "Install pelk for:"
    Pop $0
    ${NSD_CreateRadioButton} 10u 20u 100% 12u "&Only me (no administrator rights needed)"
    Pop $CurrentUserButton
    ${NSD_CreateRadioButton} 10u 36u 100% 12u "&Everyone who uses this computer (needs administrator rights)"
    Pop $AllUsersButton
    ${If} $AllUsers == 1
        ${NSD_Check} $AllUsersButton
    ${Else}
        ${NSD_Check} $CurrentUserButton
    ${EndIf}
    nsDialogs::Show
FunctionEnd

Function InstallKindPageLeave
    ${NSD_GetState} $AllUsersButton $0
    ${If} $0 == ${BST_CHECKED}
    ${AndIf} $IsAdmin != 1
        ; Starts again with administrator rights (the system asks for them), this time for everyone.
        StrCpy $1 "/AllUsers"
        ${If} $FolderGiven != ""
            StrCpy $1 "/AllUsers /D=$FolderGiven"
        ${EndIf}
        ClearErrors
        ExecShell "runas" "$EXEPATH" $1
        ${If} ${Errors}
            MessageBox MB_OK|MB_ICONSTOP "Installing pelk for everyone who uses this computer ${ADMIN_RIGHTS_NEEDED}"
            Abort
        ${EndIf}
        Quit
    ${EndIf}
    ${If} $0 == ${BST_CHECKED}
        StrCpy $AllUsers 1
    ${Else}
        StrCpy $AllUsers 0
    ${EndIf}
    Call ApplyInstallKind
FunctionEnd

; A file that cannot be written stops the install (Retry or Cancel; silently, exit code 2): never skipped.
AllowSkipFiles off

Section "pelk"
    Call WaitUntilFree
    ${If} $Refused == 1
        Abort
    ${EndIf}
    SetOutPath "$INSTDIR"
    File "/oname=pelk.exe" "${PELK_EXE}"
    File "/oname=pelk.CHM" "${PELK_CHM}"
    !insertmacro PELK_INSTALL_LANGUAGES
    ClearErrors
    ${If} $AllUsers == 1
        WriteINIStr "$INSTDIR\${INSTALL_RECORD}" "pelk" "Kind" "AllUsers"
    ${Else}
        WriteINIStr "$INSTDIR\${INSTALL_RECORD}" "pelk" "Kind" "CurrentUser"
    ${EndIf}
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ${If} ${Errors}
        MessageBox MB_OK|MB_ICONSTOP "The uninstaller could not be written into $INSTDIR." /SD IDOK
        SetErrorLevel 2
        Abort
    ${EndIf}
    CreateShortcut "$SMPROGRAMS\pelk.lnk" "$INSTDIR\pelk.exe" "" "$INSTDIR\pelk.exe" 0

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "pelk"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\pelk.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The uninstaller reads the kind of its install from the record the installer left beside it. Without
; one (removed by hand), the current user's list of installed programs having pelk makes it theirs.
Function un.onInit
    !insertmacro READ_ADMIN_RIGHTS
    ReadINIStr $0 "$INSTDIR\${INSTALL_RECORD}" "pelk" "Kind"
    ${If} $0 == "AllUsers"
        StrCpy $AllUsers 1
    ${ElseIf} $0 == "CurrentUser"
        StrCpy $AllUsers 0
    ${Else}
        ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "UninstallString"
        ${If} $1 != ""
            StrCpy $AllUsers 0
        ${Else}
            StrCpy $AllUsers 1
        ${EndIf}
    ${EndIf}
    ${If} $AllUsers == 1
        SetShellVarContext all
        ${If} $IsAdmin != 1
            MessageBox MB_OK|MB_ICONSTOP "Removing pelk for everyone who uses this computer ${ADMIN_RIGHTS_NEEDED}" /SD IDOK
            ${IfNot} ${Silent}
                ExecShell "runas" "$INSTDIR\uninstall.exe"
            ${EndIf}
            SetErrorLevel ${EXIT_ACCESS_DENIED}
            Quit
        ${EndIf}
    ${Else}
        SetShellVarContext current
    ${EndIf}
    Call un.WaitForPelk
    ${If} $Refused == 1
        Quit
    ${EndIf}
FunctionEnd

; Removes the file named on the stack from the install folder, or stops the removal there.
Function un.RemoveFile
    Exch $0
    ClearErrors
    Delete "$INSTDIR\$0"
    ${If} ${Errors}
        MessageBox MB_OK|MB_ICONSTOP "$INSTDIR\$0 could not be removed, and pelk stays installed. Close the program that uses it, then remove pelk again." /SD IDOK
        SetErrorLevel ${EXIT_IN_USE}
        Pop $0
        Abort
    ${EndIf}
    Pop $0
FunctionEnd

Section "Uninstall"
    Call un.WaitUntilFree
    ${If} $Refused == 1
        Abort
    ${EndIf}
    ; While one of pelk's files stays, so do the shortcut and the entry that lead to it.
    Push "pelk.exe"
    Call un.RemoveFile
    Push "pelk.CHM"
    Call un.RemoveFile
    !insertmacro PELK_REMOVE_LANGUAGES
    Delete "$SMPROGRAMS\pelk.lnk"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ; Run in place (_?=), the uninstaller cannot remove its own file: the record stays beside it, and
    ; whoever ran it removes the folder.
    Delete "$INSTDIR\uninstall.exe"
    ${IfNot} ${FileExists} "$INSTDIR\uninstall.exe"
        Delete "$INSTDIR\${INSTALL_RECORD}"
    ${EndIf}
    RMDir "$INSTDIR"
    ; The user's programs folder goes too if pelk was all that it held.
    ${If} $AllUsers != 1
        RMDir "$LOCALAPPDATA\Programs"
    ${EndIf}
SectionEnd
