// The lobby's club lists, members, information lines and money-bridge
// texts, and the server-fed lobby operations that are still to come.
#include "lobby/records/lobby_clubs.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/dbg_log.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "settings/cfg_settings.h"

// The two club lists (names and titles) are kept with the lobby's views,
// which title the window by them (lobby_views.cpp).
char *g_lobby_club_text1[SRV_CLUB_LISTS][SRV_CLUBS_PER_LIST];
char *g_lobby_club_text2[SRV_CLUB_LISTS][SRV_CLUBS_PER_LIST];
int g_lobby_club_cache_key[SRV_CLUB_LISTS][SRV_CLUBS_PER_LIST];
int g_lobby_club_tables[SRV_CLUB_LISTS][SRV_CLUBS_PER_LIST][2];
int g_lobby_club_gone_leave;
ClubMember *g_lobby_club_members;
char g_lobby_info_lines[SRV_INFO_LINES][SRV_INFO_LINE_SIZE];
char g_lobby_money_text_a[LOBBY_MONEY_TEXT_SIZE];
char g_lobby_money_text_b[LOBBY_MONEY_TEXT_SIZE];
int g_lobby_home_flag;

int g_lobby_club_member_count;

bool lobby_add_club_member(const char *name)
{
    // A room's member list is bounded: the names past the bound are not
    // kept (and so never removed by an edit).
    if (g_lobby_club_member_count >= LOBBY_CLUB_MEMBERS_KEPT) {
        DBG_WRITE(-1, "GEN", "%s", "Club member list full; further members are not shown");
        return false;
    }
    ClubMember *member = (ClubMember *)calloc(1, sizeof *member);
    if (!member)
        return false;
    util_copy_text(member->name, sizeof member->name, name);
    member->next = g_lobby_club_members;
    if (g_lobby_club_members)
        g_lobby_club_members->previous = member;
    g_lobby_club_members = member;
    g_lobby_club_member_count++;
    return true;
}

void lobby_free_club_texts(int list, int number)
{
    if (list < 0 || list >= SRV_CLUB_LISTS || number < 0 || number >= SRV_CLUBS_PER_LIST)
        return;
    free(g_lobby_club_text1[list][number]);
    free(g_lobby_club_text2[list][number]);
    g_lobby_club_text1[list][number] = nullptr;
    g_lobby_club_text2[list][number] = nullptr;
}

// The heap parts: every club's detail texts and the current club's members.
void lobby_free_club_details()
{
    for (int list = 0; list < SRV_CLUB_LISTS; list++)
        for (int number = 0; number < SRV_CLUBS_PER_LIST; number++)
            lobby_free_club_texts(list, number);
    while (g_lobby_club_members) {
        ClubMember *next = g_lobby_club_members->next;
        free(g_lobby_club_members);
        g_lobby_club_members = next;
    }
    g_lobby_club_member_count = 0;
}

void lobby_reset_clubs()
{
    lobby_free_club_details();
    memset(g_srv_room_names, 0, sizeof g_srv_room_names);
    memset(g_lobby_club_titles, 0, sizeof g_lobby_club_titles);
    memset(g_lobby_club_cache_key, 0, sizeof g_lobby_club_cache_key);
    memset(g_lobby_club_tables, 0, sizeof g_lobby_club_tables);
    memset(g_lobby_info_lines, 0, sizeof g_lobby_info_lines);
    g_lobby_money_text_a[0] = g_lobby_money_text_b[0] = 0;
    g_lobby_club_gone_leave = 0;
    g_lobby_home_flag = 0;
}

