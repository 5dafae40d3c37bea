// The lesson question's fields as a movie's "lb" gives them, and the answer
// input that is not judging: typed calls, the router's commands, card entry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/lobby_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "settings/cfg_settings.h"
#include "trainer/lesson_question.h"
#include "trainer/lesson_state.h"
#include "trainer/prob_play.h"
#include "trainer/trainer_services.h"

namespace {

// Records what a question asked of the windows.
struct Recorder {
    std::vector<std::string> calls;
    LessonHost host = {};
    Recorder()
    {
        host.ctx = this;
        host.table_window = [](void *) { return 1; };
        host.open_bidding_box = [](void *c) { self(c)->calls.push_back("bidding box"); };
        host.destroy_question_box = [](void *c) { self(c)->calls.push_back("close box"); };
        host.create_question_box = [](void *c) { self(c)->calls.push_back("create box"); };
        host.step_forward = [](void *c) { self(c)->calls.push_back("step"); };
        host.movie_continue = [](void *c) { self(c)->calls.push_back("continue"); };
        lesson_set_host(&host);
    }
    ~Recorder() { lesson_set_host(nullptr); }
    static Recorder *self(void *c) { return static_cast<Recorder *>(c); }
    bool saw(const std::string &what) const
    {
        for (const std::string &c : calls)
            if (c == what)
                return true;
        return false;
    }
};

class LessonQuestion : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_cfg_ui_language = 3;
        g_tbl_question_shown = 0;
        lesson_set_answer_state(0);
        saved_rand_ = g_lesson_rand;
        g_lesson_rand = [] { return 7; };
    }
    void TearDown() override { g_lesson_rand = saved_rand_; }
    int (*saved_rand_)() = nullptr;
    Recorder recorder;
};

// Fault caught: a field read into the wrong slot member, a '~' kept (the
// panel would show one choice), a card list decoded with the wrong suit or
// rank, '>' not remembered, the bidding box not opened for a call.
TEST_F(LessonQuestion, LbFieldsFillSlotZero)
{
    ASSERT_EQ(LESSON_KIND_BID, lesson_start_question("*BWhat do you bid?^1NT"));
    EXPECT_STREQ("What do you bid?", g_lin_question_text[0]);
    EXPECT_STREQ("1NT", g_lesson_choice_texts[0]);
    EXPECT_EQ(0, g_lesson_steps_on);
    EXPECT_EQ(1, g_tbl_question_shown);
    EXPECT_EQ(0, g_lesson_current_question);
    EXPECT_EQ(0, g_lesson_last_question);
    EXPECT_EQ(-1, g_lesson_call_level);
    EXPECT_TRUE(recorder.saw("bidding box"));

    ASSERT_EQ(LESSON_KIND_CHOICE, lesson_start_question(">MPick one^&One~&Two~Three^2^SAKHQ^D2c3"));
    EXPECT_EQ(1, g_lesson_steps_on);
    EXPECT_STREQ("&One|&Two|Three", g_lesson_choice_texts[0]);
    EXPECT_STREQ("2", g_lesson_answer_key[0]);
    // Spade ace 1*20+14, spade king 33, heart queen 2*20+12.
    EXPECT_EQ(34, g_lesson_answer_cards[0][0][0]);
    EXPECT_EQ(33, g_lesson_answer_cards[0][0][1]);
    EXPECT_EQ(52, g_lesson_answer_cards[0][0][2]);
    EXPECT_EQ(0, g_lesson_answer_cards[0][0][3]);
    EXPECT_EQ(1, g_lesson_answer_cards_given[0][0]);
    // Lower-case suit letters count too: diamond two, club three.
    EXPECT_EQ(62, g_lesson_answer_cards[0][1][0]);
    EXPECT_EQ(83, g_lesson_answer_cards[0][1][1]);
    char answers[LESSON_MAX_CHOICES][LESSON_TEXT_SIZE];
    ASSERT_EQ(3, lesson_answer_texts(answers));
    EXPECT_STREQ("&Two", answers[1]);
}

