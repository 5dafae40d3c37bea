// Picture files the tests make themselves: an uncompressed 8-bit bitmap
// file of one colour, as a deal file's picture is delivered, and damaged
// forms of it.
#pragma once

#include <cstdint>
#include <string>

#include <windows.h>

// The bytes of a width x height 8-bit bitmap file (rows bottom-up, a colour
// table of two entries) whose every pixel has colour.
inline std::string test_bitmap_file(int width, int height, COLORREF colour)
{
    const uint32_t stride = ((uint32_t)width + 3) / 4 * 4;
    const uint32_t table = 2 * 4, offset = 14 + 40 + table, size = offset + stride * (uint32_t)height;
    std::string b(size, '\0');
    auto put16 = [&](size_t at, uint32_t v) {
        b[at] = (char)(v & 0xff);
        b[at + 1] = (char)((v >> 8) & 0xff);
    };
    auto put32 = [&](size_t at, uint32_t v) {
        put16(at, v & 0xffff);
        put16(at + 2, v >> 16);
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, size);
    put32(10, offset);
    put32(14, 40);
    put32(18, (uint32_t)width);
    put32(22, (uint32_t)height);
    put16(26, 1);
    put16(28, 8);
    put32(34, stride * (uint32_t)height);
    put32(46, 2); // colours used
    // Entry 0 the picture's colour (blue, green, red, 0), entry 1 black.
    b[54] = (char)GetBValue(colour);
    b[55] = (char)GetGValue(colour);
    b[56] = (char)GetRValue(colour);
    return b; // every pixel is index 0
}

// The bytes of a width x height 16-colour bitmap file as the flag pictures
// are made: colour table entry 1 is top, entry 2 bottom; the upper half of
// the rows takes entry 1 and the lower half entry 2 (every row entry 1 when
// the two are the same). compression goes into the header as it is, so that
// a test can offer a form the loader refuses.
inline std::string test_flag_bitmap_file(int width, int height, COLORREF top, COLORREF bottom,
                                         uint32_t compression = 0)
{
    const int stride = (width * 4 + 31) / 32 * 4;
    std::string b(14 + 40 + 64 + (size_t)stride * (size_t)height, '\0');
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; i++)
            b[at + i] = (char)(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, (uint32_t)b.size());
    put32(10, 14 + 40 + 64);
    put32(14, 40);
    put32(18, (uint32_t)width);
    put32(22, (uint32_t)height);
    b[26] = 1;
    b[28] = 4;
    put32(30, compression);
    put32(46, 16);
    const COLORREF colours[2] = {top, bottom};
    for (int i = 0; i < 2; i++) {
        const size_t entry = 14 + 40 + 4 * (i + 1);
        b[entry] = (char)GetBValue(colours[i]);
        b[entry + 1] = (char)GetGValue(colours[i]);
        b[entry + 2] = (char)GetRValue(colours[i]);
    }
    // Rows run from the bottom up: the lower half takes entry 2.
    for (int row = 0; row < height; row++)
        for (int i = 0; i < stride; i++)
            b[14 + 40 + 64 + (size_t)row * stride + i] = row < height / 2 && top != bottom ? 0x22 : 0x11;
    return b;
}
