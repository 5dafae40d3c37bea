// Offline journeys: a new user with the program's defaults opens our
// samples and deal files and works through them with the mouse and the
// keyboard, on the screen the journey runs on.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/journeys/user_journey.h"

namespace {

// The toolbar's commands a viewer uses.
const int kStepBack = 1030, kGoToStart = 1031, kStepForward = 1064, kGoToEnd = 1065;
const int kNextMatchBoard = 1044, kPreviousMatchBoard = 1140;
const COLORREF kCardWhite = RGB(255, 255, 255);

// The strip above the table's bottom edge, in the middle of its width:
// South's hand while it holds cards (the trick and the played tricks lie
// higher up and to the right).
RECT south_hand_area(const TestPixels &p, int edge)
{
    return RECT{3 * p.width() / 10, edge - edge / 5, 6 * p.width() / 10, edge};
}

bool same_pixels(const TestPixels &a, const TestPixels &b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2)
            if (a.at(x, y) != b.at(x, y))
                return false;
    return true;
}

} // namespace

// Catches: the viewer's toolbar greyed or off the screen for a user; a
// forward click that changes nothing on the table; the board never reaching
// its end by clicks (the forward button still enabled after every stop); the
// keys Home, Right and End not stepping as their buttons do; the main window
// not fitting the screen.
TEST(OfflineJourney, StepTheSampleDealWithToolbarAndKeys)
{
    UserJourney user("sample_deal");
    ASSERT_TRUE(user.installed());
    HWND main = user.start("samples\\corvane_first_deal.lin");
    ASSERT_NE(nullptr, main) << "no main window";
    RECT frame;
    GetWindowRect(main, &frame);
    EXPECT_GE(frame.left, 0);
    EXPECT_GE(frame.top, 0);
    EXPECT_LE(frame.right, user.screen_width()) << "the window is wider than the screen";
    EXPECT_LE(frame.bottom, user.screen_height()) << "the window is taller than the screen";
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.caption().find("Board 1") != std::string::npos; }, 10000))
        << user.caption();
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kStepForward); }, 10000))
        << "the forward button is greyed at the start";
    const TestPixels opened = user.shot();
    const int south_at_start = count_colour(opened, south_hand_area(opened, user.table_bottom()), kCardWhite);
    EXPECT_GT(south_at_start, 2000) << "South's thirteen cards are not shown";
    EXPECT_TRUE(user.save("opened"));

    // Forward, click by click, to the end of the board: each click shows
    // something new; the board has the auction and thirteen tricks.
    int clicks = 0;
    TestPixels before = user.shot();
    while (user.toolbar_enabled(kStepForward) && clicks < 40) {
        ASSERT_TRUE(user.click_toolbar(kStepForward)) << "click " << clicks + 1;
        clicks++;
        TestPixels now;
        EXPECT_TRUE(UserJourney::wait_until([&] {
            now = user.shot();
            return !same_pixels(now, before);
        }, 5000)) << "forward click " << clicks << " changed nothing on the screen";
        user.wait_settled(5000);
        before = user.shot();
        if (clicks == 8) {
            EXPECT_TRUE(user.save("mid_play"));
        }
    }
    EXPECT_GE(clicks, 14) << "the board ended before its thirteen tricks";
    EXPECT_LT(clicks, 40) << "the forward button never greys";
    EXPECT_TRUE(user.toolbar_enabled(kStepBack));
    const TestPixels ended = user.shot();
    EXPECT_LT(count_colour(ended, south_hand_area(ended, user.table_bottom()), kCardWhite), south_at_start / 3)
        << "South still holds cards after the last trick";
    EXPECT_TRUE(user.save("end"));

    // Home goes back to the start of the board: South holds thirteen cards.
    ASSERT_TRUE(user.key(VK_HOME));
    EXPECT_TRUE(UserJourney::wait_until([&] {
        const TestPixels p = user.shot();
        return count_colour(p, south_hand_area(p, user.table_bottom()), kCardWhite) >= south_at_start * 9 / 10;
    }, 5000)) << "Home did not bring the cards back";
    EXPECT_FALSE(user.toolbar_enabled(kStepBack)) << "back is offered at the start";
    // Right steps one stop, as the forward button does.
    before = user.shot();
    ASSERT_TRUE(user.key(VK_RIGHT));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !same_pixels(user.shot(), before); }, 5000))
        << "Right did not step";
    EXPECT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kStepBack); }, 5000));
    // End goes to the end: the forward button greys.
    ASSERT_TRUE(user.key(VK_END));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !user.toolbar_enabled(kStepForward); }, 5000))
        << "End did not reach the end of the board";
    // The go-to-start button, clicked, does what Home did.
    ASSERT_TRUE(user.click_toolbar(kGoToStart));
    EXPECT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kStepForward); }, 5000));
    // And the go-to-end button does what End did.
    ASSERT_TRUE(user.click_toolbar(kGoToEnd));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !user.toolbar_enabled(kStepForward); }, 5000))
        << "the go-to-end button did not reach the end";
    EXPECT_EQ(0u, user.close());
}

