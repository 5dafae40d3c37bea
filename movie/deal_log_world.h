// The hand logs' state (movie/deal_hand_log.cpp) and what writing them asks
// of the folders above: the lobby's money rooms and flagged tournaments,
// the board records of the tournament code, the movie window and the chat
// dialog. The wiring fills the table in (app/deal_log_hooks.cpp).
#pragma once

#include <string>
#include <vector>

#include "movie/deal_hand_log_text.h"

enum { DEAL_LOG_PATH_SIZE = 600 };

// The current hand log's path; "" when there is none.
extern char g_deal_hand_log_path[DEAL_LOG_PATH_SIZE];
// The slot of the last board of the played-board history, -1 when empty.
extern int g_deal_board_log_count;
// The played-board history behind g_deal_board_log_count (slots 0-63).
extern DealLoggedBoard g_deal_logged_boards[DEAL_LOG_BOARDS];

// The result of the board just played, for the result display: filled in
// money rooms and flagged tournaments (all 0 without a contract).
struct DealLastBoardResult {
    int strain, level, declarer, doubling, tricks;
};
extern DealLastBoardResult LastBoardResult;

// The broadcast operator's match log of both rooms.
void deal_write_match_log();
// 1 when the last header swap failed (the hand log kept without it).
extern int g_deal_log_header_failed;

struct DealLogWorld {
    int (*money_room)();        // the user is in a money room
    int (*tourney_flagged)();   // lobby_current_tourney_flagged
    int (*hosts_bidding_table)();
    int (*hosts_teaching_table)();
    int (*free_review_allowed)(); // res_free_review_allowed: the window's set mode
    void (*clear_board_records)(); // res_clear_board_records
    // The user's North-South and East-West result in the board record keyed
    // by the board number; 0 when there is none.
    int (*field_scores)(int board_number, float *ns, float *ew);
    // The tournament's board records up to the one the log ends at (team:
    // the last with a result in either room; else the user's table's);
    // 0 when there is none.
    int (*tourney_boards)(std::vector<DealTourneyBoard> *boards);
    // The loaded match's boards, first to last, with both rooms' results,
    // names, stored texts and the deal of each from the table's set.
    void (*match_boards)(std::vector<DealMatchBoard> *boards);
};
extern const DealLogWorld g_deal_log_world;
