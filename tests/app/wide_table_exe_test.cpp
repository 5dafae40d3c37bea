// The real Corvane.exe with a fresh profile on a screen 1024 or more wide:
// the defaults give the wide layout with big cards, and what a player reads
// there (the commentary under the board, the cards' corner indices) must
// show as it does in the narrow layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

// As wait_until_shown, reading only what of the client area is on the
// screen: "" when check finds nothing wrong within 8 seconds.
template <class Check>
std::string wait_until_on_screen(HWND window, Check check)
{
    std::string faults;
    for (DWORD start = GetTickCount(); GetTickCount() - start < 8000; Sleep(50)) {
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        faults = check(test_client_pixels(window));
        if (faults.empty())
            return faults;
    }
    return faults + " (after 8 seconds)";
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

namespace {

bool is_ink(COLORREF c, bool red)
{
    const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    return red ? r > 180 && g < 90 && b < 90 : r < 90 && g < 90 && b < 90;
}

// A box of one colour at least min_w x min_h: its bounds.
std::vector<RECT> colour_boxes(const TestPixels &shot, COLORREF colour, int min_w, int min_h)
{
    const int w = shot.width(), h = shot.height();
    std::vector<char> seen((size_t)w * h, 0);
    std::vector<RECT> boxes;
    std::vector<POINT> stack;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            if (seen[(size_t)y * w + x] || shot.at(x, y) != colour)
                continue;
            RECT b = {x, y, x + 1, y + 1};
            stack.assign(1, POINT{x, y});
            seen[(size_t)y * w + x] = 1;
            while (!stack.empty()) {
                POINT p = stack.back();
                stack.pop_back();
                b.left = std::min(b.left, p.x);
                b.right = std::max(b.right, p.x + 1);
                b.top = std::min(b.top, p.y);
                b.bottom = std::max(b.bottom, p.y + 1);
                const POINT next[] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
                for (POINT n : next)
                    if (n.x >= 0 && n.x < w && n.y >= 0 && n.y < h && !seen[(size_t)n.y * w + n.x] &&
                        shot.at(n.x, n.y) == colour) {
                        seen[(size_t)n.y * w + n.x] = 1;
                        stack.push_back(n);
                    }
            }
            if (b.right - b.left >= min_w && b.bottom - b.top >= min_h)
                boxes.push_back(b);
        }
    return boxes;
}

// The largest patch of r that is not ink and cannot be reached from r's
// edge without crossing ink: the inside of a closed letter such as "0".
// (A suit sign may hold a speck of white; a letter's inside is larger.)
int largest_enclosed(const TestPixels &shot, RECT r, bool red)
{
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return 0;
    // 0 unvisited, 1 reached from the edge or ink, 2 enclosed and counted.
    std::vector<char> mark((size_t)w * h, 0);
    auto ink = [&](int x, int y) { return is_ink(shot.at(r.left + x, r.top + y), red); };
    auto fill = [&](std::vector<POINT> &stack, char value) {
        int n = 0;
        while (!stack.empty()) {
            POINT p = stack.back();
            stack.pop_back();
            n++;
            const POINT next[] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
            for (POINT q : next)
                if (q.x >= 0 && q.x < w && q.y >= 0 && q.y < h && !mark[(size_t)q.y * w + q.x] && !ink(q.x, q.y)) {
                    mark[(size_t)q.y * w + q.x] = value;
                    stack.push_back(q);
                }
        }
        return n;
    };
    std::vector<POINT> stack;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (ink(x, y)) {
                mark[(size_t)y * w + x] = 1;
            } else if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                mark[(size_t)y * w + x] = 1;
                stack.push_back(POINT{x, y});
            }
    fill(stack, 1);
    int largest = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (!mark[(size_t)y * w + x]) {
                mark[(size_t)y * w + x] = 2;
                stack.assign(1, POINT{x, y});
                largest = std::max(largest, fill(stack, 2));
            }
    return largest;
}

// The left edges of the cards of the row that stands on a name band: the
// cards' black borders, read along a line under their corner indices.
std::vector<int> card_edges(const TestPixels &shot, RECT band)
{
    std::vector<int> edges;
    const int y = band.top - 20;
    for (int x = std::max(0, (int)band.left - 3); x + 1 < band.right && x + 1 < shot.width(); x++)
        if (is_ink(shot.at(x, y), false) && shot.at(x + 1, y) == RGB(255, 255, 255))
            edges.push_back(x);
    return edges;
}

// The top row of a card's face: the row under its top border, found up a
// column that is white from from_y to there.
int card_top(const TestPixels &shot, int x, int from_y)
{
    int y = from_y;
    while (y > 0 && shot.at(x, y - 1) == RGB(255, 255, 255))
        y--;
    return y;
}

} // namespace

