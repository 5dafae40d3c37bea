// The end of a board without windows: the announcement text that compares
// the user's result at a practice table with a room of the loaded team
// match (the pane's inline codes, the IMPs won or lost and the running room
// totals), which step of the board's end runs, and whether the client tells
// the server it is ready for the next board.
// Seats 1 South, 2 West, 3 North, 4 East; strains 0 NT, 1 S, 2 H, 3 D, 4 C.
#pragma once

#include <cstddef>

// One room's result of a board as the per-room result arrays keep it.
struct RoomBoardResult {
    int tricks_needed = 0;  // level + 6, 0 passed out
    int strain = 0;
    int declarer = 0;       // 1..4
    int doubled = 0;        // 0, 2 doubled, 4 redoubled
    int tricks = -1;        // declarer's tricks; below 0 the room did not play the board
};

struct BoardAnnouncementInput {
    int table_kind = 5;                // g_net_table_kind
    int deal_source = 0;               // g_setup_deal_source: 1000 and more a lesson set
    int room = 0;                      // 0 open, 1 closed
    // The loaded match text (g_tbl_send_buffer) and where the board's deal
    // begins in the room's page: the character after its "md|", -1 none.
    const char *match_text = nullptr;
    size_t match_size = 0;             // the buffer's size; the text ends at its NUL
    int board_pos = -1;
    // The table's own record (kinds 7 and 8 show its first "md|" deal).
    const char *movie_text = nullptr;
    size_t movie_size = 0;
    int room_result_known = 0;         // 1 when the board lies inside the result arrays
    RoomBoardResult room_result;
    // The table's own contract and result.
    int contract_tricks = 0;           // level + 6, below 7 passed out
    int strain = 0, doubling = 0, declarer = 0;
    int declarer_tricks = 0;           // tricks of the declaring side
    int vul_ns = 0, vul_ew = 0;        // the board's vulnerability
    int own_seat = -1;                 // 1..4 seated, else watching
    const char *team1 = "", *team2 = "";
    const char *seat_names[5] = {"", "", "", "", ""};
    const char *passed_out_text = "";  // catalogue text "AF029"
    const char *next_board_text = "";  // "AF058": after the closed room, or no comparison
    const char *closed_room_text = ""; // "AF059": after the open room
};

struct BoardAnnouncementResult {
    int compared = 0;        // 1 when the comparison part was written
    int room_has_result = 0; // the room played the board (a pass-out counts)
    int difference = 0;      // d: the user's score against the room's, user's side view
    int imps = 0;
    int user_side = 0;       // 0 North-South, 1 East-West
    char verdict[40] = "";   // " You win 6 IMPs. " etc.; "" when not compared
    int user_total = 0, other_total = 0; // the room's totals after the board
    const char *other_team = "";         // the team named beside the totals
};

// Builds the announcement into out (size bytes, always NUL-ended, cut at
// the end of the buffer however long the match text is) and adds the
// board's IMPs to totals[side] of the room (North-South 0, East-West 1).
// A room without a result for the board, or a board the match text does not
// hold, gives " No IMP score available. " and changes no total.
BoardAnnouncementResult res_board_announcement_text(const BoardAnnouncementInput &in, int totals[2], char *out,
                                                    size_t size);

// The contract of a result as the announcement shows it: "4@S S = +420",
// "3NTx N -2 -500"; level from tricks_needed, seat name of the declarer,
// score from the declaring side. passed_out_text when tricks_needed is
// below 7.
void res_contract_result_text(int tricks_needed, int strain, int doubled, const char *declarer_name,
                              int tricks, int score, const char *passed_out_text, char *out, size_t size);

// Which part of the board's end runs now.
enum {
    RES_FINISH_OPEN_ROOM = 1,   // show the open room's comparison (view -40)
    RES_FINISH_CLOSED_ROOM = 2, // show the closed room's comparison (view -41)
    RES_FINISH_FINAL = 3,       // back to the table: results cleared, then ready
    RES_FINISH_READY_ONLY = 4,  // no comparison shown: only the ready and balloon steps
};
struct BoardFinishFacts {
    int lobby_view = -4;
    int table_kind = 5;
    int match_loaded = 0;       // g_srv_match_text_loaded
    int broadcast_operator = 0;
    int deal_source = 0;
};
int res_finish_step(const BoardFinishFacts &f);

// Whether the ready message {8, 255} goes to the server.
enum { RES_READY_NONE = 0, RES_READY_SEND = 1, RES_READY_WAIT_ONLY = 2 };
struct BoardReadyFacts {
    int leaving_table = 0;      // the board ends because the user leaves the table
    int broadcast_operator = 0;
    int table_kind = 5;
    int money_room = 0;
    int tourney_flagged = 0;
    int tourney_play_done = 0;
};
int res_ready_action(const BoardReadyFacts &f);
