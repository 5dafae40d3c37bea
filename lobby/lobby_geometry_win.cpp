// The lobby's geometry for the program: takes the snapshot of the settings,
// the view and the main window (lobby_geo_snapshot) and answers the layout
// questions the painters, the mouse code and the scroll bars ask.
#include "lobby/lobby_geometry_win.h"

#include <windows.h>

#include <cstring>

#include "bidding/robot_services.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/srv_pictures.h"
#include "core/srv_players.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/lobby_line_lists.h"
#include "lobby/records/lobby_money.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_views.h"
#include "lobby/lobby_world.h"
#include "movie/lin_deal_state.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"




// Gathers the program's settings, view, main window measurements and list counts into one plain
// record, and hands that record to the lobby_geo functions that do the arithmetic. The layout
// wrappers take a new snapshot on every call, so an answer follows the globals as they stand at
// that moment and nothing is cached here. Seat hit testing adds the recorded row and column
// rectangles to the snapshot. Seat naming works the same way: facts about the user's table are
// collected first, a window-free function picks text and colour, and the colour is then applied to
// the device context.
int lobby_web_page_left()
{
    return g_lobby_web_page_window && g_lobby_web_page_left ? 1 : 0;
}

namespace {

// Counts the slots whose name is not empty, looking at the whole list, so a gap does not end the
// count: names in slots 0, 1 and 3 give 3.
int named_clubs(int list)
{
    int n = 0;
    for (int i = 0; i < SRV_CLUBS_PER_LIST; i++)
        if (g_srv_room_names[list][i][0])
            n++;
    return n;
}

} // namespace

// Reads live globals and asks Windows for metrics, so two snapshots may differ if anything changed
// between them. Code that needs several answers about one moment should keep one snapshot and put
// all its questions to that.
LobbyGeoState lobby_geo_snapshot()
{
    LobbyGeoState s;
    // The flags are reduced to 0 or 1, so that any nonzero setting counts as exactly 1 if it is
    // used in arithmetic.
    s.small_lobby_font = g_cfg_small_lobby_font ? 1 : 0;
    s.small_table_font = g_cfg_small_table_font ? 1 : 0;
    s.small_list_font = g_cfg_small_list_font ? 1 : 0;
    // Unlike the flags around it, this one needs the exact value 1; another nonzero value counts
    // as not wide.
    s.wide = g_cfg_wide_client == 1 ? 1 : 0;
    s.classic_view = g_cfg_classic_view ? 1 : 0;
    s.table_view = g_cfg_table_view ? 1 : 0;
    s.lobby_columns = g_cfg_lobby_columns;
    s.big_deal = g_cfg_big_deal;
    s.maximized = g_tbl_maximized ? 1 : 0;
    if (g_tbl_main_window) {
        RECT c;
        // A client rectangle starts at 0,0, so its right and bottom are the width and height.
        // Without a main window both fields are not written here.
        GetClientRect(g_tbl_main_window, &c);
        s.client_width = c.right;
        s.client_height = c.bottom;
    }
    s.toolbar_height = g_tbl_toolbar_height;
    s.board_height = g_lobby_world.board_height();
    s.board_bottom = g_tbl_board_bottom;
    s.vscroll_width = app_system_metrics(SM_CXVSCROLL);
    s.hscroll_height = app_system_metrics(SM_CYHSCROLL);
    s.border_width = app_system_metrics(SM_CXBORDER);
    s.line_height = g_paint_line_height;
    s.view_mode = g_tbl_view_mode;

    s.online = g_net_online == 1;
    s.view = g_lobby_view;
    s.table_tab = g_lobby_table_tab;
    s.tourney_running = trn_tourney_run_state(g_srv_current_tourney) == 1;
    s.btt_display_on = g_trn_btt_display_on ? 1 : 0;
    s.lecture_showing = lobby_lecture_text_shown();
    s.question_shown = g_tbl_question_shown ? 1 : 0;
    s.table_kind = g_net_table_kind;
    s.banner_exists = g_lobby_banner_window || g_lobby_banner_browser;
    s.table_picture = srv_picture_slot(26) != -1;
    s.web_page_exists = g_lobby_web_page_window != nullptr;
    s.web_page_left = lobby_web_page_left();
    s.current_page = lobby_current_page_exists();
    s.root_page_current = lobby_is_root_page_current();
    // Reads current_page and view back from the snapshot, so both must be filled in before this
    // line.
    s.top_page_in_home = s.current_page && lobby_page_is_root() && s.view == 0;
    s.options_popup_open = g_lobby_options_popup_open;

    s.page_rows = lobby_count_page_rows();
    s.broadcast_operator = g_net_broadcast_operator == 1;
    s.in_tourney = g_srv_current_tourney != nullptr;
    s.shown_tables = g_lobby_shown_table_count;
    s.broadcast_tables = g_lobby_broadcast_table_count;
    // Outside a tournament there is no record to read, and the count is 0.
    s.tourney_tables = g_srv_current_tourney ? g_srv_current_tourney->table_count : 0;
    s.tourney_rows = lobby_count_tourney_rows();
    s.bidding_tables = g_lobby_bidding_table_count;
    s.chat_rooms = g_lobby_chat_room_count;
    s.article_lines = g_srv_first_list_count;
    s.line_list_lines = g_lobby_line_list_count;
    s.club_list_mode = g_lobby_club_list_mode;
    s.room_lines = named_clubs(0);
    s.club_lines = named_clubs(1);
    s.money_rooms = g_lobby_money_room_count;
    s.tourney_list_mode = g_lobby_tourney_list_mode;
    s.team_matches = g_trn_team_matches_running + g_trn_team_matches_waiting;
    s.shop_rows = 0;   // no shop list yet
    return s;
}

