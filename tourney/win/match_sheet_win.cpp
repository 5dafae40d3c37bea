// The score sheet page of the table window. What each cell holds and where
// the columns stand comes from tourney/match_sheet_rules.h; this file
// draws it, follows the mouse over it, asks the edit prompts and writes the
// text export.
#include "tourney/win/match_sheet_win.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/paint_dc.h"
#include "core/rules_board.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/records/plr_robot_names.h"
#include "movie/deal_files.h"
#include "movie/deal_open.h"
#include "movie/deal_pictures.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/lin_match_writer.h"
#include "movie/match_scores.h"
#include "movie/rules_deal.h"
#include "paint/kit/paint_cards.h"
#include "paint/kit/paint_fonts.h"
#include "paint/kit/paint_suit_sign.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "tourney/match_sheet_rules.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"
#include "trainer/lesson_state.h"
#include "movie/deal_match_open.h"

namespace {

// Draws the score sheet, follows the mouse over it, and edits and exports the match, with S as the
// state shared between these steps. Painting lays out the columns and stores the header and arrow
// rectangles, which the mouse handlers then test and invalidate. A press marks a cell or an arrow,
// and the release acts if the mouse is still over it. Cells are signed board numbers: board 7 is 7
// in the open room and -7 in the closed room, and 0 means none. Edits change the match's global
// arrays, rescore and ask for a repaint.
ScoreSheetState &S = g_match_sheet;

// Pairs scoring has no closed-room columns, so this test decides what the columns from 5 on mean
// throughout the sheet.
bool pairs() { return g_deal_pairs_scoring == 1; }

RECT win_rect(const MatchRect &r) { return RECT{r.left, r.top, r.right, r.bottom}; }
MatchRect sheet_rect(int l, int t, int r, int b)
{
    MatchRect m;
    m.left = l;
    m.top = t;
    m.right = r;
    m.bottom = b;
    return m;
}

// The client size the sheet is laid out in.
SIZE client_size()
{
    RECT rc = {0, 0, 0, 0};
    if (g_tbl_main_window)
        GetClientRect(g_tbl_main_window, &rc);
    SIZE size = {rc.right - rc.left, rc.bottom - rc.top};
    // With no window, or one without a client area, the stored window size stands in, so the
    // layout does not work with a width or height of 0.
    if (size.cx <= 0)
        size.cx = g_tbl_window_width;
    if (size.cy <= 0)
        size.cy = g_tbl_window_height;
    return size;
}

// The sheet's vertical measures: y0 is the top of the first board row, line the height of a row,
// and top and bottom the limits of the page.
struct Geometry {
    int width, top, bottom, line, y0;
};

// The rows are hung from the bottom edge upwards. Painting and mouse hit-testing both take their
// measures from here, so that a row is found where it was drawn.
Geometry geometry()
{
    const SIZE size = client_size();
    Geometry g;
    g.width = size.cx;
    g.bottom = size.cy - g_tbl_toolbar_height;
    // A maximised window, or the wide client online, uses a fixed bottom edge in place of the
    // client height less the toolbar.
    if (g_tbl_maximized || (g_cfg_wide_client && g_net_online == 1))
        g.bottom = 519;
    g.top = g_trn_btt_display_on ? 80 : 0;
    // 22 stands in while no line height has been set.
    g.line = g_paint_line_height > 0 ? g_paint_line_height : 22;
    g.y0 = g.bottom - MATCH_SHEET_ROWS * g.line;
    return g;
}

HBRUSH grey() { return (HBRUSH)GetStockObject(LTGRAY_BRUSH); }

// Rectangle also outlines the cell with the pen selected at the time; the sheet's painter selects
// the black one before its first cell. A null brush gives a white cell.
void frame_cell(HDC dc, const RECT &r, HBRUSH brush)
{
    HGDIOBJ old = SelectObject(dc, brush ? brush : GetStockObject(WHITE_BRUSH));
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    SelectObject(dc, old);
}

void centred(HDC dc, const char *text, RECT r, HFONT font)
{
    HGDIOBJ old = SelectObject(dc, font ? font : g_tbl_font_chat);
    DrawTextA(dc, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
}

int text_width(HDC dc, const char *text)
{
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
    return size.cx;
}

// The country a team's name is, by the country list (any letter case);
// -1 none.
int team_country(const char *name)
{
    for (int i = 0; i < g_cfg_country_count && i < CFG_COUNTRY_MAX; i++)
        if (g_cfg_country_names[i][0] && _stricmp(g_cfg_country_names[i], name) == 0)
            return i;
    return -1;
}

const DealPicture *country_flag(int country)
{
    if (country < 0 || country >= DEAL_FLAG_SLOT_COUNT)
        return nullptr;
    const DealPicture &flag = g_deal_flag_pictures[country];
    return flag.bitmap && flag.width > 0 && flag.height > 0 ? &flag : nullptr;
}

void draw_picture(HDC dc, const DealPicture &picture, int x, int y, int w, int h, bool framed)
{
    HDC source = CreateCompatibleDC(dc);
    if (!source)
        return;
    // The picture is taken out of the memory device context again before that is deleted, and the
    // stretch mode of the target is put back, since both outlive this call.
    HGDIOBJ old = SelectObject(source, picture.bitmap);
    const int mode = SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, x, y, w, h, source, 0, 0, picture.width, picture.height, SRCCOPY);
    SetStretchBltMode(dc, mode);
    SelectObject(source, old);
    DeleteDC(source);
    if (framed) {
        RECT frame = {x - 1, y - 1, x + w + 1, y + h + 1};
        FrameRect(dc, &frame, (HBRUSH)GetStockObject(BLACK_BRUSH));
    }
}

// In a team match the colours cross over between the rooms: columns 1, 2 and 5, 6 share one brush,
// and 3, 4 and 7, 8 the other. Column 0 does not get here, as cell_brush answers for it first.
HBRUSH column_brush(int column)
{
    if (pairs())
        return column == 1 || column == 2 || column == 5 ? g_cfg_brush_names : g_cfg_brush_team2;
    if (column == 9)
        return g_cfg_brush_names;
    if (column == 10)
        return g_cfg_brush_team2;
    return column == 1 || column == 2 || column == 5 || column == 6 ? g_cfg_brush_names : g_cfg_brush_team2;
}

HBRUSH cell_brush(int column, int board)
{
    if (column == 0) {
        const bool current = board == g_deal_board;
        return current ? g_cfg_brush_auction : g_cfg_brush_players;
    }
    const bool open_cols = column >= 1 && column <= 4;
    const bool closed_cols = !pairs() && column >= 5 && column <= 8;
    // A room's cells light up together. If the cell is both hovered and pressed it takes the
    // auction brush, if just one of these it turns grey. So dragging off a pressed cell shows
    // grey, which tells the user that a release there opens nothing.
    const int open = board, closed = -board;
    if ((open_cols && S.hover_cell == open && S.pressed_cell == open) ||
        (closed_cols && S.hover_cell == closed && S.pressed_cell == closed))
        return g_cfg_brush_auction;
    if ((open_cols && (S.hover_cell == open || S.pressed_cell == open)) ||
        (closed_cols && (S.hover_cell == closed || S.pressed_cell == closed)))
        return grey();
    return column_brush(column);
}

bool is_contract_column(int column)
{
    return column == 1 || column == 3 || (!pairs() && (column == 5 || column == 7));
}

// The row's cell rectangle of a column: one pixel short in the page's last row.
RECT cell_rect(int column, int board, int y, int line)
{
    // Neighbouring cells overlap by one pixel so that they share a border line. With rows of 22, a
    // cell at y = 100 has its lower border at 122, which is the top of the next row. The last row
    // has no neighbour below and would otherwise draw on the page's bottom edge.
    RECT r = {S.col_left[column] - 1, y, S.col_right[column], y + line + 1};
    if (board == S.top_board + MATCH_SHEET_ROWS - 1)
        r.bottom = y + line;
    return r;
}

void invalidate(HWND window, const MatchRect &r)
{
    if (!window)
        return;
    RECT w = win_rect(r);
    // The background is not erased, because the painter fills the whole page itself; erasing first
    // would make it flicker.
    InvalidateRect(window, &w, FALSE);
}

// A prompt at a position of the sheet; the answer in g_deal_input_text,
// false when cancelled.
bool prompt(const char *label, const char *answer, int x, int top)
{
    // chat_prompt_text takes no arguments, so the label, the suggested answer and the position are
    // handed over in globals, which must be set before the call. The cancel flag is read directly
    // after it.
    util_copy_text(g_match_prompt_label, sizeof g_match_prompt_label, label);
    util_copy_text(g_lobby_input_text, sizeof g_lobby_input_text, answer);
    g_lobby_input_box_x = x;
    g_match_prompt_top = top;
    g_lobby_input_is_chat = 0;
    chat_prompt_text();
    return g_match_prompt_cancelled != 1;
}

void tell(const char *key, const char *fallback, const char *a1)
{
    char format[512] = "", text[768] = "";
    // The built-in English text is used when the catalogue has no entry for the key. Either text
    // may hold {1}, which is replaced by a1.
    if (!lang_text(key, format, sizeof format))
        util_copy_text(format, sizeof format, fallback);
    lang_format1(format, text, sizeof text, a1 ? a1 : "");
    char caption[64] = "Message";
    lang_text("AE000", caption, sizeof caption);
    app_message_box(g_tbl_main_window, text, caption, MB_OK | MB_ICONEXCLAMATION);
}

void clear_pointing() { g_lesson_answer_by_pointing[0] = 0; }

// The match's boards in its store (deal_record_match), with the sheet's
// buttons as the sheet wants them: re-running the match text offers the
// stepping buttons of its last board.
void record_match()
{
    // The current board and room are held across the recording, so an index that a caller worked
    // out from g_deal_board beforehand still means the same board afterwards.
    const int board = g_deal_board, room = g_tbl_closed_room;
    deal_record_match();
    g_deal_board = board;
    g_tbl_closed_room = room;
    if (g_match_score_sheet_shown == 1 && g_match_open_world.grey_match_buttons)
        g_match_open_world.grey_match_buttons();
}

// What the sheet shows, row by row, for the debug log: each column's text
// (a contract as "4S=" or "3NTx-1"), '|' between columns; then the totals.
void log_sheet()
{
    const bool p = pairs();
    const int columns = match_sheet_column_count(p);
    for (int board = g_deal_first_board; board <= g_deal_last_board; board++) {
        std::string row = std::to_string(board);
        for (int c = 1; c < columns; c++) {
            row += '|';
            if (is_contract_column(c)) {
                if (!match_contract_shown(c, board, p))
                    continue;
                const MatchContractText t = match_contract_text(!p && c >= 5 ? 1 : 0, board);
                // The suit picks its letter by position: 1 is S, 2 H, 3 D and 4 C. A suit of 0
                // adds no letter.
                row += t.level + (t.suit ? std::string(1, " SHDC"[t.suit]) : std::string()) + t.doubling + t.outcome;
            } else {
                row += match_sheet_cell_text(c, board, p);
            }
        }
        DBG_WRITE(0, "MATCH", "Score sheet row %s", dbg_printable(row.c_str()).c_str());
    }
    const std::string totals = std::string(g_lin_team1_name) + " " + match_team_total_text(1) + ", " +
                               g_lin_team2_name + " " + match_team_total_text(2);
    DBG_WRITE(0, "MATCH", "Score sheet totals %s", dbg_printable(totals.c_str()).c_str());
}

} // namespace

