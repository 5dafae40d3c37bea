// The picture loader's header check (window-free) on bitmap files built
// here field by field, and the colour-table size of each picture slot.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "movie/bitmap_header.h"

namespace {

void put32(std::vector<unsigned char> &b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        b[at + i] = (unsigned char)(v >> (8 * i));
}

void put16(std::vector<unsigned char> &b, size_t at, unsigned v)
{
    b[at] = (unsigned char)v;
    b[at + 1] = (unsigned char)(v >> 8);
}

// A whole bitmap file: width x height pixels of bits each, colours table
// entries (the file's biClrUsed; 0 writes a full table of 2^bits).
std::vector<unsigned char> bitmap(int width, int height, int bits, uint32_t colours)
{
    const uint32_t table = colours ? colours : 1u << bits;
    const uint32_t stride = ((uint32_t)width * bits + 31) / 32 * 4;
    const uint32_t rows = height < 0 ? -height : height;
    const uint32_t offset = 14 + 40 + 4 * table;
    std::vector<unsigned char> b(offset + stride * rows, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, (uint32_t)b.size());
    put32(b, 10, offset);
    put32(b, 14, 40);
    put32(b, 18, (uint32_t)width);
    put32(b, 22, (uint32_t)height);
    put16(b, 26, 1);
    put16(b, 28, (unsigned)bits);
    put32(b, 46, colours);
    return b;
}

} // namespace

// Catches: a good picture refused, or its size, table and pixel places read
// from the wrong fields (16-colour flag, 256-colour picture, top-down rows,
// a 1-bit picture with an odd width whose rows are padded to four bytes).
TEST(BitmapHeader, TakesGoodPicturesAndReadsTheirFields)
{
    struct Case { int w, h, bits; uint32_t colours; int max; uint32_t stride; int entries; };
    const Case cases[] = {
        {30, 20, 4, 16, 16, 16, 16},
        {30, 20, 4, 0, 16, 16, 16},
        {64, 48, 8, 256, 256, 64, 256},
        {10, -7, 8, 0, 256, 12, 256},
        {33, 5, 1, 2, 16, 8, 2},
        {9, 9, 8, 16, 16, 12, 16},   // an 8-bit picture of 16 colours fits a 16-entry slot
    };
    for (const Case &c : cases) {
        const std::vector<unsigned char> b = bitmap(c.w, c.h, c.bits, c.colours);
        BitmapHeader h;
        ASSERT_EQ(BITMAP_OK, bitmap_check_header(b.data(), b.size(), c.max, &h)) << c.w << "x" << c.h;
        EXPECT_EQ(c.w, h.width);
        EXPECT_EQ(c.h < 0 ? -c.h : c.h, h.height);
        EXPECT_EQ(c.h < 0, h.top_down);
        EXPECT_EQ(c.stride, h.stride);
        EXPECT_EQ((uint32_t)c.entries, h.colours);
        EXPECT_EQ(54u, h.table_offset);
        EXPECT_EQ(54u + 4u * c.entries, h.pixel_offset);
        EXPECT_EQ(c.stride * (uint32_t)h.height, h.pixel_bytes);
    }
}

// Catches: a header field out of range let through (and then read from or
// used to size a buffer): each field broken alone on a good 16-colour file.
TEST(BitmapHeader, RefusesEachFieldOutOfRange)
{
    struct Case { const char *what; size_t at; int width; uint32_t value; int fault; };
    const Case cases[] = {
        {"mark", 0, 2, 'X' | 'M' << 8, BITMAP_NOT_BITMAP},
        {"info size 12 (an old header)", 14, 4, 12, BITMAP_BAD_INFO_SIZE},
        {"info size past the file", 14, 4, 100000, BITMAP_BAD_INFO_SIZE},
        {"planes 0", 26, 2, 0, BITMAP_BAD_PLANES},
        {"planes 2", 26, 2, 2, BITMAP_BAD_PLANES},
        {"24 bits", 28, 2, 24, BITMAP_BAD_BIT_DEPTH},
        {"0 bits", 28, 2, 0, BITMAP_BAD_BIT_DEPTH},
        {"run-length compression", 30, 4, 2, BITMAP_COMPRESSED},
        {"bit fields", 30, 4, 3, BITMAP_COMPRESSED},
        {"width 0", 18, 4, 0, BITMAP_BAD_DIMENSIONS},
        {"negative width", 18, 4, (uint32_t)-30, BITMAP_BAD_DIMENSIONS},
        {"height 0", 22, 4, 0, BITMAP_BAD_DIMENSIONS},
        {"width over the largest side", 18, 4, 4097, BITMAP_BAD_DIMENSIONS},
        {"height of the lowest int", 22, 4, 0x80000000u, BITMAP_BAD_DIMENSIONS},
        {"17 colours in 4 bits", 46, 4, 17, BITMAP_TOO_MANY_COLOURS},
        {"colour count near 2^32", 46, 4, 0xFFFFFFFFu, BITMAP_TOO_MANY_COLOURS},
        {"pixels inside the colour table", 10, 4, 60, BITMAP_PIXELS_PAST_END},
        {"pixels after the end", 10, 4, 0x7FFFFFF0u, BITMAP_PIXELS_PAST_END},
        {"pixel offset near 2^32", 10, 4, 0xFFFFFFFFu, BITMAP_PIXELS_PAST_END},
    };
    for (const Case &c : cases) {
        std::vector<unsigned char> b = bitmap(30, 20, 4, 16);
        if (c.width == 2)
            put16(b, c.at, c.value);
        else
            put32(b, c.at, c.value);
        EXPECT_EQ(c.fault, bitmap_check_header(b.data(), b.size(), 16, nullptr)) << c.what;
    }
}

