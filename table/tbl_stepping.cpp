// Stepping through a loaded deal: start, back, stop, forward and end over a
// movie, a deal list, a problem played against the program or a match set,
// and the navigation buttons that follow the position.
//
// A movie's position is its step count (g_lin_step_count): the number of
// step ends (pg, aq, lb, pa) passed since its start, so the first stop is 1.
// A step back or a jump replays the movie from its start, without painting or
// pauses, to a target step (g_lin_target_step), where it pauses again.
#include "table/tbl_stepping.h"

#include "table/tbl_step_texts.h"

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "core/app_globals.h"
#include "core/app_services.h"
#include "core/app_utils.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/rules_board.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "movie/win/deal_opener.h"
#include "movie/lin_deal_state.h"
#include "movie/win/lin_host_win.h"
#include "movie/lin_interp.h"
#include "table/tbl_command_handlers.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_toolbar.h"
#include "tourney/trn_services.h"
#include "trainer/lesson_state.h"
#include "trainer/trainer_services.h"
#include "trainer/trainer_services_win.h"

int g_tbl_restart_whole_movie;
int g_tbl_restarting, g_tbl_fast_to_end;
int g_tbl_rewinding, g_tbl_rewind_text_hold, g_tbl_back_step_text;
int g_tbl_variation_sign = 1;
int g_tbl_contents_page, g_tbl_contents_last_page;

namespace {

enum { KIND_START = 0, KIND_BACK = 1, KIND_FORWARD = 3, KIND_END = 4 };

void show_board_caption();

bool is_movie()
{
    return g_trainer_document_mode == 2;
}

bool problem_play()
{
    return g_trainer_document_mode == 1;
}

bool match_building()
{
    return g_deal_match_building[0] == 1;
}

bool bidding_practice()
{
    return is_movie() && g_tbl_auction_entry_on == 1;
}

bool play_begun()
{
    return g_prob_trick_number > 1 || g_prob_trick_position > 1;
}

// The auction cursor stands at round 1 in the dealer's column (or before).
bool auction_at_start()
{
    return g_deal_auction_round == 0
           || (g_deal_auction_round == 1 && g_deal_auction_seat == g_deal_auction_start_seat);
}

bool round_one_has_call()
{
    for (int col = 1; col <= 4; col++) {
        AuctionCell c = deal_auction_cell(1, col);
        if (c.level || c.kind)
            return true;
    }
    return false;
}

// A stored card remains to be played: the next one lies within the line.
bool stored_cards_left()
{
    return g_prob_play_count >= 1 && g_prob_play_count <= g_deal_played_count;
}

bool recorded_calls_left()
{
    return g_tbl_calls_done >= 0 && g_tbl_calls_done < g_tbl_calls_total;
}

// The first stop of board `board` of the movie (the first stop of the
// movie when it has no boards).
int board_first_stop(int board)
{
    return board >= 0 ? lin_board_first_page(board) + 1 : 1;
}

// Replays the movie from its start, without painting or pauses, and pauses
// at step `target` (the first stop when target is below 1).
void replay_movie_to(int target)
{
    g_lin_target_step = target < 1 ? 1 : target;
    g_lin_step_count = 0;
    g_lin_run_to_page_end = 0;
    const int saved_mode = g_tbl_replay_mode;
    g_tbl_replay_mode = 2;
    g_tbl_skip_pauses = 1;
    lin_run_movie(g_lin_last_page > 1 ? -g_lin_last_page : -1, lin_loaded_source());
    g_tbl_skip_pauses = 0;
    g_lin_target_step = -1;
    g_tbl_replay_mode = saved_mode;
}

// What the prologue of every step does; true when the step is done (a book
// replay took it, or a contents page moved).
bool prologue(int kind)
{
    tbl_clear_hover_hint();
    if (tbl_replay_book_step(kind) == 1)
        return true;
    if (g_tbl_view_mode > 0) {
        switch (kind) {
        case KIND_START: g_tbl_contents_page = 0; break;
        case KIND_BACK:
            if (g_tbl_contents_page > 0)
                g_tbl_contents_page--;
            break;
        case KIND_FORWARD:
            if (g_tbl_contents_page < g_tbl_contents_last_page)
                g_tbl_contents_page++;
            break;
        case KIND_END: g_tbl_contents_page = g_tbl_contents_last_page; break;
        }
        tbl_request_repaint(1);
        return true;
    }
    tbl_end_trick_pause();
    tbl_close_step_question();
    return false;
}

// Problem play: the stored card for the current trick and position.
int stored_card_here()
{
    return deal_stored_card((g_prob_trick_number - 1) * 4 + g_prob_trick_position);
}

// What one step may change; a step that changes none of it did nothing.
struct StepMark {
    int calls_done, phase, board, room, play_count, trick, position;
    bool operator==(const StepMark &o) const
    {
        return calls_done == o.calls_done && phase == o.phase && board == o.board
               && room == o.room && play_count == o.play_count && trick == o.trick
               && position == o.position;
    }
};

StepMark step_mark()
{
    return StepMark{g_tbl_calls_done, g_deal_phase, g_deal_board, g_tbl_closed_room,
                    g_prob_play_count, g_prob_trick_number, g_prob_trick_position};
}

} // namespace

