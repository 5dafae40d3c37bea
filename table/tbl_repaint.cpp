// Repaint requests of the main window and the table fonts. A request only
// marks the changed parts invalid (never lays out, never draws) and leaves
// the child controls' own rectangles valid once they have been painted, so
// the controls do not flicker when the table under them is repainted.
#include "table/tbl_main.h"

#include <algorithm>
#include <cstring>

#include "core/app_platform.h"
#include "core/gdi_object.h"
#include "core/lang_table.h"
#include "core/net_session.h"
#include "core/srv_dispatch.h"
#include "core/util_safety.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "paint/kit/paint_fonts.h"
#include "paint/kit/paint_hand_layout.h"
#include "paint/kit/paint_suit_sign.h"
#include "settings/cfg_settings.h"
#include "table/tbl_services.h"

long g_tbl_repaint_requests;


static void invalidate(int left, int top, int right, int bottom)
{
    RECT r = {left, top, right, bottom};
    InvalidateRect(g_tbl_main_window, &r, FALSE);
}

static void validate(int left, int top, int right, int bottom)
{
    RECT r = {left, top, right, bottom};
    ValidateRect(g_tbl_main_window, &r);
}

// A child's window rectangle in the main window's client coordinates.
static RECT child_rect(HWND child)
{
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, g_tbl_main_window, (POINT *)&r, 2);
    return r;
}

static int child_client_height(HWND child)
{
    RECT r;
    GetClientRect(child, &r);
    return r.bottom;
}

// A scroll bar or edit paints itself once after it appears; later requests
// leave its rectangle valid. True when the first paint has been had.
static bool painted_before(int &flag)
{
    if (flag)
        return true;
    flag = 1;
    return false;
}

static void apply_update_rule(int update_now, bool preloading_counts)
{
    if (!update_now || g_tbl_replay_mode == 2 || g_tbl_update_suppressed || g_tbl_update_deferred)
        return;
    if (preloading_counts && g_movie_preloading == 1)
        return;
    UpdateWindow(g_tbl_main_window);
}

// The explanation edit repaints itself at its first paint.
static void explanation_edit()
{
    HWND edit = g_tbl_explanation_edit;
    if (!edit || !IsWindowVisible(edit))
        return;
    if (painted_before(g_tbl_edit_painted)) {
        RECT r = child_rect(edit);
        ValidateRect(g_tbl_main_window, &r);
    } else {
        InvalidateRect(edit, nullptr, TRUE);
        UpdateWindow(edit);
    }
}

