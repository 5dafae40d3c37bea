// The deal on the table: card owners, auction grid and recorded calls, play
// record, board, header lines, speech bubbles, match header and board store,
// and the movie text with its page table. One global instance of each,
// filled by the deal-record tags and the importers, read by the painters.
// Seats 1 South, 2 West, 3 North, 4 East; suits 1-4 S H D C; ranks 2-14.
#pragma once

// The deal's state kept by its owners: the table (cards held, recorded calls,
// explanations, room), the trainer's play engine (card owners, tricks, seat
// on turn), the scorer's contract and the lobby's dealt counts.
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/tbl_state.h"
#include "movie/deal_in_play.h"

enum {
    LIN_MOVIE_TEXT_SIZE = 500000,
    DEAL_MAX_CALLS = 100,
    // Rounds of the auction grid: 100 calls starting at any seat fit in
    // rounds 1-26; round 0 is never written.
    DEAL_AUCTION_ROUNDS = 27,
    DEAL_OTHER_ROUNDS = 21,          // other room's grid: rounds 0-20
    DEAL_EXPLAIN_ROUNDS = 21,        // explanations: rounds 0-20
    DEAL_EXPLAIN_SIZE = 200,
    DEAL_MATCH_BOARDS = 64,
    LIN_BUBBLE_SIZE = 600,
};

struct AuctionCell {
    int level;   // 1-7 for a bid, 0 otherwise
    int kind;    // strain 0-4 for a bid; 1 pass, 2 double, 3 redouble; 0 empty
};

struct PlayedCard {
    int seat, rank, suit;
    int win_seat, win_rank, win_suit;
    int ns_tricks;
};

typedef int CardOwnerTable[5][15];

struct MatchBoardStore {
    int dealt[5][13];          // [suit][rank - 2]: seat holding the card
    int card_count;
    int cards[53];             // from index 1, suit x 20 + rank
    int calls[DEAL_MAX_CALLS];
    int auction_pause[21][5];
    int play_pause[14][5];
    int call_count;
    int claim;
};

// Cards.
extern int g_lin_card_colours[5][5];
extern int g_lin_card_step_marks[5][15];

// Auction.
extern int g_deal_auction_round, g_deal_auction_seat, g_deal_auction_start_seat;
extern AuctionCell g_deal_auction_grid[DEAL_AUCTION_ROUNDS][5];
extern int g_deal_alerts[DEAL_AUCTION_ROUNDS][5];
extern AuctionCell g_deal_other_auction_grid[DEAL_OTHER_ROUNDS][5];
// A cell of the auction grid and its alert, by round 1..DEAL_AUCTION_ROUNDS-1
// and grid column 1-4 (tbl_grid_column_seat gives the column's seat): code
// outside movie/ goes through these. Outside those ranges a read gives an
// empty cell (no call, no alert) and a write goes nowhere.
inline bool deal_auction_slot(int round, int col)
{
    return round >= 1 && round < DEAL_AUCTION_ROUNDS && col >= 1 && col <= 4;
}
inline AuctionCell deal_auction_cell(int round, int col)
{
    return deal_auction_slot(round, col) ? g_deal_auction_grid[round][col] : AuctionCell{0, 0};
}
inline void deal_set_auction_cell(int round, int col, AuctionCell cell)
{
    if (deal_auction_slot(round, col))
        g_deal_auction_grid[round][col] = cell;
}
inline int deal_alert(int round, int col)
{
    return deal_auction_slot(round, col) ? g_deal_alerts[round][col] : 0;
}
inline void deal_set_alert(int round, int col, int alert)
{
    if (deal_auction_slot(round, col))
        g_deal_alerts[round][col] = alert;
}
extern int g_lin_other_round, g_lin_other_seat, g_deal_other_auction_rounds;
extern int g_lin_question_mark;
extern int g_lin_auction_style, g_lin_next_auction_style;
// Seats are 1 South, 2 West, 3 North, 4 East; auction grid columns are
// 1 West, 2 North, 3 East, 4 South. The one mapping between the two.
int tbl_seat_grid_column(int seat);   // 0 for a seat outside 1-4
int tbl_grid_column_seat(int column); // 0 for a column outside 1-4
extern int g_deal_last_bidder;
extern int g_deal_opening_leader;

