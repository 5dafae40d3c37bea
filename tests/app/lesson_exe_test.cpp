// A lesson of ours in the real Corvane.exe: its questions (points, a call, yes
// or no, a card, a choice) are answered wrong and then right with the mouse
// on the painted answers and with typed keys, and the verdict of each answer
// is the one a player is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "tests/app/corvane_exe.h"

namespace {

const COLORREF k_names_colour = RGB(128, 128, 255);   // the NAMES colour: an answer not chosen

// The log's lesson lines after from: "Lesson question ..." and "Lesson answer ...".
std::vector<std::string> lesson_lines(const std::string &log, size_t from = 0)
{
    std::vector<std::string> lines;
    for (size_t at = log.find("Lesson ", from); at != std::string::npos; at = log.find("Lesson ", at + 1)) {
        if (log.compare(at, 16, "Lesson question ") != 0 && log.compare(at, 14, "Lesson answer ") != 0)
            continue;
        const size_t end = log.find_first_of("\r\n", at);
        lines.push_back(log.substr(at, end == std::string::npos ? std::string::npos : end - at));
    }
    return lines;
}

} // namespace

class LessonExe : public CorvaneExe {
protected:
    std::string log_path() { return folder_ / "debug.log"; }
    // Waits until the lesson's log lines count n; returns the last one.
    std::string wait_line(size_t n, DWORD timeout_ms = 60000)
    {
        std::vector<std::string> lines;
        for (DWORD start = GetTickCount(); GetTickCount() - start < timeout_ms; Sleep(50)) {
            lines = lesson_lines(read_file(log_path()));
            if (lines.size() >= n)
                return lines[n - 1];
        }
        return lines.empty() ? "(no lesson line)" : "(still at) " + lines.back();
    }
    // A real click: the pointer moves there, then the button goes down and up.
    void click(HWND window, int x, int y)
    {
        POINT screen = {x, y};
        ClientToScreen(window, &screen);
        SetCursorPos(screen.x, screen.y);
        const LPARAM at = MAKELPARAM(x, y);
        PostMessageA(window, WM_MOUSEMOVE, 0, at);
        PostMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageA(window, WM_LBUTTONUP, 0, at);
    }
    void type(HWND window, const char *keys)
    {
        for (const char *k = keys; *k; k++)
            PostMessageA(window, WM_CHAR, (WPARAM)(unsigned char)*k, 1);
    }
    // The answer buttons in the panel under the board (the "Tell me" button
    // is the last box, below them).
    std::vector<TestBox> answer_buttons(HWND window, size_t count)
    {
        std::vector<TestBox> boxes;
        wait_until_shown(window, [&](const TestPixels &shot) {
            boxes = test_colour_boxes(shot, k_names_colour, k_board_bottom, 12, 10);
            return boxes.size() >= count + 1 ? std::string() : std::string("buttons not shown");
        });
        return boxes;
    }
    static constexpr int k_board_bottom = 400;
};