void tbl_repaint_window(int update_now)
{
    if (!g_tbl_main_window || g_tbl_repaint_suspended)
        return;
    g_tbl_repaint_requests++;
    RECT r;
    GetClientRect(g_tbl_main_window, &r);
    const int client_height = r.bottom;
    r.bottom -= g_tbl_toolbar_height + 1;
    const int vscroll = app_system_metrics(SM_CXVSCROLL), hscroll = app_system_metrics(SM_CYHSCROLL);
    const int grid_top = lobby_user_grid_top(), grid_left = lobby_user_grid_left(),
              grid_bottom = lobby_user_grid_bottom(), pane_top = lobby_lower_pane_top(),
              list_right = lobby_list_right_edge(0);
    const bool banner = g_lobby_banner_window || g_lobby_banner_browser;

    if (g_lobby_view >= 0 && banner) {
        // The banner covers the top right 469 x 61 pixels.
        invalidate(r.left, r.top, r.right - 469, 61);
        invalidate(r.left, 61, r.right, grid_top);
        r.top = grid_top;
    }
    if (g_tbl_list_scrollbar && g_lobby_list_scrollbar) {
        invalidate(r.left, r.top, grid_left - vscroll - 1, r.bottom);
        invalidate(grid_left - 1, r.top, r.right, grid_bottom + 1);
        invalidate(r.left, r.top, r.right, grid_top);
        invalidate(r.left, pane_top, list_right, r.bottom);
        invalidate(r.left, grid_bottom, grid_left - (lobby_is_root_page_current() ? vscroll + 1 : 0),
                   pane_top);
        invalidate(grid_left, grid_bottom + hscroll + 1, r.right, pane_top + 1);
        apply_update_rule(update_now, false);
        return;
    }
    if (g_tbl_list_scrollbar && !g_cfg_classic_view && !g_srv_initial_load) {
        invalidate(r.left, r.top, r.right, grid_bottom + 1);
        invalidate(r.left, grid_bottom + 1, grid_left, r.bottom);
        invalidate(r.left, grid_bottom + hscroll + 1, list_right, r.bottom);
        invalidate(list_right, grid_bottom + hscroll + 1, r.right, pane_top + 1);
        apply_update_rule(update_now, false);
        return;
    }
    r.bottom = client_height - g_tbl_toolbar_height;

    if (g_lobby_view == -4) {
        int board = g_cfg_big_deal == -1 ? g_tbl_board_bottom : tbl_board_height();
        invalidate(r.left, r.top, r.right, board);
        int panel = lobby_right_panel_kind() ? 180 : 81;
        if (g_lobby_list_scrollbar) {
            invalidate(r.left, board, r.right - panel - app_system_metrics(SM_CYVSCROLL), r.bottom);
        } else if (!g_lobby_text_scrollbar) {
            invalidate(r.left, board, r.right - panel, r.bottom);
        } else {
            invalidate(r.left, board, r.right - panel, pane_top);
            invalidate(r.left, pane_top, r.right - panel - app_system_metrics(SM_CYVSCROLL), r.bottom);
        }
        int strip_bottom = lobby_right_panel_kind() && banner ? board + 56 : r.bottom;
        invalidate(r.right - panel, board, r.right, strip_bottom);
        explanation_edit();
        apply_update_rule(update_now, false);
        return;
    }

    const int wide = g_cfg_wide_client ? 1 : 0;
    if (g_tbl_user_id_edit)
        validate(10, 314 + 152 * wide, 80, 347 + 152 * wide);
    explanation_edit();
    RECT rc;
    GetClientRect(g_tbl_main_window, &rc);
    rc.bottom -= g_tbl_toolbar_height;
    if (g_cfg_classic_view && g_lobby_text_scrollbar && !g_lobby_list_scrollbar) {
        invalidate(rc.left, rc.top, rc.right, pane_top + 1);
        invalidate(rc.left, pane_top + 1, list_right, rc.bottom);
        apply_update_rule(update_now, false);
        return;
    }
    if (g_cfg_classic_view && g_lobby_text_scrollbar && g_lobby_list_scrollbar) {
        RECT list = child_rect(g_lobby_list_scrollbar);
        invalidate(rc.left, rc.top, rc.right, list.top);
        invalidate(rc.left, list.top, list_right < list.left ? list_right : list.left, rc.bottom);
        invalidate(rc.left, list.bottom, rc.right, pane_top + 1);
        apply_update_rule(update_now, false);
        return;
    }
    InvalidateRect(g_tbl_main_window, &r, FALSE);
    if (g_lobby_list_scrollbar && painted_before(g_tbl_list_bar_painted) &&
        !(g_lobby_view == -4 && g_lobby_options_popup_open)) {
        RECT b = child_rect(g_lobby_list_scrollbar);
        ValidateRect(g_tbl_main_window, &b);
    }
    if (g_tbl_list_scrollbar && painted_before(g_tbl_user_bar_painted)) {
        RECT b = child_rect(g_tbl_list_scrollbar);
        ValidateRect(g_tbl_main_window, &b);
    }
    if (g_lobby_text_scrollbar && painted_before(g_tbl_text_bar_painted)) {
        int x = r.right - vscroll;
        if (g_lobby_view == -4)
            x -= lobby_right_panel_kind() ? 180 : 83;
        validate(x, pane_top + 1, x + vscroll + 2,
                 pane_top + child_client_height(g_lobby_text_scrollbar));
    }
    apply_update_rule(update_now, false);
}

