// What the server's lobby-table messages do to the lobby's model: tables
// created and closed, users joining and leaving (a host handing his table
// over, a teaching table ending for everybody, a lecture's audience
// leaving), the people counters by room and kind, and the count of shown
// tables. Window-free: every step that reaches a window, the link or the
// user's own table goes through LobbyTableEventHooks, in the order the
// steps happen; the program passes its real functions, tests pass recorders.
#pragma once

#include "core/srv_table_message.h"

struct TableRecord;

// The steps of a table message that reach beyond the model. A null entry
// does nothing (a null own_join takes nothing over, a null filter passes).
struct LobbyTableEventHooks {
    // One line of the session log, already formatted.
    void (*log_line)(const char *line);
    // First step of every table message: the initial load's last stage.
    void (*message_begins)();
    // The count of shown tables changed by a join or a leave: lobby rebuild.
    void (*shown_tables_changed)();
    // The player's pending request for permission to join the user's table
    // is dropped (he created a table or joined one).
    void (*drop_permission_request)(int player);
    // The user created a table: the own table's set-up.
    void (*own_table_created)(TableRecord *table);
    // The user joined a table: the own join's set-up; 1 when it took the
    // table list over (it counted the shown tables itself, and the order is
    // to be re-sorted).
    int (*own_join)(TableRecord *table);
    // Another user joined: the table's people changed (lobby repaint).
    void (*people_changed)(const TableRecord *table);
    // Another user joined the user's table (kibitzers, sound, the table's
    // movie and score for the newcomer).
    void (*joined_own_table)(const TableRecord *table, int user);
    // The table of host closed or ended: a wait for the host's permission
    // answer ends with a notice.
    void (*table_gone)(int host);
    // The user's own leave clean-up: close_form 1 when his table closed, 0
    // when he left a table.
    void (*own_left)(int close_form);
    // The teaching table the user was at ends (before it is removed).
    void (*teaching_table_ended)(const TableRecord *table);
    // The user's own teaching table ended (after it is removed).
    void (*own_teaching_table_closed)();
    // The host of the user's table changed while the user stays (caption).
    void (*own_table_host_changed)();
    // The people filter of the user list, and the change of a user's result
    // when he left a table (passed_before: his result while at it).
    int (*user_passes_filter)(int player);
    void (*user_filter_changed)(int player, int passed_before);
    // Another user left the user's table (kibitzers, sound, the notice
    // about a departed host).
    void (*left_own_table)(const TableRecord *table, int user, int was_host);
    // The user became the table's host in place of old_host.
    void (*became_host)(const TableRecord *table, int old_host);
    // A seat of the user's table was left by user (robot replacement,
    // dialogs, buttons).
    void (*own_seat_left)(const TableRecord *table, int seat, int user);
    // The leaver's chat lines at the user's table are marked for removal.
    void (*leaver_lines)(int user);
    // The user left a lecture's audience; another member left it.
    void (*own_lecture_left)();
    void (*lecture_member_left)(int user);
    // A wait for the leaver's permission answer ends with a notice.
    void (*leaver_permission)(int user);
};

// The host-left notice mark: 1 once the notice about the departed host of
// the user's table was shown; the own table's set-up clears it.
extern int g_lobby_host_left_notice;
// Users at tournament-room tables of team matches, and of pairs events.
extern int g_lobby_team_match_people, g_lobby_pairs_people;

// Applies one read table message; returns 1 when the display order must be
// re-sorted (the dispatcher's caller does it).
int lobby_apply_table_message(const SrvTableMessage &message, const LobbyTableEventHooks &hooks);

// The people counters of the table's room and kind by delta (+1 for a user
// joining, -1 for one leaving); the host is counted by the table list.
void lobby_count_table_user(const TableRecord *table, int delta);
// 1 when the lobby lists the table on the page it shows now.
int lobby_table_is_shown(const TableRecord *table);
// The players at the tables of a money room, by delta.
void lobby_money_room_people(int room, int delta);
// The players at a tournament-room table, by delta: the tournament's count
// and the team-match total (team matches) or the pairs total with the
// content pages' item counts ("p+" / "p-").
void lobby_count_tourney_people(const TableRecord *table, int delta);
