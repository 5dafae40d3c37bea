// Files of other deal formats, as a user meets them: a DUP file of a
// dealing machine (the program asks for the match's names and numbers),
// a DGE file named after its first board, and the session logs of two other
// bridge services (".LOG" and ".REC") are opened from the LOGIN dialog's
// Open button or given on the command line; each becomes a movie in the
// program folder, and its first deal is on the table. A damaged file is
// refused with the line named.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/journeys/user_journey.h"

namespace {

// Board 1's hands, by suit, and as the program's log shows the deal on the
// table (South, West, North, East).
const char *const k_north[4] = {"J652", "Q84", "AT7", "AK5"};
const char *const k_east[4] = {"93", "T62", "8642", "J973"};
const char *const k_south[4] = {"AK74", "A5", "KQJ3", "862"};
const char *const k_west[4] = {"QT8", "KJ973", "95", "QT4"};
const char k_on_table[] = "S:SAK74HA5DKQJ3C862 W:SQT8HKJ973D95CQT4 N:SJ652HQ84DAT7CAK5 E:S93HT62D8642CJ973";

std::string at(std::initializer_list<std::pair<size_t, std::string>> parts)
{
    std::string line;
    for (const auto &p : parts) {
        if (line.size() < p.first)
            line.resize(p.first, ' ');
        line.replace(p.first, p.second.size(), p.second);
    }
    return line + "\r\n";
}

// DUP: a label, then North's, East's, South's and West's suits after TABs.
std::string dup_file()
{
    std::string line = "Board 1";
    for (const char *const *hand : {k_north, k_east, k_south, k_west})
        for (int suit = 0; suit < 4; suit++)
            line += std::string("\t") + hand[suit];
    return line + "\r\n";
}

// DGE: a control byte before each suit, the same order.
std::string dge_file()
{
    std::string out;
    for (const char *const *hand : {k_north, k_east, k_south, k_west})
        for (int suit = 0; suit < 4; suit++)
            out += std::string("\x01") + hand[suit];
    return out;
}

// A Zone log of board 1: hands at columns 17 (North, South), 2 and 32,
// names, the auction at columns 3, 13, 23, 33 and one trick.
std::string zone_file()
{
    const char *letters[4] = {"S", "H", "D", "C"};
    std::string out = "Board 1\r\n";
    for (int i = 0; i < 4; i++)
        out += at({{15, letters[i]}, {17, k_north[i]}});
    out += "\r\n";
    for (int i = 0; i < 4; i++)
        out += at({{0, letters[i]}, {2, k_west[i]}, {30, letters[i]}, {32, k_east[i]}});
    out += "\r\n";
    for (int i = 0; i < 4; i++)
        out += at({{15, letters[i]}, {17, k_south[i]}});
    out += "\r\n\r\n\r\nwanda nick ed sam\r\n" + at({{3, "West"}, {13, "North"}, {23, "East"}, {33, "South"}});
    out += at({{13, "1N"}, {23, "P"}, {33, "3N"}}) + at({{3, "P"}, {13, "P"}, {23, "P"}}) + "\r\nTricks\r\n";
    out += at({{0, "1"}, {13, "H2"}, {17, "H5"}, {21, "HK"}, {25, "H4"}}) + "Claimed\r\n9\r\n\r\n\r\n";
    return out;
}

// An OKBridge log of board 1: North and South at column 14, West at 2,
// East at 26, the rotation line, names nine columns apart, the auction,
// the result and score lines and one trick.
std::string rec_file()
{
    std::string out = "OKBridge session\r\nIMPs\r\n";
    out += at({{0, "Board 1"}, {14, k_north[0]}}) + at({{14, k_north[1]}}) + at({{14, k_north[2]}});
    out += at({{2, k_west[0]}, {14, k_north[3]}, {26, k_east[0]}}) + at({{2, k_west[1]}, {26, k_east[1]}}) +
           at({{2, k_west[2]}, {26, k_east[2]}});
    out += at({{2, k_west[3]}, {14, k_south[0]}, {26, k_east[3]}}) + at({{14, k_south[1]}}) +
           at({{14, k_south[2]}}) + at({{14, k_south[3]}});
    out += "\r\nW\r\n" + at({{0, "wes"}, {9, "nora"}, {18, "ed"}, {27, "sue"}}) +
           at({{0, "West"}, {9, "North"}, {18, "East"}, {27, "South"}});
    out += at({{9, "1N"}, {18, "P"}, {27, "3N"}}) + at({{0, "P"}, {9, "P"}, {18, "P"}}) + "\r\n";
    out += at({{0, "Outcome"}, {28, "M"}, {33, "3"}}) + at({{0, "Score"}, {7, "NS"}, {27, "6"}}) + "\r\n\r\n";
    out += at({{11, "H2"}, {15, "H5"}, {19, "HK"}, {23, "H4"}}) + "\r\n";
    return out;
}

// The program's log line of the imported file, once it is there.
testing::AssertionResult imported(UserJourney &user, const std::string &kind, const char *work_file)
{
    const std::string head = "Imported " + kind + " as ";
    std::string log;
    if (!UserJourney::wait_until([&] {
            log = user.debug_log();
            return log.find(head) != std::string::npos;
        }, 20000))
        return testing::AssertionFailure() << "no import in the log; windows: " << user.windows() << "\n" << log;
    const size_t line = log.find(head);
    const std::string said = log.substr(line, log.find('\n', line) - line);
    if (said.find(std::string("\\") + work_file + ":") == std::string::npos)
        return testing::AssertionFailure() << "not written as the program folder's " << work_file << ": " << said;
    if (said.find(std::string("on the table ") + k_on_table) == std::string::npos)
        return testing::AssertionFailure() << "the first deal is not on the table: " << said;
    return testing::AssertionSuccess();
}

std::string text_of(HWND window)
{
    char text[1000] = "";
    SendMessageA(window, WM_GETTEXT, sizeof text, (LPARAM)text);
    return text;
}

} // namespace

