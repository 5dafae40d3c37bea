// Mouse input of "New Deal Window": a press and its release are routed in a
// fixed order to the score sheet, the lobby, the bidding box, the calls of
// the auction grid and the cards. A card is chosen by a press (or the hover
// probe), armed by a press on the chosen card and played by the release
// over it. The rules themselves are window-free (tbl_play.cpp); the card
// rectangles are the painter's g_paint_card_rects.
#include "table/tbl_mouse.h"

#include <windowsx.h>

#include "bidding/robot_services.h"
#include "community/plr_table_services.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/net_table_messages.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_hit.h"
#include "lobby/lobby_services.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_link_table.h"
#include "paint/kit/paint_marks.h"
#include "settings/cfg_settings.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_bidbox_win.h"
#include "table/tbl_contents_mouse.h"
#include "table/tbl_links.h"
#include "table/tbl_main.h"
#include "table/tbl_play.h"
#include "table/tbl_services.h"
#include "table/tbl_timers.h"
#include "tourney/match_rooms_win.h"
#include "tourney/match_send.h"
#include "tourney/trn_services.h"
#include "trainer/lesson_state.h"
#include "trainer/trainer_services.h"
#include "trainer/trainer_services_win.h"

int g_tbl_left_button_held, g_tbl_swallow_release, g_tbl_card_just_played, g_tbl_press_toggled_hand;
int g_tbl_card_play_armed, g_tbl_card_under_pointer, g_tbl_press_off_card;
int g_tbl_card_press_left = -1, g_tbl_card_press_top = -1, g_tbl_anim_x = -1, g_tbl_anim_y = -1,
    g_tbl_anim_rank;
int g_tbl_user_acted;
int g_tbl_autoplayed_suit, g_tbl_autoplayed_rank;
int g_tbl_explained_call;
int g_tbl_call_explanation_shown[21][5];
RECT g_tbl_scroll_button_rects[4];
int g_tbl_scroll_button_enabled[4];
int g_tbl_scroll_button_hover = -1, g_tbl_scroll_button_pressed = -1;
int g_tbl_call_being_explained;
int g_tbl_explanation_requested;
int g_tbl_skip_mouse_move;
int g_tbl_pointer_outside;

