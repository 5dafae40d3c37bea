// The training product's deal lists and play-line files as bytes: keys and
// list texts of series extensions, the level's INDEX, the three sort orders,
// the cap of the list, the user id, the 58-byte play line and "HTYPES.".
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "movie/deal_play_line_bytes.h"
#include "trainer/trainer_deal_list.h"

namespace {

std::string offset_bytes(long offset)
{
    return std::string(1, (char)(offset / 10000)) + (char)(offset / 100 % 100) + (char)(offset % 100);
}

std::vector<unsigned char> bytes_of(const std::string &s) { return std::vector<unsigned char>(s.begin(), s.end()); }

std::vector<TrainerDealSource> folder(std::initializer_list<const char *> names)
{
    std::vector<TrainerDealSource> out;
    for (const char *n : names)
        out.push_back(TrainerDealSource{n, -1});
    return out;
}

std::vector<std::string> texts(const TrainerDealList &list)
{
    std::vector<std::string> out;
    for (const TrainerDealEntry &e : list.entries)
        out.push_back(e.text);
    return out;
}

const char kTypes[3][6] = {"SQZ", "ENDPL", "SAFE"};

} // namespace

// Catches: a key or list text that does not follow the series table (the
// A and B forms, series M as 0, two digits); the way back from a list text
// giving another extension than the one the text came from.
TEST(TrainerDealKeys, SeriesExtensionsGiveKeysTextsAndTheWayBack)
{
    const struct {
        const char *ext;
        int key;
        const char *text;
        const char *back;
    } cases[] = {
        {"C7", 3007, "C-7", "C7"},   {"C12", 3012, "C-12", "C12"}, {"CA5", 3105, "C-105", "CA5"},
        {"CB5", 3115, "C-115", "CB5"}, {"M3", 3, "M-3", "M3"},     {"m3", 3, "M-3", "M3"},
        {"A1", 1001, "A-1", "A1"},   {"C05", 3005, "C-5", "C5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ext);
        EXPECT_EQ(c.key, trainer_deal_key(c.ext));
        char text[12];
        trainer_deal_list_text(c.key, text, sizeof text);
        EXPECT_STREQ(c.text, text);
        EXPECT_EQ(c.back, trainer_deal_extension_of_text(text));
    }
    // Not series extensions: LIN, nothing, a letter alone, three digits,
    // a digit first.
    for (const char *ext : {"LIN", "lin", "", "C", "C123", "7C", "CA", "CC5"})
        EXPECT_EQ(-1, trainer_deal_key(ext)) << ext;
}

// Catches: the name order not by series and number (M first, C-12 before
// C-105); a LIN file or a name without a series extension listed; the
// leading-zero deal losing its real file name (it would not open).
TEST(TrainerDealList, FolderSortedByNameKeepsEachRealFileName)
{
    const TrainerDealList list = trainer_make_deal_list(
        folder({"SQZ1.CA5", "ENDPL1.C12", "demo.lin", "SAFE1.M3", "SQZ2.C7", "README", "X.LIN.C4", "SAFE2.C05"}),
        TRAINER_SORT_BY_NAME, nullptr, kTypes, 2);
    EXPECT_EQ((std::vector<std::string>{"M-3", "C-5", "C-7", "C-12", "C-105"}), texts(list));
    EXPECT_EQ("SAFE2.C05", list.entries[1].file);
    EXPECT_EQ(3005, list.entries[1].key);
    for (const TrainerDealEntry &e : list.entries)
        EXPECT_EQ(3, e.status) << e.file;
}

// Catches: statuses not taken per base name; the result order not unplayed,
// incorrect, incomplete, correct with each group by key; the hand-type order
// not by type number, or a deal of no known type still listed.
TEST(TrainerDealList, ResultAndHandTypeOrders)
{
    const auto names = folder({"SQZ1.C1", "ENDPL1.C2", "SAFE1.C3", "SQZ2.C4", "OTHER1.C5", "ENDPL2.C6"});
    const std::map<std::string, int> status = {{"SQZ1", 1}, {"ENDPL1", 0}, {"SAFE1", 2}, {"ENDPL2", 0}};
    auto status_of = [&](const std::string &base) {
        auto it = status.find(base);
        return it == status.end() ? 3 : it->second;
    };
    const TrainerDealList by_result = trainer_make_deal_list(names, TRAINER_SORT_BY_RESULT, status_of, kTypes, 2);
    EXPECT_EQ((std::vector<std::string>{"C-4", "C-5", "C-2", "C-6", "C-3", "C-1"}), texts(by_result));
    EXPECT_EQ(3, by_result.entries[0].status);
    EXPECT_EQ(0, by_result.entries[2].status);
    EXPECT_EQ(2, by_result.entries[4].status);
    EXPECT_EQ(1, by_result.entries[5].status);
    // The keys carry no group addition once sorted.
    EXPECT_EQ(3004, by_result.entries[0].key);

    const TrainerDealList by_type = trainer_make_deal_list(names, TRAINER_SORT_BY_HAND_TYPE, status_of, kTypes, 2);
    EXPECT_EQ((std::vector<std::string>{"C-1", "C-4", "C-2", "C-6", "C-3"}), texts(by_type));
    EXPECT_EQ(0, by_type.entries[0].group);
    EXPECT_EQ(1, by_type.entries[2].group);
    EXPECT_EQ(2, by_type.entries[4].group);
}

// Catches: a folder of more deals than the list holds overrunning the
// book's 501 chapter entries, or not telling how many it found.
TEST(TrainerDealList, MoreThan501DealsKeepTheFirst501AndCountAll)
{
    std::vector<TrainerDealSource> names;
    for (int series = 0; series < 7; series++)
        for (int n = 1; n <= 99; n++)
            names.push_back(TrainerDealSource{"D" + std::to_string(n) + "." + (char)('A' + series) + std::to_string(n), -1});
    const TrainerDealList list = trainer_make_deal_list(names, TRAINER_SORT_BY_NAME, nullptr, kTypes, 2);
    EXPECT_EQ(693, list.found);
    ASSERT_EQ(501u, list.entries.size());
    EXPECT_EQ(1001, list.entries.front().key);
    EXPECT_EQ(6006, list.entries.back().key);   // A-1..E-99 (495), then F-1..F-6
}

// Catches: positions not read as p1 x 10000 + p2 x 100 + p3; the list not
// ended by a name byte of 128 or more; a cut record, an endless name or a
// name that would leave the folder taken as a deal (the records before the
// fault are kept).
TEST(TrainerDealIndex, RecordsPositionsAndBoundedFaults)
{
    std::string index = std::string("SQZ1.C7") + '\0' + offset_bytes(0) + "SAFE1.M3" + '\0' + offset_bytes(12345);
    std::vector<TrainerDealSource> out;
    auto b = bytes_of(index + "\x80" + "JUNK.C1" + '\0' + offset_bytes(1));
    EXPECT_EQ(TRAINER_INDEX_OK, trainer_parse_deal_index(b.data(), b.size(), &out));
    ASSERT_EQ(2u, out.size());
    EXPECT_EQ("SAFE1.M3", out[1].name);
    EXPECT_EQ(12345, out[1].pos);

    const struct {
        std::string tail;
        int fault;
    } faults[] = {
        {std::string("CUT.C1") + '\0' + "\x01", TRAINER_INDEX_TRUNCATED},
        {"NONUL.C1", TRAINER_INDEX_TRUNCATED},
        {std::string("ABCDEFGHIJKLMNOP.C1") + '\0' + offset_bytes(1), TRAINER_INDEX_NAME_LONG},
        {std::string("..\\X.C1") + '\0' + offset_bytes(1), TRAINER_INDEX_BAD_NAME},
        {std::string("CON.C1") + '\0' + offset_bytes(1), TRAINER_INDEX_BAD_NAME},
    };
    for (const auto &f : faults) {
        SCOPED_TRACE(f.tail);
        out.clear();
        b = bytes_of(index + f.tail);
        EXPECT_EQ(f.fault, trainer_parse_deal_index(b.data(), b.size(), &out));
        EXPECT_EQ(2u, out.size());
    }
}

// Catches: a user id that could leave the LINES folder or make a device
// name accepted ("..", a slash, four characters, a blank).
TEST(TrainerUserId, OnlyOneToThreeLettersOrDigits)
{
    for (const char *ok : {"ZQJ", "a1", "7"})
        EXPECT_TRUE(trainer_user_id_ok(ok)) << ok;
    for (const char *bad : {"", "..", ".", "A/B", "A\\", "ABCD", "A B", "A.", "\xe9"})
        EXPECT_FALSE(trainer_user_id_ok(bad)) << bad;
}

// Catches: a play line not exactly 58 bytes; the wrong result byte (failed
// must win over made); cards after the current one written; a card that is
// no card written as one; reading back other cards than were written.
TEST(TrainerPlayLine, WriteAndReadBackRoundTrip)
{
    int cards[53] = {};
    cards[1] = 4 * 20 + 13;   // club king
    cards[2] = 4 * 20 + 2;
    unsigned char out[PLAY_LINE_FILE_SIZE];
    static_assert(sizeof out == 58, "a play line is 58 bytes");
    deal_build_play_line(0, 0, cards, 2, out);
    EXPECT_EQ(32, out[0]);
    EXPECT_EQ((std::vector<unsigned char>{30, 30, 20, 30, 30}), std::vector<unsigned char>(out + 1, out + 6));
    EXPECT_EQ(4 * 20 + 13 + 30, out[6]);
    EXPECT_EQ(4 * 20 + 2 + 30, out[7]);
    for (int i = 8; i < 58; i++)
        EXPECT_EQ(30, out[i]) << i;
    int back[53] = {};
    EXPECT_EQ(2, deal_parse_play_line(out, sizeof out, back));
    EXPECT_EQ(cards[1], back[1]);
    EXPECT_EQ(cards[2], back[2]);
    EXPECT_EQ(0, back[3]);
    EXPECT_EQ(2, deal_play_line_status(out, sizeof out));

    // A whole deal: no byte 30 among the card bytes; failed wins over made.
    int all[53] = {};
    for (int i = 1; i <= 52; i++)
        all[i] = ((i - 1) / 13 + 1) * 20 + (i - 1) % 13 + 2;
    deal_build_play_line(1, 1, all, 52, out);
    EXPECT_EQ(30, out[0]);
    for (int i = 6; i < 58; i++)
        EXPECT_NE(30, out[i]) << i;
    deal_build_play_line(0, 1, all, 60, out);
    EXPECT_EQ(31, out[0]);
    EXPECT_EQ(52, deal_parse_play_line(out, sizeof out, back));
    EXPECT_EQ(all[52], back[52]);
}

// Catches: a damaged play line replayed past its damage (a repeated card or
// no card ends the line), a short file read past its end, a bad result byte
// taken as a status.
TEST(TrainerPlayLine, DamagedLinesAreReadSafely)
{
    unsigned char bytes[PLAY_LINE_FILE_SIZE];
    int cards[53] = {};
    cards[1] = 33;
    cards[2] = 34;
    deal_build_play_line(0, 1, cards, 2, bytes);
    bytes[8] = 33 + 30;   // the first card again
    bytes[9] = 35 + 30;
    int back[53] = {};
    EXPECT_EQ(2, deal_parse_play_line(bytes, sizeof bytes, back));
    EXPECT_EQ(2, deal_parse_play_line(bytes, 8, back));
    EXPECT_EQ(0, back[3]);
    EXPECT_EQ(1, deal_parse_play_line(bytes, 7, back));
    EXPECT_EQ(0, deal_parse_play_line(bytes, 0, back));
    const unsigned char bad = 99;
    EXPECT_EQ(3, deal_play_line_status(&bad, 1));
    EXPECT_EQ(3, deal_play_line_status(bytes, 0));
    // Nothing is kept before the second card of the deal is played.
    EXPECT_FALSE(deal_play_line_worth_writing(1, 1));
    EXPECT_FALSE(deal_play_line_worth_writing(1, 2));
    EXPECT_TRUE(deal_play_line_worth_writing(1, 3));
    EXPECT_TRUE(deal_play_line_worth_writing(2, 1));
}

// Catches: Ctrl-Z after the last line counted as a type, or ending the
// list early; codes and titles not cut to their sizes; a file ending inside
// a code taken as a type.
TEST(TrainerHandTypes, LinesCtrlZAndBounds)
{
    char codes[HAND_TYPES_MAX][HAND_TYPE_CODE_SIZE];
    char titles[HAND_TYPES_MAX][HAND_TYPE_TITLE_SIZE];
    const std::string text = "SQZ,Squeezes\r\nENDPL,End plays\r\nSAFE,Safety plays\r\n\x1a";
    auto b = bytes_of(text);
    EXPECT_EQ(2, deal_parse_hand_types(b.data(), b.size(), codes, titles));
    EXPECT_STREQ("ENDPL", codes[1]);
    EXPECT_STREQ("Safety plays", titles[2]);
    b = bytes_of("SQZ,Squeezes\r\nLONGCODE," + std::string(80, 'x') + "\r\nCUT");
    EXPECT_EQ(1, deal_parse_hand_types(b.data(), b.size(), codes, titles));
    EXPECT_STREQ("LONGC", codes[1]);
    EXPECT_EQ(49u, strlen(titles[1]));
    b = bytes_of("LAST,No line end");
    EXPECT_EQ(0, deal_parse_hand_types(b.data(), b.size(), codes, titles));
    EXPECT_STREQ("No line end", titles[0]);
    EXPECT_EQ(-1, deal_parse_hand_types(b.data(), 0, codes, titles));
    std::string many;
    for (int i = 0; i < 60; i++)
        many += "T" + std::to_string(i) + ",Title\r\n";
    b = bytes_of(many);
    EXPECT_EQ(49, deal_parse_hand_types(b.data(), b.size(), codes, titles));
}
