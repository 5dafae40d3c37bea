// The program's main window ("New Deal Window"): its handle, which every
// subsystem reads to post to it, to own its dialogs and to ask for repaints.
// The table makes the window and sets the handle (tbl_create_main_window).
#pragma once

#include <windows.h>

// Window messages and commands the window relies on.
enum {
    TBL_MSG_RESTART_PROBLEM = WM_USER + 3, // 1027
    TBL_MSG_COMPUTER_PLAY = WM_USER + 4,   // 1028
    TBL_MSG_RECEIVE = WM_USER + 128,       // 1152 frames waiting
    TBL_MSG_OPEN_WIDGET = WM_USER + 129,   // 1153
    TBL_MSG_EDITOR_LINK = WM_USER + 139,   // 1163 bidding-editor link
    TBL_TIMER_CONNECTION = 36,             // 500 ms connection and deferral timer
};
// The main window's timers (table/tbl_timers.h keeps what their ticks do).
enum {
    TBL_TIMER_PEEK = 1,           // previous-trick display step, 500 ms
    TBL_TIMER_PLUGIN = 3,         // analysis plug-in poll, 500 ms
    TBL_TIMER_PAUSE = 5,          // end-of-trick pause tick, 400 ms
    TBL_PAUSE_TICK_MS = 400,
};

extern HWND g_tbl_main_window; // null while none
// Its layout as the table last laid it out: the toolbar's height (of its
// window rectangle), the window's size, the right pane's left edge and the
// board's bottom.
extern int g_tbl_toolbar_height;
extern int g_tbl_window_width, g_tbl_window_height, g_tbl_right_pane_x, g_tbl_board_bottom;

// The main window's state that the subsystems below the table read and
// write; the table keeps it (tbl_main.cpp, tbl_repaint.cpp, the layout and
// the services).
extern HWND g_tbl_toolbar_window; // its toolbar, null while none
extern int g_tbl_maximized;
extern int g_tbl_deal_list_level;
extern int g_tbl_view_mode;
extern int g_tbl_session_log_state;
extern HWND g_tbl_explanation_edit;
extern HWND g_tbl_list_scrollbar; // the user grid's scroll bar
extern int g_tbl_full_repaint;
extern int g_tbl_auction_col_width, g_tbl_auction_row_height, g_tbl_auction_rows,
    g_tbl_auction_other_rows;
extern int g_tbl_linear_mode_window, g_tbl_hand_dealt_view, g_tbl_play_hold;
extern int g_tbl_auction_empty;
// Brushes made with the window (deleted by its destroy).
extern HBRUSH g_tbl_red_brush, g_tbl_blue_brush, g_tbl_green_brush, g_tbl_light_grey_brush;
extern HBRUSH g_tbl_light_green_brush; // RGB(153, 204, 102)
extern HBRUSH g_tbl_sky_blue_brush; // RGB(51, 153, 204): a pressed and hovered arrow
// Repaint requests: flags that suppress or defer them, painted flags of the
// child controls.
extern int g_tbl_repaint_suspended, g_tbl_update_suppressed, g_tbl_update_deferred;
extern int g_tbl_list_bar_painted, g_tbl_text_bar_painted, g_tbl_user_bar_painted,
    g_tbl_edit_painted;
// Table fonts: made with the main window by tbl_create_table_fonts and
// deleted with it by tbl_delete_table_fonts (table/tbl_repaint.cpp); no
// other file makes or deletes them.
// The ten's corner index of a big card, upright and turned: the rank font
// narrowed so that "1" and "0" both fit the strip of a card that the next
// card of a row leaves uncovered.
extern HFONT g_tbl_font_card_ten, g_tbl_font_card_ten_flip;
extern HFONT g_tbl_font_call, g_tbl_font_card_rank, g_tbl_font_card_rank_flip, g_tbl_font_large,
    g_tbl_font_title, g_tbl_font_chat, g_tbl_font_chat_small, g_tbl_font_list,
    g_tbl_font_list_small, g_tbl_font_list_5, g_tbl_font_text, g_paint_font_chat_small,
    g_paint_font_chat_small_underline, g_tbl_font_vertical, g_tbl_font_suit_text,
    g_tbl_font_suit_text_plus, g_tbl_font_suit_call, g_tbl_font_suit_big, g_tbl_font_card_suit,
    g_tbl_font_card_suit_flip, g_tbl_font_suit_huge, g_tbl_font_suit_giant;
