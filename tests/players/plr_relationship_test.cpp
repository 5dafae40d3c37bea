// Friends, enemies and private notes: the store requests they send (bytes),
// the moves between the lists, the lobby order, the notes table and the
// server's lists read back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "community/plr_lists.h"
#include "community/plr_relationship.h"
#include "community/plr_store_answers.h"

namespace {

std::vector<std::string> g_sent;
std::vector<std::string> g_warned;
int g_refreshes;
std::string g_hover;

const std::string T = "\t";

std::string set_msg(const std::string &cat, const std::string &key, const std::string &value)
{
    return std::string("\x0f" "t\x01" "0") + T + T + cat + T + key + T + value + '\0';
}

std::string delete_msg(const std::string &cat, const std::string &key)
{
    return std::string("\x0f" "t\x02" "0") + T + T + cat + T + key + '\0';
}

// n distinct names of one to three letters or digits: short enough for
// about 3,000 of them to fit one store answer.
std::vector<std::string> distinct_names(size_t n)
{
    const std::string digits = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::vector<std::string> names;
    for (char a : digits)
        names.emplace_back(1, a);
    for (char a : digits)
        for (char b : digits)
            names.push_back(std::string{a, b});
    for (int i = 0; names.size() < n; i++)
        names.push_back(std::string{digits[i / 1296], digits[i / 36 % 36], digits[i % 36]});
    names.resize(n);
    return names;
}

struct Lists : ::testing::Test {
    enum { OWN = 1, ANN = 2, BOB = 3, CY = 4, DEE = 5, STAFF = 6 };

    void SetUp() override
    {
        g_sent.clear();
        g_warned.clear();
        g_refreshes = 0;
        g_hover.clear();
        g_plr_lists_hooks.send = [](const char *m, int n) { g_sent.emplace_back(m, (size_t)n); };
        g_plr_lists_hooks.warn = [](const char *key) { g_warned.emplace_back(key); };
        g_plr_lists_hooks.refresh_lobby = [] { g_refreshes++; };
        g_plr_lists_hooks.hover_name = [] { return g_hover.c_str(); };
        plr_free_player_notes();
        g_plr_friend_count = g_plr_enemy_count = 0;
        memset(g_srv_player_names, 0, sizeof g_srv_player_names);
        for (int p = 0; p < 10; p++)
            g_srv_player_friend[p] = g_srv_player_enemy[p] = g_srv_player_status[p] = 0;
        const char *names[] = {"", "me", "Ann", "bob", "Cy", "dee", "Zed"};
        for (int p = 1; p <= STAFF; p++)
            strcpy(g_srv_player_names[p], names[p]);
        g_srv_player_status[STAFF] = 2;
        // The lobby order: the user, staff, then the others alphabetical.
        const int order[] = {OWN, STAFF, ANN, BOB, CY, DEE};
        for (int i = 0; i < 6; i++)
            g_srv_sorted_players[i] = order[i];
        g_srv_sorted_player_count = 6;
        g_srv_lowest_player = 1;
        g_srv_max_player = STAFF;
    }
    void TearDown() override
    {
        plr_free_player_notes();
        g_plr_lists_hooks = PlrListsHooks{};
    }

