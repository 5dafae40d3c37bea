// Table-view state and operations that the core and the settings rely on:
// the per-session values the login resets, the auction and claim state, the
// table options of the user's table, and the toolbar and view operations.
#pragma once

#include <windows.h>

#include "core/tbl_state.h"
#include "table/tbl_main.h"
#include "lobby/tbl_room_names.h"
#include "table/tbl_stepping.h"
#include "table/tbl_toolbar.h"

extern int g_tbl_played_cards_shown;    // 1: played cards keep their ordinary colours
extern int g_tbl_lead_in_progress;      // 1 while the opening lead is completed, dummy not laid out
extern HBITMAP g_tbl_bmp_friend, g_tbl_bmp_enemy, g_tbl_bmp_trainer, g_tbl_bmp_star;
// The seat whose hand is shown alone at a table: the followed seat that
// tbl_toggle_hand_view keeps, under the name the server-message code uses.
extern int &g_tbl_kibitz_seat;
extern int g_tbl_claim_tricks; // -1 none
// 1 when the server-message code closed the user's open claim dialog.
extern int g_tbl_claim_closed_remotely;
// The claim being composed (tbl_claim_dialog.cpp): the lowest count a claim
// may name (0), the declarer's side's tricks in all if it stands, the
// remark (40 characters and the NUL) and the short outcome for the table.
enum { TBL_CLAIM_REMARK_SIZE = 41, TBL_CLAIM_SHORT_SIZE = 50, TBL_CLAIM_TEXT_SIZE = 50 };
extern int g_tbl_claim_minimum;
extern int g_tbl_claim_total_tricks;
// The claim's outcome as the table shows it in its information panel,
// written where a claim is announced or made (49 characters and the end).
extern char g_tbl_claim_text[TBL_CLAIM_TEXT_SIZE];
extern char g_tbl_claim_remark[TBL_CLAIM_REMARK_SIZE];
extern char g_tbl_claim_result_short[TBL_CLAIM_SHORT_SIZE];
extern int g_tbl_hand_view_changed;
extern int g_tbl_movie_window_off;
extern int g_tbl_pause_hold;
extern int g_tbl_profile_card_player;     // -1 none
// 1 while the server-message code sends leave table itself: no question.
extern int g_tbl_leave_without_asking;

void tbl_ask_call_explanation(int round, int seat_index);
void tbl_clear_chat_input();
// F7 and F8 online at a table: the own hand, resp. dummy's once the
// opening lead is made, spoken (before the last trick).
void tbl_speak_own_hand();
// The movie text pane (tbl_text_pane.cpp): makes page `line` the current
// page (the last page when line is beyond it), and keeps the pane's top
// line at 0 (the pane has no window: 0 lines fit).
void tbl_text_pane_goto_line(int line);
// The text panel shows the current step of the problem's explanation: the
// step's paragraph up to the step's end, the words of earlier steps dimmed.
void tbl_show_text_step();
int tbl_text_pane_keep_visible();
extern int g_tbl_previous_page;   // page shown before the last change (document mode 1), -1 none
extern int g_tbl_text_pane_top;   // first line shown, always 0
void tbl_speak_dummy_hand();
void tbl_clear_hover_hint();
// What the hover hint box shows: -1 nothing, 9996-10000 a kind of link,
// 0-1499 a glossary entry.
extern int g_tbl_hover_state;
void tbl_delete_chat_log(HWND owner);
// The chat log's path "<name>_chat.txt" in the program folder; 0 (and no
// path) when the user's name is empty or not a plain file name.
int tbl_chat_log_path(char *out, size_t out_size);
void tbl_end_trick_pause();
// Starts the 400 ms pause after a claim, undo, redeal or rubber (timer 5
// of the main window, g_app_pause_timer_on 1).
void tbl_start_pause();
// The claim's proposal line (mode 0) or outcome line (mode 1, which also
// sets g_tbl_claim_total_tricks and g_tbl_claim_result_short) into out, a
// buffer of TBL_CLAIM_TEXT_SIZE bytes.
void tbl_format_claim_text(int mode, char *out);
void tbl_format_trick_caption();
void tbl_go_lobby_home();
void tbl_on_mouse_move(HWND window, int x, int y, int keys);
extern int g_tbl_skip_mouse_move;   // the next move is ignored (set after lobby dialogs)
extern int g_tbl_pointer_outside;   // 1 once the pointer left and every hover was cleared
// Opens the bidding box for the seat on turn (not past round 20; at an
// online table only when that hand holds its 13 cards).
void tbl_open_bidding_box();
// Starts the robot engine's look-up of the lowest call above the last bid.
void tbl_request_bid_meaning_lookup();
// The table paint's bidding-box pass: lays the open box's cells out in the
// table (width wide, its visible part ending at table_bottom) from the cell
// units measured at opening.
void tbl_place_bidding_box(int width, int table_bottom);
// The word buttons of the bidding box as the call font measures them, and
// whether the Alert button is offered here.
struct TblBidboxWords;
void tbl_bidbox_words(TblBidboxWords &words);
void tbl_place_explanation_edit();
// Resets the auction display after the auction changed.
void tbl_create_auction_window();
// Opens the trainer's deal at index of the current deal list.
void tbl_select_trainer_deal(int index);
// Contents pages: the page shown and the last one (set by the painter).
extern int g_tbl_contents_page, g_tbl_contents_last_page;
int tbl_user_bids_next(int round, int seat_index);
