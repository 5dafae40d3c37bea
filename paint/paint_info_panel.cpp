// The table's information panel: the state is gathered from the globals,
// paint_info_panel_rules decides the lines, the rectangle and the squares,
// and here the frame, the squares and the lines are drawn, the catalogue
// texts looked up and the board's score measured onto its line.
#include "paint/paint_info_panel.h"

#include <cstdio>
#include <cstring>

#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/paint_dc.h"
#include "core/res_state.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "movie/rules_deal.h"
#include "paint/kit/paint_fonts.h"
#include "paint/paint_frame.h"
#include "paint/paint_info_panel_rules.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "table/rules/tbl_layout.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_timers.h"
#include "trainer/trainer_services.h"

namespace {

// A line: the catalogue's 50 characters, and room for the score after them.
enum { LINE_SIZE = 64, CATALOGUE_LIMIT = 50 };

InfoPanelState panel_state()
{
    InfoPanelState s;
    s.pause_on = g_app_pause_timer_on;
    s.trick_number = g_prob_trick_number;
    s.trick_position = g_prob_trick_position;
    s.hand_end_state = g_tbl_hand_end_state;
    s.claim_state = g_net_claim_state;
    s.undo_state = g_net_undo_state;
    s.redeal_state = g_net_redeal_state;
    s.claimer_seat = g_net_claimer_seat;
    s.claim_tricks = g_tbl_claim_tricks;
    s.accepted_tricks = g_paint_claim_tricks;
    s.declarer = g_res_declarer;
    s.ns_tricks = g_res_ns_tricks;
    s.ew_tricks = g_prob_ew_tricks;
    s.deal_phase = g_deal_phase;
    s.contract_tricks = g_deal_contract_tricks;
    s.document_mode = g_trainer_document_mode;
    s.auction_empty = g_tbl_auction_empty;
    s.table_kind = g_net_table_kind;
    s.broadcast_operator = g_net_broadcast_operator;
    s.online = g_net_online;
    s.lobby_view = g_lobby_view;
    s.money_room = lobby_is_money_room(g_lobby_current_room);
    s.in_tourney = g_srv_current_tourney != nullptr;
    s.deal_source = g_setup_deal_source;
    s.table_scoring_on = g_srv_table_scoring_on;
    s.ui_language = g_cfg_ui_language;
    return s;
}

// The bottom of the board: the paint's bottom for the big table or card
// pictures outside the split layout, else the split line. Maximised or with
// the wide client the board ends above the panes below it, and the panel
// stays on the board.
int panel_bottom(int height)
{
    if ((paint_big_table() || g_cfg_pictures_of_cards == 1) && !paint_split_layout()) {
        if (g_tbl_maximized || g_cfg_wide_client)
            return tbl_board_height() + 1;
        return height;
    }
    return g_tbl_board_bottom + 1;
}

int text_width(HDC dc, const char *text)
{
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, (int)strnlen(text, LINE_SIZE), &size);
    return size.cx;
}

// The duplicate score of the deal with the declaring side's tricks given:
// the scorer reads them from the North-South count and scores a teaching
// table only while forced; both are put back at once.
int duplicate_score(int tricks)
{
    const int saved_tricks = g_res_ns_tricks, saved_force = g_rules_force_score;
    g_res_ns_tricks = tricks;
    g_rules_force_score = 1;
    const int score = rules_duplicate_score();
    g_res_ns_tricks = saved_tricks;
    g_rules_force_score = saved_force;
    return score;
}

