// The window side of the lobby's views: the main window's caption, taken
// from the program's state in one place (caption_facts) and built by
// lobby_build_caption, and the switch to the main room's tables.
#include "lobby/lobby_content_win.h"
#include "lobby/lobby_views.h"

#include <windows.h>

#include <cstring>

#include "bidding/robot_services.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/upg_version.h"
#include "core/util_safety.h"
#include "lobby/lobby_line_lists.h"
#include "lobby/records/lobby_money.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_world.h"
#include "movie/lin_match.h"
#include "movie/movie_animation.h"
#include "settings/cfg_settings.h"
#include "tourney/trn_table_label.h"

namespace {

// The current money room's name while the current room is a money room
// with a record; null otherwise.
const char *current_money_room_name()
{
    // Tests only for the record, not whether the current room is a money room; caption_facts asks
    // that before it calls this.
    return g_lobby_money_current_room ? g_lobby_money_current_room->name : nullptr;
}

// The line of a server list the caption titles an opened entry with.
// CORVANE_LEAST_FORM: the shop, broadcast match and lesson lists are not kept; they have no line
const char *entry_list_line(LobbyEntryList list, int index)
{
    // Each list is checked against its own count, so a stale or negative entry number gives null
    // instead of a read outside the list.
    if (list == LOBBY_LIST_ARTICLES && index >= 0 && index < g_srv_first_list_count)
        return g_srv_first_list[index];
    // The count is not relied on alone: the index must also lie inside the array's fixed size.
    if (list == LOBBY_LIST_ARCHIVE && index >= 0 && index < g_srv_broadcast_line_count &&
        index < LOBBY_LINE_LIST_MAX)
        return g_srv_broadcast_lines[index];
    if (list == LOBBY_LIST_DOUBLE_DUMMY && index >= 0 && index < g_lobby_line_list_count)
        return g_srv_second_list[index];
    // The lists without lines end here, and the builder then adds no entry title.
    return nullptr;
}

// Texts the facts point at, copied NUL-ended so the builder never reads
// past a global's end.
struct CaptionTexts {
    // Owns the text behind progress_text, whose pointer stays good only while this string is
    // unchanged.
    std::string progress;
    char tourney_list_title[LOBBY_TOURNEY_TITLE_SIZE];
    char page_title[TBL_PAGE_TITLE_SIZE];
    char host_name[SRV_NAME_SIZE];
    char tourney_label[TRN_TABLE_LABEL_SIZE];
    char event_name[LIN_MATCH_NAME_SIZE];
    char segment_name[LIN_MATCH_NAME_SIZE];
};

// Gathers everything the builder reads. The result points into t, so t must outlive it and stay
// unchanged until the caption is built.
LobbyCaptionFacts caption_facts(CaptionTexts &t)
{
    LobbyCaptionFacts f;
    f.version_text = upg_version_text();
    t.progress = upg_progress_text();
    f.progress_text = t.progress.c_str();
    f.view = g_lobby_view;
    f.room = g_lobby_current_room;
    // Null outside money rooms, which makes the builder go by the room code.
    f.money_room_name = lobby_is_money_room(g_lobby_current_room) ? current_money_room_name()
                                                                  : nullptr;
    f.club_list_mode = g_lobby_club_list_mode;
    f.tourney_list_mode = g_lobby_tourney_list_mode;
    util_copy_text(t.tourney_list_title, sizeof t.tourney_list_title, g_lobby_tourney_list_title);
    f.tourney_list_title = t.tourney_list_title;
    f.tourney_view_letter = g_tbl_tourney_view_letter;
    f.tourney_name = g_srv_current_tourney ? trn_tourney_name(g_srv_current_tourney) : nullptr;
    f.club_news_open = g_lobby_club_news_open;
    f.selected_entry = g_lobby_selected_entry;
    f.page_layout = !g_cfg_classic_view;
    util_copy_text(t.page_title, sizeof t.page_title, g_tbl_lobby_page_title);
    f.page_title = t.page_title;
    f.table_kind = g_net_table_kind;
    // Player numbers run from 1 to SRV_PLAYER_COUNT - 1; any other number, such as 0, counts as
    // having no table.
    const TableRecord *own = g_net_own_player > 0 && g_net_own_player < SRV_PLAYER_COUNT
                                 ? g_srv_player_table[g_net_own_player]
                                 : nullptr;
    // The character arrays of t start uninitialised, and without an own table nothing else would
    // fill these two.
    t.host_name[0] = t.tourney_label[0] = 0;
    if (own) {
        f.own_table_known = 1;
        f.own_table_room = own->room;
        util_copy_text(t.host_name, sizeof t.host_name, srv_player_name(lobby_table_host(own)));
        trn_tourney_table_label(own, t.tourney_label, sizeof t.tourney_label);
    }
    f.own_host_name = t.host_name;
    f.own_tourney_label = t.tourney_label;
    f.table_view_mode = g_tbl_view_mode;
    f.chapter = g_tbl_chapter;
    // Just the value 1 counts as operator; any other value becomes 0.
    f.broadcast_operator = g_net_broadcast_operator == 1;
    util_copy_text(t.event_name, sizeof t.event_name, g_lin_event_name);
    util_copy_text(t.segment_name, sizeof t.segment_name, g_lin_segment_name);
    f.event_name = t.event_name;
    f.segment_name = t.segment_name;
    f.match_header_on = g_srv_match_text_loaded;
    f.deal_source = g_setup_deal_source;
    f.list_line = entry_list_line;
    return f;
}

// Sets the title only when it differs from the one shown, which spares the window needless title
// changes.
void set_caption(const std::string &caption)
{
    // Room for 4 * 300 = 1200 bytes. A longer title would be read back cut, compare as different
    // and be set again each time.
    char shown[LOBBY_CAPTION_SIZE * 4] = "";
    GetWindowTextA(g_tbl_main_window, shown, sizeof shown);
    if (caption != shown)
        SetWindowTextA(g_tbl_main_window, caption.c_str());
}

} // namespace


