// What the main window shows (the lobby's views), the state that goes with
// a view, and the main window's caption for it. The caption is built
// window-free from a snapshot of the program's state (LobbyCaptionFacts),
// taken in one place by lobby_views_win.cpp; window-free.
#pragma once

#include <string>

#include "core/srv_notice_fields.h"
#include "settings/lobby_nav_labels.h"

// The values of g_lobby_view (lobby_state.h). Negative values are opened
// entries, a table or nothing; 0 and above are lobby pages.
enum LobbyView {
    LOBBY_VIEW_BROADCAST_RESULT = -41, // second end-of-board result screen of a broadcast deal
    LOBBY_VIEW_BOARD_RESULT = -40,     // end-of-board result screen under a match header
    LOBBY_VIEW_TOURNEY_SUBPAGE = -12,  // a tournament sub-page by g_tbl_tourney_view_letter
    LOBBY_VIEW_ENTRY_MOVIE = -11,      // a deal collection opened from a page
    LOBBY_VIEW_BEGINNER_COURSE = -10,  // the beginners' course deal collection
    LOBBY_VIEW_DD_ENTRY = -9,          // an opened entry of the double-dummy list
    LOBBY_VIEW_KESTRUM = -5,           // the training-product mode
    LOBBY_VIEW_TABLE = -4,             // a table the user sits at or watches
    LOBBY_VIEW_ARCHIVE_ENTRY = -3,     // an opened entry of the broadcast archive
    LOBBY_VIEW_ENTRY = -2,             // an opened article or shop entry, or room news
    LOBBY_VIEW_NONE = -1,              // not connected, or a cancelled wait
    LOBBY_VIEW_HOME = 0,
    LOBBY_VIEW_ROOM_TABLES = 1,        // the tables of g_lobby_current_room
    LOBBY_VIEW_ARTICLES = 2,
    LOBBY_VIEW_BROADCASTS = 3,
    LOBBY_VIEW_LECTURE_HALL = 4,
    LOBBY_VIEW_TRAINING_ROOMS = 5,
    LOBBY_VIEW_CHAT_ROOMS = 6,         // the list of chat rooms (tables of type 98)
    LOBBY_VIEW_BIDDING_TABLES = 7,     // partnership-bidding tables (type 100)
    LOBBY_VIEW_CHAT_ROOM = 8,          // inside a chat room
    LOBBY_VIEW_DOUBLE_DUMMY = 9,
    LOBBY_VIEW_CLUB_LIST = 10,         // rooms or clubs by g_lobby_club_list_mode
    LOBBY_VIEW_TOURNEY_PAGE = 11,      // the page of g_srv_current_tourney
    LOBBY_VIEW_TOURNEY_LIST = 12,      // tournaments or team matches by g_lobby_tourney_list_mode
    LOBBY_VIEW_SHOP = 13,
    LOBBY_VIEW_PLAY_HUB = 14,
    LOBBY_VIEW_EXPLORE_HUB = 15,
    LOBBY_VIEW_SHOP_LIST = 16,
    LOBBY_VIEW_MONEY_ROOMS = 17,
};

// What view 10 lists, and what view 12 lists.
enum { LOBBY_CLUB_LIST_ROOMS = 2, LOBBY_CLUB_LIST_CLUBS = 3 };
enum { LOBBY_TOURNEY_LIST_TOURNEYS = 1, LOBBY_TOURNEY_LIST_TEAM_MATCHES = 2 };
// The lower lobby strip at a table (view -4 only).
enum { LOBBY_TAB_CLOSED = 0, LOBBY_TAB_PEOPLE = 1, LOBBY_TAB_TABLES = 2, LOBBY_TAB_TOURNEYS = 3 };

extern int g_lobby_table_tab;         // LOBBY_TAB_*
extern int g_lobby_club_list_mode;    // LOBBY_CLUB_LIST_*, 0 none
extern int g_lobby_tourney_list_mode; // LOBBY_TOURNEY_LIST_*
extern int g_lobby_club_news_open;    // 1 while view -2 shows the room's or club's news
// The table type the user last set up in a room: the type a new table of
// the main room starts from.
extern int g_lobby_saved_table_type;


// The room and club titles are the two lists of g_lobby_club_titles
// (lobby_clubs.h): list 0 rooms 0-99, list 1 clubs (room codes 100-199).

// The server lists an opened entry's title comes from.
enum LobbyEntryList {
    LOBBY_LIST_ARTICLES,     // the first server list (view 2)
    LOBBY_LIST_SHOP,         // the shop's content list (entries from 1000)
    LOBBY_LIST_ARCHIVE,      // the broadcast archive (view 3)
    LOBBY_LIST_DOUBLE_DUMMY, // the second server list (view 9)
    LOBBY_LIST_MATCHES,      // the broadcast match list
    LOBBY_LIST_LESSONS,      // the lesson set list
};

// What the caption reads of the program, taken at once by the window side.
// Texts are never null; "" means none unless said.
struct LobbyCaptionFacts {
    int view = LOBBY_VIEW_NONE;
    const char *version_text = "";         // upg_version_text
    const char *progress_text = "";        // upg_progress_text: the download's progress
    int room = -1;           // g_lobby_current_room
    const char *money_room_name = nullptr; // the current money room's name, null none
    int club_list_mode = 0;
    int tourney_list_mode = 0;
    const char *tourney_list_title = "";
    int tourney_view_letter = 0;           // 'e', 'd', 'f', 'm'
    const char *tourney_name = nullptr;    // the user's current tournament, null none
    int club_news_open = 0;
    int selected_entry = -1;
    int page_layout = 0;                   // CLASSIC_VIEW is off
    const char *page_title = "";           // g_tbl_lobby_page_title
    int table_kind = -1;                   // g_net_table_kind
    // The user's own table; the rest of this group counts only when known.
    int own_table_known = 0;
    int own_table_room = -1;
    const char *own_host_name = "";
    const char *own_tourney_label = "";    // trn_tourney_table_label of the own table
    int table_view_mode = 0;               // g_tbl_view_mode (2 a problem on screen)
    int chapter = 0;                       // g_tbl_chapter
    int broadcast_operator = 0;            // g_net_broadcast_operator is 1
    const char *event_name = "";
    const char *segment_name = "";
    int match_header_on = 0;
    int deal_source = -1;                  // g_setup_deal_source
    // Line index of a server list, null when the list has no such line.
    const char *(*list_line)(LobbyEntryList list, int index) = nullptr;
};

// The caption for the facts (online only: offline the caption is left as
// it is). home_caption, when not null, gets the home view's caption in the
// home view and is left alone otherwise.
std::string lobby_build_caption(const LobbyCaptionFacts &facts, std::string *home_caption);

// The main window's caption for the current view (banner and animation
// timer first; online only: the title, with the home view's kept in
// g_lobby_home_caption); then the lobby's scroll bars. 0 when the content
// page's title took the caption over, else 1.
int lobby_update_caption();
// The main room's table list (view 1, room -1), with free seats sorted
// first when the table filters show only tables with players; the toolbar's
// table buttons follow.
void lobby_show_room_tables();
