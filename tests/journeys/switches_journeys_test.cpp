// The display switches of a deal record, seen by a new user who opens our
// small deal files and steps through them with the toolbar: a record that
// hides the auction, asks for the narration of the trick's cards or for
// its winning card to be lit, and picks what the trick-count box shows
// left of the counts. Each file turns its switch on and off between stops,
// so that the same deal is compared with and without it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/journeys/user_journey.h"

namespace {

const int kStepForward = 1064;
// The program's colours for a new user: the auction grid and the
// trick-count box share the AUCTION colour; the narration balloons are
// light grey.
const COLORREF kAuction = RGB(225, 225, 64), kBalloonGrey = RGB(192, 192, 192);
const COLORREF kRed = RGB(255, 0, 0), kBlack = RGB(0, 0, 0), kCardWhite = RGB(255, 255, 255);

bool same_in(const TestPixels &a, const TestPixels &b, RECT r)
{
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++)
            if (a.at(x, y) != b.at(x, y))
                return false;
    return true;
}

// Opens the fixture and waits until its first stop is on the screen.
HWND open_deal(UserJourney &user, const char *file)
{
    if (!user.add_fixture(file))
        return nullptr;
    HWND main = user.start(file);
    if (!main)
        return nullptr;
    if (!UserJourney::wait_until([&] { return user.toolbar_enabled(kStepForward); }, 10000))
        return nullptr;
    user.wait_settled(5000);
    return main;
}

// One click on the forward button, then the table once it has settled.
testing::AssertionResult step(UserJourney &user, TestPixels &now)
{
    const TestPixels before = user.shot();
    testing::AssertionResult clicked = user.click_toolbar(kStepForward);
    if (!clicked)
        return clicked;
    RECT all = {0, 0, before.width(), user.toolbar_top()};
    UserJourney::wait_until([&] { return !same_in(before, user.shot(), all); }, 5000);
    if (!user.wait_settled(5000))
        return testing::AssertionFailure() << "the table never settles";
    now = user.shot();
    return testing::AssertionSuccess();
}

// The board area's upper right quarter, where the auction stands.
RECT auction_area(const UserJourney &user, const TestPixels &p)
{
    return RECT{p.width() / 2, 0, p.width(), user.table_bottom() / 2};
}

} // namespace

// Catches: the record's "ha" switch not hiding the auction grid (box,
// header and calls still drawn in the upper right of the table after the
// stop that sets it), the grid coming back with the first cards while the
// switch holds, or not coming back when the record clears the switch.
TEST(SwitchesJourney, RecordHidesAndShowsTheAuction)
{
    UserJourney user("hide_auction");
    ASSERT_TRUE(user.installed());
    HWND main = open_deal(user, "switches_hide_auction.lin");
    ASSERT_NE(nullptr, main);
    TestPixels now = user.shot();
    const int shown = count_colour(now, auction_area(user, now), kAuction);
    EXPECT_GT(shown, 2000) << "the finished auction is not shown at the first stop";
    EXPECT_TRUE(user.save("auction_shown"));

    ASSERT_TRUE(step(user, now));
    EXPECT_EQ(0, count_colour(now, auction_area(user, now), kAuction)) << "the hidden auction is drawn";
    EXPECT_TRUE(user.save("auction_hidden"));
    ASSERT_TRUE(step(user, now));
    EXPECT_EQ(0, count_colour(now, auction_area(user, now), kAuction)) << "the auction is back with the lead";
    ASSERT_TRUE(step(user, now));
    EXPECT_GT(count_colour(now, auction_area(user, now), kAuction), shown * 9 / 10)
        << "the auction does not come back";
    EXPECT_EQ(0u, user.close());
}

namespace {

// Pixels of the highlighted deck's yellow face in r (brighter than the
// AUCTION colour of the grid and the trick-count box).
int highlighted(const TestPixels &p, RECT r)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++) {
            const COLORREF c = p.at(x, y);
            n += GetRValue(c) > 235 && GetGValue(c) > 235 && GetBValue(c) < 100;
        }
    return n;
}

// The middle of the table, where the trick lies (the hands lie along its
// edges).
RECT trick_area(const UserJourney &user, const TestPixels &p)
{
    const int bottom = user.table_bottom();
    return RECT{p.width() / 4, bottom / 4, 3 * p.width() / 4, 3 * bottom / 4};
}

} // namespace

