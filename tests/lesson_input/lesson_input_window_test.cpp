// The real table window answering a lesson question: a click on the answer
// the question panel painted and the key that names the same answer give the
// same verdict. Mouse presses and releases and typed characters go to the
// window as the system sends them.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "table/rules/paint_question_targets.h"
#include "table/rules/tbl_bidbox.h"
#include "tests/table/table_fixture.h"
#include "trainer/lesson_question.h"
#include "trainer/trainer_services.h"

namespace {

// One press and release at (x, y) of the table window.
void click(HWND window, int x, int y)
{
    const LPARAM at = MAKELPARAM(x, y);
    SendMessageA(window, WM_MOUSEMOVE, 0, at);
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(window, WM_LBUTTONUP, 0, at);
}

void click(HWND window, const TblRect &r)
{
    click(window, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void type(HWND window, const char *keys)
{
    for (const char *k = keys; *k; k++)
        SendMessageA(window, WM_CHAR, (WPARAM)(unsigned char)*k, 1);
}

struct Verdict {
    int state;
    std::string text;
    bool operator==(const Verdict &o) const { return state == o.state && text == o.text; }
};

std::ostream &operator<<(std::ostream &out, const Verdict &v)
{
    return out << v.state << " \"" << v.text << "\"";
}

class LessonInputWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, create_painter_window());
        window_ = g_tbl_main_window;
        open_sample_deal_face_up();
        g_cfg_ui_language = 3;
        g_cfg_sound = 0;
    }
    void TearDown() override { destroy_test_main_window(); }
    // Raises the question afresh and paints it (the panel publishes where
    // its answers are).
    void ask(const char *arg)
    {
        ASSERT_NE(0, lesson_start_question(arg));
        paint_offscreen(window_);
    }
    Verdict verdict()
    {
        paint_offscreen(window_);
        return Verdict{lesson_answer_state(), g_lesson_feedback_text};
    }
    // The answer button whose key is letter.
    TblRect button_of_key(int letter)
    {
        for (int i = 0; i <= g_paint_answer_last && i < PAINT_ANSWER_MAX; i++)
            if (g_paint_answer_keys[i] == letter)
                return g_paint_answer_button_rects[i];
        ADD_FAILURE() << "no button has the key " << (char)letter;
        return TblRect{};
    }
    HWND window_ = nullptr;
};

// Fault caught: a click judged as another answer than the key names (the
// panel's button order and the router's answer numbers out of step), a
// click or key that does not reach the judge, "Tell me" reachable one way
// only.
TEST_F(LessonInputWindow, AClickAndItsKeyGiveTheSameVerdict)
{
    const char *choice = "*MWhat first?^&Draw trumps~&Ruff a heart~&Cash clubs^1";
    struct Case {
        const char *question;
        const char *keys;       // typed
        int button_key;         // the button clicked: the one with this key, 0 "Tell me"
        Verdict want;
    } cases[] = {
        {choice, "r", 'R', {-1, "That answer is not correct."}},
        {choice, "d", 'D', {1, "That is the correct answer."}},
        {choice, "t", 0, {1, "The correct answer is Draw trumps."}},
        {"*YIs a 4-4 fit playable?^^Y", "t", 0, {1, "The correct answer is Yes."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.question) + " / " + c.keys);
        ask(c.question);
        const TblRect target = c.button_key ? button_of_key(c.button_key) : g_paint_tellme_rect;
        ASSERT_GT(target.right, target.left) << "the answer is not painted";
        click(window_, target);
        const Verdict by_mouse = verdict();
        ask(c.question);
        type(window_, c.keys);
        const Verdict by_key = verdict();
        EXPECT_EQ(c.want, by_mouse);
        EXPECT_EQ(c.want, by_key);
    }
}

// Fault caught: the bidding box's call not reaching the lesson's judge (or
// reaching it twice, or entered into the deal instead), typed calls judged
// differently from the same call clicked.
TEST_F(LessonInputWindow, ACallClickedInTheBoxAndTypedGetsTheSameVerdict)
{
    struct Case {
        const char *keys;
        int level, strain;      // the cells clicked: level, then strain (1 spades)
        Verdict want;
    } cases[] = {
        {"3s", 3, 1, {-1, "That call is not correct."}},
        {"4s", 4, 1, {1, "That is the correct call."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        ask("*BWhat do you bid?^Game.^4S");
        ASSERT_EQ(1, g_tbl_bidbox_open);
        ASSERT_GT(g_tbl_bidbox_level_rects[c.level].right, 0) << "the bidding box is not painted";
        click(window_, g_tbl_bidbox_level_rects[c.level]);
        paint_offscreen(window_);
        click(window_, g_tbl_bidbox_strain_rects[c.strain]);
        const Verdict by_mouse = verdict();
        ask("*BWhat do you bid?^Game.^4S");
        type(window_, c.keys);
        const Verdict by_key = verdict();
        EXPECT_EQ(c.want, by_mouse);
        EXPECT_EQ(c.want, by_key);
    }
}

} // namespace
