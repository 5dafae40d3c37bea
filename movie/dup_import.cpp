// The DUP and DGE readers: every deal checked card by card (no hand past 13
// cards, no card twice, a whole deal or none), the file's faults named by
// line or byte, and the match built from the deals for the match writer.
#include "movie/dup_import.h"

#include <cstdio>
#include <cstring>

#include "core/rules_board.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/lin_match_writer.h"
#include "movie/rules_deal.h"

namespace {

// Reads deals from two file layouts into checked boards and turns a list of boards into match
// text. In both layouts a control character from 1 to 9 moves on to the next suit, and the rank
// characters after it are dealt through ImportedDealBuilder. One reader takes a board per line,
// the other finds the end of a board by its place in the suits; a bad board in either drops the
// deals gathered so far. The match text comes from filling the global match store and then calling
// the match writer.
const char *const k_rank_names[15] = {"", "", "two", "three", "four", "five", "six", "seven", "eight",
                                      "nine", "ten", "jack", "queen", "king", "ace"};
const char *const k_suit_names[5] = {"", "spades", "hearts", "diamonds", "clubs"};

// Hands in the order the files list them: North, East, South, West.
const int k_file_seats[5] = {0, 3, 4, 1, 2};

// The rank of a rank character (DUP also takes V, D and R), 0 for none.
int rank_of(unsigned char c, bool dup)
{
    static const char k_ranks[] = "23456789TJQKA";
    // strchr also finds the closing NUL, so without this test a zero byte would come out as rank
    // 15.
    if (c) {
        if (const char *at = strchr(k_ranks, c))
            return (int)(at - k_ranks) + 2;
    }
    if (dup) {
        if (c == 'V')
            return 11;
        if (c == 'D')
            return 12;
        if (c == 'R')
            return 13;
    }
    return 0;
}

std::string at_line(size_t line, const std::string &why)
{
    return "line " + std::to_string(line) + ": " + why;
}

// Moves (hand, suit) to the next suit: the first control character goes to
// North's spades, clubs go on to the next hand's spades (hand 5 is past
// the deal).
void next_suit(int &hand, int &suit)
{
    // Sixteen calls from 0, 0 lead from North's spades to West's clubs; a seventeenth gives hand
    // 5, which callers must catch before they index k_file_seats.
    if (hand == 0) {
        hand = 1;
        suit = 1;
    } else if (suit < 4) {
        suit++;
    } else {
        hand++;
        suit = 1;
    }
}

} // namespace

const char *deal_import_seat_name(int seat)
{
    static const char *const k_names[5] = {"", "South", "West", "North", "East"};
    return seat >= 1 && seat <= 4 ? k_names[seat] : "";
}

// Returns an empty text when the card is taken, else the reason. The range test comes first
// because it guards the indexes after it, and nothing changes until all the tests pass, so a
// refused card leaves the deal as it was.
std::string ImportedDealBuilder::place(int seat, int suit, int rank)
{
    if (seat < 1 || seat > 4 || suit < 1 || suit > 4 || rank < 2 || rank > 14)
        return "a card outside the deal";
    if (deal.owner[suit][rank])
        return std::string("the ") + k_rank_names[rank] + " of " + k_suit_names[suit] + " is dealt twice";
    if (held[seat] >= 13)
        return std::string(deal_import_seat_name(seat)) + " holds 14 cards";
    deal.owner[suit][rank] = seat;
    held[seat]++;
    cards++;
    return "";
}

// place refuses repeats and a fourteenth card, so 13 in each hand means all 52 cards are dealt.
std::string ImportedDealBuilder::whole() const
{
    for (int seat : {3, 4, 1, 2})
        if (held[seat] != 13)
            return std::string(deal_import_seat_name(seat)) + " holds " + std::to_string(held[seat]) + " cards";
    return "";
}

std::string deal_import_size_fault(size_t size)
{
    if (size <= (size_t)DEAL_IMPORT_FILE_LIMIT)
        return "";
    return "the file is larger than 4 MB, more than a file of deals or a session log holds";
}

DealFileRead dup_read_deals(const unsigned char *bytes, size_t size)
{
    DealFileRead out;
    out.fault = deal_import_size_fault(size);
    if (!out.fault.empty())
        return out;
    size_t line = 0;
    for (size_t pos = 0; pos < size;) {
        line++;
        const unsigned char *nl = (const unsigned char *)memchr(bytes + pos, '\n', size - pos);
        const size_t end = nl ? (size_t)(nl - bytes) : size;
        if (end - pos > DEAL_IMPORT_LINE_LIMIT) {
            out.deals.clear();
            out.fault = at_line(line, "the line is longer than " + std::to_string(DEAL_IMPORT_LINE_LIMIT) +
                                          " characters");
            return out;
        }
        size_t i = pos;
        // The label is skipped first so that its digits and letters are not dealt as ranks.
        while (i < end && bytes[i] >= 32)
            i++;   // the board's label
        ImportedDealBuilder deal;
        int hand = 0, suit = 0;
        for (; i < end && bytes[i] != 0; i++) {
            const unsigned char c = bytes[i];
            if (c >= 1 && c <= 9) {
                next_suit(hand, suit);
                continue;
            }
            const int rank = rank_of(c, true);
            if (!rank || hand == 0)
                continue;
            // The hand is tested before k_file_seats is indexed, since the last entry there is 4.
            std::string why = hand > 4 ? std::string("more than four hands") : deal.place(k_file_seats[hand], suit, rank);
            if (!why.empty()) {
                out.deals.clear();
                out.fault = at_line(line, why);
                return out;
            }
        }
        if (deal.cards > 0) {
            const std::string why = deal.whole();
            if (!why.empty()) {
                out.deals.clear();
                out.fault = at_line(line, why);
                return out;
            }
            if (out.deals.size() < DEAL_IMPORT_BOARDS)
                out.deals.push_back(deal.deal);
            else
                out.left_over++;
        }
        // Without a final newline end equals size, so this lands past size and ends the loop.
        pos = end + 1;
    }
    if (out.deals.empty())
        out.fault = "the file holds no deal";
    return out;
}

