// The analysis plug-in link against a scripted plug-in: the deal command
// for a contract, the class answers, the waiting state and its retry, the
// error answers and their boxes, the states that send nothing, and the
// cards the play engine tells the plug-in as they are played and taken back.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bidding/analysis_plugin_link.h"
#include "bidding/analysis_plugin_link_rules.h"
#include "core/res_state.h"
#include "core/tbl_state.h"
#include "movie/card_play.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "trainer/prob_play.h"

namespace {

enum { SOUTH = 1, WEST = 2, NORTH = 3, EAST = 4 };
enum { S = 1, H = 2, D = 3, C = 4 };

// The scripted plug-in: every command recorded; the answer is the one set
// for the command's first nine characters, else "ok".
std::vector<std::string> g_commands;
std::map<std::string, std::vector<std::string>> g_answers; // consumed in order; the last one stays
std::string g_answer;

const char *scripted_plugin(const char *command)
{
    g_commands.push_back(command);
    auto it = g_answers.find(std::string(command).substr(0, 9));
    if (it == g_answers.end() || it->second.empty()) {
        g_answer = "ok";
    } else {
        g_answer = it->second.front();
        if (it->second.size() > 1)
            it->second.erase(it->second.begin());
    }
    return g_answer.c_str();
}

// The host's calls.
struct Box {
    std::string text, caption;
};
std::vector<Box> g_boxes;
std::vector<int> g_timer_calls; // 1 started, 0 stopped
int g_repaints, g_pause_ends;
RobotPluginDeal g_deal;

const RobotPluginHost k_host = {
    [](RobotPluginDeal *deal) { *deal = g_deal; },
    [](const char *text, const char *caption) { g_boxes.push_back({text, caption}); },
    [](int start) { g_timer_calls.push_back(start); },
    [] { g_pause_ends++; },
    [] { g_repaints++; },
};

// South declares four spades; the deal: South holds the spades, West the
// hearts, North the diamonds, East the clubs.
RobotPluginDeal four_spades_by_south()
{
    RobotPluginDeal deal;
    deal.contract_tricks = 10;
    deal.strain = S;
    deal.declarer = SOUTH;
    for (int rank = 2; rank <= 14; rank++) {
        deal.owners[S][rank] = SOUTH;
        deal.owners[H][rank] = WEST;
        deal.owners[D][rank] = NORTH;
        deal.owners[C][rank] = EAST;
    }
    return deal;
}

class PluginLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_commands.clear();
        g_answers.clear();
        g_boxes.clear();
        g_timer_calls.clear();
        g_repaints = g_pause_ends = 0;
        g_deal = four_spades_by_south();
        g_robot_plugin_entry = scripted_plugin;
        g_robot_plugin_state = 0;
        memset(g_robot_plugin_card_class, 0, sizeof g_robot_plugin_card_class);
        robot_set_plugin_host(&k_host);
    }
    void TearDown() override
    {
        robot_set_plugin_host(nullptr);
        g_robot_plugin_entry = nullptr;
        g_robot_plugin_state = 0;
    }
};

std::string expected_deal_text()
{
    std::string text = "inputDeal10SS ";
    const char seat[] = "?SWNE", suit[] = "?SHDC", rank[] = "??23456789TJQKA";
    const int holder[5] = {0, SOUTH, WEST, NORTH, EAST};
    for (int s = 1; s <= 4; s++)
        for (int r = 14; r >= 2; r--)
            text += std::string{seat[holder[s]], suit[s], rank[r], ' '};
    return text;
}

} // namespace

// Catches: the tricks, strain or declarer letter wrong or missing their
// space; the cards out of order (spades first, ace down) or a played card
// (negative owner) left out; a card without a holder sent.
TEST_F(PluginLink, DealCommandOfFourSpadesBySouth)
{
    char out[PLUGIN_COMMAND_SIZE];
    ASSERT_TRUE(plugin_deal_command(10, S, SOUTH, g_deal.owners, out, sizeof out));
    EXPECT_EQ(expected_deal_text(), out);
    EXPECT_EQ(14u + 52 * 4, strlen(out));

    // Played cards keep their holder; an undealt card is not sent.
    g_deal.owners[H][14] = -WEST;
    g_deal.owners[C][2] = 0;
    ASSERT_TRUE(plugin_deal_command(9, 0, EAST, g_deal.owners, out, sizeof out));
    EXPECT_EQ(0, strncmp(out, "inputDeal9NE SSA SSK ", 21)) << out;
    EXPECT_NE(nullptr, strstr(out, " WHA WHK ")) << out;
    EXPECT_EQ(nullptr, strstr(out, "EC2")) << out;
    EXPECT_EQ(13u + 51 * 4, strlen(out));

    // No contract (no declarer or strain) and a buffer too small: nothing.
    EXPECT_FALSE(plugin_deal_command(10, S, 0, g_deal.owners, out, sizeof out));
    EXPECT_STREQ("", out);
    EXPECT_FALSE(plugin_deal_command(10, 6, SOUTH, g_deal.owners, out, sizeof out));
    EXPECT_FALSE(plugin_deal_command(10, S, SOUTH, g_deal.owners, out, 100));
    EXPECT_STREQ("", out);
}

