// Deal files: the window-free half of the file opener and its small readers.
// What a file name says (kind, problem number, chapter, file code), the
// bounded read of a movie into the text buffer, the "lastfile" record in its
// book, match and contest forms, the binary hand reader and the online movie
// upload. The opener and the dialogs (deal_opener.cpp) call these.
#pragma once

#include <stddef.h>
#include <stdio.h>

#include <string>

// What the end of a name makes of a document, before the file is opened.
enum DealNameKind {
    DEAL_NAME_CONTEST = 1, // ...DRK, point not required
    DEAL_NAME_MOVIE,       // .LIN or .LIN plus one character, or text in memory
    DEAL_NAME_LOG,
    DEAL_NAME_PBN,
    DEAL_NAME_REC,
    DEAL_NAME_DUP,
    DEAL_NAME_DGE,
    DEAL_NAME_BY_FIRST_BYTE,
};
int deal_kind_from_name(const char *name, int text_in_memory);

// What the first byte makes of a document the name did not decide.
enum DealByteKind { DEAL_BYTE_HAND_RECORD = 1, DEAL_BYTE_BOOK, DEAL_BYTE_PROBLEM };
enum { DEAL_FIRST_BYTE_HAND = 201, DEAL_FIRST_BYTE_BOOK = 222 };
int deal_kind_from_first_byte(int first_byte, int kestrum_mode);

// What a document's path says: problem set letter and number, chapter digit,
// file code (up to five letters) and the name after the last separator.
enum { DEAL_FILE_CODE_SIZE = 6, DEAL_FILE_NAME_SIZE = 500 };
struct DealNameInfo {
    int problem_number;
    char set_letter;
    int chapter;
    char file_code[DEAL_FILE_CODE_SIZE];
    char file_name[DEAL_FILE_NAME_SIZE];
};
// name_from_start: the training page's content items take the whole path.
void deal_parse_file_name(const char *path, int kestrum_mode, int name_from_start, DealNameInfo *out);

// Reads a movie into buf from the file's current position until end of file,
// a NUL, end_offset (when >= 0, an offset in the file) or buf_size - 1 bytes,
// whichever comes first; always NUL-terminated. Returns the length.
int deal_read_movie_text(FILE *file, char *buf, int buf_size, long end_offset);
// Every '|' after "QX" in any case counts a board.
int deal_count_boards(const char *text);
// The "md" items (any case) of a movie: the deals it shows.
int deal_count_deals(const char *text);
// The boards a movie shows: its board markers, or without any, its deals.
int deal_boards_shown(int markers, int deals);

// The first deal of a movie that no table can show, found before the movie
// runs. Each "md" that deals afresh (dealer digit 1-4 or none) must give no
// card twice and no hand more than 13 cards, and, after the fourth hand is
// filled up when three hold 13, every hand that holds cards must hold as
// many as the others (a hand of a diagram may be left empty). An "md" that
// adds to the deal in progress (digit 0) is held to the first two rules; an
// online board reference ("*n", "^n") is not a deal. An "md" whose closing
// '|' is missing was cut off with its file.
enum DealFault {
    DEAL_FAULT_NONE,
    DEAL_FAULT_CARD_TWICE, // card names the card
    DEAL_FAULT_HAND_LONG,  // seat holds cards cards
    DEAL_FAULT_HAND_SHORT, // seat holds cards cards, fewer than another hand
    DEAL_FAULT_CUT,        // the text ends inside the deal
};
struct DealCheck {
    int fault;  // DEAL_FAULT_*
    int deal;   // 1 for the movie's first "md"
    int seat;   // 1 South, 2 West, 3 North, 4 East
    int cards;  // the seat's cards
    int suit, rank;
};
// Scans text[0, length) (or to a NUL); returns the fault (DEAL_FAULT_NONE
// when every deal can be shown) and fills out.
int deal_check_movie_deals(const char *text, size_t length, DealCheck *out);
// The fault in words for the user, as "deal 2: North holds 14 cards".
void deal_describe_fault(const DealCheck &check, char *out, size_t out_size);

// The "lastfile" record.
enum { DEAL_LAST_NAME_MAX = 101 };
enum DealLastForm { DEAL_LAST_BOOK = 1, DEAL_LAST_MATCH, DEAL_LAST_CONTEST };
struct DealLastFile {
    int form;
    char name[DEAL_LAST_NAME_MAX + 1]; // the match's path without its byte 2, or the book's "%s.bok"
    int chapter, page, question, position; // book: page -1 none, question -1 none
    int first_board, current_board;        // match
    int contest_page;                      // contest
};
std::string deal_last_file_match_bytes(const char *path, int first_board, int current_board);
std::string deal_last_file_book_bytes(const char *book_code, int chapter, int page, int question,
                                      int position);
// Returns 1 when the record is whole, 0 when it is empty or cut short.
int deal_parse_last_file(const unsigned char *bytes, size_t length, DealLastFile *out);

// One deal of a binary hand file: after the first byte 128 and two more, 52
// owner bytes (0-4) suit by suit from the ace down. Returns 1 and fills
// owners[suit][rank]; 0 (owners untouched) without the marker, with a short
// file or with an owner outside 0-4.
int deal_parse_binary_hand(const unsigned char *bytes, size_t length, int owners[5][15]);

// The online upload of a chosen movie: bytes 18 and 2, the file's bytes up
// to its first NUL, then NUL; at most 49,000 bytes in all. Returns the
// length without the final NUL, or -1 when out is too small.
enum { DEAL_UPLOAD_MAX = 49000 };
int deal_build_movie_upload(const unsigned char *file, size_t length, char *out, size_t out_size);

// The trainer's verdict words in a UI language, in that language's code page
// (Greek 1253, Japanese Shift-JIS, Chinese GBK); other languages get English.
enum DealVerdict { DEAL_VERDICT_INCORRECT, DEAL_VERDICT_INCOMPLETE, DEAL_VERDICT_CORRECT };
const char *deal_verdict_word(int verdict, int ui_language);

// The short names of the hand types ("HTYPES.": up to 50 names of at most
// five characters) and the index of the last one (-1 none); a problem's set
// code found here is played against the program in the training views.
enum { DEAL_HAND_TYPES = 50, DEAL_HAND_TYPE_SIZE = 6 };
// The opener's inputs and outputs that the folders below it read and set
// (movie/win/deal_opener.h has the rest).
extern int g_lin_text_in_memory;   // 1: the caller put the record in g_lin_movie_text
extern int g_deal_open_command;    // the dialog command that opened the file
extern int g_deal_reopening;       // 1 while the last file is reopened at start-up
extern char g_deal_file_name[DEAL_FILE_NAME_SIZE];
// The kind of document open (the trainer's document mode: 4 a text
// problem, ...) and the current picture or item path, set by the opener and
// the trainer, read by the interpreter and the picture loader.
extern int g_trainer_document_mode;
// The problem's number in its set (from its file's name, or its item's path).
extern int g_prob_number;
extern char g_lesson_item_path[260];

extern char g_deal_hand_type_names[DEAL_HAND_TYPES][DEAL_HAND_TYPE_SIZE];
extern int g_deal_hand_type_last;
