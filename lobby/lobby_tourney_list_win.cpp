// The tournament list painted (lobby_tourney_list.h): group header rows with
// their folder mark, caption and count, and a row per tournament with its
// director, title and state in the colours of its state.
#include "lobby/lobby_tourney_list.h"

#include <cstdio>
#include <cstring>

#include "core/app_platform.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/paint_dc.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_paint_util.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_tourney_rules.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_views.h"
#include "lobby/lobby_world.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "tourney/records/trn_records.h"

namespace {

// Paints the tournament list from the lobby's globals and records what it painted, row by row, in
// the shared g_lobby_row_* arrays. lobby_paint_tourney_list drives it: it clears the row state,
// recounts the groups, asks lobby_tourney_rows for the slice that fits, and hands each entry to
// the header painter or the tournament row painter. The recount has to come first, because the
// headers print the group counts it leaves behind. The hint and the details box come last, since
// they read the stored rows and must lie over the painted ones.
const char *const kGroupCaptions[LOBBY_TOURNEY_GROUPS] = {"AC385", "AC386", "AC387", "AC388"};

// The handle is tested first, so a bar that has not been created counts as hidden. IsWindowVisible
// also answers no while a parent window is hidden.
int list_bar_shown()
{
    return g_lobby_list_scrollbar && IsWindowVisible(g_lobby_list_scrollbar);
}

int bar_width()
{
    return app_system_metrics(SM_CXVSCROLL);
}

// Takes a snapshot of the globals for the window-free rules. The group flags are copied, but
// page_filter only points at the global text, so a state should be used at once and not kept.
LobbyTourneyListState list_state()
{
    LobbyTourneyListState s;
    s.view = g_lobby_view;
    s.list_mode = g_lobby_tourney_list_mode;
    s.page_filter = g_lobby_tourney_list_filter;
    for (int g = 0; g < LOBBY_TOURNEY_GROUPS; g++)
        s.showing[g] = g_cfg_tourney_type_showing[g];
    return s;
}

// A catalogue text; the key itself when the catalogue has none.
void text_of(const char *key, char *out, int size)
{
    out[0] = 0;
    // A failed lookup and an empty text are treated alike, so the user sees the key rather than a
    // blank.
    if (lang_text(key, out, size) != 0 || !out[0])
        std::snprintf(out, (size_t)size, "%s", key);
}

void text_with_number(const char *key, int number, char *out, int size)
{
    // The number is put in as text; 16 characters hold any 32-bit int, the longest being 11
    // characters with its sign.
    char format[200], arg[16];
    text_of(key, format, (int)sizeof format);
    std::snprintf(arg, sizeof arg, "%d", number);
    lang_format1(format, out, size, arg);
}

// Measures in the font now selected into dc, so the list font has to be selected before any row is
// painted.
int text_width(HDC dc, const char *text)
{
    SIZE size{};
    GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
    return size.cx;
}

void draw_line(HDC dc, const char *text, int left, int top, int right, int bottom, UINT extra = 0)
{
    // DT_NOPREFIX keeps an ampersand in a name or title from turning into an underline. Text too
    // long for the rectangle is clipped at its edge.
    RECT r{left, top, right, bottom};
    DrawTextA(dc, text, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | extra);
}

// The stored rectangle of a painted row.
LobbyRect row_rect(int left, int top, int right, int bottom)
{
    // Painted rows overlap by one pixel, their common border. Outside the classic view the stored
    // bottom is therefore one less, which makes it equal to the next row's top.
    LobbyRect r{left, top, right, g_cfg_classic_view ? bottom : bottom - 1};
    if (lobby_page_layout_active() && g_lobby_view != -4 && r.bottom > lobby_user_grid_bottom())
        r.bottom = lobby_user_grid_bottom();
    return r;
}

// One tournament row in its columns.
void paint_tourney_row(HDC dc, const TourneyRecord *t, int row, int top, int bottom,
                       const int *lefts, const int *rights, int count)
{
    // Hover and press are kept apart and may name different rows; the colour rule needs both for
    // this row to show it as held down.
    const int hovered = g_lobby_row_hover == row, pressed = g_lobby_row_pressed == row;
    const LobbyColour colour = lobby_tourney_row_colour(t, hovered, pressed);
    const int classic = g_cfg_classic_view ? 1 : 0;
    const int small = (bottom - top) <= 20;
    for (int c = 0; c < count; c++) {
        lobby_select_colour(dc, colour);
        Rectangle(dc, lefts[c], top, rights[c], bottom);
    }
    SetTextColor(dc, RGB(0, 0, 0));
    char text[400];
    // Column 0: the director, after a lock for a restricted entry.
    if (count > 0) {
        const int l = lefts[0], r = rights[0], width = r - l;
        // The precision stops the read one short of the field's size, so a host text that fills
        // its field without a terminator does not run on into the next field.
        std::snprintf(text, sizeof text, "%.*s", (int)sizeof t->host - 1, t->host);
        const int lock = t->text31[0] != '\0';
        // The mark is centred in the row: in a 20-pixel row the 18-pixel mark starts (20 - 18) / 2
        // = 1 pixel down, in a 25-pixel row the 24-pixel mark starts at the top.
        if (lock)
            lobby_draw_marker(dc, "TRANSLOCK", l, top + ((bottom - top) - (small ? 18 : 24)) / 2, 25,
                        small ? 18 : 24);
        const int w = text_width(dc, text);
        // DT_CENTER centres over the whole column, lock included, so with a lock 25 pixels must
        // stay free on both sides. A longer name starts right after the lock instead and is cut at
        // the right.
        if (w < width - (lock ? 50 : 10))
            draw_line(dc, text, l, top, r, bottom, DT_CENTER);
        else
            draw_line(dc, text, l + (lock ? (classic ? 27 : 19) : 5), top, r, bottom);
    }
    // Column 1: the title, after the fee marker.
    if (count > 1) {
        int x = lefts[1] + 5;
        if (t->entry_fee[0] && std::strcmp(t->entry_fee, "0") != 0) {
            // No flags, "0" or a number with the value 4 in it choose the first marker: "4" and
            // "6" give TRANSDOLLARB, "3" gives TRANSDOLLARR.
            const int none = !t->flags[0] || std::strcmp(t->flags, "0") == 0;
            const char *marker = none || lobby_tourney_flag_bit4(t) ? "TRANSDOLLARB" : "TRANSDOLLARR";
            const int h = small ? 19 : 25;
            lobby_draw_marker(dc, marker, lefts[1], top + ((bottom - top) - h) / 2, 25, h);
            x += classic ? 27 : 19;
        }
        std::snprintf(text, sizeof text, "%.*s", (int)sizeof t->name - 1, t->name);
        draw_line(dc, text, x, top, rights[1], bottom);
    }
    // Column 2: the state.
    if (count > 2) {
        const LobbyTourneyStateText st = lobby_tourney_state_text(t);
        // A null key means the state has a plain text that is not looked up in the catalogue.
        if (!st.key)
            std::snprintf(text, sizeof text, "%s", st.plain);
        else if (st.has_number)
            text_with_number(st.key, st.number, text, (int)sizeof text);
        else
            text_of(st.key, text, (int)sizeof text);
        draw_line(dc, text, lefts[2] + 5, top, rights[2], bottom);
    }
    // Column 3 (team matches): the people at the match's tables.
    if (count > 3) {
        std::snprintf(text, sizeof text, "%d", t->server_count);
        draw_line(dc, text, lefts[3], top, rights[3], bottom, DT_CENTER);
    }
}

// The hint over a hovered (or pressed) group header: what a click on it
// does, "AC390" while its group is listed, else "AC389".
void paint_group_hint(HDC dc)
{
    // With nothing hovered, the pressed row keeps the hint.
    const int row = g_lobby_row_hover >= 0 ? g_lobby_row_hover : g_lobby_row_pressed;
    // A row with a record is a tournament and gets no hint here; headers are stored with a null
    // record.
    if (row < 0 || row >= g_lobby_row_count || row >= LOBBY_ROW_SLOTS || g_lobby_row_tourneys[row])
        return;
    if (lobby_hint_delayed())
        return;
    int group = -1;
    // Groups that were not painted hold -1, set at the start of each list painting, and so cannot
    // match a row.
    for (int g = 0; g < LOBBY_TOURNEY_GROUPS; g++)
        if (g_lobby_tourney_group_rows[g] == row)
            group = g;
    char text[200];
    text_of(group >= 0 && g_cfg_tourney_type_showing[group] ? "AC390" : "AC389", text,
            (int)sizeof text);
    const LobbyRect &r = g_lobby_row_rects[row];
    lobby_draw_hint_box(dc, text, r.left + 5, 0, r.top - 20, r.top - 1, 10);
}

} // namespace

