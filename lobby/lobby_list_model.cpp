// The lobby list pane's model: header columns by view, the table rows of a
// paint, and each table cell's text, markers and colour item.
#include "lobby/lobby_list_model.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "community/plr_predicates.h"
#include "lobby/records/lobby_money.h"
#include "core/srv_players.h"
#include "core/srv_state.h"
#include "lobby/lobby_page_model.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_settings.h"
#include "tourney/trn_table_label.h"

namespace {

// Appends one column to the header. The count of -1 set by lobby_list_header turns into 0 on the
// first call, so a view that puts no column keeps -1. Columns past LOBBY_HEADER_COLUMNS are
// dropped and longer text is cut to fit. is_key is 1 for a text such as "AC201" and 0 for plain
// words such as "North".
void put(LobbyHeader *h, const char *text, int is_key, int percent)
{
    if (h->count < 0)
        h->count = 0;
    if (h->count >= LOBBY_HEADER_COLUMNS)
        return;
    LobbyHeaderColumn &c = h->column[h->count++];
    std::snprintf(c.text, sizeof c.text, "%s", text);
    c.is_key = is_key;
    c.percent = percent;
}

int at_tables_tab(const LobbyListState &s)
{
    return s.view == -4 && s.table_tab == 2;
}

int room_like(const LobbyListState &s)
{
    return s.view == 1 || at_tables_tab(s) || (s.view == 11 && s.tourney_running);
}

// A null text becomes an empty one, and text too long for the buffer is cut but still ends in NUL.
void copy_text(char *out, size_t size, const char *text)
{
    std::snprintf(out, size, "%s", text ? text : "");
}

// The reserved name "~S..." (either case) stands for a substitute.
int is_substitute_placeholder(const char *name)
{
    // The second character is read only after the first proved to be '~', so an empty name never
    // leads to a read past its NUL.
    return name[0] == '~' && (name[1] == 'S' || name[1] == 's');
}

// A null or empty name matches nothing. Without that rule a user with no own name would match each
// empty reservation.
int same_name(const char *a, const char *b)
{
    return a && b && a[0] && b[0] && srv_compare_names(a, b) == 0;
}

int reserved_for_user(const LobbyListState &s, const TableRecord *t)
{
    for (int seat = 1; seat <= 4; ++seat)
        if (same_name(lobby_table_reserved(t, seat), s.own_name))
            return 1;
    return 0;
}

// Guards the g_srv_player_* arrays, which are indexed by player number: 0 stands for nobody, and
// SRV_PLAYER_COUNT itself is already out of range.
int valid_player(int p)
{
    return p > 0 && p < SRV_PLAYER_COUNT;
}

} // namespace

// The tables tab of view -4 counts only without the broadcast operator, who gets the columns of
// view 3 there. View 11 counts only while its tourney runs.
int lobby_list_shows_tables(const LobbyListState &s)
{
    return s.view == 1 || s.view == 6 || s.view == 7 ||
           (at_tables_tab(s) && !s.broadcast_operator) || (s.view == 11 && s.tourney_running);
}

