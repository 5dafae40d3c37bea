// Board rules shared by the deal readers: the dealer and vulnerability of a
// board number, the table's running totals and the rubber score sheet.
// Window-free. The sheet and its functions are defined with the deal they
// change (movie/rules_deal.cpp), the deal's scorer with the wiring layer
// (app/rules_scoring.cpp).
#pragma once

extern int g_rules_ns_total, g_rules_ew_total;
extern int g_rules_board_remap_on;   // board numbers remapped through the board table

// The dealer of a board number in the usual 16-board cycle (board 1: North
// deals), as the deal's seat number (1 South, 2 West, 3 North, 4 East); 0
// for a board below 1.
int rules_dealer_of(int board);
// The vulnerability of a board number in the same cycle (board 1: nobody):
// bit 1 North-South, bit 2 East-West; -1 for a board below 1.
int rules_vulnerability_of(int board);

// The rubber score sheet of a rubber table (kind 3): points above the line
// per side (0 North-South, 1 East-West) and below the line per game slot
// (0 first game, 1 second game) and side.
extern int g_rules_rubber_above[2];
extern int g_rules_rubber_below[2][2];
// Starts a new rubber: clears above and below the line for both sides and,
// at a rubber table, both sides' vulnerability.
void rules_reset_rubber_score();
// The vulnerability of a rubber table from its score sheet: a side that won
// its first game (100 or more in slot 0) is vulnerable. Returns the
// North-South flag.
int rules_rubber_vulnerability();
// Enters the finished deal at a rubber table into the sheet (honours from
// the dealt cards), grows the sides' totals by their change and, when the
// rubber ends, credits its bonus, sets g_rules_rubber_text and starts the
// end-of-board pause.
void rules_score_rubber_deal();
// The rubber's result line, shown in the table's information panel while
// the end-of-board pause runs and emptied when it ends; "" while none.
enum { RULES_RUBBER_TEXT_SIZE = 100 };
extern char g_rules_rubber_text[RULES_RUBBER_TEXT_SIZE];
// The call a practice table's robot opponents make next: level x 10 + strain,
// 0 or less for no call.
int rules_choose_opponent_call();