// Play.
extern PlayedCard g_deal_play_record[14][5];   // [trick 1..13][position 1..4 in the trick]
// The card played at a trick 1..13 and position 1..4 (1 the lead): code
// outside movie/ goes through these. Outside those ranges a read gives an
// empty card (seat, suit and rank 0) and a write goes nowhere.
inline PlayedCard deal_played_card(int trick, int pos)
{
    return trick >= 1 && trick <= 13 && pos >= 1 && pos <= 4 ? g_deal_play_record[trick][pos] : PlayedCard{};
}
inline void deal_set_played_card(int trick, int pos, const PlayedCard &card)
{
    if (trick >= 1 && trick <= 13 && pos >= 1 && pos <= 4)
        g_deal_play_record[trick][pos] = card;
}
extern int g_deal_phase;
extern int g_deal_contract_tricks, g_deal_claim_tricks;
extern int g_deal_bam_scoring;   // 1 when the team match is scored board-a-match, 0 IMPs
extern char g_lin_team1_name[21], g_lin_team2_name[21]; // the match's two team names
extern int g_lin_skip_new_deal;  // the record started the next deal: ignore one new-deal message

// Board.
extern int g_deal_dealer, g_deal_vul_ns, g_deal_vul_ew, g_lin_vul_hidden;
extern int g_deal_board, g_deal_first_board, g_deal_last_board;
extern int g_deal_played_count;         // cards in the stored play line
// The stored play line's cards in play order, index 1 to 52, each suit x 20 +
// rank; 0 outside the line.
extern int g_deal_stored_cards[53];
inline int deal_stored_card(int index)
{
    return index >= 1 && index <= 52 && index <= g_deal_played_count ? g_deal_stored_cards[index] : 0;
}
extern int g_deal_match_building[2];    // first entry 1 while a match set is being built
// 1 after a board was loaded into an online table from deal text; 0 when
// a tournament page is entered.
extern int g_deal_table_board_loaded;
// The movie interpreter's display flag and the copy saved when an event
// ends on the lobby's home view; its state flag (cleared by a movie reset).
extern int g_lin_display_flag, g_lin_display_flag_saved, g_lin_state_flag;
// 1 while a deal the record started from a loaded deal set waits for the
// server's new deal at the user's online table: no call is asked for meanwhile.
extern int g_deal_set_deal_pending;
extern char g_lin_header_lines[3][30];
extern int g_lin_header_count;
extern char g_lin_end_text[52];
extern int g_lin_shown_dealer;
// Speech bubble of seat s (1-4) is g_lin_seat_bubbles[s - 1].
extern char g_lin_seat_bubbles[4][LIN_BUBBLE_SIZE];
extern int g_lin_seat_bubble_state[5][2];
extern char g_lin_movie_title[100];
extern int g_lin_title_given;

// Match board store, per room and board index; written in recording mode.
extern MatchBoardStore g_deal_match_store[2][DEAL_MATCH_BOARDS];
extern int g_lin_special_event;
extern int g_lin_recording;
extern int g_lin_remark_counts[2];   // last index of the remarks of ac and ai, -1 none

// Movie text, pages and the tag argument.
// 500,000 bytes: a fixed buffer of lin_deal_state.cpp, never null; start-up
// and shutdown only empty it.
extern char *g_lin_movie_text;
extern int g_lin_page_pos[3000];
extern char g_lin_tag_arg[12000];
extern int g_lin_text_length, g_lin_step_text_start, g_lin_new_text_start;

// Resets the per-deal state for a new deal with the given dealer (1-4;
// anything else counts as South).
void lin_reset_deal_state(int dealer);

// The store record of the board being read, or null when none is written
// (not recording, board outside the table, or the open room of a
// special-event match).
MatchBoardStore *lin_current_store();

// Copies text (any length) into the movie text buffer as page 1, cut to the
// buffer; returns the length kept.
int lin_set_movie_text(const char *text, int length);