void lobby_list_header(const LobbyListState &s, LobbyHeader *h)
{
    // Stays -1 when no branch below puts a column, which the edge loop of lobby_list_header_edges
    // treats as no columns.
    h->count = -1;
    const int v = s.view;
    if (v == 12 || (v == -4 && s.table_tab == 3)) {
        int teams = v == 12 && s.tourney_list_mode == 2;
        put(h, "AC201", 1, 14);
        // The team column takes its 10 percent from this one: 14 + 53 + 21 + 10 and 14 + 63 + 21
        // both come to 98.
        put(h, "AC254", 1, teams ? 53 : 63);
        put(h, "AC255", 1, 21);
        if (teams)
            put(h, "AC003", 1, 10);
    } else if (v == 14) {
        put(h, "AC001", 1, 78);
        put(h, "AC002", 1, 10);
        put(h, "AC003", 1, 10);
    } else if (v == 15) {
        put(h, "AC100", 1, 98);
    } else if ((v == 1 || at_tables_tab(s)) && s.money_room && !(at_tables_tab(s) && s.broadcast_operator)) {
        int extra = s.money_access ? 1 : 0;
        // Shares what the name columns leave among four columns, the first of them 6 wider. With
        // the extra name column w is (69 - 25) / 4 = 11 and the row sums to 100; without it 69 / 4
        // gives 17 and the row sums to 99.
        int w = (69 - 25 * extra) / 4;
        put(h, "AP010", 1, 25);
        if (extra)
            put(h, "AP010", 1, 25);
        put(h, "AP011", 1, w + 6);
        put(h, "AP012", 1, w);
        put(h, "AP013", 1, w);
        put(h, "AD203", 1, w);
    } else if (room_like(s) && !(at_tables_tab(s) && s.broadcast_operator)) {
        int in_tourney = s.tourney_id != 0;
        static const char *const seat_names[4] = {"North", "South", "East", "West"};
        int widths[7] = {14, 14, 14, 14, 14, 14, 14};
        // A tourney row has six columns instead of seven, so they are wider: 5 * 17 + 13 = 98, the
        // same total as 7 * 14. widths[6] is then left unused.
        if (in_tourney)
            for (int i = 0; i < 6; ++i)
                widths[i] = i < 5 ? 17 : 13;
        // The name and seat columns gain 1 each and the sixth column pays the 5 back, so the total
        // stays 98. Change both amounts together.
        if (!s.classic_view) {
            for (int i = 0; i < 5; ++i)
                widths[i] += 1;
            widths[5] -= 5;
        }
        put(h, in_tourney ? "AC025" : "AC201", 1, widths[0]);
        for (int i = 0; i < 4; ++i)
            put(h, seat_names[i], 0, widths[1 + i]);
        put(h, "AC202", 1, widths[5]);
        if (!in_tourney)
            put(h, "AC203", 1, widths[6]);
        // A wide pane, over 800 or over 600 with the small font, makes room for one more column.
        // Each width is cut to 80 percent and rounded down, and the new column takes the rest up
        // to 98. Seven columns of 14 become 11 each, 77 in all, which leaves 21.
        if (v == 1 && s.reference_width > 800 - 200 * s.small_table_font) {
            int sum = 0;
            for (int i = 0; i < h->count; ++i) {
                h->column[i].percent = (int)(h->column[i].percent * 0.8);
                sum += h->column[i].percent;
            }
            put(h, "AC204", 1, 98 - sum);
        }
    } else if (v == 17) {
        put(h, "AP015", 1, 54);
        put(h, "AP011", 1, 18);
        put(h, "AC002", 1, 13);
        put(h, "AP028", 1, 13);
    } else if (v == 2) {
        put(h, "Title", 0, 40);
        put(h, "Author", 0, 25);
        put(h, "Subject", 0, 17);
        put(h, "Difficulty", 0, 16);
    } else if (v == 13) {
        // With the page layout this view puts no column, so the count stays -1.
        if (!s.page_layout) {
            put(h, "Title", 0, 39);
            put(h, "Author", 0, 22);
            put(h, "Subject", 0, 16);
            put(h, "Difficulty", 0, 14);
            put(h, "Price", 0, 5);
        }
    } else if (v == 3 || (at_tables_tab(s) && s.broadcast_operator)) {
        put(h, "AG320", 1, 60);
        put(h, "AG321", 1, 14);
        put(h, "AG321", 1, 14);
        put(h, "AC202", 1, 10);
    } else if (v == 6) {
        put(h, "AC201", 1, 20);
        put(h, "AG112", 1, 64);
        put(h, "AG120", 1, 14);
    } else if (v == 7) {
        if (s.page_layout) {
            put(h, "AC201", 1, 29);
            put(h, "North", 0, 29);
            put(h, "South", 0, 29);
            put(h, "AC202", 1, 11);
        } else {
            put(h, "AC201", 1, 20);
            put(h, "North", 0, 20);
            put(h, "South", 0, 20);
            put(h, "AC202", 1, 18);
            put(h, "AC223", 1, 20);
        }
    } else if (v == 9) {
        put(h, "AG401", 1, 45);
        put(h, "AG402", 1, 27);
        put(h, "AG403", 1, 10);
        put(h, "AG404", 1, 16);
    } else if (v == 10) {
        put(h, "AC216", 1, 15);
        put(h, "AC217", 1, 63);
        put(h, "AC002", 1, 10);
        put(h, "AC003", 1, 10);
    }
}

// Turns the percentages into pixel edges. Both output arrays need room for LOBBY_HEADER_COLUMNS
// entries, because entries without a column are filled too, as empty spans at pane_right.
void lobby_list_header_edges(const LobbyHeader &h, int pane_left, int pane_right, int last_right,
                             int *lefts, int *rights)
{
    int left = pane_left;
    for (int i = 0; i < LOBBY_HEADER_COLUMNS; ++i) {
        lefts[i] = rights[i] = pane_right;
    }
    for (int i = 0; i < h.count && i < LOBBY_HEADER_COLUMNS; ++i) {
        // The percentage is taken of pane_right, not of the distance between the pane's edges.
        // With pane_right 500 a column of 14 is 70 pixels wide.
        int right = left + (int)((double)h.column[i].percent * (double)pane_right / 100.0);
        // The last column ends at last_right whatever its percentage says, which absorbs the
        // rounding and any total below 100.
        if (i == h.count - 1)
            right = last_right;
        lefts[i] = left;
        rights[i] = right;
        // Neighbours share one pixel: if the first column spans 0 to 70, the second starts at 69.
        left = right - 1;
    }
}

