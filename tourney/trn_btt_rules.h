// The big team tournament display without windows: the events, matches and
// standings the server sends (record kinds 1 to 9 of the display's data
// message), the requests that ask for them, the page rotation through
// standings, match lists, scoreboards and the board view, the one-second
// tick, and the layout of each page as a list of things to draw. The
// window side (tourney/win/trn_btt_*_win.cpp) sends, paints and shows the
// control bar and the management dialog through the hooks below.
#pragma once

#include <string>
#include <vector>

enum {
    BTT_KEY_SIZE = 50,
    BTT_TITLE_SIZE = 100,
    BTT_KIND_SIZE = 10,
    BTT_GROUP_SIZE = 12,
    BTT_SHORT_SIZE = 20,
    BTT_SCORE_SIZE = 10,
    BTT_RESULT_SIZE = 10,
    BTT_BOARDS = 64,
};

struct BttMatch;
struct BttStandingsRow;

struct BttEvent {
    char name[BTT_KEY_SIZE] = "";
    char title[BTT_TITLE_SIZE] = "";
    char subtitle[BTT_TITLE_SIZE] = "";
    char kind[BTT_KIND_SIZE] = "";
    char group[BTT_GROUP_SIZE] = "";
    int show_standings = 1, standings_life = 20, standings_columns = 2, standings_rows = 9;
    int show_matches = 1, matches_life = 20, matches_rows = 5, matches_columns = 2;
    int standings_serial = 0, matches_serial = 0;
    int show_board_view = 1, board_view_life = 20;
    BttStandingsRow *rows_first = nullptr, *rows_last = nullptr;
    BttMatch *matches_first = nullptr, *matches_last = nullptr;
    BttEvent *next = nullptr, *previous = nullptr;
};

struct BttStandingsRow {
    char name[BTT_KEY_SIZE] = "";
    char country[BTT_SHORT_SIZE] = "";
    char team_code[BTT_SHORT_SIZE] = "";
    int flag = -1;
    char rank[BTT_SHORT_SIZE] = "";
    char score[BTT_SHORT_SIZE] = "";
    BttEvent *event = nullptr;
    BttStandingsRow *next = nullptr, *previous = nullptr;
};

struct BttMatch {
    char key[BTT_KEY_SIZE] = "";
    char team[2][BTT_KEY_SIZE] = {};
    char country[2][BTT_SHORT_SIZE] = {};
    char team_code[2][BTT_SHORT_SIZE] = {};
    char table[2][BTT_SHORT_SIZE] = {};
    char ns_team_code[2][BTT_SHORT_SIZE] = {};
    int flag[2] = {-1, -1};
    char carry[2][BTT_SHORT_SIZE] = {};
    char players[2][4][BTT_KEY_SIZE] = {};
    int in_match_list = 1, show_scoreboard = 1, scoreboard_life = 20;
    char score[2][BTT_SCORE_SIZE] = {};
    int boards_played = 0, first_board = 1, last_board = 64;
    int scoreboard_serial = 0;
    char results[2][BTT_BOARDS][BTT_RESULT_SIZE] = {};
    BttEvent *event = nullptr;
    BttMatch *next = nullptr, *previous = nullptr;
};

// What the window side lends the rules: the wire, the loading of a match
// into the score sheet, the score sheet's shown flag, the country list.
struct BttHooks {
    void (*send)(const std::string &message) = nullptr;
    void (*load_scoreboard)(BttMatch *match) = nullptr;
    int *score_sheet_shown = nullptr;
    void (*repaint)() = nullptr;
};
extern BttHooks g_trn_btt_hooks;

// The event list and the display's state from the server.
extern BttEvent *g_trn_btt_events, *g_trn_btt_events_last;
extern char g_trn_btt_title[BTT_TITLE_SIZE];
extern int g_trn_btt_permitted, g_trn_btt_deals_hidden;
extern int g_trn_btt_lin_first_board, g_trn_btt_lin_last_board;
extern int g_trn_btt_request_serial;

// The rotation.
extern int g_trn_btt_phase;
extern BttEvent *g_trn_btt_event;
extern BttStandingsRow *g_trn_btt_row_first, *g_trn_btt_row_last;
extern BttMatch *g_trn_btt_match_first, *g_trn_btt_match_last;
extern BttMatch *g_trn_btt_scoreboard;
extern int g_trn_btt_board;
extern BttEvent *g_trn_btt_board_event;
extern BttMatch *g_trn_btt_board_first, *g_trn_btt_board_last;
extern int g_trn_btt_ticks, g_trn_btt_paused, g_trn_btt_depth, g_trn_btt_lookahead;
// 1 while the management dialog is open: the tick waits, the header is dark.
extern int g_trn_btt_dialog_open;

int trn_btt_display_permitted();
// The number of a country in the country list (any case); a name not in it
// gives the number of "OTHER".
int trn_btt_country_index(const char *country);

