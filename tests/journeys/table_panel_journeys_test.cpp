// The information panel at Bob's table. During the auction the opponents
// ask to undo and to redeal: the table pauses and the framed panel at the
// lower left of the board says what was asked, its white squares stepping
// round the grey band; the balloon of the asking seat carries Accept and
// Reject, whose clicks send the answer to the server; the server's verdict
// shows in the panel, and a click on the table ends the pause and takes the
// panel away. In the play the trick the server's card completes stays in
// sight with the panel naming its winner, and an accepted claim fills the
// panel with the claimer, the tricks, the outcome and its score and the
// rated line.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "table/rules/tbl_layout.h"
#include "tests/journeys/online_journey_steps.h"
#include "tests/journeys/journey_ink.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_play.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

using namespace table_e2e;
using namespace online_steps;

// The colours of a new profile: the panel's band (the grey stock brush) and
// its squares (white), its inside (AUCTION), the answer buttons (RESERVED_YES
// for Accept, RESERVED_NO for Reject).
const COLORREF kBand = RGB(128, 128, 128), kSquare = RGB(255, 255, 255), kInside = RGB(225, 225, 64),
               kAccept = RGB(62, 255, 64), kReject = RGB(255, 64, 64);

bool on_band(COLORREF c)
{
    return c == kBand || c == kSquare;
}

// The panel: its outer rectangle, found from its inside of the AUCTION
// colour with the 10-pixel band of grey and white round it (the board box
// has the same inside but no band).
struct Panel {
    RECT outer = {}, inside = {};
};

bool find_panel(const TestPixels &shot, Panel *out)
{
    for (const TestBox &b : test_colour_boxes(shot, kInside, shot.height() / 3, 40, 10)) {
        // The inside's outline, then the band 10 wide, then the band's
        // outline: the band's middle lies 6 outside the fill.
        const int mid = b.cy();
        if (b.left < 7 || b.top < 7 || !on_band(shot.at(b.left - 6, mid)) || !on_band(shot.at(b.right + 5, mid)) ||
            !on_band(shot.at(b.cx(), b.top - 6)) || !on_band(shot.at(b.cx(), b.bottom + 5)))
            continue;
        out->inside = {b.left, b.top, b.right, b.bottom};
        out->outer = {b.left - 11, b.top - 11, b.right + 11, b.bottom + 11};
        return true;
    }
    return false;
}

bool panel_shown(const UserJourney &user, Panel *p = nullptr)
{
    Panel seen;
    const bool found = find_panel(user.shot(), &seen);
    if (p)
        *p = seen;
    return found;
}

bool dark(COLORREF c)
{
    return journey_dark(c);
}

using Ink = JourneyInk;

// The text as the table writes it: bold Arial of the given height, black on
// the panel's inside, cut to its inked rows and columns.
Ink rendered(const std::string &text, int height, int weight = 700)
{
    return journey_rendered_ink(text, height, weight, kInside);
}

// The panel's lines as drawn: the ink inside, cut into lines at the rows
// without ink, each cut to its inked columns. black: whether the darkest
// ink is black, the colour of the panel's text.
std::vector<Ink> panel_lines(const TestPixels &shot, const Panel &p, bool *black)
{
    const RECT &r = p.inside;
    // The inside's own outline lies just outside the fill found.
    auto inked_row = [&](int y) {
        for (int x = r.left + 1; x < r.right - 1; x++)
            if (dark(shot.at(x, y)))
                return true;
        return false;
    };
    *black = false;
    std::vector<Ink> lines;
    for (int y = r.top + 1; y < r.bottom - 1;) {
        if (!inked_row(y)) {
            y++;
            continue;
        }
        int end = y;
        while (end < r.bottom - 1 && inked_row(end))
            end++;
        int left = r.right, right = -1;
        for (int yy = y; yy < end; yy++)
            for (int x = r.left + 1; x < r.right - 1; x++)
                if (dark(shot.at(x, yy))) {
                    left = std::min(left, x), right = std::max(right, x);
                    *black = *black || shot.at(x, yy) == RGB(0, 0, 0);
                }
        Ink ink;
        ink.w = right - left + 1, ink.h = end - y;
        ink.on.resize((size_t)ink.w * ink.h);
        for (int yy = 0; yy < ink.h; yy++)
            for (int x = 0; x < ink.w; x++)
                ink.on[(size_t)yy * ink.w + x] = dark(shot.at(left + x, y + yy));
        lines.push_back(ink);
        y = end;
    }
    return lines;
}

