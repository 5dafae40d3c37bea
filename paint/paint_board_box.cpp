// The board box pass of the table paint (see paint_board_box.h). The lines
// come from paint_board_text; their catalogue keys are read here.
#include "paint/paint_board_box.h"

#include <cstdio>
#include <cstring>

#include "bidding/robot_services.h"
#include "core/app_state.h"
#include "core/bridge_index.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_money.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_files.h"
#include "movie/deal_in_play.h"
#include "movie/win/deal_opener.h"
#include "movie/lin_deal_state.h"
#include "movie/rules_deal.h"
#include "paint/kit/paint_cards.h"
#include "paint/paint_table_text.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "table/tbl_toolbar.h"
#include "tourney/records/trn_records.h"
#include "trainer/book_state.h"
#include "trainer/trainer_services.h"

// Draws the board's text in a framed box ringed by four coloured edges. Each paint copies the
// global game, lobby and settings state into one input, has paint_board_text choose the lines and
// brush, and resolves the lines to plain strings. The strings are measured before anything is
// drawn, because the widest one sets the box width and their number its height. The row height h
// is also the depth of the compass edges, so text, frame and compass all scale together.
RECT g_paint_board_box;

namespace {

// Gathers everything the line choice depends on, so that paint_board_text is handed its facts in
// one structure. It is rebuilt on each paint, with no cached copy to refresh.
PaintBoardInput board_input()
{
    PaintBoardInput in;
    in.problem = g_prob_has_text || (g_trainer_document_mode == 1 && g_lobby_problem_active != 1);
    in.level = g_tbl_chapter;
    in.kestrum_set_s = g_lobby_kestrum_mode && g_lobby_problem_set_letter == 'S';
    in.set_letter = g_lobby_problem_set_letter;
    in.deal_index = g_lobby_deal_index;
    in.problem_number = g_prob_number;
    in.match_or_remap = g_deal_match_building[0] == 1 || g_rules_board_remap_on == 1;
    in.pairs_scoring = g_deal_pairs_scoring;
    in.board = g_deal_board;
    // With pairs scoring the board table holds the board's real number.
    const int real_board = deal_board_number(g_deal_board);
    in.shown_board = real_board > 0 ? real_board : g_deal_board;
    in.closed_room = g_tbl_closed_room;
    in.deal_list = g_prob_deal_list_open == 1;
    in.lobby_problem = g_lobby_problem_active == 1;
    in.book_title = g_book_title;
    in.at_table = g_net_online == 1 && g_lobby_view == -4;
    in.table_kind = g_net_table_kind;
    in.money_room = lobby_is_money_room(g_lobby_current_room) ? 1 : 0;
    if (in.money_room) {
        const MoneyRoom *room = lobby_find_money_room(g_lobby_current_room);
        in.money_value = room ? room->value : "";
    }
    in.team_match = g_srv_current_tourney && g_srv_current_tourney->kind == 2;
    in.broadcast = g_net_broadcast_operator;
    // The operator's channel is the broadcast segment his join found.
    const int channel = g_srv_broadcast_segment;
    // The range test must come first, since the segment is used as an array index; a segment
    // outside 1 to LOBBY_CHANNELS counts as not closed.
    in.channel_closed = channel >= 1 && channel <= LOBBY_CHANNELS && g_lobby_channel_state[channel] == 'C';
    in.lesson_deals = g_setup_deal_source >= 1000;
    if (g_net_table_kind >= 0 && g_net_table_kind < (int)(sizeof g_cfg_table_type_names / sizeof g_cfg_table_type_names[0]))
        in.type_name = g_cfg_table_type_names[g_net_table_kind];
    in.header_count = g_lin_header_count;
    for (int i = 0; i < 3; i++)
        in.headers[i] = g_lin_header_lines[i];
    return in;
}

// A catalogue text with {1} = arg, cut to the line.
void catalogue(const char *key, const char *arg, char *out, int size)
{
    char text[300] = "";
    lang_text(key, text, sizeof text);
    lang_format1(text, out, size, arg);
}

// A line without a key is copied as it stands. Otherwise the result is the first catalogue text,
// then " - " and the second if key2 is set, then line.text directly after, with no separator of
// its own. Text beyond size is cut off.
void resolve(const PaintBoardLine &line, char *out, int size)
{
    out[0] = 0;
    if (!line.key[0]) {
        util_copy_text(out, (size_t)size, line.text);
        return;
    }
    char first[PAINT_BOARD_LINE_SIZE] = "", second[PAINT_BOARD_LINE_SIZE] = "";
    catalogue(line.key, line.arg, first, sizeof first);
    if (line.key2[0])
        catalogue(line.key2, line.arg2, second, sizeof second);
    snprintf(out, (size_t)size, "%s%s%s%s", first, line.key2[0] ? " - " : "", second, line.text);
}

// Light grey is the fallback for other kinds, for an auction box whose brush does not exist, and
// for chapter 1.
HBRUSH box_brush(HDC dc, int kind)
{
    if (kind == PAINT_BRUSH_AUCTION && g_cfg_brush_auction)
        return g_cfg_brush_auction;
    if (kind == PAINT_BRUSH_CHAPTER && g_tbl_chapter != 1) {
        // The chapter's brush is read back out of the dc, so the colour selection has to run
        // before GetCurrentObject.
        tbl_select_button_colors(dc, g_tbl_chapter);
        return (HBRUSH)GetCurrentObject(dc, OBJ_BRUSH);
    }
    return (HBRUSH)GetStockObject(LTGRAY_BRUSH);
}

char dealer_letter()
{
    int language = g_cfg_ui_language;
    if (language == 1 || language == 2 || language == 9)
        return 'G';
    return language == 5 ? 'T' : 'D';
}

// count is the number of text lines. The deal state, table kind and operator tests apply only
// online in view -4; elsewhere only g_lin_vul_hidden can suppress the compass.
bool compass_shown(int count)
{
    if (g_lin_vul_hidden)
        return false;
    if (g_net_online == 1 && g_lobby_view == -4) {
        if (g_srv_deal_state <= 0 || g_net_table_kind == 6)
            return false;
        if (g_net_broadcast_operator && count == 1)
            return false;
    }
    return true;
}

// The edge of screen position slot: its trapezoid and its middle square.
void edge(const RECT &b, int h, int slot, POINT pt[4], RECT &square)
{
    // The inner side of each trapezoid is h shorter at both ends, so neighbouring edges meet along
    // diagonal corners. Points run outer, outer, inner, inner in circular order; swapping the last
    // two would make the polygon cross itself.
    int mid_x = b.left + (b.right - b.left - h) / 2, mid_y = b.top + (b.bottom - b.top - h) / 2;
    switch (slot) {
    case 3: // top
        pt[0] = {b.left, b.top}, pt[1] = {b.right, b.top}, pt[2] = {b.right - h, b.top + h},
        pt[3] = {b.left + h, b.top + h};
        square = {mid_x, b.top, mid_x + h, b.top + h};
        break;
    case 1: // bottom
        pt[0] = {b.left, b.bottom}, pt[1] = {b.right, b.bottom}, pt[2] = {b.right - h, b.bottom - h},
        pt[3] = {b.left + h, b.bottom - h};
        square = {mid_x, b.bottom - h, mid_x + h, b.bottom};
        break;
    case 2: // left
        pt[0] = {b.left, b.top}, pt[1] = {b.left, b.bottom}, pt[2] = {b.left + h, b.bottom - h},
        pt[3] = {b.left + h, b.top + h};
        square = {b.left, mid_y, b.left + h, mid_y + h};
        break;
    default: // right
        pt[0] = {b.right, b.top}, pt[1] = {b.right, b.bottom}, pt[2] = {b.right - h, b.bottom - h},
        pt[3] = {b.right - h, b.top + h};
        square = {b.right - h, mid_y, b.right, mid_y + h};
        break;
    }
}

void draw_compass(HDC dc, const RECT &b, int h)
{
    int south = tbl_seat_to_slot(1);
    bool ns_across = south == 1 || south == 3; // top and bottom edges are North-South's
    HBRUSH vul = g_cfg_brush_vul ? g_cfg_brush_vul : (HBRUSH)GetStockObject(GRAY_BRUSH);
    HBRUSH safe = g_cfg_brush_not_vul ? g_cfg_brush_not_vul : (HBRUSH)GetStockObject(WHITE_BRUSH);
    for (int slot = 1; slot <= 4; slot++) {
        bool across = slot == 1 || slot == 3;
        // Opposite slots belong to one side. If South sits in slot 2, ns_across is false, so slots
        // 2 and 4 take the North-South colour and slots 1 and 3 the East-West colour.
        bool ns = across == ns_across;
        bool vulnerable = ns ? g_deal_vul_ns != 0 : g_deal_vul_ew != 0;
        POINT pt[4];
        RECT square;
        edge(b, h, slot, pt, square);
        HGDIOBJ old = SelectObject(dc, vulnerable ? vul : safe);
        Polygon(dc, pt, 4);
        SelectObject(dc, old);
    }
    // Without a valid dealer the four edges keep their colours and no mark is drawn.
    if (!bridge_seat_ok(g_deal_dealer))
        return;
    POINT pt[4];
    RECT square;
    edge(b, h, tbl_seat_to_slot(g_deal_dealer), pt, square);
    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    RoundRect(dc, square.left + 3, square.top + 3, square.right - 3, square.bottom - 3, 8, 8);
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    COLORREF old_colour = SetTextColor(dc, g_cfg_bg_auction);
    char letter[2] = {dealer_letter(), 0};
    // The letter is centred one pixel right of the square's middle, and DT_NOCLIP lets it spill
    // over when the square is smaller than the font.
    RECT at = {square.left + 1, square.top, square.right + 1, square.bottom};
    DrawTextA(dc, letter, 1, &at, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    SetTextColor(dc, old_colour);
}

} // namespace

void paint_board_box(HDC dc)
{
    if (!dc)
        return;
    PaintBoardText text;
    paint_board_text(board_input(), text);
    char lines[PAINT_BOARD_LINES][PAINT_BOARD_LINE_SIZE];
    for (int i = 0; i < PAINT_BOARD_LINES; i++)
        resolve(text.lines[i], lines[i], PAINT_BOARD_LINE_SIZE);
    int n = text.count < 0 ? 0 : text.count > PAINT_BOARD_LINES ? PAINT_BOARD_LINES : text.count;
    // Outside the big layout the row height follows the card height: 96 gives 25, while 75 would
    // give 4 and is raised to 8 below.
    int h = g_cfg_big_deal == 1 && g_cfg_wide_client ? 27 : g_deal_card_height - 71;
    if (h < 8)
        h = 8;

    // The font has to be selected before measuring, as text extents depend on the font in the dc.
    HGDIOBJ old_font = SelectObject(dc, g_tbl_font_list ? (HGDIOBJ)g_tbl_font_list : GetStockObject(SYSTEM_FONT));
    int widest = 0;
    for (int i = 0; i < n; i++) {
        SIZE size = {};
        GetTextExtentPoint32A(dc, lines[i], (int)strlen(lines[i]), &size);
        if (size.cx > widest)
            widest = size.cx;
    }
    // For h 27, two lines and a widest text of 90, w is 100 and the box runs from (1, 1) to (161,
    // 109): two text rows plus one edge depth above and below. With no lines it still keeps one
    // row of height.
    int w = widest + 10 < h ? h : widest + 10;
    RECT b = {1, 1, w + 2 * h + 7, ((n < 1 ? 1 : n) + 2) * h + 1};
    g_paint_board_box = b;

    HGDIOBJ old_brush = SelectObject(dc, box_brush(dc, text.brush));
    // Read without replacing it, because the pens below are selected only if a frame is drawn; the
    // restore at the end then works in both cases.
    HGDIOBJ old_pen = GetCurrentObject(dc, OBJ_PEN);
    if (n > 0 || !g_lin_vul_hidden) {
        SelectObject(dc, g_cfg_pen_border_wide ? (HGDIOBJ)g_cfg_pen_border_wide : GetStockObject(BLACK_PEN));
        // Rectangle leaves out its right and bottom coordinates, so the + 1 puts those borders on
        // the inner sides of the compass edges.
        Rectangle(dc, b.left + h, b.top + h, b.right - h + 1, b.bottom - h + 1);
        SelectObject(dc, GetStockObject(BLACK_PEN));
    }
    // A shown compass implies that vulnerability is not hidden, so the branch above has already
    // selected the black pen that outlines its edges.
    if (compass_shown(n))
        draw_compass(dc, b, h);
    COLORREF old_colour = SetTextColor(dc, RGB(0, 0, 0));
    for (int i = 0; i < n; i++) {
        // Rows follow each other without gaps; with h 27 the first spans 28 to 55 and the second
        // 55 to 82, where the bottom edge starts.
        RECT at = {b.left + h, b.top + h + i * h, b.right - h, b.top + h + (i + 1) * h};
        DrawTextA(dc, lines[i], (int)strlen(lines[i]), &at, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    SetTextColor(dc, old_colour);
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    SelectObject(dc, old_font);
}