namespace {

bool at_online_table()
{
    return g_net_online == 1 && g_lobby_view == -4;
}

bool problem_over()
{
    return g_trainer_document_mode == 1 && (g_prob_contract_made || g_prob_line_failed);
}

TblTurnFacts turn_facts()
{
    TblTurnFacts f;
    f.rotation_mode = tbl_rotation_mode();
    f.teaching_host = lobby_am_host_of_teaching_table();
    f.host_seated_on_turn = f.teaching_host && g_net_own_seat == g_prob_seat_on_turn;
    f.declarer_held_by_other = tbl_valid_seat(g_res_declarer) && g_res_declarer != g_net_own_seat;
    f.play_done = trn_tourney_play_done();
    for (int seat = 1; seat <= 4; seat++)
        f.robot[seat] = plr_seat_is_robot(seat);
    return f;
}

// The client area less the toolbar along the bottom.
bool point_on_table(HWND window, int x, int y)
{
    RECT client;
    if (!window || !GetClientRect(window, &client))
        return false;
    client.bottom -= g_tbl_toolbar_height;
    if (!(x >= client.left && x < client.right && y >= client.top && y < client.bottom))
        return false;
    // One of the program's own windows over the table (the modeless CHAT
    // dialog, a box): the pointer is on that window, and the capture kept
    // for hovering would take its clicks.
    POINT screen = {x, y};
    ClientToScreen(window, &screen);
    const HWND over = GetAncestor(WindowFromPoint(screen), GA_ROOT);
    DWORD over_process = 0;
    if (over && over != window && GetWindowThreadProcessId(over, &over_process) &&
        over_process == GetCurrentProcessId())
        return false;
    // Over a system control on the window (a list's scroll bar) the pointer
    // is on that control: the capture kept for hovering would take its
    // clicks. The program's own pop-ups over the table pass their moves on
    // and count as table.
    const HWND child = ChildWindowFromPointEx(window, POINT{x, y},
                                              CWP_SKIPINVISIBLE | CWP_SKIPDISABLED | CWP_SKIPTRANSPARENT);
    if (!child || child == window)
        return true;
    return (HINSTANCE)GetClassLongPtrA(child, GCLP_HMODULE) == GetModuleHandleA(nullptr);
}

bool in_rect(const RECT &r, int x, int y)
{
    return r.right > r.left && r.bottom > r.top && x >= r.left && x < r.right && y >= r.top &&
           y < r.bottom;
}

void repaint_cards(HWND window)
{
    if (window)
        InvalidateRect(window, nullptr, FALSE);
}

TblGridHit grid_hit(int x, int y)
{
    return tbl_auction_grid_hit(g_tbl_auction_grid, g_tbl_auction_row_height, g_tbl_auction_col_width,
                                g_tbl_auction_first_row, tbl_slot_to_seat(2),
                                g_deal_auction_start_seat, x, y);
}

bool has_text(int round, int position)
{
    return g_tbl_call_explanations[round][position][0] != 0;
}

// The entry holds a call already made: after the first call and before the
// auction cursor.
bool call_made(int round, int position)
{
    if (round < 1 || round >= DEAL_AUCTION_ROUNDS || (round == 1 && position < g_deal_auction_start_seat))
        return false;
    const AuctionCell cell = deal_auction_cell(round, position);
    if (cell.level == 0 && cell.kind == 0)
        return false;
    if (g_deal_auction_round < 0)
        return true;   // the auction is over
    return round * 10 + position < g_deal_auction_round * 10 + g_deal_auction_seat;
}

bool host_of_bidding_practice()
{
    return g_net_table_kind == 100 && lobby_is_table_host(0) && g_setup_opps_bidding == 1;
}

// Press on a call of the auction grid; true when the press was taken.
bool press_auction_call(HWND window, int x, int y, bool real)
{
    if (g_lobby_view != -4 || g_net_table_kind == 6 || !real)
        return false;
    TblGridHit h = grid_hit(x, y);
    if (!h.usable)
        return false;
    const int round = h.round, p = h.position, b = h.bidder;
    const bool H = host_of_bidding_practice(), text = has_text(round, p);
    if (!plr_seat_is_robot(b) && g_net_own_seat < 0 && !H && !lobby_am_host_of_teaching_table() && !text)
        return true;   // ignored
    if (H && (b == 1 || b == 3) && g_net_own_seat < 1 && !text) {
        tbl_request_repaint(0);
        return true;
    }
    if (!H && g_net_table_kind == 100 && tbl_opponent_bids_next(round, p) && !text)
        return false;
    if (!H && tbl_partner_bids_next(round, p) && g_net_table_kind != 100)
        return false;
    if (round <= 1 && p < g_deal_auction_start_seat)
        return false;
    const int entry = round * 10 + p;
    bool pressable =
        (g_deal_phase < 3 && entry < g_deal_auction_round * 10 + g_deal_auction_seat) ||
        plr_seat_is_robot(b) || plr_seat_is_robot(tbl_partner_seat(b)) ||
        (g_deal_phase == 3 && entry < g_lin_auction_style * 10 + g_deal_auction_seat &&
         g_deal_contract_tricks >= 7 && g_prob_trick_number + g_prob_trick_position < 3);
    if (!pressable)
        return false;
    g_tbl_pressed_call = h.r * 20 + h.c;
    if (g_tbl_auction_hover_cell == -1)
        app_empty_window_hook(window);
    tbl_request_repaint(1);
    chat_play_sound(SOUND_BUTTON);
    return true;
}

void release_auction_call(int x, int y)
{
    app_empty_hook();
    const int pressed = g_tbl_pressed_call;
    g_tbl_pressed_call = -1;
    g_tbl_button_down = 0;
    TblGridHit h = grid_hit(x, y);
    // Every index below is checked: rounds 0-20, positions 1-4.
    if (h.usable) {
        const int b = h.bidder;
        bool robot_call = plr_seat_is_robot(b) || plr_seat_is_robot(tbl_partner_seat(b));
        bool practice_opponent = g_net_table_kind == 100 && (b == 2 || b == 4) &&
                                 (!lobby_is_table_host(0) || g_setup_opps_bidding == 3);
        // The click on the pressed call marks it, and a second click
        // unmarks it, as its explanation is shown and hidden.
        if (h.r * 20 + h.c == pressed)
            g_tbl_auction_click_cell = g_tbl_auction_click_cell == pressed ? -1 : pressed;
        if (robot_call || practice_opponent) {
            int &shown = g_tbl_call_explanation_shown[h.round][h.position];
            shown = !shown;
            g_tbl_auction_hover_cell = pressed;
            g_tbl_explained_call = 0;
        } else if (h.round >= 1 && h.r * 20 + h.c == pressed) {
            if (tbl_user_bids_next(h.round, h.position) ||
                (host_of_bidding_practice() && (b == 1 || b == 3)))
                tbl_ask_call_explanation(h.round, h.position);
            else if (tbl_opponent_bids_next(h.round, h.position) || g_net_table_kind == 100)
                net_request_call_explanation(h.round, h.position);
        }
    }
    tbl_request_repaint(0);
}

// The usable scroll button under the point, -1 none.
int scroll_button_at(int x, int y)
{
    for (int i = 0; i < 4; i++)
        if (g_tbl_scroll_button_enabled[i] == 1 && in_rect(g_tbl_scroll_button_rects[i], x, y))
            return i;
    return -1;
}

void repaint_scroll_button(HWND window, int i)
{
    if (window && i >= 0 && i <= 3)
        InvalidateRect(window, &g_tbl_scroll_button_rects[i], FALSE);
}

// Release over a pressed scroll button: the auction grid or the play record
// moves by one row.
void release_scroll_button(HWND window, int x, int y)
{
    const int i = g_tbl_scroll_button_pressed;
    g_tbl_scroll_button_pressed = -1;
    g_tbl_button_down = 0;
    app_empty_hook();
    repaint_scroll_button(window, i);
    if (i < 0 || i > 3 || scroll_button_at(x, y) != i)
        return;
    int &first = i < 2 ? g_tbl_auction_first_row : g_tbl_play_first_row;
    first += i % 2 == 0 ? -1 : 1;
    if (window) {
        if (i < 2) {
            RECT grid = {g_tbl_auction_grid.left, g_tbl_auction_grid.top, g_tbl_auction_grid.right,
                         g_tbl_auction_grid.bottom + 1};
            InvalidateRect(window, &grid, FALSE);
        } else {
            InvalidateRect(window, nullptr, FALSE);
        }
        UpdateWindow(window);
    }
}

// The card in flight is forgotten (its place repainted) when a press or a
// release takes over.
void drop_moving_card()
{
    if (g_tbl_anim_suit > 0 && g_tbl_anim_rank > 0)
        tbl_request_repaint(0);
    g_tbl_anim_suit = g_tbl_anim_rank = 0;
}

// The card rectangles as the window-free search reads them.
void card_rects(TblRect (*out)[15])
{
    for (int suit = 0; suit < 5; suit++)
        for (int rank = 0; rank < 15; rank++) {
            const RECT &r = g_paint_card_rects[suit][rank];
            out[suit][rank] = TblRect{(int)r.left, (int)r.top, (int)r.right, (int)r.bottom};
        }
}

// Press step 17 (and the hover probe): name plates in a movie, then the
// cards of the seat to play.
void select_card(HWND window, int x, int y, bool real)
{
    drop_moving_card();
    g_tbl_card_press_left = g_tbl_card_press_top = g_tbl_anim_x = g_tbl_anim_y = -1;
    const bool movie = g_trainer_document_mode == 2;
    if (movie && g_lobby_problem_active != 1 && real && !g_lin_free_play && g_lobby_view != -4) {
        for (int slot = 1; slot <= 4; slot++)
            if (in_rect(g_paint_name_rects[slot], x, y)) {
                if (g_net_online != 1) {
                    g_tbl_press_toggled_hand = 1;
                    tbl_toggle_hand_view(tbl_slot_to_seat(slot));
                    tbl_request_repaint(0);
                }
                return;
            }
    }
    if (movie && !g_tbl_auction_entry_on && !g_lin_free_play)
        return;
    if (problem_over() || (g_net_online == 1 && (g_lobby_view >= 0 || g_net_table_kind == 100)))
        return;
    TblRect rects[5][15];
    card_rects(rects);
    TblCardSearch s = tbl_search_card_at(turn_facts(), rects, x, y);
    bool repaint = s.lowered != 0;
    if (s.lowered && !real)
        app_empty_hook();
    if (s.hit) {
        if (real)
            g_tbl_card_pressed = 1;
        g_tbl_card_press_left = g_tbl_anim_x = s.hit_rect.left;
        g_tbl_card_press_top = g_tbl_anim_y = s.hit_rect.top;
        bool same = g_tbl_card_suit == s.old_suit && g_tbl_card_rank == s.old_rank;
        if (same && real) {
            g_tbl_card_play_armed = 1;
            g_tbl_card_under_pointer = 1;
            repaint = true;
        } else if (!(same && !g_tbl_card_play_armed)) {
            g_tbl_card_play_armed = 0;
            if (real)
                app_empty_hook();
            else
                app_empty_window_hook(window);
            repaint = true;
        }
    }
    if (real && g_tbl_card_under_pointer != 1)
        g_tbl_press_off_card = 1;
    if (repaint) {
        repaint_cards(window);
        if (window)
            UpdateWindow(window);
    }
}

bool selected_card_in_hand()
{
    int s = g_tbl_card_suit, r = g_tbl_card_rank;
    return s >= 1 && s <= 4 && r >= 2 && r <= 14 && prob_card_owner(s, r) > 0;
}

void play_selected_card()
{
    g_tbl_user_entry_pending = 1;
    g_tbl_card_just_played = 1;
    tbl_commit_card_play(0);
    prob_play_card();
    g_robot_engine_busy = 0;
    if (at_online_table()) {
        plr_pass_card_to_robot_engine(g_tbl_card_suit, g_tbl_card_rank);
        plr_trigger_robot_turn();
    }
    tbl_request_repaint(0);
    // The play engine's follow-up after a card: forced cards play themselves.
    tbl_autoplay_forced_card();
}

void refresh_hover(HWND window)
{
    POINT pt;
    if (window && GetCursorPos(&pt) && ScreenToClient(window, &pt))
        tbl_on_mouse_move(window, pt.x, pt.y, 0);
}

} // namespace