void tbl_repaint_table_part(int update_now)
{
    if (g_net_online == 1) {
        tbl_request_repaint(update_now);
        return;
    }
    if (g_tbl_play_hold == 1 || !g_tbl_main_window)
        return;
    RECT client;
    GetClientRect(g_tbl_main_window, &client);
    invalidate(0, 0, client.right, client.bottom - g_tbl_toolbar_height + 1);
    if (g_tbl_user_id_edit)
        validate(10, 314, 80, 347);
    int w = app_system_metrics(SM_CXVSCROLL) + 2 * app_system_metrics(SM_CYBORDER);
    int x = client.right - w - (g_lobby_view == -4 ? 80 : 0);
    int pane_top = lobby_lower_pane_top();
    if (g_lobby_list_scrollbar && painted_before(g_tbl_list_bar_painted))
        validate(x, 81, x + w, 81 + child_client_height(g_lobby_list_scrollbar));
    if (g_lobby_text_scrollbar && painted_before(g_tbl_text_bar_painted))
        validate(x, pane_top, x + w, pane_top + child_client_height(g_lobby_text_scrollbar) + 2);
    apply_update_rule(update_now, true);
}

// --- table fonts -------------------------------------------------------------
// The window's own fonts: tbl_create_table_fonts makes them when the window is
// created, tbl_delete_table_fonts deletes them when it goes (or its creation
// fails).

static HFONT *const k_tbl_fonts[] = {
    &g_tbl_font_call, &g_tbl_font_card_rank, &g_tbl_font_card_rank_flip, &g_tbl_font_large,
    &g_tbl_font_title, &g_tbl_font_chat, &g_tbl_font_chat_small, &g_tbl_font_list,
    &g_tbl_font_list_small, &g_tbl_font_list_5, &g_tbl_font_text, &g_paint_font_chat_small,
    &g_paint_font_chat_small_underline, &g_tbl_font_vertical, &g_tbl_font_suit_text,
    &g_tbl_font_suit_text_plus, &g_tbl_font_suit_call, &g_tbl_font_suit_big,
    &g_tbl_font_card_suit, &g_tbl_font_card_suit_flip, &g_tbl_font_suit_huge,
    &g_tbl_font_suit_giant, &g_tbl_font_card_ten, &g_tbl_font_card_ten_flip,
};

void tbl_delete_table_fonts()
{
    for (HFONT *font : k_tbl_fonts)
        gdi_delete(*font);
}

// One table font from the base description: the painters' one maker fills
// the shared description and replaces the slot's font.
static void make_font(HFONT *font, const LOGFONTA &lf, const char *face, int weight, int height,
                      int escapement = 0, int orientation = 0, int underline = 0)
{
    PaintFontRow row = {};
    row.slot = PAINT_FONT_NO_SLOT;
    row.height = height;
    row.width = lf.lfWidth;
    row.escapement = escapement;
    row.orientation = orientation;
    row.weight = weight;
    row.underline = underline;
    // The suit signs are the Symbol font's own characters: asked for in the
    // language's character set, the font mapper may pick a text font instead.
    row.charset = lstrcmpiA(face, "Symbol") == 0 ? SYMBOL_CHARSET : lf.lfCharSet;
    row.out_precision = lf.lfOutPrecision;
    row.clip_precision = lf.lfClipPrecision;
    row.quality = lf.lfQuality;
    util_copy_text(row.face, sizeof row.face, face);
    paint_make_font(font, row);
}