// Fault caught: an argument that asks nothing still raising or clearing a
// question; a field longer than its width written past it.
TEST_F(LessonQuestion, WhatIsNotAQuestionAndOverlongFields)
{
    ASSERT_EQ(LESSON_KIND_YES_NO, lesson_start_question("*YIs it?^^Y"));
    EXPECT_EQ(0, lesson_start_question("clip.avi"));     // an item, not a question
    EXPECT_EQ(0, lesson_start_question("*Qunknown letter"));
    EXPECT_EQ(0, lesson_start_question("*"));
    EXPECT_EQ(LESSON_KIND_YES_NO, g_lesson_question_kinds[0]) << "the question asked stays";
    EXPECT_EQ(1, g_tbl_question_shown);

    const std::string long_text(300, 'x');
    const std::string arg = "*M" + long_text + "^" + long_text + "^" + long_text + "^" +
                            "SAKQJT98765432HAKQJ";
    ASSERT_EQ(LESSON_KIND_CHOICE, lesson_start_question(arg.c_str()));
    EXPECT_EQ(49u, strlen(g_lin_question_text[0]));
    EXPECT_EQ(49u, strlen(g_lesson_choice_texts[0]));
    EXPECT_EQ(19u, strlen(g_lesson_answer_key[0]));
    // Thirteen cards at most: the spades fill the list, the hearts are lost.
    EXPECT_EQ(1 * 20 + 2, g_lesson_answer_cards[0][0][12]);
}

// Fault caught: in the Japanese interface a '^' that is the second byte of a
// character cutting the text; in a choice list a '^' before a digit no
// longer ending the field.
TEST_F(LessonQuestion, JapaneseSecondBytesStayInTheText)
{
    // 0x83 0x5E is one Shift-JIS character whose second byte is '^'.
    ASSERT_EQ(LESSON_KIND_YES_NO, lesson_fill_question("*Y\x83^a^b\x83^c^N", 1));
    EXPECT_STREQ("\x83^a", g_lin_question_text[0]);
    EXPECT_STREQ("b\x83^c", g_lesson_choice_texts[0]);
    EXPECT_STREQ("N", g_lesson_answer_key[0]);
    ASSERT_EQ(LESSON_KIND_CHOICE, lesson_fill_question("*Mq^a~\x83^2", 1));
    EXPECT_STREQ("a|\x83", g_lesson_choice_texts[0]);
    EXPECT_STREQ("2", g_lesson_answer_key[0]);
    // Outside the Japanese interface the byte is a plain character.
    ASSERT_EQ(LESSON_KIND_YES_NO, lesson_fill_question("*Y\x83^a^N", 0));
    EXPECT_STREQ("\x83", g_lin_question_text[0]);
    EXPECT_STREQ("a", g_lesson_choice_texts[0]);
}

// The last bid on the table, as the key handling reads it.
void last_bid(int level, int strain)
{
    g_tbl_last_bid_level = level;
    g_tbl_last_bid_strain = strain;
}

