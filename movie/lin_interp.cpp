// The movie interpreter: reset, run, continue. See lin_interp.h. A run
// scans the pages of g_lin_movie_text item by item, hands each item to
// lin_execute_tag and stops at the first step end of the last page (unless
// replaying to a target step, recording or seeking); what the window must do
// after the run goes to the host.
#include "movie/lin_interp.h"

#include <cstdlib>
#include <cstring>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/deal_in_play.h"
#include "movie/deal_open.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_format.h"
#include "movie/lin_host.h"
#include "movie/lin_match.h"
#include "settings/cfg_language.h"

// Turns the movie text into deal state one item at a time and decides where a run stops.
// lin_run_movie decodes a step number into a range of pages, executes their tags through
// lin_execute_tag, and on the last page stops at a step end, leaving g_lin_resume_pos and
// g_lin_paused_page for movie_continue. The globals below carry that position, the step counts and
// the display switches from run to run, so lin_reset_movie must clear them before another movie is
// run. Window work such as pictures, questions, the continue button and timers is held back until
// the page loop has ended.
int g_lin_text_source = LIN_SOURCE_NETWORK;
int g_lin_card_mode, g_lin_back_step;
int g_lin_language_allowed;

// A resume position of 0 means there is nothing to resume, so the next run starts its page from
// the top.
int g_lin_last_page = -1, g_lin_paused_page, g_lin_resume_pos;
// g_lin_page_steps holds the highest step count reached so far on each page. It only grows until
// lin_reset_movie clears it.
int g_lin_step_count, g_lin_page_steps[3000];
int g_lin_run_count;
// A target step of -1 means no target. A seek is started with state 1; the run changes it to 2
// when it meets an lf, or to 3 when the last page is read to its end.
int g_lin_target_step = -1, g_lin_seek_state, g_lin_run_to_page_end;
int g_lin_pause_ms, g_lin_outcome = -1;
int g_lin_step_calls, g_lin_step_cards, g_lin_unmarked_undos;
int g_lin_marker_count, g_lin_marker_step, g_lin_link_found, g_lin_link_board = -1;
int g_lin_link_follows, g_lin_next_at_end;
int g_lin_free_play, g_lin_free_trick, g_lin_free_position;
int g_lin_view_seat, g_lin_hidden_seat, g_lin_marked_seat;
int g_lin_layout_hf = 25, g_lin_layout_hb, g_lin_layout_wb, g_lin_layout_hq = 26;
int g_lin_show_played, g_lin_ha_switch = -1;
int g_lin_winner_highlight, g_lin_tu_switch, g_lin_fa_switch, g_lin_sr_switch;
int g_lin_tb_switch, g_lin_nl_switch, g_lin_frame_style;
int g_lin_variation_mode;
char g_lin_picture_name[100], g_lin_step_item[100], g_lin_expected_answer[100];
int g_lin_picture_tag_ran;
// Shared by three step ends: the lb question, the aq button caption and the pa seconds are all
// read from here after the run.
char g_lin_question_arg[12000];
int g_lin_continue_shown;
char g_lin_continue_hotkey;
// Indexed directly by round 1-19 and seat 1-4, so record_position never writes row 0 or column 0.
// The card table below works the same way with tricks 1-13.
int g_lin_call_pos[20][5];
int g_lin_card_pos[14][5];
int g_lin_diagram_colour;
int g_lin_deal_index;
char g_lin_link_name[30];
int g_lin_board_index = -1;
int g_lin_board_first_page[LIN_MAX_BOARDS];

// Tells which tags count as a step. An lf is not among them: it can stop a run on the last page,
// but it does not raise g_lin_step_count.
static bool is_step_end(int tag)
{
    return tag == LIN_PG || tag == LIN_AQ || tag == LIN_LB || tag == LIN_PA;
}

void lin_load_movie(const char *text, size_t length, int source)
{
    // The length is compared as size_t before it is narrowed to int, so a huge length is cut to
    // the buffer size instead of turning negative.
    lin_set_movie_text(text, length > (size_t)LIN_MOVIE_TEXT_SIZE ? LIN_MOVIE_TEXT_SIZE : (int)length);
    // Any value other than LIN_SOURCE_LOCAL counts as network text.
    g_lin_text_source = source == LIN_SOURCE_LOCAL ? LIN_SOURCE_LOCAL : LIN_SOURCE_NETWORK;
}

