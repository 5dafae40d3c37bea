// The auction painters. The cells come from the window-free layouts (the
// bidding box's shown cells, the grid's call cells), so what is drawn is
// what the mouse code hit-tests.
#include "paint/paint_auction.h"

#include <cstdio>
#include <cstring>

#include "community/plr_predicates.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/paint_auction_layout.h"
#include "paint/kit/paint_fonts.h"
#include "paint/kit/paint_suit_sign.h"
#include "paint/paint_table_text.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_popups.h"
#include "table/tbl_services.h"
#include "tourney/trn_services.h"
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

bool at_online_table()
{
    return g_net_online == 1 && g_lobby_view == -4;
}

// The text of a header cell: the seat's name away from a table (and at the
// tables of kinds above 8 other than practice), else the broadcast's name
// for the seat, or the player there (a robot as "TOVO" and the seat's
// initial); the seat's name for an empty seat and, at a table of kind 4,
// for each of the seats the user holds when he holds more than one.
void header_name(int seat, char *out, int size)
{
    const char *seat_name = seat >= 1 && seat <= 4 ? g_app_seat_names[seat] : "";
    const int kind = g_net_table_kind;
    PaintNameInput in;
    in.seat_name = seat_name;
    in.at_table = at_online_table() && !(kind > 8 && kind != 100);
    in.broadcast = g_net_broadcast_operator == 1;
    char player[SRV_NAME_SIZE + 1] = "";
    char broadcast[SRV_BROADCAST_NAME_SIZE + 1] = "";
    if (in.at_table && seat >= 1 && seat <= 4) {
        if (in.broadcast) {
            const int channel = g_srv_broadcast_segment > 0 && g_srv_broadcast_segment < SRV_BROADCAST_CHANNELS
                                    ? g_srv_broadcast_segment : 0;
            const char *name = g_srv_broadcast_seat_names[channel][g_tbl_closed_room ? 1 : 0][seat];
            memcpy(broadcast, name, strnlen(name, SRV_BROADCAST_NAME_SIZE));
            in.broadcast_name = broadcast;
        } else if (g_srv_table_seats[seat] > 0) {
            // Names fill their 11 bytes without a NUL at full length.
            const char *name = srv_player_name(g_srv_table_seats[seat]);
            memcpy(player, name, strnlen(name, SRV_NAME_SIZE));
            in.player_name = player;
        }
        int held = 0;
        for (int s = 1; s <= 4; s++)
            if (g_net_own_player > 0 && g_srv_table_seats[s] == g_net_own_player)
                held++;
        if (kind == 4 && held > 1 && g_srv_table_seats[seat] == g_net_own_player)
            in.at_table = 0;
    }
    paint_name_text(in, out, size);
}

