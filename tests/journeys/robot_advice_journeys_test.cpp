// A user with a robot partner asks the bidding box what his calls would
// show, in the real program against the scripted server: at a table whose
// North is a robot, the practice robot beside Corvane.exe is asked about
// every call the user could make, and the box draws the meaning of the call
// under the mouse; a call made without a typed explanation takes it along.
#include <winsock2.h>
#include <windows.h>

#include <commctrl.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "core/tbl_commands.h"
#include "tests/app/app_test_util.h"
#include "tests/journeys/lobby_journey_steps.h"
#include "tests/journeys/online_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_play.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"

namespace {

using namespace table_e2e;

// The explanation box's grey inside, under its header strip.
const COLORREF kBoxGrey = RGB(224, 224, 224);
// The practice robot's meaning of the dealer's 1C.
const char kOneClubMeaning[] = "11-21 HCP, 3+ clubs";

// The login and the lobby of Bob's table and Fred's, as the other table
// journeys have them, with Bob's seat, North, held by the robot "~~R2":
// the user watches Fred's table and leaves it for the room's table list
// (probes lobby, lobby + 1, lobby + 2 answered after each step).
std::string login_to_robot_table(char lobby)
{
    std::string load = "send 01" + number(kMe);
    const char *names[] = {"~~R2", "erin", "dave", "carol", "fred", "gina", "hank", "ivy"};
    for (int i = 0; i < 8; i++)
        load += " " + user(3, kBob + i, names[i]);
    load += " 0901" + table_number(kBob) + "0101 0901" + table_number(kFred) + "0101";
    for (int u : {kErin, kDave, kCarol})
        load += " 0903" + table_number(kBob) + table_number(u);
    for (int u : {kGina, kHank, kIvy})
        load += " 0903" + table_number(kFred) + table_number(u);
    load += " 1f01\n";
    const std::string seats = "send " + sit(kBob, 3, kBob) + " " + sit(kErin, 2, kBob) + " " +
                              sit(kDave, 4, kBob) + " " + sit(kFred, 1, kFred) + " " + sit(kGina, 2, kFred) +
                              " " + sit(kHank, 3, kFred) + " " + sit(kIvy, 4, kFred) + " " + probe(lobby) + "\n";
    const std::string to_list = "send 0903" + table_number(kFred) + table_number(kMe) + " " +
                                probe((char)(lobby + 1)) + "\nsend 0904" + table_number(kFred) +
                                table_number(kMe) + " " + probe((char)(lobby + 2)) + "\n";
    return "accept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load +
           "expect 0f7a0800 20000\nexpect 190100 20000\n" + seats + to_list;
}

// The explanation box on the main window: 250 pixels wide, 5 from the top,
// at the left or the right edge; its grey pixels under the header strip (0
// when no box is drawn).
int meaning_pixels(const UserJourney &user)
{
    const TestPixels p = user.shot();
    for (int left : {5, p.width() - 255}) {
        const int y = 5 + 25;
        if (left < 0 || p.at(left + 244, y) != kBoxGrey || p.at(left + 247, y) != kBoxGrey)
            continue;
        return count_colour(p, RECT{left, y, left + 250, std::min(p.height(), y + 60)}, kBoxGrey);
    }
    return 0;
}

bool meaning_shown(UserJourney &user, const TestBox &cell)
{
    return UserJourney::wait_until(
        [&] {
            // The pointer rests on the cell; a meaning that arrives later is
            // drawn with the next repaint.
            user.hover(user.main(), {cell.cx(), cell.cy()});
            return meaning_pixels(user) > 400;
        },
        30000);
}

} // namespace

