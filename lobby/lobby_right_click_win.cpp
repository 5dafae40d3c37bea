// A right click in the lobby: the button going down records the user-grid
// entry, list-row position, seat tag or kibitzer cell under the pointer
// (or a page arrow of the user grid); the button coming up on the same item
// opens the player menu for that player, or the letter menu of the arrows.
#include "lobby/lobby_services.h"

#include <windows.h>

#include "community/chat_services.h"
#include "community/plr_player_menu.h"
#include "community/plr_predicates.h"
#include "community/plr_table_services.h"
#include "core/app_platform.h"
#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "core/net_table_messages.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "core/tbl_popup_overlap.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_hit.h"
#include "lobby/lobby_list_model.h"
#include "lobby/lobby_menus_win.h"
#include "lobby/lobby_right_click.h"
#include "lobby/lobby_views.h"
#include "lobby/records/lobby_table_predicates.h"
#include "lobby/lobby_world.h"
#include "lobby/records/lobby_records.h"
#include "lobby/records/lobby_tables.h"
#include "paint/kit/paint_link_table.h"
#include "paint/kit/paint_marks.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "tourney/trn_services.h"

// Handles the right button as a pair of events: lobby_on_right_click runs press for the button
// going down and release for it coming up. press tries page arrows, chat links, the user grid, the
// kibitzer grid, seat tags and list rows in turn and records the first hit in globals. release
// takes that record, clears it and opens a menu only when the pointer is still on the same item.
// g_lobby_menu_entry serves three lists, and g_lobby_menu_state tells them apart: 1 the user grid,
// 2 the list rows, 0 the kibitzer grid.
int g_lobby_seat_menu_slot = -1;
int g_lobby_user_page_right_pressed = -1;
int g_lobby_menu_player_last;
int g_lobby_link_right_pressed = -1;
int g_lobby_link_right_player;

