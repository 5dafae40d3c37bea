// Journeys through a problem's explanation: a new user plays a problem to
// its verdict and then reads the explanation step by step with the toolbar
// and the arrow keys, watching the text panel and the diagram follow.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/journeys/user_journey.h"

namespace {

const int kStepBack = 1030, kGoToStart = 1031, kStepForward = 1064, kGoToEnd = 1065;
const COLORREF kCardWhite = RGB(255, 255, 255);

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

// A card chosen with its suit and rank letters and played with Enter.
testing::AssertionResult play_typed(UserJourney &user, const char *card)
{
    testing::AssertionResult ok = user.type(card);
    return ok ? user.key(VK_RETURN) : ok;
}

// The two parts of the window a reader watches: the table above its bottom
// edge (the diagram) and the text panel between that edge and the toolbar.
struct Seen {
    TestPixels pixels;
    int edge = -1, toolbar = 0;
    RECT table() const { return RECT{0, 0, pixels.width(), edge}; }
    RECT panel() const { return RECT{0, edge + 2, pixels.width(), toolbar}; }
};

Seen look(const UserJourney &user)
{
    user.wait_settled(3000);
    Seen s{user.shot()};
    s.toolbar = user.toolbar_top();
    s.edge = table_bottom_edge(s.pixels, s.toolbar);
    return s;
}

// Pixels of r that differ between two pictures of the same window.
int differing(const Seen &a, const Seen &b, RECT r)
{
    if (a.pixels.width() != b.pixels.width() || a.pixels.height() != b.pixels.height())
        return r.right * r.bottom;
    int n = 0;
    for (int y = r.top; y < r.bottom && y < a.pixels.height(); y++)
        for (int x = r.left; x < r.right; x++)
            n += a.pixels.at(x, y) != b.pixels.at(x, y);
    return n;
}

int card_white(const Seen &s) { return count_colour(s.pixels, s.table(), kCardWhite); }

// The step the log last reports shown.
int shown_step(const UserJourney &user)
{
    const std::string log = user.debug_log();
    const std::string head = "Problem text step ";
    const size_t at = log.rfind(head);
    return at == std::string::npos ? -1 : atoi(log.c_str() + at + head.size());
}

bool reaches_step(const UserJourney &user, int step)
{
    return UserJourney::wait_until([&] { return shown_step(user) == step; }, 5000);
}

} // namespace

