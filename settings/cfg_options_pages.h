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

// "Delete all log files" of the AT A TABLE page, for the member profile
// dialog too: the hand logs of the own folder, after the user's Yes.
void cfg_delete_hand_logs(HWND owner);
// The kibitzer's view after the kibitz seat (player_changed) or "Kibitz
// partner when dummy" (partner_changed) changed.
void cfg_apply_kibitz_view(int player_changed, int partner_changed);
