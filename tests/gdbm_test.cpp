// The record cache's database library, cross-built from source: the calls the
// client makes (block size 512, create, mode 0664, replace, exists, fetch)
// survive a close and a reopen, and enough stores to split buckets.
#include <gdbm.h>
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Keys and values are stored with their terminating NUL, as the client does.
datum text_datum(const std::string &s)
{
    datum d;
    d.dptr = const_cast<char *>(s.c_str());
    d.dsize = (int)s.size() + 1;
    return d;
}

std::string fetch_text(GDBM_FILE db, const std::string &key)
{
    datum v = gdbm_fetch(db, text_datum(key));
    if (v.dptr == nullptr)
        return "<missing>";
    std::string s(v.dptr, v.dsize > 0 ? (size_t)v.dsize - 1 : 0);
    free(v.dptr);
    return s;
}

std::string temp_db_path(const char *name)
{
    char dir[MAX_PATH];
    GetTempPathA(sizeof dir, dir);
    std::string path = std::string(dir) + name;
    DeleteFileA(path.c_str());
    return path;
}

std::string value_for(int i)
{
    return "record " + std::to_string(i) + std::string((size_t)(i % 97), 'x');
}

} // namespace

TEST(Gdbm, StoreFetchCloseReopen)
{
    std::string path = temp_db_path("corvane_gdbm_test.db");
    char *name = const_cast<char *>(path.c_str());

    GDBM_FILE db = gdbm_open(name, 512, GDBM_WRCREAT, 0664, nullptr);
    ASSERT_NE(db, nullptr) << gdbm_strerror(gdbm_errno);
    const int n = 600;
    for (int i = 0; i < n; i++)
        ASSERT_EQ(gdbm_store(db, text_datum("key" + std::to_string(i)), text_datum("old"), GDBM_REPLACE), 0);
    for (int i = 0; i < n; i++)
        ASSERT_EQ(gdbm_store(db, text_datum("key" + std::to_string(i)), text_datum(value_for(i)), GDBM_REPLACE), 0);
    EXPECT_TRUE(gdbm_exists(db, text_datum("key7")));
    EXPECT_FALSE(gdbm_exists(db, text_datum("key-none")));
    EXPECT_EQ(fetch_text(db, "key7"), value_for(7));
    gdbm_close(db);

    db = gdbm_open(name, 512, GDBM_READER, 0664, nullptr);
    ASSERT_NE(db, nullptr) << gdbm_strerror(gdbm_errno);
    for (int i = 0; i < n; i++) {
        SCOPED_TRACE(i);
        ASSERT_EQ(fetch_text(db, "key" + std::to_string(i)), value_for(i));
    }
    EXPECT_EQ(fetch_text(db, "key-none"), "<missing>");
    gdbm_close(db);

    // A writer open after a reader has closed: the file lock is released.
    db = gdbm_open(name, 512, GDBM_WRCREAT, 0664, nullptr);
    ASSERT_NE(db, nullptr) << gdbm_strerror(gdbm_errno);
    ASSERT_EQ(gdbm_store(db, text_datum("key1"), text_datum("new"), GDBM_REPLACE), 0);
    EXPECT_EQ(gdbm_reorganize(db), 0) << gdbm_strerror(gdbm_errno);
    EXPECT_EQ(fetch_text(db, "key1"), "new");
    EXPECT_EQ(fetch_text(db, "key2"), value_for(2));
    gdbm_close(db);
    DeleteFileA(path.c_str());
}
