// What the chat tests share: message bytes from a list, the NUL that ends a
// chat message, a catalogue text, and the table: the user (player me, "alice") hosts a table and sits
// South; West 22, North 23 (his partner), East 24. No room, no tournament, no
// mail or movie waiting, no deal running, no boxes recorded yet.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "community/chat_services.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_tables.h"
#include "tests/app/app_platform_fake.h"
#include "tourney/records/trn_records.h"

inline std::string bytes(std::initializer_list<int> list)
{
    std::string s;
    for (int b : list)
        s += static_cast<char>(b);
    return s;
}
inline const std::string kNul(1, '\0');

inline std::string text_of(const char *key)
{
    char text[1000] = "";
    lang_text(key, text, (int)sizeof text);
    return text;
}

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
