// The user-name grid and the chat room's people, painted into the lobby's
// list pane: the snapshot of the window is taken here, the models
// (lobby_grid_model.h, lobby_user_grid_rules.h, lobby_hover_box.h) say who
// goes where in which colour item, with which symbol, which buttons show
// and what the hover box says; this file only draws and keeps the records.
#include "lobby/lobby_user_grid.h"

#include <cstdio>
#include <cstring>

#include "community/chat_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/gdi_object.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/paint_dc.h"
#include "core/srv_state.h"
#include "lobby/lobby_content_win.h"
#include "lobby/lobby_grid_model.h"
#include "lobby/lobby_hit.h"
#include "lobby/lobby_hover_box.h"
#include "lobby/lobby_paint_util.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_user_grid_rules.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_world.h"
#include "lobby/records/lobby_clubs.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"
#include "tourney/trn_table_label.h"

namespace {

// Set together with g_lobby_profile_user by the hover box and by the chat room's row hint.
// clear_records compares the two to tell whether the shared variable still holds this painter's
// request, so one must not be set here without the other.
int s_grid_profile_user; // the player whose card the grid asked for, 0 none

// Player number 0 stands for nobody, so the range starts at 1. Test a number here before using it
// as an index into the g_srv_player_ arrays.
bool valid_player(int p)
{
    return p > 0 && p < SRV_PLAYER_COUNT;
}

RECT client_rect()
{
    // Without a main window the layout still gets a usable 800 x 600 area instead of an empty one.
    RECT client{0, 0, 800, 600};
    if (g_tbl_main_window)
        GetClientRect(g_tbl_main_window, &client);
    return client;
}

// Copies the window's globals into one value for the layout models. Each painter takes its own
// copy, so lobby_paint_user_grid can lower s.rows for the legend without touching the setting
// behind it.
LobbyGridState grid_state()
{
    LobbyGridState s;
    s.view = g_lobby_view;
    s.page_layout = lobby_page_layout_active();
    s.classic_view = g_cfg_classic_view != 0;
    s.small_font = g_cfg_small_lobby_font != 0;
    s.wide = g_cfg_wide_client == 1;
    s.maximized = g_tbl_maximized != 0;
    s.client_height = client_rect().bottom;
    s.toolbar_height = g_tbl_toolbar_height;
    // The test groups as (maximized or wide) and big deal; just then the height comes from
    // g_lobby_world, otherwise from the stored table value.
    s.board_bottom = (s.maximized || s.wide) && g_cfg_big_deal == 1 ? g_lobby_world.board_height()
                                                                     : g_tbl_board_bottom;
    s.grid_left = lobby_user_grid_left();
    s.rows = lobby_user_rows();
    s.columns = lobby_user_columns();
    s.own_player = g_net_own_player;
    s.login_invisible = g_plr_login_invisible;
    // The own number is checked before it indexes the table array; when it names nobody, own_table
    // keeps the default of LobbyGridState.
    if (valid_player(g_net_own_player))
        s.own_table = g_srv_player_table[g_net_own_player];
    s.first_user_shown = g_lobby_first_user_shown;
    s.user_hover = g_lobby_user_hover;
    s.user_pressed = g_lobby_user_pressed;
    s.menu_entry = g_lobby_menu_entry;
    s.hover_user = g_lobby_hover_user;
    return s;
}

RECT win_rect(const LobbyRect &r)
{
    return RECT{r.left, r.top, r.right, r.bottom};
}

// A top of -1 marks a button as not shown, and the empty record {0, -1, 0, -2} fails both tests.
// The height test also turns away rectangles with nothing to draw.
bool shown(const LobbyRect &r)
{
    return r.top != -1 && r.bottom > r.top;
}

// Measures inside a saved device context, so the caller's selected font is unchanged afterwards. A
// null font measures with whatever is selected now, and at most 512 characters are counted.
int text_width(HDC dc, HFONT font, const char *text)
{
    const int saved = SaveDC(dc);
    if (font)
        SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32A(dc, text, (int)strnlen(text, 512), &size);
    RestoreDC(dc, saved);
    return size.cx;
}

// The level symbol of an entry; returns the pixels it takes from the name.
int draw_symbol(HDC dc, int player, const LobbyRect &entry)
{
    LobbySymbolSettings c;
    c.classic_view = g_cfg_classic_view != 0;
    c.small_font = g_cfg_small_lobby_font != 0;
    c.star_symbols = g_cfg_star_symbols != 0;
    c.masterpoint_symbols = g_cfg_masterpoint_symbols != 0;
    c.right_symbols = g_cfg_right_symbols != 0;
    const LobbyGridSymbol g = lobby_grid_symbol(c, g_srv_player_status2[player], entry);
    // The marker takes its width plus one pixel from the name, and only when it was really drawn;
    // a failed draw returns 0, so the name keeps the full entry.
    if (g.kind == 1)
        return lobby_draw_marker(dc, "TRANSSTAR", g.x, g.y, g.width, g.height) ? g.width + 1 : 0;
    // The level indexes g_app_bmp_star, so anything outside 1..14 has to leave before the lookup.
    if (g.kind != 2 || g.level < 1 || g.level > 14)
        return 0;
    HBITMAP picture = g_app_bmp_star[g.level];
    if (!picture)
        return 0;
    if (g.black_square) {
        // The square is centred on the entry's height and may be taller than it, hence the
        // clipping. For an entry from 100 to 120 the offset is (20 - 25) / 2 = -2, so the square
        // runs from 98 to 123 and only 100 to 120 is painted.
        RECT sq{g.x, entry.top + ((entry.bottom - entry.top) - 25) / 2, g.x + 25, 0};
        sq.bottom = sq.top + 25;
        IntersectClipRect(dc, entry.left, entry.top, entry.right, entry.bottom);
        FillRect(dc, &sq, (HBRUSH)GetStockObject(BLACK_BRUSH));
        // Takes the clip region off again; otherwise the names and entries drawn later would stay
        // confined to this one entry.
        SelectClipRgn(dc, nullptr);
    }
    // The level pictures keep their magenta background out of the entry.
    PaintMemoryDc pic(dc, picture);
    // Source and target have the same size, so the picture is cropped through src_x and src_y but
    // never scaled.
    GdiTransparentBlt(dc, g.x, g.y, g.width, g.height, pic.get(), g.src_x, g.src_y, g.width,
                      g.height, RGB(255, 0, 255));
    // A level picture takes a fixed 26 pixels, whatever g.width is: the 25 of the black square and
    // one more.
    return 26;
}

// Expects the list font to be selected already and symbol_width to come from draw_symbol for the
// same entry. The symbol's space is cut from the right or the left side according to the setting,
// and the name is fitted into what remains.
void draw_name(HDC dc, const LobbyGridEntry &e, int symbol_width)
{
    const char *name = srv_player_name(e.player);
    const int length = (int)strnlen(name, SRV_NAME_SIZE - 1);
    const bool right = g_cfg_right_symbols != 0;
    RECT box{e.rect.left, e.rect.top + 1, e.rect.right - 2, e.rect.bottom - 1};
    if (right)
        box.right -= symbol_width;
    else
        box.left += symbol_width;
    SIZE size{};
    GetTextExtentPoint32A(dc, name, length, &size);
    // A name that does not fit beside its symbol takes the smaller list
    // font rather than losing its last letters.
    HGDIOBJ font_before = nullptr;
    // The name is measured again after each change, so the second font is tried only when the
    // first is still too wide. With a box 90 wide the limit is 86: a name of 95 moves to the small
    // list font, and if it then measures 84 the text font is skipped. font_before keeps the font
    // selected on entry, not the one in between.
    for (HFONT smaller : {g_tbl_font_list_small, g_tbl_font_text}) {
        if (size.cx <= box.right - box.left - 4 || !smaller)
            continue;
        HGDIOBJ was = SelectObject(dc, smaller);
        if (!font_before)
            font_before = was;
        GetTextExtentPoint32A(dc, name, length, &size);
    }
    // The 4 taken off here is the left margin added on the next line when the name fits. A name
    // that is still too wide gets a margin of 2 and is left-aligned, so it loses its end and not
    // its beginning.
    const bool fits = size.cx <= box.right - box.left - 4;
    box.left += fits ? 4 : 2;
    const UINT align = !lobby_names_left_aligned(0) && fits ? DT_CENTER : DT_LEFT;
    // The brb flag changes only the text colour; the caller has already filled the entry with
    // e.colour.
    SetTextColor(dc, lobby_colour_text(e.brb ? LOBBY_COLOUR_BRB : e.colour));
    DrawTextA(dc, name, length, &box, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | align);
    // Puts the list font back, because the painter selects it once for all entries and the next
    // name must start from it.
    if (font_before)
        SelectObject(dc, font_before);
}

// The three lines of the legend under a short grid.
void draw_legend(HDC dc, const LobbyRect &area)
{
    char l1[200] = "", pre[100] = "", host[100] = "", friend_[100] = "", post[100] = "";
    lang_text("C0700", l1, sizeof l1);
    lang_text("C0701", pre, sizeof pre);
    lang_text("C0702", host, sizeof host);
    lang_text("C0704", friend_, sizeof friend_);
    lang_text("C0703", post, sizeof post);
    const int room = area.right - area.left;
    HFONT fonts[2] = {g_paint_font_small, g_tbl_font_text};
    HFONT font = fonts[0];
    // Stays true unless one of the fonts holds all three lines. In that case font is the last one
    // that exists, and the short form is drawn with it.
    bool short_form = true;
    for (HFONT f : fonts) {
        if (!f)
            continue;
        font = f;
        char line2[400];
        snprintf(line2, sizeof line2, "%s %s %s", pre, host, post);
        char line3[400];
        snprintf(line3, sizeof line3, "%s %s %s", pre, friend_, post);
        // The 8 extra pixels on the second and third line allow for the box around the middle
        // word, which is wider than the plain text measured here.
        if (text_width(dc, f, l1) <= room && text_width(dc, f, line2) + 8 <= room &&
            text_width(dc, f, line3) + 8 <= room) {
            short_form = false;
            break;
        }
    }
    const int saved = SaveDC(dc);
    if (font)
        SelectObject(dc, font);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    const int line_h = tm.tmHeight > 0 ? tm.tmHeight : 12;
    const int pitch = line_h + 10;
    // Three lines with two gaps of 10, centred in the space. With a line height of 14 the total is
    // 62; in a space from 200 to 300 the first line starts at 219 and the others follow 24 apart,
    // at 243 and 267.
    const int total = 3 * line_h + 20;
    int y = area.top + ((area.bottom - area.top) - total) / 2;
    // A space lower than the three lines gives a negative offset. Starting at the top then keeps
    // the first line visible and lets the clipping cut the last ones.
    if (y < area.top)
        y = area.top;
    // Nothing of the legend passes its space, even in the short form.
    IntersectClipRect(dc, area.left - 4, area.top, area.right, area.bottom);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, lobby_colour_text(LOBBY_COLOUR_SPACE));
    RECT first{area.left, y, area.right, y + line_h};
    DrawTextA(dc, l1, -1, &first, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    const char *words[2] = {host, friend_};
    const LobbyColour boxes[2] = {LOBBY_COLOUR_HOST, LOBBY_COLOUR_FRIEND};
    for (int i = 0; i < 2; i++) {
        const int ly = y + (i + 1) * pitch;
        int x = area.left;
        SelectObject(dc, g_cfg_pen_border);
        // The short form replaces the boxed word by a colour sample before the whole sentence.
        // From a left edge of 10 the sample spans 30 to 47 and the text starts at 51.
        if (short_form) {
            x += 20;
            lobby_select_colour(dc, boxes[i]);
            RoundRect(dc, x, ly + 1, x + 17, ly + line_h - 1, 3, 3);
            x += 21;
            char line[400];
            snprintf(line, sizeof line, "%s %s %s", pre, words[i], post);
            SetTextColor(dc, lobby_colour_text(LOBBY_COLOUR_SPACE));
            TextOutA(dc, x, ly, line, (int)strnlen(line, sizeof line));
            continue;
        }
        SetTextColor(dc, lobby_colour_text(LOBBY_COLOUR_SPACE));
        TextOutA(dc, x, ly, pre, (int)strnlen(pre, sizeof pre));
        // The box reaches 3 pixels past the word on both sides, so the step after it adds 3 to the
        // space. With 40 for the first part, 4 for a space and 30 for the word, the word starts at
        // 44, its box spans 41 to 77 and the last part starts at 81, all counted from the left
        // edge.
        x += text_width(dc, font, pre) + text_width(dc, font, " ");
        const int w = text_width(dc, font, words[i]);
        lobby_select_colour(dc, boxes[i]);
        RoundRect(dc, x - 3, ly - 2, x + w + 3, ly + line_h + 2, 3, 3);
        SetBkMode(dc, TRANSPARENT);
        TextOutA(dc, x, ly, words[i], (int)strnlen(words[i], 100));
        x += w + text_width(dc, font, " ") + 3;
        SetTextColor(dc, lobby_colour_text(LOBBY_COLOUR_SPACE));
        TextOutA(dc, x, ly, post, (int)strnlen(post, sizeof post));
    }
    RestoreDC(dc, saved);
}

// A button held down while the mouse has moved off it shows the hover colour, not the pressed one;
// the pressed colour needs both.
LobbyColour button_colour(int hovered, int pressed)
{
    if (hovered && pressed)
        return LOBBY_COLOUR_MOUSE_DOWN;
    if (hovered || pressed)
        return LOBBY_COLOUR_MOUSE_OVER;
    return LOBBY_COLOUR_BUTTON;
}

void draw_arrow(HDC dc, const LobbyRect &r, int forward)
{
    // The paging state counts back as 0 and forward as 1, the same numbers draw_buttons compares
    // with.
    const int item = forward ? 1 : 0;
    const int hovered = g_lobby_user_page_hover == item;
    const int pressed = g_lobby_user_page_pressed == item;
    const LobbyColour c = button_colour(hovered, pressed);
    const int saved = SaveDC(dc);
    SelectObject(dc, g_cfg_pen_border);
    lobby_select_colour(dc, c);
    RoundRect(dc, r.left, r.top, r.right, r.bottom, 8, 8);
    int xs[3], ys[3];
    lobby_grid_arrow_points(r, forward, xs, ys);
    POINT pts[3] = {{xs[0], ys[0]}, {xs[1], ys[1]}, {xs[2], ys[2]}};
    // The triangle uses the text colour of the button's own colour item, so it changes along with
    // the face when the button is hovered or pressed.
    GdiObject<HBRUSH> fill(CreateSolidBrush(lobby_colour_text(c)));
    GdiObject<HPEN> edge(CreatePen(PS_SOLID, 1, lobby_colour_text(c)));
    SelectObject(dc, fill.get());
    SelectObject(dc, edge.get());
    Polygon(dc, pts, 3);
    // Restoring deselects the brush and the pen before their owners leave scope; GDI does not
    // delete a pen or brush that is still selected into a device context.
    RestoreDC(dc, saved);
}

void draw_news_button(HDC dc, const LobbyRect &r)
{
    // Item 10 of the navigation state is the news button, the same index under which draw_buttons
    // records its rectangle.
    const int hovered = g_lobby_nav_hover == 10, pressed = g_lobby_nav_pressed == 10;
    const int saved = SaveDC(dc);
    SelectObject(dc, g_cfg_pen_border);
    SelectObject(dc, g_cfg_brush_button_outer);
    RoundRect(dc, r.left, r.top, r.right, r.bottom, 8, 8);
    lobby_select_colour(dc, button_colour(hovered, pressed));
    // Drawn 2 pixels inside the first shape, which leaves a rim in the outer button brush around
    // the coloured face.
    RoundRect(dc, r.left + 2, r.top + 2, r.right - 2, r.bottom - 2, 8, 8);
    // The news picture: the program's own small news bitmap, 25 x 25.
    GdiObject<HBITMAP> picture(
        (HBITMAP)LoadImageA(g_app_instance, "SMALLNEWS", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    // When the picture cannot be loaded the button is still drawn, just without it. The memory
    // context sits in an inner block so that it ends before the bitmap it holds.
    if (picture.get()) {
        PaintMemoryDc pic(dc, picture.get());
        BitBlt(dc, r.left + 12, r.top + 12, 25, 25, pic.get(), 0, 0, SRCCOPY);
    }
    RestoreDC(dc, saved);
}

// The hint under a hovered or pressed button: 10 pixels below it,
// right-aligned to it, 10 pixels wider than its text.
void draw_button_hint(HDC dc, const LobbyRect &button, const char *key, int higher)
{
    char text[150] = "";
    lang_text(key, text, sizeof text);
    // A positive value of higher lifts the hint. For a button from 150 to 200 and a lift of 90 the
    // hint spans 120 to 140, above the button instead of below it.
    const int top = button.bottom + 10 - higher;
    lobby_draw_hint_box(dc, text, -1, button.right, top, top + 20, 10);
}

void draw_buttons(HDC dc, const LobbyGridState &s, const RECT &client)
{
    const LobbyGridButtons b =
        lobby_grid_buttons(s, client.right, g_lobby_more_users, lobby_right_panel_kind() != 0);
    // The arrow rectangles are recorded even when they are not shown; the top of -1 then marks
    // them as absent.
    g_lobby_user_prev_rect = b.back;
    g_lobby_user_next_rect = b.forward;
    if (shown(b.news)) {
        g_lobby_nav_rects[10] = b.news;
        draw_news_button(dc, b.news);
    }
    if (shown(b.back))
        draw_arrow(dc, b.back, 0);
    if (shown(b.forward))
        draw_arrow(dc, b.forward, 1);
    const bool hints = !lobby_content_page_shown() &&
                       (s.view == LOBBY_VIEW_HOME || s.view == LOBBY_VIEW_TABLE);
    if (!hints || lobby_hint_delayed())
        return;
    if (shown(b.news) && (g_lobby_nav_hover == 10 || g_lobby_nav_pressed == 10))
        draw_button_hint(dc, b.news, g_lobby_news_window ? "AA003" : "AA002", 0);
    // The hovered arrow wins over the pressed one, and a negative number means none, so at most
    // one arrow hint is drawn.
    const int page = g_lobby_user_page_hover >= 0 ? g_lobby_user_page_hover : g_lobby_user_page_pressed;
    if (page == 1 && shown(b.forward))
        draw_button_hint(dc, b.forward, "AK300", s.view == LOBBY_VIEW_TABLE ? 90 : 0);
    else if (page == 0 && shown(b.back))
        draw_button_hint(dc, b.back, "AK301", 0);
}

// What the hover box needs to know of the player.
LobbyHoverFacts hover_facts(int p, char *label, char *room, char *title)
{
    // The facts keep pointers into label, room and title, so the caller's three buffers must live
    // until the text has been built from them.
    LobbyHoverFacts f;
    f.self = p == g_net_own_player;
    f.name = srv_player_name(p);
    f.in_lecture = g_srv_player_in_lecture[p] != 0;
    f.brb = g_srv_player_brb[p] != 0;
    const TableRecord *t = g_srv_player_table[p];
    f.table = t;
    f.hidden = !lobby_money_player_visible(p) || (t && t->invisible && !lobby_is_money_room(t->room));
    f.may_talk = lobby_money_player_visible(p) ? 1 : 0;
    // Without a table none of the seat, tourney or room facts apply, and they keep their defaults.
    if (!t)
        return f;
    for (int seat = 1; seat <= 4; seat++)
        if (lobby_table_seat(t, seat) == p)
            f.seated = 1;
    f.host_name = srv_player_name(t->host);
    if (t->room == LOBBY_ROOM_TOURNEY) {
        trn_tourney_table_label(t, label, TRN_TABLE_LABEL_SIZE);
        f.tourney_label = label;
        if (const TourneyRecord *tr = trn_find_tourney(t->tourney_id)) {
            snprintf(title, LOBBY_HOVER_LINE_SIZE, "%s", trn_tourney_name(tr));
            f.tourney_title = title;
            f.team_match = trn_tourney_kind(tr) == 2;
        }
        if (f.seated && !trn_may_chat_with_player(p))
            f.may_talk = 0;
    }
    if (t->room == -1) {
        lang_text("AC010", room, SRV_CLUB_TITLE_SIZE);
        f.room_title = room;
    } else if (t->room >= 0 && t->room < SRV_CLUBS_PER_LIST) {
        // Rooms from 0 up belong to the first title list and rooms from 100 up to the second, so
        // room 103 reads g_lobby_club_titles[1][3]. A number outside both ranges, other than -1,
        // leaves room_title at its default.
        snprintf(room, SRV_CLUB_TITLE_SIZE, "%s", g_lobby_club_titles[0][t->room]);
        f.room_title = room;
    } else if (t->room >= 100 && t->room < 100 + SRV_CLUBS_PER_LIST) {
        snprintf(room, SRV_CLUB_TITLE_SIZE, "%s", g_lobby_club_titles[1][t->room - 100]);
        f.room_title = room;
    }
    // At the user's own table: his partner while partners may not talk, and
    // the players while the user watches without the kibitzers' chat.
    const TableRecord *own = valid_player(g_net_own_player) ? g_srv_player_table[g_net_own_player]
                                                            : nullptr;
    if (g_lobby_view == LOBBY_VIEW_TABLE && own && t == own) {
        const int me = g_net_own_seat;
        // The expression (me + 1) % 4 + 1 is the seat opposite: 1 gives 3, 2 gives 4, 3 gives 1
        // and 4 gives 2. Tables of the bidding type are exempt from this rule.
        if (me >= 1 && me <= 4 && t->type != LOBBY_TYPE_BIDDING &&
            lobby_table_seat(t, (me + 1) % 4 + 1) == p && !trn_chat_partner_allowed())
            f.may_talk = 0;
        if ((me < 1 || me > 4) && f.seated && !g_setup_kibitzer_chat && !trn_may_chat_with_player(p))
            f.may_talk = 0;
    }
    return f;
}

// The box of the user under the mouse, next to his entry.
void draw_hover_box(HDC dc, const LobbyGridState &s, int count, const RECT &client)
{
    if (lobby_hint_delayed() ||
        (g_lobby_hover_tip_group == LOBBY_HIT_USERS && g_lobby_hover_tip_item > 0))
        return; // the hover delay still runs
    LobbyHoverPlaceState ps;
    ps.hover = g_lobby_user_hover;
    ps.pressed = g_lobby_user_pressed;
    ps.menu_entry = g_lobby_menu_entry;
    ps.menu_state = g_lobby_menu_state;
    ps.rects = g_lobby_user_rects;
    ps.count = count;
    // Works on the rectangles recorded in this same paint, so the box must be drawn after the loop
    // over the entries. A negative result means there is no entry to describe.
    const int e = lobby_hover_box_entry(ps);
    if (e < 0)
        return;
    const int p = g_lobby_user_entries[e];
    if (!valid_player(p) || !g_srv_player_names[p][0])
        return;
    char label[TRN_TABLE_LABEL_SIZE] = "", room[SRV_CLUB_TITLE_SIZE] = "",
         title[LOBBY_HOVER_LINE_SIZE] = "";
    LobbyHoverText text;
    lobby_hover_box_text(hover_facts(p, label, room, title), &text);
    if (text.count <= 0)
        return;
    const int saved = SaveDC(dc);
    SelectObject(dc, g_tbl_font_text);
    int widest = 0;
    // The widest line decides the width, measured in the same font the lines are drawn with below.
    for (int i = 0; i < text.count; i++) {
        SIZE size{};
        GetTextExtentPoint32A(dc, text.lines[i], (int)strnlen(text.lines[i], LOBBY_HOVER_LINE_SIZE),
                              &size);
        if (size.cx > widest)
            widest = size.cx;
    }
    LobbyHoverGeo g;
    g.view = s.view;
    g.page_layout = s.page_layout;
    g.classic_view = s.classic_view;
    g.wide = s.wide;
    g.client_width = client.right;
    g.board_bottom = s.board_bottom;
    g.entry = g_lobby_user_rects[e];
    const LobbyRect r =
        lobby_hover_box_rect(g, lobby_hover_box_width(g, widest), lobby_hover_box_height(text.count));
    RECT box = win_rect(r);
    // May still move the box, so the drawing, the tooltip window and the stored hover box all have
    // to use box from here on and not r.
    lobby_place_user_hover_box(&box);
    lobby_select_colour(dc, LOBBY_COLOUR_TOOLTIP);
    SelectObject(dc, g_cfg_pen_border);
    RoundRect(dc, box.left, box.top, box.right, box.bottom, 8, 8);
    SetBkMode(dc, TRANSPARENT);
    for (int i = 0; i < text.count; i++) {
        RECT line{box.left + 6, box.top + 2 + i * LOBBY_HOVER_LINE_HEIGHT, box.right - 6,
                  box.top + 2 + (i + 1) * LOBBY_HOVER_LINE_HEIGHT};
        DrawTextA(dc, text.lines[i], -1, &line, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX |
                                                    DT_END_ELLIPSIS);
    }
    RestoreDC(dc, saved);
    g_lobby_world.show_tooltip_window(box.left, box.top, box.right - box.left, box.bottom - box.top);
    // Lines the text does not have are passed as null; the first one exists because an empty text
    // returned earlier.
    g_lobby_world.set_hover_box(box.left, box.top, box.right, box.bottom, text.lines[0],
                                text.count > 1 ? text.lines[1] : nullptr,
                                text.count > 2 ? text.lines[2] : nullptr,
                                text.count > 3 ? text.lines[3] : nullptr);
    g_lobby_profile_user = s_grid_profile_user = p;
}

void clear_records()
{
    // Empties all slots, not just those the coming paint will fill; otherwise a shorter list would
    // leave the last entries of a longer one open to the mouse.
    for (int i = 0; i < LOBBY_USER_SLOTS; i++) {
        g_lobby_user_rects[i] = {0, -1, 0, -2};
        g_lobby_user_entries[i] = g_lobby_cell_users[i] = 0;
    }
    // Holds the index of the last painted entry, so -1 makes the count used in
    // lobby_place_user_hover_box come out as 0.
    g_lobby_cell_index = -1;
    g_lobby_user_prev_rect = g_lobby_user_next_rect = {0, -1, 0, -2};
    // The card of the player the grid's box was about goes with the box;
    // a card another painter asked for stays.
    if (g_lobby_profile_user == s_grid_profile_user)
        g_lobby_profile_user = 0;
    s_grid_profile_user = 0;
}

// Called for each painted entry, and it writes the anchor only when that entry is the bubble's
// sender in a view that shows it. If the sender is not on this page, the previous anchor stays.
void note_bubble_anchor(const LobbyGridEntry &e)
{
    if (g_chat_lobby_bubble > 0 && e.player == g_chat_lobby_bubble && !chat_bubble_private(0) &&
        (g_lobby_view == LOBBY_VIEW_HOME || lobby_page_layout_active() ||
         g_lobby_view == LOBBY_VIEW_CHAT_ROOM))
        lobby_grid_bubble_anchor(e.rect, &g_lobby_bubble_anchor_x, &g_lobby_bubble_anchor_y);
}

} // namespace

void lobby_paint_user_grid(HDC dc)
{
    clear_records();
    LobbyGridState s = grid_state();
    const RECT client = client_rect();
    const LobbyGridLegend legend =
        lobby_grid_legend(s, g_srv_initial_load, g_lobby_shown_user_count, g_cfg_lobby_columns,
                          lobby_user_grid_bottom(), client.right);
    // Must come before the layout, because the shorter grid decides both where the entries go and
    // how many make up a column below.
    if (legend.shown)
        s.rows = legend.rows;
    LobbyGridEntry entries[LOBBY_USER_SLOTS];
    int more = 0;
    const int n = lobby_grid_layout(s, entries, LOBBY_USER_SLOTS, &more);
    // Stored before draw_buttons runs, which reads it to decide on the paging arrows.
    g_lobby_more_users = more;

    const int saved = SaveDC(dc);
    HFONT font = s.small_font ? g_tbl_font_list_small : g_tbl_font_list;
    if (font)
        SelectObject(dc, font);
    SelectObject(dc, g_cfg_pen_border ? (HGDIOBJ)g_cfg_pen_border : GetStockObject(BLACK_PEN));
    SetBkMode(dc, TRANSPARENT);
    // The rows include the header, so 11 rows give 10 entries a column, and entries 0, 10 and 20
    // are the first of theirs. The lower limit of 1 keeps the remainder in the loop from dividing
    // by zero.
    const int per_column = s.rows > 1 ? s.rows - 1 : 1;
    for (int i = 0; i < n; i++) {
        const LobbyGridEntry &e = entries[i];
        lobby_select_colour(dc, e.colour);
        Rectangle(dc, e.rect.left, e.rect.top, e.rect.right, e.rect.bottom);
        // The symbol comes first because its width tells draw_name how much room is left.
        const int symbol = draw_symbol(dc, e.player, e.rect);
        draw_name(dc, e, symbol);
        // The mouse code's record: bottom one less, the first row one lower.
        g_lobby_user_rects[i] = {e.rect.left, e.rect.top + (i % per_column == 0 ? 1 : 0),
                                 e.rect.right, e.rect.bottom - 1};
        g_lobby_user_entries[i] = g_lobby_cell_users[i] = e.player;
        g_lobby_cell_index = i;
        note_bubble_anchor(e);
    }
    if (legend.shown)
        draw_legend(dc, legend.area);
    draw_buttons(dc, s, client);
    RestoreDC(dc, saved);
    // Comes last so that the box lies over the entries and buttons, and after the restore because
    // it selects its own font and pen.
    draw_hover_box(dc, s, n, client);
}

// A simpler relative of lobby_paint_user_grid that fills the same records, so the mouse code can
// treat both lists alike. It has no symbols, legend or buttons, and a name too wide for its row is
// cut at the end instead of taking a smaller font.
void lobby_paint_chat_room_people(HDC dc)
{
    clear_records();
    LobbyGridState s = grid_state();
    LobbyGridEntry entries[LOBBY_USER_SLOTS];
    const int n = lobby_chat_people_layout(s, lobby_list_visible_rows() - 1, entries, LOBBY_USER_SLOTS);
    const int saved = SaveDC(dc);
    HFONT font = s.small_font ? g_tbl_font_list_small : g_tbl_font_list;
    if (font)
        SelectObject(dc, font);
    SelectObject(dc, g_cfg_pen_border ? (HGDIOBJ)g_cfg_pen_border : GetStockObject(BLACK_PEN));
    SetBkMode(dc, TRANSPARENT);
    for (int i = 0; i < n; i++) {
        const LobbyGridEntry &e = entries[i];
        lobby_select_colour(dc, e.colour);
        Rectangle(dc, e.rect.left, e.rect.top, e.rect.right, e.rect.bottom);
        const char *name = srv_player_name(e.player);
        const int length = (int)strnlen(name, SRV_NAME_SIZE - 1);
        RECT box{e.rect.left + 4, e.rect.top, e.rect.right - 2, e.rect.bottom};
        SIZE size{};
        GetTextExtentPoint32A(dc, name, length, &size);
        const UINT align = g_cfg_lobby_center && size.cx <= box.right - box.left ? DT_CENTER : DT_LEFT;
        SetTextColor(dc, lobby_colour_text(e.brb ? LOBBY_COLOUR_BRB : e.colour));
        DrawTextA(dc, name, length, &box, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | align);
        g_lobby_user_rects[i] = {e.rect.left, e.rect.top, e.rect.right, e.rect.bottom - 1};
        g_lobby_user_entries[i] = g_lobby_cell_users[i] = e.player;
        g_lobby_cell_index = i;
        note_bubble_anchor(e);
    }
    RestoreDC(dc, saved);
    // The hint over the hovered row: who he is and what a click does.
    const int h = g_lobby_user_hover;
    // The hovered index comes from the mouse state and can be left over from a longer list, so it
    // is checked against n before it picks an entry.
    if (h < 0 || h >= n || lobby_hint_delayed())
        return;
    char a[100] = "", b[100] = "", text[150];
    lang_text(entries[h].player == g_net_own_player ? "AG000" : "AG001", a, sizeof a);
    lang_text("AG034", b, sizeof b);
    snprintf(text, sizeof text, "%s %s", a, b);
    const RECT client = client_rect();
    int width = lobby_hint_text_width(dc, text) + 12;
    int left = entries[h].rect.left;
    // Keeps the hint 12 pixels away from the right edge. The left limit is applied afterwards and
    // wins: in a window 800 wide a hint of 900 would start at -112 and is moved to 0.
    if (left + width > client.right - 12)
        left = client.right - 12 - width;
    if (left < 0)
        left = 0;
    const int top = entries[h].rect.top - 20;
    const int hs = SaveDC(dc);
    SelectObject(dc, g_tbl_font_text);
    lobby_select_colour(dc, LOBBY_COLOUR_MOUSE_DOWN);
    SelectObject(dc, g_cfg_pen_border);
    Rectangle(dc, left, top, left + width, top + 20);
    SetBkMode(dc, TRANSPARENT);
    RECT t{left, top, left + width, top + 20};
    DrawTextA(dc, text, -1, &t, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    RestoreDC(dc, hs);
    g_lobby_profile_user = s_grid_profile_user = entries[h].player;
}

// Gathers the mouse, menu and banner state and lets lobby_hover_box_place decide. The caller's
// rectangle is changed only when that function reports a new place, and a null pointer is ignored.
void lobby_place_user_hover_box(RECT *box)
{
    if (!box)
        return;
    LobbyHoverPlaceState s;
    s.classic_view = g_cfg_classic_view != 0;
    s.view = g_lobby_view;
    s.page_layout = lobby_page_layout_active();
    s.banner_shown = g_lobby_banner_window != nullptr || g_lobby_banner_browser != nullptr;
    s.grid_top = lobby_user_grid_top();
    s.hover = g_lobby_user_hover;
    s.pressed = g_lobby_user_pressed;
    s.menu_entry = g_lobby_menu_entry;
    s.menu_state = g_lobby_menu_state;
    s.rects = g_lobby_user_rects;
    // Turns the index of the last painted entry into a count, so it is correct only once the
    // entries of the current paint are recorded.
    s.count = g_lobby_cell_index + 1;
    const RECT client = client_rect();
    s.client_width = client.right;
    POINT cursor{};
    GetCursorPos(&cursor);
    // The cursor arrives in screen coordinates, while the box and the entries use those of the
    // client area.
    if (g_tbl_main_window)
        ScreenToClient(g_tbl_main_window, &cursor);
    s.cursor_x = cursor.x;
    LobbyRect r{box->left, box->top, box->right, box->bottom};
    if (lobby_hover_box_place(s, &r))
        *box = win_rect(r);
}