// True when the line drawn is the text in one of the faces the panel
// writes in: the chat face, the list face of the wide client with the big
// deal, or the smaller ones a line too wide falls back to. A few pixels of
// the glyphs' edges may differ.
bool line_reads(const Ink &line, const std::string &text)
{
    const struct {
        int height, weight;
    } faces[] = {{TBL_TEXT_SIZE_2, 700},     {TBL_TEXT_SIZE_4, 700}, {TBL_TEXT_SIZE_2 * 9 / 10, 700},
                 {TBL_TEXT_SIZE_4 + 1, 700}, {TBL_TEXT_SIZE_3, 600}, {TBL_TEXT_SIZE_3, 700}};
    for (const auto &face : faces)
        if (journey_ink_matches(rendered(text, face.height, face.weight), line))
            return true;
    return false;
}

// The panel shows exactly these lines, in black.
testing::AssertionResult panel_reads(const UserJourney &user, const std::vector<std::string> &want)
{
    Panel p;
    std::vector<Ink> lines;
    bool black = false;
    bool read = UserJourney::wait_until(
        [&] {
            const TestPixels shot = user.shot();
            if (!find_panel(shot, &p))
                return false;
            lines = panel_lines(shot, p, &black);
            if (lines.size() != want.size() || !black)
                return false;
            for (size_t i = 0; i < want.size(); i++)
                if (!line_reads(lines[i], want[i]))
                    return false;
            return true;
        },
        10000);
    if (read)
        return testing::AssertionSuccess();
    std::string text;
    for (const std::string &s : want)
        text += "\"" + s + "\" ";
    testing::AssertionResult no = testing::AssertionFailure();
    no << "the panel does not read " << text << "in black: ";
    if (p.outer.right == 0)
        return no << "no panel";
    no << lines.size() << " lines (" << (black ? "black" : "not black") << ") of widths";
    for (const Ink &l : lines)
        no << " " << l.w << "x" << l.h;
    for (const std::string &s : want) {
        const Ink i = rendered(s, TBL_TEXT_SIZE_2);
        no << "; \"" << s << "\" is " << i.w << "x" << i.h;
    }
    return no;
}

// Which 10-pixel steps of the top band hold a white square, from the
// panel's left edge; the band is read along its middle row.
std::vector<bool> squares_on_top(const TestPixels &shot, const Panel &p)
{
    std::vector<bool> white;
    const int y = p.outer.top + 5;
    for (int x = p.outer.left + 15; x + 10 < p.outer.right - 10; x += 10)
        white.push_back(shot.at(x, y) == kSquare);
    return white;
}

// The squares step on at the pause's ticks: each step of the top band
// that held a square holds none after a tick, and the other way round.
testing::AssertionResult squares_move(const UserJourney &user)
{
    Panel p;
    if (!find_panel(user.shot(), &p))
        return testing::AssertionFailure() << "no panel";
    const std::vector<bool> first = squares_on_top(user.shot(), p);
    int squares = 0;
    for (bool w : first)
        squares += w;
    if (squares < 2 || squares * 2 + 2 < (int)first.size())
        return testing::AssertionFailure() << squares << " squares along " << first.size()
                                           << " steps of the top band, not every second step";
    std::vector<bool> next;
    if (!UserJourney::wait_until(
            [&] { return find_panel(user.shot(), &p) && (next = squares_on_top(user.shot(), p)) != first; }, 5000))
        return testing::AssertionFailure() << "the squares stand still";
    if (next.size() != first.size())
        return testing::AssertionFailure() << "the panel changed size";
    for (size_t i = 0; i < first.size(); i++)
        if (first[i] == next[i])
            return testing::AssertionFailure() << "the squares did not move by one step (step " << i << ")";
    return testing::AssertionSuccess();
}

// The first button of the colour on the board (the asking seat's balloon).
bool find_button(const UserJourney &user, COLORREF c, TestBox *button)
{
    const std::vector<TestBox> boxes = test_colour_boxes(user.shot(), c, 0, 20, 8);
    if (boxes.empty())
        return false;
    *button = boxes.front();
    return true;
}

testing::AssertionResult answer(UserJourney &user, COLORREF c, const char *what)
{
    TestBox button = {};
    if (!UserJourney::wait_until([&] { return find_button(user, c, &button); }, 10000))
        return testing::AssertionFailure() << "no " << what << " button in the asking seat's balloon";
    return user.click(user.main(), {button.cx(), button.cy()});
}

// A click on the felt at the left edge, off every control.
testing::AssertionResult click_felt(UserJourney &user)
{
    return user.click(user.main(), {3, 150});
}

testing::AssertionResult panel_gone(const UserJourney &user)
{
    if (UserJourney::wait_until([&] { return !panel_shown(user); }, 10000))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the panel stays";
}

// The server's steps: the message, a probe, its answer, then silence until
// the test's file for the next step.
std::string step(const std::string &messages, char id, const std::string &go)
{
    return "send " + messages + " " + probe(id) + "\n" + expect_answer(id) + "wait_file " + go + " 120000\n";
}

} // namespace

