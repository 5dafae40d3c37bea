// The deal on the table and the movie text. See lin_deal_state.h.
#include "movie/lin_deal_state.h"

#include <cstring>

#include "bidding/analysis_plugin_link.h"
#include "core/app_state.h"
#include "core/rules_board.h"
#include "core/tbl_state.h"

// The owners' arrays must hold what the deal code indexes.
static_assert(sizeof g_prob_card_owners == sizeof(CardOwnerTable), "card owner table");
static_assert(sizeof g_tbl_auction_record == sizeof(int[DEAL_MAX_CALLS]), "recorded calls");
static_assert(sizeof g_tbl_call_explanations == sizeof(char[DEAL_EXPLAIN_ROUNDS][5][DEAL_EXPLAIN_SIZE]),
              "call explanations");

int g_lin_card_colours[5][5];
int g_lin_card_step_marks[5][15];

// The two seat variables hold grid columns, not seat numbers: 4 is South's column, which agrees
// with the starting dealer, seat 1.
int g_deal_auction_round = 1, g_deal_auction_seat = 4, g_deal_auction_start_seat = 4;
AuctionCell g_deal_auction_grid[DEAL_AUCTION_ROUNDS][5];
int g_deal_alerts[DEAL_AUCTION_ROUNDS][5];
AuctionCell g_deal_other_auction_grid[DEAL_OTHER_ROUNDS][5];
int g_lin_other_round = 1, g_lin_other_seat = 4, g_deal_other_auction_rounds;
int g_lin_question_mark;
int g_lin_auction_style = 1, g_lin_next_auction_style = 1;
int g_deal_last_bidder;
int g_deal_opening_leader;

PlayedCard g_deal_play_record[14][5];
int g_deal_phase = -1;
int g_deal_contract_tricks, g_deal_claim_tricks = -1;
int g_deal_bam_scoring, g_lin_skip_new_deal;
char g_lin_team1_name[21], g_lin_team2_name[21];

int g_deal_dealer = 1, g_deal_vul_ns, g_deal_vul_ew, g_lin_vul_hidden;
int g_deal_played_count;
int g_deal_stored_cards[53];
int g_deal_match_building[2];
int g_deal_table_board_loaded;
int g_lin_display_flag, g_lin_display_flag_saved, g_lin_state_flag;
int g_deal_set_deal_pending;
int g_deal_board, g_deal_first_board = 1, g_deal_last_board = 64;
char g_lin_header_lines[3][30];
int g_lin_header_count;
char g_lin_end_text[52];
int g_lin_shown_dealer = 1;
char g_lin_seat_bubbles[4][LIN_BUBBLE_SIZE];
int g_lin_seat_bubble_state[5][2];
char g_lin_movie_title[100];
int g_lin_title_given;

MatchBoardStore g_deal_match_store[2][DEAL_MATCH_BOARDS];
int g_lin_special_event;
int g_lin_recording;
int g_lin_remark_counts[2] = {-1, -1};

// The text is reached through a pointer, so sizeof on it gives the pointer's size. Bounds have to
// come from LIN_MOVIE_TEXT_SIZE, and this check ties that constant to the size of the core's
// buffer.
static_assert((int)LIN_MOVIE_TEXT_SIZE == (int)APP_MOVIE_TEXT_SIZE, "the movie text is the core's buffer");
char *g_lin_movie_text = g_app_movie_text;
int g_lin_page_pos[3000];
char g_lin_tag_arg[12000];
int g_lin_text_length, g_lin_step_text_start, g_lin_new_text_start;

// The record is picked from the room and board current at the moment of the call, so a kept
// pointer goes stale once either changes. The index counts from the first board: with first board
// 17, board 20 uses entry 3 and board 81 gives null.
MatchBoardStore *lin_current_store()
{
    if (!g_lin_recording)
        return nullptr;
    if (g_lin_special_event == 2 && !g_tbl_closed_room)
        return nullptr;
    int index = g_deal_board - g_deal_first_board;
    if (index < 0 || index >= DEAL_MATCH_BOARDS)
        return nullptr;
    return &g_deal_match_store[g_tbl_closed_room ? 1 : 0][index];
}

