// The defence's card choice: the switch to the rules when the contract can
// no longer be beaten, the beat-the-trick heuristic (no overtaking partner,
// legal ruffs only, the plan-list swap between the defenders), the plan
// lists for discards, the tree cursor and the nodes added during play.
#include <gtest/gtest.h>

#include "defence_fixture.h"

using namespace defence_test;

namespace {

int played_code(int trick, int pos)
{
    const PlayedCard c = deal_played_card(trick, pos);
    return c.suit * 20 + c.rank;
}

PlayNode *new_node(int player, int depth, int kind)
{
    PlayNode *n = new PlayNode;
    n->player = player;
    n->depth = depth;
    n->kind = kind;
    return n;
}

void add_child(PlayNode *parent, PlayNode *child)
{
    const int slot = parent->last_child + 1;
    child->slot = slot;
    child->parent = parent;
    parent->children[slot] = child;
    parent->last_child = slot;
}

// Six cards each, South to lead trick 8 (notrump unless set).
Position six_card(const char *s, const char *w, const char *n, const char *e, int strain)
{
    Position p{};
    p.hands[1] = s;
    p.hands[2] = w;
    p.hands[3] = n;
    p.hands[4] = e;
    p.strain = strain;
    p.trick = 8;
    p.leader = 1;
    p.ns_before = 4;
    p.needed = 9;
    return p;
}

struct HeuristicCase {
    const char *name;
    Position pos;
    const char *plays[3]; // South's lead and what follows, before the defender's turn
    const char *expect;   // the defender's card
};

} // namespace

// In state 2 with more than four cards left the heuristic decides: it never
// overtakes partner's winner, plays second hand low when partner will win,
// beats declarer's card as cheaply as it can, and ruffs only with a trump
// contract and only when out of the suit led.
TEST(ProbDefence, BeatTheTrickHeuristic)
{
    const HeuristicCase cases[] = {
        {"partner's queen wins: no overtaking with the king",
         six_card("3.AKQJ.2.", "Q.T98.AK.", "2.765.QJ.", "K4.432.T.", 0), {"S3", "SQ", "S2"}, "S4"},
        {"second hand low: partner's ace will beat dummy's jack",
         six_card("3.AKQJ.2.", "K5.T98.A.", "J.765.QJ.", "A4.432.T.", 0), {"S3", nullptr, nullptr}, "S5"},
        {"second hand high enough: nobody else beats dummy's jack",
         six_card("3.AKQJ.2.", "K5.T98.A.", "J.765.QJ.", "64.432.T.", 0), {"S3", nullptr, nullptr}, "SK"},
        {"fourth hand beats declarer's queen with the king, not the ace",
         six_card("Q.AKQJ..2", "2.T98.AK.", "3.765.QJ.", "AK4.32.T.", 0), {"SQ", "S2", "S3"}, "SK"},
        {"ruffs with the lowest trump when out of the suit",
         six_card("K..AKQJ.2", "2.2.T98.3", "3.7.765.4", ".95.432.5", 2), {"SK", "S2", "S3"}, "H5"},
        {"over-ruffs dummy's ruff",
         six_card("K..AKQJ.2", "2.2.T98.3", ".7.765.54", ".95.432.6", 2), {"SK", "S2", "H7"}, "H9"},
        {"follows suit instead of ruffing",
         six_card("K..AKQJ.2", "2.2.T98.3", "3.7.765.5", "4.95.32.6", 2), {"SK", "S2", "S3"}, "S4"},
        {"no ruff in notrump: a discard",
         six_card("K..AKQJ.2", "2.2.T98.3", "3.7.765.4", ".95.432.5", 0), {"SK", "S2", "S3"}, "H5"},
    };
    for (const HeuristicCase &c : cases) {
        SCOPED_TRACE(c.name);
        set_up(c.pos);
        int seat = 1;
        for (const char *card_text : c.plays)
            if (card_text)
                play(seat++, card_text);
        g_prob_defence_state = 2;
        const int defender = g_prob_seat_on_turn;
        prob_choose_defence_card(nullptr);
        EXPECT_EQ(deal_played_card(8, g_prob_trick_position).seat, defender);
        EXPECT_EQ(played_code(8, g_prob_trick_position), card(c.expect));
        EXPECT_EQ(g_tbl_card_suit * 20 + g_tbl_card_rank, card(c.expect));
    }
}