// Our problem of tests/fixtures/problem_steps.P01: seven notrump by South,
// West cashes the club ace and the contract is down at once. Its
// explanation has five steps: the opening, the ace mentioned, South's
// spades hidden, shown again, and a partial diagram of eight cards. After
// the verdict the user reads it forward with the toolbar and the Right key
// and back with the Left key and the toolbar, then plays the problem again.
// Catches: the explanation not offered after the verdict (forward greyed,
// Right doing nothing); a step that changes neither the text panel nor the
// diagram; hidden cards still drawn; cards not shown again; the partial
// diagram showing the whole deal; forward and end not greyed at the last
// step, back not greyed at the first step of the explanation; a step shown
// differently going back than going forward; the problem not playable again
// after the explanation replaced its table.
TEST(ProblemStepsJourney, PlayToTheVerdictThenReadTheExplanationStepByStep)
{
    UserJourney user("problem_steps");
    ASSERT_TRUE(user.installed());
    ASSERT_TRUE(user.add_fixture("problem_steps.P01"));
    ASSERT_NE(nullptr, user.start("problem_steps.P01"));
    ASSERT_TRUE(cards_reach(user, 1)) << "the program did not lead";
    EXPECT_EQ("W CA", problem_cards(user.debug_log())[0]);
    EXPECT_FALSE(user.toolbar_enabled(kStepForward)) << "the explanation is offered before the play";

    // Dummy's club, East's answer, South's club: the defence has its trick.
    ASSERT_TRUE(play_typed(user, "C2"));
    ASSERT_TRUE(cards_reach(user, 3));
    bool played = false;
    for (int attempt = 0; attempt < 6 && !played; attempt++) {
        user.wait_settled(3000);
        ASSERT_TRUE(play_typed(user, "C3"));
        played = UserJourney::wait_until([&] { return problem_cards(user.debug_log()).size() >= 4; }, 3000);
    }
    ASSERT_TRUE(played) << "South's club was not played";
    // The trick stays until the user clicks the felt; then the verdict. A
    // click that comes while the last card still slides finds no pause yet:
    // the user clicks again only when no verdict came after a while (a
    // second click would take the verdict's panel away).
    bool decided = false;
    for (int attempt = 0; attempt < 6 && !decided; attempt++) {
        user.wait_settled(3000);
        ASSERT_TRUE(user.click(user.main(), {3, 150}));
        decided = UserJourney::wait_until(
            [&] { return count_of_text(user.debug_log(), "Problem verdict: ") > 0; }, 3000);
    }
    ASSERT_TRUE(decided) << "no verdict";
    EXPECT_NE(std::string::npos, user.debug_log().find("Problem verdict: Incorrect"));
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kStepForward); }, 5000))
        << "forward is greyed after the verdict: the explanation cannot be read";
    EXPECT_TRUE(user.toolbar_enabled(kGoToEnd));
    std::vector<Seen> seen(5);
    seen[0] = look(user);
    EXPECT_TRUE(user.save("verdict"));

    // Forward through every step: toolbar and Right by turns.
    for (int step = 1; step <= 4; step++) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(user.toolbar_enabled(kStepForward));
        if (step % 2)
            ASSERT_TRUE(user.click_toolbar(kStepForward));
        else
            ASSERT_TRUE(user.key(VK_RIGHT));
        ASSERT_TRUE(reaches_step(user, step)) << "now at " << shown_step(user);
        seen[step] = look(user);
        EXPECT_TRUE(user.save("step_" + std::to_string(step)));
        EXPECT_GT(differing(seen[step - 1], seen[step], seen[step].panel()), 200)
            << "the text panel did not change";
    }
    // The diagram: every hand face up at step 1; South's five spades gone at
    // step 2 and back at step 3; eight cards left at step 4.
    EXPECT_GT(card_white(seen[1]), card_white(seen[0])) << "the defenders' hands are not shown";
    EXPECT_LT(card_white(seen[2]), card_white(seen[1]) - 2000) << "the hidden spades are still drawn";
    EXPECT_GT(card_white(seen[3]), card_white(seen[2]) + 2000) << "the spades are not shown again";
    EXPECT_LT(card_white(seen[4]), card_white(seen[3]) / 2) << "the partial diagram shows the whole deal";
    // The last step: forward and end greyed; Right does nothing more.
    EXPECT_FALSE(user.toolbar_enabled(kStepForward));
    EXPECT_FALSE(user.toolbar_enabled(kGoToEnd));
    EXPECT_TRUE(user.toolbar_enabled(kStepBack));
    ASSERT_TRUE(user.key(VK_RIGHT));
    user.wait_settled(3000);
    EXPECT_EQ(4, shown_step(user));

    // Back with Left to step 2, with the toolbar to step 1: each step as it
    // was going forward.
    for (int step = 3; step >= 1; step--) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(user.toolbar_enabled(kStepBack));
        if (step > 1)
            ASSERT_TRUE(user.key(VK_LEFT));
        else
            ASSERT_TRUE(user.click_toolbar(kStepBack));
        ASSERT_TRUE(reaches_step(user, step)) << "now at " << shown_step(user);
        const Seen now = look(user);
        EXPECT_LT(differing(now, seen[step], now.panel()), 50) << "the text differs from going forward";
        EXPECT_LT(differing(now, seen[step], now.table()), 200) << "the diagram differs from going forward";
    }
    // The explanation's first step: back greyed, forward offered.
    EXPECT_FALSE(user.toolbar_enabled(kStepBack));
    EXPECT_TRUE(user.toolbar_enabled(kStepForward));
    ASSERT_TRUE(user.key(VK_LEFT));
    user.wait_settled(3000);
    EXPECT_EQ(1, shown_step(user));
    EXPECT_EQ(4u, problem_cards(user.debug_log()).size()) << "a key took back a card of the play";

    // The go-to-start button plays the problem again: West leads anew.
    ASSERT_TRUE(user.toolbar_enabled(kGoToStart));
    ASSERT_TRUE(user.click_toolbar(kGoToStart));
    EXPECT_TRUE(UserJourney::wait_until([&] { return problem_cards(user.debug_log()).size() == 1; }, 10000))
        << "the problem did not start again";
    ASSERT_TRUE(play_typed(user, "C2"));
    EXPECT_TRUE(cards_reach(user, 3)) << "the play does not go on after the explanation";
    EXPECT_FALSE(user.toolbar_enabled(kStepForward)) << "the explanation is offered during the new play";
    EXPECT_TRUE(user.save("again"));
    EXPECT_EQ(0u, user.close());
}
