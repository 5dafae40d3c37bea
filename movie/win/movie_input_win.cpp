// The movie window's mouse, keys and timers: deal entry, auction entry,
// card play, claims, players' names and the replay; the list panel's share
// is movie_list_win.cpp's. The entry steps themselves are movie_entry.h's;
// this file carries out what their outcomes ask of the window.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "community/chat_prompt.h"
#include "community/plr_table_services.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_table_messages.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "movie/deal_files.h"
#include "movie/movie_board.h"
#include "movie/movie_board_list.h"
#include "movie/movie_board_set.h"
#include "movie/movie_entry.h"
#include "movie/movie_window_rules.h"
#include "movie/win/movie_window_parts.h"
#include "movie/win/movie_window_win.h"
#include "paint/kit/paint_fonts.h"
#include "tourney/trn_services.h"

namespace {

// Indexed by seat number, which runs 1 to 4 here, so entry 0 is only a filler.
const char *const k_default_names[5] = {"", "South", "West", "North", "East"};

bool send_mode() { return g_lobby_movie_send_mode || g_lobby_movie_send_mode2; }
bool operator_on() { return g_net_broadcast_operator == 1; }
bool editor() { return res_free_review_allowed() != 0; }
bool one_board_set() { return g_movie_first_board == g_movie_last_board; }

// Built afresh for each key, character and card played, so a change of mode counts from the next
// event on.
MovieEntryContext entry_context()
{
    MovieEntryContext c;
    c.editor = editor() ? 1 : 0;
    c.annotating = g_movie_annotating;
    return c;
}

// The results browser of the key table: online at a matchpoint or IMP
// table, the broadcast operator, or a tournament.
bool key_browser()
{
    // Only the table case asks for a connection; the operator and a tournament count without one.
    return (g_net_online && movie_at_table() && movie_kind_7_or_8()) || operator_on() ||
           g_srv_current_tourney != nullptr;
}

// The right and bottom edges lie outside, so two boxes that share an edge never both claim a
// press, and an empty rectangle holds no point.
bool inside(const RECT &r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// Carries out an entry step's outcome in a fixed order: the timer stops first, and the card is
// played last, once the score and the buttons are settled.
void apply(HWND window, const MovieEntryOutcome &out)
{
    if (out.stop_timer)
        movie_stop_step_timer();
    if (out.rotate_dealer) {
        // The auction changed: its recorded play is gone.
        movie_enable_control(MOVIE_ID_NEXT, false);
        // Only a set of a single board lets its dealer follow the auction; with more boards the
        // dealer stays.
        if (editor() && one_board_set())
            movie_rotate_dealer();
    }
    if (out.score && editor())
        movie_score_board();
    // Below 0 leaves the button alone, 1 enables it, any other value disables it. This stands
    // after the dealer step so that an explicit wish overrides the disabling there.
    if (out.next_enabled >= 0)
        movie_enable_control(MOVIE_ID_NEXT, out.next_enabled == 1);
    if (out.show_call_note && editor())
        movie_show_note(1, g_movie_auction_row, g_movie_auction_col);
    // movie_play_card asks for its own repaint when a card is played, so a plain change is the
    // only other case that needs one here.
    if (out.play_card)
        movie_play_card();
    else if (out.changed)
        movie_request_repaint(1);
    (void)window;
}

// The text prompt placed at a rectangle of the window; returns 1 with the
// answer in g_deal_input_text, 0 when cancelled or left empty.
int prompt_at(const RECT &at, const char *label, const char *proposal, int max_length)
{
    // The prompt takes its label, proposal, place and length limit from globals, so they are all
    // filled before chat_prompt_text runs, and the answer is read from a global after it.
    util_copy_text(g_match_prompt_label, sizeof g_match_prompt_label, label);
    util_copy_text(g_lobby_input_text, sizeof g_lobby_input_text, proposal);
    g_lobby_input_box_x = at.left;
    g_match_prompt_top = at.top;
    g_lobby_input_is_chat = 0;
    g_chat_input_owner = 3;   // the movie window owns the box
    g_deal_input_max = max_length;
    chat_prompt_text();
    // An empty answer counts as a cancel, so callers cannot use the prompt to clear a value.
    return !g_match_prompt_cancelled && g_deal_input_text[0] ? 1 : 0;
}

// The tricks box: declarer's side claims.
void ask_claim(const RECT &box)
{
    char label[200] = "", proposal[8];
    lang_text("AE503", label, sizeof label);
    // The contract's own tricks are proposed, and two characters are enough for the highest claim,
    // 13.
    snprintf(proposal, sizeof proposal, "%d", g_movie_contract_tricks);
    if (!prompt_at(box, label, proposal, 2))
        return;
    char *end = nullptr;
    const long claim = strtol(g_deal_input_text, &end, 10);
    // strtol leaves end at the start when it finds no digits. Text after a number is ignored, so
    // "9x" claims 9, while "14" and "-1" are refused.
    if (end == g_deal_input_text || claim < 0 || claim > 13)
        return;   // no number of tricks: the claim stays as it was
    g_movie_claim = (int)claim;
    if (editor())
        movie_score_board();
    movie_request_repaint(1);
}

// The name line of a seat box: the player's name.
void ask_name(int seat, const RECT &box)
{
    char format[200] = "", label[200] = "";
    lang_text("AE505", format, sizeof format);
    lang_format1(format, label, sizeof label, k_default_names[seat]);
    // The operator's names may have 19 characters, the others 10.
    if (!prompt_at(box, label, g_movie_seat_names[seat], operator_on() ? 19 : 10))
        return;
    char name[MOVIE_NAME_SIZE];
    util_copy_text(name, sizeof name, g_deal_input_text);
    // A bar or a comma in a name becomes a space, so "A,B|C" is kept as "A B C". This comes before
    // the copies below, so the window, the set and the broadcast get the same text.
    for (char *c = name; *c; c++)
        if (*c == '|' || *c == ',')
            *c = ' ';
    util_copy_text(g_movie_seat_names[seat], MOVIE_NAME_SIZE, name);
    if (editor()) {
        const int room = g_movie_loaded_room == 1 ? 1 : 0;
        int last = g_movie_loaded_board;
        // The question comes only when boards follow the loaded one. With boards 1 to 8 and board
        // 3 loaded, Yes writes the name at indexes 2 to 7, any other answer at index 2 alone.
        if (g_movie_last_board > g_movie_loaded_board) {
            char question[300] = "";
            lang_text("AE023", question, sizeof question);
            if (app_message_box(g_movie_window, question, "Message", MB_YESNO | MB_ICONQUESTION) == IDYES)
                last = g_movie_last_board;
        }
        for (int board = g_movie_loaded_board; board <= last; board++) {
            const int index = board - g_movie_first_board;
            // Set rows count from the first board, and the range test keeps a board number outside
            // the table from writing past it.
            if (index >= 0 && index < MOVIE_SET_BOARDS)
                util_copy_text(g_movie_set_rows[room][index].names[seat], RES_NAME_SIZE, name);
        }
    } else if (operator_on()) {
        const int segment = g_srv_broadcast_segment, room = g_movie_room == 1 ? 1 : 0;
        // The broadcast table takes the name whatever the answer below is; the question decides
        // only whether the players are sent.
        if (segment >= 0 && segment < SRV_BROADCAST_CHANNELS)
            util_copy_text(g_srv_broadcast_seat_names[segment][room][seat], SRV_BROADCAST_NAME_SIZE, name);
        if (g_tbl_main_window)
            InvalidateRect(g_tbl_main_window, nullptr, FALSE);
        char question[300] = "";
        lang_text("AE038", question, sizeof question);
        if (app_message_box(g_movie_window, question, "Message", MB_YESNO | MB_ICONQUESTION) == IDYES)
            net_send_broadcast_players();
    }
    movie_request_repaint(1);
}

// The auction area: the cursor goes to the cell pressed.
void press_auction(int x, int y)
{
    movie_reset_replay();
    if (editor() && one_board_set())
        movie_rotate_dealer();
    const RECT &a = g_movie_auction_area;
    const int lh = g_paint_line_height > 0 ? g_paint_line_height : 22;
    // At least 1, so an area too narrow for four columns cannot cause a division by zero.
    const int quarter = (a.right - a.left) / 4 > 0 ? (a.right - a.left) / 4 : 1;
    // Columns and rows count from 1, and the row starts from the first one scrolled into view.
    // With quarters of 50 and lines of 22, a press 120 right and 50 down gives column 3 and, with
    // row 1 on top, row 3.
    int col = (x - a.left) / quarter + 1, row = (y - a.top) / lh + g_movie_auction_top;
    // The division drops the remainder of the width, so the right edge can overshoot: in an area
    // 203 wide, x = 201 gives 201 / 50 + 1 = 5, which is pulled back to 4.
    col = col < 1 ? 1 : col > 4 ? 4 : col;
    row = row < 1 ? 1 : row > MOVIE_AUCTION_ROWS - 1 ? MOVIE_AUCTION_ROWS - 1 : row;
    if (editor() && !one_board_set() && row == 1) {
        // The columns run West, North, East, South, so dealer 1 (South) sits in column 4 and
        // dealer 2 (West) in column 1. In the first row a press left of the dealer moves to the
        // dealer's column, since no call can stand before it. Dealer 0 gives -1 and moves nothing.
        const int dealer_col = g_movie_dealer == 1 ? 4 : g_movie_dealer - 1;
        if (dealer_col >= 1 && col < dealer_col)
            col = dealer_col;
    }
    // An empty cell past the auction's end: the cell after the last call.
    int last = 0;
    // Cells are numbered in reading order from 1, so row 2, column 3 is cell 7. The scan goes on
    // to the end, so the last filled cell wins even when empty cells lie before it.
    for (int r = 1; r < MOVIE_AUCTION_ROWS; r++)
        for (int c = 1; c <= 4; c++)
            if (g_movie_auction[r][c].level || g_movie_auction[r][c].kind)
                last = (r - 1) * 4 + c;
    const int pressed = (row - 1) * 4 + col;
    const AuctionCell &cell = g_movie_auction[row][col];
    // With the last call in cell 7, a press on empty cell 12 goes to row 7 / 4 + 1 = 2, column 7 %
    // 4 + 1 = 4, which is cell 8. An empty auction keeps the pressed cell, and a full table has no
    // next cell to go to.
    if (last && pressed > last + 1 && !cell.level && !cell.kind && last < (MOVIE_AUCTION_ROWS - 1) * 4) {
        row = last / 4 + 1;
        col = last % 4 + 1;
    }
    g_movie_auction_row = row;
    g_movie_auction_col = col;
    // Four rows are in view, top to top + 3; the view scrolls just far enough to bring the
    // cursor's row to its first or last line.
    if (row < g_movie_auction_top)
        g_movie_auction_top = row;
    if (row > g_movie_auction_top + 3)
        g_movie_auction_top = row - 3;
    g_movie_edit_stage = 1;
    if (editor())
        movie_show_note(1, row, col);
    movie_request_repaint(1);
}

// A seat box: its name line, or one of its suit lines (and a card on it).
void press_seat(int seat, int x, int y)
{
    const RECT &box = g_movie_seat_boxes[seat];
    const int lh = g_paint_line_height > 0 ? g_paint_line_height : 22;
    const int line = (y - box.top) / lh;
    if (line == 0 || operator_on()) {
        if (!g_lobby_movie_send_mode)
            ask_name(seat, box);
        return;
    }
    if (line < 1 || line > 4)
        return;
    const bool complete = g_movie_pass_count == 3;
    // Once three passes have closed the auction, only the seat to play can be chosen; send mode
    // lifts that limit.
    if (g_lobby_movie_send_mode || !complete || seat == g_movie_turn_seat) {
        g_movie_turn_seat = seat;
        g_movie_suit_cursor = line;
        // The pressed suit is only where the search starts; the cursor ends at the suit the call
        // returns.
        g_movie_suit_cursor = movie_next_suit_with_card(seat, line, 1);
        g_movie_rank_cursor = 0;
        // A finished auction with a declarer leads to the play (2), anything else to entering the
        // hands (0). Send mode leaves the stage as it is.
        if (!g_lobby_movie_send_mode)
            g_movie_edit_stage = complete && g_movie_declarer ? 2 : 0;
    }
    if ((g_movie_edit_stage == 2 || g_movie_edit_stage == -1) && !send_mode()) {
        // Ranks run from 2 to 14, the ace high. The card must belong to the seat on turn, so a
        // press on another hand's card falls through to the repaint.
        for (int rank = 2; rank <= 14; rank++)
            if (inside(g_movie_card_rects[line][rank], x, y) && g_movie_owners[line][rank] == g_movie_turn_seat) {
                // movie_play_card takes no arguments: both cursors have to name the card before
                // the call.
                g_movie_suit_cursor = line;
                g_movie_rank_cursor = rank;
                movie_play_card();
                return;
            }
    }
    movie_request_repaint(1);
}

} // namespace

void movie_on_mouse_move(HWND window, int x, int y, int)
{
    if (g_trn_btt_display_on)
        return;
    movie_list_mouse_move(window, x, y);
}

// A press goes to the first area that takes it: the list, the board box, the auction's arrows, the
// auction, the tricks box, then the seats. It stops a running replay wherever it lands.
void movie_on_button_down(HWND window, int, int x, int y, int)
{
    if (g_trn_btt_display_on)
        return;
    movie_stop_step_timer();
    BringWindowToTop(window);
    if (movie_list_button_down(window, x, y))
        return;
    const bool annotating = editor() && g_movie_annotating;
    // Vulnerability can be changed only in a set of one board, and not by the operator or while
    // annotating.
    if (!operator_on() && !annotating && inside(g_movie_board_box, x, y) && one_board_set()) {
        // None -> North-South -> East-West -> both -> none.
        const int state = g_movie_vul_ns && g_movie_vul_ew ? 3 : g_movie_vul_ew ? 2 : g_movie_vul_ns ? 1 : 0;
        // The state is two bits, 1 for North-South and 2 for East-West, so adding 1 modulo 4 walks
        // the cycle: from 1 comes 2, which clears the first flag and sets the second.
        const int next = (state + 1) % 4;
        g_movie_vul_ns = next == 1 || next == 3;
        g_movie_vul_ew = next == 2 || next == 3;
        movie_board_from_dealer();
        movie_request_repaint(1);
        return;
    }
    if (!operator_on() && inside(g_movie_auction_up_rect, x, y)) {
        if (g_movie_auction_top > 1)
            g_movie_auction_top--;
        movie_request_repaint(1);
        return;
    }
    if (!operator_on() && inside(g_movie_auction_down_rect, x, y)) {
        // The cursor may stand below the last call, so the further of the two rows ends the
        // scrolling. With 5 as the last row, top goes from 1 to 2 and stops there, as 2 + 3
        // already shows it.
        const int last = g_movie_auction_rows > g_movie_auction_row ? g_movie_auction_rows : g_movie_auction_row;
        if (g_movie_auction_top + 3 < last)
            g_movie_auction_top++;
        movie_request_repaint(1);
        return;
    }
    if (!operator_on() && !g_lobby_movie_send_mode && !annotating && inside(g_movie_auction_area, x, y)) {
        press_auction(x, y);
        return;
    }
    // Claims need a contract with tricks, and wait while the auction is being edited.
    if (!send_mode() && g_movie_contract_tricks > 0 && g_movie_edit_stage != 1 && !annotating &&
        inside(g_movie_tricks_box, x, y)) {
        ask_claim(g_movie_tricks_box);
        return;
    }
    if (g_lobby_movie_send_mode2 || annotating)
        return;
    for (int seat = 1; seat <= 4; seat++)
        if (inside(g_movie_seat_boxes[seat], x, y)) {
            press_seat(seat, x, y);
            return;
        }
}

void movie_on_button_up(HWND window, int x, int y, int)
{
    if (g_trn_btt_display_on)
        return;
    movie_list_button_up(window, x, y);
}

void movie_on_key_down(HWND window, int key)
{
    if (g_trn_btt_display_on)
        return;
    const MovieEntryContext context = entry_context();
    // While the editor annotates, the window ignores all keys, even Escape, so this test comes
    // before the closing one.
    if (context.editor && context.annotating)
        return;
    if (key == VK_ESCAPE) {
        movie_close_window(window);
        return;
    }
    // The list has first call on the arrow keys; what it does not use goes on to the entry steps,
    // unless the browser is up.
    if (movie_list_key_down(window, key))
        return;
    if (key_browser())
        return;   // the browser's keys are the list's
    apply(window, movie_entry_key(key, context));
}

void movie_on_char(HWND window, int character)
{
    if (g_trn_btt_display_on)
        return;
    // Where results are being browsed, typed characters must not alter the deal on show.
    const bool history = movie_history_kind_shown() && g_net_online;
    if (history || (movie_at_table() && movie_kind_7_or_8()) || g_srv_current_tourney)
        return;
    apply(window, movie_entry_char(character, entry_context()));
}

void movie_on_timer(HWND window, int timer)
{
    // Two timers share this handler: the list's repeat and, for any other number, the replay.
    if (timer == MOVIE_TIMER_LIST) {
        movie_list_timer(window);
        return;
    }
    // The replay: the recorded card at the replay position.
    if (!movie_replay_cursor()) {
        // With no recorded card at the position the replay is over, so the timer ends and Next has
        // nothing to offer.
        movie_stop_step_timer();
        movie_enable_control(MOVIE_ID_NEXT, false);
        return;
    }
    movie_play_card();
}

// Plays the card the cursors name; card presses, entry keys and the replay timer all come through
// here. Timer, score and Next follow the outcome even when no card was played, while the steps
// after the played test are for a real card only.
void movie_play_card()
{
    const MovieEntryOutcome out = movie_entry_play_card(entry_context());
    if (out.stop_timer)
        movie_stop_step_timer();
    if (out.score && editor())
        movie_score_board();
    if (out.next_enabled >= 0)
        movie_enable_control(MOVIE_ID_NEXT, out.next_enabled == 1);
    if (!out.played)
        return;
    // Position 5 means the trick has its four cards, so the note is the one for the next trick's
    // first card: trick 3 at position 5 asks for 4, 1, while position 2 asks for 3, 2.
    if (editor())
        movie_show_note(2, g_movie_trick_pos == 5 ? g_movie_trick + 1 : g_movie_trick,
                        g_movie_trick_pos == 5 ? 1 : g_movie_trick_pos);
    movie_request_repaint(1);
    movie_enable_control(MOVIE_ID_PREV, true);
    // The focus comes back from a pressed button, so that the next key reaches the window.
    if (g_movie_window)
        SetFocus(g_movie_window);
}

void movie_truncate_play(int trick, int position)
{
    movie_entry_truncate_play(trick, position);
    // The play after the cut is gone, so there is no card for Next to step to.
    movie_enable_control(MOVIE_ID_NEXT, false);
    if (g_movie_window)
        SetFocus(g_movie_window);
}
