// zlib as linked into the client: a round trip through compress/uncompress
// and the standard CRC-32 check value.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

TEST(Zlib, RoundTripAndCrc)
{
    std::string text;
    for (int i = 0; i < 200; i++)
        text += "pc|SA|pc|S2|mb|1N|";
    std::vector<Bytef> packed(compressBound((uLong)text.size()));
    uLongf packed_len = (uLongf)packed.size();
    ASSERT_EQ(compress(packed.data(), &packed_len, (const Bytef *)text.data(), (uLong)text.size()), Z_OK);
    EXPECT_LT(packed_len, text.size());

    std::vector<Bytef> out(64000);
    uLongf out_len = (uLongf)out.size();
    ASSERT_EQ(uncompress(out.data(), &out_len, packed.data(), packed_len), Z_OK);
    EXPECT_EQ(std::string((const char *)out.data(), out_len), text);

    EXPECT_EQ(crc32(0, (const Bytef *)"123456789", 9), 0xCBF43926u);
}