// The user takes South at a table whose North is a robot; South deals.
// When the bidding box opens, the robot is asked about the calls; the
// pointer on Pass shows the pass's meaning in the explanation box,
// off any cell it shows none, and after a click on level 1 the pointer on
// clubs shows 1C's. A click on clubs sends 1C with the robot's meaning as
// its explanation. Catches: no look-up started for a robot partner, the
// robot's answers not read into the meanings, a meaning not drawn or drawn
// off the box's call, the call sent without the meaning.
// The screenshots show the box with the pass's and with 1C's meaning.
TEST(RobotAdviceJourney, TheBiddingBoxShowsTheRobotsMeaningsOfTheCalls)
{
    UserJourney user("robot_meanings");
    ASSERT_TRUE(user.installed());
    const char *hands[4] = {"SA82HK94DQ73CAJ65", "SKQ73H852DJ82CKT2", "SJ95HAQJ3DA96C874", "ST64HT76DKT54CQ93"};
    const std::string deal = std::string("pn|alice,erin,~~R2,dave|st||md|1") + hands[0] + "," + hands[1] + "," +
                             hands[2] + "," + hands[3] + "|rh||ah|Board 1|sv|o|";
    std::string script = "listen 0\n" + login_to_robot_table('L');
    script += "expect 0903" + number(kBob) + "00 120000\nexpect 050100 20000\nsend 0903" + table_number(kBob) +
              table_number(kMe) + " " + sit(kMe, 1, kBob) + " " + probe('S') + "\nexpect 0600 20000\n";
    script += "send " + t("||" + deal) + " 0631 " + probe('D') + "\nexpect 0631 20000\n" + expect_answer('D');
    script += "expect_start 07010205" + hex_text(kOneClubMeaning) + " 120000\nsleep 500\nclose\n";
    WireServer server("robot_meanings");
    ASSERT_TRUE(server.start(script, 290));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(online_steps::log_in_and_sit(user, server, 'L', 'S'));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'D'); }, 120000)) << server.result(1000);

    BiddingBoxCells box;
    ASSERT_TRUE(UserJourney::wait_until([&] { return (box = shown_bidding_box(user)).levels.size() == 7; }, 30000))
        << "the bidding box did not open for the dealer";
    user.wait_settled(5000);
    box = shown_bidding_box(user);
    ASSERT_FALSE(box.pass.empty());
    ASSERT_EQ(7u, box.levels.size());

    if (!meaning_shown(user, box.pass[0])) {
        user.save("no_pass_meaning");
        FAIL() << "no meaning drawn for the pass; log: " << user.debug_log().substr(0, 3000);
    }
    EXPECT_TRUE(user.save("pass_meaning"));
    // Off the box's cells no meaning is drawn.
    ASSERT_TRUE(user.hover(user.main(), {3, 150}));
    EXPECT_TRUE(UserJourney::wait_until([&] { return meaning_pixels(user) == 0; }, 10000))
        << "a meaning drawn with no call under the mouse";

    ASSERT_TRUE(online_steps::press(user, box.levels[0]));
    ASSERT_TRUE(UserJourney::wait_until([&] { return (box = shown_bidding_box(user)).strains.size() == 5; }, 20000))
        << "the strains of level 1 not offered";
    user.wait_settled(5000);
    box = shown_bidding_box(user);
    ASSERT_EQ(5u, box.strains.size());
    if (!meaning_shown(user, box.strains.front())) {
        user.save("no_club_meaning");
        FAIL() << "no meaning drawn for 1C";
    }
    EXPECT_TRUE(user.save("one_club_meaning"));

    ASSERT_TRUE(online_steps::press(user, box.strains.front()));
    EXPECT_EQ("ok", server.result(120000)) << "1C not sent with the meaning \"" << kOneClubMeaning
                                           << "\"; the client sent: " << lobby_steps::describe(lobby_steps::messages(server));
}

namespace {

enum {
    OPPS_BIDDING = 8, OPPS_PROGRAMMED = 1368, OPPS_CLEAR = 4, OPPS_OPENING = 1369, OPPS_WEST = 1379,
};

// A line of a list box clicked where the list shows it (the list's own
// line height and first shown line: a line's rectangle cannot be asked of
// another process's list).
testing::AssertionResult click_line(UserJourney &user, HWND list, int line)
{
    const int height = (int)SendMessageA(list, LB_GETITEMHEIGHT, 0, 0);
    const int top = (int)SendMessageA(list, LB_GETTOPINDEX, 0, 0);
    RECT r;
    GetClientRect(list, &r);
    if (height <= 0 || line < top || (line - top + 1) * height > r.bottom)
        return testing::AssertionFailure() << "line " << line << " not shown";
    return user.click(list, {r.right / 2, (line - top) * height + height / 2});
}

} // namespace

