// The colour items of the lobby painters mapped to the colour scheme's
// brushes and text colours. The brushes belong to settings/cfg_colors.cpp.
#include "lobby/lobby_paint_util.h"

#include <cstring>

#include "core/main_window.h"
#include "core/paint_dc.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_world.h"
#include "settings/cfg_colors.h"

// Turns the lobby's colour items into the colour scheme's brushes and text colours, and draws
// markers and one-line hints for the painters. lobby_select_colour joins the two lookups below for
// a device context, and the hint box goes through it for its TOOLTIP colours. The brushes come
// from shared globals and are only lent: a caller selects them but must not delete them. An item
// without a case here gives null, which callers have to expect. The hint functions save and
// restore the device context, while lobby_select_colour leaves its changes in place.
HBRUSH lobby_colour_brush(LobbyColour colour)
{
    switch (colour) {
    case LOBBY_COLOUR_LIST_HEADING: return g_cfg_brush_list_heading;
    case LOBBY_COLOUR_LIST_ITEM: return g_cfg_brush_list_item;
    case LOBBY_COLOUR_MOUSE_OVER: return g_cfg_brush_mouse_over;
    case LOBBY_COLOUR_MOUSE_DOWN: return g_cfg_brush_mouse_down;
    case LOBBY_COLOUR_RESERVED_YES: return g_cfg_brush_reserved_yes;
    case LOBBY_COLOUR_RESERVED_NO: return g_cfg_brush_reserved_no;
    case LOBBY_COLOUR_ME: return g_cfg_brush_me;
    case LOBBY_COLOUR_NEUTRAL: return g_cfg_brush_neutral;
    case LOBBY_COLOUR_HOST: return g_cfg_brush_host;
    case LOBBY_COLOUR_FRIEND: return g_cfg_brush_friend;
    case LOBBY_COLOUR_ENEMY: return g_cfg_brush_enemy;
    case LOBBY_COLOUR_INVISIBLE: return g_cfg_brush_invisible;
    case LOBBY_COLOUR_SPACE: return g_cfg_brush_space;
    case LOBBY_COLOUR_TOOLTIP: return g_cfg_brush_tooltip;
    case LOBBY_COLOUR_PROFILE: return g_cfg_brush_profile;
    case LOBBY_COLOUR_BUTTON: return g_cfg_brush_button;
    case LOBBY_COLOUR_BUTTON_OUTER: return g_cfg_brush_button_outer;
    case LOBBY_COLOUR_KIBITZER_LIST: return g_cfg_brush_kibitzer_list;
    case LOBBY_COLOUR_SEEKER: return g_cfg_brush_seeker;
    case LOBBY_COLOUR_DEAL: return g_cfg_brush_deal;
    case LOBBY_COLOUR_TOURNEY_LIST_HEADING: return g_cfg_brush_tourney_list_heading;
    case LOBBY_COLOUR_TOURNEY_LIST_PLAYING: return g_cfg_brush_tourney_list_playing;
    case LOBBY_COLOUR_TOURNEY_LIST_COMPLETE: return g_cfg_brush_tourney_list_complete;
    case LOBBY_COLOUR_TOURNEY_LIST_SOON: return g_cfg_brush_tourney_list_soon;
    case LOBBY_COLOUR_TOURNEY_LIST_LATER: return g_cfg_brush_tourney_list_later;
    // INVITED has no scheme entry of its own: it borrows the brush of RESERVED_YES, while its text
    // colour is fixed to black in lobby_colour_text.
    case LOBBY_COLOUR_INVITED: return g_cfg_brush_reserved_yes;
    default: return nullptr;
    }
}

COLORREF lobby_colour_text(LobbyColour colour)
{
    switch (colour) {
    case LOBBY_COLOUR_LIST_HEADING: return g_cfg_fg_list_heading;
    case LOBBY_COLOUR_LIST_ITEM: return g_cfg_fg_list_item;
    case LOBBY_COLOUR_MOUSE_OVER: return g_cfg_fg_mouse_over;
    case LOBBY_COLOUR_MOUSE_DOWN: return g_cfg_fg_mouse_down;
    case LOBBY_COLOUR_RESERVED_YES: return g_cfg_fg_reserved_yes;
    case LOBBY_COLOUR_RESERVED_NO: return g_cfg_fg_reserved_no;
    case LOBBY_COLOUR_ME: return g_cfg_fg_me;
    case LOBBY_COLOUR_NEUTRAL: return g_cfg_fg_neutral;
    case LOBBY_COLOUR_HOST: return g_cfg_fg_host;
    case LOBBY_COLOUR_FRIEND: return g_cfg_fg_friend;
    case LOBBY_COLOUR_ENEMY: return g_cfg_fg_enemy;
    case LOBBY_COLOUR_INVISIBLE: return g_cfg_fg_invisible;
    case LOBBY_COLOUR_SPACE: return g_cfg_fg_space;
    case LOBBY_COLOUR_TOOLTIP: return g_cfg_fg_tooltip;
    case LOBBY_COLOUR_PROFILE: return g_cfg_fg_profile;
    // Both button items share one text colour, although each has its own brush.
    case LOBBY_COLOUR_BUTTON:
    case LOBBY_COLOUR_BUTTON_OUTER: return g_cfg_fg_button;
    case LOBBY_COLOUR_KIBITZER_LIST: return g_cfg_fg_kibitzer_list;
    case LOBBY_COLOUR_SEEKER: return g_cfg_fg_seeker;
    case LOBBY_COLOUR_BRB: return g_cfg_fg_brb;
    case LOBBY_COLOUR_DEAL: return g_cfg_fg_deal;
    case LOBBY_COLOUR_TOURNEY_LIST_HEADING: return g_cfg_fg_tourney_list_heading;
    case LOBBY_COLOUR_TOURNEY_LIST_PLAYING: return g_cfg_fg_tourney_list_playing;
    case LOBBY_COLOUR_TOURNEY_LIST_COMPLETE: return g_cfg_fg_tourney_list_complete;
    case LOBBY_COLOUR_TOURNEY_LIST_SOON: return g_cfg_fg_tourney_list_soon;
    case LOBBY_COLOUR_TOURNEY_LIST_LATER: return g_cfg_fg_tourney_list_later;
    case LOBBY_COLOUR_INVITED: return RGB(0, 0, 0);
    default: return RGB(0, 0, 0);
    }
}