int lobby_list_row_height(const LobbyListState &s)
{
    return (s.view == -4 || s.small_table_font) ? 20 : 25;
}

// List 0 follows g_cfg_lobby_center and list 1 g_cfg_tables_center, each inverted; any other list
// number answers 0, not left aligned.
int lobby_names_left_aligned(int list)
{
    if (list == 0)
        return !g_cfg_lobby_center;
    if (list == 1)
        return !g_cfg_tables_center;
    return 0;
}

// Walks a comma-separated list and compares each entry by srv_compare_names. It stops at size as
// well as at NUL, so a fixed field filled to its last byte is fine. Empty entries are skipped:
// "ann,,bob" compares "ann" and "bob". Blanks around an entry are kept as part of it.
int lobby_name_in_list(const char *list, size_t size, const char *name)
{
    if (!list || !name || !name[0])
        return 0;
    size_t i = 0;
    while (i < size && list[i]) {
        char one[11];
        size_t n = 0;
        while (i < size && list[i] && list[i] != ',') {
            // Only the first 10 characters of an entry are kept; the rest is still stepped over so
            // that the next entry starts in the right place.
            if (n < sizeof one - 1)
                one[n++] = list[i];
            ++i;
        }
        one[n] = 0;
        if (n && srv_compare_names(one, name) == 0)
            return 1;
        // Steps over the comma. Without this the inner loop would stop at the same comma again and
        // the outer loop would never end.
        if (i < size && list[i] == ',')
            ++i;
    }
    return 0;
}

// Decides whether a table belongs in the current view. NOT_LISTED means it has no place there;
// HIDDEN means it belongs but this user may not see it. lobby_plan_table_rows relies on the
// difference, since it still counts hidden tables.
int lobby_table_listing(const LobbyListState &s, const TableRecord *t)
{
    if (!t)
        return LOBBY_TABLE_NOT_LISTED;
    const int v = s.view;
    // Comparing the two truth values tests both directions at once: a bidding table appears only
    // in view 7, and view 7 takes nothing else. The next test does the same for chat rooms and
    // view 6.
    if ((t->type == LOBBY_TYPE_BIDDING) != (v == 7))
        return LOBBY_TABLE_NOT_LISTED;
    if ((t->type == LOBBY_TYPE_CHAT_ROOM) != (v == 6))
        return LOBBY_TABLE_NOT_LISTED;
    // Inside a tourney only that tourney's tables pass; outside one, only tables that belong to
    // none.
    if (s.tourney_id ? t->tourney_id != s.tourney_id : t->tourney_id != 0)
        return LOBBY_TABLE_NOT_LISTED;
    if (t->type <= 20 && v != 1 && v != -4 && v != 11)
        return LOBBY_TABLE_NOT_LISTED;
    if (t->room != s.current_room && !s.tourney_id && (v == 1 || v == -4))
        return LOBBY_TABLE_NOT_LISTED;
    // The filter is optional: a null passes_filter lets the table through. It is not asked for
    // tourney tables or in views other than 1 and -4.
    if ((v == 1 || v == -4) && !s.tourney_id && s.passes_filter && !s.passes_filter(t))
        return LOBBY_TABLE_NOT_LISTED;
    // Invisible tables stay visible to staff, to their host, and to the user named in text_3 (view
    // 6) or in a seat reservation (other views). Tables in money rooms skip this test.
    if (t->invisible && !lobby_is_money_room(t->room) && !s.own_staff) {
        // The own_player test keeps a user without a player number from passing as host of a table
        // whose host is 0.
        int may_see = t->host == s.own_player && s.own_player > 0;
        if (!may_see && v == 6)
            may_see = lobby_name_in_list(t->text_3, sizeof t->text_3, s.own_name);
        if (!may_see && v != 6)
            may_see = reserved_for_user(s, t);
        if (!may_see)
            return LOBBY_TABLE_HIDDEN;
    }
    return LOBBY_TABLE_LISTED;
}