// Board 1's auction: North passes, East opens 1H; then East (Dave) asks to
// undo and the server's verdict accepts it, West (Erin) asks for a redeal
// and the server refuses it. Catches: a request that starts no pause or no
// panel ("Undo requested", "Redeal requested"), a panel whose squares stand
// still or do not step by one square, the wrong text or a text not black;
// answer buttons that send nothing or the wrong bytes (accept {13, 254},
// reject {17, 253}); a verdict that does not show ("Undo accepted",
// "Redeal refused"); a click on the table that leaves the pause and its
// panel up.
TEST(TablePanelJourney, TheOpponentsUndoAndRedealShowInThePanelAndAreAnswered)
{
    UserJourney user("table_panel");
    ASSERT_TRUE(user.installed());
    const std::string go_undo = fresh_go_file("panel_undo.go"), go_redeal = fresh_go_file("panel_redeal.go"),
                      go_end = fresh_go_file("panel_end.go");

    std::string script = "listen 0\n" + login_and_seat('1', 'B');
    script += "send " + t("||" + deal_record('3', kBoard1, "Board 1")) + " 0631 " + t("|mb|p|") + " " +
              t("|mb|1H|") + " " + probe('C') + "\nexpect 0631 20000\n" + expect_answer('C') +
              "wait_file panel_undo.go 120000\n";
    // East asks to undo his 1H; the user accepts; the server's verdict.
    script += "send 0d" + number(kDave) + " " + probe('U') + "\n" + expect_answer('U');
    script += "expect 0dfe00 120000\n";
    script += step("0dfe", 'V', "panel_redeal.go");
    // West asks for a redeal; the user refuses; the server's verdict.
    script += "send 11" + number(kErin) + " " + probe('W') + "\n" + expect_answer('W');
    script += "expect 11fd00 120000\n";
    script += step("11fd", 'X', "panel_end.go") + "close\n";
    WireServer server("table_panel");
    ASSERT_TRUE(server.start(script, 280));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(log_in_and_sit(user, server, '1', 'B'));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 30000)) << "the deal not handled";
    user.wait_settled(2000);
    Panel early;
    if (panel_shown(user, &early)) {
        user.save("unasked");
        ADD_FAILURE() << "a panel before anything was asked at " << early.outer.left << "," << early.outer.top << ".."
                      << early.outer.right << "," << early.outer.bottom;
    }

    // East's undo request: the pause, its panel, the balloon's buttons.
    write_file(go_undo, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'U'); }, 30000)) << "the undo request not handled";
    EXPECT_TRUE(panel_reads(user, {"Undo requested"}));
    EXPECT_TRUE(squares_move(user));
    user.wait_settled(500);
    EXPECT_TRUE(user.save("undo_requested"));
    ASSERT_TRUE(answer(user, kAccept, "Accept"));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "0dfe00"); }, 20000)) << "Accept did not send {13, 254}";
    EXPECT_FALSE(sent_hex(server, "0dfd00")) << "Accept sent a refusal";

    // The server accepts the undo: the panel says so until a click.
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'V'); }, 30000)) << "the verdict not handled";
    EXPECT_TRUE(panel_reads(user, {"Undo accepted"}));
    EXPECT_TRUE(user.save("undo_accepted"));
    ASSERT_TRUE(click_felt(user));
    EXPECT_TRUE(panel_gone(user));

    // West's redeal request, refused by the user, then by the server.
    write_file(go_redeal, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'W'); }, 30000)) << "the redeal request not handled";
    EXPECT_TRUE(panel_reads(user, {"Redeal requested"}));
    EXPECT_TRUE(user.save("redeal_requested"));
    ASSERT_TRUE(answer(user, kReject, "Reject"));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "11fd00"); }, 20000)) << "Reject did not send {17, 253}";
    EXPECT_FALSE(sent_hex(server, "11fe00")) << "Reject sent an acceptance";
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'X'); }, 30000)) << "the verdict not handled";
    EXPECT_TRUE(panel_reads(user, {"Redeal refused"}));
    EXPECT_TRUE(user.save("redeal_refused"));
    ASSERT_TRUE(click_felt(user));
    EXPECT_TRUE(panel_gone(user));

    write_file(go_end, "1");
    EXPECT_EQ("ok", server.result(60000));
}