// Catches: with the default big cards the next card of a row covered the
// right half of the ten's "0" (its corner read "1("), so a ten could not
// be told from other cards.
TEST_F(CorvaneExe, BigCardTensShowBothDigitsInARow)
{
    ASSERT_TRUE(copy_sample());
    ScreenLock screen_lock;
    HWND window = start("samples\\corvane_first_deal.lin");
    ASSERT_NE(nullptr, window);
    // The rows follow the alternating colours of the suit order: West
    // holds H KJ973 S QT8 D 95 C QT4 (tens 7th and 12th), North H Q84
    // S J652 D AT7 C AK5 (the ten 9th), East H T62 S 93 D 8642 C J973 (the
    // ten first).
    struct Ten {
        const char *seat;
        int index;
        bool red;
    };
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) -> std::string {
                  std::vector<RECT> bands = colour_boxes(shot, RGB(128, 128, 255), 300, 20);
                  std::string faults;
                  int checked = 0;
                  for (const RECT &band : bands) {
                      static const Ten north[] = {{"North", 8, true}};
                      static const Ten west[] = {{"West", 6, false}, {"West", 11, false}};
                      static const Ten east[] = {{"East", 0, true}};
                      const Ten *first = nullptr, *last = nullptr;
                      if (band.top < 200)
                          first = std::begin(north), last = std::end(north);
                      else if (band.left < 100)
                          first = std::begin(west), last = std::end(west);
                      else if (band.left > 600)
                          first = std::begin(east), last = std::end(east);
                      const bool has_tens = first != last;
                      std::vector<int> edges = card_edges(shot, band);
                      if (has_tens && edges.size() != 13)
                          return "a row of " + std::to_string(edges.size()) + " cards, not 13";
                      // Up the right of the row's last card, clear of its
                      // index and of the middle of its face.
                      const int top = !has_tens ? 0 : card_top(shot, edges[12] + 75, band.top - 20);
                      for (const Ten *t = first; t != last; t++) {
                          const int left = edges[t->index] + 1, right = edges[t->index + 1];
                          // The index's rows down to the suit sign's middle.
                          const RECT strip = {left, top, right, top + 30};
                          if (largest_enclosed(shot, strip, t->red) < 12)
                              faults += std::string(t->seat) + "'s ten at " + std::to_string(t->index) +
                                        " shows no whole 0; ";
                          checked++;
                      }
                  }
                  if (checked != 4)
                      return faults + std::to_string(checked) + " of the 4 tens found";
                  return faults;
              }));
    EXPECT_TRUE(capture_png(window, screenshot_folder() + "\\wide_big_tens.png"));
    EXPECT_EQ(0u, close_and_wait(window));
}

// Catches: maximised, the table's background blanked the text panel from
// the board's height (y 518) down, so the part of a lesson's commentary
// that stands low in the panel was not seen.
TEST_F(CorvaneExe, MaximisedLayoutShowsTheLessonCommentaryLowInThePanel)
{
    remember_narrow_user();
    // A lesson page whose last line the "~W" code puts near the panel's
    // foot (22 of 26 parts of the panel's height down).
    write_file(folder_ / "foot.lin",
               "pn|Ada,Bruno,Clara,Dev|st||md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,"
               "SJ652HQ84DAT7CAK5,|sv|o|ah|Lesson 1|\n"
               "nt|Raising partner. ~W At the foot of the page: four spades and 13 points, "
               "so raise at once to two spades.|pg||\n");
    ScreenLock screen_lock;
    HWND window = start("foot.lin");
    ASSERT_NE(nullptr, window);
    ShowWindow(window, SW_MAXIMIZE);
    RECT client;
    GetClientRect(window, &client);
    ASSERT_GT(client.bottom, 760) << "the window is not maximised";
    // The maximised table ends at y 518 at the latest.
    const RECT panel = {2, 522, client.right - 2, client.bottom - 34};
    EXPECT_EQ("", wait_until_on_screen(window, [&](const TestPixels &shot) -> std::string {
                  if (count_in(shot, RGB(255, 255, 255), panel) < 5000)
                      return "no text panel under the board";
                  const int black = count_in(shot, RGB(0, 0, 0), panel);
                  if (black < 300)
                      return "no commentary low in the panel (" + std::to_string(black) + " text pixels)";
                  return "";
              }));
    RECT shown;
    GetWindowRect(window, &shown);
    shown.bottom = std::min<LONG>(shown.bottom, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_TRUE(test_capture_png(shown, screenshot_folder() + "\\maximised_lesson.png"));
    EXPECT_EQ(0u, close_and_wait(window));
}

namespace {

// The tallest patch of black ink within r: the height of the largest
// letters written there.
int tallest_black_ink(const TestPixels &shot, RECT r)
{
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (w <= 0 || h <= 0)
        return 0;
    std::vector<char> seen((size_t)w * h, 0);
    std::vector<POINT> stack;
    int tallest = 0;
    auto ink = [&](int x, int y) { return is_ink(shot.at(r.left + x, r.top + y), false); };
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            if (seen[(size_t)y * w + x] || !ink(x, y))
                continue;
            int top = y, bottom = y;
            seen[(size_t)y * w + x] = 1;
            stack.assign(1, POINT{x, y});
            while (!stack.empty()) {
                POINT p = stack.back();
                stack.pop_back();
                top = std::min(top, (int)p.y);
                bottom = std::max(bottom, (int)p.y);
                const POINT next[] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
                for (POINT q : next)
                    if (q.x >= 0 && q.x < w && q.y >= 0 && q.y < h && !seen[(size_t)q.y * w + q.x] && ink(q.x, q.y)) {
                        seen[(size_t)q.y * w + q.x] = 1;
                        stack.push_back(q);
                    }
            }
            tallest = std::max(tallest, bottom - top + 1);
        }
    return tallest;
}

} // namespace

