// The record cache through the real program: killed while it stores, the
// client's next start still opens a usable cache.
#include "tests/cache/cache_exe_fixture.h"

// Catches: a database left half written by a killed client trusted at the
// next start (gdbm errors, lost or garbage records, or a crash), and the
// next session's records not stored.
TEST_F(CacheExe, KilledWhileStoringTheNextStartOpensAUsableCache)
{
    // Many long list lines keep the client storing while the test kills it.
    std::string script = "listen " + std::to_string(port_) + "\naccept 30000\nexpect " +
                         kBurstEnd + " 20000\nsend " + kWelcome + "\n";
    for (int i = 0; i < 1500; i++)
        script += "send " + message({11}, "line " + std::to_string(i) + " " + std::string(1500, 'x')) + "\n";
    script += "sleep 60000\n";
    {
        WireServer server("cache_kill");
        ASSERT_TRUE(server.start(script, 120));
        ASSERT_TRUE(start_and_log_in());
        // Killed once the database has grown, while lines still arrive.
        EXPECT_TRUE(pump_until(
            [&] {
                WIN32_FILE_ATTRIBUTE_DATA a;
                return GetFileAttributesExA((folder_ / "db").c_str(), GetFileExInfoStandard, &a) &&
                       a.nFileSizeLow > 400000;
            },
            60000))
            << "the database did not grow";
        TerminateProcess(exe_.process().hProcess, 9);
        EXPECT_EQ(9u, wait_for_exit());
    }
    EXPECT_FALSE(file_exists(folder_ / "dbok")) << "no marker after a kill";

    WireServer server("cache_after_kill");
    ASSERT_TRUE(server.start(first_load_script(), 90));
    HWND main = start_and_log_in();
    ASSERT_TRUE(main);
    EXPECT_TRUE(echo_sent(server)) << "the client did not answer the closing ping";
    Bytes rec = server.recorded();
    std::string sent(rec.begin(), rec.end());
    EXPECT_NE(std::string::npos, sent.find("10001121111")) << "no cache version after a kill";
    EXPECT_EQ(0u, close_as_user(main));
    EXPECT_EQ("ok", server.result(40000));
    expect_first_load_stored();
    GDBM_FILE db = gdbm_open((folder_ / "db").c_str(), 512, GDBM_READER, 0664, nullptr);
    ASSERT_TRUE(db);
    EXPECT_EQ("<none>", stored(db, "D3")) << "the killed session's records were thrown away";
    gdbm_close(db);
}
