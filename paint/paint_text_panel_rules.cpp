/*
 * Works out where the text panel, its main picture and its problem title go, as arithmetic on
 * values the caller passes in, with no drawing and no state kept between calls. The panel
 * rectangle begins from the start line for the current view, and a chain of layout cases then
 * adjusts it, a later case overriding an earlier one. The picture and title functions take panel
 * edges as plain numbers. Text widths are the one thing asked of the caller, through a callback.
 */
#include "paint/paint_text_panel_rules.h"

#include <cstring>

int paint_panel_start_y(const PanelInput &in)
{
    if (in.lobby_view == 8)
        return 85;
    if (in.online && in.lobby_view == 0 && !in.chat_mode)
        return 150;
    if (in.online && in.lobby_view == -11 && in.view_mode == 1)
        return in.page_text_top;
    return 0;
}

// The order of the cases is part of the result: each works on the edges left by those before it.
// The start line follows the top only where both are assigned together, so the view cases further
// down can move the frame and leave the text's first line where it was.
PanelRect paint_panel_rect(const PanelInput &in, int pass)
{
    PanelRect r;
    if (in.news_window) {
        // The news window's own client area, its buttons' strip below: none
        // of the main window's board, toolbar, lower pane or home-page box
        // lies in it (with them the text started under the window's bottom).
        r.left = 5;
        r.top = r.start_y = 5;
        r.right = in.client_right - 5;
        r.bottom = in.client_bottom - 65;
        // A window too small for the insets gives an empty rectangle instead of an inverted one: a
        // client width of 8 makes right 3, which is raised to 5.
        if (r.right < r.left)
            r.right = r.left;
        if (r.bottom < r.top)
            r.bottom = r.top;
        r.left_margin = r.left + 5;
        r.right_margin = r.right - 2;
        return r;
    }
    r.start_y = paint_panel_start_y(in);
    r.left = 0;
    r.top = r.start_y;
    r.right = in.client_right;
    r.bottom = in.client_bottom - in.toolbar_height;
    const bool chat = in.chat_mode != 0;
    const bool home = in.online && in.lobby_view == 0 && !chat;
    // Outside the problem layout the board's bottom replaces the view's start line. Chat is tested
    // next, so its pane top wins over both.
    if (!in.problem_layout)
        r.top = r.start_y = in.board_bottom;
    if (chat)
        r.top = r.start_y = in.chat_pane_top;
    // Online, wide or maximised, the lower pane under the board is the
    // chat's and the panel ends with the board; a page's problem or movie
    // at the table (view -2) has the pane for its text, as offline, clear
    // of the chat's scroll bar at its right.
    const bool reduced_online = in.online && (in.maximized || in.wide) && !chat;
    const bool entry_text = reduced_online && in.lobby_view == -2;
    if (reduced_online && in.lobby_view != 0 && !entry_text)
        r.bottom = in.board_height + 1;
    if (in.view_mode == 2 && !chat) {
        // Later passes lie inside the first pass's frame: 11 further in at the left and 10 at the
        // other three edges.
        if (pass == 1) {
            r.left = 304;
        } else {
            r.left = 315;
            r.top += 10;
            r.bottom -= 10;
            r.right -= 10;
        }
    }
    if (in.online && in.view_mode == 1 && in.lobby_view == -11 && !chat) {
        r.left = in.deal_list_column_right + 5;
        r.top = in.page_text_top;
        r.right -= 5;
        r.bottom -= 5;
    }
    if (pass == 1 && in.online && in.view_mode == 1 && in.lobby_view == -10 && !chat) {
        r.left = 425;
        r.top = 5;
        r.bottom = 241;
        r.right -= 20;
    }
    // The box is 365 by 260 and hangs from the right edge: a client width of 800, neither wide nor
    // maximised, gives 420 to 785 across and 80 to 340 down. The wide flag is used as a number
    // here, so it must be 0 or 1.
    if (home) {
        r.top = (in.maximized || in.wide) ? 124 : 80;
        r.right -= 15 + 4 * in.wide;
        r.bottom = r.top + 260;
        r.left = r.right - 365;
    }
    // Taken only after the last change to the edges, so the margins fit the final rectangle.
    r.left_margin = r.left + 5;
    r.right_margin = r.right - 2;
    if (in.online) {
        if (in.lobby_view == 8)
            r.left_margin = 120;
        if (in.lobby_view == 8 || in.lobby_view == -4 || chat || entry_text)
            r.right_margin = r.right - 22;
        // Comes on top of the 22 just taken off, so the text ends 102 or 202 before the panel's
        // right edge.
        if (in.lobby_view == -4)
            r.right_margin -= in.right_panel_kind ? 180 : 80;
    }
    return r;
}