HBRUSH lobby_select_colour(HDC dc, LobbyColour colour)
{
    // NONE must leave here: further down it would fall to the default text colour and turn the
    // caller's text black.
    if (!dc || colour == LOBBY_COLOUR_NONE)
        return nullptr;
    // Set before the brush is looked at, so an item with only a text colour, such as BRB, still
    // takes effect.
    SetTextColor(dc, lobby_colour_text(colour));
    HBRUSH brush = lobby_colour_brush(colour);
    if (brush)
        SelectObject(dc, brush);
    return brush;
}

int lobby_draw_marker(HDC dc, const char *name, int x, int y, int width, int height, int src_y)
{
    HBITMAP picture, mask;
    // picture and mask have no value until marker_bitmaps succeeds, so nothing may read them when
    // it returns 0.
    if (!dc || !g_lobby_world.marker_bitmaps(name, &picture, &mask))
        return 0;
    // Each side is replaced on its own: width 0 with height 20 takes the picture's width and keeps
    // the 20.
    if (width <= 0 || height <= 0) {
        BITMAP info{};
        GetObject(picture, sizeof info, &info);
        if (width <= 0)
            width = info.bmWidth;
        if (height <= 0)
            height = info.bmHeight;
    }
    // A bitmap needs a memory context to be a blit source, and one context holds one bitmap at a
    // time, hence two.
    PaintMemoryDc pic(dc, picture), msk(dc, mask);
    // The order matters. SRCAND keeps the background where the mask is white and blackens it where
    // the mask is black; SRCPAINT then adds the picture into that black hole. The other way round,
    // the mask would cut into the picture just drawn.
    BitBlt(dc, x, y, width, height, msk.get(), 0, src_y, SRCAND);
    BitBlt(dc, x, y, width, height, pic.get(), 0, src_y, SRCPAINT);
    return 1;
}

bool lobby_hint_delayed()
{
    return g_lobby_hover_tip_pending || g_tbl_hover_table_pending || g_tbl_hover_player_pending;
}

int lobby_hint_text_width(HDC dc, const char *text)
{
    // The saved state brings the caller's font back after measuring.
    const int saved = SaveDC(dc);
    SelectObject(dc, g_tbl_font_text);
    // Starts at zero, so a failed measurement yields width 0 instead of a random number.
    SIZE size{};
    GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
    RestoreDC(dc, saved);
    return size.cx;
}

void lobby_draw_hint_box(HDC dc, const char *text, int left, int right_end, int top, int bottom, int padding)
{
    // The padding is the total for both sides, because the text is centred in the box. A text of
    // 80 with padding 10 gives a box 90 wide.
    const int width = lobby_hint_text_width(dc, text) + padding;
    const int saved = SaveDC(dc);
    SelectObject(dc, g_tbl_font_text);
    // With width 90 and right_end 300 the box starts at 210. With right_end 60 it would start at
    // -30, so the next test moves it to 0 and it then ends at 90, beyond right_end.
    if (left < 0)
        left = right_end - width;
    if (left < 0)
        left = 0;
    // Comes after SaveDC, so that the tooltip brush and text colour are undone together with font,
    // pen and background mode.
    lobby_select_colour(dc, LOBBY_COLOUR_TOOLTIP);
    SelectObject(dc, g_cfg_pen_border);
    RoundRect(dc, left, top, left + width, bottom, 8, 8);
    SetBkMode(dc, TRANSPARENT);
    RECT t{left, top, left + width, bottom};
    // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX shows an ampersand as
    // itself instead of underlining the next letter.
    DrawTextA(dc, text, -1, &t, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    RestoreDC(dc, saved);
    // This call takes width and height, the hover box below takes the right and bottom edges; both
    // describe the same rectangle.
    g_lobby_world.show_tooltip_window(left, top, width, bottom - top);
    g_lobby_world.set_hover_box(left, top, left + width, bottom, text, nullptr, nullptr, nullptr);
}
