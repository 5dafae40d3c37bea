// The movie window's own deal: a board's deal text read into hands,
// auction, names and recorded play; the auction's declarer; the replay's
// trick winners and its step back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "movie/movie_board.h"
#include "tests/support/declarer_cases.h"
#include "tests/support/trick_cases.h"

namespace {

// North deals; South holds the top spades, East the top hearts, diamonds
// and clubs (East's hand is left for the reader to complete).
const char kHands[] = "md|3SAKQJH432D432C432,ST987H765D765C765,S6543HT98DT98CT98,|";

// The calls as one "mb" tag each, as records carry them.
std::string mb(const std::string &calls)
{
    std::string out;
    size_t pos = 0;
    while (pos < calls.size()) {
        size_t end = calls.find(' ', pos);
        if (end == std::string::npos)
            end = calls.size();
        out += "mb|" + calls.substr(pos, end - pos) + "|";
        pos = end + 1;
    }
    return out;
}

int owner(const char *card)
{
    const std::string c = card;
    const int suit = std::string("SHDC").find(c[0]) + 1;
    const int rank = std::string("23456789TJQKA").find(c[1]) + 2;
    return g_movie_owners[suit][rank];
}

struct MovieBoardTest : ::testing::Test {
    void SetUp() override { g_lobby_movie_send_mode = g_lobby_movie_send_mode2 = 0; }
};

// Catches: the hands not dealt to South, West, North, East in that order;
// the fourth hand not completed from three full ones; the vulnerability or
// names ignored; names not cut to ten characters; the declarer taken as
// the last bidder instead of the first of his side to name the strain; the
// opening leader not the seat after the declarer; the dealer's column not
// where the first call goes.
TEST_F(MovieBoardTest, ReadsDealAuctionNamesAndDeclarer)
{
    const std::string text = std::string("pn|alice,erin,bob,davidthegreat|st||") + kHands +
                             "sv|e|ah|Board 1|" + mb("p 1H 1S 4H p p p");
    EXPECT_EQ(0, movie_read_board_text(text.c_str(), 0, 0));
    EXPECT_EQ(1, owner("SA"));
    EXPECT_EQ(2, owner("ST"));
    EXPECT_EQ(3, owner("S6"));
    EXPECT_EQ(4, owner("S2")) << "the fourth hand takes the cards left";
    EXPECT_EQ(4, owner("HA"));
    EXPECT_EQ(0, g_movie_vul_ns);
    EXPECT_EQ(1, g_movie_vul_ew);
    EXPECT_STREQ("alice", g_movie_seat_names[1]);
    EXPECT_STREQ("bob", g_movie_seat_names[3]);
    EXPECT_STREQ("davidthegr", g_movie_seat_names[4]);
    // North's pass stands in North's column (2) of row 1.
    EXPECT_EQ(1, g_movie_auction[1][2].kind);
    EXPECT_EQ(0, g_movie_auction[1][2].level);
    EXPECT_EQ(1, g_movie_auction[1][3].level);   // East 1H
    EXPECT_EQ(2, g_movie_auction[1][3].kind);
    EXPECT_EQ(4, g_movie_auction[2][1].level);   // West 4H
    EXPECT_EQ(2, g_movie_auction_rows);
    EXPECT_EQ(10, g_movie_contract_tricks);
    EXPECT_EQ(2, g_movie_contract_strain);
    EXPECT_EQ(4, g_movie_declarer) << "East named hearts first";
    EXPECT_EQ(2, g_movie_dummy);
    EXPECT_EQ(1, g_movie_turn_seat) << "South leads";
    EXPECT_EQ(-1, g_movie_edit_stage);
}

// Catches: a second board's deal overwriting the first; a malformed bid
// or dealer not ending the scan (or ending it before what was read); four
// passes making a contract.
TEST_F(MovieBoardTest, StopsAtWhatCannotBeRead)
{
    struct Case {
        const char *name;
        std::string text;
        int tricks, rows, spade_ace_owner;
    } cases[] = {
        {"two boards", "md|1SA,,,|" + mb("1S p p p") + "md|2SK,,,|" + mb("7N"), 7, 2, 1},
        {"four passes", "md|1SA,,,|" + mb("p p p p"), 0, 2, 1},
        {"bad strain ends the calls", "md|1SA,,,|" + mb("1S 2Z 3N"), 7, 1, 1},
        {"bad dealer", "md|5SA,,,|" + mb("1S"), 0, 0, 0},
        {"level at the end is notrump", "md|1SA,,,|" + mb("p p p 2 p p p"), 8, 3, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        movie_read_board_text(c.text.c_str(), 0, 0);
        EXPECT_EQ(c.tricks, g_movie_contract_tricks);
        EXPECT_EQ(c.rows, g_movie_auction_rows);
        EXPECT_EQ(c.spade_ace_owner, owner("SA"));
    }
    movie_read_board_text(("md|1SA,,,|" + mb("p p p 2 p p p")).c_str(), 0, 0);
    EXPECT_EQ(0, g_movie_contract_strain) << "a bid without strain counts as notrump";
}

// Catches: a listed board's number not deciding the vulnerability (the
// standard rotation), or the "sv" letters read wrongly.
TEST_F(MovieBoardTest, VulnerabilityFromTagOrBoardNumber)
{
    struct Case {
        const char *sv;
        int board, ns, ew;
    } cases[] = {
        {"o", 0, 0, 0}, {"b", 0, 1, 1}, {"n", 0, 1, 0}, {"E", 0, 0, 1},
        {"b", 1, 0, 0}, {"o", 2, 1, 0}, {"o", 3, 0, 1}, {"o", 4, 1, 1}, {"o", 16, 0, 1}, {"o", 61, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.sv) + " board " + std::to_string(c.board));
        const std::string text = std::string(kHands) + "sv|" + c.sv + "|";
        movie_read_board_text(text.c_str(), c.board, 0);
        EXPECT_EQ(c.ns, g_movie_vul_ns);
        EXPECT_EQ(c.ew, g_movie_vul_ew);
    }
}

// Catches: a trump not winning a trick led in another suit; a notrump
// trick won by a card of another suit; tricks counted for the wrong side;
// the winner not next to play; a step back not returning the cards and
// the trick's count.
TEST_F(MovieBoardTest, ReplayWinsTricksByTheRulesAndStepsBack)
{
    // Hearts by East: South cashes SA, then SK is ruffed by East's HJ.
    std::string text = std::string(kHands) + mb("p 1H 1S 4H p p p") + "pc|SA|pc|S7|pc|S3|pc|S2|pc|SK|pc|S8|pc|S4|pc|HJ|";
    EXPECT_EQ(1, movie_read_board_text(text.c_str(), 0, 0));
    for (int i = 0; i < 4; i++)
        ASSERT_TRUE(movie_play_recorded_card());
    EXPECT_EQ(1, g_movie_ns_tricks);
    EXPECT_EQ(1, g_movie_turn_seat) << "South won and leads again";
    EXPECT_LT(owner("SA"), 0) << "a played card is marked";
    for (int i = 0; i < 4; i++)
        ASSERT_TRUE(movie_play_recorded_card());
    EXPECT_EQ(1, g_movie_ew_tricks) << "the ruff wins";
    EXPECT_EQ(4, g_movie_turn_seat);
    EXPECT_FALSE(movie_play_recorded_card()) << "no more recorded cards";
    EXPECT_TRUE(movie_has_previous_card());
    EXPECT_EQ(1, movie_take_back_card());
    EXPECT_EQ(0, g_movie_ew_tricks);
    EXPECT_EQ(4, owner("HJ"));
    EXPECT_EQ(4, g_movie_turn_seat) << "East is to play the fourth card again";
    while (movie_take_back_card() != 2) {
    }
    EXPECT_EQ(1, g_movie_trick);
    EXPECT_EQ(5, g_movie_trick_pos);
    EXPECT_EQ(1, owner("SK"));

    // Notrump by North: East leads, and a discard of the heart ace does not
    // beat the spade king.
    text = std::string(kHands) + mb("1N p p p") + "pc|S2|pc|SA|pc|ST|pc|S6|pc|SK|pc|S9|pc|S5|pc|HA|";
    movie_read_board_text(text.c_str(), 0, 0);
    EXPECT_EQ(3, g_movie_declarer);
    EXPECT_EQ(4, g_movie_turn_seat) << "East leads against North";
    while (movie_play_recorded_card()) {
    }
    EXPECT_EQ(2, g_movie_ns_tricks);
    EXPECT_EQ(0, g_movie_ew_tricks);
}

// Every trick case for every opening leader (the seat after the declarer):
// the card in each position wins once in notrump and once in trumps.
// Catches: the winner taken from a fixed position or compared with the
// previous card instead of the best so far; the turn not passing clockwise;
// the trick counted for the wrong side; the winner not on turn.
TEST_F(MovieBoardTest, EveryLeaderAndEveryWinningPosition)
{
    using namespace trick_cases;
    for (const TrickCase &c : kCases)
        for (int leader = 1; leader <= 4; leader++) {
            SCOPED_TRACE(testing::Message() << c.what << ", led by seat " << leader);
            const int declarer = leader == 1 ? 4 : leader - 1;
            std::string hands[5], play;
            for (int pos = 1; pos <= 4; pos++) {
                const TrickCard &card = c.cards[pos - 1];
                hands[seat_at(leader, pos)] = std::string(1, " SHDC"[card.suit]) + "  23456789TJQKA"[card.rank];
                play += std::string("pc|") + " SHDC"[card.suit] + "  23456789TJQKA"[card.rank] + "|";
            }
            // The declarer deals and opens; three passes end the auction.
            const std::string text = "md|" + std::to_string(declarer) + hands[1] + "," + hands[2] + "," + hands[3] +
                                     "," + hands[4] + "|" + mb(std::string("1") + "NSHDC"[c.strain] + " p p p") +
                                     play;
            ASSERT_EQ(1, movie_read_board_text(text.c_str(), 0, 0));
            ASSERT_EQ(declarer, g_movie_declarer);
            for (int pos = 1; pos <= 4; pos++) {
                EXPECT_EQ(seat_at(leader, pos), g_movie_turn_seat) << "on turn for card " << pos;
                ASSERT_TRUE(movie_play_recorded_card());
            }
            const int winner = seat_at(leader, c.winning_position);
            EXPECT_EQ(winner, g_movie_trick_winner[1]);
            EXPECT_EQ(leader, g_movie_trick_leader[1]);
            EXPECT_EQ(winner, g_movie_turn_seat) << "the winner leads";
            EXPECT_EQ(north_south(winner) ? 1 : 0, g_movie_ns_tricks);
            EXPECT_EQ(north_south(winner) ? 0 : 1, g_movie_ew_tricks);
        }
}

// Every auction of the declarer cases for every dealer. Catches: the last
// bidder taken as declarer, the strain named by the other side counted, a
// call in the row after the dealer's missed (the dealer's column wraps from
// South to West), dummy or the opening leader not placed from the declarer.
TEST_F(MovieBoardTest, DeclarerForEveryDealer)
{
    using namespace declarer_cases;
    for (const DeclarerCase &c : kCases)
        for (int dealer = 1; dealer <= 4; dealer++) {
            SCOPED_TRACE(testing::Message() << c.what << ", dealer " << dealer);
            std::string calls;
            for (int k = 0; k < 12 && c.calls[k]; k++)
                calls += std::string(k ? " " : "") + c.calls[k];
            const std::string text = "md|" + std::to_string(dealer) + "SA,,,|" + mb(calls);
            movie_read_board_text(text.c_str(), 0, 0);
            const int declarer = seat_after(dealer, c.declarer_offset);
            EXPECT_EQ(declarer, g_movie_declarer);
            EXPECT_EQ(seat_after(declarer, 2), g_movie_dummy);
            EXPECT_EQ(seat_after(declarer, 1), g_movie_turn_seat) << "the opening leader";
        }
}

// Catches: a recorded card that nobody holds being played (its owner entry
// would be read as seat 0 and the trick winner lost).
TEST_F(MovieBoardTest, CardNobodyHoldsIsNotPlayed)
{
    movie_read_board_text(("md|1SA,,,|" + mb("1N p p p") + "pc|HA|").c_str(), 0, 0);
    EXPECT_TRUE(movie_has_next_card());
    EXPECT_FALSE(movie_play_recorded_card());
    EXPECT_EQ(0, g_movie_trick);
}

// Catches: the reader running past its 9,999-character window or past a
// tag argument that never closes.
TEST_F(MovieBoardTest, LongTextIsReadWithinItsBounds)
{
    std::string text(20000, 'x');
    text.replace(9990, 8, "md|1SAK");   // a tag cut by the window
    movie_read_board_text(text.c_str(), 0, 0);
    EXPECT_EQ(1, owner("SA"));
    movie_read_board_text("md|", 0, 0);
    EXPECT_EQ(0, owner("SA"));
}

} // namespace