// The heuristic's answer as a value: suit * 30 + rank, 0 with partner winning.
TEST(ProbDefence, BeatTheTrickValue)
{
    set_up(six_card("3.AKQJ.2.", "Q.T98.AK.", "2.765.QJ.", "K4.432.T.", 0));
    play(1, "S3");
    play(2, "SQ");
    play(3, "S2");
    EXPECT_EQ(prob_beat_trick_card(nullptr), 0);

    set_up(six_card("Q.AKQJ..2", "2.T98.AK.", "3.765.QJ.", "AK4.32.T.", 0));
    play(1, "SQ");
    play(2, "S2");
    play(3, "S3");
    EXPECT_EQ(prob_beat_trick_card(nullptr), 1 * 30 + 13);
}

// East cannot beat declarer's spade queen, but the spade king is in its
// plan list as a card the defenders may swap, and West holds it. West gets
// East's diamond three in exchange, unless West has shown out of diamonds.
TEST(ProbDefence, PlanListSwapNeedsTheOtherDefenderStillInTheSuit)
{
    for (int west_out = 0; west_out <= 1; west_out++) {
        SCOPED_TRACE(west_out ? "West showed out of diamonds" : "West followed to diamonds");
        Position p = six_card("Q.AKQJ..2", "K2.T98..3", "3.765..54", "4.4.3.876", 0);
        p.real_trick[0] = 1;
        p.real[0] = TrickCards{{1, 2, 3, 4}, {"DA", west_out ? "C9" : "D6", "D4", "D5"}};
        set_up(p);
        play(1, "SQ");
        play(2, "S2");
        play(3, "S3");
        g_prob_plan_lists[1][1] = -card("SK");
        g_prob_plan_lists[0][1] = -card("D3");
        PlayNode node;
        node.player = 4;
        node.depth = 32;
        int owners[5][15];
        memcpy(owners, g_prob_card_owners, sizeof owners);
        const int found = prob_beat_trick_card(&node);
        if (west_out) {
            EXPECT_EQ(found, 0);
            EXPECT_EQ(memcmp(owners, g_prob_card_owners, sizeof owners), 0);
        } else {
            EXPECT_EQ(found, 1 * 30 + 13);
            EXPECT_EQ(prob_card_owner(1, 13), 4);
            EXPECT_EQ(prob_card_owner(3, 3), 2);
            EXPECT_EQ(tbl_suit_length(2, 3), 1);
            EXPECT_EQ(tbl_suit_length(4, 1), 2);
            // The node's West cards follow the swap.
            bool has_d3 = false, has_sk = false;
            for (int code : node.west_cards) {
                has_d3 = has_d3 || code == card("D3");
                has_sk = has_sk || code == card("SK");
            }
            EXPECT_TRUE(has_d3);
            EXPECT_FALSE(has_sk);
        }
    }
}

// Two cards each, West to lead with the contract made against any defence
// (one trick needed, North's heart king or South's club ace takes it): the
// search gives up, state 2 follows and the lowest card in suit order is
// led. With the heart ace instead the search's card beats the contract and
// is recorded in the node added for West.
TEST(ProbDefence, SearchDecidesTheStateNearTheEnd)
{
    struct {
        const char *west;
        int state_after;
        const char *expect;
    } cases[] = {
        {"2.2..", 2, "S2"},
        {"2.A..", 1, "HA"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.west);
        Position p{};
        p.hands[1] = "3...A";
        p.hands[2] = c.west;
        p.hands[3] = "K.K..";
        p.hands[4] = "A...2";
        p.trick = 12;
        p.leader = 2;
        p.ns_before = 7;
        p.needed = 8;
        set_up(p);
        PlayNode *root = new_node(4, 44, 1); // East's card closing trick 11
        g_prob_play_tree = root;
        g_prob_tree_cursor = root;
        g_prob_tree_step = -1;
        g_prob_defence_state = 1;
        prob_choose_defence_card(root);
        EXPECT_EQ(g_prob_defence_state, c.state_after);
        EXPECT_EQ(played_code(12, 1), card(c.expect));
        // West's node was added below East's and the cursor is on it.
        ASSERT_EQ(root->last_child, 0);
        PlayNode *added = root->children[0];
        EXPECT_EQ(g_prob_tree_cursor, added);
        EXPECT_EQ(g_prob_tree_step, -1);
        EXPECT_EQ(added->player, 2);
        EXPECT_EQ(added->depth, 45);
        EXPECT_EQ(added->kind, 1);
        EXPECT_EQ(added->suit * 20 + added->rank, card(c.expect));
        EXPECT_EQ(added->west_cards[0], card("S2")); // West's cards, suit order
    }
}

