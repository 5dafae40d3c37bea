// The runs that build up and tear down what belongs to the user's being at
// a table, started by the lobby-table messages when they concern the user.
#pragma once

struct TableRecord;

// The partnership-bidding options of the table become the user's, with the
// seats' own constraint lines read from the table's texts; true when seat 3's
// lines were read.
bool net_take_bidding_options(const TableRecord *table);
// The server created a table whose host is the user.
void net_set_up_own_table(TableRecord *table);
// The user joined the table (also right after creating it); 1 when the run
// took the lobby's table list over (counted the shown tables itself and
// asked for the re-sort).
int net_set_up_own_join(TableRecord *table);
// The host of the teaching table the user was at left: it ends.
void net_end_teaching_table(const TableRecord *table);
// The user left his table (close_form 0), or the table he hosts closed (1).
void net_clean_up_own_leave(int close_form);
// Runs the table's record again from its start, fast and silent: no
// pauses, no painting, no board result sent.
void net_replay_table_record();
// The user is to call now: his seat is on turn, or he hosts a teaching
// table and the seat on turn holds him.
bool net_user_on_turn_to_call();
