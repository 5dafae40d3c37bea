// The record cache through the real program: a database cut short on disk
// is found at the next start, thrown away and filled anew.
#include "tests/cache/cache_exe_fixture.h"

// Catches: a database cut short on disk (its marker intact) opened as it
// is: the client must find it at open, throw it away and fill a new one.
TEST_F(CacheExe, DatabaseCutShortOnDiskIsMadeAnew)
{
    {
        WireServer server("cache_before_cut");
        ASSERT_TRUE(server.start(first_load_script(), 90));
        HWND main = start_and_log_in();
        ASSERT_TRUE(main);
        EXPECT_TRUE(echo_sent(server));
        EXPECT_EQ(0u, close_as_user(main));
        EXPECT_EQ("ok", server.result(40000));
    }
    std::string all = read_file(folder_ / "db");
    ASSERT_GT(all.size(), 2000u);
    write_file(folder_ / "db", all.substr(0, all.size() / 2));

    WireServer server("cache_after_cut");
    ASSERT_TRUE(server.start(first_load_script(), 90));
    HWND main = start_and_log_in();
    ASSERT_TRUE(main);
    EXPECT_TRUE(echo_sent(server)) << "the client did not answer the closing ping";
    Bytes rec = server.recorded();
    std::string sent(rec.begin(), rec.end());
    EXPECT_NE(std::string::npos, sent.find("10001121111")) << "the damaged version is not sent";
    EXPECT_EQ(0u, close_as_user(main));
    EXPECT_EQ("ok", server.result(40000));
    EXPECT_NE(std::string::npos, read_file(folder_ / "debug.log").find("was damaged"));
    expect_first_load_stored();
}