// The host of a new partnership-bidding table programs the opponents: in
// the opponents'-bidding dialog he chooses programmed calls, clears the
// lists, unmarks Pass and marks one spade among the openings, and wants
// West to deal. When the server starts the deal, the host's program deals
// it with West as dealer and West's opening one spade in the deal record
// it sends. Catches: the programmed opening not made (a pass, or no call),
// the opening worked out for the wrong seat or position, the call's level
// or strain letter wrong in the record.
TEST(RobotAdviceJourney, TheProgrammedWestOpensTheMarkedBid)
{
    UserJourney user("programmed_opening");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("programmed_opening.go");
    const std::string create = lobby_steps::bytes({9, 1, 100, 0});
    std::string script = "listen 0\n" + lobby_steps::login_to_play_page();
    script += "expect " + lobby_steps::hex_of_text(create) + " 300000\nexpect_start 10 20000\n";
    script += "send 0901" + table_number(kMe) + "6501 0903" + table_number(kMe) + table_number(kMe) + " " +
              sit(kMe, 1, kMe) + " 10" + table_number(kMe) + "650102010b0101010100 " + probe('T') + "\n" +
              expect_answer('T');
    script += "send 0631 " + probe('D') + "\n" + expect_answer('D') + "wait_file programmed_opening.go 120000\nclose\n";
    WireServer server("programmed_opening");
    ASSERT_TRUE(server.start(script, 280));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(lobby_steps::go_to_list(user, server, 2, "Partnership Bidding"));

    HWND dialog = lobby_steps::start_a_table(user, "New Table options - You will be host");
    ASSERT_NE(nullptr, dialog);
    ASSERT_TRUE(lobby_steps::press(user, dialog, OPPS_BIDDING));
    HWND opps = lobby_steps::owned_dialog(user, dialog, 20000);
    ASSERT_NE(nullptr, opps) << "no opponents' bidding dialog; windows: " << user.windows();
    ASSERT_TRUE(lobby_steps::set_box(user, opps, OPPS_PROGRAMMED, true));
    ASSERT_TRUE(lobby_steps::press(user, opps, OPPS_CLEAR));
    HWND openings = GetDlgItem(opps, OPPS_OPENING);
    ASSERT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(openings) != 0; }, 5000));
    ASSERT_TRUE(click_line(user, openings, 0)); // Pass off
    ASSERT_TRUE(click_line(user, openings, 4)); // one spade on
    ASSERT_TRUE(UserJourney::wait_until(
        [&] {
            return SendMessageA(openings, LB_GETSELCOUNT, 0, 0) == 1 && SendMessageA(openings, LB_GETSEL, 4, 0) > 0;
        },
        5000))
        << "one spade alone not marked among the openings";
    ASSERT_TRUE(lobby_steps::set_box(user, opps, OPPS_WEST, true));
    EXPECT_TRUE(user.save("opponents"));
    ASSERT_TRUE(lobby_steps::press(user, opps, IDOK, true));
    ASSERT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(dialog) != 0; }, 10000));
    ASSERT_TRUE(lobby_steps::press(user, dialog, IDOK, true));

    // The deal record the host's program sends: {15, 3, "||", text}.
    std::string record;
    const bool dealt = pump_until(
        [&] {
            for (const std::string &m : lobby_steps::messages(server))
                if (m.size() > 4 && m[0] == 15 && m[1] == 3)
                    record = m;
            return !record.empty();
        },
        120000);
    if (!dealt) {
        user.save("not_dealt");
        FAIL() << "no deal record sent; the client sent: " << lobby_steps::describe(lobby_steps::messages(server))
               << "; the server: " << server.result(1000);
    }
    EXPECT_NE(std::string::npos, record.find("md|2")) << "West does not deal: " << record;
    EXPECT_NE(std::string::npos, record.find("mb|1S|")) << "West's 1S not in the record: " << record;
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("west_opened"));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

