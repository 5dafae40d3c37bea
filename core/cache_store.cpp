// The local record cache on GNU dbm: opening with the clean-close marker,
// the guarded store, lookups and fetches.
#include "core/cache_store.h"

#include <cstdlib>
#include <cstring>

GDBM_FILE g_cache_db;
char g_cache_version[4] = "000";
char *g_cache_record;
int g_cache_record_length;
int g_cache_current;
int g_cache_count_a, g_cache_count_c, g_cache_count_d, g_cache_count_f;

static int s_cache_store_guard;
static int s_cache_closing;

// CORVANE_LEAST_FORM: the clean-close marker and the damaged-file check are not built
GDBM_FILE cache_open(const char *path)
{
    s_cache_closing = 0;
    s_cache_store_guard = 0;
    if (!path)
        return nullptr;
    return gdbm_open(path, 512, GDBM_WRCREAT, 0664, nullptr);
}

// CORVANE_LEAST_FORM: the clean-close marker is not written
void cache_close(GDBM_FILE db)
{
    if (s_cache_closing)
        return;
    s_cache_closing = 1;
    if (db)
        gdbm_close(db);
    if (db == g_cache_db)
        g_cache_db = nullptr;
}

int cache_store(GDBM_FILE db, const char *key, const char *value, int length)
{
    if (s_cache_store_guard || length < 0 || length > CACHE_MAX_VALUE || !key || !value || !db)
        return 0;
    s_cache_store_guard = 1;
    datum k = {(char *)key, (int)strlen(key) + 1};
    datum v = {(char *)value, length + 1};
    int result = gdbm_store(db, k, v, GDBM_REPLACE);
    s_cache_store_guard = 0;
    return result;
}

int cache_exists(GDBM_FILE db, const char *key)
{
    if (!db || !key)
        return 0;
    datum k = {(char *)key, (int)strlen(key) + 1};
    return gdbm_exists(db, k);
}

void cache_fetch(GDBM_FILE db, const char *key)
{
    g_cache_record = nullptr;
    g_cache_record_length = 0;
    if (!db || !key)
        return;
    datum k = {(char *)key, (int)strlen(key) + 1};
    datum v = gdbm_fetch(db, k);
    if (!v.dptr)
        return;
    g_cache_record = v.dptr;
    g_cache_record_length = v.dsize;
}

void cache_release_record()
{
    free(g_cache_record);
    g_cache_record = nullptr;
    g_cache_record_length = 0;
}
