// The lobby's blinking notices painted: the broadcast ticker and the content
// page's notice strips are drawn into a memory bitmap one text wide and
// copied into their box from the scroll offset on, straight onto the window
// so that a tick repaints the strip alone. What to paint and which words is
// decided by the window-free lobby_blink.
#include "lobby/lobby_blink_win.h"

#include <algorithm>
#include <string>

#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/paint_dc.h"
#include "core/srv_dispatch.h"
#include "lobby/lobby_content_win.h"
#include "lobby/lobby_page_model.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "settings/cfg_settings.h"
#include "core/tbl_popup_overlap.h"
#include "tourney/trn_services.h"

namespace {

const COLORREF kTickerFreshText = RGB(224, 224, 32);
const COLORREF kNoticeFreshText = RGB(250, 251, 126);
const COLORREF kLightGreen = RGB(160, 224, 160); // the page layout's ticker face

std::string catalogue(const char *key)
{
    char text[300] = "";
    lang_text(key, text, sizeof text);
    return text;
}

// The window's own device context for a null dc, released on leaving.
class TargetDc {
public:
    explicit TargetDc(HDC dc) : dc_(dc)
    {
        if (!dc_ && g_tbl_main_window) {
            window_ = g_tbl_main_window;
            dc_ = GetDC(window_);
        }
    }
    ~TargetDc()
    {
        if (window_ && dc_)
            ReleaseDC(window_, dc_);
    }
    TargetDc(const TargetDc &) = delete;
    TargetDc &operator=(const TargetDc &) = delete;
    HDC get() const { return dc_; }

private:
    HDC dc_;
    HWND window_ = nullptr;
};

// A bitmap of one paint, deleted after the memory DC that held it.
class PaintBitmap {
public:
    PaintBitmap(HDC like, int width, int height) : bitmap_(CreateCompatibleBitmap(like, width, height)) {}
    ~PaintBitmap()
    {
        if (bitmap_)
            DeleteObject(bitmap_);
    }
    PaintBitmap(const PaintBitmap &) = delete;
    PaintBitmap &operator=(const PaintBitmap &) = delete;
    HBITMAP get() const { return bitmap_; }

private:
    HBITMAP bitmap_;
};

RECT win_rect(const LobbyRect &r)
{
    return {r.left, r.top, r.right, r.bottom};
}

void fill(HDC dc, const RECT &r, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

int text_width(HDC dc, HFONT font, const std::string &text)
{
    HGDIOBJ old = SelectObject(dc, font ? (HGDIOBJ)font : GetStockObject(DEFAULT_GUI_FONT));
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
    SelectObject(dc, old);
    return size.cx;
}

struct StripLook {
    HFONT font;
    COLORREF text, background;
    int margin;       // the text starts this far in; the bitmap is the text + 2 margins wide
    int height;       // bitmap height
    UINT format;      // DrawText flags
    RECT text_box;    // given in bitmap coordinates, right side from the text width
};

// Paints the strip picture of text and returns its text width; 0 when the
// picture could not be made.
int draw_strip(HDC target, const std::string &text, StripLook look, HBRUSH face,
               const RECT &box, int source_y, int copy_height, int copy_x, int copy_width)
{
    const int width = text_width(target, look.font, text);
    // An offset left beyond this text (a longer text scrolled before, or a
    // bad value) starts the text again rather than copying from nowhere.
    g_lobby_ticker_offset = std::max(0, lobby_ticker_wrap(g_lobby_ticker_offset, width));
    const int source_x = g_lobby_ticker_offset + 1;
    if (copy_width <= 0 || copy_height <= 0 || look.height <= 0)
        return 0;
    // The picture reaches at least to the end of what is copied, so that a
    // box wider than the text shows the background there, never whatever
    // lies past the bitmap.
    const int bitmap_width = std::max(width + 2 * look.margin, source_x + copy_width);
    PaintBitmap bitmap(target, bitmap_width, look.height);
    PaintMemoryDc memory(target, bitmap.get());
    if (!bitmap.get() || !memory.get())
        return 0;
    HDC dc = memory.get();
    RECT all = {0, 0, bitmap_width, look.height};
    if (face)
        FillRect(dc, &all, face);
    else
        fill(dc, all, look.background);
    memory.select(look.font ? (HGDIOBJ)look.font : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, look.text);
    RECT text_box = look.text_box;
    text_box.right = width + look.margin;
    DrawTextA(dc, text.c_str(), (int)text.size(), &text_box, look.format);
    BitBlt(target, copy_x, box.top + (box.bottom - box.top - copy_height) / 2, copy_width, copy_height, dc,
           source_x, source_y, SRCCOPY);
    return width;
}

bool empty(const LobbyRect &r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

int under_popup(const LobbyRect &r)
{
    if (empty(r))
        return 0;
    return tbl_rect_under_profile_popup(win_rect(r)) || tbl_rect_under_tooltip_popup(win_rect(r));
}

} // namespace

void lobby_paint_user_legend(HDC given)
{
    if (g_lobby_view == 3 && g_trn_btt_available)
        return;
    const LobbyRect box = g_lobby_broadcast_button_rect;
    if (empty(box))
        return;
    TargetDc target(given);
    if (!target.get())
        return;
    int width = 0;
    if (g_lobby_view == 3) {
        const std::string strip = lobby_view3_legend_text(catalogue, g_lobby_broadcast_table_count);
        HBRUSH light = g_cfg_classic_view ? nullptr : CreateSolidBrush(kLightGreen);
        StripLook look = {g_tbl_font_list, RGB(0, 0, 0), RGB(255, 255, 255), 10, 50,
                          DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, {10, 0, 0, 49}};
        look.background = g_cfg_classic_view ? RGB(0, 128, 0) : kLightGreen;
        width = draw_strip(target.get(), strip, look, g_cfg_classic_view ? g_tbl_green_brush : light, win_rect(box),
                           12, 25, box.left + 3, box.right - box.left - 6);
        if (light)
            DeleteObject(light);
    } else {
        const LobbyTickerText t = lobby_user_legend_text(
            catalogue, g_lobby_broadcast_table_count, lobby_visible_broadcast_host(), g_lobby_lecture_live,
            lobby_visible_lecturer(), g_cfg_ui_language, g_lang_code);
        const int height = box.bottom - box.top - 2;
        if (t.strip.empty() || height <= 0)
            return;
        StripLook look = {g_tbl_font_text, t.fresh ? kTickerFreshText : RGB(0, 0, 0),
                          t.fresh ? RGB(0, 0, 0) : RGB(255, 255, 255), 5, height,
                          DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX, {5, 0, 0, height - 3}};
        width = draw_strip(target.get(), t.strip, look, nullptr, {box.left, box.top, box.right, box.top + height},
                           0, height, box.left, box.right - box.left);
    }
    g_lobby_ticker_offset = lobby_ticker_wrap(g_lobby_ticker_offset, width);
}

namespace {

int paint_page_legend(HDC given, const LobbyRect &r, const LobbyPageTabs &tabs, int broadcast, int view4)
{
    if (empty(r))
        return 0;
    const LobbyTickerText t = lobby_page_legend_text(catalogue, tabs, broadcast, view4,
                                                     lobby_visible_broadcast_host(), lobby_visible_lecturer());
    if (t.strip.empty())
        return 0;
    TargetDc target(given);
    if (!target.get())
        return 0;
    const int height = r.bottom - r.top;
    StripLook look = {g_tbl_font_list, t.fresh ? kNoticeFreshText : RGB(0, 0, 0),
                      t.fresh ? RGB(0, 0, 0) : RGB(255, 255, 255), 5, height,
                      DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, {5, 0, 0, height}};
    const int width = draw_strip(target.get(), t.strip, look, nullptr, win_rect(r), 0, height, r.left,
                                 r.right - r.left);
    g_lobby_ticker_offset = lobby_ticker_wrap(g_lobby_ticker_offset, width);
    return width / 2 + 5;
}

} // namespace

int lobby_paint_page_legend(HDC given, int left, int top, int right, int bottom, int broadcast, int view4)
{
    return paint_page_legend(given, {left, top, right, bottom}, lobby_current_page_tabs(), broadcast, view4);
}

void lobby_paint_page_notice(HDC dc, const LobbyPageTabs &tabs, int row_view, bool home_layout,
                             const LobbyRect &row)
{
    const LobbyNoticeStrip n =
        lobby_page_notice_strip(tabs, row_view, home_layout, g_lobby_broadcast_table_count, g_lobby_page_blinks, row);
    if (!n.shown)
        return;
    (n.view4_notice ? g_lobby_page_legend_rect : g_lobby_broadcast_legend_rect) = n.rect;
    paint_page_legend(dc, n.rect, tabs, n.broadcast, n.view4);
}

LobbyPageTabs lobby_current_page_tabs()
{
    LobbyPageTabs tabs;
    const ContentPage *page = lobby_current_page();
    if (!page)
        return tabs;
    for (const auto &item : page->items) {
        const int tab = lobby_item_tab_index(item->kind, item->path.c_str());
        const int view = tab >= 0 ? g_lobby_tab_views[tab] : -1;
        tabs.v15 |= view == 15;
        tabs.v3 |= view == 3;
        tabs.v4 |= view == 4;
    }
    return tabs;
}

void lobby_on_blink_timer()
{
    LobbyBlinkState s;
    s.initial_load = g_srv_initial_load;
    s.web_page_shown = g_lobby_web_page_window != nullptr;
    s.classic_view = g_cfg_classic_view;
    s.view = g_lobby_view;
    s.broadcast_tables = g_lobby_broadcast_table_count;
    s.page_blinks = g_lobby_page_blinks;
    s.btt_available = g_trn_btt_available;
    const bool page_look = !s.classic_view && (s.view == 0 || s.view == 15);
    // The page look's notices lie at their recorded strips; the ticker in
    // its button box.
    s.broadcast_under_popup = under_popup(page_look ? g_lobby_broadcast_legend_rect : g_lobby_broadcast_button_rect);
    s.page_under_popup = under_popup(g_lobby_page_legend_rect);
    const LobbyBlinkPlan plan = lobby_blink_plan(s);
    if (plan.advance)
        g_lobby_ticker_offset++;
    if (plan.broadcast_legend) {
        const LobbyRect &r = g_lobby_broadcast_legend_rect;
        lobby_paint_page_legend(nullptr, r.left, r.top, r.right, r.bottom, 1, 0);
    }
    if (plan.page_legend) {
        const LobbyRect &r = g_lobby_page_legend_rect;
        lobby_paint_page_legend(nullptr, r.left, r.top, r.right, r.bottom, 0, 1);
    }
    if (plan.user_legend)
        lobby_paint_user_legend(nullptr);
}
