// The file opener: opens the document named by g_tbl_current_file (or the
// deal record already in the movie text buffer), choosing its reader through
// one dispatch table by the name's ending and then by the first byte.
#pragma once

#include <stdio.h>

#include <vector>

#include "movie/deal_hand_records.h"
#include "movie/deal_open.h"

extern FILE *g_deal_file;               // the one scratch file handle; null when closed
extern int g_lin_board_count;           // "qx|" tags met while a movie was read
extern char g_deal_file_code[DEAL_FILE_CODE_SIZE];
// What the last call did, for the log and the tests: "movie", "hand record",
// "not available", "cannot open", "impossible deal" or "".
extern const char *g_deal_open_result;

// Returns 1 when a problem file was read for play, otherwise 0. A file runs
// with local trust: the user chose it.
int movie_open_file();
// The same for a file the user did not choose by name: one that text from
// the network linked to (source LIN_SOURCE_NETWORK), which then runs with
// that text's trust.
int movie_open_file_from(int source);
// Closes g_deal_file when open.
void deal_close_file();
// Reads the open g_deal_file from where it stands and closes it; reading
// stops once limit bytes are in (the last chunk may pass it). Empty when no
// file is open.
std::vector<unsigned char> deal_read_scratch_file(size_t limit);
// Reads one deal from the open g_deal_file into g_prob_card_owners and closes
// it; 0 when the file holds no whole deal (the owners are then unchanged).
int deal_read_binary_hand();


// Tells the user the open file's kind ("PBN", "game log") cannot be read;
// closes the file. Returns 0.
int deal_open_not_available(const char *what);
// Refuses the open file as an import that failed; why (the line and the
// fault, e.g. "line 12: a hand holds 14 cards") is shown to the user. Closes
// the file. Returns 0.
int deal_import_failed(const char *why);
// True when the last open (an importer's nested one included) refused its
// file with a message for the user.
bool deal_open_was_refused();

// Importers of the other kinds (movie/win/deal_import_*_win.cpp). Each reads
// the open g_deal_file and closes it.
int deal_import_log_session();
int deal_import_pbn();
int deal_import_rec_session();
int deal_import_dup();
int deal_import_dge();
