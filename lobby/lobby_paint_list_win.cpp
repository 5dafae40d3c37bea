// The lobby's list pane painted: the header bar of the view, the table rows
// with their markers and colours, and the text shown when a list is empty.
// What is drawn comes from lobby_list_model.h; this file fills its state
// from the globals, draws, and writes the records the mouse code reads.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "community/chat_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/gdi_object.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/paint_dc.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/lobby_content_win.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_line_lists.h"
#include "lobby/lobby_list_model.h"
#include "lobby/lobby_menu_rows.h"
#include "lobby/records/lobby_money.h"
#include "lobby/lobby_page_model.h"
#include "lobby/lobby_paint_util.h"
#include "lobby/lobby_predicates.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_server_rows.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_table_events.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_tourney_list.h"
#include "lobby/lobby_tourney_rules.h"
#include "lobby/lobby_user_grid.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_views.h"
#include "lobby/lobby_world.h"
#include "lobby/tbl_room_names.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "tourney/trn_chat_rules.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"

namespace {

// Tests visibility as well as the handle, so a scrollbar that exists but is hidden takes no width.
// The pane edges, the hint margin and the profile box all leave room for the bar on this answer,
// which keeps them in step within one paint.
int list_bar_shown()
{
    return g_lobby_list_scrollbar && IsWindowVisible(g_lobby_list_scrollbar);
}

// The user's tournament is running (run state 1).
int current_tourney_running()
{
    return g_srv_current_tourney && g_srv_current_tourney->run_state == 1;
}

// Gathers the globals into one snapshot for the model functions, so a paint works from the same
// values from header to last row. page_layout is passed in, not asked for again, because
// lobby_paint_list may be told to use that layout by its caller.
LobbyListState list_state(int page_layout)
{
    LobbyListState s;
    s.view = g_lobby_view;
    s.table_tab = g_lobby_table_tab;
    s.classic_view = g_cfg_classic_view;
    s.small_table_font = g_cfg_small_table_font;
    s.small_lobby_font = g_cfg_small_lobby_font;
    s.table_view = g_cfg_table_view;
    s.tables_center = g_cfg_tables_center;
    s.lobby_center = g_cfg_lobby_center;
    s.star_symbols = g_cfg_star_symbols;
    s.masterpoint_symbols = g_cfg_masterpoint_symbols;
    s.page_layout = page_layout;
    RECT client{};
    GetClientRect(g_tbl_main_window, &client);
    // In the page layout the list ends where the user grid begins, so the width reference is that
    // edge and not the whole client area.
    s.reference_width = page_layout ? lobby_user_grid_left() : client.right;
    s.money_room = lobby_is_money_room(g_lobby_current_room);
    s.money_access = g_lobby_money_access;
    s.tourney_id = g_srv_current_tourney ? g_srv_current_tourney->id : 0;
    s.tourney_running = current_tourney_running();
    s.tourney_team_match = g_srv_current_tourney && g_srv_current_tourney->kind == 2;
    s.broadcast_operator = g_net_broadcast_operator;
    s.current_room = g_lobby_current_room;
    s.own_player = g_net_own_player;
    // The test for a positive player number comes first, so the status array is not indexed when
    // no player is known.
    s.own_staff = g_net_own_player > 0 && g_srv_player_status[g_net_own_player] == 2;
    s.own_name = srv_player_name(g_net_own_player);
    s.type_names = g_cfg_table_type_names;
    // A fixed count that goes with the array above. Nothing here derives it from the array, so the
    // two have to be changed together.
    s.type_name_count = 10;
    s.passes_filter = lobby_table_passes_filter;
    return s;
}

// The text of a header or cell: a catalogue key's text, or the text itself.
void resolve(const char *text, int is_key, char *out, int size)
{
    // The buffer is emptied before the lookup, so a lookup that writes nothing is caught by the
    // !out[0] test. A non-zero result or an empty text then falls back to the given text, and a
    // key without a catalogue entry shows as the key itself. Text that is too long is cut to size.
    out[0] = 0;
    if (!is_key || lang_text(text, out, size) != 0 || !out[0])
        std::snprintf(out, (size_t)size, "%s", text);
}

} // namespace

namespace {

// The list's frame for one paint. right is the pane's nominal edge, while last_right is where the
// last column and the row frames end once a visible scrollbar has taken its share. The font is
// borrowed from the program's shared fonts and must not be deleted here.
struct Pane {
    int left, top, right, last_right, row_height;
    HFONT font;
};

// Set-up step 2: the pane's row height and font.
void row_font(const LobbyListState &s, int page_layout, int *height, HFONT *font)
{
    // Three cases give the small row: a list tab at a table, the small table font in a table view
    // outside the page layout, and the small lobby font in view 0 or the page layout. Height and
    // font are chosen together so a 20-pixel row does not get the larger list font.
    int small = (s.view == -4 && s.table_tab > 0) ||
                (!page_layout && g_cfg_small_table_font &&
                 (s.view == 1 || (s.view == 11 && s.tourney_running))) ||
                ((s.view == 0 || page_layout) && g_cfg_small_lobby_font);
    *height = small ? 20 : 25;
    *font = small ? g_tbl_font_text : g_tbl_font_list;
}

// Works out the pane in steps that override one another: client edges, then the at-table or lobby
// values, then the page layout's, and last_right at the end. last_right must come last because it
// starts from whichever right edge won.
Pane header_pane(const LobbyListState &s, int page_layout)
{
    Pane p{};
    RECT client{};
    GetClientRect(g_tbl_main_window, &client);
    int bar = list_bar_shown() ? app_system_metrics(SM_CXVSCROLL) : 0;
    p.left = client.left;
    p.right = client.right;
    row_font(s, page_layout, &p.row_height, &p.font);
    int room_like = s.view == 1 || (s.view == 11 && s.tourney_running);
    if (s.view == -4) {
        // At a table the list starts under the board and stops short of the right panel. With a
        // client 800 wide, a panel and a 16-pixel bar, the right edge is 800 - 180 - 16 = 604;
        // without the panel it is 703.
        p.top = g_tbl_board_bottom;
        p.right = client.right - (lobby_right_panel_kind() ? 180 : 81) - bar;
    } else {
        int small = room_like && (s.money_room || g_cfg_small_table_font);
        // Views without a room header start at 80. A room-like view starts at 80 - 46 = 34, or at
        // 29 in a money room or with the small table font; small cannot be 1 unless room_like is.
        p.top = 80 - 46 * room_like - 5 * small;
    }
    if (page_layout) {
        // The page layout replaces both values set above. The top is 80, or 64 with the small
        // lobby font, which relies on that setting being exactly 0 or 1.
        p.right = lobby_user_grid_left();
        p.top = 80 - 16 * g_cfg_small_lobby_font;
    }
    // Without a scrollbar the last column ends at the pane's edge. With a 16-pixel bar and a right
    // edge of 600 it ends at 584 in the classic view and at 585 otherwise; lobby_paint_table_cell
    // takes that extra pixel off again for its frame.
    p.last_right = p.right;
    if (s.view == -4 && bar)
        p.last_right = lobby_list_right_edge(0) + 1;
    else if (bar)
        p.last_right = p.right - bar + (s.classic_view ? 0 : 1);
    return p;
}

// A text in a box, single line, inset pixels in, or centred when asked and
// it fits with room to spare.
void draw_box_text(HDC dc, const RECT &r, const char *text, int centred, int inset = 4)
{
    if (!text || !text[0])
        return;
    // The right margin of 2 stays in both alignments, while the left inset is dropped when the
    // text is centred below.
    RECT t{r.left + inset, r.top, r.right - 2, r.bottom};
    UINT flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (centred) {
        SIZE size{};
        GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
        // Centring needs more than 40 spare pixels. In a box 100 wide a text of 59 is centred and
        // one of 60 is set from the left, so a long text keeps its beginning visible.
        if (size.cx + 40 < r.right - r.left) {
            t.left = r.left;
            flags |= DT_CENTER;
        }
    }
    DrawTextA(dc, text, -1, &t, flags);
}

// One rectangle in a colour item with its text, 4 pixels in (or centred).
void draw_box(HDC dc, LobbyColour colour, const RECT &r, const char *text, int centred,
              int inset)
{
    // The colour goes in first because Rectangle fills with the brush that is selected in the DC
    // at that moment. A null text draws the frame alone, which the row painter uses to put markers
    // in before the text.
    lobby_select_colour(dc, colour);
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    draw_box_text(dc, r, text, centred, inset);
}

void paint_header(HDC dc, const LobbyListState &s, const LobbyHeader &h, const Pane &p,
                  int *lefts, int *rights)
{
    // The edges are worked out even when the header is not drawn, since the caller passes the same
    // two arrays on to the row painters. This call therefore has to stay above the early return.
    lobby_list_header_edges(h, p.left, p.right, p.last_right, lefts, rights);
    int shown = !lobby_list_uses_cells(s);
    if (!shown)
        return;
    // Views 14, 15 and 17 set their first heading 30 pixels in. Rows of views 14 and 17 can carry
    // a picture at their left edge, and the heading then stands above the text and not above the
    // picture.
    int first_inset = (s.view == 14 || s.view == 15 || s.view == 17) ? 30 : 2;
    for (int i = 0; i < h.count; i++) {
        char text[LOBBY_HEADER_TEXT_SIZE * 4];
        resolve(h.column[i].text, h.column[i].is_key, text, (int)sizeof text);
        RECT r{lefts[i], p.top, rights[i], p.top + p.row_height};
        draw_box(dc, LOBBY_COLOUR_LIST_HEADING, r, text, 0, i ? 2 : first_inset);
    }
}

// Collects the bitmap names in a fixed order, then draws them one beside the other. Each marker
// drawn takes 25 pixels off r, and the next is placed from the new edge; with right-hand symbols
// the first one ends up outermost. A marker that could not be drawn takes no room.
void draw_cell_markers(HDC dc, const LobbyCell &c, RECT *r)
{
    const char *names[3] = {};
    int n = 0;
    if (c.markers & LOBBY_MARK_DOLLAR)
        names[n++] = "TRANSDOLLARB";
    if (c.markers & LOBBY_MARK_LOCK)
        names[n++] = "TRANSLOCK";
    if (c.markers & LOBBY_MARK_NO)
        names[n++] = "TRANSNO";
    // The array holds three names, so the star gives way when dollar, lock and no are all set.
    if ((c.markers & LOBBY_MARK_STAR) && n < 3)
        names[n++] = "TRANSSTAR";
    int height = r->bottom - r->top;
    for (int i = 0; i < n; i++) {
        int x = g_cfg_right_symbols ? r->right - 25 : r->left + 1;
        // Centres a 22-pixel bitmap in the row: in a row 25 high it starts (25 - 22) / 2 = 1 pixel
        // below the top.
        if (lobby_draw_marker(dc, names[i], x, r->top + (height - 22) / 2)) {
            if (g_cfg_right_symbols)
                r->right -= 25;
            else
                r->left += 25;
        }
    }
}

// The level bitmap "STAR%c" of a seat's player at (x, y): 25 x 22, or the
// 19 rows from (3, 2) with the small font; on a black 25-pixel square
// unless `bare`.
int draw_level(HDC dc, char level, int x, int y, int small, int bare)
{
    // A character's position in this string is its index into the star bitmaps: '1' gives 1, 'T'
    // gives 10 and 'A' gives 14. The string's order must therefore match the array's.
    const char *letters = " 123456789TJQKA";
    // The zero test matters: strchr given a zero character finds the string's terminator, which
    // would yield index 15. Zero, a space and characters outside the string all end in the return
    // of 0, and the caller then reserves no room.
    const char *at = level ? std::strchr(letters, level) : nullptr;
    if (!at || at == letters)
        return 0;
    HBITMAP picture = g_app_bmp_star[at - letters];
    if (!picture)
        return 0;
    // The black square is 25 high while the bitmap covers 22 or 19 rows of it, so the square has
    // to be filled before the bitmap is copied.
    if (!bare) {
        RECT square{x, y, x + 25, y + 25};
        FillRect(dc, &square, (HBRUSH)GetStockObject(BLACK_BRUSH));
    }
    PaintMemoryDc pic(dc, picture);
    if (small)
        BitBlt(dc, x, y, 25, 19, pic.get(), 3, 2, SRCCOPY);
    else
        BitBlt(dc, x, y, 25, 22, pic.get(), 0, 0, SRCCOPY);
    return 1;
}

// A cell's or row's markers and level at its left (right with RIGHT_SYMBOLS);
// the text rectangle shrinks by 25 for each one drawn.
void draw_markers_and_level(HDC dc, const LobbyCell &given, RECT *r, int bare_level)
{
    // Works on a copy because the classic view rewrites the star into a level. That rewrite must
    // precede draw_cell_markers, or the star would be drawn there as an ordinary marker, and it
    // replaces a level the cell already had.
    LobbyCell c = given;
    if ((c.markers & LOBBY_MARK_STAR) && g_cfg_classic_view) { // the classic star is "STAR1"
        c.markers = (c.markers & ~LOBBY_MARK_STAR) | LOBBY_MARK_LEVEL;
        c.level = '1';
    }
    draw_cell_markers(dc, c, r);
    if (!(c.markers & LOBBY_MARK_LEVEL))
        return;
    int height = r->bottom - r->top;
    int small = g_cfg_small_table_font ? 1 : 0;
    // Read from r after the markers have shrunk it, so the level bitmap stands next to them and
    // not on top of them.
    int x = g_cfg_right_symbols ? r->right - 25 : r->left + 1;
    // The vertical offset follows the bitmap height in use: a row of 20 with the 19-pixel picture
    // gives 0, and a row of 25 with the 22-pixel one gives 1.
    if (draw_level(dc, c.level, x, r->top + (height - (small ? 19 : 22)) / 2, small, bare_level)) {
        if (g_cfg_right_symbols)
            r->right -= 25;
        else
            r->left += 25;
    }
}

} // namespace