void tbl_close_step_question()
{
    if (!is_movie() || match_building() || g_srv_deal_state == 2)
        return;
    lesson_close_question_box();
    g_tbl_question_shown = 0;
    g_tbl_bidbox_open = 0;
    g_lesson_hover_choice = -1;
}

void tbl_step_forward()
{
    if (prologue(KIND_FORWARD))
        return;
    if (tbl_text_steps_on()) {
        // The next step of the problem's explanation.
        if (g_prob_current_text_step < g_prob_last_text_step)
            tbl_text_pane_goto_line(g_prob_current_text_step < 0 ? tbl_text_step_base()
                                                                 : g_prob_current_text_step + 1);
        return;
    }
    if (g_lin_resume_pos > 0 && g_srv_deal_state == 0) {
        // A movie paused mid-way goes on to its next stop.
        movie_continue_and_update();
        if (g_lin_resume_pos == 0 && g_net_online == 1 && g_lobby_view == 0 && g_lin_run_state != 3)
            lin_run_movie(-1, lin_loaded_source());
        tbl_update_nav_buttons();
        show_board_caption();
        if (g_lobby_problem_layout == 1)
            tbl_request_repaint(0);
        else if (g_app_bubble_prompt && g_tbl_main_window) {
            RECT client;
            GetClientRect(g_tbl_main_window, &client);
            RECT strip = {0, g_tbl_board_bottom, client.right, client.bottom - g_tbl_toolbar_height};
            if (g_tbl_text_pane_on)
                strip.right -= GetSystemMetrics(SM_CXVSCROLL) + 2;
            InvalidateRect(g_tbl_main_window, &strip, FALSE);
        }
        return;
    }
    if (problem_play() && !g_tbl_text_pane_on && g_tbl_deal_list_level > 0 && g_prob_line_present
        && !g_prob_line_stopped) {
        int seat = g_prob_seat_on_turn;
        if (tbl_hand_visible(seat) == -1) {
            int code = stored_card_here();
            if (code > 0) {
                g_tbl_card_suit = code / 20;
                g_tbl_card_rank = code % 20;
                g_prob_current_player = prob_card_owner(g_tbl_card_suit, g_tbl_card_rank);
                prob_play_card();
            }
        } else if (g_tbl_main_window) {
            SendMessageA(g_tbl_main_window, TBL_MSG_COMPUTER_PLAY, 0, 0);
        }
    } else if (g_prob_deal_list_open == 1 && g_lin_run_state != 2) {
        if (g_tbl_goto_end_countdown == 0)
            tbl_enable_nav_button(1, 1);
        if (is_movie() && app_variation_has_branch()) {
            bool exhausted = g_deal_phase == 3 ? !stored_cards_left() : !recorded_calls_left();
            if (exhausted) {
                app_variation_step_to_node(1);
                g_tbl_variation_sign = -1;
                g_lin_target_step = -1;
            }
        }
        const StepMark before = step_mark();
        // A call step with auction entry keeps the step text of the node it
        // leaves and shows the text of the node it reaches (a branch it
        // enters restarts that branch's part).
        const bool step_text = is_movie() && g_tbl_auction_entry_on;
        const int value_before = app_variation_current_value();
        tbl_play_next_event();
        if (step_text && g_tbl_calls_done != before.calls_done) {
            tbl_store_annotation_edit(value_before);
            tbl_show_step_annotation(app_variation_current_value() * g_tbl_variation_sign);
        }
        g_tbl_variation_sign = 1;
        // A step that entered nothing ends a forward run: the list is used up.
        if (step_mark() == before)
            g_lin_stop_request = 1;
    } else {
        g_lin_run_state = 0;
        // Nothing else is loaded to step through: a forward run ends here.
        g_lin_stop_request = 1;
    }

    if (match_building()) {
        // One step completes the trick, or shows the whole recorded auction.
        if (g_deal_phase == 3) {
            if (stored_cards_left() && g_prob_trick_position >= 2 && g_prob_trick_position <= 4)
                tbl_step_forward();
        } else if (recorded_calls_left()) {
            tbl_step_forward();
        }
    }
    show_board_caption();
}

