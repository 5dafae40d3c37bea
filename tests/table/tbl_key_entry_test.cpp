// Typed keys of card and call entry, window-free: the suit and rank letters
// of the languages with their guarded letters, following suit, the card a
// key plays online, the call keys through the auction engine, and the deal
// entered card by card up to the fourth hand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/app_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_host.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_key_entry_rules.h"
#include "tests/table/hand_setup.h"
#include "trainer/prob_play.h"
#include "trainer/trainer_services.h"

namespace {

enum { S = 1, H = 2, D = 3, C = 4 };
enum { SOUTH = 1, WEST = 2, NORTH = 3, EAST = 4 };

struct Lang {
    int id;
    const char *ranks;
};
const Lang kEnglish{3, " 123456789TJQKA"}, kGerman{5, " 123456789ZBDKA"},
    kNorsk{8, " 123456789TkDKE"}, kDutch{2, " 123456789TBVHA"}, kItalian{6, " 123456789TFDRA"};

TblKeyLang g_lang;
void use_language(const Lang &l)
{
    g_lang = TblKeyLang{l.id, l.ranks};
}

void give(int seat, int suit, const char *cards)
{
    give_cards(seat, suit, cards);
}

class KeyEntryTest : public ::testing::Test {
protected:
    LinHost host{};
    void SetUp() override
    {
        lin_set_host(&host);
        prob_clear_card_owners();
        use_language(kEnglish);
        g_trainer_document_mode = 1;
        g_tbl_auction_entry_on = 0;
        g_tbl_deal_entry = 0;
        g_prob_trick_number = 1;
        g_prob_trick_position = 1;
        g_prob_current_player = g_prob_seat_on_turn = SOUTH;
        g_tbl_card_suit = S;
        g_tbl_card_rank = 15;
        g_tbl_entry_suit_typed = 0;
        deal_set_played_card(1, 1, PlayedCard{});
    }
    void TearDown() override { lin_set_host(nullptr); }
    void lead(int seat, int suit, int rank) { lead_to_first_trick(seat, suit, rank); }
};

// The card letters, one key on a prepared hand and selection. Expected
// selections follow the letter tables of each language.
TEST_F(KeyEntryTest, LettersSelectSuitsAndRanksOfTheLanguage)
{
    struct Case {
        const char *what;
        Lang lang;
        int suit, rank, typed;      // selection before the key
        int led;                    // suit led to a trick in progress, 0 leading
        char key;
        int want_suit, want_rank, want_typed;
    };
    // South holds S A K J 5, H K 8 3, D K 4, C 2.
    const Case cases[] = {
        // Catches: a digit not read as the rank of the entry suit.
        {"English 5", kEnglish, S, 15, 0, 0, '5', S, 5, 0},
        // Catches: a suit letter not moving to the lowest card of the suit.
        {"English H", kEnglish, S, 14, 0, 0, 'H', H, 3, H},
        {"English h lower case", kEnglish, S, 14, 0, 0, 'h', H, 3, H},
        // Catches: the entry suit's own letter re-selecting the lowest card.
        {"English H again", kEnglish, H, 8, H, 0, 'H', H, 8, H},
        // Catches: a card not held being selected.
        {"English Q not held", kEnglish, S, 14, 0, 0, 'Q', S, 14, 0},
        // Catches: the German guard missing (K after a suit letter is the king).
        {"German K guarded", kGerman, S, 5, S, 0, 'K', S, 13, 0},
        // Catches: the guard applied without a suit letter just before.
        {"German K unguarded", kGerman, S, 5, 0, 0, 'K', D, 4, D},
        // Catches: Norwegian J not taken for the lower-case jack letter.
        {"Norsk J", kNorsk, S, 15, 0, 0, 'J', S, 11, 0},
        {"Norsk K after suit", kNorsk, S, 5, S, 0, 'K', S, 13, 0},
        {"Norsk K is clubs", kNorsk, S, 5, 0, 0, 'K', C, 2, C},
        // Catches: a suit change while following suit (hearts led).
        {"English S following", kEnglish, H, 8, 0, H, 'S', H, 8, 0},
        // Catches: the suit led refused as a suit change while following,
        // which leaves no key to play the card the rules demand.
        {"English H to the suit led", kEnglish, S, 14, 0, H, 'H', H, 3, H},
        // Catches: a suit letter that is also a rank not falling through to
        // the rank of the entry suit while following.
        {"German K following", kGerman, H, 8, 0, H, 'K', H, 13, 0},
        // Dutch: H is hearts and the king; K (clubs) is no Dutch rank.
        {"Dutch H guarded", kDutch, S, 5, S, 0, 'H', S, 13, 0},
        {"Dutch K always clubs", kDutch, S, 5, S, 0, 'K', C, 2, C},
        // Italian: F is clubs and the jack; Q (diamonds) is no rank.
        {"Italian F guarded", kItalian, S, 5, S, 0, 'F', S, 11, 0},
        {"Italian F is clubs", kItalian, S, 5, 0, 0, 'F', C, 2, C},
        {"Italian Q always diamonds", kItalian, S, 5, S, 0, 'Q', D, 4, D},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        give(SOUTH, S, "AKJ5");
        give(SOUTH, H, "K83");
        give(SOUTH, D, "K4");
        give(SOUTH, C, "2");
        give(WEST, H, "A");
        use_language(c.lang);
        g_tbl_card_suit = c.suit;
        g_tbl_card_rank = c.rank;
        g_tbl_entry_suit_typed = c.typed;
        if (c.led)
            lead(WEST, c.led, 14);
        const bool changed = c.suit != c.want_suit || c.rank != c.want_rank;
        EXPECT_EQ(tbl_key_card_letters(g_lang, c.key), changed ? 1 : 0);
        EXPECT_EQ(g_tbl_card_suit, c.want_suit);
        EXPECT_EQ(g_tbl_card_rank, c.want_rank);
        EXPECT_EQ(g_tbl_entry_suit_typed, c.want_typed);
    }
}

// Catches: online, the German K that moved the entry to diamonds not also
// naming the king of diamonds for the seat on turn; a card that does not
// follow suit offered for play.
TEST_F(KeyEntryTest, OnlineKeyNamesTheCardOfTheSeatOnTurn)
{
    use_language(kGerman);
    give(SOUTH, S, "5");
    give(SOUTH, D, "K4");
    ASSERT_EQ(tbl_key_card_letters(g_lang, 'K'), 1);
    EXPECT_EQ(g_tbl_card_suit, D);
    EXPECT_EQ(tbl_key_online_card_rank(g_lang, 'K'), 13);
    EXPECT_EQ(tbl_key_online_card_rank(g_lang, 'Q'), 0);   // Q is no German letter

    // Spades led: South must follow with the five; a diamond is refused.
    lead(WEST, S, 14);
    EXPECT_EQ(tbl_key_online_card_rank(g_lang, 'K'), 0);
    g_tbl_card_suit = S;
    EXPECT_EQ(tbl_key_online_card_rank(g_lang, '5'), 5);
}

class KeyAuctionTest : public KeyEntryTest {
protected:
    void SetUp() override
    {
        KeyEntryTest::SetUp();
        g_net_online = 0;
        g_net_table_kind = -1;
        g_net_call_explanation[0] = 0;
        g_tbl_call_alert = 0;
        g_tbl_user_entry_pending = 0;
        g_lesson_call_level = g_lesson_call_strain = -1;
        g_deal_match_building[0] = 0;
        g_tbl_calls_total = g_tbl_calls_done = 0;
        g_deal_played_count = 0;
        g_prob_play_count = 1;
        lin_reset_deal_state(SOUTH);
    }
    // The key as the table routes it: a level waits, a call is entered
    // through the auction engine the bidding box uses.
    void key(char ch)
    {
        TblKeyCall k = tbl_key_call_letter(ch);
        if (k.what == TBL_KEY_LEVEL) {
            tbl_key_set_pending_level(k.level);
        } else if (k.what == TBL_KEY_CALL) {
            g_lesson_call_level = k.level;
            g_lesson_call_strain = k.kind;
            g_tbl_user_entry_pending = 1;
            tbl_play_next_event();
            if (g_deal_phase >= 3)
                tbl_key_entry_to_leader();
        }
    }
    void keys(const char *text)
    {
        for (const char *p = text; *p; p++)
            key(*p);
    }
    // The recorded auction as level x 10 + kind codes.
    std::string auction()
    {
        std::string out;
        for (int i = 0; i < g_tbl_calls_done; i++)
            out += std::to_string(g_tbl_auction_record[i]) + " ";
        return out;
    }
};

// Catches: strains accepted below the last bid, a strain without a level,
// a pass refused while a level waits, a double of partner's bid.
TEST_F(KeyAuctionTest, CallKeysFollowTheAuction)
{
    struct Case {
        const char *keys;
        const char *want;   // recorded calls
        int pending;        // level still waiting, -1 none
    };
    const Case cases[] = {
        {"1H1S", "12 11 ", -1},          // South 1H, West 1S
        {"1H1C", "12 ", 1},              // 1C refused, the level waits
        {"1H1C2C", "12 24 ", -1},
        {"1H1P", "12 1 ", -1},           // pass after a pending level
        {"1HS", "12 ", -1},              // a strain without a level
        {"1HD", "12 2 ", -1},            // West doubles South's 1H
        {"1HPD", "12 1 ", -1},           // North cannot double partner
        {"1HDR", "12 2 3 ", -1},         // North redoubles
        {"1N1S", "10 ", -1},             // no level 1 after 1NT
        {"1H1D", "12 ", 1},              // D after a level is diamonds: too low
        {"2D", "23 ", -1},
        {"1H8", "12 ", -1},              // no level 8
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        SetUp();
        keys(c.keys);
        EXPECT_EQ(auction(), c.want);
        EXPECT_EQ(g_lesson_call_strain < 0 && g_lesson_call_level > 0 ? g_lesson_call_level : -1,
                  c.pending);
    }
}

// Catches: three passes after a bid not ending the auction, or the entry
// not moving to the opening leader's first held suit and lowest card.
TEST_F(KeyAuctionTest, ThreePassesEndTheAuctionAtTheLeader)
{
    give(WEST, H, "Q93");
    give(WEST, C, "A");
    keys("1SPPP");   // South opens 1S
    EXPECT_EQ(g_deal_phase, 3);
    EXPECT_EQ(g_deal_contract_tricks, 7);
    EXPECT_EQ(g_res_contract_strain, 1);
    EXPECT_EQ(g_res_declarer, SOUTH);
    EXPECT_EQ(g_prob_dummy_seat, NORTH);
    EXPECT_EQ(g_deal_opening_leader, WEST);
    EXPECT_EQ(g_prob_current_player, WEST);
    EXPECT_EQ(g_tbl_card_suit, H);
    EXPECT_EQ(g_tbl_card_rank, 3);
}

// Catches: the first pass not counted (the count starts at -1): the board
// must pass out only after the fourth.
TEST_F(KeyAuctionTest, FourPassesPassOut)
{
    keys("PPP");
    EXPECT_LT(g_deal_phase, 3);
    key('P');
    EXPECT_EQ(g_deal_phase, 3);
    EXPECT_EQ(g_deal_contract_tricks, 0);
    EXPECT_EQ(g_prob_seat_on_turn, 0);
}

// Catches: the call keys' ids in the lesson's question box.
TEST(KeyQuestionBox, CallKeysHaveTheBoxCommandIds)
{
    const struct { char key; int id; } cases[] = {
        {'C', 500}, {'d', 501}, {'H', 502}, {'S', 503}, {'N', 504}, {'X', 505}, {'R', 506},
        {'1', 507}, {'7', 513}, {'P', 514}, {'A', 0}, {'8', 0}, {0, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(tbl_key_question_command(c.key), c.id) << c.key;
}

class KeyDealTest : public KeyEntryTest {
protected:
    void SetUp() override
    {
        KeyEntryTest::SetUp();
        g_trainer_document_mode = 2;
        g_tbl_deal_entry = 1;
    }
    int held(int seat)
    {
        int n = 0;
        for (int s = 1; s <= 4; s++)
            for (int r = 2; r <= 14; r++)
                n += prob_card_owner(s, r) == seat;
        return n;
    }
};

// Catches: a held or played card taken again; a card of another hand
// taken during auction entry; the selected card kept beside the new one.
TEST_F(KeyDealTest, RankLettersGiveCardsToThePlayer)
{
    int old = -1;
    EXPECT_EQ(tbl_key_deal_card(g_lang, 'Q', &old), 12);
    EXPECT_EQ(prob_card_owner(S, 12), SOUTH);
    EXPECT_EQ(old, 0);
    EXPECT_EQ(g_tbl_card_rank, 15);
    EXPECT_EQ(tbl_key_deal_card(g_lang, 'Q', &old), 0);           // held already

    prob_set_card_owner(S, 9, -WEST);                       // played
    EXPECT_EQ(tbl_key_deal_card(g_lang, '9', &old), 0);
    EXPECT_EQ(prob_card_owner(S, 9), -WEST);

    give(WEST, S, "8");
    g_tbl_auction_entry_on = 1;
    EXPECT_EQ(tbl_key_deal_card(g_lang, '8', &old), 0);            // West's card stays
    g_tbl_auction_entry_on = 0;
    EXPECT_EQ(tbl_key_deal_card(g_lang, '8', &old), 8);            // moved to South
    EXPECT_EQ(old, WEST);

    g_tbl_card_rank = 12;                                   // the queen selected
    EXPECT_EQ(tbl_key_deal_card(g_lang, 'A', &old), 14);
    EXPECT_EQ(prob_card_owner(S, 12), 0);                   // given back
    EXPECT_EQ(prob_card_owner(S, 14), SOUTH);
}

// Catches: the fourth hand not completed when three hands reach 13 cards,
// or completed too early.
TEST_F(KeyDealTest, ThirteenInThreeHandsDealsTheFourth)
{
    // West, North and East get 13 each: all hearts, all diamonds, all
    // clubs; South holds 12 spades and the ace is undealt.
    give(WEST, H, "23456789TJQKA");
    give(NORTH, D, "23456789TJQKA");
    give(EAST, C, "23456789TJQK");      // East 12: the club ace undealt
    give(SOUTH, S, "23456789TJQK");     // South 12
    EXPECT_EQ(tbl_complete_fourth_hand(), 0);   // only two hands are full
    g_prob_current_player = EAST;
    g_tbl_card_suit = C;
    EXPECT_EQ(tbl_key_deal_card(g_lang, 'A', nullptr), 14);
    EXPECT_EQ(held(EAST), 13);
    EXPECT_EQ(prob_card_owner(S, 14), SOUTH);   // the rest went to South
    EXPECT_EQ(held(SOUTH), 13);
    EXPECT_EQ(g_tbl_suit_length[SOUTH][S], 13);
}

// Catches: a suit with undealt cards not reported while both entries run.
TEST_F(KeyDealTest, UnknownCardOnlyWithDealAndAuctionEntry)
{
    give(SOUTH, S, "23456789TJQKA");
    give(SOUTH, H, "2");
    EXPECT_EQ(tbl_hand_has_unknown_card(H), 0);   // auction entry off
    g_tbl_auction_entry_on = 1;
    EXPECT_EQ(tbl_hand_has_unknown_card(H), 1);
    EXPECT_EQ(tbl_hand_has_unknown_card(S), 0);
    EXPECT_EQ(tbl_hand_has_unknown_card(5), 0);
}

} // namespace
