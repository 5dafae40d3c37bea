// The platform calls that block, reach outside the program or depend on the
// machine: message boxes and modal dialogs, the shell, help, sounds, screen
// size, system language, Windows version and the clock. Product code calls
// them only through these functions; app_platform.cpp holds the real ones and
// the tests link stand-ins of their own in its place.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include <ctime>

// MessageBoxA, the box centred on its owner (the active window when owner
// is null).
int app_message_box(HWND owner, const char *text, const char *caption, UINT type);
// DialogBoxParamA: a modal dialog from a template of the program.
INT_PTR app_dialog_box(HINSTANCE instance, const char *template_name, HWND owner,
                       DLGPROC proc, LPARAM param);
// ShellExecuteA; callers with text from outside use app_shell_open_url.
HINSTANCE app_shell_execute(HWND owner, const char *verb, const char *file,
                            const char *parameters, const char *folder, int show);
// The code-signature test of a downloaded installer held open as file
// (upg_verify_publisher_signature; see app_platform.cpp for Wine).
BOOL app_verify_installer_signature(HANDLE file, const char *path);
// GetDiskFreeSpaceExA: the bytes the caller may still write in folder.
// False when the folder's disk cannot tell.
BOOL app_disk_free_bytes(const char *folder, unsigned long long *free_bytes);
// GetOpenFileNameA and GetSaveFileNameA: the common file dialogs.
BOOL app_get_open_file_name(OPENFILENAMEA *record);
BOOL app_get_save_file_name(OPENFILENAMEA *record);
// ChooseColorA: the colour chooser; on TRUE record->rgbResult holds the
// chosen colour and record->lpCustColors the user's custom colours.
BOOL app_choose_color(CHOOSECOLORA *record);
// WinHelpA.
BOOL app_win_help(HWND owner, const char *file, UINT command, ULONG_PTR data);
// PlaySoundA.
BOOL app_play_sound(const char *sound, HMODULE module, DWORD flags);
// GetSystemMetrics.
int app_system_metrics(int index);
// GetSystemDefaultLangID.
LANGID app_system_language();
// GetVersionExA; the caller sets dwOSVersionInfoSize.
BOOL app_windows_version(OSVERSIONINFOA *info);
// timeGetTime: milliseconds since the system started.
DWORD app_clock_ms();
// time(): seconds since 1970.
time_t app_clock_seconds();
