// Board rules shared by the deal readers: the dealer and vulnerability of a
// board number, and the table's running totals. Window-free.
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

// Starts a new rubber: clears above and below the line for both sides and,
// at a rubber table, both vulnerability flags.
void rules_reset_rubber_score();
