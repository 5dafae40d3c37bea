// The lesson question panel's layout, window-free: buttons, decks, hands,
// the points table, "Tell me" and the texts by language, measured with a
// fake font of 7 pixels a byte and suit signs 10 wide.
#include <gtest/gtest.h>

#include <cstring>

#include "paint/paint_question_rules.h"
#include "settings/cfg_settings.h"
#include "trainer/lesson_question.h"

namespace {

int fake_text(void *, const char *, size_t length) { return 7 * (int)length; }
int fake_suit(void *, int) { return 10; }

QuestionMeasure fake()
{
    QuestionMeasure m;
    m.text_width = fake_text;
    m.suit_width = fake_suit;
    return m;
}

// The panel under the board of an 800 x 600 window: H = 199.
QuestionInput panel(int kind)
{
    QuestionInput in;
    in.left = 0;
    in.top = 340;
    in.right = 800;
    in.bottom = 540;
    in.kind = kind;
    in.card_width = 71;
    in.card_height = 96;
    return in;
}

int code(int suit, int rank) { return suit * 20 + rank; }

// Layout of the slot's answers as the question state builds them.
QuestionLayout lay_out_slot(QuestionInput in, char texts[LESSON_MAX_CHOICES][LESSON_TEXT_SIZE])
{
    in.answer_count = lesson_answer_texts(texts);
    for (int i = 0; i < in.answer_count; i++)
        in.answers[i] = texts[i];
    QuestionLayout out;
    paint_question_layout(in, fake(), out);
    return out;
}

} // namespace

// A choice text without '|' is one button; "a|b|c" three, each keyed by the
// letter after its '&'. Catches a split that drops the last part or makes an
// empty extra button.
TEST(QuestionButtons, ChoicesSplitIntoButtonsWithKeys)
{
    char texts[LESSON_MAX_CHOICES][LESSON_TEXT_SIZE];
    lesson_reset_question_slots();
    g_lesson_current_question = 0;
    g_lesson_question_kinds[0] = LESSON_KIND_CHOICE;
    strcpy(g_lesson_choice_texts[0], "Only &one");
    QuestionLayout out = lay_out_slot(panel(13), texts);
    ASSERT_EQ(1, out.button_count);
    EXPECT_EQ(0, out.answer_last);
    EXPECT_STREQ("Only one", out.buttons[0].label.text);
    EXPECT_EQ('O', out.buttons[0].label.key);
    EXPECT_EQ(5, out.buttons[0].label.underline);

    strcpy(g_lesson_choice_texts[0], "&Pass|&Double|2@S");
    out = lay_out_slot(panel(13), texts);
    ASSERT_EQ(3, out.button_count);
    EXPECT_EQ('P', out.buttons[0].label.key);
    EXPECT_EQ('D', out.buttons[1].label.key);
    EXPECT_EQ(0, out.buttons[2].label.key);
    // Equal widths (the widest, "Double" 42, + 10) with 5 between, centred.
    const int w = 52, total = 3 * w + 10;
    EXPECT_EQ((800 - total) / 2, out.buttons[0].rect.left);
    EXPECT_EQ(out.buttons[0].rect.right + 5, out.buttons[1].rect.left);
    EXPECT_EQ(w, out.buttons[2].rect.right - out.buttons[2].rect.left);
    // Between a quarter and a half of H below the top.
    EXPECT_EQ(340 + 199 / 4 + 3, out.buttons[0].rect.top);
    EXPECT_EQ(340 + 199 / 2 - 3, out.buttons[0].rect.bottom);
    lesson_reset_question_slots();
}

// Buttons too wide for the panel: each as wide as its text + 10, 15
// between, and the row never starts left of x 5.
TEST(QuestionButtons, TooWideRowUsesOwnWidths)
{
    QuestionInput in = panel(13);
    const char *long_text = "A rather long choice text here that goes"; // 40 bytes: 280
    in.answer_count = 3;
    in.answers[0] = long_text;
    in.answers[1] = "No";
    in.answers[2] = long_text;
    QuestionLayout out;
    paint_question_layout(in, fake(), out);
    ASSERT_EQ(3, out.button_count);
    EXPECT_EQ(290, out.buttons[0].rect.right - out.buttons[0].rect.left);
    EXPECT_EQ(24, out.buttons[1].rect.right - out.buttons[1].rect.left);
    EXPECT_EQ(out.buttons[0].rect.right + 15, out.buttons[1].rect.left);
    EXPECT_EQ((800 - (290 + 24 + 290 + 30)) / 2, out.buttons[0].rect.left);

    in.right = 500; // the row is wider than the panel
    paint_question_layout(in, fake(), out);
    EXPECT_EQ(5, out.buttons[0].rect.left);
}

