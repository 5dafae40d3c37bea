// The card slide's decisions without windows: whether a slide runs at all,
// the kind of a trick sweep, the step per frame and the frame-by-frame
// advance with its clamp at the target, the slot of a trick in the row of
// won tricks and the lowest row the frames may copy to the screen. The
// Win32 slide (tbl_card_anim.cpp) fills the facts and draws the frames.
#pragma once

#include "table/rules/tbl_layout.h"

// Slide kinds: 2 a played card (1 once prepared), 5 a card taken back, 3/4 a
// trick swept to the row of won tricks (upright / sideways back), 6/8 a trick
// taken back from it.
enum {
    TBL_SLIDE_CARD = 1,
    TBL_SLIDE_PLAYED = 2,
    TBL_SLIDE_GATHER_UPRIGHT = 3,
    TBL_SLIDE_GATHER_SIDEWAYS = 4,
    TBL_SLIDE_TAKE_BACK = 5,
    TBL_SLIDE_UNGATHER_UPRIGHT = 6,
    TBL_SLIDE_UNGATHER_SIDEWAYS = 8,
};

// The frame loop's bound: no slide draws more frames than this, whatever
// the geometry (a slide across the largest window takes a few hundred).
const int TBL_SLIDE_MAX_FRAMES = 1000;

bool tbl_slide_is_trick_kind(int kind);   // 3, 4, 6, 8
bool tbl_slide_is_sideways(int kind);     // 4, 8: the back lies across

// What the refusal reads, filled by the window side.
struct TblSlideFacts {
    int kind = 0;
    int problem_layout = 0;     // g_lobby_problem_layout
    int animate_cards = 1;      // g_cfg_animate_cards: 1 on, else off
    int rewinding = 0;          // a return to the start rewinds the movie
    int update_suppressed = 0;  // g_tbl_update_suppressed
    int replay_mode = 0;        // g_tbl_replay_mode: 2 fast replay
    int pictures = 1;           // g_cfg_pictures_of_cards
    int preloading = 0;         // g_movie_preloading
    int anim_suit = 0, anim_rank = 0; // the card in flight, 0 none
    int busy = 0;               // g_tbl_anim_busy: a slide already runs
    int online = 0, lobby_view = -1, table_not_own = 0;
};

enum TblSlideVerdict {
    TBL_SLIDE_RUN = 0,
    TBL_SLIDE_REFUSED = 1,      // no slide; the card in flight and busy are cleared
    TBL_SLIDE_REFUSED_KEEP = 2, // no slide; the flags stay as they are
};
TblSlideVerdict tbl_slide_refusal(const TblSlideFacts &f);

// The sweep kind of a trick: kind 1 gathers (3 upright, 4 sideways), kind 2
// takes back (6, 8); side when its winner is shown at the left or right.
int tbl_gather_slide_kind(int kind, int side);

// One slide's motion: the start, the target, the floating position and the
// step per frame on each axis.
struct TblSlideMotion {
    int target_x = 0, target_y = 0;
    double x = 0, y = 0;        // the floating position
    double step_x = 0, step_y = 0;
    int frames = 0;             // frames advanced so far
};
// The step length: 3 pixels for the card kinds, 4 for the trick kinds.
double tbl_slide_step_length(int kind);
// Starts a motion from (sx, sy) to (tx, ty) with step length s: each frame
// moves s pixels along the line; with no vertical difference the step is
// (s, 0) in the direction of the target.
TblSlideMotion tbl_slide_begin(int sx, int sy, int tx, int ty, double s);
// Advances one frame and writes the integer position (truncated). Returns 1
// when this is the last frame: the target was reached (the position is
// clamped to it) or the frame bound is hit (the position is then set to the
// target as well).
int tbl_slide_advance(TblSlideMotion &m, int *x, int *y);
// The number of frames a slide from (sx, sy) to (tx, ty) draws.
int tbl_slide_frame_count(int sx, int sy, int tx, int ty, double s);

// The x of the trick's slot in the row of won tricks: the row's left edge
// plus (trick - 1) x (71 / (6 - 2 x wide) + 1), 12 pixels narrow, 18 wide.
// A trick outside 1..13 is clamped into the row.
int tbl_trick_row_x(int row_left, int trick, int wide);
// The bottom the row of won tricks stands on (a card back's top is bottom
// - 5 - its height), the same one the table painter draws the row on.
int tbl_trick_row_bottom(const TblLayoutState &s);

// The lowest y (exclusive) the frames may copy to the screen.
struct TblSlideLimitFacts {
    int text_pane_on = 0, big_deal = -1, wide = 0, online = 0, maximized = 0;
    int client_height = 0, toolbar_height = 0, board_height = 0, board_bottom = 0;
    int trick_kind = 0;         // the slide sweeps a trick
    int deal_list_open = 0, document_mode = 0, contract_tricks = 0;
    int card_height = 96, card_step = 74, big_cards = 0;
};
int tbl_slide_bottom_limit(const TblSlideLimitFacts &f);