// What a data record did, for the window side to finish: kind 5 offered
// (1) or withdrawn (0), -1 for other kinds; kind 8 gave a new range; kind 9
// hid the deals; kind 1 refused (the display goes off); a kind 7 result
// reached a match; the first page is due.
struct BttOutcome {
    int kind = 0;
    int offered = -1;
    bool range_set = false;
    bool deals_hidden = false;
    bool refused = false;
    bool result_found = false;
    bool first_page_due = false;
};
// Reads one record (data: from the record kind on, up to its NUL; at most
// length bytes are looked at). Every field is bounded to its record's
// width; a record cut short keeps what was stored before the cut.
// Kind 8 leaves its text to the caller (BttOutcome::range_set tells).
BttOutcome trn_btt_read_record(const char *data, size_t length);
// Kind 8's board range from a deal-record text: true with first and last
// when ascending, non-zero and under 64 apart.
bool trn_btt_lin_range(const char *text, size_t length, int *first, int *last);

// Requests: 1 open (serial as it stands), else 1 standings, 2 match list,
// 3 scoreboard through trn_btt_send_request.
// The span of board `index`'s deal in a match text `end` bytes long, given
// each board's position (-1 unknown) for `count` boards: from its own
// position to the next known position after it, or the text's end. False
// when the board's own position is unknown or outside the text.
bool trn_btt_board_text_span(const int *positions, int count, int index, int end, int *from, int *to);

std::string trn_btt_open_request(int serial);
void trn_btt_send_open_request();
void trn_btt_send_request(int which, BttEvent *event, BttMatch *match);

BttEvent *trn_btt_new_event();
BttMatch *trn_btt_new_match(BttEvent *event);
BttStandingsRow *trn_btt_new_row(BttEvent *event);
// Frees every event and empties every display position.
void trn_btt_free_lists();
void trn_btt_compute_ranks(BttEvent *event);
bool trn_btt_is_rr(const BttEvent *event);
bool trn_btt_has_result(const BttMatch *match, int board);
// The home side of a match (0 or 1): the side whose code is the first
// table's North-South code.
int trn_btt_home_side(const BttMatch *match);
// For the match whose scoreboard is shown, the country number of the home
// team (team 0) or the away team (1); -1 when no scoreboard is shown.
int trn_btt_team_flag(int team);

// A match as the team-match score sheet takes it: its board range (at most
// 64 boards) and the first board row shown, so that the last board with
// results at both tables is on the sheet's page of 14 rows.
struct BttSheetRange {
    int first = 1, last = 1, top = 1;
};
BttSheetRange trn_btt_sheet_range(const BttMatch *match);
// The match's results as the sheet's results tag reads them: per board the
// first table's result then the second's, each followed by ",".
std::string trn_btt_sheet_results(const BttMatch *match);
// The height of a flag: 38 while the display shows the board view or a
// match list of an event with 5 rows, else 40.
int trn_btt_flag_height();

// The rotation (the window side adds the repaint).
void trn_btt_rotation_next();
void trn_btt_rotation_previous();
void trn_btt_rotation_restart();
// 1 when the board view started.
int trn_btt_rotation_single_match(int board);
// One second of the display; true when it turned the page.
bool trn_btt_rotation_tick();
// The rotation as the switch-on and the switch-off leave it.
void trn_btt_rotation_reset();

// A result text as the board view reads it.
struct BttResult {
    int level = -1;    // 0 pass, 1..7, -1 empty
    int strain = 0;    // 0 NT, 1 S, 2 H, 3 D, 4 C
    int declarer = -1; // 1 S, 2 W, 3 N, 4 E; 0 pass; -1 empty
    int doubling = 0;  // 0, 2, 4
    int tricks = 0;
};
BttResult trn_btt_parse_result(const char *result);
// The duplicate score of a parsed result on board's vulnerability, from
// the declarer's side; 0 for a pass or an empty text.
int trn_btt_result_score(const BttResult &r, int board);

// The page as things to draw. Coordinates are the window's.
struct BttDrawItem {
    enum Kind { FILL, FRAME, TEXT, LINE, FLAG, PICTURE } kind = TEXT;
    int left = 0, top = 0, right = 0, bottom = 0;
    std::string text;
    int font = 0;          // BTT_FONT_*
    unsigned colour = 0;   // RGB as COLORREF packs it
    unsigned format = 0;   // BTT_ALIGN_* bits
    int value = 0;         // FLAG: country; PICTURE: 0 left, 1 right
};
enum { BTT_FONT_BANNER, BTT_FONT_CALL, BTT_FONT_BODY, BTT_FONT_SUIT };
enum {
    BTT_ALIGN_LEFT = 0,
    BTT_ALIGN_CENTRE = 1,
    BTT_ALIGN_RIGHT = 2,
    BTT_ALIGN_VCENTRE = 4,
    BTT_ALIGN_BOTTOM = 8,
};
struct BttPaintFacts {
    int width = 800;
    bool wide = false;
    int picture_width = 0; // the server picture of kind 1, 0 when none
    // Width of a text in a font, in pixels.
    int (*measure)(const char *text, int font, void *context) = nullptr;
    void *context = nullptr;
};
std::vector<BttDrawItem> trn_btt_page_layout(const BttPaintFacts &f);
enum { BTT_DISPLAY_BOTTOM = 519, BTT_BAND_BOTTOM = 80 };