void tbl_play_entry_card()
{
    play_selected_card();
}

void tbl_on_button_down(HWND window, int double_click, int x, int y, int keys)
{
    if (g_tbl_button_down)
        return;
    const bool real = keys != TBL_HOVER_PROBE;
    if (real && !g_tbl_right_button_down)
        g_tbl_left_button_held = 1;
    g_tbl_press_toggled_hand = 0;
    if (real && window && GetFocus() != window)
        SetFocus(window);
    if (g_tbl_right_button_down) {
        app_empty_window_hook(window);
        g_tbl_button_down = 1;
        const int v = g_lobby_view;
        if (v == 0 || v == -4 || v == 8 || v == 1 || v == 7 || v == 11 || g_tbl_maximized) {
            lobby_on_right_click(x, y, 1);
            g_tbl_right_button_down = 0;
        }
        return;
    }
    if (g_match_score_sheet_shown && real) {
        match_score_sheet_press(window, double_click, x, y, keys);
        if (y <= tbl_board_height())
            return;
    }
    if (lesson_answered_by_pointing())
        lesson_answer_mouse_down(window, double_click, x, y, keys);
    if (real && g_tbl_scroll_button_hover >= 0 && g_tbl_scroll_button_hover == scroll_button_at(x, y)) {
        g_tbl_scroll_button_pressed = g_tbl_scroll_button_hover;
        g_tbl_button_down = 1;
        app_empty_window_hook(window);
        repaint_scroll_button(window, g_tbl_scroll_button_pressed);
        if (window) {
            SetCapture(window);
            UpdateWindow(window);
        }
        return;
    }
    // A press on the hovered text link.
    if (real && tbl_link_press(window, x, y))
        return;
    // The level buttons, arrows and entries of a contents page.
    if (real && tbl_contents_press(window, x, y))
        return;
    if (g_trainer_document_mode == 1 && g_prob_trick_position == 1 && problem_over())
        return;
    if (real) {
        app_empty_window_hook(window);
        if (window)
            BringWindowToTop(window);
        g_tbl_press_off_card = 0;
        g_tbl_button_down = 1;
        if (window)
            SetCapture(window);   // the release comes here even off the window
    }
    if (g_tbl_bidbox_open && real) {
        g_tbl_bidbox_from_move = 0;
        tbl_bidding_box_hover(window, x, y);
    }
    if (real) {
        lobby_on_button_down(x, y);
        if (g_lobby_options_popup_open)
            return;
    }
    if (g_tbl_text_pane_on || (g_net_online == 1 && g_tbl_view_mode == 2))
        return;
    if (press_auction_call(window, x, y, real))
        return;
    select_card(window, x, y, real);
}

