// The small questions the program asks about the user's own table and the
// lobby: am I the host, which seat is reserved for me, is a seat free for
// me, who only watches, does my account have operator rights. Pure reads of
// the player tables and the table records, window-free.
#pragma once

struct TableRecord;

// The money-bridge server granted access to its rooms; cleared at login.
extern int g_lobby_money_access;

// 1 when the name, upper-cased, begins with the operator prefix (setting
// OPERATOR/OPERATOR_PREFIX, default "RAZAZER"), resp. the short prefix
// (OPERATOR/OPERATOR_SHORT_PREFIX, default "ZIVA"); 0 for an empty prefix.
int lobby_name_has_operator_prefix(const char *name);
int lobby_name_has_short_operator_prefix(const char *name);
// 1 when I am staff and my account name carries one of the two operator
// prefixes: the operator functions of the table window and the broadcast
// commands of the lobby.
int lobby_is_special_account();
// The seat 1-4 whose reserved name is my name (whole name), from seat 1
// upward; 0 when none or for a null table.
int lobby_my_reserved_seat(const TableRecord *table);
// 1 online in the lecture hall (view 4) when I am its lecturer.
int lobby_is_own_profile_shown();
// Seat 0: I am at a table and host it. Seat 1-4: I am at a table and the
// player in that seat of it is its host. Online only.
int lobby_is_table_host(int seat);
// I host my table and it is a partnership-bidding (100), resp. Teaching (4)
// table.
int lobby_am_host_of_bidding_table();
int lobby_am_host_of_teaching_table();
// I am in a tournament whose money-kind text begins with neither NUL nor '0'.
int lobby_current_tourney_flagged();
// The seat (1-4) of my table needs permission and is reserved for somebody
// else, I hold no other seat's reservation and do not host the table.
int lobby_seat_reserved_for_other(int seat);
// The seat (1-4) of my table is reserved for me or for nobody, and I hold
// no other seat's reservation.
int lobby_seat_free_for_me(int seat);
// The player is at a Matchpoints (7) or IMP Pairs (8) table.
int lobby_user_at_duplicate_table(int player);

// The users at my table who only watch, in lobby order; rebuilt by
// lobby_collect_kibitzers when users join or leave my table.
enum { LOBBY_KIBITZER_MAX = 65535 };
extern int g_lobby_kibitzer_count;
extern int g_lobby_kibitzers[LOBBY_KIBITZER_MAX];
extern int g_lobby_kibitzer_first_shown; // the table painter's scroll value
// Watchers left out of the list because they are staff logged in invisibly
// and I am not staff; the kibitzer box shows their number on a line of its
// own. 0 at each rebuild.
extern int g_lobby_invisible_count;
void lobby_collect_kibitzers();
// 1 at a table (lobby view -4) in a money room when the user sits in the
// dummy's seat and a claimer's seat is set; else 0.
int lobby_money_seat_check();
// The lecture hall shows a lecture text.
int lobby_lecture_text_shown();
// My table (g_srv_player_table of the own player), null when none; the
// player in a seat (1-4) of it, 0 for none or another seat; 1 when the
// player is staff.
const TableRecord *lobby_own_table();
int lobby_own_seat_player(int seat);
int lobby_is_staff(int player);