// A West hand of all the hearts on trick 2 (void in spades, South led the
// spade ace): the discards come from the plan lists, West's own entry k
// first; the partner's entry k only where West's is empty, used or of the
// suit led. A used entry is marked with 100.
TEST(ProbDefence, DiscardsFromThePlanLists)
{
    struct {
        const char *name;
        int west[3], east[3];
        const char *expect;
        int used_list, used_k;
    } cases[] = {
        {"own first entry", {card("HK"), 0, 0}, {card("HQ"), 0, 0}, "HK", 0, 1},
        {"partner's entry where West's is empty", {0, card("HK"), 0}, {card("HQ"), 0, 0}, "HQ", 1, 1},
        {"West's entry not held: the partner's is not looked at", {card("CA"), card("HK"), 0}, {card("HQ"), 0, 0}, "HK", 0, 2},
        {"a used entry is passed over", {card("HK") + 100, 0, 0}, {card("HQ"), 0, 0}, "HQ", 1, 1},
        {"an entry of the suit led is passed over", {card("SK"), 0, 0}, {0, -card("HT"), 0}, "HT", 1, 2},
        {"nothing fits: the lowest card in suit order", {0, 0, 0}, {0, 0, 0}, "H2", -1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Position p{};
        p.hands[1] = "AKQJT98765432...";
        p.hands[2] = ".AKQJT98765432..";
        p.hands[3] = "..AKQJT98765432.";
        p.hands[4] = "...AKQJT98765432";
        p.trick = 1;
        p.leader = 1;
        p.needed = 7;
        // All thirteen each: the first trick is being played.
        clear_all();
        for (int seat = 1; seat <= 4; seat++)
            give_hand(seat, p.hands[seat]);
        g_deal_contract_tricks = 7;
        g_res_contract_strain = 0;
        g_prob_trick_number = 1;
        g_prob_trick_position = 1;
        tbl_arrange_hand_cards(1, 4, 1, 4);
        play(1, "SA");
        for (int k = 0; k < 3; k++) {
            g_prob_plan_lists[0][k + 1] = c.west[k];
            g_prob_plan_lists[1][k + 1] = c.east[k];
        }
        g_prob_defence_state = 2;
        prob_choose_defence_card(nullptr);
        EXPECT_EQ(played_code(1, 2), card(c.expect));
        if (c.used_list >= 0) {
            const int v = g_prob_plan_lists[c.used_list][c.used_k];
            EXPECT_TRUE(v > 100 || v < -100) << v;
        }
    }
}

// The scripted tree: the program's opening lead is the root itself (the
// cursor stays on it, no child selected); a scripted card of kind 2 hands
// over to the rules and loads the plan lists, a stored value above 100
// standing for the negated card.
TEST(ProbDefence, FollowsTheScriptedTree)
{
    clear_all();
    give_hand(1, "AKQJT98765432...");
    give_hand(2, ".AKQJT98765432..");
    give_hand(3, "..AKQJT98765432.");
    give_hand(4, "...AKQJT98765432");
    g_deal_contract_tricks = 9;
    g_res_contract_strain = 0;
    g_prob_trick_number = 1;
    g_prob_trick_position = 1;
    g_prob_seat_on_turn = g_prob_current_player = 2;
    tbl_arrange_hand_cards(1, 4, 1, 4);

    PlayNode *root = new_node(2, 1, 0);
    root->suit = 2;
    root->rank = 5;
    PlayNode *north = new_node(3, 2, 0);
    north->suit = 2;
    north->rank = 0;
    add_child(root, north);
    PlayNode *east = new_node(4, 3, 2);
    east->suit = 4;
    east->rank = 2;
    east->plan_lists[0][1] = 100 + card("HK");
    east->plan_lists[1][1] = card("C3");
    add_child(north, east);
    // Every node of a real tree carries West's 13 cards (the reader checks
    // them, nodes added in play copy them): here West keeps its hand.
    for (PlayNode *n : {root, north, east})
        prob_copy_west_cards(n);
    g_prob_play_tree = root;
    prob_reset_defence();
    ASSERT_EQ(g_prob_tree_cursor, root);

    prob_choose_defence_card(root);
    EXPECT_EQ(played_code(1, 1), card("H5"));
    EXPECT_EQ(g_prob_tree_cursor, root);
    EXPECT_EQ(g_prob_tree_step, -1);
    EXPECT_EQ(g_prob_defence_state, 0);

    // North's card moves the cursor (the engine's part, done by hand here).
    g_prob_card_owners[2][5] = -2;
    g_prob_trick_position = 2;
    play(3, "D2");
    g_prob_tree_cursor = north;
    g_prob_tree_step = 0;
    prob_choose_defence_card(east);
    EXPECT_EQ(played_code(1, 3), card("C2"));
    EXPECT_EQ(g_prob_tree_cursor, east);
    EXPECT_EQ(g_prob_tree_step, -1);
    EXPECT_EQ(g_prob_defence_state, 2);
    EXPECT_EQ(g_prob_saved_branch_depth, 3);
    EXPECT_EQ(g_prob_plan_lists[0][1], -card("HK"));
    EXPECT_EQ(g_prob_plan_lists[1][1], card("C3"));

    prob_reset_defence();
    EXPECT_EQ(g_prob_defence_state, 0);
    EXPECT_EQ(g_prob_saved_branch_depth, 99);
    EXPECT_EQ(g_prob_branch_depth, 99);
    EXPECT_EQ(g_prob_plan_lists[0][1], 0);
    EXPECT_EQ(g_prob_tree_cursor, root);
    clear_all();
}

// Nodes added during play for declarer's side: one per group of equal
// cards the tree does not know yet, at most six children; a defender's node
// gets one child only.
TEST(ProbDefence, AddsPlayNodesWithinTheirRoom)
{
    struct {
        const char *name;
        const char *north;
        const char *east;
        int children;         // clubs children already there
        bool spade_ace_child; // a child for North's spade ace
        int result;
        int last_child_after;
        int added_rank;       // of the new child, -1 none added
    } cases[] = {
        // East's king splits North's ace and queen into two groups.
        {"two groups, room: an open card", "AQ...", "K....", 5, false, 1, 5, 0},
        {"two groups, six children: no seventh", "AQ...", "K....", 6, false, 1, 5, -1},
        {"one group: its card", "AK...", "J....", 3, false, 0, 3, 13},
        {"the only group is known: nothing added", "AK...", "J....", 2, true, 0, 1, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        clear_all();
        give_hand(3, c.north);
        give_hand(4, c.east);
        give_hand(2, "2....");
        g_prob_trick_number = 11;
        g_prob_trick_position = 2;
        PlayedCard lead{};
        lead.seat = 2;
        lead.suit = 1;
        lead.rank = 2;
        lead.win_seat = 2;
        lead.win_suit = 1;
        lead.win_rank = 2;
        deal_set_played_card(11, 1, lead);
        g_prob_card_owners[1][2] = -2;
        tbl_arrange_hand_cards(1, 4, 1, 4);
        PlayNode *node = new_node(2, 41, 1);
        int existing = 0;
        if (c.spade_ace_child) {
            PlayNode *ace = new_node(3, 42, 1);
            ace->suit = 1;
            ace->rank = 14;
            add_child(node, ace);
            existing++;
        }
        for (; existing < c.children; existing++) {
            PlayNode *club = new_node(3, 42, 1);
            club->suit = 4;
            club->rank = 2 + existing;
            add_child(node, club);
        }
        g_prob_defence_state = 1;
        EXPECT_EQ(prob_add_play_node(node), c.result);
        EXPECT_EQ(node->last_child, c.last_child_after);
        if (c.added_rank >= 0) {
            PlayNode *added = node->children[node->last_child];
            EXPECT_EQ(added->rank, c.added_rank);
            EXPECT_EQ(added->suit, c.added_rank ? 1 : 0);
            EXPECT_EQ(added->player, 3);
            EXPECT_EQ(added->depth, 42);
            EXPECT_EQ(added->kind, 1);
            EXPECT_EQ(g_prob_tree_step, node->last_child);
        }
        prob_free_play_tree(node);
    }

    // East after North: one child at most.
    clear_all();
    PlayNode *north = new_node(3, 42, 1);
    give_hand(4, "K....");
    tbl_arrange_hand_cards(1, 4, 1, 4);
    EXPECT_EQ(prob_add_play_node(north), 1);
    EXPECT_EQ(north->last_child, 0);
    EXPECT_EQ(north->children[0]->player, 4);
    prob_add_play_node(north);
    EXPECT_EQ(north->last_child, 0);
    prob_free_play_tree(north);
}

// A card the child stands for matches an equal card: none of the ranks
// between them is held by another seat.
TEST(ProbDefence, MatchesEqualCards)
{
    clear_all();
    give_hand(3, "AQ....");
    give_hand(1, "J.....");
    g_prob_card_owners[1][13] = -4; // the king is gone
    PlayNode node;
    PlayNode ace;
    ace.suit = 1;
    ace.rank = 14;
    node.children[0] = &ace;
    node.last_child = 0;
    EXPECT_EQ(prob_find_matching_child(&node, 3, 12, 1, 0), 0); // queen = ace now
    g_prob_card_owners[1][13] = 4;
    EXPECT_EQ(prob_find_matching_child(&node, 3, 12, 1, 0), -1); // East's king between
    EXPECT_EQ(prob_find_matching_child(&node, 3, 14, 1, 0), 0);
    g_prob_tree_step = 0;
    EXPECT_EQ(prob_find_matching_child(&node, 3, 14, 1, 1), -1); // the selected child is skipped
    g_prob_tree_step = -1;
    node.children[0] = nullptr;
    node.last_child = -1;
}

// State 2: a rule's card stands unless the defence needs exactly one more
// trick, when the heuristic's winning card takes over and the search comes
// back (state 1). East is fourth hand to declarer's spade queen, holding
// the ace, king and four; the rule names the four.
TEST(ProbDefence, RuleCardAndTheLastTrickNeeded)
{
    struct {
        int ew_tricks;
        const char *expect;
        int state_after;
    } cases[] = {
        {3, "S4", 2}, // 13 - 9 = 4 tricks needed, three taken: not the last one
        {4, "SK", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ew_tricks);
        set_up(six_card("Q.AKQJ..2", "2.T98.AK.", "3.765.QJ.", "AK4.32.T.", 0));
        g_prob_ew_tricks = c.ew_tricks;
        play(1, "SQ");
        play(2, "S2");
        play(3, "S3");
        g_prob_rules[0][0] = 0;
        g_prob_rules[0][1] = 204;
        g_prob_rules[0][2] = 4; // East is not leading
        g_prob_rules[0][PROB_RULE_CARD] = card("S4");
        g_prob_rules[0][PROB_RULE_WEST_LIST] = 200;
        g_prob_last_rule = 0;
        PlayNode *cursor = new_node(3, 31, 2);
        g_prob_play_tree = cursor;
        g_prob_tree_cursor = cursor;
        g_prob_tree_step = -1;
        g_prob_saved_branch_depth = 20;
        g_prob_defence_state = 2;
        prob_choose_defence_card(cursor);
        EXPECT_EQ(played_code(8, 4), card(c.expect));
        EXPECT_EQ(g_prob_defence_state, c.state_after);
        // The node added for East holds the card and West's cards.
        ASSERT_EQ(cursor->last_child, 0);
        EXPECT_EQ(cursor->children[0]->suit * 20 + cursor->children[0]->rank, card(c.expect));
        EXPECT_EQ(cursor->children[0]->kind, 2);
        EXPECT_EQ(cursor->children[0]->west_cards[0], card("S2"));
    }
}

// With four cards left the search runs in state 2 as well; when it finds a
// defence that beats the contract its card stands and no rule is asked.
TEST(ProbDefence, SearchCardStandsOverTheRules)
{
    Position p{};
    p.hands[1] = "3...A";
    p.hands[2] = "2.A..";
    p.hands[3] = "K.K..";
    p.hands[4] = "A...2";
    p.trick = 12;
    p.leader = 2;
    p.ns_before = 7;
    p.needed = 8;
    set_up(p);
    // A rule that would lead the spade two.
    g_prob_rules[0][0] = 0;
    g_prob_rules[0][1] = 202;
    g_prob_rules[0][2] = 1;
    g_prob_rules[0][PROB_RULE_CARD] = card("S2");
    g_prob_rules[0][PROB_RULE_WEST_LIST] = 200;
    g_prob_last_rule = 0;
    g_prob_defence_state = 2;
    prob_choose_defence_card(nullptr);
    EXPECT_EQ(played_code(12, 1), card("HA"));
    EXPECT_EQ(g_prob_defence_state, 2);
    // Without the heart ace the contract is safe: the rule decides.
    p.hands[2] = "2.2..";
    set_up(p);
    g_prob_last_rule = 0;
    g_prob_rules[0][0] = 0;
    g_prob_rules[0][1] = 202;
    g_prob_rules[0][2] = 1;
    g_prob_rules[0][PROB_RULE_CARD] = card("H2");
    g_prob_rules[0][PROB_RULE_WEST_LIST] = 200;
    g_prob_defence_state = 2;
    prob_choose_defence_card(nullptr);
    EXPECT_EQ(played_code(12, 1), card("H2"));
}
