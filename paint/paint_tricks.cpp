// The strip of finished tricks and the cards of a trick with their
// narration balloons, drawn as one stage of the table paint.
#include "paint/paint_tricks.h"

#include <cstdio>
#include <cstring>

#include "core/app_globals.h"
#include "bidding/robot_services.h"
#include "core/lang_table.h"
#include "lobby/lobby_state.h"
#include "movie/deal_files.h"
#include "movie/lin_deal_state.h"
#include "paint/paint_cards.h"
#include "paint/paint_hands.h"
#include "paint/paint_narration.h"
#include "paint/paint_suit_sign.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_layout.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_timers.h"
#include "tourney/res_state.h"
#include "trainer/prob_play.h"

RECT g_tbl_trick_strip_rects[13];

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

// The narration balloon of the card at (x, y) in the given slot.
void draw_balloon(HDC dc, int mode, int slot, int x, int y, bool picture, const PaintNarration &n, int suit)
{
    const int cw = g_deal_card_width, ch = g_deal_card_height;
    int h = TBL_TEXT_SIZE_3 + 3;
    HGDIOBJ old_font = SelectObject(dc, font_or_system(g_tbl_font_suit_text));
    int sign_width = paint_suit_sign_size(dc, suit).cx;
    SelectObject(dc, font_or_system(g_tbl_font_text));
    const int c = sign_width + text_width(dc, n.rank_text);
    int m = 0;
    for (int i = 0; i < n.line_count; i++) {
        int w = text_width(dc, n.lines[i]) + (i == n.card_line ? c : 0);
        if (w > m)
            m = w;
    }
    const int lines = n.line_count;
    RECT box;
    if (picture) {
        if (slot == 1 || slot == 4) {
            box.left = x + cw + 5;
            box.right = box.left + m + 5;
        } else {
            box.right = x - 4;
            box.left = box.right - m - 5;
        }
        box.top = slot == 1 ? y + ch - 1 : slot == 2 ? y + ch - lines * h : slot == 3 ? y - lines * h : y;
        box.bottom = box.top + lines * h;
    } else {
        const RECT &band = g_paint_name_rects[slot >= 1 && slot <= 4 ? slot : 1];
        box.top = band.top;
        box.right = band.right;
        box.left = box.right - m - 7;
        box.bottom = box.top + (band.bottom - band.top) * lines / 2;
        h = (box.bottom - box.top) / lines;
    }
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

} // namespace

namespace {

// The reviewed trick's panel near the lower right corner of the board
// area: its frame, the trick's title and (away from an online table) the
// tricks each side had won up to it. Returns the panel; the cards go in it.
struct ReviewPanel {
    int x0 = 0, y0 = 0, w = 0, h = 0;
};

ReviewPanel paint_review_panel(HDC dc, const TblLayoutState &s, HWND window, int t, bool annotate,
                               const TblRect &area)
{
    const bool pictures = g_cfg_pictures_of_cards == 1;
    const bool english = g_cfg_ui_language == 3 || g_cfg_ui_language < 1 || g_cfg_ui_language > 13;
    const int wide = g_cfg_wide_client ? 1 : 0;
    const int line = TBL_TEXT_SIZE_3 + 3;
    // The bottom of the board area, as the trick's own cards have it.
    int b = s.client_height - s.toolbar_height;
    if (compact_layout(s))
        b = g_tbl_board_bottom + 1;
    else if (s.maximized || (s.wide && g_cfg_big_deal == 1))
        b = tbl_board_height(s) + 1;
    HGDIOBJ old_font = SelectObject(dc, font_or_system(g_tbl_font_text));
    const int cx = text_width(dc, "2. West discarded");
    ReviewPanel p;
    p.w = (annotate ? 2 * cx - 20 : 0) + (area.right - area.left) + (english ? 0 : 50) + 45 + 30 * wide;
    p.h = (annotate ? 6 * line + 14 : 0) + (area.bottom - area.top) + (annotate ? 0 : 30) + 6;
    RECT client = {0, 0, 0, 0};
    if (window)
        GetClientRect(window, &client);
    p.x0 = client.right - 5 - p.w;
    p.y0 = b - (pictures ? g_deal_card_height : 0) - 10 - p.h - (pictures ? 0 : 15);
    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    RoundRect(dc, p.x0, p.y0, p.x0 + p.w, p.y0 + p.h, 10, 10);
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    SelectObject(dc, font_or_system(g_tbl_font_chat));
    int ns = 0, ew = 0;
    for (int i = 1; i <= t && i <= 13; i++) {
        const int winner = g_prob_trick_winners[i - 1];
        ns += winner == 1 || winner == 3;
        ew += winner == 2 || winner == 4;
    }
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    const COLORREF old_colour = SetTextColor(dc, RGB(0, 0, 0));
    const bool table = g_net_online == 1 && g_lobby_view == -4;
    if (!table) {
        char us[40] = "", them[40] = "", counts[120];
        lang_text("A0033", us, sizeof us);
        lang_text("A0032", them, sizeof them);
        snprintf(counts, sizeof counts, "%s %i %s %i", us, ns, them, ew);
        TextOutA(dc, p.x0 + 3, p.y0 + p.h - 24, counts, (int)strlen(counts));
    }
    char number[8], pattern[100] = "", title[100] = "";
    snprintf(number, sizeof number, "%i", t);
    lang_text("AF030", pattern, sizeof pattern);
    lang_format1(pattern, title, sizeof title, number);
    title[28] = 0;   // the title keeps 28 characters
    TextOutA(dc, p.x0 + 3, p.y0 + p.h - 46 + (table ? 10 : 0), title, (int)strlen(title));
    SetTextColor(dc, old_colour);
    SetBkMode(dc, old_mode);
    SelectObject(dc, old_font);
    return p;
}

} // namespace

