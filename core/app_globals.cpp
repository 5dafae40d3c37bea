// The program-wide data every subsystem reads (app_globals.h): set by the
// start-up in app/, read and changed below it.
#include "core/app_globals.h"

// Defines the storage for the shared start-up data; whatever has no initialiser starts as zero,
// null or empty text, so readers can test a handle before it is loaded.
int g_app_os_win95, g_app_os_win98, g_app_os_nt;
int g_app_help_language = 3;
char g_app_folder[APP_FOLDER_SIZE];
HICON g_app_main_icon[2];
int g_app_wine_mode;
// Starts at the own OLE host, while the ready flag below stays 0 until a browser is set up.
int g_app_browser_kind = 1;
int g_app_browser_ready;
char g_app_command_file[APP_COMMAND_FILE_SIZE];
// Holds 19 characters and the NUL; app_split_command_line cuts a longer link to the size it is
// given.
char g_app_command_link[APP_COMMAND_LINK_SIZE];
HMODULE g_app_plugin_library;
HMODULE g_app_atl_library;
HACCEL g_app_accel_online, g_app_accel_offline;
int g_app_accel_taken;
HINSTANCE g_app_instance;
HWND g_app_frame_window;
// Twelve hex digits and the NUL fill the 13 bytes; the zeros remain when no adapter answers.
char g_app_netbios_address[APP_NETBIOS_SIZE] = "000000000000";
int g_app_shutdown_done;
int g_app_windows_40;
int g_app_pause_timer_on;
int g_app_com_used;

char g_app_suit_symbols[4];
char g_app_help_file[20];
char *g_app_text_buffer_c, *g_app_chat_text;

HBITMAP g_app_bmp_plugin, g_app_bmp_tovo, g_tbl_logo_bitmap, g_app_bmp_loginlogo,
    g_tbl_service_bitmap, g_app_bmp_felt, g_app_bmp_itallogo;
HBRUSH g_app_felt_brush;
HBITMAP g_app_bmp_host, g_app_bmp_friend, g_app_bmp_enemy, g_app_bmp_conn_good,
    g_app_bmp_conn_bad, g_app_bmp_conn_mid, g_app_bmp_smalltovo, g_app_bmp_smalltovo1,
    g_app_bmp_restrict, g_app_bmp_dollar, g_app_bmp_smallnews, g_app_bmp_realdollar;
HBITMAP g_app_bmp_star[15];
