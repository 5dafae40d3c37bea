// The card cursor's keys without windows: when the arrow and editing keys
// move the cursor, how each key moves it through the hand (wrapping within a
// suit, stepping suits, the free slot of a freely edited deal, taking cards
// out), which card Enter, End and Home pick, and the card the broadcast
// operator's quick play takes. The window side (tbl_cursor_keys.cpp) plays
// the card and repaints.
#pragma once

// The keys, with the values of their virtual-key codes.
enum {
    TBL_CURSOR_BACK = 0x08,
    TBL_CURSOR_TAB = 0x09,
    TBL_CURSOR_ENTER = 0x0D,
    TBL_CURSOR_END = 0x23,
    TBL_CURSOR_HOME = 0x24,
    TBL_CURSOR_LEFT = 0x25,
    TBL_CURSOR_UP = 0x26,
    TBL_CURSOR_RIGHT = 0x27,
    TBL_CURSOR_DOWN = 0x28,
    TBL_CURSOR_DELETE = 0x2E,
};

// What the window knows and the rules cannot read.
struct TblCursorWindow {
    int window_exists = 0;       // the main window exists
    int question_box_open = 0;   // the lesson's "Question box" is open
    int table_shown = 0;         // the table view is shown (g_tbl_view_mode 0)
};

// Free editing: auction entry off in document mode 2 or 4; the cursor may
// rest on the free slot (rank 15), suits and seats change freely.
int tbl_cursor_free_editing();
// Must follow: the player holds the suit led to a trick already begun (not in
// document mode 4, nor in mode 2 without auction entry).
int tbl_cursor_must_follow();
// 1 when the cursor keys apply now (else the key goes on to the movie and
// problem keys).
int tbl_cursor_keys_apply(const TblCursorWindow &w);

// What the window side must do after tbl_cursor_key.
struct TblCursorResult {
    int changed = 0;      // seat, suit or rank changed: the selection change
    int old_player = 0;   // the player before the key
    int play = 0;         // 1: play the entry card for the seat on turn
};
// Runs the cursor-key steps for the key on g_prob_current_player,
// g_tbl_card_suit and g_tbl_card_rank (and, for Backspace and Delete in free
// editing, the card owners). The caller has checked tbl_cursor_keys_apply.
TblCursorResult tbl_cursor_key(int key, const TblCursorWindow &w);

// Operator quick play: the card the seat on turn plays with Enter (its
// lowest of the suit led) or Backspace (its highest), when the user hosts a
// teaching table (hosts_teaching_table) and operates a broadcast, in the play
// phase of a contract with no claim, past the trick's lead. Sets *suit and
// *rank and returns 1, else returns 0.
int tbl_quick_play_card(int key, int hosts_teaching_table, int *suit, int *rank);
