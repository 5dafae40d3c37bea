// The capture file's BMP layout (window-free): pixel data sizes with their
// row padding, and the 14-byte file header byte for byte.
#include <gtest/gtest.h>

#include <cstdint>

#include "table/tbl_bmp.h"

namespace {

// Catches: rows not padded to 4 bytes, padding added to rows that need
// none, the bit count ignored, top-down heights counted as negative, and
// sizes that overflow 32 bits or a BMP offset taken as valid.
TEST(TblBmp, ImageSizeIsRowsOfPaddedStrides)
{
    struct Case {
        int32_t width, height;
        int bits;
        uint32_t expected;
    } cases[] = {
        {101, 3, 16, 3 * 204},     // 202 bytes a row, 2 bytes of padding
        {100, 3, 16, 3 * 200},     // 200 bytes: no padding
        {1, 1, 24, 4},             // 3 bytes padded to 4
        {3, 2, 24, 2 * 12},        // 9 bytes padded to 12
        {800, 600, 32, 1920000},   // 32 bits never pad
        {1, 5, 1, 5 * 4},          // one bit still takes a 4-byte row
        {33, 1, 1, 8},             // 33 bits: two 32-bit words
        {101, -3, 16, 3 * 204},    // top-down rows count by their number
        {0, 10, 16, 0},
        {-5, 10, 16, 0},
        {10, 0, 16, 0},
        {10, 10, 0, 0},
        {100000, 100000, 32, 0},   // 40 GB: beyond any BMP
        {65536, 65536, 32, 0},     // exactly 2^34: wraps to 0 in 32 bits
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << "@" << c.bits);
        EXPECT_EQ(c.expected, tbl_dib_image_size(c.width, c.height, c.bits));
    }
}

// Catches: a wrong signature, a file size without the headers or the colour
// table, a pixel offset other than 54 with no colour table, non-zero
// reserved fields, or big-endian fields.
TEST(TblBmp, FileHeaderFields)
{
    uint8_t h[TBL_BMP_FILE_HEADER_SIZE];
    ASSERT_TRUE(tbl_bmp_file_header(h, 612, 0));
    const uint8_t expected[14] = {0x42, 0x4D, 0x9A, 0x02, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0};
    for (int i = 0; i < 14; i++)
        EXPECT_EQ(expected[i], h[i]) << "byte " << i;

    ASSERT_TRUE(tbl_bmp_file_header(h, 0x01020304, 256)); // 54 + 1024 = 1078 = 0x436
    const uint32_t size = h[2] | h[3] << 8 | h[4] << 16 | (uint32_t)h[5] << 24;
    const uint32_t offset = h[10] | h[11] << 8 | h[12] << 16 | (uint32_t)h[13] << 24;
    EXPECT_EQ(0x01020304u + 1078u, size);
    EXPECT_EQ(1078u, offset);
}

// Catches: a colour table larger than the info header can describe, or a
// file size that wraps past 4 GB, written as if valid.
TEST(TblBmp, FileHeaderRefusesWhatCannotBeDescribed)
{
    uint8_t h[TBL_BMP_FILE_HEADER_SIZE] = {};
    EXPECT_FALSE(tbl_bmp_file_header(h, 10, 257));
    EXPECT_FALSE(tbl_bmp_file_header(h, 0xFFFFFFF0u, 0));
    EXPECT_EQ(0, h[0]) << "nothing written on refusal";
}

} // namespace
