// The record cache's rules that need no database and no window: the key
// forms, the version text sent at login, and which players' profiles the
// client replays from the cache and which it asks the server for.
#pragma once

#include <string>
#include <vector>

enum {
    CACHE_KEY_SIZE = 16,                // "%c%i" keys and "P" + a name, with the NUL
    CACHE_REQUEST_LIMIT = 2000,         // more missing profiles: ask for all at once
    CACHE_REQUEST_BUFFER = 30000,       // the request buffer, three header bytes included
    CACHE_REQUEST_MAX_PLAYERS = (CACHE_REQUEST_BUFFER - 4) / 2,
};

// "C1", "D12": the key of record n of a letter; "D0" holds the letter's count.
void cache_record_key(char *out, int size, char letter, int n);
// "P" and the name in capitals (at most 10 characters of it).
void cache_profile_key(char *out, int size, const char *name);
// The three characters the login sends for a stored version value (value
// bytes, length with or without the NUL): the first three characters over
// "000", a NUL among them becoming a blank. Null value: "000".
void cache_version_text(const char *value, int length, char out[4]);
// The count stored under a letter's "0" key; -1 when missing or not a number.
int cache_count_value(const char *value, int length);
// True when so many profiles are missing that the client asks for all of
// them instead of listing players: more than 2,000, or more than 90 % of users.
bool cache_too_many_missing(int missing, int user_count);

// The player tables the profile load reads and changes.
struct CacheProfileTables {
    const int *sorted;            // players in the lobby's order
    int sorted_count;             // entries of sorted in use
    const char (*names)[11];      // name of each player number
    int *state;                   // the profile state of each player number
    const int *status;            // first status digit (2 staff)
    int player_count;             // entries of names, state and status
    int own_player;               // the user, never listed
    int user_count;               // users whose name does not begin with '~'
    int awaited;                  // profiles expected from the cache
    int version_received;         // the server's data version arrived
};

// What the profile load needs of the cache and the dispatcher.
struct CacheProfileHost {
    // Fetches the value stored under key into value; false when none.
    bool (*fetch)(void *context, const char *key, std::string &value);
    // Hands the cached profile of player to the dispatcher.
    void (*replay)(void *context, int player, const std::string &value);
    void *context;
};

// The login's profile load: replays the cached profiles whose first byte
// equals the player's stamp (any cached one before the server's version
// came), marks stale ones 0, and builds the request {15, 'z', 8, players}
// for the others. Returns false when nothing is to be sent.
bool cache_plan_profile_load(CacheProfileTables &tables, const CacheProfileHost &host,
                             std::string &request);
// The periodic request for awaited profiles (state -1, not hidden, not the
// user, not staff); every state but -2 becomes 0. One request per
// CACHE_REQUEST_MAX_PLAYERS players; none when nobody is awaited.
std::vector<std::string> cache_plan_awaited_requests(CacheProfileTables &tables);
