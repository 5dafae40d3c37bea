// The main window's paint frame: chooses what the client area shows, draws
// it into the off-screen bitmap (a 32-bit DIB section of the client less the
// toolbar strip, kept across paints) and copies it in one blit. A bitmap that
// cannot be made is a fatal error, reported once; in the lobby the page is
// left blank and the program keeps running.
#include "paint/paint_frame.h"

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/paint_dc.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_views.h"
#include "movie/lin_deal_state.h"
#include "paint/paint_auction.h"
#include "paint/paint_balloon.h"
#include "paint/paint_board_box.h"
#include "paint/paint_chat_pane.h"
#include "paint/paint_contents.h"
#include "paint/paint_hands.h"
#include "paint/kit/paint_link_table.h"
#include "paint/paint_profile_card.h"
#include "paint/paint_rubber.h"
#include "paint/paint_score.h"
#include "paint/paint_table_overlays.h"
#include "paint/paint_text_panel.h"
#include "paint/paint_tricks.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/rules/tbl_layout.h"
#include "table/tbl_main.h"
#include "table/tbl_popups.h"
#include "table/tbl_services.h"
#include "table/tbl_timers.h"
#include "tourney/trn_services.h"
#include "tourney/win/match_sheet_win.h"
#include "tourney/win/trn_btt_win.h"
#include "trainer/trainer_services.h"


