// Problem files: what the writer writes the reader reads back (the tree's
// shape, the deal, the rules, the text steps, the auction), the text and
// auction rules of the format, and the damaged files the reader refuses
// whole.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/tbl_state.h"
#include "movie/deal_open.h"
#include "movie/lin_deal_state.h"
#include "tests/trainer/prob_writer.h"
#include "trainer/prob_defence.h"
#include "trainer/prob_file.h"
#include "trainer/prob_play.h"
#include "trainer/prob_rules.h"
#include "trainer/trainer_services.h"

namespace {

int read_file(const std::string &bytes, int header = PROB_HEADER_BYTES)
{
    return prob_read_problem((const unsigned char *)bytes.data(), bytes.size(), header);
}

class ProbFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_trainer_document_mode = 1;
        g_net_online = 0;
        g_prob_tree_keep_mode = 0;
        g_prob_branch_depth = 99;
    }
    void TearDown() override
    {
        g_prob_tree_keep_mode = 0;
        prob_discard_problem();
    }
    // Nothing of a problem is left in memory.
    static void expect_nothing_loaded()
    {
        EXPECT_EQ(nullptr, g_prob_play_tree);
        EXPECT_EQ(-1, g_prob_last_text_step);
        EXPECT_EQ(-1, g_prob_last_rule);
        EXPECT_EQ(0, g_lin_movie_text[0]);
        EXPECT_EQ(0, g_deal_contract_tricks);
        for (int suit = 1; suit <= 4; suit++)
            for (int rank = 2; rank <= 14; rank++)
                ASSERT_EQ(0, prob_card_owner(suit, rank));
        for (int seat = 1; seat <= 4; seat++)
            for (int suit = 1; suit <= 4; suit++)
                ASSERT_EQ(0, tbl_suit_length(seat, suit));
    }
};

void expect_same_tree(const ProbNode &want, const PlayNode *got, const PlayNode *parent)
{
    ASSERT_NE(nullptr, got);
    const PlayNode &w = want.node;
    EXPECT_EQ(w.rank, got->rank);
    EXPECT_EQ(w.suit, got->suit);
    EXPECT_EQ(w.last_child, got->last_child);
    EXPECT_EQ(w.player, got->player);
    EXPECT_EQ(w.depth, got->depth);
    EXPECT_EQ(w.kind, got->kind);
    EXPECT_EQ(parent, got->parent);
    if (parent) {
        EXPECT_EQ(w.slot, got->slot);
    }
    for (int i = 0; i < 13; i++)
        EXPECT_EQ(w.west_cards[i], got->west_cards[i]) << "west card " << i;
    for (int l = 0; l < 2; l++)
        for (int i = 0; i < 14; i++) {
            // Only a kind-2 node below the root carries plan lists.
            const int expected = w.kind == 2 && parent ? w.plan_lists[l][i] : 0;
            EXPECT_EQ(expected, got->plan_lists[l][i]) << "plan list " << l << " entry " << i;
        }
    ASSERT_EQ(want.children.size(), (size_t)(got->last_child + 1));
    for (size_t i = 0; i < want.children.size(); i++)
        expect_same_tree(*want.children[i], got->children[i], got);
    for (int i = got->last_child + 1; i < PROB_MAX_CHILDREN; i++)
        EXPECT_EQ(nullptr, got->children[i]);
}

// A node of the sample's tree with the given place in it.
PlayNode node_at(int depth, int slot, int last_child, int kind)
{
    PlayNode n = prob_sample_description().tree->node;
    n.depth = depth;
    n.slot = slot;
    n.last_child = last_child;
    n.kind = kind;
    n.player = depth % 4 == 1 ? 2 : depth % 4 == 2 ? 3 : depth % 4 == 3 ? 4 : 1;
    return n;
}

// The sample's deal with its text replaced.
ProbDescription with_text(ProbText text)
{
    ProbDescription d = prob_sample_description();
    d.text = std::move(text);
    return d;
}