int lobby_page_layout_active() { return lobby_geo_page_layout(lobby_geo_snapshot()); }
int lobby_right_panel_kind() { return lobby_geo_right_panel_kind(lobby_geo_snapshot()); }
int lobby_max_user_columns() { return lobby_geo_max_user_columns(lobby_geo_snapshot()); }
int lobby_user_columns() { return lobby_geo_user_columns(lobby_geo_snapshot()); }
int lobby_user_rows() { return lobby_geo_user_rows(lobby_geo_snapshot()); }
int lobby_user_grid_top() { return lobby_geo_user_grid_top(lobby_geo_snapshot()); }
int lobby_user_grid_left() { return lobby_geo_user_grid_left(lobby_geo_snapshot()); }
int lobby_user_grid_bottom() { return lobby_geo_user_grid_bottom(lobby_geo_snapshot()); }
// The argument is ignored: the right edge is the same for whatever the caller passes.
int lobby_list_right_edge(int) { return lobby_geo_list_right_edge(lobby_geo_snapshot()); }
int lobby_lower_pane_top() { return lobby_geo_lower_pane_top(lobby_geo_snapshot()); }
int lobby_lower_pane_height() { return lobby_geo_lower_pane_height(lobby_geo_snapshot()); }

int lobby_list_visible_rows()
{
    // Without a window there is no client height to divide into rows, so the answer is 0 before
    // any snapshot is taken.
    if (!g_tbl_main_window)
        return 0;
    return lobby_geo_list_visible_rows(lobby_geo_snapshot());
}

// Works from the two font flags alone and needs no full snapshot. The bottom edge passed in is not
// used; the box follows from left, top, right and the position. A null out makes the call do
// nothing.
void lobby_seat_box_rect(int left, int top, int right, int, LobbyRect *out, int position)
{
    if (out)
        *out = lobby_geo_seat_box(g_cfg_small_lobby_font ? 1 : 0, g_cfg_small_table_font ? 1 : 0,
                                  left, top, right, position);
}

