// The analysis plug-in and the web card events in the real program: with
// our stand-in "df_main.dll" in the program folder, a user stepping through
// our sample deal asks the robot menu for the analysis and sees each card
// he can see marked good or bad; at Bob's table the cards deleted, used and
// saved on the service's web pages reach the card window and the server.
#include <winsock2.h>
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/tbl_commands.h"
#include "paint/paint_hands.h"
#include "tests/app/app_test_util.h"
#include "tests/journeys/lobby_journey_steps.h"
#include "tests/journeys/online_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

using namespace table_e2e;

const int kStepForward = 1064;
const COLORREF kPluginLogo = RGB(90, 60, 160); // the diamond of the plug-in's logo

// Blobs of colour c in the picture (4-connected): one per mark drawn.
int blobs(const TestPixels &p, COLORREF c)
{
    std::vector<char> seen((size_t)p.width() * p.height(), 0);
    int n = 0;
    for (int y = 0; y < p.height(); y++)
        for (int x = 0; x < p.width(); x++) {
            if (seen[(size_t)y * p.width() + x] || p.at(x, y) != c)
                continue;
            n++;
            std::vector<std::pair<int, int>> todo{{x, y}};
            seen[(size_t)y * p.width() + x] = 1;
            while (!todo.empty()) {
                auto [cx, cy] = todo.back();
                todo.pop_back();
                const int around[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                for (const auto &d : around) {
                    const int nx = cx + d[0], ny = cy + d[1];
                    if (nx < 0 || ny < 0 || nx >= p.width() || ny >= p.height())
                        continue;
                    char &mark = seen[(size_t)ny * p.width() + nx];
                    if (!mark && p.at(nx, ny) == c) {
                        mark = 1;
                        todo.push_back({nx, ny});
                    }
                }
            }
        }
    return n;
}

int all_of(const TestPixels &p, COLORREF c)
{
    return count_colour(p, RECT{0, 0, p.width(), p.height()}, c);
}

// The sample deal's hands (South, West, North, East) and the classes the
// stand-in documents: a card is good when neither opponent of its holder
// keeps a higher card of its suit. played: the cards gone, as "CJ".
std::pair<int, int> expected_classes(const std::set<std::string> &played)
{
    const char *hands[4] = {"SAK74HA5DKQJ3C862", "SQT8HKJ973D95CQT4", "SJ652HQ84DAT7CAK5", "S93HT62D8642CJ973"};
    const std::string ranks = "23456789TJQKA";
    int holder[5][15] = {};
    const std::string suits = "SHDC";
    for (int seat = 1; seat <= 4; seat++) {
        int suit = 0;
        for (const char *c = hands[seat - 1]; *c; c++) {
            if (suits.find(*c) != std::string::npos)
                suit = (int)suits.find(*c) + 1;
            else
                holder[suit][(int)ranks.find(*c) + 2] = seat;
        }
    }
    auto gone = [&](int suit, int rank) {
        return played.count(std::string{suits[suit - 1], ranks[rank - 2]}) > 0;
    };
    int good = 0, bad = 0;
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++) {
            if (gone(suit, rank))
                continue;
            bool beaten = false;
            for (int higher = rank + 1; higher <= 14; higher++)
                beaten = beaten || (!gone(suit, higher) && holder[suit][higher] % 2 != holder[suit][rank] % 2);
            (beaten ? bad : good)++;
        }
    return {good, bad};
}

// Our sample deal as board 1 of a team match (4S by North in both rooms,
// East leads the club jack): the match viewer's toolbar carries the
// robot-finish button, whose menu offers the analysis.
void write_match(const UserJourney &user)
{
    const std::string hands = "SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,S93HT62D8642CJ973";
    const std::string auction = "|sv|o|mb|1D|mb|p|mb|1S|mb|p|mb|2S|mb|p|mb|4S|mb|p|mb|p|mb|p|pg||\r\n";
    write_file(user.folder() / "analysis.lin",
               "vg|Analysis,Set 1,I,1,1,Lions,0,Tigers,0|\r\nrs|4SN=,4SN=|\r\n"
               "pn|ann,bea,cal,dot,eve,fay,gus,hal|pg||\r\n"
               "qx|o1|md|1" + hands + auction +
               "pc|CJ|pc|C2|pc|C4|pc|C5|pg||\r\npc|D8|pc|D3|pc|D5|pc|D7|pg||\r\n"
               "pc|HT|pc|H5|pc|H3|pc|H4|pg||\r\n"
               "qx|c1|md|1" + hands + auction);
}

