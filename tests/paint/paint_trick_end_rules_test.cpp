// The end-of-hand notice, window-free: which catalogue text for a passed-out
// board, the last trick and a play cut short; whose tricks it counts; the
// money room's score with its sign from the user's side; and the line's
// bounds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "movie/lin_deal_state.h"
#include "paint/paint_trick_end_rules.h"

namespace {

TrickEndInput contract(int trick, int position, int declarer, int ns, int ew, int result)
{
    TrickEndInput in;
    in.contract_tricks = 10; // four of something
    in.trick_number = trick;
    in.trick_position = position;
    in.declarer = declarer;
    in.ns_tricks = ns;
    in.ew_tricks = ew;
    in.result_tricks = result;
    return in;
}

// Catches: a passed-out board counted as a played one; the end of the last
// trick (trick 14, or trick 13 after its fourth card) taken for a claim;
// the defenders' tricks counted for the declarer; one trick in the plural.
TEST(TrickEndNotice, KeyAndCountByHowTheHandEnded)
{
    struct Case {
        const char *name;
        TrickEndInput in;
        const char *key;
        int count;
    } cases[] = {
        {"passed out", [] { TrickEndInput in; in.contract_tricks = 0; in.trick_number = 14; return in; }(),
         "AF029", 0},
        {"six is no contract", [] { TrickEndInput in; in.contract_tricks = 6; return in; }(), "AF029", 0},
        {"all played, South declares", contract(14, 1, 1, 9, 4, 2), "AF083", 9},
        {"all played, North declares", contract(14, 1, 3, 1, 12, 2), "AF082", 1},
        {"all played, West declares", contract(14, 1, 2, 3, 10, 2), "AF083", 10},
        {"all played, East takes one", contract(14, 1, 4, 12, 1, 2), "AF082", 1},
        {"thirteenth trick complete", contract(13, 5, 4, 5, 8, 2), "AF083", 8},
        {"thirteenth trick running", contract(13, 4, 4, 5, 7, 8), "AF022", 8},
        {"claim for one trick", contract(12, 1, 1, 10, 1, 1), "AF021", 1},
        {"claim for ten", contract(5, 2, 2, 1, 3, 10), "AF022", 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TrickEndNotice n = paint_trick_end_notice(c.in);
        EXPECT_STREQ(c.key, n.key);
        if (strcmp(c.key, "AF029") != 0) {
            EXPECT_EQ(c.count, n.count);
        }
        EXPECT_EQ(0, n.score_shown);
    }
}

// Catches: the score shown without its sign or with "+" at 0 or below; the
// declaring side's score shown unturned to a defender; a kibitzer (seat -1)
// or a partner of the declarer given the negated score; a score after the
// last trick; a score shown outside a money room or before it is set.
TEST(TrickEndNotice, MoneyRoomScoreFromTheUsersSide)
{
    struct Case {
        const char *name;
        int money, set, score, own_seat, trick, position, declarer;
        int shown;
        const char *line;
    } cases[] = {
        {"declarer's side, positive", 1, 1, 420, 1, 11, 1, 3, 1, "Took 9 +420"},
        {"defender sees it negated", 1, 1, 420, 2, 11, 1, 3, 1, "Took 9 -420"},
        {"defender of a set", 1, 1, -100, 4, 11, 1, 1, 1, "Took 9 +100"},
        {"zero has no sign", 1, 1, 0, 1, 11, 1, 1, 1, "Took 9 0"},
        {"kibitzer sees declarer's", 1, 1, 620, -1, 11, 1, 2, 1, "Took 9 +620"},
        {"after the thirteenth trick", 1, 1, 420, 1, 13, 5, 1, 0, "Took 4"},
        {"all played", 1, 1, 420, 1, 14, 1, 1, 0, "Took 4"},
        {"not a money room", 0, 1, 420, 1, 11, 1, 1, 0, "Took 9"},
        {"score not set", 1, 0, 420, 1, 11, 1, 1, 0, "Took 9"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TrickEndInput in = contract(c.trick, c.position, c.declarer, 4, 9, 9);
        in.money_room = c.money;
        in.deal_score_set = c.set;
        in.deal_score = c.score;
        in.own_seat = c.own_seat;
        const TrickEndNotice n = paint_trick_end_notice(in);
        EXPECT_EQ(c.shown, n.score_shown);
        char line[PAINT_NOTICE_SIZE];
        paint_trick_end_line("Took {1}", n, line, sizeof line);
        EXPECT_STREQ(c.line, line);
        // Composed again for the same deal, the notice is the same.
        char again[PAINT_NOTICE_SIZE];
        paint_trick_end_line("Took {1}", paint_trick_end_notice(in), again, sizeof again);
        EXPECT_STREQ(line, again);
    }
}

// Catches: a line longer than 49 characters; a score cut to its first
// digits (a wrong amount) when the text leaves no room for all of it.
TEST(TrickEndNotice, LineBoundedAndScoreOnlyWhole)
{
    TrickEndNotice n;
    n.count = 7;
    n.score_shown = 1;
    n.score = 1370;
    char line[200];
    const std::string long_text(80, 'x');
    paint_trick_end_line(long_text.c_str(), n, line, sizeof line);
    EXPECT_EQ(std::string(49, 'x'), line);

    const std::string near_full = std::string(44, 'y') + "{1}"; // 45 characters with the count
    paint_trick_end_line(near_full.c_str(), n, line, sizeof line);
    EXPECT_EQ(std::string(44, 'y') + "7", line); // " +1370" would pass 49

    const std::string fits = std::string(42, 'z') + "{1}"; // 43 + 6 = 49
    paint_trick_end_line(fits.c_str(), n, line, sizeof line);
    EXPECT_EQ(std::string(42, 'z') + "7 +1370", line);
}

// Catches: the result table read outside the problem list or match
// building; the open room's entry shown for the closed room; auction entry
// not sending the result back to the claim; a board outside the table read.
TEST(TrickEndNotice, ResultTricksFromTheTableOrTheClaim)
{
    g_deal_result_tricks[0][3] = 8;
    g_deal_result_tricks[1][3] = 11;
    struct Case {
        const char *name;
        int list_open, auction_entry, building, board, closed, want;
    } cases[] = {
        {"claim outside lists", 0, 0, 0, 3, 0, 6},
        {"problem list, open room", 1, 0, 0, 3, 0, 8},
        {"problem list, closed room", 1, 0, 0, 3, 1, 11},
        {"problem list with auction entry", 1, 1, 0, 3, 0, 6},
        {"match building", 0, 1, 1, 3, 1, 11},
        {"board before the first", 1, 0, 0, -1, 0, 6},
        {"board past the table", 0, 0, 1, DEAL_MATCH_BOARDS, 0, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TrickEndResultInput in;
        in.deal_list_open = c.list_open;
        in.auction_entry_on = c.auction_entry;
        in.match_building = c.building;
        in.board_index = c.board;
        in.closed_room = c.closed;
        in.claim_tricks = 6;
        EXPECT_EQ(c.want, paint_trick_end_result_tricks(in));
    }
}

} // namespace
