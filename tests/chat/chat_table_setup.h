// The chat tests' table: the user (player me, "alice") hosts a table and sits
// South; West 22, North 23 (his partner), East 24. No room, no tournament, no
// mail or movie waiting, no deal running, no boxes recorded yet.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "community/chat_services.h"
#include "core/app_state.h"
#include "core/srv_state.h"
#include "lobby/lobby_state.h"
#include "lobby/lobby_tables.h"
#include "tests/app/app_platform_fake.h"
#include "tourney/trn_records.h"

inline void seat_user_at_own_table(int me)
{
    g_net_online = 1;
    g_net_own_player = me;
    strcpy(g_srv_player_names[me], "alice");
    g_lobby_view = -4;
    g_lobby_current_room = -1;
    g_srv_current_tourney = nullptr;
    g_chat_mail_names[0] = 0;
    g_chat_attach_movie = 0;
    g_chat_mail_pending = 0;
    g_srv_deal_running = 0;
    g_fake.boxes.clear();
    lobby_free_table_list();
    TableRecord *t = lobby_add_table(0, me, 0, 0, 0);
    ASSERT_NE(t, nullptr);
    g_srv_player_table[me] = t;
    const int seats[5] = {0, me, 22, 23, 24};
    for (int s = 1; s <= 4; s++) {
        g_srv_table_seats[s] = t->seat[s] = seats[s];
        g_srv_player_table[seats[s]] = t;
    }
    g_net_own_seat = 1;
    g_net_table_kind = 0;
}
