// The scripted defender rules: every condition kind, positive and negative,
// the West list (re-deal, a card East has played, a suit a defender showed
// out of), the card a rule names, and the random condition's bounds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "defence_fixture.h"

using namespace defence_test;

namespace {

// Trick 10, notrump. Trick 9 was real: South led the diamond six, West
// played the four, North the five, East discarded the club three (East is
// out of diamonds). Trick 10: South leads the diamond ace, West plays the
// seven, North the queen; East is to play.
//   South  AQ ..K ..A ..A      (spade queen, heart king, diamond ace, club ace)
//   West   ..Q ..K7 ..K       (heart queen, diamonds king seven, club king)
//   North  3 ..J ..Q ..Q
//   East   5 ..A2 .. ..J
void set_up_rules_position()
{
    Position p{};
    p.hands[1] = "Q.K.A.A";
    p.hands[2] = ".Q.K7.K";
    p.hands[3] = "3.J.Q.Q";
    p.hands[4] = "5.A2..J";
    p.strain = 0;
    p.trick = 10;
    p.leader = 1;
    p.ns_before = 6;
    p.needed = 9;
    p.real_trick[0] = 9;
    p.real[0] = TrickCards{{1, 2, 3, 4}, {"D6", "D4", "D5", "C3"}};
    set_up(p);
    play(1, "DA");
    play(2, "D7");
    play(3, "DQ");
}

// One rule: the conditions given, then the card, then West's list.
void set_rule(int index, std::initializer_list<int> conditions, int card_code,
              std::initializer_list<int> west)
{
    int *row = g_prob_rules[index];
    for (int i = 0; i < PROB_RULE_VALUES; i++)
        row[i] = 0;
    int n = 0, at = 1;
    const int *c = conditions.begin();
    // The conditions come as (seat code, kind, arguments...) groups; the
    // caller counts them in the first value.
    row[0] = *c++;
    for (; c != conditions.end(); c++)
        row[at++] = *c;
    row[PROB_RULE_CARD] = card_code;
    at = PROB_RULE_WEST_LIST;
    for (int code : west)
        row[at++] = code;
    if (at < PROB_RULE_VALUES)
        row[at] = 200;
    (void)n;
    if (index > g_prob_last_rule)
        g_prob_last_rule = index;
}

struct ConditionCase {
    const char *name;
    int seat_code;
    int kind;
    int args[3];
    int node_player; // 0: no node (East on turn at trick 10, position 4)
    int node_depth;
    int expect;
};

} // namespace

