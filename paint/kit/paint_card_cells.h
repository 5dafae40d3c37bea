// Where a card lies in a deck picture, which deck file the settings ask for,
// and the checks a deck file's header must pass before it replaces the built-in
// deck. Window-free: the deck loader and the big-card painter use these.
#pragma once

#include <cstddef>

enum {
    PAINT_DECK_CELL_WIDTH = 71,
    PAINT_DECK_CELL_HEIGHT = 96,
    PAINT_WDECK_WIDTH = 956,
    PAINT_WDECK_HEIGHT = 489, // four suit rows and the backs row
    PAINT_DECK2_WIDTH = 956,
    PAINT_DECK2_HEIGHT = 393, // the four suit rows only
    PAINT_DECK_INDEX_WHITE = 118,
    PAINT_DECK_INDEX_YELLOW = 116,
    PAINT_DECK_INDEX_GREY = 121,
    PAINT_DECK_FILE_MAX = 4 * 1024 * 1024, // larger files are not decks (nor other pictures)
    PAINT_BITMAP_MAX_SIDE = 4096,
};

// Left of a card's cell (by rank 2-14; "ranks" 2 and 3 of suit 0 are the
// upright and the lying back) and its top (by suit 1-4, 0 the backs row).
int paint_card_x(int suit, int rank);
int paint_card_y(int suit, int rank);

// The big-card face: the rank and suit a cell stands for, and the horizontal
// inset of the middle piece copied from the deck.
int paint_cell_rank(int src_x);
int paint_cell_suit(int src_y);
int paint_big_inset(int src_x);

// The deck file the language settings ask for, "decks\\<deck><suffix>.bmp"
// (suffix "FR" with the French catalogue code "0C", else "EN"). Returns 1 when
// the file is to be tried before the resource, 0 when the resource is used.
int paint_deck_file_name(const char *deck, int ui_language, const char *language_code,
                         char *out, size_t out_size);

// 1 when bytes hold a whole uncompressed bitmap file of bit_count (1, 4 or 8)
// bits a pixel, with a colour table of at most 2^bit_count entries, a width
// and height from 1 to max_side (rows bottom-up or top-down) and its pixels
// inside the file; its size then goes to *width and *height (either may be
// null). The one header check of the picture files the program reads.
int paint_check_bitmap_file(const unsigned char *bytes, size_t size, int bit_count,
                            int max_side, int *width, int *height);

// 1 when bytes hold a whole uncompressed 8-bit bitmap file of exactly
// width x height pixels with at most 256 colours, its pixels inside the file.
int paint_check_deck_file(const unsigned char *bytes, size_t size, int width, int height);