// Catches: a DUP file not imported (the kind "not available"); the match's
// questions not asked one after another, or an answer not taken (the
// event's name typed is in the match written); the match not written as
// "vugraph.lin" in the program folder; the first deal not on the table.
TEST(DealImportJourney, OpenADupFileAnswerTheQuestionsAndSeeItsFirstDeal)
{
    UserJourney user("deal_import_dup");
    ASSERT_TRUE(user.installed());
    CreateDirectoryA((user.folder() / "imports").c_str(), nullptr);
    const std::string file = user.folder() / "imports\\spring.dup";
    write_file(file, dup_file());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(journey_open_from_login(user, file));
    const char *questions[] = {"Name of event", "Name of segment", "IMP match (I) or Pairs (P) or BAM (B)",
                               "Name of home team", "Name of away team", "Home team carryover",
                               "Away team carryover", "Number of first board"};
    for (const char *question : questions) {
        HWND box = user.wait_window("#32770", question, 15000);
        ASSERT_NE(nullptr, box) << question << "; windows: " << user.windows();
        user.wait_settled(1000);
        if (!strcmp(question, "Name of event")) {
            HWND edit = GetDlgItem(box, 1066);
            ASSERT_NE(nullptr, edit);
            ASSERT_TRUE(user.fill_field(edit, "Spring Cup", true));
            EXPECT_TRUE(user.save("dup_question"));
        }
        ASSERT_TRUE(user.key(VK_RETURN)) << question;
        ASSERT_TRUE(UserJourney::wait_until([&] { return !IsWindow(box); }, 5000)) << question << " stays";
    }
    ASSERT_TRUE(imported(user, "DUP", "vugraph.lin"));
    const std::string match = read_file(user.folder() / "vugraph.lin");
    EXPECT_EQ(0u, match.find("vg|Spring Cup,Untitled segment,I,1,1,Team 1,0,Team 2,0|")) << match;
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("dup_opened"));
    EXPECT_EQ(0u, user.close());
}