// Which deck / brush each button takes as the pointer and the answer move.
// Catches a right answer shown before the user answered, a wrong answer
// left unmarked, or a hovered button not greyed.
TEST(QuestionButtons, DecksFollowPointerAndAnswer)
{
    struct Case {
        const char *what;
        int state, hover, pressed, chosen;
        int expect[3];
    } cases[] = {
        {"fresh", 0, -1, -1, -1, {QUESTION_DECK_NORMAL, QUESTION_DECK_NORMAL, QUESTION_DECK_NORMAL}},
        {"hovered", 0, 1, -1, -1, {QUESTION_DECK_NORMAL, QUESTION_DECK_GREY, QUESTION_DECK_NORMAL}},
        {"pressed and under", 0, 2, 2, -1, {QUESTION_DECK_NORMAL, QUESTION_DECK_NORMAL, QUESTION_DECK_MARKED}},
        {"pressed, moved off", 0, 0, 2, -1, {QUESTION_DECK_GREY, QUESTION_DECK_NORMAL, QUESTION_DECK_GREY}},
        {"wrong answer 0", -1, -1, -1, 0, {QUESTION_DECK_MARKED, QUESTION_DECK_NORMAL, QUESTION_DECK_NORMAL}},
        {"answered right", 1, -1, -1, 1, {QUESTION_DECK_GREY, QUESTION_DECK_MARKED, QUESTION_DECK_GREY}},
        {"shown by Tell me", 1, -1, -1, -1, {QUESTION_DECK_GREY, QUESTION_DECK_MARKED, QUESTION_DECK_GREY}},
    };
    for (const Case &c : cases) {
        QuestionInput in = panel(13);
        in.key = "2";
        in.answer_count = 3;
        in.answers[0] = "a";
        in.answers[1] = "b";
        in.answers[2] = "c";
        in.answer_state = c.state;
        in.hover = c.hover;
        in.pressed = c.pressed;
        in.chosen = c.chosen;
        QuestionLayout out;
        paint_question_layout(in, fake(), out);
        for (int i = 0; i < 3; i++)
            EXPECT_EQ(c.expect[i], out.buttons[i].deck) << c.what << " button " << i;
    }
}

// Yes/no: the words follow the language (Norwegian has none of its own),
// the right button comes from 'Y' / 'N', and "Tell me" reads in the
// language. Catches a Norwegian "Ja"/"Nei" or an unmarked "No" after
// answering.
TEST(QuestionYesNo, LanguageWordsAndRightButton)
{
    char texts[LESSON_MAX_CHOICES][LESSON_TEXT_SIZE];
    const int saved = g_cfg_ui_language;
    lesson_reset_question_slots();
    g_lesson_current_question = 0;
    g_lesson_question_kinds[0] = LESSON_KIND_YES_NO;
    struct Case {
        int language;
        const char *yes, *no, *tell;
        int tell_key;
    } cases[] = {
        {8, "Yes", "No", "Fortell meg", 'F'},
        {9, "Ja", "Nej", "Ber\xE4tta", 'B'},
        {2, "Ja", "Nee", "Vertel", 'V'},
        {3, "Yes", "No", "Tell me", 'T'},
        {13, "Yes", "No", "\xB8\xE6\xCB\xDF\xCE\xD2", 0},
    };
    for (const Case &c : cases) {
        g_cfg_ui_language = c.language;
        QuestionInput in = panel(9);
        in.language = c.language;
        in.key = "N";
        QuestionLayout out = lay_out_slot(in, texts);
        ASSERT_EQ(2, out.button_count) << c.language;
        EXPECT_STREQ(c.yes, out.buttons[0].label.text) << c.language;
        EXPECT_STREQ(c.no, out.buttons[1].label.text) << c.language;
        ASSERT_TRUE(out.tellme_shown);
        EXPECT_STREQ(c.tell, out.tellme_label.text) << c.language;
        EXPECT_EQ(c.tell_key, out.tellme_label.key) << c.language;
        in.answer_state = 1;
        out = lay_out_slot(in, texts);
        EXPECT_EQ(QUESTION_DECK_GREY, out.buttons[0].deck);
        EXPECT_EQ(QUESTION_DECK_MARKED, out.buttons[1].deck);
    }
    g_cfg_ui_language = saved;
    lesson_reset_question_slots();
}

