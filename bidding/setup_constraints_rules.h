// Deal constraints of a partnership-bidding table without windows: the
// lines of South and North (up to six alternatives a seat, each a length
// range per suit and a range of high-card points), their text form
// "(5-6,0-13,0-13,0-13,11-15)...", the entries of "constraints.txt", and
// the random dealer that deals hands until every seat matches one of its
// lines. The table wiring (bidding/robot_services.cpp) takes the result to
// the table and the server; the native tests call these directly.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

enum {
    SETUP_CONSTRAINT_LINES = 6,
    SETUP_CONSTRAINT_NUMBER_CHARS = 9, // a number of a line: at most nine characters
    SETUP_CONSTRAINT_READ_SIZE = 499,  // one read of a constraints file or list line
    SETUP_CONSTRAINT_LIST_READS = 500,
    SETUP_DEAL_ATTEMPTS = 100000,
    // One seat's six lines in text form: each at most 101 characters with
    // nine-character numbers ("(" + 5 x 19 + 4 commas + ")"), and the NUL;
    // the formatter bounds its copy to the caller's size in any case.
    SETUP_CONSTRAINT_TEXT_SIZE = 6 * 101 + 1 + 33,
};

// One line: suit lengths indexed 1..4 (spades, hearts, diamonds, clubs).
struct DealConstraint {
    int min_length[5];
    int max_length[5];
    int min_points;
    int max_points;
};

// [seat 1..4][line 0..5] (1 South, 2 West, 3 North, 4 East); per seat the
// lines in use minus one (-1: dealt without constraint); the seats dealt anew.
extern DealConstraint g_setup_deal_constraints[5][SETUP_CONSTRAINT_LINES];
extern int g_setup_constraint_count[5];
extern int g_setup_deal_seats[5];

// A line that accepts any hand: 0-13 in every suit, 0-37 points.
void setup_reset_line(DealConstraint &line);
// Parses up to six lines of the text form into lines[]; the number of
// complete lines minus one. Parsing stops at the first fault (a control
// character, a number of ten characters, the end of the text); a line cut
// short is not counted though its first fields may have been written.
int setup_parse_constraint_lines(const char *text, DealConstraint lines[SETUP_CONSTRAINT_LINES]);
// Lines 0..count in text form into out (size bytes with its NUL, cut to fit;
// "" for a count of -1).
void setup_format_constraint_lines(const DealConstraint *lines, int count, char *out, int size);

// The seat's globals: reset one line; parse a text into the seat's lines
// and count; the seat's lines as text. Seats outside 1..4 and lines outside
// 0..5 are ignored.
void setup_reset_constraint_line(int seat, int line);
void setup_parse_seat_constraints(int seat, const char *text);
void setup_format_seat_constraints(int seat, char *out, int size);

// The entry `entry` of a constraints list file (entry n is the (n+1)th read
// of at most 498 characters): its text into out; false when the file ends
// first. Reads are bounded by SETUP_CONSTRAINT_LIST_READS.
bool setup_read_constraint_entry(FILE *file, int entry, char *out, int size);

// The table's constraints from its options: the lines of a seat whose choice
// is not the user-defined marker are reset and its count -1; in constrained
// mode (2) such a seat takes the chosen entry of the list file at path (a
// missing file or entry leaves the seat without constraint). West's and
// East's lines are always reset.
void setup_load_constraints(int deal_mode, int south_choice, int north_choice, int marker,
                            const char *path);

// A hand matches when the seat has no lines (count -1) or one of lines
// 0..count holds every suit length and the points.
bool setup_hand_matches(const DealConstraint *lines, int count, const int length[5], int points);

// The dealer. owners: [suit 1..4][rank 2..14] the seat holding the card (0
// none). Cards of seats not dealt keep their owner (unless release_all, for a
// lesson question listing answer cards); the dealt seats draw 13 cards each
// in the order South, North, West, East with suit = random() % 4 + 1 and
// rank = random() % 13 + 2, a card already owned drawn again.
struct SetupDealRequest {
    int deal_seats[5] = {};
    const DealConstraint (*lines)[SETUP_CONSTRAINT_LINES] = nullptr; // [seat][line]
    const int *counts = nullptr;                                      // [seat]
    int min_combined_points = 0;
    int release_all = 0;
    int attempts = SETUP_DEAL_ATTEMPTS;
    std::function<int()> random; // non-negative values
};
struct SetupDealResult {
    bool ok = false;
    int attempts = 0;       // attempts made
    int owners[5][15] = {}; // the deal (cleared when no deal was found)
    int length[5][5] = {};  // [seat][suit]
};
SetupDealResult setup_generate_hands(const SetupDealRequest &request, const int owners[5][15]);

// High-card points of a seat in owners (ace 4, king 3, queen 2, jack 1).
int setup_seat_points(const int owners[5][15], int seat);
// A seat's hand as "S" + ranks + "H" + ... from the ace down ("" when the
// seat holds no card).
std::string setup_hand_text(const int owners[5][15], int seat);
// The hands part of the deal message: for the positions South, West,
// North, East (South and North exchanged when switched) the hand of each
// dealt seat, positions separated by ',', ending "|".
std::string setup_deal_hands_text(const int owners[5][15], const int deal_seats[5], bool switched);

// The message shown when no deal was found.
extern const char SETUP_NO_DEAL_MESSAGE[];
