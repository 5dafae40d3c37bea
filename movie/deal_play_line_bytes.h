// The trainer's play-line files and the hand-type list, as bytes.
// Window-free.
//
// A play-line file "LINES\<level>\<deal>.<user>" holds exactly 58 bytes:
// the result (30 incorrect, 31 correct, 32 incomplete), the five fixed
// bytes 30 30 20 30 30, then the 52 cards of the play in order, each
// suit x 20 + rank + 30, and 30 for a card not yet played.
//
// The hand-type list "HTYPES." is text: lines of a code (at most 5
// characters), a comma and a title (at most 49 characters), each ended by
// CR and one more byte; the end of the bytes or a line that begins with
// byte 26 ends the list, which holds at most 50 types.
#pragma once

#include <cstddef>

enum {
    PLAY_LINE_FILE_SIZE = 58,
    PLAY_LINE_HEADER_SIZE = 6,
    PLAY_LINE_CARDS = 52,
    PLAY_LINE_INCORRECT = 30,
    PLAY_LINE_CORRECT = 31,
    PLAY_LINE_INCOMPLETE = 32,
    PLAY_LINE_NO_CARD = 30,
    HAND_TYPES_MAX = 50,
    HAND_TYPE_CODE_SIZE = 6,    // five characters and NUL
    HAND_TYPE_TITLE_SIZE = 50,  // 49 characters and NUL
    HAND_TYPES_FILE_LIMIT = 1 << 16,
};

// The trainer's status of a deal for the user: the result byte less 30,
// and 3 for a deal without a play line.
enum { DEAL_STATUS_INCORRECT = 0, DEAL_STATUS_CORRECT = 1, DEAL_STATUS_INCOMPLETE = 2, DEAL_STATUS_UNPLAYED = 3 };

// True when there is something to keep: the second card of the deal has been
// played (trick 1 with position 2 or less still to come keeps nothing).
bool deal_play_line_worth_writing(int trick, int position);

// The 58 bytes of a play line. failed and made are the trainer's verdict
// flags (failed wins); cards[1..played] are the played cards in order
// (suit x 20 + rank); played is clamped to 0..52 and a card that is no card
// is written as not played.
void deal_build_play_line(int failed, int made, const int cards[53], int played,
                          unsigned char out[PLAY_LINE_FILE_SIZE]);

// Reads a play line: cards[1..52] get the stored cards (0 for a card not
// played); the returned count is the number of cards in order from the first
// up to the first that is no card or repeats an earlier one (a damaged tail
// is not replayed). Bytes past length count as not played.
int deal_parse_play_line(const unsigned char *bytes, size_t length, int cards[53]);

// The status a play line's first byte gives: 0, 1 or 2; 3 (unplayed) for no
// byte or a byte that is no result.
int deal_play_line_status(const unsigned char *bytes, size_t length);

// Parses "HTYPES." bytes into codes and titles (each NUL-terminated, cut to
// its size); returns the index of the last type, -1 when none. Never reads
// past length.
int deal_parse_hand_types(const unsigned char *bytes, size_t length, char codes[HAND_TYPES_MAX][HAND_TYPE_CODE_SIZE],
                          char titles[HAND_TYPES_MAX][HAND_TYPE_TITLE_SIZE]);

// The hand-type titles read with the codes (g_deal_hand_type_names).
extern char g_deal_hand_type_titles[HAND_TYPES_MAX][HAND_TYPE_TITLE_SIZE];
// The deal name the play-line files are kept under (the trainer deal's
// file name; the part before its first '.' names the file).
extern char g_deal_play_line_name[64];
// Set by deal_read_play_line: a stored line was read for the deal; the
// stored line may not be replayed (none was found).
extern int g_prob_line_present;
extern int g_prob_line_stopped;
