// Board rules shared by the deal readers: the dealer and vulnerability of a
// board number, and the table's running totals. Window-free.
#pragma once

extern int g_rules_ns_total, g_rules_ew_total;
extern int g_rules_board_remap_on;   // board numbers remapped through the board table

// Sets g_deal_dealer and the vulnerability from the board number in the
// usual 16-board cycle (board 1: North deals, nobody vulnerable).
void rules_set_dealer_vulnerability(int board);
