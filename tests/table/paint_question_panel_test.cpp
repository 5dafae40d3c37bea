// The lesson question panel on the real "New Deal Window" under Wine: a
// movie's "lb" question is painted under the board in the table's own
// paint, its answer buttons filled by the answer state (the right one in
// the AUCTION colour after the answer, the others light grey), the cards of
// a card question from the deck that marks them, the bidding box of a bid
// question inside the panel where its clicks are hit-tested, and the
// "Tell me" button published until the answer is known.
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <windows.h>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/deal_files.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_cards.h"
#include "paint/kit/paint_fonts.h"
#include "paint/paint_frame.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/rules/paint_question_targets.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "trainer/lesson_question.h"
#include "trainer/lesson_state.h"
#include "trainer/trainer_services.h"

namespace {

const COLORREF k_light_grey = RGB(192, 192, 192);
const COLORREF k_red = RGB(255, 0, 0);
const char k_deal[] = "pn|Ada,Bruno,Clara,Dev|md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,|";

class QuestionPanel : public ::testing::Test {
protected:
    // The real pointer is the display's: no other test may move it meanwhile.
    ScreenLock screen_lock_;
    HWND window = nullptr;
    TempFolder folder;
    void SetUp() override
    {
        g_net_online = 0;
        g_lobby_view = -1;
        SetCursorPos(1270, 1015);
        ASSERT_EQ(1, create_painter_window(nullptr, true));
        window = g_tbl_main_window;
        paint_create_fonts();
    }
    void TearDown() override
    {
        destroy_test_main_window();
        lesson_reset_question_slots();
        g_tbl_question_shown = 0;
        g_tbl_bidbox_open = 0;
        lesson_set_answer_state(0);
        g_lesson_given_answer = -1;
        g_app_bubble_prompt = 0;
        g_cfg_ui_language = 3;
    }
    // Opens a movie of ours as the opener does; its "lb" raises the question.
    void open(const std::string &record)
    {
        const std::string path = folder / "lesson.lin";
        FILE *f = fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        fwrite(record.data(), 1, record.size(), f);
        fclose(f);
        snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s", path.c_str());
        movie_open_file();
    }
    void paint() { paint_offscreen(window); }
    COLORREF pixel(int x, int y) { return test_bitmap_pixel(g_tbl_offscreen_bitmap, x, y); }
    // The fill of a button: a pixel inside its left edge, clear of the
    // rounded corner, the outline and the centred text.
    COLORREF fill_of(const TblRect &r) { return pixel(r.left + 4, (r.top + r.bottom) / 2); }
    int count_in(const TblRect &r, COLORREF colour)
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; y++)
            for (int x = r.left; x < r.right; x++)
                n += pixel(x, y) == colour;
        return n;
    }
    // Wrong pixels of the card at (x, y) against its cell in the deck, the
    // card's white being white.
    int face_mismatches(int x, int y, int w, int suit, int rank, COLORREF white)
    {
        TestPixels table = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
        TestPixels deck = test_load_deck(GetModuleHandleA(nullptr), g_cfg_deck == 0 ? "WDECK" : "DECK2");
        return test_face_mismatches(table, x, y, deck, test_deck_cell(suit, rank), w, g_deal_card_height, white);
    }
};

// A multiple-choice question from the movie: three buttons in the NAMES
// colour with "Tell me" below them; once the second (the right one) is
// answered it turns the AUCTION colour, the others light grey, and "Tell
// me" is gone from the screen and from the targets. Faults caught: the
// question never painted from the lb tag, the right answer not marked, a
// wrong answer left looking open, a "Tell me" still clickable after the
// answer, the buttons still hit after the question closed.
TEST_F(QuestionPanel, ChoiceButtonsFollowTheAnswer)
{
    open(std::string(k_deal) + "nt|Partner opens 1@H.|lb|*MWhat do you bid?^&Pass~&2@H~&4@H^2|pg||");
    ASSERT_EQ(1, g_tbl_question_shown) << "the lb tag raised no question";
    ASSERT_EQ(LESSON_KIND_CHOICE, lesson_current_kind());
    paint();
    ASSERT_EQ(2, g_paint_answer_last);
    for (int i = 0; i < 3; i++) {
        EXPECT_GE(g_paint_answer_button_rects[i].top, g_tbl_board_bottom) << i;
        EXPECT_EQ(g_cfg_bg_names, fill_of(g_paint_answer_button_rects[i])) << i;
    }
    EXPECT_EQ('P', g_paint_answer_keys[0]);
    EXPECT_EQ('2', g_paint_answer_keys[1]);
    EXPECT_GT(count_in(g_paint_answer_button_rects[1], k_red), 5) << "the heart sign of 2@H is not red";
    ASSERT_LT(g_paint_tellme_rect.top, g_paint_tellme_rect.bottom) << "no Tell me button";
    EXPECT_GT(g_paint_tellme_rect.top, g_paint_answer_button_rects[0].bottom);
    EXPECT_EQ(g_cfg_bg_names, fill_of(g_paint_tellme_rect));
    save_offscreen_png("question_choice.png");

    const TblRect tell_me = g_paint_tellme_rect;
    g_lesson_given_answer = 1;
    lesson_set_answer_state(1);
    util_copy_text(g_lesson_feedback_text, sizeof g_lesson_feedback_text, "Right: 4@H is too much.");
    paint();
    EXPECT_EQ(g_cfg_bg_auction, fill_of(g_paint_answer_button_rects[1]));
    EXPECT_EQ(k_light_grey, fill_of(g_paint_answer_button_rects[0]));
    EXPECT_EQ(k_light_grey, fill_of(g_paint_answer_button_rects[2]));
    EXPECT_EQ(0, g_paint_tellme_rect.top);
    EXPECT_EQ(-1, g_paint_tellme_rect.bottom);
    EXPECT_EQ(0, count_in(tell_me, g_cfg_bg_names)) << "Tell me still drawn after the answer";
    save_offscreen_png("question_choice_answered.png");

    // The question closes: its buttons are no targets any more.
    g_tbl_question_shown = 0;
    paint();
    EXPECT_EQ(-1, g_paint_answer_last);
    EXPECT_EQ(0, g_paint_answer_button_rects[1].right) << "a closed question's button can still be hit";
}

