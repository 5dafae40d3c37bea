// The main window's handle and its repaint requests (main_window.h).
#include "core/main_window.h"

// Holds the window state that the table shares with the code below it, so either side can read or
// change it without calling the other. Apart from the four layout numbers given here, the
// variables start as zero, so handles, fonts and brushes are null until they are made. The two
// functions at the end pass repaint requests on through a table of function pointers, which keeps
// knowledge of the window's layout out of this code.
HWND g_tbl_main_window;
int g_tbl_toolbar_height;
// Readers see these sizes until the table first lays the window out.
int g_tbl_window_width = 800, g_tbl_window_height = 525, g_tbl_right_pane_x = 551,
    g_tbl_board_bottom = 406;
HWND g_tbl_toolbar_window;
int g_tbl_maximized;
int g_tbl_deal_list_level;
int g_tbl_view_mode;
int g_tbl_session_log_state;
HWND g_tbl_explanation_edit;
HWND g_tbl_list_scrollbar;
int g_tbl_full_repaint;
int g_tbl_auction_empty;
HBRUSH g_tbl_red_brush, g_tbl_blue_brush, g_tbl_green_brush, g_tbl_light_grey_brush, g_tbl_sky_blue_brush;
HBRUSH g_tbl_light_green_brush;
int g_tbl_repaint_suspended, g_tbl_update_suppressed, g_tbl_update_deferred;
int g_tbl_list_bar_painted, g_tbl_text_bar_painted, g_tbl_user_bar_painted, g_tbl_edit_painted;
HFONT g_tbl_font_card_ten, g_tbl_font_card_ten_flip;
HFONT g_tbl_font_call, g_tbl_font_card_rank, g_tbl_font_card_rank_flip, g_tbl_font_large, g_tbl_font_title, g_tbl_font_chat, g_tbl_font_chat_small, g_tbl_font_list, g_tbl_font_list_small, g_tbl_font_list_5, g_tbl_font_text, g_paint_font_chat_small, g_paint_font_chat_small_underline, g_tbl_font_vertical, g_tbl_font_suit_text, g_tbl_font_suit_text_plus, g_tbl_font_suit_call, g_tbl_font_suit_big, g_tbl_font_card_suit, g_tbl_font_card_suit_flip, g_tbl_font_suit_huge, g_tbl_font_suit_giant;
int g_tbl_auction_col_width, g_tbl_auction_row_height, g_tbl_auction_rows, g_tbl_auction_other_rows;
int g_tbl_linear_mode_window, g_tbl_hand_dealt_view, g_tbl_play_hold;
int g_tbl_card_pressed, g_tbl_followed_player, g_tbl_hover_chat_name_pending, g_tbl_hover_player_pending, g_tbl_hover_table_pending, g_tbl_inline_chat_state, g_tbl_saved_list_top, g_tbl_tourney_view_letter;
char g_tbl_lobby_page_title[TBL_PAGE_TITLE_SIZE];
// Starts as zeros, which reads as no call in each round and seat.
int g_tbl_call_index[21][5];
HWND g_tbl_claim_dialog;
HWND g_chat_dialog;
HWND g_plr_payment_dialog;
int g_tbl_lobby_scroll_row;
int g_setup_allow_kibitzers, g_setup_kibitzer_chat, g_setup_perm_players, g_setup_perm_kibitzers,
    g_tbl_opt_invisible;
char g_setup_reserved_names[5][SETUP_NAME_SIZE];
char g_setup_chat_subject[SETUP_CHAT_SUBJECT_SIZE];
char g_setup_chat_invited[SETUP_CHAT_INVITED_SIZE];
char g_tbl_send_buffer[TBL_SEND_BUFFER_SIZE];
int g_tbl_start_choice;
int g_tbl_leaving_view;

void tbl_request_repaint(int update_now)
{
    // The pointer is called without a test, so the hook table must have both entries filled.
    g_tbl_repaint_hooks.window(update_now);
}

void tbl_request_table_repaint(int update_now)
{
    g_tbl_repaint_hooks.table_part(update_now);
}
