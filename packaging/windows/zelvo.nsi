; zelvo's installer: for the current user alone, with no administrator rights,
; into %LOCALAPPDATA%\Programs\zelvo, with a Start-menu entry and an uninstaller
; that "Apps" lists. Made by `make windows`, which passes VERSION, INSTALLER,
; ICON and the two lists of files.
; A 64-bit installer for a 64-bit program: it runs where the game can.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\zelvo"

Name "zelvo"
OutFile "${INSTALLER}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$LOCALAPPDATA\Programs\zelvo"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "1.0.0.1"
VIAddVersionKey /LANG=1033 "ProductName" "zelvo"
VIAddVersionKey /LANG=1033 "CompanyName" "Vantrope"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Vantrope"
VIAddVersionKey /LANG=1033 "FileDescription" "zelvo ${VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "1.0.0.1"
VIAddVersionKey /LANG=1033 "ProductVersion" "1.0.0.1"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  !include "${INSTALLED_FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\zelvo.lnk" "$INSTDIR\zelvo.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "zelvo"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Vantrope"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zelvo.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what was installed goes, so a folder the player chose keeps the rest;
; the player's settings, records and kept game stay for a later install.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\zelvo.lnk"
  !include "${REMOVED_FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
