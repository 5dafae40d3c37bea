// The program-wide data that start-up fills and the subsystems read: the
// system's version flags, the program folder, the command line, the optional
// plug-in and browser, the accelerators, the start-up pictures and buffers.
// The services every subsystem calls are in app_services.h; the start-up
// steps themselves belong to the wiring layer (app/app_main.h).
#pragma once

#include <windows.h>

#include "core/app_state.h"

enum {
    APP_FOLDER_SIZE = 200,
    APP_COMMAND_FILE_SIZE = 512,
    APP_COMMAND_LINK_SIZE = 20,
    APP_NETBIOS_SIZE = 13,
};

extern int g_app_os_win95, g_app_os_win98, g_app_os_nt;
extern int g_app_help_language;
extern char g_app_folder[APP_FOLDER_SIZE];
extern HICON g_app_main_icon[2];
extern int g_app_wine_mode;
extern int g_app_browser_kind;  // 2 ActiveX through "atl.dll", 1 own OLE host, 0 none
extern int g_app_browser_ready; // 1 AtlAxWinInit succeeded, 2 kind 1, else 0
extern char g_app_command_file[APP_COMMAND_FILE_SIZE];
extern char g_app_command_link[APP_COMMAND_LINK_SIZE];
extern HMODULE g_app_plugin_library;
extern HMODULE g_app_atl_library;
extern HACCEL g_app_accel_online, g_app_accel_offline;
extern int g_app_accel_taken;   // an accelerator translated online: drop the next character
extern HINSTANCE g_app_instance;
extern HWND g_app_frame_window; // "Halvend" is never created: always null
extern char g_app_netbios_address[APP_NETBIOS_SIZE];
extern int g_app_windows_40;       // 1 on Windows 4.0 (masks made against the screen)
extern int g_app_pause_timer_on;   // 1 while the end-of-board pause (timer 5) runs
extern int g_app_shutdown_done; // 1 once app_shutdown ran (it runs once per run)
extern int g_app_com_used;      // CoInitialize succeeded

// Start-up data.
extern char g_app_suit_symbols[4];
extern char g_app_help_file[20];
extern char *g_app_text_buffer_c, *g_app_chat_text;

// Bitmaps loaded at start-up, kept until app_shutdown; the felt pattern brush.
extern HBITMAP g_app_bmp_plugin, g_app_bmp_tovo, g_tbl_logo_bitmap, g_app_bmp_loginlogo,
    g_tbl_service_bitmap, g_app_bmp_felt, g_app_bmp_itallogo;
extern HBRUSH g_app_felt_brush;
extern HBITMAP g_app_bmp_host, g_app_bmp_friend, g_app_bmp_enemy, g_app_bmp_conn_good,
    g_app_bmp_conn_bad, g_app_bmp_conn_mid, g_app_bmp_smalltovo, g_app_bmp_smalltovo1,
    g_app_bmp_restrict, g_app_bmp_dollar, g_app_bmp_smallnews, g_app_bmp_realdollar;
extern HBITMAP g_app_bmp_star[15]; // "STAR1".."STARA" at 1..14
