// The two rooms of a loaded team match at the table: showing a board in one
// room, and beside the team lines the other room's result box and, while the
// pointer rests on that box, the other room's auction grid. The texts come
// from match_other_room_rules (window-free); here they are measured and drawn.
#include "tourney/match_rooms_win.h"

#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/gdi_object.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/paint_dc.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/records/lobby_table_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "paint/kit/paint_call.h"
#include "paint/kit/paint_link_table.h"
#include "paint/kit/paint_suit_sign.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "tourney/match_other_room_rules.h"
#include "tourney/trn_services.h"
#include "tourney/trn_world.h"

// Shows the other room's side of a team match beside the table. match_paint_other_room_result
// gathers a result, has match_other_room_text word it, draws the box and leaves its rectangle in
// this variable. match_paint_other_room_auction hangs its grid on that rectangle, so the box has
// to be painted first. match_select_room_board moves the table to another board and fills the grid
// with the opposite room's calls. A rectangle whose bottom lies above its top, as in this starting
// value, means that no box is shown.
RECT g_paint_other_room_rect = {0, -1, 0, -2};
int g_tbl_other_room_hover = -1;

namespace {

int text_width(HDC dc, const char *text)
{
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
    return size.cx;
}

OtherRoomResult from_row(const ResultRow &row, int vul_ns, int vul_ew)
{
    OtherRoomResult r;
    // The default strain of -1 goes back unchanged, and the box is then left out.
    if (row.strain < 0)
        return r;
    // Level 0 with a valid strain becomes 0 tricks needed, which the text rules read as passed
    // out.
    r.tricks_needed = row.level >= 1 ? row.level + 6 : 0;
    r.strain = row.strain;
    r.declarer = row.declarer;
    r.doubling = row.doubling;
    r.tricks = row.tricks;
    r.vul_ns = vul_ns;
    r.vul_ew = vul_ew;
    return r;
}

bool money_or_flagged()
{
    return (g_net_online == 1 && lobby_is_money_room(g_lobby_current_room)) || lobby_current_tourney_flagged();
}

// The other room's result of the current board, from where the table keeps
// it; strain -1 when none is known.
// CORVANE_LEAST_FORM: the last board's result of a money room or flagged tournament is not kept; no box there
OtherRoomResult other_room_result()
{
    OtherRoomResult r;
    const int other = g_tbl_closed_room ? 0 : 1;
    const int index = g_deal_board - g_deal_first_board;
    if (money_or_flagged())
        return r;
    // The deal arrays are asked first, then the operator's room table, then the board records. A
    // source chosen by its flag is final: when it holds no result, the later ones are not tried.
    if (g_rules_board_remap_on == 1 && g_lobby_view != -4) {
        // The index is checked before the arrays are read, and a negative trick count marks a
        // board without a result.
        if (index < 0 || index >= DEAL_MATCH_BOARDS || g_deal_result_tricks[other][index] < 0)
            return r;
        r.tricks_needed = g_deal_result_tricks_needed[other][index];
        r.strain = g_deal_result_strain[other][index];
        r.declarer = g_deal_result_declarer[other][index];
        r.doubling = g_deal_result_doubled[other][index];
        r.tricks = g_deal_result_tricks[other][index];
        r.vul_ns = g_deal_vul_ns;
        r.vul_ew = g_deal_vul_ew;
        return r;
    }
    if (g_net_broadcast_operator == 1) {
        if (index < 0 || index >= RES_ROOM_BOARDS)
            return r;
        return from_row(g_res_room_results[other][index], g_deal_vul_ns, g_deal_vul_ew);
    }
    const int own = g_trn_match_result_flag == 1 ? 1 : 0;
    // The first board the own room has not finished is taken as the current one, the same choice
    // match_load_other_room_auction makes, so box and grid speak of the same board.
    for (const BoardRecord *record = g_res_board_records; record; record = record->next)
        if (record->rows[own].strain == -1)
            return from_row(record->rows[1 - own], record->vul_ns, record->vul_ew);
    return r;
}

struct ColourPair {
    HBRUSH brush;
    COLORREF text;
};

ColourPair colour_pair(int pair)
{
    if (pair == OTHER_ROOM_PAIR_SECOND)
        return {g_cfg_brush_team2, g_cfg_fg_team2};
    if (pair == OTHER_ROOM_PAIR_FIRST)
        return {g_cfg_brush_names, g_cfg_fg_names};
    // A passed-out board, and any other pair number, takes the auction colours.
    return {g_cfg_brush_auction, g_cfg_fg_auction};
}

// The player names above the grid: the other room's players of the match.
// CORVANE_LEAST_FORM: the broadcast operator's segment seat names are not read; the match's player names stand in
const char *grid_name(int seat)
{
    int room = g_tbl_closed_room ? 0 : 1;
    if (g_net_online == 1 && g_lobby_view == -4 && g_rules_board_remap_on != 1)
        room = g_trn_match_result_flag == 1 ? 0 : 1;
    // A null or empty name from the match falls back to the seat's own name.
    const char *name = lin_player_name(room, seat);
    return name && name[0] ? name : g_app_seat_names[seat];
}

} // namespace