void paint_header(HDC dc, const RECT &header, bool pictures)
{
    const int cw = g_tbl_auction_col_width;
    // The players' names in the chat font in the wide layout (not in
    // Japanese), else the text font.
    const bool table = at_online_table();
    HFONT font = table && g_cfg_wide_client && g_cfg_ui_language != 12 && g_tbl_font_chat ? g_tbl_font_chat
                                                                                         : g_tbl_font_text;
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
        COLORREF colour = (COLORREF)text;
        if (g_tbl_shown_seat >= 1 && seat != g_tbl_shown_seat && !table)
            colour = g_lin_nl_switch ? RGB(248, 233, 189) : RGB(191, 191, 191);
        HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
        COLORREF old_colour = SetTextColor(dc, colour);
        char bounded[PAINT_NAME_SIZE];
        header_name(seat, bounded, sizeof bounded);
        RECT inner = cell;
        InflateRect(&inner, -2, 0);
        const int room = inner.right - inner.left;
        const int length = (int)strlen(bounded);
        int width = text_width(dc, nullptr, bounded, length);
        // A name too wide for its column is drawn in the first smaller font
        // it fits in; one too wide even for the smallest ends in an
        // ellipsis, never cut mid-letter into the next seat's name.
        HGDIOBJ before_small = nullptr;
        if (width > room) {
            const HFONT smaller[] = {g_tbl_font_chat_small, g_tbl_font_list_small, g_tbl_font_list_5,
                                     g_tbl_font_text};
            HFONT narrowest = nullptr;
            int narrowest_width = width;
            for (HFONT f : smaller) {
                if (!f || f == font)
                    continue;
                HGDIOBJ prev = SelectObject(dc, f);
                const int w = text_width(dc, nullptr, bounded, length);
                SelectObject(dc, prev);
                if (w < narrowest_width) {
                    narrowest = f;
                    narrowest_width = w;
                }
                if (w <= room)
                    break;
            }
            if (narrowest) {
                before_small = SelectObject(dc, narrowest);
                width = narrowest_width;
            }
        }
        const UINT align = width > room ? DT_LEFT | DT_END_ELLIPSIS : DT_CENTER;
        draw_text(dc, bounded, inner, align | DT_VCENTER);
        if (before_small)
            SelectObject(dc, before_small);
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


// What the calls of the grid are marked by: the latest call, and at a
// table the user's left-hand opponent when a person is the partner.
struct CallMarks {
    bool table = false;
    int latest_round = 0, latest_column = 0;
    bool lho_restricted = false;
    int lho = 0;
};

CallMarks call_marks()
{
    CallMarks m;
    m.table = at_online_table();
    // The call before the auction cursor: the last call of the grid.
    for (int round = 1, column = g_deal_auction_start_seat; round < DEAL_AUCTION_ROUNDS;) {
        if (column < 1 || column > 4)
            break;
        const AuctionCell call = deal_auction_cell(round, column);
        if ((call.level == 0 && call.kind == 0) || call.kind < 0)
            break;
        if (g_deal_auction_round >= 1 &&
            round * 10 + column >= g_deal_auction_round * 10 + g_deal_auction_seat)
            break;   // from the cursor on nothing is called yet
        m.latest_round = round;
        m.latest_column = column;
        if (++column > 4) {
            column = 1;
            round++;
        }
    }
    const int own = g_net_own_seat;
    if (m.table && own >= 1 && own <= 4) {
        const int partner = tbl_partner_seat(own);
        m.lho = own % 4 + 1;
        m.lho_restricted = partner >= 1 && partner <= 4 && g_srv_table_seats[partner] > 0 &&
                           !plr_seat_is_robot(partner);
    }
    return m;
}

// The cell's id as the mouse code keeps it: display row x 20 + screen column.
int display_id(const PaintAuctionFacts &f, const PaintAuctionCell &c)
{
    const int r = (c.rect.top - f.grid.top) / f.row_height + f.first_row - 1;
    const int col = (c.rect.left - f.grid.left) / f.col_width + 1;
    return r * 20 + col;
}

// Away from a table every explanation is seen. At a table one is seen once
// revealed (by the server or the user's click), when a robot sits at either
// side of the caller's opponents, and at a practice table for North's and
// South's calls.
bool explanation_visible(int round, int column)
{
    if (!at_online_table())
        return true;
    if (round >= 0 && round <= 20 && g_tbl_call_explanation_shown[round][column])
        return true;
    const int caller = tbl_grid_column_seat(column);
    const int lho = caller % 4 + 1;
    if (plr_seat_is_robot(lho) || plr_seat_is_robot(tbl_partner_seat(lho)))
        return true;
    return g_net_table_kind == 100 && (caller == 1 || caller == 3);
}

// The explanation balloon of the call in cell c.
// first_left: the left of the first call drawn in the first shown row (the
// grid's right edge when that row holds none).
void paint_explanation_balloon(HDC dc, const PaintAuctionFacts &f, const PaintAuctionCell &c, int first_left)
{
    const bool table = at_online_table();
    const bool japanese = g_cfg_ui_language == 12;
    const std::vector<PaintExplainLine> lines =
        paint_explanation_lines(g_tbl_call_explanations[c.round][c.column], sizeof g_tbl_call_explanations[0][0],
                                !japanese && !table, japanese);
    HFONT text_font = table ? g_tbl_font_text : g_tbl_font_chat;
    HFONT sign_font = table ? g_tbl_font_suit_text : g_tbl_font_suit_call;
    const int t = TBL_TEXT_SIZE_2;
    std::vector<int> widths;
    int widest = 0;
    for (const PaintExplainLine &line : lines) {
        int w = 0;
        for (const PaintExplainPiece &piece : line)
            w += piece.suit ? suit_width(dc, sign_font, piece.suit)
                            : text_width(dc, text_font, piece.text.c_str(), (int)piece.text.size());
        widths.push_back(w);
        widest = w > widest ? w : widest;
    }
    PaintExplainBoxFacts b;
    b.cell = c.rect;
    b.widest = widest;
    b.lines = (int)lines.size();
    b.t = t;
    b.at_table = table;
    b.row_height = f.row_height;
    const int shown_row = (c.rect.top - f.grid.top) / f.row_height;
    // At a table the balloon goes over a call that opens the grid: one in
    // the first row, or in the second with no call above it.
    b.high = shown_row == 1 || (shown_row == 2 && c.rect.left < first_left);
    RECT client = {0, 0, 0, 0};
    if (g_tbl_main_window)
        GetClientRect(g_tbl_main_window, &client);
    b.client_right = client.right;
    // Seated in a team tournament the box holds at least the team note.
    if (table && g_net_own_seat >= 1 && trn_tourney_kind(g_srv_current_tourney) == 2) {
        char note[100] = "";
        lang_text("AC311", note, sizeof note);
        b.min_width = text_width(dc, text_font, note, (int)strlen(note)) + 20;
    }
    const TblRect box = paint_explanation_box(b);
    HGDIOBJ old_brush = SelectObject(dc, g_lin_nl_switch ? GetStockObject(WHITE_BRUSH)
                                                         : (HGDIOBJ)or_stock(g_cfg_brush_team2, WHITE_BRUSH));
    HGDIOBJ old_pen = SelectObject(dc, g_cfg_pen_border ? (HGDIOBJ)g_cfg_pen_border : GetStockObject(BLACK_PEN));
    RoundRect(dc, box.left, box.top, box.right, box.bottom, 8, 8);
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    const int step = table ? 18 : t + 5;
    const int raise = t / 4 - (table ? 1 : 0);
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    for (size_t i = 0; i < lines.size(); i++) {
        int x = box.left + 3;
        const int top = box.top + (int)i * step;
        for (const PaintExplainPiece &piece : lines[i]) {
            if (piece.suit) {
                HGDIOBJ old = sign_font ? SelectObject(dc, sign_font) : nullptr;
                COLORREF old_colour = SetTextColor(dc, strain_colour(piece.suit));
                const int w = suit_width(dc, sign_font, piece.suit);
                paint_draw_suit_sign(dc, piece.suit, RECT{x, top - raise, x + w, top - raise + step},
                                     DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
                SetTextColor(dc, old_colour);
                if (old)
                    SelectObject(dc, old);
                x += w;
            } else {
                HGDIOBJ old = text_font ? SelectObject(dc, text_font) : nullptr;
                const int w = text_width(dc, text_font, piece.text.c_str(), (int)piece.text.size());
                RECT r = {x, top, x + w + 1, top + step};
                DrawTextA(dc, piece.text.c_str(), (int)piece.text.size(), &r,
                          DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
                if (old)
                    SelectObject(dc, old);
                x += w;
            }
        }
    }
    SetBkMode(dc, old_mode);
}

} // namespace

void paint_bidding_box(HDC dc, int width, int table_bottom)
{
    if (!bidding_box_wanted() || g_paint_bidbox_in_panel)
        return;
    // Laid out here, in the paint, and hit-tested from the same rectangles.
    tbl_place_bidding_box(width, table_bottom);
    draw_bidding_box_cells(dc);
}

int paint_bidding_box_at(HDC dc, int left, int top)
{
    if (!bidding_box_wanted() || g_tbl_bidbox_cell_width <= 0 || g_tbl_bidbox_cell_height <= 0)
        return 0;
    TblBidboxWords words;
    tbl_bidbox_words(words);
    tbl_layout_bidding_box(left, top, g_tbl_bidbox_cell_width, g_tbl_bidbox_cell_height, words);
    draw_bidding_box_cells(dc);
    g_paint_bidbox_in_panel = 1;
    return 1;
}

void paint_auction_grid(HDC dc)
{
    // The deal record can hide the auction.
    if (g_tbl_auction_empty || g_lin_ha_switch == 1)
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
    const CallMarks marks = call_marks();
    const PaintAuctionCell *balloon = nullptr;
    for (int i = 0; i < n; i++) {
        const PaintAuctionCell &c = cells[i];
        const int id = c.round * 20 + c.column;
        const int shown_id = display_id(f, c);
        const bool explained = g_tbl_explained_call != 0 && g_tbl_explained_call == id;
        const bool text = c.round <= 20 && g_tbl_call_explanations[c.round][c.column][0] != 0;
        const bool seen = text && explanation_visible(c.round, c.column);
        const bool hovered = shown_id == g_tbl_auction_hover_cell, clicked = shown_id == g_tbl_auction_click_cell;
        const bool latest = c.round == marks.latest_round && c.column == marks.latest_column;
        bool marked = seen || explained || c.alert || (marks.table && (hovered || clicked));
        // The left-hand opponent's calls, with a person as partner, keep
        // their look unless hovered (or at a practice table).
        if (marks.lho_restricted && tbl_grid_column_seat(c.column) == marks.lho && g_net_table_kind != 100)
            marked = hovered;
        if (c.kind != 6 && marked) {
            HBRUSH brush = explained                           ? or_stock(g_tbl_green_brush, LTGRAY_BRUSH)
                           : (hovered && clicked) || latest     ? or_stock(g_cfg_brush_team2, LTGRAY_BRUSH)
                                                               : (HBRUSH)GetStockObject(LTGRAY_BRUSH);
            if (g_lin_nl_switch)
                brush = (HBRUSH)GetStockObject(WHITE_BRUSH);
            HGDIOBJ prev = SelectObject(dc, brush);
            int top = c.rect.top - (text ? 1 : 2) - (c.round > 1 ? 1 : 0);
            RoundRect(dc, c.rect.left, top, c.rect.right, c.rect.bottom - 1, 8, 8);
            SelectObject(dc, prev);
        }
        paint_call(CallPaint{dc, RECT{c.rect.left, c.rect.top, c.rect.right, c.rect.bottom}, c.level,
                             c.kind, 1});
        // The balloon's call: the one the server shows, the hovered one, or
        // with nothing hovered the latest call.
        const bool owner = (g_paint_last_card_mark != 0 && g_paint_last_card_mark == id) || hovered ||
                           (g_tbl_auction_hover_cell < 0 && latest);
        const bool lho_call = marks.lho_restricted && tbl_grid_column_seat(c.column) == marks.lho &&
                              g_net_table_kind != 100;
        if (c.kind != 6 && seen && owner && !lho_call)
            balloon = &c;
    }
    SelectObject(dc, old_pen);
    if (balloon) {
        int first_left = f.grid.right;
        if (n > 0 && (cells[0].rect.top - f.grid.top) / f.row_height == 1)
            first_left = cells[0].rect.left;
        paint_explanation_balloon(dc, f, *balloon, first_left);
    }
}

void paint_scroll_arrows(HDC dc, int which)
{
    if (which != 0)
        return;   // the play-record list's buttons are never drawn
    for (int i = 0; i < 4; i++) {
        g_tbl_scroll_button_enabled[i] = 0;
        g_tbl_scroll_button_rects[i] = RECT{};
    }
    if (g_tbl_auction_empty || g_lin_ha_switch == 1)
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