int lobby_tourney_matches_filter(TourneyRecord *tourney, const char *filter)
{
    return lobby_tourney_filter_passes(list_state(), tourney, filter);
}

// The tournament list's rows, counted with the groups' members.
int lobby_count_tourney_rows()
{
    // Besides returning the rows, this refreshes the group counts that the headers print.
    return lobby_tourney_count(list_state(), g_trn_first, g_lobby_tourney_group_counts,
                               &g_lobby_tourney_listed);
}

void lobby_paint_tourney_group_row(HDC dc, int group, int top, int left, int right,
                                   int row_height)
{
    // Each early return here leaves g_lobby_row_count without a new row, which is how the list
    // painter learns that no header was painted.
    if (group < 0 || group >= LOBBY_TOURNEY_GROUPS)
        return;
    const int classic = g_cfg_classic_view ? 1 : 0;
    const int page = !classic;
    const int at_table = g_lobby_view == -4;
    // In the classic view a header is not put in the last visible row, where none of its members
    // could follow: with 10 visible rows it is refused once 9 are painted.
    if (classic && g_lobby_row_count >= lobby_list_visible_rows() - 1)
        return;
    if (g_lobby_row_count < 0)
        g_lobby_row_count = 0;
    // The row arrays have LOBBY_ROW_SLOTS entries; a row beyond them could not be recorded.
    if (g_lobby_row_count >= LOBBY_ROW_SLOTS)
        return;
    const int row = g_lobby_row_count++;
    g_lobby_tourney_group_rows[group] = row;
    const int bar = list_bar_shown();
    // R is the painted right edge. With right at 500, a 17-pixel bar and a right panel, away from
    // a table, it becomes 500 - 17 - 1 = 482, and the stored edge outside the classic view is 481.
    int R = right;
    if (bar && !at_table)
        R -= bar_width();
    if (at_table && !bar)
        R += 1;
    if (lobby_right_panel_kind() != 0)
        R += bar ? -1 : 1;
    LobbyRect stored{left, top, classic ? R : R - 1, top + row_height};
    if (page && !at_table && stored.bottom > lobby_user_grid_bottom())
        stored.bottom = lobby_user_grid_bottom();
    g_lobby_row_rects[row] = stored;
    // The null record marks this row as a header for the hint and for the details box.
    g_lobby_row_tourneys[row] = nullptr;
    g_lobby_row_tables[row] = nullptr;
    // Moves the painted edge alone; the stored rectangle was taken before this.
    if (g_lobby_view == 12 && page && bar)
        R -= 1;

    const int hovered = g_lobby_row_hover == row, pressed = g_lobby_row_pressed == row;
    const LobbyColour colour = hovered && pressed ? LOBBY_COLOUR_MOUSE_DOWN
                               : hovered || pressed ? LOBBY_COLOUR_MOUSE_OVER
                                                   : LOBBY_COLOUR_TOURNEY_LIST_HEADING;
    lobby_select_colour(dc, colour);
    Rectangle(dc, left, top, R, top + row_height);

    // The folder mark: open while the group is expanded.
    const int e = at_table || (g_lobby_view == 12 && page && g_cfg_small_list_font) ? 1 : 0;
    const int expanded = g_cfg_tourney_type_showing[group] != 0;
    lobby_draw_marker(dc, expanded ? "TRANSOFOLD" : "TRANSCFOLD", left, top + e, 25, 25 - 7 * e, 4 * e);
    const int text_left = left + (classic ? 33 : 25);

    char caption[200];
    text_of(kGroupCaptions[group], caption, (int)sizeof caption);
    draw_line(dc, caption, text_left, top, R, top + row_height);

    char count[200];
    const int members = g_lobby_tourney_group_counts[group];
    if (members == 1)
        text_of("AC252", count, (int)sizeof count);
    else
        text_with_number("AC253", members, count, (int)sizeof count);
    if (g_lobby_view == 12 && page) {
        // The count is left out when caption and count together would come within 20 pixels of the
        // right edge, so the two do not run into each other.
        if (text_left + text_width(dc, caption) + text_width(dc, count) < R - 20)
            draw_line(dc, count, text_left, top, R - 5, top + row_height, DT_RIGHT);
    } else {
        // Away from a table the bar's width was taken off R above; adding it back keeps the count
        // in about the same place whether or not the bar shows. With R 733 and a 17-pixel bar, x
        // is 750 * 0.77 + 5, cut to 582.
        const int x = (int)((R + (bar ? bar_width() : 0)) * 0.77 + 5);
        draw_line(dc, count, x, top, R, top + row_height);
    }
    SetTextColor(dc, RGB(0, 0, 0));
}