// A card question: the listed cards are drawn with their own faces from the
// normal deck; after the answer the right card (the ace of spades) comes
// from the marked deck and the others from the grey deck. Faults caught: a
// card drawn from the wrong cell, the marked card left white, the card
// targets not published.
TEST_F(QuestionPanel, CardQuestionDrawsItsCardsFromTheRightDecks)
{
    open(std::string(k_deal) + "nt|West leads.|lb|*CWhich card do you lead?^^SA^SA74H5|pg||");
    ASSERT_EQ(LESSON_KIND_CARD, lesson_current_kind());
    paint();
    ASSERT_EQ(3, g_paint_answer_last);
    const TblRect ace = g_paint_answer_rects[1], five = g_paint_answer_rects[4];
    EXPECT_GE(ace.top, g_tbl_board_bottom);
    const int step = ace.right - ace.left;
    EXPECT_EQ(0, face_mismatches(ace.left, ace.top, step, 1, 14, RGB(255, 255, 255)));
    EXPECT_EQ(0, face_mismatches(five.left, five.top, g_deal_card_width, 2, 5, RGB(255, 255, 255)));
    save_offscreen_png("question_card.png");

    lesson_set_answer_state(1);
    g_lesson_given_answer = 0;
    paint();
    EXPECT_EQ(0, face_mismatches(ace.left, ace.top, step, 1, 14, RGB(255, 255, 49)))
        << "the right card is not from the marked deck";
    EXPECT_EQ(0, face_mismatches(five.left, five.top, g_deal_card_width, 2, 5, RGB(192, 192, 192)))
        << "a wrong card is not from the grey deck";
}

// A bid question: the bidding box is drawn once, inside the panel, and its
// cells (hit-tested by the clicks) are where it was drawn: the Pass cell's
// green fill is at the published Pass rectangle under the board. Faults
// caught: no box offline (no deal state), the box drawn at the table's place
// while the clicks go to the panel's (or the other way round).
TEST_F(QuestionPanel, BidQuestionDrawsTheBiddingBoxInThePanel)
{
    open(std::string(k_deal) + "nt|You hold the South hand.|lb|*BWhat do you open?^^1S|pg||");
    ASSERT_EQ(LESSON_KIND_BID, lesson_current_kind());
    tbl_open_bidding_box();
    ASSERT_EQ(1, g_tbl_bidbox_open);
    paint();
    const TblRect pass = g_tbl_bidbox_pass_rect;
    EXPECT_GE(pass.top, g_tbl_board_bottom) << "the box's cells are not in the panel";
    RECT client;
    GetClientRect(window, &client);
    EXPECT_GE(pass.left, client.right / 3);
    HBRUSH green = g_tbl_green_brush;
    LOGBRUSH lb = {};
    ASSERT_TRUE(green && GetObjectA(green, sizeof lb, &lb));
    EXPECT_EQ(lb.lbColor, pixel(pass.left + 3, (pass.top + pass.bottom) / 2));
    EXPECT_LT(g_paint_tellme_rect.right, client.right / 3 + 1);
    save_offscreen_png("question_bid.png");
}