std::string stored_text() { return std::string(g_lin_movie_text + 2, (size_t)g_app_text_length - 3); }

} // namespace

// Catches: a tree that reads back in another shape (slots, depths, kinds,
// plan lists read for the root or for kind 0/1 nodes, the end marker taken
// as a node), and a deal, contract or rules section that shifts.
TEST_F(ProbFileTest, SampleReadsBackAsWritten)
{
    const ProbDescription d = prob_sample_description();
    ASSERT_EQ(PROB_OK, read_file(prob_write_file(d)));
    expect_same_tree(*d.tree, g_prob_play_tree, nullptr);
    EXPECT_EQ(10, g_deal_contract_tricks);
    EXPECT_EQ(1, g_res_contract_strain);
    EXPECT_EQ(1, g_res_declarer);
    EXPECT_EQ(3, g_prob_dummy_seat);
    // South: 5 spades, 3 hearts, 3 diamonds, 2 clubs; West 2-4-3-4.
    const int lengths[5][5] = {{}, {0, 5, 3, 3, 2}, {0, 2, 4, 3, 4}, {0, 3, 3, 4, 3}, {0, 3, 3, 3, 4}};
    for (int seat = 1; seat <= 4; seat++)
        for (int suit = 1; suit <= 4; suit++) {
            EXPECT_EQ(lengths[seat][suit], tbl_suit_length(seat, suit)) << seat << "/" << suit;
            EXPECT_EQ(lengths[seat][suit], lobby_suit_count(seat, suit)) << seat << "/" << suit;
        }
    EXPECT_EQ(2, prob_card_owner(4, 13));   // West holds the club king
    ASSERT_EQ(1, g_prob_last_rule);
    EXPECT_EQ(202, g_prob_rules[0][1]);
    EXPECT_EQ(prob_card(4, 13), g_prob_rules[0][36]);
    EXPECT_EQ(200, g_prob_rules[1][37]);
    // The program plays West and East.
    EXPECT_EQ(-1, tbl_hand_visible(1));
    EXPECT_EQ(1, tbl_hand_visible(2));
    EXPECT_EQ(-1, tbl_hand_visible(3));
    EXPECT_EQ(1, tbl_hand_visible(4));
    // The auction: South deals, ten calls, four rounds.
    EXPECT_EQ(1, g_deal_dealer);
    EXPECT_EQ(4, g_deal_auction_start_seat);
    EXPECT_EQ(10, g_tbl_calls_total);
    EXPECT_EQ(4, g_lin_auction_style);
    EXPECT_EQ(11, g_tbl_auction_record[0]);   // 1 spade
    EXPECT_EQ(41, g_tbl_auction_record[6]);   // 4 spades
    EXPECT_EQ(4, g_tbl_last_bid_level);
    EXPECT_EQ(0, g_res_contract_doubling);
}

// Catches: the sixth child (slot 5) dropped or written past the node, and
// the tree's end marker not ending it after a full node.
TEST_F(ProbFileTest, SixChildrenAndDeepLineReadBack)
{
    ProbDescription d = prob_sample_description();
    d.tree->children.clear();
    d.tree->node.last_child = 5;
    for (int slot = 0; slot < 6; slot++) {
        ProbNode &child = d.tree->add(node_at(2, slot, slot == 5 ? 0 : -1, slot == 3 ? 2 : 0));
        if (slot == 3)
            child.node.plan_lists[1][13] = 100 + prob_card(1, 2);
        if (slot == 5)
            child.add(node_at(3, 0, -1, 1));
    }
    ASSERT_EQ(PROB_OK, read_file(prob_write_file(d)));
    expect_same_tree(*d.tree, g_prob_play_tree, nullptr);
    EXPECT_EQ(3, g_prob_play_tree->children[5]->children[0]->depth);
}

