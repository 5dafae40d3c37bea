// The table layout over the live main window: fills a TblLayoutState from
// the window and the settings, deal and session state, and keeps the layout
// results (window size, trick square, auction grid) in their globals.
#include "table/tbl_main.h"

#include <stdio.h>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/net_session.h"
#include "core/rules_board.h"
#include "core/srv_dispatch.h"
#include "core/srv_pictures.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "paint/kit/paint_cards.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_settings.h"
#include "table/tbl_services.h"
#include "tourney/trn_services.h"
#include "trainer/trainer_services.h"

// Copies the live globals into one TblLayoutState value, hands it to same-named overloads that do
// the layout arithmetic, and writes the results back to globals where they must last. Every call
// takes a fresh snapshot, so an answer follows the globals as they stand at that moment. The
// window size step stores the width, the right pane's left edge and the board bottom, which later
// snapshots read again; run it before the trick square and auction grid when those values have to
// change.
TblRect g_tbl_trick_rect;
TblRect g_tbl_auction_grid;
// g_tbl_auction_rows_shown and g_tbl_followed_seat live in tbl_state.cpp: the
// window-free auction step reads them.
int g_tbl_anim_suit, g_tbl_anim_busy, g_tbl_anim_kind = -1;
// 1 while a played card slides into the trick (the card animation sets it).
int g_tbl_anim_cards_in_flight = 0;
// The finished-tricks strip and the trick-count box: right of the bottom hand
// (tbl_update_strip_left).
int g_tbl_strip_left = 5;

// Gathers the whole input of the layout arithmetic in one place: a value the arithmetic is to
// depend on has to be copied here, since the overloads receive it through this struct.
TblLayoutState tbl_layout_state()
{
    TblLayoutState s;
    s.window_exists = g_tbl_main_window != nullptr;
    // Without a window there is no client area to measure, so the client size is not filled in
    // here; window_exists records which case holds.
    if (s.window_exists) {
        RECT client;
        GetClientRect(g_tbl_main_window, &client);
        // A client rectangle starts at 0,0, so its right and bottom edges are already the width
        // and height.
        s.client_width = client.right;
        s.client_height = client.bottom;
    }
    s.toolbar_height = g_tbl_toolbar_height;
    s.window_width = g_tbl_window_width;
    s.board_bottom = g_tbl_board_bottom;
    s.right_pane_x = g_tbl_right_pane_x;
    s.line_height = g_paint_line_height;
    s.maximized = g_tbl_maximized;
    s.wide = g_cfg_wide_client != 0;
    s.big_deal = g_cfg_big_deal;
    s.big_cards = g_cfg_big_cards_active;
    s.pictures = g_cfg_pictures_of_cards;
    s.player_at_bottom = g_cfg_player_at_bottom;
    s.show_played_cards = g_cfg_show_played_cards;
    s.online = g_net_online;
    s.lobby_view = g_lobby_view;
    s.table_kind = g_net_table_kind;
    s.own_seat = g_net_own_seat;
    s.table_picture_slot = srv_picture_slot(26);
    s.banner_exists = g_lobby_banner_window != nullptr;
    s.phase = g_deal_phase;
    s.contract_tricks = g_deal_contract_tricks;
    s.declarer = g_res_declarer;
    s.dummy_seat = g_prob_dummy_seat;
    s.trick_number = g_prob_trick_number;
    s.trick_position = g_prob_trick_position;
    for (int i = 0; i < 13; i++)
        s.trick_winners[i] = g_prob_trick_winners[i];
    s.followed_seat = g_tbl_followed_seat;
    s.seats_fixed = g_lin_seats_fixed;
    s.play_hold = g_tbl_play_hold;
    s.text_pane_on = g_tbl_text_pane_on;
    s.linear_window = g_tbl_linear_mode_window;
    s.document_mode = g_trainer_document_mode;
    s.bubble_prompt = g_app_bubble_prompt;
    s.has_text = g_prob_has_text;
    s.board_remap_on = g_rules_board_remap_on;
    s.anim_suit = g_tbl_anim_suit;
    s.anim_busy = g_tbl_anim_busy;
    s.anim_kind = g_tbl_anim_kind;
    s.card_width = g_deal_card_width;
    s.card_height = g_deal_card_height;
    s.card_step = g_deal_card_step;
    s.hand_dealt_view = g_tbl_hand_dealt_view;
    // Seats and suits count from 1, so index 0 of these arrays is not filled here. Both loops call
    // other functions per seat and suit, which makes a snapshot more than a plain copy.
    for (int seat = 1; seat <= 4; seat++) {
        s.hand_visible[seat] = tbl_hand_visible(seat);
        for (int suit = 1; suit <= 4; suit++) {
            s.suit_length[seat][suit] = g_tbl_suit_length[seat][suit];
            s.suit_counts[seat][suit] = lobby_suit_count(seat, suit);
        }
    }
    s.auction_round = g_deal_auction_round;
    s.auction_seat = g_deal_auction_seat;
    s.auction_start_seat = g_deal_auction_start_seat;
    s.auction_style = g_lin_auction_style;
    s.other_auction_rounds = g_deal_other_auction_rounds;
    s.auction_grid = g_deal_auction_grid;
    return s;
}