// The analysis command from off: the language, the deal, then the classes.
// "SAg HKb " marks the spade ace good and the heart king bad, shows the
// classes and repaints. Catches: the commands in another order, classes
// stored under the wrong card, the state not reaching 2, no repaint, the
// end-of-trick pause left running.
TEST_F(PluginLink, AnalysisSetsUpTheDealAndShowsTheClasses)
{
    g_answers["cardclass"] = {"SAg HKb "};
    robot_analysis_command();
    ASSERT_EQ((std::vector<std::string>{"setlingoxEnglish", expected_deal_text(), "cardclass1"}), g_commands);
    EXPECT_EQ(1, g_robot_plugin_card_class[S][14]);
    EXPECT_EQ(-1, g_robot_plugin_card_class[H][13]);
    EXPECT_EQ(0, g_robot_plugin_card_class[S][13]);
    EXPECT_EQ(2, g_robot_plugin_state);
    EXPECT_EQ(1, g_repaints);
    EXPECT_EQ(1, g_pause_ends);
    EXPECT_TRUE(g_boxes.empty());

    // Again from state 2: no new set-up; the classes are cleared and fetched
    // at the current trick.
    g_commands.clear();
    g_deal.trick = 3;
    g_answers["cardclass"] = {"DQg "};
    robot_analysis_command();
    EXPECT_EQ((std::vector<std::string>{"cardclass3"}), g_commands);
    EXPECT_EQ(0, g_robot_plugin_card_class[S][14]) << "the last classes were not cleared";
    EXPECT_EQ(1, g_robot_plugin_card_class[D][12]);
    EXPECT_EQ(2, g_robot_plugin_state);
}

// With play begun, the set-up tells every card played so far in order, as
// played, with its trick. A card the plug-in refuses ends the set-up:
// analysis off, its box captioned with the command, nothing fetched.
TEST_F(PluginLink, SetUpTellsTheCardsPlayedSoFar)
{
    g_deal.trick = 2;
    g_deal.position = 2;
    g_deal.played_count = 5;
    const RobotPluginDeal::Card played[5] = {{H, 14, 1, 1}, {D, 2, 1, 2}, {C, 3, 1, 3}, {S, 2, 1, 4}, {S, 14, 2, 1}};
    memcpy(g_deal.played, played, sizeof played);
    robot_analysis_command();
    ASSERT_EQ(8u, g_commands.size());
    EXPECT_EQ("newcardxxHAn1", g_commands[2]);
    EXPECT_EQ("newcardxxD2n1", g_commands[3]);
    EXPECT_EQ("newcardxxC3n1", g_commands[4]);
    EXPECT_EQ("newcardxxS2n1", g_commands[5]);
    EXPECT_EQ("newcardxxSAn2", g_commands[6]);
    EXPECT_EQ("cardclass2", g_commands[7]);

    SetUp();
    g_deal.trick = 1;
    g_deal.position = 3;
    g_deal.played_count = 2;
    g_deal.played[0] = {H, 14, 1, 1};
    g_deal.played[1] = {D, 2, 1, 2};
    g_answers["newcardxx"] = {"Error: no such card"};
    robot_analysis_command();
    EXPECT_EQ((std::vector<std::string>{"setlingoxEnglish", expected_deal_text(), "newcardxxHAn1"}), g_commands);
    EXPECT_EQ(0, g_robot_plugin_state);
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ("Error: no such card", g_boxes[0].text);
    EXPECT_EQ("newcardxxHAn1", g_boxes[0].caption);
}

