// Mouse input of the table window: presses, releases and double-clicks
// routed to the bidding box, the calls of the auction grid and the cards;
// the played card's commit and the forced-card autoplay; hover tracking;
// and the call explanations with the three turn tests.
#pragma once

#include <windows.h>

#include "core/tbl_commands.h"

// Press tracking: a press that started in the main window is tracked until
// its release; the left button is held from its press to its release.
extern int g_tbl_left_button_held, g_tbl_swallow_release, g_tbl_card_just_played,
    g_tbl_press_toggled_hand;
// Card selection and play: armed by a press on the selected card, played
// by the release over it.
extern int g_tbl_card_play_armed, g_tbl_card_under_pointer, g_tbl_press_off_card;
extern int g_tbl_card_press_left, g_tbl_card_press_top, g_tbl_anim_x, g_tbl_anim_y, g_tbl_anim_rank;
extern int g_tbl_user_acted;                   // the user called or played in this turn
extern int g_tbl_autoplayed_suit, g_tbl_autoplayed_rank;
// Auction grid calls (the cells under the mouse, pressed and clicked are
// in core/tbl_state.h): the call being explained, and the explanation views
// by round 0-20 and position 0-4.
extern int g_tbl_explained_call;
extern int g_tbl_call_explanation_shown[21][5];
// The table's scroll buttons: 0 auction up, 1 auction down, 2 play record
// up, 3 play record down; rectangles and usable flags written by the painter.
extern RECT g_tbl_scroll_button_rects[4];
extern int g_tbl_scroll_button_enabled[4];
extern int g_tbl_scroll_button_hover, g_tbl_scroll_button_pressed;   // -1 none
extern int g_tbl_call_being_explained;         // round x 20 + position, 0 none
extern int g_tbl_explanation_requested;        // another player asked for it

// Key flags 99 mark a hover probe (selects without pressing).
enum { TBL_HOVER_PROBE = 99 };
void tbl_on_button_down(HWND window, int double_click, int x, int y, int keys);
void tbl_on_left_button_up(HWND window, int x, int y, int keys);
void tbl_on_double_click(HWND window, int flag, int x, int y, int keys);
void tbl_on_right_button_up(HWND window, int x, int y, int keys);

// Sends (at an online deal) and books the selected card for the seat on
// turn; robot 1 when the robot engine chose it.
void tbl_commit_card_play(int robot);
// Plays the entry card for the seat on turn exactly as a click on it does.
void tbl_play_entry_card();
// Plays the seat on turn's forced card when the option and the turn allow.
void tbl_autoplay_forced_card();
void tbl_clear_moving_card();

int tbl_partner_bids_next(int round, int position);
int tbl_opponent_bids_next(int round, int position);
// Marks of the calls whose explanation another player asked for, by round
// 0-20 and seat 1-4 (set at partnership-bidding tables, cleared with the
// auction).
extern int g_tbl_explanation_request_marks[21][5];