// Catches: with the hands written as text (the card button) in the wide
// layout, the hands' rows were laid out for the whole window's height (the
// bottom hand's box reached under the board) and written in the small
// text font at the top of rows three times as tall.
TEST_F(CorvaneExe, TextHandsAreLegibleInsideTheirBoxesOnTheWideTable)
{
    ASSERT_TRUE(copy_sample());
    ScreenLock screen_lock;
    HWND window = start("samples\\corvane_first_deal.lin");
    ASSERT_NE(nullptr, window);
    SendMessageA(window, WM_COMMAND, 1081, 0); // the card button: cards as text
    const RECT under = under_the_board(window);
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) -> std::string {
                  std::string faults;
                  if (count_in(shot, RGB(0, 0, 0), under) > 0)
                      faults += "a hand is drawn under the board; ";
                  // Each of West, North and East: its name band, then its
                  // four suit rows in the white box below it.
                  std::vector<RECT> bands = colour_boxes(shot, RGB(128, 128, 255), 300, 20);
                  if (bands.size() != 3)
                      return faults + std::to_string(bands.size()) + " name bands, not 3";
                  for (const RECT &band : bands) {
                      // Down past the band's own border to the box's.
                      int bottom = band.bottom + 2;
                      while (bottom < shot.height() && shot.at(band.right - 8, bottom) != RGB(0, 0, 0))
                          bottom++;
                      const RECT rows = {band.left + 2, band.bottom + 1, band.right - 2, bottom};
                      const int letters = tallest_black_ink(shot, rows);
                      if (letters < 16)
                          faults += "letters " + std::to_string(letters) + " pixels tall at x " +
                                    std::to_string(band.left) + "; ";
                  }
                  return faults;
              }));
    EXPECT_TRUE(capture_png(window, screenshot_folder() + "\\wide_text_hands.png"));
    EXPECT_EQ(0u, close_and_wait(window));
}

namespace {

struct Ink {
    int left, top, right, bottom; // inclusive
};

// The patches of black ink within r, left to right.
std::vector<Ink> black_patches(const TestPixels &shot, RECT r)
{
    const int w = r.right - r.left, h = r.bottom - r.top;
    std::vector<Ink> found;
    if (w <= 0 || h <= 0)
        return found;
    std::vector<char> seen((size_t)w * h, 0);
    std::vector<POINT> stack;
    auto ink = [&](int x, int y) { return is_ink(shot.at(r.left + x, r.top + y), false); };
    for (int x = 0; x < w; x++)
        for (int y = 0; y < h; y++) {
            if (seen[(size_t)y * w + x] || !ink(x, y))
                continue;
            Ink p = {x, y, x, y};
            seen[(size_t)y * w + x] = 1;
            stack.assign(1, POINT{x, y});
            while (!stack.empty()) {
                POINT q = stack.back();
                stack.pop_back();
                p.left = std::min(p.left, (int)q.x);
                p.right = std::max(p.right, (int)q.x);
                p.top = std::min(p.top, (int)q.y);
                p.bottom = std::max(p.bottom, (int)q.y);
                const POINT next[] = {{q.x + 1, q.y}, {q.x - 1, q.y}, {q.x, q.y + 1}, {q.x, q.y - 1}};
                for (POINT n : next)
                    if (n.x >= 0 && n.x < w && n.y >= 0 && n.y < h && !seen[(size_t)n.y * w + n.x] && ink(n.x, n.y)) {
                        seen[(size_t)n.y * w + n.x] = 1;
                        stack.push_back(n);
                    }
            }
            found.push_back(Ink{p.left + r.left, p.top + r.top, p.right + r.left, p.bottom + r.top});
        }
    std::sort(found.begin(), found.end(), [](const Ink &a, const Ink &b) { return a.left < b.left; });
    return found;
}

} // namespace

