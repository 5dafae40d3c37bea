// The table window "New Deal Window": the program's live main window, its
// command dispatcher and timers, the pop-up and child window classes, and the
// table-view state that the core reads and writes.
#pragma once

#include <windows.h>

#include <cstdio>

#include "core/main_window.h"
#include "core/tbl_commands.h"
#include "core/tbl_state.h"
#include "settings/cfg_settings.h"
#include "table/rules/tbl_bidbox.h"
#include "table/rules/tbl_layout.h"
#include "table/tbl_popups.h"
#include "table/tbl_small_windows.h"


extern int g_tbl_button_down;    // 1 while a press that started in the main window is tracked
extern int g_tbl_right_button_down; // the press being handled came from the right button
extern DWORD g_tbl_resort_time;   // clock of the last lobby re-sort after dispatching
extern int g_tbl_resort_pending;  // 1 while a re-sort request waits for its interval
extern int g_tbl_forced_layout_switch;
extern int g_tbl_show_on_choice; // initial 1
extern FILE *g_tbl_session_log_file;
extern char g_tbl_trainer_user_id[4];
extern HWND g_tbl_user_id_edit;   // the trainer's user-id edit, null when none

// Layout numbers (see tbl_layout.h for the arithmetic).
extern TblRect g_tbl_trick_rect;
extern TblRect g_tbl_auction_grid;
extern int g_tbl_anim_suit, g_tbl_anim_busy, g_tbl_anim_kind;
extern int g_tbl_anim_cards_in_flight; // played cards still sliding into the trick
extern int g_tbl_strip_left;           // x of the finished-tricks strip and the trick-count box

// Brushes, pens and pictures made with the window (deleted by its destroy).
extern HBITMAP g_tbl_bmp_friend_trans, g_tbl_bmp_enemy_trans, g_tbl_bmp_trainer_trans,
    g_tbl_bmp_star_trans;

// Creates "New Deal Window" into g_tbl_main_window (not shown), or resets an
// existing one for a new document; then the window-level layout. 1 when it exists.
int tbl_create_main_window();
// Fills the movie host's table-window slots (timer kill, forced-card play);
// the window installs such a host while it exists.
struct LinHost;
void tbl_fill_movie_host(LinHost &host);
void tbl_create_table_fonts();
void tbl_delete_table_fonts();
void tbl_load_marker_bitmaps();
// The loaded marker picture and its mask by resource name ("TRANSLOCK"...);
// 0 and nulls when the name is not a marker or it did not load.
int tbl_marker_bitmaps(const char *name, HBITMAP *picture, HBITMAP *mask);
void tbl_menu_state_no_deal();
void tbl_menu_state_deal_open();
void tbl_startup_hook();
void tbl_document_changed_hook();
void tbl_language_changed_hook();
// The table's answers to tbl_request_repaint and tbl_request_table_repaint
// (core/main_window.h): the rectangles to invalidate, from the window's
// layout and the lobby's panes.
void tbl_repaint_window(int update_now);
void tbl_repaint_table_part(int update_now);
// The server-message dispatcher's closing repaint: tbl_request_repaint(0),
// but a burst of messages asks the window system once. While a request made
// here waits for the main window's next paint, further calls only return,
// unless the window, the lobby view or the classic view changed since. The
// paint shows the state after the last message.
void tbl_request_repaint_coalesced();
// The main window starts a paint: the waiting coalesced request is served.
void tbl_note_repaint_served();
// Requests that reached the window system through tbl_request_repaint, for
// the tests and the benchmark to count.
extern long g_tbl_repaint_requests;
void tbl_step_forward();
void tbl_step_back();
void tbl_teardown_window(HWND window);
void tbl_relay_command(HWND window, int id, HWND control, int code);
void tbl_on_get_min_max_info(HWND window, MINMAXINFO *info);
int tbl_on_erase_background(HWND window, HDC dc);

// Layout over the live window and state (the Win32 side of tbl_layout.h).
TblLayoutState tbl_layout_state();
void tbl_compute_window_size();
int tbl_board_height();
// Appends one line of layout values (way out and paint rectangle) to "debug.txt".
void tbl_log_layout(int code, const RECT *rect);
int tbl_rotation_mode();
int tbl_seat_to_slot(int seat);
int tbl_slot_to_seat(int slot);
int tbl_hand_pos(int slot, int what, int count);
// Sets g_tbl_strip_left from the layout of the moment.
void tbl_update_strip_left();
int tbl_trick_card_pos(int slot, int want_y);
void tbl_compute_trick_rect();
void tbl_layout_auction_grid();
int tbl_is_side_player(int trick);
int tbl_set_seat_to_act(int seat);

// The main window's command dispatcher and timers.
void tbl_on_command(HWND window, int command, HWND control, int notify);
void tbl_on_timer(HWND window, UINT_PTR timer);
// The lobby re-sort after dispatching (changed 1) or from the connection
// timer (0): at most once a second in view 1, once in five elsewhere.
void tbl_serve_resort_request(int changed);
// The receive notification: runs the receive step, or defers it while held.
void tbl_on_receive(HWND window);
// Dispatches every queued message, the table list's bar rebuilt once after
// them (or, with more_waiting, after the last receive step of the burst);
// 1 when the lobby's table list changed.
int tbl_dispatch_received(bool more_waiting = false);
// The bidding-editor link (1163): only from the editor the client started.
void tbl_on_editor_link(WPARAM code, LPARAM value);
// The character handler: drops one character after an online accelerator.
void tbl_on_char(HWND window, WPARAM ch);
void tbl_on_keydown(HWND window, int key, int repeat, int count, int flags);

LRESULT CALLBACK tbl_main_wndproc(HWND, UINT, WPARAM, LPARAM);

// The "Annotation" window while it exists.
extern HWND g_tbl_annotation_window;

// The "DIRECTORCALL" dialog while open.
extern HWND g_tbl_director_dialog;
