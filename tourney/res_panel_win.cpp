// The score panel's painter. See res_panel_win.h. The layout decides what
// stands where; this draws it in the configured colours. The fonts and the
// colour items' brushes belong to their owners: they are only selected, and
// the DC is left as it was found.
#include "tourney/res_panel_win.h"

#include <cstring>

#include "core/gdi_object.h"
#include "core/main_window.h"
#include "core/paint_dc.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/records/lobby_table_predicates.h"
#include "movie/deal_files.h"
#include "movie/lin_deal_state.h"
#include "movie/movie_board_list.h"
#include "movie/movie_board_set.h"
#include "paint/kit/paint_fonts.h"
#include "paint/kit/paint_suit_sign.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "settings/cfg_login.h"
#include "settings/cfg_settings.h"
#include "tourney/res_field_rules.h"
#include "tourney/res_panel_rules.h"
#include "tourney/trn_services.h"

namespace {

// Draws the score panel into a given DC from a layout worked out elsewhere. res_paint_score_panel
// gathers the situation, adds the window size, names, status texts and the movie window's board
// list, has the layout built, records its rectangles and then draws it. The drawing helpers look
// up their background and text colours through item_colors at draw time, so a changed setting
// shows at the next paint. Text width depends on the font selected in the DC, so a helper must
// select its font before it measures.
struct ItemColors {
    COLORREF back, text;
};

// The default also serves RES_COLOR_LIST_ITEM, so a number without a case of its own is drawn as
// an ordinary list cell.
ItemColors item_colors(int item)
{
    switch (item) {
    case RES_COLOR_LIST_HEADING: return {g_cfg_bg_list_heading, g_cfg_fg_list_heading};
    case RES_COLOR_MOUSE_OVER: return {g_cfg_bg_mouse_over, g_cfg_fg_mouse_over};
    case RES_COLOR_MOUSE_DOWN: return {g_cfg_bg_mouse_down, g_cfg_fg_mouse_down};
    case RES_COLOR_WHOSE_TURN: return {g_cfg_bg_whose_turn, g_cfg_fg_whose_turn};
    case RES_COLOR_NAMES: return {g_cfg_bg_names, g_cfg_fg_names};
    case RES_COLOR_TEAM2: return {g_cfg_bg_team2, g_cfg_fg_team2};
    case RES_COLOR_BUTTON: return {g_cfg_bg_button, g_cfg_fg_button};
    default: return {g_cfg_bg_list_item, g_cfg_fg_list_item};
    }
}

void fill(HDC dc, const RECT &r, COLORREF colour)
{
    GdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    FillRect(dc, &r, brush.get());
}

// Measures in whatever font the DC holds at the moment. An empty text gives 0, which draw_cell
// also takes to mean that there is nothing to draw; strnlen keeps the read inside a cell text that
// fills its array without a terminator.
int text_width(HDC dc, const char *text)
{
    SIZE s = {0, 0};
    if (text[0])
        GetTextExtentPoint32A(dc, text, (int)strnlen(text, RES_PANEL_TEXT_SIZE), &s);
    return s.cx;
}

// One cell: its background, a frame, its text (centred, or left-aligned
// when it does not fit) with the suit sign, and its bottom text.
void draw_cell(HDC dc, const ResPanelCell &cell, RECT r, bool header, HFONT font)
{
    const ItemColors c = item_colors(cell.color);
    fill(dc, r, c.back);
    FrameRect(dc, &r, (HBRUSH)GetStockObject(GRAY_BRUSH));
    SelectObject(dc, font);
    const int before = text_width(dc, cell.text);
    const int after = text_width(dc, cell.after);
    int sign = 0;
    if (cell.suit >= 1 && cell.suit <= 4) {
        // The sign has its own font and is measured with it selected; the text font must come back
        // before the metrics and the text output below. A suit outside 1-4 leaves the width at 0,
        // and the sign is then not drawn.
        SelectObject(dc, g_paint_font_suits);
        sign = paint_suit_sign_size(dc, cell.suit).cx;
        SelectObject(dc, font);
    }
    const int width = before + sign + after;
    const int inner = r.right - r.left - 4;
    // Two pixels stay free at each side. In a cell 50 wide, inner is 46: a text of 30 starts 10
    // from the left edge, while one of 47 starts at 2, so that its beginning stays readable and
    // the excess runs off to the right.
    int x = width > inner ? r.left + 2 : r.left + (r.right - r.left - width) / 2;
    TEXTMETRICA tm = {};
    GetTextMetricsA(dc, &tm);
    // A header cell with a bottom text has its main text moved to the top edge to leave room for
    // it; other cells centre the text vertically.
    const int y = header && cell.bottom[0] ? r.top + 1 : r.top + (r.bottom - r.top - tm.tmHeight) / 2;
    SetTextColor(dc, c.text);
    if (before)
        TextOutA(dc, x, y, cell.text, (int)strnlen(cell.text, RES_PANEL_TEXT_SIZE));
    x += before;
    if (sign) {
        SelectObject(dc, g_paint_font_suits);
        // The sign keeps red or black whatever the colour item says, so the cell's text colour has
        // to be set again for the text after it.
        SetTextColor(dc, cell.suit == 2 || cell.suit == 3 ? RGB(255, 0, 0) : RGB(0, 0, 0));
        paint_text_out_suit_sign(dc, x, y, cell.suit);
        SelectObject(dc, font);
        SetTextColor(dc, c.text);
        x += sign;
    }
    if (after)
        TextOutA(dc, x, y, cell.after, (int)strnlen(cell.after, RES_PANEL_TEXT_SIZE));
    if (cell.bottom[0]) {
        const int w = text_width(dc, cell.bottom);
        const int bx = w > inner ? r.left + 2 : r.left + (r.right - r.left - w) / 2;
        TextOutA(dc, bx, r.bottom - tm.tmHeight - 1, cell.bottom, (int)strnlen(cell.bottom, RES_PANEL_TEXT_SIZE));
    }
}

// A header holds two texts in some cells (the title and its unit): they
// are drawn in a font of half the line's height.
HFONT make_header_font(int height)
{
    LOGFONTA lf = {};
    // Without a small font to copy the result is null, and draw_line falls back to the small font
    // itself.
    if (!g_paint_font_small || !GetObjectA(g_paint_font_small, sizeof lf, &lf))
        return nullptr;
    // A line of 21 gives (21 - 2) / 2 = 9 pixels; 8 is the least used. The negative lfHeight below
    // asks GDI for character height instead of cell height.
    int pixels = (height - 2) / 2;
    if (pixels < 8)
        pixels = 8;
    lf.lfHeight = -pixels;
    lf.lfWidth = 0;
    return CreateFontIndirectA(&lf);
}

void draw_line(HDC dc, const ResPanelLayout &layout, const ResPanelLine &line)
{
    GdiObject<HFONT> header_font(line.header ? make_header_font(line.bottom - line.top) : nullptr);
    HFONT font = header_font.get() ? header_font.get() : g_paint_font_small;
    for (int c = 0; c < layout.columns; c++) {
        const RECT r = {layout.column_left[c], line.top, layout.column_left[c + 1], line.bottom};
        if (r.right > r.left && r.bottom > r.top)
            draw_cell(dc, line.cells[c], r, line.header != 0, font);
    }
    SelectObject(dc, g_paint_font_small); // the header font is deleted at the end of the scope
}

// A triangle pointing up or down inside a square.
void draw_arrow(HDC dc, const ResPanelRect &a, int item, bool up)
{
    const ItemColors c = item_colors(item);
    const RECT r = {a.left, a.top, a.right, a.bottom};
    fill(dc, r, c.back);
    FrameRect(dc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH));
    GdiObject<HBRUSH> brush(CreateSolidBrush(c.text));
    GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, c.text));
    // The selectors are declared after the brush and the pen, so they are destroyed first; a GDI
    // object must not be deleted while a DC still has it selected.
    PaintSelected b(dc, brush.get()), p(dc, pen.get());
    // Right and bottom lie just outside the square, hence 3 there against 2 at the left and top. A
    // square from 0 to 20 gets a triangle from 2 to 17 with its tip at 10.
    const int mid = (a.left + a.right) / 2, l = a.left + 2, rt = a.right - 3;
    const int top = a.top + 2, bottom = a.bottom - 3;
    const POINT pts[3] = {{l, up ? bottom : top}, {rt, up ? bottom : top}, {mid, up ? top : bottom}};
    Polygon(dc, pts, 3);
}

