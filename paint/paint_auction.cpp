// The auction painters. The cells come from the window-free layouts (the
// bidding box's shown cells, the grid's call cells), so what is drawn is
// what the mouse code hit-tests.
#include "paint/paint_auction.h"

#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/lang_table.h"
#include "lobby/lobby_state.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/paint_auction_layout.h"
#include "paint/paint_suit_sign.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_bidbox.h"
#include "table/tbl_services.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_state.h"
#include "trainer/lesson_question.h"
#include "trainer/trainer_services.h"

namespace {

const COLORREF k_red = RGB(255, 0, 0);
const COLORREF k_black = RGB(0, 0, 0);

COLORREF strain_colour(int strain)
{
    return strain == 2 || strain == 3 ? k_red : k_black;
}

HBRUSH or_stock(HBRUSH brush, int stock)
{
    return brush ? brush : (HBRUSH)GetStockObject(stock);
}

// A call word from the catalogue, cut to its 18 characters.
void call_word(const char *key, char *out, int size)
{
    char text[19] = "";
    lang_text(key, text, sizeof text);
    snprintf(out, (size_t)size, "%s", text);
}

void draw_text(HDC dc, const char *text, RECT r, UINT format)
{
    DrawTextA(dc, text, -1, &r, format | DT_SINGLELINE | DT_NOPREFIX);
}

// Width of the suit's sign in font.
int suit_width(HDC dc, HFONT font, int suit)
{
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    SIZE size = paint_suit_sign_size(dc, suit);
    if (old)
        SelectObject(dc, old);
    return size.cx;
}

int text_width(HDC dc, HFONT font, const char *text, int length)
{
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, length, &size);
    if (old)
        SelectObject(dc, old);
    return size.cx;
}

bool call_is_bold(const CallPaint &c)
{
    if (c.mode == 2)
        return true;
    return tbl_rotation_mode() <= 0 && g_cfg_pictures_of_cards == 1 && g_tbl_anim_busy <= 0 &&
           g_trainer_document_mode != 1 && c.cell.top - 2 < g_tbl_board_bottom &&
           !(g_prob_has_text == 1 && g_app_bubble_prompt == 1);
}

