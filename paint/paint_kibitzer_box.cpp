// The kibitzer box: the facts gathered from the globals, the walk and the
// looks decided by paint_kibitzer_rules, and here the count, the rounded
// box, its lines, the paging buttons and the hint of a hovered name drawn.
#include "paint/paint_kibitzer_box.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/paint_dc.h"
#include "core/srv_state.h"
#include "lobby/lobby_hit.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_records.h"
#include "lobby/records/lobby_table_predicates.h"
#include "paint/paint_board_box.h"
#include "paint/paint_kibitzer_rules.h"
#include "paint/paint_profile_card.h"
#include "paint/paint_score.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_popups.h"

// Each paint first clears the records the mouse code reads, then draws the watchers' count, and
// goes on to the box only when the pointer, a press or an open menu calls for it. The layout comes
// back as a list of lines with codes and rectangles; the loop draws those lines, colours them and
// records each kept cell's code and player for the next click. Hover, press and menu state come in
// through globals, so one paint's records are what the following mouse event is tested against.
// The paging buttons and then the hint are drawn after the names.
int g_tbl_kibitz_pressed_player;

namespace {

enum { kTextSize = 100 }; // the box's texts are 99 characters at most

// One solid brush for one drawing, deleted after it.
class SolidBrush {
public:
    // Creation can fail and leave a null handle, so users of get() test it before selecting the
    // brush.
    explicit SolidBrush(COLORREF c) : brush_(CreateSolidBrush(c)) {}
    ~SolidBrush()
    {
        if (brush_)
            DeleteObject(brush_);
    }
    // Copying is barred because two owners would delete the same handle twice.
    SolidBrush(const SolidBrush &) = delete;
    SolidBrush &operator=(const SolidBrush &) = delete;
    HBRUSH get() const { return brush_; }

private:
    HBRUSH brush_;
};

// Falls back to a stock object when a configured brush is null. Callers don't own the result and
// must not delete it.
HGDIOBJ or_stock(HBRUSH b, int stock)
{
    return b ? (HGDIOBJ)b : GetStockObject(stock);
}

// The bottom lies above the top, so no point can fall inside.
const LobbyRect k_no_button = {0, -1, 0, -2};

std::string text_of(const char *key, const char *english)
{
    char text[kTextSize];
    // The English text goes in first, so it is what gets returned if the lookup leaves the buffer
    // as it is.
    snprintf(text, sizeof text, "%s", english);
    lang_text(key, text, sizeof text);
    return text;
}

std::string heading_text(int total)
{
    // One viewer has a catalogue text of its own, without a placeholder; other totals put their
    // number in for {1}.
    if (total == 1)
        return text_of("AF037", "1 viewer");
    char number[16], out[kTextSize] = "";
    snprintf(number, sizeof number, "%d", total);
    lang_format1(text_of("AF038", "{1} viewers").c_str(), out, sizeof out, number);
    return out;
}

std::string name_of(int p)
{
    const char *name = srv_player_name(p);
    // The length is bounded by the field size, so a name that fills its field without an ending
    // zero is not read past its end.
    return std::string(name, strnlen(name, SRV_NAME_SIZE));
}

// Measures with the font selected in dc at the time, so the box's font must be selected first. If
// the call fails, the width stays 0.
int text_width(HDC dc, const std::string &text)
{
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
    return size.cx;
}

// The range is checked before the status is read, so an own player number of 0 counts as not
// staff.
bool own_staff()
{
    const int me = g_net_own_player;
    return me > 0 && me < SRV_PLAYER_COUNT && g_srv_player_status[me] == 2;
}

// A client rectangle starts at 0, so its right edge is the width; without a main window the result
// is 0.
int client_width()
{
    RECT c = {0, 0, 0, 0};
    if (g_tbl_main_window)
        GetClientRect(g_tbl_main_window, &c);
    return c.right;
}

// The count below the board box, in the board box's colours; its strip
// reaches up to the box's corner
// so that the pointer passes from the one to the other without a gap.
void paint_count(HDC dc, int total)
{
    // With nobody watching, the strip keeps the empty rectangle set at the start of the paint, so
    // there is nothing to hover.
    if (total <= 0)
        return;
    const std::string text = heading_text(total);
    const int w = text_width(dc, text);
    // Below the board box and the score panel under it.
    const int above = g_paint_score_panel_bottom > g_paint_board_box.bottom ? g_paint_score_panel_bottom
                                                                            : (int)g_paint_board_box.bottom;
    const int left = KIBITZ_BOX_LEFT, top = above + 3;
    // The 12 extra pixels leave 6 on each side of the centred text: a text 60 wide gives a box
    // from 5 to 77.
    const RECT r = {left, top, left + w + 12, top + 18};
    // In the board box's colours, as a line added below it.
    SelectObject(dc, or_stock(g_cfg_brush_auction, WHITE_BRUSH));
    RoundRect(dc, r.left, r.top, r.right, r.bottom, 8, 8);
    SetTextColor(dc, RGB(0, 0, 0));
    RECT t = r;
    DrawTextA(dc, text.c_str(), (int)text.size(), &t, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The strip takes the wider of the count and the board box, so a long count text is still
    // covered to its end.
    const int right = r.right > g_paint_board_box.right ? r.right : (int)g_paint_board_box.right;
    g_lobby_kib_strip_rect = LobbyRect{0, 0, right, (int)r.bottom};
}

// The text is clipped to the line's rectangle, so a long name can't run into the next column.
// DT_NOPREFIX keeps an ampersand in a name as a plain character.
void draw_line(HDC dc, const KibitzLine &line, const std::string &text, COLORREF colour)
{
    SetTextColor(dc, colour);
    RECT r = {line.rect.left, line.rect.top, line.rect.right, line.rect.bottom};
    // UI language 12 is centred vertically and moved down, 2 pixels for the heading and 1 for
    // other lines. Only the copy r moves, so the recorded rectangle stays as laid out.
    if (g_cfg_ui_language == 12) {
        const int down = line.kind == KIBITZ_LINE_HEADING ? 2 : 1;
        r.top += down;
        r.bottom += down;
        DrawTextA(dc, text.c_str(), (int)text.size(), &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    } else {
        DrawTextA(dc, text.c_str(), (int)text.size(), &r, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
}

void paint_page_button(HDC dc, const LobbyRect &r, int button)
{
    const KibitzButtonLook look = paint_kibitz_button_look(button, g_lobby_kib_arrow_hover, g_lobby_kib_arrow_pressed);
    HGDIOBJ inner;
    COLORREF colour;
    // The two buttons differ in their inner brush for each look, while the triangle's colour
    // depends on the look alone.
    switch (look) {
    case KIBITZ_BUTTON_DOWN:
        inner = button == 1 ? or_stock(g_cfg_brush_mouse_down, GRAY_BRUSH) : or_stock(g_cfg_brush_auction, WHITE_BRUSH);
        colour = g_cfg_fg_mouse_down;
        break;
    case KIBITZ_BUTTON_OVER:
        inner = button == 1 ? or_stock(g_cfg_brush_mouse_over, LTGRAY_BRUSH) : GetStockObject(LTGRAY_BRUSH);
        colour = g_cfg_fg_mouse_over;
        break;
    default:
        inner = button == 1 ? or_stock(g_cfg_brush_button, BLACK_BRUSH) : or_stock(g_tbl_sky_blue_brush, LTGRAY_BRUSH);
        colour = g_cfg_fg_button;
        break;
    }
    // The white shape is drawn first and the coloured one 2 pixels inside it, which leaves a white
    // rim.
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    RoundRect(dc, r.left, r.top, r.right, r.bottom, 10, 10);
    SelectObject(dc, inner);
    RoundRect(dc, r.left + 2, r.top + 2, r.right - 2, r.bottom - 2, 10, 10);
    POINT tri[3];
    // Next points right, previous left. The layout makes buttons 35 pixels high, so the base runs
    // from top + 8 to top + 27 and the tip at top + 18 sits about halfway.
    if (button == 1) {
        tri[0] = POINT{r.left + 8, r.top + 8};
        tri[1] = POINT{r.left + 8, r.bottom - 8};
        tri[2] = POINT{r.right - 8, r.top + 18};
    } else {
        tri[0] = POINT{r.right - 8, r.top + 8};
        tri[1] = POINT{r.right - 8, r.bottom - 8};
        tri[2] = POINT{r.left + 8, r.top + 18};
    }
    SolidBrush fill(colour);
    if (fill.get()) {
        SelectObject(dc, fill.get());
        Polygon(dc, tri, 3);
        SelectObject(dc, GetStockObject(WHITE_BRUSH)); // the brush is deleted next
    }
}

void paint_hint(HDC dc, const KibitzBox &box, const KibitzLine &entry)
{
    SetTextColor(dc, RGB(0, 0, 0));
    paint_player_profile(dc, entry.player);
    const std::string right_click = text_of("AG034", "Right-click for more.");
    const std::string text = (entry.player == g_net_own_player ? text_of("AG000", "That is you.")
                                                               : text_of("AG001", "Click to talk with this player.")) +
                             " " + right_click;
    const int w = text_width(dc, text);
    // The width measured above both sizes the hint and places it when it goes to the right edge.
    const LobbyRect b = paint_kibitz_hint_box(entry, g_lobby_kib_column_hover, box.first_column,
                                              g_cfg_wide_client ? 1 : 0, client_width(), w);
    SelectObject(dc, or_stock(g_cfg_brush_tooltip, WHITE_BRUSH));
    SetTextColor(dc, g_cfg_fg_tooltip);
    RoundRect(dc, b.left, b.top, b.right, b.bottom, 8, 8);
    RECT r = {b.left, b.top, b.right, b.bottom};
    DrawTextA(dc, text.c_str(), (int)text.size(), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The tooltip window takes a position and a size, the hover box takes edges; both describe the
    // rectangle just drawn.
    tbl_show_tooltip_window(b.left, b.top, b.right - b.left, b.bottom - b.top);
    tbl_set_hover_box(b.left, b.top, b.right, b.bottom, text.c_str(), "", "", "");
}

} // namespace

void paint_kibitzer_box(HDC dc)
{
    // Cleared before the early returns, so a paint that draws no box leaves no buttons, grid or
    // cells from the previous one to be hit.
    g_lobby_kib_arrow_rects[0] = g_lobby_kib_arrow_rects[1] = k_no_button;
    g_lobby_kib_grid_rect = g_lobby_kib_strip_rect = LobbyRect{0, 0, 0, -1};
    g_tbl_kibitz_pressed_player = 0;
    g_lobby_kib_cells_kept = 0;
    if (!dc || g_lobby_view != -4)
        return;
    // The count is clamped to 0 .. LOBBY_KIBITZER_MAX because it bounds the walk through
    // g_lobby_kibitzers below.
    int count = g_lobby_kibitzer_count;
    if (count < 0)
        count = 0;
    if (count > LOBBY_KIBITZER_MAX)
        count = LOBBY_KIBITZER_MAX;
    const int invisible = g_lobby_invisible_count > 0 ? g_lobby_invisible_count : 0;
    PaintSavedDc keep(dc);
    SetBkMode(dc, TRANSPARENT);
    // Must come before paint_count, which measures its text with the selected font.
    SelectObject(dc, g_tbl_font_text ? (HGDIOBJ)g_tbl_font_text : GetStockObject(DEFAULT_GUI_FONT));
    // Drawn ahead of the show test, since the count stays visible while the box is closed and is
    // what opens it.
    paint_count(dc, paint_kibitz_heading_total(count, invisible));

    KibitzShowFacts show;
    show.view = g_lobby_view;
    show.in_area = g_lobby_kib_in_grid;
    show.pressed_code = g_lobby_kib_cell_pressed;
    show.menu_code = g_lobby_menu_entry;
    show.menu_state = g_lobby_menu_state;
    if (!paint_kibitz_box_shown(show))
        return;

    std::vector<int> listed((size_t)count, 0);
    for (int i = 0; i < count; i++) {
        const int p = g_lobby_kibitzers[i];
        // A player number out of range is not used as an index; it gets 0 here and the layout
        // drops it.
        listed[(size_t)i] = p > 0 && p < SRV_PLAYER_COUNT && g_srv_player_invisible[p];
    }
    KibitzBoxFacts f;
    f.watchers = g_lobby_kibitzers;
    f.listed = listed.data();
    f.watcher_count = count;
    f.invisible = invisible;
    // Watchers hidden this way still count in the heading: 5 watchers with 2 hidden read as 5
    // viewers above three names.
    f.hide_listed = g_net_broadcast_operator == 1 && !own_staff();
    f.board_bottom = g_tbl_board_bottom;
    f.first_column = g_lobby_kib_first_column;
    f.player_limit = SRV_PLAYER_COUNT;
    const KibitzBox box = paint_kibitz_box_layout(f);
    // The clamped column is written back, so paging goes on from the page really shown, not from a
    // number past the end.
    g_lobby_kib_first_column = box.first_column;

    const LobbyRect &b = box.rect;
    SelectObject(dc, or_stock(g_cfg_brush_kibitzer_list, WHITE_BRUSH));
    SetTextColor(dc, g_cfg_fg_kibitzer_list);
    RoundRect(dc, b.left, b.top, b.right, b.bottom, 8, 8);
    g_tbl_kibitz_box_rect = RECT{b.left, b.top, b.right, b.bottom};
    g_lobby_kib_grid_rect = b;

    // An entry code belongs to this box only in menu state 0; otherwise -1 is used, which matches
    // no cell.
    const int menu = g_lobby_menu_state == 0 ? g_lobby_menu_entry : -1;
    // Points into box.lines, which must not change before paint_hint has used it.
    const KibitzLine *hovered = nullptr;
    for (const KibitzLine &line : box.lines) {
        if (!line.drawn)
            continue;
        if (line.kind == KIBITZ_LINE_HEADING) {
            draw_line(dc, line, heading_text(paint_kibitz_heading_total(count, invisible)), g_cfg_fg_kibitzer_list);
            continue;
        }
        if (line.kind == KIBITZ_LINE_INVISIBLE) {
            char text[32];
            snprintf(text, sizeof text, "%d Invisible", invisible);
            draw_line(dc, line, text, g_cfg_fg_kibitzer_list);
            continue;
        }
        // The layout was given SRV_PLAYER_COUNT as its limit, so p is a valid index for the player
        // arrays below.
        const int p = line.player;
        const std::string name = name_of(p);
        const KibitzHighlight h =
            paint_kibitz_highlight(line.code, g_lobby_kib_cell_hover, g_lobby_kib_cell_pressed, menu);
        COLORREF colour;
        if (h != KIBITZ_PLAIN) {
            if (h == KIBITZ_DOWN) {
                SelectObject(dc, or_stock(g_cfg_brush_mouse_down, GRAY_BRUSH));
                g_tbl_kibitz_pressed_player = p;
            } else {
                SelectObject(dc, or_stock(g_cfg_brush_mouse_over, LTGRAY_BRUSH));
            }
            const int w = text_width(dc, name);
            // The highlight hugs a short name and stops at the entry's edge for a long one: width
            // 60 ends at left + 64, width 95 at left + 96.
            const int right = w + 4 < KIBITZ_ENTRY_WIDTH ? line.rect.left + w + 4 : line.rect.right;
            RoundRect(dc, line.rect.left - 2, line.rect.top, right, line.rect.bottom, 8, 8);
            colour = RGB(0, 0, 160);
            // The first highlighted entry is taken, but the one under the pointer replaces it.
            // With one entry pressed and the pointer on another, the hint belongs to the latter.
            if (!hovered || line.code == g_lobby_kib_cell_hover)
                hovered = &line;
        } else {
            KibitzNameFacts nf;
            nf.seeking = g_srv_player_seeking[p];
            nf.staff = g_srv_player_status[p] == 2;
            nf.listed = g_srv_player_invisible[p];
            nf.friend_ = g_srv_player_friend[p];
            nf.enemy = g_srv_player_enemy[p];
            nf.away = g_srv_player_brb[p];
            colour = (COLORREF)paint_kibitz_name_colour(nf, g_cfg_fg_brb);
        }
        // What a press on this cell acts on (lobby_hit); the pressed one's
        // player is the one the click then talks to (lobby_click_win).
        if (g_lobby_kib_cells_kept < LOBBY_KIB_CELLS_KEPT) {
            // Code and player share an index. Entries beyond LOBBY_KIB_CELLS_KEPT are drawn but
            // not recorded.
            g_lobby_kib_cell_codes[g_lobby_kib_cells_kept] = line.code;
            g_lobby_kib_cell_players[g_lobby_kib_cells_kept] = p;
            g_lobby_kib_cells_kept++;
        }
        if (line.code == g_lobby_kib_cell_pressed)
            g_lobby_kib_cell_player = p;
        // The chat prompt opens beside the name, for a click before the next
        // paint too.
        if (line.code == g_lobby_kib_cell_pressed || line.code == g_lobby_kib_cell_hover) {
            // When the pressed and the hovered entry differ, the one later in the walk sets the
            // place.
            g_lobby_kib_prompt_x = line.rect.right + 5;
            g_lobby_kib_prompt_y = line.rect.top;
        }
        draw_line(dc, line, name, colour);
    }

    if (box.more) {
        g_lobby_kib_arrow_rects[1] = box.next;
        paint_page_button(dc, box.next, 1);
    }
    if (box.back) {
        g_lobby_kib_arrow_rects[0] = box.prev;
        paint_page_button(dc, box.prev, 0);
    }
    // While a kibitzer item is set in the hover tip globals, the hint is held back; the highlight
    // is drawn all the same.
    const bool delay_running = g_lobby_hover_tip_group == LOBBY_HIT_KIBITZERS && g_lobby_hover_tip_item > 0;
    if (hovered && !delay_running)
        paint_hint(dc, box, *hovered);
    SetTextColor(dc, RGB(0, 0, 0));
}