void tbl_step_back()
{
    tbl_clear_hover_hint();
    if (tbl_replay_book_step(KIND_BACK) == 1)
        return;
    if (g_tbl_view_mode > 0) {
        if (g_tbl_contents_page > 0)
            g_tbl_contents_page--;
        tbl_request_repaint(1);
        return;
    }
    if (tbl_text_steps_on() && (g_trainer_document_mode != 1 || g_prob_current_text_step > 0)) {
        // The step before in the problem's explanation; in a played problem
        // the first step of the explanation goes back no further (the table
        // of the play is step 0: back from there takes back a card).
        tbl_end_trick_pause();
        if (g_prob_current_text_step > tbl_text_step_base())
            tbl_text_pane_goto_line(g_prob_current_text_step - 1);
        return;
    }
    if (g_net_online == 1 && g_lobby_view == 0 && g_lin_step_count == 1) {
        tbl_go_to_end();
        return;
    }
    const StepMark entry = step_mark();
    const int position = g_prob_trick_position;
    g_tbl_stepping_back = 1;
    const int card_mode = g_lin_card_mode;
    g_lin_card_mode = 0;
    tbl_end_trick_pause();
    g_lin_card_mode = card_mode;
    if (position < 5)
        prob_auto_play_tick();
    if (problem_play() && (g_prob_contract_made || g_prob_line_failed)) {
        g_prob_contract_made = g_prob_line_failed = 0;
        tbl_request_repaint(0);
    }
    if (!g_tbl_rewind_text_hold)
        g_tbl_back_step_text = 1;
    tbl_close_step_question();

    bool replayed = false;
    const bool free_play_at_mark = !g_lin_free_play
                                   || (g_prob_trick_number == g_lin_free_trick
                                       && g_prob_trick_position == g_lin_free_position);
    if (is_movie() && g_lin_step_count > 1 && g_srv_deal_state == 0 && free_play_at_mark
        && !(g_prob_deal_list_open && g_tbl_rewinding && !auction_at_start())) {
        // One stop back: the movie is replayed to the stop before this one.
        replay_movie_to(g_lin_step_count - 1);
        g_tbl_stepping_back = 0;
        g_tbl_replay_mode = 0;
        tbl_update_nav_buttons();
        show_board_caption();
        tbl_request_repaint(0);
        replayed = true;
    } else if (g_lobby_problem_active == 1 && is_movie() && g_lobby_deal_index > 0
               && g_lin_step_count <= 1 && !g_lin_free_play
               && (!g_prob_deal_list_open || auction_at_start())) {
        // Before the first stop of a lesson deal: the previous one, at its end.
        book_previous_chapter();
        app_play_forward_to_stop();
        replayed = true;
    } else if (g_deal_hand_result_replay || bidding_practice()) {
        if (g_tbl_followed_seat > 0)
            for (int seat = 1; seat <= 4; seat++)
                if (seat != g_prob_dummy_seat && seat != g_tbl_followed_seat)
                    tbl_set_hand_visible(seat, 1);
        tbl_enable_nav_button(3, 1);
        tbl_enable_nav_button(4, 1);
    }

    if (!replayed) {
        if (!g_tbl_rewinding)
            g_lin_back_step = 1;
        if (g_deal_hand_result_replay && g_deal_played_count == 0)
            g_prob_play_count = 1;
        const bool take_call = (g_deal_hand_result_replay && g_prob_play_count == 1)
                               || (bidding_practice() && g_prob_trick_number == 1
                                   && g_prob_trick_position == 1);
        if (take_call) {
            prob_undo_call();
        } else if (g_lin_free_play || g_prob_trick_number > 1 || g_prob_trick_position > 2
                   || (g_prob_trick_position == 2
                       && (g_deal_hand_result_replay || bidding_practice()))) {
            prob_undo_card();
        }
        g_lin_back_step = 0;
        if (is_movie())
            tbl_update_nav_buttons();
    }
    if (!g_lobby_news_window)
        lesson_focus_answer_control();
    g_tbl_stepping_back = 0;
    g_tbl_back_step_text = 0;

    if (match_building()) {
        // One step back removes the whole trick, or the whole auction.
        // A step that took nothing back ends the repetition.
        if (!(step_mark() == entry) && (g_deal_phase == 3 ? g_prob_trick_position > 1 : !auction_at_start()))
            tbl_step_back();
    }
    g_tbl_entry_suit_typed = 0;
}

