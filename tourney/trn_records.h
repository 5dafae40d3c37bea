// The tournament records as far as the lobby's table list keeps them: the
// id, the kind, the number of lobby tables that carry the id and the first
// two of those tables (a team match's two rooms). Window-free.
#pragma once

struct TableRecord;

struct TourneyRecord {
    int id;                       // tournament number, never 0
    int kind;                     // 0 individual, 1 pairs, 2 team match
    int table_count;              // lobby tables carrying this id
    TableRecord *team_tables[2];  // the first two of them (open room, closed room)
    TourneyRecord *next;
    int people;                   // users at its tables besides their hosts
    int user_state;               // the user's place in it: 2 registered, 0 none
    int scoring_flag;             // team match: 1 board-a-match, 0 IMPs
    char team_list[512];          // team match: team and player names joined by '~' (wire field 23)
};

// The tournament list, first to last.
extern TourneyRecord *g_trn_first, *g_trn_last;
// The record of a tournament number; null when none is known (or id is 0).
TourneyRecord *trn_find_tourney(int id);
