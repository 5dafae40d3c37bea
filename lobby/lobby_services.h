// Lobby state and operations that the core's message loop and main window use.
#pragma once

#include <windows.h>

#include "core/lobby_state.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_predicates.h"
#include "lobby/lobby_widget_dialog_rules.h"
#include "lobby/records/lobby_records.h"
#include "lobby/records/lobby_tables.h"

// Fills the table list's effects with the program's windows, sends and boxes.
void lobby_install_table_effects();
// A burst of table messages rebuilds the table list's scroll bar once: while
// held (holds nest), the rebuilds the table list asks for wait; the last
// release, a paint of the main window and any look at the bar run the
// waiting one. A release told that more of the burst is already waiting
// keeps it waiting too (a rebuild redraws the bar at once, which under a
// burst of thousands of messages cost seconds), unless it has waited
// LOBBY_REFRESH_MAX_WAIT_MS, so a long burst still shows its progress.
constexpr unsigned LOBBY_REFRESH_MAX_WAIT_MS = 200;
void lobby_hold_list_refresh();
void lobby_release_list_refresh(bool more_waiting = false);
void lobby_flush_list_refresh();
// Rebuilds of the table list's bar run so far, for the tests and the
// benchmark to count.
extern long g_lobby_list_bar_rebuilds;

// A server-defined dialog ("widget"); the loop offers it keyboard messages.
struct WidgetRecord {
    HWND dialog;        // its dialog window, null when none
    HWND browser_child; // its own browser host (browser kind 1), null when none
    WidgetRecord *next;
    int type;           // 1 player message, 3 pick list, 4/5 input, 6 web page,
                        // 7 money-bridge web page, 8 input about a player;
                        // negative for an input widget without a field
    WidgetRecord *previous = nullptr;
    int id = 0;         // the last widget's id plus 1
    int player = -1;    // the player a type 1 or 8 widget is about, -1 none
    HWND web_control = nullptr; // "AtlAxWin" child (browser kind 2)
    int modal = 0;      // shown by a modal loop of its own
    LobbyWidgetSpec spec = {};
};

extern WidgetRecord *g_lobby_widgets_first;
WidgetRecord *lobby_find_widget(int id);
WidgetRecord *lobby_find_widget_by_window(HWND dialog);
// Unlinks and frees the record (its dialog's WM_DESTROY does this).
void lobby_free_widget(WidgetRecord *widget);
INT_PTR CALLBACK lobby_widget_dlgproc(HWND dialog, UINT message, WPARAM wp, LPARAM lp);
// The answer of a widget to a command of its dialog (and the pick list's
// OK button following its selection).
void lobby_send_widget_answer(HWND dialog, int command, HWND control, int code);
void lobby_paint_widget(HWND dialog);
// Closes the money-bridge web widgets (type 7).
void lobby_close_web_widgets();
extern HWND g_lobby_web_page_window;   // embedded web page, null when none
extern HWND g_lobby_web_page_control;  // its "AtlAxWin" child (browser kind 2)
extern int g_lobby_web_page_left;      // 1 when the page fills the left area under the user grid
extern HWND g_lobby_news_host;         // own OLE browser host of the news dialog
extern HWND g_lobby_news_window;       // lobby news dialog
extern HWND g_lobby_news_browser;      // its "AtlAxWin" child
extern HWND g_lobby_viewlist_dialog;   // "VIEWLIST"
// 1 while a content item or page of the lobby's content list is open.
int lobby_item_or_page_open();
// With a content item open: the lesson item path (g_lesson_item_path) moves
// into the temp folder, prefixed with the item's request number
// ("temp\<number>_<name>"); nonzero then, 0 without an open item.
int lobby_prefix_item_temp_path();

// Per-session lobby state, reset by the login.
enum { LOBBY_TOURNEY_FILTER_SIZE = 1000, LOBBY_TOURNEY_TITLE_SIZE = 200 };
extern int g_lobby_back_to_club_list, g_lobby_club_count[2],
    g_lobby_club_sync_pending, g_lobby_first_user_shown, g_lobby_hover_tip_pending,
    g_lobby_in_audience, g_lobby_item_record_pending, g_lobby_lecturer_present,
    g_lobby_own_club_member, g_lobby_service_club_count;
