// The country list read from its text (window-free): entries, the final
// copy and its count, the "OTHER" index, the flag names handed to the
// loader, and the header check flag pictures must pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "paint/kit/paint_card_cells.h"
#include "settings/cfg_countries.h"

namespace {

struct Read {
    std::vector<std::string> names;
    std::vector<std::string> flags; // "index:name" as the loader was asked
};

void collect_flag(void *context, int index, const char *flag)
{
    static_cast<Read *>(context)->flags.push_back(std::to_string(index) + ":" + flag);
}

Read read_countries(const std::string &text)
{
    Read r;
    cfg_read_country_text(text.data(), text.size(), collect_flag, &r);
    for (int i = 0; i < g_cfg_country_count; i++)
        r.names.push_back(g_cfg_country_names[i]);
    return r;
}

using Names = std::vector<std::string>;

} // namespace

// Faults: the last line taken twice by the reading loop and then copied
// again (one entry too many); no copy at the end (the lists over count - 1
// lose the last country); a line starting with '|' or an empty line made an
// entry; "OTHER" compared with case, or taken from a later duplicate or the
// final copy; the flag names not handed on, or handed on with their line end.
TEST(CountryList, EntriesCopyOfTheLastAndOtherIndex)
{
    struct Case {
        const char *what;
        std::string text;
        Names names;
        int other;
        Names flags;
    } cases[] = {
        {"three lines", "A|a.bmp\nB|b.bmp\nC|c.bmp\n", {"A", "B", "C", "C"}, 0,
         {"0:a.bmp", "1:b.bmp", "2:c.bmp", "3:c.bmp"}},
        {"no line end after the last", "A|a.bmp\nB|b.bmp\nC|c.bmp", {"A", "B", "C", "C"}, 0,
         {"0:a.bmp", "1:b.bmp", "2:c.bmp", "3:c.bmp"}},
        {"CR LF lines", "A|a.bmp\r\nB|b.bmp\r\n", {"A", "B", "B"}, 0,
         {"0:a.bmp", "1:b.bmp", "2:b.bmp"}},
        {"duplicates, blank and bar lines, OTHER twice",
         "France|fr.bmp\nOther|o.bmp\nFrance|fr.bmp\n|x.bmp\n\nOTHER|o2.bmp\nJapan|jp.bmp\n",
         {"France", "Other", "France", "OTHER", "Japan", "Japan"}, 1,
         {"0:fr.bmp", "1:o.bmp", "2:fr.bmp", "3:o2.bmp", "4:jp.bmp", "5:jp.bmp"}},
        {"OTHER only on the last line: the first match, not the copy", "A|a.bmp\nOTHER|o.bmp\n",
         {"A", "OTHER", "OTHER"}, 1, {"0:a.bmp", "1:o.bmp", "2:o.bmp"}},
        {"no OTHER", "A|a.bmp\n", {"A", "A"}, 0, {"0:a.bmp", "1:a.bmp"}},
        {"a line without a bar: a country without a flag", "Lonely\nB|b.bmp\n",
         {"Lonely", "B", "B"}, 0, {"1:b.bmp", "2:b.bmp"}},
        {"empty file", "", {}, 0, {}},
        {"only blank and bar lines", "\n|a.bmp\n\r\n", {}, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_cfg_country_other = -7;
        Read r = read_countries(c.text);
        EXPECT_EQ(c.names, r.names);
        EXPECT_EQ((int)c.names.size(), g_cfg_country_count);
        EXPECT_EQ(c.other, g_cfg_country_other);
        EXPECT_EQ(c.flags, r.flags);
    }
}

// Faults: a name or flag name not cut (an overflow of the 30-byte entry);
// the rest of a line longer than 99 characters read as a line of its own
// (an extra country); a flag name that leaves the flags folder or names a
// device handed to the loader. The country itself stays in every case.
TEST(CountryList, LongLinesAreCutAndUnsafeFlagNamesAreNotLoaded)
{
    const std::string long_name(40, 'N');
    const std::string long_flag = std::string(22, 'f') + ".bmp";
    const std::string long_line = "Z|" + std::string(150, 'z') + "|Q|q.bmp";
    Read r = read_countries(long_name + "|n.bmp\nF|" + long_flag + "\n" + long_line + "\nB|b.bmp\n");
    EXPECT_EQ((Names{std::string(29, 'N'), "F", "Z", "B", "B"}), r.names);
    EXPECT_EQ((Names{"0:n.bmp", "1:" + std::string(20, 'f'), "2:" + std::string(20, 'z'),
                     "3:b.bmp", "4:b.bmp"}),
              r.flags);

    r = read_countries("A|..\\a.bmp\nB|c:b.bmp\nC|sub/c.bmp\nD|con.bmp\nE|nul\nF|f.bmp|g\n");
    EXPECT_EQ((Names{"A", "B", "C", "D", "E", "F", "F"}), r.names);
    EXPECT_TRUE(r.flags.empty());
}

// Faults: more than 199 lines written past the 200-entry table, or the
// final copy dropped when the table fills.
TEST(CountryList, AtMost199CountriesAndTheCopy)
{
    std::string text;
    for (int i = 0; i < 250; i++)
        text += "C" + std::to_string(i) + "|f" + std::to_string(i) + ".bmp\n";
    Read r = read_countries(text);
    ASSERT_EQ(CFG_COUNTRY_MAX, g_cfg_country_count);
    EXPECT_EQ("C198", r.names[198]);
    EXPECT_EQ("C198", r.names[199]);
    EXPECT_EQ("199:f198.bmp", r.flags.back());
    EXPECT_EQ(200u, r.flags.size());
}

namespace {

// A bitmap file of the given depth: header, colour table, zero pixels.
std::vector<unsigned char> bmp_file(int width, int height, int bits, uint32_t colours,
                                    uint32_t compression)
{
    uint32_t table = 4 * (colours ? colours : 1u << bits);
    int across = width < 0 ? -width : width;
    uint32_t stride = (uint32_t)((across * bits + 31) / 32 * 4);
    uint32_t pixels = stride * (uint32_t)(height < 0 ? -height : height);
    uint32_t offset = 14 + 40 + table;
    std::vector<unsigned char> b(offset + pixels, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; i++)
            b[at + i] = (unsigned char)(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, (uint32_t)b.size());
    put32(10, offset);
    put32(14, 40);
    put32(18, (uint32_t)width);
    put32(22, (uint32_t)height);
    b[26] = 1;
    b[28] = (unsigned char)bits;
    put32(30, compression);
    put32(46, colours);
    return b;
}

} // namespace

// Faults: the stride of a 4-bit row taken as one byte a pixel (a picture
// whose pixels end inside the file refused, or one cut short let through);
// more colours than the depth holds, packed pixels, a zero or negative
// width, or the wrong depth accepted; the size not reported.
TEST(FlagPicture, HeaderCheckOf16ColourPictures)
{
    int w = 0, h = 0;
    auto flag = bmp_file(33, 20, 4, 16, 0); // rows of 17 bytes padded to 20
    EXPECT_EQ(1, paint_check_bitmap_file(flag.data(), flag.size(), 4, 4096, &w, &h));
    EXPECT_EQ(33, w);
    EXPECT_EQ(20, h);
    auto top_down = bmp_file(32, -20, 4, 0, 0);
    EXPECT_EQ(1, paint_check_bitmap_file(top_down.data(), top_down.size(), 4, 4096, &w, &h));
    EXPECT_EQ(20, h);
    struct Case {
        const char *what;
        std::vector<unsigned char> bytes;
        int bits;
    } refused[] = {
        {"cut short by one byte", std::vector<unsigned char>(flag.begin(), flag.end() - 1), 4},
        {"17 colours in a 16-colour picture", bmp_file(32, 20, 4, 17, 0), 4},
        {"run-length packed", bmp_file(32, 20, 4, 16, 2), 4},
        {"an 8-bit picture asked as 4-bit", bmp_file(32, 20, 8, 0, 0), 4},
        {"a 4-bit picture asked as 8-bit", flag, 8},
        {"24 bits a pixel", bmp_file(32, 20, 24, 0, 0), 24},
        {"zero width", bmp_file(0, 20, 4, 16, 0), 4},
        {"negative width", bmp_file(-32, 20, 4, 16, 0), 4},
        {"wider than the limit", bmp_file(4097, 1, 4, 16, 0), 4},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(0, paint_check_bitmap_file(c.bytes.data(), c.bytes.size(), c.bits, 4096, &w, &h));
    }
}
