// The navigation buttons of a lobby page: takes the program's state into a
// LobbyNavFacts, lets lobby_nav_rules.h lay the strip out, and draws each
// button (outer frame, face by state, caption and sub-caption), the
// broadcast button's ticker, the home ticker and the page layout's tooltip;
// records each button's hit rectangle for the mouse code.
#include "lobby/lobby_nav_strip.h"

#include <cstring>
#include <string>

#include "core/gdi_object.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "lobby/lobby_blink.h"
#include "lobby/lobby_blink_win.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_line_lists.h"
#include "lobby/lobby_menus.h"
#include "lobby/records/lobby_money.h"
#include "lobby/lobby_nav_rules.h"
#include "lobby/lobby_page_model.h"
#include "lobby/lobby_predicates.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_views.h"
#include "lobby/lobby_world.h"
#include "lobby/tbl_room_names.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_btt_rules.h"
#include "tourney/trn_services.h"

namespace {

// Falls back to the stock GUI font while the program's font is not there, so callers can select
// the result without a check.
HFONT font_of(LobbyNavFont font)
{
    HFONT f = font == LOBBY_NAV_FONT_CHAT ? g_tbl_font_chat : g_tbl_font_text;
    return f ? f : (HFONT)GetStockObject(DEFAULT_GUI_FONT);
}

// The callback given to lobby_nav_layout; context must be the device context being painted. The
// old font goes back in, so measuring leaves the context as it was.
int measure(void *context, const std::string &text, LobbyNavFont font)
{
    HDC dc = (HDC)context;
    HGDIOBJ old = SelectObject(dc, font_of(font));
    SIZE size = {};
    GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
    SelectObject(dc, old);
    return size.cx;
}

int text_width(HDC dc, HFONT font, const std::string &text)
{
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size = {};
    GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
    SelectObject(dc, old);
    return size.cx;
}

// The range test comes first, so the name lookup only sees indexes 0 to 99; room 100 is index 0.
bool service_club(int room)
{
    return room >= 100 && room < 200 && tbl_is_robot_name(1, room - 100);
}

// Takes one snapshot of the globals, so layout, faces and tooltip in a paint work from the same
// values. The order matters where a fact is built from an earlier one, as home_content is from the
// adjusted view.
LobbyNavFacts facts()
{
    LobbyNavFacts f;
    f.view = g_lobby_view;
    f.page = lobby_page_layout_active();
    f.classic_view = g_cfg_classic_view;
    f.content_open = lobby_item_or_page_open() || lobby_current_page_exists();
    f.root_page = lobby_is_root_page_current();
    if (f.page && f.view == LOBBY_VIEW_HOME && f.content_open && !f.root_page)
        f.view = LOBBY_VIEW_SHOP; // a content page under home lays out as the shop's
    // The view was adjusted above, so in the page layout this is true only when the open content
    // is the root page.
    f.home_content = f.view == LOBBY_VIEW_HOME && f.content_open;
    f.reduced = g_tbl_maximized || g_cfg_wide_client;
    f.wide_client = g_cfg_wide_client;
    f.language12 = g_lang_ui_language == 12;
    f.room = g_lobby_current_room;
    f.money_room = lobby_current_room_is_money();
    f.service_club = service_club(f.room);
    f.club_list_mode = g_lobby_club_list_mode;
    f.tourney_list_mode = g_lobby_tourney_list_mode;
    const TourneyRecord *t = g_srv_current_tourney;
    f.tourney = t != nullptr;
    // Without a tournament the related facts keep their zero defaults, which the rules read as not
    // started.
    if (t) {
        f.run_state = trn_tourney_run_state(t);
        f.my_state = trn_tourney_user_state(t);
        f.desk_open = t->desk_open;
        f.registration_open = t->registration_open;
        const char digit = trn_tourney_flag_digit(t);
        // A missing digit and the digit '0' both mean no money kind.
        f.money_kind = digit != '\0' && digit != '0';
    }
    f.host_rights = g_trn_host_rights;
    f.special_account = lobby_is_special_account();
    f.broadcast_tables = g_lobby_broadcast_table_count;
    f.btt_available = g_trn_btt_available;
    f.lecture_live = g_lobby_lecture_live;
    f.find_game_on = g_lobby_find_game_on;
    f.line_list_sort = g_lobby_line_list_sort;
    f.options_popup_open = g_lobby_options_popup_open;
    f.tip_pending = g_lobby_nav_tip_pending;
    f.hover = g_lobby_nav_hover;
    f.pressed = g_lobby_nav_pressed;
    f.web_page_left = lobby_web_page_left();
    f.web_page_shown = g_lobby_web_page_window != nullptr;
    f.user_grid_left = lobby_user_grid_left();
    f.user_grid_bottom = lobby_user_grid_bottom();
    f.list_scrollbar = g_lobby_list_scrollbar != nullptr;
    f.vscroll_width = GetSystemMetrics(SM_CXVSCROLL);
    // The rectangle starts zeroed, so without a main window client_right is 0.
    RECT client = {};
    if (g_tbl_main_window)
        GetClientRect(g_tbl_main_window, &client);
    f.client_right = client.right;
    return f;
}

// Brush and text colour of a face; an area brush is made for the face and
// deleted by the caller's holder.
struct Face {
    HBRUSH brush;
    COLORREF text;
};

// Only the area case creates a brush and stores it in made, which the caller must set to null
// beforehand and delete afterwards. The other brushes are shared or stock objects and must not be
// deleted.
Face face_colours(const LobbyNavFace &face, HBRUSH *made)
{
    switch (face.kind) {
    case LOBBY_NAV_FACE_DISABLED: return {(HBRUSH)GetStockObject(LTGRAY_BRUSH), RGB(0, 0, 0)};
    case LOBBY_NAV_FACE_PRESSED: return {g_cfg_brush_mouse_down, g_cfg_fg_mouse_down};
    case LOBBY_NAV_FACE_HOVERED: return {g_cfg_brush_mouse_over, g_cfg_fg_mouse_over};
    case LOBBY_NAV_FACE_AREA:
        *made = CreateSolidBrush(g_cfg_area_bg[face.area]);
        return {*made, g_cfg_area_fg[face.area]};
    case LOBBY_NAV_FACE_BUTTON: break;
    }
    return {g_cfg_brush_button, g_cfg_fg_button};
}

// One text in a box, centred unless wider than the box less margin (then
// inset from the left).
void draw_fitted(HDC dc, const std::string &text, RECT box, UINT vertical, int margin = 5, int inset = 2)
{
    // The text is measured in whatever font is selected, so callers must select theirs first.
    SIZE size = {};
    GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
    UINT flags = DT_SINGLELINE | DT_NOPREFIX | vertical;
    // With the default margin a box 100 wide centres text up to 95 pixels; at 96 the text starts
    // at the left, so its beginning stays readable. The box is a copy, and the inset does not
    // reach the caller.
    if (size.cx > box.right - box.left - margin) {
        box.left += inset;
        flags |= DT_LEFT;
    } else {
        flags |= DT_CENTER;
    }
    DrawTextA(dc, text.c_str(), (int)text.size(), &box, flags);
}

void draw_caption(HDC dc, const LobbyNavFacts &f, const LobbyNavSlot &slot, int s, COLORREF colour)
{
    RECT box = {slot.x, slot.top + 5, slot.x + slot.width, slot.bottom};
    // The caption moves by one pixel while the button is held under the mouse, to look pushed in.
    if (f.page && f.hover == s && f.pressed == s)
        OffsetRect(&box, 1, 1);
    char sub[101] = "";
    // Only the classic layout has a second line in the button; the page layout asks the same
    // service for its tooltip text in draw_tooltip.
    if (!f.page)
        lobby_paint_nav_buttons(s, sub, sizeof sub);
    SetTextColor(dc, colour);
    SelectObject(dc, font_of(LOBBY_NAV_FONT_CHAT));
    // Without a sub-caption the caption is centred in the whole height; otherwise the two lines
    // are anchored to the top and bottom of the box.
    if (!sub[0]) {
        draw_fitted(dc, slot.caption, box, DT_VCENTER);
        return;
    }
    RECT top = box;
    top.top += f.language12 ? 8 : 4;
    draw_fitted(dc, slot.caption, top, DT_TOP);
    RECT bottom = box;
    bottom.bottom -= 2;
    SelectObject(dc, font_of(LOBBY_NAV_FONT_TEXT));
    draw_fitted(dc, sub, bottom, DT_BOTTOM);
}

// The broadcast button of view 3: the green face, then the display's title
// or the ticker of the broadcast tables.
void draw_broadcast_slot(HDC dc, const LobbyNavFacts &f, const LobbyNavSlot &slot)
{
    // The holder owns the brush made for the page layout and stays empty in the classic one, where
    // the shared green brush is used.
    GdiObject<HBRUSH> light(f.page ? CreateSolidBrush(RGB(128, 255, 128)) : nullptr);
    HBRUSH green = f.page ? light.get() : g_tbl_green_brush;
    SelectObject(dc, green ? green : GetStockObject(LTGRAY_BRUSH));
    RoundRect(dc, slot.hit.left, slot.hit.top, slot.hit.right, slot.hit.bottom, 13, 13);
    SetTextColor(dc, RGB(0, 0, 0));
    // An announced display takes precedence over the ticker, even when there are broadcast tables.
    if (f.broadcast_tables > 0 && !f.btt_available) {
        g_lobby_broadcast_button_rect = {slot.hit.left, slot.top + 5, slot.hit.right, slot.bottom - 2};
        lobby_paint_user_legend(dc);
    } else if (f.btt_available) {
        RECT box = {slot.x, slot.top + (f.language12 ? 7 : 5), slot.x + slot.width, slot.bottom - 2};
        SelectObject(dc, g_tbl_font_list ? g_tbl_font_list : font_of(LOBBY_NAV_FONT_TEXT));
        // The heading, and under it the display's title as the tournament
        // code keeps it.
        SelectObject(dc, font_of(LOBBY_NAV_FONT_TEXT));
        draw_fitted(dc, "Click for latest standings and scores of:", box, DT_TOP, 6, 3);
        if (g_trn_btt_title[0])
            draw_fitted(dc, g_trn_btt_title, box, DT_BOTTOM, 6, 3);
    }
    // Takes the green brush out of the context before the holder releases it, because GDI does not
    // delete a brush that is still selected.
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
}

void draw_tooltip(HDC dc, const LobbyNavFacts &f, const LobbyNavLayout &layout)
{
    int s = -1;
    // The hovered slot may not exist in the current layout; without a shown button there is no
    // valid hit rectangle to place the box by.
    if (!lobby_nav_tooltip_slot(f, &s) || !layout.slots[s].shown)
        return;
    char tip[101] = "";
    // Slots 0 and 1 have fixed texts. The others ask the sub-caption service with the slot number
    // less 101, so slot 2 asks for -99; in view 12 slot 3 asks as slot 4, which is -97.
    if (s == 1)
        lang_text("C0600", tip, sizeof tip);
    else if (s == 0)
        lang_text("C0601", tip, sizeof tip);
    else
        lobby_paint_nav_buttons((f.view == 12 && s == 3 ? 4 : s) - 101, tip, sizeof tip);
    if (!tip[0])
        return;
    HFONT font = font_of(LOBBY_NAV_FONT_TEXT);
    // The width is measured in the same font that draws the text below, otherwise the box would
    // not fit it.
    LobbyRect b = lobby_nav_tooltip_box(f, layout.slots[s].hit, text_width(dc, font, tip));
    SelectObject(dc, g_cfg_brush_tooltip ? g_cfg_brush_tooltip : GetStockObject(WHITE_BRUSH));
    RoundRect(dc, b.left, b.top, b.right, b.bottom, 8, 8);
    SelectObject(dc, font);
    SetTextColor(dc, g_cfg_fg_tooltip);
    RECT box = {b.left, b.top, b.right, b.bottom};
    DrawTextA(dc, tip, -1, &box, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER | DT_CENTER);
    // The height of 20 matches the box that lobby_nav_tooltip_box returns, so the window covers
    // exactly what was drawn here.
    g_lobby_world.show_tooltip_window(b.left, b.top, b.right - b.left, 20);
    g_lobby_world.set_hover_box(b.left, b.top, b.right, b.bottom, tip, "", "", "");
}

} // namespace