namespace {

// The colour most pixels of r have (the background of a panel).
COLORREF background_of(const TestPixels &p, RECT r)
{
    std::vector<std::pair<COLORREF, int>> seen;
    for (int y = r.top; y < r.bottom; y += 3)
        for (int x = r.left; x < r.right; x += 3) {
            const COLORREF c = p.at(x, y);
            size_t i = 0;
            while (i < seen.size() && seen[i].first != c)
                i++;
            if (i == seen.size())
                seen.push_back({c, 0});
            seen[i].second++;
        }
    COLORREF best = CLR_INVALID;
    int most = -1;
    for (const auto &s : seen)
        if (s.second > most) {
            most = s.second;
            best = s.first;
        }
    return best;
}

// Pixels of drawing (text, diagrams) in the panel under the table.
int drawn_under_table(const UserJourney &user)
{
    const TestPixels p = user.shot();
    const int bottom = user.toolbar_top();
    const int edge = table_bottom_edge(p, bottom);
    if (edge < 0)
        return -1;
    const RECT panel = {4, edge + 3, p.width() - 4, bottom - 2};
    if (panel.bottom <= panel.top)
        return 0;
    return count_other_than(p, panel, background_of(p, panel));
}

// The lesson's log lines from the program's debug log: "Lesson question
// ..." and "Lesson answer ...", in order.
std::vector<std::string> lesson_lines(const std::string &log)
{
    std::vector<std::string> lines;
    for (size_t at = log.find("Lesson "); at != std::string::npos; at = log.find("Lesson ", at + 1)) {
        if (log.compare(at, 16, "Lesson question ") != 0 && log.compare(at, 14, "Lesson answer ") != 0)
            continue;
        const size_t end = log.find_first_of("\r\n", at);
        lines.push_back(log.substr(at, end == std::string::npos ? std::string::npos : end - at));
    }
    return lines;
}

// The n-th lesson line, waited for up to 10 s.
std::string lesson_line(const UserJourney &user, size_t n)
{
    std::vector<std::string> lines;
    UserJourney::wait_until([&] {
        lines = lesson_lines(user.debug_log());
        return lines.size() >= n;
    }, 10000);
    if (lines.size() >= n)
        return lines[n - 1];
    return lines.empty() ? "(no lesson line)" : "(still at) " + lines.back();
}

const COLORREF kNamesColour = RGB(128, 128, 255); // an answer button not chosen

// The answer buttons under the table (Tell me is the last), once at least
// count + 1 show.
std::vector<TestBox> answer_buttons(const UserJourney &user, size_t count)
{
    std::vector<TestBox> boxes;
    UserJourney::wait_until([&] {
        const TestPixels p = user.shot();
        boxes = test_colour_boxes(p, kNamesColour, table_bottom_edge(p, user.toolbar_top()) + 1, 12, 10);
        return boxes.size() >= count + 1;
    }, 10000);
    return boxes;
}

} // namespace

// Catches: the commentary of a lesson painted and then covered by the
// table's background in the default wide layout (nothing under the board);
// the forward button not reaching the lesson's text stops.
TEST(OfflineJourney, ReadTheLessonCommentary)
{
    UserJourney user("lesson");
    ASSERT_TRUE(user.installed());
    ASSERT_NE(nullptr, user.start("samples\\corvane_lesson.lin"));
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kStepForward); }, 10000));
    // The first stop holds the commentary "Raising partner. ..." with
    // South's hand and the answer under it.
    int drawn = 0;
    for (int click = 0; click < 4 && drawn < 400; click++) {
        UserJourney::wait_until([&] { return (drawn = drawn_under_table(user)) >= 400; }, 3000);
        if (drawn < 400) {
            ASSERT_TRUE(user.click_toolbar(kStepForward));
        }
    }
    EXPECT_GE(drawn, 400) << "no commentary under the table";
    EXPECT_TRUE(user.save("commentary"));
    // The second text stop: the auction diagram and the link.
    const TestPixels first = user.shot();
    ASSERT_TRUE(user.click_toolbar(kStepForward));
    EXPECT_TRUE(UserJourney::wait_until([&] {
        const TestPixels p = user.shot();
        return drawn_under_table(user) >= 400 && !same_pixels(p, first);
    }, 5000));
    EXPECT_TRUE(user.save("commentary_auction"));
    EXPECT_EQ(0u, user.close());
}

