// The contents page's layout rules, window-free: the list area, the trainer
// page's level buttons, the pages of boxed columns of a book's entries, the
// page arrows and their labels, and the built-in labels by interface
// language. The painter measures the titles (an injected measure) and draws
// what these rules place; the mouse code hit-tests the same record.
#pragma once

#include <functional>

#include "core/tbl_contents.h"

// The largest page arrow, in pixels (square).
const int CONTENTS_ARROW_MAX = 64;

struct ContentsInputs {
    int width = 0, height = 0; // the page's area (height already reduced when wide or maximised)
    int view_mode = 1;         // 1 a book's contents, 2 the trainer's
    int text_size = 16;        // the second table text size (the chat font's height)
    int online = 0;
    int lobby_view = 0;
    int wide_client = 0;
    // A bk header made the book font: its list left and top, row height and gap.
    int book_font = 0;
    int book_left = 0, book_top = 0, book_row_height = 0, book_row_gap = 0;
    int picture_width = 0, picture_height = 0; // the book's header picture (0 none)
    int level_label_width = 0;                 // the sample level label's width
    int item_count = 0;                        // entries of the list (at most 501)
};

// Width of entry item's title in the list's font.
using ContentsMeasure = std::function<int(int item)>;

// The picture's size and place on the page: the trainer's is 304 x 304 at
// the corner; a book's header picture is centred at the top.
struct ContentsPicture {
    int x = 0, y = 0, width = 0, height = 0;
};
ContentsPicture contents_picture_place(const ContentsInputs &in);

// Lays out the whole page into l: the list area, the trainer's level buttons
// (and its list area right of the picture), the page table (rebuilt from
// page 0 when l.relayout is set or it was built for another list, area or
// view, the page shown kept), the page shown and the arrows. Clears relayout.
void contents_lay_out(const ContentsInputs &in, ContentsLayout &l, const ContentsMeasure &measure);

// The label area of a page arrow (0 previous, left of it; 1 next, right of
// it) in the interface language; the empty rectangle when the arrow is not drawn.
ContentsRect contents_arrow_label_rect(const ContentsLayout &l, int arrow, int language);

// Built-in labels by interface language (texts in the language's code
// page): a level button's ("Level %i" with level), and a page arrow's two
// lines (second line empty where the language has none).
void contents_level_label(int language, int level, char *out, int size);
const char *contents_sample_level_label(int language); // the widest: level 5
void contents_arrow_label(int language, int arrow, const char **first, const char **second);