// Catches: the record's "tc S" switch not bringing the narration balloons
// to the trick's cards while the user's "Annotate cards" option is off, the
// balloons staying after "tc N", and "yw" not drawing the trick's winning
// card (East's lead, unbeaten) from the highlighted deck.
TEST(SwitchesJourney, RecordAnnotatesTheTrickAndLightsItsWinner)
{
    UserJourney user("trick_cards");
    ASSERT_TRUE(user.installed());
    HWND main = open_deal(user, "switches_trick_cards.lin");
    ASSERT_NE(nullptr, main);
    TestPixels plain;
    ASSERT_TRUE(step(user, plain)); // East leads, South and West follow
    const RECT trick = trick_area(user, plain);
    const int grey_before = count_colour(plain, trick, kBalloonGrey);
    EXPECT_GT(count_colour(plain, trick, kCardWhite), 3000) << "no trick cards on the table";
    EXPECT_EQ(0, highlighted(plain, trick)) << "a card lit before the record asks";
    EXPECT_TRUE(user.save("trick_plain"));

    TestPixels annotated;
    ASSERT_TRUE(step(user, annotated)); // tc S
    // The balloons may come with a later paint than the step's first one:
    // wait for them (bounded) rather than judge the first still picture.
    UserJourney::wait_until([&] {
        annotated = user.shot();
        return count_colour(annotated, trick, kBalloonGrey) > grey_before + 1500;
    }, 5000);
    EXPECT_GT(count_colour(annotated, trick, kBalloonGrey), grey_before + 1500)
        << "no narration balloons beside the trick";
    EXPECT_TRUE(user.save("trick_annotated"));

    TestPixels lit;
    ASSERT_TRUE(step(user, lit)); // tc N, yw
    UserJourney::wait_until([&] {
        lit = user.shot();
        return count_colour(lit, trick, kBalloonGrey) < grey_before + 200 && highlighted(lit, trick) > 1500;
    }, 5000);
    EXPECT_LT(count_colour(lit, trick, kBalloonGrey), grey_before + 200) << "the balloons stay after tc N";
    // One face is lit, the winner's: no more than one card's worth.
    const int yellow = highlighted(lit, trick);
    EXPECT_GT(yellow, 1500) << "no card of the trick is lit";
    EXPECT_LT(yellow, 12000) << "more than the winner is lit";
    EXPECT_TRUE(user.save("trick_winner_lit"));
    const DWORD code = user.close();
    if (code != 0)
        user.save("close_stuck");
    EXPECT_EQ(0u, code);
}

namespace {

// The trick-count box: the AUCTION-coloured bar along the table's bottom
// edge (the auction grid, in the same colour, stands higher up); empty
// when none shows.
RECT trick_count_box(const UserJourney &user, const TestPixels &p)
{
    const int bottom = user.table_bottom();
    int row = -1, most = 0;
    for (int y = bottom - 40; y < bottom; y++) {
        if (y < 0)
            continue;
        int n = 0;
        for (int x = 0; x < p.width(); x++)
            n += p.at(x, y) == kAuction;
        if (n > most) {
            most = n;
            row = y;
        }
    }
    if (row < 0 || most < 100)
        return RECT{0, 0, 0, 0};
    int left = p.width(), right = -1;
    for (int x = 0; x < p.width(); x++)
        if (p.at(x, row) == kAuction) {
            left = std::min(left, x);
            right = std::max(right, x + 1);
        }
    // Up the box's inside left edge to its top frame.
    int top = row;
    while (top > 0 && p.at(left, top - 1) == kAuction)
        top--;
    int low = row;
    while (low + 1 < bottom && p.at(left, low + 1) == kAuction)
        low++;
    return RECT{left, top, right, low + 1};
}

} // namespace

