// The contents page of a book (view mode 1) or of the trainer (view mode 2):
// the geometry its painter lays out and the mouse state the main window's
// mouse code keeps in the same record.
#pragma once

enum {
    TBL_CONTENTS_COLUMNS = 13,
    // Every page of the largest book: 501 entries at one column of 12 a page.
    TBL_CONTENTS_PAGES = 64,
    TBL_CONTENTS_ROWS = 12,
};

// A rectangle as RECT holds it; window-free so the layout rules build natively.
// An arrow that is not drawn has the empty rectangle (left = right = -1).
struct ContentsRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct ContentsLayout {
    int rows_per_column = 12;
    int list_left = 0, list_top = 0, list_right = 0, list_bottom = 0;
    int column_left[TBL_CONTENTS_COLUMNS] = {}, column_right[TBL_CONTENTS_COLUMNS] = {};
    int column_first_item[TBL_CONTENTS_COLUMNS] = {};
    int last_column = 0;
    // page_first_item[p + 1] = page_last_item[p] + 1.
    int page_first_item[TBL_CONTENTS_PAGES + 1] = {}, page_last_item[TBL_CONTENTS_PAGES] = {};
    int current_page = 0;
    int last_page = 0;
    int current_page_first = 0;
    ContentsRect arrow_rect[2];      // previous page (0), next page (1)
    ContentsRect level_button_rect[6]; // the trainer page's levels, 1-5
    // 1: the next paint rebuilds the page table from the first page.
    int relayout = 0;
    // Mouse: -1 none.
    int hovered_item = -1, pressed_item = -1;
    int hovered_arrow = -1, pressed_arrow = -1; // 0 previous, 1 next
    int hovered_level = 0, pressed_level = 0;   // 1-5, 0 none

    // Written by the painter for the mouse code: the rows of the page shown
    // (first row's top, row height, distance from one row's top to the
    // next's), the entries in each column drawn (0 for a column not drawn),
    // the number of entries and, to know when the page table is stale, the
    // area and view it was built for (laid_out_count -1: never built).
    int row_top = 0, row_height = 0, row_pitch = 0;
    int column_items[TBL_CONTENTS_COLUMNS] = {};
    int item_count = 0;
    int laid_out_count = -1, laid_out_width = 0, laid_out_height = 0, laid_out_view = 0;
};

extern ContentsLayout g_tbl_contents_layout;

// The entry under (x, y) on the page shown, -1 when none.
int contents_hit_item(const ContentsLayout &l, int x, int y);
// The page arrow under (x, y): 0 previous, 1 next, -1 none (an arrow not
// drawn is never hit).
int contents_hit_arrow(const ContentsLayout &l, int x, int y);
// The level button 1-5 under (x, y), 0 none.
int contents_hit_level(const ContentsLayout &l, int x, int y);
// True when (x, y) lies in r (right and bottom edges outside).
bool contents_in_rect(const ContentsRect &r, int x, int y);
