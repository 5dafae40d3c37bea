// The movie interpreter: runs the deal-record text in g_lin_movie_text page
// by page and step by step into the deal state, pausing at step ends (pg,
// aq, lb, pa) and resuming where it stopped; stepping back restarts and
// replays to a target step without pausing. Window-free: what the window
// must do goes through the host callbacks (lin_host.h).
#pragma once

#include <cstddef>

// Where the movie text came from. Network text (server records, table
// chat, received content) may change the deal but never act outside it.
enum LinTextSource {
    LIN_SOURCE_LOCAL = 0,      // a file the user opened, a bundled book
    LIN_SOURCE_NETWORK = 1,
};
extern int g_lin_text_source;
// 1 while the next tag may choose the interface language (sl): the opener
// grants it to a file the user opened; every tag withdraws it.
extern int g_lin_language_allowed;

// Interpreter state.
extern int g_lin_card_mode;   // card display mode of tc (-1, 0, 1)
extern int g_lin_back_step;   // 1 during a back step outside a rewind
extern int g_lin_last_page, g_lin_paused_page, g_lin_resume_pos;
extern int g_lin_step_count, g_lin_page_steps[3000];
// Runs of the interpreter (lin_run_movie calls), counted so that a caller
// can tell whether a step ran it.
extern int g_lin_run_count;
extern int g_lin_target_step, g_lin_seek_state, g_lin_run_to_page_end;
extern int g_lin_pause_ms, g_lin_outcome;
extern int g_lin_step_calls, g_lin_step_cards, g_lin_unmarked_undos;
extern int g_lin_marker_count, g_lin_marker_step, g_lin_link_found, g_lin_link_board;
extern int g_lin_link_follows, g_lin_next_at_end;
extern int g_lin_free_play, g_lin_free_trick, g_lin_free_position;
extern int g_lin_view_seat, g_lin_hidden_seat, g_lin_marked_seat;
extern int g_lin_layout_hf, g_lin_layout_hb, g_lin_layout_wb, g_lin_layout_hq;
extern int g_lin_show_played, g_lin_ha_switch;
extern int g_lin_winner_highlight, g_lin_tu_switch, g_lin_fa_switch, g_lin_sr_switch;
extern int g_lin_tb_switch, g_lin_nl_switch, g_lin_frame_style;
extern int g_lin_variation_mode;
extern char g_lin_picture_name[100], g_lin_step_item[100], g_lin_expected_answer[100];
// 1 once a "bm" ran in the current run: its picture is shown anew after the
// run (or none, when it named none or a name that is refused).
extern int g_lin_picture_tag_ran;
extern char g_lin_question_arg[12000];
extern int g_lin_continue_shown;     // the continue button exists
extern char g_lin_continue_hotkey;
extern int g_lin_call_pos[20][5];    // text position of each call by round and seat
extern int g_lin_card_pos[14][5];    // text position of each card by trick and position
extern int g_lin_diagram_colour;     // preset 0-9 of the diagram background
extern int g_lin_deal_index;         // current deal of a problem list
extern char g_lin_link_name[30];     // checked file name of the last lf or lm
// The qx boards of the movie: the current one (-1 before the first marker)
// and, per board, the step count at its marker (its first stop is one more).
enum { LIN_MAX_BOARDS = 1000 };
extern int g_lin_board_index;
extern int g_lin_board_first_page[LIN_MAX_BOARDS];
// The step count at which board `board` begins (0 for no board or one past the table).
inline int lin_board_first_page(int board)
{
    return board >= 0 && board < LIN_MAX_BOARDS ? g_lin_board_first_page[board] : 0;
}

// Loads text as the movie (page 1 = all of it) with its source.
void lin_load_movie(const char *text, size_t length, int source);

void lin_reset_movie();
// Runs the loaded text: step < 1 restarts and replays to page -step, 1-1000
// runs page step, above 1000 resumes page step - 1000. source is the
// text's trust (LinTextSource): server text passes
// LIN_SOURCE_NETWORK, a file the user opened LIN_SOURCE_LOCAL, and a step
// of the text already loaded passes lin_loaded_source(). The source stays
// with the text for the steps that follow.
void lin_run_movie(int step, int source);
// The source of the text now loaded (the last run's or load's).
int lin_loaded_source();
void movie_continue();

// Executes one item whose argument stands in g_lin_tag_arg.
void lin_execute_tag(int on_last_page, int text_flag, int tag_number);

// Applies the view seat noted by sk (as after a run).
void lin_apply_pending_view_seat();

// Appends text to the commentary with the 11,999-character limit.
void lin_append_commentary(const char *text);

// Starts the question held in g_lin_tag_arg (the argument of an lb tag) and
// opens the question state of the table's question box.
void lin_start_question();
