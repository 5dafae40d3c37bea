// A call or card of the user (or of a robot the user drives) as the table
// sends it to the server, and the tournament facts the table's card play
// asks about.
#pragma once

// kind 1 call (a level, b strain or call code) or 2 card (a suit, b rank).
// Robot flag 0: MSG_CALL / MSG_PLAY_CARD with g_net_call_explanation; for a
// card the "pc" tag goes into the movie text first. Robot flag 1: the same
// wrapped as MSG_ROBOT_ACTION for the seat on turn (dummy counted as
// declarer) when that seat is a robot, else nothing. The explanation is
// emptied afterwards.
void match_send_call_or_card(int kind, int a, int b, int robot);
// 1 when the play of the tournament's round is over.
int trn_tourney_play_done();