void paint_trick(HDC dc, int mode, HWND window)
{
    const TblLayoutState s = tbl_layout_state();
    const bool annotate = g_cfg_annotate_cards == 1;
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
    // The trick area as the big-deal table lays it out.
    TblLayoutState big = s;
    big.big_deal = 1;
    const TblRect area = tbl_compute_trick_rect(big);
    ReviewPanel panel;
    if (review)
        panel = paint_review_panel(dc, s, window, t, annotate, area);
    const bool english = g_cfg_ui_language == 3 || g_cfg_ui_language < 1 || g_cfg_ui_language > 13;
    const int wide = g_cfg_wide_client ? 1 : 0;
    const int deck_index = g_cfg_deck == 0 ? 0 : 1;
    for (int j = 1; j <= n; j++) {
        const PlayedCard card = deal_played_card(t, j);
        if (!bridge_card_ok(card.suit, card.rank) || card.seat < 1 || card.seat > 4)
            break;
        const int slot = tbl_seat_to_slot(s, card.seat);
        int x = tbl_trick_card_pos(review ? big : s, slot, 0), y = tbl_trick_card_pos(review ? big : s, slot, 1);
        if (review) {
            // The card moves into the panel, keeping its place in the trick.
            if (annotate) {
                y = (panel.h - (area.bottom - area.top)) / 2 + panel.y0 + (y - area.top);
                x = x + 80 * wide + (english ? 170 : 145);
            } else {
                y = panel.y0 + (y - area.top) + 5;
                x = panel.x0 + panel.w - cw - (area.right - (x + cw)) + 5 - 5 * wide;
            }
            if (g_robot_advice_mode == 1)
                x -= 20;
        }
        if (g_cfg_big_cards_active)
            x -= 10;
        const bool picture = pictures || review;
        if (picture) {
            bool winning = card.win_seat == card.seat;
            for (int k = j + 1; k <= n && winning; k++)
                if (deal_played_card(t, k).win_seat != card.seat)
                    winning = false;
            const bool lit = (review || annotate) && winning;
            HBITMAP deck = lit ? g_paint_decks_yellow[deck_index] : g_paint_decks[deck_index];
            HBITMAP mask = lit ? g_paint_deck_masks_yellow[deck_index] : g_paint_deck_masks[deck_index];
            paint_card(dc, deck, mask, x, y, cw, ch, paint_card_x(card.suit, card.rank),
                       paint_card_y(card.suit, card.rank), 1);
        }
        if (!annotate)
            continue;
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
        PaintNarration narration;
        paint_narrate(told, narration);
        draw_balloon(dc, mode, slot, x, y, picture, narration, card.suit);
    }
}

void paint_trick_strip(HDC dc, HWND window)
{
    const bool pictures = g_cfg_pictures_of_cards == 1;
    if (!pictures && g_cfg_annotate_cards != 1)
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
            else
                paint_card(dc, g_paint_decks[0], g_paint_deck_masks[0], x, top, w, h,
                           paint_card_x(0, lying ? 3 : 2), paint_card_y(0, lying ? 3 : 2), 1);
            g_tbl_trick_strip_rects[i - 1] = {x, top, x + w, top + h};
            x += 71 / (6 - 2 * (g_cfg_wide_client ? 1 : 0)) + 1;
        }
    }
    if (!(g_lobby_view == -4 && g_tbl_played_cards_shown == 1))
        paint_trick(dc, 0, window);
}
