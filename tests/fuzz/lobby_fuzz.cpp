// Fuzz driver of the lobby's server texts. The first input byte chooses the
// reader, the rest is a run of messages (parted by fuzz_msg::SEP0 SEP1),
// each in a block of exactly its length:
//   0 lines of the two line lists (a message's first byte: even the article
//     list, odd the second list, bit 1 the list sorted after the line by
//     the column in bits 3-4 of the first input byte; the rest the line);
//   1 the match header of an upload text (the first byte of the message the
//     room given for the header);
//   2 lobby-table messages (type 9) read and applied to the lobby's model
//     with the user as the player of the next byte, each step's hooks
//     doing nothing (players 50 to 59 sit in a lecture's audience), mixed
//     with tournament messages (15 'u') that make and drop the records the
//     tournament tables are counted in.
// Afterwards the lists and the table records must still hold together: the
// counts within their tables, the orders a permutation of the lines, every
// table reached from its host, every player's table and every team match's
// room table in the list.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "core/srv_table_message.h"
#include "lobby/lobby_line_lists.h"
#include "lobby/lobby_table_events.h"
#include "lobby/records/lobby_tables.h"
#include "tests/fuzz/fuzz_messages.h"
#include "tourney/records/trn_records.h"

namespace {

void check(bool ok)
{
    if (!ok)
        abort();
}

void check_list(char (*lines)[LOBBY_LINE_SIZE], int count, const int *order)
{
    check(count >= 0 && count <= LOBBY_LINE_LIST_MAX);
    std::vector<bool> seen((size_t)count);
    for (int i = 0; i < count; i++) {
        check(fuzz_msg::terminated(lines[i], LOBBY_LINE_SIZE));
        check(order[i] >= 0 && order[i] < count && !seen[(size_t)order[i]]);
        seen[(size_t)order[i]] = true;
    }
}

void line_lists(uint8_t mode, const uint8_t *data, size_t size)
{
    g_srv_first_list_count = g_lobby_line_list_count = 0;
    const int column = (mode >> 3) % 4;
    for (auto &piece : fuzz_msg::split(data, size)) {
        if (piece.second < 1)
            continue;
        fuzz_msg::Exact m(piece.first + 1, piece.second - 1);
        const bool sort = piece.first[0] & 2;
        if (piece.first[0] % 2 == 0) {
            lobby_first_list_take(m.text(), (int)m.size);
            if (sort)
                lobby_sort_article_list(column);
        } else {
            lobby_second_list_take(m.text(), (int)m.size);
            if (sort)
                lobby_sort_view9_list(column);
        }
        check_list(g_srv_first_list, g_srv_first_list_count, g_lobby_first_list_order);
        check_list(g_srv_second_list, g_lobby_line_list_count, g_lobby_second_list_order);
    }
    g_srv_first_list_count = g_lobby_line_list_count = 0;
}

void match_header(const uint8_t *data, size_t size)
{
    for (auto &piece : fuzz_msg::split(data, size)) {
        if (piece.second < 1)
            continue;
        const size_t out_size = piece.first[0];
        fuzz_msg::Exact m(piece.first + 1, piece.second - 1);
        std::vector<char> out(out_size ? out_size : 1, 'z');
        out.shrink_to_fit();
        const int found = lobby_match_header(m.text(), m.size, out_size ? out.data() : nullptr, out_size);
        check(found == 0 || found == 1);
        if (out_size)
            check(fuzz_msg::terminated(out.data(), out_size) && (found || out[0] == 0));
    }
}

// A fresh session: no tables, no counts, nobody at a table. Only the
// players the messages named are cleared (the tables are big). Players 1 to
// 99 have names, 50 to 59 sit in a lecture's audience.
void reset_lobby(const std::set<int> &players)
{
    lobby_free_table_list();
    for (int p : players)
        g_srv_player_table[p] = nullptr;
    for (int p = 1; p < 100; p++) {
        snprintf(g_srv_player_names[p], SRV_NAME_SIZE, "P%d", p);
        g_srv_player_in_lecture[p] = p >= 50 && p < 60;
    }
    g_lobby_team_match_people = g_lobby_pairs_people = 0;
    g_lobby_host_left_notice = 0;
    g_lobby_shown_table_count = 0;
    g_lobby_view = 0;
    g_lobby_current_room = -1;
    g_net_own_player = 0;
    g_net_join_host = -1;
    g_net_table_kind = -1;
    g_lobby_table_effects = LobbyTableEffects{};
}

void check_tables(const std::set<int> &players)
{
    std::set<const TableRecord *> listed;
    const TableRecord *previous = nullptr;
    for (const TableRecord *t = g_lobby_tables_first; t; t = t->next) {
        check(t->prev == previous);
        check(t->host >= 1 && t->host < SRV_PLAYER_COUNT && g_srv_player_table[t->host] == t);
        check(t->people >= 0);
        listed.insert(t);
        previous = t;
    }
    check(previous == g_lobby_tables_last);
    for (const TableRecord *t : g_lobby_table_order)
        check(listed.count(t) == 1);
    for (int p : players)
        check(!g_srv_player_table[p] || listed.count(g_srv_player_table[p]) == 1);
    for (const TourneyRecord *t = g_trn_first; t; t = t->next)
        for (const TableRecord *room : t->team_tables)
            check(!room || listed.count(room) == 1);
}

void table_messages(const uint8_t *data, size_t size)
{
    if (size < 1)
        return;
    std::set<int> players;
    reset_lobby(players);
    g_net_own_player = data[0];
    const LobbyTableEventHooks hooks{};
    for (auto &piece : fuzz_msg::split(data + 1, size - 1)) {
        fuzz_msg::Exact m(piece.first, piece.second);
        if (m.size >= 2 && m.bytes()[0] == 15 && m.bytes()[1] == 'u') {
            trn_handle_tourney_message(m.text(), (int)m.size);
            check_tables(players);
            continue;
        }
        SrvTableMessage message;
        if (!srv_read_table_message(m.bytes(), (int)m.size, &message))
            continue;
        lobby_apply_table_message(message, hooks);
        for (int p : {message.host, message.user, message.new_host})
            if (p >= 1 && p < SRV_PLAYER_COUNT)
                players.insert(p);
        check_tables(players);
    }
    reset_lobby(players);
    trn_free_tourney_records();
    trn_free_option_items();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    switch (data[0] % 3) {
    case 0: line_lists(data[0], data + 1, size - 1); break;
    case 1: match_header(data + 1, size - 1); break;
    default: table_messages(data + 1, size - 1); break;
    }
    return 0;
}