// Picks the tables for one paint: filter the order, count, move the hovered table, then copy the
// window that starts at top_row. A null order gives an empty plan, and out is cleared first, so
// old contents don't matter.
void lobby_plan_table_rows(const LobbyListState &s, TableRecord *const *order, size_t count,
                           int top_row, int max_rows, int hover_row,
                           const TableRecord *hover_table, LobbyRowPlan *out)
{
    std::memset(out, 0, sizeof *out);
    if (max_rows > LOBBY_PLAN_ROWS)
        max_rows = LOBBY_PLAN_ROWS;
    if (max_rows < 0)
        max_rows = 0;
    if (top_row < 0)
        top_row = 0;
    std::vector<TableRecord *> listed;
    listed.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        TableRecord *t = order ? order[i] : nullptr;
        int how = lobby_table_listing(s, t);
        if (how == LOBBY_TABLE_NOT_LISTED)
            continue;
        // Counted before the hidden ones are left out, so the invisible total also includes tables
        // this user gets no row for.
        if (t->invisible)
            ++out->invisible;
        else
            ++out->visible;
        if (how == LOBBY_TABLE_LISTED)
            listed.push_back(t);
    }
    // The hovered table stays under the mouse: it swaps places with the
    // table the order puts in the hovered row.
    size_t hovered_at = (size_t)top_row + (size_t)hover_row;
    // hover_row counts from the top of the window: with top_row 10 and hover_row 3 the place is
    // 13. A negative hover_row would wrap in the unsigned sum, so it is ruled out before the sum
    // is used. If the hovered table is no longer listed, or the list is now too short, the order
    // stays as it is.
    if (hover_table && hover_row >= 0 && hover_row < max_rows && hovered_at < listed.size()) {
        for (size_t i = 0; i < listed.size(); ++i)
            if (listed[i] == hover_table) {
                std::swap(listed[i], listed[hovered_at]);
                break;
            }
    }
    for (size_t i = (size_t)top_row; i < listed.size() && out->count < max_rows; ++i)
        out->tables[out->count++] = listed[i];
    // True when listed tables remain below the window: 30 listed, top_row 10 and 15 rows give 25 <
    // 30.
    out->more_rows = (size_t)top_row + (size_t)out->count < listed.size();
}

// Maps a column to a seat number: 0 for the table's name column, 1 to 4 for a seat, -1 for a
// column without one. Callers test for seat > 0 before they index seats.
int lobby_column_seat(const LobbyListState &s, int column)
{
    // The header runs North, South, East, West, while the seats are numbered 1 South, 2 West, 3
    // North, 4 East. View 7 shows only the first two, seats 3 and 1.
    static const int row_seats[5] = {0, 3, 1, 4, 2};
    if (column == 0)
        return 0;
    if (s.money_room)
        return -1;
    if (s.view == 1 || s.view == 11 || s.view == -4)
        return column >= 1 && column <= 4 ? row_seats[column] : -1;
    if (s.view == 7)
        return column >= 1 && column <= 2 ? row_seats[column] : -1;
    return -1;
}

int lobby_kibitzer_column(const LobbyListState &s)
{
    if (s.money_room)
        return -1;
    if (s.view == 1 || s.view == 11 || s.view == -4)
        return 5;
    if (s.view == 7)
        return 3;
    return -1;
}

// Watchers are the people at the table less the occupied seats. At a teaching table the host may
// hold several seats but is one person and is counted once: 6 people, the host in three seats and
// one other player give 6 - 2 = 4. A tourney table takes off one more, and the result never falls
// below 0.
int lobby_kibitzer_count(const TableRecord *t)
{
    if (!t)
        return 0;
    int seated = 0, host_counted = 0;
    for (int seat = 1; seat <= 4; ++seat) {
        int p = lobby_table_seat(t, seat);
        if (!p)
            continue;
        if (t->type == LOBBY_TYPE_TEACHING && p == t->host) {
            if (host_counted)
                continue;
            host_counted = 1;
        }
        ++seated;
    }
    int n = t->people - seated - (t->tourney_id ? 1 : 0);
    return n < 0 ? 0 : n;
}

