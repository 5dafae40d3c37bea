// The strip of finished tricks and the cards of a trick with their
// narration balloons, drawn as one stage of the table paint.
#include "paint/paint_tricks.h"

#include <cstdio>
#include <cstring>

#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "movie/deal_files.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_cards.h"
#include "paint/paint_hands.h"
#include "paint/paint_narration.h"
#include "paint/kit/paint_suit_sign.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/rules/tbl_layout.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_timers.h"


namespace {

bool sweeping()
{
    return g_tbl_anim_kind == 3 || g_tbl_anim_kind == 4 || g_tbl_anim_kind == 6 || g_tbl_anim_kind == 8;
}

// The compact layouts, where the board area ends above the text panel.
bool compact_layout(const TblLayoutState &s)
{
    bool compact = tbl_compact_board(s);
    if (s.online == 1 && s.lobby_view == -4 && s.big_deal == 1)
        compact = false;
    if (s.online != 1 && s.wide)
        compact = false;
    return compact;
}

// The bottom of the drawing area below the board.
int drawing_bottom(const TblLayoutState &s)
{
    if (s.maximized || s.wide)
        return tbl_board_height(s) + 1;
    return s.client_height - s.toolbar_height;
}

HGDIOBJ font_or_system(HFONT font)
{
    return font ? (HGDIOBJ)font : GetStockObject(SYSTEM_FONT);
}

int text_width(HDC dc, const char *text)
{
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
    return size.cx;
}

// The frame of the narration balloon of the card at (x, y) in the given
// slot, with the height of its lines, the width of its card text (suit sign
// and rank) and the sign's width.
struct BalloonBox {
    RECT box;
    int h, c, sign_width;
};

BalloonBox balloon_box(HDC dc, int slot, int x, int y, bool picture, const PaintNarration &n, int suit)
{
    const int cw = g_deal_card_width, ch = g_deal_card_height;
    BalloonBox b;
    b.h = TBL_TEXT_SIZE_3 + 3;
    HGDIOBJ old_font = SelectObject(dc, font_or_system(g_tbl_font_suit_text));
    b.sign_width = paint_suit_sign_size(dc, suit).cx;
    SelectObject(dc, font_or_system(g_tbl_font_text));
    b.c = b.sign_width + text_width(dc, n.rank_text);
    int m = 0;
    for (int i = 0; i < n.line_count; i++) {
        int w = text_width(dc, n.lines[i]) + (i == n.card_line ? b.c : 0);
        if (w > m)
            m = w;
    }
    SelectObject(dc, old_font);
    const int lines = n.line_count;
    RECT &box = b.box;
    if (picture) {
        if (slot == 1 || slot == 4) {
            box.left = x + cw + 5;
            box.right = box.left + m + 5;
        } else {
            box.right = x - 4;
            box.left = box.right - m - 5;
        }
        box.top = slot == 1 ? y + ch - 1 : slot == 2 ? y + ch - lines * b.h : slot == 3 ? y - lines * b.h : y;
        box.bottom = box.top + lines * b.h;
    } else {
        const RECT &band = g_paint_name_rects[slot >= 1 && slot <= 4 ? slot : 1];
        box.top = band.top;
        box.right = band.right;
        box.left = box.right - m - 7;
        box.bottom = box.top + (band.bottom - band.top) * lines / 2;
        b.h = lines > 0 ? (box.bottom - box.top) / lines : b.h;
    }
    return b;
}

// The narration balloon of the card at (x, y) in the given slot.
void draw_balloon(HDC dc, int mode, int slot, int x, int y, bool picture, const PaintNarration &n, int suit)
{
    const BalloonBox measured = balloon_box(dc, slot, x, y, picture, n, suit);
    const RECT &box = measured.box;
    const int h = measured.h, c = measured.c, sign_width = measured.sign_width;
    const int lines = n.line_count;
    HGDIOBJ old_font = SelectObject(dc, font_or_system(g_tbl_font_text));
    HGDIOBJ old_brush = SelectObject(dc, mode == 1 && g_cfg_brush_names ? (HGDIOBJ)g_cfg_brush_names
                                                                      : GetStockObject(LTGRAY_BRUSH));
    HGDIOBJ old_pen = SelectObject(dc, !picture && g_cfg_pen_border_wide ? (HGDIOBJ)g_cfg_pen_border_wide
                                                                         : GetStockObject(BLACK_PEN));
    RoundRect(dc, box.left, box.top, box.right, box.bottom, 10, 10);
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);

