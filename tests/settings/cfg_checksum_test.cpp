// The convention files' checksum. Catches: a checksum other than the
// standard CRC-32, a NUL byte counted, a long line's pieces lost or counted
// twice, and a missing or empty file taken for anything but 0.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <string>

#include "settings/cfg_checksum.h"

namespace {

std::string written(const char *name, const std::string &bytes)
{
    FILE *f = std::fopen(name, "wb");
    if (f) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    return name;
}

} // namespace

TEST(FileChecksum, TheCrc32OfTheFileAndZeroForNone)
{
    // The check value of the CRC-32 of ISO 3309 / ITU-T V.42.
    EXPECT_EQ(0xCBF43926u, cfg_file_checksum(written("checksum_digits.txt", "123456789").c_str()));
    // Lines, and a line longer than a piece: the whole file's CRC-32 still.
    const std::string lines = "^CARD=2/1\r\n^NT=15-17\r\n" + std::string(2500, 'x') + "\n^END\n";
    const uint32_t whole = (uint32_t)crc32(0L, reinterpret_cast<const Bytef *>(lines.data()), (uInt)lines.size());
    EXPECT_EQ(whole, cfg_file_checksum(written("checksum_lines.txt", lines).c_str()));
    EXPECT_EQ(0u, cfg_file_checksum(written("checksum_empty.txt", "").c_str()));
    EXPECT_EQ(0u, cfg_file_checksum("checksum_no_such_file.txt"));
    EXPECT_EQ(0u, cfg_file_checksum(""));
    EXPECT_EQ(0u, cfg_file_checksum(nullptr));
}

TEST(FileChecksum, AByteAfterANulInItsLineIsNotCounted)
{
    // "1234" NUL "junk" LF "56789": the pieces "1234" and "56789" count.
    const uint32_t with_nul = cfg_file_checksum(written("checksum_nul.txt", std::string("1234\0junk\n56789", 15)).c_str());
    const uint32_t without = cfg_file_checksum(written("checksum_nul_gone.txt", "123456789").c_str());
    EXPECT_EQ(without, with_nul);
}