namespace {

// Returns the first rule that fits, so the order is the priority: mouse down, mouse over,
// reservation, empty seat, kibitzers, name column, player. It reads the reserved flag, player and
// text of the cell, which must be filled in before the call.
LobbyColour cell_colour(const LobbyListState &s, const LobbyListMouse &m, const TableRecord *t,
                        int row, int column, const LobbyCell &c, int seat)
{
    const int money = s.money_room;
    const int hovered = m.hover_row == row;
    const int pressed = m.pressed_row == row;
    const int any_menu = m.menu_entry >= 0;
    // menu_entry packs row and column as row * 100 + column, so 302 is row 3, column 2. A negative
    // value means no menu, and must be ruled out first because -1 / 100 is 0 and would match row
    // 0.
    const int menu_row = any_menu && m.menu_entry / 100 == row;
    const int menu_here = menu_row && m.menu_entry % 100 == column;
    const int no_seat_pressed = m.pressed_seat <= 0;
    const int hover_here_or_none = m.hover_seat <= 0 || m.hover_seat == column;
    // Money rows react as a whole, so for them the seat tests are passed over. In other rows, a
    // press or menu on a seat lights that seat's column only while the mouse is still over it.
    if (hovered && (pressed || menu_row) &&
        (money || (no_seat_pressed && !any_menu) ||
         ((m.pressed_seat == column || menu_here) && m.hover_seat == column)) &&
        (money || hover_here_or_none))
        return LOBBY_COLOUR_MOUSE_DOWN;
    if (((hovered && !any_menu) || pressed || menu_here) &&
        (money || no_seat_pressed || m.pressed_seat == column || menu_here) &&
        (!any_menu || m.menu_state == 2) && (hover_here_or_none || money))
        return LOBBY_COLOUR_MOUSE_OVER;
    if (c.reserved)
        return same_name(c.text, s.own_name) && !money ? LOBBY_COLOUR_RESERVED_YES
                                                       : LOBBY_COLOUR_RESERVED_NO;
    // Reserved cells have already returned, so this is a seat that is free to anyone.
    if (seat > 0 && !c.player && ((s.view == 1 || s.view == -4) || s.view == 7))
        return LOBBY_COLOUR_ME;
    if (column == lobby_kibitzer_column(s))
        return LOBBY_COLOUR_LIST_ITEM;
    if (column == 0) {
        if (t->invisible && !lobby_is_money_room(t->room))
            return LOBBY_COLOUR_INVISIBLE;
        if (s.view == 6 && lobby_name_in_list(t->text_3, sizeof t->text_3, s.own_name))
            return LOBBY_COLOUR_INVITED;
        int host = t->host;
        if (valid_player(host)) {
            if (g_srv_player_friend[host])
                return LOBBY_COLOUR_FRIEND;
            if (g_srv_player_enemy[host])
                return LOBBY_COLOUR_ENEMY;
            if (g_srv_player_status[host] == 2)
                return LOBBY_COLOUR_HOST;
        }
        return LOBBY_COLOUR_LIST_ITEM;
    }
    // Friend and enemy come before status 2, and that before the user's own colour, so an own
    // player with status 2 gets the host colour. The invisible colour comes first of all, but only
    // for staff.
    if (seat > 0 && valid_player(c.player)) {
        int p = c.player;
        if (g_srv_player_invisible[p] && s.own_staff && !money)
            return LOBBY_COLOUR_INVISIBLE;
        if (g_srv_player_friend[p])
            return LOBBY_COLOUR_FRIEND;
        if (g_srv_player_enemy[p])
            return LOBBY_COLOUR_ENEMY;
        if (g_srv_player_status[p] == 2)
            return LOBBY_COLOUR_HOST;
        if (p == s.own_player)
            return LOBBY_COLOUR_ME;
        return LOBBY_COLOUR_NEUTRAL;
    }
    return LOBBY_COLOUR_LIST_ITEM;
}

// A money table's cell: its players, reservations, stake, speeds and chat
// switch; the players' names carry their player for the colours.
void money_cell(const TableRecord *t, int column, LobbyCell *c)
{
    c->reserved = lobby_money_cell(column, t->host, c->text, sizeof c->text, &c->is_key);
    // These are the columns that hold names: the first, and the second when money access adds one,
    // as in the header. A reserved name gets no player, so that cell_colour treats it as a
    // reservation.
    if (column == 0 || (column == 1 && g_lobby_money_access)) {
        const int player = lobby_money_seat_player(t->host, column, 0);
        if (player > 0 && !c->reserved)
            c->player = player;
    }
}

} // namespace