// Catches: questions that a user cannot answer with the mouse and the keys
// in the default layout (buttons not drawn, not where the clicks land, the
// verdict not shown), as in the narrow layout the other tests use.
TEST(OfflineJourney, AnswerEachQuestionKindOfTheQuiz)
{
    UserJourney user("quiz");
    ASSERT_TRUE(user.installed());
    HWND main = user.start("samples\\corvane_quiz.lin");
    ASSERT_NE(nullptr, main);

    // 1. Points: 13 high card points and two for the sixth spade.
    std::string line = lesson_line(user, 1);
    int total = -1, offset = -1;
    ASSERT_EQ(2, sscanf(line.c_str(), "Lesson question kind 5 (points %d at %d)", &total, &offset)) << line;
    EXPECT_EQ(15, total);
    ASSERT_TRUE(offset >= 0 && offset <= 4) << line;
    std::vector<TestBox> buttons = answer_buttons(user, 5);
    EXPECT_TRUE(user.save("points_question"));
    ASSERT_EQ(6u, buttons.size()) << "five numbers and Tell me";
    const TestBox wrong = buttons[(offset + 1) % 5], right = buttons[offset];
    ASSERT_TRUE(user.click(main, {wrong.cx(), wrong.cy()}));
    EXPECT_EQ("Lesson answer state -1: That is not correct.", lesson_line(user, 2));
    EXPECT_TRUE(user.save("points_wrong"));
    ASSERT_TRUE(user.click(main, {right.cx(), right.cy()}));
    EXPECT_EQ("Lesson answer state 1: That is correct.", lesson_line(user, 3));
    EXPECT_TRUE(user.save("points_right"));

    // 2. The call after 1S - 2S, typed: 3S is not the lesson's call, 4S is.
    ASSERT_TRUE(user.key(VK_RIGHT));
    EXPECT_EQ("Lesson question kind 1: Partner raised to 2@S. What do you bid?", lesson_line(user, 4));
    ASSERT_TRUE(user.type("3S"));
    EXPECT_EQ("Lesson answer state -1: That call is not correct.", lesson_line(user, 5));
    ASSERT_TRUE(user.type("4S"));
    EXPECT_EQ("Lesson answer state 1: That is the correct call.", lesson_line(user, 6));
    EXPECT_TRUE(user.save("call_right"));

    // 3. Yes or no, clicked: No is wrong, Yes right.
    ASSERT_TRUE(user.click_toolbar(kStepForward));
    EXPECT_EQ("Lesson question kind 9: Should North have passed 4@S?", lesson_line(user, 7));
    buttons = answer_buttons(user, 2);
    ASSERT_EQ(3u, buttons.size()) << "Yes, No and Tell me";
    ASSERT_TRUE(user.click(main, {buttons[1].cx(), buttons[1].cy()}));
    EXPECT_EQ("Lesson answer state -1: That answer is not correct.", lesson_line(user, 8));
    ASSERT_TRUE(user.click(main, {buttons[0].cx(), buttons[0].cy()}));
    EXPECT_EQ("Lesson answer state 1: That is the correct answer.", lesson_line(user, 9));

    // 4. The card, clicked in the panel: the heart king, queen and four
    // show there; the queen is wrong, the king (top of a sequence) right.
    ASSERT_TRUE(user.click_toolbar(kStepForward));
    EXPECT_EQ("Lesson question kind 3: You are West. Which heart do you lead?", lesson_line(user, 10));
    std::vector<TestBox> cards;
    UserJourney::wait_until([&] {
        const TestPixels p = user.shot();
        cards.clear();
        for (const TestBox &b : test_colour_boxes(p, kCardWhite, user.table_bottom() + 1, 40, 60))
            if (b.right - b.left <= 150 && b.bottom - b.top <= 200)
                cards.push_back(b);
        return cards.size() == 3;
    }, 10000);
    EXPECT_TRUE(user.save("card_question"));
    ASSERT_EQ(3u, cards.size()) << "the three hearts to choose from are not in the panel";
    ASSERT_TRUE(user.click(main, {cards[1].cx(), cards[1].cy()}));
    EXPECT_EQ("Lesson answer state -1: That card is not correct.", lesson_line(user, 11));
    ASSERT_TRUE(user.click(main, {cards[0].cx(), cards[0].cy()}));
    EXPECT_EQ("Lesson answer state 1: That is the correct card.", lesson_line(user, 12));
    EXPECT_TRUE(user.save("card_right"));

    // 5. A choice by its hot key: R (ruff a heart) is wrong, D (draw
    // trumps) right.
    ASSERT_TRUE(user.click_toolbar(kStepForward));
    EXPECT_EQ("Lesson question kind 13: What should declarer do first?", lesson_line(user, 13));
    answer_buttons(user, 3);
    ASSERT_TRUE(user.type("r"));
    EXPECT_EQ("Lesson answer state -1: That answer is not correct.", lesson_line(user, 14));
    ASSERT_TRUE(user.type("d"));
    EXPECT_EQ("Lesson answer state 1: That is the correct answer.", lesson_line(user, 15));
    EXPECT_GE(drawn_under_table(user), 400) << "the verdict is not shown under the table";
    EXPECT_TRUE(user.save("choice_right"));
    EXPECT_EQ(0u, user.close());
}

