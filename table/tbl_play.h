// The rules behind playing a card with the mouse, without windows: which
// suits may be played, which card of which hand may be chosen, the card
// under a point, the forced card the autoplay takes, the card message and
// the "pc" tag, and where a point lies in the auction grid.
#pragma once

#include "core/srv_state.h" // the claim, undo and redeal records

#include <cstddef>

#include "table/rules/tbl_layout.h"

// Facts the rules need from beyond the window-free state, filled by the
// window side each time.
struct TblTurnFacts {
    int rotation_mode = -1;     // tbl_rotation_mode: 0 or more while play is under way
    int teaching_host = 0;      // the user hosts a teaching table
    int host_seated_on_turn = 0;// ... and sits at the seat on turn
    int declarer_held_by_other = 0; // the declarer's seat is another player's
    int play_done = 0;          // the tournament's play of the round is over
    int robot[5] = {};          // by seat 1-4: the seat is a robot's
};


// Suits a card may come from: all, or only the suit led when the seat on
// turn still holds it.
void tbl_playable_suits(int *from, int *to);
// The suit led to the current trick (1-4), 0 before its lead or after the last trick.
int tbl_suit_led();
// 1 when the card (held by its owner) may be chosen now.
int tbl_card_allowed(const TblTurnFacts &f, int suit, int rank);

// The card search of a press or hover probe at (x, y) over the card
// rectangles [suit 1-4][rank 2-14]: writes the new selection into
// g_tbl_card_suit / g_tbl_card_rank (rank 15 none).
struct TblCardSearch {
    int old_suit, old_rank;     // the selection before
    int hit;                    // an allowed card lies under the point
    TblRect hit_rect;           // its rectangle
    int lowered;                // the old selection was taken down
};
TblCardSearch tbl_search_card_at(const TblTurnFacts &f, const TblRect (*rects)[15], int x, int y);

// The card the autoplay may take for the seat on turn: at trick 13 its last
// card, after the lead of tricks 1-12 its only card of the suit led. 1 and
// the card when there is one (never for a void or a longer holding).
int tbl_forced_card(int *suit, int *rank);
// 1 when the autoplay applies to the seat on turn now.
int tbl_autoplay_wanted(const TblTurnFacts &f);

// MSG_PLAY_CARD: 7, 2, suit + 1, rank + 1, explanation ('|' as blank),
// NUL. Returns the length with the NUL, or 0 for a card outside the deck or
// too small a buffer.
int tbl_format_card_message(char *out, int size, int suit, int rank, const char *explanation);
// Appends "pc|%c%c|" (suit letter from " shdc", rank character) to text
// within size bytes; 0 when it does not fit (nothing written).
int tbl_append_card_tag(char *text, size_t size, int suit, int rank);

// Where a point lies in the auction grid. Display row r and column c, and
// the entry (round, position) whose bidder is position + 1 (5 read as 1).
struct TblGridHit {
    int r, c;           // display row and column; cell id r x 20 + c
    int round, position;
    int bidder;
    int usable;         // inside the grid below its header row, round 0-20, position 1-4
};
// left_seat: the seat shown at screen slot 2.
TblGridHit tbl_auction_grid_hit(const TblRect &grid, int row_height, int col_width, int first_row,
                                int left_seat, int start_seat, int x, int y);
