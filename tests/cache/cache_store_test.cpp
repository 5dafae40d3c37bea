// The record cache's database file: the clean-close marker, a damaged file
// found at open and made anew, the store's limits, and the replay of stored
// records through the real dispatcher (probe handlers record what it saw).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/srv_chain.h"
#include "core/app_state.h"
#include "core/cache_store.h"
#include "core/net_queue.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "tests/app/app_test_util.h"

namespace {

std::string stored(GDBM_FILE db, const char *key)
{
    cache_fetch(db, key);
    std::string out = g_cache_record ? std::string(g_cache_record, (size_t)g_cache_record_length)
                                     : "<none>";
    cache_release_record();
    return out;
}

std::string with_nul(const std::string &s)
{
    return s + '\0';
}

class CacheFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        db_ = folder_ / "db";
        marker_ = folder_ / "dbok";
    }
    void TearDown() override
    {
        if (g_cache_db)
            cache_close(g_cache_db);
        g_cache_db = nullptr;
    }
    // A database closed in order, holding key1..key40.
    void make_closed_database()
    {
        g_cache_db = cache_open(db_.c_str());
        ASSERT_TRUE(g_cache_db);
        for (int i = 1; i <= 40; i++) {
            std::string key = "key" + std::to_string(i);
            std::string value(300, (char)('a' + i % 26));
            ASSERT_EQ(0, cache_store(g_cache_db, key.c_str(), value.c_str(), (int)value.size()));
        }
        cache_close(g_cache_db);
        ASSERT_EQ("1", read_file(marker_));
    }
    // The database must take a store and give it back.
    void expect_usable(GDBM_FILE db)
    {
        ASSERT_TRUE(db);
        EXPECT_EQ(0, cache_store(db, "fresh", "value", 5));
        EXPECT_EQ(with_nul("value"), stored(db, "fresh"));
    }
    TempFolder folder_;
    std::string db_, marker_;
};

// Catches: the marker not written at close, not deleted at open, or a
// database without its marker kept (records of a session that ended in the
// middle of a store would be trusted).
TEST_F(CacheFile, MarkerKeepsRecordsOfAnOrderlyClose)
{
    make_closed_database();
    g_cache_db = cache_open(db_.c_str());
    ASSERT_TRUE(g_cache_db);
    EXPECT_FALSE(file_exists(marker_)) << "deleted while the database is open";
    EXPECT_EQ(with_nul(std::string(300, 'b')), stored(g_cache_db, "key1"));
    EXPECT_TRUE(cache_exists(g_cache_db, "key40"));
    EXPECT_FALSE(cache_exists(g_cache_db, "key41"));
    // The program ends without closing: no marker, the next open starts empty.
    GDBM_FILE left_open = g_cache_db;
    gdbm_close(left_open);
    g_cache_db = cache_open(db_.c_str());
    ASSERT_TRUE(g_cache_db);
    EXPECT_FALSE(cache_exists(g_cache_db, "key1"));
    expect_usable(g_cache_db);
}

// Catches: a second close writing the marker again or closing twice, and
// stores accepted by a closed cache.
TEST_F(CacheFile, CloseOnceAndNoStoreAfterIt)
{
    g_cache_db = cache_open(db_.c_str());
    GDBM_FILE db = g_cache_db;
    ASSERT_TRUE(db);
    cache_close(db);
    EXPECT_EQ(nullptr, g_cache_db);
    DeleteFileA(marker_.c_str());
    cache_close(db); // a closed handle: nothing happens
    EXPECT_FALSE(file_exists(marker_));
    EXPECT_EQ(0, cache_store(db, "k", "v", 1));
}

