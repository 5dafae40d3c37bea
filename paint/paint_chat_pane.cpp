// The chat pane of the table window: the chat text laid out by the text
// panel's layout in its chat mode (sender names, suit signs, web addresses
// and emoticons), the newest lines at the bottom once the pane is full, its
// links published after the table text's, and the line starts where the
// dispatcher cuts the text.
#include "paint/paint_chat_pane.h"

#include <cstring>

#include "community/chat_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_services.h"
#include "paint/kit/paint_fonts.h"
#include "paint/kit/paint_link_table.h"
#include "paint/paint_text_panel.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tourney/match_bottom_panel.h"

namespace {

enum { MOST_CHAT_LINES = 9900 };

void publish_line_starts(const std::vector<ChatRun> &runs)
{
    const size_t count = paint_chat_line_starts(runs, g_paint_text_line_starts, PAINT_TEXT_LINES);
    if (count < 2)
        g_paint_text_line_starts[1] = 0; // no second line: nothing to cut
    if (count > MOST_CHAT_LINES)
        g_chat_clear_pending = 1;
}

// The pane's text drawn from one of its lines, over a fresh pane; its
// links and drawn texts replace those of an earlier draw.
struct PaneDraw {
    FlowEnv *env;
    HBRUSH brush;
    RECT pane;
    const FlowResult *layout;
    std::vector<FlowOp> *drawn;
};

void draw_pane_from(HDC dc, void *target, int line)
{
    PaneDraw &d = *static_cast<PaneDraw *>(target);
    d.env->first_char = 0;
    if (line > 0 && line < (int)d.layout->chat_line_start.size())
        d.env->first_char = (size_t)d.layout->chat_line_start[line];
    const int saved = SaveDC(dc);
    if (line > 0)
        FillRect(dc, &d.pane, d.brush);
    IntersectClipRect(dc, d.pane.left, d.pane.top, d.pane.right, d.pane.bottom);
    FlowResult shown = paint_flow_draw(dc, *d.env, d.brush, true);
    RestoreDC(dc, saved);
    paint_publish_links(shown.links, 0);
    d.drawn->clear();
    for (FlowOp &op : shown.ops)
        if (op.kind == FLOW_OP_TEXT)
            d.drawn->push_back(std::move(op));
}

} // namespace

std::vector<FlowOp> paint_chat_pane(HDC dc)
{
    std::vector<FlowOp> drawn;
    if (!dc || !g_tbl_main_window)
        return drawn;
    RECT client;
    GetClientRect(g_tbl_main_window, &client);
    RECT pane = {0, lobby_lower_pane_top(), lobby_list_right_edge(0),
                 client.bottom - g_tbl_toolbar_height};
    if (pane.right <= pane.left || pane.bottom <= pane.top)
        return drawn;
    HBRUSH brush = g_cfg_brush_chat ? g_cfg_brush_chat : (HBRUSH)GetStockObject(WHITE_BRUSH);
    FillRect(dc, &pane, brush);

    const char *text = g_app_chat_text ? g_app_chat_text : "";
    const size_t length = strnlen(text, APP_TEXT_BUFFER_SIZE);
    publish_line_starts(paint_chat_runs(text, length));

    // The text panel's layout in its chat mode, a line lower than the
    // table's text; the newest lines end at the bottom once the pane is full.
    g_paint_line_height -= 2;
    FlowEnv env;
    paint_fill_flow_env(env, 1, 0);
    env.text = text;
    env.length = length;
    env.panel_left = pane.left;
    env.panel_top = pane.top;
    env.panel_right = pane.right;
    env.panel_bottom = pane.bottom;
    env.left_margin = pane.left + 5;
    env.right_margin = pane.right - 5;
    env.start_y = pane.top;
    env.client_right = client.right;
    env.chat_list_right = pane.right;
    if (env.line_height < 8)
        env.line_height = 8;
    // The whole text laid out once: the pane's line table for its bar. The
    // text is painted from its start; the pane is then painted again from
    // its first visible line (the newest page's, or the one scrolled to)
    // when the pane's repaint wants it.
    const FlowResult out = paint_flow_draw(dc, env, brush, false);
    lobby_set_text_pane_lines(out.chat_line_y, out.final_y);
    PaneDraw draw{&env, brush, pane, &out, &drawn};
    draw_pane_from(dc, &draw, 0);
    match_paint_bottom_panel(dc, &draw, draw_pane_from);
    g_paint_line_height += 2;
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