// Fills one cell of a table row. The cell is cleared first, so a column with no rule below comes
// out empty, and a null table gives an empty cell in the list colour.
void lobby_table_cell(const LobbyListState &s, const LobbyListMouse &m, const TableRecord *t,
                      int row, int column, LobbyCell *c)
{
    std::memset(c, 0, sizeof *c);
    c->colour = LOBBY_COLOUR_LIST_ITEM;
    if (!t)
        return;
    const int seat = lobby_column_seat(s, column);
    const int kib = lobby_kibitzer_column(s);
    if (s.money_room) {
        money_cell(t, column, c);
    } else if (column == 0) {
        if (s.tourney_id)
            trn_tourney_table_label(t, c->text, (int)sizeof c->text);
        else
            copy_text(c->text, sizeof c->text, srv_player_name(t->host));
        c->centred = !lobby_names_left_aligned(1);
        if (t->stake > 0)
            c->markers |= LOBBY_MARK_DOLLAR;
        // A permission above 9 shows its lock beside the name in the classic view and in view 6;
        // elsewhere the lock goes into the empty seats further down.
        if (t->permission > 9 && (s.classic_view || s.view == 6))
            c->markers |= LOBBY_MARK_LOCK;
    } else if (seat > 0) {
        int p = lobby_table_seat(t, seat);
        const char *reserved = lobby_table_reserved(t, seat);
        c->centred = !lobby_names_left_aligned(1);
        // A seated player wins over a reservation for the same seat; the reserved name shows only
        // while nobody sits there.
        if (valid_player(p)) {
            c->player = p;
            copy_text(c->text, sizeof c->text, srv_player_name(p));
            if (plr_is_robot(p))
                plr_show_robot_name(c->text, seat);
            c->brb = g_srv_player_brb[p] != 0;
            int level = g_srv_player_status2[p];
            if (level == 1 && s.star_symbols)
                c->markers |= LOBBY_MARK_STAR;
            else if (level >= 2 && level <= 14 && s.masterpoint_symbols) {
                c->markers |= LOBBY_MARK_LEVEL;
                // The level indexes this string directly: 2 gives '2', 10 gives 'T' and 14 gives
                // 'A'. The range test above keeps the index inside it, and level 1 is left to the
                // star.
                c->level = " 123456789TJQKA"[level];
            }
        } else if (reserved[0]) {
            c->reserved = 1;
            if (is_substitute_placeholder(reserved)) {
                copy_text(c->text, sizeof c->text, "AF070");
                c->is_key = 1;
            } else {
                copy_text(c->text, sizeof c->text, reserved);
            }
        } else if (!s.classic_view && s.view != 6 && t->permission > 9) {
            c->markers |= LOBBY_MARK_LOCK;
        }
    } else if (column == kib) {
        c->centred = !s.classic_view;
        if (t->kibitzing == 0) {
            copy_text(c->text, sizeof c->text, "AC209");
            c->is_key = 1;
            if (!s.classic_view)
                c->markers |= LOBBY_MARK_NO;
        } else {
            std::snprintf(c->text, sizeof c->text, "%d", lobby_kibitzer_count(t));
            // Permissions 1 and 11 lock the watching, while those above 9 lock the seats, so 11
            // does both.
            if (t->permission == 1 || t->permission == 11)
                c->markers |= LOBBY_MARK_LOCK;
        }
    } else if (s.view == 6 && column == 1) {
        copy_text(c->text, sizeof c->text, t->text_1);
    } else if (s.view == 6 && column == 2) {
        std::snprintf(c->text, sizeof c->text, "%d", t->people);
    } else if (s.view == 7 && column == 4) {
        int option = t->bidding_options[0];
        copy_text(c->text, sizeof c->text,
                  option == 1 ? "AG200" : option == 2 ? "AG201" : "From File");
        c->is_key = option == 1 || option == 2;
    } else if (column == 6 && (s.view == 1 || s.view == -4) && !s.tourney_id) {
        if (t->type == LOBBY_TYPE_BROADCAST && t->channel >= 1000) {
            copy_text(c->text, sizeof c->text, "AF079");
            c->is_key = 1;
        } else if (s.type_names && t->type >= 0 && t->type < s.type_name_count) {
            // The name is measured within its array and printed with that length, so an entry that
            // fills the array without a NUL is not overrun.
            size_t n = strnlen(s.type_names[t->type], sizeof s.type_names[t->type]);
            std::snprintf(c->text, sizeof c->text, "%.*s", (int)n, s.type_names[t->type]);
        }
    } else if (column == 7) {
        copy_text(c->text, sizeof c->text, t->description);
    }
    // Must come last: the colour depends on the reserved flag, player and text set above.
    c->colour = cell_colour(s, m, t, row, column, *c, seat);
}

int lobby_list_uses_cells(const LobbyListState &s)
{
    return s.table_view && !s.money_room &&
           (s.view == 1 || (s.view == 11 && s.tourney_running));
}

// Cell width unit for the cell view: 120, or 100 with the small font. Four units and 10 pixels
// must fit, otherwise the unit shrinks and the description goes. At width 400 with the normal font
// 490 is too much, so the unit is 390 / 4 = 97. with_description may be null.
int lobby_cell_unit(int small_lobby_font, int width, int *with_description)
{
    int u = 120 - 20 * (small_lobby_font ? 1 : 0);
    int description = 1;
    if (width < 4 * u + 10) {
        u = (width - 10) / 4;
        description = 0;
    }
    if (with_description)
        *with_description = description;
    return u;
}

namespace {

int menu_row(const LobbyListMouse &m, int row)
{
    return m.menu_entry >= 0 && m.menu_entry / 100 == row;
}

} // namespace

