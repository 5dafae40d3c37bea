// The convention card record and its text form: one "^KEY=value" line per
// field, CR LF after each. Window-free: the card window, the card files, the
// server's card blocks and the card-use message all go through these.
#pragma once

#include <cstddef>
#include <string>

enum {
    CONV_MENU_COUNT = 19,
    CONV_OPENINGS = 11,
    CONV_RESPONSES = 19,
    CONV_CELL_HOLDS = 20,
    CONV_TEXT_FIELDS = 23,
    CONV_KEY_HOLDS = 19,        // characters of a key that are compared
    CONV_VALUE_HOLDS = 199,     // characters of a value that are collected
    CONV_CARD_TEXT_MAX = 5499,  // a card block or card file, in characters
};

struct ConventionCard {
    char approach[21];
    char nt1_min[4], nt1_max[4], nt1[21];
    char nt2_min[4], nt2_max[4], nt2[21];
    char nt3_min[4], nt3_max[4], nt3[21];
    char two_clubs[21], two_diamonds[21], two_hearts[21], two_spades[21];
    char important[101];
    char takeout[4], negative[4];
    char doubles[31];
    char jump_overcall[21];
    char cuebid[21];
    char vs_strong_1nt[41], vs_weak_1nt[41];
    char carding[52];           // holds 50 characters
    int menu[CONV_MENU_COUNT];  // item of each list, -1 none selected
    char response[CONV_OPENINGS][CONV_RESPONSES][CONV_CELL_HOLDS + 1];
};

// One text field: its key, where it lies in the record and how many
// characters it holds.
struct ConvTextField {
    const char *key;
    size_t offset;
    int holds;
};
// The 23 text fields in the order the writer puts them.
extern const ConvTextField g_conv_text_fields[CONV_TEXT_FIELDS];
// The 19 menu keys in record order ("1C_MENU" ... "PRIORITY_MENU").
extern const char *const g_conv_menu_keys[CONV_MENU_COUNT];
// The items of each menu in list order: catalogue keys, or literal texts
// begun with '='; a null ends a list.
extern const char *const g_conv_menu_items[CONV_MENU_COUNT][8];

char *conv_text_field(ConventionCard &card, int field);
const char *conv_text_field(const ConventionCard &card, int field);

// Empties every text and cell and sets every menu to 0.
void conv_clear_card_record(ConventionCard &card);
// The key of a response cell ("1C-1D", "1S-1NT", "3NT-7S"); empty out of range.
void conv_response_key(int opening, int response, char *key, size_t size);
// The card as text, lines ended by CR LF.
std::string conv_write_card_text(const ConventionCard &card);
// Reads a NUL-ended text over the card: only the fields it names change.
// The line end (CR LF, LF or CR) is taken off a value, nothing more.
void conv_read_card_text(const char *text, ConventionCard &card);

// MSG_CONVCARD_USE: 22, side + 1, the text, NUL, then 22, NUL. side 0 NS, 1 EW.
std::string conv_build_use_message(int side, const std::string &text);
// The file name a save dialog's answer is written under: ".txt" added
// unless it ends in ".txt" (any case); empty when the result would not fit.
std::string conv_card_file_name(const char *answer, size_t room);
// The card text of a file's bytes: at most CONV_CARD_TEXT_MAX, ended early
// by a NUL byte.
std::string conv_card_file_text(const char *data, size_t size);