// Tests the point against one seat of one row, using the rectangles recorded for the rows and the
// left edges of the columns. Those records must belong to the layout on screen, or the answer
// describes an older picture.
int lobby_hit_seat(int cell, int seat, int x, int y)
{
    LobbyHitRecords r;
    r.row_rects = g_lobby_row_rects;
    // The count is held between 0 and LOBBY_ROW_SLOTS, so the geometry code never gets a count
    // larger than the array behind row_rects.
    r.row_count = g_lobby_row_count < 0 ? 0 : g_lobby_row_count;
    if (r.row_count > LOBBY_ROW_SLOTS)
        r.row_count = LOBBY_ROW_SLOTS;
    r.column_lefts = g_lobby_column_lefts;
    r.column_count = LOBBY_COLUMN_SLOTS;
    return lobby_geo_hit_seat(lobby_geo_snapshot(), r, cell, seat, x, y);
}

namespace {

// My name compared by the one name rule; an unknown own name equals nothing.
int names_equal(const char *a, const char *b)
{
    return b && b[0] && a && srv_compare_names(a, b) == 0;
}

void format1(char *out, size_t size, const char *format, const char *arg)
{
    lang_format1(format, out, (int)size, arg);
}

} // namespace

// Writes the text for one seat of the user's table into out and returns what lobby_geo_seat_name
// reports. With a device context it also sets the brush and text colour that go with the seat; a
// null dc gives the text alone.
int lobby_format_seat_name(int seat, char *out, size_t size, HDC dc, int prompt)
{
    const int player = g_net_own_player;
    // The player number is checked before it indexes the table array. Number 0 or one out of range
    // gives no table, and the facts below then take their no-table values.
    const TableRecord *table =
        player > 0 && player < SRV_PLAYER_COUNT ? g_srv_player_table[player] : nullptr;
    // The facts hold pointers to these buffers, which have to outlive the lobby_geo_seat_name
    // call. They are static and shared, so calls must not overlap. The texts are fetched again on
    // each call.
    static char hidden[64], reserved[128], empty[128];
    lang_text("AF070", hidden, sizeof hidden);
    lang_text("AF069", reserved, sizeof reserved);
    lang_text("AF004", empty, sizeof empty);
    LobbySeatFacts f;
    f.has_table = table != nullptr;
    f.reserved_name = lobby_table_reserved(table, seat);
    f.my_name = srv_player_name(player);
    f.in_tourney = g_srv_current_tourney != nullptr;
    f.occupied = lobby_table_seat(table, seat) != 0;
    // -1 stands for no table.
    f.table_kind = table ? table->type : -1;
    f.i_host = table && table->host == player;
    f.deal_phase = g_deal_phase;
    f.seat_on_turn = g_deal_auction_seat;
    f.opps_bidding = g_setup_opps_bidding;
    f.tourney_table_role = trn_user_tourney_table_role(player);
    f.money_room = table && lobby_is_money_room(table->room);
    // Seats run from 1 to 4; any other number gets an empty name instead of an index outside the
    // array.
    f.seat_name = seat >= 1 && seat <= 4 ? g_app_seat_names[seat] : "";
    f.tourney_hidden_text = hidden;
    f.reserved_prompt = reserved;
    f.empty_prompt = empty;
    // The two callbacks lend the window-free code the program's name comparison and text
    // formatting without making it depend on them.
    f.names_equal = names_equal;
    f.format1 = format1;
    LobbySeatColour colour = LOBBY_SEAT_UNCHANGED;
    const int done = lobby_geo_seat_name(f, seat, prompt, out, size, &colour);
    if (dc) {
        HBRUSH brush = nullptr;
        COLORREF fg = 0;
        switch (colour) {
        case LOBBY_SEAT_RESERVED_YES: brush = g_cfg_brush_reserved_yes; fg = g_cfg_fg_reserved_yes; break;
        case LOBBY_SEAT_RESERVED_NO: brush = g_cfg_brush_reserved_no; fg = g_cfg_fg_reserved_no; break;
        case LOBBY_SEAT_WHOSE_TURN: brush = g_cfg_brush_whose_turn; fg = g_cfg_fg_whose_turn; break;
        default: break;
        }
        // An unchanged colour leaves the device context as the caller set it. Otherwise the new
        // brush and text colour stay selected after the return, ready for the caller's painting.
        if (colour != LOBBY_SEAT_UNCHANGED) {
            if (brush)
                SelectObject(dc, brush);
            SetTextColor(dc, fg);
        }
    }
    return done;
}
