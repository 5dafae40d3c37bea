// The lobby's view state and the caption builder (lobby_views.h). The
// builder reads only its facts, the catalogue and the room and club tables,
// so every view and room can be checked without a window.
#include "lobby/lobby_views.h"

#include <cstring>

#include "core/lang_table.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/tbl_room_names.h"

// Keeps the lobby's view state and builds the main window's title from parts joined by " - ".
// lobby_build_caption starts with the service name and adds the home text or view_part, then
// table_part, then the extras of single views, and last the opened entry's title or the match
// header. Each part brings its own leading separator and is an empty string when it has nothing to
// say, so parts can be appended without a test. A broadcast operator gets a separate, shorter
// title instead.
int g_lobby_table_tab;
int g_lobby_club_list_mode;
int g_lobby_tourney_list_mode = LOBBY_TOURNEY_LIST_TOURNEYS;
int g_lobby_club_news_open;
int g_lobby_saved_table_type;

char g_srv_room_names[SRV_CLUB_LISTS][SRV_CLUBS_PER_LIST][SRV_CLUB_NAME_SIZE];
// Statics start zeroed, so a title that was not filled in reads as an empty string.
char g_lobby_club_titles[SRV_CLUB_LISTS][SRV_CLUBS_PER_LIST][SRV_CLUB_TITLE_SIZE];

namespace {

std::string text(const char *key)
{
    // Empty at first, so the result is a valid string even if nothing is written to it.
    char out[LANG_SCRATCH_SIZE] = "";
    lang_text(key, out, sizeof out);
    return out;
}

// A catalogue text with {1} filled, cut to limit - 1 characters.
std::string filled(const char *key, const char *argument, int limit = LANG_SCRATCH_SIZE)
{
    char out[LANG_SCRATCH_SIZE] = "";
    // A limit above the buffer size would let the formatting write past its end.
    if (limit > (int)sizeof out)
        limit = (int)sizeof out;
    lang_format1(text(key).c_str(), out, limit, argument);
    return out;
}

// Building a std::string from a null pointer is undefined, and the tournament name may be null.
const char *or_empty(const char *s) { return s ? s : ""; }

std::string nav_label(int index) { return lobby_nav_title_label(index); }

std::string room_title(int room)
{
    return room >= 0 && room < SRV_CLUBS_PER_LIST ? g_lobby_club_titles[0][room] : "";
}

std::string club_title(int room)
{
    // Club codes start at 100: code 137 is entry 37 of list 1. Codes outside the list give an
    // empty title.
    const int club = room - 100;
    return club >= 0 && club < SRV_CLUBS_PER_LIST ? g_lobby_club_titles[1][club] : "";
}

// The title of the room or club the view shows (view 1, room news).
std::string room_part(const LobbyCaptionFacts &f)
{
    // A money room's name wins over whatever the room code would give.
    if (f.money_room_name)
        return " - " + std::string(f.money_room_name);
    if (f.room == -1)
        return " - " + text("AC010");
    if (f.room >= 0 && f.room <= 99)
        return " - " + room_title(f.room) + " " + text("AE255");
    if (f.room >= 100 && f.room <= 199) {
        // These clubs go without the closing word that other clubs get, and in the page layout the
        // page's own title, when there is one, replaces the club's.
        if (tbl_is_robot_name(1, f.room - 100))
            return " - " + (f.page_layout && f.page_title[0] ? std::string(f.page_title)
                                                             : club_title(f.room));
        return " - " + club_title(f.room) + " " + text("AE254");
    }
    return "";
}

// The cases that return have a title of their own. Those that break, and the views not listed, go
// on to the navigation label below the switch.
std::string view_part(const LobbyCaptionFacts &f)
{
    const char *tourney = or_empty(f.tourney_name);
    switch (f.view) {
    case LOBBY_VIEW_PLAY_HUB: return " - " + text("AA004");
    case LOBBY_VIEW_MONEY_ROOMS: return " - " + text("AC028");
    case LOBBY_VIEW_EXPLORE_HUB: return " - " + text("AA005");
    case LOBBY_VIEW_TOURNEY_LIST:
        if (f.tourney_list_title[0])
            return " - " + std::string(f.tourney_list_title);
        // A title set for the list wins over this one; a plain tournament list falls through to
        // its navigation label.
        if (f.tourney_list_mode == LOBBY_TOURNEY_LIST_TEAM_MATCHES)
            return " - " + text("AC014");
        break;
    case LOBBY_VIEW_TOURNEY_SUBPAGE:
        switch (f.tourney_view_letter) {
        case 'e': return " - " + text("AE250") + " - " + tourney;
        case 'd': return " - " + text("AE251");
        case 'f': return " - " + text("AE252") + " - " + tourney;
        case 'm': return " - " + text("AE253");
        default: return "";
        }
    case LOBBY_VIEW_TOURNEY_PAGE: return " - " + std::string(tourney);
    case LOBBY_VIEW_ROOM_TABLES: return room_part(f);
    case LOBBY_VIEW_ENTRY:
        if (f.club_news_open == 1)
            return room_part(f) + " - " + text("AC206");
        break;
    case LOBBY_VIEW_CLUB_LIST:
        if (f.club_list_mode == LOBBY_CLUB_LIST_ROOMS)
            return " - " + text("AC214");
        if (f.club_list_mode == LOBBY_CLUB_LIST_CLUBS)
            return " - " + text("AC215");
        break;
    default: break;
    }
    if (f.view > 0 || f.view == LOBBY_VIEW_ENTRY || f.view == LOBBY_VIEW_ARCHIVE_ENTRY) {
        // Entries from 1000 on belong to the shop, so they must not get the articles label.
        if (f.view == LOBBY_VIEW_ENTRY && f.selected_entry >= 1000)
            return " - " + text("AA006");
        // Labels count from 0 and views from 1, so view 3 takes label 2. An opened entry has the
        // negated number of its list's page: view -3 also becomes 3 and takes label 2.
        return " - " + nav_label((f.view < 0 ? -f.view : f.view) - 1);
    }
    return "";
}

// The user's own table: where it is and who hosts it.
std::string table_part(const LobbyCaptionFacts &f, const std::string &host_word)
{
    // Empty in every view but the table, so the caller can append it always.
    if (f.view != LOBBY_VIEW_TABLE || !f.own_table_known)
        return "";
    const std::string host = host_word + " " + f.own_host_name;
    // The order decides when several apply: the table kind first, then the money room, the
    // tournament and last the room code. Label 6 is that of view 7, the partnership-bidding
    // tables.
    if (f.table_kind == 100)
        return " - " + nav_label(6) + " - " + host;
    if (f.money_room_name)
        return " - " + std::string(f.money_room_name);
    if (f.tourney_name)
        return " - " + text("AC013") + " - " + f.own_tourney_label + " - " + f.tourney_name;
    if (f.own_table_room == -1)
        return " - " + text("AC010") + " - " + host;
    if (f.own_table_room >= 0 && f.own_table_room <= 99)
        return " - " + room_title(f.own_table_room) + " - " + host;
    if (f.own_table_room >= 100 && f.own_table_room <= 199)
        return " - " + club_title(f.own_table_room) + " - " + host;
    return "";
}

// The title of the opened entry: its list line up to the first '|'; empty
// when there is no entry or the list has no such line.
std::string entry_title(const LobbyCaptionFacts &f)
{
    LobbyEntryList list;
    int index;
    if (f.selected_entry >= 0 && f.view == LOBBY_VIEW_ENTRY) {
        list = f.selected_entry >= 1000 ? LOBBY_LIST_SHOP : LOBBY_LIST_ARTICLES;
        index = f.selected_entry >= 1000 ? f.selected_entry - 1000 : f.selected_entry;
    } else if (f.selected_entry >= 0 && f.view == LOBBY_VIEW_ARCHIVE_ENTRY) {
        list = LOBBY_LIST_ARCHIVE;
        index = f.selected_entry;
    } else if (f.selected_entry >= 0 && f.view == LOBBY_VIEW_DD_ENTRY) {
        list = LOBBY_LIST_DOUBLE_DUMMY;
        index = f.selected_entry;
    } else if (f.view == LOBBY_VIEW_TABLE && f.table_kind == 5 && f.deal_source >= 0) {
        list = f.deal_source >= 1000 ? LOBBY_LIST_LESSONS : LOBBY_LIST_MATCHES;
        index = f.deal_source >= 1000 ? f.deal_source - 1000 : f.deal_source;
    } else {
        return "";
    }
    // Both a missing lookup function and a missing line lead to an empty title, which lets the
    // match header take its place in the caption.
    const char *line = f.list_line ? f.list_line(list, index) : nullptr;
    if (!line)
        return "";
    // Server lines hold at most 99 characters; never read past 999.
    size_t n = 0;
    while (n < 999 && line[n] && line[n] != '|')
        n++;
    // A line "Final|12|x" gives " - Final".
    return " - " + std::string(line, n);
}

} // namespace

