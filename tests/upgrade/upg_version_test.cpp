// The version text, the offer's fields, the sub-code answers, the request
// messages and the caption's progress text, without windows.
#include <gtest/gtest.h>

#include <string>

#include "core/lang_table.h"
#include "core/upg_version.h"

namespace {

TEST(UpgVersion, VersionTextIsCutAfterTheSecondDotThenTheRobotVersion)
{
    // Catches a cut at the wrong dot, a robot version dropped, and a text
    // of 128 characters or more taken instead of refused.
    upg_set_version_parts();
    EXPECT_STREQ("5.2.0", g_upg_client_version);
    const std::string long_version = "5.2." + std::string(123, '1'); // 127 characters
    struct Case {
        std::string version, robot, expected;
    } cases[] = {
        {"5.2.0", "41", "5.2.41"},
        {"5.2.0", "", "5.2."},
        {"5.2", "7", "5.27"},
        {"12.34.56.78", "9", "12.34.9"},
        {long_version, "3", long_version.substr(0, 4) + "3"},
        {long_version + "1", "3", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(c.expected, upg_compose_version_text(c.version.c_str(), c.robot.c_str()));
    }
    // The robot engine's value is read into 500 bytes at most.
    EXPECT_EQ(4u + UPG_ROBOT_VERSION_SIZE - 1,
              upg_compose_version_text("5.2.0", std::string(900, '4').c_str()).size());
}

TEST(UpgVersion, OfferSplitsIntoAtMostSixFields)
{
    // Catches a missing last field, a lost empty field, and reading past
    // the given length.
    struct Case {
        std::string text;
        size_t length;
        std::vector<std::string> fields;
    } cases[] = {
        {"5,3,0,key,123,4567", 18, {"5", "3", "0", "key", "123", "4567"}},
        {"5,3,0,key,123", 13, {"5", "3", "0", "key", "123"}},
        {"5,,0", 4, {"5", "", "0"}},
        {"5,3,0,key,123,45,67", 19, {"5", "3", "0", "key", "123", "45,67"}},
        {"5,3,0,key,123,4567", 9, {"5", "3", "0", "key"}},
        {std::string("5,3\0,9", 6), 6, {"5", "3"}},
        {"", 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        std::string fields[UPG_OFFER_FIELDS];
        int count = upg_split_offer(c.text.data(), c.length, fields);
        ASSERT_EQ((int)c.fields.size(), count);
        for (int i = 0; i < count; i++)
            EXPECT_EQ(c.fields[(size_t)i], fields[i]);
    }
}

TEST(UpgVersion, OnlyAWellFormedOfferIsValid)
{
    // Catches an offer whose fields would plant text in the version ini (a
    // line break in any field), a number field with letters, a sign or
    // spaces, a size past the cap or of nothing, a key that is empty, too
    // long or holds a control character, and a short offer taken.
    const std::string cap = std::to_string(UPG_DOWNLOAD_CAP);
    const std::string over = std::to_string(UPG_DOWNLOAD_CAP + 1);
    struct Case {
        std::vector<std::string> fields;
        bool valid;
    } cases[] = {
        {{"5", "3", "0", "key7", "3735928559", "123456"}, true},
        {{"5", "3", "0", "Key-7 b/c.d", "0", cap}, true},
        {{"5", "3", "0", std::string(UPG_KEY_SIZE, 'k'), "1", "1"}, true},
        {{"5", "3", "0", std::string(UPG_KEY_SIZE + 1, 'k'), "1", "1"}, false},
        {{"5", "3", "0", "", "1", "1"}, false},
        {{"5", "3", "0", "k\r\n[NETWORK]\r\nServerHostName1=evil.example", "1", "1"}, false},
        {{"5\r\n[NETWORK]", "3", "0", "k", "1", "1"}, false},
        {{"5", "3", "0", "k\tx", "1", "1"}, false},
        {{"5", "3", "0", "k", "1", "1\n[NETWORK]"}, false},
        {{"5", "3a", "0", "k", "1", "1"}, false},
        {{"5", "3", "0", "k", "12x", "1"}, false},
        {{"5", "3", "0", "k", "1", "-1"}, false},
        {{"5", "3", "0", "k", "1", " 1"}, false},
        {{"5", "3", "0", "k", "1", "0"}, false},
        {{"5", "3", "0", "k", "1", over}, false},
        {{"5", "3", "0", "k", "1", "99999999999999999999"}, false},
        {{"", "3", "0", "k", "1", "1"}, false},
        {{"5", "3", "0", "k", "1"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fields[3] + " / " + (c.fields.size() > 5 ? c.fields[5] : "none"));
        std::string fields[UPG_OFFER_FIELDS];
        for (size_t i = 0; i < c.fields.size(); i++)
            fields[i] = c.fields[i];
        EXPECT_EQ(c.valid, upg_offer_is_valid(fields, (int)c.fields.size()));
    }
}

TEST(UpgVersion, SubCodeAnswers)
{
    // Catches the edges of the two answer ranges.
    const int twos[] = {0};
    const int ones[] = {1, 128, 139, 255};
    const int zeros[] = {129, 130, 133, 138, 256, -1};
    for (int s : twos)
        EXPECT_EQ(2, upg_sub_code_result(s)) << s;
    for (int s : ones)
        EXPECT_EQ(1, upg_sub_code_result(s)) << s;
    for (int s : zeros)
        EXPECT_EQ(0, upg_sub_code_result(s)) << s;
}

TEST(UpgVersion, RequestMessages)
{
    // Catches a wrong sub-code byte, a missing TAB or the offset's form.
    EXPECT_EQ(std::string("\x0f" "o\x02" "5.2.41\t5.3.0"), upg_upgrade_request("5.2.41", "5.3.0"));
    EXPECT_EQ(std::string("\x0f" "o\x04" "k1\t32000"), upg_chunk_request("k1", 32000));
    EXPECT_EQ("4294967295", upg_checksum_text(0xffffffffu)) << "unsigned decimal";
}

TEST(UpgVersion, ProgressTextFollowsTheDownload)
{
    // Catches a percentage shown before the first chunk, a rounding up to
    // 100 before the end, and a division by a size of 0.
    ASSERT_EQ(0, lang_load_table_text("09", &g_lang_english_table,
                                      "AA012\tdone\nAA013\t{1} percent\n"));
    struct Case {
        int active, received, size;
        std::string text;
    } cases[] = {
        {0, 50, 100, ""},  {1, 0, 100, ""},        {1, 50, 0, ""},
        {1, 1, 100, "- 1 percent"}, {1, 199, 200, "- 99 percent"}, {1, 200, 200, "- done"},
    };
    for (const Case &c : cases) {
        g_upg_download_active = c.active;
        g_upg_download_received = c.received;
        g_upg_download_size = c.size;
        EXPECT_EQ(c.text, upg_progress_text()) << c.received << "/" << c.size;
    }
    lang_free_table(&g_lang_english_table);
    g_upg_download_active = 0;
}

} // namespace
