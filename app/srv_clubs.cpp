// MSG_CLUB_DATA (24): the lobby's two lists of named rooms and clubs, a
// club's detail texts, the current club's members, the removal of a club
// and the order to leave the club's table. A message that does not fit the
// lists (a name longer than the field, a number outside the lists, a
// missing '|' or TAB) is ignored; a long title or member name is cut.
#include "app/srv_notices.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/app_state.h"
#include "core/cache_store.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_wait.h"
#include "core/srv_notice_fields.h"
#include "core/srv_players.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_views.h"
#include "lobby/records/lobby_clubs.h"
#include "movie/deal_files.h"
#include "movie/win/deal_seat_requests_win.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"

namespace {

bool is_user(const char *name)
{
    const char *own = srv_player_name(g_net_own_player);
    return own[0] && srv_compare_names(own, name) == 0;
}

char *heap_copy(const char *text)
{
    if (!text[0])
        return nullptr;
    size_t n = strlen(text) + 1;
    char *copy = (char *)malloc(n);
    if (copy)
        memcpy(copy, text, n);
    return copy;
}

void repaint_club_list()
{
    if (g_lobby_view == 10) {
        tbl_request_repaint(1);
        lobby_update_scrollbars();
    }
}

// 'A': the details of a named club; the latest copy goes to the cache.
void club_details(SrvFrame &f)
{
    f.message[(size_t)f.length] = 0;
    const std::string whole(f.text(), strnlen(f.text(), (size_t)f.length));
    SrvClubDetails details;
    if (!srv_read_club_details(f.text(), f.length, &details))
        return;
    for (int list = 0; list < SRV_CLUB_LISTS; list++)
        for (int number = 0; number < SRV_CLUBS_PER_LIST; number++) {
            if (!g_srv_room_names[list][number][0] ||
                srv_compare_names(g_srv_room_names[list][number], details.name) != 0 ||
                strlen(details.name) >= SRV_CLUB_NAME_SIZE)
                continue;
            int &key = g_lobby_club_cache_key[list][number];
            if (g_cache_db && !g_srv_initial_load && key) {
                char name[16];
                snprintf(name, sizeof name, "C%i", key);
                cache_store(g_cache_db, name, whole.c_str(), (int)whole.size());
            } else {
                key = g_cache_count_c;
            }
            lobby_free_club_texts(list, number);
            g_lobby_club_text1[list][number] = heap_copy(details.text1);
            g_lobby_club_text2[list][number] = heap_copy(details.text2);
            return;
        }
}

// '3', '4': a club of list 0 or 1; false for a money-bridge room (the
// dispatch ends).
bool club_entry(SrvFrame &f)
{
    int number = f.byte(2) - 1;
    if (number >= 0 && number < SRV_CLUBS_PER_LIST && lobby_is_money_room(number))
        return false;
    SrvClubEntry entry;
    f.message[(size_t)f.length] = 0;
    if (!srv_read_club_entry(f.text(), f.length, &entry))
        return true;
    const int list = entry.list;
    util_copy_text(g_lobby_club_titles[list][number], SRV_CLUB_TITLE_SIZE, entry.title);
    util_copy_text(g_srv_room_names[list][number], SRV_CLUB_NAME_SIZE, entry.name);
    if (is_user(entry.name)) {
        g_lobby_own_club = list * 100 + g_lobby_club_count[list];
        if (g_lobby_club_sync_pending == 1) {
            g_lobby_club_sync_pending = 0;
            if (g_lobby_club_list_mode == LOBBY_CLUB_LIST_ROOMS)
                lobby_sync_club_members();
        }
    }
    g_lobby_club_tables[list][number][0] = g_lobby_club_tables[list][number][1] = 0;
    if (tbl_is_robot_name(list, number))
        g_lobby_service_club_count++;
    else
        g_lobby_club_count[list]++;
    repaint_club_list();
    return true;
}

// '5': a member of the current club, newest first.
void club_member(SrvFrame &f)
{
    char name[SRV_CLUB_MEMBER_SIZE];
    srv_read_club_member((const char *)f.message.data(), f.length, name);
    if (lobby_add_club_member(name) && is_user(name))
        g_lobby_own_club_member = 1;
}

// '7': the room-joined reply. When it names the user himself, the room he
// chose in the rooms list is entered; bare (or naming someone else) he is
// only taken off the room's table.
void room_joined(SrvFrame &f)
{
    std::string name;
    for (int i = 2; i < f.length && f.byte(i) && name.size() < SRV_CLUB_MEMBER_SIZE - 1; i++)
        name += (char)f.byte(i);
    if (!name.empty() && is_user(name.c_str()))
        g_lobby_enter_room = 1;
    net_release_wait(24);
    deal_leave_table();
}

// '8': a club is removed; the user in it is told and, where he may, leaves.
void club_removed(SrvFrame &f)
{
    int list = 0, number = 0, code = 0;
    if (srv_read_club_removal((const char *)f.message.data(), f.length, &list, &number, &code)) {
        if (code == g_lobby_current_room) {
            char text[SRV_BOX_TEXT_SIZE] = "";
            lang_text("AE104", text, sizeof text);
            srv_defer_message_box(g_tbl_main_window, text, "Message", 0);
            if (g_lobby_view == -4)
                g_lobby_back_to_club_list = 1;
            if (g_lobby_view == 1 || (g_lobby_view == -4 && g_net_table_kind <= 8)) {
                g_lobby_club_gone_leave = 1;
                g_tbl_leave_without_asking = 1;
                if (g_tbl_main_window)
                    SendMessageA(g_tbl_main_window, WM_COMMAND, NET_CMD_BACK_TO_LOBBY, 0);
                g_tbl_leave_without_asking = 0;
                g_lobby_club_gone_leave = 0;
            }
        }
        // Only a listed club was counted.
        if (g_srv_room_names[list][number][0]) {
            int &count = tbl_is_robot_name(list, number) ? g_lobby_service_club_count
                                                          : g_lobby_club_count[list];
            if (count > 0)
                count--;
        }
        g_lobby_club_titles[list][number][0] = 0;
        g_srv_room_names[list][number][0] = 0;
        lobby_free_club_texts(list, number);
        repaint_club_list();
    }
    net_release_wait(248);
}

} // namespace

SrvStep srv_club_data(SrvFrame &f)
{
    switch (f.byte(1)) {
    case 'A': club_details(f); break;
    case '3':
    case '4':
        if (!club_entry(f))
            return SRV_RETURN_0;
        break;
    case '5': club_member(f); break;
    case '7':
        room_joined(f);
        break;
    case '8': club_removed(f); break;
    default: break;
    }
    return SRV_NEXT;
}