// The robot menu's entries as the program logs them, and how many steps
// down the analysis entry (9) lies; 0 when it is not offered.
int analysis_entry(const UserJourney &user)
{
    const std::string log = user.debug_log(), mark = "Robot menu: ";
    const size_t at = log.rfind(mark);
    if (at == std::string::npos)
        return 0;
    const size_t from = at + mark.size();
    const std::string entries = log.substr(from, log.find_first_of("\r\n", from) - from);
    int downs = 0;
    size_t start = 0;
    while (start < entries.size()) {
        size_t end = entries.find(' ', start);
        if (end == std::string::npos)
            end = entries.size();
        const std::string entry = entries.substr(start, end - start);
        if (entry != "-")
            downs++;
        if (entry == "9")
            return downs;
        start = end + 1;
    }
    return 0;
}

// The analysis asked for from the robot menu of the toolbar's
// robot-finish button, as the user does with the mouse and the keys.
// The match opened from the command line and stepped forward with the
// toolbar's arrow until the analysis button is offered (the contract is
// known and the play is about to begin).
testing::AssertionResult open_at_the_play(UserJourney &user)
{
    if (!user.start("analysis.lin"))
        return testing::AssertionFailure() << "Corvane.exe did not start";
    if (!UserJourney::wait_until([&] { return user.caption().find("analysis.lin") != std::string::npos; }, 10000))
        return testing::AssertionFailure() << "the match did not open: " << user.caption();
    for (int clicks = 0;
         !UserJourney::wait_until([&] { return user.toolbar_enabled(CMD_ROBOT_FINISH); }, 1500) && clicks < 6;
         clicks++) {
        if (!UserJourney::wait_until([&] { return user.toolbar_enabled(kStepForward); }, 5000) ||
            !user.click_toolbar(kStepForward))
            return testing::AssertionFailure() << "the step forward is not offered";
        user.wait_settled(5000);
    }
    if (!user.toolbar_enabled(CMD_ROBOT_FINISH))
        return testing::AssertionFailure() << "the robot-finish button never offered";
    user.wait_settled(5000);
    return testing::AssertionSuccess();
}

testing::AssertionResult ask_for_analysis(UserJourney &user)
{
    if (!user.click_toolbar(CMD_ROBOT_FINISH))
        return testing::AssertionFailure() << "the robot-finish button could not be clicked";
    if (!lobby_steps::open_menu(user))
        return testing::AssertionFailure() << "no robot menu; windows: " << user.windows();
    user.wait_settled(2000);
    const int downs = analysis_entry(user);
    if (downs == 0) {
        user.key(VK_ESCAPE);
        return testing::AssertionFailure() << "the menu offers no analysis";
    }
    return lobby_steps::choose(user, downs);
}

int shown_count(const std::string &log)
{
    int n = 0;
    for (size_t at = log.find("Analysis classes shown"); at != std::string::npos;
         at = log.find("Analysis classes shown", at + 1))
        n++;
    return n;
}

} // namespace