// An answer naming a card with another class letter keeps waiting (state
// 3) and starts the 500 ms retry; the timer's fetch then shows the classes.
// Catches: an incomplete answer shown as final, no retry, a retry that
// never ends, or the analysis command accepted while waiting.
TEST_F(PluginLink, IncompleteAnswerWaitsAndRetries)
{
    g_answers["cardclass"] = {"SA? ", "SAg "};
    robot_analysis_command();
    EXPECT_EQ(3, g_robot_plugin_state);
    EXPECT_EQ(0, g_robot_plugin_card_class[S][14]);
    ASSERT_FALSE(g_timer_calls.empty());
    EXPECT_EQ(1, g_timer_calls.back()) << "the retry timer is not started";
    EXPECT_EQ(0, g_repaints);

    const size_t sent = g_commands.size();
    robot_analysis_command(); // ignored while waiting
    EXPECT_EQ(sent, g_commands.size());

    robot_fetch_plugin_card_classes(); // timer 3
    EXPECT_EQ("cardclass1", g_commands.back());
    EXPECT_EQ(2, g_robot_plugin_state);
    EXPECT_EQ(1, g_robot_plugin_card_class[S][14]);
    EXPECT_EQ(0, g_timer_calls.back()) << "the retry timer is left running";
    EXPECT_EQ(1, g_repaints);
}