extern int g_lobby_hover_tip_item;         // entry the hover-tip delay runs for, 0 none
extern int g_lobby_join_flag;              // a join from a tournament or lobby page is pending
extern int g_lobby_join_stage;             // 4 while joining from the lobby, 0 none
extern int g_lobby_news_play_state;        // -1 while the news movie plays, 1 paused
extern int g_lobby_own_club;               // club named after the user, -1 none
extern int g_lobby_selected_entry;         // open entry of the server list, -1 none
extern int g_lobby_play_page_option, g_lobby_saved_page;
// The lobby news text received from the server, shown in the movie area on
// the home page (cfg_show_lobby_news_text); NUL-ended within its size.
enum { LOBBY_NEWS_TEXT_SIZE = 30000 };
extern char g_lobby_news_text[LOBBY_NEWS_TEXT_SIZE];
// The lecture's lecturer (player number, 0 none) and the two texts of the
// lecture message's sub-code 5.
enum { LOBBY_LECTURE_NOTE_SIZE = 200 };
extern int g_lobby_lecturer;
extern char g_lobby_lecture_note_a[LOBBY_LECTURE_NOTE_SIZE];
extern char g_lobby_lecture_note_b[LOBBY_LECTURE_NOTE_SIZE];
extern char g_lobby_tourney_list_filter[LOBBY_TOURNEY_FILTER_SIZE];
extern char g_lobby_tourney_list_title[LOBBY_TOURNEY_TITLE_SIZE];
// Resets the content lists for a new session (next request number 100).
void lobby_init_content_lists();
// Sets the lobby's hover indices to -1.
void lobby_reset_hover();

// Offers a keyboard message to the browser control hosted in window; 1 when taken.
int lobby_browser_translate_accelerator(HWND window, MSG *message);
// The own OLE browser host (browser kind 1) in a host window: embedding
// (0, or a negative failure), navigating to a link and closing it.
int lobby_browser_embed(HWND host);
int lobby_browser_navigate(HWND host, const char *url);
void lobby_browser_close(HWND host);
// The banner's two places (0 the lobby, 1 the strip beside the table):
// their links, switches and the place shown (-1 none).
extern char g_lobby_banner_urls[2][1024];
extern int g_lobby_banner_enabled[2];
extern int g_lobby_banner_place;
void lobby_update_scrollbars();

// Child windows of the main window kept by the lobby (null when absent).
extern HWND g_lobby_list_scrollbar, g_lobby_text_scrollbar, g_lobby_banner_window,
    g_lobby_banner_browser;
extern int g_lobby_options_popup_open;
extern int g_lobby_news_was_open;
extern int g_lobby_text_top_line, g_lobby_text_at_end, g_lobby_skip_text_relayout;
extern int g_lobby_kestrum_mode;
// A training page's problem ended (1 solved, any other value failed): in
// the training-product mode its result is stored at the current deal and
// the page's results saved; 0 (nothing kept) otherwise.
int lobby_record_problem_result(int result);
// The results of the current training page: read from, and written to, the
// user's file for the level and problem set (a missing file: none tried).
void lobby_load_problem_result();
void lobby_save_problem_result();
// Edges of the lobby layout in client pixels.
int lobby_user_grid_top();
int lobby_user_grid_left();
int lobby_user_grid_bottom();
int lobby_list_right_edge(int which);
int lobby_lower_pane_top();
int lobby_right_panel_kind(); // 2/1 wide 180-pixel panel at a table, 0 narrow
int lobby_is_root_page_current();
int lobby_item_is_problem();
void lobby_update_user_scrollbar();
void lobby_show_widget(int id);
void lobby_layout_web_page();
void lobby_show_banner();
void lobby_close_banner();
void lobby_layout_text_scrollbar();
void lobby_on_user_scroll(HWND window, HWND bar, int request, int position);
void lobby_on_list_scroll(HWND window, HWND bar, int request, int position);

