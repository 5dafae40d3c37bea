// The Windows BMP file layout of the screen capture, window-free: the pixel
// data size of a device-independent bitmap and the 14-byte file header in
// front of its 40-byte info header.
#pragma once

#include <cstddef>
#include <cstdint>

enum {
    TBL_BMP_FILE_HEADER_SIZE = 14,
    TBL_BMP_INFO_HEADER_SIZE = 40,
    TBL_BMP_PIXEL_OFFSET = TBL_BMP_FILE_HEADER_SIZE + TBL_BMP_INFO_HEADER_SIZE, // 54
};

// Bytes of pixel data of a width x height bitmap at bits per pixel: rows of
// ((width x bits + 31) / 32) x 4 bytes (each row padded to 4 bytes). A
// negative height (top-down rows) counts by its size. 0 for a width, bit
// count or height of 0 or less, or a size beyond 2^31 - 1 - 1078 (a file
// offset a BMP can hold, with the header and a full colour table).
uint32_t tbl_dib_image_size(int32_t width, int32_t height, int bits_per_pixel);

// Fills the file header: "BM", the file size 54 + 4 x colours + image size,
// two reserved zeros, and the pixel data's offset 54 + 4 x colours; all
// little-endian. False (out untouched) for more than 256 colours or a size
// that does not fit 32 bits.
bool tbl_bmp_file_header(uint8_t out[TBL_BMP_FILE_HEADER_SIZE], uint32_t image_size,
                         uint32_t colours_used);
