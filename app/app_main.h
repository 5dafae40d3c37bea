// The program's entry: start-up in WinMain's order, the one message loop
// with its keyboard routing, and the frame window. WinMain itself only calls
// app_run, so tests can drive the real steps. Only the wiring layer and the
// tests include this; the subsystems read app_globals.h and call
// app_services.h.
#pragma once

#include <windows.h>

#include "core/app_globals.h"
#include "core/app_services.h"

// The registry key whose value "Location" names the program folder.
#define APP_REGISTRY_KEY "SOFTWARE\\Velmora\\NetMovola"

// The whole of WinMain: start-up, loop, end. The exit code.
int app_run(HINSTANCE instance, const char *command_line, int show);

// Steps of start-up, each callable alone.
void app_read_windows_version();
int app_help_language_of(LANGID lang);
// Finds the program folder: registry_key's "Location" when the current
// directory can be changed to it, else the current directory.
void app_find_program_folder(const char *registry_key);
void app_read_system_section();
// Takes the command line into g_app_command_file and g_app_command_link.
void app_take_command_line(const char *command_line);
void app_load_plugin();
// The analysis plug-in "df_main.dll" of that folder (the program's own for
// app_load_plugin): loaded by its full path with its entry checked, else
// absent (g_robot_plugin_state -1) without a word.
void app_load_plugin_from(const wchar_t *folder);
void app_start_browser();
void app_create_work_folders();
int app_register_classes(HINSTANCE instance);
int app_init_instance(HINSTANCE instance, int show);
void app_load_accelerators();

// The message loop: runs until WM_QUIT, returns its wParam.
int app_message_loop();
// One message through the routing rules; true when it was consumed (handled
// by an accelerator, a browser or a dialog) and must not be dispatched.
bool app_route_message(MSG *msg);

// The main window's procedure for the frame class "Halvend" (never created).
LRESULT CALLBACK app_frame_wndproc(HWND, UINT, WPARAM, LPARAM);