// The brush of a bidding-box cell for its look.
HBRUSH cell_brush(const TblBidboxCell &c)
{
    if (c.look == TBL_LOOK_CHOSEN)
        return g_lin_nl_switch ? (HBRUSH)GetStockObject(WHITE_BRUSH) : or_stock(g_cfg_brush_auction, WHITE_BRUSH);
    if (c.look == TBL_LOOK_HOVER)
        return (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    if (c.code == 1)
        return or_stock(g_tbl_green_brush, WHITE_BRUSH);
    if (c.code == 2)
        return c.strain == 2 ? or_stock(g_tbl_red_brush, WHITE_BRUSH) : or_stock(g_tbl_blue_brush, WHITE_BRUSH);
    if (c.code == 3)
        return g_tbl_call_alert ? or_stock(g_tbl_red_brush, WHITE_BRUSH) : (HBRUSH)GetStockObject(WHITE_BRUSH);
    return or_stock(g_cfg_brush_team2, WHITE_BRUSH);
}

void bidbox_label(HDC dc, const TblBidboxCell &c, RECT r)
{
    char text[24] = "";
    HFONT font = g_tbl_font_call;
    COLORREF colour = k_black;
    bool sign = false;
    if (c.code == 1)
        call_word("A0015", text, sizeof text);
    else if (c.code == 2)
        call_word(c.strain == 2 ? "A0016" : "A0017", text, sizeof text);
    else if (c.code == 3)
        call_word("A0018", text, sizeof text);
    else if (c.code >= 11 && c.code <= 17)
        snprintf(text, sizeof text, "%i", c.level);
    else if (c.strain == 0)
        call_word("A0019", text, sizeof text);
    else {
        sign = true;
        font = g_tbl_font_suit_call;
        colour = strain_colour(c.strain);
    }
    if (c.look == TBL_LOOK_CHOSEN && g_tbl_bidbox_hover == c.code && g_tbl_bidbox_pressed == c.code)
        OffsetRect(&r, 2, 1);
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    COLORREF old_colour = SetTextColor(dc, colour);
    if (sign)
        paint_draw_suit_sign(dc, c.strain, r, DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
    else
        draw_text(dc, text, r, DT_CENTER | DT_BOTTOM);
    SetTextColor(dc, old_colour);
    if (old)
        SelectObject(dc, old);
}

// The user is to call next: a movie asks, or it is the user's turn in the
// bidding at an online table.
int user_asked()
{
    if (g_lin_question_mark)
        return 1;
    return g_net_online == 1 && g_lobby_view == -4 && g_net_own_seat >= 1 &&
           g_prob_seat_on_turn == g_net_own_seat && g_deal_phase < 3;
}

void paint_header(HDC dc, const RECT &header, bool pictures)
{
    const int cw = g_tbl_auction_col_width;
    for (int c = 1; c <= 4; c++) {
        // Column c shows the seat c - 1 places after the one at the left.
        int seat = (tbl_slot_to_seat(2) + c - 2) % 4 + 1;
        RECT cell = {header.left + (c - 1) * cw, header.top + (pictures ? 0 : 1),
                     c == 4 ? header.right - 1 - (pictures ? 0 : 1) : header.left + c * cw, header.bottom};
        const bool vul = (seat % 2 == 1) ? g_deal_vul_ns : g_deal_vul_ew;
        unsigned long fill = 0, text = 0;
        cfg_vulnerability_colours(vul, &fill, &text);
        HBRUSH brush = CreateSolidBrush((COLORREF)fill);
        if (brush) {
            FillRect(dc, &cell, brush);
            DeleteObject(brush);
        }
        const char *name = seat >= 1 && seat <= 4 ? g_app_seat_names[seat] : "";
        COLORREF colour = (COLORREF)text;
        if (g_tbl_shown_seat >= 1 && seat != g_tbl_shown_seat && !(g_net_online == 1 && g_lobby_view == -4))
            colour = g_lin_nl_switch ? RGB(248, 233, 189) : RGB(191, 191, 191);
        HGDIOBJ old = g_tbl_font_text ? SelectObject(dc, g_tbl_font_text) : nullptr;
        COLORREF old_colour = SetTextColor(dc, colour);
        char bounded[10];
        snprintf(bounded, sizeof bounded, "%.9s", name);
        RECT inner = cell;
        UINT align = text_width(dc, nullptr, bounded, (int)strnlen(bounded, 9)) > cell.right - cell.left - 2
                         ? DT_LEFT : DT_CENTER;
        InflateRect(&inner, -2, 0);
        draw_text(dc, bounded, inner, align | DT_VCENTER);
        SetTextColor(dc, old_colour);
        if (old)
            SelectObject(dc, old);
    }
}

} // namespace

void paint_call(const CallPaint &c)
{
    if (!c.dc)
        return;
    const bool bold = call_is_bold(c);
    HFONT font = bold ? g_tbl_font_call : (g_cfg_ui_language == 6 ? g_tbl_font_chat_small : g_tbl_font_chat);
    HFONT suit_font = g_tbl_font_suit_call;
    RECT r = c.cell;
    r.top -= 2;
    HGDIOBJ old = font ? SelectObject(c.dc, font) : nullptr;
    COLORREF old_colour = SetTextColor(c.dc, k_black);
    const bool suit_bid = c.level >= 1 && c.level <= 7 && c.strain >= 1 && c.strain <= 4;
    if (!suit_bid) {
        char text[32] = "";
        if (c.level > 0) {
            char nt[24];
            call_word("A0019", nt, sizeof nt);
            snprintf(text, sizeof text, "%i%s", c.level, nt);
        } else if (c.strain >= 1 && c.strain <= 3) {
            call_word(c.strain == 1 ? "A0015" : c.strain == 2 ? "A0016" : "A0017", text, sizeof text);
        } else if (c.strain == 6) {
            snprintf(text, sizeof text, "?");
        }
        draw_text(c.dc, text, r, DT_CENTER | DT_VCENTER);
    } else {
        char level[4];
        snprintf(level, sizeof level, "%i", c.level);
        const int w1 = text_width(c.dc, nullptr, level, 1), w2 = suit_width(c.dc, suit_font, c.strain);
        const int left = r.left + (r.right - r.left - w1 - w2) / 2;
        RECT lr = {left, r.top, r.right, r.bottom};
        draw_text(c.dc, level, lr, DT_LEFT | DT_VCENTER);
        HGDIOBJ old_suit = suit_font ? SelectObject(c.dc, suit_font) : nullptr;
        SetTextColor(c.dc, strain_colour(c.strain));
        RECT sr = {left + w1, r.top - (r.bottom - r.top) / 4, r.right, r.bottom};
        paint_draw_suit_sign(c.dc, c.strain, sr, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if (old_suit)
            SelectObject(c.dc, old_suit);
    }
    SetTextColor(c.dc, old_colour);
    if (old)
        SelectObject(c.dc, old);
}

int g_paint_bidbox_in_panel;

namespace {

// The box is shown while it is open during a deal, or for a lesson's bid
// question (offline there is no deal state), never at an online teaching
// table.
bool bidding_box_wanted()
{
    if (g_tbl_bidbox_open != 1 || g_deal_match_building[0])
        return false;
    if (g_net_online == 1 && g_lobby_view == -4 && g_net_table_kind == 6)
        return false;
    const bool bid_question = g_tbl_question_shown == 1 && lesson_current_kind() == LESSON_KIND_BID;
    return g_srv_deal_state > 0 || bid_question;
}

// The cells as last laid out, which the clicks hit-test.
void draw_bidding_box_cells(HDC dc)
{
    TblBidboxCell cells[TBL_BIDBOX_MAX_CELLS];
    const int n = tbl_bidbox_shown_cells(cells, TBL_BIDBOX_MAX_CELLS);
    HGDIOBJ old_pen = SelectObject(dc, g_cfg_pen_border_wide ? (HGDIOBJ)g_cfg_pen_border_wide
                                                             : GetStockObject(BLACK_PEN));
    for (int i = 0; i < n; i++) {
        const TblBidboxCell &c = cells[i];
        HGDIOBJ old_brush = SelectObject(dc, cell_brush(c));
        RoundRect(dc, c.rect.left, c.rect.top, c.rect.right, c.rect.bottom, 10, 10);
        SelectObject(dc, old_brush);
        bidbox_label(dc, c, RECT{c.rect.left, c.rect.top, c.rect.right, c.rect.bottom});
    }
    SelectObject(dc, old_pen);
}

} // namespace

void paint_bidding_box(HDC dc, int width, int height)
{
    if (!bidding_box_wanted() || g_paint_bidbox_in_panel)
        return;
    // Laid out here, in the paint, and hit-tested from the same rectangles.
    tbl_place_bidding_box(width, height);
    draw_bidding_box_cells(dc);
}

int paint_bidding_box_at(HDC dc, int left, int top)
{
    if (!bidding_box_wanted() || g_tbl_bidbox_cell_width <= 0 || g_tbl_bidbox_cell_height <= 0)
        return 0;
    tbl_layout_bidding_box(left, top, g_tbl_bidbox_cell_width, g_tbl_bidbox_cell_height);
    draw_bidding_box_cells(dc);
    g_paint_bidbox_in_panel = 1;
    return 1;
}

void paint_auction_grid(HDC dc)
{
    if (g_tbl_auction_empty)
        return;
    if (g_net_online == 1 && g_lobby_view == -4 && (g_srv_deal_state <= 0 || g_net_table_kind == 6))
        return;
    const bool pictures = g_cfg_pictures_of_cards == 1;
    RECT box = {g_tbl_auction_grid.left, g_tbl_auction_grid.top, g_tbl_auction_grid.right,
                g_tbl_auction_grid.bottom};
    if (!pictures)
        box.top++;
    const int rh = g_tbl_auction_row_height;
    if (rh <= 0 || g_tbl_auction_col_width <= 0 || box.right <= box.left)
        return;
    HGDIOBJ old_pen = SelectObject(dc, !pictures && g_cfg_pen_border_wide ? (HGDIOBJ)g_cfg_pen_border_wide
                                                                        : GetStockObject(BLACK_PEN));
    RECT header = {box.left, box.top, box.right, box.top + rh};
    HBRUSH header_brush = g_lin_nl_switch ? CreateSolidBrush(RGB(102, 0, 39)) : nullptr;
    HGDIOBJ old_brush = SelectObject(dc, header_brush ? (HGDIOBJ)header_brush : GetStockObject(WHITE_BRUSH));
    Rectangle(dc, header.left, header.top, header.right, header.bottom);
    SelectObject(dc, or_stock(g_cfg_brush_auction, WHITE_BRUSH));
    Rectangle(dc, box.left, header.bottom - 1, box.right, box.bottom);
    SelectObject(dc, old_brush);
    if (header_brush)
        DeleteObject(header_brush);
    paint_header(dc, header, pictures);

    PaintAuctionFacts f;
    f.grid = g_tbl_auction_grid;
    f.row_height = rh;
    f.col_width = g_tbl_auction_col_width;
    f.first_row = g_tbl_auction_first_row;
    f.rows_shown = g_tbl_auction_rows_shown;
    f.left_seat = tbl_slot_to_seat(2);
    f.start_column = g_deal_auction_start_seat;
    f.ask = user_asked();
    PaintAuctionCell cells[4 * DEAL_AUCTION_ROUNDS];
    const int n = paint_auction_cells(f, cells, 4 * DEAL_AUCTION_ROUNDS);
    SelectObject(dc, GetStockObject(NULL_PEN));
    for (int i = 0; i < n; i++) {
        const PaintAuctionCell &c = cells[i];
        const int id = c.round * 20 + c.column;
        const bool explained = g_tbl_explained_call != 0 && g_tbl_explained_call == id;
        const bool text = c.round <= 20 && g_tbl_call_explanations[c.round][c.column][0] != 0;
        if (c.kind != 6 && (explained || c.alert || text)) {
            HBRUSH brush = explained ? or_stock(g_tbl_green_brush, LTGRAY_BRUSH)
                                     : (HBRUSH)GetStockObject(LTGRAY_BRUSH);
            HGDIOBJ prev = SelectObject(dc, brush);
            int top = c.rect.top - (text ? 1 : 2) - (c.round > 1 ? 1 : 0);
            RoundRect(dc, c.rect.left, top, c.rect.right, c.rect.bottom - 1, 8, 8);
            SelectObject(dc, prev);
        }
        paint_call(CallPaint{dc, RECT{c.rect.left, c.rect.top, c.rect.right, c.rect.bottom}, c.level,
                             c.kind, 1});
    }
    SelectObject(dc, old_pen);
}

void paint_scroll_arrows(HDC dc, int which)
{
    if (which != 0)
        return;   // the play-record list's buttons are never drawn
    for (int i = 0; i < 4; i++) {
        g_tbl_scroll_button_enabled[i] = 0;
        g_tbl_scroll_button_rects[i] = RECT{};
    }
    if (g_tbl_auction_empty)
        return;   // no grid drawn: nothing to scroll
    PaintScrollButtons b = paint_layout_scroll_buttons(g_tbl_auction_grid, g_tbl_auction_row_height,
                                                       g_tbl_auction_first_row, g_tbl_auction_rows_shown,
                                                       g_tbl_auction_rows, g_cfg_pictures_of_cards);
    for (int i = 0; i < 2; i++) {
        if (!b.shown[i])
            continue;
        const TblRect &t = b.rect[i];
        HGDIOBJ old = SelectObject(dc, GetStockObject(WHITE_BRUSH));
        Rectangle(dc, t.left, t.top, t.right, t.bottom);
        g_tbl_scroll_button_rects[i] = RECT{t.left, t.top, t.right, t.bottom};
        g_tbl_scroll_button_enabled[i] = 1;
        const int s = t.right - t.left;
        POINT up[3] = {{t.left + s / 2, t.top + 4}, {t.left + 4, t.bottom - 4}, {t.right - 4, t.bottom - 4}};
        POINT down[3] = {{t.left + s / 2, t.bottom - 4}, {t.left + 4, t.top + 4}, {t.right - 4, t.top + 4}};
        const bool hover = g_tbl_scroll_button_hover == i, pressed = g_tbl_scroll_button_pressed == i;
        SelectObject(dc, hover && pressed ? or_stock(g_cfg_brush_auction, WHITE_BRUSH)
                         : hover || pressed ? (HBRUSH)GetStockObject(LTGRAY_BRUSH)
                                            : (HBRUSH)GetStockObject(BLACK_BRUSH));
        Polygon(dc, i == 0 ? up : down, 3);
        SelectObject(dc, old);
    }
}
