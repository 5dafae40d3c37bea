// The texts of the hand logs and of the chat log, built without windows:
// the result of a board, the header a hand log gets in front of its boards,
// one played board's section, the tournament's log, the broadcast
// operator's match log, the chat line as the log keeps it, and the check
// of a name that becomes part of a path. Every input is bounded by its
// length; nothing here reads past it. Line ends are CR LF.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "movie/deal_archive.h"

enum {
    DEAL_LOG_BOARDS = 64,        // boards of one hand log
    DEAL_LOG_SCORE_TEXT = 10,    // the "mp" score texts of a board (9 characters)
    DEAL_LOG_REFERENCE_MAX = 9,  // digits of a deal reference "md|*n"
};

// The result of a board. tricks_needed is the level + 6, below 7 passed
// out; tricks is what declarer took, -1 when not recorded; doubling 0, 2
// doubled, 4 redoubled (1 and 3 are read as doubled and redoubled too).
struct DealBoardResult {
    int known = 1; // 0: no result (an unfinished board)
    int tricks_needed = 0;
    int strain = 0;   // 0 notrump, 1 spades, 2 hearts, 3 diamonds, 4 clubs (5 notrump)
    int declarer = 0; // 1 South, 2 West, 3 North, 4 East
    int doubling = 0;
    int tricks = -1;
};
// "" without a result, "P" passed out, else level, strain, declarer, "x" or
// "xx", then "=", "+n", "-n" (nothing when the tricks are not recorded).
std::string deal_result_text(const DealBoardResult &result);

// One board of the played-board history.
struct DealLoggedBoard {
    DealBoardResult result;
    std::string names[4]; // seats 1-4 (South, West, North, East)
    int board_number = 0;
    std::string score_ns, score_ew; // the "mp" texts (kinds 7 and 8)
};

// The "mp" text of a result against the field: kind 7 (matchpoints) the
// whole percentage and '%', nothing when negative; kind 8 (IMP pairs) "--"
// for 0 and one decimal when positive, nothing when negative.
std::string deal_field_score_text(int table_kind, float value);

// The segment of the "vg" line: "Partnership Bidding" at kind 100, the money
// room's text in a money room, the table kind's name, or empty at kind 5
// with a deal source of 1000 or more. The caller passes the texts.
struct DealHeaderFacts {
    int table_kind = 1;
    int money_room = 0;
    int deal_source = 0;
    std::string money_text; // "AP001"
    std::string kind_name;  // the table kind's name
};
std::string deal_hand_log_segment(const DealHeaderFacts &facts);

// The header in front of a hand log's boards: "vg", "rs", "pw", at kinds 7
// and 8 "mp", "bn", then "pg||". A name equal to the one of the same seat on
// the board before is left empty. The boards' lines follow it unchanged.
std::string deal_hand_log_header(const std::string &segment, int table_kind, const DealLoggedBoard *boards,
                                 int count);

// The deal-set text of the table and where each board's deal starts in it
// (the position after its "md|"; -1 none), by room 0 open and 1 closed.
struct DealSetText {
    const char *text = nullptr;
    size_t length = 0;
    const int (*offsets)[64] = nullptr; // [2][64]
};
// The deal of a board (room, index 0-63) from the set text: the characters
// after its "md|" up to its '|'; false when the set has no such board.
bool deal_set_board_deal(const DealSetText &set, int room, int index, std::string *deal);

// Copies a deal record with "pg||" before its first card (when it holds at
// least min_cards_for_start cards) and after every fourth card; every
// "md|*n" or "md|^n" item (n at most nine digits: the open or the closed
// room's board n of the set) becomes that board's deal when the set holds
// it. Cards are counted in every "pc" item, a tag in either case.
std::string deal_page_record(const char *text, size_t length, int min_cards_for_start, const DealSetText *set);

// The board section of a played board: "qx|o<slot + 1>|pn|<names>|", the
// table's record paged (play start when at least two cards were played,
// end of every complete trick) with its deal references replaced, then
// "pg||" (the caller adds the line end for the file).
std::string deal_board_section(int slot, const std::string names[4], const char *record, size_t length,
                               const DealSetText &set);

// One board record of a tournament for its log.
struct DealTourneyBoard {
    int key = 0;
    std::string open_result, closed_result; // "P" passed out, "" average or none, else the result
    std::string open_names[4], closed_names[4];
    std::string score_text;
    std::string open_text, closed_text; // the rooms' deal records
};
// The tournament's log (up to the last board given). team: a team match
// (closed rooms too); board_a_match: its scoring letter 'B' (else 'I').
std::string deal_tourney_log(const std::string &tourney_name, int team, int board_a_match,
                             const std::string &team1, const std::string &team2,
                             const std::vector<DealTourneyBoard> &boards);

// One board of the broadcast operator's match, both rooms.
struct DealMatchBoard {
    int has_result[2] = {0, 0};
    int passed_out[2] = {0, 0};
    std::string result[2];    // the row's result text
    std::string names[2][4];  // the room's seat names
    std::string text[2];      // the room's stored deal record ("" none)
    std::string deal;         // the board's deal from the set ("" none)
};
struct DealMatchFacts {
    std::string event, segment;
    char scoring = 'I'; // 'I', 'P' pairs, 'B' board-a-match
    int first_board = 1, last_board = 1;
    std::string team1, team2;
    int carry1 = 0, carry2 = 0;
    std::string seat_names[2][4]; // the broadcast table's eight names
};
// The match log of both rooms (pairs and board-a-match: the open room only).
std::string deal_match_log(const DealMatchFacts &facts, const std::vector<DealMatchBoard> &boards);
// A match's event or segment as part of a file name: cut to max characters,
// every character other than a digit, a letter, '-' and a blank made a blank.
std::string deal_match_file_part(const std::string &text, size_t max);
// Commas and '|' made blanks (a field of a "vg" line).
std::string deal_vg_field(const std::string &text);

// The chat text as the chat log keeps it: trailing blanks removed, control
// characters other than CR and LF dropped, a grave accent or a '^' dropped
// with the character after it ("^*" with the one after that), a CR not
// followed by LF given one, and CR LF at the end unless one of the last two
// characters is a CR or an LF. japanese: the interface language is 12
// (Shift-JIS): the second byte of a double-byte character is kept.
std::string deal_chat_log_line(const char *text, size_t length, int japanese);

// deal_path_name_ok (movie/deal_archive.h) checks a name before it becomes
// part of a path.

// The date part of a hand log's name: month, day and year, two digits each,
// separated by '-'.
std::string deal_log_date(int year, int month, int day);
