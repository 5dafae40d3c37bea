// The deal archive (INDEX and DATA) and the result files of hand-record sets.
// Window-free: the INDEX parser and the look-up of a member, the reading of
// a member's bytes out of DATA, the unpacking of an archive into loose files,
// and the parser of a result file into a plain record. Every read is bounded
// by the bytes at hand or the member's end.
//
// INDEX: entries back to back, each a name (at most 15 characters, any case)
// ended by NUL, then three bytes b1 b2 b3: the member starts at b1 x 10000 +
// b2 x 100 + b3 in DATA. A member ends where the next entry's member starts;
// the last one runs to the end of DATA.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum {
    DEAL_ARCHIVE_NAME_MAX = 15,          // longer member names are refused
    DEAL_ARCHIVE_ITEM_SIZE = 100,        // an item asked for: at most 99 characters
    DEAL_ARCHIVE_LAST_END = 256256256,   // the end of the last member: the end of DATA
    DEAL_ARCHIVE_INDEX_LIMIT = 1 << 20,  // bytes of INDEX read at most
    DEAL_ARCHIVE_MEMBER_LIMIT = 1 << 24, // bytes of one member unpacked at most
};

enum DealArchiveFault {
    DEAL_ARCHIVE_OK = 0,
    DEAL_ARCHIVE_NO_INDEX,          // no INDEX file: no archive, not a fault
    DEAL_ARCHIVE_NOT_LISTED,        // the INDEX does not list the item
    DEAL_ARCHIVE_TRUNCATED,         // an entry's name without its NUL or offset bytes
    DEAL_ARCHIVE_NAME_LONG,         // the item or a member name has over 15 characters
    DEAL_ARCHIVE_NO_DATA,           // the DATA file cannot be opened
    DEAL_ARCHIVE_OFFSET_PAST_DATA,  // a member starts (or ends) past the end of DATA
    DEAL_ARCHIVE_OFFSETS_BACKWARD,  // a member ends before it starts
    DEAL_ARCHIVE_BAD_MEMBER_NAME,   // unpacking: a name that would leave the folder
    DEAL_ARCHIVE_WRITE_FAILED,      // unpacking: a member file could not be written
    DEAL_ARCHIVE_MEMBER_TOO_BIG,    // unpacking: a member over DEAL_ARCHIVE_MEMBER_LIMIT
};

// Words for a fault, for the log and the user's message ("" for OK).
const char *deal_archive_fault_text(int fault);

struct DealArchiveEntry {
    std::string name;   // as stored
    long offset = 0;
};

// Parses INDEX bytes into entries in file order. Returns DEAL_ARCHIVE_OK, or
// DEAL_ARCHIVE_TRUNCATED when the bytes end inside an entry (its name
// without NUL, or without all three offset bytes); the whole entries before
// it are kept.
int deal_archive_parse_index(const unsigned char *bytes, size_t length, std::vector<DealArchiveEntry> *entries);

// The key an item is looked up by: its trailing '.' removed, upper case, cut
// to 99 characters.
std::string deal_archive_item_key(const char *item);

struct DealArchiveMember {
    long pos = -1;    // start offset in DATA, -1 not found
    long end = -1;    // end offset (DEAL_ARCHIVE_LAST_END for the last member)
    int fault = DEAL_ARCHIVE_NOT_LISTED;
};

// Looks item up in parsed entries (names compared in upper case; the first
// entry of the name counts). A name over 15 characters is never found.
DealArchiveMember deal_archive_find(const std::vector<DealArchiveEntry> &entries, const char *item);
// The same on INDEX bytes: a truncated INDEX gives DEAL_ARCHIVE_TRUNCATED and
// no member.
DealArchiveMember deal_archive_find_bytes(const unsigned char *bytes, size_t length, const char *item);
// The same on the INDEX file at index_path (DEAL_ARCHIVE_NO_INDEX without it).
DealArchiveMember deal_archive_find_file(const char *index_path, const char *item);

// The bytes of a member [pos, end) of a DATA holding data_size bytes,
// checked: fills *length (end clamped to the DATA for the last member) and
// returns DEAL_ARCHIVE_OK, DEAL_ARCHIVE_OFFSET_PAST_DATA or
// DEAL_ARCHIVE_OFFSETS_BACKWARD.
int deal_archive_member_span(long pos, long end, long data_size, long *length);
// Reads the member [pos, end) of the DATA file at data_path into out, at most
// limit bytes. Returns a fault (out empty) or DEAL_ARCHIVE_OK.
int deal_archive_read_member(const char *data_path, long pos, long end, size_t limit,
                             std::vector<unsigned char> *out);