namespace {

const COLORREF kRatingGreen = RGB(64, 255, 64), kRatingRed = RGB(255, 64, 64);

// The host cell of the table whose South seat is free in the room's list:
// left of the seat columns, clear of the host's name at the cell's left.
bool table_with_free_seat(const UserJourney &user, POINT *at)
{
    const std::vector<TestBox> free = test_colour_boxes(user.shot(), kFreeSeatColour, 0, 30, 10);
    if (free.empty())
        return false;
    TestBox seat = free[0];
    for (const TestBox &b : free)
        if (b.left < seat.left)
            seat = b;
    const int x = seat.left - (seat.right - seat.left) - 8;
    if (x < 0)
        return false;
    *at = {x, seat.cy()};
    return true;
}

// Where the table drew ratings: the box around every pixel of the two
// rating colours above the toolbar, and how many there are.
struct Ratings {
    RECT box = {0, 0, 0, 0};
    int pixels = 0;
};
Ratings drawn_ratings(const UserJourney &user)
{
    const TestPixels p = user.shot();
    Ratings r;
    r.box = {p.width(), p.height(), -1, -1};
    const int bottom = std::min(p.height(), user.toolbar_top());
    for (int y = 0; y < bottom; y++)
        for (int x = 0; x < p.width(); x++) {
            const COLORREF c = p.at(x, y);
            if (c != kRatingGreen && c != kRatingRed)
                continue;
            r.pixels++;
            r.box.left = std::min<LONG>(r.box.left, x);
            r.box.top = std::min<LONG>(r.box.top, y);
            r.box.right = std::max<LONG>(r.box.right, x + 1);
            r.box.bottom = std::max<LONG>(r.box.bottom, y + 1);
        }
    return r;
}

// How many entries down the robot menu (as the program logs it) the
// choice lies; 0 when the menu does not offer it.
int robot_menu_entry(const UserJourney &user, int choice)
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
        if (entry == std::to_string(choice))
            return downs;
        start = end + 1;
    }
    return 0;
}

// The robot button's menu (offline the robot-finish button carries it),
// and in it the entry of the choice.
testing::AssertionResult choose_in_robot_menu(UserJourney &user, int choice, int button = CMD_ROBOT)
{
    if (!user.click_toolbar(button))
        return testing::AssertionFailure() << "the robot button could not be clicked";
    if (!lobby_steps::open_menu(user))
        return testing::AssertionFailure() << "no robot menu; windows: " << user.windows();
    user.wait_settled(2000);
    const int downs = robot_menu_entry(user, choice);
    if (downs == 0) {
        user.key(VK_ESCAPE);
        return testing::AssertionFailure() << "the robot menu does not offer " << choice;
    }
    return lobby_steps::choose(user, downs);
}

// The options sheet's "At the table" page (the third), reached as a user
// does: a click on the tab strip, then the arrow keys.
testing::AssertionResult go_to_table_page(UserJourney &user, HWND sheet)
{
    const int page = 2;
    auto current = [&] {
        HWND shown = (HWND)SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0);
        return (int)SendMessageA(sheet, PSM_HWNDTOINDEX, (WPARAM)shown, 0);
    };
    HWND tabs = (HWND)SendMessageA(sheet, PSM_GETTABCONTROL, 0, 0);
    if (!tabs)
        return testing::AssertionFailure() << "no tab strip";
    if (current() != page) {
        testing::AssertionResult ok = user.click(tabs, {6, 6});
        if (!ok)
            return ok;
    }
    for (int step = 0; step < 18 && current() != page; ++step) {
        const int now = current();
        testing::AssertionResult ok = user.key(now < page ? VK_RIGHT : VK_LEFT);
        if (!ok)
            return ok;
        UserJourney::wait_until([&] { return current() != now; }, 3000);
    }
    if (current() != page)
        return testing::AssertionFailure() << "the table page not reached";
    return testing::AssertionSuccess();
}

