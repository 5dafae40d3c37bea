// The local record cache on GNU dbm: opening with the clean-close marker
// (a database left without it, or found damaged, is deleted and made anew),
// the guarded store, lookups and fetches. gdbm gets no fatal-error handler,
// so it never ends the program: every failure comes back as a result.
#include <windows.h>

#include "core/cache_store.h"

#include <cstdlib>
#include <cstring>

#include "core/dbg_log.h"

GDBM_FILE g_cache_db;
char g_cache_version[4] = "000";
char *g_cache_record;
int g_cache_record_length;
int g_cache_current;
int g_cache_count_a, g_cache_count_c, g_cache_count_d, g_cache_count_f;
long long g_cache_file_cap = CACHE_MAX_FILE;
int g_cache_full;

namespace {

int s_store_guard;               // 1 while a store runs
int s_closing;                   // set by cache_close, cleared by cache_open
char s_marker[MAX_PATH + 8];     // the clean-close marker of the open database
char s_path[MAX_PATH + 8];       // the open database's file

// The file's size in bytes; 0 when it cannot be read.
long long file_size(const char *path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data))
        return 0;
    return ((long long)data.nFileSizeHigh << 32) | data.nFileSizeLow;
}

bool file_exists(const char *path)
{
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

// Errors that say the file is busy or out of reach rather than damaged: the
// database is then left as it is and the session runs without a cache.
bool busy_or_unreachable(int error)
{
    return error == GDBM_CANT_BE_READER || error == GDBM_CANT_BE_WRITER ||
           error == GDBM_FILE_OPEN_ERROR || error == GDBM_MALLOC_ERROR ||
           error == GDBM_FILE_STAT_ERROR;
}

// Reads every entry once: a truncated or overwritten file fails here, at
// open, rather than in the middle of a replay.
bool database_sound(GDBM_FILE db)
{
    if (gdbm_needs_recovery(db) || gdbm_avail_verify(db) != 0)
        return false;
    gdbm_clear_error(db);
    datum key = gdbm_firstkey(db);
    while (key.dptr) {
        datum next = gdbm_nextkey(db, key);
        free(key.dptr);
        key = next;
    }
    int error = gdbm_last_errno(db);
    return (error == GDBM_NO_ERROR || error == GDBM_ITEM_NOT_FOUND) && !gdbm_needs_recovery(db);
}

GDBM_FILE open_file(const char *path)
{
    return gdbm_open(path, 512, GDBM_WRCREAT, 0664, nullptr);
}

void log_discarded(const char *path, int error)
{
    dbg_write(&g_dbg_settings, __FILE__, __LINE__, error, "CACHE",
              "record cache %s was damaged (%s); made anew", path, gdbm_strerror(error));
}

datum key_datum(const char *key)
{
    datum k = {(char *)key, (int)strlen(key) + 1};
    return k;
}

} // namespace

GDBM_FILE cache_open(const char *path)
{
    s_closing = 0;
    s_store_guard = 0;
    s_marker[0] = 0;
    s_path[0] = 0;
    g_cache_full = 0;
    if (!path || !path[0] || strlen(path) + 3 > sizeof s_marker)
        return nullptr;
    strcpy(s_marker, path);
    strcat(s_marker, "ok");
    strcpy(s_path, path);
    // Without the marker the last session did not close the database in
    // order (it ended while a store may have been half written).
    if (file_exists(s_marker))
        DeleteFileA(s_marker);
    else
        DeleteFileA(path);
    if (file_size(path) > g_cache_file_cap) {
        dbg_write(&g_dbg_settings, __FILE__, __LINE__, -1, "CACHE", "record cache %s is over its cap; made anew",
                  path);
        DeleteFileA(path);
    }
    GDBM_FILE db = open_file(path);
    if (db && database_sound(db))
        return db;
    int error = db ? (int)gdbm_last_errno(db) : (int)gdbm_errno;
    if (db)
        gdbm_close(db);
    else if (busy_or_unreachable(error))
        return nullptr;
    log_discarded(path, error);
    DeleteFileA(path);
    db = open_file(path);
    return db;
}

void cache_close(GDBM_FILE db)
{
    if (s_closing)
        return;
    s_closing = 1;
    if (db)
        gdbm_close(db);
    if (db == g_cache_db)
        g_cache_db = nullptr;
    if (!s_marker[0])
        return;
    HANDLE marker = CreateFileA(s_marker, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (marker == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(marker, "1", 1, &written, nullptr);
    CloseHandle(marker);
}

int cache_store(GDBM_FILE db, const char *key, const char *value, int length)
{
    if (s_store_guard || s_closing || length < 0 || length > CACHE_MAX_VALUE || !key ||
        !value || !db || !g_cache_db)
        return 0;
    if (g_cache_full)
        return 0;
    // The record, its key and gdbm's bucket and directory growth: a margin
    // of a whole value keeps the file under the cap.
    if (db == g_cache_db && s_path[0] &&
        file_size(s_path) + 2LL * (length + (long long)strlen(key)) + CACHE_MAX_VALUE > g_cache_file_cap) {
        g_cache_full = 1;
        datum version = key_datum("version");
        gdbm_delete(db, version);
        dbg_write(&g_dbg_settings, __FILE__, __LINE__, -1, "CACHE",
                  "record cache %s reached its cap: no more records kept this session", s_path);
        return 0;
    }
    s_store_guard = 1;
    datum v = {(char *)value, length + 1};
    int result = gdbm_store(db, key_datum(key), v, GDBM_REPLACE);
    s_store_guard = 0;
    return result;
}

int cache_exists(GDBM_FILE db, const char *key)
{
    if (!db || !key)
        return 0;
    return gdbm_exists(db, key_datum(key));
}

void cache_fetch(GDBM_FILE db, const char *key)
{
    g_cache_record = nullptr;
    g_cache_record_length = 0;
    if (!db || !key)
        return;
    datum v = gdbm_fetch(db, key_datum(key));
    if (!v.dptr)
        return;
    if (v.dsize < 1) {
        free(v.dptr);
        return;
    }
    g_cache_record = v.dptr;
    g_cache_record_length = v.dsize;
}

void cache_release_record()
{
    free(g_cache_record);
    g_cache_record = nullptr;
    g_cache_record_length = 0;
}