namespace {

HBITMAP make_offscreen(HDC screen, int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height; // positive: rows bottom-up
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    if (width <= 0 || height <= 0)
        return nullptr;
    return CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

void fail_once(HWND window)
{
    if (g_cfg_fatal_error)
        return;
    g_cfg_fatal_error = 1;
    char text[300] = "";
    lang_text("AE053", text, sizeof text);
    app_message_box(window, text, "Error", MB_OK);
    // Posted, not sent: closing the window inside its own paint re-enters it.
    PostMessageA(window, WM_CLOSE, 0, 0);
}

bool online() { return g_net_online != 0; }

// The lobby page is what this paint would show.
bool lobby_page_shown()
{
    return online() && g_lobby_view >= 0 && g_lobby_view != 8 && g_tbl_view_mode == 0;
}

int g_paint_lobby_failure_shown;

// Without its bitmap the lobby is left blank, not the program closed: the
// box is shown once and every later paint tries the bitmap again.
void lobby_fail_once(HWND window, HDC screen, int width, int height)
{
    RECT all = {0, 0, width, height};
    FillRect(screen, &all, g_cfg_brush_space ? g_cfg_brush_space : (HBRUSH)GetStockObject(WHITE_BRUSH));
    if (g_paint_lobby_failure_shown)
        return;
    g_paint_lobby_failure_shown = 1;
    char text[300] = "";
    lang_text("AE954", text, sizeof text);
    app_message_box(window, text, "Error", MB_OK);
}

void fill_felt(HDC dc, const RECT &r)
{
    UnrealizeObject(g_app_felt_brush);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    FillRect(dc, &r, g_app_felt_brush);
    FrameRect(dc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH));
}

// The empty space of the views that show no table.
void fill_space(HDC dc, const RECT &r)
{
    FillRect(dc, &r, g_cfg_brush_space ? g_cfg_brush_space : (HBRUSH)GetStockObject(WHITE_BRUSH));
}

void draw_with_brush(HDC dc, const RECT &r, HBRUSH brush)
{
    HGDIOBJ old = SelectObject(dc, brush ? brush : GetStockObject(GRAY_BRUSH));
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    SelectObject(dc, old);
}

// The bottom of the table as drawn: the board's height when the window is
// wide or maximised (the panes below belong to the lobby and the chat),
// else the whole drawing area.
int table_bottom(int height)
{
    return g_tbl_maximized || g_cfg_wide_client ? tbl_board_height() + 1 : height;
}

// panel_drawn: the text panel under the board was painted in this paint,
// before the table; the area under the board is then its own.
void paint_table_background(HDC dc, int width, int height, bool split, bool panel_drawn)
{
    bool pictures = g_cfg_pictures_of_cards == 1;
    bool big = paint_big_table();
    HBRUSH brush = pictures || big ? g_cfg_brush_deal : g_cfg_brush_players;
    bool reduced = g_tbl_maximized || g_cfg_wide_client;
    int full = reduced ? tbl_board_height() + 1 : height;
    int bottom = split ? g_tbl_board_bottom + 1 : full;
    RECT table = {0, 0, width, bottom};
    if (g_cfg_felt_table && g_app_felt_brush)
        fill_felt(dc, table);
    else
        draw_with_brush(dc, table, brush);
    if (split && !g_app_bubble_prompt && g_lobby_view != -4 && g_lobby_view != 8 && !g_lobby_kestrum_mode) {
        RECT panel = {0, bottom - 1, width, full};
        draw_with_brush(dc, panel, g_cfg_brush_players);
    }
    // Wide or maximised, the area under the board belongs to the panes
    // there; where none is open it is blank, never the bitmap's old pixels.
    // The text panel drawn there before the table keeps its picture.
    if (reduced && full < height && !panel_drawn) {
        RECT below = {0, full, width, height};
        FillRect(dc, &below, (HBRUSH)GetStockObject(WHITE_BRUSH));
    }
}

// The pane under a contents page that ends with the board (wide or
// maximised). Nothing else paints there, and the screen keeps whatever was
// last shown in it (the table's lower pane, a toolbar of a smaller window)
// unless this paint covers it: it is made blank, and on a book's contents the
// text panel is drawn in it. The trainer's page leaves it blank: its panel
// (the demonstration's text) stands beside the picture, over the page.
void paint_contents_lower_pane(HDC dc, int width, int height)
{
    const int top = tbl_board_height() + 1;
    if (top >= height)
        return;
    RECT below = {0, top, width, height};
    FillRect(dc, &below, (HBRUSH)GetStockObject(WHITE_BRUSH));
    if (g_tbl_view_mode == 1 && !g_lobby_problem_layout && g_tbl_board_bottom + 1 >= top &&
        g_tbl_board_bottom < height)
        paint_deal_diagram(PAINT_PANEL_TABLE, dc, nullptr, 0);
    g_tbl_full_repaint = 0;
}

// The view dispatch; returns the way out (2-7) before the copy and tells
// whether the text panel under the board was painted (panel_drawn).
int paint_views(HDC dc, int width, int height, bool &panel_drawn)
{
    panel_drawn = false;
    RECT all = {0, 0, width, height};
    bool big_deal = g_cfg_big_deal == 1;
    bool reduced = g_tbl_maximized || g_cfg_wide_client;
    bool split = paint_split_layout();

    if (g_tbl_view_mode == 1 || g_tbl_view_mode == 2) {
        PaintMemoryDc scratch(dc);
        paint_contents_page(dc, scratch.get(), width, height);
        if (!online() || g_lobby_view == -10 || g_lobby_view == -11) {
            // Wide or maximised, the page ends with the board: the pane under
            // it is painted here and goes to the screen with the page.
            if (reduced) {
                paint_contents_lower_pane(dc, width, height);
                panel_drawn = true;
            }
            return 2;
        }
    }
    if (g_trn_btt_display_on == 1) {
        PaintMemoryDc pictures(dc);
        trn_btt_paint_display(dc, pictures.get());
        return 3;
    }
    if (g_match_score_sheet_shown) {
        // The score sheet fills the page down to the toolbar: all of it
        // goes to the screen.
        match_paint_score_sheet(dc);
        panel_drawn = true;
        return 3;
    }
    if (online() && g_lobby_view >= 0 && g_lobby_view != 8 && g_tbl_view_mode == 0) {
        fill_space(dc, all);
        lobby_paint_page(dc);
        // The lobby's chat in the lower pane wherever the pane has its bar;
        // it goes to the screen with the page.
        if (g_lobby_text_scrollbar) {
            paint_chat_pane(dc);
            panel_drawn = true;
        }
        return 4;
    }
    // A lesson question waiting for its answer shows in the text panel.
    bool beside = g_app_bubble_prompt || g_tbl_question_shown == 1 ||
                  (online() && (g_lobby_view == 0 || g_lobby_view == -5)) ||
                  (online() && g_lobby_text_scrollbar) || (online() && g_lobby_view == -4 && !big_deal);
    if (beside) {
        // Under the board: blank in the lobby's own views and beside a
        // lobby list at a small table; the text panel everywhere else.
        const bool blank = (online() && g_lobby_view == -4 && g_lobby_table_tab != LOBBY_TAB_CLOSED &&
                            g_tbl_question_shown != 1 && !reduced) ||
                           (g_lobby_view >= 0 && g_lobby_view <= 3) || g_lobby_view > 4;
        if (blank) {
            RECT below = {0, g_tbl_board_bottom, width, height};
            FillRect(dc, &below, (HBRUSH)GetStockObject(WHITE_BRUSH));
        } else {
            paint_deal_diagram(PAINT_PANEL_TABLE, dc, nullptr, 0);
            if (g_lobby_view != -4)
                g_paint_table_link_count = g_paint_link_count;
            // Online, wide or maximised, the panel ends with the board but
            // for a page's problem or movie at the table, whose text has the
            // pane under the board.
            panel_drawn = !(online() && reduced) || g_lobby_view == LOBBY_VIEW_ENTRY;
        }
        // The lobby's passes beside the table; the table follows unless the
        // problem layout, a reduced window or a small online table holds.
        bool table_follows = !(g_lobby_problem_layout || reduced || (g_lobby_view == -4 && !big_deal));
        // The lobby's list beside the table: in a chat room, and at a table
        // with a lobby list chosen unless the small big-deal layout holds.
        if (!table_follows && online() &&
            (g_lobby_view == 8 || (g_lobby_view == -4 && g_lobby_table_tab != LOBBY_TAB_CLOSED &&
                                   (!big_deal || reduced))))
            lobby_paint_page(dc);
        if (!table_follows && (g_lobby_problem_layout || (g_lobby_view > 0 && g_lobby_view != 4)))
            return 5;
    } else if (g_lobby_problem_layout == 1) {
        return 6;
    }
    paint_table_background(dc, width, height, split, panel_drawn);
    // Unsplit, the table covers the text panel and its bidding box: the
    // box is drawn again at the table's own place.
    if (!split)
        g_paint_bidbox_in_panel = 0;
    // At an online table the chat pane below the board, first: the bidding
    // box and the other passes that share the lower pane draw over it.
    if (online() && g_lobby_view == -4)
        paint_chat_pane(dc);
    // The auction grid's geometry, read by the passes and the mouse code.
    tbl_layout_auction_grid();
    tbl_update_strip_left();
    paint_board_box(dc);
    paint_rubber_score_card(dc);
    paint_hands(dc, width, height);
    paint_trick_strip(dc, g_tbl_main_window);
    paint_bidding_box(dc, width, table_bottom(height));
    paint_auction_grid(dc);
    paint_scroll_arrows(dc, 0);
    // The trick picked for review from the strip.
    if (g_tbl_peek_trick >= 0)
        paint_trick(dc, 1, g_tbl_main_window);
    // Engine logos, trick-count box and score panel.
    paint_score_pass(dc, width, height);
    // The balloons over everything.
    paint_table_overlays(dc);
    return 7;
}

} // namespace

