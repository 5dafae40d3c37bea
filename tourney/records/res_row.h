// One result of a board as every table of results keeps it: the field's
// rows, the rooms of a match and the movie window's board set.
// Seats 1 South, 2 West, 3 North, 4 East; strains 0 NT, 1 S, 2 H, 3 D, 4 C.
#pragma once

#include <cstring>

enum {
    RES_NAME_SIZE = 11, // 10 characters and NUL
};

// One result of a board; the same layout in every table of results.
struct ResultRow {
    char names[5][RES_NAME_SIZE]; // [0] the result text; [1..4] the players of seats 1-4
    int strain;                   // -1 no result yet
    int level;                    // 1-7; 0 passed out or averaged
    int declarer;                 // 0 none
    int doubling;                 // 0, 2 doubled, 4 redoubled
    int tricks;                   // taken by declarer
    int score;                    // duplicate score from North-South's view
    char *movie_text;             // per-room tables only: that room's deal text (owned), null none
    float ns_result, ew_result;   // against the field: matchpoint percent or IMPs
};

// A row with no result: strain -1, everything else empty. The row's text
// is not freed here: its owner frees it first.
inline void res_clear_row(ResultRow &row)
{
    memset(&row, 0, sizeof row);
    row.strain = -1;
}
