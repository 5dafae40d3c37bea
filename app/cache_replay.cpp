// The record cache at login: opening it (unless another running copy of the
// program is connected), replaying the cached records through the
// dispatcher, and loading the cached profiles or asking the server for them.
#include <windows.h>

#include "core/cache_store.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/cache_plan.h"
#include "core/dbg_log.h"
#include "core/net_link.h"
#include "core/net_session.h"
#include "core/net_wire.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "app/srv_chain.h"

namespace {

enum { READ_THROUGH_BLOCK = 60000 };

// Another copy of the program holds a connection when a socket window of
// another process exists (our own, made by this login's connect, does not
// count).
bool another_copy_connected()
{
    const DWORD self = GetCurrentProcessId();
    HWND window = nullptr;
    while ((window = FindWindowExA(nullptr, window, "VRX_Server_Stub", nullptr)) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner != self)
            return true;
    }
    return false;
}

// Reads the database file once from start to end (the data are dropped), so
// the opening and the replay find it in the system's file cache.
void read_through(const char *path)
{
    HANDLE file = CreateFileA(path, GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    std::vector<char> block(READ_THROUGH_BLOCK);
    DWORD got = 0;
    while (ReadFile(file, block.data(), (DWORD)block.size(), &got, nullptr) && got > 0) {
    }
    CloseHandle(file);
}

// The value under key without its stored NUL; false when none.
bool fetch_text(const char *key, std::string &value)
{
    if (!g_cache_db || !cache_exists(g_cache_db, key))
        return false;
    cache_fetch(g_cache_db, key);
    char *record = g_cache_record;
    const int length = g_cache_record_length;
    g_cache_record = nullptr;
    g_cache_record_length = 0;
    if (!record)
        return false;
    value.assign(record, strnlen(record, (size_t)length));
    free(record);
    return true;
}

bool fetch_profile(void *, const char *key, std::string &value)
{
    return fetch_text(key, value);
}

// {28, player, profile} through the dispatcher's compose source.
void replay_profile(void *, int player, const std::string &value)
{
    uint8_t number[2];
    net_player_bytes_encode(player, number);
    char *out = g_srv_compose_buffer;
    out[0] = 28;
    out[1] = (char)number[0];
    out[2] = (char)number[1];
    const size_t room = sizeof g_srv_compose_buffer - 4;
    const size_t n = value.size() < room ? value.size() : room;
    memcpy(out + 3, value.data(), n);
    out[3 + n] = 0;
    g_srv_message_source = 2;
    srv_dispatch_message();
    g_srv_message_source = 2;
}

CacheProfileTables player_tables()
{
    CacheProfileTables t;
    t.sorted = g_srv_sorted_players;
    t.sorted_count = g_srv_sorted_player_count;
    t.names = g_srv_player_names;
    t.state = g_srv_profile_state;
    t.status = g_srv_player_status;
    t.player_count = SRV_PLAYER_COUNT;
    t.own_player = g_net_own_player;
    t.user_count = g_srv_user_count;
    t.awaited = g_srv_profiles_awaited;
    t.version_received = g_srv_version_received;
    return t;
}

void send_request(const std::string &request)
{
    // Sent with the NUL behind it, as every client request.
    net_send(g_net_connection, request.c_str(), (int)request.size() + 1, 0);
}

} // namespace

void cache_open_at_login()
{
    if (g_cache_db)
        cache_close(g_cache_db);
    char path[MAX_PATH];
    if (!another_copy_connected() && util_join_file_name(path, sizeof path, g_app_folder, "db")) {
        read_through(path);
        g_cache_db = cache_open(path);
    }
    memcpy(g_cache_version, "000", 4);
    if (!g_cache_db || !cache_exists(g_cache_db, "version"))
        return;
    cache_fetch(g_cache_db, "version");
    cache_version_text(g_cache_record, g_cache_record_length, g_cache_version);
    cache_release_record();
}

void cache_replay_records()
{
    if (!g_cache_db)
        return;
    net_log_line("Processing DB messages.");
    g_srv_message_source = 1;
    for (const char letter : {'C', 'F', 'D', 'A'}) {
        char key[CACHE_KEY_SIZE];
        cache_record_key(key, sizeof key, letter, 0);
        std::string value;
        const int count = fetch_text(key, value) ? cache_count_value(value.c_str(), (int)value.size()) : -1;
        for (int n = 1; n <= count && g_cache_db; n++) {
            cache_record_key(key, sizeof key, letter, n);
            if (!cache_exists(g_cache_db, key)) {
                DBG_WRITE(0, "CACHE", "record %s missing: the replay of its letter ends", key);
                break;
            }
            cache_fetch(g_cache_db, key);
            char *record = g_cache_record;
            if (!record)
                break;
            DBG_WRITE(0, "CACHE", "replaying record %s", key);
            const int saved = g_cache_count_c;
            g_cache_count_c = n;
            // A nested dispatch may have used another source meanwhile.
            g_srv_message_source = 1;
            srv_dispatch_message();
            g_cache_count_c = saved;
            if (g_cache_record == record) {
                g_cache_record = nullptr;
                g_cache_record_length = 0;
            }
            free(record);
        }
    }
    net_log_line("DB message processing complete.");
    g_srv_message_source = 0;
}

void cache_take_data_version(const char *version)
{
    g_srv_version_received = 1;
    if (!version)
        return;
    if (g_srv_initial_load && strcmp(version, g_cache_version) == 0) {
        cache_replay_records();
        g_cache_current = 1;
    } else if (g_cache_db) {
        util_copy_text(g_cache_version, sizeof g_cache_version, version);
        if (!g_srv_initial_load)
            cache_store(g_cache_db, "version", version, (int)strlen(version));
    }
}

void net_load_cached_profiles()
{
    net_log_line("Loading profiles from DB.");
    g_srv_message_source = 2;
    CacheProfileTables tables = player_tables();
    const CacheProfileHost host = {fetch_profile, replay_profile, nullptr};
    std::string request;
    if (cache_plan_profile_load(tables, host, request))
        send_request(request);
    g_srv_profiles_awaited = 0;
    g_srv_message_source = 0;
    net_log_line("Profile load complete.");
}

void net_request_profiles()
{
    CacheProfileTables tables = player_tables();
    for (const std::string &request : cache_plan_awaited_requests(tables))
        send_request(request);
    g_srv_profiles_awaited = 0;
}
