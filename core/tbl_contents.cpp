// Hit tests of the contents page over the geometry its painter published.
#include "core/tbl_contents.h"

// Finds what the pointer is over on the contents page from the geometry in the ContentsLayout
// passed in, which it never changes. Entries are found by arithmetic, row first and column after;
// arrows and level buttons by testing their rectangles in turn with contents_in_rect.
bool contents_in_rect(const ContentsRect &r, int x, int y)
{
    return r.right > r.left && x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

int contents_hit_item(const ContentsLayout &l, int x, int y)
{
    if (l.row_pitch <= 0 || l.row_height <= 0 || y < l.row_top)
        return -1;
    // y is not above row_top here, so the division cannot round a negative offset up to row 0.
    // With row_top 100, pitch 20 and height 16, y 135 is row 1 with 15 left over, a hit; y 137
    // leaves 17 and falls in the gap.
    const int row = (y - l.row_top) / l.row_pitch;
    // Between two rows (the book's row gap) no entry is hit.
    if (y - l.row_top - row * l.row_pitch >= l.row_height)
        return -1;
    const int last = l.last_column < TBL_CONTENTS_COLUMNS ? l.last_column : TBL_CONTENTS_COLUMNS - 1;
    for (int c = 0; c <= last; c++) {
        if (l.column_items[c] <= 0 || x < l.column_left[c] || x >= l.column_right[c])
            continue;
        if (row >= l.column_items[c])
            return -1;
        const int item = l.column_first_item[c] + row;
        return item >= 0 && item < l.item_count ? item : -1;
    }
    return -1;
}

int contents_hit_arrow(const ContentsLayout &l, int x, int y)
{
    for (int a = 0; a < 2; a++)
        if (contents_in_rect(l.arrow_rect[a], x, y))
            return a;
    return -1;
}

int contents_hit_level(const ContentsLayout &l, int x, int y)
{
    for (int i = 1; i <= 5; i++)
        if (contents_in_rect(l.level_button_rect[i], x, y))
            return i;
    return 0;
}
