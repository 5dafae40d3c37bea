// The texts of the table's name blocks and board box, without windows: which
// name a seat's block shows, and which lines the board box holds (board
// number, room, table kind, problem, header lines). The painters resolve the
// catalogue keys and draw; every text here is cut to its field.
#pragma once

enum {
    PAINT_NAME_SIZE = 64,       // a name block's text field
    PAINT_BOARD_LINE_SIZE = 50, // a board box line
    PAINT_BOARD_LINES = 5,
};

// A name that belongs to a robot account: two tildes, then R or M.
bool paint_is_robot_name(const char *name);

// What decides the text of one seat's name block.
struct PaintNameInput {
    const char *seat_name = "";   // the seat in the interface language
    int pictures = 1;             // card pictures (not the text style)
    int movie_names = 0;          // a match set is built, movie names or board remapping are on
    const char *movie_name = "";  // the name the movie gave the seat
    int at_table = 0;             // online at a table
    int broadcast = 0;            // the user operates a broadcast
    const char *broadcast_name = ""; // the broadcast's name for the seat
    const char *player_name = "";    // the player seated there ("" an empty seat)
};
// Writes the block's text into out (cut to size - 1 characters).
void paint_name_text(const PaintNameInput &in, char *out, int size);

// One line of the board box: the catalogue text of key with {1} = arg, then
// " - " and the text of key2 with arg2 when key2 is set, then text; without
// keys the line is text alone.
struct PaintBoardLine {
    char key[6];
    char arg[16];
    char key2[6];
    char arg2[16];
    char text[PAINT_BOARD_LINE_SIZE];
};
struct PaintBoardText {
    PaintBoardLine lines[PAINT_BOARD_LINES];
    int count;
    int brush; // PAINT_BRUSH_*
};
enum { PAINT_BRUSH_AUCTION, PAINT_BRUSH_LIGHT_GREY, PAINT_BRUSH_CHAPTER };

// What decides the board box's lines, in the order of the cases.
struct PaintBoardInput {
    // A problem with its text, or played against the program outside the
    // lobby's problem mode.
    int problem = 0;
    int level = 0;
    int kestrum_set_s = 0; // the Kestrum mode with set letter 'S'
    char set_letter = ' ';
    int deal_index = 0, problem_number = 0;
    // A match being built or boards renumbered.
    int match_or_remap = 0;
    int pairs_scoring = 0;
    int board = 0;       // the board's number
    int shown_board = 0; // its number in the board table (pairs scoring)
    int closed_room = 0;
    // A problem deal list.
    int deal_list = 0;
    int lobby_problem = 0;
    const char *book_title = "";
    // Online at a table (view -4) and the table's kind.
    int at_table = 0;
    int table_kind = 0;
    int money_room = 0;
    const char *money_value = "";
    int team_match = 0;
    int broadcast = 0;
    int channel_closed = 0; // the operator's channel marked 'C'
    int lesson_deals = 0;   // the prepared deals come from a lesson set
    const char *type_name = "";
    // The movie's header lines.
    int header_count = 0;
    const char *headers[3] = {"", "", ""};
};
void paint_board_text(const PaintBoardInput &in, PaintBoardText &out);

// The set title split over two lines: every letter after another non-space
// character lower-cased, then cut at the space after about half the words.
void paint_split_title(const char *title, char *line0, char *line1, int size);
// The number of a board label ("Board 7" gives 7): the first word dropped,
// the number after it; -1 when no number follows.
int paint_board_label_number(const char *label);