// Catches: a rules byte below 30 read as a rule count, or the text read
// from the wrong place after it.
TEST_F(ProbFileTest, RulesByteBelowThirtyMeansNoRulesAndTheTextFollows)
{
    for (int byte_value : {-1, -30}) {
        ProbDescription d = with_text(ProbText().chars("Draw trumps."));
        d.rules_byte = byte_value;
        d.rules.clear();
        ASSERT_EQ(PROB_OK, read_file(prob_write_file(d))) << byte_value;
        EXPECT_EQ(-1, g_prob_last_rule);
        EXPECT_EQ("Draw trumps.", stored_text());
        EXPECT_EQ(1, g_deal_dealer) << "the auction after the text is in place";
    }
}

// Catches: a bid below the one before taken as a bid, or the auction going
// on after it.
TEST_F(ProbFileTest, LowerBidEndsTheAuctionAsAPass)
{
    ProbDescription d = prob_sample_description();
    memset(d.auction, 0, sizeof d.auction);
    d.auction[0][3][0] = 1;   // South 1 spade
    d.auction[0][3][1] = 1;
    d.auction[1][0][0] = 1;   // West 1 heart: lower
    d.auction[1][0][1] = 2;
    d.auction[1][1][0] = 2;   // North 2 spades: after the end
    d.auction[1][1][1] = 1;
    ASSERT_EQ(PROB_OK, read_file(prob_write_file(d)));
    EXPECT_EQ(0, deal_auction_cell(2, 1).level);
    EXPECT_EQ(1, deal_auction_cell(2, 1).kind);      // a pass
    EXPECT_EQ(0, deal_auction_cell(2, 2).level);      // ignored
    EXPECT_EQ(0, deal_auction_cell(2, 2).kind);
    EXPECT_EQ(1, g_tbl_calls_total);                  // only 1 spade is recorded
    EXPECT_EQ(2, g_lin_auction_style);
}

// Catches: a 1 right after a 19 opening a step of its own instead of
// re-dealing the defenders in the 19's step.
TEST_F(ProbFileTest, RedealRightAfterShowAgainIsOneStep)
{
    ProbText t;
    t.chars("Now ").code(19).code(prob_card(1, 2)).code(19);
    t.code(1);
    // West's new hand: the sample's West with the spade 6 for the spade 8.
    const int west[13] = {prob_card(1, 6),  prob_card(1, 7),  prob_card(2, 12), prob_card(2, 11), prob_card(2, 10),
                          prob_card(2, 9),  prob_card(3, 12), prob_card(3, 11), prob_card(3, 10), prob_card(4, 13),
                          prob_card(4, 12), prob_card(4, 11), prob_card(4, 10)};
    for (int card : west)
        t.code(card);
    t.code(0).chars("West holds the six.");
    ASSERT_EQ(PROB_OK, read_file(prob_write_file(with_text(t))));
    ASSERT_EQ(1, g_prob_last_text_step);
    const TextStep &step = *g_prob_text_steps[1];
    EXPECT_EQ(2, step.card_owners[0][6 - 2]);   // the spade 6 went to West
    EXPECT_EQ(4, step.card_owners[0][8 - 2]);   // the spade 8 to East
    EXPECT_EQ(1, step.flags[4]);
    EXPECT_EQ(2, g_prob_text_steps[0]->card_owners[0][8 - 2]) << "the step before keeps its layout";
}

// Catches: a card mention marking the wrong card, '1' not read as the ten.
TEST_F(ProbFileTest, CardMentionsMarkTheirCard)
{
    const struct {
        int symbol;
        char rank;
        int suit, rank_marked;   // 0: no card marked
    } cases[] = {{6, '1', 1, 10}, {3, 'Q', 2, 12}, {4, 'A', 3, 14}, {5, '2', 4, 2}, {6, 'x', 0, 0}};
    for (const auto &c : cases) {
        ASSERT_EQ(PROB_OK, read_file(prob_write_file(with_text(ProbText().chars("Lead the ").card(c.symbol, c.rank)))));
        ASSERT_EQ(1, g_prob_last_text_step) << c.rank;
        int marked = 0;
        for (int suit = 1; suit <= 4; suit++)
            for (int rank = 2; rank <= 14; rank++)
                if (g_prob_text_steps[1]->card_marks[suit - 1][rank - 2]) {
                    marked++;
                    EXPECT_EQ(c.suit, suit) << c.rank;
                    EXPECT_EQ(c.rank_marked, rank) << c.rank;
                }
        EXPECT_EQ(c.suit ? 1 : 0, marked) << c.rank;
    }
}