    static std::vector<int> order()
    {
        return std::vector<int>(g_srv_sorted_players, g_srv_sorted_players + g_srv_sorted_player_count);
    }
    static std::vector<std::string> friends()
    {
        return std::vector<std::string>(g_plr_friends, g_plr_friends + g_plr_friend_count);
    }
    static std::vector<std::string> enemies()
    {
        return std::vector<std::string>(g_plr_enemies, g_plr_enemies + g_plr_enemy_count);
    }
};

// Catches: a field out of place or missing, the key sent in its own case,
// an absent owner or flag not sent empty / "0", the NUL not travelling; a
// request whose category or key is empty or holds a TAB (or a set without
// value) sent at all or answered as sent.
TEST_F(Lists, StoreRequestBytes)
{
    EXPECT_EQ(0, plr_store_set(nullptr, "FE", "BoB", "F", nullptr));
    EXPECT_EQ(0, plr_store_delete("own", "PN", "Ann", "7"));
    EXPECT_EQ(0, plr_store_set(nullptr, "PN", "cy", "", "0"));
    ASSERT_EQ(3u, g_sent.size());
    EXPECT_EQ(set_msg("FE", "bob", "F"), g_sent[0]);
    EXPECT_EQ(std::string("\x0f" "t\x02" "7\town\tPN\tann") + '\0', g_sent[1]);
    EXPECT_EQ(set_msg("PN", "cy", ""), g_sent[2]);

    g_sent.clear();
    struct Bad {
        const char *category, *key, *value;
    } bad[] = {{nullptr, "bob", "F"}, {"", "bob", "F"},  {"F\tE", "bob", "F"},
               {"FE", nullptr, "F"},  {"FE", "", "F"},    {"FE", "b\tob", "F"}};
    for (const Bad &b : bad) {
        EXPECT_EQ(-1, plr_store_set(nullptr, b.category, b.key, b.value, nullptr));
        EXPECT_EQ(-1, plr_store_delete(nullptr, b.category, b.key, nullptr));
    }
    EXPECT_EQ(-1, plr_store_set(nullptr, "FE", "bob", nullptr, nullptr));
    EXPECT_TRUE(g_sent.empty());
}

// Catches: an enemy made friend left on the enemies list or flagged both
// ways, more than one request for one change, the value wrong; neutral for
// a name on neither list sending anything; dropping a friend not deleting
// the store's entry; a name leaving a list not closing its gap.
TEST_F(Lists, TransitionsOfALoggedInPlayer)
{
    plr_add_enemy_name("bob");
    plr_add_enemy_name("x1");
    g_srv_player_enemy[BOB] = 1;
    plr_set_relationship(BOB, PLR_RELATION_FRIEND);
    EXPECT_EQ(std::vector<std::string>{"bob"}, friends());
    EXPECT_EQ(std::vector<std::string>{"x1"}, enemies());
    EXPECT_EQ(1, g_srv_player_friend[BOB]);
    EXPECT_EQ(0, g_srv_player_enemy[BOB]);
    EXPECT_EQ(std::vector<std::string>{set_msg("FE", "bob", "F")}, g_sent);
    EXPECT_EQ(1, g_refreshes);

    g_sent.clear();
    plr_set_relationship(CY, PLR_RELATION_NEUTRAL);
    plr_set_relationship(BOB, PLR_RELATION_FRIEND); // already a friend
    plr_set_relationship(BOB, 1250);                // no relation
    EXPECT_TRUE(g_sent.empty());

    plr_set_relationship(ANN, PLR_RELATION_ENEMY);
    plr_set_relationship(BOB, PLR_RELATION_NEUTRAL);
    EXPECT_TRUE(friends().empty());
    EXPECT_EQ((std::vector<std::string>{"x1", "Ann"}), enemies());
    EXPECT_EQ(0, g_srv_player_friend[BOB] + g_srv_player_enemy[BOB]);
    EXPECT_EQ((std::vector<std::string>{set_msg("FE", "ann", "E"), delete_msg("FE", "bob")}), g_sent);
}

// Catches: the hover name (player -1) not found on its list without case,
// its change not stored, no hover name acting on an empty name.
TEST_F(Lists, TransitionsOfTheHoverName)
{
    plr_add_friend_name("Wendy");
    g_hover = "WENDY";
    plr_set_relationship(-1, PLR_RELATION_ENEMY);
    EXPECT_TRUE(friends().empty());
    EXPECT_EQ(std::vector<std::string>{"WENDY"}, enemies());
    plr_set_relationship(-1, PLR_RELATION_NEUTRAL);
    EXPECT_TRUE(enemies().empty());
    EXPECT_EQ((std::vector<std::string>{set_msg("FE", "wendy", "E"), delete_msg("FE", "wendy")}), g_sent);
    EXPECT_EQ(0, g_refreshes); // the hover name moves nobody in the lobby

    g_sent.clear();
    g_hover.clear();
    plr_set_relationship(-1, PLR_RELATION_FRIEND);
    plr_set_relationship(0, PLR_RELATION_FRIEND);
    plr_set_relationship(SRV_PLAYER_COUNT, PLR_RELATION_FRIEND);
    EXPECT_TRUE(friends().empty());
    EXPECT_TRUE(g_sent.empty());
}

// Catches: a full list taking one more name, the refusal not shown with its
// own key, the relationship changed or stored although refused.
TEST_F(Lists, FullListsRefuseWithTheirBox)
{
    for (int i = 0; i < PLR_LIST_NAMES; i++) {
        const std::string n = "f" + std::to_string(i);
        ASSERT_EQ(1, plr_add_friend_name(n.c_str()));
        ASSERT_EQ(1, plr_add_enemy_name(("e" + std::to_string(i)).c_str()));
    }
    EXPECT_EQ(0, plr_add_friend_name("one_more"));
    plr_set_relationship(BOB, PLR_RELATION_FRIEND);
    plr_set_relationship(ANN, PLR_RELATION_ENEMY);
    EXPECT_EQ((std::vector<std::string>{"AE033", "AE034"}), g_warned);
    EXPECT_EQ(PLR_LIST_NAMES, g_plr_friend_count);
    EXPECT_EQ(PLR_LIST_NAMES, g_plr_enemy_count);
    EXPECT_EQ(0, g_srv_player_friend[BOB] + g_srv_player_enemy[ANN]);
    EXPECT_TRUE(g_sent.empty());
}

// Catches: a new friend not moved into the friends' group (after staff,
// alphabetical), a former friend not moved back among the others, staff
// passed by, the list's count changed.
TEST_F(Lists, LobbyOrderFollowsTheLists)
{
    plr_set_relationship(DEE, PLR_RELATION_FRIEND);
    EXPECT_EQ((std::vector<int>{OWN, STAFF, DEE, ANN, BOB, CY}), order());
    plr_set_relationship(BOB, PLR_RELATION_FRIEND);
    EXPECT_EQ((std::vector<int>{OWN, STAFF, BOB, DEE, ANN, CY}), order());
    plr_set_relationship(DEE, PLR_RELATION_ENEMY);
    EXPECT_EQ((std::vector<int>{OWN, STAFF, BOB, ANN, CY, DEE}), order());
    plr_set_relationship(STAFF, PLR_RELATION_FRIEND);
    EXPECT_EQ((std::vector<int>{OWN, STAFF, BOB, ANN, CY, DEE}), order());
}

// Catches: a new note not stored or not pointed at; a replaced or deleted
// note leaving a player (also a second number of the same name) pointing
// at freed text (the sanitizer fails on its use); deleting not moving the
// last entry into the gap; an empty note for a player without one sending
// anything; a typed note passing 199 characters or a TAB reaching the
// store's entry.
TEST_F(Lists, NotesSetReplaceDelete)
{
    strcpy(g_srv_player_names[9], "ANN"); // Ann again, under another number
    plr_set_player_note(ANN, "good\tdefender");
    ASSERT_EQ(0, g_plr_note_last);
    EXPECT_STREQ("good defender", g_plr_note_by_player[ANN]);
    EXPECT_EQ(g_plr_note_by_player[ANN], g_plr_note_by_player[9]);
    plr_set_player_note(ANN, "plays fast");
    EXPECT_STREQ("plays fast", g_plr_note_by_player[ANN]);
    EXPECT_STREQ("plays fast", g_plr_note_by_player[9]);
    plr_set_player_note(ANN, "");
    EXPECT_EQ(-1, g_plr_note_last);
    EXPECT_EQ(nullptr, g_plr_note_by_player[ANN]);
    EXPECT_EQ(nullptr, g_plr_note_by_player[9]);
    plr_set_player_note(BOB, "");
    EXPECT_EQ((std::vector<std::string>{set_msg("PN", "ann", "good defender"),
                                        set_msg("PN", "ann", "plays fast"), delete_msg("PN", "ann")}),
              g_sent);

    g_hover = "Zoe";
    plr_set_player_note(-1, std::string(250, 'z').c_str());
    EXPECT_EQ(std::string(PLR_NOTE_TEXT_MAX, 'z'), plr_note_of_name("zoe"));
}

// Catches: deleting an entry not moving the fifth (last) entry into the
// freed first slot, the table not shrinking, the moved note's pointer lost.
TEST_F(Lists, DeletingTheFirstOfFiveMovesTheLast)
{
    const int players[] = {ANN, BOB, CY, DEE, STAFF};
    for (int p : players)
        plr_set_player_note(p, (std::string("on ") + g_srv_player_names[p]).c_str());
    plr_set_player_note(ANN, "");
    ASSERT_EQ(3, g_plr_note_last);
    EXPECT_STREQ("Zed", g_plr_notes[0].name);
    EXPECT_STREQ("on Zed", g_plr_notes[0].note);
    EXPECT_STREQ("bob", g_plr_notes[1].name);
    EXPECT_STREQ("on Zed", g_plr_note_by_player[STAFF]);
    EXPECT_STREQ("on dee", plr_find_player_note(DEE));
}

// Catches: a full table taking a new note or refusing a change of an
// existing one.
TEST_F(Lists, FullNotesTableStillChanges)
{
    std::string full = "\tn5=x";
    for (const std::string &n : distinct_names(PLR_NOTES - 1))
        full += "\t_" + n + "=x"; // none of them ann or n5
    ASSERT_LT(full.size(), (size_t)SRV_STORE_ANSWER_SIZE);
    plr_parse_player_notes(full.c_str());
    ASSERT_EQ(PLR_NOTES - 1, g_plr_note_last);
    plr_set_player_note(ANN, "new");
    EXPECT_EQ(nullptr, g_plr_note_by_player[ANN]);
    g_hover = "n5";
    plr_set_player_note(-1, "changed");
    EXPECT_STREQ("changed", plr_note_of_name("N5"));
    EXPECT_EQ(std::vector<std::string>{set_msg("PN", "n5", "changed")}, g_sent);
}

// Catches: the server's notes not read last to first, a note of 200 or more
// characters not cut to 197 (or one of 199 cut), entries without '=', with
// an empty note or a name longer than a note's taken, the per-player
// pointers not rebuilt; a name listed twice kept twice (deleting its note
// would leave the other) or not with its first note; a note holding '='
// split at its last '=' (filed under a wrong name, the user's note lost);
// a list of 65,536 notes passing the table.
TEST_F(Lists, ServerNotesList)
{
    const std::string n199(199, 'a'), n250(250, 'b');
    const std::string text = "\tann=first\tbob=" + n199 + "\tcy=" + n250 +
                             "\tjunk\tdee=\t=x\taveryverylongname=y\ta=b=c\tANN=second";
    plr_parse_player_notes(text.c_str());
    ASSERT_EQ(3, g_plr_note_last);
    EXPECT_STREQ("ANN", g_plr_notes[0].name);
    EXPECT_STREQ("first", g_plr_notes[0].note);
    EXPECT_STREQ("a", g_plr_notes[1].name);
    EXPECT_STREQ("b=c", g_plr_notes[1].note);
    EXPECT_EQ(std::string(197, 'b'), g_plr_note_by_player[CY]);
    EXPECT_EQ(n199, g_plr_note_by_player[BOB]);
    EXPECT_STREQ("first", g_plr_note_by_player[ANN]);
    EXPECT_EQ(nullptr, g_plr_note_by_player[DEE]);
    plr_set_player_note(ANN, "");
    EXPECT_EQ(nullptr, plr_find_player_note(ANN));

    std::string many;
    for (int i = 0; i < 65536; i++)
        many += "\tp" + std::to_string(i % 900) + "=n";
    plr_parse_player_notes(many.c_str()); // the answer's own bound cuts the text
    EXPECT_LE(g_plr_note_last, PLR_NOTES - 1);
    EXPECT_GT(g_plr_note_last, 100);
    plr_free_player_notes();
    EXPECT_EQ(-1, g_plr_note_last);
}

// Catches: the lists not read last to first, a value other than F or E
// taken, an entry without '=' or a name too long for the list taken, the
// old lists kept, a long list passing 2998.
TEST_F(Lists, ServerFriendEnemyList)
{
    plr_add_friend_name("old");
    plr_parse_friend_enemy_list("\tann=F\tbob=E\tcy=X\tdee\tzz=F\televenchars=F\t=E\tEd=E");
    EXPECT_EQ((std::vector<std::string>{"zz", "ann"}), friends());
    EXPECT_EQ((std::vector<std::string>{"Ed", "bob"}), enemies());
    EXPECT_EQ(1, plr_name_is_friend("ANN"));
    EXPECT_EQ(1, plr_name_is_enemy("ed"));
    EXPECT_EQ(PLR_RELATION_NEUTRAL, plr_name_relationship("cy"));
    EXPECT_EQ(-1, plr_name_relationship(""));
    EXPECT_EQ(0, g_srv_player_friend[ANN]); // flags are the dispatcher's

    // 3,032 distinct short names, about the longest answer the store sends.
    const std::vector<std::string> names = distinct_names(3032);
    std::string many;
    for (const std::string &n : names)
        many += "\t" + n + "=F";
    ASSERT_LT(many.size(), (size_t)SRV_STORE_ANSWER_SIZE);
    plr_parse_friend_enemy_list(many.c_str());
    EXPECT_EQ(PLR_LIST_NAMES, g_plr_friend_count);
    EXPECT_EQ(names.back(), g_plr_friends[0]);
}

} // namespace
