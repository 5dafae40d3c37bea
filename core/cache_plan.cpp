// The record cache's window-free rules: key forms, the login's version text
// and the choice of profiles to replay or to ask for.
#include "core/cache_plan.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/net_wire.h"

// Decides which cached profiles are replayed and which are asked of the server, working only on
// plain tables and host callbacks. cache_plan_profile_load walks the sorted players, hands current
// records to the host's replay and lists other players in a request; cache_plan_awaited_requests
// makes the periodic requests from the states. Both change the state table while they read it. A
// request that consists of its three-byte head alone asks for all profiles.
void cache_record_key(char *out, int size, char letter, int n)
{
    if (!out || size < 1)
        return;
    snprintf(out, (size_t)size, "%c%i", letter, n);
}

// "Anna" gives "PANNA". The loop stops one short of size to leave room for the NUL, and the cast
// keeps letters above 127 from reaching toupper as negative numbers.
void cache_profile_key(char *out, int size, const char *name)
{
    if (!out || size < 1)
        return;
    int n = 0;
    if (size > 1)
        out[n++] = 'P';
    for (int i = 0; name && name[i] && i < 10 && n < size - 1; i++)
        out[n++] = (char)toupper((unsigned char)name[i]);
    out[n] = 0;
}

void cache_version_text(const char *value, int length, char out[4])
{
    // Copies the NUL too, and out[3] is not touched again. A value "7" of length 1 gives "700";
    // with its NUL counted, length 2, it gives "7 0".
    memcpy(out, "000", 4);
    if (!value || length < 1)
        return;
    memcpy(out, value, (size_t)(length < 3 ? length : 3));
    for (int i = 0; i < 3; i++)
        if (out[i] == 0)
            out[i] = ' ';
}

int cache_count_value(const char *value, int length)
{
    if (!value || length < 1)
        return -1;
    int i = 0;
    bool negative = false;
    while (i < length && (value[i] == ' ' || value[i] == '\t'))
        i++;
    if (i < length && (value[i] == '-' || value[i] == '+'))
        negative = value[i++] == '-';
    long count = 0;
    // Digits past the ninth are skipped, so count stays at or below 999,999,999 and fits a 32-bit
    // long.
    for (; i < length && value[i] >= '0' && value[i] <= '9'; i++)
        if (count < 100000000)
            count = count * 10 + (value[i] - '0');
    return negative ? -(int)count : (int)count;
}

bool cache_too_many_missing(int missing, int user_count)
{
    return missing > CACHE_REQUEST_LIMIT || (double)missing > 0.9 * user_count;
}

namespace {

// No NUL at the end: sizeof must stay 3 to agree with the size() - 3 and resize(3) below.
const char kRequestHead[] = {15, 'z', 8};

// The listed player in the one-based reading; false for a number that the
// two bytes cannot carry.
bool append_player(std::string &request, int player)
{
    if (player < 1 || player > 64009)
        return false;
    uint8_t bytes[2];
    net_player_bytes_encode_one(player, bytes);
    request.push_back((char)bytes[0]);
    request.push_back((char)bytes[1]);
    return true;
}

// The stamp is a byte; a state may hold it read as signed or unsigned. The
// bookkeeping values -1 and -2 are never stamps.
bool stamp_matches(const std::string &value, int state)
{
    // A first byte of 200 matches state 200 or -56. Byte 255 matches only 255, because its signed
    // reading, -1, is a bookkeeping value.
    if (value.empty() || state == -1 || state == -2)
        return false;
    return state == (unsigned char)value[0] || state == (signed char)value[0];
}

bool listable(const CacheProfileTables &t, int player)
{
    return player >= 0 && player < t.player_count && t.names[player][0] &&
           t.names[player][0] != '~' && player != t.own_player;
}

} // namespace

bool cache_plan_profile_load(CacheProfileTables &t, const CacheProfileHost &host,
                             std::string &request)
{
    // The 1 stands for the user, who is never listed. With 100 users and 5 awaited, 94 are
    // missing, more than 90, so missing becomes -1: from then on nobody is listed and the count
    // stands still.
    int missing = t.user_count - t.awaited - 1;
    if (cache_too_many_missing(missing, t.user_count))
        missing = -1;
    request.assign(kRequestHead, sizeof kRequestHead);
    bool overflow = false;
    // A replayed profile may move its player within the sorted list (staff
    // go to the head), so the walk runs over the order as it was.
    int count = t.sorted_count < 0 ? 0 : t.sorted_count > t.player_count ? t.player_count
                                                                          : t.sorted_count;
    std::vector<int> order(t.sorted, t.sorted + count);
    std::string value;
    for (int player : order) {
        if (!listable(t, player))
            continue;
        if (t.state[player] != 0) {
            char key[CACHE_KEY_SIZE];
            cache_profile_key(key, sizeof key, t.names[player]);
            value.clear();
            if (host.fetch && host.fetch(host.context, key, value)) {
                if (stamp_matches(value, t.state[player]) || !t.version_received) {
                    if (host.replay)
                        host.replay(host.context, player, value);
                    continue;
                }
                // The cached copy is stale, so this player joins the missing ones and falls
                // through to be listed below.
                t.state[player] = 0;
                if (missing >= 0)
                    missing++;
            }
        }
        if (missing >= 0 && missing <= CACHE_REQUEST_LIMIT) {
            // Two bytes per player after the head. A player that cannot be encoded, such as number
            // 0, also counts as overflow, so that no profile is silently left out.
            if ((int)(request.size() - 3) / 2 >= CACHE_REQUEST_MAX_PLAYERS ||
                !append_player(request, player))
                overflow = true;
        }
    }
    if (!t.version_received || missing == 0)
        return false;
    // Stale records may have pushed missing past the limit after players were listed; the partial
    // list is then cut back to the head.
    if (overflow || cache_too_many_missing(missing, t.user_count))
        request.resize(3);
    return true;
}

std::vector<std::string> cache_plan_awaited_requests(CacheProfileTables &t)
{
    std::vector<std::string> requests;
    std::string request;
    int count = t.sorted_count < 0 ? 0 : t.sorted_count > t.player_count ? t.player_count
                                                                          : t.sorted_count;
    for (int i = 0; i < count; i++) {
        int player = t.sorted[i];
        if (player < 0 || player >= t.player_count)
            continue;
        int &state = t.state[player];
        // The number range is tested here, so the result of append_player can be ignored.
        if (state == -1 && listable(t, player) && t.status[player] != 2 && player >= 1 &&
            player <= 64009) {
            if (request.empty())
                request.assign(kRequestHead, sizeof kRequestHead);
            append_player(request, player);
            // A full request is closed at once: 15,000 awaited players give one request of 14,998
            // and one of 2.
            if ((int)(request.size() - 3) / 2 >= CACHE_REQUEST_MAX_PLAYERS) {
                requests.push_back(request);
                request.clear();
            }
        }
        if (state != -2)
            state = 0;
    }
    if (!request.empty())
        requests.push_back(request);
    return requests;
}