// The stand-in shipped beside the program; the user opens a team match of
// our sample deal (4S by North, East leads the club jack), steps through
// the auction and asks for the analysis: every card is marked, the good
// ones green and the bad ones crimson, as many of each as the stand-in's
// rule gives, and the plug-in's logo stands at the foot of the table. A
// trick further the marks are gone (they were the last position's) until
// the user asks again, and then they follow the cards left. Catches: the
// plug-in not loaded from the program folder; the menu not offering the
// analysis; the deal or the played cards not handed over (wrong counts);
// the classes never shown after the plug-in's first "still working" answer
// (the retry timer); marks left standing after a card; marks on played
// cards; the logo over the marked hand.
TEST(AnalysisPluginJourney, ClassesOfTheCardsMarkedOnTheTable)
{
    UserJourney user("analysis_classes");
    ASSERT_TRUE(user.installed());
    ASSERT_TRUE(CopyFileA((bin_folder() + "\\df_main.dll").c_str(), (user.folder() / "df_main.dll").c_str(), FALSE))
        << "the stand-in plug-in is not built beside Corvane.exe";
    write_match(user);
    // Forward through the auction: the analysis is offered once the
    // contract is known and the play is about to begin.
    ASSERT_TRUE(open_at_the_play(user));
    const char *const trick1[] = {"CJ", "C2", "C4", "C5"};
    TestPixels before = user.shot();
    EXPECT_EQ(0, all_of(before, PAINT_CLASS_GOOD));
    EXPECT_EQ(0, all_of(before, PAINT_CLASS_BAD));
    EXPECT_EQ(0, all_of(before, kPluginLogo));

    ASSERT_TRUE(ask_for_analysis(user));
    ASSERT_TRUE(UserJourney::wait_until([&] { return shown_count(user.debug_log()) == 1; }, 10000))
        << "the classes were never shown";
    user.wait_settled(5000);
    TestPixels shown = user.shot();
    const std::pair<int, int> at_the_lead = expected_classes({});
    EXPECT_EQ(at_the_lead.first, blobs(shown, PAINT_CLASS_GOOD)) << "good marks";
    EXPECT_EQ(at_the_lead.second, blobs(shown, PAINT_CLASS_BAD)) << "bad marks";
    EXPECT_GT(all_of(shown, kPluginLogo), 1000) << "no plug-in logo";
    EXPECT_TRUE(user.save("classes"));

    // The first trick: the marks go with the position they were worked out for.
    ASSERT_TRUE(user.click_toolbar(kStepForward));
    user.wait_settled(5000);
    ASSERT_TRUE(UserJourney::wait_until([&] { return all_of(user.shot(), PAINT_CLASS_BAD) == 0; }, 5000))
        << "the last position's marks stay on the table";
    EXPECT_EQ(0, all_of(user.shot(), PAINT_CLASS_GOOD));
    EXPECT_TRUE(user.save("next_trick"));

    ASSERT_TRUE(ask_for_analysis(user));
    ASSERT_TRUE(UserJourney::wait_until([&] { return shown_count(user.debug_log()) == 2; }, 10000))
        << "the classes were not shown again";
    user.wait_settled(5000);
    shown = user.shot();
    const std::pair<int, int> after_trick1 = expected_classes({trick1, trick1 + 4});
    EXPECT_EQ(after_trick1.first, blobs(shown, PAINT_CLASS_GOOD)) << "good marks";
    EXPECT_EQ(after_trick1.second, blobs(shown, PAINT_CLASS_BAD)) << "bad marks";
    EXPECT_TRUE(user.save("classes_again"));
    EXPECT_EQ(0u, user.close());
}

// Without the plug-in the program starts as ever: no box, and the match's
// toolbar has no robot-finish button, in the play too. Catches: an error
// box for a missing plug-in, the button (and with it the analysis) offered
// with nothing to run it.
TEST(AnalysisPluginJourney, WithoutThePluginNothingIsOffered)
{
    UserJourney user("analysis_absent");
    ASSERT_TRUE(user.installed());
    write_match(user);
    ASSERT_NE(nullptr, user.start("analysis.lin"));
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.caption().find("analysis.lin") != std::string::npos; }, 10000))
        << user.caption();
    EXPECT_EQ(nullptr, user.wait_window("#32770", nullptr, 2000)) << user.windows();
    for (int i = 0; i < 3; i++) {
        ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kStepForward); }, 5000));
        ASSERT_TRUE(user.click_toolbar(kStepForward));
        user.wait_settled(5000);
    }
    HWND bar = user.toolbar_with(kStepForward);
    ASSERT_NE(nullptr, bar);
    const LRESULT state = SendMessageA(bar, TB_GETSTATE, CMD_ROBOT_FINISH, 0);
    EXPECT_TRUE(state == -1 || (state & TBSTATE_HIDDEN)) << "the plug-in's button is shown without it";
    EXPECT_TRUE(user.save("no_plugin"));
    EXPECT_EQ(0u, user.close());
}

namespace {

std::string web_event(const std::string &text)
{
    return "0f761701" + t(text) + "00";
}

} // namespace

