// The local record cache: server records kept between sessions in a GNU dbm
// file, stored during the initial load and replayed when still current.
#pragma once

#include <gdbm.h>

enum { CACHE_MAX_VALUE = 100000 };

extern GDBM_FILE g_cache_db;         // the open cache, null when closed
extern char g_cache_version[4];      // "000" without a cache
extern char *g_cache_record;         // the record last fetched (dispatch source 1)
extern int g_cache_record_length;    // its stored length, NUL included
extern int g_cache_current;          // the cached data equals the server's
extern int g_cache_count_a, g_cache_count_c, g_cache_count_d, g_cache_count_f;

// Stores value (length bytes and its NUL) under key; gdbm's result, 0 when
// refused (no cache, bad length, a store already running).
int cache_store(GDBM_FILE db, const char *key, const char *value, int length);