void tbl_go_to_start()
{
    if (g_prob_has_text) {
        // The problem's own text: the item is opened again from its start.
        if (problem_play() && g_tbl_trainer_user_id[0] && !g_app_bubble_prompt
            && g_lobby_problem_active != 1)
            deal_write_play_line();
        g_app_bubble_prompt = 0;
        g_prob_has_text = 0;
        if (g_tbl_main_window)
            KillTimer(g_tbl_main_window, 5);
        if (g_lobby_view == -5)
            movie_open_file();
        else
            tbl_select_trainer_deal(g_lobby_deal_index);
        return;
    }
    if (prologue(KIND_START))
        return;
    if (tbl_text_steps_on() && g_trainer_document_mode == 4) {
        // The first step of the text document.
        tbl_text_pane_goto_line(0);
        return;
    }
    if (problem_play() && g_prob_current_text_step > 0) {
        // The explanation showed its own diagrams: the table of the play
        // comes back before the play is taken back, and its first words.
        tbl_restore_play_display();
        g_prob_current_text_step = 0;
        tbl_show_text_step();
    }

    if (is_movie() && !g_prob_deal_list_open) {
        // The first stop of this board, or of the board before when this is
        // its first stop; the first stop of the movie for a restart.
        int board = g_lin_board_index;
        if (!g_tbl_restart_whole_movie && board > 0 && g_lin_step_count <= board_first_stop(board))
            board--;
        const int target = g_tbl_restart_whole_movie ? 1 : board_first_stop(board);
        const int sheet_was_shown = g_match_score_sheet_shown;
        g_tbl_replaying = 1;
        g_tbl_restarting = 1;
        replay_movie_to(target);
        g_tbl_replaying = 0;
        g_tbl_restarting = 0;
        g_tbl_update_deferred = 1;
        if (sheet_was_shown && !g_match_score_sheet_shown && g_rules_board_remap_on) {
            tbl_update_match_buttons();
            tbl_update_board_buttons();
        }
        g_tbl_update_deferred = 0;
        tbl_update_nav_buttons();
        show_board_caption();
        tbl_request_repaint(1);
        return;
    }

    const int position = g_prob_trick_position;
    g_tbl_stepping_back = 1;
    tbl_end_trick_pause();
    g_tbl_stepping_back = 0;
    if (position < 5)
        prob_auto_play_tick();

    if (g_prob_deal_list_open && is_movie()) {
        // A deal list is wound back one step at a time to its start.
        if (g_tbl_main_window)
            g_tbl_rewinding = 1;
        g_tbl_rewind_text_hold = 1;
        for (int guard = 0; guard < 200; guard++) {
            const bool at_start = (g_srv_deal_state != 0 || g_lesson_current_question <= 0)
                                  && g_prob_trick_number == 1 && g_prob_trick_position == 1
                                  && g_lin_step_count <= 1 && auction_at_start();
            if (g_tbl_rewind_stop || at_start)
                break;
            g_tbl_rewind_stop = 0;
            StepMark before = step_mark();
            tbl_step_back();
            if (step_mark() == before)
                break;      // nothing more to take back
        }
        g_tbl_rewinding = g_tbl_rewind_text_hold = g_tbl_rewind_stop = 0;
        g_lin_target_step = -1;
        if (g_tbl_auction_entry_on)
            tbl_open_annotation_window();
        if (!match_building())
            app_variation_pick_hook(0);
        tbl_update_nav_buttons();
        if (g_tbl_main_window)
            tbl_request_repaint(1);
        return;
    }

    if (problem_play()) {
        // The script stays; the nodes the play added beyond it go as their
        // cards are taken back.
        const int rewinding = g_tbl_rewinding;
        g_tbl_rewinding = 1;
        prob_take_back_all();
        g_tbl_rewinding = rewinding;
    }
    // Problem play, or a deal list outside a movie.
    if (play_begun() || problem_play() || g_srv_deal_state == 1) {
        if (problem_play() && g_tbl_deal_list_level > 0 && g_tbl_trainer_user_id[0]
            && g_lobby_problem_active != 1)
            deal_write_play_line();
        g_prob_trick_number = g_prob_trick_position = 1;
    }
    if (problem_play()) {
        tbl_set_hand_visible(1, -1);
        for (int seat = 2; seat <= 4; seat++)
            tbl_set_hand_visible(seat, 1);
    }
    g_tbl_bidbox_open = 0;
    lesson_close_question_box();
    g_tbl_question_shown = 0;
    if (!problem_play()) {
        prob_free_play_tree(g_prob_play_tree);
        g_prob_play_tree = nullptr;
    }
    prob_reset_play();
    if (round_one_has_call())
        tbl_create_auction_window();
    res_clear_hover_marks();
    if (!(g_lobby_problem_active == 1 && problem_play()))
        tbl_menu_state_deal_open();
    deal_read_play_line();
    if (problem_play()) {
        g_prob_seat_on_turn = 2;
        tbl_request_repaint(1);
    }
    if (g_tbl_main_window)
        SendMessageA(g_tbl_main_window, TBL_MSG_COMPUTER_PLAY, 0, 0);
    lesson_focus_answer_control();
}

