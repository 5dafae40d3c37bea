// The contents page of a book (view mode 1) or of the trainer (view mode 2):
// the geometry its painter lays out and the mouse state the main window's
// mouse code keeps in the same record.
#pragma once

enum {
    TBL_CONTENTS_COLUMNS = 13,
    // Every page of the largest book: 501 entries at one column of 12 a page.
    TBL_CONTENTS_PAGES = 64,
};

// A rectangle as RECT holds it; window-free so the layout rules build natively.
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
};

extern ContentsLayout g_tbl_contents_layout;