// "Tell me": text + 6 wide, centred, from 3/4 H + 3 to the bottom - 3;
// hidden once answered, when answers are not given by clicking and at a
// teaching table; still there after a wrong answer. Its look follows the
// pointer. Catches a button that stays after the answer was shown.
TEST(QuestionTellMe, ShownUntilAnswered)
{
    QuestionInput in = panel(9);
    in.answer_count = 2;
    in.answers[0] = "Yes";
    in.answers[1] = "No";
    QuestionLayout out;
    paint_question_layout(in, fake(), out);
    ASSERT_TRUE(out.tellme_shown);
    EXPECT_EQ(7 * 7 + 6, out.tellme.right - out.tellme.left);
    EXPECT_EQ((800 - 55) / 2, out.tellme.left);
    EXPECT_EQ(340 + 3 * 199 / 4 + 3, out.tellme.top);
    EXPECT_EQ(539 - 3, out.tellme.bottom);
    EXPECT_EQ(QUESTION_DECK_NORMAL, out.tellme_look);
    EXPECT_EQ(QUESTION_TEXT_NONE, out.comment.mode);

    in.tellme_hover = 1;
    in.tellme_pressed = 1;
    in.answer_state = -1;
    paint_question_layout(in, fake(), out);
    EXPECT_TRUE(out.tellme_shown);
    EXPECT_EQ(QUESTION_DECK_MARKED, out.tellme_look);
    EXPECT_EQ(QUESTION_TEXT_LINE, out.comment.mode);
    in.tellme_hover = -1;
    paint_question_layout(in, fake(), out);
    EXPECT_EQ(QUESTION_DECK_GREY, out.tellme_look);

    in.answer_state = 1;
    paint_question_layout(in, fake(), out);
    EXPECT_FALSE(out.tellme_shown);
    in.answer_state = 0;
    in.teaching_table = 1;
    paint_question_layout(in, fake(), out);
    EXPECT_FALSE(out.tellme_shown);
    in.teaching_table = 0;
    in.by_pointing = 0;
    paint_question_layout(in, fake(), out);
    EXPECT_FALSE(out.tellme_shown);
    EXPECT_EQ(0, out.button_count);
    EXPECT_EQ(-1, out.answer_last);
}