// 1 when the server announced that the next record starts a new deal; the
// deal record handler plays the shuffle for it.
extern int g_lin_deal_started;
// Where the table's record is cut after an accepted undo at a teaching
// table: a position in g_lin_movie_text marked while the record is re-run,
// 0 none.
extern int g_lin_undo_cut_pos;
// Tricks taken by declarer per room (0 open, 1 closed) and board index of
// the match set being built; a claim made while it is built sets one.
extern int g_deal_result_tricks[2][DEAL_MATCH_BOARDS];
// The rest of each room's result of a board, by room and board index: tricks
// needed (level + 6, 0 passed out), strain (0 NT .. 4 C), declarer seat and
// doubling (0, 2, 4). A board a room has not played has tricks below 0.
extern int g_deal_result_tricks_needed[2][DEAL_MATCH_BOARDS];
extern int g_deal_result_strain[2][DEAL_MATCH_BOARDS];
extern int g_deal_result_declarer[2][DEAL_MATCH_BOARDS];
extern int g_deal_result_doubled[2][DEAL_MATCH_BOARDS];
// The two teams' carry-over, the score they start the match with.
extern int g_lin_team1_carry, g_lin_team2_carry;

// The commentary's fonts and colours, set by the font and colour tags and
// read by the text panel painter. Font slots 0-4, colour slots 0-9.
enum {
    LIN_FONT_SLOTS = 5,
    LIN_COLOUR_SLOTS = 10,
    LIN_FACE_SIZE = 20,        // a face name: at most 19 characters
    LIN_REMARKS = 10,          // ac, ai: remarks kept
    LIN_REMARK_SIZE = 50,      // a remark: at most 49 characters
};
extern int g_lin_font_heights[LIN_FONT_SLOTS];           // fh: height value per slot (default 5)
extern char g_lin_font_faces[LIN_FONT_SLOTS][LIN_FACE_SIZE]; // ff: face per slot, empty none
extern int g_lin_font_weights[LIN_FONT_SLOTS];           // fb: weight value, weight = value x 100 (default 5)
extern int g_lin_font_italics[LIN_FONT_SLOTS];           // fi: italic value per slot
extern int g_lin_font_underlines[LIN_FONT_SLOTS];        // fu: underline value per slot
extern int g_lin_font_pixels[LIN_FONT_SLOTS];            // fm: pixel height of the made font, 0 none made
extern int g_lin_font_slot;                              // fd: the commentary's font slot, -1 none
extern int g_lin_text_colour;                            // cd: the commentary's colour slot, -1 none
extern int g_lin_colour_red[LIN_COLOUR_SLOTS];           // cr: red of each colour slot
extern int g_lin_colour_green[LIN_COLOUR_SLOTS];         // cg: green of each colour slot
extern int g_lin_colour_blue[LIN_COLOUR_SLOTS];          // cb: blue of each colour slot
extern int g_lin_cq_colour;                              // cq: colour slot 1-4 of the diagram's area, 0 none
// The question panel's top row (of 26) in the problem layout.
// No movie tag sets it yet: 0 keeps the panel at the client top.
extern int g_lin_question_row;
extern int g_lin_tc_show;                                // tc S/N: card annotation forced on (1)
extern int g_lin_tc_second_mode;                         // tc W 1, T 2, D 0: the trick box's second mode
// The pixel height fm gives a height value: 20 for 0 and below, 14 for 1, 17
// for 2, 20 x value / 3 from 3 up; online on the home page 5 x value.
int lin_font_pixel_height(int value, bool online_home_page);

// Remarks of a right (ac) and a wrong (ai) answer; their last indexes are
// g_lin_remark_counts[0] and [1] (-1 none).
extern char g_lin_right_remarks[LIN_REMARKS][LIN_REMARK_SIZE];
extern char g_lin_wrong_remarks[LIN_REMARKS][LIN_REMARK_SIZE];
// 1 once an "it" ran in a team match: the open room's "nt" is passed over.
extern int g_lin_it_seen;

// Book header of bk: the 22 layout fields (fields 7 and 8 the book font's
// weight and height, field 9 its face; the others numbers the table window
// painter reads), the second picture name and whether a book font was made.
enum { LIN_BOOK_FIELDS = 22 };
extern int g_lin_book_layout[LIN_BOOK_FIELDS];
extern char g_lin_book_font_face[LIN_FACE_SIZE];
extern int g_lin_book_font_set;                          // 1 once a bk header made the book font
extern char g_lin_book_second_picture[20];
// Panel parameters of p1 read by the diagram painter: the three leading and
// four trailing numbers, and the two panel fonts' weights, heights, faces.
extern int g_lin_panel_numbers[7];
extern int g_lin_panel_font_weights[2], g_lin_panel_font_heights[2];
extern char g_lin_panel_font_faces[2][LIN_FACE_SIZE];