// The watcher's view chosen in the options: "Kibitz East" applied, then
// "Show all hands", and OK. East's hand alone, then every hand again, face
// up.
testing::AssertionResult show_all_hands(UserJourney &user)
{
    enum { KIBITZ_EAST = 1267, SHOW_ALL_HANDS = 1269, APPLY = 0x3021 };
    if (!user.click_toolbar(CMD_OPTIONS))
        return testing::AssertionFailure() << "the options button could not be clicked";
    HWND sheet = user.wait_window("#32770", "Options", 20000);
    if (!sheet)
        return testing::AssertionFailure() << "no options sheet; windows: " << user.windows();
    testing::AssertionResult ok = go_to_table_page(user, sheet);
    if (!ok)
        return ok;
    HWND page = (HWND)SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0);
    for (int id : {KIBITZ_EAST, SHOW_ALL_HANDS}) {
        HWND radio = GetDlgItem(page, id);
        if (!radio || !(ok = user.click_control(radio)))
            return testing::AssertionFailure() << "no radio button " << id;
        if (!UserJourney::wait_until([&] { return SendMessageA(radio, BM_GETCHECK, 0, 0) == BST_CHECKED; }, 3000))
            return testing::AssertionFailure() << "radio button " << id << " not checked";
        HWND apply = dialog_control(sheet, APPLY, nullptr, nullptr);
        if (!apply || !(ok = user.click_control(apply)))
            return testing::AssertionFailure() << "no Apply button";
        user.wait_settled(2000);
    }
    HWND okay = dialog_control(sheet, IDOK, nullptr, nullptr);
    if (!okay || !(ok = user.click_control(okay)))
        return testing::AssertionFailure() << "no OK button";
    if (!UserJourney::wait_until([&] { return !IsWindow(sheet); }, 10000))
        return testing::AssertionFailure() << "the options sheet stays";
    return testing::AssertionSuccess();
}

} // namespace

// The user watches Bob's table and chooses in the options to see all four
// hands; North plays 4S and East is to lead. He asks the robot menu for the robot's
// advice: the practice robot rates East's thirteen cards, and a box with
// the rating stands on each of East's cards and nowhere else. East leads
// the club jack: the ratings move to the dummy's (South's) clubs, the only
// cards it may play, and leave East's hand. The user stops the advice from
// the same menu and every rating vanishes. Catches: the menu's advice
// entry starting no run (or the run not reading the robot's ratings), the
// ratings drawn on cards that may not be played or on the wrong hand, the
// ratings not following the play, the ratings left on the table when the
// advice is stopped. The screenshots show the ratings at the lead and on
// the dummy's clubs.
TEST(RobotAdviceJourney, TheRobotRatesTheCardsOfTheHandOnTurn)
{
    UserJourney user("robot_play_advice");
    ASSERT_TRUE(user.installed());
    const std::string view = fresh_go_file("robot_play_advice_view.go");
    const std::string lead = fresh_go_file("robot_play_advice_lead.go");
    const std::string done = fresh_go_file("robot_play_advice_end.go");
    const char *hands = "SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,S93HT62D8642CJ973";
    const std::string deal = std::string("pn|carol,erin,bob,dave|st||md|1") + hands +
                             "|rh||ah|Board 1|sv|o|mb|1D|mb|p|mb|1S|mb|p|mb|2S|mb|p|mb|4S|mb|p|mb|p|mb|p|";
    std::string script = "listen 0\n" + login_to_lobby('1');
    script += "expect 0903" + number(kBob) + "00 120000\n";
    script += "send 0903" + table_number(kBob) + table_number(kMe) + " " + sit(kCarol, 1, kBob) + " " +
              probe('J') + "\n" + expect_answer('J') + "wait_file robot_play_advice_view.go 240000\nsend " +
              t("||" + deal) + " " + probe('W') + "\n" + expect_answer('W');
    script += "wait_file robot_play_advice_lead.go 240000\nsend " + t("|pc|CJ|") + " " + probe('L') + "\n" +
              expect_answer('L') + "wait_file robot_play_advice_end.go 240000\nclose\n";
    WireServer server("robot_play_advice");
    ASSERT_TRUE(server.start(script, 600));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 120000)) << "the lobby steps not handled";
    ASSERT_NE(nullptr, user.refresh_main(10000));

    POINT bob = {};
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.wait_settled(2000) && table_with_free_seat(user, &bob); },
                                        20000))
        << "no table list with Bob's table";
    ASSERT_TRUE(user.click(user.main(), bob));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'J'); }, 120000)) << "not at Bob's table";
    user.wait_settled(3000);
    ASSERT_TRUE(show_all_hands(user));
    write_file(view, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'W'); }, 120000)) << "the deal at Bob's table not handled";
    user.wait_settled(3000);
    EXPECT_EQ(0, drawn_ratings(user).pixels) << "ratings before the advice was asked for";

    ASSERT_TRUE(choose_in_robot_menu(user, 3));
    Ratings at_lead;
    if (!UserJourney::wait_until([&] { return (at_lead = drawn_ratings(user)).pixels > 0; }, 60000)) {
        user.save("no_ratings");
        FAIL() << "no ratings drawn; log: " << user.debug_log().substr(0, 4000);
    }
    user.wait_settled(3000);
    at_lead = drawn_ratings(user);
    EXPECT_TRUE(user.save("ratings_at_the_lead"));
    const int width = user.shot().width();
    EXPECT_GT(at_lead.box.left, width / 2) << "ratings off East's hand (East is to lead)";

    // East leads the club jack: the dummy, South, may play only its clubs.
    write_file(lead, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'L'); }, 120000)) << "the lead not handled";
    Ratings dummy;
    ASSERT_TRUE(UserJourney::wait_until(
        [&] {
            dummy = drawn_ratings(user);
            // South's hand lies below East's and left of it.
            return dummy.pixels > 0 && dummy.box.top > at_lead.box.bottom && dummy.box.right <= at_lead.box.left;
        },
        60000))
        << "the ratings did not move to the dummy's cards" << (user.save("ratings_stayed") ? "" : "");
    user.wait_settled(3000);
    dummy = drawn_ratings(user);
    EXPECT_TRUE(user.save("ratings_on_the_dummy"));
    // Three clubs of thirteen cards: the rated strip is a few card steps
    // wide, not a whole hand's as East's was.
    EXPECT_LT(3 * (dummy.box.right - dummy.box.left), at_lead.box.right - at_lead.box.left)
        << "cards rated that the dummy may not play";

    ASSERT_TRUE(choose_in_robot_menu(user, 4));
    EXPECT_TRUE(UserJourney::wait_until([&] { return drawn_ratings(user).pixels == 0; }, 20000))
        << "ratings left on the table after the advice was stopped";
    EXPECT_TRUE(user.save("advice_stopped"));
    write_file(done, "1");
    EXPECT_EQ("ok", server.result(120000));
    EXPECT_EQ(0u, user.close());
}

