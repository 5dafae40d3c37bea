// The server's table-options message (type 16) read into its fields: the
// options a host gave his table, sent to every client. The host is written
// in the one-based reading of the player field (the bytes of n - 1); every
// small value arrives as value + 1. Nothing past the message's length (or its
// NUL) is read; over-long texts and names are cut. Window-free.
#pragma once

enum {
    SRV_OPTIONS_NAME_CHARS = 10,     // a reserved name
    SRV_OPTIONS_TITLE_CHARS = 99,    // a chat room's title
    SRV_OPTIONS_SUBTITLE_CHARS = 199, // its subtitle, and each constraint text
    SRV_OPTIONS_BIDDING = 6,
};

struct SrvTableOptions {
    int host = 0;
    int type = 0;
    int invisible = 0;
    int permission = 0;  // 10 x players need permission + kibitzers need it
    int kibitzing = 0;   // not for type 98: 0 none, 1 allowed, 2 allowed with chat
    // Type 100: deal mode, its extra flag, the constraint-line choices of
    // seats 3 and 1, and two further options.
    int bidding[SRV_OPTIONS_BIDDING] = {};
    // False when the deal-mode byte holds no deal mode (a value above 20:
    // mode 0..10, plus 10 with the extra flag): bidding[0] and [1] are 0
    // then, and the table keeps the mode it had.
    bool deal_mode_known = true;
    // [1..4] the reserved names; type 100 carries seats 1 and 3 only, and
    // names_present says which seats the message spoke for.
    char names[5][SRV_OPTIONS_NAME_CHARS + 1] = {};
    bool names_present[5] = {};
    // Type 98: title and subtitle; type 100: the constraint lines of seats
    // 1 and 3.
    char text_1[SRV_OPTIONS_SUBTITLE_CHARS + 1] = {};
    char text_3[SRV_OPTIONS_SUBTITLE_CHARS + 1] = {};
};

// False for a message that is not one: another type, too short for its
// fixed fields, or a host outside 1..65534. The other options are read
// whatever a type-100 message's deal-mode byte holds.
bool srv_read_table_options(const unsigned char *message, int length, SrvTableOptions *out);
