// A clean result state for the board-result tests: no table, no tournament,
// nobody vulnerable, boards 1 to 16, no board records.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/movie_board_list.h"
#include "tourney/match_room_rules.h"
#include "tourney/res_board_records.h"
#include "tourney/res_field_rules.h"
#include "tourney/records/trn_records.h"

// Puts the global result state into a known blank condition around each test, so nothing one test
// leaves there reaches the next. The same reset runs in SetUp and TearDown. In between, a test
// builds its situation with enter_event and seat, then feeds text through line to the real parser
// and inspects the globals.
struct ResultsTest : testing::Test {
    TourneyRecord event{};

    void SetUp() override { clear(); }
    void TearDown() override
    {
        // The global may point at this fixture's own event, which dies with the fixture, so it
        // must not outlive the test.
        g_srv_current_tourney = nullptr;
        clear();
    }
    void clear()
    {
        g_srv_current_tourney = nullptr;
        res_clear_board_record_list();
        g_net_online = 0;
        g_lobby_view = 0;
        g_net_table_kind = -1;
        g_net_broadcast_operator = 0;
        g_net_own_seat = -1;
        g_deal_bam_scoring = 0;
        g_deal_pairs_scoring = 0;
        g_deal_vul_ns = g_deal_vul_ew = 0;
        g_deal_first_board = 1;
        g_deal_last_board = 16;
        g_deal_board = 0;
        g_rules_board_remap_on = 0;
        g_tbl_hand_end_state = -1;
        g_lin_team1_carry = g_lin_team2_carry = 0;
        g_rules_ns_total = g_rules_ew_total = 0;
        g_res_boards_scored = 0;
        g_movie_history_request = g_movie_history_kind = 0;
        g_movie_history_result_count = 0;
        g_movie_board_index = -1;
        g_trn_match_result_flag = 0;
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        res_reset_current_rows();
        for (int i = 0; i < RES_MAX_ROWS; i++) {
            res_clear_row(g_res_result_rows[i]);
            // Ending the text at its first byte is enough for it to read as an empty string.
            g_res_result_comments[i][0] = 0;
        }
        res_clear_room_results();
        g_lin_movie_text[0] = 0;
    }
    // Enters a tournament of the kind (2 team match) and scoring flag.
    void enter_event(int kind, int scoring_flag = 0)
    {
        // Starting from a fresh record means a second call keeps nothing: enter_event(2, 1) then
        // enter_event(2) leaves scoring at 0.
        event = TourneyRecord{};
        event.id = 9;
        event.kind = kind;
        event.scoring = scoring_flag;
        // Stores a pointer, not a copy, so later edits to event show through the global.
        g_srv_current_tourney = &event;
    }
    // A board-results message carrying the line.
    static void line(const std::string &text)
    {
        // The hex escape stops at the parenthesis, which is no hex digit, giving two lead bytes
        // before the text.
        const std::string message = std::string("\x0f(") + text;
        res_parse_result_line(message.c_str(), 0);
    }
    // The player seated at the own table in a seat.
    static void seat(int seat, int player, const char *name)
    {
        g_srv_table_seats[seat] = player;
        util_copy_text(g_srv_player_names[player], SRV_NAME_SIZE, name);
    }
};