bool paint_panel_text_painted(const PanelTextInput &in)
{
    // A chat that meets none of these conditions is not refused here; the tests below still
    // decide.
    if (in.chat_mode && (in.maximized || in.wide || in.chat_scrollbar || in.lobby_view == 1 ||
                         in.lobby_view == 7 || in.lobby_view == 11))
        return true;
    if (in.kestrum_mode || in.news_window)
        return true;
    return in.bubble_prompt && (!in.question_shown || in.problem_layout);
}

PanelPicture paint_panel_picture(const PanelPictureInput &in)
{
    PanelPicture p;
    if (in.deal_list_open) {
        // A height of 0 or less counts as 480, which leaves the book picture at its own size. At
        // 960 a 200 by 100 picture becomes 400 by 200, then 200 by 100 again when halved.
        const int h = in.window_height > 0 ? in.window_height : 480;
        p.width = in.book_width * h / 480;
        p.height = in.book_height * h / 480;
        if (!in.problem_layout) {
            p.width /= 2;
            p.height /= 2;
        }
    } else {
        p.width = in.width;
        p.height = in.height;
    }
    // The division comes before the multiplication, so the step is whole pixels: a width of 800
    // gives steps of 30, and column 26 lands at 780.
    p.x = in.home_page ? in.left + (in.right - in.left) / 26 * in.column : in.right / 26 * in.column;
    p.y = in.top + (in.bottom - in.top) / 26 * in.row;
    if (p.y + p.height > in.bottom)
        p.y = in.bottom - p.height;
    // Only a picture taller than the panel's bottom coordinate gets here from the clamp above.
    // With bottom 300 and height 400, y goes from -100 to -50, sharing the overflow between top
    // and bottom.
    if (p.y < 0)
        p.y /= 2;
    if (p.x == 0)
        p.x = 1;
    // Must follow the halving, which turns -1 into 0.
    if (p.y == 0)
        p.y = 1;
    return p;
}

PanelTitleBox paint_panel_title_box(const char *title, int panel_left, int panel_top, int panel_right,
                                    int line_height, const PanelTitleMeasure &measure)
{
    PanelTitleBox box;
    if (!title || !measure.width)
        return box;
    // At most 100 bytes are measured, searched and split.
    const int length = (int)strnlen(title, 100);
    const int tenth = panel_right / 10;
    const int panel_width = panel_right - panel_left;
    const int one_width = measure.width(measure.ctx, title, length) + tenth;
    auto centre = [&](int width) {
        box.left = panel_left + (panel_width - width) / 2;
        box.right = box.left + width;
        if (box.right > panel_right - 10) {
            box.right = panel_right - 10;
            box.left = box.right - width;
        }
    };
    if (one_width <= panel_width - 20) {
        centre(one_width);
        box.top = panel_top + 2 * line_height;
        box.bottom = panel_top + line_height * 44 / 10;
        box.drawn = true;
        return box;
    }
    // The search runs forward from just before the middle, so a title whose blanks all come
    // earlier is not split. "Play of the hand" has 16 characters: the search starts at 7, finds
    // the blank there, and the second line starts at 8.
    int from = length / 2 - 1;
    if (from < 0)
        from = 0;
    int blank = -1;
    for (int i = from; i < length; i++)
        if (title[i] == ' ') {
            blank = i;
            break;
        }
    if (blank < 0)
        return box;
    const int first = measure.width(measure.ctx, title, blank);
    const int second = measure.width(measure.ctx, title + blank + 1, length - blank - 1);
    const int width = (first > second ? first : second) + tenth;
    if (width > panel_width - 20)
        return box;
    centre(width);
    if (box.left < panel_left + 10) {
        box.left = panel_left + 10;
        box.right = box.left + width;
    }
    // With a line height of 20 this box runs from 20 to 108 below the panel's top, against 40 to
    // 88 for one line.
    box.top = panel_top + line_height;
    box.bottom = panel_top + line_height * 54 / 10;
    box.two_lines = true;
    box.split = blank;
    box.second = blank + 1;
    box.drawn = true;
    return box;
}
