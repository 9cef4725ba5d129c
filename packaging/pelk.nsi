; pelk's installer for 32-bit Windows: pelk.exe, its language libraries and its help, a Start-menu
; shortcut, and an uninstaller listed among the installed programs; for everyone who uses the computer
; (under Program Files, in HKLM) or for the current user alone (under %LOCALAPPDATA%\Programs, in HKCU),
; which needs no administrator rights. /S runs either one silently; /AllUsers or /CurrentUser chooses
; the kind, which is otherwise everyone when the installer has administrator rights and the current
; user when not. /D=FOLDER chooses the folder; an upgrade otherwise goes into the folder of the install
; it replaces, and an install of the same kind elsewhere is refused (EXIT_OTHER_INSTALL): one kind,
; one install listed.
; Neither the installer nor the uninstaller goes on while a pelk runs or one of pelk's files is in use:
; they ask for pelk to be closed, and a silent run ends with EXIT_IN_USE having changed nothing.
; The installer writes INSTALL_RECORD beside the files: the kind, an id that the entry among the
; installed programs carries too, and how many folders it made. The uninstaller removes nothing from a
; folder without such a record (EXIT_NOT_AN_INSTALL), and the entry and the shortcut only when they
; lead to its own folder.
; makensis gets VERSION, INSTALLED_FILES_NSH (the list of pelk's files), RUNNING_MARK, PELK_ICO,
; LICENSE_FILE and OUTFILE with -D, and SIGN_SCRIPT when the uninstaller and the installer are to be
; signed.

Unicode true
ManifestDPIAware true
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\pelk"
; Starts with the user's own rights: no elevation prompt unless an install for everyone asks for it.
!define MULTIUSER_EXECUTIONLEVEL Standard
; MultiUser.nsh's install modes give the shell folders, the registry root (SHCTX) and the default
; folder of each kind, and the folder where that kind of install already is. Its start-up, its page
; and its command line are not used: they offer everyone only to a process that already has
; administrator rights, and the installer must start without them. Nor are its uninstaller's modes: they take the
; folder from the entry, and the uninstaller's kind is its install's record's.
!define MULTIUSER_INSTALLMODE_INSTDIR "pelk"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_FUNCTION ApplyFolderGiven
!define MULTIUSER_NOUNINSTALL
SetCompressor /SOLID lzma
; Files keep no build-machine time stamps, so the same sources give the same installer.
SetDateSave off

!include FileFunc.nsh
!include LogicLib.nsh
!include nsDialogs.nsh
!include MultiUser.nsh
!include "${INSTALLED_FILES_NSH}"

!define PUBLISHER "pelk developers"
!define ADMIN_RIGHTS_NEEDED "needs administrator rights."
!define SHORTCUT "$SMPROGRAMS\pelk.lnk"
; ERROR_PATH_NOT_FOUND, the uninstaller's exit code for a folder that holds no install it recognises.
!define EXIT_NOT_AN_INSTALL 3
; ERROR_ACCESS_DENIED, the exit code when an install for everyone lacks the rights.
!define EXIT_ACCESS_DENIED 5
; ERROR_SHARING_VIOLATION, the exit code when pelk runs or one of its files is in use.
!define EXIT_IN_USE 32
; ERROR_ALREADY_EXISTS, the installer's exit code when this kind of install is in another folder.
!define EXIT_OTHER_INSTALL 183
!define ERROR_ACCESS_DENIED 5
!define SYNCHRONIZE 0x00100000
; GENERIC_WRITE | DELETE, and FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE
!define GENERIC_WRITE_AND_DELETE 0x40010000
!define FILE_SHARE_ALL 7
!define OPEN_EXISTING 3
!define INVALID_HANDLE_VALUE -1
; Reading a shortcut: the shell link object and its IShellLinkW and IPersistFile interfaces.
!define CLSID_ShellLink "{00021401-0000-0000-C000-000000000046}"
!define IID_IShellLinkW "{000214F9-0000-0000-C000-000000000046}"
!define IID_IPersistFile "{0000010b-0000-0000-C000-000000000046}"
!define CLSCTX_INPROC_SERVER 1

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

Var AllUsers        ; 1: for everyone who uses the computer; 0: for the current user alone
Var KindGiven       ; 1 when the command line chose the kind
Var FolderGiven     ; the folder that /D= chose; empty when none
Var Found           ; 1 when a running pelk was found
Var Refused         ; 1 when the user (or a silent run) stopped because pelk or a file is in use
Var Handle
Var Problem
Var InstallId       ; the id of the install, in its record and its entry
Var MadeFolders     ; how many folders, the install folder and those above it, the installer made
Var AllUsersButton
Var CurrentUserButton

LicenseData "${LICENSE_FILE}"
Page license
Page custom InstallKindPage InstallKindPageLeave
Page directory "" "" DirectoryPageLeave
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; $MultiUser.Privileges is "Admin" when this process has administrator rights.
!macro READ_ADMIN_RIGHTS
    UserInfo::GetAccountType
    Pop $MultiUser.Privileges
!macroend

; ---- Paths and the install's own things, for the installer and the uninstaller

!macro DEFINE_INSTALL_CHECKS un
; The path on the stack in its long spelling without a trailing backslash, so that two spellings of
; one folder compare equal (StrCmp ignores case); as it is where it does not exist.
Function ${un}LongPath
    Exch $0
    Push $1
    System::Call 'kernel32::GetLongPathNameW(w r0, w .r1, i ${NSIS_MAX_STRLEN}) i .s'
    Pop $Handle
    ${If} $Handle > 0
    ${AndIf} $Handle < ${NSIS_MAX_STRLEN}
        StrCpy $0 $1
    ${EndIf}
    StrCpy $1 $0 1 -1
    ${If} $1 == "\"
        StrCpy $0 $0 -1
    ${EndIf}
    Pop $1
    Exch $0
FunctionEnd

; The folder of the install that pelk's entry of the current kind lists, in its long spelling; empty
; when there is no entry.
Function ${un}ListedFolder
    Push $0
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
        Push $0
        Call ${un}LongPath
        Pop $0
    ${EndIf}
    Exch $0
FunctionEnd
!macroend

!insertmacro DEFINE_INSTALL_CHECKS ""
!insertmacro DEFINE_INSTALL_CHECKS "un."

; ---- The kind of install

; The shell folders, the registry root (SHCTX) and the folder of the chosen kind: the one /D= gave,
; else the one where this kind of install already is, else the kind's default.
Function ApplyInstallKind
    ${If} $AllUsers == 1
        Call MultiUser.InstallMode.AllUsers
    ${Else}
        Call MultiUser.InstallMode.CurrentUser
    ${EndIf}
FunctionEnd

Function ApplyFolderGiven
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

; ---- pelk closed and its files free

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

; The file whose path is on the stack, if it exists, must open for writing and deleting while sharing
; everything: so it is neither a running program nor open elsewhere without sharing.
Function ${un}WaitForFile
    Exch $0
  check:
    ${If} ${FileExists} "$0"
        System::Call 'kernel32::CreateFileW(w "$0", i ${GENERIC_WRITE_AND_DELETE}, i ${FILE_SHARE_ALL}, p 0, i ${OPEN_EXISTING}, i 0, p 0) p .s'
        Pop $Handle
        ${If} $Handle P= ${INVALID_HANDLE_VALUE}
            MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$0 is in use. Close the program that uses it, then choose Retry to go on ${action}, or Cancel to stop." /SD IDCANCEL IDRETRY check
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

; One file of the list checked, unless an earlier one stopped the run.
!macro WAIT_FOR_FILE un name source
    ${If} $Refused != 1
        Push "$INSTDIR\${name}"
        Call ${un}WaitForFile
    ${EndIf}
!macroend
!macro WAIT_FOR_INSTALLED_FILE name source
    !insertmacro WAIT_FOR_FILE "" "${name}" "${source}"
!macroend
!macro WAIT_FOR_REMOVED_FILE name source
    !insertmacro WAIT_FOR_FILE "un." "${name}" "${source}"
!macroend

; Before anything is written: pelk closed, and each file that the install writes, where it is there,
; free to be replaced.
Function WaitUntilFree
    Call WaitForPelk
    ${If} $Refused != 1
        !insertmacro PELK_FOR_EACH_PACKED_FILE WAIT_FOR_INSTALLED_FILE
        !insertmacro WAIT_FOR_INSTALLED_FILE "${INSTALL_RECORD}" ""
        !insertmacro WAIT_FOR_INSTALLED_FILE "${UNINSTALLER}" ""
    ${EndIf}
    ${If} $Refused != 1
        Push "${SHORTCUT}"
        Call WaitForFile
    ${EndIf}
FunctionEnd

; The same before anything is removed. The uninstaller's own file is left out: run in place (_?=), it is
; the running program.
Function un.WaitUntilFree
    Call un.WaitForPelk
    ${If} $Refused != 1
        !insertmacro PELK_FOR_EACH_PACKED_FILE WAIT_FOR_REMOVED_FILE
        !insertmacro WAIT_FOR_REMOVED_FILE "${INSTALL_RECORD}" ""
    ${EndIf}
FunctionEnd

; ---- The installer

; Whether the folder on the stack holds the install that pelk's entry of the current kind lists: its
; record there carries the entry's id. Leaves "1" or "0".
Function HoldsListedInstall
    Exch $0
    Push $1
    Push $2
    ReadRegStr $1 SHCTX "${UNINSTALL_KEY}" "InstallId"
    ReadINIStr $2 "$0\${INSTALL_RECORD}" "pelk" "InstallId"
    StrCpy $0 0
    ${If} $1 != ""
    ${AndIf} $1 == $2
        StrCpy $0 1
    ${EndIf}
    Pop $2
    Pop $1
    Exch $0
FunctionEnd

; Sets $Refused to 1 when this kind of install is listed with a folder other than $INSTDIR that holds
; it: installing here as well would leave that one whole but unlisted.
Function FindOtherInstall
    StrCpy $Refused 0
    Call ListedFolder
    Pop $0
    ${If} $0 != ""
        Push $0
        Call HoldsListedInstall
        Pop $1
        Push $INSTDIR
        Call LongPath
        Pop $2
        ${If} $1 == 1
        ${AndIf} $0 != $2
            MessageBox MB_OK|MB_ICONSTOP "pelk is already installed in $0. Install it into that folder, or remove it first and then install it here." /SD IDOK
            StrCpy $Refused 1
        ${EndIf}
    ${EndIf}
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
        ${If} $MultiUser.Privileges != "Admin"
            MessageBox MB_OK|MB_ICONSTOP "Installing pelk for everyone who uses this computer ${ADMIN_RIGHTS_NEEDED}" /SD IDOK
            SetErrorLevel ${EXIT_ACCESS_DENIED}
            Quit
        ${EndIf}
        StrCpy $AllUsers 1
        StrCpy $KindGiven 1
    ${EndIf}
    ${If} $KindGiven == 0
        StrCpy $AllUsers 0
        ${If} $MultiUser.Privileges == "Admin"
            StrCpy $AllUsers 1
        ${EndIf}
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
    ${AndIf} $MultiUser.Privileges != "Admin"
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

; Another folder than that of the install of this kind: the page stays for another choice.
Function DirectoryPageLeave
    Call FindOtherInstall
    ${If} $Refused == 1
        Abort
    ${EndIf}
FunctionEnd

; Counts into $MadeFolders the folders from $INSTDIR up that do not exist yet, which SetOutPath makes.
; An upgrade keeps the count that its record holds: those folders were made for the install as well.
Function CountFoldersToMake
    ReadINIStr $MadeFolders "$INSTDIR\${INSTALL_RECORD}" "pelk" "MadeFolders"
    IntOp $MadeFolders $MadeFolders + 0
    StrCpy $0 $INSTDIR
    StrCpy $1 0
    ${Do}
        ${IfThen} $0 == "" ${|} ${ExitDo} ${|}
        ${IfThen} ${FileExists} "$0\*.*" ${|} ${ExitDo} ${|}
        IntOp $1 $1 + 1
        ${GetParent} $0 $0
    ${Loop}
    ${If} $1 > $MadeFolders
        StrCpy $MadeFolders $1
    ${EndIf}
FunctionEnd

!macro INSTALL_FILE name source
    File "/oname=${name}" "${source}"
!macroend

; A file that cannot be written stops the install (Retry or Cancel; silently, exit code 2): never skipped.
AllowSkipFiles off

Section "pelk"
    Call FindOtherInstall
    ${If} $Refused == 1
        SetErrorLevel ${EXIT_OTHER_INSTALL}
        Abort
    ${EndIf}
    Call WaitUntilFree
    ${If} $Refused == 1
        Abort
    ${EndIf}
    Call CountFoldersToMake
    SetOutPath "$INSTDIR"
    !insertmacro PELK_FOR_EACH_PACKED_FILE INSTALL_FILE
    System::Call 'ole32::CoCreateGuid(g .s)'
    Pop $InstallId
    ClearErrors
    Delete "$INSTDIR\${INSTALL_RECORD}"
    ${If} $AllUsers == 1
        WriteINIStr "$INSTDIR\${INSTALL_RECORD}" "pelk" "Kind" "AllUsers"
    ${Else}
        WriteINIStr "$INSTDIR\${INSTALL_RECORD}" "pelk" "Kind" "CurrentUser"
    ${EndIf}
    WriteINIStr "$INSTDIR\${INSTALL_RECORD}" "pelk" "InstallId" $InstallId
    WriteINIStr "$INSTDIR\${INSTALL_RECORD}" "pelk" "MadeFolders" $MadeFolders
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    ${If} ${Errors}
        MessageBox MB_OK|MB_ICONSTOP "The install's record or the uninstaller could not be written into $INSTDIR." /SD IDOK
        SetErrorLevel 2
        Abort
    ${EndIf}
    CreateShortcut "${SHORTCUT}" "$INSTDIR\pelk.exe" "" "$INSTDIR\pelk.exe" 0

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "pelk"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\pelk.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallId" $InstallId
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; ---- The uninstaller

Function un.RefuseForeignFolder
    MessageBox MB_OK|MB_ICONSTOP "$INSTDIR holds no install of pelk that this uninstaller made, so nothing was removed." /SD IDOK
    SetErrorLevel ${EXIT_NOT_AN_INSTALL}
    Quit
FunctionEnd

; The uninstaller acts on its folder only when the record there says that the installer wrote it: the
; kind and an id. The kind's entry may be gone or list another install, but when it carries that id it
; must lead here; else the record is a copy of another folder's.
Function un.onInit
    Push $INSTDIR
    Call un.LongPath
    Pop $INSTDIR
    !insertmacro READ_ADMIN_RIGHTS
    ReadINIStr $0 "$INSTDIR\${INSTALL_RECORD}" "pelk" "Kind"
    ReadINIStr $InstallId "$INSTDIR\${INSTALL_RECORD}" "pelk" "InstallId"
    ReadINIStr $MadeFolders "$INSTDIR\${INSTALL_RECORD}" "pelk" "MadeFolders"
    IntOp $MadeFolders $MadeFolders + 0
    ${If} $InstallId == ""
        Call un.RefuseForeignFolder
    ${ElseIf} $0 == "AllUsers"
        StrCpy $AllUsers 1
    ${ElseIf} $0 == "CurrentUser"
        StrCpy $AllUsers 0
    ${Else}
        Call un.RefuseForeignFolder
    ${EndIf}
    ${If} $AllUsers == 1
        ${If} $MultiUser.Privileges != "Admin"
            MessageBox MB_OK|MB_ICONSTOP "Removing pelk for everyone who uses this computer ${ADMIN_RIGHTS_NEEDED}" /SD IDOK
            ${IfNot} ${Silent}
                ExecShell "runas" "$INSTDIR\${UNINSTALLER}"
            ${EndIf}
            SetErrorLevel ${EXIT_ACCESS_DENIED}
            Quit
        ${EndIf}
        SetShellVarContext all
    ${Else}
        SetShellVarContext current
    ${EndIf}
    ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallId"
    Call un.ListedFolder
    Pop $1
    ${If} $0 == $InstallId
    ${AndIf} $1 != $INSTDIR
        Call un.RefuseForeignFolder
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

!macro REMOVE_FILE name source
    Push "${name}"
    Call un.RemoveFile
!macroend

; The folder, in its long spelling, of the program that the shortcut on the stack starts; empty when
; there is none or it cannot be read. The path comes from the shortcut's item id list, which holds
; each name in Unicode: IShellLinkW::GetPath may give the shortcut's copy of the path in the ANSI code
; page, with "?" for each character outside it (Wine keeps no Unicode copy).
Function un.ShortcutTargetFolder
    Exch $0
    Push $1
    Push $2
    Push $3
    Push $4
    StrCpy $3 ""
    System::Call 'ole32::CoCreateInstance(g "${CLSID_ShellLink}", p 0, i ${CLSCTX_INPROC_SERVER}, g "${IID_IShellLinkW}", *p .r1) i .r2'
    ${If} $2 = 0
        System::Call '$1->0(g "${IID_IPersistFile}", *p .r2) i .s'
        Pop $Problem
        ${If} $Problem = 0
            ; IPersistFile::Load, then IShellLinkW::GetIDList
            System::Call '$2->5(w r0, i 0) i .s'
            Pop $Problem
            ${If} $Problem = 0
                System::Call '$1->4(*p .r4) i .s'
                Pop $Problem
                ${If} $Problem = 0
                ${AndIf} $4 P<> 0
                    System::Call 'shell32::SHGetPathFromIDListW(p r4, w .r3) i .s'
                    Pop $Problem
                    ${IfThen} $Problem = 0 ${|} StrCpy $3 "" ${|}
                    System::Call 'ole32::CoTaskMemFree(p r4)'
                ${EndIf}
            ${EndIf}
            System::Call '$2->2()'
        ${EndIf}
        System::Call '$1->2()'
    ${EndIf}
    ${If} $3 != ""
        ${GetParent} $3 $3
        Push $3
        Call un.LongPath
        Pop $3
    ${EndIf}
    StrCpy $0 $3
    Pop $4
    Pop $3
    Pop $2
    Pop $1
    Exch $0
FunctionEnd

Section "Uninstall"
    Call un.WaitUntilFree
    ${If} $Refused == 1
        Abort
    ${EndIf}
    ; While one of pelk's files stays, so do the shortcut and the entry that lead to it.
    !insertmacro PELK_FOR_EACH_PACKED_FILE REMOVE_FILE
    ; The shortcut and the entry go only when they lead here: another folder's install may have them.
    Push "${SHORTCUT}"
    Call un.ShortcutTargetFolder
    Pop $0
    ${If} $0 == $INSTDIR
        Delete "${SHORTCUT}"
    ${EndIf}
    Call un.ListedFolder
    Pop $0
    ${If} $0 == $INSTDIR
        DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ${EndIf}
    ; Run in place (_?=), the uninstaller cannot remove its own file: the record stays beside it, and
    ; whoever ran it removes the folder.
    Delete "$INSTDIR\${UNINSTALLER}"
    ${IfNot} ${FileExists} "$INSTDIR\${UNINSTALLER}"
        Delete "$INSTDIR\${INSTALL_RECORD}"
    ${EndIf}
    ; The folders that the installer made, from the install folder up, where they are empty now.
    StrCpy $0 $INSTDIR
    ${DoWhile} $MadeFolders > 0
        ClearErrors
        RMDir $0
        ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
        IntOp $MadeFolders $MadeFolders - 1
        ${GetParent} $0 $0
    ${Loop}
SectionEnd
