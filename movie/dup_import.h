// The deals of duplicate-dealing files: DUP (one board a line, a label, then
// sixteen suits each after a control character) and DGE (a byte stream of
// sixteen suits a board), read into deals and made into the "vugraph.lin"
// match. Window-free: bytes in, deals and the match text out; the glue
// (movie/win/deal_import_logs_win.cpp) asks the user, writes and opens.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum {
    DEAL_IMPORT_BOARDS = 64,           // the boards one match holds
    DEAL_IMPORT_FILE_LIMIT = 4 << 20,  // the largest file an importer reads
    DEAL_IMPORT_LINE_LIMIT = 1000,     // the longest line of a text file
};

// One deal: the seat (1 South .. 4 East) holding each card, by suit 1-4 and
// rank 2-14.
struct ImportedDeal {
    int owner[5][15] = {};
};

// What a file gave: its deals in order, the deals past the 64 a match holds
// (not taken), and, when the file cannot be read, where and why ("line 3:
// North holds 14 cards"); the deals are then empty.
struct DealFileRead {
    std::vector<ImportedDeal> deals;
    int left_over = 0;
    std::string fault;
};

// The hands of a deal named for messages: "North" and so on.
const char *deal_import_seat_name(int seat);

// "" when a file of size bytes may be read, else why not (past
// DEAL_IMPORT_FILE_LIMIT). Every reader here refuses such a file first.
std::string deal_import_size_fault(size_t size);

// A deal built card by card, as the importers read it.
struct ImportedDealBuilder {
    ImportedDeal deal;
    int held[5] = {};
    int cards = 0;
    // Gives the card to the seat: "" when placed, else why not ("North
    // holds 14 cards", "the ace of spades is dealt twice").
    std::string place(int seat, int suit, int rank);
    // "" when every hand holds 13 cards, else the first that does not
    // ("West holds 12 cards").
    std::string whole() const;
};

// A DUP file. Each line: a label (bytes of code 32 and above) up to the
// first control character; bytes 1-9 move to the next suit (the first to
// North's spades; hands North, East, South, West, each spades to clubs);
// rank characters 2-9, T, J, Q, K, A, and V, D, R for the jack, queen and
// king place a card; NUL ends the line. A line with no card holds no board;
// one with cards holds a whole deal or the file is refused.
DealFileRead dup_read_deals(const unsigned char *bytes, size_t size);

// A DGE file from board first_board on: bytes 0, 10 and 13 are passed over,
// 1-9 move to the next suit as in DUP (after West's clubs to the next
// board), bytes above 32 that are rank characters 2-9, T, J, Q, K, A place a
// card. The deals before first_board are passed over. A board cut short, or
// one whose hand runs past 13 cards, refuses the file.
DealFileRead dge_read_deals(const unsigned char *bytes, size_t size, int first_board);

// The first board of a DGE file: its name without the folder read as a
// decimal number up to the first '.' (at most 9 characters); 0 when that
// gives no number above 0 ("deals.dge").
int dge_first_board(const char *path);

// Stores the deals in the match as boards first_board on, both rooms, and
// returns the match file as the match writer writes "vugraph.lin" of it:
// the header (event, segment, scoring and team names as they stand in the
// match) and every board. The board's dealer and vulnerability follow its
// number.
std::string deal_import_match_text(const std::vector<ImportedDeal> &deals, int first_board);