// The ten's index fonts: the rank font, narrowed a step at a time until its
// "1" and "0" side by side fit the strip of a big card in a row that the
// next card leaves uncovered.
static void make_ten_fonts(const LOGFONTA &lf, const char *face, int height)
{
    // The strip between a card's left edge and the next card's, less a
    // pixel on each side and one between the digits.
    const int span = paint_row_step(87, 1, 1024, 1) - 4;
    LOGFONTA ten = lf;
    ten.lfWidth = 0;
    make_font(&g_tbl_font_card_ten, ten, face, 700, height);
    HDC dc = CreateCompatibleDC(nullptr);
    for (int tries = 0; dc && g_tbl_font_card_ten && tries < 40; tries++) {
        HGDIOBJ old = SelectObject(dc, g_tbl_font_card_ten);
        TEXTMETRICA tm = {};
        ABC digits[2] = {}; // '0', '1'
        const bool measured = GetTextMetricsA(dc, &tm) && GetCharABCWidthsA(dc, '0', '1', digits);
        SelectObject(dc, old);
        const int width = (ten.lfWidth ? ten.lfWidth : tm.tmAveCharWidth) - 1;
        if (!measured || (int)(digits[0].abcB + digits[1].abcB) <= span || width < 1)
            break;
        ten.lfWidth = width;
        make_font(&g_tbl_font_card_ten, ten, face, 700, height);
    }
    if (dc)
        DeleteDC(dc);
    make_font(&g_tbl_font_card_ten_flip, ten, face, 700, height, 1800);
}

void tbl_create_table_fonts()
{
    const bool greek = g_cfg_ui_language == 10, italian = g_cfg_ui_language == 6;
    // The base description; each font is then made through g_paint_logfont.
    LOGFONTA lf;
    memset(&lf, 0, sizeof lf);
    util_copy_text(lf.lfFaceName, sizeof lf.lfFaceName,
                   g_cfg_ui_language == 12 ? g_lang_japanese_face : "Arial");
    // lang_charset puts the Japanese or Chinese face into the shared description.
    char *saved_face = g_lang_face_name;
    g_lang_face_name = lf.lfFaceName;
    lf.lfCharSet = (BYTE)lang_charset();
    g_lang_face_name = saved_face;
    lf.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    lf.lfClipPrecision = CLIP_LH_ANGLES | CLIP_TT_ALWAYS;
    lf.lfQuality = PROOF_QUALITY;
    lf.lfWidth = 0;
    char face[LF_FACESIZE];
    util_copy_text(face, sizeof face, lf.lfFaceName);

    const int size1 = TBL_TEXT_SIZE_1, size2 = TBL_TEXT_SIZE_2, size3 = TBL_TEXT_SIZE_3,
              size4 = TBL_TEXT_SIZE_4, size5 = TBL_TEXT_SIZE_5;
    int call = greek || italian ? (int)(-size1 * 0.9) : -size1;
    int card_rank = 1 - size1;
    int large = (int)((card_rank - 1) * 1.4);
    int title = (int)(large * 1.4);
    int chat = greek ? (int)(-size2 * 0.8) : -size2;
    int chat_small = greek ? chat : (int)(chat * 0.9);
    int list = greek ? (int)(-size4 * 0.8) : -size4;
    int list_small = list - 1;
    int list_5 = greek ? (int)(-size5 * 0.8) : -size5;
    int text = greek ? (int)(-size3 * 0.9) : -size3;
    int suit_text = (int)(size3 * -1.2);
    int suit_text_plus = (int)((size3 + 1) * -1.2);
    int suit_call = (int)(size2 * -1.2);
    int suit_big = (int)(size1 * -1.2);
    int card_suit = suit_big + 2;
    int suit_huge = (int)(suit_big * 1.5);
    int suit_giant = (int)(suit_huge * 1.5);

    make_font(&g_tbl_font_call, lf, face, 700, call);
    make_font(&g_tbl_font_card_rank, lf, face, 700, card_rank);
    make_font(&g_tbl_font_card_rank_flip, lf, face, 700, card_rank, 1800);
    make_ten_fonts(lf, face, card_rank);
    make_font(&g_tbl_font_large, lf, face, 700, large);
    make_font(&g_tbl_font_title, lf, face, 700, title);
    make_font(&g_tbl_font_chat, lf, face, 700, chat);
    make_font(&g_tbl_font_chat_small, lf, face, 700, chat_small);
    make_font(&g_tbl_font_list, lf, face, 700, list);
    make_font(&g_tbl_font_list_small, lf, face, 700, list_small);
    make_font(&g_tbl_font_list_5, lf, face, 700, list_5);
    make_font(&g_tbl_font_text, lf, face, 600, text);
    const char *chat_face = lstrcmpiA(face, "Arial") == 0 ? g_cfg_font_face : face;
    make_font(&g_paint_font_chat_small, lf, chat_face, 600, text);
    make_font(&g_paint_font_chat_small_underline, lf, chat_face, 600, text, 0, 0, 1);
    make_font(&g_tbl_font_vertical, lf, face, 800, text, 2700, 2700);
    auto make_suit_fonts = [&](const char *suit_face) {
        make_font(&g_tbl_font_suit_text, lf, suit_face, 400, suit_text);
        make_font(&g_tbl_font_suit_text_plus, lf, suit_face, 400, suit_text_plus);
        make_font(&g_tbl_font_suit_call, lf, suit_face, 400, suit_call);
        make_font(&g_tbl_font_suit_big, lf, suit_face, 400, suit_big);
        make_font(&g_tbl_font_card_suit, lf, suit_face, 400, card_suit);
        make_font(&g_tbl_font_card_suit_flip, lf, suit_face, 400, card_suit, 1800);
        make_font(&g_tbl_font_suit_huge, lf, suit_face, 400, suit_huge);
        make_font(&g_tbl_font_suit_giant, lf, suit_face, 400, suit_giant);
    };
    make_suit_fonts("Symbol");
    // A "Symbol" face without the suit characters: the signs are written as
    // Unicode card suits in the text face.
    g_paint_suits_unicode = 0;
    if (HDC probe = CreateCompatibleDC(nullptr)) {
        HGDIOBJ old = SelectObject(probe, g_tbl_font_suit_text);
        bool symbol_suits = g_tbl_font_suit_text && paint_font_has_symbol_suits(probe);
        SelectObject(probe, old);
        DeleteDC(probe);
        if (!symbol_suits) {
            g_paint_suits_unicode = 1;
            make_suit_fonts(face);
        }
    }
}

