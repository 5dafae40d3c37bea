// The record cache through the real program: records of one session survive
// its end and are replayed in order at the next login; profiles whose stamp
// did not change come from the cache.
#include "tests/cache/cache_exe_fixture.h"

// Catches: records not stored during the initial load, the database not
// closed in order at exit (its marker missing, so the next start would
// delete it), the stored version not sent with the next login, and the
// replay missing or out of its order clubs, files, lists and content
// chunks.
TEST_F(CacheExe, RecordsSurviveARestartAndAreReplayedInOrder)
{
    {
        WireServer server("cache_first");
        ASSERT_TRUE(server.start(first_load_script(), 90));
        HWND main = start_and_log_in();
        ASSERT_TRUE(main) << "no main window after the login";
        EXPECT_TRUE(echo_sent(server)) << "the profile request after the login";
        EXPECT_EQ(0u, close_as_user(main));
        EXPECT_EQ("ok", server.result(40000));
    }
    expect_first_load_stored();

    // The next login: the same version, bob with his stamp unchanged, carl
    // with a new one. Only carl's profile is asked for; bob's comes from the cache.
    WireServer server("cache_second");
    ASSERT_TRUE(server.start("listen " + std::to_string(port_) + "\naccept 30000\nexpect " +
                                 kBurstEnd + " 20000\nsend " + kWelcome + "\nsend " + kVersion +
                                 "\nsend " + kJoinBob + "\nsend " + join_carl('b') +
                                 "\nsend 1f0100\nexpect " + kAskCarl + " 20000\nsend " + kPing +
                                 "\nexpect " + kEcho + " 20000\nwait_close 60000\n",
                             90));
    HWND main = start_and_log_in();
    ASSERT_TRUE(main);
    EXPECT_TRUE(echo_sent(server)) << "the client did not answer the closing ping";
    Bytes rec = server.recorded();
    std::string sent(rec.begin(), rec.end());
    EXPECT_NE(std::string::npos, sent.find("1v011121111")) << "the cached version in the login";
    EXPECT_EQ(0u, close_as_user(main));
    EXPECT_EQ("ok", server.result(40000));

    std::string log = read_file(folder_ / "debug.log");
    size_t c1 = position(log, "replaying record C1"), f1 = position(log, "replaying record F1"),
           d1 = position(log, "replaying record D1"), d2 = position(log, "replaying record D2");
    ASSERT_NE(std::string::npos, c1) << log;
    ASSERT_NE(std::string::npos, f1);
    ASSERT_NE(std::string::npos, d1);
    ASSERT_NE(std::string::npos, d2);
    EXPECT_LT(c1, f1);
    EXPECT_LT(f1, d1);
    EXPECT_LT(d1, d2);
    EXPECT_EQ(std::string::npos, position(log, "replaying record D3"));
    EXPECT_LT(d2, position(log, "replaying record A1")) << "the content chunk not replayed after the lists";
    expect_first_load_stored(); // a current cache keeps its records
}
