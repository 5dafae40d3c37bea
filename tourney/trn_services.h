// Tournaments and team matches: what the core's message loop and start-up use.
#pragma once

#include <windows.h>

#include "core/res_state.h"
#include "tourney/match_room_rules.h"
#include "tourney/res_board_records.h"
#include "tourney/res_declarer.h"
#include "tourney/records/trn_records.h"

extern HWND g_trn_tourneyman_hwnd;     // "TOURNEYMAN" dialog
extern HWND g_trn_tourney_dialog_hwnd; // TOURNAMENT / TEAMMATCH dialog
extern HWND g_trn_tourneyreg_hwnd;     // tournament registration dialog
extern int g_trn_desk_plus_allowed, g_trn_pending_request;
extern int g_trn_btt_available; // the server announced the large team-tournament display
// A data record of the large team-tournament display.
void trn_btt_handle_data(const char *record);
// Draws the flag picture of country (its index in the country list) at
// (x, y), stretched to 60 x 40 with a black one-pixel frame around it,
// copied through the memory device context source (null: one is made for
// the call). A country out of the
// list or without a picture draws nothing; 1 when it drew.
int trn_draw_country_flag(HDC target, HDC source, int country, int x, int y);
// Clears the per-board comments and, outside a tournament, the board records.
void res_clear_board_records();
// Closes the bidding box: its open flag, its pressed and hovered cells and
// its explanation edit.
void res_close_result_popup();
// Shows the team match's score sheet in the main window.
void match_show_score_sheet();
// Writes the loaded match as "match.txt" and opens it.
void match_export_text();
// Shows the board of a room (0 open, 1 closed) of the remapped board table.
void match_select_room_board(int room, int board);
// The large team-tournament display's dialog, and the "TOURNEYMAN" window
// of the current tournament.
void trn_show_btt_dialog();
void trn_show_tourneyman();
extern int g_match_prompt_cancelled, g_match_score_sheet_shown;
extern int g_res_boards_scored;
extern int g_res_result_row_count;   // at most 16
extern int g_res_team_imp_totals[2][2];

// 1 when earlier boards may be browsed freely: no big-team display, no
// tournament play, no broadcast to operate, no movie send mode, and at a
// table only as host of a partnership-bidding or teaching table.
int res_free_review_allowed();
// 2 when the player sits in a seat of a tournament table, 1 at one without
// a seat, 0 otherwise.
int trn_user_tourney_table_role(int player);
// Fields of a tournament record (0 or "" for a null record): undo allowed
// (wire field 11 is 'Y'), the tournament window flag (sub-code 12 came),
// the director's name (wire field 0) and the kind (2 team match).
int trn_tourney_undo_allowed(const TourneyRecord *tourney);
int trn_tourney_window_flag(const TourneyRecord *tourney);
const char *trn_tourney_director(const TourneyRecord *tourney);
// 1 when the player directs the tournament the user is in (g_srv_current_tourney).
int trn_is_tourney_director(int player);
int trn_tourney_kind(const TourneyRecord *tourney);
// The team-match score sheet's press, release and hover; they take nothing
// until the score sheet is drawn in the table window.
void match_score_sheet_press(HWND window, int double_click, int x, int y, int keys);
void match_score_sheet_click(HWND window, int x, int y, int keys);
void match_score_sheet_hover(HWND window, int x, int y, int keys); // 1<->3, 2<->4, -1 for seats of 0 and below

LRESULT CALLBACK match_score_wndproc(HWND, UINT, WPARAM, LPARAM); // "New Score Window"
// What the session end frees of the big team display (the records and
// option items: trn_records.h).
void trn_btt_free_data();
// The run state of a tournament (above 0 while it runs) and the user's
// registration in it (2 registered); 0 for a null record.
int trn_tourney_run_state(const TourneyRecord *tourney);
int trn_tourney_user_state(const TourneyRecord *tourney);

// What the lobby's predicates and status texts read of a tournament
// (its record by id: trn_find_tourney, trn_records.h): the user's director rights in it,
// its flag digit ('\0' none), its money-kind text (the last text field of
// the tournament message, "" none), its title, whether the user may chat
// with a player of its tables, and the label of a tournament table.
struct TableRecord;
int trn_tourney_director_rights(const TourneyRecord *tourney);
char trn_tourney_flag_digit(const TourneyRecord *tourney);
// The tournament's kibitzer-chat setting, the last text of its record ("" none).
const char *trn_tourney_kibitz_chat_text(const TourneyRecord *tourney);
int trn_may_chat_with_player(int player);
// The current board record of the result list (the user's table's or the
// last added one), null when none is kept.
struct BoardRecord;
extern BoardRecord *g_res_current_board_record;
// The current tournament lets dummy see the declarer's hand.
int trn_dummy_sees_declarer();

// Set when a tournament message sends the user to a tournament table.
extern int g_trn_seating_mark;
// Creates the 64 board records of an entered event; for a team match also
// clears both teams' totals and splits the team and player names.
void match_create_board_records();
// Clears the join marks among the tournament's state values when the user
// sits down at one of its tables; the first only when clear_first is 1.
void trn_clear_join_state(TourneyRecord *tourney, int clear_first);
// The "ENTRYFEE" dialog while open.
extern HWND g_trn_entry_fee_dialog;
// 1 when partners may chat during play at the user's table.
int trn_chat_partner_allowed();
// The "DIRECTORCALL" dialog while open.
extern HWND g_trn_directorcall_hwnd;

// One tick of the large team-tournament display (timer 36, once a second).
void trn_btt_display_tick();