void tbl_on_left_button_up(HWND window, int x, int y, int keys)
{
    g_tbl_left_button_held = 0;
    g_tbl_card_pressed = 0;
    g_tbl_card_just_played = 0;
    if (g_tbl_swallow_release) {
        g_tbl_swallow_release = 0;
        return;
    }
    if (!point_on_table(window, x, y)) {
        if (window && GetCapture() == window)
            ReleaseCapture();
        // Off the table the release counts as over nothing.
        x = y = -1;
    }
    if (g_tbl_pressed_call != -1 && g_tbl_auction_row_height != 0) {
        release_auction_call(x, y);
        return;
    }
    if (lesson_answered_by_pointing())
        lesson_answer_mouse_up(window, x, y, keys);
    if (g_match_score_sheet_shown) {
        match_score_sheet_click(window, x, y, keys);
        if (y <= tbl_board_height())
            return;
    }
    if (g_net_online == 1)
        lobby_on_click(x, y);
    if (g_paint_link_pressed >= 0 && tbl_link_release(window, x, y))
        return;
    if (g_tbl_scroll_button_pressed != -1) {
        if (window && GetCapture() == window)
            ReleaseCapture();
        release_scroll_button(window, x, y);
        return;
    }
    const int kept_suit = g_tbl_card_suit, kept_rank = g_tbl_card_rank;
    if (!g_tbl_press_toggled_hand)
        tbl_end_trick_pause();
    g_tbl_press_toggled_hand = 0;
    if (g_tbl_card_under_pointer) {
        g_tbl_card_suit = kept_suit;
        g_tbl_card_rank = kept_rank;
    }
    if (tbl_contents_release(window, x, y))
        return;
    if (g_tbl_button_down != 1)
        return;
    g_tbl_button_down = 0;
    g_tbl_card_under_pointer = 0;
    if (window && GetCapture() == window)
        ReleaseCapture();
    if (g_trainer_document_mode == 1 && g_prob_trick_position == 1 && problem_over())
        return;
    // A lesson's bid question takes the box's call itself (released above).
    const bool lesson_call = g_tbl_question_shown == 1 && lesson_current_kind() == LESSON_KIND_BID;
    if (g_tbl_bidbox_open && !lesson_call) {
        const int armed = g_tbl_bidbox_hover;
        tbl_bidding_box_click(x, y);
        if (armed == 3 && g_tbl_call_alert && g_tbl_explanation_edit)
            SetFocus(g_tbl_explanation_edit);   // the alerted call wants its explanation
        // A call is entered only into a loaded deal; never while the
        // lesson holds its answer.
        if (tbl_bidbox_call_formed() && g_srv_deal_state > 0 && g_lesson_answer_locked[0] != 1) {
            tbl_commit_call(window, x, y);
            return;
        }
        if (window)
            InvalidateRect(window, nullptr, FALSE);
    }
    if (g_tbl_text_pane_on)
        return;
    if (g_tbl_card_play_armed > 0 && selected_card_in_hand()) {
        const RECT &r = g_paint_card_rects[g_tbl_card_suit][g_tbl_card_rank];
        if (g_tbl_card_play_armed == 1 && in_rect(r, x, y))
            play_selected_card();
    }
    drop_moving_card();
    g_tbl_card_play_armed = 0;
    refresh_hover(window);
}

