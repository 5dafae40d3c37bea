// Hand-record sets (a folder under HANDS of one deal file per board and, per
// board and room, a result file under RESULTS), the deal archive look-up
// every reader makes before it opens a loose file, and the boards of a
// loaded match. The parsing is movie/deal_archive.h.
#pragma once

#include "movie/deal_archive.h"

enum {
    DEAL_SET_NAME_SIZE = 64,        // a set's folder name: at most 63 characters
    DEAL_ARCHIVE_PATH_SIZE = 600,
    DEAL_RECORD_LIMIT = 1 << 20,    // bytes of one deal or result file read at most
};

extern char g_deal_set_name[DEAL_SET_NAME_SIZE];    // folder of the set under "HANDS"
extern char g_deal_match_letter;                    // tells several matches of one set apart; 'T' none
extern char g_deal_archive_path[DEAL_ARCHIVE_PATH_SIZE]; // the INDEX (or DATA) file being used
// The archive member looked up (at most 99 characters).
extern char g_deal_archive_item[DEAL_ARCHIVE_ITEM_SIZE];
// Start and end offset of the member found in DATA; -1 none. A start of -2
// on entry to deal_find_archive_member: the caller set g_deal_archive_path.
extern long g_deal_archive_member_pos;
extern long g_deal_archive_member_end;
// 1: the next look-up unpacks every member of the archive into loose files
// of g_deal_archive_extract_folder (the viewer's choice of a DATA file).
extern int g_deal_archive_extract;
extern char g_deal_archive_extract_folder[DEAL_ARCHIVE_PATH_SIZE];
// Why the last look-up found no member although an INDEX stood there
// (DEAL_ARCHIVE_TRUNCATED, ...), or DEAL_ARCHIVE_OK; and what the last
// unpacking did.
extern int g_deal_archive_fault;
extern DealArchiveUnpack g_deal_archive_unpacked;
extern int g_deal_result_loaded;     // 1 after deal_load_hand_result found a result file
extern char g_deal_match_folder[DEAL_ARCHIVE_PATH_SIZE]; // folder of the last match file opened
extern int g_deal_board_reload;      // 1: the match-board loader wants the opener's reset only

// Sets g_deal_archive_path to the folder of a path (ending in '\\') plus
// "INDEX" for an even selector, "DATA" for an odd one: the current file for
// 0 and 1, the lesson item for 2 and 3, the books folder for 4 and 5.
void deal_archive_names(int selector);
// Looks g_deal_archive_item up in the archive (that of the current file's
// folder unless the member position is -2); the member's offsets go to
// g_deal_archive_member_pos and _end (-1 none). In extract mode every member
// is unpacked instead, the user is told the outcome and the mode ends.
void deal_find_archive_member();
// Copies the part of g_tbl_current_file after its last '\\' into
// g_deal_archive_item (nothing when the path has none).
void deal_file_name_part();
// Reads a board's file: member of the archive in archive_folder (INDEX and
// DATA there), else the loose file at loose_path. False when neither could
// be read (out empty); a damaged archive is logged and the loose file tried.
bool deal_read_archived_file(const char *archive_folder, const char *member, const char *loose_path,
                             std::vector<unsigned char> *out);

// Board g_deal_board of the set g_deal_set_name into the table for room
// (0 open, 1 closed): the deal for the shown room (g_tbl_closed_room), the
// result file's auction into that room's grid. 0 when the room is the shown
// one and its deal file is missing or does not begin with 201; else 1.
int deal_load_hand_record(int room);
// The result of the hand-record file g_tbl_current_file: names, auction
// (replayed from the recorded calls), play and claim.
void deal_load_hand_result();
// Shows board g_deal_board of room g_tbl_closed_room of the loaded match
// from g_deal_match_store.
void deal_load_match_board();
// Called when a training book closes and after the opener opened a book.
void deal_after_book_hook();
void deal_after_open_hook();