// South at Bob's table: the server has sent North-South's card, which the
// user looks at in the card window ("Ours"). Erin (an opponent) deletes a
// card on the web: nothing changes. Bob, the partner, deletes his: the
// window's card empties and the client tells the server the North-South
// card is gone. A card used and one saved on the web pages are reported
// back. Catches: a card dropped for an opponent's deletion; the partner's
// name not matched regardless of case; the card left in the window; the
// wrong side letter; the report's fields in the wrong order.
TEST(AnalysisPluginJourney, WebCardEventsAtTheTable)
{
    UserJourney user("web_card");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("web_card.go"), partner = fresh_go_file("web_card_partner.go"),
                      done = fresh_go_file("web_card_done.go");
    std::string script = "listen 0\n" + login_and_seat('1', 'B');
    script += "send 160100 " + t("^APPROACH=Acol\r\n^1NTMIN=12\r\n") + "00 160000 " + probe('E') + "\n" +
              expect_answer('E');
    script += "wait_file web_card.go 120000\n";
    script += "send " + web_event("wc_convcard_deleted\tErin's card|erin|101") + " " + probe('F') + "\n" +
              expect_answer('F') + "wait_file web_card_partner.go 120000\n";
    script += "send " + web_event("wc_convcard_deleted\tBob's card|BOB|102") + "\n";
    script += "expect 0f7a0d034e00 30000\n";
    script += "send " + web_event("wc_convcard_used\tPrecision|bob|103") + "\n";
    script += "expect " + hex_text(std::string("\x0f" "z\x16\x03" "103\tPrecision\tbob")) + "00 30000\n";
    script += "send " + web_event("wc_convcard_saved\tMy card|alice|104|extra") + "\n";
    script += "expect " + hex_text(std::string("\x0f" "z\x16\x03" "104\tMy card\talice")) + "00 30000\n";
    script += "wait_file web_card_done.go 120000\nclose\n";
    WireServer server("web_card");
    ASSERT_TRUE(server.start(script, 290));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(online_steps::log_in_and_sit(user, server, '1', 'B'));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'E'); }, 30000)) << "the card block not handled";
    user.wait_settled(2000);

    ASSERT_TRUE(user.click_toolbar(CMD_CONVENTION_CARD));
    HWND window = user.wait_window("#32770", "convention card", 20000);
    ASSERT_NE(nullptr, window) << "no card window; windows: " << user.windows();
    HWND ours = dialog_control(window, 1187, nullptr, nullptr);
    ASSERT_NE(nullptr, ours);
    ASSERT_TRUE(UserJourney::wait_until([&] { return (bool)user.click_control(ours); }, 10000));
    EXPECT_TRUE(UserJourney::wait_until(
        [&] { return journey_window_text(window) == "Our convention card"; }, 10000))
        << journey_window_text(window);
    HWND approach = GetDlgItem(window, 1182);
    EXPECT_TRUE(UserJourney::wait_until([&] { return journey_window_text(approach) == "Acol"; }, 10000))
        << journey_window_text(approach);
    EXPECT_EQ("12", journey_window_text(GetDlgItem(window, 1183)));
    EXPECT_TRUE(user.save("card_in_use"));

    write_file(go, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'F'); }, 30000)) << "the opponent's event not handled";
    EXPECT_EQ("Acol", journey_window_text(approach)) << "an opponent's deletion dropped the card";
    EXPECT_FALSE(sent_hex(server, "0f7a0d03")) << "a card drop sent for an opponent's deletion";
    write_file(partner, "1");

    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "0f7a0d034e00"); }, 30000))
        << "the partner's deletion not reported; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    EXPECT_TRUE(UserJourney::wait_until([&] { return journey_window_text(approach).empty(); }, 10000))
        << "the deleted card stays in the window: " << journey_window_text(approach);
    EXPECT_EQ("", journey_window_text(GetDlgItem(window, 1183))) << "the deleted card's 1NT range stays";
    user.wait_settled(2000);
    EXPECT_TRUE(user.save("card_deleted"));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "0f7a1603313034"); }, 30000))
        << "the saved card not reported; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
    write_file(done, "1");
    EXPECT_EQ("ok", server.result(60000));
    EXPECT_EQ(0u, user.close());
}