void tbl_on_double_click(HWND window, int flag, int x, int y, int keys)
{
    if (g_tbl_card_just_played == 1) {
        g_tbl_swallow_release = 1;
        return;
    }
    if (g_match_score_sheet_shown) {
        match_score_sheet_press(window, 1, x, y, keys);
        if (y <= tbl_board_height())
            return;
    }
    if (g_tbl_text_pane_on)
        return;
    tbl_on_button_down(window, flag, x, y, keys);
    if (g_tbl_anim_suit > 0 && g_tbl_anim_rank > 0)
        g_tbl_card_play_armed++;
}

void tbl_on_right_button_up(HWND window, int x, int y, int)
{
    app_empty_hook();
    if (!point_on_table(window, x, y) && window && GetCapture() == window)
        ReleaseCapture();
    g_tbl_button_down = 0;
    lobby_on_right_click(x, y, 0); // the button came up: never a press
    g_tbl_right_button_down = 0;
}

void tbl_commit_card_play(int robot)
{
    if (!robot)
        g_robot_engine_busy = 1;
    if (g_srv_deal_running)
        match_send_call_or_card(2, g_tbl_card_suit, g_tbl_card_rank, robot);
    if ((tbl_valid_seat(g_net_own_seat) && g_prob_seat_on_turn == g_net_own_seat) ||
        (lobby_am_host_of_teaching_table() && g_net_own_seat == g_prob_seat_on_turn))
        g_tbl_user_acted = 1;
    chat_play_sound(SOUND_CARDPLAY);
}