int lobby_update_caption()
{
    lobby_show_banner();
    movie_restart_animation_timer();
    if (g_net_online == 1 && g_tbl_main_window) {
        // The order of the tests matters: lobby_update_page_title does its work when called, so it
        // is reached only outside the home view, the play hub and the root page. When it returns
        // 0, the scroll bars and the repaint below are skipped too.
        if (g_lobby_view != LOBBY_VIEW_HOME && g_lobby_view != LOBBY_VIEW_PLAY_HUB &&
            !lobby_is_root_page_current() && lobby_update_page_title() == 0)
            return 0;
        // Declared outside the call because the facts point into it while the caption is being
        // built.
        CaptionTexts texts;
        std::string home;
        const std::string caption = lobby_build_caption(caption_facts(texts), &home);
        // In other views home stays empty, and copying it would wipe the stored home caption.
        if (g_lobby_view == LOBBY_VIEW_HOME)
            util_copy_text(g_lobby_home_caption, sizeof g_lobby_home_caption, home.c_str());
        set_caption(caption);
    }
    // Reached offline as well, where only the title is left as it is.
    lobby_update_scrollbars();
    if (g_tbl_main_window)
        InvalidateRect(g_tbl_main_window, nullptr, FALSE);
    return 1;
}

void lobby_show_room_tables()
{
    // The view, room and list modes are set before the sort, the count and the toolbar update, so
    // that these work on the main room.
    g_lobby_view = LOBBY_VIEW_ROOM_TABLES;
    g_net_table_kind = -1;
    g_setup_table_type = g_lobby_saved_table_type;
    g_lobby_club_list_mode = 0;
    g_lobby_current_room = -1;
    // Keeps an earlier page's title from staying behind in this view.
    g_tbl_lobby_page_title[0] = 0;
    // Sorts only if that order is not already on, and just when full tables are hidden and empty
    // ones shown. The order is never switched off here; after_table_change does that when the
    // filters change.
    if (!g_lobby_sort_by_free_seats && !g_cfg_table_show_full && g_cfg_table_show_empty) {
        g_lobby_sort_by_free_seats = 1;
        lobby_sort_tables();
    }
    lobby_count_shown_tables();
    // Comes last, when the view and the count of shown tables are up to date.
    g_tbl_window_hooks.update_table_buttons();
}