// Fault caught: a typed level below the last bid taken, a strain not above
// the last bid at the same level taken, a call formed from letters of
// another language.
TEST_F(LessonQuestion, TypedCallsFollowTheLastBid)
{
    struct Case {
        int level, strain;       // the last bid
        const char *keys;
        int want_level, want_strain;
    } cases[] = {
        {1, 0, "1", -1, -1},     // after 1NT a 1 is too low
        {1, 0, "2N", 2, 0},
        {2, 1, "2H", 2, -1},     // 2H is not above 2S
        {2, 1, "2N", 2, 0},
        {2, 1, "3c", 3, 4},
        {0, 0, "1s", 1, 1},      // no bid yet: any level
        {0, 0, "p", 0, 1},
        {0, 0, "8", -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        ASSERT_EQ(LESSON_KIND_BID, lesson_start_question("*BBid?^^4S"));
        last_bid(c.level, c.strain);
        for (const char *k = c.keys; *k; k++)
            lesson_answer_key(*k);
        EXPECT_EQ(c.want_level, g_lesson_call_level);
        EXPECT_EQ(c.want_strain, g_lesson_call_strain);
    }
    last_bid(0, 0);
}

// Fault caught: a right answer that does not step a '>' question on, the
// "Tell me" letter of another language answering, the next slot not taken,
// cancel not going on with the paused movie.
TEST_F(LessonQuestion, RouterCommands)
{
    ASSERT_EQ(LESSON_KIND_YES_NO, lesson_start_question(">YReady?^^Y"));
    g_cfg_ui_language = 5;   // German: no "Tell me" letter
    lesson_answer_key('T');
    EXPECT_FALSE(recorder.saw("step"));
    g_cfg_ui_language = 2;   // Dutch: V
    lesson_answer_key('v');
    EXPECT_TRUE(recorder.saw("step")) << "a question that steps on steps instead of telling";

    ASSERT_EQ(LESSON_KIND_YES_NO, lesson_start_question("*YReady?^^Y"));
    g_lesson_last_question = 1;   // a second slot waits
    lesson_answer_command(LESSON_CMD_NEXT_SLOT);
    EXPECT_EQ(1, g_lesson_current_question);
    recorder.calls.clear();
    lesson_answer_command(LESSON_CMD_NEXT_SLOT);
    EXPECT_TRUE(recorder.saw("close box"));
    EXPECT_EQ(0, g_tbl_question_shown);

    ASSERT_EQ(LESSON_KIND_YES_NO, lesson_start_question("*YReady?^^Y"));
    g_lin_resume_pos = 12;
    recorder.calls.clear();
    lesson_answer_command(LESSON_CMD_CANCEL);
    EXPECT_TRUE(recorder.saw("continue"));
    EXPECT_EQ(0, g_tbl_question_shown);
    g_lin_resume_pos = 0;
}

// Deals the suits round the table: spades West, hearts North, diamonds
// East, clubs South; trick 1 with position pos to come.
void deal_by_suit(int pos, int suit_led)
{
    prob_reset_play();
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            g_prob_card_owners[suit][rank] = suit == 4 ? 1 : suit + 1;
    g_prob_trick_number = 1;
    g_prob_trick_position = pos;
    g_prob_suit_led[1] = suit_led;
}

// Fault caught: a rank without a suit played on the first card of a trick,
// the suit led not taken later, a card of another seat played, a card
// nobody held not marked as entered.
TEST_F(LessonQuestion, CardEntryBySuitAndRank)
{
    deal_by_suit(1, 0);
    g_prob_seat_on_turn = 3;    // North: the hearts
    lesson_ask_card_question();
    ASSERT_EQ(LESSON_KIND_CARD_ENTRY, g_lesson_question_kinds[0]);
    EXPECT_STREQ("Enter card for North:", g_lin_question_text[0]);
    lesson_answer_command(LESSON_CMD_ANSWER + 15);   // the king: rank 13 is n 15
    EXPECT_EQ(0, g_lesson_card_entry_suit) << "first card of a trick: no suit yet";
    EXPECT_EQ(13, g_lesson_card_entry_rank);
    EXPECT_EQ(3, g_prob_card_owners[2][13]);
    // Spades (n 3) are West's: nothing is played, the choice stays.
    lesson_answer_command(LESSON_CMD_ANSWER + 3);
    EXPECT_EQ(1, g_lesson_card_entry_suit);
    EXPECT_EQ(13, g_lesson_card_entry_rank);
    EXPECT_EQ(1, g_prob_trick_position);
    // Hearts (n 2): the king is North's and is played.
    lesson_answer_command(LESSON_CMD_ANSWER + 2);
    EXPECT_EQ(2, g_prob_trick_position);
    EXPECT_EQ(2, deal_played_card(1, 1).suit);
    EXPECT_EQ(13, deal_played_card(1, 1).rank);
    EXPECT_EQ(0, g_lesson_new_card_marks[1][1]);

    // Second card of a trick led in hearts: a rank alone takes the suit led;
    // a card nobody holds is entered for the seat on turn and marked.
    deal_by_suit(2, 2);
    g_prob_card_owners[2][5] = 0;
    g_prob_seat_on_turn = 4;
    lesson_ask_card_question();
    lesson_answer_command(LESSON_CMD_ANSWER + 7);   // the five: n = 5 + 2
    EXPECT_EQ(4, std::abs(g_prob_card_owners[2][5]));
    EXPECT_EQ(1, g_lesson_new_card_marks[1][2]);
}

// Fault caught: hands turned face up for recording left face up afterwards,
// a restore without a save changing the hands, a face-up hand hidden.
TEST_F(LessonQuestion, SeatControlsSavedAndPutBack)
{
    tbl_set_all_hands_visible(1);
    tbl_set_hand_visible(1, -1);
    lesson_save_seat_controls(1);   // nothing saved: nothing changes
    EXPECT_EQ(1, tbl_hand_visible(2));
    lesson_save_seat_controls(0);
    for (int seat = 1; seat <= 4; seat++)
        EXPECT_EQ(-1, tbl_hand_visible(seat)) << seat;
    lesson_save_seat_controls(1);
    EXPECT_EQ(-1, tbl_hand_visible(1));
    for (int seat = 2; seat <= 4; seat++)
        EXPECT_EQ(1, tbl_hand_visible(seat)) << seat;
}

} // namespace