// Catches: a damaged file (cut short, overwritten) opened as it is: gdbm
// then fails on every use, or the program reads garbage. Each must be found
// at open, thrown away, and a working empty database made.
TEST_F(CacheFile, DamagedFileIsMadeAnew)
{
    const struct {
        const char *what;
        void (*damage)(const std::string &path);
    } cases[] = {
        {"cut to half", [](const std::string &p) {
             std::string all = read_file(p);
             write_file(p, all.substr(0, all.size() / 2));
         }},
        {"cut inside the header", [](const std::string &p) {
             write_file(p, read_file(p).substr(0, 100));
         }},
        {"cut after the directory", [](const std::string &p) {
             write_file(p, read_file(p).substr(0, 1600));
         }},
        {"garbage", [](const std::string &p) { write_file(p, std::string(5000, 'x')); }},
        {"buckets overwritten", [](const std::string &p) {
             std::string all = read_file(p);
             for (size_t i = 1024; i < all.size(); i++)
                 all[i] = (char)(i * 37);
             write_file(p, all);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        make_closed_database();
        c.damage(db_);
        g_cache_db = cache_open(db_.c_str());
        expect_usable(g_cache_db);
        EXPECT_FALSE(cache_exists(g_cache_db, "key40"));
        cache_close(g_cache_db);
        DeleteFileA(db_.c_str());
    }
}

// Catches: a database that another open holds being deleted as "damaged".
TEST_F(CacheFile, BusyDatabaseIsLeftAlone)
{
    make_closed_database();
    GDBM_FILE other = gdbm_open(db_.c_str(), 512, GDBM_WRCREAT, 0664, nullptr);
    ASSERT_TRUE(other);
    write_file(marker_, "1");
    EXPECT_EQ(nullptr, cache_open(db_.c_str()));
    gdbm_close(other);
    // A delete while the other open holds the file would take effect now.
    GDBM_FILE again = gdbm_open(db_.c_str(), 512, GDBM_READER, 0664, nullptr);
    ASSERT_TRUE(again) << "the database is gone";
    datum k = {(char *)"key7", 5};
    EXPECT_TRUE(gdbm_exists(again, k)) << "the records are still there";
    gdbm_close(again);
}

// Catches: the 100,000-byte limit off by one, a refused store leaving the
// guard taken (every later store refused), keys or values stored without
// their NUL.
TEST_F(CacheFile, StoreLimits)
{
    g_cache_db = cache_open(db_.c_str());
    ASSERT_TRUE(g_cache_db);
    std::string big(100001, 'z');
    EXPECT_EQ(0, cache_store(g_cache_db, "big", big.c_str(), 100001));
    EXPECT_FALSE(cache_exists(g_cache_db, "big"));
    EXPECT_EQ(0, cache_store(g_cache_db, "big", big.c_str(), 100000));
    EXPECT_EQ(100001, (int)stored(g_cache_db, "big").size()) << "100,000 bytes and the NUL";
    EXPECT_EQ(0, cache_store(g_cache_db, "neg", "x", -1));
    EXPECT_FALSE(cache_exists(g_cache_db, "neg"));
    EXPECT_EQ(0, cache_store(g_cache_db, "small", "ok", 2));
    EXPECT_EQ(with_nul("ok"), stored(g_cache_db, "small"));
    datum raw = {(char *)"small", 5}; // the key without its NUL is another key
    EXPECT_FALSE(gdbm_exists(g_cache_db, raw));
    cache_fetch(g_cache_db, "missing");
    EXPECT_EQ(nullptr, g_cache_record);
    EXPECT_EQ(0, g_cache_record_length);
}

// Fault: the server decides how many records and profiles come, and each
// was stored, so the database grew without end (a server sending records
// without stop filled the disk). With the cap lowered to 2 MB: the records
// are taken until the next could pass the cap, then every store is refused
// for the rest of the opening, the file stays under the cap, and the version
// is deleted (an incomplete cache must not be replayed as current); at the
// next open the records kept are there, and a file over the cap is made anew.
TEST_F(CacheFile, TheFileStaysUnderItsCap)
{
    struct Cap {
        long long saved = g_cache_file_cap;
        ~Cap() { g_cache_file_cap = saved; }
    } cap;
    g_cache_file_cap = 2 * 1024 * 1024;
    g_cache_db = cache_open(db_.c_str());
    ASSERT_TRUE(g_cache_db);
    ASSERT_EQ(0, cache_store(g_cache_db, "version", "123", 3));
    const std::string record(100000, 'r');
    int kept = 0;
    for (int i = 1; i <= 100 && !g_cache_full; i++)
        if (cache_store(g_cache_db, ("D" + std::to_string(i)).c_str(), record.c_str(), (int)record.size()) == 0 &&
            !g_cache_full)
            kept = i;
    ASSERT_EQ(1, g_cache_full) << "100 records of 100,000 bytes taken under a 2 MB cap";
    EXPECT_GT(kept, 5);
    EXPECT_TRUE(cache_exists(g_cache_db, ("D" + std::to_string(kept)).c_str()));
    EXPECT_FALSE(cache_exists(g_cache_db, ("D" + std::to_string(kept + 1)).c_str()));
    EXPECT_FALSE(cache_exists(g_cache_db, "version")) << "an incomplete cache keeps its version";
    EXPECT_EQ(0, cache_store(g_cache_db, "version", "124", 3));
    EXPECT_FALSE(cache_exists(g_cache_db, "version")) << "a store after the cap was reached";
    cache_close(g_cache_db);
    WIN32_FILE_ATTRIBUTE_DATA data;
    ASSERT_TRUE(GetFileAttributesExA(db_.c_str(), GetFileExInfoStandard, &data));
    EXPECT_LE((long long)data.nFileSizeLow, g_cache_file_cap);

    g_cache_db = cache_open(db_.c_str());
    ASSERT_TRUE(g_cache_db);
    EXPECT_EQ(0, g_cache_full);
    EXPECT_TRUE(cache_exists(g_cache_db, "D1"));
    cache_close(g_cache_db);
    g_cache_file_cap = 1024 * 1024; // the file is now over the cap in force
    g_cache_db = cache_open(db_.c_str());
    ASSERT_TRUE(g_cache_db);
    EXPECT_FALSE(cache_exists(g_cache_db, "D1")) << "a file over its cap kept";
    expect_usable(g_cache_db);
}

// --- replay through the dispatcher --------------------------------------

struct Seen {
    std::string message;
    int count_c;
    int source;
};
std::vector<Seen> g_seen;

SrvStep record(SrvFrame &f)
{
    g_seen.push_back({std::string(f.text(), (size_t)f.length), g_cache_count_c,
                      g_srv_message_source});
    return SRV_RETURN_0;
}

class CacheReplay : public CacheFile {
protected:
    void SetUp() override
    {
        CacheFile::SetUp();
        saved_.assign(g_srv_chain, g_srv_chain + g_srv_chain_length);
        for (int i = 0; i < g_srv_chain_length; i++)
            if (strncmp(g_srv_chain[i].name, "prepare", 7) != 0 &&
                strcmp(g_srv_chain[i].name, "login_welcome_gate") != 0)
                g_srv_chain[i].handler = record;
        g_seen.clear();
        g_net_online = 1;
        g_srv_message_source = 0;
        g_cache_count_c = 0;
        net_queue_clear();
        g_cache_db = cache_open(db_.c_str());
        ASSERT_TRUE(g_cache_db);
    }
    void TearDown() override
    {
        std::copy(saved_.begin(), saved_.end(), g_srv_chain);
        g_net_online = 0;
        CacheFile::TearDown();
    }
    void put(const char *key, const std::string &message)
    {
        ASSERT_EQ(0, cache_store(g_cache_db, key, message.c_str(), (int)message.size()));
    }
    std::vector<std::string> messages() const
    {
        std::vector<std::string> out;
        for (const Seen &s : g_seen)
            out.push_back(s.message);
        return out;
    }
    std::vector<SrvChainEntry> saved_;
};

// Catches: the letters replayed in another order than clubs, files, lists,
// contents; a gap not ending its letter; a letter without its count
// replayed; the club counter not holding the record's number meanwhile or
// not put back; a record read from the receive queue instead of the cache.
TEST_F(CacheReplay, LettersInOrderUpToTheFirstGap)
{
    put("D0", "3");
    put("D1", "\x0b" "list one");
    put("D3", "\x0b" "list three"); // D2 is missing: D3 is never reached
    put("C0", "2");
    put("C1", "\x18" "club one");
    put("C2", "\x18" "club two");
    put("A0", "1");
    put("A1", "\x0f" "xcontents");
    put("F0", "1");
    put("F1", "\x12\x02" "file");
    put("X0", "1");
    put("X1", "\x0b" "not a letter of the cache");
    put("F2", "\x12\x02" "beyond the count");
    g_cache_count_c = 77;
    std::string queued = "\x0b" "from the network";
    net_queue_message((int)queued.size() + 1, (const unsigned char *)queued.c_str());

    cache_replay_records();
    // The lists' and files' headers are stripped by the dispatcher on the way.
    EXPECT_EQ((std::vector<std::string>{"\x18" "club one", "\x18" "club two", "file",
                                        "list one", "\x0f" "xcontents"}),
              messages());
    ASSERT_EQ(5u, g_seen.size());
    EXPECT_EQ(1, g_seen[0].count_c);
    EXPECT_EQ(2, g_seen[1].count_c);
    EXPECT_EQ(1, g_seen[3].count_c) << "the record's number for every letter";
    for (const Seen &s : g_seen)
        EXPECT_EQ(1, s.source);
    EXPECT_EQ(77, g_cache_count_c) << "put back";
    EXPECT_EQ(0, g_srv_message_source);
    EXPECT_EQ(nullptr, g_cache_record) << "released";
    EXPECT_TRUE(net_queue_not_empty()) << "the network's message waits its turn";
    net_queue_clear();
}

// Catches: a replayed record dispatched again by the store step (records
// would double at each login) and a replay without a cache.
TEST_F(CacheReplay, ReplayedRecordsAreNotStoredAgain)
{
    put("D0", "1");
    put("D1", "\x0b" "list one");
    g_srv_initial_load = 1;
    g_cache_count_d = 0;
    cache_replay_records();
    g_srv_initial_load = 0;
    EXPECT_EQ(1u, g_seen.size());
    EXPECT_EQ(0, g_cache_count_d);
    cache_close(g_cache_db);
    g_seen.clear();
    cache_replay_records();
    EXPECT_TRUE(g_seen.empty());
}

// Catches: the data version not replaying a current cache during the
// initial load, replaying outside it, or not taking a new version over
// (and storing it outside the load only).
TEST_F(CacheReplay, DataVersionDecidesTheReplay)
{
    put("C0", "1");
    put("C1", "\x18" "club");
    memcpy(g_cache_version, "abc", 4);
    g_srv_initial_load = 1;
    g_cache_current = 0;
    g_srv_version_received = 0;
    cache_take_data_version("abc");
    EXPECT_EQ(1u, g_seen.size());
    EXPECT_EQ(1, g_cache_current);
    EXPECT_EQ(1, g_srv_version_received);

    g_seen.clear();
    g_cache_current = 0;
    cache_take_data_version("abd");
    EXPECT_TRUE(g_seen.empty());
    EXPECT_STREQ("abd", g_cache_version);
    EXPECT_FALSE(cache_exists(g_cache_db, "version")) << "the login result stores it";

    g_srv_initial_load = 0;
    cache_take_data_version("abe");
    EXPECT_TRUE(g_seen.empty()) << "outside the load nothing is replayed";
    EXPECT_EQ(with_nul("abe"), stored(g_cache_db, "version"));
    g_srv_version_received = 0;
    g_cache_current = 0;
}

} // namespace
