// Hand logs: the boards played online written to the user's hand log, its
// header of results, the tournament's log and the broadcast operator's log.
#include "movie/deal_files.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include "core/app_globals.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/lin_deal_state.h"
#include "movie/movie_board.h"
#include "tourney/records/trn_records.h"

// CORVANE_LEAST_FORM: the board log is not written yet; nothing to flush
void deal_flush_board_log(int) {}

// CORVANE_LEAST_FORM: the team-match log is not written yet
void deal_write_tourney_log(TourneyRecord *) {}

namespace {
int g_deal_board_log_count; // the slot of the last recorded board, 0..63
}

// The played board becomes the movie window's board text: its slot, the
// names in the four seats, the table's deal record and a closing page mark.
// The window shows it when it opens on the finished board.
// CORVANE_LEAST_FORM: hand logs are not written, the boards of a partnership-bidding or teaching table are not stored in the window's set, and the record's trick stops are not marked
void deal_record_played_board()
{
    if (g_net_broadcast_operator == 1 || (g_srv_current_tourney && g_srv_current_tourney->kind == 2))
        return;
    if (++g_deal_board_log_count >= 64)
        g_deal_board_log_count = 0;
    const char *names[4];
    for (int seat = 1; seat <= 4; seat++) {
        const int player = g_srv_table_seats[seat];
        names[seat - 1] = player > 0 && player < SRV_PLAYER_COUNT ? srv_player_name(player) : "";
    }
    char head[160];
    snprintf(head, sizeof head, "qx|o%d|pn|%.20s,%.20s,%.20s,%.20s|", g_deal_board_log_count + 1, names[0],
             names[1], names[2], names[3]);
    std::string text = head;
    if (g_lin_movie_text)
        text.append(g_lin_movie_text, strnlen(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE));
    text += "pg||";
    // A record too long for the window's board is not shown cut short.
    if (text.size() < MOVIE_BOARD_TEXT_SIZE)
        util_copy_text(g_movie_board_text, MOVIE_BOARD_TEXT_SIZE, text.c_str());
    else
        g_movie_board_text[0] = 0;
    g_movie_edit_stage = -1;
}
// CORVANE_LEAST_FORM: hand logs are not written, so no name is looked for
void deal_next_hand_log_name() {}
