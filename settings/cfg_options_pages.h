// The page procedures of the options sheet, one per page, in page order.
// Each follows the protocol of cfg_options_page_message (cfg_options_sheet.h).
#pragma once

#include <windows.h>

INT_PTR CALLBACK cfg_vrxoptions_profile_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK cfg_vrxoptions_general_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK cfg_vrxoptions_atatable_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK cfg_vrxoptions_chat_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK cfg_vrxoptions_lobby_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK cfg_vrxoptions_tables_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK cfg_vrxoptions_friends_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK cfg_vrxoptions_sound_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
INT_PTR CALLBACK cfg_vrxoptions_colors_dlgproc(HWND page, UINT message, WPARAM wparam, LPARAM lparam);
