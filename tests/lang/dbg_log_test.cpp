// The debug log: configuration rules, entry layout with a fixed clock,
// banners and result-code names, checked in the log file written.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/dbg_log.h"
#include "tests/lang/lang_test_support.h"

namespace {

// Checks the debug log from the outside: a test writes a configuration file, opens the log from
// it, writes entries and compares the lines found in the log file. The fixture gives a test its
// own temporary folder and one settings object, which init, dbg_write and dbg_close share. A fixed
// clock replaces the global time source, so whole lines can be compared exactly. Code names and
// the real clock are checked directly, without a log file.
const char k_time[] = "2009-05-04 17:03:12.045";

void fixed_clock(char *out, size_t size) { snprintf(out, size, "%s", k_time); }

class DebugLog : public ::testing::Test {
protected:
    void SetUp() override { g_dbg_clock = fixed_clock; }
    void TearDown() override
    {
        // Several tests have closed the log already, so dbg_close must accept settings that are
        // closed or were never opened. Closing comes before the folder member is destroyed,
        // because Windows does not delete a file that is still open.
        dbg_close(&log);
        // The clock is a global, so the real one must come back for tests outside this fixture.
        g_dbg_clock = dbg_utc_time;
    }
    // Runs dbg_init on a configuration file holding config.
    void init(const std::string &config)
    {
        test_write_file("DebugConfig.txt", config);
        dbg_init("DebugConfig.txt", &log);
    }
    // A file that is missing or empty gives an empty list, so a count check fails cleanly instead
    // of reading a bad index.
    static std::vector<std::string> lines(const char *file)
    {
        std::vector<std::string> out;
        std::istringstream in(test_read_text(file));
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    }
    // The message of an entry: what follows the fixed-width head.
    static std::string message(const std::string &line)
    {
        return line.size() > k_head ? line.substr(k_head) : "";
    }
    // Sums to 99 columns: module, bracket and user (12), a gap (1), the cut mark or blanks (3),
    // source position (28), gap (2), time (23), " | " (3), code name with number (25), gap (2). A
    // change of the entry layout must be repeated here, or message() cuts in the wrong place.
    static constexpr size_t k_head = 12 + 1 + 3 + 28 + 2 + 23 + 3 + 25 + 2;
    TempFolder folder;
    DebugSettings log{};
};

TEST_F(DebugLog, EntryLayout)
{
    init("LOGFILE=debug.log\n");
    // Code -3 is written although LOG_EVERYTHING is not set; only code-0 entries need that switch.
    dbg_write(&log, "winmain.cpp", 120, -3, "GEN", "%s", "WinNT 5.1 Service Pack 3");
    dbg_close(&log);
    // Only the version line: the banners are code-0 entries.
    std::vector<std::string> expected = {
        "GEN[UNKNOWN]    " + std::string(12, ' ') + "winmain.cpp(120)  " + k_time + " | " +
        "TRACE(-3)" + std::string(16, ' ') + "  WinNT 5.1 Service Pack 3"};
    EXPECT_EQ(expected, lines("debug.log"));
}

TEST_F(DebugLog, SourcePositionUserAndCodeNames)
{
    init("USER=ABCDEFGHIJKLMNOPQRST\nLOGFILE=debug.log\n");
    // 30 letters f, "ab.cpp" and "(12)" make 40 characters for a 28-column field. The last 28 are
    // kept, 18 f and "ab.cpp(12)", and "..." before them marks the cut.
    std::string long_name(36, 'f');   // with "(12)": 40 characters
    long_name.replace(30, 6, "ab.cpp");
    // The null argument prints as nothing, which leaves "<><>" in the message.
    dbg_write(&log, long_name.c_str(), 12, 123, "NWK", "%s<>%s<>%s<>%s", "a", nullptr, "c", "d");
    dbg_write(&log, "x.cpp", 7, 87, "GEN", nullptr);
    dbg_write(&log, "x.cpp", 8, 10054, "GEN", "");
    // Read while the log is still open, so an entry must have reached the file by the time
    // dbg_write returns.
    std::vector<std::string> got = lines("debug.log");
    ASSERT_EQ(3u, got.size());
    // The user name is cut to 8 characters, which fill the 12 columns after "NWK[" and leave no
    // room for the closing bracket. The shorter UNKNOWN keeps it.
    EXPECT_EQ("NWK[ABCDEFGH ..." + std::string(18, 'f') + "ab.cpp(12)  " + k_time +
                  " | UNKNOWN_ERR_CODE(123)      a<><>c<>d",
              got[0]);
    EXPECT_EQ("GEN[ABCDEFGH    " + std::string(20, ' ') + "x.cpp(7)  " + k_time +
                  " | WSA_INVALID_PARAMETER(87)  Empty Format String",
              got[1]);
    EXPECT_EQ("Empty Format String", message(got[2]));
    EXPECT_NE(std::string::npos, got[2].find("| WSAECONNRESET(10054)     "));
}

TEST_F(DebugLog, BannersOnlyWithLogEverything)
{
    init("LOGFILE=debug.log\nLOG_EVERYTHING=TRUE\nDEBUG=TRUE\n");
    EXPECT_EQ(1, log.debug);
    EXPECT_EQ(1, log.log_everything);
    dbg_write(&log, "w.cpp", 1, -3, "GEN", "%s", "version");
    dbg_write(&log, "w.cpp", 2, 0, "GEN", "%s", "success passes too");
    // The ending banner is written by dbg_close, so the file is read only after it.
    dbg_close(&log);
    EXPECT_EQ(nullptr, log.log_file);
    std::vector<std::string> got = lines("debug.log");
    std::vector<std::string> messages;
    for (const std::string &line : got)
        messages.push_back(message(line));
    EXPECT_EQ((std::vector<std::string>{"======================", "Starting VRX Session",
                                        "======================", "version",
                                        "success passes too", "======================",
                                        "Ending VRX Session", "======================"}),
              messages);
    EXPECT_EQ(0u, got[1].find("NWK[UNKNOWN] "));
    EXPECT_NE(std::string::npos, got[1].find("| SUCCESS(0)  "));
}

TEST_F(DebugLog, ConfigurationIsTakenExactly)
{
    // Keys and values are compared exactly: "true" is not TRUE, and a blank on either side of the
    // equals sign spoils the match or becomes part of the value, as in " b.log". Only the first
    // equals sign splits, so USER=a=b gives "a=b".
    struct Case {
        const char *config;
        bool everything;
        const char *user;
        const char *log_name;
    } cases[] = {
        {"LOGFILE=a.log\nLOG_EVERYTHING=true\n", false, "UNKNOWN", "a.log"},
        {"LOGFILE=a.log\nLOG_EVERYTHING =TRUE\n", false, "UNKNOWN", "a.log"},
        {"LOGFILE=a.log\nLOG_EVERYTHING= TRUE\n", false, "UNKNOWN", "a.log"},
        {"LOGFILE=a.log\r\nLOG_EVERYTHING=TRUE\r\n", true, "UNKNOWN", "a.log"},
        {"#LOG_EVERYTHING=TRUE\nLOGFILE=a.log\nUSER=ann\n", false, "ann", "a.log"},
        {"LOGFILE= b.log\nUSER=a=b\n", false, "a=b", " b.log"},
        {"LOGFILE=a.log\nUSER=x\ry\n", false, "x\ry", "a.log"},
        {"no equals sign\nLOGFILE=a.log\n", false, "UNKNOWN", "a.log"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.config);
        // The same settings object is used again for each case, so dbg_init must reset what the
        // case before set: LOG_EVERYTHING is on in the fourth case and must be off in the fifth.
        init(c.config);
        EXPECT_EQ(c.everything, log.log_everything == 1);
        EXPECT_STREQ(c.user, log.user);
        EXPECT_STREQ(c.log_name, log.log_file_path);
        EXPECT_NE(nullptr, log.log_file);
        dbg_close(&log);
        EXPECT_TRUE(std::filesystem::exists(c.log_name));
    }
}

TEST_F(DebugLog, OffWithoutConfigurationOrUsableFile)
{
    dbg_init("DebugConfig.txt", &log);
    EXPECT_EQ(nullptr, log.log_file);
    // Without a configuration file the user stays empty; UNKNOWN is filled in only once a file has
    // been found.
    EXPECT_STREQ("", log.user);

    // An unopenable LOGFILE stops the reading there: the USER after it is
    // never seen, and nothing is written anywhere.
    init("LOG_EVERYTHING=TRUE\nLOGFILE=no such folder/x.log\nUSER=late\n");
    EXPECT_EQ(nullptr, log.log_file);
    EXPECT_STREQ("UNKNOWN", log.user);
    // Code -1 with LOG_EVERYTHING on would pass the filter, so only the missing log file can drop
    // this entry.
    dbg_write(&log, "x.cpp", 1, -1, "GEN", "%s", "dropped");
    dbg_close(&log);
}

TEST_F(DebugLog, SecondLogFileReplacesTheFirst)
{
    init("LOGFILE=first.log\nLOGFILE=second.log\n");
    // The first file is closed again: on Windows an open file could not be
    // removed.
    EXPECT_TRUE(std::filesystem::remove("first.log"));
    dbg_write(&log, "x.cpp", 1, -1, "GEN", "%s", "here");
    dbg_close(&log);
    ASSERT_EQ(1u, lines("second.log").size());
    EXPECT_EQ("here", message(lines("second.log")[0]));
}

TEST_F(DebugLog, LongValuesAreCut)
{
    init("LOGFILE=a.log\nUSER=" + std::string(300, 'u') + "\n");
    // 300 characters are cut to 127.
    EXPECT_EQ(127u, strlen(log.user));
    dbg_set_user(&log, "");
    EXPECT_EQ(127u, strlen(log.user)) << "an empty name changes nothing";
    dbg_set_user(&log, "bob");
    EXPECT_STREQ("bob", log.user);
}

TEST(DebugLogNames, CodeNames)
{
    EXPECT_STREQ("SUCCESS", dbg_code_name(0));
    EXPECT_STREQ("ERROR", dbg_code_name(-1));
    EXPECT_STREQ("TRACE", dbg_code_name(-3));
    // Codes without a name, negative or positive, share one fallback text.
    EXPECT_STREQ("UNKNOWN_ERR_CODE", dbg_code_name(-2));
    EXPECT_STREQ("UNKNOWN_ERR_CODE", dbg_code_name(123));
    EXPECT_STREQ("WSAEWOULDBLOCK", dbg_code_name(10035));
    EXPECT_STREQ("WSANO_DATA", dbg_code_name(11004));
    EXPECT_STREQ("WSA_OPERATION_ABORTED", dbg_code_name(995));
}

TEST(DebugLogClock, UtcTimeWithMilliseconds)
{
    char text[64];
    dbg_utc_time(text, sizeof text);
    // regex_match must cover the whole text, so extra characters fail too. The form is the one
    // k_time has, 23 characters, which the time column relies on.
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(20\d\d-\d\d-\d\d \d\d:\d\d:\d\d\.\d\d\d)")))
        << text;
}

}  // namespace

// Fault: a server's text (a player's name, a message) holding a line break
// ended the entry, and what followed stood in the log as an entry of its
// own. Each control byte is written as \xHH; other bytes (Japanese and
// European letters) pass as they are.
TEST_F(DebugLog, TextFromOutsideCannotForgeAnEntry)
{
    init("LOGFILE=debug.log\n");
    dbg_write(&log, "x.cpp", 1, -1, "NWK", "player %s said %s", "bob\r\nGEN[ADMIN] forged",
              "tab\there \x7f\x01 \xe9t\xe9");
    dbg_close(&log);
    std::vector<std::string> got = lines("debug.log");
    // One line in the file proves that the CR LF inside the name did not end the entry.
    ASSERT_EQ(1u, got.size());
    EXPECT_EQ("player bob\\x0D\\x0AGEN[ADMIN] forged said tab\\x09here \\x7F\\x01 \xe9t\xe9", message(got[0]));
    EXPECT_EQ("", dbg_printable(nullptr));
}