void draw_box(HDC dc, const ResPanelBox &box)
{
    const ItemColors c = item_colors(box.color);
    GdiObject<HBRUSH> brush(CreateSolidBrush(c.back));
    PaintSelected b(dc, brush.get()), p(dc, GetStockObject(BLACK_PEN));
    RoundRect(dc, box.rect.left, box.rect.top, box.rect.right, box.rect.bottom, 8, 8);
    SelectObject(dc, g_paint_font_small);
    SetTextColor(dc, c.text);
    TEXTMETRICA tm = {};
    GetTextMetricsA(dc, &tm);
    const int y = box.rect.top + (box.rect.bottom - box.rect.top - tm.tmHeight) / 2;
    if (!box.right_text[0]) {
        // A box with one text (the event's title) shows it centred.
        const int lw = text_width(dc, box.left_text);
        const int x = lw > box.rect.right - box.rect.left - 10 ? box.rect.left + 5
                                                               : (box.rect.left + box.rect.right - lw) / 2;
        TextOutA(dc, x, y, box.left_text, (int)strnlen(box.left_text, sizeof box.left_text));
        return;
    }
    TextOutA(dc, box.rect.left + 5, y, box.left_text, (int)strnlen(box.left_text, sizeof box.left_text));
    const int w = text_width(dc, box.right_text);
    TextOutA(dc, box.rect.right - 5 - w, y, box.right_text, (int)strnlen(box.right_text, sizeof box.right_text));
}