void tbl_compute_window_size()
{
    TblLayoutState s = tbl_layout_state();
    TblWindowMetrics m = {app_system_metrics(SM_CYMAXIMIZED), app_system_metrics(SM_CYCAPTION),
                          app_system_metrics(SM_CYDLGFRAME), app_system_metrics(SM_CYBORDER)};
    // This overload changes s in place, so width, pane edge and board bottom are copied back
    // below; the height goes straight to its global through the pointer.
    tbl_compute_window_size(s, m, &g_tbl_window_height);
    g_tbl_window_width = s.window_width;
    g_tbl_right_pane_x = s.right_pane_x;
    g_tbl_board_bottom = s.board_bottom;
}

int tbl_board_height()
{
    // The argument selects the overload that takes a state, so this is not a call to itself; the
    // wrappers below work the same way.
    return tbl_board_height(tbl_layout_state());
}

int tbl_rotation_mode()
{
    return tbl_rotation_mode(tbl_layout_state());
}

int tbl_seat_to_slot(int seat)
{
    return tbl_seat_to_slot(tbl_layout_state(), seat);
}

int tbl_slot_to_seat(int slot)
{
    return tbl_slot_to_seat(tbl_layout_state(), slot);
}

// The third parameter is unnamed and has no effect on the result.
int tbl_hand_pos(int slot, int what, int)
{
    return tbl_hand_pos(tbl_layout_state(), slot, what);
}

// The strip keeps its initial left edge of 5 until this runs, and afterwards the last computed
// one, so call it again when the layout changes.
void tbl_update_strip_left()
{
    g_tbl_strip_left = tbl_strip_left(tbl_layout_state());
}

int tbl_trick_card_pos(int slot, int want_y)
{
    return tbl_trick_card_pos(tbl_layout_state(), slot, want_y);
}

void tbl_compute_trick_rect()
{
    g_tbl_trick_rect = tbl_compute_trick_rect(tbl_layout_state());
}

void tbl_layout_auction_grid()
{
    TblAuctionGrid g = {};
    // The first row is both input and output: the current value goes in before the call, and the
    // value the layout leaves is stored at the end. Without this line the zeroed struct would
    // start each layout at row 0.
    g.first_row = g_tbl_auction_first_row;
    tbl_layout_auction_grid(tbl_layout_state(), g);
    g_tbl_auction_grid = g.box;
    g_tbl_auction_col_width = g.col_width;
    g_tbl_auction_row_height = g.row_height;
    g_tbl_auction_rows = g.rows;
    g_tbl_auction_rows_shown = g.rows_shown;
    g_tbl_auction_other_rows = g.other_rows;
    g_tbl_auction_first_row = g.first_row;
}

int tbl_is_side_player(int trick)
{
    return tbl_is_side_player(tbl_layout_state(), trick);
}

// Returns the previous seat so that a caller can switch the turn briefly and put it back: with
// seat 2 on turn, passing 3 returns 2, and passing that 2 restores it.
int tbl_set_seat_to_act(int seat)
{
    int old = g_prob_seat_on_turn;
    g_prob_seat_on_turn = seat;
    return old;
}

void tbl_log_layout(int code, const RECT *rect)
{
    // Append mode keeps earlier entries, and the relative name puts the file in the current
    // directory. When it can't be opened the entry is dropped silently.
    FILE *f = fopen("debug.txt", "a");
    if (!f)
        return;
    // The last two numbers set a freshly computed board height beside the stored board bottom.
    // rect is read without a check, so it must not be null.
    fprintf(f, "layout %d %ld %ld %ld %ld board %d %d\n", code, rect->left, rect->top, rect->right,
            rect->bottom, tbl_board_height(), g_tbl_board_bottom);
    fclose(f);
}