std::string lobby_build_caption(const LobbyCaptionFacts &f, std::string *home_caption)
{
    char service[201] = "";
    lang_text("A0000", service, sizeof service);
    std::string caption = service;
    if (f.view == LOBBY_VIEW_HOME) {
        caption += " - " + filled("AA000", f.version_text) + " " + f.progress_text;
        // Taken here, before any later part is added, and before the operator's title can replace
        // the caption.
        if (home_caption)
            *home_caption = caption;
    } else {
        caption += view_part(f);
    }
    caption += table_part(f, text("AC025"));
    if (f.view == LOBBY_VIEW_KESTRUM) {
        caption += " - Kestrum";
        // The chapter is left out while a problem is on screen (mode 2).
        if (f.table_view_mode != 2)
            caption += " " + filled("AG357", std::to_string(f.chapter).c_str());
    }
    if (f.view == LOBBY_VIEW_CHAT_ROOM)
        caption += " - " + filled("AE257", f.own_table_known ? f.own_host_name : "", 291);
    if (f.view == LOBBY_VIEW_DD_ENTRY)
        caption += " - " + text("AC108");

    if (f.broadcast_operator) {
        // Starts again from the service name, dropping all parts gathered so far, and returns
        // before the entry title and the match header.
        caption = std::string(service) + " - " + text("AE256") + " ";
        if (f.event_name[0])
            caption += "- " + std::string(f.event_name) + " - " + f.segment_name;
        return caption;
    }
    const std::string entry = entry_title(f);
    // An opened entry's title excludes the match header, so the two never appear together. The
    // segment name follows the event name only for table kind 5.
    if (!entry.empty()) {
        caption += entry;
    } else if (f.view == LOBBY_VIEW_TABLE && f.match_header_on && f.event_name[0]) {
        caption += " - " + std::string(f.event_name);
        if (f.table_kind == 5 && f.segment_name[0])
            caption += " - " + std::string(f.segment_name);
    }
    return caption;
}
