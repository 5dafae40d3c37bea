// The lobby's named rooms and bridge clubs, the current club's members, the
// information lines and the money-bridge texts the server sends, and the
// lobby operations those messages call. Kept per session: the session start
// empties it (lobby_reset_clubs).
#pragma once

#include <string>

#include "core/srv_notice_fields.h"

// The two club lists; an entry's room code is list * 100 + number.
extern char g_srv_room_names[SRV_CLUB_LISTS][SRV_CLUBS_PER_LIST][SRV_CLUB_NAME_SIZE];
extern char g_lobby_club_titles[SRV_CLUB_LISTS][SRV_CLUBS_PER_LIST][SRV_CLUB_TITLE_SIZE];
// Heap copies of the two detail texts of a club, null when none.
extern char *g_lobby_club_text1[SRV_CLUB_LISTS][SRV_CLUBS_PER_LIST];
extern char *g_lobby_club_text2[SRV_CLUB_LISTS][SRV_CLUBS_PER_LIST];
// The number n of the cache key "C%i" that holds a club's details, 0 none.
extern int g_lobby_club_cache_key[SRV_CLUB_LISTS][SRV_CLUBS_PER_LIST];
// The two table counters the club list shows per club.
extern int g_lobby_club_tables[SRV_CLUB_LISTS][SRV_CLUBS_PER_LIST][2];
// 1 while the user leaves a table because its club was removed.
extern int g_lobby_club_gone_leave;

// The current club's members, newest first.
struct ClubMember {
    char name[SRV_CLUB_MEMBER_SIZE];
    ClubMember *previous, *next;
};
extern ClubMember *g_lobby_club_members;
// Puts a member at the head of the list; false when no memory could be had.
bool lobby_add_club_member(const char *name);

// The three information lines the lobby shows (99 characters each).
extern char g_lobby_info_lines[SRV_INFO_LINES][SRV_INFO_LINE_SIZE];
// Money-bridge texts of the server (99 characters each).
enum { LOBBY_MONEY_TEXT_SIZE = 100 };
extern char g_lobby_money_text_a[LOBBY_MONEY_TEXT_SIZE];
extern char g_lobby_money_text_b[LOBBY_MONEY_TEXT_SIZE];
// Set when the server moved the user to a table: the lobby's home page
// comes back when the user leaves it.
extern int g_lobby_home_flag;

// Frees the club texts and members and empties the lists, lines and texts.
void lobby_reset_clubs();
// Frees every club's detail texts and the current club's member list.
void lobby_free_club_details();
// Frees a club's two detail texts and nulls them.
void lobby_free_club_texts(int list, int number);

// Server-fed lobby content.
void lobby_handle_money_message(const char *text);
void lobby_money_show_cards(const char *text);
void lobby_load_money_deal(const char *text);
void lobby_parse_money_list(const char *text);
void lobby_handle_banner_message(const char *text);
int lobby_handle_list_message(const char *message, int length);
// Sends the differences between the own room's members and the edited
// names in g_app_text_buffer_c (each followed by '|'), then the end of the
// update; the removed members leave the list.
void lobby_sync_club_members();
// Sends one club message with its NUL.
void lobby_send_club_message(const std::string &message);
// Members in g_lobby_club_members: at most LOBBY_CLUB_MEMBERS_KEPT are kept.
enum { LOBBY_CLUB_MEMBERS_KEPT = 8000 };
extern int g_lobby_club_member_count;
