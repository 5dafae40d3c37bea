// The scoring rules applied to the current deal: the IMPs of a difference
// (or board-a-match), the duplicate score of the deal's contract and
// result, the dealer and vulnerability of the current board, and the rubber
// score sheet of a rubber table. They read the deal's globals and the
// table context and hand the arithmetic to core/rules_score.h. Window-free.
#pragma once

#include "core/rules_board.h"

// 1 while a caller wants the duplicate score also at a teaching table.
extern int g_rules_force_score;

// The real board number of each position of a loaded board set, indexed
// by position - g_deal_first_board; 0 or less where none is known.
enum { DEAL_BOARD_NUMBERS = 128 };
extern int g_deal_board_numbers[DEAL_BOARD_NUMBERS];
// The real board number of a board position, 0 when the position lies
// outside the table or none is known. The only reader of the table.
int deal_board_number(int position);

// The IMPs of a point difference; when the match is scored board-a-match,
// 2 for a positive difference, 1 for 0, 0 for a negative one.
int rules_imps(int difference);

// The score of the current contract (g_deal_contract_tricks,
// g_res_contract_strain, g_res_contract_doubling, g_res_declarer) with the
// declaring side's tricks in g_res_ns_tricks, from the declaring side. 0 for
// no contract, and at an online teaching table unless the user operates a
// broadcast or g_rules_force_score is 1. At an online minibridge table the
// tricks are counted the minibridge way and nobody is vulnerable.
int rules_duplicate_score();

// Sets g_deal_dealer, g_deal_vul_ns and g_deal_vul_ew for g_deal_board
// (through the board-number table while g_rules_board_remap_on is 1); board
// 0 or below leaves them. At an online rubber table the vulnerability then
// comes from the rubber sheet.
void rules_set_dealer_vulnerability();
