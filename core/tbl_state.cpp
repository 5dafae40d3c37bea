// Table-window state read by window-free code. See tbl_state.h.
#include "core/tbl_state.h"

#include "core/tbl_contents.h"

#include "core/util_safety.h"

// Holds the table window's shared state as globals with their starting values. Hand visibility is
// private to this file, and its accessors, like those of the call explanations, check the indexes
// before touching the array, so a bad index reads a neutral answer and writes nothing.
int g_tbl_auction_first_row = 1, g_tbl_play_first_row = 1;
int g_tbl_shown_seat;
int g_tbl_auction_hover_cell = -1, g_tbl_pressed_call = -1, g_tbl_auction_click_cell = -1;
int g_tbl_card_suit, g_tbl_card_rank = 15;
int g_tbl_auction_counter;
int g_tbl_hand_end_state;
int g_tbl_balloon_kind = -1;
char g_tbl_caption_text[200];
char g_tbl_notice_text[50];
int g_tbl_deal_score, g_tbl_deal_score_set;
int g_tbl_skip_pauses;
int g_tbl_replaying;
int g_tbl_question_shown;
int g_tbl_own_action;
int g_tbl_replay_mode;
int g_tbl_saved_replay_mode;
int g_tbl_stepping_back;
int g_tbl_rewind_stop;
char g_tbl_link_target[100];
int g_tbl_closed_room;
int g_tbl_suit_length[5][5];
int g_tbl_auction_record[100];
int g_tbl_calls_done, g_tbl_calls_total;
int g_tbl_bidbox_open;
int g_tbl_call_alert;
int g_tbl_last_bid_level, g_tbl_last_bid_strain;
char g_tbl_call_explanations[21][5][200];
int g_tbl_movie_sd_flag;
const char *g_tbl_deal_set_text;
int g_tbl_deal_set_length;
int g_tbl_set_board_offsets[2][64];
int g_tbl_auction_rows_shown;
int g_tbl_followed_seat;
int g_tbl_user_entry_pending;
int g_tbl_board_end_steps;
int g_tbl_goto_end_countdown;
int g_deal_pairs_scoring;

int g_tbl_recording_play;

namespace {
int g_tbl_hand_visible[5] = {0, -1, 1, 1, 1}; // by seat; index 0 unused
}

static bool explanation_slot(int round, int col)
{
    // Rounds count from 0 but columns from 1, so column 0 is unused; a column of 5 would land in
    // the next round's row.
    return round >= 0 && round <= 20 && col >= 1 && col <= 4;
}

const char *tbl_call_explanation(int round, int col)
{
    // The pointer leads into the table itself, so a later write to the same round and column
    // changes the text the caller holds.
    return explanation_slot(round, col) ? g_tbl_call_explanations[round][col] : "";
}

void tbl_set_call_explanation(int round, int col, const char *text)
{
    if (explanation_slot(round, col))
        util_copy_text(g_tbl_call_explanations[round][col], sizeof g_tbl_call_explanations[round][col], text);
}

int tbl_hand_visible(int seat)
{
    // A bad seat answers 1, hidden, so a wrong index never turns a hand face up.
    return seat >= 1 && seat <= 4 ? g_tbl_hand_visible[seat] : 1;
}

void tbl_set_hand_visible(int seat, int value)
{
    if (seat >= 1 && seat <= 4)
        g_tbl_hand_visible[seat] = value;
}

void tbl_set_all_hands_visible(int value)
{
    for (int seat = 1; seat <= 4; seat++)
        g_tbl_hand_visible[seat] = value;
}

int g_tbl_entry_suit_typed;

char g_tbl_current_file[500];
int g_tbl_chapter;

// Relies on the member defaults: nothing hovered or pressed, and laid_out_count -1, which marks
// the page table as never built.
ContentsLayout g_tbl_contents_layout;