// Board number and room must be set before the call, because the store record emptied here is the
// one they select. The play record and the stored play line are not cleared by this function
// itself.
void lin_reset_deal_state(int dealer)
{
    // The dealer is made valid first because it is also turned into a grid column below, where a
    // bad seat would give 0.
    if (dealer < 1 || dealer > 4)
        dealer = 1;
    g_res_ns_tricks = g_prob_ew_tricks = 0;
    robot_reset_plugin_analysis(); // the classes were those of the last deal
    g_prob_trick_number = 1;
    g_prob_trick_position = 1;
    g_tbl_auction_first_row = 1;
    g_tbl_play_first_row = 1;
    g_lin_end_text[0] = 0;
    // The last deal's dummy goes face down again while one hand is shown
    // alone: the movie's shown seat, or at an online table the user's own.
    const bool seated = g_net_online && g_net_own_seat >= 1 && g_net_own_seat <= 4;
    // A shown seat takes precedence over the user's own online seat; 0 means no hand is shown
    // alone.
    const int alone = g_tbl_shown_seat >= 1 ? g_tbl_shown_seat : seated ? g_net_own_seat : 0;
    // This needs the last deal's dummy, so it has to come before that seat is set to -1. With seat
    // 1 shown alone and dummy 3, seat 3 is changed; with dummy 3 itself shown alone, nothing is.
    if (g_prob_dummy_seat >= 1 && g_prob_dummy_seat <= 4 && alone >= 1 && alone != g_prob_dummy_seat)
        tbl_set_hand_visible(g_prob_dummy_seat, 1);
    g_prob_dummy_seat = -1;
    g_res_declarer = 0;
    g_tbl_card_suit = 0;
    g_tbl_auction_counter = 0;
    g_tbl_last_bid_level = g_tbl_last_bid_strain = 0;
    g_deal_last_bidder = 0;
    g_res_contract_doubling = 0;
    // Setting the counts to 0 is what empties the record; the old cards and calls stay in its
    // arrays beyond them.
    if (MatchBoardStore *store = lin_current_store()) {
        store->claim = -1;
        store->card_count = 0;
        store->call_count = 0;
    }
    g_deal_dealer = g_prob_seat_on_turn = g_lin_shown_dealer = dealer;
    g_tbl_hand_end_state = 0;
    g_tbl_caption_text[0] = 0;
    g_deal_auction_round = 1;
    g_deal_phase = -1;
    g_deal_vul_ns = g_deal_vul_ew = 0;
    g_tbl_calls_done = g_tbl_calls_total = 0;
    // A deal by West (2) starts in column 1, one by South (1) in column 4.
    g_deal_auction_seat = g_deal_auction_start_seat = tbl_seat_grid_column(dealer);
    g_lin_other_round = 1;
    g_lin_other_seat = g_deal_auction_seat;
    g_lin_auction_style = g_lin_next_auction_style = 1;
    g_lin_remark_counts[0] = g_lin_remark_counts[1] = -1;
    g_deal_auction_grid[1][g_deal_auction_seat] = AuctionCell{0, 0};
    g_deal_alerts[1][g_deal_auction_seat] = 0;
    g_deal_claim_tricks = -1;
    g_deal_contract_tricks = 0;
    g_res_contract_strain = 0;
    g_lin_question_mark = 0;
    for (int seat = 1; seat <= 4; seat++) {
        // Bubble texts survive the reset while g_srv_deal_running is set, though their state is
        // reset either way. Texts are indexed from 0, states by seat number.
        if (!g_srv_deal_running)
            g_lin_seat_bubbles[seat - 1][0] = 0;
        g_lin_seat_bubble_state[seat][0] = 1;
        g_lin_seat_bubble_state[seat][1] = 0;
        for (int suit = 1; suit <= 4; suit++) {
            lobby_set_suit_count(seat, suit, 0);
            tbl_set_suit_length(seat, suit, 0);
        }
    }
    prob_clear_card_owners();
    memset(g_prob_trick_winners, 0, sizeof g_prob_trick_winners);
    memset(g_lin_card_step_marks, 0, sizeof g_lin_card_step_marks);
    for (int round = 0; round <= 9; round++)
        for (int col = 0; col <= 4; col++) {
            g_deal_auction_grid[round][col] = AuctionCell{0, 0};
            g_deal_alerts[round][col] = 0;
        }
}

