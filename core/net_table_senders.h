// The bytes of the client's table-session messages and the window-free
// decisions around them (score texts, the quiz declarer, the broadcast
// profile's name check), and the readers of the short table events the
// server sends back (explanation tags, board texts, channel headers).
// Window-free: the senders in app/ and the native tests share it.
#pragma once

#include <cstddef>
#include <string>

// Each builder returns the message without its final NUL; the sender hands
// data() with size() + 1 to net_send (std::string keeps a NUL after it).
std::string net_msg_join_table(int host);                    // 9, 3, host
std::string net_msg_take_seat(int seat);                     // 5, seat
std::string net_msg_team_table_join();                       // 15, 41
// 7, 1, level + 1, strain + 1; level 0 strain 1 is the pass (7, 1, 1, 2).
std::string net_msg_call(int level, int strain);
std::string net_msg_quiz_answer(int own_seat, int result);   // 15, 21, seat, result + 2
std::string net_msg_ignore_lobby_chat(bool ignore);          // 15, 'q', 6, "Y"/"N"
// The next seat of a round/seat pair: seat + 1, 1 after 4.
inline int net_next_seat(int seat) { return seat % 4 + 1; }
// 15, 5, (n + 3) / 100 + 1, (n + 3) % 100 + 1, round, seat, next seat,
// "an|" text "|"; the text is cut to 199 characters.
std::string net_msg_call_explanation(int n, int round, int seat, const char *text);
std::string net_msg_explanation_request(int round, int seat); // 15, 6, round, seat, next
std::string net_msg_table_command(int code);                  // 15, code
// 18, 3, player, text (cut so that the message fits a client message).
std::string net_msg_movie_to_player(int player, const char *text);
std::string net_msg_movie_end(int player);                    // 18, 4, player
// 15, 4, "||" and the table's deal record, cut to fit a client message.
std::string net_msg_table_movie(const char *record);
// 15, 'f', room + 1, seat, segment + 1, name (19 characters at most).
std::string net_msg_broadcast_seat_name(int room, int seat, int segment, const char *name);
// 15, '.', room + 1, seat, then the profile bytes up to a NUL byte or
// NET_PROFILE_MAX bytes; a null profile gives the four header bytes.
enum { NET_PROFILE_MAX = 995 };
std::string net_msg_broadcast_seat_profile(int room, int seat, const char *bytes, size_t length);
std::string net_msg_table_score(int player, const std::string &score); // 15, 8, player, text
// 16, 2, invisible + 1, kibitzing + 1, permission + 1, "%s,%s,%s,%s": the
// names of seats 1..4 (names[0] unused).
std::string net_msg_table_options(int invisible, int kibitzing, int permission,
                                  const char names[5][11]);
// The same for a table of any ordinary type (1..9): 16, type + 1, ...
std::string net_msg_typed_table_options(int type, int invisible, int kibitzing, int permission,
                                        const char names[5][11]);
// A chat room's options: 16, 99, invisible + 1, permission x 10 + 1, the
// subject (98 characters at most), 31, the invited players (198 at most).
std::string net_msg_chat_room_options(int invisible, int permission, const char *subject,
                                      const char *invited);
// A partnership-bidding table's options: 16, kind + 1, invisible + 1,
// kibitzing + 1, permission + 1, deal mode + 10 x switcheroo + 1, North's
// and South's choice + 1, minimum points + 1, dealer + 1, then "%s,%s,%s|%s":
// South's and North's reserved names, South's and North's constraint texts.
// Every value byte must lie in 1..254: false (and "") when one does not, so
// that no wrapped or 0 byte reaches the server.
struct NetBiddingOptions {
    int kind = 100;
    int invisible = 0, kibitzing = 0, permission = 0;
    int deal_mode = 1, switcheroo = 0;
    int north_choice = 0, south_choice = 0;
    int min_points = 0, dealer = 0;
    const char *south_name = "", *north_name = "";
    const char *south_text = "", *north_text = "";
};
bool net_msg_bidding_table_options(const NetBiddingOptions &o, std::string &out);
// 15, 45, the player number minus one (the one-based field), the
// description cut to 494 characters.
std::string net_msg_table_description(int own_player, const char *description);
// 9, 1, 1, own room + 2 (a room's table; the main room is -1); 9, 1, 100
// (partnership bidding); 9, 1, 98 (a chat room).
std::string net_msg_create_room_table(int own_room);
std::string net_msg_create_special_table(int kind);
// 15, 122, 12, 1, seat: a robot for seat 1..4 of a new table.
std::string net_msg_robot_seat(int seat);
// 11, source / 100 + 1, source % 100 + 1, 1: the prepared deals of a source
// 0..25,299 (larger sources would wrap a byte: "").
std::string net_msg_fetch_deal_source(int source);
// 15, 'y', 7, "%i\t%s\t%s": the entry fee in cents and its two texts
// (4 characters each at most, no TAB inside).
std::string net_msg_entry_fee(int fee, const char *first, const char *second);
// 27, player (the plain two-byte field): the host removes a player.
std::string net_msg_host_player_action(int player);
// 15, 40, room + 1, board + 1 and 15, 44, room + 1, board + 1: the result
// and the record of a broadcast board emptied (room 0 or 1, board 0..63;
// "" outside).
std::string net_msg_board_result_cleared(int room, int board);
std::string net_msg_broadcast_lin_cleared(int room, int board);

