// The local record cache: server records kept between sessions in a GNU dbm
// file, stored during the initial load and replayed when still current.
#pragma once

#include <gdbm.h>

enum { CACHE_MAX_VALUE = 100000 };
// The database file's cap: the server decides how many records and
// profiles come, so the file would otherwise grow without end. A store that
// would pass it is refused and the cache stops taking records for the rest
// of the opening (it is then incomplete, so its version is deleted and the
// next login loads everything from the server); a file found over the cap
// at open is made anew. The variable is the cap in force (tests lower it).
enum { CACHE_MAX_FILE = 64 * 1024 * 1024 };
extern long long g_cache_file_cap;
extern int g_cache_full;             // the cap was reached in this opening

extern GDBM_FILE g_cache_db;         // the open cache, null when closed
extern char g_cache_version[4];      // "000" without a cache
extern char *g_cache_record;         // the record last fetched (dispatch source 1)
extern int g_cache_record_length;    // its stored length, NUL included
extern int g_cache_current;          // the cached data equals the server's
extern int g_cache_count_a, g_cache_count_c, g_cache_count_d, g_cache_count_f;

// Opens (creating when missing) the database at path; null when it cannot be
// opened. A database left without its clean-close marker is deleted first.
GDBM_FILE cache_open(const char *path);
// Closes the database and writes the clean-close marker; once per opening.
void cache_close(GDBM_FILE db);
// Stores value (length bytes and its NUL) under key; gdbm's result, 0 when
// refused (no cache, bad length, a store already running, the file's cap).
int cache_store(GDBM_FILE db, const char *key, const char *value, int length);
// Non-zero when key is stored.
int cache_exists(GDBM_FILE db, const char *key);
// Fetches key into g_cache_record / g_cache_record_length (null and 0 when
// missing). The caller releases the record with cache_release_record.
void cache_fetch(GDBM_FILE db, const char *key);
// Frees g_cache_record and sets it and its length to 0.
void cache_release_record();

// At login: closes an open cache and, unless another copy of the program is
// connected, opens the one in the program folder and reads its version.
void cache_open_at_login();
// Hands the cached records to the dispatcher (clubs, files, lists, contents).
void cache_replay_records();
// The server's data version (text to its NUL): replays the cache when it
// equals the cached version during the initial load, else takes it over.
void cache_take_data_version(const char *version);
// Dispatches the cached profiles that are still current and asks the server
// for the others.
void net_load_cached_profiles();
// Asks the server for the profiles still awaited.
void net_request_profiles();