// A points question: the hand is centred at the bottom; asking both kinds
// gives two value columns, and after the answer the honours carry their
// values (J 1 .. A 4) and come from the marked deck. Asking only
// distribution points gives one column (the distribution's) and no honour
// values. Catches an honour count shown for a distribution question, or
// the wrong column heading.
TEST(QuestionPoints, TableColumnsAndHonourValues)
{
    QuestionInput in = panel(5);
    const int hand[] = {code(1, 14), code(1, 11), code(1, 5), code(2, 13), code(2, 12), code(3, 2), code(4, 3)};
    for (int i = 0; i < 7; i++)
        in.cards[0][i] = hand[i];
    in.cards_given[0] = 1;
    const int hcp[5] = {10, 5, 5, 0, 0}, dist[5] = {1, 0, 0, 1, 0};
    memcpy(in.hcp, hcp, sizeof hcp);
    memcpy(in.distribution, dist, sizeof dist);
    in.answer_count = 5;
    const char *numbers[5] = {"9", "10", "11", "12", "13"};
    for (int i = 0; i < 5; i++)
        in.answers[i] = numbers[i];
    in.points_offset = 1;

    QuestionLayout out;
    paint_question_layout(in, fake(), out);
    EXPECT_FALSE(out.table.shown);   // by clicking, not yet answered
    EXPECT_EQ(5, out.button_count);
    ASSERT_EQ(1, out.hand_count);
    const int step = 18 * 71 / 100, bw = 71 + 6 * step + 10;
    EXPECT_EQ((800 - bw) / 2, out.hands[0].box.left);
    EXPECT_EQ(539 - 96, out.cards[0].y);
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(0, out.cards[i].value);
        EXPECT_EQ(QUESTION_DECK_NORMAL, out.cards[i].deck);
    }
    // Buttons left of the hand box, between H / 2 and 3/4 H.
    EXPECT_LE(out.buttons[4].rect.right, out.hands[0].box.left);
    EXPECT_EQ(340 + 199 / 2 + 3, out.buttons[0].rect.top);

    in.answer_state = 1;
    in.chosen = 1;
    in.point_kind = 0;
    in.point_method = 2;
    paint_question_layout(in, fake(), out);
    ASSERT_TRUE(out.table.shown);
    EXPECT_EQ(2, out.table.columns);
    EXPECT_STREQ("HCP", out.table.heading[0]);
    EXPECT_STREQ("SSP", out.table.heading[1]);
    EXPECT_EQ(5, out.table.values[0][1]);
    EXPECT_EQ(1, out.table.values[1][3]);
    EXPECT_EQ(out.hands[0].box.right + 5, out.table.column_x[0]);
    EXPECT_EQ(199 / 6, out.table.row_height);
    const int values[7] = {4, 1, 0, 3, 2, 0, 0};
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(values[i], out.cards[i].value) << i;
        EXPECT_EQ(values[i] ? QUESTION_DECK_MARKED : QUESTION_DECK_NORMAL, out.cards[i].deck) << i;
    }
    EXPECT_EQ(QUESTION_DECK_MARKED, out.buttons[1].deck);
    EXPECT_EQ(QUESTION_TEXT_WRAPPED, out.comment.mode);
    EXPECT_GE(out.comment.band.left, out.table.column_x[3] + 5);

    in.point_kind = 2;
    in.point_method = 1;
    paint_question_layout(in, fake(), out);
    EXPECT_EQ(1, out.table.columns);
    EXPECT_STREQ("LSP", out.table.heading[0]);
    EXPECT_EQ(1, out.table.values[0][0]);
    EXPECT_EQ(1, out.table.values[0][3]);
    for (int i = 0; i < 7; i++) {
        EXPECT_EQ(0, out.cards[i].value) << i;
        EXPECT_EQ(QUESTION_DECK_NORMAL, out.cards[i].deck) << i;
    }
}

// Point labels by language.
TEST(QuestionPoints, LabelsByLanguage)
{
    struct Case {
        int language;
        const char *hcp, *length, *shortness;
    } cases[] = {
        {1, "HP", "LP", "KP"}, {2, "HP", "DP", "SSP"}, {5, "FP", "LP", "SSP"},
        {9, "Hp", "LSP", "SSP"}, {3, "HCP", "LSP", "SSP"}, {12, "HCP", "LSP", "SSP"},
    };
    for (const Case &c : cases) {
        EXPECT_STREQ(c.hcp, paint_question_hcp_label(c.language));
        EXPECT_STREQ(c.length, paint_question_distribution_label(c.language, 1));
        EXPECT_STREQ(c.shortness, paint_question_distribution_label(c.language, 0));
        EXPECT_STREQ(c.shortness, paint_question_distribution_label(c.language, 2));
    }
}

// A card question: the cards stand in a centred box ch + 6 high, cw + 5
// apart, or overlapping when the row would pass a third of the panel; the
// right cards of the key ("SA,HK") are marked once answered, the first
// also in the language's rank letters. Catches a second right card left
// grey, or card rectangles that overlap the next card.
TEST(QuestionCards, RowAndRightCards)
{
    QuestionInput in = panel(3);
    in.cards[0][0] = code(1, 14);
    in.cards[0][1] = code(2, 13);
    in.cards[0][2] = code(3, 2);
    in.cards_given[0] = 1;
    in.key = "SA,HK";
    QuestionLayout out;
    paint_question_layout(in, fake(), out);
    ASSERT_EQ(3, out.card_count);
    EXPECT_EQ(2, out.answer_last);
    EXPECT_EQ(76, out.cards[1].x - out.cards[0].x);
    EXPECT_EQ(out.cards[1].x, out.answer_rects[1].right);
    EXPECT_EQ(out.cards[2].x + 71, out.answer_rects[3].right);
    EXPECT_EQ(102, out.card_box.bottom - out.card_box.top);
    EXPECT_EQ((800 - (2 * 76 + 71 + 10)) / 2, out.card_box.left);
    EXPECT_EQ(out.card_box.top + 3, out.cards[0].y);
    EXPECT_LE(out.question.band.right, out.card_box.left - 5);

    in.answer_state = 1;
    paint_question_layout(in, fake(), out);
    EXPECT_EQ(QUESTION_DECK_MARKED, out.cards[0].deck);
    EXPECT_EQ(QUESTION_DECK_MARKED, out.cards[1].deck);
    EXPECT_EQ(QUESTION_DECK_GREY, out.cards[2].deck);

    // German rank letters: the first card may be written "SD" for the queen.
    EXPECT_EQ(1, paint_question_card_right("SD", 1, 12, " 123456789ZBDKA"));
    EXPECT_EQ(0, paint_question_card_right("HK,SD", 1, 12, " 123456789ZBDKA"));
    EXPECT_EQ(1, paint_question_card_right("HK,SQ", 1, 12, " 123456789ZBDKA"));

    for (int i = 0; i < 8; i++)
        in.cards[0][i] = code(1, 14 - i);
    paint_question_layout(in, fake(), out);
    EXPECT_EQ(18 * 71 / 100, out.cards[1].x - out.cards[0].x);
}