// Page n spans from its start to the next page's start, or to the text's end.
static void page_bounds(int page, size_t *start, size_t *end)
{
    size_t len = (size_t)(g_app_text_length > 0 ? g_app_text_length : 0);
    // Page 1 starts at 0 whatever the table holds. For example, with 500 characters, page 2 at 200
    // and no entry for page 3, page 1 is 0-200 and page 2 is 200-500.
    size_t s = page == 1 ? 0 : (size_t)(g_lin_page_pos[page] > 0 ? g_lin_page_pos[page] : 0);
    size_t e = len;
    // A next-page entry that does not lie beyond this page's start is taken as no entry, and the
    // page then runs to the end of the text.
    if (page + 1 < LIN_MAX_PAGES && g_lin_page_pos[page + 1] > (int)s)
        e = (size_t)g_lin_page_pos[page + 1];
    if (e > len)
        e = len;
    // A start beyond the text gives an empty page, so the scan never begins past the end.
    if (s > e)
        s = e;
    *start = s;
    *end = e;
}

void lin_reset_movie()
{
    g_lin_diagram_colour = g_lobby_problem_active ? g_lin_deal_index % 10 : rand() % 10;
    // The remainder keeps the sign of the deal index: -3 % 10 is -3, which becomes preset 3.
    if (g_lin_diagram_colour < 0)
        g_lin_diagram_colour = -g_lin_diagram_colour;
    g_app_bubble_prompt = 0;
    g_lin_free_play = 0;
    g_lin_it_seen = 0;
    lin_fill_tag_table();
    g_lin_tb_switch = g_lin_sr_switch = g_lin_frame_style = g_lin_fa_switch = 0;
    // The card display and the trick box's left part of the last movie
    // never carry over to the next.
    g_lin_tc_show = g_lin_card_mode = g_lin_tc_second_mode = 0;
    g_lin_cq_colour = 0;
    g_lin_picture_name[0] = 0;
    g_lin_movie_title[0] = 0;
    g_lin_vul_hidden = 0;
    // A record names its players again with pn: an earlier record's names
    // never stand at a deal that gives none.
    g_lin_names_on = 0;
    g_lin_header_count = 0;
    g_lin_ha_switch = -1;
    g_lin_nl_switch = 0;
    g_lin_step_item[0] = 0;
    g_lin_expected_answer[0] = 0;
    g_lin_question_mark = 0;
    g_lin_tu_switch = 0;
    g_lin_step_calls = g_lin_step_cards = 0;
    g_lin_show_played = 0;
    g_lin_last_page = -1;
    g_lin_seek_state = 0;
    g_lin_title_given = 0;
    g_tbl_shown_seat = 0;
    g_lin_resume_pos = 0;
    g_lin_step_count = 0;
    g_lin_board_index = -1;
    g_lin_target_step = -1;
    g_lin_run_to_page_end = 0;
    g_lin_variation_mode = 0;
    g_lin_text_length = 0;
    if (g_app_text_buffer_b)
        g_app_text_buffer_b[0] = 0;
    g_lin_pause_ms = 0;
    g_tbl_replay_mode = 0;
    g_lin_marked_seat = 0;
    g_lin_outcome = -1;
    // The counts belong to the old movie's pages. Left in place, they would shift the point where
    // g_lin_run_to_page_end stops in the new one.
    memset(g_lin_page_steps, 0, sizeof g_lin_page_steps);
    // While a problem's deal list is open the deal state is left as it stands; the restart branch
    // of lin_run_movie makes the same exception.
    if (!g_prob_deal_list_open)
        lin_reset_deal_state(1);
}