void tbl_go_to_end()
{
    if (prologue(KIND_END))
        return;
    if (tbl_text_steps_on()) {
        // The last step of the problem's explanation.
        tbl_text_pane_goto_line(g_prob_last_text_step);
        return;
    }
    if (g_srv_deal_state > 0 || match_building()) {
        // Every recorded event up to the end. The events record calls but
        // play no cards, so the run ends as soon as a step changes nothing.
        g_tbl_replay_mode = 1;
        while (recorded_calls_left() || stored_cards_left()) {
            StepMark before = step_mark();
            tbl_play_next_event();
            if (step_mark() == before)
                break;
        }
        g_tbl_replay_mode = 0;
        show_board_caption();
        tbl_request_repaint(1);
    } else if (is_movie()) {
        app_play_forward_to_stop();
        if (g_rules_board_remap_on) {
            tbl_step_back();
            tbl_enable_nav_button(3, 0);
            tbl_enable_nav_button(4, 0);
        }
        if (g_net_online == 1 && g_lobby_view == 0)
            tbl_step_back();
        tbl_update_nav_buttons();
        show_board_caption();
        tbl_request_repaint(1);
    } else if (problem_play() && !g_tbl_text_pane_on) {
        g_tbl_replay_mode = 2;
        g_tbl_fast_to_end = 1;
        for (int guard = 0; guard < 60 && !g_prob_line_stopped && stored_card_here() > 0; guard++) {
            StepMark before = step_mark();
            tbl_step_forward();
            tbl_end_trick_pause();
            if (step_mark() == before)
                break;
        }
        g_tbl_replay_mode = 0;
        g_tbl_fast_to_end = 0;
        tbl_request_repaint(1);
    } else {
        // An automatic run: only stop stays enabled until it ends.
        tbl_enable_nav_button(0, 0);
        tbl_enable_nav_button(1, 0);
        tbl_enable_nav_button(3, 0);
        tbl_enable_nav_button(4, 0);
        tbl_enable_nav_button(2, 1);
        if (bidding_practice())
            lesson_close_question_box();
        g_tbl_question_shown = 0;
        g_tbl_goto_end_countdown = 1;
        tbl_play_next_event();
    }
    lesson_focus_answer_control();
}