TEST(ProbRules, EachConditionKind)
{
    const ConditionCase cases[] = {
        {"1 East leads (node at trick 10, position 1)", 4, 1, {}, 4, 37, 1},
        {"1 East is not leading", 4, 1, {}, 0, 0, 0},
        {"1 P is not West", 2, 1, {}, 4, 37, 0},
        {"2 East holds the heart ace", 4, 2, {2, 14}, 0, 0, 1},
        {"2 West or East holds it", 5, 2, {2, 14}, 0, 0, 1},
        {"2 West does not hold it", 2, 2, {2, 14}, 0, 0, 0},
        {"2 a played card is held by nobody", 2, 2, {3, 7}, 0, 0, 0},
        {"3 East has fewer than three hearts", 4, 3, {2, 1, 3}, 0, 0, 1},
        {"3 East has fewer than two hearts", 4, 3, {2, 1, 2}, 0, 0, 0},
        {"3 East has exactly two hearts", 4, 3, {2, 2, 2}, 0, 0, 1},
        {"3 East has more than two hearts", 4, 3, {2, 3, 2}, 0, 0, 0},
        {"3 East has more than one heart", 4, 3, {2, 3, 1}, 0, 0, 1},
        {"3 count 13: more hearts than North (one)", 4, 3, {2, 3, 13}, 0, 0, 1},
        {"3 count 13: as many hearts as North", 4, 3, {2, 2, 13}, 0, 0, 0},
        {"3 West or East has exactly one heart", 5, 3, {2, 2, 1}, 0, 0, 1},
        {"3 another operator always holds", 4, 3, {2, 9, 0}, 0, 0, 1},
        {"4 East is not leading", 4, 4, {}, 0, 0, 1},
        {"4 P is not South", 1, 4, {}, 0, 0, 0},
        {"5 West does not hold the heart ace", 2, 5, {2, 14}, 0, 0, 1},
        {"5 East holds it", 4, 5, {2, 14}, 0, 0, 0},
        {"5 West or East holds it", 5, 5, {2, 14}, 0, 0, 0},
        {"5 South or North does not", 6, 5, {2, 14}, 0, 0, 1},
        {"6 South led diamonds", 1, 6, {3}, 0, 0, 1},
        {"6 West did not lead", 2, 6, {3}, 0, 0, 0},
        {"6 not spades", 1, 6, {1}, 0, 0, 0},
        {"7 East is out of diamonds", 4, 7, {}, 0, 0, 1},
        {"7 West (node at position 2) still has a diamond", 2, 7, {}, 2, 38, 0},
        {"8 West played the diamond seven to this trick", 2, 8, {3, 7}, 0, 0, 1},
        {"8 North, not West, played the queen", 2, 8, {3, 12}, 0, 0, 0},
        {"8 West still holds the king", 2, 8, {3, 13}, 0, 0, 0},
        {"8 the diamond four was played to the last trick", 2, 8, {3, 4}, 0, 0, 0},
        {"10 South's ace is winning", 1, 10, {}, 0, 0, 1},
        {"10 South or North is winning", 6, 10, {}, 0, 0, 1},
        {"10 West or East is not", 5, 10, {}, 0, 0, 0},
        {"an unknown kind always holds", 4, 11, {}, 0, 0, 1},
    };
    for (const ConditionCase &c : cases) {
        SCOPED_TRACE(c.name);
        set_up_rules_position();
        // A re-deal-only rule (card 0) without a West list: it applies
        // exactly when its condition holds.
        const int args = c.kind == 3 ? 3 : (c.kind == 2 || c.kind == 5 || c.kind == 8) ? 2 : c.kind == 6 ? 1 : 0;
        std::vector<int> cond = {0, 200 + c.seat_code, c.kind};
        for (int i = 0; i < args; i++)
            cond.push_back(c.args[i]);
        int *row = g_prob_rules[0];
        memset(row, 0, sizeof(int) * PROB_RULE_VALUES);
        for (size_t i = 0; i < cond.size(); i++)
            row[i] = cond[i];
        row[PROB_RULE_CARD] = 0;
        row[PROB_RULE_WEST_LIST] = 200;
        g_prob_last_rule = 0;
        PlayNode node;
        node.player = c.node_player;
        node.depth = c.node_depth;
        EXPECT_EQ(prob_apply_rule(0, c.node_player ? &node : nullptr), c.expect);
    }
}

// All conditions must hold; a count of 0 in index 0 means one condition.
TEST(ProbRules, ConditionsTogether)
{
    set_up_rules_position();
    // Two conditions: East holds the heart ace (true), West holds it (false).
    set_rule(0, {1, 204, 2, 2, 14, 202, 2, 2, 14}, 0, {});
    EXPECT_EQ(prob_apply_rule(0, nullptr), 0);
    // Only the first of the two is read.
    g_prob_rules[0][0] = 0;
    EXPECT_EQ(prob_apply_rule(0, nullptr), 1);
    // Conditions that would run into the card's index never apply.
    set_rule(1, {40, 204, 11}, 0, {});
    EXPECT_EQ(prob_apply_rule(1, nullptr), 0);
}

TEST(ProbRules, RandomConditionBounds)
{
    set_up_rules_position();
    for (unsigned seed = 1; seed <= 50; seed++) {
        srand(seed);
        set_rule(0, {0, 204, 9, 10}, 0, {});
        EXPECT_EQ(prob_apply_rule(0, nullptr), 1) << seed;
        set_rule(0, {0, 204, 9, 0}, 0, {});
        EXPECT_EQ(prob_apply_rule(0, nullptr), 0) << seed;
    }
}

struct CardCase {
    const char *name;
    int code;
    int east_plan_first; // East's plan list entry 1 (code 1 uses it)
    int expect_applies;
    const char *expect; // East's card at trick 10, position 4
};