    int old_mode = SetBkMode(dc, TRANSPARENT);
    COLORREF old_colour = SetTextColor(dc, RGB(0, 0, 0));
    for (int i = 0; i < lines; i++) {
        RECT band = {box.left, box.top - 1 + i * h, box.right, box.top - 1 + (i + 1) * h};
        const int w = text_width(dc, n.lines[i]);
        if (i == n.card_line)
            band.left -= c;
        DrawTextA(dc, n.lines[i], -1, &band, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
        if (i != n.card_line)
            continue;
        int cx = box.left + (box.right - box.left - w - c) / 2 + w;
        SelectObject(dc, font_or_system(g_tbl_font_suit_text));
        SetTextColor(dc, paint_suit_ink(suit));
        RECT sign_band = {cx, band.top - TBL_TEXT_SIZE_3 / 4, cx + sign_width, band.bottom - TBL_TEXT_SIZE_3 / 4};
        paint_draw_suit_sign(dc, suit, sign_band, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        SelectObject(dc, font_or_system(g_tbl_font_text));
        SetTextColor(dc, RGB(0, 0, 0));
        RECT rank_band = {cx + sign_width, band.top, box.right + c, band.bottom};
        DrawTextA(dc, n.rank_text, -1, &rank_band, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    SetTextColor(dc, old_colour);
    SetBkMode(dc, old_mode);
    SelectObject(dc, old_font);
}

// The narration of the j-th card of trick t (in the past tense in review).
void narrate(int t, int j, const PlayedCard &card, bool review, PaintNarration &narration)
{
    PaintNarrationCard told;
    told.language = g_cfg_ui_language;
    told.past = review;
    told.kind = paint_play_kind(j, card.suit, deal_played_card(t, 1).suit, g_res_contract_strain);
    told.position = j;
    told.trick = t;
    told.rank = card.rank;
    told.wins = t >= 1 && t <= 13 && g_prob_trick_winners[t - 1] == card.seat &&
                (review || (g_prob_trick_position == 5 && !g_tbl_anim_busy));
    told.seat_name = g_app_seat_names[card.seat];
    told.rank_letters = g_app_rank_letters;
    paint_narrate(told, narration);
}

} // namespace

namespace {

// The reviewed trick's panel near the lower right corner of the board area.
// Its four cards lie in their seats' places (top, left, right, bottom) far
// enough apart that each card's corner index stays in sight whichever order
// they were played in: the side cards stand a card's width and a little
// beside the middle column, and the bottom card covers the lower third of
// the top one and no more. Under the cards, the trick's title and (away from an
// online table) the tricks each side had won up to it. Everything is sized
// from the card size in use and the measured texts, so nothing runs past
// the frame.
struct ReviewPanel {
    int x0 = 0, y0 = 0, w = 0, h = 0;
    int cards_left = 0, cards_top = 0; // top left of the top-left card place
};

constexpr int k_review_gap = 4;    // between neighbouring card places
constexpr int k_review_margin = 8; // between the frame and what it holds

// Offset of the card in the slot (1 bottom, 2 left, 3 top, 4 right) from
// the top left of the panel's card block.
POINT review_card_offset(int slot, int cw, int ch)
{
    const int a = cw + k_review_gap, b = ch / 3 + k_review_gap;
    switch (slot) {
    case 2: return POINT{0, b};
    case 3: return POINT{a, 0};
    case 4: return POINT{2 * a, b};
    default: return POINT{a, 2 * b};
    }
}

SIZE review_card_block(int cw, int ch)
{
    return SIZE{2 * (cw + k_review_gap) + cw, 2 * (ch / 3 + k_review_gap) + ch};
}

ReviewPanel paint_review_panel(HDC dc, const TblLayoutState &s, HWND window, int t, bool annotate)
{
    const bool pictures = g_cfg_pictures_of_cards == 1;
    const int line = TBL_TEXT_SIZE_3 + 3;
    const int cw = g_deal_card_width, ch = g_deal_card_height;
    // The bottom of the board area, as the trick's own cards have it.
    int b = s.client_height - s.toolbar_height;
    if (compact_layout(s))
        b = g_tbl_board_bottom + 1;
    else if (s.maximized || (s.wide && g_cfg_big_deal == 1))
        b = tbl_board_height(s) + 1;
    const bool table = g_net_online == 1 && g_lobby_view == -4;

    // The texts, measured in the font they are drawn in.
    int ns = 0, ew = 0;
    for (int i = 1; i <= t && i <= 13; i++) {
        const int winner = g_prob_trick_winners[i - 1];
        ns += winner == 1 || winner == 3;
        ew += winner == 2 || winner == 4;
    }
    char us[40] = "", them[40] = "", counts[120] = "";
    lang_text("A0033", us, sizeof us);
    lang_text("A0032", them, sizeof them);
    snprintf(counts, sizeof counts, "%s %i %s %i", us, ns, them, ew);
    char number[8], pattern[100] = "", title[100] = "";
    snprintf(number, sizeof number, "%i", t);
    lang_text("AF030", pattern, sizeof pattern);
    lang_format1(pattern, title, sizeof title, number);
    title[28] = 0;   // the title keeps 28 characters

    HGDIOBJ old_font = SelectObject(dc, font_or_system(g_tbl_font_chat));
    TEXTMETRICA tm = {};
    GetTextMetricsA(dc, &tm);
    const int text_line = tm.tmHeight > 0 ? tm.tmHeight + 2 : line;
    int caption_w = text_width(dc, title);
    if (!table && text_width(dc, counts) > caption_w)
        caption_w = text_width(dc, counts);
    const int caption_h = (table ? 1 : 2) * text_line;

    // What the panel holds, from the top left of the card block: the four
    // card places and, with the narration on, every card's balloon (measured
    // for all four cards, so that the panel keeps its size while the cards
    // come in one by one).
    const SIZE block = review_card_block(cw, ch);
    RECT content = {0, 0, block.cx, block.cy};
    RECT balloons[4] = {};
    int balloon_count = 0;
    if (annotate) {
        for (int j = 1; j <= 4; j++) {
            const PlayedCard card = deal_played_card(t, j);
            if (!bridge_card_ok(card.suit, card.rank) || card.seat < 1 || card.seat > 4)
                break;
            const POINT at = review_card_offset(tbl_seat_to_slot(s, card.seat), cw, ch);
            PaintNarration narration;
            narrate(t, j, card, true, narration);
            const RECT r = balloon_box(dc, tbl_seat_to_slot(s, card.seat), at.x, at.y, true, narration, card.suit).box;
            balloons[balloon_count++] = r;
            UnionRect(&content, &content, &r);
        }
    }
    // The caption goes under the cards at the left, beside the balloons
    // where it clears them, else under them too.
    RECT caption = {content.left, block.cy + k_review_gap, content.left + caption_w,
                    block.cy + k_review_gap + caption_h};
    for (int i = 0; i < balloon_count; i++) {
        RECT overlap;
        if (IntersectRect(&overlap, &caption, &balloons[i])) {
            OffsetRect(&caption, 0, content.bottom + k_review_gap - caption.top);
            break;
        }
    }
    UnionRect(&content, &content, &caption);

    ReviewPanel p;
    p.w = (content.right - content.left) + 2 * k_review_margin;
    p.h = (content.bottom - content.top) + 2 * k_review_margin;
    RECT client = {0, 0, 0, 0};
    if (window)
        GetClientRect(window, &client);
    p.x0 = client.right - 5 - p.w;
    p.y0 = b - (pictures ? ch : 0) - 10 - p.h - (pictures ? 0 : 15);
    if (p.x0 < 0)
        p.x0 = 0;
    if (p.y0 < 0)
        p.y0 = 0;
    p.cards_left = p.x0 + k_review_margin - content.left;
    p.cards_top = p.y0 + k_review_margin - content.top;

    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    RoundRect(dc, p.x0, p.y0, p.x0 + p.w, p.y0 + p.h, 10, 10);
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    const COLORREF old_colour = SetTextColor(dc, RGB(0, 0, 0));
    const int text_x = p.cards_left + caption.left;
    const int text_y = p.cards_top + caption.top;
    TextOutA(dc, text_x, text_y, title, (int)strlen(title));
    if (!table)
        TextOutA(dc, text_x, text_y + text_line, counts, (int)strlen(counts));
    SetTextColor(dc, old_colour);
    SetBkMode(dc, old_mode);
    SelectObject(dc, old_font);
    return p;
}

} // namespace

void paint_trick(HDC dc, int mode, HWND window)
{
    const TblLayoutState s = tbl_layout_state();
    // A deal record can ask for the narration whatever the option says.
    const bool annotate = g_cfg_annotate_cards == 1 || g_lin_tc_show == 1;
    const bool pictures = g_cfg_pictures_of_cards == 1;
    const int cw = g_deal_card_width, ch = g_deal_card_height;
    const bool review = mode == 1;
    int t = g_prob_trick_number;
    int n = g_prob_trick_position - 1 - g_tbl_anim_cards_in_flight;
    if (review) {
        // Only a completed trick is reviewed.
        if (g_tbl_peek_trick < 0 || g_tbl_peek_trick + 1 >= g_prob_trick_number || g_tbl_peek_trick > 12)
            return;
        t = g_tbl_peek_trick + 1;
        n = g_tbl_peek_step < 4 ? g_tbl_peek_step : 4;
    }
    if (n > 4)
        n = 4;
    if (t < 1 || t > 13 || g_tbl_lead_in_progress == 1 || sweeping())
        return;
    ReviewPanel panel;
    if (review)
        panel = paint_review_panel(dc, s, window, t, annotate);
    const int deck_index = g_cfg_deck == 0 ? 0 : 1;
    for (int j = 1; j <= n; j++) {
        const PlayedCard card = deal_played_card(t, j);
        if (!bridge_card_ok(card.suit, card.rank) || card.seat < 1 || card.seat > 4)
            break;
        const int slot = tbl_seat_to_slot(s, card.seat);
        int x, y;
        if (review) {
            // The card's seat place in the panel.
            const POINT at = review_card_offset(slot, cw, ch);
            x = panel.cards_left + at.x;
            y = panel.cards_top + at.y;
        } else {
            x = tbl_trick_card_pos(s, slot, 0);
            y = tbl_trick_card_pos(s, slot, 1);
            if (g_cfg_big_cards_active)
                x -= 10;
        }
        const bool picture = pictures || review;
        if (picture) {
            bool winning = card.win_seat == card.seat;
            for (int k = j + 1; k <= n && winning; k++)
                if (deal_played_card(t, k).win_seat != card.seat)
                    winning = false;
            const bool lit = (review || annotate || g_lin_winner_highlight == 1) && winning;
            HBITMAP mask = nullptr;
            HBITMAP deck = paint_deck_picture(lit ? PAINT_DECK_YELLOW : PAINT_DECK_PLAIN, deck_index, &mask);
            paint_card(dc, deck, mask, x, y, cw, ch, paint_card_x(card.suit, card.rank),
                       paint_card_y(card.suit, card.rank), 1);
        }
        if (!annotate)
            continue;
        PaintNarration narration;
        narrate(t, j, card, review, narration);
        draw_balloon(dc, mode, slot, x, y, picture, narration, card.suit);
    }
}

void paint_trick_strip(HDC dc, HWND window)
{
    const bool pictures = g_cfg_pictures_of_cards == 1;
    if (!pictures && g_cfg_annotate_cards != 1 && g_lin_tc_show != 1)
        return;
    if (pictures) {
        const TblLayoutState s = tbl_layout_state();
        int finished = g_prob_trick_number - 1 - (sweeping() ? 1 : 0);
        if (finished > 13)
            finished = 13;
        const int bottom = compact_layout(s) ? g_tbl_board_bottom : drawing_bottom(s);
        const int cw = g_deal_card_width, ch = g_deal_card_height;
        int x = g_tbl_strip_left;
        for (int i = 1; i <= finished; i++) {
            if (i > 1)
                g_tbl_trick_strip_rects[i - 2].right = x;
            const bool lying = tbl_is_side_player(s, i) != 0;
            const int w = lying ? ch : cw, h = lying ? cw : ch;
            const int top = bottom - 5 - h;
            if (lying && g_paint_back_picture)
                paint_card(dc, g_paint_decks[2], g_paint_lying_back_mask, x, top, w, h, 0, 0, 1);
            else if (g_paint_back_picture)
                paint_card(dc, g_paint_back_picture, g_paint_back_mask, x, top, w, h, 0, 0, 1);
            else {
                HBITMAP mask = nullptr;
                HBITMAP backs = paint_deck_picture(PAINT_DECK_PLAIN, 0, &mask);
                paint_card(dc, backs, mask, x, top, w, h, paint_card_x(0, lying ? 3 : 2),
                           paint_card_y(0, lying ? 3 : 2), 1);
            }
            g_tbl_trick_strip_rects[i - 1] = {x, top, x + w, top + h};
            x += 71 / (6 - 2 * (g_cfg_wide_client ? 1 : 0)) + 1;
        }
    }
    if (!(g_lobby_view == -4 && g_tbl_played_cards_shown == 1))
        paint_trick(dc, 0, window);
}