// The pointer over the table and the lobby: pending hover hints, the pressed
// card, the followed player, the inline chat, the lobby list's saved top.
extern int g_tbl_card_pressed, g_tbl_followed_player, g_tbl_hover_chat_name_pending,
    g_tbl_hover_player_pending, g_tbl_hover_table_pending, g_tbl_inline_chat_state,
    g_tbl_saved_list_top, g_tbl_tourney_view_letter;
// The lobby page part of the caption: the open content page's title.
enum { TBL_PAGE_TITLE_SIZE = 200 };
extern char g_tbl_lobby_page_title[TBL_PAGE_TITLE_SIZE];
extern int g_tbl_call_index[21][5]; // call number per round and seat, 0 none
extern HWND g_tbl_claim_dialog;
// The chat's dialogs that the tournaments' events close or refill: the
// modeless "CHAT" dialog and "CREDITCARD" while open (community/ makes them).
extern HWND g_chat_dialog;
extern HWND g_plr_payment_dialog;
extern int g_tbl_lobby_scroll_row;
// The options of the table the user hosts or sits at, as the table options
// dialog and the server's option messages keep them: kibitzers allowed, the
// kibitzers' chat with the players, the two permissions, invisible, and the
// names reserved for seats 1..4 (South, West, North, East; [0] unused).
extern int g_setup_allow_kibitzers, g_setup_kibitzer_chat, g_setup_perm_players,
    g_setup_perm_kibitzers, g_tbl_opt_invisible;
enum { SETUP_NAME_SIZE = 11 };
extern char g_setup_reserved_names[5][SETUP_NAME_SIZE];
// A chat room's subject and the players invited to it, as the table options
// keep them; the server's options messages bring them as the room's title
// and subtitle.
enum { SETUP_CHAT_SUBJECT_SIZE = 99, SETUP_CHAT_INVITED_SIZE = 199 };
extern char g_setup_chat_subject[SETUP_CHAT_SUBJECT_SIZE];
extern char g_setup_chat_invited[SETUP_CHAT_INVITED_SIZE];
// The message being composed for the server.
enum { TBL_SEND_BUFFER_SIZE = 64000 };
extern char g_tbl_send_buffer[TBL_SEND_BUFFER_SIZE];
extern int g_tbl_start_choice;
// 1 while the back command ends a running end-of-board pause.
extern int g_tbl_leaving_view;

// Asks the main window for a repaint: of the whole window as its parts lie
// (tbl_request_repaint), or of the table's part (tbl_request_table_repaint,
// the whole window while online); update_now 1 paints at once. The table
// answers, knowing the window's layout; the wiring hands both answers in
// (app/app_hooks.cpp).
void tbl_request_repaint(int update_now);
void tbl_request_table_repaint(int update_now);
struct TblRepaintHooks {
    void (*window)(int update_now);
    void (*table_part)(int update_now);
};
extern const TblRepaintHooks g_tbl_repaint_hooks;
// The main window's toolbar buttons and its end-of-trick pause, as the
// folders below the table ask for them; the table answers (the wiring hands
// its functions in, app/app_hooks.cpp).
struct TblWindowHooks {
    void (*recreate_toolbar)();
    void (*update_table_buttons)();
    void (*update_card_style_button)();
    void (*update_claim_button)();
    void (*update_board_buttons)();
    void (*update_match_buttons)();
    void (*update_undo_button)();
    void (*update_movie_button)();
    void (*enable_viewer_buttons)();
    void (*grey_viewer_buttons)();
    void (*end_trick_pause)();
};
extern const TblWindowHooks g_tbl_window_hooks;