namespace {

// A card chosen with its suit and rank letters and played with Enter.
testing::AssertionResult play_typed(UserJourney &user, const char *card)
{
    testing::AssertionResult ok = user.type(card);
    return ok ? user.key(VK_RETURN) : ok;
}

size_t count_of_text(const std::string &text, const std::string &what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

bool cards_reach(const UserJourney &user, size_t count)
{
    return UserJourney::wait_until([&] { return problem_cards(user.debug_log()).size() >= count; }, 15000);
}

} // namespace

// Our sample problem, four spades by South against the program's defence
// (West leads the club king):
//   South S AKQT4 H A32 D K54 C 32     North S J95 H K54 D A732 C A54
//   West  S 87 H QJT9 D QJT C KQJT     East  S 632 H 876 D 986 C 9876.
// The user types his cards (suit and rank letters, then Enter), takes back his last
// card after the first trick with the toolbar, plays the top tricks to ten
// tricks (the defenders' five trumps fall in three rounds, no defender can
// ruff) and is told "Correct"; then the go-to-start button plays the
// problem again. Catches: the back and start buttons greyed once the play
// has begun; back not taking the card back; typed cards not reaching the
// play; the verdict not given or not shown in the default layout.
TEST(OfflineJourney, PlayTheSampleProblemTakeBackAndRestart)
{
    UserJourney user("problem");
    ASSERT_TRUE(user.installed());
    ASSERT_NE(nullptr, user.start("samples\\corvane_problem.P01"));
    ASSERT_TRUE(cards_reach(user, 1)) << "the program did not lead";
    EXPECT_EQ("W CK", problem_cards(user.debug_log())[0]);
    EXPECT_TRUE(user.save("opened"));

    // A complete trick stays on the table until the user clicks the felt.
    // A click that comes while the trick's last card is still on its way
    // finds no pause yet: while the play has not gone on, the user clicks
    // again a little later (a click on the bare felt does nothing else).
    size_t confirmed = 0;
    DWORD clicked_at = 0;
    auto end_trick_pause = [&] {
        const size_t n = problem_cards(user.debug_log()).size();
        if (n == 0 || n % 4 != 0)
            return;
        if (n == confirmed && GetTickCount() - clicked_at < 2000)
            return;
        user.wait_settled(3000);
        EXPECT_TRUE(user.click(user.main(), {3, 150}));
        user.wait_settled(3000);
        confirmed = n;
        clicked_at = GetTickCount();
    };

    // Trick 1: dummy's ace, South's two; East plays between them.
    ASSERT_TRUE(play_typed(user, "CA"));
    ASSERT_TRUE(cards_reach(user, 3));
    ASSERT_TRUE(play_typed(user, "C2"));
    ASSERT_TRUE(cards_reach(user, 4));
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("trick_waits"));
    EXPECT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kStepBack); }, 5000))
        << "back is greyed after the first trick";
    const TestPixels before_back = user.shot();
    const int south_before = count_colour(before_back, south_hand_area(before_back, user.table_bottom()), kCardWhite);
    ASSERT_TRUE(user.click_toolbar(kStepBack));
    EXPECT_TRUE(UserJourney::wait_until([&] {
        const TestPixels p = user.shot();
        return count_colour(p, south_hand_area(p, user.table_bottom()), kCardWhite) > south_before + 300;
    }, 5000)) << "back did not put South's card back in the hand";
    user.wait_settled(3000);
    // The play again from there: the same two, then the line.
    const char *const line[] = {"C2", "S5", "SA", "SK", "S9", "SQ", "SJ", "HA", "H4", "H2", "HK",
                                "DA", "D4", "D2", "DK", "ST", "C4", "S4", "C5"};
    const size_t fourth_cards = (size_t)count_of_text(user.debug_log(), "Problem card 4: ");
    for (const char *card : line) {
        SCOPED_TRACE(card);
        const size_t before = count_of_text(user.debug_log(), "Problem card ");
        // Typed once the program has answered: until then the card is not
        // the user's to play, and the user types it again.
        bool played = false;
        for (int attempt = 0; attempt < 6 && !played; attempt++) {
            user.wait_settled(3000);
            end_trick_pause();
            ASSERT_TRUE(play_typed(user, card));
            played = UserJourney::wait_until(
                [&] { return count_of_text(user.debug_log(), "Problem card ") > before; }, 3000);
        }
        ASSERT_TRUE(played) << "the typed card was not played";
    }
    EXPECT_EQ(fourth_cards + 1, (size_t)count_of_text(user.debug_log(), "Problem card 4: "))
        << "South's two was not played anew after it was taken back";
    // East's card ends the tenth trick; once its pause is ended, the verdict.
    std::string verdict;
    ASSERT_TRUE(UserJourney::wait_until([&] {
        end_trick_pause();
        const std::string log = user.debug_log();
        const size_t at = log.find("Problem verdict: ");
        if (at == std::string::npos)
            return false;
        verdict = log.substr(at, log.find_first_of("\r\n", at) - at);
        return true;
    }, 30000)) << "no verdict after " << problem_cards(user.debug_log()).size() << " cards"
                << (user.save("no_verdict") ? "" : "");
    EXPECT_EQ("Problem verdict: Correct (NS 10, EW 0)", verdict);
    EXPECT_TRUE(user.save("verdict"));

    // The go-to-start button plays the problem again: West leads anew.
    ASSERT_TRUE(user.click_toolbar(kGoToStart));
    EXPECT_TRUE(UserJourney::wait_until([&] { return problem_cards(user.debug_log()).size() == 1; }, 10000))
        << "the problem did not start again";
    EXPECT_TRUE(user.save("again"));
    EXPECT_EQ(0u, user.close());
}