namespace {

// What chooses tbl_request_repaint's set of rectangles. Scroll bars, the
// banner and the edits coming or going in between need no new request: the
// first request's rectangles cover the area under a child that appears, and
// the window system invalidates the area a destroyed child leaves. A resize
// repaints the whole window by itself.
struct RepaintShape {
    HWND window;
    int view, classic, initial_load;

    bool operator==(const RepaintShape &o) const
    {
        return window == o.window && view == o.view && classic == o.classic &&
               initial_load == o.initial_load;
    }
};

RepaintShape current_shape()
{
    return {g_tbl_main_window, g_lobby_view, g_cfg_classic_view, g_srv_initial_load};
}

// The coalesced request waiting for the main window's paint, and its shape.
bool s_repaint_waiting;
RepaintShape s_waiting_shape;

} // namespace

void tbl_request_repaint_coalesced()
{
    if (!g_tbl_main_window || g_tbl_repaint_suspended)
        return;
    const RepaintShape shape = current_shape();
    // Already invalid with the same rectangles: the waiting paint reads the
    // lobby as it is then, so this message's change is drawn too.
    if (s_repaint_waiting && shape == s_waiting_shape)
        return;
    tbl_request_repaint(0);
    s_repaint_waiting = true;
    s_waiting_shape = shape;
}

void tbl_note_repaint_served()
{
    s_repaint_waiting = false;
}