void draw_button(HDC dc, const ResPanelLayout &layout)
{
    const ItemColors c = item_colors(layout.button_color);
    GdiObject<HBRUSH> brush(CreateSolidBrush(c.back));
    PaintSelected b(dc, brush.get()), p(dc, GetStockObject(BLACK_PEN));
    const ResPanelRect &r = layout.button;
    RoundRect(dc, r.left, r.top, r.right, r.bottom, 8, 8);
    SelectObject(dc, g_paint_font_small);
    SetTextColor(dc, c.text);
    RECT text = {r.left + 2, r.top, r.right - 2, r.bottom};
    const int w = text_width(dc, layout.button_text);
    // DT_CENTER would cut an overlong caption at both ends, so that one is left-aligned and keeps
    // its start. DT_NOPREFIX shows an ampersand as it is, and DT_VCENTER works only together with
    // DT_SINGLELINE.
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (w > text.right - text.left ? DT_LEFT : DT_CENTER);
    char buffer[RES_PANEL_TEXT_SIZE];
    // DrawTextA gets length -1 and reads up to the terminator, so the copy is given one even if
    // the caption fills its array.
    memcpy(buffer, layout.button_text, sizeof buffer);
    buffer[sizeof buffer - 1] = 0;
    DrawTextA(dc, buffer, -1, &text, format);
}

// The movie window's board list: the board-set editor's boards of its
// room, or the broadcast operator's boards of the shown room.
void movie_board_list_input(ResPanelInput &in)
{
    // In tournament play no board list is set up here. Otherwise the editor's list is tried first,
    // and the operator's only if the editor's does not apply.
    if (in.in_tourney_play)
        return;
    // A history list of the own boards is shown in place of the editor's set.
    in.free_review = res_free_review_allowed() && !(g_movie_history_kind && g_lobby_view != -4 && g_lobby_view != 8);
    if (in.free_review) {
        const int room = g_movie_set_room == 1 ? 1 : 0;
        in.board_list = RES_BOARD_LIST_EDITOR;
        in.board_rows = g_movie_set_rows[room];
        in.board_first = g_movie_first_board;
        // Boards are numbered but rows are indexed from 0: with boards 5 to 12 the count is 8, and
        // current board 7 becomes index 2.
        in.board_count = g_movie_last_board - g_movie_first_board + 1;
        in.board_top = g_movie_list_top;
        in.board_current = g_movie_current_board - g_movie_first_board;
        in.movie_room = room;
        // Its rows end above the notes field at the window's bottom.
        in.list_bottom_limit = in.client_bottom - g_paint_line_height - 115 - 2;
    } else if (g_net_broadcast_operator == 1) {
        in.board_list = RES_BOARD_LIST_OPERATOR;
        in.board_rows = g_res_room_results[g_movie_room == 1 ? 1 : 0];
        in.board_first = g_deal_first_board;
        in.board_count = g_deal_last_board - g_deal_first_board + 1;
        in.board_top = g_movie_operator_top;
        in.board_current = g_movie_board_index;
    }
}

} // namespace