void tbl_stop_stepping()
{
    tbl_end_trick_pause();
    tbl_enable_nav_button(2, 0);
    tbl_enable_nav_button(3, 1);
    tbl_enable_nav_button(4, 1);
    const int begun = play_begun() || !auction_at_start();
    tbl_enable_nav_button(0, begun);
    tbl_enable_nav_button(1, begun);
    if (bidding_practice() && g_srv_deal_state == 2 && g_deal_phase < 3)
        lesson_ask_bid_question(g_prob_seat_on_turn);
    g_tbl_goto_end_countdown = 0;
    lesson_focus_answer_control();
}

// CORVANE_LEAST_FORM: the replay of a problem chapter or a content item by reopening it is not built; the ordinary step applies
int tbl_replay_book_step(int)
{
    return 0;
}

void tbl_problem_escape()
{
    tbl_end_trick_pause();
    prob_auto_play_tick();
    prob_finish_deal_verdict();
    lesson_focus_answer_control();
}

// ---- navigation buttons ------------------------------------------------------

namespace {

const int k_nav_commands[6] = {CMD_GO_TO_START, CMD_STEP_BACK, CMD_STOP_REPLAY,
                               CMD_STEP_FORWARD, CMD_GO_TO_END, CMD_GO_TO_MOVIE_START};

// More of this board follows the paused page: the next item is not qx.
bool more_of_board_follows()
{
    const char *text = g_lin_movie_text;
    for (int i = g_lin_resume_pos; i >= 0 && i < LIN_MOVIE_TEXT_SIZE && text[i]; i++) {
        if (text[i] != '|')
            continue;
        if (i < 2)
            return true;
        char a = text[i - 2], b = text[i - 1];
        return !((a == 'q' || a == 'Q') && (b == 'x' || b == 'X'));
    }
    return false;
}

bool page_after_board_start()
{
    return g_lin_board_index >= 0 && g_lin_step_count > board_first_stop(g_lin_board_index);
}

} // namespace

void tbl_enable_nav_button(int slot, int enable)
{
    if (!g_tbl_main_window || slot < 0 || slot > 5)
        return;
    if (g_prob_has_text && g_app_bubble_prompt)
        enable = slot == 0 ? 1 : 0;
    HWND bar = g_tbl_toolbar_window;
    if (!bar)
        return;
    const int command = k_nav_commands[slot];
    if (SendMessageA(bar, TB_ISBUTTONHIDDEN, (WPARAM)command, 0))
        return;
    SendMessageA(bar, TB_SETSTATE, (WPARAM)command, MAKELONG(enable == 1 ? TBSTATE_ENABLED : 0, 0));
}

