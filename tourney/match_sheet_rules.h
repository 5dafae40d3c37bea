// The score sheet of a loaded match: its state and column layout, the texts
// of its cells, the answers typed into its edit prompts, and the plain-text
// export of the match ("match.txt"). The painter and the mouse handlers
// (tourney/win/match_sheet_win.cpp) draw and act on what this says.
// Window-free.
//
// Seats 1 South, 2 West, 3 North, 4 East; strains 0 NT, 1 S, 2 H, 3 D, 4 C;
// rooms 0 open, 1 closed. Boards are indexed by board - g_deal_first_board.
#pragma once

#include <string>

enum {
    MATCH_SHEET_ROWS = 14,          // board rows on a page
    MATCH_SHEET_COLUMNS = 11,       // columns of a team match (a pairs match has 7)
    MATCH_SHEET_PAIRS_COLUMNS = 7,
    MATCH_SHEET_MAX_BOARDS = 64,
    MATCH_RESULT_ANSWER_MAX = 19,   // characters of a typed result that are read
    MATCH_POINTS_TEXT_SIZE = 10,    // a matchpoint text: at most 9 characters
};

// A rectangle of the sheet in client pixels; holds (x, y) for left <= x <
// right and top <= y < bottom.
struct MatchRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

struct ScoreSheetState {
    int top_board = 1;     // board of the first row shown
    int hover_cell = 0;    // 0 none, +board open room (or the only room), -board closed room
    int pressed_cell = 0;  // coded like hover_cell
    int hover_arrow = -1;  // -1 none, 0 previous page, 1 next page
    int pressed_arrow = -1;
    int arrow_shown[2] = {0, 0};
    MatchRect arrow_rect[2];
    MatchRect hover_rect;
    int unit = 0;
    int col_units[MATCH_SHEET_COLUMNS] = {};
    int col_left[MATCH_SHEET_COLUMNS] = {};
    int col_right[MATCH_SHEET_COLUMNS] = {};
    MatchRect board_header_rect, scoring_rect, team_rect[2], title_rect, seat_header_rect[4];
};
extern ScoreSheetState g_match_sheet;

// 1 while the sheet is the page of the table window (tourney/trn_services.h
// declares it for the table's callers).
extern int g_match_score_sheet_shown;
// 1 while the match is being written out as text.
extern int g_match_exporting;
// "IMPs", "BAM", "MPs" by g_deal_bam_scoring.
extern const char g_match_scoring_names[3][10];

// unit and col_units for a client width: a pairs match (7 columns) takes
// width / 35, a team match (11 columns) (width - 15) / 44.
void match_layout_score_sheet_for(ScoreSheetState &s, int width, int pairs);
// col_left and col_right from unit and col_units: x starts at 1, 5 pixels
// after columns 0, 4, 8 (pairs 0, 2, 4); the second-to-last column ends
// half-way to the width, the last at the width.
void match_sheet_place_columns(ScoreSheetState &s, int width, int pairs);
int match_sheet_column_count(int pairs);

// The first board of the page that shows board: a full page of 14 where
// the match has them, never before the first board.
int match_sheet_page_top(int board, int first, int last);
// The paging arrows: 14 boards on (not past a last full page), 14 back (not
// before the first board).
int match_sheet_next_page_top(int top, int last);
int match_sheet_previous_page_top(int top, int first);
// The room span a point lies in: 0 open (or the only room), 1 closed, -1
// none. The open span of a team match runs from col_left[1] to col_right[4]
// and the closed one from col_left[5] to col_right[8], both ends included;
// a pairs match's from col_left[1] to col_left[5] excluded.
int match_sheet_room_at(const ScoreSheetState &s, int x, int pairs);
// The row (0-13) whose y-range [y0 + k L, y0 + (k + 1) L] holds y; -1 none
// or when the row would start at or below the bottom.
int match_sheet_row_at(int y, int y0, int line, int bottom);

// A room's result as typed into the result prompt.
struct MatchResultEntry {
    int needed = -1;    // level + 6; 0 passed out; -1 cleared
    int strain = -1;
    int declarer = -1;
    int doubled = 0;    // 0, 2 doubled, 4 redoubled
    int tricks = -1;    // declarer's tricks
};
// Reads an answer such as "4SNX-2", "3nw+1", "P" or "" (clears the
// result); seat_initials[1..4] are the first letters of the seat names
// (South, West, North, East). 1 when the answer is a result: a contract
// needs its strain and declarer letters and gives the declarer 0 to 13
// tricks. Only the first 19 characters are read.
int match_read_result(const char *answer, const char seat_initials[5], MatchResultEntry *out);

// The new board range typed into the two prompts: accepted when both are
// above 0, first below last, at most 64 boards, and one of them changed.
bool match_board_range_ok(int first, int last, int old_first, int old_last);
// The scoring kind an answer chooses (its first letter against "IMPs",
// "BAM", "MPs"): 0-2, or -1 when it chooses none or the current kind.
int match_scoring_choice(const char *answer, int current);
// "IMPs, BAM or MPs".
std::string match_scoring_prompt_label();
// A decimal answer's leading integer, or fallback when it has none.
int match_answer_number(const char *answer, int fallback);

// The duplicate score of a room's stored result of a board, from the
// declarer's side, under the vulnerability of that board's number; the
// current deal's state is the same afterwards. 0 for no result.
int match_room_score(int room, int board);
// The room's North-South score: match_room_score negated when West or East
// declared; 0 when the room has no result.
int match_room_ns_score(int room, int board);
bool match_room_has_result(int room, int board);
bool match_room_passed_out(int room, int board);

// What a contract cell shows: "Passout", or the level ("4", or "3NT" for
// notrump) with the suit sign (1-4, 0 none), the doubling ("x", "xx") and
// the outcome ("=", "-1", "+1"; "" without a result).
struct MatchContractText {
    std::string level;
    int suit = 0;
    std::string doubling;
    std::string outcome;
};
MatchContractText match_contract_text(int room, int board);
// Whether a contract column (1, 3 team also 5, 7) shows its room's contract:
// when passed out or declared by the column's side.
bool match_contract_shown(int column, int board, int pairs);
// The text of a score or board-result column (team 2, 4, 6, 8, 9, 10;
// pairs 2, 4, 5, 6) of a board: "%i", "--" for a pushed board, or "".
std::string match_sheet_cell_text(int column, int board, int pairs);
// A team's total as shown: under board-a-match half the pushes are added
// and ".5" follows an odd count.
std::string match_team_total_text(int team);

// Appends TABs to line until width_code and their number make 8 (none from
// 8 on), then text, then CR LF.
void match_append_column_text(std::string &line, int width_code, const char *text);
// The whole export of the loaded match (every board of the range; both
// rooms of a team match side by side, the open room only for a pairs
// match), read from the match's board store and stored results.
std::string match_export_text_of_match();