// The view seat noted by sk becomes the hand view (as after a run) and its
// hidden seat's hand is turned face down. The window's hand view is a
// toggle: asking for the seat already shown hides it.
static void apply_view_seat(bool restart)
{
    // Without a restart, an unchanged seat leaves both the view and the hidden seat alone, which
    // makes repeated calls harmless to the toggle.
    if (g_lin_view_seat == g_tbl_shown_seat && !restart)
        return;
    // On a restart the seat already shown is first forgotten, so that the toggle below sets it
    // again instead of clearing it.
    if (g_lin_view_seat == g_tbl_shown_seat && g_lin_view_seat > 0)
        g_tbl_shown_seat = 0;
    // No view seat means that the hand now shown must go. With seat 3 shown, the view seat becomes
    // 3, the toggle meets an equal seat and g_tbl_shown_seat ends at 0.
    if (g_lin_view_seat == 0)
        g_lin_view_seat = g_tbl_shown_seat;
    int seat = g_lin_view_seat;
    if (seat >= 1 && seat <= 4) {
        g_tbl_shown_seat = g_tbl_shown_seat == seat ? 0 : seat;
        if (g_lin_host->toggle_hand_view)
            g_lin_host->toggle_hand_view(g_lin_host->ctx, seat);
    }
    if (g_lin_hidden_seat >= 1 && g_lin_hidden_seat <= 4)
        tbl_set_hand_visible(g_lin_hidden_seat, 1);
}

void lin_apply_pending_view_seat()
{
    apply_view_seat(false);
}

// Prepares g_lin_tag_arg for an item: ih and ia get their "^@" / "^!" frame
// and the leading space rule.
static void copy_argument(const char *text, const LinItem &item)
{
    if (item.tag != LIN_IH && item.tag != LIN_IA) {
        lin_copy_arg(text, item, g_lin_tag_arg, sizeof g_lin_tag_arg);
        return;
    }
    // Builds the framed form by hand. An ih with the argument "Hi" becomes "^@Hi@" and an ia
    // "^!Hi@", with a space in front when the commentary has at least two characters and does not
    // end in a space.
    size_t n = 0;
    const char *com = g_app_text_buffer_b;
    if (g_lin_text_length >= 2 && com[g_lin_text_length - 1] != ' ')
        g_lin_tag_arg[n++] = ' ';
    g_lin_tag_arg[n++] = '^';
    g_lin_tag_arg[n++] = item.tag == LIN_IH ? '@' : '!';
    // Keeps two bytes free for the closing '@' and the terminating zero. The prefix is already
    // counted in n, so an overlong argument is cut but its frame is still closed.
    size_t room = sizeof g_lin_tag_arg - n - 2;
    size_t len = item.arg_len < room ? item.arg_len : room;
    memcpy(g_lin_tag_arg + n, text + item.arg, len);
    n += len;
    g_lin_tag_arg[n++] = '@';
    g_lin_tag_arg[n] = 0;
}

// Must run before lin_execute_tag, while the round and seat, or trick and position, still describe
// the turn this item is about to fill. Turns outside the tables are not recorded.
static void record_position(const LinItem &item)
{
    if (item.tag == LIN_MB) {
        int r = g_deal_auction_round, s = g_deal_auction_seat;
        if (r >= 1 && r <= 19 && s >= 1 && s <= 4)
            g_lin_call_pos[r][s] = (int)item.start;
    } else if (item.tag == LIN_PC && g_deal_phase == 3) {
        int t = g_prob_trick_number, p = g_prob_trick_position;
        if (t >= 1 && t <= 13 && p >= 1 && p <= 4)
            g_lin_card_pos[t][p] = (int)item.start;
    }
}

// Files a pa's seconds under the turn reached when the tag has been executed: by trick and
// position in phase 3, otherwise by auction round and seat. Index 0 is accepted here, unlike in
// record_position. Without a current store, or with a turn out of range, the pause is dropped.
static void store_pause_seconds(int seconds)
{
    MatchBoardStore *store = lin_current_store();
    if (!store)
        return;
    if (g_deal_phase == 3) {
        int t = g_prob_trick_number, p = g_prob_trick_position;
        if (t >= 0 && t <= 13 && p >= 0 && p <= 4)
            store->play_pause[t][p] = seconds;
    } else {
        int r = g_deal_auction_round, s = g_deal_auction_seat;
        if (r >= 0 && r <= 20 && s >= 0 && s <= 4)
            store->auction_pause[r][s] = seconds;
    }
}

int lin_loaded_source()
{
    return g_lin_text_source == LIN_SOURCE_LOCAL ? LIN_SOURCE_LOCAL : LIN_SOURCE_NETWORK;
}

