; pelk's installer for 32-bit Windows: pelk.exe and its help, a Start-menu shortcut, and an uninstaller
; listed among the installed programs; for everyone who uses the computer (under Program Files, in
; HKLM) or for the current user alone (under %LOCALAPPDATA%\Programs, in HKCU), which needs no
; administrator rights. /S runs either one silently; /AllUsers or /CurrentUser chooses the kind, which
; is otherwise everyone when the installer has administrator rights and the current user when not.
; makensis gets VERSION, PELK_EXE, PELK_CHM, PELK_LANGUAGES_NSH (the lines that install and remove the
; language libraries), PELK_ICO, LICENSE_FILE and OUTFILE with -D, and SIGN_SCRIPT when the uninstaller
; and the installer are to be signed.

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
; ERROR_ACCESS_DENIED, the exit code when an install for everyone lacks the rights.
!define EXIT_ACCESS_DENIED 5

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

; The shell folders and the registry root (SHCTX) of the chosen kind, and its default folder.
Function ApplyInstallKind
    ${If} $AllUsers == 1
        SetShellVarContext all
        StrCpy $INSTDIR "$PROGRAMFILES\pelk"
    ${Else}
        SetShellVarContext current
        StrCpy $INSTDIR "$LOCALAPPDATA\Programs\pelk"
    ${EndIf}
FunctionEnd

Function .onInit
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
        ClearErrors
        ExecShell "runas" "$EXEPATH" "/AllUsers"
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

Section "pelk"
    SetOutPath "$INSTDIR"
    File "/oname=pelk.exe" "${PELK_EXE}"
    File "/oname=pelk.CHM" "${PELK_CHM}"
    !insertmacro PELK_INSTALL_LANGUAGES
    WriteUninstaller "$INSTDIR\uninstall.exe"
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

; The uninstaller knows its kind from where it is: the current user's own entry names its folder.
Function un.onInit
    !insertmacro READ_ADMIN_RIGHTS
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        StrCpy $AllUsers 0
        SetShellVarContext current
        Return
    ${EndIf}
    StrCpy $AllUsers 1
    SetShellVarContext all
    ${If} $IsAdmin != 1
        MessageBox MB_OK|MB_ICONSTOP "Removing pelk for everyone who uses this computer ${ADMIN_RIGHTS_NEEDED}" /SD IDOK
        ${IfNot} ${Silent}
            ExecShell "runas" "$INSTDIR\uninstall.exe"
        ${EndIf}
        SetErrorLevel ${EXIT_ACCESS_DENIED}
        Quit
    ${EndIf}
FunctionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\pelk.lnk"
    Delete "$INSTDIR\pelk.exe"
    Delete "$INSTDIR\pelk.CHM"
    !insertmacro PELK_REMOVE_LANGUAGES
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ; The user's programs folder goes too if pelk was all that it held.
    ${If} $AllUsers != 1
        RMDir "$LOCALAPPDATA\Programs"
    ${EndIf}
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
