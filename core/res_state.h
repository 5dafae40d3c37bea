// The contract and trick count of the deal on the table, as the auction, the
// play and the scorer share them. Window-free.
// Seats 1 South, 2 West, 3 North, 4 East; strains 0 NT, 1 S, 2 H, 3 D, 4 C.
#pragma once

extern int g_res_contract_doubling;  // 0, 2 doubled, 4 redoubled
extern int g_res_contract_strain;    // 0 NT, 1 S, 2 H, 3 D, 4 C
extern int g_res_declarer;           // 1 South .. 4 East, 0 none
// The partner of a seat (1 and 3, 2 and 4); -1 for a seat of 0 or less.
int res_partner_seat(int seat);
extern int g_res_ns_tricks;          // tricks taken by North-South
// 1 once the client told the server it is ready for the next board (or, in
// a flagged tournament, waits for it without telling), until the next deal.
extern int g_res_waiting_next_board;

// Called before the play changes; empty.
void res_play_state_stub();
// The auction call's and the question panel's hover marks become -1 (none);
// run when the deal goes back to its start.
void res_clear_hover_marks();
// Ends the deal editor's card recording when it is on: the hands' saved
// visibility comes back and the question box closes. Run when the question
// box goes.
void res_stop_play_recording();
