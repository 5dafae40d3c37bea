// Window-free rules of the lobby, layout, viewer and training commands: the
// shared one-second guard of the classic-view and wide-layout switches, the
// window's place and style after a wide-layout switch, the face of the font
// commands, the training list's moves between deals and levels, the dummy's
// suit count, and the navigation controls a newly opened deal leaves enabled.
#pragma once

#include "table/rules/tbl_layout.h" // TblRect

// The classic-view and wide-layout switches share one guard: a switch less
// than one second after the last one (or after a blocked one) is refused.
// Returns true when the switch may run; last always moves to now.
bool tbl_layout_switch_allowed(double now, double *last);

// The wide layout needs a screen at least this wide.
enum { TBL_WIDE_MIN_SCREEN = 1024 };

// The window's normal-position rectangle after the wide-layout switch: the
// left edge is kept unless the new width would pass the screen's right edge;
// the height is caption + client + toolbar.
TblRect tbl_wide_normal_rect(TblRect old_rect, int screen_width, int width, int height, int caption,
                             int toolbar);
// The window keeps a maximize box after the switch only on screens higher
// than 600 (narrow layout) or 768 (wide layout) pixels.
bool tbl_wide_has_maximize_box(int screen_height, int wide);

// The FONT value and face name of commands 1112 (Arial), 1113 (Times New
// Roman) and 1147 (Verdana); under the Japanese interface every command
// counts as 1112 and the Japanese face is used.
struct TblFontChoice {
    int font;
    const char *face;
};
TblFontChoice tbl_font_choice(int command, int ui_language, const char *japanese_face);

// One move of the training list (1078 next, 1077 previous) within its five
// levels. position: the list position (-1 none), level 1..5, count: the
// number of deals of the current list. build(level, context) builds the list
// of a level and returns its number of deals.
struct TblTrainingPlace {
    int level;
    int position;
};
TblTrainingPlace tbl_training_move(TblTrainingPlace place, int count, bool next,
                                   int (*build)(int level, void *context), void *context);

// The number of suits in which the dummy holds or held a card: owners[suit]
// [rank] (suits 1-4, ranks 2-14) is the owning seat, negated once the card
// was played.
int tbl_dummy_suit_count(const int owners[5][15], int dummy_seat);

// The navigation controls of tbl_menu_state_deal_open, as (slot, enable)
// pairs in the order they are set; returns their number (at most 8).
struct TblNavSetting {
    int slot;
    int enable;
};
int tbl_deal_open_nav(int document_mode, int trick_number, int trick_position,
                      TblNavSetting out[8]);
