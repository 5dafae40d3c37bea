// The match tags of a deal record: the header (vg), the rooms' results (rs)
// and the board's scoring between the rooms, the score texts (mp), board
// numbers (bn) and players (pw); their bounds against hostile records.
#include "movie_fixture.h"

#include <cstring>

#include "movie/lin_match.h"
#include "movie/match_scores.h"
#include "movie/rules_deal.h"
#include "tourney/match_room_rules.h"

namespace {

class MatchTags : public MovieTest {
protected:
    void SetUp() override
    {
        MovieTest::SetUp();
        g_lin_special_event = 0;
        g_deal_bam_scoring = 0;
        g_deal_pairs_scoring = 0;
    }
    void TearDown() override
    {
        g_lin_special_event = 0;
        g_deal_bam_scoring = 0;
        g_deal_pairs_scoring = 0;
        g_rules_board_remap_on = 0;
        g_net_online = 0;
        lin_reset_match_defaults();
        MovieTest::TearDown();
    }
    // Runs one reader on an argument as the tag executor hands it over.
    static void read(void (*reader)(), const std::string &arg)
    {
        set_arg(arg);
        reader();
    }
    static void set_arg(const std::string &arg)
    {
        const size_t n = arg.size() < sizeof g_lin_tag_arg - 1 ? arg.size() : sizeof g_lin_tag_arg - 1;
        memcpy(g_lin_tag_arg, arg.data(), n);
        g_lin_tag_arg[n] = 0;
    }
    struct Result {
        int needed, strain, declarer, doubled, tricks;
    };
    static Result result(int room, int index)
    {
        return {g_deal_result_tricks_needed[room][index], g_deal_result_strain[room][index],
                g_deal_result_declarer[room][index], g_deal_result_doubled[room][index],
                g_deal_result_tricks[room][index]};
    }
};

// Catches: a match's team flags never loaded (the flags of the match read
// before staying in their slots, or none at all), or loaded for the names
// of the defaults rather than the header's; a header cut short loading the
// flags of teams it never named.
TEST_F(MatchTags, TheHeaderLoadsTheTeamsFlags)
{
    read(lin_read_match_header, "Final,Seg 1,I,1,16,Lions,0,Tigers,3");
    ASSERT_EQ(2, rec.count_prefix("flags:"));
    EXPECT_TRUE(rec.has("flags:Lions,Tigers"));
    rec.events.clear();
    read(lin_read_match_header, "Final,Seg 1,I,1,16,Lions");
    EXPECT_EQ(1, rec.count_prefix("flags:")) << "only the defaults' flags, which clear the old ones";
    EXPECT_FALSE(rec.has("flags:Lions,Tigers"));
}

// Faults: a field read into the wrong global (the order event, segment,
// scoring, first, last, team 1, carry 1, team 2, carry 2 shifted), a
// scoring letter mapped wrongly, an over-long name running into the next
// field, a range of more than 64 boards left to index past the tables, the
// remap not set (the table would never load the match, an opened file
// would show no room's board on its own).
TEST_F(MatchTags, HeaderFieldsScoringAndRange)
{
    open("vg|Final,Seg 1,I,1,16,Red,0,Blue,3|");
    EXPECT_STREQ("Final", g_lin_event_name);
    EXPECT_STREQ("Seg 1", g_lin_segment_name);
    EXPECT_EQ(0, g_deal_bam_scoring);
    EXPECT_EQ(0, g_deal_pairs_scoring);
    EXPECT_EQ(1, g_deal_first_board);
    EXPECT_EQ(16, g_deal_last_board);
    EXPECT_STREQ("Red", g_lin_team1_name);
    EXPECT_STREQ("Blue", g_lin_team2_name);
    EXPECT_EQ(0, g_lin_team1_carry);
    EXPECT_EQ(3, g_lin_team2_carry);
    EXPECT_EQ(1, g_rules_board_remap_on) << "an opened match is a loaded team match";
    open("vg|Final,Seg 1,I,1,16,Red,0,Blue,3|rs|4SN=,4SN=|qx|o1|md|1SA,HA,DA,|");
    EXPECT_EQ(3, owner(3, 14)) << "the match's first board is dealt after its header";
    EXPECT_EQ(1, g_rules_board_remap_on);
    EXPECT_EQ(3, g_match_team2_total) << "the totals start from the carry-overs";

    struct Scoring {
        const char *letter;
        int bam, pairs;
    } scorings[] = {{"B", 1, 0}, {"b", 1, 0}, {"P", 0, 1}, {"I", 0, 0}, {"Z", 0, 0}, {"", 0, 0}};
    for (const Scoring &s : scorings) {
        SCOPED_TRACE(s.letter);
        g_deal_bam_scoring = 1 - s.bam; // a letter that changes nothing leaves the scoring as it was
        read(lin_read_match_header, std::string("E,S,") + s.letter + ",1,8,A,0,B,0");
        if (s.letter[0] == 'Z' || !s.letter[0])
            EXPECT_EQ(1 - s.bam, g_deal_bam_scoring);
        else
            EXPECT_EQ(s.bam, g_deal_bam_scoring);
        EXPECT_EQ(s.pairs, g_deal_pairs_scoring);
        EXPECT_EQ(8, g_deal_last_board);
    }

    // Long names are cut to their fields; the fields after them still read.
    const std::string event(80, 'e'), team(40, 't');
    read(lin_read_match_header, "!" + event + "," + std::string(30, 's') + ",I,5,300," + team + ",12," + team +
                                    ",-4");
    EXPECT_EQ("!" + std::string(48, 'e'), g_lin_event_name);
    EXPECT_EQ(std::string(19, 's'), g_lin_segment_name);
    EXPECT_EQ(1, g_lin_special_event) << "a leading '!' marks the special event";
    EXPECT_EQ(5, g_deal_first_board);
    EXPECT_EQ(68, g_deal_last_board) << "the tables hold 64 boards from the first";
    EXPECT_EQ(std::string(19, 't'), g_lin_team1_name);
    EXPECT_EQ(std::string(19, 't'), g_lin_team2_name);
    EXPECT_EQ(12, g_lin_team1_carry);
    EXPECT_EQ(-4, g_lin_team2_carry);

    g_lin_special_event = 0;
    g_net_online = 1;
    read(lin_read_match_header, "Final,Seg 1,I,1,16,Red,0,Blue,3");
    EXPECT_EQ(1, g_rules_board_remap_on) << "online a whole header marks a loaded team match";
}

// Faults: a header cut short taken as whole (fields after the cut filled
// from garbage, the boards remapped so the table would compare with a
// match that was never read), or a cut field's defaults lost.
TEST_F(MatchTags, HeaderCutShortKeepsTheDefaults)
{
    g_net_online = 1;
    const char *cuts[] = {"Final", "Final,Seg", "Final,Seg,I", "Final,Seg,I,3", "Final,Seg,I,3,10",
                          "Final,Seg,I,3,10,Red", "Final,Seg,I,3,10,Red,5", "Final,Seg,I,3,10,Red,5,Blue"};
    for (const char *cut : cuts) {
        SCOPED_TRACE(cut);
        g_rules_board_remap_on = 0;
        read(lin_read_match_header, cut);
        EXPECT_EQ(0, g_rules_board_remap_on);
        EXPECT_STREQ(strlen(cut) > 24 ? "Blue" : "Team 2", g_lin_team2_name);
        EXPECT_EQ(0, g_lin_team2_carry);
    }
    EXPECT_EQ(3, g_deal_first_board);
    EXPECT_EQ(10, g_deal_last_board);
    EXPECT_EQ(5, g_lin_team1_carry);
    read(lin_read_match_header, "Final,Seg,I,3");
    EXPECT_EQ(1, g_deal_first_board) << "a cut first board keeps the default";
    EXPECT_EQ(64, g_deal_last_board);
    EXPECT_STREQ("Team 1", g_lin_team1_name);
}

// Faults: a result field misread (level, strain, declarer, doubling or the
// tricks off by the overtricks), a passed-out board or a lone comma taken
// as a contract, the rooms swapped, a board scored from the wrong side.
// Board 1 (nobody vulnerable): the open room's West plays 4H redoubled and
// makes an overtrick: 120 x 4 = 480, game 300, redoubled insult 100,
// overtrick 200, so -1080 for North-South; the closed room's South goes two
// down in 3NT: -100 for North-South. d = -1080 - (-100) = -980, which the
// scale (900-1090) gives 14 IMPs to the second team.
TEST_F(MatchTags, ResultsOfBothRoomsAndTheirScore)
{
    open("vg|Final,Seg 1,I,1,4,Red,0,Blue,3|rs|4HWxx+1,3NS-2,P,,1CEx=,2DN,|");
    const Result open1 = result(0, 0), closed1 = result(1, 0);
    EXPECT_EQ(10, open1.needed);
    EXPECT_EQ(2, open1.strain);
    EXPECT_EQ(2, open1.declarer);
    EXPECT_EQ(4, open1.doubled);
    EXPECT_EQ(11, open1.tricks);
    EXPECT_EQ(9, closed1.needed);
    EXPECT_EQ(0, closed1.strain);
    EXPECT_EQ(1, closed1.declarer);
    EXPECT_EQ(0, closed1.doubled);
    EXPECT_EQ(7, closed1.tricks);
    EXPECT_EQ(-14, g_match_board_results[0]);

    EXPECT_EQ(0, result(0, 1).needed) << "passed out";
    EXPECT_EQ(0, result(0, 1).tricks);
    EXPECT_EQ(-1, result(1, 1).tricks) << "a lone comma gives no result";
    EXPECT_EQ(0, g_match_board_results[1]) << "a board one room did not play scores 0";

    EXPECT_EQ(7, result(0, 2).needed);
    EXPECT_EQ(4, result(0, 2).strain);
    EXPECT_EQ(4, result(0, 2).declarer);
    EXPECT_EQ(2, result(0, 2).doubled);
    EXPECT_EQ(7, result(0, 2).tricks);
    EXPECT_EQ(8, result(1, 2).tricks) << "no '=' still makes the contract";
    EXPECT_EQ(3, result(1, 2).strain);
    EXPECT_EQ(3, result(1, 2).declarer);
    EXPECT_EQ(-1, result(0, 3).tricks) << "the argument ended before board 4";
    // Board 3 (East-West vulnerable): the open room's East makes 1C doubled,
    // 2 x 20 + 50 part score + 50 insult = 140 for East-West; the closed
    // room's North makes 2D, 40 + 50 = 90. d = -140 - 90 = -230: 6 IMPs
    // (220-260) to the second team, whose total is 3 + 14 + 6.
    EXPECT_EQ(-6, g_match_board_results[2]);
    EXPECT_EQ(23, g_match_team2_total);

    // Special event 2: only the closed room's results are taken.
    g_lin_special_event = 2;
    read(lin_read_scores, "1NS=,2NS=");
    EXPECT_EQ(11, result(0, 0).tricks);
    EXPECT_EQ(8, result(1, 0).tricks);
}

// Catches: a claimed board of a loaded team match not scored with the
// totals run up to it. A board chosen in one room is totalled only up to
// the board before it, and nothing brought the board in when its play
// ended: the panel showed 0 IMPs for both teams after the other room of
// board 1 was chosen. The boards after the claimed one are not reached yet.
TEST_F(MatchTags, AClaimScoresTheBoardAndTotalsUpToIt)
{
    const std::string board = "md|3SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,|sv|0|"
                              "mb|1N|mb|P|mb|3N|mb|P|mb|P|mb|P|";
    open("vg|Cup,R1,I,1,2,Red,0,Blue,0|rs|3NN=,3NN-1,4SS=,4SS+1|qx|o1|" + board + "qx|c1|" + board + "mc|8|");
    // Board 2 (North-South vulnerable): 4S by South made is 620, with an
    // overtrick 650: 30 points, 1 IMP to the second team, not yet counted.
    EXPECT_EQ(-1, g_match_board_results[1]);
    // Board 1 (nobody vulnerable): 3NT by North made is +400 in the open
    // room, one down is -50 in the closed room: 450, 10 IMPs (430-490) to
    // the first team, which sits North-South in the open room.
    EXPECT_EQ(10, g_match_board_results[0]);
    EXPECT_EQ(10, g_match_team1_total);
    EXPECT_EQ(0, g_match_team2_total) << "board 2 is not reached";
}

namespace {

// The 52 cards of a no-trump board played out as "pc" tags: each hand plays
// its first card of the suit led, else its first card; the highest card of
// the suit led wins. hands: South, West, North, East as "SAK74HA5DKQJ3C862".
std::string play_out(const char *const hands[4], int leader, int *ns_tricks)
{
    std::vector<std::string> held[4]; // "SA", "H5", ... in the hand's order
    for (int seat = 0; seat < 4; seat++) {
        char suit = 0;
        for (const char *p = hands[seat]; *p; p++) {
            if (strchr("SHDC", *p))
                suit = *p;
            else
                held[seat].push_back(std::string(1, suit) + *p);
        }
    }
    const char *order = "23456789TJQKA";
    std::string text;
    *ns_tricks = 0;
    for (int trick = 0; trick < 13; trick++) {
        char led = 0;
        int best = -1, winner = leader;
        for (int k = 0; k < 4; k++) {
            const int seat = (leader + k) % 4;
            std::vector<std::string> &h = held[seat];
            size_t pick = 0;
            for (size_t i = 0; led && i < h.size(); i++)
                if (h[i][0] == led) {
                    pick = i;
                    break;
                }
            const std::string card = h[pick];
            h.erase(h.begin() + (long)pick);
            if (!led)
                led = card[0];
            const int rank = (int)(strchr(order, card[1]) - order);
            if (card[0] == led && rank > best) {
                best = rank;
                winner = seat;
            }
            text += "pc|" + card + "|";
        }
        leader = winner;
        if (winner % 2 == 0)
            ++*ns_tricks;
    }
    return text;
}

} // namespace

// Catches: a board of a loaded team match played to its last card (no
// claim) not scored with the totals run up to it: only a claim did, so
// after the play ended the panel showed totals that were not the board's
// (here board 2's IMP, a board not reached yet).
TEST_F(MatchTags, TheLastCardScoresTheBoardAndTotalsUpToIt)
{
    const char *const hands[4] = {"SAK74HA5DKQJ3C862", "SQT8HKJ973D95CQT4", "SJ652HQ84DAT7CAK5",
                                  "S93HT62D8642CJ973"};
    const std::string board = "md|3SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,|sv|0|"
                              "mb|1N|mb|P|mb|3N|mb|P|mb|P|mb|P|";
    // North declares 3NT: East (index 3) leads.
    int ns = 0;
    const std::string play = play_out(hands, 3, &ns);
    const std::string match = "vg|Cup,R1,I,1,2,Red,0,Blue,0|rs|3NN=,3NN-1,4SS=,4SS+1|qx|o1|" + board + "qx|c1|" + board;
    open(match + play);
    // Board 1 (nobody vulnerable): 3NT by North made is +400 in the open
    // room, one down is -50 in the closed room: 450, 10 IMPs (430-490) to
    // the first team, which sits North-South in the open room.
    EXPECT_EQ(10, g_match_board_results[0]) << "North-South took " << ns << " tricks";
    EXPECT_EQ(10, g_match_team1_total);
    EXPECT_EQ(0, g_match_team2_total) << "board 2 is not reached";
}

// Faults: garbage scored as a contract (a strain or declarer letter that
// is none, lower-case letters the writer never makes, a trick count no deal
// gives), one bad field shifting every later board, a record of more
// boards than the tables hold writing past them.
TEST_F(MatchTags, HostileResultsAreNoResults)
{
    struct Case {
        const char *field;
        int tricks; // the open room's tricks of board 1 after it
    } cases[] = {
        {"8SN=", -1}, {"4QN=", -1}, {"4SQ=", -1}, {"4sn=", -1}, {"4SN+9", -1},
        {"4SN-11", -1}, {"4SN+99999999999", -1}, {"4S", -1}, {"4SN-3", 7}, {"Z", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        open("vg|E,S,I,1,2,A,0,B,0|");
        read(lin_read_scores, std::string(c.field) + ",1NS=,2NS=,3NS=");
        EXPECT_EQ(c.tricks, result(0, 0).tricks);
        EXPECT_EQ(7, result(1, 0).tricks) << "the next field is the closed room's";
        EXPECT_EQ(8, result(0, 1).tricks);
        EXPECT_EQ(9, result(1, 1).tricks);
    }

    // 70 boards named, 64 held: the fields past the tables are not read.
    open("vg|E,S,I,1,70,A,0,B,0|");
    EXPECT_EQ(64, g_deal_last_board);
    std::string many;
    for (int board = 1; board <= 70; board++)
        many += "1NS=,2SN=,";
    read(lin_read_scores, many);
    EXPECT_EQ(7, result(0, 63).tricks);
    EXPECT_EQ(8, result(1, 63).tricks);
    // A board range starting past zero never indexes below the tables.
    read(lin_read_match_header, "E,S,I,0,-5,A,0,B,0");
    read(lin_read_scores, "1NS=,1NS=");
}

// Faults: mp, bn or pw writing the wrong room or board, an empty field not
// keeping (mp) or repeating (pw) what the Part says, a long text running
// past its 10 or 20 bytes, the end of the argument read as more fields.
TEST_F(MatchTags, ScoreTextsBoardNumbersAndPlayers)
{
    open("vg|E,S,P,1,3,A,0,B,0|mp|60%,40%,,x,abcdefghijklmnop|");
    EXPECT_STREQ("60%", g_deal_board_scores[0][0]);
    EXPECT_STREQ("40%", g_deal_board_scores[1][0]);
    EXPECT_STREQ("", g_deal_board_scores[0][1]);
    EXPECT_STREQ("x", g_deal_board_scores[1][1]);
    EXPECT_STREQ("abcdefghi", g_deal_board_scores[0][2]);
    read(lin_read_board_scores, "55%,,");
    EXPECT_STREQ("55%", g_deal_board_scores[0][0]);
    EXPECT_STREQ("40%", g_deal_board_scores[1][0]) << "an empty field keeps the old text";
    EXPECT_STREQ("abcdefghi", g_deal_board_scores[0][2]) << "after the end every field is empty";

    read(lin_read_board_numbers, "17,,99999999999999");
    EXPECT_EQ(17, deal_board_number(1));
    EXPECT_EQ(0, deal_board_number(2));
    EXPECT_EQ(999999999, deal_board_number(3)) << "cut to 9 digits";
    read(lin_read_board_numbers, "5");
    EXPECT_EQ(0, deal_board_number(3));

    const std::string long_name(30, 'n');
    read(lin_read_board_players, "~Ann,Bob,Cid,Dee,,," + long_name + ",");
    EXPECT_STREQ("Ann", g_deal_board_players[1][0][1]);
    EXPECT_STREQ("Dee", g_deal_board_players[1][0][4]);
    EXPECT_STREQ("Ann", g_deal_board_players[1][1][1]) << "an empty name repeats the board before";
    EXPECT_STREQ("Bob", g_deal_board_players[1][1][2]);
    EXPECT_EQ(std::string(19, 'n'), g_deal_board_players[1][1][3]);
    EXPECT_STREQ("Dee", g_deal_board_players[1][1][4]);
    EXPECT_STREQ("Dee", g_deal_board_players[1][2][4]) << "after the end the names repeat";
    EXPECT_STREQ("", g_deal_board_players[0][0][1]) << "'~' names the closed room only";
    read(lin_read_board_players, "Eve");
    EXPECT_STREQ("Eve", g_deal_board_players[0][0][1]);
    EXPECT_STREQ("", g_deal_board_players[0][0][2]);
}

} // namespace