namespace {

// Our deal for the offline advice, 1NT by North with East to lead. East
// holds seven top spades (AKQJT98, North and South have none) and six small
// hearts; North-South hold every other card above East-West's. A spade
// lead runs seven spade tricks: declarer takes the other six, one down. Any
// heart lets North-South win and take all thirteen. After a heart South,
// with JT98, must follow: each heart leaves North-South all thirteen.
void write_advice_deal(const UserJourney &user)
{
    const std::string hands = "SHJT98D9876C98765,S765432HD5432C432,SHAKQDAKQJTCAKQJT,SAKQJT98H765432DC";
    // "pf|y|": the user plays the cards himself once the auction is over.
    const std::string auction = "|sv|o|mb|1N|mb|p|mb|p|mb|p|pf|y|pg||\r\n";
    write_file(user.folder() / "advice.lin",
               "vg|Advice,Set 1,I,1,1,Lions,0,Tigers,0|\r\nrs|1NN-1,1NN-1|\r\n"
               "pn|ann,bea,cal,dot,eve,fay,gus,hal|pg||\r\n"
               "qx|o1|md|3" + hands + auction + "qx|c1|md|3" + hands + auction);
}

// The cards rated in one colour above the toolbar. The boxes of
// neighbouring cards touch and form one strip; each card's box carries one
// digit (the tricks over or under the contract) in its middle, so the runs
// of columns with dark ink across the strip's middle rows count its cards.
// Also the strips themselves.
int rated_cards(const UserJourney &user, COLORREF colour, std::vector<TestBox> *strips = nullptr)
{
    const TestPixels p = user.shot();
    const int bottom = user.toolbar_top();
    auto dark = [](COLORREF c) { return GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100; };
    int cards = 0;
    if (strips)
        strips->clear();
    for (const TestBox &b : test_colour_boxes(p, colour, 0, 4, 4)) {
        if (b.bottom > bottom)
            continue;
        bool in_digit = false;
        int digits = 0;
        for (int x = b.left; x < b.right; x++) {
            bool ink = false;
            for (int y = b.cy() - 3; y <= b.cy() + 3 && !ink; y++)
                ink = dark(p.at(x, y));
            digits += ink && !in_digit;
            in_digit = ink;
        }
        cards += digits;
        if (strips && digits)
            strips->push_back(b);
    }
    return cards;
}

} // namespace