// Board 1 to its first trick: 1S over East's 1H, West's 4H passed out, the
// user leads the ace of spades and wins the trick; then East (Dave), the
// declarer, claims ten of the twelve tricks left, the user accepts and the
// server's verdict accepts the claim. Catches: a trick end online that does
// not pause with the panel ("You won trick 1") or whose panel a click does
// not take away; a claim without the panel of its outcome ("Contract
// made."); an Accept that does not send {8, 254}; an accepted claim whose
// panel does not name the claimer, the tricks claimed, the outcome with
// its score (4H made by East, nobody vulnerable: +420) and that the board
// counts for the rating; the click that ends that pause not finishing the
// board ({8, 255}).
TEST(TablePanelJourney, ATrickEndAndAnAcceptedClaimShowInThePanel)
{
    int ns_tricks = 0;
    const std::vector<Step> steps = play_steps(kBoard1, kBoard1Play, 1, 2, &ns_tricks);
    ASSERT_EQ(52u, steps.size()) << "the fixed play breaks a rule";
    ASSERT_EQ(1, steps[0].seat) << "the user leads";

    UserJourney user("table_panel_claim");
    ASSERT_TRUE(user.installed());
    const std::string go_claim = fresh_go_file("panel_claim.go"), go_end = fresh_go_file("panel_claim_end.go");

    std::string script = "listen 0\n" + login_and_seat('1', 'B');
    script += "send " + t("||" + deal_record('3', kBoard1, "Board 1")) + " 0631 " + t("|mb|p|") + " " +
              t("|mb|1H|") + " " + probe('C') + "\nexpect 0631 20000\n";
    script += "expect " + std::string(kCall1S) + " 60000\n";
    script += "send " + t("|mb|1S|") + " " + t("|mb|4H|") + " " + t("|mb|p|") + " " + t("|mb|p|") + " " +
              probe('D') + "\n";
    script += "expect " + std::string(kCallPass) + " 60000\nsend " + t("|mb|p|") + "\n";
    script += play_script(steps, 0, 4);
    script += step("", 'P', "panel_claim.go");
    // East claims ten of the twelve tricks left (bytes: 8, claimed + 1,
    // the claimer, an empty remark).
    script += "send 080b" + number(kDave) + "00 " + probe('Q') + "\n" + expect_answer('Q');
    script += "expect 08fe00 120000\n";
    script += "send 08fe " + probe('R') + "\n" + expect_answer('R');
    script += "expect 08ff00 120000\n";
    script += "send 0f28" + t("4HE=,alice,erin,bob,dave,") + "00 0f282c" + t("0") + "00 " +
              t("||" + deal_record('4', kBoard1, "Board 2")) + " " + probe('S') + "\n" + expect_answer('S') +
              "wait_file panel_claim_end.go 120000\nclose\n";
    WireServer server("table_panel_claim");
    ASSERT_TRUE(server.start(script, 280));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(log_in_and_sit(user, server, '1', 'B'));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 30000)) << "the deal not handled";
    ASSERT_TRUE(bid_one_spade_then_pass(user, server, 'D'));
    ASSERT_TRUE(play_own_cards(user, server, {steps.begin(), steps.begin() + 4}, kBoard1[0], 2));

    // The fourth card of the trick: the pause and its panel.
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'P'); }, 30000)) << "the first trick not handled";
    EXPECT_TRUE(panel_reads(user, {"You won trick 1"}));
    EXPECT_TRUE(user.save("trick_end"));
    ASSERT_TRUE(click_felt(user));
    EXPECT_TRUE(panel_gone(user));

    // East's claim: the outcome in the panel, Accept in his balloon.
    write_file(go_claim, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'Q'); }, 30000)) << "the claim not handled";
    Panel p;
    EXPECT_TRUE(UserJourney::wait_until([&] { return panel_shown(user, &p); }, 10000)) << "no panel for the claim";
    bool black = false;
    const std::vector<Ink> lines = panel_lines(user.shot(), p, &black);
    bool outcome = false;
    for (const Ink &line : lines)
        outcome = outcome || line_reads(line, "Contract made.");
    EXPECT_TRUE(outcome) << "none of the panel's " << lines.size() << " lines is the claim's outcome";
    EXPECT_TRUE(user.save("claim_asked"));
    ASSERT_TRUE(answer(user, kAccept, "Accept"));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "08fe00"); }, 20000)) << "Accept did not send {8, 254}";

    // The server accepts the claim.
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'R'); }, 30000)) << "the verdict not handled";
    EXPECT_TRUE(panel_reads(user, {"dave's claim accepted", "10 tricks claimed", "Contract made.  +420",
                                   "This board counts for your rating"}));
    EXPECT_TRUE(user.save("claim_accepted"));
    ASSERT_TRUE(click_felt(user));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "08ff00"); }, 30000))
        << "the end of the claim's pause did not finish the board";
    EXPECT_TRUE(panel_gone(user));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'S'); }, 30000)) << "the board's result not handled";

    write_file(go_end, "1");
    EXPECT_EQ("ok", server.result(60000));
}