void lin_run_movie(int step, int source)
{
    // The caller names the text's source on every run: text from the server
    // must never keep the trust of the last file the user opened.
    g_lin_text_source = source == LIN_SOURCE_LOCAL ? LIN_SOURCE_LOCAL : LIN_SOURCE_NETWORK;
    // The permission to choose the language is withdrawn before the first tag of network text
    // runs.
    if (g_lin_text_source != LIN_SOURCE_LOCAL)
        g_lin_language_allowed = 0;
    g_lin_run_count++;
    // An empty first entry means the table was never filled, so a run also works without an
    // earlier lin_reset_movie.
    if (g_lin_tag_table[0][0] == 0)
        lin_fill_tag_table();
    const char *text = g_lin_movie_text;
    const bool double_byte = g_cfg_ui_language == 12;

    g_lin_hidden_seat = 0;
    if (g_lin_resume_pos == 0)
        g_lin_layout_hq = 26;
    // Starting from the seat now shown means that a run without an sk leaves the view unchanged in
    // apply_view_seat.
    g_lin_view_seat = g_tbl_shown_seat;
    g_lin_next_auction_style = g_lin_auction_style;
    // The layout and picture name are kept as they were before the run, so that the window is
    // asked to change only after comparing them with the result.
    int old_layout = g_lobby_problem_layout;
    char old_picture[sizeof g_lin_picture_name];
    memcpy(old_picture, g_lin_picture_name, sizeof old_picture);
    g_lin_picture_tag_ran = 0;
    g_lin_step_item[0] = 0;

    // Decode the argument.
    int first, last;
    bool resume = false;
    const bool restart = step < 1;
    // A restart always replays from page 1. Steps 0 and -1 both end at page 1, while -5 runs pages
    // 1 to 5 and can pause only on page 5.
    if (restart) {
        first = 1;
        last = -step < 1 ? 1 : -step;
        g_lin_resume_pos = 0;
    } else if (step <= 1000) {
        // A plain page step first finishes the page before it if that one was left half read. Step
        // 4 with a resume position runs the rest of page 3 and then page 4; without one it runs
        // page 4 alone.
        first = last = step;
        if (g_lin_resume_pos > 0 && step > 1) {
            first = step - 1;
            resume = true;
        } else {
            g_lin_resume_pos = 0;
        }
    } else {
        // Step 1003 goes on inside page 3. With no resume position it runs page 3 from its start.
        first = last = step - 1000;
        resume = g_lin_resume_pos > 0;
    }
    // The last page is held two below the table size, so the entry of the page after it, which
    // page_bounds reads, still exists.
    if (last >= LIN_MAX_PAGES - 1)
        last = LIN_MAX_PAGES - 2;
    if (first > last)
        first = last;
    if (first < 1)
        first = 1;
    if (restart) {
        for (int seat = 0; seat < 4 && !g_srv_deal_running; seat++)
            g_lin_seat_bubbles[seat][0] = 0;
        if (g_lobby_view != -4) {
            g_lin_text_length = 0;
            g_app_text_buffer_b[0] = 0;
            g_lin_view_seat = 0;
        }
        g_lin_ha_switch = -1;
        g_lin_marked_seat = 0;
        g_lin_expected_answer[0] = 0;
        g_lin_tu_switch = g_lin_fa_switch = g_lin_sr_switch = g_lin_frame_style = 0;
        g_lin_free_play = 0;
        g_lin_remark_counts[0] = g_lin_remark_counts[1] = -1;
        g_lin_cq_colour = g_lin_tc_show = g_lin_card_mode = 0;
        // The user's own card style comes back (a cm may have forced one).
        if (g_lin_host->force_card_pictures)
            g_lin_host->force_card_pictures(g_lin_host->ctx, 0);
        if (!g_prob_deal_list_open) {
            g_lin_vul_hidden = 0;
            g_lin_header_count = 0;
            g_lin_winner_highlight = 0;
            g_lin_marker_count = 0;
            g_lin_board_index = -1;
            lin_reset_deal_state(1);
        }
    }

    g_lin_last_page = last;
    g_lin_link_follows = 0;
    if (first == 1 && !resume) {
        prob_clear_marks();
        memset(g_lin_card_colours, 0, sizeof g_lin_card_colours);
    }
    // Running on from page 1 to page 2 empties the name too, so page 1's picture goes unless a
    // later tag names it again. Resuming within page 1 (step 1001) keeps it.
    if (first == 1 && (last > 1 || !resume))
        g_lin_picture_name[0] = 0;
    // Applies to each run that begins page 1 afresh, so plain step 1 also clears the commentary
    // and layout, not only a restart.
    if (first == 1 && !resume) {
        g_lin_text_length = 0;
        g_app_text_buffer_b[0] = 0;
        g_lin_shown_dealer = g_deal_dealer;
        g_lin_layout_hf = 25;
        g_lin_layout_hb = g_lin_layout_wb = 0;
        g_lin_show_played = 0;
    }

    int outcome = -1, text_flag = 0;
    bool stopped = false, paused = false, stopped_at_step = false;
    g_lin_next_at_end = 0;
    // Pages before the last are executed right through: their step ends are counted but cannot
    // pause the run.
    for (int page = first; page <= last && !stopped; page++) {
        size_t start, end;
        page_bounds(page, &start, &end);
        size_t pos = start;
        bool resuming = resume && page == first;
        if (resuming) {
            size_t at = (size_t)g_lin_resume_pos;
            // The position was saved by an earlier run, so it is clamped into the page's present
            // bounds before scanning.
            pos = at < start ? start : (at > end ? end : at);
            g_lin_resume_pos = 0;
        }
        g_lin_step_calls = g_lin_step_cards = 0;
        g_lin_step_text_start = g_lin_text_length;
        // A resumed page keeps its step count, so its steps stay numbered from the top of the
        // page; g_lin_target_step and g_lin_page_steps are compared with that number.
        if (!resuming) {
            g_lobby_problem_layout = 0;
            g_lin_step_count = 0;
        }
        if (!(page == 1 && resuming && g_prob_deal_list_open))
            g_lin_title_given = 0;
        const int on_last = page == last;
        bool scanning_only = false;
        bool cut_short = false;     // lm, rf or a seek's lf ended the page early

        for (;;) {
            LinItem item = lin_scan_item(text, pos, end, double_byte);
            if (item.kind != LIN_ITEM_TAG)
                break;                          // end of page, or unknown tag
            // The position moves on before the tag is handled, so the continue statements below
            // cannot scan the same item twice.
            pos = item.next;
            int tag = item.tag;
            // After a pause the scan only looks ahead as far as the next step end. Nothing is
            // executed, so the deal stays at the pause; the one thing learnt is whether an lf
            // follows in the coming step.
            if (scanning_only) {
                if (tag == LIN_LF)
                    g_lin_link_follows = 1;
                if (is_step_end(tag) && !g_lin_recording) {
                    stopped = true;
                    break;
                }
                continue;
            }
            // Compared before the tag runs, while the seat on turn is still the one that makes
            // this call or plays this card.
            if (g_net_own_seat >= 1 && g_prob_seat_on_turn == g_net_own_seat
                && (tag == LIN_MB || tag == LIN_PC))
                g_srv_own_item_pos = (int)item.start;
            copy_argument(text, item);
            record_position(item);
            // The latest of these tags decides: a bt after a kt sets the flag back to 1. The flag
            // carries over from page to page within a run, and a bm without a name leaves it
            // alone.
            if (tag == LIN_KT)
                text_flag = -1;
            else if (tag == LIN_BT || tag == LIN_ST || tag == LIN_AT || tag == LIN_IT
                     || tag == LIN_NT || tag == LIN_IH || tag == LIN_IA
                     || (tag == LIN_BM && g_lin_tag_arg[0]))
                text_flag = 1;
            // On the last page an ne is mostly just noted, and the step it asks for is posted once
            // the run is over. In replay mode 1, past the first step and outside a seek, it is
            // executed like other tags.
            if (tag == LIN_NE && on_last
                && (g_lin_step_count == 0 || g_lin_seek_state == 1 || g_tbl_replay_mode != 1))
                g_lin_next_at_end = 1;
            else
                lin_execute_tag(on_last, text_flag, tag);

            // g. Page-ending tags.
            const bool network = g_lin_text_source != LIN_SOURCE_LOCAL;
            // A back step must not follow links it merely passes. With target step 4 an lm met
            // after two steps is ignored (2 < 3), while one met after three steps is in the final
            // step and is followed.
            if (tag == LIN_LM && !network && !g_tbl_replaying && g_lin_seek_state == 0
                && !(g_tbl_replay_mode == 1 && g_lin_step_count < g_lin_target_step - 1)) {
                outcome = LIN_LM;
                stopped = cut_short = true;
                break;
            }
            if (tag == LIN_RF) {
                outcome = LIN_RF;
                stopped = cut_short = true;
                break;
            }
            // h.
            if (is_step_end(tag)) {
                g_lin_step_count++;
                if (g_lin_step_count > g_lin_page_steps[page])
                    g_lin_page_steps[page] = g_lin_step_count;
            }
            // Network text never opens files: its lf is passed over.
            if (tag == LIN_LF && network)
                continue;
            // i.
            if (tag == LIN_LF && g_lin_seek_state == 1) {
                g_lin_seek_state = 2;
                stopped = cut_short = true;
                break;
            }
            // j.
            if (tag == LIN_PA && g_lin_recording)
                store_pause_seconds(lin_number(g_lin_tag_arg));
            // k.
            if ((is_step_end(tag) || tag == LIN_LF) && on_last) {
                // In variation mode the run can stop only before the auction or at its very first
                // call. Later step ends are passed over, though they have already been counted.
                bool may_pause = !g_lin_variation_mode || g_deal_auction_round < 1
                                 || (g_deal_auction_round == 1
                                     && g_deal_auction_seat == g_deal_auction_start_seat);
                if (!may_pause)
                    continue;
                // A target step suppresses the pause until the count reaches it. With target 3,
                // the step ends counted 1 and 2 are passed and the third pauses.
                bool pause = !g_lin_recording && g_lin_seek_state == 0 && g_lin_run_to_page_end == 0
                             && (g_lin_target_step == -1 || g_lin_target_step <= g_lin_step_count);
                if (!pause)
                    g_lin_step_calls = g_lin_step_cards = 0;
                // The position after this item is stored even when the run goes on, and is
                // overwritten by the next stop or cleared at the end of the page.
                g_lin_resume_pos = (int)item.next;
                g_lin_paused_page = page;
                outcome = tag;
                // Compared after the page's highest count was raised, so the flag drops at the
                // furthest step known for this page and the branch below can then end the run.
                if (g_lin_run_to_page_end == 1 && g_lin_step_count == g_lin_page_steps[page])
                    g_lin_run_to_page_end = 0;
                bool goes_on = false;
                // The target is used up once reached, so that later runs pause normally again.
                if (g_lin_target_step != -1) {
                    if (g_lin_step_count >= g_lin_target_step)
                        g_lin_target_step = -1;
                    else
                        goes_on = true;
                }
                // A pause does not leave the loop; it switches to the look-ahead. stopped_at_step
                // then keeps the end-of-page code from counting another step or clearing the
                // resume position.
                if (pause) {
                    paused = true;
                    stopped_at_step = true;
                    scanning_only = true;
                    if (tag == LIN_LF)
                        g_lin_link_follows = 1;
                } else if (!goes_on && !g_lin_recording && g_lin_run_to_page_end == 0) {
                    stopped = true;
                    stopped_at_step = true;
                    break;
                }
            }
        }
        // Only a page read to its end passes its last step.
        if (on_last && !stopped_at_step && !cut_short) {
            // With no resume position left, the next page step starts its own page directly. The
            // end of the page counts as a step as well: two pg tags with text after them make
            // three steps.
            g_lin_resume_pos = 0;
            if (!g_lin_variation_mode)
                g_lin_step_count++;
            if (g_lin_step_count > g_lin_page_steps[page])
                g_lin_page_steps[page] = g_lin_step_count;
            if (g_lin_seek_state == 1)
                g_lin_seek_state = 3;
        }
    }
    // The outcome can name a step end that the run went past, for instance while recording. That
    // is why the question, button and timer code below also tests paused.
    g_lin_outcome = outcome;

    // 8-9. File links and book steps.
    if (outcome == LIN_RF)
        return;
    // A link replaces the rest of the after-run work, whether or not a file is opened.
    if (outcome == LIN_LF || outcome == LIN_LM) {
        // The name was checked when the tag ran; network text never gets here.
        if (g_tbl_replaying || g_lin_text_source != LIN_SOURCE_LOCAL || !g_lin_link_name[0])
            return;
        if (g_lin_host->open_linked_file)
            g_lin_host->open_linked_file(g_lin_host->ctx, g_lin_link_name);
        return;
    }

    // The main picture (outside books), after a "bm" or when the name
    // changed (a replay from the start empties it): the old one goes, a
    // named one opens; no name leaves none. A replay over the same "bm"
    // shows its picture again.
    if ((g_lin_picture_tag_ran || strcmp(old_picture, g_lin_picture_name) != 0)
        && g_trainer_document_mode != 5 && g_lin_host->open_item)
        g_lin_host->open_item(g_lin_host->ctx, LIN_OPEN_PICTURE, 0, g_lin_picture_name);
    if (text_flag == 1 && g_lobby_view != -4)
        g_app_bubble_prompt = 1;
    if (old_layout != g_lobby_problem_layout)
        lin_host_repaint(0);
    if (g_lin_step_item[0] && !g_tbl_replaying && g_lin_host->open_item)
        g_lin_host->open_item(g_lin_host->ctx, LIN_OPEN_STEP_ITEM, 0, g_lin_step_item);
    // An lb that was passed on the way to a target step is not asked, and neither is one with an
    // empty argument.
    if (outcome == LIN_LB && paused && !g_tbl_replaying && g_lin_question_arg[0]
        && g_lin_host->start_question)
        g_lin_host->start_question(g_lin_host->ctx, g_lin_question_arg);
    // The continue button of aq.
    if (outcome == LIN_AQ && g_lin_resume_pos > 0 && paused) {
        g_lin_continue_shown = 1;
        g_lin_continue_hotkey = lin_upper(g_lin_question_arg[0]);
        if (g_lin_host->continue_button)
            g_lin_host->continue_button(g_lin_host->ctx, g_lin_question_arg, g_lin_continue_hotkey);
    } else if (g_lin_continue_shown) {
        g_lin_continue_shown = 0;
        if (g_lin_host->continue_button)
            g_lin_host->continue_button(g_lin_host->ctx, nullptr, 0);
    }
    // A pa pause continues by itself.
    if (outcome == LIN_PA && paused && g_lin_seek_state != 1) {
        // The old timer is killed before the new one is set. An argument of 3 gives 3000 ms; zero
        // or a negative number gives 0, which by the host's contract sets no timer, so such a
        // pause waits for the user.
        if (g_lin_host->set_pause_timer)
            g_lin_host->set_pause_timer(g_lin_host->ctx, 0);
        int seconds = lin_number(g_lin_question_arg);
        if (seconds < 0)
            seconds = 0;
        g_lin_pause_ms = seconds * 1000;
        if (g_lin_host->set_pause_timer)
            g_lin_host->set_pause_timer(g_lin_host->ctx, g_lin_pause_ms);
    }
    // Only step -1 counts as a restart here. That lets the hidden seat be applied even when the
    // view seat equals the shown one.
    apply_view_seat(step == -1);
    // ne: step on by itself.
    if (g_lin_next_at_end && !g_lin_variation_mode && g_lin_seek_state == 0
        && g_lin_host->post_command) {
        // Stepping backwards repeats the back command, so that the ne does not lead straight
        // forward again. On page 1 there is no earlier page, so the direction turns: forward is
        // posted and the replay mode becomes 2.
        if (g_tbl_replay_mode == 1 && g_lin_last_page > 1) {
            g_lin_host->post_command(g_lin_host->ctx, 1030);
        } else {
            g_lin_host->post_command(g_lin_host->ctx, 1064);
            g_tbl_replay_mode = 2;
        }
    }
}

void movie_continue()
{
    if (!g_prob_deal_list_open)
        g_lin_title_given = 0;
    // Adding 1000 selects the resuming form of lin_run_movie: paused page 3 is passed as 1003. A
    // page below 1 is taken as page 1.
    int page = g_lin_paused_page < 1 ? 1 : g_lin_paused_page;
    lin_run_movie(page + 1000, lin_loaded_source());
}

// The lesson code fills the question state through the host (the table window's
// host raises it; a host without a window asks nothing).
void lin_start_question()
{
    // Copied because the next item overwrites g_lin_tag_arg, while the question text is needed
    // after the tag has run.
    util_copy_text(g_lin_question_arg, sizeof g_lin_question_arg, g_lin_tag_arg);
    if (g_lin_question_arg[0] && g_lin_host->start_question)
        g_lin_host->start_question(g_lin_host->ctx, g_lin_question_arg);
}