namespace {

const COLORREF kAlertGrey = RGB(192, 192, 192); // an alerted call's cell
const COLORREF kBackBlue = RGB(36, 72, 176);    // the pattern of a card's back

// Pixels that differ between two pictures inside r.
int changed_in(const TestPixels &a, const TestPixels &b, RECT r)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++)
            n += a.at(x, y) != b.at(x, y);
    return n;
}

} // namespace

// A deal file whose auction holds two alerted calls with their
// explanations ("strong / 16+ and hearts" on South's 1C, "transfer" on
// North's 1H), then three tricks. The user steps to the end with End,
// rests the pointer on South's 1C and reads its explanation under it, then
// rests it on the first trick's card back in the played-tricks strip and
// sees that trick. Catches: explanations shown only at an online table (a
// viewer file's alerts never explained); the hover cell never written by
// the mouse; the played-tricks strip not reviewing a trick under the
// pointer.
TEST(OfflineJourney, HoverAnAlertedCallAndAPlayedTrick)
{
    UserJourney user("alerts");
    ASSERT_TRUE(user.installed());
    ASSERT_TRUE(user.add_fixture("alerts.lin"));
    HWND main = user.start("alerts.lin");
    ASSERT_NE(nullptr, main);
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kStepForward); }, 10000));
    ASSERT_TRUE(user.key(VK_END));
    ASSERT_TRUE(UserJourney::wait_until([&] { return !user.toolbar_enabled(kStepForward); }, 5000))
        << "End did not reach the end";
    // The pointer away from the table, on the toolbar's empty end.
    RECT client;
    GetClientRect(main, &client);
    ASSERT_TRUE(user.hover(main, {client.right - 5, user.toolbar_top() + 5}));

    // The alerted calls: grey cells in the auction grid (upper right; a
    // seat's compass letter may be grey too), 1C first.
    std::vector<TestBox> alerted;
    TestPixels before;
    ASSERT_TRUE(UserJourney::wait_until([&] {
        before = user.shot();
        alerted = test_colour_boxes(before, kAlertGrey, 0, 20, 12);
        std::vector<TestBox> upper;
        for (const TestBox &b : alerted)
            if (b.bottom < user.table_bottom() / 2 && b.left > before.width() / 2)
                upper.push_back(b);
        alerted = upper;
        return alerted.size() == 2;
    }, 5000)) << alerted.size() << " alerted calls shown";
    const TestBox one_club = alerted[0];
    ASSERT_TRUE(user.hover(main, {one_club.cx(), one_club.cy()}));
    const RECT under = {one_club.left - 40, one_club.bottom, one_club.right + 2, one_club.bottom + 60};
    TestPixels now;
    EXPECT_TRUE(UserJourney::wait_until([&] {
        now = user.shot();
        return changed_in(before, now, under) > 300 && count_colour(now, under, RGB(0, 0, 0)) > 40 &&
               count_colour(now, under, RGB(255, 0, 0)) > 5;
    }, 5000)) << "no explanation (with its red heart sign) under the alerted 1C";
    EXPECT_TRUE(user.save("explanation"));

    // The played tricks: card backs right of South's hand; resting on the
    // first shows that trick in a light grey panel above the strip.
    RECT strip = {client.right, client.bottom, -1, -1};
    const int edge = user.table_bottom();
    for (int y = edge / 2; y < edge; y++)
        for (int x = now.width() / 2; x < now.width(); x++)
            if (now.at(x, y) == kBackBlue) {
                strip.left = std::min(strip.left, (LONG)x);
                strip.top = std::min(strip.top, (LONG)y);
                strip.right = std::max(strip.right, (LONG)x + 1);
                strip.bottom = std::max(strip.bottom, (LONG)y + 1);
            }
    ASSERT_LT(strip.left, strip.right) << "no played tricks shown";
    const RECT above = {now.width() / 2, 0, now.width(), strip.top};
    const int grey_before = count_colour(now, above, kAlertGrey);
    ASSERT_TRUE(user.hover(main, {strip.left + 3, (strip.top + strip.bottom) / 2}));
    EXPECT_TRUE(UserJourney::wait_until([&] {
        return count_colour(user.shot(), above, kAlertGrey) > grey_before + 2000;
    }, 5000)) << "resting on the first trick shows no review";
    EXPECT_TRUE(user.save("trick_review"));
    EXPECT_EQ(0u, user.close());
}