// Paints one table as a cell: a square with four seats, three text lines beside it and, given the
// width, a description. It returns what lies under the mouse: -1 for nothing, 0 for the cell
// itself, 1 to 4 for a seat position. hint_anchor gets the place for a hint. The state is rebuilt
// here from the globals, so the caller need not pass it.
int lobby_paint_table_cell(HDC dc, TableRecord *table, int row, int left, int top, int right,
                           int bottom, int, int, int client_right, int, int text_right,
                           POINT *hint_anchor)
{
    if (!dc || !table)
        return -1;
    LobbyListState s = list_state(lobby_page_layout_active());
    LobbyListMouse m;
    m.hover_row = g_lobby_row_hover;
    m.pressed_row = g_lobby_row_pressed;
    m.pressed_seat = g_lobby_row_seat_pressed;
    m.hover_seat = g_lobby_hover_seat;
    m.menu_entry = g_lobby_menu_entry;
    m.menu_state = g_lobby_menu_state;
    // Taken after the argument checks, so the early return leaves nothing to undo. The single
    // RestoreDC at the end undoes every pen, brush, font and colour selected in between.
    int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, g_cfg_small_table_font ? g_tbl_font_text : g_tbl_font_list);
    SelectObject(dc, g_cfg_pen_border);

    int result = -1;
    const LobbyColour frame = lobby_cell_frame_colour(m, table, row);
    // Both mouse colours count as a hit on the cell as a whole. The seat loop further down may
    // raise this 0 to a seat position, so the more exact answer wins.
    if (frame == LOBBY_COLOUR_MOUSE_DOWN || frame == LOBBY_COLOUR_MOUSE_OVER)
        result = 0;
    lobby_select_colour(dc, frame);
    // Undoes the extra pixel header_pane adds beside a scrollbar outside the classic view: a right
    // of 585 frames to 584.
    int frame_right = right - (list_bar_shown() && !g_cfg_classic_view ? 1 : 0);
    // Rectangle leaves out its bottom edge, so bottom + 1 puts the border on the row `bottom`
    // itself. The next cell starts at that same y and draws its top border over it, which gives
    // one shared line between cells.
    Rectangle(dc, left, top, frame_right, bottom + 1);
    // Kept in a variable because the seats select their own colours later, and the description
    // drawn after them needs the frame's text colour again.
    const COLORREF frame_text = lobby_colour_text(frame);
    // The first cell has its hint below it, 5 pixels under the bottom, since there is little room
    // above; the others have it 25 pixels above their top.
    POINT anchor{5, row == 0 ? bottom + 5 : top - 25};

    int with_description = 0;
    // The cell is divided by this unit: the table square takes the first 3 units, the text lines
    // the fourth, and the description what follows when with_description is set.
    const int u = lobby_cell_unit(s.small_lobby_font, right - left, &with_description);
    const int height = bottom - top;

    // The three text lines right of the table square.
    LobbyCellLine lines[3];
    lobby_cell_lines(s, table, lines);
    const int line_right = with_description ? left + 4 * u : frame_right - 2;
    for (int i = 0; i < 3; i++) {
        char text[LOBBY_CELL_TEXT_SIZE * 2];
        // A line with an argument is resolved into a separate buffer first, because the catalogue
        // text is the format the argument is put into.
        if (lines[i].is_key && lines[i].arg[0]) {
            char format[LOBBY_CELL_TEXT_SIZE];
            resolve(lines[i].text, 1, format, (int)sizeof format);
            lang_format1(format, text, (int)sizeof text, lines[i].arg);
        } else {
            resolve(lines[i].text, lines[i].is_key, text, (int)sizeof text);
        }
        int x0 = left + 3 * u + 5;
        int line_top = top + i * height / 3, line_bottom = top + (i + 1) * height / 3;
        int x = x0 + 5;
        // Unlike a seat or row, a text line shows one marker at most: dollar before no, and no
        // before lock.
        const char *marker = lines[i].markers & LOBBY_MARK_DOLLAR ? "TRANSDOLLARB"
                             : lines[i].markers & LOBBY_MARK_NO   ? "TRANSNO"
                             : lines[i].markers & LOBBY_MARK_LOCK ? "TRANSLOCK"
                                                                  : nullptr;
        // The marker begins at x0 - 5 and the text moves from x0 + 5 to x0 + 19, clear of it. If
        // the bitmap cannot be drawn, the text keeps its usual place.
        if (marker && lobby_draw_marker(dc, marker, x0 - 5, line_top + (line_bottom - line_top - 22) / 2))
            x = x0 + 19;
        SetTextColor(dc, frame_text);
        RECT r{x, line_top, line_right, line_bottom};
        DrawTextA(dc, text, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    if (with_description) {
        MoveToEx(dc, left + 4 * u, top, nullptr);
        LineTo(dc, left + 4 * u, bottom);
    }

    // The table square and its four seats.
    HBRUSH felt = g_cfg_felt_table && g_app_felt_brush ? g_app_felt_brush : nullptr;
    // The felt brush needs both the setting and a loaded brush; otherwise the square is filled
    // with the deal colour.
    SelectObject(dc, felt ? felt : lobby_colour_brush(LOBBY_COLOUR_DEAL));
    RoundRect(dc, left + 3, top + 3, left + 3 * u + 6, bottom - 2, 5, 5);
    // A copy with the view set to 1 makes lobby_column_seat map positions as it does for that
    // view, whichever view the cells are really shown in. The state used for the texts stays
    // unchanged.
    LobbyListState seats = s;
    seats.view = 1;
    for (int position = 1; position <= 4; position++) {
        LobbyCell c;
        lobby_cell_seat(s, m, table, row, position, &c);
        LobbyRect box{};
        lobby_seat_box_rect(left, top, right, 0, &box, lobby_column_seat(seats, position));
        lobby_select_colour(dc, c.colour);
        RoundRect(dc, box.left, box.top, box.right, box.bottom, 5, 5);
        // The seat's own colour tells whether the mouse is on it. The hint then moves to the seat:
        // 25 pixels above its box, or for the first row below it. With a cell 72 high that is -25
        // + 24 + 30, or 29 pixels below the box's top.
        if (c.colour == LOBBY_COLOUR_MOUSE_DOWN || c.colour == LOBBY_COLOUR_MOUSE_OVER) {
            result = position;
            anchor = {box.left, box.top - 25 + (row == 0 ? height / 3 + 30 : 0)};
        }
        RECT inner{box.left, box.top, box.right, box.bottom};
        draw_markers_and_level(dc, c, &inner, 1);
        char text[LOBBY_CELL_TEXT_SIZE];
        resolve(c.text, c.is_key, text, (int)sizeof text);
        // Has to follow the colour selection above to take effect, and the next seat's selection
        // replaces it.
        if (c.brb)
            SetTextColor(dc, g_cfg_fg_brb);
        draw_box_text(dc, inner, text, c.centred);
    }

    if (with_description && table->description[0]) {
        SetTextColor(dc, frame_text);
        char text[sizeof table->description + 1];
        // The description may fill its field without a terminator, so its length is bounded by the
        // field, and the buffer has one character more for the zero.
        std::snprintf(text, sizeof text, "%.*s", (int)strnlen(table->description, sizeof table->description),
                      table->description);
        // The text stops at the nearer of the two edges, so it does not run on past the cell.
        int limit = text_right < right ? text_right : right;
        RECT r{left + 4 * u + 5, top + 3, limit - 5, bottom - 2};
        DrawTextA(dc, text, -1, &r, DT_WORDBREAK | DT_NOPREFIX);
    }
    // Keeps the anchor at least 5 pixels inside the client area when the seat lies near the right
    // edge.
    if (anchor.x > client_right - 5)
        anchor.x = client_right - 5;
    if (hint_anchor)
        *hint_anchor = anchor;
    RestoreDC(dc, saved);
    return result;
}

namespace {

// The user is the current tournament's host or one of its directors.
int user_directs_tourney()
{
    return trn_name_directs_tourney(g_srv_current_tourney, srv_player_name(g_net_own_player));
}

// The hint of the hovered row or cell, prepared while the rows are painted
// and drawn after the last one.
struct PendingHint {
    int shown = 0;
    char text[400] = {};
    int left = 0, top = 0, in_cell = 0;
};

// Builds the text and place of a hint without drawing it, since rows painted later would cover it.
// On the early returns `out` stays as it was, and with shown still 0 draw_hint does nothing.
// column is 0 for the row as a whole; a positive one is turned into a seat.
void prepare_hint(const LobbyListState &s, const TableRecord *t, int column, int left, int top,
                  int in_cell, PendingHint *out)
{
    // While a hover delay is pending no hint is prepared; a later paint, with the delays over,
    // brings it up.
    if (g_lobby_hover_tip_pending || g_tbl_hover_table_pending || g_tbl_hover_player_pending)
        return;
    LobbyHintFacts f;
    f.at_table = s.view == -4;
    f.director = user_directs_tourney();
    f.menu_open = g_lobby_menu_entry >= 0;
    f.seat_player = g_lobby_hover_seat_player;
    int seat = column > 0 ? lobby_column_seat(s, column) : -1;
    // lobby_column_seat can give a value that is not a seat, so the range is checked before the
    // name array and the seat lookup are used.
    f.seat_name = seat >= 1 && seat <= 4 ? g_app_seat_names[seat] : "";
    if (seat >= 1 && seat <= 4 && s.tourney_id)
        f.may_chat = trn_may_chat_with_player(lobby_table_seat(t, seat));
    LobbyHint h;
    lobby_row_hint(s, f, t, column, &h);
    if (!h.count)
        return;
    out->text[0] = 0;
    size_t used = 0;
    for (int i = 0; i < h.count; i++) {
        char format[200], part[300];
        resolve(h.part[i].key, 1, format, (int)sizeof format);
        lang_format2(format, part, (int)sizeof part, h.part[i].arg1, h.part[i].arg2);
        // Appends each part behind its separator. snprintf returns the length the part would have
        // needed, so `used` can pass the buffer's size after a cut: 380 used plus a part of 50
        // gives 430 in a buffer of 400. It is then set to 399, the terminator's place, and the
        // loop ends.
        int n = std::snprintf(out->text + used, sizeof out->text - used, "%s%s", h.part[i].sep,
                              part);
        if (n < 0)
            break;
        used += (size_t)n;
        if (used >= sizeof out->text) {
            used = sizeof out->text - 1;
            break;
        }
    }
    out->shown = 1;
    out->left = left;
    out->top = top;
    out->in_cell = in_cell;
}

// The hint as a rounded rectangle in the TOOLTIP colours. The table
// window's own hover box is not built, so nothing else shows it.
void draw_hint(HDC dc, const LobbyListState &s, const PendingHint &h)
{
    if (!h.shown || !h.text[0])
        return;
    RECT client{};
    GetClientRect(g_tbl_main_window, &client);
    int saved = SaveDC(dc);
    SelectObject(dc, g_tbl_font_text);
    SIZE size{};
    // Measured after the font is selected; otherwise the box would be sized for whatever font the
    // caller had in the DC.
    GetTextExtentPoint32A(dc, h.text, (int)strlen(h.text), &size);
    int bar = list_bar_shown() ? app_system_metrics(SM_CXVSCROLL) : 0;
    // The room kept free at the right: 112 pixels at a table, elsewhere 14 plus a visible
    // scrollbar, so the hint does not lie under the bar.
    int margin = s.view == -4 ? 112 : 14 + bar;
    LobbyRect r = lobby_hint_rect(size.cx, h.left, h.top, client.right, margin);
    lobby_select_colour(dc, LOBBY_COLOUR_TOOLTIP);
    SelectObject(dc, g_cfg_pen_border);
    RoundRect(dc, r.left, r.top, r.right, r.bottom, 8, 8);
    SetBkMode(dc, TRANSPARENT);
    RECT t{r.left, r.top, r.right, r.bottom};
    DrawTextA(dc, h.text, -1, &t, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    RestoreDC(dc, saved);
}

// Paints the visible table rows, as plain rows or as cells, and records each one's rectangle,
// table and host for the mouse code. The model's plan decides which tables they are; hints are
// drawn after the last row. It returns the number of rows, and 0 makes paint_pieces show the text
// page.
int paint_table_rows(HDC dc, const LobbyListState &s, const LobbyHeader &h, const Pane &p,
                     const int *lefts, const int *rights)
{
    PendingHint hint;
    int at_table = s.view == -4;
    int max_rows = at_table ? 5 : lobby_list_visible_rows();
    int grid_bottom = s.page_layout ? lobby_user_grid_bottom() : 0;
    if (max_rows > LOBBY_ROW_SLOTS)
        max_rows = LOBBY_ROW_SLOTS;
    int height = lobby_list_row_height(s);
    // Neighbouring rows overlap by 1 pixel, or 2 at a table, so that their borders fall together.
    // The distance from row to row is therefore less than the height.
    int step = height - (at_table ? 2 : 1);
    if (s.page_layout) // rows stop where the next row's top reaches the grid's bottom
        max_rows = height > 1 ? (grid_bottom - (p.top + p.row_height - 1)) / step : 0;
    if (max_rows < 0)
        max_rows = 0;
    // Cells: three rows high less 3, ending where the plain rows would end.
    const int cells = lobby_list_uses_cells(s);
    const int cell_height = 3 * height - 3;
    if (cells) {
        // Cells fill the space the plain rows would have used, but start at p.top because no
        // header is drawn for them. Ten rows with a step of 24 under a header at 80 end at 80 + 24
        // + 240 = 344, and 264 / 72 leaves 3 cells.
        int end = p.top + p.row_height - 1 + max_rows * step;
        max_rows = cell_height > 0 ? (end - p.top) / cell_height : 0;
    }
    // Values above 65534 are taken as no host, so the lookup below does not use them as an index.
    if (g_lobby_hover_table_host > 65534)
        g_lobby_hover_table_host = -1;
    // The row in use is the hovered one, failing that the pressed one, failing that the row of an
    // open menu. A menu entry is coded as row * 100 + column, so 203 is column 3 of row 2.
    int hover_row = g_lobby_row_hover >= 0 ? g_lobby_row_hover
                    : g_lobby_row_pressed >= 0 ? g_lobby_row_pressed
                    : g_lobby_menu_entry >= 0 ? g_lobby_menu_entry / 100 : -1;
    const TableRecord *hover_table = nullptr;
    if (hover_row >= 0 && g_lobby_hover_table_host > 0)
        hover_table = g_srv_player_table[g_lobby_hover_table_host];
    LobbyRowPlan plan;
    lobby_plan_table_rows(s, g_lobby_table_order.data(), g_lobby_table_order.size(),
                          g_lobby_list_top_row, max_rows, hover_row, hover_table, &plan);
    // The plan's totals go out to the globals before a row is drawn, so they are right even when
    // the list comes out empty.
    g_lobby_visible_tables = plan.visible;
    g_lobby_invisible_tables = plan.invisible;
    g_lobby_more_rows = plan.more_rows;
    LobbyListMouse m;
    m.hover_row = g_lobby_row_hover;
    m.pressed_row = g_lobby_row_pressed;
    m.pressed_seat = g_lobby_row_seat_pressed;
    m.hover_seat = g_lobby_hover_seat;
    m.menu_entry = g_lobby_menu_entry;
    m.menu_state = g_lobby_menu_state;
    // Columns this view lacks are put at the pane's right edge, so positions left over from a view
    // with more columns do not linger. The real edges are written over them afterwards, and that
    // order matters.
    for (int c = 1; c <= 6 && c < LOBBY_COLUMN_SLOTS; c++)
        g_lobby_column_lefts[c] = p.right;
    for (int c = 0; c < h.count && c < LOBBY_COLUMN_SLOTS; c++)
        g_lobby_column_lefts[c] = lefts[c];
    // The first row lies over the header's bottom border by the same overlap that rows have among
    // themselves.
    int top = p.top + p.row_height - (at_table ? 2 : 1);
    // Set to 0 first and raised only after a row's records are filled in, so the count does not
    // cover a row whose entries are still those of an earlier paint.
    g_lobby_row_count = 0;
    if (cells) {
        RECT client{};
        GetClientRect(g_tbl_main_window, &client);
        int cell_top = p.top;
        for (int row = 0; row < plan.count; row++) {
            TableRecord *t = plan.tables[row];
            int cell_bottom = cell_top + cell_height;
            POINT anchor{};
            int part = lobby_paint_table_cell(dc, t, row, p.left, cell_top, p.last_right,
                                              cell_bottom, client.left, client.top, client.right,
                                              client.bottom, p.last_right, &anchor);
            // The cell painter also reports a pressed cell, but a hint is prepared only for the
            // row the pointer is over.
            if (part >= 0 && row == g_lobby_row_hover)
                prepare_hint(s, t, part, anchor.x, anchor.y, 1, &hint);
            g_lobby_row_rects[row] = LobbyRect{p.left, cell_top, p.last_right, cell_bottom};
            g_lobby_row_tables[row] = t;
            g_lobby_row_hosts[row] = t->host;
            g_lobby_row_count = row + 1;
            cell_top = cell_bottom;
        }
        draw_hint(dc, s, hint);
        return g_lobby_row_count;
    }
    for (int row = 0; row < plan.count; row++) {
        const TableRecord *t = plan.tables[row];
        int bottom = top + height;
        for (int col = 0; col < h.count; col++) {
            LobbyCell cell;
            lobby_table_cell(s, m, t, row, col, &cell);
            char text[LOBBY_CELL_TEXT_SIZE];
            resolve(cell.text, cell.is_key, text, (int)sizeof text);
            RECT r{lefts[col], top, rights[col], bottom};
            // The box is drawn without text first. The markers then shorten `inner`, and the text
            // is set or centred in what they leave free.
            draw_box(dc, cell.colour, r, nullptr, 0, 0);
            RECT inner = r;
            // The last argument leaves out the black square behind the level: at a table, in table
            // view outside money rooms, and with the small table font.
            draw_markers_and_level(dc, cell, &inner,
                                   at_table || (s.table_view && !s.money_room) ||
                                       g_cfg_small_table_font);
            if (cell.brb)
                SetTextColor(dc, g_cfg_fg_brb);
            RECT text_rect{inner.left, r.top, inner.right, r.bottom};
            draw_box_text(dc, text_rect, text, cell.centred);
        }
        // Rows overlap by a pixel on screen. Outside the classic view the recorded rectangle is a
        // pixel shorter: a row from 104 to 129 is stored as 104 to 128, where the next row begins.
        LobbyRect rr{p.left, top, p.last_right, s.classic_view ? bottom : bottom - 1};
        // In the page layout the last row may reach past the grid's bottom; the stored rectangle
        // is cut there, so a click below the grid does not count for the row.
        if (s.page_layout && rr.bottom > grid_bottom)
            rr.bottom = grid_bottom;
        g_lobby_row_rects[row] = rr;
        g_lobby_row_tables[row] = const_cast<TableRecord *>(t);
        g_lobby_row_hosts[row] = t->host;
        g_lobby_row_count = row + 1;
        // The row of an open menu gets a hint too, even when the pointer has left it. The menu's
        // column comes first, then the hovered seat, then 0 for the whole row.
        if (row == m.hover_row || (m.menu_entry >= 0 && m.menu_entry / 100 == row)) {
            int column = m.menu_entry >= 0 ? m.menu_entry % 100
                         : m.hover_seat > 0 ? m.hover_seat : 0;
            int left = column < h.count && column >= 0 ? lefts[column] + 5 : 5;
            // In these views the hint does not follow its column: it starts 5 pixels in for view 7
            // and for columns up to 2, and at the middle of the pane for the columns beyond.
            if (s.view == 1 || s.view == 11 || s.view == 7)
                left = column <= 2 || s.view == 7 ? 5 : p.right / 2;
            prepare_hint(s, t, column, left, top - 21 + (at_table ? 1 : 0), 0, &hint);
        }
        top = bottom - (at_table ? 2 : 1);
    }
    draw_hint(dc, s, hint);
    return g_lobby_row_count;
}

// The menu pages' facts from the globals.
int service_club(int club)
{
    // Fixes the first argument at 1, so the list models can be given this as a callback that needs
    // only a club number.
    return tbl_is_robot_name(1, club);
}

// Hands the model live pointers into the count arrays, not copies. Rooms and clubs share those
// arrays, so the club pointers are moved on by LOBBY_ROOM_FIRST_CLUB and entry 0 is the first
// club.
LobbyMenuFacts menu_facts()
{
    LobbyMenuFacts f;
    f.club_count = g_lobby_service_club_count;
    f.money_access = g_lobby_money_access;
    f.is_service_club = service_club;
    f.club_titles = g_lobby_club_titles[1];
    f.club_tables = g_lobby_room_tables + LOBBY_ROOM_FIRST_CLUB;
    f.club_people = g_lobby_room_people + LOBBY_ROOM_FIRST_CLUB;
    f.noroom_tables = g_lobby_noroom_tables;
    f.noroom_people = g_lobby_noroom_people;
    f.rooms_tables = g_lobby_rooms_tables_total;
    f.rooms_people = g_lobby_rooms_people_total;
    f.other_club_tables = g_lobby_other_club_tables;
    f.other_club_people = g_lobby_other_club_people;
    f.tourney_tables = g_lobby_tourney_tables;
    f.tourney_people = g_lobby_pairs_people;
    f.team_match_tables = g_lobby_team_match_tables;
    f.team_match_people = g_lobby_team_match_people;
    f.money_tables = g_lobby_money_tables;
    f.money_people = g_lobby_money_people;
    f.broadcast_tables = g_lobby_broadcast_table_count;
    f.lecture_live = g_lobby_lecture_live;
    return f;
}

// A menu row's first column: its catalogue text (with {1} filled) or its text.
void menu_row_text(const LobbyMenuRow &r, char *out, int size)
{
    if (!r.arg_key[0]) {
        resolve(r.text, r.is_key, out, size);
        return;
    }
    char format[200], arg[100];
    // Both the row's text and its argument are catalogue keys here, so both are resolved before
    // one is put into the other.
    resolve(r.text, 1, format, (int)sizeof format);
    resolve(r.arg_key, 1, arg, (int)sizeof arg);
    lang_format1(format, out, size, arg);
}

// A column's text 5 pixels from its left, or centred when it fits.
void draw_menu_column(HDC dc, const char *text, int left, int top, int right, int bottom, int inset,
                      int centred)
{
    RECT t{left + inset, top, right, bottom};
    UINT flags = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    if (centred) {
        SIZE size{};
        GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
        // Centring asks only that the text is narrower than the column, without the 40 spare
        // pixels draw_box_text wants, so short numbers are centred in narrow columns too. A text
        // that does not fit starts at the inset.
        if (size.cx < right - left) {
            t.left = left;
            flags |= DT_CENTER;
        }
    }
    DrawTextA(dc, text, -1, &t, flags);
}

// The hint of a list row: one line in a TOOLTIP rounded rectangle from 21
// pixels above the row's top to 1 above it, 12 pixels wider than its text,
// from x `left`, or (left below 0) ending at `right_end`; reported to the
// table window. Not drawn while a hover delay runs.
void draw_row_hint(HDC dc, const char *hint, int left, int right_end, int row_top)
{
    if (hint && hint[0] && !lobby_hint_delayed())
        lobby_draw_hint_box(dc, hint, left, right_end, row_top - 21, row_top - 1, 12);
}

// The rows of "Play Bridge!" (view 14) and "Explore Bridge!" (view 15),
// each in its area colour (or the mouse colours), with the hint of the
// hovered or pressed row drawn last.
void paint_menu_rows(HDC dc, const LobbyListState &s, const Pane &p, const int *lefts,
                     const int *rights, int columns)
{
    int height = p.row_height;
    HFONT font = p.font;
    // In the page layout the rows follow the list font setting, while the header keeps
    // p.row_height. The first row's top is therefore still worked out from p.row_height, and only
    // the rows themselves use `height`.
    if (s.page_layout) {
        height = g_cfg_small_list_font ? 20 : 25;
        font = g_cfg_small_list_font ? g_tbl_font_text : g_tbl_font_list;
    }
    const LobbyMenuFacts f = menu_facts();
    LobbyListMouse m;
    m.hover_row = g_lobby_row_hover;
    m.pressed_row = g_lobby_row_pressed;
    int max_rows = lobby_list_visible_rows();
    if (max_rows > LOBBY_ROW_SLOTS)
        max_rows = LOBBY_ROW_SLOTS;
    const int grid_bottom = s.page_layout ? lobby_user_grid_bottom() : 0;
    const int saved = SaveDC(dc);
    SelectObject(dc, font);
    SelectObject(dc, g_cfg_pen_border);
    SetBkMode(dc, TRANSPARENT);
    g_lobby_row_count = 0;
    int hint_row = -1;
    // A copy of the row, because r ends with its loop pass and the hint is drawn after the loop.
    LobbyMenuRow hint_of{};
    int top = p.top + p.row_height - 1;
    for (int row = 0; row < max_rows; row++) {
        LobbyMenuRow r;
        // The model says when the list is at its end, so no total is needed; the top row only
        // shifts the index that is asked for.
        if (!lobby_menu_row(s.view, f, g_lobby_list_top_row + row, &r))
            break;
        if (s.page_layout && top > grid_bottom)
            break;
        const int bottom = top + height;
        const LobbyColour state = lobby_menu_row_state_colour(m, row);
        // An area outside the colour table falls back to entry 0 before it is used as an index.
        const int a = r.area >= 0 && r.area < CFG_AREA_COUNT ? r.area : 0;
        // A brush is created only for a row without a mouse colour, and its owner object lives for
        // just one pass of the loop.
        GdiObject<HBRUSH> area(state == LOBBY_COLOUR_NONE ? CreateSolidBrush(g_cfg_area_bg[a]) : nullptr);
        if (state != LOBBY_COLOUR_NONE) {
            lobby_select_colour(dc, state);
        } else {
            SelectObject(dc, area.get());
            SetTextColor(dc, g_cfg_area_fg[a]);
        }
        Rectangle(dc, p.left, top, p.last_right, bottom);
        // Takes the area brush out of the DC before its owner goes out of scope at the end of this
        // pass; a brush should not be deleted while it is still selected.
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        // The icon at the row's left; the service has no club picture.
        if (r.icon == LOBBY_MENU_ICON_DOLLAR && g_app_bmp_dollar) {
            PaintMemoryDc pic(dc, g_app_bmp_dollar);
            BitBlt(dc, p.left + 1, top + (height - 25) / 2, 25, 25, pic.get(), 0, 0, SRCCOPY);
        }
        char text[200];
        menu_row_text(r, text, (int)sizeof text);
        // In view 14 the icon's space is left free in each row, with or without an icon, so the
        // texts line up.
        const int inset = LOBBY_MENU_TEXT_INSET + (s.view == 14 ? LOBBY_MENU_ICON_INSET : 0);
        draw_menu_column(dc, text, lefts[0], top, rights[0], bottom, inset, 0);
        if (r.counts) {
            const int values[2] = {r.tables, r.people};
            // The column check keeps a header with fewer than three columns from reading edges
            // that were not filled in.
            for (int c = 1; c <= 2 && c < columns; c++) {
                char number[16];
                std::snprintf(number, sizeof number, "%d", values[c - 1]);
                draw_menu_column(dc, number, lefts[c], top, rights[c], bottom, LOBBY_MENU_TEXT_INSET,
                                 1);
            }
        }
        if (r.button[0]) {
            char caption[200];
            resolve(r.button, 1, caption, (int)sizeof caption);
            SIZE size{};
            GetTextExtentPoint32A(dc, caption, (int)strlen(caption), &size);
            // The button changes brush and text colour, so its row state is saved and restored
            // around it. The button is its caption's width plus 10 and stands against the row's
            // right end.
            const int saved_row = SaveDC(dc);
            lobby_select_colour(dc, LOBBY_COLOUR_BUTTON);
            Rectangle(dc, p.last_right - size.cx - 10, top, p.last_right, bottom);
            RECT b{p.last_right - size.cx - 10, top, p.last_right, bottom};
            DrawTextA(dc, caption, -1, &b, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
            RestoreDC(dc, saved_row);
        }
        LobbyRect rr{p.left, top, p.last_right, s.classic_view ? bottom : bottom - 1};
        if (s.page_layout && rr.bottom > grid_bottom)
            rr.bottom = grid_bottom;
        g_lobby_row_rects[row] = rr;
        // Rows here are menu entries and not tables. The table entry is cleared so the mouse code
        // does not find a table that another view left in the same slot.
        g_lobby_row_rooms[row] = s.view == 14 ? r.club : -1;
        g_lobby_row_tables[row] = nullptr;
        g_lobby_row_count = row + 1;
        if (state != LOBBY_COLOUR_NONE) {
            hint_row = row;
            hint_of = r;
        }
        top = bottom - 1;
    }
    // Restored before the hint is drawn, so the hint starts from the caller's settings and lies
    // above the finished rows.
    RestoreDC(dc, saved);
    if (hint_row < 0 || !hint_of.hint[0])
        return;
    char hint[200];
    resolve(hint_of.hint, 1, hint, (int)sizeof hint);
    draw_row_hint(dc, hint, -1, p.right - 5, g_lobby_row_rects[hint_row].top);
}

// ---- the server lists: broadcasts, double-dummy deals, rooms or clubs and
// money rooms -------------------------------------------------------------

// The facts of the rooms list (view 10): rooms, or clubs in club mode.
LobbyRoomFacts room_facts()
{
    LobbyRoomFacts f;
    // The mode is the list index plus 2: rooms use list 0 and clubs list 1. The count arrays hold
    // the two lists one after the other, hence the offset of list * SRV_CLUBS_PER_LIST.
    f.mode = g_lobby_club_list_mode == LOBBY_CLUB_LIST_CLUBS ? 3 : 2;
    const int list = f.mode - 2;
    f.names = g_srv_room_names[list];
    f.titles = g_lobby_club_titles[list];
    f.tables = g_lobby_room_tables + list * SRV_CLUBS_PER_LIST;
    f.people = g_lobby_room_people + list * SRV_CLUBS_PER_LIST;
    f.is_service_club = service_club;
    return f;
}

// Joins a row's display data with the program records behind it, so that painting and the mouse
// records use the same collected row. The pointers are borrowed from the lobby's own lists.
struct ServerListRow {
    LobbyServerRow row;
    TableRecord *table = nullptr;
    MoneyRoom *money_room = nullptr;
};

int is_broadcast_list(const LobbyListState &s)
{
    return s.view == 3 || s.view == -4;
}

// The rows of the view from list position `first`, at most max.
int collect_server_rows(const LobbyListState &s, int first, int max, ServerListRow *out)
{
    // n counts the rows written and `first` the list position, and the two part ways when an entry
    // is skipped. Each branch stops at `max`, so the caller's array has to hold at least that
    // many.
    int n = 0;
    if (first < 0)
        first = 0;
    if (is_broadcast_list(s)) {
        int channels[LOBBY_CHANNELS];
        const int listed = lobby_listed_channels(s.own_staff, channels);
        for (int position = first; n < max; position++) {
            if (position < listed) {
                TableRecord *t = g_lobby_channel_tables[channels[position]];
                const int host = t ? t->host : 0;
                // The host number is checked against the array's range first, so a channel without
                // a table, whose host is 0, counts as not hidden.
                const int hidden = host > 0 && host < SRV_PLAYER_COUNT && g_srv_player_invisible[host];
                lobby_channel_row(channels[position], hidden, &out[n].row);
                out[n++].table = t;
                continue;
            }
            const int line = position - listed;
            // Bounded by both the number of lines received and the capacity of the array,
            // whichever is smaller.
            if (line >= g_srv_broadcast_line_count || line >= LOBBY_LINE_LIST_MAX)
                break;
            lobby_broadcast_line_row(g_srv_broadcast_lines[line], LOBBY_LINE_SIZE, &out[n++].row);
        }
    } else if (s.view == 9) {
        for (int position = first;
             n < max && position < g_lobby_line_list_count && position < LOBBY_LINE_LIST_MAX;
             position++) {
            const int line = g_lobby_second_list_order[position];
            // An order entry that points outside the list is passed over without using up a row,
            // so the next valid one takes its place.
            if (line < 0 || line >= LOBBY_LINE_LIST_MAX)
                continue;
            lobby_double_dummy_row(g_srv_second_list[line], LOBBY_LINE_SIZE, &out[n++].row);
        }
    } else if (s.view == 10) {
        const LobbyRoomFacts f = room_facts();
        int rooms[LOBBY_ROW_SLOTS];
        const int count = lobby_listed_rooms(f, first, max < LOBBY_ROW_SLOTS ? max : LOBBY_ROW_SLOTS, rooms);
        for (int i = 0; i < count; i++)
            lobby_room_row(f, rooms[i], &out[n++].row);
    } else if (s.view == 17) {
        MoneyRoom *room = g_lobby_money_rooms_first;
        // The rooms form a linked list, so the scroll position is reached by walking. If the list
        // is shorter than that, room becomes null and no row is added.
        for (int skip = 0; room && skip < first; skip++)
            room = room->next;
        for (; room && n < max; room = room->next) {
            lobby_money_room_row(room, &out[n].row);
            out[n++].money_room = room;
        }
    }
    return n;
}

// A column's text: its catalogue text or text, and " - " with the suffix's.
void server_column_text(const LobbyServerColumn &c, char *out, int size)
{
    resolve(c.text.text, c.text.is_key, out, size);
    if (!c.suffix_key[0])
        return;
    char suffix[100];
    resolve(c.suffix_key, 1, suffix, (int)sizeof suffix);
    const size_t used = strlen(out);
    // The first text is already terminated inside the buffer, so at least one byte is left. A
    // suffix that does not fit is cut.
    std::snprintf(out + used, (size_t)size - used, " - %s", suffix);
}

// Joins the hint's parts without separators of its own. Once the buffer is full, the remaining
// parts add only a terminator where one already stands.
void server_hint_text(const LobbyServerRow &r, char *out, int size)
{
    out[0] = 0;
    for (int i = 0; i < r.hint_count; i++) {
        char part[200];
        resolve(r.hint[i].text, r.hint[i].is_key, part, (int)sizeof part);
        const size_t used = strlen(out);
        std::snprintf(out + used, (size_t)size - used, "%s", part);
    }
}

// The pointer's x in the main window's client area, -1 unknown.
int pointer_x()
{
    // Asks for the pointer's position at this moment instead of the one stored with the last mouse
    // message. The callers compare it with half a width, so the -1 for unknown counts as the left
    // half.
    POINT pt{};
    if (!g_tbl_main_window || !GetCursorPos(&pt) || !ScreenToClient(g_tbl_main_window, &pt))
        return -1;
    return pt.x;
}

// The profile box of a hovered room or club that has a description: a
// title bar with its title, the description, and its second text at the
// bottom.
void paint_room_profile(HDC dc, const LobbyListState &s, const Pane &p, int row, int k)
{
    const int list = g_lobby_club_list_mode == LOBBY_CLUB_LIST_CLUBS ? 1 : 0;
    const char *description = g_lobby_club_text1[list][k];
    if (!description || !description[0])
        return;
    RECT client{};
    GetClientRect(g_tbl_main_window, &client);
    const int bar = list_bar_shown() ? app_system_metrics(SM_CXVSCROLL) : 0;
    int left, right;
    if (s.classic_view) {
        right = p.right - 5 - bar;
        left = right - 370;
    } else if (pointer_x() > p.right / 2) {
        left = 5;
        right = 390;
    } else {
        right = p.right - 5;
        left = right - 385;
    }
    int top = 5;
    const int large = g_tbl_maximized || g_cfg_wide_client == 1;
    // In the classic view the first seven rows push the box down to 295 or 205, which leaves the
    // upper rows in sight; for later rows it stays at 5. Outside the classic view a small window
    // has it at 205 and a large one at 5.
    if (s.classic_view && row < 7)
        top = large ? 295 : 205;
    else if (!s.classic_view && !large)
        top = 205;
    const int bottom = top + 250;
    const int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, g_cfg_pen_border);
    lobby_select_colour(dc, LOBBY_COLOUR_PROFILE);
    Rectangle(dc, left, top, right, bottom);
    g_lobby_world.show_profile_window(left, top, right - left, bottom - top);
    lobby_select_colour(dc, LOBBY_COLOUR_TOOLTIP);
    Rectangle(dc, left, top, right, top + 22);
    SelectObject(dc, g_tbl_font_text);
    const char *title = g_lobby_club_titles[list][k];
    RECT bar_rect{left + 5, top, right - 5, top + 22};
    // The title is drawn by a bounded length, so a title that fills its field without a terminator
    // is not read past its end.
    DrawTextA(dc, title, (int)strnlen(title, SRV_CLUB_TITLE_SIZE), &bar_rect,
              DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    const char *second = g_lobby_club_text2[list][k];
    const int has_second = second && second[0];
    SetTextColor(dc, lobby_colour_text(LOBBY_COLOUR_PROFILE));
    // The description gives up 30 pixels at the bottom when the second text has its own box there,
    // and otherwise only a margin of 5.
    RECT text{left + 5, top + 25, right - 5, bottom - (has_second ? 30 : 5)};
    DrawTextA(dc, description, -1, &text, DT_WORDBREAK | DT_NOPREFIX);
    if (has_second) {
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        RoundRect(dc, left + 5, bottom - 27, right - 5, bottom - 5, 8, 8);
        // That box is filled white whatever the profile colours are, so its text is set to black
        // to stay readable.
        SetTextColor(dc, RGB(0, 0, 0));
        RECT r{left + 10, bottom - 27, right - 10, bottom - 5};
        DrawTextA(dc, second, -1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    RestoreDC(dc, saved);
}

// The rows of views 3, 9, 10 and 17 and of a broadcast operator's tables
// tab, each column in the row's colour with its text, the hovered row's
// hint, then the hovered broadcast's box or room's profile.
int paint_server_rows(HDC dc, const LobbyListState &s, const Pane &p, const int *lefts,
                      const int *rights, int columns)
{
    int height = 25;
    HFONT font = g_tbl_font_list;
    if (s.page_layout && g_cfg_small_list_font) {
        height = 20;
        font = g_tbl_font_text;
    } else if (s.view == -4) {
        // At a table the rows are 20 high with the pane's font. The small list font setting
        // applies to the page layout only.
        height = 20;
        font = p.font;
    }
    int max_rows = s.view == -4 ? 5 : lobby_list_visible_rows();
    if (max_rows > LOBBY_ROW_SLOTS)
        max_rows = LOBBY_ROW_SLOTS;
    if (max_rows < 0)
        max_rows = 0;
    if (columns > LOBBY_SERVER_COLUMNS)
        columns = LOBBY_SERVER_COLUMNS;
    static ServerListRow rows[LOBBY_ROW_SLOTS];
    const int count = collect_server_rows(s, g_lobby_list_top_row, max_rows, rows);
    const int grid_bottom = s.page_layout ? lobby_user_grid_bottom() : 0;
    LobbyListMouse m;
    m.hover_row = g_lobby_row_hover;
    m.pressed_row = g_lobby_row_pressed;
    const int saved = SaveDC(dc);
    SelectObject(dc, font);
    SelectObject(dc, g_cfg_pen_border);
    SetBkMode(dc, TRANSPARENT);
    HBRUSH green = s.classic_view ? g_tbl_green_brush : g_tbl_light_green_brush;
    g_lobby_row_count = 0;
    int hint_row = -1;
    int top = p.top + p.row_height - 1;
    for (int row = 0; row < count; row++) {
        if (s.page_layout && top > grid_bottom)
            break;
        const LobbyServerRow &r = rows[row].row;
        const int bottom = top + height;
        const LobbyColour colour = lobby_server_row_colour(m, row, r.channel > 0);
        for (int c = 0; c < columns; c++) {
            // The brush is chosen again for each column, because a white first column leaves the
            // white brush selected and the rest of the row would take it over.
            if (colour == LOBBY_COLOUR_NONE) {
                SelectObject(dc, green ? green : GetStockObject(WHITE_BRUSH));
                SetTextColor(dc, RGB(0, 0, 0));
            } else {
                lobby_select_colour(dc, colour);
            }
            Rectangle(dc, lefts[c], top, rights[c], bottom);
            if (c == 0 && r.white_first) {
                SelectObject(dc, GetStockObject(WHITE_BRUSH));
                Rectangle(dc, lefts[c], top, rights[c], bottom);
            }
            int inset = LOBBY_SERVER_TEXT_INSET;
            if (c == 0 && s.view == 17) {
                lobby_draw_marker(dc, "TRANSDOLLARR", lefts[c] + 2, top + (height - 24) / 2);
                // The wider inset applies whether or not the marker could be drawn, so the money
                // rooms' names stay in one line.
                inset = LOBBY_MONEY_MARKER_INSET;
            }
            char text[LOBBY_SERVER_TEXT_SIZE + 100];
            server_column_text(r.column[c], text, (int)sizeof text);
            if (text[0])
                draw_menu_column(dc, text, lefts[c], top, rights[c], bottom, inset,
                                 r.column[c].centred);
        }
        LobbyRect rr{p.left, top, p.last_right, s.classic_view ? bottom : bottom - 1};
        if (s.page_layout && rr.bottom > grid_bottom)
            rr.bottom = grid_bottom;
        g_lobby_row_rects[row] = rr;
        g_lobby_row_tables[row] = rows[row].table;
        g_lobby_row_hosts[row] = rows[row].table ? rows[row].table->host : 0;
        g_lobby_row_rooms[row] = r.room;
        g_lobby_row_money_rooms[row] = rows[row].money_room;
        g_lobby_row_count = row + 1;
        if (colour == LOBBY_COLOUR_MOUSE_DOWN || colour == LOBBY_COLOUR_MOUSE_OVER)
            hint_row = row;
        top = bottom - 1;
    }
    // The list's own settings end here. The hint and the boxes below are drawn afterwards, on top
    // of the rows.
    RestoreDC(dc, saved);
    if (hint_row < 0)
        return g_lobby_row_count;
    const LobbyServerRow &hovered = rows[hint_row].row;
    if (s.view != -4) {
        char hint[400];
        server_hint_text(hovered, hint, (int)sizeof hint);
        RECT client{};
        GetClientRect(g_tbl_main_window, &client);
        // For a pointer in the right half the room's profile box takes x 5 to 390, so the hint
        // starts just past it at 395.
        const int left =
            s.view == 10 && !s.classic_view && pointer_x() > client.right / 2 ? 395 : 5;
        draw_row_hint(dc, hint, left, 0, g_lobby_row_rects[hint_row].top);
    }
    // A pressed row can supply the hint as well, but the large boxes appear only for the row
    // really hovered. They come last and so lie over the hint.
    if (s.view == 3 && hovered.channel > 0 && hint_row == g_lobby_row_hover)
        lobby_paint_broadcast_box(dc, hovered.channel);
    if (s.view == 10 && hovered.room >= 0 && hint_row == g_lobby_row_hover)
        paint_room_profile(dc, s, p, hint_row, hovered.room);
    return g_lobby_row_count;
}

// The lecture page (view 4): the lecture's lines centred in a box between
// y 80 and 30 pixels above the lower pane, 50 pixels a line.
void paint_lecture_page(HDC dc)
{
    // Each text goes to the model together with its field's size, so the model can bound its
    // reading when a field is full.
    LobbyLectureFacts f;
    f.title = g_srv_lecture_title;
    f.title_size = sizeof g_srv_lecture_title;
    f.name = g_srv_lecture_name;
    f.name_size = sizeof g_srv_lecture_name;
    f.host = g_srv_lecture_host;
    f.host_size = sizeof g_srv_lecture_host;
    f.text = g_srv_lecture_text;
    f.text_size = sizeof g_srv_lecture_text;
    f.audience = g_srv_lecture_audience;
    f.live = g_lobby_lecture_live;
    LobbyLectureLine lines[LOBBY_LECTURE_LINES];
    const int n = lobby_lecture_lines(f, lines);
    char texts[LOBBY_LECTURE_LINES][LOBBY_LECTURE_LINE_SIZE];
    const int saved = SaveDC(dc);
    SelectObject(dc, g_tbl_font_chat);
    int widest = 0;
    // The first pass builds and measures the texts, because the box's width depends on the widest
    // one and the box must be drawn before them.
    for (int i = 0; i < n; i++) {
        char format[LOBBY_LECTURE_LINE_SIZE], label[LOBBY_LECTURE_LINE_SIZE];
        resolve(lines[i].key, 1, format, (int)sizeof format);
        lang_format1(format, label, (int)sizeof label, lines[i].arg);
        if (lines[i].has_tail)
            std::snprintf(texts[i], sizeof texts[i], "%s %s", label, lines[i].tail);
        else
            std::snprintf(texts[i], sizeof texts[i], "%s", label);
        SIZE size{};
        GetTextExtentPoint32A(dc, texts[i], (int)strlen(texts[i]), &size);
        if (size.cx > widest)
            widest = size.cx;
    }
    RECT client{};
    GetClientRect(g_tbl_main_window, &client);
    const int area_top = 80, area_bottom = lobby_lower_pane_top() - 30;
    const int width = widest + 50, height = 50 * n;
    const int left = (client.right - width) / 2;
    // Example: with the lower pane at 300 the area runs from 80 to 270. Three lines need 150, so
    // the first line's middle is at 80 + 20 + 25 = 125 and the box goes from 100 to 250, 20 pixels
    // from either end.
    const int first_line = area_top + (area_bottom - area_top - height) / 2 + 25;
    const int box_top = first_line - 25;
    SelectObject(dc, g_cfg_brush_auction ? g_cfg_brush_auction : GetStockObject(WHITE_BRUSH));
    SelectObject(dc, g_cfg_pen_border_wide);
    Rectangle(dc, left, box_top, left + width, box_top + height);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, g_cfg_fg_auction);
    for (int i = 0; i < n; i++) {
        RECT r{left, box_top + 50 * i, left + width, box_top + 50 * (i + 1)};
        DrawTextA(dc, texts[i], -1, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    }
    RestoreDC(dc, saved);
    // Selected after the restore, so these two stay in the caller's DC when the function returns.
    SelectObject(dc, g_cfg_pen_border);
    SelectObject(dc, g_tbl_font_list);
}

// The text page: the list has no rows to show.
void paint_text_page(HDC dc, const LobbyListState &s, int page_layout)
{
    // Chooses up to three catalogue texts and their spacing by view. A view without such a text
    // returns before the row count or the DC is touched.
    const char *keys[3] = {};
    int gap = 20;
    if (s.view == 1) {
        // A room code outside the table, such as -1 for no room, uses the count of tables without
        // a room.
        int tables = s.current_room >= 0 && s.current_room < LOBBY_ROOM_CODES
                         ? g_lobby_room_tables[s.current_room]
                         : g_lobby_noroom_tables;
        if (s.money_room)
            keys[0] = "AP025";
        else {
            // This page appears when no row was painted, which can also happen while the room does
            // have tables; the two situations get different texts.
            keys[0] = tables ? "AE329" : "AE330";
            keys[1] = tables ? "AE327" : "AE328";
        }
    } else if (s.view == 6) {
        keys[0] = "AE302";
        keys[1] = "AE303";
        gap = 40;
    } else if (s.view == 3) {
        keys[0] = "AE300";
        keys[1] = "AG322";
        keys[2] = "AE301";
        gap = 15;
    } else if (s.view == 7) {
        keys[0] = "AE304";
    } else if (s.view == 12) {
        const int team = g_lobby_tourney_list_mode == 2;
        const int known = team ? g_trn_team_matches_running + g_trn_team_matches_waiting
                               : g_trn_tourneys_running + g_trn_tourneys_waiting;
        keys[0] = known > 0 ? "C2007" : "AE314";
    } else {
        return;
    }
    // -1 marks a page of text, as distinct from 0 for a list without rows.
    g_lobby_row_count = -1;
    RECT client{};
    GetClientRect(g_tbl_main_window, &client);
    int y = s.classic_view ? 140 : lobby_user_grid_top() + 50;
    SetTextColor(dc, lobby_colour_text(LOBBY_COLOUR_SPACE));
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ old = SelectObject(dc, page_layout ? g_tbl_font_text : g_paint_font_bold);
    for (const char *key : keys) {
        if (!key)
            continue;
        char text[400];
        resolve(key, 1, text, (int)sizeof text);
        if (std::strcmp(key, "AE314") == 0) { // no tournament (team match) at all
            char format[400], what[100];
            // The text is copied out first, because the filled-in result is written back into the
            // same buffer. The format takes two words, and both are the same one: tournament or
            // team match.
            std::snprintf(format, sizeof format, "%s", text);
            resolve(s.view == 12 && g_lobby_tourney_list_mode == 2 ? "AC014" : "AC013", 1, what,
                    (int)sizeof what);
            lang_format2(format, text, (int)sizeof text, what, what);
        }
        RECT r{page_layout ? 5 : client.left, y,
               page_layout ? lobby_user_grid_left() - 5 : client.right, client.bottom};
        UINT flags = page_layout ? DT_WORDBREAK | DT_NOPREFIX : DT_SINGLELINE | DT_CENTER | DT_NOPREFIX;
        RECT measure = r;
        // Measures with a copy, since DT_CALCRECT changes the rectangle it is given. The height
        // returned covers all the wrapped lines in the page layout, so the next text starts below
        // them.
        int h = DrawTextA(dc, text, -1, &measure, flags | DT_CALCRECT);
        DrawTextA(dc, text, -1, &r, flags);
        y += h + gap;
    }
    SelectObject(dc, old);
}

// The page of the user's tournament while it does not run: its state and
// start time, its entries and what the user may do, one line under the
// other 5 pixels apart, as the text page draws them.
int paint_tourney_page_text(HDC dc, const LobbyListState &s, int page_layout)
{
    // Draws the lines the model makes of these facts and returns the y below the last one with its
    // gap. paint_pieces hands that value to paint_tourney_card, so the texts have to be painted
    // first.
    LobbyTourneyPageFacts f;
    f.tourney = g_srv_current_tourney;
    f.registered = f.tourney && f.tourney->my_state == 2;
    f.directs = trn_tourney_director_rights(f.tourney);
    f.staff = s.own_staff;
    f.flagged = lobby_current_tourney_flagged();
    f.money_access = g_lobby_money_access;
    char lines[LOBBY_TOURNEY_PAGE_LINES][LOBBY_TOURNEY_LINE_SIZE];
    const int n = lobby_tourney_page_lines(f, lines, LOBBY_TOURNEY_PAGE_LINES);
    g_lobby_row_count = -1;
    RECT client{};
    GetClientRect(g_tbl_main_window, &client);
    const int roomy = g_cfg_small_lobby_font || g_cfg_wide_client == 1 || g_tbl_maximized;
    int y = s.classic_view ? 47 : lobby_user_grid_top() + (roomy ? 5 : 2);
    SetTextColor(dc, lobby_colour_text(LOBBY_COLOUR_SPACE));
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ old = SelectObject(dc, page_layout ? g_tbl_font_text : g_paint_font_bold);
    for (int i = 0; i < n; i++) {
        RECT r{page_layout ? 5 : client.left, y,
               page_layout ? lobby_user_grid_left() - 5 : client.right, client.bottom};
        UINT flags = page_layout ? DT_WORDBREAK | DT_NOPREFIX : DT_SINGLELINE | DT_CENTER | DT_NOPREFIX;
        RECT measure = r;
        const int h = DrawTextA(dc, lines[i], -1, &measure, flags | DT_CALCRECT);
        DrawTextA(dc, lines[i], -1, &r, flags);
        y += h + 5;
    }
    SelectObject(dc, old);
    return y;
}

// A card line: a catalogue text, with a number put in when given.
std::string card_text(const char *key, const char *arg = nullptr)
{
    // A missing argument becomes an empty string, so a text without a number goes through the same
    // formatting call as one with it.
    char format[300], out[400];
    resolve(key, 1, format, (int)sizeof format);
    lang_format1(format, out, (int)sizeof out, arg ? arg : "");
    return out;
}

std::string card_number(const char *key, int n)
{
    return card_text(key, std::to_string(n).c_str());
}

// The tournament card under the page's lines (texts_bottom): what the
// tournament is, its rules and its fee, in a framed box with a title bar in
// the colour of its list row.
void paint_tourney_card(HDC dc, int texts_bottom, int page_layout)
{
    const TourneyRecord *t = g_srv_current_tourney;
    if (!t)
        return;
    RECT client{};
    GetClientRect(g_tbl_main_window, &client);
    const int pane = page_layout ? lobby_user_grid_left() : client.right;
    // The card is the pane less 10, up to 605. A pane of 600 gives 590 at x 5, and one of 800
    // gives 605 at x 97.
    int width = pane - 10;
    if (width > 605)
        width = 605;
    if (width <= 0)
        return;
    const int x = (pane - width) / 2, height = 221;
    int top = texts_bottom + 5;
    if (!g_cfg_classic_view) {
        int limit = lobby_user_grid_bottom() - 5;
        // Outside the classic view the card must end above the user grid's bottom; beyond run
        // state 1 it leaves 70 pixels more, or 130 in a small window. With the texts ending at 200
        // and a limit of 395, a top of 205 would end at 426, so the card moves up to 174. The
        // limit takes precedence over texts_bottom.
        if (t->run_state > 1)
            limit -= 70 + (!g_tbl_maximized && g_cfg_wide_client != 1 ? 60 : 0);
        if (top + height > limit)
            top = limit - height;
    }
    const int bottom = top + height, right = x + width;
    const int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, g_cfg_pen_border_wide);
    lobby_select_colour(dc, LOBBY_COLOUR_PROFILE);
    RoundRect(dc, x, top, right, bottom, 8, 8);
    // The title bar in the colour of the tournament's list row.
    SelectObject(dc, g_cfg_pen_border);
    // Drawn after the rounded frame so that it lies over the frame's top. The two zeros ask for
    // the row's colour outside any hover or press.
    lobby_select_colour(dc, lobby_tourney_row_colour(t, 0, 0));
    Rectangle(dc, x, top, right, top + 20);
    SelectObject(dc, g_tbl_font_text);
    char title[sizeof t->name + 1];
    std::snprintf(title, sizeof title, "%.*s", (int)sizeof t->name - 1, t->name);
    SIZE size{};
    GetTextExtentPoint32A(dc, title, (int)strlen(title), &size);
    RECT bar{x + 5, top, right - 5, top + 20};
    // A title wider than the bar is set from the left, so that its beginning stays visible and not
    // its middle.
    DrawTextA(dc, title, -1, &bar,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (size.cx < width - 10 ? DT_CENTER : 0));

    // The lines of what the tournament is.
    SetTextColor(dc, lobby_colour_text(LOBBY_COLOUR_PROFILE));
    const int team = t->kind == 2;
    // An empty flags text and "0" both mean no flags. The lines on undo, clock and boards are
    // shown only in that case.
    const int no_flags = !t->flags[0] || std::strcmp(t->flags, "0") == 0;
    std::vector<std::string> lines;
    lines.push_back(card_text("AB304") + ": " + std::string(t->host, strnlen(t->host, sizeof t->host)));
    std::string kind = t->kind >= 0 && t->kind <= 2 ? g_cfg_event_form_names[t->kind] : "";
    // Survivor is tested first, so a tournament with both marks is labelled by that one alone.
    if (t->survivor)
        kind += " (" + card_text("AC348") + ")";
    else if (t->swiss)
        kind += " (" + card_text("AC347") + ")";
    lines.push_back(card_text("AC270") + ": " + kind);
    lines.push_back(card_text("AC350") + ": " +
                    (t->scoring >= 0 && t->scoring <= 7 ? g_cfg_scoring_names[t->scoring] : ""));
    if (no_flags) {
        lines.push_back(card_text(t->undo_allowed ? "AC275" : "AC276"));
        if (!team && width > 290)
            lines.push_back(card_text(t->clocked ? "AC273" : "AC274"));
        lines.push_back(card_number("AC271", t->boards));
        // The division is guarded against zero boards per round; 24 boards at 3 a round give 8.
        // Team matches and cards of 290 pixels or less go without this line.
        if (!team && width > 290 && t->boards_per_round != 0)
            lines.push_back(card_number("AC272", t->boards / t->boards_per_round));
    }
    // The most lines possible are 3 plus 4, which puts the separator at top + 22 + 7 * 18 = top +
    // 148 and leaves 73 of the card's 221 pixels below it.
    int y = top + 22;
    for (const std::string &line : lines) {
        RECT r{x + 5, y, x + 5 + 300 < right - 5 ? x + 5 + 300 : right - 5, y + 18};
        DrawTextA(dc, line.c_str(), -1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        y += 18;
    }
    // The separator, and the right part's edge on a wide card.
    const int separator = y; // 18 pixels below the last line's top
    MoveToEx(dc, x, separator, nullptr);
    LineTo(dc, x + 298 < right ? x + 298 : right, separator);
    if (width > 320) {
        MoveToEx(dc, x + 298, top + 20, nullptr);
        LineTo(dc, x + 298, bottom);
    }
    y = separator + 4;
    // The fee is held as text in cents, so "250" stands for two dollars and fifty cents. An empty
    // text or "0" means no fee, and then y does not move and the next line takes this place.
    if (t->entry_fee[0] && std::strcmp(t->entry_fee, "0") != 0) {
        char cents[40];
        lobby_format_cents(std::atoi(t->entry_fee), cents, sizeof cents);
        lobby_draw_marker(dc, no_flags || lobby_tourney_flag_bit4(t) ? "TRANSDOLLARB" : "TRANSDOLLARR",
                    x + 2, y);
        const std::string fee = card_text("AC326", cents);
        RECT r{x + 30, y, x + 298, y + 25};
        DrawTextA(dc, fee.c_str(), -1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        y += 26;
    }
    if (t->text31[0]) {
        lobby_draw_marker(dc, "TRANSLOCK", x + 2, y);
        RECT r{x + 30, y, x + 298, y + 25};
        DrawTextA(dc, t->text31, (int)strnlen(t->text31, sizeof t->text31), &r,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    // What the tournament is about.
    const std::string about =
        card_text("AC333") + ": " +
        std::string(t->description, strnlen(t->description, sizeof t->description));
    // A team match has its description under the separator, ending 20 pixels above the card's
    // bottom. Others have it in the right part, which exists only on cards wider than 320; a
    // narrower card leaves it out.
    if (team) {
        RECT r{x + 5, separator + 4, x + 298, bottom - 20};
        DrawTextA(dc, about.c_str(), -1, &r, DT_WORDBREAK | DT_NOPREFIX);
    } else if (width > 320) {
        RECT r{x + 305, top + 22, x + 595 < right - 5 ? x + 595 : right - 5, bottom - 5};
        DrawTextA(dc, about.c_str(), -1, &r, DT_WORDBREAK | DT_NOPREFIX);
    }
    // The entries of a waiting tournament at the card's bottom.
    if (t->run_state == 0 && !team) {
        const std::string entries = card_number(t->kind == 0 ? "AC304" : "AC303", t->pair_count);
        RECT r{x + 5, bottom - 21, x + 298, bottom - 3};
        DrawTextA(dc, entries.c_str(), -1, &r, DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX);
    }
    RestoreDC(dc, saved);
}

} // namespace

namespace {

// The pane's pieces in their order; the chat bubble comes after them.
void paint_pieces(HDC dc, const LobbyListState &s, int page_layout)
{
    // Goes from the special pages to the ordinary lists, and a page that fills the pane returns
    // early. Every return after the SaveDC below has to restore the DC first. For the lists the
    // order is header, edges, then rows, since the rows use the edges paint_header fills in.
    const int v = s.view;
    if (v == 4)
        paint_lecture_page(dc);
    // These views have no list rows to go on with. The bubble's anchor is reset so that a place
    // left from another view is not used.
    if (v == 4 || v > 17) {
        g_lobby_bubble_anchor_x = g_lobby_bubble_anchor_y = -1;
        return;
    }
    int saved = SaveDC(dc);
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, g_cfg_pen_border);
    RECT client{};
    GetClientRect(g_tbl_main_window, &client);
    if (v == -4 && g_lobby_table_tab > 0) {
        // Clears the whole strip under the board, since a short or empty list would not cover what
        // the previous tab painted there.
        RECT strip{0, g_tbl_board_bottom, client.right, g_tbl_board_bottom + 115};
        FillRect(dc, &strip, lobby_colour_brush(LOBBY_COLOUR_SPACE));
    }
    if (page_layout) {
        int x = lobby_user_grid_left() - 1;
        MoveToEx(dc, x, lobby_user_grid_top(), nullptr);
        LineTo(dc, x, lobby_lower_pane_top());
    }
    if (v == 0 || page_layout || (v == -4 && g_lobby_table_tab == 1))
        lobby_paint_user_grid(dc);
    if (v == 8) {
        lobby_paint_chat_room_people(dc);
        RestoreDC(dc, saved);
        return;
    }
    // While the user's tournament is not running, its page replaces the table list. The texts come
    // first because the card is placed from where they end.
    if (v == 11 && !s.tourney_running && g_srv_current_tourney) {
        const int texts_bottom = paint_tourney_page_text(dc, s, page_layout);
        paint_tourney_card(dc, texts_bottom, page_layout);
        RestoreDC(dc, saved);
        return;
    }
    if (lobby_content_page_shown()) {
        const Pane p = header_pane(s, page_layout);
        const int bottom = page_layout ? lobby_user_grid_bottom() : lobby_lower_pane_top();
        lobby_paint_content_page(dc, p.left, p.top, p.last_right, bottom);
        RestoreDC(dc, saved);
        return;
    }
    LobbyHeader h;
    lobby_list_header(s, &h);
    Pane p = header_pane(s, page_layout);
    SelectObject(dc, p.font);
    // Filled by paint_header only, which is why each list painter that reads these arrays stands
    // inside the h.count test.
    int lefts[LOBBY_HEADER_COLUMNS], rights[LOBBY_HEADER_COLUMNS];
    const int operator_list = v == -4 && g_lobby_table_tab == LOBBY_TAB_TABLES && s.broadcast_operator;
    if (h.count > 0) {
        paint_header(dc, s, h, p, lefts, rights);
        if (v == 12 || (v == -4 && g_lobby_table_tab == LOBBY_TAB_TOURNEYS)) {
            int rows = lobby_paint_tourney_list(dc, p.top + p.row_height, p.left, p.right,
                                                p.last_right, lefts, rights, h.count);
            // An empty tournament list brings up the text page in view 12 only; in the tab at a
            // table the strip stays with its header.
            if (!rows && v == 12)
                paint_text_page(dc, s, page_layout);
        } else if (lobby_list_shows_tables(s)) {
            int rows = paint_table_rows(dc, s, h, p, lefts, rights);
            if (!rows)
                paint_text_page(dc, s, page_layout);
        } else if ((v == 14 || v == 15) && (s.classic_view || !lobby_current_page_exists())) {
            paint_menu_rows(dc, s, p, lefts, rights, h.count);
        } else if (v == 3 || v == 9 || v == 10 || v == 17 || operator_list) {
            const int rows = paint_server_rows(dc, s, p, lefts, rights, h.count);
            if (!rows && v == 3)
                paint_text_page(dc, s, page_layout);
        }
    }
    RestoreDC(dc, saved);
}

} // namespace

// Paints the whole pane: settles the layout, takes the state snapshot, paints the pieces and then
// the chat bubble. Nothing is drawn during the initial load.
void lobby_paint_list(HDC dc, int, int page_layout)
{
    if (!dc || g_srv_initial_load)
        return;
    // An active page layout overrides the caller's 0, but a 1 from the caller stands even when the
    // layout is not active. This must be settled before list_state, which stores the value.
    if (lobby_page_layout_active())
        page_layout = 1;
    g_lobby_cell_index = -1;
    const LobbyListState s = list_state(page_layout);
    paint_pieces(dc, s, page_layout);
    // The lobby's chat bubble last; at a table only while the table list
    // does not fill the pane.
    const int table_list = s.view == -4 && g_lobby_table_tab == LOBBY_TAB_TABLES;
    if (chat_bubble_text(0)[0] && !table_list)
        g_lobby_world.paint_seat_balloon(dc, -2);
}
