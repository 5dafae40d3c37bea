// The screen capture's BMP layout without windows (see tbl_bmp.h).
#include "table/tbl_bmp.h"

namespace {

// Room is kept for the 54 header bytes and 256 four-byte colour entries, so pixel offset plus
// image size never passes 0x7FFFFFFF.
constexpr uint64_t k_max_image = 0x7FFFFFFFull - TBL_BMP_PIXEL_OFFSET - 4 * 256;

// Writing byte by byte gives little-endian output on any host and needs no alignment: the file
// size goes to out + 2.
void put32(uint8_t *p, uint32_t v)
{
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 16);
    p[3] = (uint8_t)(v >> 24);
}

} // namespace

uint32_t tbl_dib_image_size(int32_t width, int32_t height, int bits_per_pixel)
{
    if (width <= 0 || bits_per_pixel <= 0 || bits_per_pixel > 64 || height == 0 ||
        height == INT32_MIN)
        return 0;
    const uint64_t rows = (uint64_t)(height < 0 ? -(int64_t)height : height);
    // Rounds the row up to whole 32-bit units: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 = 3
    // units, 12 bytes.
    const uint64_t stride = ((uint64_t)width * (uint64_t)bits_per_pixel + 31) / 32 * 4;
    const uint64_t size = rows * stride;
    return size > k_max_image ? 0 : (uint32_t)size;
}

bool tbl_bmp_file_header(uint8_t out[TBL_BMP_FILE_HEADER_SIZE], uint32_t image_size,
                         uint32_t colours_used)
{
    if (colours_used > 256)
        return false;
    const uint64_t offset = TBL_BMP_PIXEL_OFFSET + 4ull * colours_used;
    const uint64_t file_size = offset + image_size;
    if (file_size > 0xFFFFFFFFull)
        return false;
    out[0] = 0x42; // 'B'
    out[1] = 0x4D; // 'M'
    put32(out + 2, (uint32_t)file_size);
    put32(out + 6, 0); // two reserved 16-bit fields
    put32(out + 10, (uint32_t)offset);
    return true;
}