// The card a rule names, for East out of the suit led (diamonds).
TEST(ProbRules, TheRulesCard)
{
    const CardCase cases[] = {
        {"rank 0: the lowest heart", 2 * 20, 0, 1, "H2"},
        {"rank 15: the highest heart", 2 * 20 + 15, 0, 1, "HA"},
        {"East's mark + 100 names the seat to play all the same", 100 + 2 * 20 + 15, 0, 1, "HA"},
        {"a card East holds", card("S5"), 0, 1, "S5"},
        {"code 1: no diamond, so the plan list", 1, card("CJ"), 1, "CJ"},
        {"code 1: a plan card East does not hold is passed over", 1, card("SQ"), 0, nullptr},
        {"a card of West's", card("DK"), 0, 0, nullptr},
        {"a card already played", card("C3"), 0, 0, nullptr},
        {"rank 0 of a suit East lacks", 3 * 20, 0, 0, nullptr},
    };
    for (const CardCase &c : cases) {
        SCOPED_TRACE(c.name);
        set_up_rules_position();
        g_prob_plan_lists[1][1] = c.east_plan_first;
        set_rule(0, {0, 204, 4}, c.code, {});
        PlayedCard before = deal_played_card(10, 4);
        EXPECT_EQ(prob_apply_rule(0, nullptr), c.expect_applies);
        const PlayedCard after = deal_played_card(10, 4);
        if (c.expect) {
            EXPECT_EQ(after.seat, 4);
            EXPECT_EQ(after.suit * 20 + after.rank, card(c.expect));
        } else {
            EXPECT_EQ(memcmp(&before, &after, sizeof before), 0);
        }
    }
    // A rule card that would be a revoke: East holds a spade and spades
    // were led.
    set_up_rules_position();
    g_prob_trick_position = 1;
    g_prob_trick_number = 10;
    // (Re-lead trick 10 with the spade queen.)
    g_prob_card_owners[3][14] = 1;
    g_prob_card_owners[3][7] = 2;
    g_prob_card_owners[3][12] = 3;
    tbl_arrange_hand_cards(1, 4, 1, 4);
    play(1, "SQ");
    play(2, "D7");
    play(3, "S3");
    set_rule(0, {0, 204, 4}, card("HA"), {});
    EXPECT_EQ(prob_apply_rule(0, nullptr), 0);
    set_rule(0, {0, 204, 4}, card("S5"), {});
    EXPECT_EQ(prob_apply_rule(0, nullptr), 1);
}

// West's list re-deals the defenders' unseen cards.
TEST(ProbRules, WestListRedeal)
{
    // West takes the heart ace and gives East the heart queen; East then
    // plays its highest heart: the queen.
    set_up_rules_position();
    set_rule(0, {0, 204, 4}, 2 * 20 + 15, {card("DK"), card("CK"), card("HA")});
    PlayNode node;
    node.player = 4;
    node.depth = 40;
    EXPECT_EQ(prob_apply_rule(0, &node), 1);
    EXPECT_EQ(prob_card_owner(2, 14), 2);
    EXPECT_EQ(prob_card_owner(2, 12), 4); // East's now
    EXPECT_EQ(deal_played_card(10, 4).suit * 20 + deal_played_card(10, 4).rank, card("HQ"));
    bool west_has_ace = false;
    for (int code : node.west_cards)
        west_has_ace = west_has_ace || code == card("HA");
    EXPECT_TRUE(west_has_ace);
}