// Catches: the record's second "tc" mode not changing the trick-count
// box's left part: W must put the tricks-won label in place of the contract
// (no red heart left in the box), T the trump word with the heart sign (no
// declarer's name, so not the contract line's picture), D the contract line
// back as it was.
TEST(SwitchesJourney, RecordPicksTheTrickBoxLeftPart)
{
    UserJourney user("trick_box");
    ASSERT_TRUE(user.installed());
    HWND main = open_deal(user, "switches_trick_box.lin");
    ASSERT_NE(nullptr, main);
    TestPixels contract = user.shot();
    const RECT box = trick_count_box(user, contract);
    ASSERT_GT(box.right - box.left, 200) << "no trick-count box after the auction";
    // The sign may stand a little above the bar.
    const RECT with_sign = {box.left, box.top - 10, box.right, box.bottom};
    EXPECT_GT(count_colour(contract, with_sign, kRed), 5) << "the 4H contract line's red heart";
    EXPECT_TRUE(user.save("box_contract"));

    TestPixels label;
    ASSERT_TRUE(step(user, label)); // tc W
    EXPECT_EQ(0, count_colour(label, with_sign, kRed)) << "the contract's heart stays with W";
    EXPECT_GT(count_colour(label, box, kBlack), 100) << "no tricks-won label";
    EXPECT_FALSE(same_in(contract, label, box));
    EXPECT_TRUE(user.save("box_tricks_won"));

    TestPixels trump;
    ASSERT_TRUE(step(user, trump)); // tc T
    EXPECT_GT(count_colour(trump, with_sign, kRed), 5) << "no red heart after the trump word";
    EXPECT_FALSE(same_in(contract, trump, box)) << "T shows the contract line";
    EXPECT_FALSE(same_in(label, trump, box));
    EXPECT_TRUE(user.save("box_trump"));

    TestPixels back;
    ASSERT_TRUE(step(user, back)); // tc D
    EXPECT_TRUE(same_in(contract, back, with_sign)) << "D does not bring the contract line back";
    EXPECT_EQ(0u, user.close());
}

namespace {

const int kOptions = 1142;
// The OPTIONS dialog's "Annotate cards", "Confirm end of trick" and the
// "Auction" colour button.
const int kAnnotateCards = 1047, kConfirmTrickEnd = 1064, kAuctionColour = 1060;

// Opens the options from the toolbar, tells which of the three controls a
// user can use, and closes the dialog with Cancel.
testing::AssertionResult options_enabled(UserJourney &user, const std::string &stop, std::vector<int> &enabled)
{
    testing::AssertionResult clicked = user.click_toolbar(kOptions);
    if (!clicked)
        return clicked;
    HWND options = user.wait_window("#32770", "Options", 10000);
    if (!options)
        return testing::AssertionFailure() << "no Options dialog";
    enabled.clear();
    for (int id : {kAnnotateCards, kConfirmTrickEnd, kAuctionColour}) {
        HWND control = dialog_control(options, id, nullptr, nullptr);
        enabled.push_back(control ? (IsWindowEnabled(control) ? 1 : 0) : -1);
    }
    user.save("options_" + stop);
    HWND cancel = dialog_control(options, IDCANCEL, nullptr, nullptr);
    if (!cancel)
        return testing::AssertionFailure() << "no Cancel button";
    testing::AssertionResult closed = user.click_control(cancel);
    if (!closed)
        return closed;
    if (!UserJourney::wait_until([&] { return !IsWindow(options); }, 5000))
        return testing::AssertionFailure() << "the Options dialog stays";
    return testing::AssertionSuccess();
}

} // namespace

// Catches: the Options dialog leaving "Annotate cards" free while the
// record's "tc S" decides the narration, "Confirm end of trick" while "tc C"
// decides the card display, or the "Auction" colour button while "ha" hides
// the auction; and any of them staying grey once the record clears its
// switch ("tc N", "tc R", an empty "ha").
TEST(SwitchesJourney, OptionsGreyWhatTheRecordDecides)
{
    UserJourney user("options");
    ASSERT_TRUE(user.installed());
    HWND main = open_deal(user, "switches_options.lin");
    ASSERT_NE(nullptr, main);
    const std::vector<int> all_free = {1, 1, 1}, all_grey = {0, 0, 0};
    std::vector<int> enabled;
    ASSERT_TRUE(options_enabled(user, "free", enabled));
    EXPECT_EQ(all_free, enabled) << "annotate, confirm, auction (-1: missing)";
    TestPixels now;
    ASSERT_TRUE(step(user, now)); // tc S, ha y, tc C
    ASSERT_TRUE(options_enabled(user, "decided", enabled));
    EXPECT_EQ(all_grey, enabled) << "annotate, confirm, auction (-1: missing)";
    ASSERT_TRUE(step(user, now)); // tc N, ha cleared, tc R
    ASSERT_TRUE(options_enabled(user, "free_again", enabled));
    EXPECT_EQ(all_free, enabled) << "annotate, confirm, auction (-1: missing)";
    EXPECT_EQ(0u, user.close());
}