void tbl_autoplay_forced_card()
{
    // Each forced card may leave the next seat with one: at most a deal's
    // cards in all.
    for (int guard = 0; guard < 52; guard++) {
        if (!tbl_autoplay_wanted(turn_facts()))
            return;
        int suit, rank;
        if (!tbl_forced_card(&suit, &rank))
            return;
        g_tbl_card_suit = suit;
        g_tbl_card_rank = rank;
        g_prob_current_player = g_prob_seat_on_turn;
        g_tbl_card_play_armed = 0;
        tbl_commit_card_play(0);
        prob_play_card();
        g_tbl_autoplayed_suit = suit;
        g_tbl_autoplayed_rank = rank;
        if (g_tbl_main_window)
            PostMessageA(g_tbl_main_window, WM_COMMAND, CMD_PLAY_FORCED_CARD, 0);
    }
}

void tbl_clear_moving_card()
{
    g_tbl_anim_busy = 0;
    if (g_tbl_anim_suit > 0 && g_tbl_anim_rank > 0) {
        g_tbl_anim_suit = g_tbl_anim_rank = 0;
        tbl_request_repaint(1);
    }
}

// The other room's result box beside the team lines: resting on it shows
// that room's auction; online it is loaded from the room's results first.
static void other_room_hover(HWND window, int x, int y)
{
    const RECT &box = g_paint_other_room_rect;
    const int hover = in_rect(box, x, y) && box.bottom > box.top ? 1 : -1;
    if (hover == g_tbl_other_room_hover)
        return;
    g_tbl_other_room_hover = hover;
    if (hover == 1) {
        if (g_net_online == 1 && (g_net_broadcast_operator == 1 || trn_tourney_kind(g_srv_current_tourney) == 2))
            match_load_other_room_auction();
        else if (g_rules_board_remap_on == 1)
            match_load_room_auction(g_tbl_closed_room ? 0 : 1, g_deal_board);
        app_empty_window_hook(window);
    } else {
        app_empty_hook();
    }
    tbl_request_repaint(0);
}

// The quitted trick under the pointer: resting on a card back of the strip
// (or, with cards drawn as text, on the trick count) shows that trick again;
// a user seated at an online table always sees the last one. With animated
// cards its cards come one by one on timer 1, else all four at once.
static void peek_trick_hover(HWND window, int x, int y)
{
    int peek = -1;
    const int trick = g_prob_trick_number;
    if (!g_tbl_button_down && g_lobby_problem_layout != 1 && trick > 1 && trick <= 14 &&
        g_tbl_scroll_button_hover == -1 && g_tbl_scroll_button_pressed == -1) {
        if (g_cfg_pictures_of_cards == 1) {
            const bool sweeping = g_tbl_anim_kind == 3 || g_tbl_anim_kind == 4 || g_tbl_anim_kind == 6 ||
                                  g_tbl_anim_kind == 8;
            const int count = trick - (sweeping ? 1 : 0);
            for (int i = 0; i <= count - 2 && i < 13; i++)
                if (in_rect(g_tbl_trick_strip_rects[i], x, y)) {
                    peek = i;
                    break;
                }
            if (peek >= 0 && g_net_online == 1 && g_lobby_view == -4 && g_net_own_seat >= 1)
                peek = trick - 2;
        } else if (in_rect(g_tbl_trick_count_rect, x, y)) {
            peek = trick - 2;
        }
    }
    if (peek == g_tbl_peek_trick)
        return;
    const int old = g_tbl_peek_trick;
    g_tbl_peek_trick = peek;
    if (peek < 0) {
        if (window)
            KillTimer(window, TBL_TIMER_PEEK);
    } else if (g_cfg_animate_cards == 1 && window) {
        g_tbl_peek_step = 1;
        SetTimer(window, TBL_TIMER_PEEK, 500, nullptr);
    } else {
        g_tbl_peek_step = 4;
    }
    if (peek < 0)
        app_empty_hook();
    else if (old < 0)
        app_empty_window_hook(window);
    tbl_request_table_repaint(1);
}

