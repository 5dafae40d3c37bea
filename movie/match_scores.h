// A team match's boards compared between the rooms (IMPs or
// board-a-match), the match totals from the carry-overs and the end text of
// the current board, and where each room's boards lie in the match text.
// Window-free.
#pragma once

enum { MATCH_BOARDS = 64 };

// Each board's result for the first team: positive its IMPs (1 a won
// board-a-match board), negative the second team's, 0 a push or unplayed.
extern int g_match_board_results[MATCH_BOARDS];
extern int g_match_team1_total, g_match_team2_total;
extern int g_match_push_count;    // pushed boards both rooms played (board-a-match)
extern int g_match_total_up_to;   // 0 or more: the next totalling stops at that board, -1 none

// The table's scoring state (contract, declarer, tricks, board, dealer and
// vulnerability) as it stood when made, put back when it ends: a room's
// result is scored through the table's globals without changing the table.
class MatchScoringState {
public:
    MatchScoringState();
    ~MatchScoringState();
    MatchScoringState(const MatchScoringState &) = delete;
    MatchScoringState &operator=(const MatchScoringState &) = delete;

private:
    int m_doubling, m_tricks, m_needed, m_declarer, m_strain, m_board, m_dealer, m_vul_ns, m_vul_ew;
};

// Scores board index (board - first board) of the loaded match from both
// rooms' results, rebuilds the totals and returns the board's result.
int match_score_board(int board_index);
// Rebuilds the two team totals from the carry-overs and the board results.
void match_total_scores();

// For each room and board index, where the board's deal starts in the match
// text (the character after its "md|"), -1 when the text has no such page.
extern int g_match_room_board_pos[2][MATCH_BOARDS];
// Finds the boards of a room (0 open 'O', 1 closed 'C') in a match text of
// that length; with btt_display_on the positions are those of "md|" itself.
void match_find_room_boards(const char *text, int length, int room, int btt_display_on);
