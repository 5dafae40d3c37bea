// The explanation of a problem step by step: the text each step shows in
// the text panel, the diagram each step holds (cards hidden, shown again, a
// partial diagram, the card marks), and the table's rules for moving
// through the steps of a played problem once its verdict is given, with
// the table of the play kept and put back.
#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/app_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "tests/trainer/prob_writer.h"
#include "trainer/prob_file.h"
#include "trainer/prob_play.h"
#include "trainer/trainer_services.h"

namespace {

std::string fixture_bytes()
{
    std::ifstream in(std::string(CORVANE_SOURCE_DIR) + "/tests/fixtures/problem_steps.P01", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Shown {
    std::string earlier;   // the words of earlier steps (dimmed)
    std::string own;       // the step's own text
};

Shown shown(int step)
{
    char text[2000];
    int from = -1;
    const int n = prob_step_display_text(step, text, sizeof text, &from);
    EXPECT_EQ((int)strlen(text), n);
    EXPECT_GE(from, 0);
    EXPECT_LE(from, n);
    return Shown{std::string(text, (size_t)from), std::string(text + from)};
}

std::string own_range(int step)
{
    int from = -1, to = -1;
    prob_step_text_range(step, &from, &to);
    std::string out;
    for (int i = from; i < to; i++) {
        const unsigned char c = (unsigned char)g_lin_movie_text[i];
        if (c >= 32)
            out += (char)c;
        else if (c == 13)
            out += '|';
    }
    return out;
}

class ProbTextStepsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_trainer_document_mode = 1;
        g_prob_has_text = 0;
        const std::string bytes = fixture_bytes();
        ASSERT_EQ(PROB_OK, prob_read_problem((const unsigned char *)bytes.data(), bytes.size(), PROB_HEADER_BYTES));
    }
    void TearDown() override
    {
        prob_discard_problem();
        g_prob_contract_made = g_prob_line_failed = 0;
        g_trainer_document_mode = 0;
        g_prob_current_text_step = -1;
    }
    static const TextStep &step(int i) { return *g_prob_text_steps[i]; }
};

// Catches: the fixture drifting from the problem the writer describes (the
// tests below would then test another file than the journey opens).
TEST(ProbTextStepsFixture, IsTheDescribedProblem)
{
    EXPECT_EQ(prob_write_file(prob_steps_description()), fixture_bytes());
}

// Catches: a step showing the text of the step before or after it, its
// text cut inside a card's name, a leading card rank left over from the
// mention that ended the step before, or the text of the whole explanation
// in every step.
TEST_F(ProbTextStepsTest, EachStepShowsItsOwnTextAfterItsParagraphSoFar)
{
    ASSERT_EQ(4, g_prob_last_text_step);
    EXPECT_EQ(" South holds no spade now.|Put them back:", own_range(2)) << "the codes' bytes are no text";
    const struct {
        const char *earlier, *own;
    } rows[] = {
        {"", "Seven notrump by South. West leads the @CA"},
        {"Seven notrump by South. West leads the @CA",
         " and the defence takes the first trick.\r\nTake away South's spades:"},
        {"Take away South's spades:", " South holds no spade now.\r\nPut them back:"},
        {"Put them back:", " the spades are there again.\r\nThe end position:"},
        {"The end position:", " only eight cards are left."},
    };
    for (int i = 0; i <= 4; i++) {
        SCOPED_TRACE(i);
        const Shown s = shown(i);
        EXPECT_EQ(rows[i].earlier, s.earlier);
        EXPECT_EQ(rows[i].own, s.own);
    }
    // The ranges follow one another: each starts where the one before ended.
    for (int i = 1; i <= 4; i++) {
        int from = 0, to = 0, before_to = 0;
        prob_step_text_range(i - 1, nullptr, &before_to);
        prob_step_text_range(i, &from, &to);
        EXPECT_EQ(before_to, from) << i;
        EXPECT_LT(from, to) << i;
    }
    int from = 0, to = 0;
    prob_step_text_range(4, &from, &to);
    EXPECT_EQ(g_app_text_length - 1, to) << "the last step runs to the end of the text";
    // Steps that do not exist show nothing.
    EXPECT_EQ(0, prob_step_text_range(5, &from, &to));
    EXPECT_EQ(0, prob_step_text_range(-1, &from, &to));
    char text[8] = "x";
    EXPECT_EQ(0, prob_step_display_text(5, text, sizeof text));
    EXPECT_STREQ("", text);
    // A small buffer is cut, never overrun.
    EXPECT_EQ(7, prob_step_display_text(1, text, sizeof text));
}

// Catches: the diagram of a step missing its hidden cards, cards hidden
// once never shown again, a partial diagram showing the whole deal, or a
// card mention marking no card.
TEST_F(ProbTextStepsTest, EachStepHoldsItsDiagram)
{
    ASSERT_EQ(4, g_prob_last_text_step);
    const int spades = 0;
    // Step 0: the deal as dealt; South holds the top five spades.
    for (int rank = 10; rank <= 14; rank++)
        EXPECT_EQ(1, step(0).card_owners[spades][rank - 2]) << rank;
    EXPECT_EQ(2, step(0).card_owners[3][14 - 2]) << "West's club ace";
    EXPECT_EQ(0, step(0).card_marks[3][14 - 2]);
    // Step 1: the club ace mentioned is marked; the layout is step 0's.
    EXPECT_EQ(1, step(1).card_marks[3][14 - 2]);
    EXPECT_EQ(0, memcmp(step(0).card_owners, step(1).card_owners, sizeof step(0).card_owners));
    // Step 2: South's five spades hidden, nothing else.
    EXPECT_EQ(5, step(2).hidden_count);
    for (int rank = 10; rank <= 14; rank++)
        EXPECT_EQ(-1, step(2).card_owners[spades][rank - 2]) << rank;
    EXPECT_EQ(1, step(2).card_owners[2][14 - 2]) << "South's diamond ace stays";
    EXPECT_EQ(0, step(2).card_marks[3][14 - 2]) << "the marks are the step's own";
    // Step 3: shown again.
    EXPECT_EQ(5, step(3).reshown_count);
    EXPECT_EQ(0, memcmp(step(0).card_owners, step(3).card_owners, sizeof step(0).card_owners));
    // Step 4: only the eight listed cards, each with its seat.
    int listed = 0;
    for (const auto &suit : step(4).card_owners)
        for (signed char owner : suit)
            listed += owner != 0;
    EXPECT_EQ(8, listed);
    EXPECT_EQ(1, step(4).card_owners[spades][14 - 2]);
    EXPECT_EQ(1, step(4).card_owners[spades][13 - 2]);
    EXPECT_EQ(2, step(4).card_owners[3][14 - 2]);
    EXPECT_EQ(2, step(4).card_owners[3][13 - 2]);
    EXPECT_EQ(3, step(4).card_owners[1][11 - 2]);
    EXPECT_EQ(3, step(4).card_owners[2][11 - 2]);
    EXPECT_EQ(4, step(4).card_owners[1][5 - 2]);
    EXPECT_EQ(4, step(4).card_owners[2][5 - 2]);
    EXPECT_EQ(1, step(4).flags[4]);
    for (int i = 0; i <= 4; i++)
        for (int seat = 1; seat <= 4; seat++)
            EXPECT_EQ(3, step(i).seat_kinds[seat]) << i << " " << seat;
}

// Catches: the explanation offered while the problem is still being played
// (it tells the solution), not offered once the verdict is given, offered
// for a problem of one step, or taken over from the problem's own
// companion text; the play's table lost when the explanation's diagrams
// replaced it.
TEST_F(ProbTextStepsTest, ThePlayedProblemOpensItsStepsAtTheVerdictAndKeepsItsTable)
{
    EXPECT_EQ(0, tbl_text_steps_on()) << "during the play";
    g_prob_line_failed = 1;
    EXPECT_EQ(1, tbl_text_steps_on()) << "after the defence beat it";
    EXPECT_EQ(1, tbl_text_step_base());
    g_prob_line_failed = 0;
    g_prob_contract_made = 1;
    EXPECT_EQ(1, tbl_text_steps_on()) << "after it was made";
    g_prob_has_text = 1;
    EXPECT_EQ(0, tbl_text_steps_on()) << "the companion text runs";
    g_prob_has_text = 0;
    const int last = g_prob_last_text_step;
    g_prob_last_text_step = 0;
    EXPECT_EQ(0, tbl_text_steps_on()) << "one step only";
    g_prob_last_text_step = last;
    g_trainer_document_mode = 4;
    g_prob_contract_made = 0;
    EXPECT_EQ(1, tbl_text_steps_on()) << "a text document";
    EXPECT_EQ(0, tbl_text_step_base());
    g_trainer_document_mode = 1;

    // The end of a play: West's club ace played, West's hand hidden.
    prob_set_card_owner(4, 14, -2);
    tbl_set_hand_visible(2, 1);
    tbl_arrange_hand_cards(1, 4, 1, 4);
    tbl_keep_play_display();
    g_prob_current_text_step = 2;
    tbl_apply_page_display();
    EXPECT_EQ(-1, prob_card_owner(1, 14)) << "step 2 hides South's spade ace";
    EXPECT_EQ(2, prob_card_owner(4, 14)) << "step 2 shows the club ace in West's hand";
    EXPECT_EQ(-1, tbl_hand_visible(2));
    EXPECT_EQ(1, tbl_restore_play_display());
    EXPECT_EQ(1, prob_card_owner(1, 14));
    EXPECT_EQ(-2, prob_card_owner(4, 14));
    EXPECT_EQ(1, tbl_hand_visible(2));
    EXPECT_EQ(5, tbl_suit_length(1, 1));
    EXPECT_EQ(6, tbl_suit_length(2, 4));
    EXPECT_EQ(0, tbl_restore_play_display()) << "the kept table is put back once";
}

} // namespace