// CORVANE_LEAST_FORM: with the large deal layout and no own seat the box keeps the given x (only the list font is taken)
void match_paint_other_room_result(HDC dc, int x, int y)
{
    // Cleared before anything can return, so a board without a result leaves no old rectangle for
    // the auction grid to hang on.
    g_paint_other_room_rect = RECT{0, -1, 0, -2};
    OtherRoomTextInput in;
    in.result = other_room_result();
    in.other_room = g_tbl_closed_room ? 0 : 1;
    in.money_room = money_or_flagged() ? 1 : 0;
    in.in_tourney = g_srv_current_tourney ? 1 : 0;
    in.own_seat = g_net_own_seat;
    // The input record keeps only pointers to these buffers, so they must live until
    // match_other_room_text has run.
    char tourney[40] = "Other Room", closed[40] = "Closed Room", open[40] = "Open Room";
    char notrump[16] = "NT", passed[40] = "Passed out";
    lang_text("AD046", tourney, sizeof tourney);
    lang_text("AD021", closed, sizeof closed);
    lang_text("AD022", open, sizeof open);
    lang_text("A0019", notrump, sizeof notrump);
    lang_text("AF029", passed, sizeof passed);
    in.label_tourney = tourney;
    in.label_closed = closed;
    in.label_open = open;
    in.notrump = notrump;
    in.passed_out = passed;
    OtherRoomText text;
    match_other_room_text(in, text);
    if (!text.shown)
        return;

    PaintDcSelection keep(dc);
    const bool list_font = g_cfg_big_deal == 1 && g_net_own_seat <= 0;
    SelectObject(dc, list_font ? g_tbl_font_list : g_tbl_font_text);
    SetBkMode(dc, TRANSPARENT);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    // One pixel above and one below the text; the text is drawn at y + 1 to match.
    const int h = metrics.tmHeight + 2;
    int sign_width = 0;
    if (text.sign) {
        // The sign is measured in the suit font and the other parts in the text font, the same
        // fonts they are drawn with below; otherwise the parts would overlap or leave gaps.
        PaintSelected font(dc, g_tbl_font_suit_text);
        sign_width = paint_suit_sign_size(dc, text.sign).cx;
    }
    const int head_width = text_width(dc, text.head), tail_width = text_width(dc, text.tail);
    // With x 100, a head of 80, a sign of 12 and a tail of 40, the score starts at 100 + 5 + 80 +
    // 12 + 40 = 237.
    const int score_left = x + 5 + head_width + sign_width + tail_width;
    RECT client = {};
    // A memory DC belongs to no window, so WindowFromDC gives null and the main window's width is
    // used.
    GetClientRect(WindowFromDC(dc) ? WindowFromDC(dc) : g_tbl_main_window, &client);
    int score_width = text_width(dc, text.score);
    if (!match_other_room_score_fits(score_left, score_width, client.right))
        score_width = 0;
    const int right = score_left + score_width + 5;
    const ColourPair colours = colour_pair(text.colour_pair);
    SelectObject(dc, colours.brush ? (HGDIOBJ)colours.brush : GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    RoundRect(dc, x, y, right, y + h, 8, 8);
    // Set only once the box is really drawn; the auction grid takes its place from here.
    g_paint_other_room_rect = RECT{x, y + 1, right, y + h};

    SetTextColor(dc, colours.text);
    int cx = x + 5;
    const int ty = y + 1;
    TextOutA(dc, cx, ty, text.head, (int)strlen(text.head));
    cx += head_width;
    if (text.sign) {
        PaintSelected font(dc, g_tbl_font_suit_text);
        SetTextColor(dc, text.sign_red ? RGB(255, 0, 0) : RGB(0, 0, 0));
        paint_text_out_suit_sign(dc, cx, ty, text.sign);
        // Back to the box's own text colour, or the tail and score would come out in the sign's
        // red or black.
        SetTextColor(dc, colours.text);
        cx += sign_width;
    }
    TextOutA(dc, cx, ty, text.tail, (int)strlen(text.tail));
    cx += tail_width;
    if (score_width > 0)
        TextOutA(dc, cx, ty, text.score, (int)strlen(text.score));
}

void match_paint_other_room_auction(HDC dc)
{
    // The grid is read up to row 10 at most, the last row match_read_room_auction writes.
    const int rounds = g_deal_other_auction_rounds < 10 ? g_deal_other_auction_rounds : 10;
    const RECT box = g_paint_other_room_rect;
    // Bottom at or above top is the sign that no box was painted for this board.
    if (rounds < 1 || box.bottom <= box.top)
        return;
    // A box ending at 300 puts the grid at 310 to 670, four columns of 90; three rounds make it 84
    // high. The names go in a row above top, so the calls start level with the box.
    const int left = box.right + 10, top = box.top, cell_w = 90, cell_h = 28;
    PaintDcSelection keep(dc);
    SelectObject(dc, g_tbl_font_text);
    SetBkMode(dc, TRANSPARENT);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    const int name_h = metrics.tmHeight + 4;
    RECT area = {left, top, left + 4 * cell_w, top + rounds * cell_h};
    FillRect(dc, &area, g_cfg_brush_auction ? g_cfg_brush_auction : (HBRUSH)GetStockObject(WHITE_BRUSH));
    for (int c = 1; c <= 4; c++) {
        // Columns 1 to 4 become seats 2, 3, 4 and 1. The auction reader counts its columns in the
        // same order: board 1 starts in column 2, which is North here.
        const int seat = c % 4 + 1;   // West, North, East, South
        const int vulnerable = seat == 2 || seat == 4 ? g_deal_vul_ew : g_deal_vul_ns;
        unsigned long fill = 0, ink = 0;
        cfg_vulnerability_colours(vulnerable ? 1 : 0, &fill, &ink);
        GdiObject<HBRUSH> brush(CreateSolidBrush((COLORREF)fill));
        RECT cell = {left + (c - 1) * cell_w, top - name_h, left + c * cell_w, top};
        FillRect(dc, &cell, brush.get() ? brush.get() : (HBRUSH)GetStockObject(WHITE_BRUSH));
        const char *name = grid_name(seat);
        SetTextColor(dc, (COLORREF)ink);
        // The cell is 90 wide. A longer name starts at the left so that its beginning stays
        // readable, since centring would cut it at both ends. DT_NOPREFIX draws an ampersand in a
        // name as it is.
        const UINT align = text_width(dc, name) <= 86 ? DT_CENTER : DT_LEFT;
        DrawTextA(dc, name, -1, &cell, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    for (int r = 1; r <= rounds; r++)
        for (int c = 1; c <= 4; c++) {
            const AuctionCell &call = g_deal_other_auction_grid[r][c];
            // Skips the cells before the dealer and after the last call. Both fields are needed: a
            // pass has level 0 with kind 1, and a notrump bid has kind 0 with a level above 0.
            if (call.level <= 0 && call.kind <= 0)
                continue;
            CallPaint p = {};
            p.dc = dc;
            p.cell = RECT{left + (c - 1) * cell_w, top + (r - 1) * cell_h, left + c * cell_w, top + r * cell_h};
            p.level = call.level > 0 ? call.level : 0;
            // At level 0 this carries the kind of call, 1 pass, 2 double, 3 redouble, not a
            // strain.
            p.strain = call.kind;
            p.mode = 1;
            g_trn_world.paint_call(p);
        }
}

void match_select_room_board(int room, int board)
{
    // A board outside the loaded match, or a room other than the two, would
    // leave the table on a board the match does not hold.
    if ((room != 0 && room != 1) || board < g_deal_first_board || board > g_deal_last_board ||
        board - g_deal_first_board >= DEAL_MATCH_BOARDS)
        return;
    g_tbl_closed_room = room;
    g_deal_board = board;
    // Room 1 and board 7 give "^*Bc7,", a link written by hand so that the jump to the deal goes
    // the way of a followed link.
    if (g_app_text_buffer_b) {
        snprintf(g_app_text_buffer_b, APP_TEXT_BUFFER_SIZE, "^*B%c%i,", room ? 'c' : 'o', board);
        // The link to follow starts after "^*B".
        g_paint_link_text_start[0] = 3;
        g_paint_link_count = 0;
        // Link 0, whose text was just written, counts as the hovered one during the jump;
        // afterwards -1 says that none is.
        g_paint_link_hover = 0;
        g_paint_link_pressed_start = -1;
        g_trn_world.goto_linked_deal();
        g_paint_link_hover = -1;
    }
    // 1 - room is the opposite room: with the closed room at the table, the grid gets the open
    // room's calls.
    match_load_room_auction(1 - room, board);
    // While the score sheet is up the work ends here, with the sheet's flag still set and neither
    // totals nor buttons updated.
    if (g_rules_board_remap_on == 1 && g_match_score_sheet_shown)
        return;
    if (g_rules_board_remap_on == 1 && g_deal_pairs_scoring != 1) {
        // The limit is set before the totals are made and leaves out the board now shown: at board
        // 5 it is 4.
        g_match_total_up_to = board - 1;
        match_total_scores();
    }
    // Set a second time, so that the button updates see this board whatever the jump and the
    // totals did to the number.
    g_deal_board = board;
    g_tbl_window_hooks.update_match_buttons();
    g_tbl_window_hooks.update_board_buttons();
    g_match_score_sheet_shown = 0;
}