extern int g_lobby_room_list_kind;  // room list shown: 0, 1 rooms, 2 private clubs, 3 public clubs
extern HWND g_lobby_club_dialog;    // the "BRIDGECLUB" dialog while open
// The current room takes money stakes. No rooms yet: 0.
int lobby_current_room_is_money();
// 1 when the tournament's flag digit, read as a number, is positive with
// bit 4 set; 0 for a null record.
struct TourneyRecord;
int lobby_tourney_flag_bit4(const TourneyRecord *tourney);
extern int g_lobby_money_tourney_button; // the money-bridge server offered its tournament button
extern int g_lobby_club_news_shown;      // the club news movie was requested
int lobby_page_is_root();                // the open content page is the root page
// 0 only when the user sits at a money-bridge table where the player sits
// too and the table hides its players from chat; else 1.
int lobby_money_player_visible(int player);
int lobby_on_button_down(int x, int y);
void lobby_on_click(int x, int y);
void lobby_on_right_click(int x, int y, int flag);
int lobby_on_mouse_move(int x, int y);
// What the session end frees of the lobby: the content lists, the server's
// widget windows, the table list with its order, the money rooms and their
// list, the current club's members and the clubs' detail texts.
void lobby_free_content_lists();
void lobby_close_all_widgets();
void lobby_free_money_rooms();
void lobby_free_money_list();
extern int g_lobby_news_changed; // the news window opens after the next login

// Lobby geometry: the user grid's rows (header row counted) and columns, the
// lower pane's height, whether the page layout is shown, a seat box of a
// table cell (position 1 bottom, 2 left, 3 top, 4 right), the seat hit test
// (cell index, seat 1-4) and the text and colours of a seat box of my table.
int lobby_user_rows();
int lobby_user_columns();
int lobby_lower_pane_height();
int lobby_page_layout_active();
void lobby_seat_box_rect(int left, int top, int right, int unused, LobbyRect *out, int position);
int lobby_hit_seat(int cell, int seat, int x, int y);
int lobby_format_seat_name(int seat, char *out, size_t size, HDC dc, int prompt);
// The information box of the player's table (its title, options, stake and
// description) as a rounded box of the card's size, 300 pixels left of the
// player's profile card (left, top, right, bottom); nothing when the player
// is at no table or the table has nothing to show.
void lobby_paint_table_info_box(HDC dc, int player, int left, int top, int right, int bottom);
// Gives the table painters the lobby's seat wording and table box
// (paint/paint_lobby_hooks.h); the main window's creation calls it.
// The lobby painters (the main window's paint calls the page painter).
void lobby_paint_page(HDC dc);
void lobby_paint_list(HDC dc, int list_bottom, int page_layout);
struct TableRecord;
// One table as a cell of the table list (TABLE_VIEW): the frame, three text
// lines, the table square with its seat boxes and the description. Returns
// the seat position 1-4 drawn pressed or hovered, 0 for the table itself,
// -1 for nothing under the mouse or no table; *hint_anchor receives the
// point a hint of the hovered part is drawn at.
int lobby_paint_table_cell(HDC dc, TableRecord *table, int row, int left, int top, int right,
                           int bottom, int client_left, int client_top, int client_right,
                           int client_bottom, int text_right, POINT *hint_anchor);
// The broadcast channel (0-31) whose match the user's client took over as
// operator; -1 when it started a new broadcast.
extern int g_lobby_operator_channel;

// The way back from a table: the restore flag and the view a left page
// returns to, the home page to reopen, the switch from a broadcast table to
// another one, the full-list redraw and the legend text's scroll offset.
extern int g_lobby_restore_page, g_lobby_restore_view, g_lobby_home_reopen,
    g_lobby_table_switch, g_lobby_full_redraw, g_lobby_legend_offset;
// A table joined from a content page: remembers the view to return to
// (6 chat room, 7 partnership bidding, 3 broadcast room, 11 tournament,
// else 1) and closes the page.
void lobby_leave_page_on_join(int host);
// Closes the open content page of the lobby.
void lobby_close_page();
// Clears the home-page flag and opens root page 11.
void lobby_open_home_root();
// The overlays of a table beside the lobby list: the seat slot whose pop-up
// menu is open (-1 none), the details of a hovered tournament row and the
// box of a hovered broadcast entry.
extern int g_lobby_seat_menu;
void lobby_paint_tourney_details(HDC dc, int row);
void lobby_paint_broadcast_box(HDC dc, int entry);
// The broadcast entry of the table list under the mouse, -1 none.
extern int g_lobby_hovered_broadcast;
