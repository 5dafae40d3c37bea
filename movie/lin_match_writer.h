// The writer of match files: the loaded match (header, both rooms' results,
// names and every board) as a deal record. Window-free: the text is built
// here and written in one checked write; loading a board of the match into
// the table and a broadcast room's stored text come from the wiring
// (MatchWriterWorld, filled in by app/match_writer_hooks.cpp).
#pragma once

#include <cstdio>
#include <string>

// Writes the loaded match to its file; nothing when the file cannot be made.
void lin_write_match_file();
// Writes the board shown into an open file.
void lin_write_board(FILE *file);
// One board section of a room (0 open, 1 closed) and board index for the
// match writer while a broadcast table is operated.
void deal_write_board_pages(int room, int board, FILE *file);

// What the writer reads besides the match: while set the match goes to
// "vugraph.lin" (the DUP and DGE importers, the broadcast operator's set-up);
// while the PBN or game-log importers run it goes to "match.lin" as the
// header only, with the real board numbers (bn); with every board wanted
// (the hand logs) each board is written with or without both rooms' results.
extern int g_lin_write_vugraph;
extern int g_deal_pbn_importing;
extern int g_deal_log_all_boards;

// What the writer asks of the folders above it.
struct MatchWriterWorld {
    // Shows board g_deal_board of room g_tbl_closed_room of the loaded
    // match on the table (deal_load_match_board).
    void (*load_match_board)();
    // A broadcast room's stored text of a board index 0-63; "" none.
    const char *(*room_board_text)(int room, int board);
    // The program folder (g_app_folder); "" the current folder.
    const char *(*program_folder)();
};
extern const MatchWriterWorld g_match_writer_world;

// How the last lin_write_match_file went: written, not written because the
// file could not be made or a write failed (the part written is removed),
// or no file to write to (no document). boards_asked is the last board the
// match's header named when that lay past the 64 boards a match holds (0
// otherwise): only the first 64 were read and written.
enum {
    LIN_MATCH_WRITTEN = 0,
    LIN_MATCH_NOT_CREATED = 1,
    LIN_MATCH_WRITE_FAILED = 2,
    LIN_MATCH_NO_FILE = 3,
};
struct LinMatchWriteReport {
    int result = LIN_MATCH_NO_FILE;
    std::string path;
    int boards_asked = 0;
};
const LinMatchWriteReport &lin_last_match_write();

// The file the match goes to: "vugraph.lin" or "match.lin" in the program
// folder (g_app_folder), else the document path (g_tbl_current_file) with
// "x" appended, relative paths taken from the program folder (the world's); "" when there
// is no document or the name does not fit.
std::string lin_match_file_name();
// The whole match file as lin_write_match_file writes it (it loads each
// board through the world while it builds the text).
std::string lin_match_file_text();
// The board shown as lin_write_board writes it.
std::string lin_board_text();
// One broadcast board section as deal_write_board_pages writes it.
std::string deal_board_pages_text(int room, int board);
