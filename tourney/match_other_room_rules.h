// The other room's result of the current board as the table shows it beside
// the team lines: the texts of its box, the sign and its colour, the colour
// pair of the box; and the result-page helpers that name a seat's player,
// tell the dummy, and append a board's own score to a score line.
// Window-free.
//
// Seats 1 South, 2 West, 3 North, 4 East; strains 0 NT, 1 S, 2 H, 3 D, 4 C.
#pragma once

// One room's result of a board.
struct OtherRoomResult {
    int tricks_needed = 0;  // level + 6; 0 passed out
    int strain = -1;        // -1 none
    int declarer = 0;
    int doubling = 0;       // 0, 2 doubled, 4 redoubled
    int tricks = 0;         // taken by declarer
    int vul_ns = 0, vul_ew = 0;
};

struct OtherRoomTextInput {
    OtherRoomResult result;
    int other_room = 1;        // the room whose result this is: 0 open, 1 closed
    int money_room = 0;        // a money-bridge room (or a flagged tournament): no label
    int in_tourney = 0;
    int own_seat = 0;          // money room: the score is shown from this seat's side
    // Catalogue texts.
    const char *label_tourney = "Other Room";
    const char *label_closed = "Closed Room";
    const char *label_open = "Open Room";
    const char *notrump = "NT";
    const char *passed_out = "Passed out";
};

enum { OTHER_ROOM_PAIR_PASSED = 0, OTHER_ROOM_PAIR_FIRST = 1, OTHER_ROOM_PAIR_SECOND = 2 };

struct OtherRoomText {
    int shown;          // 0: nothing is drawn (no strain, or no level)
    int passed_out;
    char head[64];      // "Closed Room: 4" or "Open Room: 3NT" or "Other Room: Passed out"
    int sign;           // suit sign drawn after head: 1-4, 0 none
    int sign_red;       // hearts and diamonds
    char tail[24];      // "x E -1", " N =", "xx S +1"
    char score[16];     // " +620", " -100"; empty for a passed-out board
    int score_value;    // the score as shown
    int colour_pair;    // OTHER_ROOM_PAIR_*
};

void match_other_room_text(const OtherRoomTextInput &in, OtherRoomText &out);

// The score is left out when it would pass the window's right edge less 10.
int match_other_room_score_fits(int score_left, int score_width, int window_right);

// The name shown for a seat (1-4) on the result page: the selected result
// row's player, else the player seated there at the own table, else the
// seat's name. out gets at most size - 1 characters.
void res_seat_player_name(int seat, char *out, int size);
// 1 when, online on the result page of a table of kind 7 or 8, the seat is
// dummy: the partner of the selected row's declarer, or of the current
// contract's declarer when no row is selected.
int res_is_dummy_seat(int seat);
// Appends " (score)" for side 0 (North-South) or 1 (East-West) with the
// current board record's own-row result; text has size bytes and is never
// overrun. Nothing is appended without a current record.
void res_append_board_score(char *text, int size, int side);