namespace {

// Clicks a cell and waits until the table has taken the call.
testing::AssertionResult click_cell(UserJourney &user, const TestBox &cell)
{
    testing::AssertionResult ok = user.click(user.main(), {cell.cx(), cell.cy()});
    if (!ok)
        return ok;
    // The pointer leaves the box (a cell under it is drawn grey), for the
    // toolbar's empty end.
    RECT client;
    GetClientRect(user.main(), &client);
    ok = user.hover(user.main(), {client.right - 5, user.toolbar_top() + 5});
    user.wait_settled(3000);
    return ok;
}

// A level, then notrump, the rightmost strain.
testing::AssertionResult bid_notrump(UserJourney &user, const TestBox &level)
{
    testing::AssertionResult ok = click_cell(user, level);
    if (!ok)
        return ok;
    BiddingBoxCells box;
    if (!UserJourney::wait_until([&] { return (box = shown_bidding_box(user)).strains.size() == 5; }, 5000))
        return testing::AssertionFailure() << "no strains after the level: " << box.strains.size();
    return click_cell(user, box.strains.back());
}

// A binary hand record of one deal: marker, then the owner (1 South .. 4
// East) of every card, suit by suit from the ace down.
std::string hand_record(const char *const hands[4])
{
    int owner[5][15] = {};
    for (int seat = 1; seat <= 4; seat++) {
        int suit = 0;
        for (const char *p = hands[seat - 1]; *p; p++) {
            if (strchr("SHDC", *p)) {
                suit = (int)(strchr(" SHDC", *p) - " SHDC");
                continue;
            }
            owner[suit][strchr("  23456789TJQKA", *p) - "  23456789TJQKA"] = seat;
        }
    }
    std::string record = {'\xc9', '\0', '\0', '\x80', '\0', '\0'};
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 14; rank >= 2; rank--)
            record += (char)owner[suit][rank];
    return record;
}

} // namespace