int lobby_paint_tourney_list(HDC dc, int header_bottom, int left, int right, int last_right,
                             const int *lefts, const int *rights, int count)
{
    // Forgets the header rows of the last painting, so a group now scrolled away or empty is not
    // taken for a row.
    for (int &g : g_lobby_tourney_group_rows)
        g = -1;
    g_lobby_row_count = 0;
    const LobbyTourneyListState s = list_state();
    const int at_table = s.view == -4;
    const int page = lobby_page_layout_active() && !at_table;
    int height = 25;
    HFONT font = g_tbl_font_list;
    if (at_table || (s.view == 12 && page && g_cfg_small_list_font)) {
        height = 20;
        font = g_tbl_font_text;
    }
    // Selected before the rows, because their text is measured as well as drawn with it.
    SelectObject(dc, font);
    // Called for the counts it stores; the row total is not needed here.
    lobby_count_tourney_rows();
    int max_rows = at_table ? 5 : lobby_list_visible_rows();
    // Overlapping rows advance by height - 1: with 480 pixels below the header and 25-pixel rows,
    // 480 / 24 = 20 rows fit.
    if (page)
        max_rows = (lobby_user_grid_bottom() - header_bottom) / (height - 1);
    if (max_rows > LOBBY_ROW_SLOTS)
        max_rows = LOBBY_ROW_SLOTS;
    // A grid bottom above the header bar gives a negative number, which is taken as no rows.
    if (max_rows < 0)
        max_rows = 0;
    LobbyTourneyRow rows[LOBBY_ROW_SLOTS];
    int skipped = 0;
    const int n = lobby_tourney_rows(s, g_trn_first, g_lobby_list_top_row, rows, max_rows,
                                     &skipped);
    // The first row shares its top line with the bottom line of the header bar.
    int top = header_bottom - 1;
    int painted = 0;
    for (int i = 0; i < n; i++) {
        const int bottom = top + height;
        if (page && top + height > lobby_user_grid_bottom())
            break;
        if (!rows[i].tourney) {
            // The header painter returns nothing, so an unchanged count means it refused. The list
            // ends there, or members would follow without their header.
            const int before = g_lobby_row_count;
            lobby_paint_tourney_group_row(dc, rows[i].group, top, left, right, height);
            if (g_lobby_row_count == before)
                break;
        } else {
            const int row = g_lobby_row_count++;
            paint_tourney_row(dc, rows[i].tourney, row, top, bottom, lefts, rights, count);
            g_lobby_row_rects[row] = row_rect(left, top, last_right, bottom);
            g_lobby_row_tourneys[row] = const_cast<TourneyRecord *>(rows[i].tourney);
            g_lobby_row_tables[row] = nullptr;
        }
        painted++;
        top = bottom - 1;
    }
    const int team = s.list_mode == 2 && !at_table;
    const int total = team ? g_trn_team_matches_running + g_trn_team_matches_waiting
                           : g_trn_tourneys_running + g_trn_tourneys_waiting;
    g_lobby_more_rows = skipped + painted < total ? 1 : 0;
    g_lobby_row_count = painted;
    // While one of the three hover waits is pending, the hint row keeps its earlier value.
    if (!g_lobby_hover_tip_pending && !g_tbl_hover_table_pending && !g_tbl_hover_player_pending)
        g_lobby_tourney_hint_row = g_lobby_row_hover;
    // The box reaches up over the row above its header, so the rows have to be painted already.
    paint_group_hint(dc);
    // The hovered tournament's details on top (beside a table the table
    // window's painter draws them after the rest of the window).
    if (s.view == 12 && g_lobby_row_hover >= 0 && g_lobby_row_hover < painted &&
        g_lobby_row_tourneys[g_lobby_row_hover] && !lobby_hint_delayed())
        lobby_paint_tourney_details(dc, g_lobby_row_hover);
    return painted;
}