// The class groups: four characters each, the fourth skipped; unknown suit
// or rank letters skipped; 'g' and 'b' in lower case only.
TEST(PluginClasses, GroupsOfAnAnswer)
{
    const struct {
        const char *answer;
        bool complete;
        int spade_ace, heart_king;
    } cases[] = {
        {"SAg HKb ", true, 1, -1},
        {"SAgxHKbx", true, 1, -1},
        {"SAg HKb", true, 1, -1},     // the last group without its skipped character
        {"XAg HKb ", true, 0, -1},    // unknown suit
        {"S1g HKb ", true, 0, -1},    // unknown rank
        {"sag HKb ", true, 0, -1},    // lower-case letters are no suit or rank
        {"SAG HKb ", false, 0, -1},   // upper-case class
        {"SA? ", false, 0, 0},
        {"SAg HK", true, 1, 0},       // a short last group is ignored
        {"", true, 0, 0},
        {"no cards here", true, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        int classes[5][15] = {};
        EXPECT_EQ(c.complete, plugin_read_card_classes(c.answer, classes));
        EXPECT_EQ(c.spade_ace, classes[S][14]);
        EXPECT_EQ(c.heart_king, classes[H][13]);
    }
}

// Catches: "error" matched case-sensitively or anywhere but the start, and
// a short answer read past its end.
TEST(PluginClasses, ErrorAnswers)
{
    for (const char *yes : {"error", "ERROR: no deal", "Error in line", "eRRoRx"})
        EXPECT_TRUE(plugin_answer_is_error(yes)) << yes;
    for (const char *no : {"", "err", "erro", "ok error", " error", "erRoneous"})
        EXPECT_FALSE(plugin_answer_is_error(no)) << no;
    EXPECT_FALSE(plugin_answer_is_error(nullptr));
}

// The error answers of each command and their boxes: the language's ends
// the set-up silently; the deal's shows the answer under "Error"; the
// classes' shows it under "retstr" and turns analysis off (waiting for ever
// would refuse every later analysis command). A plug-in that answers
// nothing counts as an error.
TEST_F(PluginLink, ErrorAnswersAndTheirBoxes)
{
    g_answers["setlingox"] = {"ERROR"};
    robot_analysis_command();
    EXPECT_EQ(1u, g_commands.size());
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_EQ(0, g_robot_plugin_state);

    SetUp();
    g_answers["inputDeal"] = {"error: bad deal"};
    robot_analysis_command();
    EXPECT_EQ(2u, g_commands.size());
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ("error: bad deal", g_boxes[0].text);
    EXPECT_EQ("Error", g_boxes[0].caption);
    EXPECT_EQ(0, g_robot_plugin_state);

    SetUp();
    g_answers["cardclass"] = {"error: busy"};
    robot_analysis_command();
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ("retstr", g_boxes[0].caption);
    EXPECT_EQ(0, g_robot_plugin_state);
    robot_analysis_command(); // may be started again
    EXPECT_EQ("setlingoxEnglish", g_commands[3]);

    SetUp();
    g_robot_plugin_entry = [](const char *command) -> const char * {
        g_commands.push_back(command);
        return nullptr;
    };
    g_robot_plugin_state = 1;
    robot_tell_plugin_card(1, S, 14, 1, 1);
    EXPECT_EQ(0, g_robot_plugin_state);
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ("newcardxxSAn1", g_boxes[0].caption);
}

// Cards are told only while analysis is on; a card out of range turns it
// off unsent; every told card stops the retry timer and leaves state 1.
TEST_F(PluginLink, CardsToldOnlyWhileOn)
{
    for (int state : {-1, 0}) {
        g_robot_plugin_state = state;
        robot_tell_plugin_card(1, S, 14, 1, 1);
        robot_fetch_plugin_card_classes();
        robot_analysis_command();
        EXPECT_TRUE(g_commands.empty()) << state;
        EXPECT_EQ(state, g_robot_plugin_state);
        g_robot_plugin_state = 0;
        g_robot_plugin_entry = nullptr; // absent: nothing at all
    }
    g_robot_plugin_entry = scripted_plugin;

    const struct {
        int played, suit, rank, trick;
        const char *sent;
        int state;
    } cases[] = {
        {1, S, 14, 1, "newcardxxSAn1", 1}, {0, C, 2, 13, "newcardxxC2y13", 1}, {1, H, 10, 4, "newcardxxHTn4", 1},
        {1, 0, 14, 1, nullptr, 0},         {1, 5, 14, 1, nullptr, 0},          {1, S, 1, 1, nullptr, 0},
        {1, S, 15, 1, nullptr, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sent ? c.sent : "out of range");
        g_commands.clear();
        g_timer_calls.clear();
        g_robot_plugin_state = 3;
        robot_tell_plugin_card(c.played, c.suit, c.rank, c.trick, 1);
        EXPECT_EQ(c.state, g_robot_plugin_state);
        EXPECT_EQ((std::vector<int>{0}), g_timer_calls);
        if (c.sent)
            EXPECT_EQ((std::vector<std::string>{c.sent}), g_commands);
        else
            EXPECT_TRUE(g_commands.empty());
    }

    // A new deal turns analysis off and clears the classes; an absent
    // plug-in stays absent.
    g_robot_plugin_state = 2;
    g_robot_plugin_card_class[S][14] = 1;
    robot_reset_plugin_analysis();
    EXPECT_EQ(0, g_robot_plugin_state);
    EXPECT_EQ(0, g_robot_plugin_card_class[S][14]);
    g_robot_plugin_state = -1;
    robot_reset_plugin_analysis();
    EXPECT_EQ(-1, g_robot_plugin_state);
}

// The play engine tells the plug-in of each card played and taken back
// while analysis is on. Catches: the engine's card not told, told with the
// wrong trick, a take-back told as a play, and the gathering of a trick
// (no card) told as one.
TEST_F(PluginLink, PlayEngineTellsPlayedAndTakenBackCards)
{
    prob_set_host(nullptr);
    g_trainer_document_mode = 0;
    lin_reset_deal_state(1); // also turns analysis off
    EXPECT_EQ(0, g_robot_plugin_state);
    memset(g_deal_play_record, 0, sizeof g_deal_play_record);
    prob_clear_card_owners();
    g_res_declarer = SOUTH;
    g_prob_dummy_seat = NORTH;
    g_deal_contract_tricks = 10;
    g_res_contract_strain = S;
    for (int rank = 2; rank <= 14; rank++) {
        g_prob_card_owners[S][rank] = SOUTH;
        g_prob_card_owners[H][rank] = WEST;
        g_prob_card_owners[D][rank] = NORTH;
        g_prob_card_owners[C][rank] = EAST;
    }
    prob_reset_play();
    g_prob_current_player = g_prob_seat_on_turn = WEST;
    g_robot_plugin_state = 1;
    const int cards[5][2] = {{H, 14}, {D, 2}, {C, 3}, {S, 2}, {S, 14}};
    for (const auto &c : cards) {
        g_tbl_card_suit = c[0];
        g_tbl_card_rank = c[1];
        prob_play_card();
    }
    EXPECT_EQ((std::vector<std::string>{"newcardxxHAn1", "newcardxxD2n1", "newcardxxC3n1", "newcardxxS2n1",
                                        "newcardxxSAn2"}),
              g_commands);
    g_commands.clear();
    prob_undo_card();
    EXPECT_EQ((std::vector<std::string>{"newcardxxSAy2"}), g_commands);
    g_trainer_document_mode = 0;
}