// Catches: the DGE file's first board not taken from its name; the last
// deal of the file (no control byte after it) lost; the first deal not on
// the table.
TEST(DealImportJourney, OpenADgeFileAndSeeItsFirstDeal)
{
    UserJourney user("deal_import_dge");
    ASSERT_TRUE(user.installed());
    CreateDirectoryA((user.folder() / "imports").c_str(), nullptr);
    const std::string file = user.folder() / "imports\\1.dge";
    write_file(file, dge_file());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(journey_open_from_login(user, file));
    ASSERT_TRUE(imported(user, "DGE", "vugraph.lin"));
    EXPECT_NE(std::string::npos, read_file(user.folder() / "vugraph.lin").find("qx|o1|"));
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("dge_opened"));
    EXPECT_EQ(0u, user.close());
}

// Catches: a Zone log given on the command line not imported; its movie
// not opened (or the work file "temp.lin" left behind); the first deal not
// on the table.
TEST(DealImportJourney, OpenAZoneLogFromTheCommandLine)
{
    UserJourney user("deal_import_log");
    ASSERT_TRUE(user.installed());
    CreateDirectoryA((user.folder() / "imports").c_str(), nullptr);
    write_file(user.folder() / "imports\\session.log", zone_file());
    ASSERT_NE(nullptr, user.start("imports\\session.log"));
    ASSERT_TRUE(imported(user, "Zone log", "temp.lin"));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !file_exists(user.folder() / "temp.lin"); }, 5000))
        << "the work file stays";
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("log_opened"));
    EXPECT_EQ(0u, user.close());
}

// Catches: an OKBridge log not imported; the match header not in front of
// its boards; the first deal not on the table; a damaged log (a hand of 14
// cards) shown as a deal instead of being refused with its line named.
TEST(DealImportJourney, OpenAnOkbridgeLogThenADamagedOne)
{
    UserJourney user("deal_import_rec");
    ASSERT_TRUE(user.installed());
    CreateDirectoryA((user.folder() / "imports").c_str(), nullptr);
    const std::string file = user.folder() / "imports\\session.rec";
    write_file(file, rec_file());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(journey_open_from_login(user, file));
    ASSERT_TRUE(imported(user, "OKBridge log", "temp.lin"));
    const std::string movie = read_file(user.folder() / "temp.lin");
    EXPECT_EQ(0u, movie.find("vg|OKBridge session,IMPs,P,1,1,")) << movie;
    EXPECT_NE(std::string::npos, movie.find("mn|OKBridge session|")) << movie;
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("rec_opened"));
    EXPECT_EQ(0u, user.close());

    // North's hearts Q842 and East's T6: North holds 14 cards (line 6).
    std::string damaged = rec_file();
    damaged.replace(damaged.find("Q84"), 3, "Q842");
    damaged.replace(damaged.find("T62"), 3, "T6 ");
    const std::string bad = user.folder() / "imports\\damaged.rec";
    write_file(bad, damaged);
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(journey_open_from_login(user, bad));
    HWND box = user.wait_window("#32770", "Corvane", 15000);
    ASSERT_NE(nullptr, box) << "no message; windows: " << user.windows();
    HWND words = dialog_control(box, 0xFFFF, nullptr, nullptr);
    ASSERT_NE(nullptr, words);
    const std::string told = text_of(words);
    EXPECT_NE(std::string::npos, told.find("could not be imported")) << told;
    EXPECT_NE(std::string::npos, told.find("line 6: North holds 14 cards")) << told;
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("rec_refused"));
    HWND ok = dialog_control(box, IDOK, nullptr, nullptr);
    ASSERT_NE(nullptr, ok);
    ASSERT_TRUE(user.click_control(ok));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !IsWindow(box); }, 5000));
    EXPECT_EQ(0u, user.close());
}