// Offline, with our deal open in the match viewer and the auction stepped
// through, the user asks the robot-finish button's menu for the robot's
// advice: East's seven spades carry red boxes (one down) and his six hearts
// green ones (all thirteen tricks), on East's side of the table. He clicks a
// heart: the ratings move to South's four hearts, all green, and East's
// cards carry none. Advice off clears every box. Catches: the advice not
// offered or started offline, ratings of the wrong side's view or on
// cards that may not be played, the played card not told to the robot (the
// ratings stay on East), ratings left after the advice is stopped. The
// screenshots show East's ratings, South's after the lead, and none.
TEST(RobotAdviceJourney, OfflineTheRobotRatesTheDealShown)
{
    UserJourney user("offline_play_advice");
    ASSERT_TRUE(user.installed());
    // The match viewer's robot-finish button is there with the analysis
    // plug-in beside the program.
    ASSERT_TRUE(CopyFileA((bin_folder() + "\\df_main.dll").c_str(), (user.folder() / "df_main.dll").c_str(), FALSE))
        << "the stand-in plug-in is not built beside Corvane.exe";
    write_advice_deal(user);
    ASSERT_NE(nullptr, user.start("advice.lin"));
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.caption().find("advice.lin") != std::string::npos; }, 10000))
        << user.caption();
    const int kStepForward = 1064;
    for (int clicks = 0; clicks < 6 && !UserJourney::wait_until(
                                           [&] { return user.toolbar_enabled(CMD_ROBOT_FINISH); }, 1500);
         clicks++) {
        ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kStepForward); }, 5000));
        ASSERT_TRUE(user.click_toolbar(kStepForward));
        user.wait_settled(5000);
    }
    ASSERT_TRUE(user.toolbar_enabled(CMD_ROBOT_FINISH)) << "the robot-finish button never offered";
    user.wait_settled(3000);
    EXPECT_EQ(0, drawn_ratings(user).pixels) << "ratings before the advice was asked for";

    ASSERT_TRUE(choose_in_robot_menu(user, 3, CMD_ROBOT_FINISH));
    std::vector<TestBox> green, red;
    int hearts = 0, spades = 0;
    const bool rated = UserJourney::wait_until(
        [&] {
            hearts = rated_cards(user, kRatingGreen, &green);
            spades = rated_cards(user, kRatingRed, &red);
            return hearts == 6 && spades == 7;
        },
        60000);
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("ratings_at_the_lead"));
    ASSERT_TRUE(rated) << hearts << " green and " << spades
                       << " red ratings, not East's six hearts and seven spades; log: "
                       << user.debug_log().substr(0, 3000);
    const int width = user.shot().width();
    int east_left = width;
    for (const TestBox &b : green)
        east_left = std::min(east_left, b.left);
    for (const TestBox &b : red)
        east_left = std::min(east_left, b.left);
    EXPECT_GT(east_left, width / 2) << "ratings off East's hand";

    // East leads a heart: a click on the card above the green strip's
    // last box (the two of hearts).
    const TestBox heart = green.front();
    const int strip = (heart.right - heart.left) / 6;
    ASSERT_TRUE(user.click(user.main(), {heart.right - strip / 2, heart.top - 10}));
    std::vector<TestBox> south;
    int followed = 0;
    const bool moved = UserJourney::wait_until(
        [&] {
            followed = rated_cards(user, kRatingGreen, &south);
            return followed == 4 && rated_cards(user, kRatingRed) == 0 && south.size() == 1 &&
                   south[0].top > heart.bottom && south[0].right <= heart.left;
        },
        60000);
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("ratings_after_the_lead"));
    EXPECT_TRUE(moved) << followed << " green and " << rated_cards(user, kRatingRed)
                       << " red ratings, not South's four hearts; log: " << user.debug_log().substr(0, 4000);

    ASSERT_TRUE(choose_in_robot_menu(user, 4, CMD_ROBOT_FINISH));
    EXPECT_TRUE(UserJourney::wait_until([&] { return drawn_ratings(user).pixels == 0; }, 20000))
        << "ratings left on the table after the advice was stopped";
    EXPECT_TRUE(user.save("advice_stopped"));
    EXPECT_EQ(0u, user.close());
}
