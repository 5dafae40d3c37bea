// The lobby page painter: fills a LobbyPageState from the program, asks
// lobby_page_model.h what goes where, and draws it into the main window's
// off-screen DC: the header band in the view's area colour, the title and
// its occupancy or information line, the header picture, the strip frame,
// the people box with its counts, then the list pane and, at a table, the
// lower list's scroll arrows. The 18 area brushes live for one call.
#include <windows.h>

#include <cstring>
#include <string>

#include "core/app_platform.h"
#include "core/gdi_object.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/srv_pictures.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/lobby_content_win.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_line_lists.h"
#include "lobby/records/lobby_money.h"
#include "lobby/lobby_nav_strip.h"
#include "lobby/lobby_page_model.h"
#include "lobby/lobby_page_paint.h"
#include "lobby/lobby_view_options.h"
#include "lobby/lobby_predicates.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_table_events.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_views.h"
#include "lobby/lobby_world.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"

namespace {

// The 18 area brushes of one paint: made on entry, deleted on every way out.
class AreaBrushes {
public:
    // Entry i holds the colour of g_cfg_area_bg[i], so an area number indexes both. A brush that
    // Windows fails to create stays null here, and get() deals with it.
    AreaBrushes()
    {
        for (int i = 0; i < CFG_AREA_COUNT; i++)
            brush_[i] = CreateSolidBrush(g_cfg_area_bg[i]);
    }
    // Windows won't delete a brush that is still selected into a DC, so the caller must select
    // something else before this object leaves scope. lobby_paint_page selects the stock white
    // brush for that reason.
    ~AreaBrushes()
    {
        for (HBRUSH &b : brush_)
            gdi_delete(b);
    }
    // The object owns its handles; a copy would delete the same brushes a second time.
    AreaBrushes(const AreaBrushes &) = delete;
    AreaBrushes &operator=(const AreaBrushes &) = delete;
    // An area outside 0 to CFG_AREA_COUNT - 1, or a brush that could not be made, gives the stock
    // white brush. The result is borrowed: it stays valid while this object lives, and the caller
    // must not delete it.
    HBRUSH get(int area) const
    {
        HBRUSH b = area >= 0 && area < CFG_AREA_COUNT ? brush_[area] : nullptr;
        return b ? b : (HBRUSH)GetStockObject(WHITE_BRUSH);
    }

private:
    HBRUSH brush_[CFG_AREA_COUNT] = {};
};

// Keeps the DC's brush, font and text colour and puts them back at the end.
class DcKeeper {
public:
    // Reads the current state without changing it, so it has to be built before the first
    // SelectObject or SetBkMode of the paint. It also keeps the background mode.
    explicit DcKeeper(HDC dc)
        : dc_(dc), brush_(GetCurrentObject(dc, OBJ_BRUSH)), font_(GetCurrentObject(dc, OBJ_FONT)),
          colour_(GetTextColor(dc)), mode_(GetBkMode(dc))
    {
    }
    // Runs after the AreaBrushes of lobby_paint_page are gone, because those live in an inner
    // scope. The pen is not kept, as the code here selects none.
    ~DcKeeper()
    {
        SelectObject(dc_, brush_);
        SelectObject(dc_, font_);
        SetTextColor(dc_, colour_);
        SetBkMode(dc_, mode_);
    }
    DcKeeper(const DcKeeper &) = delete;
    DcKeeper &operator=(const DcKeeper &) = delete;

private:
    // Borrowed from the caller: the destructor restores its settings but does not release it.
    HDC dc_;
    HGDIOBJ brush_, font_;
    COLORREF colour_;
    int mode_;
};

RECT win_rect(const LobbyRect &r) { return {r.left, r.top, r.right, r.bottom}; }

// Turns the page model's font choice into a GDI handle. Both list choices share one font, and a
// font that is still null falls back to the stock GUI font, so callers can select the result
// without a check. The handle stays owned elsewhere.
HFONT title_font(LobbyTitleFont f)
{
    HFONT font = nullptr;
    switch (f) {
    case LOBBY_FONT_BANNER: font = g_cfg_banner_font; break;
    case LOBBY_FONT_BANNER_SMALL: font = g_cfg_title_font; break;
    case LOBBY_FONT_CALL: font = g_tbl_font_call; break;
    case LOBBY_FONT_LIST_LARGE:
    case LOBBY_FONT_LIST: font = g_tbl_font_list; break;
    }
    return font ? font : (HFONT)GetStockObject(DEFAULT_GUI_FONT);
}

// Selects the font just long enough to measure and then puts the old one back, so it can be called
// between drawing steps. The size starts at zero, so a failed measurement gives width 0.
int text_width(HDC dc, HFONT font, const std::string &text)
{
    HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
    SIZE size = {};
    GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
    SelectObject(dc, old);
    return size.cx;
}

// Carries the DC and the text through the void pointer of the measuring callback. It holds only a
// pointer to the title, so the string must outlive the layout call.
struct TitleMeasure {
    HDC dc;
    const std::string *title;
};

// Callback handed to lobby_page_title_layout, which lets the model compare title widths in
// different fonts without calling GDI itself. The context must be a TitleMeasure whose title is
// already set.
int measure_title(void *context, LobbyTitleFont f)
{
    auto *m = static_cast<TitleMeasure *>(context);
    return text_width(m->dc, title_font(f), *m->title);
}

// Text drawn once in colour, 1 pixel up and left of its box.
void draw_shifted(HDC dc, const std::string &text, RECT box, UINT flags, COLORREF colour)
{
    // The box came by value, so the shift does not reach the caller. When the same text was first
    // drawn unshifted in the shadow colour, that copy shows 1 pixel below and to the right of this
    // one.
    OffsetRect(&box, -1, -1);
    SetTextColor(dc, colour);
    DrawTextA(dc, text.c_str(), (int)text.size(), &box, flags);
}

// Picks by the red part of the area's text colour: any red at all gives a black shadow, while
// none, as in black or pure blue text, gives the background darkened by 32 per channel. A
// background of (200, 20, 100) gives (168, 0, 68). The area must be a valid index, as it is used
// unchecked.
COLORREF shadow_colour(int area)
{
    if (GetRValue(g_cfg_area_fg[area]) != 0)
        return RGB(0, 0, 0);
    // Stops at 0 because RGB keeps just the low byte: 20 - 32 = -12 would come out as 244, a
    // bright channel instead of a dark one.
    auto less = [](int c) { return c >= 32 ? c - 32 : 0; };
    COLORREF bg = g_cfg_area_bg[area];
    return RGB(less(GetRValue(bg)), less(GetGValue(bg)), less(GetBValue(bg)));
}

// Room -1 means no room and has a counter of its own. Other codes index the per-room table, and a
// code outside it counts as 0 tables.
int room_tables()
{
    int room = g_lobby_current_room;
    if (room == -1)
        return g_lobby_noroom_tables;
    if (room >= 0 && room < LOBBY_ROOM_CODES)
        return g_lobby_room_tables[room];
    return 0;
}

// Room codes from 0 up index the first club list and codes from 100 up the second, so 103 reads
// entry 3 of list 1. Any other code, -1 included, gives an empty title.
const char *room_title()
{
    int room = g_lobby_current_room;
    if (room >= 0 && room < SRV_CLUBS_PER_LIST)
        return g_lobby_club_titles[0][room];
    if (room >= 100 && room < 100 + SRV_CLUBS_PER_LIST)
        return g_lobby_club_titles[1][room - 100];
    return "";
}

// Gathers the globals into one snapshot, so that the layout questions of a single paint are
// answered from the same values. Fields not set here, such as special_account, keep the defaults
// of LobbyPageState.
LobbyPageState page_state(HWND window)
{
    LobbyPageState s;
    // Without a window the rectangle stays zero, and the page is laid out for a 0 by 0 client.
    RECT client = {};
    if (window)
        GetClientRect(window, &client);
    // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
    s.client_width = client.right;
    s.client_height = client.bottom;
    s.toolbar_height = g_tbl_toolbar_height;
    s.board_height = g_lobby_world.board_height();
    s.board_bottom = g_tbl_board_bottom;
    s.maximized = g_tbl_maximized;
    s.client_maximized = g_cfg_client_maximized;
    s.wide = g_cfg_wide_client;
    s.classic = g_cfg_classic_view;
    s.page_layout = lobby_page_layout_active();
    s.small_lobby_font = g_cfg_small_lobby_font;
    s.small_table_font = g_cfg_small_table_font;
    s.table_view = g_cfg_table_view;
    s.big_deal = g_cfg_big_deal;
    s.vscroll_width = app_system_metrics(SM_CXVSCROLL);
    s.hscroll_height = app_system_metrics(SM_CYHSCROLL);
    s.border_width = app_system_metrics(SM_CXBORDER);
    s.line_height = g_paint_line_height;
    s.page_picture_present = srv_picture_slot(25) > 0;
    s.user_grid_left = lobby_user_grid_left();
    s.user_grid_bottom = lobby_user_grid_bottom();
    s.lower_pane_top = lobby_lower_pane_top();
    s.view = g_lobby_view;
    s.initial_load = g_srv_initial_load != 0;
    s.room = g_lobby_current_room;
    s.money_room = lobby_current_room_is_money();
    s.room_title = room_title();
    // The content page's own title, else the room's or club's.
    const ContentPage *page = lobby_current_page();
    // A content page that is open but has an empty title also falls back to the general page
    // title.
    s.page_title = page && !page->title.empty() ? page->title.c_str() : g_tbl_lobby_page_title;
    s.tourney_list_title = g_lobby_tourney_list_title;
    s.nav_labels = g_lobby_nav_labels;
    s.club_list_mode = g_lobby_club_list_mode;
    s.tourney_list_mode = g_lobby_tourney_list_mode;
    s.content_open = lobby_item_or_page_open();
    s.web_banner_open = g_lobby_banner_window != nullptr;
    s.users_online = g_srv_user_count;
    s.shown_users = g_lobby_shown_user_count;
    s.shown_tables = g_lobby_shown_table_count;
    s.room_tables = room_tables();
    s.broadcast_tables = g_lobby_broadcast_table_count;
    s.broadcast_people = g_lobby_broadcast_room_people;
    s.bidding_tables = g_lobby_bidding_tables;
    s.bidding_people = g_lobby_bidding_people;
    s.rooms_tables = g_lobby_rooms_tables_total;
    s.rooms_people = g_lobby_rooms_people_total;
    s.club_tables = g_lobby_other_club_tables;
    s.club_people = g_lobby_other_club_people;
    // Running and waiting events are added together, here and for the team matches below.
    s.tourneys = g_trn_tourneys_running + g_trn_tourneys_waiting;
    s.team_matches = g_trn_team_matches_running + g_trn_team_matches_waiting;
    if (const TourneyRecord *mine = g_srv_current_tourney) { // the user's tournament's page
        s.tourney_title = mine->name;
        s.tourney_run_state = mine->run_state;
        s.tourney_tables = mine->table_count;
        s.tourney_team_match = mine->kind == 2;
    }
    // The other views skip this count and leave tourney_group_sum at its default. The loop adds to
    // that field instead of assigning it, which works because s is new in each call.
    if (s.view == 12) { // the tournaments the list's groups hold
        lobby_count_tourney_rows();
        for (int count : g_lobby_tourney_group_counts)
            s.tourney_group_sum += count;
    }
    s.team_match_people = g_lobby_team_match_people;
    s.all_tables = g_lobby_noroom_tables + g_lobby_rooms_tables_total + g_lobby_tourney_tables +
                   g_lobby_team_match_tables + g_lobby_other_club_tables + g_lobby_money_tables +
                   g_lobby_service_club_tables;
    s.all_people = g_lobby_noroom_people + g_lobby_rooms_people_total + g_lobby_team_match_people +
                   g_lobby_pairs_people + g_lobby_other_club_people + g_lobby_service_club_people;
    s.money_tables = g_lobby_money_tables;
    s.money_people = g_lobby_money_people;
    s.money_rooms = g_lobby_money_room_count;
    s.line_list_count = g_lobby_line_list_count;
    s.sort_by_free_seats = g_lobby_sort_by_free_seats;
    return s;
}

// The occupancy flag tells the layout that a second line will share the band, so the title's box
// can differ with it. An empty title draws nothing. With shaded headings the text is drawn twice,
// the shadow first so that the coloured copy lies on top.
void draw_title(HDC dc, const LobbyPageState &s, int area, const std::string &title, bool occupancy)
{
    if (title.empty())
        return;
    TitleMeasure m = {dc, &title};
    LobbyTitleLayout t = lobby_page_title_layout(s, measure_title, &m, occupancy);
    // DT_NOPREFIX keeps an ampersand in a title visible instead of underlining the next letter.
    // DT_VCENTER works just with DT_SINGLELINE, so it has no effect on a wrapped title.
    UINT flags = DT_NOPREFIX | (t.wrap ? DT_WORDBREAK : DT_SINGLELINE) | (t.vcentre ? DT_VCENTER : 0) |
                 (t.centred ? DT_CENTER : DT_LEFT);
    SelectObject(dc, title_font(t.font));
    RECT box = win_rect(t.box);
    if (g_cfg_shaded_headings) {
        SetTextColor(dc, shadow_colour(area));
        DrawTextA(dc, title.c_str(), (int)title.size(), &box, flags);
    }
    draw_shifted(dc, title, box, flags, g_cfg_area_fg[area]);
}

// Lays the title out again with the same state and flag as draw_title, which gives the same box,
// and then sets the occupancy line at the bottom left of it.
void draw_occupancy(HDC dc, const LobbyPageState &s, int area, const LobbyTextPair &occupancy)
{
    TitleMeasure m = {dc, nullptr};
    std::string title = lobby_page_title(s);
    // Must be set before the layout call, because measure_title dereferences it.
    m.title = &title;
    LobbyTitleLayout t = lobby_page_title_layout(s, measure_title, &m, true);
    RECT box = win_rect(t.box);
    // With small_lobby_font 0 the raise is 10, with 1 it is 5.
    int raise = 10 - 5 * s.small_lobby_font;
    // Lifts the line off the bottom of the box. Under a single-line title that is 10 - 3 = 7
    // pixels, or 5 - 3 = 2 with the small font; under a wrapped one it is 10 - 8 = 2, or 5 - 5 =
    // 0, as the title needs more of the height.
    box.bottom -= t.wrap ? raise - (8 - 3 * s.small_lobby_font) : raise - 3;
    std::string line = occupancy.b.empty() ? occupancy.a : occupancy.a + "  " + occupancy.b;
    SelectObject(dc, g_tbl_font_list ? g_tbl_font_list : GetStockObject(DEFAULT_GUI_FONT));
    draw_shifted(dc, line, box, DT_SINGLELINE | DT_NOPREFIX | DT_BOTTOM | DT_LEFT, g_cfg_area_fg[area]);
}

void draw_header_picture(HDC dc, const LobbyPageState &s)
{
    // The place is asked for twice. This first call, with size 0 by 0, just finds out which kind
    // of picture the page wants; a negative kind means none. The real position needs the bitmap's
    // size, which is known after the picture has been found.
    LobbyPicturePlace probe = lobby_header_picture_place(s, 0, 0);
    if (probe.kind < 0)
        return;
    int slot = srv_picture_slot(probe.kind);
    if (slot < 0 || slot >= SRV_PICTURE_SLOTS || !g_srv_pictures[slot])
        return;
    BITMAP info = {};
    if (!GetObjectA(g_srv_pictures[slot], sizeof info, &info))
        return;
    LobbyPicturePlace at = lobby_header_picture_place(s, info.bmWidth, info.bmHeight);
    HDC memory = CreateCompatibleDC(dc);
    if (!memory)
        return;
    // The bitmap belongs to g_srv_pictures and is lent to the memory DC for the copy. It has to be
    // deselected again, since a bitmap can be in one DC at a time and a later paint will select it
    // anew.
    HGDIOBJ old = SelectObject(memory, g_srv_pictures[slot]);
    BitBlt(dc, at.x, at.y, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    // Recorded only after drawing. On the early returns above it keeps the empty value that
    // lobby_paint_page gave it at the start.
    g_lobby_header_picture_rect = {at.x, at.y, at.x + info.bmWidth, at.y + info.bmHeight};
}

// The people box (slot 10) and the counts beside it, under the user grid.
void draw_people_box(HDC dc, const LobbyPageState &s, const LobbyStrip &strip)
{
    LobbyRect r = lobby_page_area(s);
    // Starts 1 pixel left of frame_right because Rectangle leaves out its right edge: the frame's
    // right border lies in column frame_right - 1, and this fill covers it.
    RECT under = {strip.frame_right - 1, strip.frame_top, r.right, strip.bottom};
    // The area behind the box takes the colour of area 0 whatever the view is. FillRect uses the
    // brush without selecting it, so it can be deleted at once.
    HBRUSH lobby_brush = CreateSolidBrush(g_cfg_area_bg[0]);
    FillRect(dc, &under, lobby_brush);
    gdi_delete(lobby_brush);

    char label[100] = "";
    lang_text("C0001", label, sizeof label);
    HFONT small = g_tbl_font_list_small ? g_tbl_font_list_small : g_tbl_font_text;
    int label_width = text_width(dc, small, label);
    // The label is measured first because the box's place depends on its width.
    LobbyRect box = lobby_people_box(s, strip, label_width);
    // An empty box is not drawn, and slot 10 of g_lobby_nav_rects then stays empty too. The counts
    // further down are still laid out against it.
    if (box.right > box.left && box.bottom > box.top) {
        bool hover = g_lobby_nav_hover == 10, pressed = g_lobby_nav_pressed == 10;
        // The button is two rounded rectangles: this outer one, and an inner one inset by 2 pixels
        // on each side, which leaves a 2 pixel rim.
        SelectObject(dc, g_cfg_brush_button_outer ? g_cfg_brush_button_outer : GetStockObject(GRAY_BRUSH));
        RoundRect(dc, box.left, box.top, box.right, box.bottom, 8, 8);
        HBRUSH inner = g_cfg_brush_button;
        COLORREF fg = g_cfg_fg_button;
        // Hover and pressed together show the mouse-down colours. Either one alone shows the
        // mouse-over colours, so a button that was pressed and then left by the pointer still
        // stands out.
        if (hover && pressed) {
            inner = g_cfg_brush_mouse_down;
            fg = g_cfg_fg_mouse_down;
        } else if (hover || pressed) {
            inner = g_cfg_brush_mouse_over;
            fg = g_cfg_fg_mouse_over;
        }
        SelectObject(dc, inner ? inner : GetStockObject(WHITE_BRUSH));
        RoundRect(dc, box.left + 2, box.top + 2, box.right - 2, box.bottom - 2, 8, 8);
        RECT text_box = win_rect(box);
        UINT flags = DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
        // The inner face is 4 pixels narrower than the box. In a box 100 wide, a label of 96 is
        // centred, while one of 97 is set from the left with a margin of 5, so that its beginning
        // stays readable and the end is cut.
        if (label_width > box.right - box.left - 4) {
            text_box.left += 5;
            text_box.right -= 2;
            flags |= DT_LEFT;
        } else {
            flags |= DT_CENTER;
        }
        // Moves the label 1 pixel down and right while the button is held down.
        if (hover && pressed)
            OffsetRect(&text_box, 1, 1);
        SelectObject(dc, small);
        SetTextColor(dc, fg);
        DrawTextA(dc, label, -1, &text_box, flags);
        g_lobby_nav_rects[10] = box;
    }

    LobbyTextPair counts = lobby_people_counts(s);
    // During the initial load the second count is left out, both from the text and from the choice
    // of form below.
    std::string both = s.initial_load ? counts.a : counts.a + "  " + counts.b;
    LobbyRect counts_box = lobby_people_counts_box(s, strip, box);
    int room = counts_box.right - counts_box.left;
    // The form is chosen from the room available and the measured widths: the joined text in the
    // small font, then in the text font, then each part by itself. The fonts measured here must
    // match those selected in the cases below, or the text may not fit.
    LobbyCountsForm form = lobby_people_counts_form(room, text_width(dc, small, both),
                                                    text_width(dc, g_tbl_font_text, both),
                                                    text_width(dc, g_tbl_font_text, counts.a),
                                                    text_width(dc, g_tbl_font_text, counts.b), s.initial_load);
    RECT cb = win_rect(counts_box);
    UINT flags = DT_SINGLELINE | DT_NOPREFIX | DT_RIGHT;
    switch (form) {
    case LOBBY_COUNTS_SMALL:
        SelectObject(dc, small);
        draw_shifted(dc, both, cb, flags | DT_VCENTER, g_cfg_area_fg[0]);
        break;
    case LOBBY_COUNTS_TEXT:
        SelectObject(dc, g_tbl_font_text);
        draw_shifted(dc, both, cb, flags | DT_VCENTER, g_cfg_area_fg[0]);
        break;
    case LOBBY_COUNTS_TWO_LINES:
        SelectObject(dc, g_tbl_font_text);
        // The first line starts 3 pixels down, or 4 with the small lobby font, and the second ends
        // 2 pixels above the bottom.
        cb.top += 3 + s.small_lobby_font;
        cb.bottom -= 2;
        draw_shifted(dc, counts.a, cb, flags | DT_TOP, g_cfg_area_fg[0]);
        draw_shifted(dc, counts.b, cb, flags | DT_BOTTOM, g_cfg_area_fg[0]);
        break;
    case LOBBY_COUNTS_A_ONLY:
        SelectObject(dc, g_tbl_font_text);
        draw_shifted(dc, counts.a, cb, flags | DT_VCENTER, g_cfg_area_fg[0]);
        break;
    case LOBBY_COUNTS_NONE:
        break;
    }
}

// The argument is 0 for up and 1 for down, and also serves as the index into g_lobby_tab_items and
// as the value compared with the hover and pressed state.
void draw_scroll_arrow(HDC dc, int down)
{
    LobbyArrowState a;
    // The state is read afresh from the globals, not taken from a LobbyPageState, so an arrow can
    // be painted with nothing but a DC.
    a.view = g_lobby_view;
    a.table_tab = g_lobby_table_tab;
    a.big_deal = g_cfg_big_deal;
    a.maximized = g_tbl_maximized;
    a.list_top_row = g_lobby_list_top_row;
    a.more_rows = g_lobby_more_rows;
    RECT client = {};
    if (g_tbl_main_window)
        GetClientRect(g_tbl_main_window, &client);
    a.client_right = client.right;
    a.board_height = g_lobby_world.board_height();
    a.board_bottom = g_tbl_board_bottom;
    a.vscroll_width = app_system_metrics(SM_CXVSCROLL);
    a.border_width = app_system_metrics(SM_CXBORDER);
    LobbyRect q = lobby_scroll_arrow_square(a, down);
    // A square whose bottom lies above its top means there is no arrow to show. The item's
    // rectangle is then left as it was, which within lobby_paint_page is the empty one set before.
    if (q.bottom < q.top)
        return;
    g_lobby_tab_items[down] = q;
    bool hover = g_lobby_tab_hover == down, pressed = g_lobby_tab_pressed == down;
    HBRUSH fill = g_cfg_brush_auction;
    if (hover && pressed)
        fill = g_tbl_sky_blue_brush;
    else if (hover || pressed)
        fill = g_tbl_light_grey_brush;
    HGDIOBJ old = SelectObject(dc, fill ? fill : GetStockObject(LTGRAY_BRUSH));
    Rectangle(dc, q.left, q.top, q.right, q.bottom);
    // Three corners as x, y pairs.
    int p[6];
    lobby_scroll_arrow_triangle(q, down, p);
    POINT corners[3] = {{p[0], p[1]}, {p[2], p[3]}, {p[4], p[5]}};
    // The triangle is filled black over the square. The brush to restore was saved at the first
    // SelectObject, so this return value is not needed.
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    Polygon(dc, corners, 3);
    SelectObject(dc, old);
}

} // namespace

void lobby_paint_scroll_up_arrow(HDC dc) { draw_scroll_arrow(dc, 0); }
void lobby_paint_scroll_down_arrow(HDC dc) { draw_scroll_arrow(dc, 1); }

// Writes the caption of button n, cut to 100 characters or to what the buffer holds: a size of 20
// allows 19 characters, a size of 200 allows 100. The result is terminated. A null or zero-sized
// buffer is left alone.
void lobby_paint_nav_buttons(int n, char *out, size_t size)
{
    if (!out || size == 0)
        return;
    // Sets just a few fields instead of calling page_state; the rest keep their defaults. If
    // lobby_nav_button_text comes to depend on another field, it must be set here as well.
    LobbyPageState s;
    s.view = g_lobby_view;
    s.classic = g_cfg_classic_view;
    s.money_room = lobby_current_room_is_money();
    s.tourney_list_mode = g_lobby_tourney_list_mode;
    s.sort_by_free_seats = g_lobby_sort_by_free_seats;
    s.special_account = lobby_is_special_account();
    std::string text = lobby_nav_button_text(s, n);
    // The check above rules out size 0, so size - 1 cannot wrap round.
    size_t most = size - 1 < 100 ? size - 1 : 100;
    if (text.size() > most)
        text.resize(most);
    // The extra byte is the terminator, and it fits because the text is at most size - 1 long.
    memcpy(out, text.c_str(), text.size() + 1);
}

// The order of steps is also the stacking order, since later parts draw over earlier ones.
// Rectangles are emptied first and then filled in again by the parts that really get drawn.
void lobby_paint_page(HDC dc)
{
    // Done before any early return, so that rectangles from the last paint do not outlive it. With
    // the bottom at -2 and the top at -1 no point lies inside.
    for (LobbyRect &r : g_lobby_nav_rects)
        r = {0, -1, 0, -2};
    g_lobby_header_picture_rect = g_lobby_page_picture_rect = {0, -1, 0, -2};
    LobbyPageState s = page_state(g_tbl_main_window);
    if (!dc || lobby_page_ends_early(s))
        return;
    DcKeeper keep(dc);
    // Text is then drawn without a background box, which would otherwise cover the band and the
    // shadow copy beneath it.
    SetBkMode(dc, TRANSPARENT);
    LobbyRect r = lobby_page_area(s);
    // View -4 is the table. The branch below uses the view number as an index into the area
    // colours, so this negative value must not get there.
    bool at_table = s.view == -4;
    LobbyStrip strip = lobby_page_strip(s);
    if (!at_table) {
        AreaBrushes brushes;
        int area = s.view;
        SelectObject(dc, brushes.get(area));
        SetTextColor(dc, g_cfg_area_fg[area]);
        std::string title = lobby_page_title(s);
        int band = lobby_page_band_height(s, nullptr);
        Rectangle(dc, r.left, r.top, r.right, band);
        g_lobby_tab_items[0] = g_lobby_tab_items[1] = {0, 0, 0, -1};
        // An empty first part means there is no occupancy line, and the title is then laid out
        // without room for one.
        LobbyTextPair occupancy = lobby_page_occupancy(s);
        draw_title(dc, s, area, title, !occupancy.a.empty());
        if (!occupancy.a.empty())
            draw_occupancy(dc, s, area, occupancy);
        std::string chat = lobby_page_chat_header(s);
        if (!chat.empty()) {
            RECT box = {10, 40, r.right, 70};
            SelectObject(dc, g_cfg_title_font);
            UINT flags = DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | DT_LEFT;
            if (g_cfg_shaded_headings) {
                SetTextColor(dc, shadow_colour(area));
                DrawTextA(dc, chat.c_str(), (int)chat.size(), &box, flags);
            }
            draw_shifted(dc, chat, box, flags, g_cfg_area_fg[area]);
        }
        if (lobby_page_info_drawn(s)) {
            std::string info = lobby_page_info_text(s);
            RECT box = win_rect(lobby_page_info_box(s));
            SelectObject(dc, s.view == 0 ? g_tbl_font_chat : g_cfg_title_font);
            draw_shifted(dc, info, box, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | DT_LEFT,
                         g_cfg_area_fg[area]);
        }
        draw_header_picture(dc, s);
        // In the page layout the list goes first, and the strip and people box are drawn over it,
        // using the row count of the model. Otherwise it waits until after the strip, whose
        // painter returns the rows used. Each row takes 50 pixels: with r.bottom at 600 and 2 rows
        // the list ends at 500.
        if (s.page_layout) {
            SelectObject(dc, g_tbl_font_text);
            lobby_paint_list(dc, r.bottom - 50 * strip.rows, 0);
        }
        // The strip frame, then the people box in the page layout.
        SelectObject(dc, brushes.get(area));
        // The list and text drawn before may have changed the DC's brush, hence the new selection
        // above. A frame without width or height is skipped.
        if (strip.frame_right > strip.frame_left && strip.bottom > strip.frame_top)
            Rectangle(dc, strip.frame_left, strip.frame_top, strip.frame_right, strip.bottom);
        if (s.page_layout || (!s.classic && s.initial_load))
            draw_people_box(dc, s, strip);
        const int rows = lobby_paint_nav_strip(dc, strip.top, strip.rows, r);
        if (!s.page_layout) {
            SelectObject(dc, g_tbl_font_text);
            lobby_paint_list(dc, r.bottom - 50 * rows, 0);
        }
        // Painted last so that the popup lies over the list and the strip.
        if (g_lobby_options_popup_open && (s.view == 0 || s.view == 1))
            lobby_paint_view_options_popup(dc, g_lobby_options_anchor);
        SelectObject(dc, GetStockObject(WHITE_BRUSH)); // the brushes go before the keeper restores
        return;
    }
    // At a table: no band, title or buttons; the list of the sub-tab
    // (unless the small big-deal layout has no room for it), then the arrows.
    g_lobby_tab_items[0] = g_lobby_tab_items[1] = {0, 0, 0, -1};
    // A maximized or wide client lifts the limits below. The tables tab is then listed even when
    // big_deal is 1, and the other tabs are listed whatever their state, the closed one included.
    // Without it, big_deal 1 suppresses the list on each tab, and the closed tab has none.
    bool reduced = s.maximized || s.wide;
    if (g_lobby_table_tab == LOBBY_TAB_TABLES) {
        if (s.big_deal != 1 || reduced)
            lobby_paint_list(dc, r.bottom, 0);
    } else if (reduced || (s.big_deal != 1 && g_lobby_table_tab != LOBBY_TAB_CLOSED)) {
        lobby_paint_list(dc, r.bottom, 0);
    }
    // The arrows come after the list so that they lie on top of it, and each fills in its
    // rectangle emptied above if it is shown.
    lobby_paint_scroll_up_arrow(dc);
    lobby_paint_scroll_down_arrow(dc);
}