// A hand record (a deal without an auction) is bid with the bidding box,
// every seat by the user: South 1NT, West doubles, North 7NT, and three
// passes. Catches: no bidding box for a hand record; the box not asking
// the next seat; Double not offered to an opponent of the last bid; a box
// that still offers levels above 7NT; clicks that do not reach the cells
// where they are drawn; the box staying after the auction.
TEST(OfflineJourney, BidAHandRecordWithTheBiddingBox)
{
    UserJourney user("hand_record");
    ASSERT_TRUE(user.installed());
    const char *const hands[4] = {"SAK74HA5DKQJ3C862", "SQT8HKJ973D95CQT4", "SJ652HQ84DAT7CAK5",
                                  "S93HT62D8642CJ973"};
    write_file(user.folder() / "hand.dat", hand_record(hands));
    ASSERT_NE(nullptr, user.start("hand.dat"));
    BiddingBoxCells box;
    ASSERT_TRUE(UserJourney::wait_until([&] { return (box = shown_bidding_box(user)).levels.size() == 7; }, 10000))
        << "no bidding box with the seven levels for the dealer: " << box.pass.size() << " pass cells, "
        << box.levels.size() << " levels";
    EXPECT_TRUE(box.doubles.empty()) << "Double offered to the dealer";
    EXPECT_TRUE(user.save("box"));

    ASSERT_TRUE(bid_notrump(user, box.levels[0])) << "South's 1NT";
    // West may double South's notrump.
    ASSERT_TRUE(UserJourney::wait_until([&] { return !(box = shown_bidding_box(user)).doubles.empty(); }, 5000))
        << "Double not offered to West";
    ASSERT_TRUE(click_cell(user, box.doubles[0])) << "West's double";
    // North: levels 2 to 7 after 1NT; 7NT.
    ASSERT_TRUE(UserJourney::wait_until([&] { return (box = shown_bidding_box(user)).levels.size() == 6; }, 5000))
        << box.levels.size() << " levels offered to North after 1NT";
    ASSERT_TRUE(bid_notrump(user, box.levels.back())) << "North's 7NT";
    // East: nothing above 7NT, but Double.
    ASSERT_TRUE(UserJourney::wait_until([&] {
        box = shown_bidding_box(user);
        return !box.pass.empty() && box.levels.empty() && !box.doubles.empty();
    }, 5000)) << "East's box after 7NT: " << box.levels.size() << " levels, " << box.doubles.size() << " doubles";
    EXPECT_TRUE(user.save("after_7nt"));
    for (const char *seat : {"East", "South", "West"}) {
        SCOPED_TRACE(seat);
        // The box for the next seat, once the call before has been taken
        // and the window holds still (the box of the call before would
        // take no second click).
        user.wait_settled(3000);
        ASSERT_TRUE(UserJourney::wait_until([&] { return !(box = shown_bidding_box(user)).pass.empty(); }, 5000));
        ASSERT_TRUE(click_cell(user, box.pass[0]));
    }
    EXPECT_TRUE(UserJourney::wait_until([&] { return shown_bidding_box(user).pass.empty(); }, 5000))
        << "the box stays after the auction";
    EXPECT_TRUE(user.save("auction_over"));
    EXPECT_EQ(0u, user.close());
}