void tbl_update_nav_buttons()
{
    if (g_prob_has_text) {
        tbl_update_contents_buttons();
        return;
    }
    const bool explanation = tbl_text_steps_on() != 0;
    if (explanation && (g_trainer_document_mode != 1 || g_prob_current_text_step > 0)) {
        tbl_update_text_nav_buttons();
        return;
    }
    if (g_tbl_replay_mode == 0)
        tbl_update_robot_finish_button();
    if (g_tbl_goto_end_countdown != 0 || g_trainer_document_mode == 4)
        return;
    tbl_enable_nav_button(2, 0);

    const bool lesson = g_lobby_problem_active == 1;
    const bool past_start = !is_movie() || (g_tbl_calls_done > 0 && !g_prob_deal_list_open)
                            || (g_lin_step_count > 1
                                && (!g_rules_board_remap_on || page_after_board_start()));
    if (past_start) {
        tbl_enable_nav_button(1, 1);
        tbl_enable_nav_button(5, 1);
        bool start = true;
        if (lesson)
            start = is_movie() && g_lin_board_count > 0
                    && (g_lin_board_index > 1 || page_after_board_start());
        tbl_enable_nav_button(0, start);
    } else {
        tbl_enable_nav_button(1, lesson && is_movie() && g_lobby_deal_index > 0
                                     && !lobby_item_or_page_open());
        tbl_enable_nav_button(0, 0);
        tbl_enable_nav_button(5, 0);
    }

    const bool remap = g_rules_board_remap_on == 1;
    const bool paused = g_lin_resume_pos > 0;
    // In a match the boards are chosen by the board and room commands, so a
    // step never runs from one board into the next; a page before the first
    // board (the match's header) is no board, and steps into the first.
    const bool before_first_board = g_lin_board_index < 0;
    const bool board_goes_on = !(remap && paused) || more_of_board_follows() || before_first_board;
    const bool link = g_lin_link_follows != 0;
    const bool has_window = g_tbl_main_window != nullptr;
    const int reached = g_lin_last_page >= 1 && g_lin_last_page < 3000 ? g_lin_page_steps[g_lin_last_page] : 0;
    const bool below_reached = g_lin_step_count < reached;
    const bool play_no_contract = g_deal_phase == 3 && g_deal_contract_tricks < 7;
    bool forward = false;
    if (board_goes_on && !g_tbl_auction_entry_on && !link)
        forward = (has_window && ((g_prob_deal_list_open && stored_cards_left()) || play_no_contract))
                  || (recorded_calls_left() && has_window) || below_reached || paused;
    if (!forward && g_tbl_auction_entry_on && !link)
        forward = (recorded_calls_left() && !remap) || below_reached || (paused && !remap)
                  || app_variation_has_branch() || (g_deal_phase == 3 && stored_cards_left() && !remap);
    if (forward) {
        tbl_enable_nav_button(3, 1);
        const bool last_board = (is_movie() || problem_play()) && !remap && !match_building()
                                && g_lin_board_index >= 0 && g_lin_board_index + 1 >= g_lin_board_count;
        tbl_enable_nav_button(4, !last_board || paused || below_reached);
    } else {
        tbl_enable_nav_button(3, lesson && (problem_play()
                                            || (is_movie() && g_lobby_deal_index < g_lobby_deal_count - 1
                                                && link)));
        tbl_enable_nav_button(4, lesson && problem_play() && g_lin_board_index < g_lin_board_count);
    }
    if (explanation) {
        // The verdict is given: forward and end lead into the explanation.
        tbl_enable_nav_button(3, 1);
        tbl_enable_nav_button(4, 1);
    }
}

void tbl_update_text_nav_buttons()
{
    const int base = problem_play() ? 1 : 0;
    const bool at_base = g_prob_current_text_step == base;
    tbl_enable_nav_button(0, !at_base || problem_play());
    tbl_enable_nav_button(1, !at_base);
    tbl_enable_nav_button(2, g_lesson_return_file[0] != 0);
    const bool at_last = g_prob_current_text_step == g_prob_last_text_step;
    tbl_enable_nav_button(3, !at_last);
    tbl_enable_nav_button(4, !at_last);
}

namespace {

// The main window's caption names the open file and the board shown. A
// book's chapter (a problem or lesson deal in play) keeps the caption of
// the book and chapter that opening it set; a contents page (the book's, or
// the trainer's with its demonstration movie running) keeps its title.
void show_board_caption()
{
    if (!g_tbl_main_window || g_lobby_view == -4 || g_lobby_problem_active)
        return;
    if (g_tbl_view_mode == 1 || g_tbl_view_mode == 2)
        return;
    char caption[300];
    const char *file = g_tbl_current_file;
    const char *slash = strrchr(file, '\\');
    if (!slash)
        slash = strrchr(file, '/');
    const char *name = slash ? slash + 1 : file;
    const char *board = g_lin_header_count > 0 ? g_lin_header_lines[0] : "";
    if (name[0] && board[0])
        snprintf(caption, sizeof caption, "Movola - %s - %s", name, board);
    else if (name[0] || board[0])
        snprintf(caption, sizeof caption, "Movola - %s", name[0] ? name : board);
    else
        snprintf(caption, sizeof caption, "Movola");
    SetWindowTextA(g_tbl_main_window, caption);
}

} // namespace

void tbl_update_board_caption()
{
    if (!g_tbl_main_window)
        tbl_create_main_window();
    show_board_caption();
}
