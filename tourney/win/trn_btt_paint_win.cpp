// The big team tournament display's painter: draws the list of things that
// the page layout (tourney/trn_btt_layout.cpp) makes for the current page
// into the table painter's off-screen device context.
#include "tourney/win/trn_btt_win.h"

#include <string>

#include "core/dbg_log.h"
#include "core/main_window.h"
#include "core/srv_pictures.h"
#include "paint/kit/paint_suit_sign.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"
#include "tourney/trn_services.h"
#include "tourney/win/match_sheet_win.h"

namespace {

// Turns the current page's layout into GDI calls on the caller's device context.
// trn_btt_paint_display gathers the window's width, the font mode and the picture's width, and
// hands the layout a measuring callback. That callback picks its fonts through the same font_of as
// the drawing, so measured and drawn widths agree. The items are then drawn in list order, later
// ones over earlier ones, and a match's score sheet comes last. A font that is not set falls back
// to the stock GUI font.
HFONT font_of(int font)
{
    HFONT f = nullptr;
    switch (font) {
    case BTT_FONT_BANNER: f = g_cfg_banner_font; break;
    case BTT_FONT_CALL: f = g_tbl_font_call; break;
    case BTT_FONT_SUIT: f = g_cfg_wide_client ? g_tbl_font_suit_call : g_tbl_font_suit_text; break;
    default: f = g_cfg_wide_client ? g_tbl_font_call : g_tbl_font_chat; break;
    }
    return f ? f : (HFONT)GetStockObject(DEFAULT_GUI_FONT);
}

// Carries the device context through the callback's untyped context pointer.
struct Measure {
    HDC dc;
};

int measure(const char *text, int font, void *context)
{
    HDC dc = static_cast<Measure *>(context)->dc;
    HGDIOBJ old = SelectObject(dc, font_of(font));
    SIZE size = {0, 0};
    // A suit sign has its own size function, and the text passed in is ignored for it.
    if (font == BTT_FONT_SUIT)
        size = paint_suit_sign_size(dc, 1);
    else
        GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
    SelectObject(dc, old);
    return size.cx;
}

// Centre wins over right, and vertical centre over bottom, if both bits are set. With none set the
// text stands at the left and top, whose DT values are 0.
UINT format_of(unsigned f)
{
    UINT out = DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    if (f & BTT_ALIGN_CENTRE)
        out |= DT_CENTER;
    else if (f & BTT_ALIGN_RIGHT)
        out |= DT_RIGHT;
    if (f & BTT_ALIGN_VCENTRE)
        out |= DT_VCENTER;
    else if (f & BTT_ALIGN_BOTTOM)
        out |= DT_BOTTOM;
    return out;
}

void draw_picture(HDC target, HDC source, int x)
{
    const int slot = srv_picture_slot(1);
    if (slot < 0 || slot >= SRV_PICTURE_SLOTS || !g_srv_pictures[slot])
        return;
    BITMAP bm;
    if (!GetObject(g_srv_pictures[slot], sizeof bm, &bm))
        return;
    HGDIOBJ old = SelectObject(source, g_srv_pictures[slot]);
    BitBlt(target, x, 0, bm.bmWidth, bm.bmHeight, source, 0, 0, SRCCOPY);
    // A bitmap can be selected into only one device context at a time, so it is released at once
    // for the next user.
    SelectObject(source, old);
}

// A missing or unreadable picture gives 0, on the same tests that make draw_picture draw nothing.
int picture_width()
{
    const int slot = srv_picture_slot(1);
    BITMAP bm;
    if (slot < 0 || slot >= SRV_PICTURE_SLOTS || !g_srv_pictures[slot] ||
        !GetObject(g_srv_pictures[slot], sizeof bm, &bm))
        return 0;
    return bm.bmWidth;
}

// Each page drawn is noted once in the debug log: its black texts (the
// title, the heading, the teams, the scores and results) in order.
void log_page(const std::vector<BttDrawItem> &items)
{
    // Kept between calls, so repaints of an unchanged page add nothing to the log.
    static std::string last;
    std::string page;
    // The length is tested before a text is added, so the line may pass 1500 by one text before it
    // stops growing.
    for (const BttDrawItem &d : items)
        if (d.kind == BttDrawItem::TEXT && d.colour == 0 && !d.text.empty() && page.size() < 1500)
            page += d.text + "|";
    if (page == last)
        return;
    last = page;
    DBG_WRITE(0, "BTT", "page drawn: %s", page.c_str());
}

} // namespace

void trn_btt_paint_display(HDC target, HDC source)
{
    if (!target || !g_tbl_main_window)
        return;
    RECT client;
    GetClientRect(g_tbl_main_window, &client);
    // Without a source context a temporary one is made, and only that one is deleted at the end.
    // It can be null if creation fails, which the picture branch checks.
    HDC pictures = source ? source : CreateCompatibleDC(target);
    Measure m = {target};
    BttPaintFacts f;
    // A client rectangle starts at 0, so its right edge is the width.
    f.width = client.right;
    f.wide = g_cfg_wide_client != 0;
    f.picture_width = picture_width();
    f.measure = measure;
    f.context = &m;
    const std::vector<BttDrawItem> items = trn_btt_page_layout(f);
    trn_btt_label_stop_button();
    log_page(items);
    const int old_mode = SetBkMode(target, TRANSPARENT);
    for (const BttDrawItem &d : items) {
        RECT r = {d.left, d.top, d.right, d.bottom};
        switch (d.kind) {
        case BttDrawItem::FILL: {
            // Value 1 uses the shared grey brush, which must not be deleted here; own stays null
            // to mark that. Otherwise a brush is made and deleted for this item, and if making it
            // fails the grey brush is used.
            HBRUSH own = d.value == 1 && g_tbl_light_grey_brush ? nullptr : CreateSolidBrush(d.colour);
            FillRect(target, &r, own ? own : g_tbl_light_grey_brush);
            if (own)
                DeleteObject(own);
            break;
        }
        case BttDrawItem::FRAME:
            FrameRect(target, &r, (HBRUSH)GetStockObject(BLACK_BRUSH));
            break;
        case BttDrawItem::LINE: {
            HGDIOBJ old = SelectObject(target, GetStockObject(BLACK_PEN));
            MoveToEx(target, d.left, d.top, nullptr);
            // LineTo leaves out the end point itself.
            LineTo(target, d.right, d.bottom);
            SelectObject(target, old);
            break;
        }
        case BttDrawItem::FLAG:
            trn_draw_country_flag(target, pictures, d.value, d.left, d.top);
            break;
        case BttDrawItem::PICTURE:
            if (pictures)
                draw_picture(target, pictures, d.left);
            break;
        case BttDrawItem::TEXT: {
            // Font and colour are put back after each item, so the caller gets its context back
            // unchanged.
            HGDIOBJ old = SelectObject(target, font_of(d.font));
            const COLORREF old_colour = SetTextColor(target, d.colour);
            if (d.font == BTT_FONT_SUIT)
                paint_draw_suit_sign(target, d.value, r, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
            else
                DrawTextA(target, d.text.c_str(), (int)d.text.size(), &r, format_of(d.format));
            SetTextColor(target, old_colour);
            SelectObject(target, old);
            break;
        }
        }
    }
    SetBkMode(target, old_mode);
    // The scoreboard page: the loaded match on the team-match score sheet.
    if (g_trn_btt_phase == 3 && g_trn_btt_scoreboard && g_trn_btt_board <= 0)
        match_paint_score_sheet(target);
    if (pictures && !source)
        DeleteDC(pictures);
}
