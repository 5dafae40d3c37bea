// The record cache at login: opening it, replaying the cached records
// through the dispatcher and loading the cached profiles.
#include "core/cache_store.h"

// CORVANE_LEAST_FORM: the cache is not opened at login yet; the login sends "000"
void cache_open_at_login() {}

// CORVANE_LEAST_FORM: the cached records are not replayed yet
void cache_replay_records() {}

// CORVANE_LEAST_FORM: the cached profiles are not loaded; the server sends all of them
void net_load_cached_profiles() {}

// CORVANE_LEAST_FORM: the awaited profiles are not asked for yet
void net_request_profiles() {}
