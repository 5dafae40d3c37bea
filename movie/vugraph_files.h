// The broadcast operator's window-free texts: the status file
// "vugraph_status.txt" written and read back, the hand server's request and
// its reply read into names and a deal, and the match header of a running
// broadcast replaced. Every input is bounded by the length given; nothing
// here reads past it. The windows, prompts and sending are
// movie/win/deal_vugraph_win.cpp.
#pragma once

#include <cstddef>
#include <string>

enum {
    VUGRAPH_REPLY_MAX = 10000,   // most bytes of a hand server reply
    VUGRAPH_NAME_SIZE = 20,      // a player's name, 19 characters and NUL
    VUGRAPH_PASSWORD_SIZE = 16,  // the broadcast room's password, 15 characters and NUL
    VUGRAPH_HOST_SIZE = 21,      // "HandServerIP", 20 characters and NUL
    VUGRAPH_PAGE_SIZE = 256,     // "RetrieveHandURL", 255 characters and NUL
    VUGRAPH_ERROR_SIZE = 201,    // the server's error text shown, 200 characters
    VUGRAPH_MOVIE_MAX = 19990,   // most characters of a changed broadcast movie
    VUGRAPH_HEADER_SEARCH = 19900, // the header is looked for within these
};

// ---- The status file ----
// What the file records: the operated segment (its byte is segment + 1),
// the room(s) broadcast ('O', 'C' or 'B'), whether the closed room is shown,
// the board, the seat names of both rooms (names[room][0..3] South, West,
// North, East; null counts as "") and the table's movie text.
struct VugraphStatus {
    int segment = -1;
    char room = 'B';
    int closed_shown = 0;
    int board = 0;
    const char *names[2][4] = {};
    const char *movie_text = nullptr;
    size_t movie_max = 0; // most bytes of movie_text read
};
// The file's bytes. Empty when the segment does not fit its byte (a byte
// 0 or 254 and up would read back as "none" or be refused by the lobby).
std::string vugraph_status_bytes(const VugraphStatus &status);
// Reads the first two bytes back: the saved segment byte (1-253) and the
// room. 0 when the file is too short or either byte is out of range; then
// both outputs are left alone.
int vugraph_status_read(const char *bytes, size_t length, int *segment_byte, char *room);

// ---- The hand server ----
// The request for a board of a room (1 closed): a plain HTTP GET address,
// "http://host/page?type=5&room=open|closed&password=...&board=n", with the
// password and the page percent-encoded so that no character of theirs can
// add a parameter. Empty when the host or page is empty or holds a
// character an address cannot carry, or the board is out of 1-999.
std::string vugraph_hand_request(const char *host, const char *page, int closed_room,
                                 const char *password, int board);

// The retrieval's owner table: for each suit (0 spades .. 3 clubs) and rank
// (0 the two .. 12 the ace) the seat holding it (0 South, 1 West, 2 North,
// 3 East), -1 none; and each seat's card count.
struct VugraphHand {
    signed char owner[4][13];
    int count[4];
    int duplicate; // 1 once a card was given to a second seat
};
void vugraph_clear_hand(VugraphHand &hand);
// Places each recognised card of the suit text (2-9, T, J, Q, K, A in
// either case, "10" as T: its '1' is passed over) for the seat; other
// characters are passed over. A card already placed is not placed again.
void deal_parse_server_hand(VugraphHand &hand, int seat, int suit, const char *text,
                            size_t length);

enum VugraphReplyKind {
    VUGRAPH_REPLY_OK,
    VUGRAPH_REPLY_WRONG_PASSWORD, // "<Error>" whose text mentions a password
    VUGRAPH_REPLY_SERVER_ERROR,   // any other "<Error>": error holds its text
    VUGRAPH_REPLY_BAD_DATA,       // no deal, a hand not of 13 cards, over-long
};
struct VugraphReply {
    VugraphReplyKind kind = VUGRAPH_REPLY_BAD_DATA;
    char error[VUGRAPH_ERROR_SIZE] = "";
    // The players the reply names, South, West, North, East; "" when not
    // named. Control characters, '|' and ',' became blanks.
    char names[4][VUGRAPH_NAME_SIZE] = {};
    VugraphHand hand = {};
};
// Reads a reply of length bytes; a reply over VUGRAPH_REPLY_MAX is bad data.
VugraphReply vugraph_parse_reply(const char *reply, size_t length);
// The deal argument of the board: the dealer digit (board 1 North, 2 East,
// 3 South, 4 West, and so on), then the hands South, West, North, East,
// each "S..H..D..C.." from the ace down, separated by ','.
std::string vugraph_deal_text(const VugraphHand &hand, int board);
// Replaces the deal argument that starts at each of the two positions (up
// to the next '|') of the movie text by the deal; the later place first so
// that the earlier stays where it is. 0 (text unchanged) when a position is
// not inside the text, it has no closing '|', or the result would not fit
// size bytes with its NUL.
int vugraph_replace_deals(char *text, size_t size, int open_pos, int closed_pos,
                          const std::string &deal);

// ---- The match header of a running broadcast ----
// A typed event, segment or team name made safe for the header: every ',',
// '|' and control character becomes a blank.
void vugraph_clean_field(char *text);
// The movie with its header replaced: the text before its first "vg|"
// (looked for regardless of case within VUGRAPH_HEADER_SEARCH characters),
// the new header, then the rest after the old header's argument; cut at
// max characters. 0 when the text has no header there.
int vugraph_replace_header(const char *text, size_t length, const std::string &header,
                           size_t max, std::string &out);
