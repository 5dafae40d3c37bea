// The contents page's painter (see the header): the rules place everything
// (paint_contents_rules.cpp), this file measures the titles and draws.
#include "paint/paint_contents.h"

#include <cstdio>
#include <cstring>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/gdi_object.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/paint_dc.h"
#include "core/tbl_contents.h"
#include "core/tbl_state.h"
#include "lobby/lobby_services.h"
#include "movie/book_header.h"
#include "movie/deal_pictures.h"
#include "movie/lin_deal_state.h"
#include "movie/win/lin_host_win.h"
#include "paint/paint_contents_rules.h"
#include "paint/paint_text_panel.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_toolbar.h"

namespace {

// Text colour that marks the entry equal to g_lobby_deal_index, both at rest and while it is held
// pressed.
const COLORREF k_light_grey = RGB(191, 191, 191);

// Needs the flag and the font handle together, so a set flag without a font falls back to the
// ordinary look.
bool book_font_set()
{
    return g_lin_book_font_set && g_lin_book_font;
}

// Builds a colour from three consecutive layout numbers. They are clamped because RGB keeps just
// the low byte of a part: 300 would turn into 44 instead of 255.
COLORREF book_colour(int first)
{
    auto part = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
    return RGB(part(paint_contents_book_number(first)), part(paint_contents_book_number(first + 1)),
               part(paint_contents_book_number(first + 2)));
}

// Index of each colour's red part. Numbers 0 to 3 are the list's position and row sizes, so the
// colours start at 4 and step by three; the last one ends at 18.
enum { BOOK_ENTRY_TEXT = 4, BOOK_HOVER_BG = 7, BOOK_HOVER_TEXT = 10, BOOK_PRESS_BG = 13, BOOK_PRESS_TEXT = 16 };

// Bounds the deal count to the title table, so the layout gives out no item index that title()
// would have to turn into an empty string.
int item_count()
{
    int n = g_lobby_deal_count;
    return n < 0 ? 0 : n > BOOK_CHAPTERS ? BOOK_CHAPTERS : n;
}

// The title of an entry, bounded by its slot.
const char *title(int item)
{
    // One buffer serves all calls: the returned pointer holds its text just until the next call.
    // Callers measure or draw a title before asking for another.
    static char bounded[BOOK_CHAPTER_TITLE_SIZE];
    if (item < 0 || item >= BOOK_CHAPTERS)
        return "";
    // Copies the whole slot and then ends it by force, so a title that fills its slot loses its
    // last byte rather than running into the next one.
    memcpy(bounded, g_book_chapter_titles[item], sizeof bounded);
    bounded[sizeof bounded - 1] = 0;
    return bounded;
}

// Measures in whatever font dc holds, so the caller selects the font first.
int text_width(HDC dc, const char *text)
{
    SIZE size = {};
    GetTextExtentPoint32A(dc, text, (int)strlen(text), &size);
    return size.cx;
}

// This height becomes text_size, from which the layout derives its rows: the fallback of 16 gives
// rows of 17 pixels.
int chat_font_height(HDC dc)
{
    PaintSelected font(dc, g_tbl_font_chat);
    TEXTMETRICA tm = {};
    GetTextMetricsA(dc, &tm);
    return tm.tmHeight > 0 ? (int)tm.tmHeight : 16;
}

// The catalogue's level label (AG350 with {1} the level) or the built-in one.
void level_label(int level, char *out, int size)
{
    char format[100] = "";
    char number[8];
    snprintf(number, sizeof number, "%d", level);
    // An entry that is found but empty counts as missing, and the built-in label is used.
    if (lang_text("AG350", format, sizeof format) && format[0]) {
        lang_format1(format, out, size, number);
        return;
    }
    contents_level_label(g_cfg_ui_language, level, out, size);
}

// Measures one sample label, level 5, for all five buttons, which gives them a common width; the
// layout adds 10 pixels to it.
int level_label_width(HDC dc)
{
    char text[100] = "";
    HFONT font = g_tbl_font_call;
    if (lang_text("AG350", text, sizeof text) && text[0]) {
        char filled[100];
        lang_format1(text, filled, sizeof filled, "5");
        // Filled through a second buffer because text is itself the format being read; copying it
        // back leaves the label in text on both branches.
        snprintf(text, sizeof text, "%s", filled);
    } else {
        snprintf(text, sizeof text, "%s", contents_sample_level_label(g_cfg_ui_language));
        if (g_cfg_ui_language == 10)
            font = g_tbl_font_text;
    }
    PaintSelected selected(dc, font);
    return text_width(dc, text);
}

void draw_background(HDC dc, int width, int height)
{
    // Left null on a book's page, which selects the black brush below; a failed creation ends
    // there too. It is declared ahead of the selection because locals are destroyed in reverse
    // order, and a brush must not be deleted while a DC still holds it.
    GdiObject<HBRUSH> area(book_font_set() ? nullptr : CreateSolidBrush(g_cfg_area_bg[5]));
    PaintSelected brush(dc, area.get() ? (HGDIOBJ)area.get() : GetStockObject(BLACK_BRUSH));
    PaintSelected pen(dc, g_cfg_pen_border);
    Rectangle(dc, 0, 0, width, height);
}

void draw_picture(HDC dc, HDC scratch, const ContentsInputs &in)
{
    if (!scratch)
        return;
    // The trainer has its own picture from the program's resources. If it can't be loaded the
    // function returns without trying the book's pictures.
    if (in.view_mode == 2) {
        HBITMAP king = (HBITMAP)LoadImageA(GetModuleHandleA(nullptr), "ZTKING", IMAGE_BITMAP, 0, 0,
                                           LR_CREATEDIBSECTION);
        if (!king)
            return;
        GdiObject<HBITMAP> owned(king);
        BITMAP info = {};
        GetObjectA(king, sizeof info, &info);
        PaintSelected sel(scratch, king);
        // The width of 304 matches k_trainer_picture in the rules, which centre the level buttons
        // under it and start the deal list 20 pixels to its right.
        BitBlt(dc, 0, 0, 304, info.bmHeight, scratch, 0, 0, SRCCOPY);
        return;
    }
    // A contents picture takes precedence over the header picture and is centred on the page. One
    // larger than the page is cut evenly: 1000 wide on a page of 800 starts at x = -100.
    const DealPicture &contents = g_deal_book_header_pictures[0];
    if (contents.bitmap) {
        PaintSelected sel(scratch, contents.bitmap);
        BitBlt(dc, (in.width - contents.width) / 2, (in.height - contents.height) / 2, contents.width,
               contents.height, scratch, 0, 0, SRCCOPY);
        return;
    }
    // Same order of choice as in paint_contents_page, which fills in the picture size; change both
    // together or one bitmap is drawn with the other's size.
    HBITMAP header = g_book_picture.bitmap ? g_book_picture.bitmap : g_deal_picture;
    if (!header || in.picture_width <= 0 || in.picture_height <= 0)
        return;
    const ContentsPicture p = contents_picture_place(in);
    PaintSelected sel(scratch, header);
    BitBlt(dc, p.x, p.y, p.width, p.height, scratch, 0, 0, SRCCOPY);
}

// Draws buttons 1 to 5; slot 0 of level_button_rect is not used. Hovered and pressed together show
// the held-down look, either one alone the light grey look, neither the colours of
// tbl_select_button_colors.
void draw_level_buttons(HDC dc, const ContentsLayout &l)
{
    PaintDcSelection keep(dc);
    for (int i = 1; i <= 5; i++) {
        const ContentsRect &r = l.level_button_rect[i];
        const bool hovered = l.hovered_level == i, pressed = l.pressed_level == i;
        HGDIOBJ fill = nullptr;
        if (hovered && pressed) {
            fill = g_cfg_brush_auction;
            SetTextColor(dc, RGB(0, 0, 0));
        } else if (hovered || pressed) {
            fill = GetStockObject(LTGRAY_BRUSH);
            SetTextColor(dc, RGB(0, 0, 0));
        } else {
            tbl_select_button_colors(dc, i);
            // Reads back the brush that call left in dc, because the frame drawn next selects
            // another one.
            fill = GetCurrentObject(dc, OBJ_BRUSH);
        }
        // Kept here because the shadow below changes the text colour before the face is drawn.
        const COLORREF text_colour = GetTextColor(dc);
        SelectObject(dc, g_tbl_chapter == i ? g_cfg_brush_mouse_over : g_cfg_brush_button_outer);
        // The frame is 2 pixels larger on each side and drawn first, so the face leaves a border
        // showing around it, in another brush for the chosen level.
        RoundRect(dc, r.left - 2, r.top - 2, r.right + 2, r.bottom + 2, 10, 10);
        SelectObject(dc, fill ? fill : GetStockObject(WHITE_BRUSH));
        RoundRect(dc, r.left, r.top, r.right, r.bottom, 10, 10);
        char label[100] = "";
        level_label(i, label, sizeof label);
        SelectObject(dc, g_tbl_font_chat);
        // The grey copy lies one pixel right and down and must be drawn before the face, which
        // covers most of it.
        RECT shadow = {r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
        SetTextColor(dc, RGB(128, 128, 128));
        DrawTextA(dc, label, -1, &shadow, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        RECT face = {r.left, r.top, r.right, r.bottom};
        SetTextColor(dc, text_colour);
        DrawTextA(dc, label, -1, &face, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    }
}

// The entries in the font their columns were measured with (`font`): the
// book's own only on a book's page, so no title runs past its box.
void draw_entries(HDC dc, const ContentsLayout &l, bool boxes, HFONT font, bool book)
{
    PaintDcSelection keep(dc);
    SelectObject(dc, font);
    SelectObject(dc, g_cfg_pen_border);
    SetTextColor(dc, RGB(0, 0, 0));
    const bool japanese = g_cfg_ui_language == 12;
    // last_column is -1 when the page took no entry, so nothing is drawn then.
    for (int c = 0; c <= l.last_column && c < TBL_CONTENTS_COLUMNS; c++) {
        const int x = l.column_left[c], right = l.column_right[c];
        if (boxes) {
            PaintSelected white(dc, GetStockObject(WHITE_BRUSH));
            Rectangle(dc, x, l.list_top, right, l.list_bottom);
        }
        // Columns are laid out 10 pixels wider than their widest title, which leaves 5 on either
        // side: a widest title of 100 makes a column of 110.
        const int tx = x + 5;
        for (int row = 0; row < l.column_items[c]; row++) {
            const int item = l.column_first_item[c] + row;
            const char *text = title(item);
            // Rows step by the pitch, not the height: a book's row height of 20 with a gap of 4
            // puts the tops 24 apart.
            const int top = l.row_top + row * l.row_pitch, bottom = top + l.row_height;
            const int tw = text_width(dc, text);
            const bool hovered = l.hovered_item == item, pressed = l.pressed_item == item;
            const bool open = item == g_lobby_deal_index;
            HGDIOBJ pen_before = nullptr;
            // The order of the tests sets the priority: hover and press first, then the open
            // entry's grey, then the book's text colour. An entry pressed with the mouse moved off
            // it therefore keeps the light grey or book hover look.
            if (hovered && pressed) {
                if (book) {
                    GdiObject<HBRUSH> b(CreateSolidBrush(book_colour(BOOK_PRESS_BG)));
                    // The highlight follows the title's own width, not the column's.
                    RECT fill = {tx - 5, top, tx + tw + 5, bottom + 3};
                    FillRect(dc, &fill, b.get());
                    SetTextColor(dc, book_colour(BOOK_PRESS_TEXT));
                } else {
                    PaintSelected brush(dc, g_cfg_brush_auction);
                    RoundRect(dc, tx - 5, top, tx + tw + 5, bottom, 8, 8);
                    if (open)
                        SetTextColor(dc, k_light_grey);
                }
            } else if (hovered || pressed) {
                if (book) {
                    GdiObject<HBRUSH> b(CreateSolidBrush(book_colour(BOOK_HOVER_BG)));
                    RECT fill = {tx - 5, top, tx + tw + 5, bottom + 3};
                    FillRect(dc, &fill, b.get());
                    SetTextColor(dc, book_colour(BOOK_HOVER_TEXT));
                } else {
                    PaintSelected brush(dc, GetStockObject(LTGRAY_BRUSH));
                    RoundRect(dc, tx - 5, top, tx + tw + 5, bottom, 8, 8);
                    // The open entry's light grey text would vanish on the light grey fill, so it
                    // turns white here.
                    if (open) {
                        SetTextColor(dc, RGB(255, 255, 255));
                        pen_before = SelectObject(dc, GetStockObject(WHITE_PEN));
                    }
                }
            } else if (open) {
                SetTextColor(dc, k_light_grey);
            } else if (book) {
                SetTextColor(dc, book_colour(BOOK_ENTRY_TEXT));
            }
            RECT at = {tx, (japanese ? top + 3 : top - 1), right, bottom};
            DrawTextA(dc, text, -1, &at, 0);
            // Back to black for the next row, since a closed entry outside a book sets no colour
            // of its own.
            SetTextColor(dc, RGB(0, 0, 0));
            if (pen_before)
                SelectObject(dc, pen_before);
            SelectObject(dc, g_cfg_pen_border);
        }
    }
}

// Arrow 0 leads to the previous page and 1 to the next. The layout gives an empty rectangle when
// there is no page that way or no room above the list, and then the label is left out too.
void draw_arrow(HDC dc, const ContentsLayout &l, int arrow)
{
    const ContentsRect &r = l.arrow_rect[arrow];
    if (r.right <= r.left)
        return;
    PaintDcSelection keep(dc);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    RoundRect(dc, r.left, r.top, r.right, r.bottom, 8, 8);
    const bool hovered = l.hovered_arrow == arrow, pressed = l.pressed_arrow == arrow;
    HGDIOBJ fill = hovered && pressed ? (HGDIOBJ)g_cfg_brush_auction
                   : hovered || pressed ? GetStockObject(LTGRAY_BRUSH)
                                        : GetStockObject(BLACK_BRUSH);
    SelectObject(dc, fill);
    const int middle = (r.top + r.bottom) / 2;
    // The triangle keeps 4 pixels from the button's edges. For a button from 0 to 24, arrow 0 has
    // its tip at (4, 12) and its base from (20, 4) to (20, 20).
    POINT p[3];
    if (arrow == 0) {
        p[0] = {r.right - 4, r.top + 4};
        p[1] = {r.left + 4, middle};
        p[2] = {r.right - 4, r.bottom - 4};
    } else {
        p[0] = {r.left + 4, r.top + 4};
        p[1] = {r.right - 4, middle};
        p[2] = {r.left + 4, r.bottom - 4};
    }
    Polygon(dc, p, 3);
    const ContentsRect lr = contents_arrow_label_rect(l, arrow, g_cfg_ui_language);
    const char *first = "", *second = "";
    contents_arrow_label(g_cfg_ui_language, arrow, &first, &second);
    SelectObject(dc, g_tbl_font_text);
    SetTextColor(dc, RGB(0, 0, 0));
    if (!second[0]) {
        RECT all = {lr.left, lr.top, lr.right, lr.bottom};
        DrawTextA(dc, first, -1, &all, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        return;
    }
    // A label in two parts meets at the button's middle: the first part sits on that line and the
    // second hangs from it.
    RECT upper = {lr.left, lr.top, lr.right, middle};
    DrawTextA(dc, first, -1, &upper, DT_SINGLELINE | DT_CENTER | DT_BOTTOM);
    RECT lower = {lr.left, middle, lr.right, lr.bottom};
    DrawTextA(dc, second, -1, &lower, DT_SINGLELINE | DT_CENTER);
}

// Packs both values into 16 bits apiece, x in the low word. A shown pair of 0 and 0 also gives 0,
// as "contents.page" does when there is a single page.
void set_point(HWND window, const char *name, int x, int y, bool shown)
{
    SetPropA(window, name, (HANDLE)(INT_PTR)(shown ? MAKELONG(x, y) : 0));
}

// The page's places as properties of the main window, for tools outside
// the program (its user journeys) that click what the user clicks.
void publish_places(const ContentsLayout &l)
{
    HWND window = g_tbl_main_window;
    if (!window)
        return;
    for (int a = 0; a < 2; a++) {
        const ContentsRect &r = l.arrow_rect[a];
        char name[32];
        snprintf(name, sizeof name, "contents.arrow%d", a);
        set_point(window, name, (r.left + r.right) / 2, (r.top + r.bottom) / 2, r.right > r.left);
    }
    // On a book's page the layout empties these rectangles, so the values left by the trainer's
    // page are overwritten with 0.
    for (int i = 1; i <= 5; i++) {
        const ContentsRect &r = l.level_button_rect[i];
        char name[32];
        snprintf(name, sizeof name, "contents.level%d", i);
        set_point(window, name, (r.left + r.right) / 2, (r.top + r.bottom) / 2, r.right > r.left);
    }
    // Runs over all columns, not just those in use, so that a page with fewer columns clears what
    // a fuller one published.
    for (int c = 0; c < TBL_CONTENTS_COLUMNS; c++) {
        char name[32];
        snprintf(name, sizeof name, "contents.column%d", c);
        const bool shown = c <= l.last_column && l.column_items[c] > 0;
        set_point(window, name, l.column_left[c] + 8, l.column_first_item[c], shown);
    }
    set_point(window, "contents.rows", l.row_top + l.row_height / 2, l.row_pitch, true);
    set_point(window, "contents.page", l.current_page, l.last_page, true);
}

} // namespace

int paint_contents_book_number(int k)
{
    // The upper limit leaves room for the shift by three below, keeping the index inside the
    // layout's fields.
    if (k < 0 || k >= LIN_BOOK_FIELDS - 3)
        return 0;
    // Fields 6 to 8 are stepped over: number 5 reads field 5, number 6 reads field 9 and
    // BOOK_HOVER_BG reads field 10.
    return g_lin_book_layout[k < 6 ? k : k + 3];
}

// The steps depend on their order: the background covers the whole page, the picture goes over it,
// the layout is computed from the measured titles, and the buttons, entries and arrows are drawn
// from that layout on top.
void paint_contents_page(HDC dc, HDC scratch, int width, int height)
{
    const bool reduced = g_tbl_maximized || g_cfg_wide_client;
    if (reduced)
        height = tbl_board_height() + 1;
    if (g_lobby_list_scrollbar)
        width -= GetSystemMetrics(SM_CXVSCROLL);
    const bool book = book_font_set();
    draw_background(dc, width, height);

    ContentsInputs in;
    in.width = width;
    in.height = height;
    // Any mode other than 2 is treated as a book's page, so the rules meet just these two values.
    in.view_mode = g_tbl_view_mode == 2 ? 2 : 1;
    in.text_size = chat_font_height(dc);
    in.online = g_net_online == 1;
    in.lobby_view = g_lobby_view;
    in.wide_client = g_cfg_wide_client ? 1 : 0;
    // The book's position, row sizes and colours apply to its own page; the trainer keeps the
    // ordinary ones even when a book font is set.
    in.book_font = book && in.view_mode == 1;
    if (in.book_font) {
        in.book_left = paint_contents_book_number(0);
        in.book_top = paint_contents_book_number(1);
        in.book_row_height = paint_contents_book_number(2);
        in.book_row_gap = paint_contents_book_number(3);
    }
    if (g_book_picture.bitmap) {
        in.picture_width = g_book_picture.width;
        in.picture_height = g_book_picture.height;
    } else if (g_deal_picture) {
        in.picture_width = g_book_picture_width;
        in.picture_height = g_book_picture_height;
    }
    in.item_count = item_count();
    // The trainer's list is that of the chosen level; none before one is chosen.
    if (in.view_mode == 2 && g_tbl_chapter <= 0)
        in.item_count = 0;
    if (in.view_mode == 2)
        in.level_label_width = level_label_width(dc);
    draw_picture(dc, scratch, in);

    // The layout outlives the paint: it holds the hover and press state drawn below, and the page
    // table that is recounted when the item count, size or view changes or relayout is set.
    ContentsLayout &l = g_tbl_contents_layout;
    l.current_page = g_tbl_contents_page;
    HFONT list_font = in.book_font ? g_lin_book_font : g_tbl_font_chat;
    {
        // The font has to be in dc during the layout, because the callback measures titles with
        // whatever is selected.
        PaintSelected font(dc, list_font);
        contents_lay_out(in, l, [dc](int item) { return text_width(dc, title(item)); });
    }
    // The layout may have moved the page into range, so it is written back: page 4 of a list that
    // now ends at page 2 becomes 2.
    g_tbl_contents_page = l.current_page;
    g_tbl_contents_last_page = l.last_page;
    publish_places(l);
    if (in.view_mode == 2)
        draw_level_buttons(dc, l);
    // White boxes would hide a contents picture, so they are left out over one; the trainer's page
    // doesn't show that picture and keeps its boxes.
    draw_entries(dc, l, !g_deal_book_header_pictures[0].bitmap || in.view_mode == 2, list_font, in.book_font);
    draw_arrow(dc, l, 0);
    draw_arrow(dc, l, 1);
}
