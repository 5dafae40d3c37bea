// The trick-count box, the score panel and the engine logos. Texts come from
// paint_score_text (window-free); here they are placed, measured and drawn.
#include "paint/paint_score.h"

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
#include "lobby/records/lobby_clubs.h"
#include "lobby/records/lobby_money.h"
#include "lobby/records/lobby_records.h"
#include "lobby/records/lobby_table_predicates.h"
#include "lobby/lobby_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_files.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_cards.h"
#include "paint/kit/paint_marks.h"
#include "paint/kit/paint_suit_sign.h"
#include "paint/paint_board_box.h"
#include "paint/paint_info_panel.h"
#include "paint/paint_score_text.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/rules/tbl_layout.h"
#include "table/tbl_main.h"
#include "table/tbl_timers.h"
#include "tourney/match_other_room_rules.h"
#include "tourney/match_room_rules.h"
#include "tourney/match_rooms_win.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"
#include "trainer/trainer_services.h"

RECT g_tbl_score_panel_rect = {0, -1, 0, -2};
int g_paint_score_panel_bottom;

namespace {

const COLORREF k_red = RGB(255, 0, 0);
const COLORREF k_black = RGB(0, 0, 0);

bool online_table() { return g_net_online && g_lobby_view == -4; }

// The compact layouts keep the table above a text panel.
bool compact_layout() { return tbl_compact_board(tbl_layout_state()); }

int text_width(HDC dc, const char *text)
{
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
    return size.cx;
}

void draw_text(HDC dc, const char *text, RECT r, UINT format)
{
    DrawTextA(dc, text, -1, &r, format | DT_NOPREFIX);
}

// The declarer's name on the contract line: the player in the seat at an
// online table, else the seat name.
const char *declarer_name(int declarer)
{
    if (online_table() && declarer >= 1 && declarer <= 4 && g_srv_table_seats[declarer] > 0) {
        const char *name = srv_player_name(g_srv_table_seats[declarer]);
        if (name[0] && name[0] != '~')
            return name;
    }
    return declarer >= 1 && declarer <= 4 ? g_app_seat_names[declarer] : "";
}

// The ascent and the internal leading (the empty rows above its letters)
// of font as selected into dc.
TEXTMETRICA font_metrics(HDC dc, HGDIOBJ font)
{
    PaintSelected selected(dc, font);
    TEXTMETRICA tm = {};
    if (!GetTextMetricsA(dc, &tm))
        tm = TEXTMETRICA{};
    return tm;
}

// wide_box: the taller box of the wide big-deal layout, whose suit sign is
// written in the call's suit font.
void draw_contract_line(HDC dc, int left, int top, int x_counts, bool wide_box)
{
    const HFONT sign_font = wide_box && g_tbl_font_suit_call ? g_tbl_font_suit_call : g_tbl_font_suit_text;
    ContractInput in;
    in.language = g_cfg_ui_language;
    in.level = g_trainer_document_mode == 1 ? g_tbl_last_bid_level : g_deal_contract_tricks - 6;
    in.strain = g_res_contract_strain;
    in.doubling = g_res_contract_doubling;
    char notrump[40] = "";
    if (lang_text("A0019", notrump, sizeof notrump) > 0)
        in.notrump_text = notrump;
    in.declarer_name = declarer_name(g_res_declarer);
    ContractText text;
    paint_contract_text(in, text);

    const bool sign = in.strain >= 1 && in.strain <= 4;
    int sign_width = 0;
    if (sign) {
        PaintSelected font(dc, sign_font);
        sign_width = paint_suit_sign_size(dc, in.strain).cx;
    }
    int level_width = text_width(dc, text.level), doubling_width = text_width(dc, text.doubling);
    const char *name = text.name;
    int width = level_width + sign_width + doubling_width + 5 + text_width(dc, name);
    if (width > x_counts - (left + 5)) {
        name = text.initial;
        width = level_width + sign_width + doubling_width + 5 + text_width(dc, name);
    }
    int x = left + (x_counts - left - width) / 2, y = top + 3;
    // The sign stands on the line's baseline whatever the two fonts'
    // heights: its top is moved by the difference of their ascents. A
    // sign that would then reach over the box's top moves the line down.
    int sign_y = y;
    if (sign) {
        const TEXTMETRICA text_tm = font_metrics(dc, GetCurrentObject(dc, OBJ_FONT));
        const TEXTMETRICA sign_tm = font_metrics(dc, sign_font);
        sign_y = y + text_tm.tmAscent - sign_tm.tmAscent;
        const int over = top + 2 - (sign_y + sign_tm.tmInternalLeading);
        if (over > 0) {
            y += over;
            sign_y += over;
        }
    }
    SetTextColor(dc, k_black);
    TextOutA(dc, x, y, text.level, (int)strlen(text.level));
    x += level_width;
    if (sign) {
        PaintSelected font(dc, sign_font);
        SetTextColor(dc, in.strain == 2 || in.strain == 3 ? k_red : k_black);
        paint_text_out_suit_sign(dc, x, sign_y, in.strain);
        SetTextColor(dc, k_black);
        x += sign_width;
    }
    TextOutA(dc, x, y, text.doubling, (int)strlen(text.doubling));
    x += doubling_width + 5;
    TextOutA(dc, x, y, name, (int)strlen(name));
}

// A word of the box's left part, centred between its left edge and the
// counts; Japanese words are written in the text font.
void draw_left_word(HDC dc, const char *word, RECT part)
{
    PaintSelected font(dc, g_cfg_ui_language == 12 ? g_tbl_font_text : nullptr);
    SetTextColor(dc, k_black);
    draw_text(dc, word, part, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
}

// The trump line: the trump word and the suit's sign, centred together, or
// the notrump word alone.
void draw_trump_line(HDC dc, RECT part)
{
    const int strain = g_res_contract_strain;
    if (strain < 1 || strain > 4) {
        draw_left_word(dc, paint_notrump_line_word(g_cfg_ui_language), part);
        return;
    }
    PaintSelected word_font(dc, g_cfg_ui_language == 12 ? g_tbl_font_text : nullptr);
    const char *word = paint_trump_word(g_cfg_ui_language);
    const HFONT sign_font = g_tbl_font_suit_call ? g_tbl_font_suit_call : g_tbl_font_suit_text;
    int sign_width;
    {
        PaintSelected font(dc, sign_font);
        sign_width = paint_suit_sign_size(dc, strain).cx;
    }
    const int word_width = text_width(dc, word);
    const int x = part.left + (part.right - part.left - word_width - sign_width) / 2;
    // The taller box of the wide layout writes the line a little lower.
    int y = part.top + 3 + (g_cfg_wide_client ? 3 : 0);
    // As on the contract line, the sign stands on the word's baseline and
    // never reaches over the box's top.
    const TEXTMETRICA text_tm = font_metrics(dc, GetCurrentObject(dc, OBJ_FONT));
    const TEXTMETRICA sign_tm = font_metrics(dc, sign_font);
    int sign_y = y + text_tm.tmAscent - sign_tm.tmAscent;
    const int over = part.top + 2 - (sign_y + sign_tm.tmInternalLeading);
    if (over > 0) {
        y += over;
        sign_y += over;
    }
    SetTextColor(dc, k_black);
    TextOutA(dc, x, y, word, (int)strlen(word));
    PaintSelected font(dc, sign_font);
    SetTextColor(dc, strain == 2 || strain == 3 ? k_red : k_black);
    paint_text_out_suit_sign(dc, x + word_width, sign_y, strain);
    SetTextColor(dc, k_black);
}

void paint_trick_count_box(HDC dc, int width, int height)
{
    if (tbl_rotation_mode() < 0 || g_deal_contract_tricks <= 6 || (online_table() && g_net_table_kind == 100))
        return;
    int bottom = paint_score_box_bottom(height);
    int top = bottom - (g_deal_card_height - 74);
    if (g_cfg_big_cards_active)
        top = bottom - (g_deal_card_height - g_deal_card_step);
    if (top >= bottom)
        top = bottom - 22;
    int left = g_tbl_strip_left, right = width;
    bool pictures = g_cfg_pictures_of_cards == 1;

    PaintSelected font(dc, g_tbl_font_chat);
    PaintSelected pen(dc, pictures ? nullptr : g_cfg_pen_border_wide);
    PaintSelected brush(dc, g_cfg_brush_auction ? g_cfg_brush_auction : GetStockObject(WHITE_BRUSH));
    if (g_lin_nl_switch && pictures) {
        RECT fill = {left, top, right - 1, bottom - 1};
        FillRect(dc, &fill, (HBRUSH)GetStockObject(WHITE_BRUSH));
    } else {
        Rectangle(dc, left, top, right, bottom);
    }

    TrickCountInput in;
    in.language = g_cfg_ui_language;
    for (int seat = 1; seat <= 4; seat++)
        in.seat_names[seat] = g_app_seat_names[seat];
    in.ns_tricks = g_res_ns_tricks;
    in.ew_tricks = g_prob_ew_tricks;
    in.online_table = online_table();
    in.broadcast_operator = g_net_broadcast_operator;
    in.own_seat = g_net_own_seat;
    in.declarer = g_res_declarer;
    in.south_slot = tbl_seat_to_slot(1);
    char we[20] = "We", they[20] = "They", ns[20] = "", ew[20] = "";
    lang_text("AF002", we, sizeof we);
    lang_text("AF003", they, sizeof they);
    lang_text("A0033", ns, sizeof ns);
    lang_text("A0032", ew, sizeof ew);
    in.we = we;
    in.they = they;
    in.ns_label = ns;
    in.ew_label = ew;
    TrickCountText text;
    paint_trick_count_text(in, text);

    RECT box = {left, top, right, bottom};
    g_tbl_trick_count_rect = box;
    int x_counts;
    {
        PaintSelected counts_font(dc, g_tbl_font_text);
        SetTextColor(dc, k_black);
        draw_text(dc, text.whole, box, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
        x_counts = right - text_width(dc, text.whole);
        // A notrump deal's tricks-won label reads on into the counts: no line.
        const bool label_notrump = g_lin_tc_second_mode == 1 && g_res_contract_strain == 0;
        if (!g_lin_nl_switch && !label_notrump) {
            MoveToEx(dc, x_counts, top, nullptr);
            LineTo(dc, x_counts, bottom - 1);
        }
        const bool wide_box = g_cfg_wide_client && g_cfg_big_deal == 1 && (g_cfg_big_cards_active || !pictures);
        const RECT part = {left, top, x_counts, bottom};
        if (g_lin_tc_second_mode == 1)
            draw_left_word(dc, paint_tricks_won_label(g_cfg_ui_language), part);
        else if (g_lin_tc_second_mode == 2)
            draw_trump_line(dc, part);
        else
            draw_contract_line(dc, left, top, x_counts, wide_box);
    }
}

// The engine logos stand at the foot of the drawing area, at the left:
// their left edge is half of what a full hand at the bottom position is
// wider than a logo, clear of that hand (which they would cover, and with
// it the marks they stand for).
void paint_engine_logos(HDC dc, int height)
{
    HBITMAP logos[2] = {g_robot_plugin_state == 2 ? g_app_bmp_plugin : nullptr,
                        g_robot_values_shown == 2 ? g_app_bmp_tovo : nullptr};
    int hand = 12 * g_deal_card_step / 5 + g_deal_card_width; // 13 cards of the bottom row
    int bottom = paint_score_box_bottom(height);
    if (!g_app_bubble_prompt && g_cfg_pictures_of_cards != 1 && g_cfg_big_deal != 1)
        bottom--;
    for (HBITMAP logo : logos) {
        if (!logo)
            continue;
        HDC source = CreateCompatibleDC(dc);
        if (!source)
            continue;
        HGDIOBJ old = SelectObject(source, logo);
        BitBlt(dc, (hand - 180) / 2, bottom - 120, 180, 120, source, 0, 0, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
    }
}

ScorePanelInput score_input()
{
    ScorePanelInput in;
    in.remap_on = g_rules_board_remap_on;
    in.lobby_view = g_lobby_view;
    in.online = g_net_online;
    in.pairs_scoring = g_deal_pairs_scoring;
    in.deal_running = g_srv_deal_running;
    in.tourney_role = trn_user_tourney_table_role(g_net_own_player) != 0;
    in.money_room = g_net_online == 1 && lobby_is_money_room(g_lobby_current_room);
    in.table_kind = g_net_table_kind;
    in.deal_source = g_setup_deal_source;
    in.table_score_flag = g_srv_seat_flags[5];
    in.broadcast_operator = g_net_broadcast_operator;
    const TourneyRecord *tourney = g_srv_current_tourney;
    in.current_tourney = tourney != nullptr;
    in.team_tourney = tourney && trn_tourney_kind(tourney) == 2;
    in.flagged_tourney = lobby_current_tourney_flagged();
    if (in.money_room) {
        const MoneyRoom *room = lobby_find_money_room(g_lobby_current_room);
        in.money_kind = room ? (unsigned char)room->kind : 0;
        in.money_stakes[0] = g_lobby_money_status_text[0];
        in.money_stakes[1] = g_lobby_money_status_text[1];
        in.money_note = g_lobby_money_table_text;
    }
    if (tourney) {
        const int progress[6] = {tourney->round,        tourney->round_boards, tourney->phase,
                                 tourney->play_done,    tourney->table_number, tourney->running_flag};
        for (int i = 0; i < 6; i++)
            in.progress[i] = progress[i];
        in.tourney_field26 = tourney->barometer;
    }
    in.own_seat = g_net_own_seat;
    in.bottom_seat = tbl_slot_to_seat(1);
    in.ns_total = g_rules_ns_total;
    in.ew_total = g_rules_ew_total;
    // The loaded match's totals, its carry-overs included.
    in.remap_ns = g_match_team1_total;
    in.remap_ew = g_match_team2_total;
    in.boards_scored = g_res_boards_scored;
    for (int row = 0; row < 2; row++)
        for (int side = 0; side < 2; side++)
            in.team_imp_totals[row][side] = g_res_team_imp_totals[row][side];
    in.server_text1 = g_lobby_money_text_a;
    in.server_text2 = g_lobby_money_text_b;
    in.show_nsew = g_cfg_show_nsew;
    in.bam = g_deal_bam_scoring;
    in.closed_room = g_tbl_closed_room;
    in.team1 = g_lin_team1_name;
    in.team2 = g_lin_team2_name;
    return in;
}

// The other room's result under the team lines: not for a match scored as
// pairs, nor at a tournament's table the user plays at, nor for a broadcast
// operator before the match names its segment.
bool other_room_beside_team_lines()
{
    if (g_deal_pairs_scoring == 1)
        return false;
    const TourneyRecord *tourney = g_srv_current_tourney;
    if (tourney && !(trn_tourney_kind(tourney) == 2 && g_net_own_seat <= 0))
        return false;
    return g_net_broadcast_operator != 1 || g_lin_header_count > 0;
}

// The "AC311" button that calls the director, below the score panel while
// the user plays in the current tournament (registered and seated); its
// rectangle is the lobby's button 6, which the click opens DIRECTORCALL from.
void paint_director_call_button(HDC dc)
{
    g_lobby_tab_items[6] = LobbyRect{0, -1, 0, -2};
    const TourneyRecord *t = g_srv_current_tourney;
    if (!dc || !t || t->my_state != 2 || g_net_own_seat < 1)
        return;
    const bool flagged = lobby_current_tourney_flagged() != 0;
    const bool big = g_cfg_big_deal == 1 && g_cfg_wide_client && !flagged;
    PaintSelected font(dc, big && g_tbl_font_list ? g_tbl_font_list : g_tbl_font_text);
    char text[64] = "Call Director";
    lang_text("AC311", text, sizeof text);
    const int width = text_width(dc, text) + 10, height = big ? 27 : 19;
    int top;
    if (g_cfg_pictures_of_cards == 1 && g_paint_name_rects_drawn[2].bottom > g_paint_name_rects_drawn[2].top)
        top = g_paint_name_rects_drawn[2].bottom + 2;
    else if (g_cfg_big_deal == 1 && (g_cfg_wide_client || flagged) &&
             g_paint_name_rects_drawn[1].bottom > g_paint_name_rects_drawn[1].top)
        top = g_paint_name_rects_drawn[1].bottom;
    else if (g_cfg_big_deal == 1)
        top = paint_board_box_bottom() + 34;
    else
        top = g_paint_score_panel_bottom > 0 ? g_paint_score_panel_bottom : paint_board_box_bottom() + 3;
    const LobbyRect r{5, top, 5 + width, top + height};
    const bool hovered = g_lobby_tab_hover == 6, pressed = g_lobby_tab_pressed == 6;
    {
        PaintSelected white(dc, GetStockObject(WHITE_BRUSH));
        RoundRect(dc, r.left, r.top, r.right, r.bottom, 8, 8);
    }
    HBRUSH inner = hovered && pressed ? (g_cfg_brush_auction ? g_cfg_brush_auction : (HBRUSH)GetStockObject(WHITE_BRUSH))
                   : hovered || pressed ? (HBRUSH)GetStockObject(LTGRAY_BRUSH)
                                        : (HBRUSH)GetStockObject(BLACK_BRUSH);
    {
        PaintSelected brush(dc, inner);
        RoundRect(dc, r.left + 2, r.top + 2, r.right - 2, r.bottom - 2, 8, 8);
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, hovered || pressed ? RGB(0, 0, 0) : RGB(255, 255, 64));
    RECT area = {r.left, r.top, r.right, r.bottom};
    DrawTextA(dc, text, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    g_lobby_tab_items[6] = r;
}

// CORVANE_LEAST_FORM: the pop-up with the IMP scale or the money list is not drawn
void paint_score_panel(HDC dc)
{
    ScorePanelInput in = score_input();
    char we[20] = "We", they[20] = "They", ns[40] = "", ew[40] = "";
    lang_text("AF002", we, sizeof we);
    lang_text("AF003", they, sizeof they);
    lang_text("A0033", ns, sizeof ns);
    lang_text("A0032", ew, sizeof ew);
    in.we = we;
    in.they = they;
    in.ns_text = ns;
    in.ew_text = ew;
    char account[48] = "Account", note[48] = "Stake", playing[100] = "Round {2}, board {1}",
         done[100] = "Round {2}, board {1} played", table_line[100] = "Table {1}";
    lang_text("AP020", account, sizeof account);
    lang_text("AP026", note, sizeof note);
    lang_text("AC315", playing, sizeof playing);
    lang_text("AC316", done, sizeof done);
    lang_text("AC317", table_line, sizeof table_line);
    in.account_label = account;
    in.note_label = note;
    in.progress_playing = playing;
    in.progress_done = done;
    in.table_line = table_line;
    ScorePanelLines lines;
    paint_score_panel_lines(in, lines);
    if (!lines.shown)
        return;
    if (lines.rule == SCORE_RULE_PAIRS || lines.rule == SCORE_RULE_IMPS) {
        res_append_board_score(lines.line[0], sizeof lines.line[0], lines.own_side_ew);
        res_append_board_score(lines.line[1], sizeof lines.line[1], 1 - lines.own_side_ew);
    }
    const bool money = in.money_room != 0;
    const bool money_one_line = money && !g_lobby_money_table_text[0];
    const bool server = lines.rule == SCORE_RULE_SERVER;
    PaintSelected font(dc, money_one_line && g_tbl_font_list ? g_tbl_font_list : g_tbl_font_text);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    int h = metrics.tmHeight + 2;
    int y0 = paint_board_box_bottom() + 3;
    int widest = 0;
    for (const char *line : lines.line)
        widest = widest > text_width(dc, line) ? widest : text_width(dc, line);
    int right = 5 + widest + 10;
    // A tournament waiting on the table blinks: black with yellow text.
    const bool blink_dark = lines.blinks && g_tbl_blink_phase < 0;
    const COLORREF k_yellow = RGB(255, 255, 64);
    HBRUSH first = blink_dark                ? (HBRUSH)GetStockObject(BLACK_BRUSH)
                   : lines.colour_mode == 2 ? g_cfg_brush_team2
                   : lines.colour_mode == 1 ? g_cfg_brush_names
                                            : g_cfg_brush_auction;
    HBRUSH second = lines.colour_mode == 2 ? g_cfg_brush_names : g_cfg_brush_team2;
    int box_bottom = lines.colour_mode == 0 ? y0 + 2 * h - 2 : y0 + h;
    if (money_one_line)
        box_bottom = y0 + 6 * h / 4;
    if (server) {
        // The server's texts and the table line: one line each that is there.
        box_bottom = y0 + h;
        for (int i = 0; i < 3; i++)
            box_bottom += i && lines.line[i][0] ? h : 0;
        if (!lines.line[0][0])
            box_bottom -= h;
    }
    UINT align = DT_SINGLELINE | (lines.right_aligned ? DT_RIGHT : DT_LEFT);
    int text_right = right - (lines.right_aligned ? 5 : 0);
    {
        PaintSelected brush(dc, first ? first : GetStockObject(WHITE_BRUSH));
        RoundRect(dc, 5, y0, right, box_bottom, 8, 8);
    }
    g_paint_score_panel_bottom = box_bottom;
    if (lines.colour_mode != 0)
        g_tbl_score_panel_rect = RECT{10, y0, right, box_bottom + h - 2};
    else if (server)
        g_tbl_score_panel_rect = RECT{5, y0, right, box_bottom};
    SetTextColor(dc, blink_dark ? k_yellow : k_black);
    RECT area = {10, y0, text_right, y0 + (money_one_line ? box_bottom - y0 : h)};
    if (server && !lines.line[0][0]) {
        // Lines 2 and 3 move up into the empty first line's place.
        area.top -= h - 2;
        area.bottom -= h - 2;
    } else {
        draw_text(dc, lines.line[0], area, align | (money_one_line ? DT_VCENTER : 0));
    }
    area.top += h - 2;
    area.bottom += h - 2;
    if (lines.colour_mode != 0) {
        PaintSelected brush(dc, second ? second : GetStockObject(WHITE_BRUSH));
        RoundRect(dc, area.left - 5, area.top - 1, right, area.bottom - 2 + h / 2, 8, 8);
    }
    draw_text(dc, lines.line[1], area, align);
    if (server && lines.line[2][0]) {
        if (lines.line[1][0]) {
            area.top += h - 2;
            area.bottom += h - 2;
        }
        draw_text(dc, lines.line[2], area, align);
    }
    if (lines.rule == SCORE_RULE_MATCH && other_room_beside_team_lines()) {
        int y = y0 + 2 * h - 3;
        if (g_cfg_big_deal == 1 && g_net_broadcast_operator == 1)
            y += 10;
        match_paint_other_room_result(dc, 5, y);
        if (g_tbl_other_room_hover != -1)
            match_paint_other_room_auction(dc);
    } else if ((g_net_online == 1 && lobby_is_money_room(g_lobby_current_room)) || lobby_current_tourney_flagged()) {
        // One line higher unless the server's score texts were shown.
        const int text_bottom = area.bottom;
        match_paint_other_room_result(dc, 5, text_bottom - 1 - (lines.rule == SCORE_RULE_SERVER ? 0 : h));
    }
    paint_director_call_button(dc);
}

} // namespace

// The bottom of the board box as the frame's board-box pass last drew it;
// before any paint, that of a box of one text line.
int paint_board_box_bottom()
{
    return g_paint_board_box.bottom > g_paint_board_box.top ? g_paint_board_box.bottom : 3 * 16 + 1;
}

int paint_score_box_bottom(int height)
{
    if (compact_layout())
        return g_tbl_board_bottom + 1;
    if (g_tbl_maximized || g_cfg_wide_client)
        return tbl_board_height() + 1;
    return height;
}

void paint_score_pass(HDC dc, int width, int height)
{
    g_tbl_trick_count_rect = RECT{0, -1, 0, -2};
    g_tbl_score_panel_rect = RECT{0, -1, 0, -2};
    g_paint_score_panel_bottom = 0;
    g_paint_other_room_rect = RECT{0, -1, 0, -2};
    g_lobby_tab_items[6] = LobbyRect{0, -1, 0, -2}; // the director call, drawn with the panel
    paint_engine_logos(dc, height);
    paint_trick_count_box(dc, width, height);
    // The information panel of the end-of-trick pause lies over the board
    // and under the score panels.
    paint_info_panel(dc, width, height);
    paint_score_panel(dc);
}