// Fault caught: a question that is not raised, answers that reach no judge
// or the wrong one (a click on one button judged as another, a typed call
// not judged), a wrong answer that ends the question, a right answer that is
// not locked, a verdict not in the player's words.
TEST_F(LessonExe, AnswersEachQuestionWrongThenRightWithMouseAndKeys)
{
    remember_narrow_user();
    ASSERT_TRUE(copy_sample("corvane_quiz.lin"));
    ScreenLock screen_lock;
    HWND window = start("samples\\corvane_quiz.lin");
    ASSERT_NE(nullptr, window);
    ExeArt art(folder_ / "Corvane.exe");
    TestPixels deck = art.picture("DECK2");

    // 1. Points: South holds AKJ742 of spades (8), the king-queen of
    // diamonds (5): 13 high card points and two for the sixth spade.
    std::string line = wait_line(1);
    int total = -1, offset = -1;
    ASSERT_EQ(2, sscanf(line.c_str(), "Lesson question kind 5 (points %d at %d)", &total, &offset)) << line;
    EXPECT_EQ(15, total);
    ASSERT_TRUE(offset >= 0 && offset <= 4) << line;
    std::vector<TestBox> buttons = answer_buttons(window, 5);
    ASSERT_EQ(6u, buttons.size()) << "five numbers and Tell me";
    click(window, buttons[(offset + 1) % 5].cx(), buttons[(offset + 1) % 5].cy());
    EXPECT_EQ("Lesson answer state -1: That is not correct.", wait_line(2));
    click(window, buttons[offset].cx(), buttons[offset].cy());
    EXPECT_EQ("Lesson answer state 1: That is correct.", wait_line(3));
    EXPECT_TRUE(capture_png(window, screenshot_folder() + "\\lesson_points.png"));

    // 2. The call after 1S - 2S, typed: 3S is not the lesson's call, 4S is.
    // The Right key steps on, as the toolbar's forward button does below.
    PostMessageA(window, WM_KEYDOWN, VK_RIGHT, 1);
    EXPECT_EQ("Lesson question kind 1: Partner raised to 2@S. What do you bid?", wait_line(4));
    type(window, "3S");
    EXPECT_EQ("Lesson answer state -1: That call is not correct.", wait_line(5));
    type(window, "4S");
    EXPECT_EQ("Lesson answer state 1: That is the correct call.", wait_line(6));
    EXPECT_TRUE(capture_png(window, screenshot_folder() + "\\lesson_call.png"));

    // 3. Yes or no, clicked: No is wrong, Yes right.
    SendMessageA(window, WM_COMMAND, 1064, 0);
    EXPECT_EQ("Lesson question kind 9: Should North have passed 4@S?", wait_line(7));
    buttons = answer_buttons(window, 2);
    ASSERT_EQ(3u, buttons.size()) << "Yes, No and Tell me";
    click(window, buttons[1].cx(), buttons[1].cy());
    EXPECT_EQ("Lesson answer state -1: That answer is not correct.", wait_line(8));
    EXPECT_TRUE(capture_png(window, screenshot_folder() + "\\lesson_yes_no_wrong.png"));
    click(window, buttons[0].cx(), buttons[0].cy());
    EXPECT_EQ("Lesson answer state 1: That is the correct answer.", wait_line(9));

    // 4. The card, clicked in the panel: the queen of hearts is wrong, the
    // king (top of the sequence) right.
    SendMessageA(window, WM_COMMAND, 1064, 0);
    EXPECT_EQ("Lesson question kind 3: You are West. Which heart do you lead?", wait_line(10));
    auto panel_card = [&](int suit, int rank) {
        POINT at = {-1, -1};
        wait_until_shown(window, [&](const TestPixels &shot) {
            for (POINT p : find_cards(shot, deck, suit, rank))
                if (p.y > k_board_bottom)
                    at = p;
            return at.x >= 0 ? std::string() : std::string("card not in the panel");
        });
        return at;
    };
    POINT queen = panel_card(2, 12);
    ASSERT_GE(queen.x, 0) << "the heart queen is not drawn in the panel";
    click(window, queen.x + 7, queen.y + 20);
    EXPECT_EQ("Lesson answer state -1: That card is not correct.", wait_line(11));
    POINT king = panel_card(2, 13);
    ASSERT_GE(king.x, 0) << "the heart king is not drawn in the panel";
    click(window, king.x + 7, king.y + 20);
    EXPECT_EQ("Lesson answer state 1: That is the correct card.", wait_line(12));
    EXPECT_TRUE(capture_png(window, screenshot_folder() + "\\lesson_card.png"));
    CopyFileA((screenshot_folder() + "\\lesson_card.png").c_str(),
              (std::string(CORVANE_SOURCE_DIR) + "/docs/lesson_card.png").c_str(), FALSE);

    // 5. A choice by its hot key: R (ruff a heart) is wrong, D (draw trumps)
    // right.
    SendMessageA(window, WM_COMMAND, 1064, 0);
    EXPECT_EQ("Lesson question kind 13: What should declarer do first?", wait_line(13));
    answer_buttons(window, 3);   // painted: the keys are known
    type(window, "r");
    EXPECT_EQ("Lesson answer state -1: That answer is not correct.", wait_line(14));
    type(window, "d");
    EXPECT_EQ("Lesson answer state 1: That is the correct answer.", wait_line(15));
    // Answered: further keys change nothing. The key is handled before the
    // close posted after it, so the finished log holds all it did.
    type(window, "r");
    EXPECT_EQ(0u, close_and_wait(window));
    EXPECT_EQ(15u, lesson_lines(read_file(log_path())).size());
}
