// Fuzz driver: arbitrary bytes as a picture file for the picture loader's
// header check; the first byte chooses the slot's table (16 or 256). A
// header taken must describe pixels inside the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "movie/bitmap_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const int entries = data[0] & 1 ? 256 : 16;
    // Copied to a buffer of exactly their length, so a read past it is seen.
    const std::vector<unsigned char> bytes(data + 1, data + size);
    BitmapHeader h;
    if (bitmap_check_header(bytes.data(), bytes.size(), entries, &h) != BITMAP_OK)
        return 0;
    if ((uint64_t)h.pixel_offset + h.pixel_bytes > bytes.size() || h.colours > (uint32_t)entries ||
        (uint64_t)h.table_offset + 4ull * h.colours > h.pixel_offset)
        abort();
    // Touch the table and the last pixel byte as the loader would.
    volatile unsigned char sum = bytes[h.table_offset] ^ bytes[h.pixel_offset + h.pixel_bytes - 1];
    (void)sum;
    return 0;
}