// The values a newcomer's score text is made of.
struct NetScoreValues {
    int table_kind = 0;
    int ns_total = 0, ew_total = 0;
    int team_imps[4] = {};       // kind 5: the team IMP totals as stored
    int above[2] = {};           // rubber: above the line, North-South then East-West
    int below[2][2] = {};        // rubber: [game slot][side] below the line
    int boards_scored = 0;       // team match: boards scored
};
// The score text by table kind (5, 3 rubber, 7 and 8 team match, others).
std::string net_table_score_text(const NetScoreValues &v);

// The declarer of a teaching table's quiz from the high-card points of
// seats 1 South, 2 West, 3 North, 4 East (points[1..4]): the side with more
// points declares, East-West on a tie; within it South over North and West
// over East only with more points.
int net_quiz_declarer(const int points[5]);

// True when a broadcast seat name may name a profile file in "players": a
// valid account name (letters, digits, '_', '-'), 1 to max_len characters.
bool net_broadcast_profile_name_ok(const char *name, size_t max_len);

// The profile of a broadcast seat: up to NET_PROFILE_MAX bytes of the file
// "<folder>\players\<name>.txt", read only for a name that passes
// net_broadcast_profile_name_ok (19 characters), so that a name from the
// server or a status file never leaves that folder; "" otherwise or when
// the file is missing.
std::string net_broadcast_profile(const char *folder, const char *name);

// The calls of the teaching-table auction in which only the user bids:
// passes from the dealer up to the user's seat, the user's call, three
// passes. Each entry is {level, strain} as net_msg_call takes them.
struct NetCall {
    int level, strain;
};
int net_contract_auction(int dealer, int own_seat, int level, int strain, NetCall out[7]);

// An alerted call's explanation put into the movie text. The call's tag
// ("mb|...|") starts at call_start; the new text keeps everything up to and
// including that tag, then the explanation tag (none for an empty text),
// then the rest of the old text without an "an|...|" tag that stood right
// after the call. False, with nothing changed, when call_start does not
// begin an "mb|" tag inside the text or the result would exceed capacity - 1
// characters.
struct NetExplainEdit {
    std::string text;    // the new movie text
    int delta = 0;       // its length less the old length
};
bool net_insert_explanation(const char *movie, size_t length, size_t call_start,
                            const char *explanation, size_t capacity, NetExplainEdit &out);
// The explanation text of an "an|%s|" tag that starts at tag, at most
// max_len characters, never past length.
std::string net_explanation_of_tag(const char *tag, size_t length, size_t max_len);

// The board text of a broadcast board message (15, ',', room + 1, board + 1,
// text): from the first "mb|" that follows a '|' to the end of the message,
// searched no further than two characters before its end; "" when absent.
// With pass_out (the board's result row has no contract), "mb|p|" follows.
std::string net_broadcast_board_text(const unsigned char *message, size_t length, bool pass_out);

// A broadcast channel header (15, 'd', channel + 1, fields separated by ','):
// the fields the lobby keeps, each cut to its field size.
struct NetChannelHeader {
    int channel = -1;            // 1..31, -1 when the byte is out of range
    std::string title;           // 49 characters, "Untitled match" when empty
    std::string segment;         // 19 characters, "Untitled segment" when empty
    char state = 0;              // first character of field 3
    std::string third, fourth;   // fields 6 and 8, 19 characters each
};
NetChannelHeader net_parse_channel_header(const unsigned char *message, size_t length);

// The result text of a board: "PASS" with no contract (tricks needed below
// 7), else the level, the strain letter (N S H D C), the declarer's letter
// (S W N E for seats 1-4), "", "x" or "xx", then "=", "+n" or "-n" from the
// declaring side's tricks (bounded to 0..13). "" for a strain, declarer or
// contract outside those ranges.
std::string net_board_result_text(int tricks_needed, int strain, int declarer, int doubling,
                                  int tricks_taken);
// 15, 40, room + 1, board index, result text; 15, 44, room + 1, board index,
// "pn|" the eight names (open room South, West, North, East, then the closed
// room) separated by ',' then "|" and the deal record, cut to fit a client
// message. The board index (board - first board + 1) must be 1..255 and the
// room 0 or 1, else "" (nothing to send). A ',' or '|' inside a name is
// dropped, so a name cannot break the record.
std::string net_msg_board_result(int room, int board_index, const std::string &result);
std::string net_msg_broadcast_lin(int room, int board_index, const char *const names[8],
                                  const char *record);