// Line ends mean nothing here, so hand, suit and deal carry over from byte to byte. Boards before
// first_board are checked and counted but not kept: with first_board 3, the first two are left
// out.
DealFileRead dge_read_deals(const unsigned char *bytes, size_t size, int first_board)
{
    DealFileRead out;
    out.fault = deal_import_size_fault(size);
    if (!out.fault.empty())
        return out;
    long long board = 0;   // boards completed so far
    ImportedDealBuilder deal;
    int hand = 0, suit = 0;
    size_t started = 0;    // offset of the board's first byte
    auto refuse = [&](size_t offset, const std::string &why) {
        out.deals.clear();
        out.left_over = 0;
        out.fault = "byte " + std::to_string(offset) + " (board " + std::to_string(board + 1) + "): " + why;
        return out;
    };
    // A complete board: taken from the first board on, up to 64.
    auto complete = [&](size_t offset) -> bool {
        const std::string why = deal.whole();
        if (!why.empty()) {
            // The returned copy is not needed: refuse has already set out, which the caller
            // returns on false.
            refuse(offset, why);
            return false;
        }
        board++;
        if (board >= first_board) {
            if (out.deals.size() < DEAL_IMPORT_BOARDS)
                out.deals.push_back(deal.deal);
            else
                out.left_over++;
        }
        deal = ImportedDealBuilder();
        return true;
    };
    for (size_t i = 0; i < size; i++) {
        const unsigned char c = bytes[i];
        if (c == 0 || c == 10 || c == 13)
            continue;
        if (c >= 1 && c <= 9) {
            // A control character after West's clubs both closes this board and opens the next.
            // Setting hand to 0 makes next_suit restart at North's spades; complete has already
            // emptied the builder.
            if (hand == 4 && suit == 4) {
                if (!complete(i))
                    return out;
                hand = 0;
            }
            if (hand == 0)
                started = i;
            next_suit(hand, suit);
            continue;
        }
        const int rank = c > 32 ? rank_of(c, false) : 0;
        if (!rank || hand == 0)
            continue;
        const std::string why = deal.place(k_file_seats[hand], suit, rank);
        if (!why.empty())
            return refuse(i, why);
    }
    // The last board ends with the file: whole, it is a board like the
    // others; cut short, the file is refused.
    if (hand != 0 && (deal.cards > 0 || hand > 1 || suit > 1)) {
        // A lone control character after the last whole board does not reach this test. A void in
        // West's clubs still needs its control character: 52 cards with suit at 3 are refused.
        if (deal.cards < 52 || hand != 4 || suit != 4)
            return refuse(started, "the file ends inside the board (" + std::to_string(deal.cards) + " cards)");
        if (!complete(size))
            return out;
    }
    if (out.deals.empty()) {
        if (board == 0)
            out.fault = "the file holds no deal";
        else
            out.fault = "the file holds " + std::to_string(board) + " deals, none from board " +
                        std::to_string(first_board) + " on";
    }
    return out;
}

// Takes the board number from the digits that start the file name: 17a.dge gives 17, while a name
// without them, or a null path, gives 0. At most nine digits are read, so the value fits an int.
int dge_first_board(const char *path)
{
    if (!path)
        return 0;
    const char *name = path;
    for (const char *p = path; *p; p++)
        if (*p == '\\' || *p == '/' || *p == ':')
            name = p + 1;
    long long number = 0;
    for (int i = 0; i < 9 && name[i] >= '0' && name[i] <= '9'; i++)
        number = number * 10 + (name[i] - '0');
    return number > 0 ? (int)number : 0;
}

// Numbers the deals from first_board and puts the same cards in both rooms. Three deals from board
// 5 fill store entries 0 to 2 and leave the last and current board at 7; these globals stay
// changed afterwards. An empty list gives an empty text without calling the writer.
std::string deal_import_match_text(const std::vector<ImportedDeal> &deals, int first_board)
{
    const size_t count = deals.size() < DEAL_IMPORT_BOARDS ? deals.size() : DEAL_IMPORT_BOARDS;
    g_deal_first_board = first_board;
    g_deal_last_board = first_board - 1;
    g_deal_board = first_board - 1;
    g_deal_match_building[0] = 1;
    for (size_t n = 0; n < count; n++) {
        g_deal_last_board++;
        g_deal_board++;
        const int index = (int)n;
        for (int room = 0; room <= 1; room++) {
            MatchBoardStore &store = g_deal_match_store[room][index];
            store = MatchBoardStore();
            for (int suit = 1; suit <= 4; suit++)
                for (int rank = 2; rank <= 14; rank++)
                    store.dealt[suit][rank - 2] = deals[n].owner[suit][rank];
            store.claim = -1;
        }
    }
    g_deal_match_building[0] = 0;
    // The flag is put back once the writer has run, so the caller's own setting survives.
    const int saved_vugraph = g_lin_write_vugraph;
    g_lin_write_vugraph = 1;
    const std::string text = count ? lin_match_file_text() : std::string();
    g_lin_write_vugraph = saved_vugraph;
    return text;
}
