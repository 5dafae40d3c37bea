// The "Bridge Movie" window's text writer: the window's deal, auction,
// play and notes turned into deal-record text for the four uses of the
// window (Send, Save, storing the board before another is shown, and the
// deal that goes with a chat message), and the whole board set as a file.
// Window-free: it reads the window's state (movie_board.h,
// movie_board_set.h) and the few outside facts handed in, and says what is
// to be sent or written; movie/win/movie_send_win.cpp does it.
#pragma once

#include <string>
#include <vector>

enum {
    MOVIE_LIN_SEND = 1,           // the window's "Send"
    MOVIE_LIN_SAVE = 1062,        // the window's "Save"
    MOVIE_LIN_STORE = 40134,      // the board's text before another board is shown
    MOVIE_LIN_CHAT = -40134,      // the deal as chat text (byte 127 first)
    MOVIE_LIN_WORK_SIZE = 2497,   // the hand / call text and one formatted line
};

// What the writer reads from outside the window.
struct MovieLinFacts {
    int set_mode = 0;             // res_free_review_allowed: the board-set editor
    int lobby_view = 0;           // g_lobby_view
    int table_kind = 0;           // g_net_table_kind
    int opps_bidding = 0;         // g_setup_opps_bidding
    int own_profile_shown = 0;    // lobby_is_own_profile_shown
    int hosts_teaching_table = 0; // lobby_am_host_of_teaching_table
    int hosts_bidding_table = 0;  // lobby_am_host_of_bidding_table
    int save_file_open = 0;       // Save: the chosen file is open for writing
    std::string own_name;         // the user's name on the server
    std::string default_event;    // the program's name ("A0000"), at most 50 characters
    std::string table_kind_name;  // "AC106" at kind 100, the kind's name for 1-8, else ""
    // The results browser's selected row: its result text ("" none) and
    // the North-South and East-West results.
    std::string row_result;
    float row_ns = 0, row_ew = 0;
};

enum MovieLinActionKind {
    MOVIE_LIN_CLOSE_RESULT_POPUP, // the deal passed the card test
    MOVIE_LIN_CHAT_LINE,          // bytes: a table chat line with its NUL (MSG_CHAT_HERE)
    MOVIE_LIN_UPLOAD,             // bytes: the board text to upload (MSG_MOVIE_UPLOAD)
};

struct MovieLinAction {
    int kind;
    std::string bytes;
};

struct MovieLinOutcome {
    int result = 1;               // 0: a seat's hand is not 13 cards (nothing built)
    int short_seat = 0;           // that seat (1 South .. 4 East)
    // 1: the board text would pass 10,000 bytes (or a line its work
    // buffer): nothing is sent, stored or written, g_movie_board_text
    // keeps what it held.
    int too_long = 0;
    std::vector<MovieLinAction> actions; // in the order they are to be done
    int write_file = 0;           // Save: file_bytes go to the chosen file
    std::string file_bytes;
};

// Builds for command (MOVIE_LIN_*). Writes g_movie_board_text (unless
// too long) and g_deal_board; the caller does the actions.
MovieLinOutcome movie_lin_build(int command, const MovieLinFacts &facts);
// The whole board set as a file (the Save of the board-set editor).
std::string movie_lin_set_file();
// The four hands as deal text: South, West, North, East, comma-separated,
// nothing after the last hand holding a card; hide_ew leaves out West's
// and East's ranks. *seats_with_cards gets the number of seats holding one.
std::string movie_lin_hand_text(bool hide_ew, int *seats_with_cards);
// The board number 1-16 of a dealer (1 South .. 4 East) and vulnerability.
int movie_lin_board_number(int dealer, int vul_ns, int vul_ew);

// The window's own entry (movie/win/movie_send_win.cpp): builds for command
// and does what the text is for (sends, saves, messages). 0 when a seat's
// hand is not 13 cards at a table, else 1.
int movie_build_lin(int command);
