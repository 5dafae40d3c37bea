// The movie window's painter: its deal (auction with the players' names,
// the four hands, the current trick, board number and vulnerability, the
// tricks won) drawn off screen, and the list panel of results at its left
// through the score panel's painter; one copy to the screen per paint.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/gdi_object.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/paint_dc.h"
#include "core/srv_state.h"
#include "movie/deal_files.h"
#include "movie/movie_board.h"
#include "movie/movie_board_list.h"
#include "movie/movie_board_set.h"
#include "movie/lin_match.h"
#include "lobby/records/plr_robot_names.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "tourney/res_board_records.h"
#include "tourney/records/trn_records.h"
#include "movie/win/movie_window_parts.h"
#include "movie/movie_window_rules.h"
#include "movie/win/movie_window_win.h"
#include "paint/kit/paint_fonts.h"
#include "paint/kit/paint_suit_sign.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "tourney/res_field_rules.h"
#include "tourney/res_panel_rules.h"
#include "tourney/res_panel_win.h"
#include "tourney/trn_services.h"

// Places of the last paint, in client coordinates, because the off-screen picture is copied to the
// window's origin unshifted. movie_paint empties the auction, arrow, board, seat and card
// rectangles before drawing; one that stays empty was not drawn.
RECT g_movie_auction_area, g_movie_auction_up_rect, g_movie_auction_down_rect;
RECT g_movie_board_box, g_movie_tricks_box;
// Indexed by seat 1 to 4; entry 0 stays empty.
RECT g_movie_seat_boxes[5];
// Indexed by suit 1 to 4 and rank 2 to 14, the ace being 14, so a card is found without knowing
// its holder.
RECT g_movie_card_rects[5][15];
float g_movie_history_average;

