// The picture files' header check and the slots' colour-table rule. See
// bitmap_header.h.
#include "movie/bitmap_header.h"

#include <cctype>

namespace {

// Validates a picture file held in memory and, separately, picks the colour-table size for a
// picture slot. bitmap_check_header assembles header fields from little-endian bytes, so alignment
// does not matter, and returns the first fault it meets; it fills the caller's record only after
// the last check. bitmap_header_fault_text turns that result into a message.
uint32_t read32(const unsigned char *p)
{
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

unsigned read16(const unsigned char *p)
{
    return (unsigned)p[0] | (unsigned)p[1] << 8;
}

// Only code is folded to capitals, so four must already be in them; characters after the fourth
// are ignored.
bool code_is(const char *code, const char *four)
{
    for (int i = 0; i < 4; i++)
        if (!code[i] || std::toupper((unsigned char)code[i]) != four[i])
            return false;
    return true;
}

} // namespace

const char *bitmap_header_fault_text(int fault)
{
    switch (fault) {
    case BITMAP_OK: return "";
    case BITMAP_FILE_SHORT: return "the file is shorter than a bitmap header";
    case BITMAP_FILE_TOO_BIG: return "the file is too large for a picture";
    case BITMAP_NOT_BITMAP: return "the file is not a bitmap";
    case BITMAP_BAD_INFO_SIZE: return "the bitmap's information header has a wrong size";
    case BITMAP_BAD_PLANES: return "the bitmap has a wrong number of planes";
    case BITMAP_BAD_BIT_DEPTH: return "the bitmap is not of 1, 4 or 8 bits a pixel";
    case BITMAP_COMPRESSED: return "the bitmap is compressed";
    case BITMAP_BAD_DIMENSIONS: return "the bitmap's width or height is out of range";
    case BITMAP_TOO_MANY_COLOURS: return "the bitmap has more colours than its picture may hold";
    case BITMAP_TABLE_PAST_END: return "the bitmap's colour table runs past the end of the file";
    case BITMAP_PIXELS_PAST_END: return "the bitmap's pixels run past the end of the file";
    default: return "the bitmap is damaged";
    }
}

int bitmap_check_header(const unsigned char *bytes, size_t size, int max_colours, BitmapHeader *out)
{
    if (!bytes || size < (size_t)BITMAP_FILE_HEADER + BITMAP_INFO_HEADER)
        return BITMAP_FILE_SHORT;
    if (size > (size_t)BITMAP_FILE_MAX)
        return BITMAP_FILE_TOO_BIG;
    if (bytes[0] != 'B' || bytes[1] != 'M')
        return BITMAP_NOT_BITMAP;
    const unsigned char *info = bytes + BITMAP_FILE_HEADER;
    const uint32_t info_size = read32(info);
    // The subtraction cannot wrap, because size already covers both headers. Longer information
    // headers pass if they fit in the file.
    if (info_size < BITMAP_INFO_HEADER || (uint64_t)info_size > size - BITMAP_FILE_HEADER)
        return BITMAP_BAD_INFO_SIZE;
    if (read16(info + 12) != 1)
        return BITMAP_BAD_PLANES;
    const unsigned bits = read16(info + 14);
    if (bits != 1 && bits != 4 && bits != 8)
        return BITMAP_BAD_BIT_DEPTH;
    if (read32(info + 16) != 0)
        return BITMAP_COMPRESSED;
    // Widening to 64 bits lets a height of -2147483648 be negated without overflow.
    const int64_t w = (int32_t)read32(info + 4), h = (int32_t)read32(info + 8);
    const int64_t rows = h < 0 ? -h : h;
    if (w <= 0 || w > BITMAP_SIDE_MAX || rows == 0 || rows > BITMAP_SIDE_MAX)
        return BITMAP_BAD_DIMENSIONS;
    uint64_t colours = read32(info + 32);
    const uint64_t most = 1ull << bits;
    // Zero stands for the full table of the depth: 256 entries at 8 bits.
    if (colours == 0)
        colours = most;
    if (colours > most || colours > BITMAP_COLOURS_MAX || (int64_t)colours > max_colours)
        return BITMAP_TOO_MANY_COLOURS;
    const uint64_t table_offset = BITMAP_FILE_HEADER + (uint64_t)info_size;
    const uint64_t table_end = table_offset + 4 * colours;
    if (table_end > size)
        return BITMAP_TABLE_PAST_END;
    const uint64_t offset = read32(bytes + 10);
    // Rows are padded to 4 bytes: 10 pixels at 4 bits are 40 bits, (40 + 31) / 32 gives 2, so 8
    // bytes.
    const uint64_t stride = ((uint64_t)w * bits + 31) / 32 * 4;
    const uint64_t pixel_bytes = stride * (uint64_t)rows;
    // Testing offset > size first keeps size - offset from wrapping; pixels may not begin inside
    // the headers or colour table.
    if (offset < table_end || offset > size || pixel_bytes > size - offset)
        return BITMAP_PIXELS_PAST_END;
    if (out) {
        out->width = (int)w;
        out->height = (int)rows;
        out->top_down = h < 0;
        out->bit_count = (int)bits;
        out->info_size = info_size;
        out->colours = (uint32_t)colours;
        out->table_offset = (uint32_t)table_offset;
        out->pixel_offset = (uint32_t)offset;
        out->stride = (uint32_t)stride;
        out->pixel_bytes = (uint32_t)pixel_bytes;
    }
    return BITMAP_OK;
}

int deal_picture_table_entries(int slot, int asked, int problem, const char *book_code)
{
    int entries = 16;
    // Slots 0 and 1 get 256 entries for any problem but 1; slots 2 and 3 need asked to be 256.
    if (slot == 4 || slot == 5 || slot >= 1000)
        entries = 256;
    else if (slot >= 0 && slot <= 3 && (asked == 256 || (problem != 1 && slot <= 1)))
        entries = 256;
    // This must come last, as it overrides the choice above: slot 4 with problem 1 and code "vrxs"
    // drops from 256 to 16, while slot 5 keeps 256.
    if (slot != 5 && problem == 1 && book_code && (code_is(book_code, "WNDK") || code_is(book_code, "VRXS")))
        entries = 16;
    return entries;
}