// A team match (two boards, each in the open and the closed room, the
// match's header on a page of its own) opened as a new user opens a file:
// the program starts without one and shows the LOGIN dialog, whose Open
// button brings the file dialog; the file's name is typed there. The match
// opens on its first board with the hands shown, is stepped through it,
// then moves to board 2 and back with the toolbar's board buttons. Catches: the LOGIN dialog under the table so that its
// Open cannot be clicked; Open not reaching the file dialog; the match
// opening on its header page with every step greyed; the next and previous
// board buttons greyed, so that board 2 is never seen.
TEST(OfflineJourney, OpenATeamMatchFromTheLoginDialogAndStepIt)
{
    UserJourney user("team_match");
    ASSERT_TRUE(user.installed());
    const std::string b1 = "SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,S93HT62D8642CJ973";
    const std::string b2 = "S93HT62D8642CJ973,SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5";
    write_file(user.folder() / "match.lin",
               "vg|Practice Final,Set 1,I,1,2,Lions,0,Tigers,0|\r\nrs|3NN=,3NN-1,4SW=,4SW=|\r\n"
               "pn|ann,bea,cal,dot,eve,fay,gus,hal|pg||\r\n"
               "qx|o1|md|3" + b1 + "|sv|o|mb|1N|mb|p|mb|3N|mb|p|mb|p|mb|p|pg||\r\n"
               "pc|D2|pc|D3|pc|D5|pc|DA|pg||\r\n"
               "qx|c1|md|3" + b1 + "|sv|o|mb|1N|mb|p|mb|3N|mb|p|mb|p|mb|p|pg||\r\n"
               "qx|o2|md|4" + b2 + "|sv|n|mb|p|mb|p|mb|1S|mb|p|mb|4S|mb|p|mb|p|mb|p|pg||\r\n"
               "qx|c2|md|4" + b2 + "|sv|n|mb|p|mb|p|mb|1S|mb|p|mb|4S|mb|p|mb|p|mb|p|pg||\r\n");
    ASSERT_NE(nullptr, user.start(""));
    HWND login = user.wait_window("#32770", "Log in to Corvane", 20000);
    ASSERT_NE(nullptr, login) << "no LOGIN dialog";
    EXPECT_EQ(user.main(), GetWindow(login, GW_OWNER)) << "the LOGIN dialog is not the table's";
    EXPECT_TRUE(user.save("login"));
    HWND open = dialog_control(login, 0, "Button", "Open");
    ASSERT_NE(nullptr, open) << "the LOGIN dialog has no Open button";
    ASSERT_TRUE(user.click_control(open));
    HWND files = user.wait_window("#32770", "Open", 10000);
    ASSERT_NE(nullptr, files) << "Open brought no file dialog";
    EXPECT_TRUE(user.save("file_dialog"));
    // The file name box has the keyboard: the name, then Enter.
    ASSERT_TRUE(user.type(user.folder() / "match.lin"));
    ASSERT_TRUE(user.key(VK_RETURN));
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.caption().find("match.lin") != std::string::npos; }, 10000))
        << "the match did not open: " << user.caption();

    // Board 1, open room: South's thirteen cards show, and the steps on.
    TestPixels first;
    ASSERT_TRUE(UserJourney::wait_until([&] {
        first = user.shot();
        return count_colour(first, south_hand_area(first, user.table_bottom()), kCardWhite) > 2000;
    }, 10000)) << "the hands of board 1 are not shown";
    EXPECT_TRUE(user.toolbar_enabled(kStepForward)) << "the step forward is greyed on board 1";
    EXPECT_TRUE(user.save("board1"));
    // Forward through board 1's auction and its trick.
    int clicks = 0;
    while (user.toolbar_enabled(kStepForward) && clicks < 20) {
        ASSERT_TRUE(user.click_toolbar(kStepForward)) << "click " << clicks + 1;
        clicks++;
        user.wait_settled(5000);
    }
    EXPECT_GE(clicks, 1) << "board 1 steps on";
    EXPECT_LT(clicks, 20) << "the forward button never greys";
    // The next board's button: board 2, whose South holds other cards.
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kNextMatchBoard); }, 5000))
        << "the next board's button is greyed on board 1";
    ASSERT_TRUE(user.click_toolbar(kNextMatchBoard));
    EXPECT_TRUE(UserJourney::wait_until([&] {
        const TestPixels now = user.shot();
        const RECT south = south_hand_area(now, user.table_bottom());
        return changed_in(first, now, south) > 500 && count_colour(now, south, kCardWhite) > 2000;
    }, 5000)) << "board 2's hands are not shown";
    EXPECT_TRUE(user.save("board2"));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !user.toolbar_enabled(kNextMatchBoard); }, 5000))
        << "the next board's button is offered on the last board";
    // And back to board 1.
    ASSERT_TRUE(user.click_toolbar(kPreviousMatchBoard));
    EXPECT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kNextMatchBoard); }, 5000))
        << "the previous board's button did not go back to board 1";
    EXPECT_TRUE(user.save("end"));
    EXPECT_EQ(0u, user.close());
}