// The frame lights up only when the mouse is on the table as a whole. Once a seat is hovered or
// pressed, or a menu is open, lobby_cell_seat shows the mouse state instead.
LobbyColour lobby_cell_frame_colour(const LobbyListMouse &m, const TableRecord *t, int row)
{
    const int hovered = m.hover_row == row, pressed = m.pressed_row == row;
    const int quiet = m.hover_seat <= 0 && m.pressed_seat <= 0 && m.menu_entry < 0;
    if (quiet && hovered && pressed)
        return LOBBY_COLOUR_MOUSE_DOWN;
    if (quiet && (hovered || pressed))
        return LOBBY_COLOUR_MOUSE_OVER;
    if (t && t->invisible)
        return LOBBY_COLOUR_INVISIBLE;
    return LOBBY_COLOUR_LIST_ITEM;
}

void lobby_cell_seat(const LobbyListState &s, const LobbyListMouse &m, const TableRecord *t,
                     int row, int position, LobbyCell *c)
{
    // The seat's text and markers are a row's seat column's; its colour
    // follows the cell's own order.
    LobbyListState rows = s;
    // View 1 makes lobby_column_seat read position as a seat column, 1 North to 4 West, whichever
    // view the cells are shown in. Only the local copy is changed.
    rows.view = 1;
    LobbyListMouse still;
    const int no_row = -2; // a row no mouse state names
    lobby_table_cell(rows, still, t, no_row, position, c);
    if (!t || position < 1 || position > 4)
        return;
    const int hovered = m.hover_row == row, pressed = m.pressed_row == row;
    const int menu_here = menu_row(m, row) && m.menu_entry % 100 == position;
    const int over_here = m.hover_seat == position;
    const int other_pressed = m.pressed_seat > 0 && m.pressed_seat != position;
    // Unlike in a table row, the mouse must be over this very seat, and a press that began on
    // another seat blocks the highlight.
    if (hovered && (pressed || menu_here) && over_here && !other_pressed) {
        c->colour = LOBBY_COLOUR_MOUSE_DOWN;
        return;
    }
    if ((hovered || pressed) && over_here && !other_pressed &&
        (m.menu_entry < 0 || m.menu_state == 2)) {
        c->colour = LOBBY_COLOUR_MOUSE_OVER;
        return;
    }
    if (!c->reserved && !c->player) {
        c->colour = LOBBY_COLOUR_ME;
        // The row rule may already have set a lock for any permission above 9. It is cleared
        // because a cell shows it for 10 and 11 only, and does so in the classic view as well.
        c->markers &= ~LOBBY_MARK_LOCK;
        if (t->permission == 10 || t->permission == 11)
            c->markers |= LOBBY_MARK_LOCK;
        return;
    }
    // Reservations and players: the row's content colours, which
    // lobby_table_cell chose with no mouse state.
}

// Fills the three text lines of a table's cell: its name, its kind, and its watchers. All three
// are cleared first, so a null table leaves them empty.
void lobby_cell_lines(const LobbyListState &s, const TableRecord *t, LobbyCellLine out[3])
{
    std::memset(out, 0, 3 * sizeof out[0]);
    if (!t)
        return;
    if (t->room == LOBBY_ROOM_TOURNEY)
        trn_tourney_table_label(t, out[0].text, (int)sizeof out[0].text);
    else
        copy_text(out[0].text, sizeof out[0].text, srv_player_name(t->host));
    if (t->stake > 0)
        out[0].markers = LOBBY_MARK_DOLLAR;

    LobbyCellLine &kind = out[1];
    const char *key = nullptr;
    // A team match in a tourney picks its key by table type, ahead of the broadcast test. With no
    // key the kind falls back to the type's name, or stays empty if the type is outside the name
    // table.
    if (s.tourney_id && s.tourney_team_match)
        key = t->type == 8 ? "AF081" : t->type == 7 ? "AF080" : "AC224";
    else if (t->type == LOBBY_TYPE_BROADCAST && t->channel >= 1000)
        key = "AF079";
    if (key) {
        copy_text(kind.text, sizeof kind.text, key);
        kind.is_key = 1;
    } else if (s.type_names && t->type >= 0 && t->type < s.type_name_count) {
        size_t n = strnlen(s.type_names[t->type], sizeof s.type_names[t->type]);
        std::snprintf(kind.text, sizeof kind.text, "%.*s", (int)n, s.type_names[t->type]);
    }

    LobbyCellLine &watch = out[2];
    watch.is_key = 1;
    if (t->kibitzing == 0) {
        copy_text(watch.text, sizeof watch.text, "AC209");
        if (!s.classic_view)
            watch.markers = LOBBY_MARK_NO;
    } else {
        int n = lobby_kibitzer_count(t);
        // One watcher has a text of its own without a number; any other count, 0 included, uses
        // the second key with the number as its argument.
        copy_text(watch.text, sizeof watch.text, n == 1 ? "AF037" : "AF038");
        if (n != 1)
            std::snprintf(watch.arg, sizeof watch.arg, "%d", n);
        if (t->permission == 1 || t->permission == 11)
            watch.markers = LOBBY_MARK_LOCK;
    }
}

