// The local record cache's store step; opening, fetching and the replay
// belong here too and follow with the cache replay.
#include "core/cache_store.h"

#include <cstring>

GDBM_FILE g_cache_db;
char g_cache_version[4] = "000";
char *g_cache_record;
int g_cache_record_length;
int g_cache_current;
int g_cache_count_a, g_cache_count_c, g_cache_count_d, g_cache_count_f;

static int s_cache_store_guard;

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