// Catches: sizes computed in 32 bits that wrap (a huge height times the row
// stride coming out small), and a colour table or pixels read past the end of
// a file cut short.
TEST(BitmapHeader, RefusesDataPastTheEndAndHugeSizes)
{
    const std::vector<unsigned char> good = bitmap(30, 20, 8, 256);
    BitmapHeader h;
    ASSERT_EQ(BITMAP_OK, bitmap_check_header(good.data(), good.size(), 256, &h));
    // One byte short of the pixels, cut inside the table, cut inside the header.
    EXPECT_EQ(BITMAP_PIXELS_PAST_END, bitmap_check_header(good.data(), good.size() - 1, 256, nullptr));
    EXPECT_EQ(BITMAP_TABLE_PAST_END, bitmap_check_header(good.data(), 54 + 4 * 100, 256, nullptr));
    EXPECT_EQ(BITMAP_FILE_SHORT, bitmap_check_header(good.data(), 53, 256, nullptr));
    EXPECT_EQ(BITMAP_FILE_SHORT, bitmap_check_header(nullptr, 0, 256, nullptr));
    // A width and height within the sides but whose pixels the file lacks:
    // 4096 x 4096 in 8 bits is 16 MiB, the file holds 1.6 KiB.
    std::vector<unsigned char> huge = good;
    put32(huge, 18, 4096);
    put32(huge, 22, (uint32_t)-4096);
    EXPECT_EQ(BITMAP_PIXELS_PAST_END, bitmap_check_header(huge.data(), huge.size(), 256, nullptr));
    // Widths and heights that would wrap a 32-bit stride x rows.
    put32(huge, 18, 0x40000001u);
    put32(huge, 22, 0x40000001u);
    EXPECT_EQ(BITMAP_BAD_DIMENSIONS, bitmap_check_header(huge.data(), huge.size(), 256, nullptr));
    // A file over the largest picture is refused before its fields are read.
    std::vector<unsigned char> big = good;
    big.resize((size_t)BITMAP_FILE_MAX + 1, 0);
    EXPECT_EQ(BITMAP_FILE_TOO_BIG, bitmap_check_header(big.data(), big.size(), 256, nullptr));
}

// Catches: a picture of more colours than its slot's table taken (it would
// be drawn with a table cut short), or a colour count over 256 taken in a
// 256-entry slot.
TEST(BitmapHeader, ColourCountBoundBySlotTable)
{
    const std::vector<unsigned char> full = bitmap(8, 8, 8, 0);
    EXPECT_EQ(BITMAP_TOO_MANY_COLOURS, bitmap_check_header(full.data(), full.size(), 16, nullptr));
    EXPECT_EQ(BITMAP_OK, bitmap_check_header(full.data(), full.size(), 256, nullptr));
    std::vector<unsigned char> over = full;
    put32(over, 46, 257);
    EXPECT_EQ(BITMAP_TOO_MANY_COLOURS, bitmap_check_header(over.data(), over.size(), 256, nullptr));
    // A colour count that fits the bit depth but whose table the file lacks.
    std::vector<unsigned char> small = bitmap(2, 2, 8, 2);
    put32(small, 46, 200);
    EXPECT_EQ(BITMAP_TABLE_PAST_END, bitmap_check_header(small.data(), small.size(), 256, nullptr));
}

// Catches: a slot given the wrong table size: 16 for flags, 256 for server,
// bs and book-set pictures, slots 0-3 by the asked size and the problem
// state, and the two book codes forcing 16 everywhere but the decks.
TEST(BitmapHeader, SlotTableSizes)
{
    struct Case { int slot, asked, problem; const char *code; int entries; };
    const Case cases[] = {
        {0, 0, 0, "", 256},    {1, 0, 0, "", 256},    {0, 0, 1, "", 16},     {1, 0, 1, "", 16},
        {0, 256, 1, "", 256},  {2, 0, 0, "", 16},     {3, 0, 0, "", 16},     {2, 256, 0, "", 256},
        {4, 0, 1, "", 256},    {5, 0, 0, "", 256},    {150, 256, 0, "", 16}, {999, 0, 0, "", 16},
        {1000, 0, 0, "", 256}, {2003, 0, 1, "", 256}, {10000, 0, 0, "", 256}, {10003, 0, 1, "", 256},
        {2003, 0, 1, "wndk01", 16}, {10001, 0, 1, "VRXS", 16}, {0, 256, 1, "Wndk", 16},
        {5, 0, 1, "WNDK", 256},     {2003, 0, 0, "WNDK", 256}, {2003, 0, 1, "WND", 256},
        {2003, 0, 1, "ABCD", 256},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.entries, deal_picture_table_entries(c.slot, c.asked, c.problem, c.code))
            << "slot " << c.slot << " asked " << c.asked << " problem " << c.problem << " " << c.code;
}