// Catches: the contract box's suit sign was lifted by a fixed number of
// pixels made for other fonts, so in the wide layout "4S South" showed its
// spade floating above the line's baseline (or over the box's top).
TEST_F(CorvaneExe, ContractBoxSuitSignStandsOnTheBaseline)
{
    ASSERT_TRUE(copy_sample("corvane_problem.P01"));
    ScreenLock screen_lock;
    HWND window = start("samples\\corvane_problem.P01");
    ASSERT_NE(nullptr, window);
    // The problem is four spades by South: the trick-count box is the
    // auction-coloured bar low on the table, its contract left of the
    // black line before the trick counts.
    const COLORREF auction = RGB(225, 225, 64);
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) -> std::string {
                  // The bar's left part, up to that line.
                  RECT box = {0, 0, 0, 0};
                  for (const RECT &b : colour_boxes(shot, auction, 100, 15))
                      if (b.top > 400 && (box.right == 0 || b.left < box.left))
                          box = b;
                  if (box.right == 0)
                      return "no trick-count box";
                  const std::vector<Ink> ink = black_patches(shot, box);
                  if (ink.size() < 3)
                      return "no contract line";
                  // Letters: patches that overlap or nearly touch across;
                  // the first is "4", the second the spade with its stem.
                  std::vector<Ink> letters;
                  for (const Ink &i : ink) {
                      if (!letters.empty() && i.left <= letters.back().right + 2) {
                          Ink &l = letters.back();
                          l.right = std::max(l.right, i.right);
                          l.top = std::min(l.top, i.top);
                          l.bottom = std::max(l.bottom, i.bottom);
                      } else {
                          letters.push_back(i);
                      }
                  }
                  if (letters.size() < 3)
                      return "no contract line";
                  const Ink four = letters[0], spade = letters[1];
                  std::string faults;
                  if (std::abs(spade.bottom - four.bottom) > 2)
                      faults += "the spade ends at y " + std::to_string(spade.bottom) + ", the line's baseline at " +
                                std::to_string(four.bottom) + "; ";
                  if (spade.top <= box.top)
                      faults += "the spade reaches over the box; ";
                  return faults;
              }));
    EXPECT_EQ(0u, close_and_wait(window));
}

// Catches: a deal stepped back to its start after some tricks showed North
// and South with their suits in another order than when it was opened (the
// colour the suit order starts from, flipped when a suit ran out during
// the play, was kept for the hands as dealt).
TEST_F(CorvaneExe, TheDealsStartShowsTheHandsAsWhenOpened)
{
    ASSERT_TRUE(copy_sample());
    ScreenLock screen_lock;
    HWND window = start("samples\\corvane_first_deal.lin");
    ASSERT_NE(nullptr, window);
    // The table above the text panel, as first shown: the same picture read
    // twice in a row, each after a repaint (a loaded machine can show a
    // repaint half done, which would make a wrong reference).
    const RECT table = {0, 0, 1024, 518};
    auto table_differs = [&table](const TestPixels &a, const TestPixels &b) {
        int differ = 0;
        for (int y = table.top; y < table.bottom && y < a.height(); y++)
            for (int x = table.left; x < table.right && x < a.width(); x++)
                differ += a.at(x, y) != b.at(x, y);
        return differ;
    };
    TestPixels opened;
    ASSERT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) -> std::string {
                  const bool settled = opened.width() > 0 && table_differs(shot, opened) == 0;
                  opened = shot;
                  if (count_in(shot, RGB(255, 255, 255), table) <= 20000)
                      return "the hands are not shown";
                  return settled ? "" : "the table is still being drawn";
              }));
    // Into the play (the auction and three tricks), then back to the start.
    for (int step = 0; step < 12; step++)
        SendMessageA(window, WM_COMMAND, 1064, 0);
    SendMessageA(window, WM_COMMAND, 1031, 0); // go to the start
    EXPECT_EQ("", wait_until_shown(window, [&](const TestPixels &shot) -> std::string {
                  const int differ = table_differs(shot, opened);
                  return differ ? std::to_string(differ) + " pixels of the table differ from the opened deal" : "";
              }));
    EXPECT_EQ(0u, close_and_wait(window));
}
