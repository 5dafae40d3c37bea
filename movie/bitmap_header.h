// The header check of every picture file the picture loader reads, and the
// colour-table rule of its slots. Window-free: the file's bytes are checked
// before any of them is used, so a short, lying or hostile file is refused
// with a named fault and never read past.
#pragma once

#include <cstddef>
#include <cstdint>

enum {
    BITMAP_FILE_HEADER = 14,           // "BM", size, two reserved words, pixel offset
    BITMAP_INFO_HEADER = 40,           // the smallest information header taken
    BITMAP_FILE_MAX = 4 * 1024 * 1024, // larger files are not pictures of ours
    BITMAP_SIDE_MAX = 4096,            // widest and tallest picture taken
    BITMAP_COLOURS_MAX = 256,
};

enum BitmapHeaderFault {
    BITMAP_OK = 0,
    BITMAP_FILE_SHORT,        // fewer bytes than the two headers
    BITMAP_FILE_TOO_BIG,      // more than BITMAP_FILE_MAX bytes
    BITMAP_NOT_BITMAP,        // no "BM" mark
    BITMAP_BAD_INFO_SIZE,     // information header under 40 bytes or past the file
    BITMAP_BAD_PLANES,        // planes other than 1
    BITMAP_BAD_BIT_DEPTH,     // not 1, 4 or 8 bits a pixel
    BITMAP_COMPRESSED,        // any compression
    BITMAP_BAD_DIMENSIONS,    // width or height 0, negative width, over BITMAP_SIDE_MAX
    BITMAP_TOO_MANY_COLOURS,  // more colours than the bit depth or the slot's table holds
    BITMAP_TABLE_PAST_END,    // the colour table runs past the end of the file
    BITMAP_PIXELS_PAST_END,   // the pixel data starts inside the table or ends past the file
};

// Words for a fault, for the debug log ("" for BITMAP_OK).
const char *bitmap_header_fault_text(int fault);

struct BitmapHeader {
    int width = 0, height = 0;   // height as rows, whichever way they run
    bool top_down = false;       // negative height in the file
    int bit_count = 0;           // 1, 4 or 8
    uint32_t info_size = 0;      // bytes of the information header
    uint32_t colours = 0;        // entries of the colour table (biClrUsed, 0 read as 2^bits)
    uint32_t table_offset = 0;   // where the colour table starts in the file
    uint32_t pixel_offset = 0;   // where the pixels start
    uint32_t stride = 0;         // bytes of one row, padded to four
    uint32_t pixel_bytes = 0;    // stride x rows
};

// Checks the bytes of a whole bitmap file: an uncompressed picture of 1, 4 or
// 8 bits a pixel, one plane, 1 to BITMAP_SIDE_MAX pixels each way, a colour
// table of at most max_colours entries (and at most 2^bits) inside the file,
// and its pixels after the table and inside the file. Every size is worked
// out in 64 bits, so no field can wrap a computation. Fills *out (when not
// null) on BITMAP_OK; returns the first fault met.
int bitmap_check_header(const unsigned char *bytes, size_t size, int max_colours, BitmapHeader *out);

// The colour-table size of a picture slot: 16 or 256 entries.
//   slot        the slot being filled
//   asked       256 when the caller asked for a 256-entry table
//   problem     1 while a single problem is being played
//   book_code   the open book's code ("" none)
// Slots 4 and 5 and 1000 and over take 256, 100-999 take 16; slots 0-3 take
// 256 when asked, or when no problem is played and the slot is 0 or 1, else
// 16. While a problem of a book coded WNDK or VRXS (first four letters, any
// case) is played, every slot but 5 takes 16.
int deal_picture_table_entries(int slot, int asked, int problem, const char *book_code);
