// The PBN importer's converter: the bytes of a Portable Bridge Notation file
// turned into one deal record (.lin text), board by board, with the match
// header in front when the file holds more than one numbered board.
// Window-free: it reads only the bytes handed in and fills the match tables
// (lin_deal_state.h, lin_match.h) that the match writer's header reads; the
// caller resets the match first (lin_reset_match_defaults or the table's
// reset) and writes the text (movie/win/deal_import_pbn_win.cpp).
#pragma once

#include <stddef.h>

#include <string>

enum {
    PBN_MAX_FILE_BYTES = 16 * 1024 * 1024, // a larger file is refused
    PBN_MAX_LINE = 4096,                   // a longer line is refused
    PBN_PIECE = 99,                        // a line is read in pieces of this many characters
    PBN_MAX_COMMENT = 400000,              // commentary of one board, in .lin text
    PBN_MAX_CALLS = 36,                    // nine rounds of the auction
};

struct PbnImport {
    std::string lin;     // the deal record; empty after a refusal
    std::string error;   // "" when converted, else why, as "line N: ..." where a line is at fault
    int boards = 0;      // boards written
    int numbered = 0;    // of them, boards with a board number
    int header = 0;      // 1 when the match header was put in front
};

// Converts size bytes. Returns true when the text was made; else out.error
// says why and out.lin is empty.
bool pbn_import_text(const char *bytes, size_t size, PbnImport &out);

// The output's name beside the input: the path with its last three
// characters replaced by "lin"; "" when the path is shorter than that.
std::string pbn_output_path(const std::string &input);
// A free name for the output when `wanted` exists: "name_2.lin",
// "name_3.lin" ... through exists(path); "" when none up to 99 is free.
std::string pbn_free_output_path(const std::string &wanted, bool (*exists)(const std::string &path));