// Catches: the clean-up rules of the stored text not applied (line breaks,
// doubled spaces, the partial diagram's code) and steps not cut at the codes.
TEST_F(ProbFileTest, TextIsCleanedAsStored)
{
    const struct {
        ProbText text;
        std::string stored;
        int steps;
    } cases[] = {
        {ProbText().chars("a  b"), "a b", 1},
        {ProbText().chars("a ").code(16).chars("b"), "a\r\tb", 1},
        {ProbText().chars("a").code(16).chars(" b"), "a\r\tb", 1},
    };
    for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
        ASSERT_EQ(PROB_OK, read_file(prob_write_file(with_text(cases[i].text)))) << i;
        EXPECT_EQ(cases[i].stored, stored_text()) << i;
        EXPECT_EQ(cases[i].steps - 1, g_prob_last_text_step) << i;
        EXPECT_EQ('\r', g_lin_movie_text[g_app_text_length - 1]);
        EXPECT_EQ(0, g_lin_movie_text[g_app_text_length]);
    }
    // A partial diagram: South's spade ace alone, then bytes up to a 13; the
    // code itself is kept in the text as 14 and opens a step.
    ProbText t;
    t.chars("x").code(13).code(prob_card(1, 14));
    for (int i = 1; i < 32; i++)
        t.code(127);
    t.code(99).code(13).chars("y");
    ASSERT_EQ(PROB_OK, read_file(prob_write_file(with_text(t))));
    EXPECT_EQ(std::string("x\x0ey"), stored_text());
    ASSERT_EQ(1, g_prob_last_text_step);
    const TextStep &step = *g_prob_text_steps[1];
    int shown = 0;
    for (auto &suit : step.card_owners)
        for (signed char owner : suit)
            shown += owner != 0;
    EXPECT_EQ(1, shown);
    EXPECT_EQ(1, step.card_owners[0][14 - 2]);
}

// Catches: the text panel shown a step cut inside a card's name, or the
// step codes drawn as characters.
TEST_F(ProbFileTest, FirstStepAsTheTextPanelShowsIt)
{
    ASSERT_EQ(PROB_OK, read_file(prob_write_file(prob_sample_description())));
    char text[300];
    prob_step_display_text(0, text, sizeof text);
    EXPECT_STREQ("Four spades by South. West leads the @CK.", text);
    EXPECT_EQ(5, g_prob_last_text_step);   // the opening, four card mentions, one seat-suit mark
    // A small buffer is cut, never overrun.
    char small[8];
    EXPECT_EQ(7, prob_step_display_text(0, small, sizeof small));
    EXPECT_STREQ("Four sp", small);
}