// Hover tracking: the capture is kept while the pointer is over the table;
// leaving clears every hover; then the auction calls, the bidding box and
// the cards under the pointer.
void tbl_on_mouse_move(HWND window, int x, int y, int keys)
{
    if (g_tbl_skip_mouse_move) {
        g_tbl_skip_mouse_move = 0;
        return;
    }
    if (window && !IsWindowEnabled(window))
        return;
    const bool on_table = point_on_table(window, x, y);
    if (!on_table && !g_tbl_pointer_outside) {
        // One pass with a point that hits nothing clears every hover; the
        // capture stays while a press is tracked or the button is held.
        g_tbl_pointer_outside = 1;
        tbl_on_mouse_move(window, -1, -1, 0);
        if (!g_tbl_button_down && !g_tbl_left_button_held)
            ReleaseCapture();
        return;
    }
    if (on_table && window && GetCapture() != window)
        SetCapture(window);
    if (g_net_online == 1 && !g_trn_btt_display_on)
        lobby_on_mouse_move(x, y);
    if (g_match_score_sheet_shown)
        match_score_sheet_hover(window, x, y, keys);
    if (!g_tbl_card_pressed) {
        if (on_table)
            g_tbl_pointer_outside = 0;
        if (lesson_answered_by_pointing())
            lesson_answer_mouse_move(window, x, y, keys);
        if (!g_tbl_button_down)
            other_room_hover(window, x, y);
        if (!(g_tbl_button_down && g_tbl_scroll_button_pressed == -1) && g_tbl_pressed_call == -1) {
            int hovered = scroll_button_at(x, y);
            if (hovered != g_tbl_scroll_button_hover) {
                repaint_scroll_button(window, g_tbl_scroll_button_hover);
                repaint_scroll_button(window, hovered);
                g_tbl_scroll_button_hover = hovered;
                if (window)
                    UpdateWindow(window);
            }
        }
        // Text links, unless a press is tracked without a hint, an earlier
        // trick is peeked at or a contents page is shown offline.
        if (!(g_tbl_button_down && g_tbl_hover_state < 0) && g_tbl_peek_trick < 0 &&
            !(g_tbl_view_mode > 0 && g_net_online != 1) && !tbl_link_hover(window, x, y))
            return;
        if (tbl_contents_hover(window, x, y))
            return;
        peek_trick_hover(window, x, y);
        // Auction calls: only a call already made lights up.
        int hovered = -1;
        TblGridHit h = grid_hit(x, y);
        if (h.usable && h.round >= 1 && (has_text(h.round, h.position) || g_lobby_view == -4) &&
            call_made(h.round, h.position) && g_tbl_pressed_call == -1 && g_tbl_bidbox_hover == 0 &&
            g_net_table_kind != 6 &&
            // The human partner's calls carry no explanation record here.
            !(g_net_table_kind != 100 && tbl_partner_bids_next(h.round, h.position)) &&
            !(g_net_table_kind == 100 && tbl_opponent_bids_next(h.round, h.position) &&
              !has_text(h.round, h.position)))
            hovered = h.r * 20 + h.c;
        if (hovered != g_tbl_auction_hover_cell) {
            if (hovered == -1 && g_tbl_pressed_call == -1)
                app_empty_hook();
            if (hovered != -1) {
                app_empty_window_hook(window);
                if (g_lobby_view == -4)
                    chat_play_sound(SOUND_MOUSEOVER);
            }
            g_tbl_auction_hover_cell = hovered;
            tbl_request_repaint(0);
        }
        if (g_tbl_bidbox_open) {
            g_tbl_bidbox_from_move = 1;
            tbl_bidding_box_hover(window, x, y);
            g_tbl_bidbox_from_move = 0;
            return;
        }
    }
    if (g_tbl_text_pane_on || g_tbl_pressed_call != -1)
        return;
    bool active = (g_trainer_document_mode == 1 && !problem_over()) ||
                  (g_trainer_document_mode == 2 && (g_tbl_auction_entry_on || g_lin_free_play) &&
                   (tbl_rotation_mode() >= 0 || (g_tbl_button_down && g_lesson_call_level >= 0)));
    if (g_tbl_button_down && selected_card_in_hand() && g_tbl_press_off_card == 0) {
        const RECT &r = g_paint_card_rects[g_tbl_card_suit][g_tbl_card_rank];
        int under = in_rect(r, x, y) ? 1 : 0;
        if (under != g_tbl_card_under_pointer) {
            g_tbl_card_under_pointer = under;
            repaint_cards(window);
            if (window)
                UpdateWindow(window);
        }
    }
    if (active && !g_tbl_button_down)
        tbl_on_button_down(window, 0, x, y, TBL_HOVER_PROBE);
}