bool paint_split_layout()
{
    bool split = g_tbl_text_pane_on || g_cfg_big_deal != 1 ||
                 (g_app_bubble_prompt && (g_trainer_document_mode != 1 || g_prob_has_text));
    if ((g_lobby_view == -4 && g_cfg_big_deal == 1) || (g_cfg_wide_client && !online()))
        split = false;
    return split;
}

bool paint_big_table()
{
    return g_cfg_big_deal == 1 || (g_cfg_wide_client && !online());
}

void paint_table_to_dc(HWND window, HDC screen)
{
    g_tbl_last_paint_time = app_clock_seconds();
    if (g_cfg_fatal_error)
        return;
    RECT rc;
    GetClientRect(window, &rc);
    rc.bottom -= g_tbl_toolbar_height;
    int width = rc.right, height = rc.bottom;

    PaintMemoryDc draw(screen);
    if (!g_tbl_offscreen_bitmap)
        g_tbl_offscreen_bitmap = make_offscreen(screen, width, height);
    if (!draw.get() || !g_tbl_offscreen_bitmap) {
        if (lobby_page_shown()) {
            lobby_fail_once(window, screen, width, height);
            return;
        }
        fail_once(window);
        return;
    }
    draw.select(g_tbl_offscreen_bitmap);
    SetBkMode(draw.get(), TRANSPARENT);
    if (g_tbl_paint_frozen) {
        BitBlt(screen, 0, 0, width, height, draw.get(), 0, 0, SRCCOPY);
        return;
    }
    paint_profile_card_start_paint();
    g_paint_link_count = -1;
    g_paint_bidbox_in_panel = 0;
    // The hover box is described anew by the painters of each pass.
    tbl_set_hover_box(0, 0, width, height, "", "", "", "");
    bool panel_drawn = false;
    int code = paint_views(draw.get(), width, height, panel_drawn);
    tbl_paint_hover_box(draw.get());
    if (!g_tbl_paintnot) {
        // Wide or maximised, the pages end at the board's height; a text
        // panel painted under the board goes to the screen with them.
        int copy_height = height;
        if (code != 7 && !panel_drawn && (g_tbl_maximized || g_cfg_wide_client))
            copy_height = tbl_board_height() + 1;
        BOOL copied = BitBlt(screen, 0, 0, width, copy_height, draw.get(), 0, 0, SRCCOPY);
        if (code == 7 && copied)
            code = 8;
    }
    if (g_tbl_layout_log_on)
        tbl_log_layout(code, &rc);
}

void paint_table_window(HWND window)
{
    if (g_cfg_fatal_error) {
        ValidateRect(window, nullptr);
        g_tbl_last_paint_time = app_clock_seconds();
        return;
    }
    PAINTSTRUCT ps;
    HDC screen = BeginPaint(window, &ps);
    paint_table_to_dc(window, screen);
    EndPaint(window, &ps);
}