// The text of one line into out (LINE_SIZE bytes).
void line_text(HDC dc, const InfoPanelLine &line, int limit, char *out)
{
    out[0] = 0;
    if (line.source == PANEL_TEXT_KEY) {
        char text[CATALOGUE_LIMIT + 1] = "";
        lang_text(line.key, text, sizeof text);
        if (line.key_arg >= 0) {
            char number[12];
            snprintf(number, sizeof number, "%d", line.key_arg);
            lang_format1(text, out, CATALOGUE_LIMIT + 1, number);
        } else {
            util_copy_text(out, CATALOGUE_LIMIT + 1, text);
        }
    } else {
        util_copy_text(out, CATALOGUE_LIMIT + 1, line.text);
    }
    if (!line.score)
        return;
    const int score = duplicate_score(line.score_tricks);
    char number[16];
    paint_info_panel_score_text(score, number, sizeof number);
    const bool fits = text_width(dc, out) + text_width(dc, number) < limit;
    paint_info_panel_append_score(out, LINE_SIZE, score, fits);
}

} // namespace

void paint_info_panel(HDC dc, int width, int height)
{
    const InfoPanelState s = panel_state();
    if (!paint_info_panel_shown(s))
        return;
    if (g_tbl_auction_empty && g_tbl_hand_end_state != -2)
        g_tbl_panel_phase = 1;

    InfoPanelTexts t;
    t.caption = g_tbl_caption_text;
    t.notice = g_tbl_notice_text;
    t.claim = g_tbl_claim_text;
    t.end = g_lin_end_text;
    t.rubber = g_rules_rubber_text;
    // The rating description comes from the players list of the trainer's
    // folder, which is not loaded: those lines stay blank.
    t.rating_field2 = t.rating_field3 = "";
    const int n = paint_info_panel_lines(s, t);

    const bool wide_big = g_cfg_wide_client && g_cfg_big_deal == 1;
    const int pitch = wide_big && (g_cfg_big_cards_active || g_cfg_pictures_of_cards != 1) ? 24 : 22;
    const InfoPanelBox b = paint_info_panel_box(n, width, panel_bottom(height), tbl_hand_pos(1, 3, 13), pitch);
    {
        PaintSelected brush(dc, GetStockObject(GRAY_BRUSH));
        Rectangle(dc, b.left, b.top, b.right, b.bottom);
    }
    {
        PaintSelected brush(dc, g_cfg_brush_auction ? (HGDIOBJ)g_cfg_brush_auction : GetStockObject(WHITE_BRUSH));
        Rectangle(dc, b.left + 10, b.top + 10, b.right - 10, b.bottom - 10);
    }
    InfoPanelRect squares[PAINT_PANEL_MAX_SQUARES];
    const int count = paint_info_panel_squares(b, g_tbl_panel_phase, squares, PAINT_PANEL_MAX_SQUARES);
    for (int k = 0; k < count; k++) {
        RECT r = {squares[k].left, squares[k].top, squares[k].right, squares[k].bottom};
        FillRect(dc, &r, (HBRUSH)GetStockObject(WHITE_BRUSH));
    }

    HFONT const normal = wide_big ? g_tbl_font_list : g_tbl_font_chat;
    // A line too wide for the panel is written in a smaller face (the small
    // chat face, then the table's text face) before it is cut: the notice
    // stays readable whole.
    HFONT const smaller[] = {wide_big ? g_tbl_font_list_small : g_tbl_font_chat_small, g_tbl_font_text};
    PaintSelected font(dc, normal);
    SetTextColor(dc, RGB(0, 0, 0));
    const int c = TBL_TEXT_SIZE_2;
    const int limit = (b.right - b.left) - 24;
    int y = b.top + (b.bottom - b.top - n * c) / 2 - 2;
    for (int i = 1; i <= n; i++, y += c + 2) {
        char text[LINE_SIZE];
        line_text(dc, paint_info_panel_line(s, t, n, i), limit, text);
        RECT r = {b.left, y, b.right, y + c + 2};
        UINT format = DT_CENTER;
        for (HFONT face : smaller)
            if (normal && face && text_width(dc, text) > limit)
                SelectObject(dc, face);
        if (text_width(dc, text) > limit) {
            r.left += 12;
            r.right -= 12;
            format = DT_LEFT;
        }
        DrawTextA(dc, text, -1, &r, format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        if (normal)
            SelectObject(dc, normal);
    }
}
