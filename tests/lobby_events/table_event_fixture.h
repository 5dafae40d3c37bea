// Shared by the lobby-table message tests: messages built byte by byte as
// the server sends them, a fresh lobby for each test, and hooks that record
// what the model asks of the program.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "core/srv_table_message.h"
#include "lobby/lobby_table_events.h"
#include "lobby/records/lobby_tables.h"

using TableBytes = std::vector<unsigned char>;

// The player field of the server's table message, in its one-based
// reading: the bytes of n - 1, (n - 1) / 253 + 1 and (n - 1) % 253 + 1.
inline void put_player(TableBytes &m, int n)
{
    m.push_back((unsigned char)((n - 1) / 253 + 1));
    m.push_back((unsigned char)((n - 1) % 253 + 1));
}

// Create: type, room byte (room + 2) and, when channel is not negative,
// the channel byte (channel + 1), then a tournament id as text when given.
inline TableBytes msg_create(int host, int type, int room_byte, int channel = -1,
                             const char *tourney = nullptr)
{
    TableBytes m = {9, 1};
    put_player(m, host);
    m.push_back((unsigned char)type);
    m.push_back((unsigned char)room_byte);
    if (channel >= 0)
        m.push_back((unsigned char)(channel + 1));
    for (const char *c = tourney; c && *c; c++)
        m.push_back((unsigned char)*c);
    return m;
}

inline TableBytes msg_close(int host)
{
    TableBytes m = {9, 2};
    put_player(m, host);
    return m;
}

inline TableBytes msg_join(int host, int user)
{
    TableBytes m = {9, 3};
    put_player(m, host);
    put_player(m, user);
    return m;
}

// Leave; new_host 0 leaves bytes 6-7 out.
inline TableBytes msg_leave(int host, int user, int new_host = 0)
{
    TableBytes m = {9, 4};
    put_player(m, host);
    put_player(m, user);
    if (new_host)
        put_player(m, new_host);
    return m;
}

// What the hooks saw: the session log and the other steps as text.
inline std::vector<std::string> g_log, g_events;
inline std::set<int> g_service_clubs;
inline int g_own_join_takes; // what the own join's set-up answers

struct TableEventRecorder {
    static void text(const std::string &s) { g_events.push_back(s); }
    static void log_line(const char *line) { g_log.push_back(line); }
    static void shown_tables_changed() { text("shown_tables_changed"); }
    static void drop_permission_request(int p) { text("drop_permission_request " + std::to_string(p)); }
    static void own_table_created(TableRecord *) { text("own_table_created"); }
    static int own_join(TableRecord *)
    {
        text("own_join");
        return g_own_join_takes;
    }
    static void joined_own_table(const TableRecord *, int u) { text("joined_own_table " + std::to_string(u)); }
    static void table_gone(int h) { text("table_gone " + std::to_string(h)); }
    static void own_left(int close_form) { text("own_left close=" + std::to_string(close_form)); }
    static void teaching_table_ended(const TableRecord *) { text("teaching_table_ended"); }
    static void own_teaching_table_closed() { text("own_teaching_table_closed"); }
    static void own_table_host_changed() { text("own_table_host_changed"); }
    static void left_own_table(const TableRecord *, int u, int was_host)
    {
        text("left_own_table user=" + std::to_string(u) + " was_host=" + std::to_string(was_host));
    }
    static void became_host(const TableRecord *, int old) { text("became_host old=" + std::to_string(old)); }
    static void own_seat_left(const TableRecord *, int seat, int u)
    {
        text("own_seat_left seat=" + std::to_string(seat) + " user=" + std::to_string(u));
    }
    static void own_lecture_left() { text("own_lecture_left"); }
    static void lecture_member_left(int u) { text("lecture_member_left " + std::to_string(u)); }
    static void leaver_permission(int u) { text("leaver_permission " + std::to_string(u)); }
};

inline const LobbyTableEventHooks k_recording_hooks = {
    TableEventRecorder::log_line,
    nullptr,
    TableEventRecorder::shown_tables_changed,
    TableEventRecorder::drop_permission_request,
    TableEventRecorder::own_table_created,
    TableEventRecorder::own_join,
    nullptr,
    TableEventRecorder::joined_own_table,
    TableEventRecorder::table_gone,
    TableEventRecorder::own_left,
    TableEventRecorder::teaching_table_ended,
    TableEventRecorder::own_teaching_table_closed,
    TableEventRecorder::own_table_host_changed,
    nullptr,
    nullptr,
    TableEventRecorder::left_own_table,
    TableEventRecorder::became_host,
    TableEventRecorder::own_seat_left,
    nullptr,
    TableEventRecorder::own_lecture_left,
    TableEventRecorder::lecture_member_left,
    TableEventRecorder::leaver_permission,
};

inline int service_club(int club)
{
    return g_service_clubs.count(club) ? 1 : 0;
}

// A fresh session: no tables, no names, no counts, the user nobody.
inline void reset_lobby_session()
{
    lobby_free_table_list();
    memset(g_srv_player_table, 0, sizeof g_srv_player_table);
    memset(g_srv_player_names, 0, sizeof g_srv_player_names);
    memset(g_srv_player_in_lecture, 0, sizeof g_srv_player_in_lecture);
    g_lobby_team_match_people = g_lobby_pairs_people = 0;
    g_lobby_host_left_notice = 0;
    g_lobby_shown_table_count = 0;
    g_lobby_view = 0;
    g_lobby_current_room = -1;
    g_lobby_sort_by_free_seats = 0;
    g_net_own_player = 0;
    g_net_join_host = -1;
    g_net_table_kind = -1;
    g_lobby_table_effects = LobbyTableEffects{};
    g_lobby_table_effects.is_service_club = service_club;
    g_service_clubs.clear();
    g_log.clear();
    g_events.clear();
    g_own_join_takes = 0;
}

// Reads and applies one message; the re-sort request it returns.
inline int send_table_message(const TableBytes &bytes)
{
    TableBytes exact(bytes);
    exact.shrink_to_fit();
    SrvTableMessage m;
    if (!srv_read_table_message(exact.data(), (int)exact.size(), &m)) {
        ADD_FAILURE() << "unreadable message";
        return 0;
    }
    return lobby_apply_table_message(m, k_recording_hooks);
}

class TableEventFixture : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset_lobby_session(); }
    void reset() { reset_lobby_session(); }
    static void name(int player, const char *text)
    {
        strncpy(g_srv_player_names[player], text, SRV_NAME_SIZE - 1);
    }
    static int send(const TableBytes &m) { return send_table_message(m); }
    // How many recorded steps begin with the text.
    static int events(const std::string &prefix)
    {
        return (int)std::count_if(g_events.begin(), g_events.end(), [&](const std::string &e) {
            return e.compare(0, prefix.size(), prefix) == 0;
        });
    }
    static bool recorded(const std::string &event)
    {
        return std::find(g_events.begin(), g_events.end(), event) != g_events.end();
    }
    static bool logged(const std::string &line)
    {
        return std::find(g_log.begin(), g_log.end(), line) != g_log.end();
    }
};
