// The CRC-32 of a text file. See cfg_checksum.h.
#include "settings/cfg_checksum.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>

uint32_t cfg_file_checksum(const char *path)
{
    if (!path || !path[0])
        return 0;
    FILE *f = std::fopen(path, "rb");
    if (!f)
        return 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    char piece[998];
    size_t used = 0;
    int c;
    // A piece ends after a line feed or when it is full.
    const auto add_piece = [&] {
        const void *nul = std::memchr(piece, 0, used);
        const size_t counted = nul ? (size_t)((const char *)nul - piece) : used;
        crc = crc32(crc, reinterpret_cast<const Bytef *>(piece), (uInt)counted);
        used = 0;
    };
    while ((c = std::fgetc(f)) != EOF) {
        piece[used++] = (char)c;
        if (c == '\n' || used == sizeof piece)
            add_piece();
    }
    if (used)
        add_piece();
    std::fclose(f);
    return (uint32_t)crc;
}