// Catches: a damaged file accepted, read past its end or half loaded. Each
// row names the fault it carries.
TEST_F(ProbFileTest, DamagedFilesAreRefusedWhole)
{
    struct Case {
        const char *what;
        int fault;
        void (*damage)(ProbDescription &);
    };
    const Case cases[] = {
        {"slot 6", PROB_FAULT_NODE_SLOT,
         [](ProbDescription &d) {
             d.tree->node.last_child = 5;
             d.tree->children[1]->node.slot = 6;
         }},
        {"slot above the parent's last child", PROB_FAULT_NODE_SLOT,
         [](ProbDescription &d) { d.tree->node.last_child = 0; }},
        {"depth with no parent on the path", PROB_FAULT_NODE_PARENT,
         [](ProbDescription &d) { d.tree->children[1]->node.depth = 4; }},
        {"no opening lead first", PROB_FAULT_NODE_PARENT, [](ProbDescription &d) { d.tree->node.depth = 2; }},
        {"announced child missing", PROB_FAULT_NODE_MISSING,
         [](ProbDescription &d) { d.tree->node.last_child = 2; }},
        {"a west card that is no card", PROB_FAULT_NODE_VALUE,
         [](ProbDescription &d) { d.tree->children[0]->node.west_cards[5] = 15; }},
        {"last child beyond the six slots", PROB_FAULT_NODE_VALUE,
         [](ProbDescription &d) { d.tree->children[0]->node.last_child = 6; }},
        {"owner 5", PROB_FAULT_OWNER, [](ProbDescription &d) { d.owners[3][7] = 5; }},
        {"contract of 14 tricks", PROB_FAULT_CONTRACT, [](ProbDescription &d) { d.tricks = 14; }},
        {"101 rules", PROB_FAULT_RULES,
         [](ProbDescription &d) {
             d.rules_byte = 100;
             d.rules.resize(101);
         }},
        {"header letter B", PROB_FAULT_HEADER, [](ProbDescription &d) { d.set_code[1] = 'B' - 30; }},
        {"over-long text", PROB_FAULT_TEXT_LONG,
         [](ProbDescription &d) { d.text.chars(std::string(LIN_MOVIE_TEXT_SIZE, 'x').c_str()); }},
        {"auction level 9", PROB_FAULT_AUCTION, [](ProbDescription &d) { d.auction[4][3][0] = 9; }},
    };
    for (const Case &c : cases) {
        ProbDescription d = prob_sample_description();
        c.damage(d);
        EXPECT_EQ(c.fault, read_file(prob_write_file(d))) << c.what;
        expect_nothing_loaded();
    }
}

// Catches: a cut file read past its end or half loaded: every shorter
// prefix of the sample is refused as cut short.
TEST_F(ProbFileTest, EveryCutOfTheFileIsRefused)
{
    const std::string bytes = prob_write_file(prob_sample_description());
    for (size_t n = 0; n < bytes.size(); n++) {
        const std::string cut = bytes.substr(0, n);
        ASSERT_EQ(PROB_FAULT_TRUNCATED, read_file(cut)) << n;
        expect_nothing_loaded();
    }
    // The same bytes with a server content item's longer header are read
    // from their ninth byte on.
    ProbDescription d = prob_sample_description();
    std::string item = bytes.substr(0, 4) + std::string(5, 'a') + bytes.substr(4);
    EXPECT_EQ(PROB_OK, read_file(item, PROB_ITEM_HEADER_BYTES));
}

// Catches: a restart freeing the scripted tree, or keeping the nodes the
// play added below the branch (keep mode), and a leak of either.
TEST_F(ProbFileTest, KeepModeFreesOnlyTheNodesAddedInPlay)
{
    ASSERT_EQ(PROB_OK, read_file(prob_write_file(prob_sample_description())));
    PlayNode *branch = g_prob_play_tree->children[0];   // kind 1 at card 2
    ASSERT_EQ(1, branch->kind);
    // The program's search added two cards below it.
    auto *added = new PlayNode(node_at(3, 0, 0, 1));
    auto *added2 = new PlayNode(node_at(4, 0, -1, 1));
    added->parent = branch;
    added->children[0] = added2;
    added2->parent = added;
    branch->children[0] = added;
    branch->last_child = 0;
    g_prob_branch_depth = 2;
    g_prob_tree_keep_mode = 1;
    prob_free_play_tree(g_prob_play_tree);
    ASSERT_NE(nullptr, g_prob_play_tree);
    EXPECT_EQ(branch, g_prob_play_tree->children[0]);
    EXPECT_EQ(-1, branch->last_child);
    EXPECT_EQ(nullptr, branch->children[0]);
    EXPECT_EQ(1, g_prob_play_tree->last_child);
    ASSERT_NE(nullptr, g_prob_play_tree->children[1]);
    EXPECT_EQ(2, g_prob_play_tree->children[1]->kind);
    // Keep mode off: everything goes.
    g_prob_tree_keep_mode = 0;
    prob_free_play_tree(g_prob_play_tree);
    g_prob_play_tree = nullptr;
}