// The plug-in gives up on the play: our stand-in, told by "df_main.ini"
// beside it to refuse every card, answers the first card of the play with
// an error. The user asks for the analysis at the lead and sees the marks;
// the next step plays the first trick and the program shows the plug-in's
// answer in a box captioned with the refused command ("newcardxxCJn1",
// East's club jack in trick 1); once it is answered the marks are gone
// and stay gone a trick further, with no box (analysis is off, no card is
// told), and the robot menu still offers the analysis to start again.
// Catches: the error answer taken for success (marks left, or the stale
// classes repainted); the box's caption or text not the plug-in's; a box
// for every card of the trick; analysis left on after the error (a box
// again at the next trick); the menu entry lost after the error.
TEST(AnalysisPluginJourney, ErrorAnswerTurnsAnalysisOff)
{
    UserJourney user("analysis_error");
    ASSERT_TRUE(user.installed());
    ASSERT_TRUE(CopyFileA((bin_folder() + "\\df_main.dll").c_str(), (user.folder() / "df_main.dll").c_str(), FALSE))
        << "the stand-in plug-in is not built beside Corvane.exe";
    write_file(user.folder() / "df_main.ini", "error=newcardxx\r\n");
    write_match(user);
    ASSERT_TRUE(open_at_the_play(user));

    ASSERT_TRUE(ask_for_analysis(user));
    ASSERT_TRUE(UserJourney::wait_until([&] { return shown_count(user.debug_log()) == 1; }, 10000))
        << "the classes were never shown";
    user.wait_settled(5000);
    EXPECT_EQ(expected_classes({}).second, blobs(user.shot(), PAINT_CLASS_BAD)) << "bad marks at the lead";

    ASSERT_TRUE(user.click_toolbar(kStepForward));
    HWND box = user.wait_window("#32770", "newcardxxCJn1", 20000);
    ASSERT_NE(nullptr, box) << "no box for the refused card; windows: " << user.windows();
    EXPECT_EQ("error: the analysis cannot go on (newcardxx refused)", journey_box_text(box));
    EXPECT_TRUE(user.save("error_box"));
    // The box is in front with its OK button as the default: the user
    // presses Enter. (The box has no owner, and hit-testing from another
    // process here finds the table under it, so a click cannot be aimed.)
    ASSERT_TRUE(UserJourney::wait_until([&] { return GetForegroundWindow() == box; }, 5000))
        << "the box is not in front; windows: " << user.windows();
    HWND ok = dialog_control(box, IDOK, nullptr, nullptr);
    ASSERT_NE(nullptr, ok);
    EXPECT_TRUE(IsWindowVisible(ok) && IsWindowEnabled(ok));
    for (int attempt = 0; attempt < 3 && IsWindow(box) && IsWindowVisible(box); attempt++) {
        user.key(VK_RETURN);
        UserJourney::wait_until([&] { return !IsWindow(box) || !IsWindowVisible(box); }, 5000);
    }
    ASSERT_FALSE(IsWindow(box) && IsWindowVisible(box)) << "the box stays up";
    EXPECT_EQ(nullptr, user.wait_window("#32770", "newcardxx", 2000)) << "a second box: " << user.windows();
    user.wait_settled(5000);
    TestPixels off = user.shot();
    EXPECT_EQ(0, all_of(off, PAINT_CLASS_GOOD)) << "marks stay after the error";
    EXPECT_EQ(0, all_of(off, PAINT_CLASS_BAD)) << "marks stay after the error";
    EXPECT_TRUE(user.save("analysis_off"));

    // A trick further: analysis is off, so no card is told and no box comes.
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kStepForward); }, 5000));
    ASSERT_TRUE(user.click_toolbar(kStepForward));
    EXPECT_EQ(nullptr, user.wait_window("#32770", "newcardxx", 3000)) << "analysis still on: " << user.windows();
    user.wait_settled(5000);
    EXPECT_EQ(0, all_of(user.shot(), PAINT_CLASS_BAD));
    EXPECT_EQ(1, shown_count(user.debug_log())) << "classes shown again without being asked for";

    // The menu still offers the analysis, to be started again.
    ASSERT_TRUE(user.click_toolbar(CMD_ROBOT_FINISH));
    ASSERT_TRUE(lobby_steps::open_menu(user)) << "no robot menu; windows: " << user.windows();
    user.wait_settled(2000);
    EXPECT_GT(analysis_entry(user), 0) << "the analysis is no longer offered";
    user.key(VK_ESCAPE);
    user.wait_settled(2000);
    EXPECT_EQ(0u, user.close());
}
