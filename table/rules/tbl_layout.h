// Table layout geometry without windows: how the four seats are turned on the
// screen, where each hand and trick card lies, the board height, the trick
// square and the auction grid box. Every function reads a TblLayoutState, a
// plain snapshot of the window, settings and deal values, so the arithmetic
// runs (and is tested) natively; the window side fills the snapshot.
#pragma once

#include "movie/lin_deal_state.h"

enum {
    TBL_TEXT_SIZE_1 = 26,
    TBL_TEXT_SIZE_2 = 20,
    TBL_TEXT_SIZE_3 = 14,
    TBL_TEXT_SIZE_4 = 18,
    TBL_TEXT_SIZE_5 = 16,
};

struct TblLayoutState {
    // The main window: client size and the window-level numbers.
    int window_exists = 0;
    int client_width = 800, client_height = 525;
    int toolbar_height = 0;
    int window_width = 800; // g_tbl_window_width
    int board_bottom = 406; // g_tbl_board_bottom
    int right_pane_x = 551; // g_tbl_right_pane_x
    int line_height = 22;   // g_paint_line_height
    int maximized = 0;
    // Settings.
    int wide = 0, big_deal = -1, big_cards = 0, pictures = 1, player_at_bottom = 2,
        show_played_cards = 0;
    // Session and view.
    int online = 0, lobby_view = -1, table_kind = -1, own_seat = 0;
    int table_picture_slot = -1; // srv_picture_slot (26)
    int banner_exists = 0;
    // Deal and document.
    int phase = 0, contract_tricks = 0, declarer = 0, dummy_seat = -1;
    int trick_number = 1, trick_position = 1;
    int trick_winners[13] = {};
    int followed_seat = 0, seats_fixed = 0, play_hold = 0;
    int text_pane_on = 0, linear_window = 0, document_mode = 0;
    int bubble_prompt = 0, has_text = 0, board_remap_on = 0;
    int anim_suit = 0, anim_busy = 0, anim_kind = 0;
    int card_width = 71, card_height = 96, card_step = 74;
    int hand_dealt_view = 0;
    int hand_visible[5] = {0, -1, 1, 1, 1};  // by seat 1..4: -1 face up
    int suit_length[5][5] = {};             // cards held, [seat][suit]
    int suit_counts[5][5] = {};             // cards dealt, [seat][suit]
    // Auction cursor and the recorded grid [round][column 1..4].
    int auction_round = 1, auction_seat = 1, auction_start_seat = 1;
    int auction_style = 1, other_auction_rounds = 0;
    const AuctionCell (*auction_grid)[5] = nullptr; // DEAL_AUCTION_ROUNDS rounds, may be null
};

struct TblRect {
    int left, top, right, bottom;
};

struct TblAuctionGrid {
    TblRect box;
    int col_width, row_height, rows, rows_shown, other_rows;
    int first_row; // scroll position: in and out
};

struct TblWindowMetrics {
    int cy_maximized, cy_caption, cy_dlgframe, cy_border;
};

bool tbl_valid_seat(int seat); // 1-4
// True when (x, y) lies in r; an empty rectangle holds no point.
bool tbl_rect_contains(const TblRect &r, int x, int y);
int tbl_partner_seat(int seat);
int tbl_board_height(const TblLayoutState &s);
// Fills window_width, the table height, right_pane_x and, offline, board_bottom.
void tbl_compute_window_size(TblLayoutState &s, const TblWindowMetrics &m, int *window_height);
// The creation-time right_pane_x and board_bottom.
void tbl_creation_layout(TblLayoutState &s);
int tbl_rotation_mode(const TblLayoutState &s);
int tbl_seat_to_slot(const TblLayoutState &s, int seat);
int tbl_slot_to_seat(const TblLayoutState &s, int slot);
int tbl_is_upper_left_slot(int slot);
// The compact layouts, where the board ends above the text panel: a prompt
// bubble waits outside a problem played against the program (or in one that
// carries its text), the linear-movie window or the text pane is on, or
// BIG_DEAL is not 1.
bool tbl_compact_board(const TblLayoutState &s);
int tbl_hand_pos(const TblLayoutState &s, int slot, int what);
// Height of a hand's block of five text rows (cards written as text): the
// hands pass draws its rows in the block tbl_hand_pos places.
int tbl_text_hand_block(const TblLayoutState &s);
// x where the finished-tricks strip and the trick-count box start: right of
// the bottom position's full hand, so that neither covers its name block.
int tbl_strip_left(const TblLayoutState &s);
int tbl_trick_card_pos(const TblLayoutState &s, int slot, int want_y);
TblRect tbl_compute_trick_rect(const TblLayoutState &s);
void tbl_layout_auction_grid(const TblLayoutState &s, TblAuctionGrid &grid);
int tbl_is_side_player(const TblLayoutState &s, int trick);

// The lobby re-sort after a batch of dispatched messages that changed the
// table order: at most once a second in lobby view 1, once in five seconds
// elsewhere; the clock difference is taken as unsigned 32 bits (wraps).
int tbl_resort_due(int changed, unsigned now_ms, unsigned last_ms, int lobby_view);
