// Window-free rules of the table's deal record from the server: the bounded
// append to the record, the first call's tag announced again after a
// replacing record, and the reader of the broadcast operator's status file
// "vugraph_status.txt". Every input here is untrusted text.
#pragma once

#include <cstddef>
#include <string>

// Appends length bytes of text (up to its first NUL) to the NUL-ended record
// in buffer (size bytes) only when all of them fit with the NUL; false, and
// the record as it was, otherwise. A part of a tag would break the record.
bool srv_record_append(char *buffer, size_t size, const char *text, size_t length);
// Appends text to the NUL-ended buffer, cut to what fits (commentary).
void srv_text_append_cut(char *buffer, size_t size, const char *text);

// The tag of the first call of an auction from its auction cell: "mb|P|"
// for a call of level 0, else "mb|%i%c|" with the strain letter from
// "NSHDCN" (strain 0 no trump .. 4 clubs). out gets at least "" on a bad cell.
void srv_format_first_call(int level, int strain, char *out, size_t size);

enum {
    SRV_STATUS_NAME_SIZE = 20,    // a seat name of the status file: 19 characters and NUL
    SRV_STATUS_RECORD_MAX = 499999, // the record must fit the movie text with its NUL
    SRV_STATUS_BOARDS = 64,
};

// What the status file says. result tells how far it could be read.
enum SrvStatusResult {
    SRV_STATUS_OK = 0,        // names, record and extra text read
    SRV_STATUS_TOO_SHORT,     // no room letter (an upper-case letter): nothing read
    SRV_STATUS_BAD_BOARD,     // no '|' after the board number, or a board outside the match
    SRV_STATUS_NO_RECORD_END, // the names were read, the record has no end byte 1 (or is too long)
};

struct SrvBroadcastStatus {
    SrvStatusResult result = SRV_STATUS_TOO_SHORT;
    char room = 0;                              // third byte of the file
    int board_index = 0;                        // 1..64: number - first board + 1
    char names[2][5][SRV_STATUS_NAME_SIZE] = {}; // [room 0 open, 1 closed][seat 1..4], cut to 19
    std::string record;                         // up to the byte 1, without it
    std::string extra;                          // the rest of the file
};

// Reads the status file's bytes (length of them, NULs included). A seat
// name longer than 19 characters is cut; a board number without its '|' or
// outside the match's 64 boards stops the reading after the room letter; a
// record without its end byte 1 stops it after the names.
SrvBroadcastStatus srv_read_broadcast_status(const char *data, size_t length, int first_board);