namespace {

const COLORREF k_red = RGB(255, 64, 64);
const COLORREF k_grey = RGB(128, 128, 128);
const COLORREF k_cursor_grey = RGB(200, 200, 200);
// Indexed by seat, with entry 0 unused. seat_name also compares against these texts to tell
// whether a real name has been set.
const char *const k_default_names[5] = {"", "South", "West", "North", "East"};

// Measures in whatever font is selected in dc, so the caller must select the font it will draw
// with beforehand.
int text_width(HDC dc, const char *text)
{
    SIZE s = {0, 0};
    GetTextExtentPoint32A(dc, text, (int)strlen(text), &s);
    return s.cx;
}

void round_box(HDC dc, const RECT &r, COLORREF fill, int corner)
{
    // The brush is declared before the selections because locals are destroyed in reverse order:
    // it must be out of the device context before it is deleted. The same order is kept wherever
    // this painter makes a brush.
    GdiObject<HBRUSH> brush(CreateSolidBrush(fill));
    PaintSelected b(dc, brush.get()), p(dc, g_cfg_pen_border ? (HGDIOBJ)g_cfg_pen_border : GetStockObject(BLACK_PEN));
    RoundRect(dc, r.left, r.top, r.right, r.bottom, corner, corner);
}

void fill(HDC dc, const RECT &r, COLORREF colour)
{
    GdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    FillRect(dc, &r, brush.get());
}

// Draws one line, cut to 127 characters, centred vertically in r. DT_NOPREFIX keeps an '&' in a
// name from turning into an underline.
void draw_text(HDC dc, const char *text, RECT r, UINT format)
{
    char buffer[128];
    snprintf(buffer, sizeof buffer, "%s", text);
    DrawTextA(dc, buffer, -1, &r, format | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
}

// Gives an empty text for a rank outside 2 to 14, so callers can measure and draw the result
// without a test.
const char *rank_text(int rank)
{
    static const char *const texts[15] = {"", "", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    return rank >= 2 && rank <= 14 ? texts[rank] : "";
}

COLORREF suit_colour(int suit) { return suit == 2 || suit == 3 ? k_red : RGB(0, 0, 0); }

// A suit sign at x in a line from top, raised by a third of the line.
int draw_sign(HDC dc, int x, int top, int line, int suit)
{
    // The suit font is selected for this scope only, while the text colour stays changed; callers
    // set their own colour before drawing more text.
    PaintSelected f(dc, g_paint_font_suits);
    SetTextColor(dc, suit_colour(suit));
    const SIZE s = paint_suit_sign_size(dc, suit);
    // With a line of 22 and a sign 16 high the offset is 3 - 7 + 5 = 1, two pixels above the
    // centred place. The divisions are on integers, so the terms should not be merged.
    paint_text_out_suit_sign(dc, x, top + (line - s.cy) / 2 - line / 3 + line / 4, suit);
    // The width lets draw_trick place the rank directly after the sign.
    return s.cx;
}

bool editor() { return res_free_review_allowed() != 0; }
bool results_table() { return movie_at_table() && (movie_kind_7_or_8() || g_net_broadcast_operator == 1); }

// The result row of the shown record the window shows: in a team match the
// window's room, else the chosen row; null when none.
const ResultRow *shown_row()
{
    const BoardRecord *r = g_movie_shown_record;
    if (!r)
        return nullptr;
    // A team match keeps the two rooms as rows 0 and 1, so the room serves as the row number.
    // Elsewhere a negative board index means that no row was chosen and the own row stands in.
    const int row = movie_team_match() ? g_movie_room : g_movie_board_index >= 0 ? g_movie_board_index : r->own_row;
    // own_row may itself be out of range, so the check comes after the choice.
    return row >= 0 && row < RES_MAX_ROWS ? &r->rows[row] : nullptr;
}

// The name shown for a seat: in the board-set editor the set row's name, in
// a team match the room's players; empty names as the default seat name,
// robots as the table shows them.
void seat_name(int seat, char *out, size_t size)
{
    char name[MOVIE_NAME_SIZE];
    snprintf(name, sizeof name, "%s", g_movie_seat_names[seat]);
    // The set's rows count from the first board: board 7 of a set starting at 5 is row 2. With
    // first board 1, a loaded board of -1 gives -2 and is refused by the test below.
    const int index = g_movie_loaded_board - g_movie_first_board;
    if (editor() && index >= 0 && index < MOVIE_SET_BOARDS) {
        const ResultRow &row = g_movie_set_rows[g_movie_loaded_room == 1 ? 1 : 0][index];
        // An empty name in the set row does not wipe out the window's name.
        if (row.names[seat][0])
            snprintf(name, sizeof name, "%s", row.names[seat]);
    } else if (movie_team_match() && strcmp(name, k_default_names[seat]) == 0) {
        const ResultRow *row = shown_row();
        const char *match_name = lin_player_name(g_movie_room == 1 ? 1 : 0, seat);
        // A row with a negative strain is passed over even if it carries names, and the names of
        // the match file are tried instead.
        if (row && row->strain >= 0 && row->names[seat][0])
            snprintf(name, sizeof name, "%s", row->names[seat]);
        else if (match_name && match_name[0])
            snprintf(name, sizeof name, "%s", match_name);
    }
    if (!name[0])
        snprintf(name, sizeof name, "%s", k_default_names[seat]);
    // Comes last, so that it sees whichever name the steps above settled on, and works on the
    // local buffer before the copy to out.
    plr_show_robot_name(name, seat);
    snprintf(out, size, "%s", name);
}

// The whole auction is hidden at a team-match or broadcast table while the
// row shown is another player's row without a text.
bool auction_hidden()
{
    if (!results_table() || g_srv_current_tourney || !g_movie_shown_record)
        return false;
    const int row = g_movie_board_index;
    // A negative index means the own row is on show, and that is not hidden.
    if (row < 0 || row >= RES_MAX_ROWS || row == g_movie_shown_record->own_row)
        return false;
    const char *text = g_movie_shown_record->rows[row].movie_text;
    return !text || !text[0];
}

// The first cell (row x 10 + column) whose call is not drawn: in the editor
// the auction is revealed up to the call whose note is shown.
int first_hidden_cell()
{
    // 1000 stands for row 100, past the cells being drawn, and so means that nothing is hidden.
    if (!editor() || !g_movie_note_cell)
        return 1000;
    // While a note is being written its own call is already held back, along with everything after
    // it.
    if (g_movie_annotating)
        return g_movie_note_cell;
    // Looks for a call with a note, beginning in the note cell itself and going on in calling
    // order: from cell 32 it tries 32, 33, 34, 41 and so on. Only the first row starts at the
    // cell's own column.
    for (int row = g_movie_note_cell / 10; row >= 1 && row < MOVIE_NOTE_ROWS; row++)
        for (int col = row == g_movie_note_cell / 10 ? g_movie_note_cell % 10 : 1; col <= 4; col++)
            if (col >= 1 && g_movie_call_notes[row][col][0])
                return row * 10 + col;
    return 1000;
}

// The trick position names the next card to be played, 1 to 4; 5 means that all four cards of the
// trick are down.
bool end_of_play() { return g_movie_trick >= 13 && g_movie_trick_pos == 5; }

// The text of one call of the auction grid.
void call_text(const AuctionCell &c, char *text, size_t size, int *suit)
{
    *suit = 0;
    char key_text[32] = "";
    if (c.level == 0) {
        // Level 0 holds the calls that are not bids. Kinds 1 to 3 have language texts, kind 4
        // shows a question mark, and a missing text leaves the cell blank.
        const char *key = c.kind == 1 ? "A0015" : c.kind == 2 ? "A0016" : c.kind == 3 ? "A0017" : nullptr;
        if (key && lang_text(key, key_text, sizeof key_text) >= 0)
            snprintf(text, size, "%s", key_text);
        else
            snprintf(text, size, "%s", c.kind == 4 ? "?" : "");
        return;
    }
    // Kinds 0 and 5 both mean no trump when a level is present.
    if (c.kind == 0 || c.kind == 5) {
        if (lang_text("A0019", key_text, sizeof key_text) < 0)
            snprintf(key_text, sizeof key_text, "NT");
        snprintf(text, size, "%i%s", c.level, key_text);
        return;
    }
    snprintf(text, size, "%i", c.level);
    *suit = c.kind;
}

// Measures of one paint. movie_paint fills the sizes, the auction's area and header first, then
// measure_boxes adds the boxes from them; the drawing functions only read it. offset is where the
// deal's part begins, x0 the left edge of the auction grid, line the height of a text line.
struct Layout {
    int width, height, line;
    int offset, x0;
    RECT area, header;
    RECT boxes[5];
};

// The cards of a seat's suit line, ace first ("10" for the ten); played
// cards only when the setting shows them.
int suit_cards(int seat, int suit, int ranks[13])
{
    int n = 0;
    for (int rank = 14; rank >= 2; rank--) {
        const int owner = g_movie_owners[suit][rank];
        if (abs(owner) == seat && (owner > 0 || g_cfg_show_played_cards == 1))
            ranks[n++] = rank;
    }
    return n;
}

int suit_line_width(HDC dc, int seat, int suit, int *count)
{
    int ranks[13];
    const int n = suit_cards(seat, suit, ranks);
    int w = 0;
    // The two pixels after each card match the step draw_seat takes; change both together.
    for (int i = 0; i < n; i++)
        w += text_width(dc, rank_text(ranks[i])) + 2;
    *count = n;
    return w;
}

// Widths come first, as South and North are centred by their own width and East is placed against
// West. The name is measured in the table font and the cards in the text font, just as draw_seat
// draws them.
void measure_boxes(HDC dc, Layout &l)
{
    // The boxes stand above the auction's header row; without an auction
    // (composing a hand, the big-team display: the window is shorter by the
    // auction's height) above the bottom row.
    const bool no_auction = g_lobby_movie_send_mode || g_trn_btt_display_on;
    const int y = no_auction ? l.height - l.line : l.header.top;
    int widths[5] = {0, 0, 0, 0, 0};
    for (int seat = 1; seat <= 4; seat++) {
        char name[MOVIE_NAME_SIZE];
        seat_name(seat, name, sizeof name);
        SelectObject(dc, g_tbl_font_text ? g_tbl_font_text : g_paint_font_text);
        int w = text_width(dc, name) + 10;
        if (w < 90)
            w = 90;
        SelectObject(dc, g_paint_font_text);
        for (int suit = 1; suit <= 4; suit++) {
            int count = 0;
            // 26 covers the sign's column, since cards begin 25 pixels into the box. Five cards of
            // 10 pixels give 60 + 5 + 26 = 91, just over the minimum of 90.
            const int line = suit_line_width(dc, seat, suit, &count) + count + 26;
            if (line > w)
                w = line;
        }
        widths[seat] = w;
    }
    const int lh = l.line, centre_w = l.width - l.offset;
    // Five lines high: the name and four suits.
    auto box = [&](int x, int top, int w) { return RECT{x, top, x + w, top + 5 * lh}; };
    // The boxes stack upwards from y with 5 pixels between them. With a line of 22 and y at 400,
    // South spans 285 to 395, West and East 170 to 280, North 55 to 165.
    l.boxes[1] = box(l.offset + (centre_w - widths[1]) / 2, y - 5 * lh - 5, widths[1]);
    l.boxes[2] = box(l.offset + 5, y - 10 * lh - 10, widths[2]);
    l.boxes[3] = box(l.offset + (centre_w - widths[3]) / 2, y - 15 * lh - 15, widths[3]);
    int east_x = l.width - widths[4] - 5;
    // In a narrow window East gives way to West and may run past the right edge instead of
    // covering West's cards.
    if (east_x < l.boxes[2].right + 5)
        east_x = l.boxes[2].right + 5;
    l.boxes[4] = box(east_x, y - 10 * lh - 10, widths[4]);
}

// Draws the header with names and vulnerability, the four rows of calls from g_movie_auction_top
// on, and the scroll arrows. The entry cursor goes first, so that a call is written over it.
void draw_auction(HDC dc, const Layout &l)
{
    fill(dc, l.area, g_cfg_bg_auction);
    fill(dc, l.header, RGB(255, 255, 255));
    g_movie_auction_area = l.area;
    const int top = g_movie_auction_top;
    // The entry cursor's cell.
    if (g_movie_edit_stage == 1 && g_movie_auction_row >= top && g_movie_auction_row <= top + 3 &&
        !(editor() && g_movie_annotating) && g_movie_auction_col >= 1 && g_movie_auction_col <= 4) {
        // Columns are 67 wide and begin at x0 + 3; column 1 puts the mark at x0 + 5, two pixels
        // inside its cell.
        const int x = l.x0 + g_movie_auction_col * 67 - 62, y = l.area.top + (g_movie_auction_row - top) * l.line;
        GdiObject<HBRUSH> grey(CreateSolidBrush(k_cursor_grey));
        PaintSelected b(dc, grey.get()), p(dc, GetStockObject(NULL_PEN));
        RoundRect(dc, x, y, x + 57, y + l.line, 8, 8);
    }
    SelectObject(dc, g_tbl_font_text ? g_tbl_font_text : g_paint_font_text);
    for (int col = 1; col <= 4; col++) {
        // The seat of a column is asked for here, so the vulnerability and name below follow the
        // seat and not the column number.
        const int seat = movie_column_seat(col);
        const int vulnerable = seat == 2 || seat == 4 ? g_movie_vul_ew : g_movie_vul_ns;
        unsigned long back = 0, fore = 0;
        cfg_vulnerability_colours(vulnerable, &back, &fore);
        const RECT cell = {l.x0 + 3 + (col - 1) * 67, l.header.top, l.x0 + 3 + col * 67, l.header.bottom};
        fill(dc, cell, back);
        FrameRect(dc, &cell, (HBRUSH)GetStockObject(GRAY_BRUSH));
        SetTextColor(dc, fore);
        char name[MOVIE_NAME_SIZE];
        seat_name(seat, name, sizeof name);
        RECT text = {cell.left + 3, cell.top, cell.right - 3, cell.bottom};
        // A name wider than its cell is aligned left, so that its beginning stays readable;
        // centred, it would lose both ends.
        draw_text(dc, name, text, text_width(dc, name) > cell.right - cell.left - 6 ? DT_LEFT : DT_CENTER);
    }
    SetRectEmpty(&g_movie_auction_up_rect);
    SetRectEmpty(&g_movie_auction_down_rect);
    // The header stands even when the calls are hidden, and both arrow rectangles have just been
    // emptied, so none is left from before.
    if (auction_hidden())
        return;
    const int stop = first_hidden_cell();
    SelectObject(dc, g_paint_font_text);
    for (int shown = 0; shown < MOVIE_SHOWN_AUCTION_ROWS; shown++) {
        const int row = top + shown;
        // The rows in view may reach past the end of the auction table near the bottom of a long
        // auction.
        if (row >= MOVIE_AUCTION_ROWS)
            break;
        for (int col = 1; col <= 4; col++) {
            // This leaves only the current row, but later rows have higher cell numbers and stop
            // at their first column in the same way.
            if (row * 10 + col >= stop)
                break;
            const AuctionCell &c = g_movie_auction[row][col];
            // Level and kind both zero mark a cell without a call, such as one before the
            // dealer's.
            if (c.level == 0 && c.kind == 0)
                continue;
            char text[32];
            int suit = 0;
            call_text(c, text, sizeof text, &suit);
            const RECT cell = {l.x0 + 3 + (col - 1) * 67, l.area.top + shown * l.line, l.x0 + 3 + col * 67,
                               l.area.top + (shown + 1) * l.line};
            SetTextColor(dc, g_cfg_fg_auction);
            int w = text_width(dc, text);
            int sign = 0;
            // The sign is measured in its own font within this scope; the text metrics below need
            // the text font again.
            if (suit) {
                PaintSelected f(dc, g_paint_font_suits);
                sign = paint_suit_sign_size(dc, suit).cx;
            }
            // Number and sign are centred as one piece: a 10 pixel text with a 12 pixel sign
            // starts 22 pixels into the 67 pixel cell.
            int x = (cell.left + cell.right - w - sign) / 2;
            TEXTMETRICA tm = {};
            GetTextMetricsA(dc, &tm);
            TextOutA(dc, x, cell.top + (l.line - tm.tmHeight) / 2, text, (int)strlen(text));
            if (suit)
                draw_sign(dc, x + w, cell.top, l.line, suit);
        }
    }
    // Scroll arrows where rows are hidden above or below.
    const int last = g_movie_auction_rows > g_movie_auction_row ? g_movie_auction_rows : g_movie_auction_row;
    const int note_row = g_movie_note_cell / 10;
    // A note's call within the four rows in view suppresses the down arrow; the up arrow does not
    // depend on it.
    const bool note_shown = editor() && g_movie_note_cell && note_row >= top && note_row <= top + 3;
    GdiObject<HBRUSH> black(CreateSolidBrush(RGB(0, 0, 0)));
    PaintSelected b(dc, black.get());
    if (top > 1) {
        const RECT r = {l.header.right - l.line, l.header.top, l.header.right, l.header.bottom};
        const POINT pts[3] = {{r.left + l.line / 2, r.top + 4}, {r.left + 4, r.bottom - 4}, {r.right - 4, r.bottom - 4}};
        Polygon(dc, pts, 3);
        // The published rectangle is the whole square at the header's right end, a larger target
        // than the triangle drawn in it.
        g_movie_auction_up_rect = r;
    }
    // top + 3 is the last row in view: with top at 1 and five rows, 4 is less than 5 and the arrow
    // appears; scrolled to 2 it goes.
    if (top + 3 < last && !note_shown) {
        const RECT r = {l.area.right - l.line, l.area.top + 3 * l.line, l.area.right, l.area.top + 4 * l.line};
        const POINT pts[3] = {{r.left + l.line / 2, r.bottom - 4}, {r.left + 4, r.top + 4}, {r.right - 4, r.top + 4}};
        Polygon(dc, pts, 3);
        g_movie_auction_down_rect = r;
    }
}

// The dummy's box: the editor's auction (not while a call's note is
// shown), the shown result's declarer's partner in the browser.
int shown_dummy()
{
    if (g_trn_btt_display_on)
        return 0;
    if (editor())
        return g_movie_note_cell ? 0 : g_movie_dummy;
    const ResultRow *row = shown_row();
    // Without a usable declarer in the shown row, the dummy known to the window is used.
    if (row && row->strain >= 0 && row->declarer >= 1 && row->declarer <= 4)
        return res_partner_seat(row->declarer);
    return g_movie_dummy;
}

// The colours of a seat's name line.
void name_colours(int seat, COLORREF *back, COLORREF *fore)
{
    *back = g_cfg_bg_names;
    *fore = g_cfg_fg_names;
    if (results_table() && g_net_own_seat >= 1 && g_net_own_seat <= 4) {
        if (seat == g_net_own_seat) {
            *back = g_cfg_bg_auction;
            *fore = g_cfg_fg_auction;
        }
        return;
    }
    if (seat == g_movie_turn_seat && g_movie_edit_stage != 1) {
        *back = g_cfg_bg_whose_turn;
        *fore = g_cfg_fg_whose_turn;
        return;
    }
    if (g_net_broadcast_operator == 1 || movie_team_match()) {
        const bool east_west = seat == 2 || seat == 4;
        // The second team's colour changes sides with the room: in room 0 the right side is true
        // and East-West get it, in room 1 it is false and North-South do.
        if (east_west == (g_movie_room != 1)) {
            *back = g_cfg_bg_team2;
            *fore = g_cfg_fg_team2;
        }
    }
}

// The seat to act's cursor marks are shown (not while a replay runs, after
// the play or while annotating).
bool cursor_marks()
{
    return g_movie_edit_stage != 1 && !g_movie_step_timer_on && !end_of_play() && !(editor() && g_movie_annotating);
}

// At a table the recorded opening lead is marked before the play starts.
bool opening_lead(int suit, int rank)
{
    const bool at_table = (movie_at_table() && g_net_table_kind != 100) || g_srv_current_tourney;
    if (!at_table || g_movie_contract_tricks <= 0 || g_movie_trick != 0)
        return false;
    if (editor() && (g_movie_note_cell || g_movie_annotating))
        return false;
    return g_movie_play_suit[1][1] == suit && g_movie_play_rank[1][1] == rank;
}

// Draws a hand from back to front: box, name line, cursor marks, then signs and cards, because
// each layer covers what lies below it. It also records where the box and its cards are.
void draw_seat(HDC dc, const Layout &l, int seat)
{
    const RECT &box = l.boxes[seat];
    g_movie_seat_boxes[seat] = box;
    round_box(dc, box, seat == shown_dummy() ? g_cfg_bg_dummy : g_cfg_bg_players, 8);
    COLORREF back = 0, fore = 0;
    name_colours(seat, &back, &fore);
    const RECT name_line = {box.left, box.top, box.right, box.top + l.line};
    round_box(dc, name_line, back, 8);
    SelectObject(dc, g_tbl_font_text ? g_tbl_font_text : g_paint_font_text);
    SetTextColor(dc, fore);
    char name[MOVIE_NAME_SIZE];
    seat_name(seat, name, sizeof name);
    draw_text(dc, name, {box.left + 5, name_line.top, box.right - 2, name_line.bottom}, DT_LEFT);
    const bool to_act = seat == g_movie_turn_seat && cursor_marks();
    for (int suit = 1; suit <= 4; suit++) {
        const int top = box.top + suit * l.line;
        // A rank cursor of 0 means that only a suit is chosen, and the sign is marked; any other
        // rank marks a single card in the loop below.
        if (to_act && suit == g_movie_suit_cursor && g_movie_rank_cursor == 0 && g_movie_edit_stage != -1 &&
            !movie_kind_7_or_8()) {
            const RECT mark = {box.left + 3, top + 1, box.left + 21, top + l.line - 1};
            fill(dc, mark, g_cfg_bg_auction);
        }
        draw_sign(dc, box.left + 5, top, l.line, suit);
        // Needed on each pass: on the first one the name's font is still selected, and the ranks
        // would be measured and drawn in it.
        SelectObject(dc, g_paint_font_text);
        TEXTMETRICA tm = {};
        GetTextMetricsA(dc, &tm);
        int ranks[13];
        const int n = suit_cards(seat, suit, ranks);
        int x = box.left + 25;
        for (int i = 0; i < n; i++) {
            const char *t = rank_text(ranks[i]);
            const int w = text_width(dc, t);
            const bool selected = to_act && suit == g_movie_suit_cursor && ranks[i] == g_movie_rank_cursor;
            // The mark is painted before the rank is written and reaches a few pixels beyond it on
            // both sides.
            if (selected || opening_lead(suit, ranks[i])) {
                GdiObject<HBRUSH> mark(CreateSolidBrush(g_cfg_bg_auction));
                PaintSelected mb(dc, mark.get()), mp(dc, GetStockObject(NULL_PEN));
                RoundRect(dc, x - 2, top + 1, x + w + 3, top + l.line, 3, 3);
            }
            // A negative owner is a played card; it gets here only when suit_cards includes played
            // cards.
            SetTextColor(dc, g_movie_owners[suit][ranks[i]] < 0 ? k_grey : RGB(0, 0, 0));
            TextOutA(dc, x, top + (l.line - tm.tmHeight) / 2, t, (int)strlen(t));
            // Covers the text without the mark's margin, so the rectangles of neighbouring cards
            // do not overlap.
            g_movie_card_rects[suit][ranks[i]] = {x, top, x + w, top + l.line};
            x += w + 2;
        }
    }
}

// The cards played to the current trick, each beside its player's box.
void draw_trick(HDC dc, const Layout &l)
{
    // Trick 0 is the time before play; the upper bound keeps the reads below within the thirteen
    // tricks.
    if (g_movie_trick < 1 || g_movie_trick > 13)
        return;
    // The position names the card still to come: at position 3 two cards are down, and at 5 all
    // four.
    const int played = g_movie_trick_pos == 5 ? 4 : g_movie_trick_pos - 1;
    const int centre = l.x0 + 135;
    for (int pos = 1; pos <= played; pos++) {
        const int suit = g_movie_play_suit[g_movie_trick][pos], rank = g_movie_play_rank[g_movie_trick][pos];
        // A place without a valid card is skipped, as its numbers are used to index the owner
        // table next.
        if (suit < 1 || suit > 4 || rank < 2 || rank > 14)
            continue;
        // The player is taken from the card's owner, not from its position in the trick, since the
        // leader changes from trick to trick. A played card's owner is negative, hence the
        // absolute value.
        const int seat = abs(g_movie_owners[suit][rank]);
        if (seat < 1 || seat > 4)
            continue;
        SelectObject(dc, g_paint_font_text);
        const char *t = rank_text(rank);
        SIZE sign = {0, 0};
        {
            PaintSelected f(dc, g_paint_font_suits);
            sign = paint_suit_sign_size(dc, suit);
        }
        // Three pixels of margin on both sides of sign and rank.
        const int w = sign.cx + text_width(dc, t) + 6;
        const RECT &box = l.boxes[seat];
        RECT r;
        if (seat == 2 || seat == 4) {
            const int top = (box.top + box.bottom - l.line) / 2;
            // West's card ends 10 pixels left of the middle of the auction grid and East's starts
            // 10 right of it, whatever the width of their boxes. South's and North's stand 10
            // pixels clear of their own box instead.
            const int left = seat == 2 ? centre - 10 - w : centre + 10;
            r = {left, top, left + w, top + l.line};
        } else {
            const int left = (box.left + box.right - w) / 2;
            const int top = seat == 3 ? box.bottom + 10 : box.top - l.line - 10;
            r = {left, top, left + w, top + l.line};
        }
        round_box(dc, r, g_cfg_bg_current_trick, 8);
        const int x = r.left + 3 + draw_sign(dc, r.left + 3, r.top, l.line, suit);
        SelectObject(dc, g_paint_font_text);
        // draw_sign left the suit's colour selected, and the rank is written in black.
        SetTextColor(dc, RGB(0, 0, 0));
        TEXTMETRICA tm = {};
        GetTextMetricsA(dc, &tm);
        TextOutA(dc, x, r.top + (l.line - tm.tmHeight) / 2, t, (int)strlen(t));
    }
}

// Draws a 50 pixel square at the top left of the deal, in line with West's left edge and North's
// top, so measure_boxes must have run. The square is published even when no number is written in
// it.
void draw_board_box(HDC dc, const Layout &l, bool record_shown)
{
    const RECT r = {l.boxes[2].left + 1, l.boxes[3].top, l.boxes[2].left + 51, l.boxes[3].top + 50};
    g_movie_board_box = r;
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    const POINT corners[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    for (int side = 0; side < 4; side++) {
        // Top and bottom belong to North-South, left and right to East-West.
        const bool ns = side == 0 || side == 2;
        const int vulnerable = ns ? g_movie_vul_ns : g_movie_vul_ew;
        GdiObject<HBRUSH> brush(CreateSolidBrush(vulnerable ? g_cfg_bg_vul : g_cfg_bg_not_vul));
        PaintSelected b(dc, brush.get()), p(dc, GetStockObject(BLACK_PEN));
        // Each side joins two neighbouring corners to the centre; the remainder takes side 3 from
        // the last corner back to the first.
        const POINT tri[3] = {corners[side], corners[(side + 1) % 4], {cx, cy}};
        Polygon(dc, tri, 3);
    }
    const int board = movie_shown_board_number();
    if (!record_shown || board <= 0)
        return;   // the number only where a board is known
    char number[12];
    snprintf(number, sizeof number, "%d", board);
    SelectObject(dc, g_tbl_font_text ? g_tbl_font_text : g_paint_font_text);
    int w = text_width(dc, number) + 4;
    if (w < 20)
        w = 20;
    // The right edge is counted from the left one to keep an odd width whole: 21 runs from cx - 10
    // to cx + 11.
    const RECT n = {cx - w / 2, cy - l.line / 2, cx - w / 2 + w, cy - l.line / 2 + l.line};
    round_box(dc, n, g_cfg_bg_auction, 5);
    SetTextColor(dc, RGB(0, 0, 0));
    draw_text(dc, number, n, DT_CENTER);
}

// A copy of font with the given pixel height; null when none can be made.
HFONT smaller_font(HFONT font, int height)
{
    LOGFONTA lf = {};
    if (!font || !GetObjectA(font, sizeof lf, &lf))
        return nullptr;
    // A negative height asks GDI for the height of the characters without the internal leading,
    // and a width of 0 lets it choose the width that suits that height.
    lf.lfHeight = -height;
    lf.lfWidth = 0;
    return CreateFontIndirectA(&lf);
}

void draw_tricks_box(HDC dc, const Layout &l)
{
    // Emptied before the test, so that a box not drawn leaves no old place behind.
    SetRectEmpty(&g_movie_tricks_box);
    if (g_movie_contract_tricks <= 0 || (g_movie_edit_stage != 2 && g_movie_edit_stage != -1))
        return;
    char lines[2][80], label[40];
    // Finds the place of the next card: after a complete trick 4 it is trick 5, position 1. After
    // trick 13 this gives 14, which the range test below stops before the play table is read.
    const int next_trick = g_movie_trick_pos == 5 ? g_movie_trick + 1 : g_movie_trick;
    const int next_pos = g_movie_trick_pos == 5 ? 1 : g_movie_trick_pos;
    // The claim is shown only at the point where the recorded cards end; stepping back to a place
    // with a card brings back the trick counts.
    if (next_trick >= 1 && next_trick <= 13 && !g_movie_play_suit[next_trick][next_pos] && g_movie_claim >= 0) {
        char claim[12], text[60];
        snprintf(claim, sizeof claim, "%d", g_movie_claim);
        // One trick has a text of its own; other numbers are set into a common text.
        if (g_movie_claim == 1)
            lang_text("AD047", text, sizeof text);
        else {
            char raw[60];
            lang_text("AD048", raw, sizeof raw);
            lang_format1(raw, text, sizeof text, claim);
        }
        snprintf(lines[0], sizeof lines[0], " %s ", text);
        lang_text("AD049", text, sizeof text);
        snprintf(lines[1], sizeof lines[1], " %s ", text);
    } else {
        lang_text("A0033", label, sizeof label);
        snprintf(lines[0], sizeof lines[0], " %s: %i ", label, g_movie_ns_tricks);
        lang_text("A0032", label, sizeof label);
        snprintf(lines[1], sizeof lines[1], " %s: %i ", label, g_movie_ew_tricks);
    }
    // The box keeps clear of South's hand: where the text font is too wide
    // for the room beside it, a font of two thirds of the line is made.
    const int room = l.width - 5 - (l.boxes[1].right + 5) - 6;
    SelectObject(dc, g_paint_font_text);
    auto widest = [&] {
        const int a = text_width(dc, lines[0]), b = text_width(dc, lines[1]);
        return a > b ? a : b;
    };
    int w = widest();
    // Holds null when the normal font fits or no smaller one could be made; the text font and
    // first width then stay in use. A line of 22 gives a height of 14.
    GdiObject<HFONT> narrow(w > room ? smaller_font(g_paint_font_text, l.line * 2 / 3) : nullptr);
    if (narrow.get()) {
        SelectObject(dc, narrow.get());
        w = widest();
    }
    // Grows leftwards from the right edge, two lines high, with its bottom level with South's box.
    const RECT r = {l.width - 5 - w - 6, l.boxes[1].bottom - 2 * l.line, l.width - 5, l.boxes[1].bottom};
    g_movie_tricks_box = r;
    round_box(dc, r, g_cfg_bg_auction, 8);
    SetTextColor(dc, g_cfg_fg_auction);
    draw_text(dc, lines[0], {r.left, r.top, r.right, r.top + l.line}, DT_CENTER);
    draw_text(dc, lines[1], {r.left, r.bottom - l.line, r.right, r.bottom}, DT_CENTER);
    SelectObject(dc, g_paint_font_text);   // the narrow font is deleted at the end of the scope
}

// The score panel reads the table's hover and selection marks: while it
// paints in this window they carry the window's own.
void paint_list_panel(HDC dc)
{
    // All four marks are saved before any is replaced and put back after the painting; leaving
    // early in between would leave the table's own panel with this window's marks.
    const int hover_row = g_res_hover_row, selected = g_res_selected_row;
    const int hover_item = g_res_panel_hover_item, pressed_item = g_res_panel_pressed_item;
    // With no row under the mouse, the pressed row is marked instead.
    g_res_hover_row = g_movie_hover_row >= 0 ? g_movie_hover_row : g_movie_pressed_row;
    g_res_selected_row = g_movie_board_index;
    g_res_panel_hover_item = g_movie_hover_arrow;
    g_res_panel_pressed_item = g_movie_pressed_arrow;
    res_paint_score_panel(dc, 0, 0);
    g_res_hover_row = hover_row;
    g_res_selected_row = selected;
    g_res_panel_hover_item = hover_item;
    g_res_panel_pressed_item = pressed_item;
}



// The history list's average under the board box.
void draw_history_average(HDC dc, const Layout &l)
{
    char lines[2][40];
    snprintf(lines[0], sizeof lines[0], "%s", "Average:");
    const double average = g_movie_history_average;
    // Kind 60 shows a percentage. Otherwise a gain gets a written plus sign, while a loss brings
    // its minus from the number: 1.25 gives "+1.25 IMPs" and -1.25 gives "-1.25 IMPs".
    if (g_movie_history_kind == 60)   // matchpoints
        snprintf(lines[1], sizeof lines[1], "%3.2f%%", average);
    else if (average > 0)
        snprintf(lines[1], sizeof lines[1], "+%3.2f IMPs", average);
    else if (average < 0)
        snprintf(lines[1], sizeof lines[1], "%3.2f IMPs", average);
    else
        snprintf(lines[1], sizeof lines[1], "%s", "0 IMPs");
    SelectObject(dc, g_tbl_font_text ? g_tbl_font_text : g_paint_font_text);
    const int a = text_width(dc, lines[0]), b = text_width(dc, lines[1]);
    const int w = (a > b ? a : b) + 10;
    // 36 pixels high for two lines of 18, and set from the window's right edge, not from the board
    // box's left.
    const RECT r = {l.width - 346, g_movie_board_box.bottom + 5, l.width - 346 + w, g_movie_board_box.bottom + 41};
    GdiObject<HBRUSH> brush(CreateSolidBrush(g_cfg_bg_auction));
    PaintSelected bb(dc, brush.get()),
        pp(dc, g_cfg_pen_border_wide ? (HGDIOBJ)g_cfg_pen_border_wide : GetStockObject(BLACK_PEN));
    RoundRect(dc, r.left, r.top, r.right, r.bottom, 8, 8);
    SetTextColor(dc, RGB(0, 0, 0));
    draw_text(dc, lines[0], {r.left, r.top, r.right, r.top + 18}, DT_CENTER);
    draw_text(dc, lines[1], {r.left, r.bottom - 18, r.right, r.bottom}, DT_CENTER);
}

// The list panel stands at the left (the painter's rule: without the
// online test of the window's width).
bool list_panel_painted()
{
    const bool history = g_movie_history_kind && g_lobby_view != -4 && g_lobby_view != 8;
    return editor() || g_srv_current_tourney || results_table() || history;
}

} // namespace

// Paints everything into a bitmap and copies it over at the end, so no half-drawn state is seen.
// The order matters: the layout feeds the auction and the boxes, the boxes feed the trick, board
// and trick count, and the board box feeds the average.
void movie_paint(HWND window)
{
    PAINTSTRUCT ps;
    HDC screen = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    Layout l = {};
    l.width = client.right;
    l.height = client.bottom;
    l.line = g_paint_line_height > 0 ? g_paint_line_height : 22;
    if (l.width <= 0 || l.height <= 0) {
        // BeginPaint needs its EndPaint on this way out too, for a window without any area, as
        // when it is minimized.
        EndPaint(window, &ps);
        return;
    }
    // Bitmap, memory context and selection guard are declared in this order so that they go in
    // reverse: the guard while the context exists, the context before the bitmap it draws on.
    GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen, l.width, l.height));
    PaintMemoryDc memory(screen, bitmap.get());
    HDC dc = memory.get();
    PaintDcSelection keep(dc);
    SetBkMode(dc, TRANSPARENT);

    const bool panel = movie_list_panel_now() != 0;
    const int fill_from = panel ? MOVIE_PANEL_WIDTH : 0;
    l.offset = movie_content_offset_now();
    // A new bitmap's contents are undefined, so all of it is filled before the deal's background
    // covers its part.
    fill(dc, {0, 0, l.width, l.height}, GetSysColor(COLOR_BTNFACE));
    const bool felt = g_cfg_felt_table == 1 && g_app_felt_brush;
    // The editor keeps the bottom line out of the deal's background.
    const RECT deal_area = {fill_from, 0, l.width, editor() ? l.height - l.line : l.height};
    FillRect(dc, &deal_area, felt ? g_app_felt_brush : g_cfg_brush_deal);
    // Centres the 270 pixel grid in the space right of the offset: width 800 and offset 200 give
    // 200 + 330 / 2 = 365.
    l.x0 = l.offset + (l.width - l.offset - 270) / 2;
    if (l.x0 < 0)
        l.x0 = 0;
    int y = l.height - l.line;
    const bool no_auction = g_lobby_movie_send_mode || g_trn_btt_display_on;
    y -= 5;
    l.area = {l.x0, y - 4 * l.line, l.x0 + 270, y + 1};
    l.header = {l.x0, l.area.top - l.line, l.x0 + 270, l.area.top};
    // Cleared on each paint, since the steps below are conditional and a skipped one would
    // otherwise leave its old rectangles in force.
    SetRectEmpty(&g_movie_auction_area);
    SetRectEmpty(&g_movie_auction_up_rect);
    SetRectEmpty(&g_movie_auction_down_rect);
    SetRectEmpty(&g_movie_board_box);
    for (RECT &box : g_movie_seat_boxes)
        SetRectEmpty(&box);
    for (auto &suit : g_movie_card_rects)
        for (RECT &card : suit)
            SetRectEmpty(&card);
    if (!no_auction)
        draw_auction(dc, l);
    // Measured even when the hands are not drawn, because the trick, the board box and the trick
    // count take their places from the boxes.
    measure_boxes(dc, l);
    if (!g_lobby_movie_send_mode2)
        for (int seat = 1; seat <= 4; seat++)
            draw_seat(dc, l, seat);
    if (g_movie_edit_stage == 2 || g_movie_edit_stage == -1 || g_movie_edit_stage == 0)
        draw_trick(dc, l);
    const bool record_shown = g_movie_shown_record != nullptr;
    const bool any_send_mode = g_lobby_movie_send_mode || g_lobby_movie_send_mode2;
    // A results table without a record has no board to show, so its box is left out, except in the
    // editor.
    if (!any_send_mode && (editor() || !results_table() || record_shown)) {
        // Unlike the history test in list_panel_painted, this one also asks for being online, so
        // offline a history record alone does not bring the number.
        const bool history = g_net_online && g_movie_history_kind && g_lobby_view != -4 && g_lobby_view != 8;
        const bool numbered = (record_shown && (history || results_table() || g_srv_current_tourney)) ||
                              g_net_broadcast_operator == 1 || editor() || g_trn_btt_display_on;
        draw_board_box(dc, l, numbered);
    }
    if (!any_send_mode && !g_trn_btt_display_on)
        draw_tricks_box(dc, l);
    // An empty board box means that it was not drawn in this paint and the average has no place to
    // stand.
    if (g_movie_history_kind && g_movie_list_first_record && !IsRectEmpty(&g_movie_board_box))
        draw_history_average(dc, l);
    if (list_panel_painted())
        paint_list_panel(dc);
    BitBlt(screen, 0, 0, l.width, l.height, dc, 0, 0, SRCCOPY);
    EndPaint(window, &ps);
}