// Catches: a node's West hand not given to West, East not getting the
// cards West gave up, or a played card moved.
TEST_F(ProbFileTest, NodeWestHandRedealsTheDefenders)
{
    ASSERT_EQ(PROB_OK, read_file(prob_write_file(prob_sample_description())));
    PlayNode node = *g_prob_play_tree;
    node.west_cards[0] = prob_card(1, 6);   // the spade 6 for the spade 8
    node.west_cards[8] = prob_card(3, 9);   // the diamond 9 for the diamond 10
    prob_set_card_owner(3, 9, -4);          // ... which East has played
    prob_apply_node_west_hand(&node);
    EXPECT_EQ(2, prob_card_owner(1, 6));
    EXPECT_EQ(4, prob_card_owner(1, 8));
    EXPECT_EQ(4, prob_card_owner(3, 10));
    EXPECT_EQ(-4, prob_card_owner(3, 9));
    EXPECT_EQ(1, prob_card_owner(1, 14));   // South's cards stay
    EXPECT_EQ(3, prob_card_owner(1, 11));
    // A node whose cards West holds already changes nothing.
    prob_set_card_owner(3, 9, 2);
    prob_set_card_owner(1, 5, 0);   // a re-deal would give this card to East
    prob_apply_node_west_hand(&node);
    EXPECT_EQ(2, prob_card_owner(3, 9));
    EXPECT_EQ(0, prob_card_owner(1, 5));
    // A node naming South's spade ace and North's spade jack (a damaged
    // file) leaves them with their seats. Catches: the user's cards handed
    // to West.
    node.west_cards[1] = prob_card(1, 14);
    node.west_cards[2] = prob_card(1, 11);
    prob_apply_node_west_hand(&node);
    EXPECT_EQ(1, prob_card_owner(1, 14));
    EXPECT_EQ(3, prob_card_owner(1, 11));
    EXPECT_EQ(2, prob_card_owner(1, 6));
}

// Catches: problems played against the program outside the training views
// or with an unknown set code, and the training view's code not used.
TEST_F(ProbFileTest, ProblemModeFollowsTheViewAndTheHandTypes)
{
    memcpy(g_deal_hand_type_names[0], "CORV", 5);
    memcpy(g_deal_hand_type_names[1], "DUCK", 5);
    g_deal_hand_type_last = 1;
    const struct {
        int online, view;
        const char *code;
        int mode;
    } cases[] = {{0, -5, "CORV", 4}, {1, 0, "CORV", 4}, {1, -10, "CORV", 1}, {1, 2, "XYZ", 4},
                 {1, -5, "XYZ", 1},   // the training view plays its own set code
                 {1, 2, "CORVA", 4}};
    for (const auto &c : cases) {
        g_net_online = c.online;
        g_lobby_view = c.view;
        memset(g_prob_set_code, 0, sizeof g_prob_set_code);
        strcpy(g_prob_set_code, c.code);
        g_deal_phase = -1;
        prob_choose_problem_mode();
        EXPECT_EQ(c.mode, g_trainer_document_mode) << c.online << " " << c.view << " " << c.code;
        EXPECT_EQ(c.mode == 1 ? 3 : -1, g_deal_phase);
    }
    g_net_online = 0;
    g_lobby_view = -1;
    g_deal_hand_type_last = -1;
}

TEST_F(ProbFileTest, OnlyBinaryProblemsCountAsBinary)
{
    const std::string bytes = prob_write_file(prob_sample_description());
    EXPECT_TRUE(prob_file_is_binary((const unsigned char *)bytes.data(), bytes.size()));
    const char text[] = "West leads.\r\nDraw trumps.\r\n";
    EXPECT_FALSE(prob_file_is_binary((const unsigned char *)text, sizeof text - 1));
}