// A hand question: two hands at the panel's sides, one hand (the first list
// missing) centred and answered by '2'; their card rows are published at
// entries 1 and 2 and the last target is the number of hands.
TEST(QuestionHands, OneOrTwoHands)
{
    QuestionInput in = panel(6);
    for (int i = 0; i < 5; i++) {
        in.cards[0][i] = code(1, 14 - i);
        in.cards[1][i] = code(2, 10 - i);
    }
    in.cards_given[0] = in.cards_given[1] = 1;
    in.key = "2";
    in.answer_state = 1;
    QuestionLayout out;
    paint_question_layout(in, fake(), out);
    ASSERT_EQ(2, out.hand_count);
    EXPECT_EQ(2, out.answer_last);
    const int bw = 71 + 4 * (18 * 71 / 100) + 10;
    EXPECT_EQ(5, out.hands[0].box.left);
    EXPECT_EQ(800 - 5 - bw, out.hands[1].box.left);
    EXPECT_EQ(out.hands[1].box.left + 5, out.answer_rects[2].left);
    EXPECT_EQ(QUESTION_DECK_GREY, out.cards[0].deck);
    EXPECT_EQ(QUESTION_DECK_MARKED, out.cards[5].deck);
    EXPECT_EQ(0, out.button_count);

    in.cards_given[0] = 0;
    paint_question_layout(in, fake(), out);
    ASSERT_EQ(1, out.hand_count);
    EXPECT_EQ((800 - bw) / 2, out.hands[0].box.left);
    EXPECT_EQ(code(2, 10), out.cards[0].suit * 20 + out.cards[0].rank);
    EXPECT_EQ(QUESTION_DECK_MARKED, out.cards[0].deck);
}

// A bid question keeps the left third for the question and "Tell me" (its
// band 6/10 H + 3 to 6/10 H + H / 4) and lays the bidding box out in the
// middle; after the answer the comment takes the right third, inline when
// the movie asks for it.
TEST(QuestionBid, ThirdsAndBiddingBox)
{
    QuestionInput in = panel(1);
    in.bidbox_cell_width = 30;
    in.bidbox_cell_height = 24;
    QuestionLayout out;
    paint_question_layout(in, fake(), out);
    EXPECT_EQ(QUESTION_TEXT_WRAPPED, out.question.mode);
    EXPECT_EQ(800 / 3, out.question.band.right);
    EXPECT_EQ(340 + 199 / 8, out.question.band.top);
    ASSERT_TRUE(out.bidbox_shown);
    EXPECT_GE(out.bidbox.left, 800 / 3);
    EXPECT_LE(out.bidbox.right, 2 * 800 / 3);
    EXPECT_EQ(210, out.bidbox.right - out.bidbox.left);
    ASSERT_TRUE(out.tellme_shown);
    EXPECT_LE(out.tellme.right, 800 / 3);
    EXPECT_EQ(340 + 6 * 199 / 10 + 3, out.tellme.top);
    EXPECT_EQ(-1, out.answer_last);

    in.answer_state = -1;
    in.comment_inline = 1;
    paint_question_layout(in, fake(), out);
    EXPECT_EQ(QUESTION_TEXT_INLINE, out.comment.mode);
    EXPECT_EQ(2 * 800 / 3, out.comment.band.left);
    in.teaching_table = 1;
    paint_question_layout(in, fake(), out);
    EXPECT_EQ(340 + 199 / 8 + 199 / 4, out.question.band.top);
}