void match_layout_score_sheet()
{
    const SIZE size = client_size();
    // A minimised window has no useful client width, so the stored window width is laid out
    // instead.
    int width = size.cx;
    if (g_tbl_main_window && IsIconic(g_tbl_main_window))
        width = g_tbl_window_width;
    match_layout_score_sheet_for(S, width, pairs());
}

void match_show_score_sheet()
{
    S.hover_cell = 0;
    S.hover_arrow = -1;
    // A board shown at the table totals the match up to the board before
    // it; the sheet shows the whole match.
    g_match_total_up_to = -1;
    match_total_scores();
    match_layout_score_sheet();
    // The caption is left alone while online; offline it names the event and the segment.
    if (g_net_online != 1 && g_tbl_main_window) {
        char caption[2 * LIN_MATCH_NAME_SIZE + 4];
        snprintf(caption, sizeof caption, "%s - %s", g_lin_event_name, g_lin_segment_name);
        SetWindowTextA(g_tbl_main_window, caption);
    }
    // The shown flag and the top board are set before the repaint is asked for, because the
    // painting depends on them. The page is chosen from the current board, not always from the
    // first.
    g_match_score_sheet_shown = 1;
    S.top_board = match_sheet_page_top(g_deal_board, g_deal_first_board, g_deal_last_board);
    log_sheet();
    tbl_request_table_repaint(0);
}

