// The record cache's window-free rules: key forms, the version text the
// login sends, and the choice of profiles replayed from the cache or asked
// for, with a small player table and a recording host.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/cache_plan.h"

namespace {

// Catches: a wrong key form ("%c%i", "P" + capitals cut to a name's ten
// characters) that would miss every record stored by the other side.
TEST(CachePlan, KeyForms)
{
    char key[CACHE_KEY_SIZE];
    cache_record_key(key, sizeof key, 'C', 1);
    EXPECT_STREQ("C1", key);
    cache_record_key(key, sizeof key, 'D', 12);
    EXPECT_STREQ("D12", key);
    cache_record_key(key, sizeof key, 'A', 0);
    EXPECT_STREQ("A0", key);
    cache_profile_key(key, sizeof key, "aLiCe~x");
    EXPECT_STREQ("PALICE~X", key);
    cache_profile_key(key, sizeof key, "abcdefghijklmnop");
    EXPECT_STREQ("PABCDEFGHIJ", key);
    char small[4];
    cache_profile_key(small, sizeof small, "bob");
    EXPECT_STREQ("PBO", small) << "bounded by the buffer";
}

// Catches: the stored version sent as more or fewer than three characters,
// or a NUL inside it cutting the login message short.
TEST(CachePlan, VersionTextTakesThreeCharactersAndBlanksNuls)
{
    struct Case {
        const char *value;
        int length; // as stored, NUL included
        const char *sent;
    } cases[] = {
        {"7", 2, "7 0"},       // one character: '7', its NUL as a blank, then "0"
        {"42", 3, "42 "},
        {"123", 4, "123"},
        {"98765", 6, "987"},
        {"", 1, " 00"},
        {nullptr, 0, "000"},   // no stored version
        {"5", 0, "000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sent);
        char out[4] = "xyz";
        cache_version_text(c.value, c.length, out);
        EXPECT_STREQ(c.sent, out);
    }
}

// Catches: a count read past the stored bytes or a missing count taken as 0
// (a replay must not start without its count).
TEST(CachePlan, CountValue)
{
    EXPECT_EQ(-1, cache_count_value(nullptr, 0));
    EXPECT_EQ(3, cache_count_value("3", 2));
    EXPECT_EQ(120, cache_count_value("120", 4));
    EXPECT_EQ(1, cache_count_value("17", 1)) << "only the stored length is read";
    EXPECT_EQ(0, cache_count_value("x", 2));
}

// A player table of n players numbered 1..n in the sorted list; the user is
// player 1. Every player has a cached profile unless told otherwise.
struct Players {
    explicit Players(int n) : names(n + 1), state(n + 1, 0), status(n + 1, 0)
    {
        for (int p = 1; p <= n; p++) {
            snprintf(names[p].text, sizeof names[p].text, "u%i", p);
            sorted.push_back(p);
        }
    }
    struct Name {
        char text[11] = "";
    };
    std::vector<Name> names;
    std::vector<int> sorted;
    std::vector<int> state;
    std::vector<int> status;
    std::map<std::string, std::string> cache; // key -> value
    std::vector<int> replayed;
    int user_count = 0;
    int awaited = 0;
    int version_received = 1;

    CacheProfileTables tables()
    {
        CacheProfileTables t;
        t.sorted = sorted.data();
        t.sorted_count = (int)sorted.size();
        t.names = reinterpret_cast<const char(*)[11]>(names.data());
        t.state = state.data();
        t.status = status.data();
        t.player_count = (int)names.size();
        t.own_player = 1;
        t.user_count = user_count ? user_count : (int)sorted.size();
        t.awaited = awaited;
        t.version_received = version_received;
        return t;
    }
    // A cached profile for player p with stamp s, expected by the login.
    void cached(int p, char s)
    {
        char key[CACHE_KEY_SIZE];
        cache_profile_key(key, sizeof key, names[p].text);
        cache[key] = std::string(1, s) + "Name\x01" "mail\x01" "Spain\x01" "info\x01" "100";
        state[p] = (unsigned char)s;
        awaited++;
    }
    static bool fetch(void *self, const char *key, std::string &value)
    {
        auto &c = static_cast<Players *>(self)->cache;
        auto it = c.find(key);
        if (it == c.end())
            return false;
        value = it->second;
        return true;
    }
    static void replay(void *self, int player, const std::string &)
    {
        static_cast<Players *>(self)->replayed.push_back(player);
    }
    bool load(std::string &request)
    {
        CacheProfileTables t = tables();
        CacheProfileHost host = {fetch, replay, this};
        return cache_plan_profile_load(t, host, request);
    }
};

// The players listed in a request, read back in the one-based reading.
std::vector<int> listed(const std::string &request)
{
    std::vector<int> out;
    for (size_t i = 3; i + 1 < request.size(); i += 2)
        out.push_back(((unsigned char)request[i] - 1) * 253 + (unsigned char)request[i + 1]);
    return out;
}

// Catches: the 2,000 and 90 % limits not applied, so a login with most
// profiles missing lists thousands of players instead of asking for all.
TEST(CachePlan, TooManyMissingProfilesListNoPlayer)
{
    struct Case {
        int users;
        int cached;
    } cases[] = {{5000, 2000}, {100, 5}, {100, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.users);
        Players players(c.users);
        for (int p = 2; p < 2 + c.cached; p++)
            players.cached(p, 'a');
        std::string request;
        ASSERT_TRUE(players.load(request));
        EXPECT_EQ(std::string("\x0f" "z\x08", 3), request) << "all profiles at once";
        EXPECT_EQ(c.cached, (int)players.replayed.size());
    }
}

// Catches: a limit applied one off (exactly 2,000 missing and exactly 90 %
// are still listed one by one).
TEST(CachePlan, MissingAtTheLimitsIsListed)
{
    Players players(2501); // 2,000 missing of 2,501: below 90 %
    for (int p = 2; p <= 501; p++)
        players.cached(p, 'a');
    std::string request;
    ASSERT_TRUE(players.load(request));
    EXPECT_EQ(2000u, listed(request).size());
    EXPECT_EQ(502, listed(request).front());

    Players small(101); // 90 missing of 100 users counted: exactly 90 %
    small.user_count = 100;
    for (int p = 2; p <= 11; p++)
        small.cached(p, 'a');
    small.awaited = 9;   // 100 - 9 - 1 = 90 missing
    ASSERT_TRUE(small.load(request));
    EXPECT_FALSE(listed(request).empty());
}

// Catches: a cached profile replayed though its stamp changed (the user
// would see an old profile and never get the new one), or a current one
// asked for again; hidden users and the user himself never asked for.
TEST(CachePlan, StampDecidesBetweenReplayAndRequest)
{
    Players players(20);
    for (int p = 2; p <= 19; p++)
        players.cached(p, (char)('a' + p));
    players.state[5] = 'z';          // the server's stamp for player 5 changed
    players.state[7] = 0xE9;         // a stamp above 127 read as unsigned ...
    players.cache["PU7"][0] = (char)0xE9;
    players.state[8] = (signed char)0xE9; // ... and as signed
    players.cache["PU8"][0] = (char)0xE9;
    snprintf(players.names[9].text, 11, "~hidden");
    std::string request;
    ASSERT_TRUE(players.load(request));
    // 20 users - 18 awaited - 1 = 1 missing (player 20), the stale one makes 2.
    EXPECT_EQ((std::vector<int>{5, 20}), listed(request));
    EXPECT_EQ(0, players.state[5]);
    EXPECT_EQ(16u, players.replayed.size());
    for (int p : players.replayed) {
        EXPECT_NE(5, p);
        EXPECT_NE(9, p) << "hidden user";
        EXPECT_NE(1, p) << "the user";
    }
}

// Catches: sending when nothing is missing, or asking before the server's
// version came; before it, any cached profile is replayed.
TEST(CachePlan, NothingSentWhenNothingIsMissingOrBeforeTheVersion)
{
    Players players(4);
    for (int p = 2; p <= 4; p++)
        players.cached(p, 'q');
    std::string request;
    EXPECT_FALSE(players.load(request)) << "0 missing";
    EXPECT_EQ(3u, players.replayed.size());

    Players early(6);
    early.version_received = 0;
    for (int p = 2; p <= 4; p++)
        early.cached(p, 'q');
    early.state[3] = 'r'; // stale, but stamps are not known yet
    EXPECT_FALSE(early.load(request));
    EXPECT_EQ((std::vector<int>{2, 3, 4}), early.replayed);
}

// Catches: the walk over the sorted list following the list while a replayed
// profile moves its player (staff re-sort): a player would be skipped.
TEST(CachePlan, ReplayThatReordersTheListSkipsNobody)
{
    Players players(6);
    for (int p = 2; p <= 6; p++)
        players.cached(p, 'k');
    auto replay = [](void *self, int player, const std::string &) {
        Players &ps = *static_cast<Players *>(self);
        ps.replayed.push_back(player);
        if (player == 2) { // moves to the end; later entries move down
            ps.sorted.erase(ps.sorted.begin() + 1);
            ps.sorted.push_back(2);
        }
    };
    CacheProfileTables t = players.tables();
    CacheProfileHost host = {Players::fetch, replay, &players};
    std::string request;
    cache_plan_profile_load(t, host, request);
    EXPECT_EQ((std::vector<int>{2, 3, 4, 5, 6}), players.replayed);
}

// Catches: the periodic request listing staff, hidden users or the user,
// states other than -2 left as they were, and an empty request (which the
// server reads as "send every profile") sent when nobody is awaited.
TEST(CachePlan, AwaitedRequestListsOnlyAwaitedPlayers)
{
    Players players(8);
    players.state = {0, -1, -1, -1, -2, 7, -1, -1, 0};
    players.status[3] = 2;                       // staff
    snprintf(players.names[6].text, 11, "~inv"); // hidden
    CacheProfileTables t = players.tables();
    std::vector<std::string> requests = cache_plan_awaited_requests(t);
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(std::string("\x0f" "z\x08", 3), requests[0].substr(0, 3));
    EXPECT_EQ((std::vector<int>{2, 7}), listed(requests[0]));
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0, -2, 0, 0, 0, 0}), players.state)
        << "every state but -2 becomes 0";

    t = players.tables();
    EXPECT_TRUE(cache_plan_awaited_requests(t).empty()) << "nobody awaited: nothing sent";
}

// Catches: a request longer than the 30,000-byte buffer; it is split.
TEST(CachePlan, LongAwaitedRequestIsSplit)
{
    Players players(20000);
    for (int p = 2; p <= 20000; p++)
        players.state[p] = -1;
    CacheProfileTables t = players.tables();
    std::vector<std::string> requests = cache_plan_awaited_requests(t);
    ASSERT_EQ(2u, requests.size());
    EXPECT_LE(requests[0].size() + 1, (size_t)CACHE_REQUEST_BUFFER);
    EXPECT_EQ((size_t)CACHE_REQUEST_MAX_PLAYERS, listed(requests[0]).size());
    EXPECT_EQ(19999u, listed(requests[0]).size() + listed(requests[1]).size());
    EXPECT_EQ(2, listed(requests[0]).front());
    EXPECT_EQ(20000, listed(requests[1]).back());
}

} // namespace