// Suit codes become signs; in Japanese the second byte of a double-byte
// character is never read as '@' (0x81 0x40 is the wide blank).
TEST(QuestionText, SuitCodesAndDoubleByteCharacters)
{
    QuestionRuns runs;
    paint_question_runs("Bid 2@s, not 2@H", 100, 0, runs);
    ASSERT_EQ(4, runs.count);
    EXPECT_EQ(0, runs.runs[0].suit);
    EXPECT_EQ(5u, runs.runs[0].length);
    EXPECT_EQ(1, runs.runs[1].suit);
    EXPECT_EQ(2, runs.runs[3].suit);
    EXPECT_EQ(7 * 12 + 2 * 10, paint_question_text_width("Bid 2@s, not 2@H", 0, 16, 0, fake()));

    paint_question_runs("\x81\x40S", 3, 1, runs);
    ASSERT_EQ(1, runs.count);
    EXPECT_EQ(0, runs.runs[0].suit);
    paint_question_runs("\x81\x40S", 3, 0, runs);
    EXPECT_EQ(1, runs.runs[runs.count - 1].suit);

    // A '&' in the middle of a double-byte character is no key.
    QuestionLabel label;
    paint_question_label("\x82\x26x", 1, label);
    EXPECT_EQ(0, label.key);
    EXPECT_STREQ("\x82\x26x", label.text);
    paint_question_label("end&", 0, label);
    EXPECT_STREQ("end", label.text);
    EXPECT_EQ(0, label.key);
}

// Word-wrapping: every line fits the width, words stay whole, and a word
// wider than the band stands alone. Catches a line cut inside a word or
// an endless loop on an overlong word.
TEST(QuestionText, WrapsAtBlanks)
{
    QuestionLines lines;
    const char *text = "one two three fourfourfour five";
    paint_question_wrap(text, strlen(text), 7 * 9, 0, fake(), lines);
    ASSERT_EQ(4, lines.count);
    EXPECT_EQ(std::string("one two"), std::string(text + lines.lines[0].start, lines.lines[0].length));
    EXPECT_EQ(std::string("three"), std::string(text + lines.lines[1].start, lines.lines[1].length));
    EXPECT_EQ(std::string("fourfourfour"), std::string(text + lines.lines[2].start, lines.lines[2].length));
    EXPECT_EQ(std::string("five"), std::string(text + lines.lines[3].start, lines.lines[3].length));
    EXPECT_EQ(7 * 7, lines.lines[0].width);

    // Japanese without blanks breaks between characters.
    const char *jp = "\x82\xA0\x82\xA2\x82\xA4\x82\xA6";
    paint_question_wrap(jp, 8, 7 * 4, 1, fake(), lines);
    ASSERT_EQ(2, lines.count);
    EXPECT_EQ(4u, lines.lines[0].length);
}

// In the problem layout the panel keeps the height under the board and its
// top moves to the movie's row of 26, never below the board's bottom - 1;
// elsewhere H is the panel's height less 1. Catches bands measured from the
// client top in the problem layout.
TEST(QuestionPanelRect, ProblemLayoutRowAndHeight)
{
    struct Case {
        int problem_layout, row;
        int top, height;
    } cases[] = {
        {0, 0, 340, 199},
        {1, 0, 0, 200},
        {1, 13, 540 / 26 * 13, 200},
        {1, 25, 339, 200}, // row 25 would pass the board's bottom
    };
    for (const Case &c : cases) {
        QuestionInput in = panel(9);
        in.top = c.problem_layout ? 0 : 340;
        in.problem_layout = c.problem_layout;
        in.board_bottom = 340;
        in.question_row = c.row;
        QuestionLayout out;
        paint_question_layout(in, fake(), out);
        EXPECT_EQ(c.top, out.top) << c.row;
        EXPECT_EQ(c.height, out.height) << c.row;
        EXPECT_EQ(c.top, out.question.band.top) << c.row;
        EXPECT_EQ(c.top + c.height / 4, out.question.band.bottom) << c.row;
    }
}
