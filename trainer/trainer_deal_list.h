// The training product's deal lists: the deals of a level read from the
// level's INDEX or from its folder, each with its key, list text and the
// user's status, sorted by name, by hand type or by result. Window-free.
//
// A deal's file name is a base name, '.' and a series extension: a letter
// and a number. C7 is key 3007 ("C-7"), C12 3012 ("C-12"), CA5 3105
// ("C-105"), CB5 3115 ("C-115"); the series M (either case) is series 0.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "movie/book_header.h"

enum {
    TRAINER_LEVELS = 5,
    TRAINER_DEALS = BOOK_CHAPTERS,   // the book's chapter arrays hold the list
    TRAINER_DEAL_NAME_MAX = 15,      // an INDEX name: at most 15 bytes
    TRAINER_USER_ID_SIZE = 4,        // three characters and NUL
};

enum { TRAINER_SORT_BY_NAME = 0, TRAINER_SORT_BY_HAND_TYPE = 1, TRAINER_SORT_BY_RESULT = 2 };

// The key of a series extension (the characters after the '.'), -1 when it
// is none (wrong form, a LIN extension, nothing after the point).
int trainer_deal_key(const char *extension);
// The list text "%c-%i" of a key: 'M' for series 0, else 'A' + series - 1.
void trainer_deal_list_text(int key, char *out, size_t size);
// The way back from a list text to an extension (C-105 gives CA5, C-7 C7).
std::string trainer_deal_extension_of_text(const char *text);

// One name the level's source gave: from the INDEX with the member's
// position in the level's archive, from the folder with position -1.
struct TrainerDealSource {
    std::string name;
    long pos = -1;
};

enum TrainerIndexFault {
    TRAINER_INDEX_OK = 0,
    TRAINER_INDEX_TRUNCATED,  // the bytes end inside a record
    TRAINER_INDEX_NAME_LONG,  // a name of more than 15 bytes without its NUL
    TRAINER_INDEX_BAD_NAME,   // a name that may not become a file name
};

// Reads INDEX bytes into names with positions (p1 x 10000 + p2 x 100 + p3).
// The end of the bytes ends the list, and so does a name byte of 128 or
// more. A record cut short, a name over 15 bytes or a name that is no plain
// file name ends the reading with its fault; the records before it are
// kept. Never reads past length.
int trainer_parse_deal_index(const unsigned char *bytes, size_t length, std::vector<TrainerDealSource> *out);

struct TrainerDealEntry {
    int key = 0;         // series x 1000 + number
    int group = 0;       // the hand type's number (sort by hand type)
    int status = 3;      // 0 incorrect, 1 correct, 2 incomplete, 3 unplayed
    std::string file;    // the deal's file name as found (C05 stays C05)
    long pos = -1;       // its position in the level's archive, -1 a loose file
    char text[12] = {};  // the list text
};

struct TrainerDealList {
    std::vector<TrainerDealEntry> entries;  // sorted, at most TRAINER_DEALS
    int found = 0;                          // deals found before the cap
};

// The part of a name before its first '.'.
std::string trainer_deal_base_name(const std::string &name);
// The name's hand-type code: its first characters up to the first digit or
// '.', within the first six.
std::string trainer_deal_type_code(const std::string &name);

// Builds the list from the names in their source order. status_of gives the
// user's status of a deal by its base name (3 when none); hand types are
// looked up (sort by hand type) in codes[0..last_type]: a name of no known
// type is left out in that order. The entries come sorted for sort_mode,
// each group (hand type, or result: unplayed, incorrect, incomplete,
// correct) by key, equal keys by name; the first TRAINER_DEALS are kept.
TrainerDealList trainer_make_deal_list(const std::vector<TrainerDealSource> &names, int sort_mode,
                                       const std::function<int(const std::string &base)> &status_of,
                                       const char (*codes)[6], int last_type);

// The index of the entry with that key, -1 when none.
int trainer_find_deal(const TrainerDealList &list, int key);

// True when a typed user id may name the per-user result files: one to three
// letters or digits.
bool trainer_user_id_ok(const char *id);
