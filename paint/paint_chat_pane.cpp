// The chat pane of the table window. The mark-up is read and laid out by
// the window-free code of paint_chat_markup.h; here the pane is filled with
// the CHAT colours, the pieces are measured and drawn with the chat fonts,
// and the line starts are published.
#include "paint/paint_chat_pane.h"

#include <cstring>

#include "community/chat_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_state.h"
#include "paint/paint_fonts.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"

namespace {

enum { MOST_CHAT_LINES = 9900 };

struct Fonts {
    HDC dc;
    HFONT normal, bold;
};

HFONT font_of(const Fonts &f, int bold)
{
    return bold ? f.bold : f.normal;
}

int measure(void *context, const char *text, size_t length, int bold)
{
    const Fonts &f = *static_cast<const Fonts *>(context);
    if (HFONT font = font_of(f, bold))
        SelectObject(f.dc, font);
    SIZE size = {0, 0};
    GetTextExtentPoint32A(f.dc, text, (int)length, &size);
    return size.cx;
}

// The chat colours of the colour codes: entries 1 to 5 are CHAT_PUBLIC,
// CHAT_MOUSE_OVER, CHAT_PRIVATE, CHAT_LOGOFF and CHAT_FRIEND; the others
// and the default code give the CHAT text colour.
COLORREF colour_of(int color)
{
    switch (color) {
    case 1: return g_cfg_fg_chat_public;
    case 2: return g_cfg_fg_chat_mouse_over;
    case 3: return g_cfg_fg_chat_private;
    case 4: return g_cfg_fg_chat_logoff;
    case 5: return g_cfg_fg_chat_friend;
    default: return g_cfg_fg_chat;
    }
}

void publish_line_starts(const std::vector<ChatRun> &runs)
{
    const size_t count = paint_chat_line_starts(runs, g_paint_text_line_starts, PAINT_TEXT_LINES);
    if (count < 2)
        g_paint_text_line_starts[1] = 0; // no second line: nothing to cut
    if (count > MOST_CHAT_LINES)
        g_chat_clear_pending = 1;
}

} // namespace

// CORVANE_LEAST_FORM: the chat mode of the text panel painter only; the marked-up text flow's suit signs, emoticons, web links, centring, boxes, diagrams, auction grids, pictures, links and the chat-line table of the full painter are not built.
std::vector<ChatPiece> paint_chat_pane(HDC dc)
{
    std::vector<ChatPiece> drawn;
    if (!dc || !g_tbl_main_window)
        return drawn;
    RECT client;
    GetClientRect(g_tbl_main_window, &client);
    RECT pane = {0, lobby_lower_pane_top(), lobby_list_right_edge(0),
                 client.bottom - g_tbl_toolbar_height};
    if (pane.right <= pane.left || pane.bottom <= pane.top)
        return drawn;
    FillRect(dc, &pane, g_cfg_brush_chat ? g_cfg_brush_chat : (HBRUSH)GetStockObject(WHITE_BRUSH));

    const char *text = g_app_chat_text ? g_app_chat_text : "";
    const size_t length = strnlen(text, APP_TEXT_BUFFER_SIZE);
    const std::vector<ChatRun> runs = paint_chat_runs(text, length);
    publish_line_starts(runs);

    // Fonts: normal and bold, both the small chat font when it is chosen.
    Fonts fonts = {dc, g_paint_font_small, g_paint_font_small_bold};
    int line_height = g_paint_line_height - 2;
    if (g_cfg_small_chat_font) {
        fonts.normal = fonts.bold = g_paint_font_chat_small;
        line_height -= 5;
    }
    if (line_height < 8)
        line_height = 8;
    const int left = pane.left + 5, right = pane.right - 5;
    const ChatMeasure measurer = {measure, &fonts};
    HGDIOBJ old_font = GetCurrentObject(dc, OBJ_FONT);
    const COLORREF old_colour = GetTextColor(dc);
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    drawn = paint_chat_layout(text, runs, right - left, pane.bottom - pane.top, line_height,
                              measurer);
    RECT clip = pane;
    for (ChatPiece &p : drawn) {
        p.x += left;
        p.y += pane.top;
        if (HFONT font = font_of(fonts, p.bold))
            SelectObject(dc, font);
        SetTextColor(dc, colour_of(p.color));
        ExtTextOutA(dc, p.x, p.y, ETO_CLIPPED, &clip, text + p.start, (UINT)p.length, nullptr);
    }
    SelectObject(dc, old_font);
    SetTextColor(dc, old_colour);
    SetBkMode(dc, old_mode);
    // The separator between the pane and the list beside it.
    if (g_lobby_view == -4) {
        HGDIOBJ old_pen = SelectObject(dc, g_cfg_pen_border ? g_cfg_pen_border
                                                            : GetStockObject(BLACK_PEN));
        MoveToEx(dc, pane.right, pane.top, nullptr);
        LineTo(dc, pane.right, pane.top + lobby_lower_pane_height());
        SelectObject(dc, old_pen);
    }
    return drawn;
}
