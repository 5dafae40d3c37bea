// The real Corvane.exe with a fresh profile on a screen 1024 or more wide:
// the defaults give the wide layout with big cards, and what a player reads
// there (the commentary under the board, the cards' corner indices) must
// show as it does in the narrow layout.
#include <gtest/gtest.h>

#include "tests/app/corvane_exe.h"

namespace {

int count_in(const TestPixels &shot, COLORREF colour, RECT r)
{
    int n = 0;
    for (int y = r.top; y < r.bottom && y < shot.height(); y++)
        for (int x = r.left; x < r.right && x < shot.width(); x++)
            n += shot.at(x, y) == colour;
    return n;
}

// The client area under the wide table (the board ends at y 518) and above
// the toolbar strip at the window's bottom.
RECT under_the_board(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    return RECT{2, 522, client.right - 2, client.bottom - 34};
}

} // namespace

// Catches: in the wide layout the table's background blanked everything
// under the board after the text panel had been drawn there (or the copy
// to the screen stopped at the board), so a lesson's commentary, its hand
// diagram, its auction grid and its link were never seen.
TEST_F(CorvaneExe, WideLayoutShowsTheLessonCommentaryUnderTheBoard)
{
    ASSERT_TRUE(copy_sample("corvane_lesson.lin"));
    ScreenLock screen_lock;
    HWND window = start("samples\\corvane_lesson.lin");
    ASSERT_NE(nullptr, window);
    RECT client;
    GetClientRect(window, &client);
    ASSERT_GE(client.right, 1000) << "a fresh profile on this screen is not the wide layout";
    const RECT panel = under_the_board(window);
    ASSERT_GT(panel.bottom - panel.top, 60);
    // Page 1: "Raising partner." and the rest in black, the diagram's heart
    // and diamond signs in red.
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) -> std::string {
                  if (count_in(shot, RGB(0, 0, 0), panel) < 800)
                      return "no commentary under the board";
                  if (count_in(shot, RGB(255, 0, 0), panel) < 60)
                      return "the diagram's red suit signs are missing";
                  return "";
              }));
    EXPECT_TRUE(capture_png(window, screenshot_folder() + "\\wide_lesson.png"));

    // Page 2: the auction grid's red signs and the web link's hint box.
    SendMessageA(window, WM_COMMAND, 1064, 0);
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) -> std::string {
                  return count_in(shot, RGB(255, 0, 0), panel) < 20 ? "the grid's red signs are missing" : "";
              }));
    const COLORREF tooltip = RGB(255, 255, 64);
    bool hint = false;
    for (int x = 300; x < client.right - 20 && !hint; x += 20) {
        SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, panel.top + 4));
        hint = wait_until_shown(
                   window,
                   [&](const TestPixels &shot) -> std::string {
                       return count_in(shot, tooltip, RECT{0, 300, client.right, client.bottom - 32}) > 300
                                  ? ""
                                  : "no hint";
                   },
                   300)
                   .empty();
    }
    EXPECT_TRUE(hint) << "no hint box over the painted link";
    EXPECT_EQ(0u, close_and_wait(window));
}