int lobby_paint_nav_strip(HDC dc, int strip_top, int rows, const LobbyRect &client)
{
    // Without a device context nothing is painted or recorded, and the caller gets its own row
    // count back.
    if (!dc)
        return rows;
    const LobbyNavFacts f = facts();
    // A content page under home lays the buttons out as the shop's: the
    // sub-caption and tooltip texts read the view too, so it is the shop's
    // while the buttons are drawn.
    const int saved_view = g_lobby_view;
    // From here to the restore at the end there must be no early return, or the program would be
    // left in the substituted view.
    g_lobby_view = f.view;
    const LobbyNavLayout layout = lobby_nav_layout(f, strip_top, rows, client, measure, dc);
    // The brush, font, text colour and background mode are saved here and put back after the
    // tooltip, since the drawing helpers change them freely.
    HGDIOBJ old_brush = GetCurrentObject(dc, OBJ_BRUSH);
    HGDIOBJ old_font = GetCurrentObject(dc, OBJ_FONT);
    const COLORREF old_colour = GetTextColor(dc);
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    for (int s = 0; s < LOBBY_NAV_SLOTS; s++) {
        const LobbyNavSlot &slot = layout.slots[s];
        if (!slot.shown)
            continue;
        // Only shown slots are written; the entries of the others keep what they held before this
        // call.
        g_lobby_nav_rects[s] = slot.hit;
        if (g_lobby_options_popup_open && ((f.view == 0 && s == 3) || (f.view == 1 && s == 2 + f.page)))
            g_lobby_options_anchor = slot.hit;
        if (s == layout.broadcast_slot) {
            draw_broadcast_slot(dc, f, slot);
            continue;
        }
        // The frame fills the whole hit rectangle first, and the smaller face drawn over it leaves
        // a 3 pixel border visible.
        SelectObject(dc, g_cfg_brush_button_outer ? g_cfg_brush_button_outer : GetStockObject(WHITE_BRUSH));
        RoundRect(dc, slot.hit.left, slot.hit.top, slot.hit.right, slot.hit.bottom, 13, 13);
        HBRUSH made = nullptr;
        const Face face = face_colours(lobby_nav_face(f, s), &made);
        // Deletes an area brush at the end of this pass of the loop, also through the ticker's
        // continue. The stock brush selected after the face is drawn frees it from the context in
        // time.
        const GdiObject<HBRUSH> made_owner(made);
        SelectObject(dc, face.brush ? face.brush : GetStockObject(GRAY_BRUSH));
        RoundRect(dc, slot.x, slot.top + 5, slot.x + slot.width, slot.bottom, 10, 10);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        // The home ticker under the caption of slot 1.
        const bool ticker = f.view == 0 && s == 1 && slot.top == layout.slots[0].top &&
                            (f.broadcast_tables > 0 || f.lecture_live) && (!f.page || f.root_page);
        // The ticker needs slot 1 in the first row and either broadcast tables or a live lecture;
        // in the page layout also the root page. The caption then moves to the top to make room.
        if (ticker) {
            RECT top = {slot.x, slot.top + (f.language12 ? 8 : 4), slot.x + slot.width, slot.bottom - 2};
            SelectObject(dc, font_of(LOBBY_NAV_FONT_CHAT));
            SetTextColor(dc, face.text);
            draw_fitted(dc, slot.caption, top, DT_TOP);
            // The middle is that of the drawn face: for top 104 and bottom 150 it is 129, and the
            // ticker rectangle runs from 135 to 152.
            const int middle = (slot.top + 5 + slot.bottom) / 2;
            g_lobby_broadcast_button_rect = {slot.x, middle + 6, slot.x + slot.width, slot.bottom + 2};
            lobby_paint_user_legend(dc);
            continue;
        }
        draw_caption(dc, f, slot, s, face.text);
    }
    // Drawn after the buttons so that it lies over them, and before the view is restored because
    // its text depends on the view.
    draw_tooltip(dc, f, layout);
    SelectObject(dc, old_brush);
    SelectObject(dc, old_font);
    SetTextColor(dc, old_colour);
    SetBkMode(dc, old_mode);
    g_lobby_view = saved_view;
    return layout.rows;
}