namespace {

// Adds one part to the hint; sep is the text that goes before it, empty for the first part. Parts
// beyond LOBBY_HINT_PARTS are dropped.
void hint_add(LobbyHint *h, const char *sep, const char *key, const char *arg1 = "",
              const char *arg2 = "")
{
    if (h->count >= LOBBY_HINT_PARTS)
        return;
    LobbyHintPart &p = h->part[h->count++];
    copy_text(p.sep, sizeof p.sep, sep);
    copy_text(p.key, sizeof p.key, key);
    copy_text(p.arg1, sizeof p.arg1, arg1);
    copy_text(p.arg2, sizeof p.arg2, arg2);
}

} // namespace

// Builds the hint for the mouse over a row as a list of keys and arguments. Money rooms have their
// own rules and return early; otherwise the branches go by seat column, own table, view 6, and
// then any other column.
void lobby_row_hint(const LobbyListState &s, const LobbyHintFacts &f, const TableRecord *t,
                    int column, LobbyHint *h)
{
    std::memset(h, 0, sizeof *h);
    if (!t)
        return;
    const int seat = column > 0 ? lobby_column_seat(s, column) : -1;
    const char *host = srv_player_name(t->host);
    if (s.money_room) {
        if (f.at_table) {
            if (f.seat_player == s.own_player && s.own_player > 0) {
                hint_add(h, "", "AG000");
                hint_add(h, " ", "AG034");
            } else if (f.seat_player > 0) {
                hint_add(h, "", "AG001");
                hint_add(h, " ", "AG034");
            }
        } else if (f.seat_player == 0 && !s.money_access) {
            hint_add(h, "", "AP016");
            hint_add(h, " ", "AG018");
            hint_add(h, ". ", f.seat_player == s.own_player ? "AG000" : "AG034");
        } else {
            hint_add(h, "", "AP019");
        }
        return;
    }
    // Set by the branches that may have the stake added at the end; hints for the user's own table
    // or for a seated player leave it 0.
    int join = 0;
    if (seat > 0) {
        const int p = lobby_table_seat(t, seat);
        const char *reserved = lobby_table_reserved(t, seat);
        if (s.tourney_id && !valid_player(p) && (f.director || s.own_staff)) {
            hint_add(h, "", "AG034");
        } else if (valid_player(p) && p == s.own_player) {
            hint_add(h, "", "AG000");
            hint_add(h, " ", "AG034");
        } else if (valid_player(p) || f.at_table || f.menu_open) {
            hint_add(h, "", f.may_chat ? "AG001" : "AG012");
            hint_add(h, " ", "AG034");
        } else {
            hint_add(h, "", "AG016", f.seat_name ? f.seat_name : "", host);
            // AG018 is added for a seat locked by permission, but not when the seat is reserved
            // for this user. The branches below make the same exception for a name listed in
            // text_3 and for a reservation at any seat.
            if (t->permission > 9 && !same_name(reserved, s.own_name))
                hint_add(h, " ", "AG018");
            join = 1;
        }
    } else if (column == 0 && t->host == s.own_player && s.own_player > 0) {
        hint_add(h, "", "AG000");
        hint_add(h, " ", "AG034");
    } else if (s.view == 6) {
        hint_add(h, "", "AG033", host);
        if (t->permission > 9 && !lobby_name_in_list(t->text_3, sizeof t->text_3, s.own_name))
            hint_add(h, " ", "AG018");
        join = 1;
    } else {
        if (s.tourney_id) {
            char label[LOBBY_HINT_ARG_SIZE];
            trn_tourney_table_label(t, label, (int)sizeof label);
            hint_add(h, "", "AG032", label);
        } else {
            hint_add(h, "", "AG017", host);
        }
        if ((t->permission == 1 || t->permission == 11) && !reserved_for_user(s, t))
            hint_add(h, " ", "AG018");
        join = 1;
    }
    if (join && !f.at_table && t->stake > 0) {
        char cents[32];
        lobby_format_cents(t->stake, cents, sizeof cents);
        hint_add(h, " - ", "AC326", cents);
    }
}

// Places a hint 12 pixels wider than its text and 20 high, moved left if it would pass the margin.
// Text of 100 at left 750, with client_right 800 and margin 4, would end at 862, so it spans 684
// to 796.
LobbyRect lobby_hint_rect(int text_width, int left, int top, int client_right, int margin)
{
    const int width = text_width + 12;
    if (left + width > client_right - margin)
        left = client_right - margin - width;
    // Applied after the shift, so the left edge wins: a hint too wide for the window starts at 0
    // and runs past the right margin.
    if (left < 0)
        left = 0;
    return {left, top, left + width, top + 20};
}