void res_paint_score_panel(HDC hdc, int x, int y)
{
    if (!hdc)
        return;
    ResPanelInput in;
    res_panel_input_from_state(in, x, y);
    // x doubles as the choice of window. If that window does not exist, a client size of 800 by
    // 600 is assumed.
    HWND window = x == 0 ? g_movie_window : g_tbl_main_window;
    RECT client = {0, 0, 800, 600};
    if (window)
        GetClientRect(window, &client);
    in.client_right = client.right;
    in.client_bottom = client.bottom;
    in.own_name = g_cfg_login_name;
    in.flagged = lobby_current_tourney_flagged();
    in.status1 = g_lobby_money_text_a;
    in.status2 = g_lobby_money_text_b;
    in.ui_language = g_cfg_ui_language;
    for (int seat = 1; seat <= 4; seat++)
        in.seat_names[seat] = g_app_seat_names[seat];
    // Runs after client_bottom is set, because the editor's lower list limit is worked out from
    // it.
    if (x == 0)
        movie_board_list_input(in);

    PaintDcSelection keep(hdc);
    // Transparent mode keeps text output from painting the DC's background colour over the cell
    // fills; the old mode is restored at the end.
    const int mode = SetBkMode(hdc, TRANSPARENT);
    SelectObject(hdc, g_paint_font_small);
    in.score_text_width = text_width(hdc, "-20.00");

    // The structure starts uninitialised, so res_panel_build_layout has to set every field read
    // below, the shown flags and the rectangles of absent controls included.
    ResPanelLayout layout;
    res_panel_build_layout(in, layout);
    res_panel_record_rects(layout);

    draw_line(hdc, layout, layout.header);
    for (const ResPanelLine &line : layout.lines)
        if (line.shown)
            draw_line(hdc, layout, line);
    // An absent control has top 0 and bottom -1, so this comparison serves as its shown flag.
    if (layout.up_arrow.bottom > layout.up_arrow.top)
        draw_arrow(hdc, layout.up_arrow, layout.up_color, true);
    if (layout.down_arrow.bottom > layout.down_arrow.top)
        draw_arrow(hdc, layout.down_arrow, layout.down_color, false);
    for (const ResPanelBox &box : layout.team_boxes)
        if (box.shown)
            draw_box(hdc, box);
    if (layout.button.bottom > layout.button.top)
        draw_button(hdc, layout);
    if (layout.title.shown) {
        draw_box(hdc, layout.title);
        SelectObject(hdc, g_paint_font_small);
        SetTextColor(hdc, RGB(0, 0, 0));
        for (int i = 0; i < RES_PANEL_INFO_LINES; i++)
            TextOutA(hdc, layout.info_left, layout.info_top + i * RES_PANEL_LINE_HEIGHT, layout.info[i],
                     (int)strnlen(layout.info[i], sizeof layout.info[i]));
    }
    // The box is filled before the texts, which it would otherwise cover.
    if (layout.status_shown) {
        const ResPanelRect &r = layout.status_box;
        PaintSelected b(hdc, GetStockObject(LTGRAY_BRUSH)), p(hdc, GetStockObject(BLACK_PEN));
        RoundRect(hdc, r.left, r.top, r.right, r.bottom, 8, 8);
    }
    // Both cases print the same two standing lines; the status case differs only by the box behind
    // them.
    if (layout.standing_shown || layout.status_shown) {
        SelectObject(hdc, g_paint_font_small);
        SetTextColor(hdc, RGB(0, 0, 0));
        for (int i = 0; i < 2; i++)
            TextOutA(hdc, layout.info_left, layout.standing_top + i * RES_PANEL_LINE_HEIGHT, layout.standing[i],
                     (int)strnlen(layout.standing[i], sizeof layout.standing[i]));
    }
    SetBkMode(hdc, mode);
}