void match_paint_cell_text(const char *text, RECT cell, HDC dc)
{
    centred(dc, text, cell, g_tbl_font_chat);
}

void match_paint_contract_cell(int room, int board, RECT cell, HDC dc)
{
    const MatchContractText t = match_contract_text(room, board);
    // A board without a contract to show leaves its cell as the plain background.
    if (t.level.empty())
        return;
    PaintDcSelection kept(dc);
    SelectObject(dc, g_tbl_font_chat);
    int x = cell.left + 2;
    // Each piece is drawn at x and then moves x on by its own width, so level, suit sign and
    // doubling follow one another whatever the font.
    auto draw_text = [&](const std::string &text) {
        RECT r = {x, cell.top, cell.right, cell.bottom};
        DrawTextA(dc, text.c_str(), -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        x += text_width(dc, text.c_str());
    };
    draw_text(t.level);
    // A passed-out board has no suit, declarer or tricks to add.
    if (t.level == "Passout")
        return;
    if (t.suit) {
        SelectObject(dc, g_tbl_font_suit_call ? g_tbl_font_suit_call : g_tbl_font_chat);
        const bool red = t.suit == 2 || t.suit == 3;
        SetTextColor(dc, red ? RGB(255, 0, 0) : RGB(0, 0, 0));
        // The sign's rectangle starts 6 pixels higher, which moves the vertically centred sign up
        // by 3.
        RECT r = {x, cell.top - 6, cell.right, cell.bottom};
        paint_draw_suit_sign(dc, t.suit, r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        x += paint_suit_sign_size(dc, t.suit).cx;
        // The font and the colour go back here, or the doubling after a heart or diamond would be
        // drawn red in the suit font.
        SelectObject(dc, g_tbl_font_chat);
        SetTextColor(dc, RGB(0, 0, 0));
    }
    draw_text(t.doubling);
    const int index = board - g_deal_first_board;
    if (pairs() && index >= 0 && index < DEAL_MATCH_BOARDS) {
        // The declarer's initial stands at a fixed place, behind the room that "3NTxx " takes, so
        // the initials line up from row to row even when the contract is short.
        x = cell.left + 2 + text_width(dc, "3NTxx ");
        const int declarer = g_deal_result_declarer[room][index];
        if (declarer >= 1 && declarer <= 4) {
            const char initial[2] = {g_cfg_ui_language == 12 ? g_app_seat_letters[declarer][0]
                                                             : g_app_seat_names[declarer][0],
                                     0};
            draw_text(initial);
        }
    }
    if (!t.outcome.empty()) {
        // The outcome is set against the right edge. In pairs scoring its rectangle also begins
        // behind the declarer's initial, so that the two do not share space.
        RECT r = {cell.left, cell.top, cell.right - 2, cell.bottom};
        if (pairs())
            r.left = cell.left + 2 + text_width(dc, "3NTxx S   ");
        DrawTextA(dc, t.outcome.c_str(), -1, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

void match_paint_seat_header(int column, RECT cell, HDC dc)
{
    const int room = !pairs() && column > 4 ? 1 : 0;
    // Each header names two partners, seats first and first - 2. Columns 1 and 7 give 3 and 1,
    // North and South; columns 3 and 5 give 4 and 2, East and West. Columns 1 and 5 therefore
    // belong to the same team, which sits the other way in the closed room.
    const int first = column == 1 || column == 7 ? 3 : 4;
    const int line = geometry().line;
    PaintDcSelection kept(dc);
    SelectObject(dc, g_tbl_font_chat);
    SetTextColor(dc, RGB(0, 0, 0));
    for (int n = 0; n < 2; n++) {
        const int seat = first - 2 * n;
        char name[64] = "";
        // Under these scorings the players may differ from board to board, so the header follows
        // the hovered board, or the current one when none is hovered. The search goes back to the
        // nearest board with a name: if 7 and 6 have none and 5 has, 5 is used.
        if (pairs() || g_deal_bam_scoring == 1) {
            int board = S.hover_cell ? (S.hover_cell < 0 ? -S.hover_cell : S.hover_cell) : g_deal_board;
            for (int index = board - g_deal_first_board; index >= 0 && !name[0]; index--)
                if (index < DEAL_MATCH_BOARDS)
                    util_copy_text(name, sizeof name, g_deal_board_players[room][index][seat]);
            // Names with these prefixes are robots' internal names and are replaced by the ones
            // meant for display.
            if (strncmp(name, "~~R", 3) == 0 || strncmp(name, "~~M", 3) == 0)
                plr_show_robot_name(name, seat);
        } else {
            util_copy_text(name, sizeof name, lin_player_name(room, seat));
        }
        char text[80];
        snprintf(text, sizeof text, "%c: %s", " SWNE"[seat], name);
        RECT r = {cell.left + 2, cell.top + n * line, cell.right, cell.top + (n + 1) * line};
        DrawTextA(dc, text, -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
}

// The parts are painted from the back to the front, so a later step may cover an earlier one. On
// the way the header, team, title and arrow rectangles are stored in S; a change of position here
// must go through them to reach the mouse handlers.
void match_paint_score_sheet(HDC dc)
{
    if (!dc)
        return;
    const Geometry g = geometry();
    const int W = g.width, L = g.line, y0 = g.y0;
    const bool p = pairs();
    PaintSavedDc saved(dc);
    // The layout is redone on each paint, so a changed window width or scoring takes effect
    // without a separate call.
    match_layout_score_sheet();
    match_sheet_place_columns(S, W, p);
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SetTextColor(dc, RGB(0, 0, 0));

    // 1. The teams' country flags.
    const int country[2] = {team_country(g_lin_team1_name), team_country(g_lin_team2_name)};
    // 2. The background.
    RECT all = {0, g.top, W, g.bottom};
    FillRect(dc, &all, g_tbl_light_grey_brush ? g_tbl_light_grey_brush : grey());

    // 3. The board rows.
    int hint_board = 0, hint_top = 0;
    const int columns = match_sheet_column_count(p);
    int y = y0;
    // The loop ends at the page's bottom or at the last board, whichever comes first; a short
    // match leaves the rest of the page as background.
    for (int board = S.top_board; y < g.bottom && board <= g_deal_last_board; board++, y += L) {
        for (int c = 0; c < columns; c++) {
            const RECT r = cell_rect(c, board, y, L);
            frame_cell(dc, r, cell_brush(c, board));
            if (c == 0) {
                const int index = board - g_deal_first_board;
                // The printed number can differ from the board's position in the match. If the
                // first board is 1 and entry 2 holds 17, board 3 is shown as 17, while hovering
                // and clicking still work with 3.
                const int number = index >= 0 && index < DEAL_BOARD_NUMBERS && g_deal_board_numbers[index] >= 1
                                       ? g_deal_board_numbers[index]
                                       : board;
                char text[16];
                snprintf(text, sizeof text, "%i", number);
                match_paint_cell_text(text, r, dc);
            } else if (is_contract_column(c)) {
                if (match_contract_shown(c, board, p))
                    match_paint_contract_cell(!p && c >= 5 ? 1 : 0, board, r, dc);
            } else {
                match_paint_cell_text(match_sheet_cell_text(c, board, p).c_str(), r, dc);
            }
        }
        // The row is just remembered here; the hint is drawn at the end, since it lies over the
        // row above or the headers.
        if (S.hover_cell == board || S.hover_cell == -board || S.pressed_cell == board ||
            S.pressed_cell == -board) {
            hint_board = board;
            hint_top = y;
        }
    }

    // 4. The seat headers and the room titles.
    const int header_bottom = y0 - 5 + 1;
    const int pairs_list[2] = {1, 3}, team_list[4] = {1, 3, 5, 7};
    const int *list = p ? pairs_list : team_list;
    const int heads = p ? 2 : 4;
    for (int n = 0; n < heads; n++) {
        const int c = list[n];
        RECT r;
        // A header spans two columns, the contract column and the one to its right.
        if (p)
            r = RECT{S.col_left[c], y0 - 5 - 2 * L, S.col_left[c + 1] + S.col_units[c + 1] * S.unit, header_bottom};
        else
            r = RECT{S.col_left[c] - 1, y0 - 5 - 2 * L, (S.col_units[c] + S.col_units[c + 1]) * S.unit + S.col_left[c],
                     header_bottom};
        frame_cell(dc, r, c == 1 || c == 5 ? g_cfg_brush_names : g_cfg_brush_team2);
        S.seat_header_rect[n] = sheet_rect(r.left, r.top, r.right, r.bottom);
        match_paint_seat_header(c, r, dc);
        if (!p && (c == 1 || c == 5)) {
            // The room title spans four columns. Its width is twice that of the first two, so it
            // fits as long as the room's second pair of columns is equally wide.
            RECT title = {S.col_left[c] - 1, y0 - 5 - 3 * L,
                          S.col_left[c] + 2 * (S.col_units[c] + S.col_units[c + 1]) * S.unit, y0 - 5 - 2 * L + 1};
            frame_cell(dc, title, g_cfg_brush_players);
            centred(dc, c == 1 ? "Open room" : "Closed room", title, g_tbl_font_chat);
        }
    }

    // 5. The board and scoring header cells.
    const int head_top = p ? y0 - 5 - 2 * L : y0 - 5 - 3 * L;
    RECT board_head = {0, head_top, S.unit * S.col_units[0], header_bottom};
    frame_cell(dc, board_head, g_cfg_brush_players);
    S.board_header_rect = sheet_rect(board_head.left, board_head.top, board_head.right, board_head.bottom);
    RECT scoring = {(p ? S.col_left[5] : S.col_left[9]) - 1, head_top, W, header_bottom};
    frame_cell(dc, scoring, g_cfg_brush_players);
    S.scoring_rect = sheet_rect(scoring.left, scoring.top, scoring.right, scoring.bottom);
    // A value outside 0 to 2 is shown as kind 0, which keeps the index within the names.
    const int scoring_kind = g_deal_bam_scoring >= 0 && g_deal_bam_scoring <= 2 ? g_deal_bam_scoring : 0;
    centred(dc, g_match_scoring_names[scoring_kind], scoring, g_tbl_font_chat);

    // 6. The team cells.
    int band_bottom = y0 - 10 - 3 * L;
    int band_top = band_bottom - 2 * L;
    if (!p) {
        // The team band is at least two lines high and grows for a picture, with 2 pixels of space
        // above and below. With lines of 22 it starts at 44, and a country flag of 56 raises it to
        // 60.
        int H = 2 * L;
        const DealPicture *pictures[2] = {&g_deal_flag_picture1, &g_deal_flag_picture2};
        for (int t = 0; t < 2; t++) {
            if (pictures[t]->bitmap && pictures[t]->height + 4 > H)
                H = pictures[t]->height + 4;
            if (country_flag(country[t]) && (g_trn_btt_display_on ? 44 : 60) > H)
                H = g_trn_btt_display_on ? 44 : 60;
        }
        // In the big team display the band starts at a fixed height instead, just under the area
        // that geometry leaves free at the top.
        band_top = g_trn_btt_display_on ? 79 : band_bottom - H;
        const RECT cells[2] = {{0, band_top, S.col_left[5] - 5, band_bottom}, {S.col_left[5] - 1, band_top, W, band_bottom}};
        for (int t = 0; t < 2; t++) {
            RECT r = cells[t];
            frame_cell(dc, r, t == 0 ? g_cfg_brush_names : g_cfg_brush_team2);
            S.team_rect[t] = sheet_rect(r.left, r.top, r.right, r.bottom);
            RECT text_rect = r;
            const int fw = g_trn_btt_display_on ? 60 : 77, fh = g_trn_btt_display_on ? 40 : 56;
            // A team named after a country gets that country's flag, even if the match brings a
            // picture of its own.
            if (const DealPicture *flag = country_flag(country[t])) {
                draw_picture(dc, *flag, r.left + 10, r.top + (r.bottom - r.top - fh) / 2, fw, fh, true);
                // The text moves to the right of the flag; in the big team display it stays
                // centred in the whole cell.
                if (!g_trn_btt_display_on)
                    text_rect.left = r.left + 20 + fw;
            } else if (pictures[t]->bitmap) {
                // The match's own picture is drawn at eight tenths of its size, rounded down: 100
                // x 75 becomes 80 x 60.
                const int w = pictures[t]->width * 8 / 10, h = pictures[t]->height * 8 / 10;
                draw_picture(dc, *pictures[t], r.left + (r.right - r.left) / 10, r.top + (r.bottom - r.top - h) / 2, w,
                             h, false);
                text_rect.left = r.left + pictures[t]->width;
            }
            const char *name = t == 0 ? g_lin_team1_name : g_lin_team2_name;
            const std::string total = match_team_total_text(t + 1);
            if (g_trn_btt_display_on) {
                centred(dc, name, text_rect, g_tbl_font_call);
                RECT right = {r.left, r.top, r.right - 10, r.bottom};
                HGDIOBJ old = SelectObject(dc, g_tbl_font_call);
                DrawTextA(dc, total.c_str(), -1, &right, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
                SelectObject(dc, old);
            } else {
                char text[96];
                snprintf(text, sizeof text, "%s %s", name, total.c_str());
                centred(dc, text, text_rect, g_tbl_font_call);
            }
        }
    }

    // 7. The title band.
    if (!g_trn_btt_display_on) {
        // Without team cells the title reaches down to the seat headers. The added pixel lets it
        // share the border line of the part below.
        const int bottom = p ? y0 - 10 - 2 * L + 1 : band_top + 1;
        RECT title = {0, g.top, W, bottom};
        frame_cell(dc, title, g_cfg_brush_players);
        S.title_rect = sheet_rect(title.left, title.top, title.right, title.bottom);
        char text[2 * LIN_MATCH_NAME_SIZE + 4];
        snprintf(text, sizeof text, "%s - %s", g_lin_event_name, g_lin_segment_name);
        HGDIOBJ old = SelectObject(dc, g_tbl_font_call);
        // A title too wide for one line is split between event and segment. The upper half is
        // aligned to its bottom and the lower to its top, so the two lines meet in the middle.
        if (text_width(dc, text) < W - 10) {
            DrawTextA(dc, text, -1, &title, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        } else {
            const int middle = (title.top + title.bottom) / 2;
            RECT upper = {0, title.top, W, middle}, lower = {0, middle, W, title.bottom};
            DrawTextA(dc, g_lin_event_name, -1, &upper, DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
            DrawTextA(dc, g_lin_segment_name, -1, &lower, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        }
        SelectObject(dc, old);
    }

    // 8. The paging arrows.
    {
        const RECT &c = board_head;
        // The two arrows share the board header cell, one in each half: h is the middle of the
        // cell and q the middle of the left half.
        const int h = (c.right - c.left) / 2, q = h / 2;
        const int top = p ? c.top : c.top + L, d = p ? 5 : 8, e = p ? 0 : 3;
        // Both arrows are marked as absent first, because the mouse handlers trust these marks; an
        // arrow rectangle from an earlier page would otherwise still react.
        S.arrow_shown[0] = S.arrow_shown[1] = 0;
        auto fill = [&](int i) {
            if (S.hover_arrow == i && S.pressed_arrow == i)
                return g_cfg_brush_auction;
            if (S.hover_arrow == i || S.pressed_arrow == i)
                return grey();
            return (HBRUSH)GetStockObject(BLACK_BRUSH);
        };
        // The upward arrow appears once there are boards before this page, the downward one while
        // the last row of the page lies before the last board.
        if (S.top_board > g_deal_first_board) {
            POINT pts[3] = {{4, c.bottom - d}, {h - 4, c.bottom - d}, {q, top + 5 + e}};
            HGDIOBJ old = SelectObject(dc, fill(0));
            Polygon(dc, pts, 3);
            SelectObject(dc, old);
            S.arrow_shown[0] = 1;
            S.arrow_rect[0] = sheet_rect(0, top, h, c.bottom);
        }
        if (S.top_board + MATCH_SHEET_ROWS - 1 < g_deal_last_board) {
            POINT pts[3] = {{h + 4, top + 5 + e}, {c.right - 4, top + 5 + e}, {h + q, c.bottom - d}};
            HGDIOBJ old = SelectObject(dc, fill(1));
            Polygon(dc, pts, 3);
            SelectObject(dc, old);
            S.arrow_shown[1] = 1;
            S.arrow_rect[1] = sheet_rect(h, top, c.right, c.bottom);
        }
        if (S.arrow_shown[0] || S.arrow_shown[1]) {
            // Both branches leave the pen at the top of the line between the arrows, and the
            // LineTo after them draws down from there. With room titles a horizontal line is added
            // first, under the title row.
            if (!p) {
                MoveToEx(dc, c.left, c.top + L, nullptr);
                LineTo(dc, c.right, c.top + L);
                MoveToEx(dc, h, c.top + L, nullptr);
            } else {
                MoveToEx(dc, h, c.top, nullptr);
            }
            LineTo(dc, h, c.bottom);
        }
    }

    // 9. The hint over the hovered room of a row.
    if (hint_board && !g_trn_btt_display_on) {
        const char *hint = "Click to display this deal";
        HGDIOBJ old_font = SelectObject(dc, g_tbl_font_text ? g_tbl_font_text : g_tbl_font_chat);
        // The hint stands over the half of the sheet whose room is meant: a negative cell is the
        // closed room and moves it to the right half.
        const int x0 = S.hover_cell < 0 || S.pressed_cell < 0 ? W / 2 + 5 : 5;
        RECT r = {x0, hint_top - 23, x0 + 10 + text_width(dc, hint), hint_top - 3};
        HGDIOBJ old_brush = SelectObject(dc, g_cfg_brush_auction);
        RoundRect(dc, r.left, r.top, r.right, r.bottom, 8, 8);
        DrawTextA(dc, hint, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, old_brush);
        SelectObject(dc, old_font);
    }
}

// The mouse.

void match_score_sheet_hover(HWND window, int x, int y, int)
{
    const Geometry g = geometry();
    const bool p = pairs();
    const int old_cell = S.hover_cell;
    const int old_arrow = S.hover_arrow;
    S.hover_cell = 0;
    // While a cell is held down the arrows are left as they are, and while an arrow is held down
    // no cell lights up. A press thus stays with the thing it started on.
    if (S.pressed_cell == 0) {
        S.hover_arrow = -1;
        for (int i = 0; i < 2; i++)
            if (S.arrow_shown[i] && S.arrow_rect[i].holds(x, y) && (S.pressed_arrow == -1 || S.pressed_arrow == i))
                S.hover_arrow = i;
        if (S.hover_arrow != old_arrow) {
            invalidate(window, S.board_header_rect);
            if (S.pressed_arrow == -1) {
                if (old_arrow != -1)
                    app_empty_hook();
                if (S.hover_arrow != -1)
                    app_empty_window_hook(window);
            }
        }
    }
    int row = -1;
    if (S.pressed_arrow == -1) {
        row = match_sheet_row_at(y, g.y0, g.line, g.bottom);
        if (row >= 0 && S.pressed_cell != 0) {
            const int board = S.top_board + row;
            const int room = match_sheet_room_at(S, x, p);
            // With a cell held down, that cell alone can be hovered. If -7 is pressed, board 7 in
            // the closed room matches, and the same row in the open room drops the row.
            const bool same = (S.pressed_cell == board && room == 0) || (S.pressed_cell == -board && room == 1);
            if (!same)
                row = -1;
        }
    }
    const int room = match_sheet_room_at(S, x, p);
    if (row >= 0 && room >= 0) {
        const int board = S.top_board + row;
        // Rows below the last board are empty and cannot be hovered.
        if (board >= 1 && board <= g_deal_last_board)
            S.hover_cell = room == 1 ? -board : board;
    }
    // This must come before S.hover_rect is moved, as it still describes the old cell. The 26
    // pixels above the row take in the hint, which starts 23 above it.
    if (old_cell != 0 && old_cell != S.hover_cell)
        invalidate(window, sheet_rect(4, S.hover_rect.top - 26, S.hover_rect.right, S.hover_rect.bottom));
    if (S.hover_cell != old_cell && S.pressed_cell == 0) {
        if (old_cell)
            app_empty_hook();
        if (S.hover_cell)
            app_empty_window_hook(window);
    }
    if (S.hover_cell != old_cell && S.hover_cell != 0) {
        const int top = g.y0 + row * g.line;
        // The rectangle covers the room's four columns. It is kept when the mouse leaves the cell,
        // and both the press and the release go by it.
        S.hover_rect = S.hover_cell > 0 ? sheet_rect(S.col_left[1], top, S.col_left[5], top + g.line + 1)
                                        : sheet_rect(S.col_left[5], top, S.col_left[9], top + g.line + 1);
        invalidate(window, sheet_rect(4, top - 26, S.hover_rect.right, top + g.line));
        invalidate(window, S.hover_rect);
    }
    // The seat headers show the players of the hovered board under these scorings, so they need
    // redrawing too. Board-a-match has four headers, pairs has two.
    if (S.hover_cell != old_cell && (p || g_deal_bam_scoring == 1)) {
        for (int i = 0; i < (g_deal_bam_scoring == 1 ? 4 : 2); i++)
            invalidate(window, S.seat_header_rect[i]);
    }
    // Painting at once, without waiting for the message queue to run empty, keeps the highlight up
    // with the mouse.
    if ((S.hover_cell != old_cell || S.hover_arrow != old_arrow) && window)
        UpdateWindow(window);
}

void match_score_sheet_press(HWND window, int double_click, int x, int y, int keys)
{
    if (window)
        BringWindowToTop(window);
    const Geometry g = geometry();
    const bool p = pairs();
    // The edit gesture: a left double-click while the right button is held.
    const bool edit = double_click && (keys & MK_RBUTTON) != 0;
    if (!edit) {
        // A press on an arrow just marks it; the page turns on the release. The edit gesture
        // passes over the arrows.
        for (int i = 0; i < 2; i++)
            if (S.arrow_shown[i] && S.arrow_rect[i].holds(x, y)) {
                S.pressed_arrow = i;
                invalidate(window, S.board_header_rect);
                if (window)
                    UpdateWindow(window);
                return;
            }
    }
    const int row = match_sheet_row_at(y, g.y0, g.line, g.bottom);
    if (row < 0)
        return;
    const int board = S.top_board + row;
    if (board > g_deal_last_board)
        return;
    const int room = match_sheet_room_at(S, x, p);
    if (edit) {
        g_deal_board = board;
        const int top = g.y0 + row * g.line;
        // match_edit_result and match_edit_matchpoints take their position from these globals, and
        // the result is stored for the room in g_tbl_closed_room, so they have to be set before
        // the calls.
        if (room == 0) {
            g_lobby_input_box_x = S.col_left[1];
            g_match_prompt_top = top;
            g_tbl_closed_room = 0;
            match_edit_result();
        } else if (p && x >= S.col_left[5]) {
            g_lobby_input_box_x = S.col_left[5];
            g_match_prompt_top = top;
            match_edit_matchpoints();
        } else if (!p && room == 1) {
            g_lobby_input_box_x = S.col_left[5];
            g_match_prompt_top = top;
            g_tbl_closed_room = 1;
            match_edit_result();
        } else {
            tbl_request_table_repaint(1);
        }
        return;
    }
    // The pressed board becomes the current one already here; the release opens whatever
    // g_deal_board and g_tbl_closed_room then say.
    g_deal_board = board;
    S.pressed_cell = room == 1 ? -board : board;
    if (room >= 0) {
        g_tbl_closed_room = room;
        invalidate(window, S.hover_rect);
        if (window)
            UpdateWindow(window);
    } else {
        // Outside both rooms' columns the row is chosen as the current board, and the sheet is
        // redrawn to mark its number, but no press is kept, so the release opens nothing.
        S.pressed_cell = 0;
        tbl_request_table_repaint(0);
    }
}

void match_score_sheet_click(HWND, int x, int y, int)
{
    if (S.pressed_cell != 0 || S.pressed_arrow != -1)
        app_empty_hook();
    if (S.pressed_cell != 0) {
        // The press is cleared before anything is redrawn, so the cell does not stay highlighted.
        // Releasing outside the cell cancels the opening.
        S.pressed_cell = 0;
        if (S.hover_rect.holds(x, y)) {
            g_match_selected_board = g_deal_board;
            char opened[64];
            snprintf(opened, sizeof opened, "board %i of the %s room", g_deal_board,
                     g_tbl_closed_room ? "closed" : "open");
            DBG_WRITE(0, "MATCH", "Score sheet: %s opened", opened);
            if (g_trn_btt_display_on) {
                // The big team display shows its boards itself.
                tbl_request_table_repaint(0);
            } else if (g_rules_board_remap_on == 1 && g_deal_match_building[0] != 1 && g_trainer_document_mode == 2) {
                g_match_score_sheet_shown = 0;
                match_select_room_board(g_tbl_closed_room, g_deal_board);
                tbl_request_table_repaint(1);
            } else {
                paint_board_change_stub();
                // The sheet's flag goes off before the board is loaded, so that the repaint shows
                // the table instead of the sheet.
                g_match_score_sheet_shown = 0;
                deal_load_match_board();
                if (g_tbl_window_hooks.update_match_buttons)
                    g_tbl_window_hooks.update_match_buttons();
                if (g_tbl_window_hooks.update_board_buttons)
                    g_tbl_window_hooks.update_board_buttons();
                tbl_request_table_repaint(1);
            }
        } else {
            invalidate(g_tbl_main_window, S.hover_rect);
            if (g_tbl_main_window)
                UpdateWindow(g_tbl_main_window);
        }
    }
    if (S.pressed_arrow != -1) {
        const int arrow = S.pressed_arrow;
        S.pressed_arrow = -1;
        // Leaving the arrow before the release keeps the page. The page functions are given the
        // match's last or first board as the limit.
        if (S.arrow_rect[arrow].holds(x, y))
            S.top_board = arrow == 1 ? match_sheet_next_page_top(S.top_board, g_deal_last_board)
                                     : match_sheet_previous_page_top(S.top_board, g_deal_first_board);
        tbl_request_table_repaint(1);
    }
}

// The prompts.

void match_edit_board_range()
{
    const int x = S.board_header_rect.left, top = S.board_header_rect.top;
    char text[16];
    snprintf(text, sizeof text, "%i", g_deal_first_board);
    // Both questions are asked even if the first is cancelled; a cancelled one keeps its present
    // value. The pair is judged together, and nothing changes when it is refused.
    int first = g_deal_first_board, last = g_deal_last_board;
    if (prompt("First board", text, x, top))
        first = match_answer_number(g_deal_input_text, first);
    snprintf(text, sizeof text, "%i", g_deal_last_board);
    if (prompt("Last board", text, x, top))
        last = match_answer_number(g_deal_input_text, last);
    if (!match_board_range_ok(first, last, g_deal_first_board, g_deal_last_board))
        return;
    g_deal_last_board = last;
    g_deal_first_board = first;
    // The sheet goes back to its first page, since the old top board may now lie outside the
    // range.
    S.top_board = first;
    clear_pointing();
    match_total_scores();
    tbl_request_table_repaint(1);
}

void match_edit_scoring()
{
    const int top = S.scoring_rect.top;
    const int current = g_deal_bam_scoring >= 0 && g_deal_bam_scoring <= 2 ? g_deal_bam_scoring : 0;
    if (prompt(match_scoring_prompt_label().c_str(), g_match_scoring_names[current], 500, top)) {
        const int kind = match_scoring_choice(g_deal_input_text, current);
        // A negative choice means the answer named no scoring, and the present one stays.
        if (kind >= 0) {
            g_deal_bam_scoring = kind;
            // Kind 2 also switches the sheet to pairs columns, so the layout is redone before the
            // boards are scored anew and painted.
            g_deal_pairs_scoring = kind == 2 ? 1 : 0;
            match_layout_score_sheet();
            clear_pointing();
            for (int board = g_deal_first_board; board <= g_deal_last_board; board++)
                match_score_board(board - g_deal_first_board);
            tbl_request_table_repaint(1);
        }
    }
    // The carryovers belong to kind 0. They are asked for even when the scoring prompt was
    // cancelled, so they can be changed without touching the scoring.
    if (g_deal_bam_scoring != 0)
        return;
    int carry[2] = {g_lin_team1_carry, g_lin_team2_carry};
    const char *names[2] = {g_lin_team1_name, g_lin_team2_name};
    for (int t = 0; t < 2; t++) {
        char label[64], text[16];
        snprintf(label, sizeof label, "Carryover %s", names[t]);
        snprintf(text, sizeof text, "%i", carry[t]);
        if (prompt(label, text, 500, top))
            carry[t] = match_answer_number(g_deal_input_text, carry[t]);
    }
    // The two are taken together: if either is negative, neither is stored. Unchanged values cause
    // no new totals and no repaint.
    if (carry[0] >= 0 && carry[1] >= 0 && (carry[0] != g_lin_team1_carry || carry[1] != g_lin_team2_carry)) {
        g_lin_team1_carry = carry[0];
        g_lin_team2_carry = carry[1];
        clear_pointing();
        match_total_scores();
        tbl_request_table_repaint(1);
    }
}

void match_edit_result()
{
    const int x = g_lobby_input_box_x, top = g_match_prompt_top;
    if (!prompt("Result", "", x, top))
        return;
    // Seats count from 1, so the first place is a filler and initials[seat] is the letter that
    // stands for that seat as declarer.
    char initials[5] = {' ', 0, 0, 0, 0};
    for (int seat = 1; seat <= 4; seat++)
        initials[seat] = g_app_seat_names[seat][0];
    MatchResultEntry entry;
    const int index = g_deal_board - g_deal_first_board;
    if (index < 0 || index >= DEAL_MATCH_BOARDS)
        return;
    if (!match_read_result(g_deal_input_text, initials, &entry)) {
        // Nothing is stored and the match file is not written.
        tell("SH001", "\"{1}\" is not a result: give the contract, the declarer and the tricks as 4SN=, 3NW+1 or "
                      "4HEX-2, P for a passed-out board, or nothing to clear the result.",
             g_deal_input_text);
        return;
    }
    const int room = g_tbl_closed_room ? 1 : 0;
    // The writer writes every board from the match's store: filled first
    // (a match opened without its sheet has not been recorded yet).
    record_match();
    // The parts of a result lie in parallel arrays under the same room and index. They are written
    // together so that nothing of the old result is left beside the new one.
    g_deal_result_tricks_needed[room][index] = entry.needed;
    g_deal_result_strain[room][index] = entry.strain;
    g_deal_result_declarer[room][index] = entry.declarer;
    g_deal_result_tricks[room][index] = entry.tricks;
    g_deal_result_doubled[room][index] = entry.doubled;
    match_score_board(index);
    lin_write_match_file();
    const LinMatchWriteReport &written = lin_last_match_write();
    // A failed save does not take the result back; it stays in memory and the user is told which
    // file could not be written.
    if (written.result != LIN_MATCH_WRITTEN)
        tell("SH002", "The result is kept, but the match could not be saved to {1}.",
             written.path.empty() ? g_tbl_current_file : written.path.c_str());
    g_match_score_sheet_shown = 1;
    // The writer loads every board into the table on its way.
    if (g_match_open_world.grey_match_buttons)
        g_match_open_world.grey_match_buttons();
    log_sheet();
    tbl_request_table_repaint(1);
}

void match_edit_matchpoints()
{
    const int index = g_deal_board - g_deal_first_board;
    if (index < 0 || index >= DEAL_MATCH_BOARDS)
        return;
    const int x = g_lobby_input_box_x, top = g_match_prompt_top;
    const char *labels[2] = {"NS Matchpoints", "EW Matchpoints"};
    for (int side = 0; side < 2; side++) {
        // text points into the match's own scores, so an answer takes effect directly. Cancelling
        // one side leaves it as it was and still asks for the other.
        char *text = g_deal_board_scores[side][index];
        char old[LIN_BOARD_SCORE_SIZE];
        util_copy_text(old, sizeof old, text);
        if (prompt(labels[side], old, x, top)) {
            clear_pointing();
            // At most 9 characters are kept.
            util_copy_text(text, LIN_BOARD_SCORE_SIZE, g_deal_input_text);
        }
    }
}

// The text export.

void match_export_text()
{
    // The export works through the same globals as the table on screen. They are put back before
    // the file is opened, so none of the error returns below can leave them changed.
    const int saved_board = g_deal_board, saved_room = g_tbl_closed_room, saved_shown = g_match_score_sheet_shown;
    const int saved_building = g_deal_match_building[0];
    g_match_exporting = 1;
    record_match();
    // Written as a match being built: with the players' names and results.
    g_deal_match_building[0] = 1;
    const std::string text = match_export_text_of_match();
    g_deal_match_building[0] = saved_building;
    g_deal_board = saved_board;
    g_tbl_closed_room = saved_room;
    g_match_score_sheet_shown = saved_shown;
    g_match_exporting = 0;

    char path[APP_FOLDER_SIZE + 16];
    if (!util_join_file_name(path, sizeof path, g_app_folder, "match.txt")) {
        tell("SH003", "The match could not be written to {1}.", "match.txt");
        return;
    }
    // Binary mode writes the line ends just as the text holds them.
    FILE *file = fopen(path, "wb");
    bool written = false;
    if (file) {
        written = fwrite(text.data(), 1, text.size(), file) == text.size();
        // fclose stands first so that the file is closed even after a short write. Its result
        // counts as well, because buffered data may fail to reach the disk until then. An
        // incomplete file is removed.
        written = fclose(file) == 0 && written;
        if (!written)
            remove(path);
    }
    if (!written) {
        DBG_WRITE(-1, "MATCH", "The match text %s could not be written", dbg_printable(path).c_str());
        tell("SH003", "The match could not be written to {1}.", path);
        return;
    }
    DBG_WRITE(0, "MATCH", "The match text was written to %s", dbg_printable(path).c_str());
    // The file is handed to the program registered for it, and this point is reached only after a
    // complete write.
    app_shell_execute(g_tbl_main_window, "open", path, nullptr, nullptr, SW_SHOWNORMAL);
}