namespace {

// A top of -1 marks a rectangle that is not on screen. The right and bottom edges lie outside, so
// neighbouring cells never both match.
bool inside(const LobbyRect &r, int x, int y)
{
    return r.top != -1 && x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

bool inside(const RECT &r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

bool valid_player(int p) { return p > 0 && p < SRV_PLAYER_COUNT; }

bool large_layout()
{
    return g_tbl_maximized || g_cfg_wide_client || g_cfg_big_deal != 1;
}

bool at_table() { return g_lobby_view == LOBBY_VIEW_TABLE; }

bool grid_shown()
{
    const int v = g_lobby_view;
    return v == 0 || v == 8 || lobby_page_layout_active() ||
           (at_table() && g_lobby_table_tab == LOBBY_TAB_PEOPLE && large_layout());
}

// The same places as grid_shown except view 8, where the grid has no page arrows to press.
bool arrows_shown()
{
    return g_lobby_view == 0 || lobby_page_layout_active() ||
           (at_table() && g_lobby_table_tab == LOBBY_TAB_PEOPLE && large_layout());
}

bool rows_shown()
{
    const int v = g_lobby_view;
    return v == 1 || v == 7 || v == 11 ||
           (at_table() && g_lobby_table_tab == LOBBY_TAB_TABLES && g_net_broadcast_operator != 1);
}

// Empty seats lead to a menu (for the reserved name) only for a tournament
// the user may manage.
bool empty_seats_count()
{
    const TourneyRecord *t = g_srv_current_tourney;
    if (!t)
        return false;
    const int me = g_net_own_player;
    // The own player number is checked before it indexes the status array.
    return lobby_current_tourney_flagged() || trn_tourney_director_rights(t) ||
           (valid_player(me) && g_srv_player_status[me] == 2);
}

int grid_entry_at(int x, int y)
{
    // g_lobby_cell_index is the last used entry, not a count, so the loop includes it; it is cut
    // to the array's size first.
    int last = g_lobby_cell_index;
    if (last >= LOBBY_USER_SLOTS)
        last = LOBBY_USER_SLOTS - 1;
    for (int e = 0; e <= last; e++)
        if (inside(g_lobby_user_rects[e], x, y) && valid_player(g_lobby_user_entries[e]))
            return e;
    return -1;
}

// The player at a list row's position (0 the host), 0 none.
int row_player(int row, int position)
{
    if (row < 0 || row >= LOBBY_ROW_SLOTS || row >= g_lobby_row_count)
        return 0;
    const TableRecord *t = g_lobby_row_tables[row];
    if (!t)
        return 0;
    if (position == 0)
        return t->host;
    // Positions count in column order, which depends on the view, so they are translated into a
    // seat number. The list state needs only the view for that.
    LobbyListState list{};
    list.view = g_lobby_view;
    return lobby_table_seat(t, lobby_column_seat(list, position));
}

bool row_position_hit(int row, int position, int x, int y)
{
    // The host's position is the whole row minus its four seat cells; without the exclusions a
    // press on a seat would count as the host too.
    if (position == 0) {
        return row >= 0 && row < LOBBY_ROW_SLOTS && inside(g_lobby_row_rects[row], x, y) &&
               !lobby_hit_seat(row, 1, x, y) && !lobby_hit_seat(row, 2, x, y) &&
               !lobby_hit_seat(row, 3, x, y) && !lobby_hit_seat(row, 4, x, y);
    }
    return lobby_hit_seat(row, position, x, y) != 0;
}

int seat_slot_player(int slot)
{
    if (slot < 1 || slot > 4)
        return 0;
    // Slots are places on the screen; the table's seats are looked up through the current mapping.
    const int seat = g_lobby_world.slot_to_seat(slot);
    return seat >= 1 && seat <= 4 ? g_srv_table_seats[seat] : 0;
}

// The kibitzer grid's cell under the pointer (row x 100 + column), -1
// none or the heading cell.
int kib_cell_at(int x, int y)
{
    const LobbyRect &g = g_lobby_kib_grid_rect;
    if (!inside(g, x, y))
        return -1;
    const int shown = (x - g.left) / LOBBY_KIB_COLUMN_WIDTH;
    if (shown >= LOBBY_KIB_COLUMNS)
        return -1;
    // The pointer's column counts from the first visible one. In row 2, with first column 3, the
    // second column shown is 4 and the cell is 204.
    const int row = (y - g.top) / LOBBY_KIB_ROW_HEIGHT, column = shown + g_lobby_kib_first_column;
    return row == 0 && column == 0 ? -1 : row * 100 + column;
}

bool operator_hosts_table()
{
    return g_net_broadcast_operator == 1 && lobby_is_table_host(0);
}

// The broadcast operator renames the player shown at a seat of his table:
// the prompt offers the stored name (at most 19 characters); an empty or
// cancelled answer changes nothing; a new name is kept and, when the
// operator agrees, all seat names are sent.
void rename_broadcast_seat(int slot, int x, int y)
{
    const int seat = g_lobby_world.slot_to_seat(slot);
    // The closed room's names are at index 1, any other room's at 0.
    const int segment = g_srv_broadcast_segment, room = g_tbl_closed_room == 1 ? 1 : 0;
    if (seat < 1 || seat > 4 || segment < 0 || segment >= SRV_BROADCAST_CHANNELS)
        return;
    char format[300] = "", label[300] = "";
    lang_text("AE505", format, sizeof format);
    lang_format1(format, label, sizeof label, g_app_seat_names[seat]);
    // The prompt takes no arguments: label, starting text, position and length limit are handed
    // over in globals, which must be set before the call. The answer comes back in
    // g_deal_input_text and g_match_prompt_cancelled.
    util_copy_text(g_match_prompt_label, sizeof g_match_prompt_label, label);
    util_copy_text(g_lobby_input_text, sizeof g_lobby_input_text, g_srv_broadcast_seat_names[segment][room][seat]);
    g_lobby_input_box_x = x;
    g_match_prompt_top = y;
    g_lobby_input_is_chat = 0;
    // One less than the name's array size, leaving room for the closing 0.
    g_deal_input_max = SRV_BROADCAST_NAME_SIZE - 1;
    chat_prompt_text();
    if (g_match_prompt_cancelled || !g_deal_input_text[0])
        return;
    util_copy_text(g_srv_broadcast_seat_names[segment][room][seat], SRV_BROADCAST_NAME_SIZE, g_deal_input_text);
    tbl_request_repaint(0);
    char question[300] = "";
    lang_text("AE038", question, sizeof question);
    // Answering No keeps the new name here and merely skips the sending.
    if (app_message_box(g_tbl_main_window, question, "Message", MB_YESNO) == IDYES)
        net_send_broadcast_players();
}

void hide_popups()
{
    if (g_tbl_tooltip_window)
        ShowWindow(g_tbl_tooltip_window, SW_HIDE);
    if (g_tbl_profile_window)
        ShowWindow(g_tbl_profile_window, SW_HIDE);
}

// A chat link of the text pane (a player's name, not a web link) that the
// painter placed: index past the table text's links, within the count.
bool name_link(int link)
{
    return link > g_paint_table_link_count && link <= g_paint_link_count && link >= 0 &&
           link < PAINT_LINKS && g_paint_link_kind[link] != 'W';
}

// For a wrapped link, say from left 300 to right 40, the two edges enclose nothing, so any x
// within its height counts as a hit.
bool on_link(int link, int x, int y)
{
    if (link < 0 || link >= PAINT_LINKS)
        return false;
    const RECT &r = g_paint_link_rect[link];
    if (y < r.top || y >= r.bottom)
        return false;
    // A link that wraps onto a second line ends left of where it starts.
    return r.right >= r.left ? x >= r.left && x < r.right : true;
}

// Returns 1 as soon as one item takes the press, so the order of the tests decides where areas
// overlap; 0 means nothing was hit.
int press(int x, int y)
{
    if (arrows_shown()) {
        const int arrow = inside(g_lobby_user_prev_rect, x, y) ? 0 : inside(g_lobby_user_next_rect, x, y) ? 1 : -1;
        if (arrow >= 0) {
            g_lobby_user_page_right_pressed = arrow;
            tbl_request_repaint(0);
            return 1;
        }
    }
    if (g_lobby_link_right_pressed >= 0 ||
        (name_link(g_paint_link_hover) && (g_tbl_hover_player > 0 || g_plr_menu_hooks.hover_name[0]))) {
        const int link = g_paint_link_hover;
        if (name_link(link) && on_link(link, x, y)) {
            // The player is stored along with the link, because release_link uses this one and not
            // whoever the hover state names by then.
            g_lobby_link_right_pressed = link;
            g_lobby_link_right_player = g_tbl_hover_player;
            lobby_on_hover_timer();
            tbl_request_repaint(0);
            return 1;
        }
    }
    // A kibitzer cell sets only the entry and relies on this 0; a state left from an earlier press
    // would make release read the cell as a grid entry or a list row.
    g_lobby_menu_state = 0;
    if (grid_shown()) {
        const int e = grid_entry_at(x, y);
        if (e >= 0 && !plr_is_robot(g_lobby_user_entries[e])) {
            g_lobby_menu_entry = e;
            g_lobby_menu_state = 1;
            lobby_show_hover_popup(LOBBY_HIT_USERS, e);
            chat_play_sound(SOUND_BUTTON);
            tbl_request_repaint(0);
            return 1;
        }
    }
    if (at_table()) {
        // Forgets an earlier slot, so that release cannot act on it when this press hits something
        // else at the table.
        g_lobby_seat_menu_slot = -1;
        const int cell = kib_cell_at(x, y);
        if (cell >= 0) {
            g_lobby_menu_entry = cell;
            // The name drawn in the cell at the last paint is the one the
            // release acts on.
            g_lobby_kib_cell_player = lobby_kib_player_at(cell);
            lobby_show_hover_popup(LOBBY_HIT_KIBITZERS, cell);
            tbl_request_repaint(0);
            return 1;
        }
        for (int slot = 1; slot <= 4; slot++) {
            if (!inside(g_paint_name_rects_drawn[slot], x, y))
                continue;
            // A broadcast operator who does not host the table gets nothing from the seat tags.
            if (g_net_broadcast_operator == 1 && !operator_hosts_table())
                break;
            const int p = seat_slot_player(slot);
            // The hosting operator may press any seat, even an empty one or a robot's, because his
            // release renames the seat instead of opening a player menu.
            if (operator_hosts_table() || (p > 0 ? !plr_is_robot(p) : empty_seats_count())) {
                g_lobby_seat_menu_slot = slot;
                chat_play_sound(SOUND_BUTTON);
                tbl_request_repaint(0);
                return 1;
            }
        }
    }
    if (rows_shown()) {
        // With neither a hovered nor a pressed row the value stays negative and the loop below
        // does not run.
        const int row = g_lobby_row_hover >= 0 ? g_lobby_row_hover : g_lobby_row_pressed;
        // View 7 has two seat positions per row, the other list views four; position 0 is the
        // host.
        const int positions = g_lobby_view == 7 ? 2 : 4;
        for (int pos = 0; row >= 0 && pos <= positions; pos++) {
            // While a tournament is current the host's position takes no press.
            if (pos == 0 && g_srv_current_tourney)
                continue;
            if (!row_position_hit(row, pos, x, y))
                continue;
            const int p = row_player(row, pos);
            if (p > 0 ? plr_is_robot(p) : !empty_seats_count())
                continue;
            // Row and position share one number: row 12, position 3 becomes 1203, which release
            // splits again.
            g_lobby_menu_entry = row * 100 + pos;
            g_lobby_menu_state = 2;
            chat_play_sound(SOUND_BUTTON);
            tbl_request_repaint(0);
            return 1;
        }
    }
    tbl_request_repaint(0);
    return 0;
}

int release_link(int x, int y)
{
    // Taken and cleared first, so that every early return below leaves no link pending.
    const int link = g_lobby_link_right_pressed, player = g_lobby_link_right_player;
    g_lobby_link_right_pressed = -1;
    g_lobby_link_right_player = 0;
    if (g_tbl_window_hooks.end_trick_pause)
        g_tbl_window_hooks.end_trick_pause();
    if (g_tbl_main_window)
        KillTimer(g_tbl_main_window, 5);
    hide_popups();
    // A name nobody listed has (-1) gets the menu of a name without player.
    if (link != g_paint_link_hover || !on_link(link, x, y) || (player != -1 && !valid_player(player)) ||
        (player > 0 && plr_is_robot(player)) || (player == -1 && !g_plr_menu_hooks.hover_name[0]))
        return 0;
    // A name without a player (-1) leaves the last menu player as it was.
    if (player > 0)
        g_lobby_menu_player_last = player;
    dbg_write(&g_dbg_settings, __FILE__, __LINE__, 0, "LOBBY", "Player menu for %s",
              player > 0 ? srv_player_name(player) : g_plr_menu_hooks.hover_name);
    // Tells the menu that it was opened from a name in the text; the grid, row and seat paths set
    // 0.
    g_plr_menu_by_name = 1;
    const int relation = plr_run_player_menu(player, x, y, g_paint_link_text_end[link]);
    plr_apply_menu_relationship(player, relation);
    return 1;
}

// A pending link comes first, then an arrow, then the operator's rename, and last the recorded
// entry or slot. The arrow arrives as an argument because the caller has already cleared its
// global.
int release(int x, int y, int arrow)
{
    if (g_lobby_link_right_pressed >= 0)
        return release_link(x, y);
    if (arrow == 0 || arrow == 1) {
        const LobbyRect &r = arrow == 0 ? g_lobby_user_prev_rect : g_lobby_user_next_rect;
        // Letting go beside the arrow opens no menu but still uses up the click.
        if (inside(r, x, y))
            lobby_letter_menu(x, y);
        tbl_request_repaint(0);
        return 1;
    }
    // Copies, because the globals are reset below before the menu opens.
    const int entry = g_lobby_menu_entry, state = g_lobby_menu_state, slot = g_lobby_seat_menu_slot;
    if (entry < 0 && slot < 0)
        return 0;
    if (slot >= 1 && slot <= 4 && operator_hosts_table()) {
        g_lobby_seat_menu_slot = -1;
        g_lobby_menu_entry = -1;
        tbl_request_repaint(0);
        rename_broadcast_seat(slot, x, y);
        return 1;
    }
    int player = 0;
    bool still = false;
    // The grid may have been filled anew since the press, so the entry is checked against its
    // present last index.
    if (state == 1 && entry >= 0 && entry < LOBBY_USER_SLOTS && entry <= g_lobby_cell_index) {
        player = g_lobby_user_entries[entry];
        still = inside(g_lobby_user_rects[entry], x, y);
    } else if (state == 2 && entry >= 0) {
        const int row = entry / 100, pos = entry % 100;
        player = row_player(row, pos);
        still = row_position_hit(row, pos, x, y);
    } else if (slot >= 1 && slot <= 4) {
        player = seat_slot_player(slot);
        still = inside(g_paint_name_rects_drawn[slot], x, y);
    } else if (state == 0 && entry >= 0 && at_table()) {
        // The player stored at the press wins, even if the cell shows somebody else by now; only a
        // stored 0 leads to a new lookup.
        player = g_lobby_kib_cell_player ? g_lobby_kib_cell_player : lobby_kib_player_at(entry);
        g_lobby_kib_cell_player = 0;
        still = kib_cell_at(x, y) == entry && x > g_lobby_kib_grid_rect.left;
        g_lobby_kib_cell_hover = -1;
    }
    // Press and hover marks are all dropped before any menu runs, so nothing stays highlighted or
    // pending behind it.
    g_lobby_menu_entry = -1;
    g_lobby_menu_state = 0;
    g_lobby_seat_menu_slot = -1;
    g_lobby_user_hover = -1;
    g_lobby_hover_user = 0;
    g_lobby_row_hover = -1;
    g_lobby_hover_seat = -1;
    tbl_request_repaint(0);
    hide_popups();
    if (!still) {
        // The hover marks were just cleared, so a pointer that has moved off gets them worked out
        // afresh, except when the pressed player is a robot.
        if (!valid_player(player) || !plr_is_robot(player))
            lobby_on_mouse_move(x, y);
        return 0;
    }
    if (player == 0 && slot >= 1 && slot <= 4) {
        // An empty seat reserved for somebody: the menu of that name.
        const char *reserved = lobby_table_reserved(lobby_own_table(), g_lobby_world.slot_to_seat(slot));
        if (!reserved[0])
            return 0;
        // A reserved name need not belong to a listed player: the menu gets -1 as the player and
        // finds the name in this buffer.
        util_copy_text(g_plr_menu_seat_name, sizeof g_plr_menu_seat_name, reserved);
        g_plr_menu_by_name = 0;
        plr_apply_menu_relationship(-1, plr_run_player_menu(-1, x, y, -1));
        return 1;
    }
    // Checked again, since the seat or row may have changed hands between press and release.
    if (!valid_player(player) || plr_is_robot(player))
        return 0;
    g_lobby_menu_player_last = player;
    dbg_write(&g_dbg_settings, __FILE__, __LINE__, 0, "LOBBY", "Player menu for %s",
              srv_player_name(player));
    g_plr_menu_by_name = 0;
    const int relation = plr_run_player_menu(player, x, y, -1);
    plr_apply_menu_relationship(player, relation);
    return 1;
}

} // namespace

void lobby_on_right_click(int x, int y, int flag)
{
    // Read and cleared before the early returns, so an ignored click cannot leave an arrow looking
    // pressed.
    const int arrow = g_lobby_user_page_right_pressed;
    g_lobby_user_page_right_pressed = -1;
    // The high bit of GetKeyState means the key is down: right clicks are ignored while the left
    // button is held.
    if (g_lobby_options_popup_open || (GetKeyState(VK_LBUTTON) & 0x8000))
        return;
    // An open inline chat uses up the click: it is closed and nothing is recorded or opened.
    if (g_tbl_inline_chat_state > 0) {
        g_tbl_inline_chat_state = 0;
        tbl_request_repaint(0);
        return;
    }
    if (flag == 1)
        press(x, y);
    else
        release(x, y, arrow);
}
