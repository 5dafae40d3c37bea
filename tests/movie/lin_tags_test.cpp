// Deal, auction and play tags: md (dealer digit, three full hands, online
// sets and their bounds), mb/ob (calls, alerts, question mark, the 100-call
// record), an, ub, pc (lowest card rule, tricks), up, mc, seats and marks.
#include "movie_fixture.h"

#include <cstring>

#include "movie/lin_match.h"
#include "paint/kit/paint_suit_order.h"
#include "tests/support/declarer_cases.h"

namespace {

TEST_F(MovieTest, DealerDigitAndThreeFullHands)
{
    // Three hands of 13: the fourth gets the 13 cards nobody was given.
    open("md|3SAKQJT98765432,HAKQJT98765432,DAKQJT98765432,|");
    EXPECT_EQ(g_deal_dealer, 3);
    EXPECT_EQ(g_deal_auction_start_seat, 2);
    EXPECT_EQ(held(4), 13);
    EXPECT_EQ(owner(4, 2), 4);
    EXPECT_EQ(lobby_suit_count(4, 4), 13);

    // No digit: South deals, state reset.
    open("mb|1S|md|SA,HA|");
    EXPECT_EQ(g_deal_dealer, 1);
    EXPECT_EQ(g_tbl_calls_done, 0);
    EXPECT_EQ(owner(1, 14), 1);
    EXPECT_EQ(owner(2, 14), 2);

    // Dealer 0 keeps the auction and play in progress.
    open(std::string(k_mixed_deal) + "mb|1S|md|0,,,C2|");
    EXPECT_EQ(g_tbl_calls_done, 1);
    EXPECT_EQ(g_deal_auction_grid[1][4].level, 1);
}

// Fault: an impossible deal reaching the table (a 15-card South beside an
// empty West, a card in two hands). Such an md is refused whole: the deal,
// dealer and auction before it stay.
TEST_F(MovieTest, ImpossibleDealsAreRefused)
{
    const std::string before = std::string(k_mixed_deal) + "mb|1S|";
    const char *refused[] = {
        "md|3SAKQJT98765432H2D2,,,|",    // South 15 cards
        "md|1SA,SA,,|",                   // the spade ace twice
        "md|2SAA,,,|",                    // twice in one hand
        "md|0,,,SAKQJT98765432|",        // a 14th card added to East's 13 (dealer 0 keeps the deal)
    };
    for (const char *md : refused) {
        SCOPED_TRACE(md);
        open(before + md);
        EXPECT_EQ(g_deal_dealer, 1);
        EXPECT_EQ(g_tbl_calls_done, 1);
        EXPECT_EQ(owner(1, 14), 1);
        EXPECT_EQ(owner(4, 2), 4);
        for (int seat = 1; seat <= 4; seat++)
            EXPECT_EQ(held(seat), 13) << seat;
    }
    // Dealer 0 may still swap cards between hands of the deal in progress.
    open(std::string(k_mixed_deal) + "md|0S3,,,SA|");
    EXPECT_EQ(owner(1, 3), 1);
    EXPECT_EQ(owner(1, 14), 4);
    EXPECT_EQ(held(1), 13);
    EXPECT_EQ(held(4), 13);
}

// Fault: a card taken out of its hand before the auction is over, with no
// trick to show it in. The card stays; once the auction ends it plays.
TEST_F(MovieTest, CardsBeforeTheAuctionEndsAreRefused)
{
    for (const char *auction : {"", "mb|1N|", "mb|1NPP|"}) {
        SCOPED_TRACE(auction);
        open(std::string(k_mixed_deal) + auction + "pc|SA|");
        EXPECT_EQ(owner(1, 14), 1);
        EXPECT_EQ(held(1), 13);
        EXPECT_NE(g_deal_phase, 3);
    }
    open(std::string(k_mixed_deal) + "mb|1NPPP|pc|SJ|");
    EXPECT_EQ(owner(1, 11), -2);
}

// Fault: md keeping the suit rows of the last deal offline, so a hand of
// fewer than 13 cards is laid out in another hand's order.
TEST_F(MovieTest, DealClearsTheSuitRowsOffline)
{
    struct Case {
        int online;
        int kept;
    } cases[] = {{0, 0}, {1, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.online);
        for (int seat = 1; seat <= 4; seat++)
            for (int row = 1; row <= 4; row++)
                g_paint_suit_order[seat][row] = row % 4 + 1;
        g_net_online = c.online;
        open("md|1SA,HA,DA,CA|");
        EXPECT_EQ(g_paint_suit_order[1][1], c.kept);
        EXPECT_EQ(g_paint_suit_order[4][4], c.online ? 1 : 0);
    }
    g_net_online = 0;
}

TEST_F(MovieTest, CallsFillTheGridFromTheDealersColumn)
{
    open(std::string(k_mixed_deal) + "mb|1SP2HPP|");
    // South deals: column 4 of round 1, then West, North, East, South.
    EXPECT_EQ(g_deal_auction_grid[1][4].level, 1);
    EXPECT_EQ(g_deal_auction_grid[1][4].kind, 1);
    EXPECT_EQ(g_deal_auction_grid[2][1].kind, 1);       // West passes
    EXPECT_EQ(g_deal_auction_grid[2][2].level, 2);      // North 2H
    EXPECT_EQ(g_deal_auction_grid[2][2].kind, 2);
    EXPECT_EQ(g_deal_phase, 2);
    EXPECT_EQ(g_tbl_calls_done, 5);
    EXPECT_EQ(g_tbl_auction_record[2], 22);

    std::string more = std::string(k_mixed_deal) + "mb|1SP2HPPP|";
    open(more);
    EXPECT_EQ(g_deal_phase, 3);
    EXPECT_EQ(g_deal_contract_tricks, 8);
    EXPECT_EQ(g_res_contract_strain, 2);
    EXPECT_EQ(g_res_declarer, 3);             // North bid hearts first
    EXPECT_EQ(g_prob_dummy_seat, 1);
    EXPECT_EQ(g_prob_seat_on_turn, 4);        // East leads
    EXPECT_EQ(g_deal_auction_round, -1);

    open(std::string(k_mixed_deal) + "mb|PPPP|");
    EXPECT_EQ(g_deal_contract_tricks, 0);
    EXPECT_EQ(g_prob_seat_on_turn, 0);
    EXPECT_EQ(rec.events.back(), "end-notice");
}

// Every auction of the declarer cases for every dealer, through the deal
// record. Catches: the first call not in the dealer's column for some
// dealer, the last bidder taken as declarer, dummy or the opening leader
// not placed from the declarer.
TEST_F(MovieTest, DeclarerDummyAndLeaderForEveryDealer)
{
    using namespace declarer_cases;
    const std::string hands = std::string(k_mixed_deal).substr(4);   // after "md|1"
    for (const DeclarerCase &c : kCases)
        for (int dealer = 1; dealer <= 4; dealer++) {
            SCOPED_TRACE(testing::Message() << c.what << ", dealer " << dealer);
            std::string text = "md|" + std::to_string(dealer) + hands;
            for (int k = 0; k < 12 && c.calls[k]; k++)
                text += std::string("mb|") + c.calls[k] + "|";
            open(text);
            const int declarer = seat_after(dealer, c.declarer_offset);
            EXPECT_EQ(g_deal_phase, 3);
            EXPECT_EQ(g_res_declarer, declarer);
            EXPECT_EQ(g_prob_dummy_seat, seat_after(declarer, 2));
            EXPECT_EQ(g_prob_seat_on_turn, seat_after(declarer, 1)) << "the opening leader";
        }
}

TEST_F(MovieTest, AlertsQuestionMarkAndExplanations)
{
    open(std::string(k_mixed_deal) + "mb|3N!|an|strong|mb|P?|");
    EXPECT_EQ(g_deal_auction_grid[1][4].level, 3);
    EXPECT_EQ(g_deal_auction_grid[1][4].kind, 0);
    EXPECT_EQ(g_deal_alerts[1][4], 1);
    // South's first call: slot 4 of round 1.
    EXPECT_STREQ(g_tbl_call_explanations[1][4], "strong");
    EXPECT_EQ(g_deal_alerts[2][1], 0);
    EXPECT_EQ(g_lin_question_mark, 1);
    open(std::string(k_mixed_deal) + "mb|1S?|mb|P|");
    EXPECT_EQ(g_lin_question_mark, 0);        // the next call clears it

    // An explanation is cut to 199 characters; after the auction none lands.
    open(std::string(k_mixed_deal) + "mb|1S|an|" + std::string(300, 'x') + "|");
    EXPECT_EQ(strlen(g_tbl_call_explanations[1][4]), 199u);
    open(std::string(k_mixed_deal) + "mb|1SPPP|an|late|");
    EXPECT_EQ(g_deal_auction_round, -1);
}

TEST_F(MovieTest, RecordOfCallsStopsAtOneHundred)
{
    std::string calls;
    for (int i = 0; i < 150; i++)
        calls += i % 2 ? "R" : "X";           // never ends the auction
    open(std::string(k_mixed_deal) + "mb|" + calls + "|an|x|ob|" + calls + "|");
    EXPECT_EQ(g_tbl_calls_done, 100);
    EXPECT_EQ(g_tbl_calls_total, 100);
    EXPECT_LT(g_deal_auction_round, DEAL_AUCTION_ROUNDS);
    EXPECT_EQ(g_deal_auction_grid[26][3].kind, 3);   // the 100th call, R
    EXPECT_LE(g_lin_other_round, DEAL_OTHER_ROUNDS);
}

TEST_F(MovieTest, OtherRoomCallsHaveTheirOwnGrid)
{
    open(std::string(k_mixed_deal) + "ob|1NP3N|");
    EXPECT_EQ(g_deal_other_auction_grid[1][4].level, 1);
    EXPECT_EQ(g_deal_other_auction_grid[2][2].level, 3);
    EXPECT_EQ(g_deal_other_auction_rounds, 2);
    EXPECT_EQ(g_tbl_calls_done, 0);
    EXPECT_EQ(g_deal_auction_grid[1][4].level, 0);
}

TEST_F(MovieTest, TakeBackCallsStopsAtTheAuctionsStart)
{
    open(std::string(k_mixed_deal) + "mb|1SP|ub|5|");
    EXPECT_EQ(g_deal_auction_round, 1);
    EXPECT_EQ(g_deal_auction_seat, 4);
    EXPECT_EQ(g_deal_auction_grid[1][4].level, 0);
    EXPECT_EQ(g_tbl_calls_done, 0);
    EXPECT_EQ(g_prob_seat_on_turn, 1);

    open(std::string(k_mixed_deal) + "mb|1S2HX|ub||");
    EXPECT_EQ(g_tbl_calls_done, 2);
    EXPECT_EQ(g_deal_phase, 0);
    EXPECT_EQ(g_res_contract_doubling, 0);
    EXPECT_EQ(g_prob_seat_on_turn, 3);
}

// South declares 1NT; West leads.
static const std::string k_play = std::string(k_mixed_deal) + "mb|1NPPP|";

TEST_F(MovieTest, CardsArePlayedAndTricksCompleted)
{
    open(k_play + "pc|SJ|pc|S6|pc|S3|pc|SA|");
    EXPECT_EQ(owner(1, 11), -2);
    EXPECT_EQ(g_prob_trick_number, 2);
    EXPECT_EQ(g_prob_trick_position, 1);
    EXPECT_EQ(g_res_ns_tricks, 1);
    EXPECT_EQ(g_prob_seat_on_turn, 1);        // South won with the ace
    EXPECT_EQ(g_deal_play_record[1][4].rank, 14);
    EXPECT_EQ(g_tbl_suit_length[2][1], 2);
    EXPECT_EQ(lobby_suit_count(2, 1), 3);  // as dealt

    // Several cards in one item; a '!' marks the card.
    open(k_play + "pc|SJ!S6S3SA|");
    EXPECT_EQ(g_prob_trick_number, 2);
    EXPECT_EQ(g_lin_card_step_marks[1][6], 2);
    EXPECT_EQ(g_lin_card_step_marks[1][11], 0);
}

TEST_F(MovieTest, MissingRankPlaysTheLowestCardOfTheSuit)
{
    // West does not hold the spade ace: the lowest spade (9) goes and the A
    // is read again, as a suit letter it is not.
    open(k_play + "pc|SA|");
    EXPECT_EQ(owner(1, 9), -2);
    EXPECT_EQ(owner(1, 14), 1);
    EXPECT_EQ(g_prob_trick_position, 2);
    // A suit letter alone plays the lowest card of that suit.
    open(k_play + "pc|H|");
    EXPECT_EQ(owner(2, 9), -2);
    // Characters that are no suit are passed over; a void plays nothing.
    open(k_play + "pc|?Z|");
    EXPECT_EQ(g_prob_trick_position, 1);
}

TEST_F(MovieTest, TakeBackCardsAndClaims)
{
    open(k_play + "up|2|");                   // nothing played yet
    EXPECT_EQ(g_prob_trick_number, 1);
    EXPECT_EQ(g_prob_trick_position, 1);

    open(k_play + "pc|SJS6S3SAH2|up|2|");
    EXPECT_EQ(g_prob_trick_number, 1);
    EXPECT_EQ(g_prob_trick_position, 4);
    EXPECT_EQ(g_res_ns_tricks, 0);
    EXPECT_EQ(owner(1, 14), 1);
    EXPECT_EQ(owner(2, 2), 1);
    EXPECT_EQ(g_prob_seat_on_turn, 1);

    // A non-empty argument marks the cards taken back; an empty one does not.
    open(k_play + "pc|SJS6|up|1|");
    EXPECT_EQ(g_lin_card_step_marks[1][6], 2);
    int unmarked = g_lin_unmarked_undos;
    open(k_play + "pc|SJ!S6|up||");
    EXPECT_EQ(g_lin_card_step_marks[1][6], 0);
    EXPECT_EQ(g_lin_unmarked_undos, unmarked + 1);

    // Fault: a claim that leaves the analysis plug-in's poll (timer 3) running.
    rec.events.clear();
    open(k_play + "pc|SJ|mc|9|");
    EXPECT_EQ(g_deal_claim_tricks, 9);
    EXPECT_EQ(g_prob_seat_on_turn, 0);
    EXPECT_EQ(rec.count_prefix("kill:3"), 1);
    EXPECT_EQ(rec.events.back(), "end-notice");
}

// Faults: pf|Y| that leaves the keyboard entry suit as it was (the last
// played card's suit, or none) and never asks for the forced card; a pf that
// ends free play asking for it.
TEST_F(MovieTest, FreePlayChoosesTheEntrySuitAndAsksForTheForcedCard)
{
    // South declares; West leads, then North follows.
    const std::string suits_play = std::string(k_suits_deal) + "mb|1NPPP|";
    struct Case {
        const char *name;
        std::string movie;
        int suit;
    } cases[] = {
        // Leading: the first suit West holds, from spades on.
        {"west leads", suits_play + "pf|Y|", 2},
        // North can follow the heart lead: the suit led.
        {"north follows", k_play + "pc|SJ|pf|y|", 1},
        // North holds no heart: the first suit North holds.
        {"north is void", suits_play + "pc|HA|pf|Y|", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        g_tbl_card_suit = 4;      // clubs selected before
        g_tbl_card_rank = 9;
        rec.events.clear();
        open(c.movie);
        EXPECT_EQ(g_lin_free_play, 1);
        EXPECT_EQ(g_tbl_card_suit, c.suit);
        EXPECT_EQ(g_tbl_card_rank, 15);
        EXPECT_EQ(rec.count_prefix("autoplay"), 1);
    }
    rec.events.clear();
    open(k_play + "pf|Y|pf|N|");
    EXPECT_EQ(g_lin_free_play, 0);
    EXPECT_EQ(g_tbl_card_suit, 0);
    EXPECT_EQ(rec.count_prefix("autoplay"), 1);
}

TEST_F(MovieTest, VulnerabilitySeatsAndBubbles)
{
    open("sv|b|");
    EXPECT_EQ(g_deal_vul_ns + g_deal_vul_ew, 2);
    open("sv|e|");
    EXPECT_EQ(g_deal_vul_ew, 1);
    EXPECT_EQ(g_deal_vul_ns, 0);
    open("sv||");
    EXPECT_EQ(g_lin_vul_hidden, 1);

    open("sb|Ehello|sb|S" + std::string(200, 'y') + "|sb|Qbad|wt|W|do|N|");
    EXPECT_STREQ(g_lin_seat_bubbles[3], "hello");
    EXPECT_EQ(strlen(g_lin_seat_bubbles[0]), 99u);
    EXPECT_EQ(g_prob_seat_on_turn, 2);
    EXPECT_EQ(g_lin_marked_seat, 3);

    open("sk|NE|");
    EXPECT_EQ(g_tbl_shown_seat, 3);
    // Fault: the hidden seat written face up (-1). East is hidden.
    EXPECT_EQ(1, tbl_hand_visible(4));
    tbl_set_hand_visible(4, -1);
    // Within one movie: another seat moves the view, an empty sk hides it.
    open("sk|N|pg||sk|W|pg||sk||pg||");
    EXPECT_EQ(g_tbl_shown_seat, 3);
    movie_continue();
    EXPECT_EQ(g_tbl_shown_seat, 2);
    movie_continue();
    EXPECT_EQ(g_tbl_shown_seat, 0);

    open("ah|one|ah|two|ah|three|ah|four|em|" + std::string(80, 'e') + "|");
    EXPECT_EQ(g_lin_header_count, 3);
    EXPECT_STREQ(g_lin_header_lines[2], "three");
    EXPECT_EQ(strlen(g_lin_end_text), 51u);
}

TEST_F(MovieTest, CardAndSuitMarks)
{
    open("hs|NSNH|hc|SAKHQ|cc|3EDWC|");
    EXPECT_EQ(g_prob_suit_marks[3][1], 1);
    EXPECT_EQ(g_prob_suit_marks[3][2], 1);
    EXPECT_EQ(g_prob_card_marks[1][14], 1);
    EXPECT_EQ(g_prob_card_marks[2][12], 1);
    EXPECT_EQ(g_lin_card_colours[4][3], 3);
    EXPECT_EQ(g_lin_card_colours[2][4], 3);   // W became the seat of the next pair
    open("hs|NSH|");
    EXPECT_EQ(g_prob_suit_marks[3][1], 1);
    EXPECT_EQ(g_prob_suit_marks[3][2], 0);    // a suit where a seat belongs
}

class OnlineSet : public MovieTest {
protected:
    std::string set = "SAKQJT98765432,HAKQJT98765432,DAKQJT98765432,|"
                      "CAKQJT98765432,DAKQJT98765432,HAKQJT98765432,|";
    void SetUp() override
    {
        MovieTest::SetUp();
        g_lobby_view = -4;
        g_deal_first_board = 1;
        g_deal_last_board = 2;
        g_tbl_deal_set_text = set.c_str();
        g_tbl_deal_set_length = (int)set.size();
        for (auto &room : g_tbl_set_board_offsets)
            for (int &o : room)
                o = -1;
        g_tbl_set_board_offsets[0][0] = 0;
        g_tbl_set_board_offsets[0][1] = (int)set.find('|') + 1;
    }
};

TEST_F(OnlineSet, StarTakesABoardOfTheSet)
{
    open("md|*2|", LIN_SOURCE_NETWORK);
    EXPECT_EQ(g_deal_board, 2);
    EXPECT_EQ(g_deal_dealer, 4);              // board 2: East deals
    EXPECT_EQ(g_deal_vul_ns, 1);
    EXPECT_EQ(owner(4, 14), 1);
    EXPECT_EQ(held(4), 13);
    EXPECT_STREQ(g_lin_header_lines[0], "Board 2");
    EXPECT_EQ(g_tbl_closed_room, 0);
    open("md|^1|", LIN_SOURCE_NETWORK);
    EXPECT_EQ(g_tbl_closed_room, 1);
    g_tbl_closed_room = 0;
}

// Faults: '^' dealing the open room's page where the closed room has its
// own, or nothing where only the open room's page is known (both rooms
// play the same cards, so that page deals the board).
TEST_F(OnlineSet, TheClosedRoomTakesItsOwnPageElseTheOpenRooms)
{
    open("md|^1|", LIN_SOURCE_NETWORK);
    EXPECT_EQ(owner(1, 14), 1) << "the open room's page: South holds the spades";
    g_tbl_set_board_offsets[1][0] = g_tbl_set_board_offsets[0][1];
    open("md|^1|", LIN_SOURCE_NETWORK);
    EXPECT_EQ(owner(4, 14), 1) << "the closed room's own page: South holds the clubs";
    EXPECT_EQ(g_deal_board, 1);
    g_tbl_closed_room = 0;
}

TEST_F(OnlineSet, BoardsOutsideTheSetAreRefused)
{
    open("md|*3|", LIN_SOURCE_NETWORK);
    EXPECT_EQ(rec.events.back(),
              "box:Message:End of set of deals. Subsequent deals will be randomly dealt.");
    EXPECT_EQ(g_srv_set_ended, 1);

    const char *bad[] = {"md|*0|", "md|*-5|", "md|*999999999|", "md|*x|"};
    g_deal_last_board = 1000000;              // past the 64-board table
    for (const char *t : bad) {
        SCOPED_TRACE(t);
        open(std::string("md|1SA|") + t, LIN_SOURCE_NETWORK);
        EXPECT_EQ(owner(1, 14), 1);           // the deal stays as it was
        EXPECT_EQ(g_deal_board, 0);
    }
    g_srv_set_ended = 0;
}

} // namespace

namespace {

// Faults: names of the wrong seat or room, a name running past its field,
// an earlier record's names left standing, the open room overwritten at a
// special event. pn gives South, West, North, East of the open room, then
// of the closed room.
TEST_F(MovieTest, PlayerNamesByRoomAndSeat)
{
    open("pn|Ann,Bob,Cid,Dee,Eve,Fay,Gus,Hal|");
    EXPECT_EQ(1, g_lin_names_on);
    EXPECT_STREQ("Ann", lin_player_name(0, 1));
    EXPECT_STREQ("Dee", lin_player_name(0, 4));
    EXPECT_STREQ("Eve", lin_player_name(1, 1));
    EXPECT_STREQ("Hal", lin_player_name(1, 4));

    // Fewer names: the rest are emptied; a long name is cut to 49.
    std::string long_name(80, 'x');
    open("pn|," + long_name + "|");
    EXPECT_STREQ("", lin_player_name(0, 1));
    EXPECT_EQ(std::string(49, 'x'), lin_player_name(0, 2));
    EXPECT_STREQ("", lin_player_name(1, 4));

    // A record without pn shows no names; an empty pn switches them off.
    open("pn|Ann|");
    open("md|1SA,HA|");
    EXPECT_EQ(0, g_lin_names_on);
    open("pn|Ann|pn||");
    EXPECT_EQ(0, g_lin_names_on);

    // Special event 2: only the closed room's names are taken.
    open("pn|Ann,Bob,Cid,Dee,Eve,Fay,Gus,Hal|");
    g_lin_special_event = 2;
    strcpy(g_lin_tag_arg, "Ian,Jo,Kim,Lee,Max,Ned,Oz,Pat");
    lin_read_player_names();
    g_lin_special_event = 0;
    EXPECT_STREQ("Ann", lin_player_name(0, 1));
    EXPECT_STREQ("Max", lin_player_name(1, 1));
    EXPECT_STREQ("Pat", lin_player_name(1, 4));
}

} // namespace