// A points question and a yes/no question, for the eye: the hand in its
// grey box with the five numbers left of it, then the table of counts once
// answered; Yes and No with Tell me.
TEST_F(QuestionPanel, PointsAndYesNoScreens)
{
    open(std::string(k_deal) + "nt|Count.|lb|*THow many points?^^^SAK74HA5DKQJ3C862|pg||");
    ASSERT_EQ(LESSON_KIND_POINTS, lesson_current_kind());
    paint();
    EXPECT_EQ(4, g_paint_answer_last);
    save_offscreen_png("question_points.png");
    lesson_set_answer_state(1);
    paint();
    EXPECT_EQ(0, g_paint_tellme_rect.top);
    save_offscreen_png("question_points_answered.png");

    open(std::string(k_deal) + "nt|Think.|lb|*YIs this hand worth an opening?^^Y|pg||");
    ASSERT_EQ(LESSON_KIND_YES_NO, lesson_current_kind());
    paint();
    EXPECT_EQ(1, g_paint_answer_last);
    save_offscreen_png("question_yes_no.png");
}

// A wrong count clicked in a points question: the verdict is written in
// the panel, right of the hand, as for a right one. Catches: the comment of
// a wrong points answer never drawn (only a right answer had its place).
TEST_F(QuestionPanel, WrongPointsAnswerShowsItsVerdict)
{
    open(std::string(k_deal) + "nt|Count.|lb|*THow many points?^^^SAK74HA5DKQJ3C862|pg||");
    ASSERT_EQ(LESSON_KIND_POINTS, lesson_current_kind());
    paint();
    ASSERT_EQ(4, g_paint_answer_last);
    RECT client;
    GetClientRect(window, &client);
    const TblRect right_part = {client.right * 2 / 3, g_tbl_board_bottom + 2, client.right - 2,
                                g_tbl_board_bottom + 120};
    const int ink_before = count_in(right_part, RGB(0, 0, 0));
    // The five numbers: the right total stands at the offset; the next one is wrong.
    const TblRect wrong = g_paint_answer_button_rects[(g_lesson_points_offset + 1) % 5];
    ASSERT_GT(wrong.right, wrong.left);
    const LPARAM at = MAKELPARAM((wrong.left + wrong.right) / 2, (wrong.top + wrong.bottom) / 2);
    SendMessageA(window, WM_MOUSEMOVE, 0, at);
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(window, WM_LBUTTONUP, 0, at);
    ASSERT_EQ(-1, lesson_answer_state());
    ASSERT_STRNE("", g_lesson_feedback_text);
    paint();
    save_offscreen_png("question_points_wrong.png");
    EXPECT_GT(count_in(right_part, RGB(0, 0, 0)), ink_before + 50) << "no verdict drawn: " << g_lesson_feedback_text;
}

// A hand question: two hands side by side, each drawn where it is hit (the
// spade ace of the first at its row's left), and a click on the second,
// the right one, judged right. Faults caught: the hands' targets swapped or
// not where they are drawn, a hand click judged as the other hand.
TEST_F(QuestionPanel, HandQuestionTwoHandsClickedWhereDrawn)
{
    open(std::string(k_deal) + "nt|Which?|lb|*HWhich hand opens 1NT?^^2^SA2HK43D8765C8642^SAQ5HK54DKJ3CA987|pg||");
    ASSERT_EQ(LESSON_KIND_HAND, lesson_current_kind());
    paint();
    save_offscreen_png("question_hand.png");
    ASSERT_EQ(2, g_paint_answer_last);
    const TblRect first = g_paint_answer_rects[1], second = g_paint_answer_rects[2];
    ASSERT_GT(first.right, first.left);
    ASSERT_GT(second.left, first.right) << "the second hand stands right of the first";
    // The first card of each row: its top lies within the row's target.
    // (The top left 10 x 30 of its face: the next card covers the rest of
    // its width, the panel may cut its lower part.)
    TestPixels table = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    TestPixels deck = test_load_deck(GetModuleHandleA(nullptr), g_cfg_deck == 0 ? "WDECK" : "DECK2");
    // Card n of a row stands 18/100 of a card's width right of card n - 1.
    auto row_shows = [&](const TblRect &row, int n, int suit, int rank) {
        const int x = row.left + n * g_deal_card_width * 18 / 100;
        for (int y = row.top; y < row.bottom; y++)
            if (test_face_mismatches(table, x, y, deck, test_deck_cell(suit, rank), 10, 30) == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(row_shows(first, 0, 1, 14)) << "the first hand starts with the spade ace";
    EXPECT_TRUE(row_shows(first, 1, 1, 2)) << "then the spade two";
    EXPECT_TRUE(row_shows(second, 0, 1, 14)) << "the second hand starts with the spade ace";
    EXPECT_TRUE(row_shows(second, 1, 1, 12)) << "then the spade queen";
    const LPARAM at = MAKELPARAM((second.left + second.right) / 2, (second.top + second.bottom) / 2);
    SendMessageA(window, WM_MOUSEMOVE, 0, at);
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(window, WM_LBUTTONUP, 0, at);
    EXPECT_EQ(1, g_lesson_given_hand);
    EXPECT_EQ(1, lesson_answer_state());
    EXPECT_STREQ("That is the correct hand.", g_lesson_feedback_text);
    paint();
    save_offscreen_png("question_hand_answered.png");
}

} // namespace