// ---- Call explanations and turn tests ----

// The seat that made the call at (round, position), 0 for an entry that
// holds no call.
static int bidder_at(int round, int position)
{
    if (round < 1 || (round == 1 && position < g_deal_auction_start_seat))
        return 0;
    return tbl_grid_column_seat(position);
}

int tbl_user_bids_next(int round, int position)
{
    int b = bidder_at(round, position);
    if (!b)
        return 0;
    if (at_online_table() && b == g_net_own_seat)
        return 1;
    return lobby_am_host_of_teaching_table() && b == g_net_own_seat;
}

int tbl_partner_bids_next(int round, int position)
{
    int b = bidder_at(round, position);
    if (!b || plr_seat_is_robot(b) || lobby_am_host_of_teaching_table())
        return 0;
    return at_online_table() && g_net_own_seat >= 1 && b == tbl_partner_seat(g_net_own_seat);
}

int tbl_opponent_bids_next(int round, int position)
{
    int b = bidder_at(round, position);
    if (!b)
        return 0;
    const int own = g_net_own_seat;
    if (at_online_table() && own >= 1 && b != own && b != tbl_partner_seat(own))
        return 1;
    return lobby_am_host_of_teaching_table() && b != own;
}

void tbl_ask_call_explanation(int round, int position)
{
    // The entry indexes tables of rounds 0-20 and positions 0-4.
    if (round < 0 || round > 20 || position < 1 || position > 4)
        return;
    const int id = round * 20 + position;
    if (g_tbl_call_being_explained == id) {
        g_tbl_explanation_requested = 0;
        return;
    }
    lang_text("AE501", g_match_prompt_label, sizeof g_match_prompt_label);
    char *stored = g_tbl_call_explanations[round][position];
    util_copy_text(g_lobby_input_text, sizeof g_lobby_input_text, stored);
    g_lobby_input_box_x = g_tbl_auction_grid.left;
    g_match_prompt_top = g_tbl_auction_grid.bottom;
    g_tbl_call_being_explained = id;
    tbl_request_repaint(1);
    chat_play_sound(SOUND_EXPLAINCALL);
    g_deal_input_max = 40;
    g_lobby_input_is_chat = 0;
    const int requested = g_tbl_explanation_requested;
    g_tbl_explanation_requested = 0;
    chat_prompt_text();
    g_tbl_call_being_explained = 0;
    const bool answered = !g_match_prompt_cancelled && g_deal_input_text[0] != 0;
    if (!answered && !requested)
        return;
    // When another player asked, an answer is always sent.
    util_copy_text(stored, sizeof g_tbl_call_explanations[round][position],
                   answered ? g_deal_input_text : "No information available.");
    tbl_clean_explanation(stored);
    if (g_net_table_kind == 100)
        g_tbl_call_explanation_shown[round][position] = 1;
    tbl_request_table_repaint(0);
    net_send_call_explanation(round, position);
}
int g_tbl_explanation_request_marks[21][5];
