// Cell arithmetic of the deck pictures and the deck-file checks. A deck is
// four suit rows (clubs, diamonds, spades, hearts) and, in WDECK, a fifth row
// of backs; the columns are not evenly spaced, hence the column formula.
#include "paint/kit/paint_card_cells.h"

#include <cctype>
#include <cstdint>
#include <cstdio>

// Converts between cards and pixel places in a deck picture, builds the deck file's name and
// checks bitmap headers before their pixels are used. The reverse lookups accept the left and top
// values the forward formulas give, so both sides must change together. The bitmap check bounds
// each size before a later step relies on it.
int paint_card_x(int, int rank)
{
    int k = rank;
    // Rank 2 starts at 1, rank 8 at 444 and the ace at 882; the comparisons add the wider gaps.
    return 73 * k - 145 + (k > 3) + (k > 4) + (k > 6) + 2 * (k > 7);
}

int paint_card_y(int suit, int)
{
    // Rows: 0 clubs, 1 diamonds, 2 spades, 3 hearts, 4 backs.
    static const int row_of_suit[5] = {4, 2, 3, 1, 0};
    // A suit outside 0 to 4 falls to the backs row; hearts (2) give row 3 and a top of 295.
    int row = suit >= 0 && suit <= 4 ? row_of_suit[suit] : 4;
    return 98 * row + 1;
}

int paint_cell_rank(int src_x)
{
    return src_x / 71 + 2;
}

int paint_cell_suit(int src_y)
{
    // The limits lie between the row tops 1, 99, 197 and 295.
    if (src_y < 50)
        return 4;
    if (src_y < 150)
        return 3;
    if (src_y < 250)
        return 1;
    return 2;
}

int paint_big_inset(int src_x)
{
    if (src_x > 840)
        return 15; // ace
    if (src_x > 650)
        return 12; // jack, queen, king
    return 14;
}

int paint_deck_file_name(const char *deck, int ui_language, const char *language_code,
                         char *out, size_t out_size)
{
    bool french = language_code && std::toupper((unsigned char)language_code[0]) == '0' &&
                  std::toupper((unsigned char)language_code[1]) == 'C' && language_code[2] == 0;
    const char *suffix = french ? "FR" : "EN";
    int n = std::snprintf(out, out_size, "decks\\%s%s.bmp", deck, suffix);
    // snprintf returns the length it needed, so a cut-off name is emptied and refused.
    if (n < 0 || (size_t)n >= out_size) {
        if (out_size)
            out[0] = 0;
        return 0;
    }
    // The name stays in out even when 0 is returned; load_deck_file still uses it for a
    // device-dependent deck.
    return ui_language != 3 || french ? 1 : 0;
}

static uint32_t read32(const unsigned char *p)
{
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

static unsigned read16(const unsigned char *p)
{
    return (unsigned)p[0] | (unsigned)p[1] << 8;
}

int paint_check_bitmap_file(const unsigned char *bytes, size_t size, int bit_count,
                            int max_side, int *width, int *height)
{
    const size_t file_header = 14, info_header = 40;
    if (!bytes || size < file_header + info_header || size > PAINT_DECK_FILE_MAX)
        return 0;
    if (bit_count != 1 && bit_count != 4 && bit_count != 8)
        return 0;
    if (bytes[0] != 'B' || bytes[1] != 'M')
        return 0;
    const unsigned char *info = bytes + file_header;
    uint32_t info_size = read32(info);
    int32_t w = (int32_t)read32(info + 4), h = (int32_t)read32(info + 8);
    if (info_size < info_header || info_size > size - file_header)
        return 0;
    if (read16(info + 12) != 1 || read16(info + 14) != (unsigned)bit_count || read32(info + 16) != 0)
        return 0;
    // A negative height means rows stored top-down; widening first keeps the negation of the
    // smallest 32-bit value from overflowing.
    int64_t rows = h < 0 ? -(int64_t)h : h;
    if (w <= 0 || w > max_side || rows == 0 || rows > max_side)
        return 0;
    uint32_t most = 1u << bit_count, colours = read32(info + 32);
    if (colours == 0)
        colours = most;
    if (colours > most)
        return 0;
    // The sums use 64 bits so that large header values cannot wrap past the size test.
    uint64_t offset = read32(bytes + 10);
    uint64_t table_end = file_header + (uint64_t)info_size + 4ull * colours;
    // Rows are padded to four bytes: 71 pixels of 8 bits take 72.
    uint64_t stride = ((uint64_t)w * (uint64_t)bit_count + 31) / 32 * 4;
    if (offset < table_end || offset + stride * (uint64_t)rows > size)
        return 0;
    if (width)
        *width = w;
    if (height)
        *height = (int)rows;
    return 1;
}

int paint_check_deck_file(const unsigned char *bytes, size_t size, int width, int height)
{
    int w = 0, h = 0;
    return paint_check_bitmap_file(bytes, size, 8, PAINT_BITMAP_MAX_SIDE, &w, &h) && w == width &&
           h == height;
}
