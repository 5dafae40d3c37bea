// The server's lobby-table message (type 9) read into its fields: a table
// created, closed, joined or left, each naming the table by its host. The
// server writes this message's players in the one-based reading of the
// player field (the bytes of n - 1, so that 1, 1 is player 1); nothing past
// the message's length is read. Window-free.
#pragma once

enum {
    SRV_TABLE_CREATE = 1,
    SRV_TABLE_CLOSE = 2,
    SRV_TABLE_JOIN = 3,
    SRV_TABLE_LEAVE = 4,
    SRV_TABLE_TOURNEY_DIGITS = 10, // the tournament id's text, at most 10 characters
};

struct SrvTableMessage {
    int sub_code = 0;   // SRV_TABLE_CREATE .. SRV_TABLE_LEAVE
    int host = 0;       // the table's host, the table's key
    // Create only.
    int type = 0;       // table type, as sent
    int room = 0;       // room byte less 2 (-2..253; money rooms arrive one low)
    int channel = 0;    // broadcast channel; 0 when the message stops before it
    int tourney_id = 0; // tournament id; 0 none
    // Join and leave: the user who comes or goes.
    int user = 0;
    // Leave: the host after the leaving one, -1 when the message carries none.
    int new_host = -1;
};

// Reads a type-9 message of length bytes. False for a message that is not
// one: another type or sub-code, too short for its fields, or a player
// number outside 1..65534 (the new host is then -1 rather than a refusal:
// only a leaving host of an ordinary table needs one).
bool srv_read_table_message(const unsigned char *message, int length, SrvTableMessage *out);