// The text is copied by length, not up to a NUL, and must not lie inside the movie buffer itself,
// since memcpy does not allow overlap.
int lin_set_movie_text(const char *text, int length)
{
    if (length < 0)
        length = 0;
    // The last byte is kept for the NUL: a text of 500,000 bytes is cut to 499,999.
    if (length > LIN_MOVIE_TEXT_SIZE - 1)
        length = LIN_MOVIE_TEXT_SIZE - 1;
    memcpy(g_lin_movie_text, text, (size_t)length);
    g_lin_movie_text[length] = 0;
    g_app_text_length = length;
    // Page offsets of the previous text would point to arbitrary places in the new one.
    memset(g_lin_page_pos, 0, sizeof g_lin_page_pos);
    return length;
}

int g_lin_deal_started;
int g_lin_undo_cut_pos;
// Zero is a real result here, no tricks taken, so clearing an entry to 0 does not mark the board
// as unplayed; that takes a negative value.
int g_deal_result_tricks[2][DEAL_MATCH_BOARDS];
int g_deal_result_tricks_needed[2][DEAL_MATCH_BOARDS];
int g_deal_result_strain[2][DEAL_MATCH_BOARDS];
int g_deal_result_declarer[2][DEAL_MATCH_BOARDS];
int g_deal_result_doubled[2][DEAL_MATCH_BOARDS];
int g_lin_team1_carry, g_lin_team2_carry;

// Each slot's default is listed by hand: if LIN_FONT_SLOTS grows, slots without a value here start
// at 0 instead of 5. The weights below work the same way.
int g_lin_font_heights[LIN_FONT_SLOTS] = {5, 5, 5, 5, 5};
char g_lin_font_faces[LIN_FONT_SLOTS][LIN_FACE_SIZE];
int g_lin_font_weights[LIN_FONT_SLOTS] = {5, 5, 5, 5, 5};
int g_lin_font_italics[LIN_FONT_SLOTS], g_lin_font_underlines[LIN_FONT_SLOTS];
int g_lin_font_pixels[LIN_FONT_SLOTS];
int g_lin_font_slot = -1, g_lin_text_colour = -1;
int g_lin_colour_red[LIN_COLOUR_SLOTS], g_lin_colour_green[LIN_COLOUR_SLOTS], g_lin_colour_blue[LIN_COLOUR_SLOTS];
int g_lin_cq_colour, g_lin_tc_show, g_lin_tc_second_mode;
int g_lin_question_row;
char g_lin_right_remarks[LIN_REMARKS][LIN_REMARK_SIZE], g_lin_wrong_remarks[LIN_REMARKS][LIN_REMARK_SIZE];
int g_lin_it_seen;
int g_lin_book_layout[LIN_BOOK_FIELDS];
char g_lin_book_font_face[LIN_FACE_SIZE];
int g_lin_book_font_set;
char g_lin_book_second_picture[20];
int g_lin_panel_numbers[7];
int g_lin_panel_font_weights[2], g_lin_panel_font_heights[2];
char g_lin_panel_font_faces[2][LIN_FACE_SIZE];

int lin_font_pixel_height(int value, bool online_home_page)
{
    // Capping before the multiplication keeps the products within int: 1000 gives 5000 on the home
    // page and 6666 elsewhere.
    if (value > 1000)
        value = 1000;     // a digit gives 0-9; larger values never reach a font
    if (online_home_page)
        return 5 * value;
    if (value <= 0)
        return 20;
    // Values 1 and 2 have their own heights because the general formula would give just 6 and 13
    // pixels.
    if (value == 1)
        return 14;
    if (value == 2)
        return 17;
    // Multiplying before dividing keeps the fraction: the default 5 gives 100 / 3 = 33, where 5 /
    // 3 first would give 20.
    return 20 * value / 3;
}

// Columns run West, North, East, South, so each seat moves down by one and South wraps to the end.
// The 0 for a bad seat still falls inside the five-column grids, in their unused column.
int tbl_seat_grid_column(int seat)
{
    if (seat < 1 || seat > 4)
        return 0;
    return seat == 1 ? 4 : seat - 1;
}

// Exact inverse of tbl_seat_grid_column for 1 to 4, so the two must change together: seat 3 goes
// to column 2 and back to 3.
int tbl_grid_column_seat(int column)
{
    if (column < 1 || column > 4)
        return 0;
    return column == 4 ? 1 : column + 1;
}