// True when an archive member's name may become a file in the unpack
// folder: a plain file name (no '\\', '/', ':', "..", no device name such as
// CON, NUL, COM1 or LPT1, with or without an extension), at most 15
// characters, not beginning with '.', and not INDEX or DATA (any case),
// which would overwrite the archive itself.
bool deal_archive_member_name_ok(const char *name);

// Joins folder and name with the system's separator into out; false (out
// "") when it does not fit.
bool deal_archive_join(char *out, size_t size, const char *folder, const char *name);

struct DealArchiveUnpack {
    int fault = DEAL_ARCHIVE_OK;  // the first fault met; OK when every member was written
    int written = 0;              // members written
    int refused = 0;              // members not written
    std::string first_refused;    // the first member not written (its name as stored)
};
// Unpacks every member of the INDEX at index_path out of the file "data" in
// folder into loose files folder + separator + member name ("wb"). Members
// whose name is refused or whose offsets are outside "data" are passed over
// and counted; nothing is written outside folder. A truncated INDEX unpacks
// the members whose end is known (every whole entry but the last before the
// cut) and reports the fault.
DealArchiveUnpack deal_archive_unpack(const char *index_path, const char *folder);

enum { DEAL_PATH_NAME_MAX = 40 }; // the longest user name that becomes part of a path
// True when a set, board or user name may become part of a path: 1 to
// max_len characters of letters, digits, blanks, '_', '-' and '.', no "..",
// not beginning or ending with a blank or a dot (Windows drops those, so two
// names would share a file), not a device name.
bool deal_path_name_ok(const char *name, size_t max_len = DEAL_PATH_NAME_MAX);

// Result files.
enum {
    DEAL_RESULT_HEADER_MARK = 227,
    DEAL_RESULT_EXTRA_MARK = 126,
    DEAL_RESULT_END_MARK = 222,
    DEAL_RESULT_STRING_MAX = 12,    // a header string: at most 12 characters
    DEAL_RESULT_ROWS = 10,
    DEAL_RESULT_CELLS = 40,         // the auction grid: 10 rows of 4 cells
    DEAL_RESULT_CARDS = 52,
};

struct DealResultFile {
    bool has_header = false;
    // Header strings by room 0 (open) and 1 (closed): the title and the names
    // by seat 1 South .. 4 East; each NUL-terminated (a 12-character string
    // fills the buffer but its 13th byte).
    char titles[2][DEAL_RESULT_STRING_MAX + 1] = {};
    char names[2][5][DEAL_RESULT_STRING_MAX + 1] = {};
    // The auction grid row by row, columns West, North, East, South: cell
    // codes as stored (level x 10 + strain for a bid, 1 pass, 2 double,
    // 3 redouble, 0 empty; a byte that is no call counts as empty).
    int cells[DEAL_RESULT_CELLS] = {};
    int cell_count = 0;          // cells read
    bool complete = false;       // three passes after a call, or four passes
    int rows = 0;                // the row the auction was completed in (0 not complete)
    int dealer = 0;              // seat of the first non-empty cell, 0 none
    int calls[DEAL_RESULT_CELLS] = {};  // the non-empty cells in order
    int call_count = 0;
    // The contract (of a complete auction): level 0 when passed out.
    int level = 0, strain = 0, doubling = 0;  // doubling 0, 2 doubled, 4 redoubled
    int last_bidder = 0;         // seat of the last bid
    int declarer = 0;            // first seat of the last bidder's side to name the strain
    int cards[DEAL_RESULT_CARDS + 1] = {};  // from index 1: suit x 20 + rank
    int card_count = 0;
    int claim = -1;              // tricks of the declarer's side, -1 none
};

// Parses the bytes of a result file (or member). Never reads past length.
// Returns 1 when the bytes hold at least one auction byte or a header, 0 for
// an empty input (out then holds the empty record).
int deal_parse_result_file(const unsigned char *bytes, size_t length, DealResultFile *out);

// True when code (suit x 20 + rank) names a card.
inline bool deal_result_is_card(int code)
{
    return code / 20 >= 1 && code / 20 <= 4 && code % 20 >= 2 && code % 20 <= 14;
}