namespace {

// Catches: the board's text not starting at its own deal (the next board's
// taken), not ending after the vulnerability, the players or the room's
// result missing; a match text without a deal from the position giving
// anything but an empty text; the copy running past the match text's end.
TEST(MovieBoardText, ComposedFromTheMatchTextNamesAndResult)
{
    const std::string match = "vg|Cup,Final,I,1,2,A,0,B,0|qx|o1|md|3SAK,SQJ,ST9,|rh||ah|Board 1|sv|n|mb|p|"
                              "qx|o2|md|4S2,S3,S4,|rh||ah|Board 2|sv|b|";
    const char *names[4] = {"ann", "bea", "cid", "dan"};
    char out[MOVIE_BOARD_TEXT_SIZE];
    const int board1 = (int)match.find("md|3");
    movie_compose_board_text(match.c_str(), match.size(), board1, names, "mb|1N|mb|p|", out, sizeof out);
    EXPECT_STREQ("md|3SAK,SQJ,ST9,|rh||ah|Board 1|sv|n|pn|ann,bea,cid,dan|mb|1N|mb|p|", out);
    const int board2 = (int)match.find("md|4");
    movie_compose_board_text(match.c_str(), match.size(), board2, names, nullptr, out, sizeof out);
    EXPECT_STREQ("md|4S2,S3,S4,|rh||ah|Board 2|sv|b|pn|ann,bea,cid,dan|", out);
    movie_compose_board_text(match.c_str(), match.size(), board2 + 1, names, nullptr, out, sizeof out);
    EXPECT_STREQ("", out);
    movie_compose_board_text(match.c_str(), 20, 0, names, nullptr, out, sizeof out);
    EXPECT_STREQ("", out) << "the deal lies beyond the given length";
    char small[16];
    movie_compose_board_text(match.c_str(), match.size(), board1, names, nullptr, small, sizeof small);
    EXPECT_EQ(15u, strlen(small));
}

} // namespace
