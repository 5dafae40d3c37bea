// Card play rules without windows: follow suit, which hand's cards may be
// chosen (hidden hands, dummy, declarer for dummy, pending questions), the
// card search over rectangles, the forced card, the card message and tag,
// the card rectangles from the layout, and the auction grid's cell under a
// point with its bounds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "settings/cfg_settings.h"
#include "table/tbl_play.h"
#include "trainer/prob_play.h"

namespace {

// South holds the spade ace and king and the heart two; West the spade two.
class PlayRules : public ::testing::Test {
protected:
    TblTurnFacts facts;
    TblRect rects[5][15] = {};

    void SetUp() override
    {
        memset(g_prob_card_owners, 0, sizeof g_prob_card_owners);
        memset(g_tbl_suit_length, 0, sizeof g_tbl_suit_length);
        memset(g_deal_play_record, 0, sizeof g_deal_play_record);
        give(1, 1, 14);
        give(1, 1, 13);
        give(1, 2, 2);
        give(2, 1, 2);
        for (int seat = 1; seat <= 4; seat++)
            tbl_set_hand_visible(seat, -1);
        g_prob_seat_on_turn = 1;
        g_prob_trick_number = 1;
        g_prob_trick_position = 1;
        g_prob_dummy_seat = 3;
        g_res_declarer = 1;
        g_srv_deal_running = 0;
        g_net_own_seat = -1;
        g_lobby_view = -1;
        g_deal_claim_tricks = -1;
        g_net_undo_state = g_net_claim_state = g_net_redeal_state = 0;
        g_tbl_card_suit = 0;
        g_tbl_card_rank = 15;
        facts = TblTurnFacts();
        facts.rotation_mode = 0;
        // A row of 20-pixel strips: spades A K, hearts 2.
        place(1, 14, 100);
        place(1, 13, 120);
        place(2, 2, 140);
        place(1, 2, 300);
    }
    void give(int seat, int suit, int rank)
    {
        g_prob_card_owners[suit][rank] = seat;
        g_tbl_suit_length[seat][suit]++;
    }
    void place(int suit, int rank, int left)
    {
        rects[suit][rank] = TblRect{left, 400, left + 20, 496};
    }
    void lead(int seat, int suit, int rank)
    {
        g_deal_play_record[1][1] = PlayedCard{seat, rank, suit, seat, rank, suit, 0};
        g_prob_trick_position = 2;
    }
};

} // namespace

TEST_F(PlayRules, FollowSuitNarrowsTheSearch)
{
    lead(2, 1, 2);   // West leads a spade; South holds spades
    int from, to;
    tbl_playable_suits(&from, &to);
    EXPECT_EQ(1, from);
    EXPECT_EQ(1, to);
    TblCardSearch s = tbl_search_card_at(facts, rects, 150, 450);   // the heart
    EXPECT_EQ(0, s.hit);
    EXPECT_EQ(15, g_tbl_card_rank);
    // Void in the suit led: the heart may be chosen.
    lead(2, 3, 2);
    tbl_playable_suits(&from, &to);
    EXPECT_EQ(1, from);
    EXPECT_EQ(4, to);
    s = tbl_search_card_at(facts, rects, 150, 450);
    EXPECT_EQ(1, s.hit);
    EXPECT_EQ(2, g_tbl_card_suit);
    EXPECT_EQ(2, g_tbl_card_rank);
    // A press beside it, on the spade king, lowers the heart and takes the king.
    s = tbl_search_card_at(facts, rects, 125, 450);
    EXPECT_EQ(1, s.hit);
    EXPECT_EQ(1, g_tbl_card_suit);
    EXPECT_EQ(13, g_tbl_card_rank);
    // A press on nothing lowers it.
    s = tbl_search_card_at(facts, rects, 700, 450);
    EXPECT_EQ(0, s.hit);
    EXPECT_EQ(15, g_tbl_card_rank);
}