// The owners before a rule that does not apply are the owners after it.
TEST(ProbRules, ListsThatNeverApply)
{
    struct {
        const char *name;
        std::vector<int> west;
    } cases[] = {
        // East played the club three to trick 9.
        {"a card East has played", {card("C3"), card("DK"), card("CK"), card("HQ")}},
        // Leaving out the diamond king gives it to East, who showed out of
        // diamonds in trick 9.
        {"East would hold a suit it showed out of", {card("HA"), card("CK"), card("HQ")}},
        // Twelve cards for West: the heart queen goes to East.
        {"West would not have thirteen cards", {card("DK"), card("CK")}},
        // A card of South's.
        {"a card of declarer's", {card("DK"), card("CK"), card("HK")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        set_up_rules_position();
        set_rule(0, {0, 204, 4}, 0, {});
        int *row = g_prob_rules[0];
        int at = PROB_RULE_WEST_LIST;
        for (int code : c.west)
            row[at++] = code;
        row[at] = 200;
        int owners[5][15], lengths[5][5];
        memcpy(owners, g_prob_card_owners, sizeof owners);
        memcpy(lengths, g_tbl_suit_length, sizeof lengths);
        EXPECT_EQ(prob_apply_rule(0, nullptr), 0);
        EXPECT_EQ(memcmp(owners, g_prob_card_owners, sizeof owners), 0);
        EXPECT_EQ(memcmp(lengths, g_tbl_suit_length, sizeof lengths), 0);
    }
    // The same list with the diamond king kept applies (the control).
    set_up_rules_position();
    set_rule(0, {0, 204, 4}, 0, {card("DK"), card("CK"), card("HA")});
    EXPECT_EQ(prob_apply_rule(0, nullptr), 1);
    EXPECT_EQ(prob_card_owner(2, 12), 4);
}

// A rank-0 entry stands for a card of that suit West has already played,
// else for East's highest unplayed card of the suit. (The fixture gives West
// the spade king and ace and the hearts three to eight as played cards, and
// no club.)
TEST(ProbRules, SuitEntries)
{
    // West's three unplayed cards and a heart it played: thirteen; the
    // heart ace stays East's (taking it would make fourteen).
    set_up_rules_position();
    set_rule(0, {0, 204, 4}, 0, {2 * 20, card("DK"), card("CK"), card("HQ")});
    EXPECT_EQ(prob_apply_rule(0, nullptr), 1);
    EXPECT_EQ(prob_card_owner(3, 13), 2);
    EXPECT_EQ(prob_card_owner(2, 12), 2);
    EXPECT_EQ(prob_card_owner(2, 14), 4);

    // West has played no club: a club entry takes East's highest, the king
    // that the re-deal first gave East; the jack stays East's.
    set_up_rules_position();
    set_rule(0, {0, 204, 4}, 0, {4 * 20, card("DK"), card("HQ")});
    EXPECT_EQ(prob_apply_rule(0, nullptr), 1);
    EXPECT_EQ(prob_card_owner(4, 13), 2);
    EXPECT_EQ(prob_card_owner(4, 11), 4);
}

// Damaged rules (random values, as a damaged file would give): a rule never
// moves South's or North's cards or a played card, never leaves a defender
// a card of a suit it showed out of, and a card it writes is East's and
// follows suit.
TEST(ProbRules, DamagedRulesKeepTheDealSound)
{
    std::mt19937 rng(4242);
    int applied = 0;
    for (int n = 0; n < 3000; n++) {
        set_up_rules_position();
        int before[5][15];
        memcpy(before, g_prob_card_owners, sizeof before);
        int *row = g_prob_rules[0];
        for (int i = 0; i < PROB_RULE_VALUES; i++)
            row[i] = (int)(rng() % 256) - 30;
        // Many rows with few, well-formed conditions so that some apply.
        if (n % 2 == 0) {
            row[0] = 0;
            row[1] = 204;
            row[2] = 4;
        }
        if (n % 4 == 0) {
            for (int i = PROB_RULE_WEST_LIST; i < PROB_RULE_VALUES; i++)
                row[i] = rng() % 3 == 0 ? 200 : (int)(rng() % 4 + 1) * 20 + (int)(rng() % 15);
        }
        g_prob_last_rule = 0;
        SCOPED_TRACE(n);
        const int result = prob_apply_rule(0, nullptr);
        ASSERT_TRUE(result == 0 || result == 1);
        applied += result;
        for (int suit = 1; suit <= 4; suit++)
            for (int rank = 2; rank <= 14; rank++) {
                const int was = before[suit][rank], now = g_prob_card_owners[suit][rank];
                if (was == 1 || was == 3 || was < 0)
                    ASSERT_EQ(now, was);
                else
                    ASSERT_TRUE(now == 2 || now == 4);
                if (now > 0) {
                    ASSERT_EQ(prob_shown_out_at(now, suit), 0);
                }
            }
        const PlayedCard written = deal_played_card(10, 4);
        if (written.seat != 0) {
            ASSERT_EQ(written.seat, 4);
            ASSERT_EQ(g_prob_card_owners[written.suit][written.rank], 4);
        }
    }
    EXPECT_GT(applied, 10);
}
