// Who may talk to whom around a tournament, and who directs one. Window-free:
// the caller gathers the facts from the lobby's records.
#pragma once

struct TourneyRecord;

// What the chat rule needs to know about the own user and the other one.
// Roles are those of trn_user_tourney_table_role: 2 seated at a tournament
// table, 1 at one without a seat, 0 elsewhere.
struct TrnChatFacts {
    bool is_self = false;                        // the other user is the own user
    bool is_robot = false;                       // the other user is a robot
    const TourneyRecord *user_tourney = nullptr; // the event of the table the other user is at
    const TourneyRecord *current = nullptr;      // the event whose page the user entered
    bool own_hosts_current = false;              // the own name is the current event's host
    bool own_hosts_user_tourney = false;         // the own name is user_tourney's host
    int own_role = 0;
    int user_role = 0;
    int own_status = 0;                          // first status digit, 2 staff
    int user_status = 0;
    bool user_at_own_table = false;
    bool user_is_partner = false;                // in the seat opposite the own one
    int partner_chat_allowed = 0;                // trn_partner_chat_rule
};

// 1 when the own user may chat with the other one; the first rule that
// applies decides.
int trn_chat_permission(const TrnChatFacts &facts);

// 1 when partners may talk at the own table: the current event is not a team
// match, the own user is seated and the board's play is over.
int trn_partner_chat_rule(const TourneyRecord *current, int own_seat);

// 1 when the name is the event's host or one of its '~'-separated directors
// (case-insensitive; the list is read for at most 300 characters, each name
// for at most 10).
int trn_name_directs_tourney(const TourneyRecord *tourney, const char *name);