TEST_F(PlayRules, WhoMayChooseACard)
{
    struct Case {
        const char *what;
        void (*setup)();
        int turn, suit, rank, allowed;
    } cases[] = {
        {"offline, own card", [] {}, 1, 1, 14, 1},
        {"not the seat on turn's card", [] {}, 1, 1, 2, 0},
        {"hand hidden", [] { tbl_set_hand_visible(1, 1); }, 1, 1, 14, 0},
        {"page kind -2 is not face up", [] { tbl_set_hand_visible(1, -2); }, 1, 1, 14, 0},
        {"claim pending", [] { g_net_claim_state = 2; }, 1, 1, 14, 0},
        {"claim state 3 is no question", [] { g_net_claim_state = 3; }, 1, 1, 14, 1},
        {"undo pending", [] { g_net_undo_state = 1; }, 1, 1, 14, 0},
        {"redeal pending", [] { g_net_redeal_state = 2; }, 1, 1, 14, 0},
        {"online, own seat", [] { g_srv_deal_running = 1; g_net_own_seat = 1; }, 1, 1, 14, 1},
        {"online, another's seat", [] { g_srv_deal_running = 1; g_net_own_seat = 4; }, 1, 1, 14, 0},
        {"online, dummy's player", [] { g_srv_deal_running = 1; g_net_own_seat = 3; }, 3, 4, 9, 0},
        {"online, declarer plays dummy", [] { g_srv_deal_running = 1; g_net_own_seat = 1; }, 3, 4, 9, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        g_prob_card_owners[4][9] = 3;   // a dummy card
        g_prob_seat_on_turn = c.turn;
        c.setup();
        EXPECT_EQ(c.allowed, tbl_card_allowed(facts, c.suit, c.rank));
    }
    SetUp();
    facts.rotation_mode = -1;   // still in the auction
    EXPECT_EQ(0, tbl_card_allowed(facts, 1, 14));
    facts.rotation_mode = 0;
    facts.play_done = 1;
    EXPECT_EQ(0, tbl_card_allowed(facts, 1, 14));
    EXPECT_EQ(0, tbl_card_allowed(facts, 0, 14));
    EXPECT_EQ(0, tbl_card_allowed(facts, 1, 15));
}

// Every declarer, every seat on turn and every seat of the user. Online
// each player plays his own hand, the declarer also dummy's, and dummy's
// player nothing; offline every face-up hand on turn may be played.
// Catches: the declarer-plays-dummy rule or the dummy's ban written for
// one partnership or one declarer seat (partner taken as seat + 2 without
// wrapping, North-South only), a defender allowed to play dummy.
TEST_F(PlayRules, EverySeatOnTurnForEveryDeclarerAndUser)
{
    for (int declarer = 1; declarer <= 4; declarer++) {
        const int dummy = (declarer + 1) % 4 + 1;
        for (int turn = 1; turn <= 4; turn++)
            for (int own = 0; own <= 4; own++) {
                SCOPED_TRACE(::testing::Message() << "declarer " << declarer << ", on turn " << turn
                                                  << ", user at " << own);
                SetUp();
                g_res_declarer = declarer;
                g_prob_dummy_seat = dummy;
                g_prob_seat_on_turn = turn;
                give(turn, 4, 9);
                g_srv_deal_running = own == 0 ? 0 : 1;   // own 0: offline
                g_net_own_seat = own == 0 ? -1 : own;
                const bool plays = own == 0 || (own != dummy && (own == turn || (own == declarer && turn == dummy)));
                EXPECT_EQ(plays ? 1 : 0, tbl_card_allowed(facts, 4, 9));
            }
    }
}

// The seat in 2nd, 3rd and 4th hand follows the suit of the lead, not of
// the card before it, while it holds that suit; void, it may play any suit.
// Catches: the suit led read from the previous card (a discard would then
// set the suit to follow) or the rule applied in one position only.
TEST_F(PlayRules, EachLaterHandFollowsTheSuitLed)
{
    for (int leader = 1; leader <= 4; leader++)
        for (int pos = 2; pos <= 4; pos++)
            for (int holds = 0; holds <= 1; holds++) {
                SCOPED_TRACE(::testing::Message() << "leader " << leader << ", position " << pos
                                                  << (holds ? ", holds the suit" : ", void"));
                SetUp();
                memset(g_tbl_suit_length, 0, sizeof g_tbl_suit_length);
                const int turn = (leader + pos - 2) % 4 + 1;
                g_deal_play_record[1][1] = PlayedCard{leader, 5, 3, leader, 5, 3, 0};   // a diamond led
                for (int p = 2; p < pos; p++) {
                    const int seat = (leader + p - 2) % 4 + 1;
                    g_deal_play_record[1][p] = PlayedCard{seat, 14, 1, leader, 5, 3, 0};   // spade discards
                }
                g_prob_trick_position = pos;
                g_prob_seat_on_turn = turn;
                g_tbl_suit_length[turn][1] = 2;
                g_tbl_suit_length[turn][3] = holds;
                int from = 0, to = 0;
                tbl_playable_suits(&from, &to);
                EXPECT_EQ(holds ? 3 : 1, from);
                EXPECT_EQ(holds ? 3 : 4, to);
            }
}

TEST_F(PlayRules, NoCardWhileAClaimResultIsRecordedAtTheTable)
{
    g_lobby_view = -4;
    g_deal_claim_tricks = 9;
    TblCardSearch s = tbl_search_card_at(facts, rects, 110, 450);
    EXPECT_EQ(0, s.hit);
    g_deal_claim_tricks = -1;
    s = tbl_search_card_at(facts, rects, 110, 450);
    EXPECT_EQ(1, s.hit);
    EXPECT_EQ(14, g_tbl_card_rank);
}

TEST_F(PlayRules, ForcedCardOnlySingletonsAndTheLastCard)
{
    int suit = 0, rank = 0;
    EXPECT_EQ(0, tbl_forced_card(&suit, &rank)) << "leading is never forced";
    lead(2, 2, 9);   // a heart: South's only heart
    // Catches: the decision taken from the painter's suit lengths, which a
    // replayed server record leaves stale: the cards decide.
    memset(g_tbl_suit_length, 0, sizeof g_tbl_suit_length);
    ASSERT_EQ(1, tbl_forced_card(&suit, &rank));
    EXPECT_EQ(2, suit);
    EXPECT_EQ(2, rank);
    lead(2, 1, 9);   // a spade: two of them
    EXPECT_EQ(0, tbl_forced_card(&suit, &rank));
    lead(2, 4, 9);   // a club: void
    EXPECT_EQ(0, tbl_forced_card(&suit, &rank));
    // Trick 13: the last card whatever its suit, also to lead.
    memset(g_prob_card_owners, 0, sizeof g_prob_card_owners);
    memset(g_tbl_suit_length, 0, sizeof g_tbl_suit_length);
    give(1, 3, 12);
    g_prob_trick_number = 13;
    g_prob_trick_position = 1;
    ASSERT_EQ(1, tbl_forced_card(&suit, &rank));
    EXPECT_EQ(3, suit);
    EXPECT_EQ(12, rank);
}

TEST_F(PlayRules, AutoplayNeedsTheOptionAndATurnItMayTake)
{
    g_cfg_autoplay_singletons = 1;
    g_net_online = 1;
    g_lobby_view = -4;
    g_net_own_seat = 1;
    g_prob_trick_number = 2;
    EXPECT_EQ(1, tbl_autoplay_wanted(facts));
    g_cfg_autoplay_singletons = 0;
    EXPECT_EQ(0, tbl_autoplay_wanted(facts));
    g_cfg_autoplay_singletons = 1;
    facts.robot[1] = 1;   // a robot plays its own seat
    EXPECT_EQ(0, tbl_autoplay_wanted(facts));
    facts.robot[1] = 0;
    g_net_own_seat = 2;   // not the user's turn, no free play, no problem
    EXPECT_EQ(0, tbl_autoplay_wanted(facts));
    g_prob_seat_on_turn = 3;   // dummy at trick 1 never
    g_net_own_seat = 1;
    g_prob_trick_number = 1;
    EXPECT_EQ(0, tbl_autoplay_wanted(facts));
    g_cfg_autoplay_singletons = 0;
    g_net_online = 0;
}

TEST(PlayMessage, CardBytesAndTheMovieTag)
{
    char out[64];
    ASSERT_EQ(5, tbl_format_card_message(out, sizeof out, 1, 14, ""));
    EXPECT_EQ(std::string("\x07\x02\x02\x0f", 5), std::string(out, 5));
    ASSERT_EQ(5, tbl_format_card_message(out, sizeof out, 4, 2, nullptr));
    EXPECT_EQ(std::string("\x07\x02\x05\x03", 5), std::string(out, 5));
    EXPECT_EQ(0, tbl_format_card_message(out, sizeof out, 5, 2, ""));
    EXPECT_EQ(0, tbl_format_card_message(out, sizeof out, 1, 1, ""));
    EXPECT_EQ(0, tbl_format_card_message(out, 4, 1, 2, ""));
    ASSERT_EQ(8, tbl_format_card_message(out, 8, 1, 2, "a|bcdef"));
    EXPECT_STREQ("a b", out + 4) << "cut to the buffer, '|' as a blank";

    char text[16] = "md|x|";
    EXPECT_EQ(1, tbl_append_card_tag(text, sizeof text, 1, 14));
    EXPECT_STREQ("md|x|pc|sA|", text);
    char small[12] = "md|x|pc|";
    EXPECT_EQ(0, tbl_append_card_tag(small, sizeof small, 3, 10));
    EXPECT_STREQ("md|x|pc|", small) << "no room: nothing written";
    char room[20] = "";
    EXPECT_EQ(1, tbl_append_card_tag(room, sizeof room, 3, 10));
    EXPECT_EQ(1, tbl_append_card_tag(room, sizeof room, 4, 2));
    EXPECT_STREQ("pc|dT|pc|c2|", room);
}

TEST(PlayGrid, CellUnderThePointAndItsBounds)
{
    const TblRect grid = {400, 100, 600, 400};   // columns 50 wide, rows 20 high
    struct Case {
        const char *what;
        int left_seat, start, first_row, x, y;
        int usable, round, position, bidder;
    } cases[] = {
        {"first round, West's column", 2, 1, 1, 410, 125, 1, 1, 1, 2},
        {"South's column", 2, 1, 1, 590, 125, 1, 1, 4, 1},
        {"header row", 2, 1, 1, 410, 110, 0, 0, 1, 2},
        {"left of the grid", 2, 1, 1, 399, 125, 0, 0, 0, 0},
        {"above the grid", 2, 1, 1, 410, 90, 0, 0, 0, 0},
        {"below the grid", 2, 1, 1, 410, 401, 0, 0, 0, 0},
        {"North at the left: columns turn", 3, 1, 1, 410, 145, 1, 1, 2, 3},
        {"scrolled to round 20", 2, 1, 20, 410, 125, 1, 20, 1, 2},
        {"scrolled past round 20", 2, 1, 21, 410, 125, 0, 21, 1, 2},
        {"last row of the box", 2, 1, 1, 410, 399, 1, 14, 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TblGridHit h = tbl_auction_grid_hit(grid, 20, 50, c.first_row, c.left_seat, c.start, c.x, c.y);
        EXPECT_EQ(c.usable, h.usable);
        if (c.round) {
            EXPECT_EQ(c.round, h.round);
            EXPECT_EQ(c.position, h.position);
            EXPECT_EQ(c.bidder, h.bidder);
        }
    }
    EXPECT_EQ(0, tbl_auction_grid_hit(grid, 0, 50, 1, 2, 1, 410, 125).usable);
}

namespace {

// Catches: the opening lead leaving dummy's hand face down, so a defender
// at an online table never sees dummy (and plays the whole board blind);
// a later card turning a hidden hand face up. North declares here: East
// leads, South is dummy.
TEST_F(PlayRules, TheOpeningLeadTurnsDummyFaceUpAndOnlyIt)
{
    g_prob_dummy_seat = 1;
    g_res_declarer = 3;
    give(4, 3, 14); // East's diamond ace leads
    give(4, 3, 13);
    for (int seat = 1; seat <= 4; seat++)
        tbl_set_hand_visible(seat, 1);
    g_prob_seat_on_turn = 4;
    g_tbl_card_suit = 3;
    g_tbl_card_rank = 14;
    prob_play_card();
    EXPECT_EQ(-1, tbl_hand_visible(1)) << "dummy after the opening lead";
    EXPECT_EQ(1, tbl_hand_visible(2));
    EXPECT_EQ(1, tbl_hand_visible(4));

    // A card later in the trick turns nothing else up.
    tbl_set_hand_visible(1, 1);
    g_tbl_card_suit = 1;
    g_tbl_card_rank = 14;
    prob_play_card();
    EXPECT_EQ(1, tbl_hand_visible(1));
}

} // namespace
