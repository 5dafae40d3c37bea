// The lobby's navigation buttons in the real Corvane.exe against the
// scripted server: after the login the lobby shows its strip of buttons;
// the test finds a button by its face colour, checks that its caption is
// drawn in the button's text colour and is as wide as the caption measured
// in the strip's font, clicks it as a user does (move, press, release) and
// looks at where the click led (the main window's caption names the view).
// Once in the classic layout, once in the page layout (CLASSIC_VIEW 0).
#include <winsock2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>
#include <string>

#include "table/rules/tbl_layout.h"
#include "tests/app/app_test_util.h"
#include "tests/net/lobby_e2e_util.h"
#include "tests/net/online_program.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/support/screenshot.h"

namespace {

using namespace table_e2e;

// The login and the lobby: Fred's full table; probe 'A' once it is handled.
// Then, after the go-file home.go, the user watches Fred's table and leaves
// it, which brings him to the main room's table list (probe 'C').
std::string script(const OnlineProgram &exe)
{
    std::string load = "send 01" + number(kMe);
    const char *names[] = {"fred", "gina", "hank", "ivy"};
    for (int i = 0; i < 4; i++)
        load += " " + user(3, kFred + i, names[i]);
    load += " 0901" + table_number(kFred) + "0101";
    for (int u : {kGina, kHank, kIvy})
        load += " 0903" + table_number(kFred) + table_number(u);
    load += " 1f01\n";
    const std::string seats = "send " + sit(kFred, 1, kFred) + " " + sit(kGina, 2, kFred) + " " +
                              sit(kHank, 3, kFred) + " " + sit(kIvy, 4, kFred) + " " + probe('A') + "\n";
    const std::string to_list = "send 0903" + table_number(kFred) + table_number(kMe) + " " + probe('B') +
                                "\nsend 0904" + table_number(kFred) + table_number(kMe) + " " + probe('C') + "\n";
    return exe.listen_line() + "accept 30000\nexpect " + std::string(kNotesRequestHex) + " 20000\n" + load +
           "expect 0f7a0800 20000\nexpect 190100 20000\n" + seats + expect_answer('A') +
           "wait_file nav_home.go 120000\n" + to_list + expect_answer('C') + "wait_file nav_room.go 120000\nclose\n";
}

// A session of the program: the login, the home view (probe 'A'); go()
// lets the server move the user to the main room's table list (probe 'C').
struct Session {
    explicit Session(int classic) : server("lobby_nav")
    {
        ready = exe.ready();
        CreateDirectoryA((exe.folder() / "db").c_str(), nullptr); // no record cache
        set_classic_view(exe, classic);
        home_go = fresh_go_file("nav_home.go");
        room_go = fresh_go_file("nav_room.go");
        ready = ready && server.start(script(exe), 200) && exe.start_and_log_in("alice", "pw");
        main = ready ? exe.main_window(100) : nullptr;
        ready = ready && main && pump_until([&] { return echoed(server, 'A'); }, 60000);
    }
    bool to_room()
    {
        write_file(home_go, "1");
        return pump_until([&] { return echoed(server, 'C'); }, 60000);
    }
    void end()
    {
        close_program(exe, main);
        write_file(room_go, "1");
        EXPECT_EQ("ok", server.result(30000));
    }
    ScreenLock screen_lock;
    OnlineProgram exe;
    WireServer server;
    std::string home_go, room_go;
    HWND main = nullptr;
    bool ready = false;
};

} // namespace

// Catches: the classic home strip not drawn (the least-form painter), a
// button in the wrong area colours, a caption missing, in the wrong text
// colour or not the view's caption ("Explore Bridge!" is wider than "Play
// Bridge!"), no hit rectangle recorded (the click does nothing), the home
// button leading elsewhere than the "Play Bridge!" page; in the main room
// the slot-0 button not drawn as "Play Bridge!" or not going up a level.
TEST(LobbyNavEndToEnd, ClassicHomeAndRoomButtonsLeadToPlayBridge)
{
    Session s(1);
    ASSERT_TRUE(s.ready) << "no lobby after the login";
    TableWindow w(s.main);
    TestPixels home = settled(w);
    EXPECT_TRUE(w.save("lobby_nav_classic_home.png"));
    RECT play = check_button(home, kPlayFace, kPlayText, "Play Bridge!", 8, 20);
    RECT explore = check_button(home, kExploreFace, kExploreText, "Explore Bridge!", 8, 20);
    EXPECT_LT(play.right, explore.left) << "Play Bridge! is the first button";
    EXPECT_EQ(play.top, explore.top) << "one row";
    ASSERT_GT(play.right, play.left);
    w.click(centre(play));
    EXPECT_TRUE(pump_until([&] { return caption_of(s.main).find("Play Bridge!") != std::string::npos; }, 10000))
        << caption_of(s.main);
    pump_until([] { return false; }, 500);
    EXPECT_TRUE(w.save("lobby_nav_classic_play_page.png"));

    ASSERT_TRUE(s.to_room()) << "the table list steps not handled";
    EXPECT_TRUE(pump_until([&] { return caption_of(s.main).find("Main Room") != std::string::npos; }, 10000));
    TestPixels room = settled(w);
    EXPECT_TRUE(w.save("lobby_nav_classic_room.png"));
    RECT up = check_button(room, kPlayFace, kPlayText, "Play Bridge!", 8, 20);
    ASSERT_GT(up.right, up.left);
    w.click(centre(up));
    EXPECT_TRUE(pump_until([&] { return caption_of(s.main).find("Main Room") == std::string::npos; }, 10000))
        << "still in the room: " << caption_of(s.main);
    pump_until([] { return false; }, 500);
    printf("after the room's first button: %s\n", caption_of(s.main).c_str());
    EXPECT_TRUE(w.save("lobby_nav_classic_room_up.png"));
    s.end();
}

// Catches: the page layout's strip not drawn in the room (back, home and the
// room's buttons), the back button's caption or colours wrong or its
// caption not centred, the page layout's home strip drawn though it has no
// buttons, and the back button's click not leaving the room's list.
TEST(LobbyNavEndToEnd, PageLayoutRoomBackButton)
{
    Session s(0);
    ASSERT_TRUE(s.ready) << "no lobby after the login";
    TableWindow w(s.main);
    TestPixels home = settled(w);
    EXPECT_LT(face_box(home, kPlayFace, 400).right, 0) << "the page layout's home shows no buttons";
    ASSERT_TRUE(s.to_room()) << "the table list steps not handled";
    EXPECT_TRUE(pump_until([&] { return caption_of(s.main).find("Main Room") != std::string::npos; }, 10000));
    TestPixels room = settled(w);
    EXPECT_TRUE(w.save("lobby_nav_page_room.png"));
    RECT back = check_button(room, kPlayFace, kPlayText, "Back", 4, 30);
    ASSERT_GT(back.right, back.left);
    // Resting on the button shows its tooltip under the user grid, starting
    // at the button's left edge, in the TOOLTIP colours.
    w.hover(centre(back));
    TestPixels tip_shot = w.shot();
    RECT tip = {0, 0, -1, -1};
    pump_until([&] {
        tip_shot = w.shot();
        tip = face_box(tip_shot, kTipFace, 300);
        return tip.right > tip.left;
    }, 5000);
    EXPECT_TRUE(w.save("lobby_nav_page_tooltip.png"));
    EXPECT_GT(tip.right, tip.left) << "no tooltip";
    EXPECT_NEAR(back.left, tip.left, 3) << "the tooltip starts at the button";
    EXPECT_LT(tip.bottom, back.top) << "the tooltip lies above the strip";
    w.click(centre(back));
    EXPECT_TRUE(pump_until([&] { return caption_of(s.main).find("Main Room") == std::string::npos; }, 10000))
        << "still in the room: " << caption_of(s.main);
    pump_until([] { return false; }, 500);
    printf("after back: %s\n", caption_of(s.main).c_str());
    EXPECT_TRUE(w.save("lobby_nav_page_after_back.png"));
    s.end();
}

namespace {

const COLORREF kClubsRow = RGB(24, 171, 24);     // BRIDGE_CLUB_LIST area: rooms and clubs rows
const COLORREF kTourneyRow = RGB(224, 224, 96);  // TOURNEY_LIST area: tournaments and team matches
const COLORREF kHeading = RGB(191, 191, 255);    // LIST_HEADING
const COLORREF kBlack = RGB(0, 0, 0);            // the areas' and LIST_HEADING's text

// The rows of colour c down the column at x from y from: each band of
// consecutive rows of that colour as {top, bottom}.
std::vector<std::pair<int, int>> bands(const TestPixels &p, int x, int from, COLORREF c)
{
    std::vector<std::pair<int, int>> out;
    for (int y = from; y < p.height(); y++) {
        if (p.at(x, y) != c)
            continue;
        int bottom = y;
        while (bottom + 1 < p.height() && p.at(x, bottom + 1) == c)
            bottom++;
        out.push_back({y, bottom + 1});
        y = bottom;
    }
    return out;
}

// Checks that text is drawn in colour c inside r: its pixels start left
// (within 3) and are as wide as the text measured in the lists' font.
void check_text(const TestPixels &p, const RECT &r, COLORREF c, const char *text, int left)
{
    const RECT span = colour_span(p, r, c);
    EXPECT_GT(span.right, span.left) << text << ": no text pixels";
    EXPECT_NEAR(left, span.left, 3) << text << ": where the text starts";
    EXPECT_NEAR(text_width(text, TBL_TEXT_SIZE_4), span.right - span.left, 6) << text << ": text width";
}

} // namespace

// On the classic "Play Bridge!" page (no clubs of the service: n = 0) the
// rows are main room, rooms, clubs, tournaments, team matches.
// Catches: the page's rows not painted (the click on them does nothing), the
// rows shifted or in the wrong area colours (two TOURNEY_LIST rows after
// the two club-list rows), the "Tournaments" text missing, in the wrong
// colour or not 28 pixels further in than the usual 5, no row rectangle
// recorded, and the row's click not leading to the tournament list, whose
// header must then show "Host", "Tournament" and "Starts" in their columns;
// the hovered row not in MOUSE_OVER, or its hint ("AC023") missing, another
// row's, or not placed above the row at the pane's right.
TEST(LobbyNavEndToEnd, ClassicPlayBridgeTournamentsRowOpensTheTournamentList)
{
    Session s(1);
    ASSERT_TRUE(s.ready) << "no lobby after the login";
    TableWindow w(s.main);
    TestPixels home = settled(w);
    RECT play = check_button(home, kPlayFace, kPlayText, "Play Bridge!", 8, 20);
    ASSERT_GT(play.right, play.left);
    w.click(centre(play));
    ASSERT_TRUE(pump_until([&] { return caption_of(s.main).find("Play Bridge!") != std::string::npos; }, 10000))
        << caption_of(s.main);
    TestPixels page = settled(w);
    EXPECT_TRUE(w.save("lobby_nav_classic_play_rows.png"));

    // The header bar at y 80, then the rows from its bottom, one pixel over.
    const auto clubs = bands(page, 5, 80, kClubsRow), tourneys = bands(page, 5, 80, kTourneyRow);
    ASSERT_EQ(2u, tourneys.size()) << "the tournaments and team-match rows";
    ASSERT_GE(clubs.size(), 2u) << "the rooms and clubs rows";
    EXPECT_LT(clubs[clubs.size() - 1].second, tourneys[0].first) << "rooms and clubs come first";
    const int pane = w.client().right;
    const RECT row = {1, tourneys[0].first, pane * 78 / 100 - 1, tourneys[0].second};
    EXPECT_NEAR(25 - 2, row.bottom - row.top, 1) << "a 25-pixel row inside its border";
    check_text(page, row, kBlack, "Tournaments", 5 + 28);
    const RECT next = {1, tourneys[1].first, pane * 78 / 100 - 1, tourneys[1].second};
    check_text(page, next, kBlack, "Team Matches", 5 + 28);

    // Resting on the row: MOUSE_OVER's colour and the row's hint above it,
    // in the TOOLTIP colours, ending 5 pixels inside the pane.
    const POINT on_row = {pane / 2, (row.top + row.bottom) / 2};
    w.hover(on_row);
    TestPixels hovered = w.shot();
    RECT tip = {0, 0, -1, -1};
    // (waited for whole: the row's colour and its hint come in two paints)
    pump_until([&] {
        hovered = w.shot();
        tip = colour_span(hovered, {0, row.top - 30, pane, row.top}, kTipFace);
        return tip.right > tip.left && hovered.at(5, row.top + 2) == RGB(192, 192, 192);
    }, 20000);
    EXPECT_TRUE(w.save("lobby_nav_classic_play_row_hint.png"));
    EXPECT_EQ(RGB(192, 192, 192), hovered.at(5, row.top + 2)) << "the hovered row in MOUSE_OVER";
    EXPECT_EQ(kTourneyRow, hovered.at(5, next.top + 2)) << "the next row keeps its area colour";
    ASSERT_GT(tip.right, tip.left) << "no hint over the hovered row";
    EXPECT_NEAR(row.top - 1, tip.bottom, 2) << "the hint ends just above the row";
    EXPECT_NEAR(pane - 5, tip.right, 2) << "the hint ends 5 pixels inside the pane";
    const char *hint = "See the tournaments and join one";
    const RECT hint_text = colour_span(hovered, {tip.left + 1, tip.top + 1, tip.right - 1, tip.bottom - 1}, kBlack);
    EXPECT_NEAR(text_width(hint, TBL_TEXT_SIZE_3, 600), hint_text.right - hint_text.left, 6)
        << "the tournaments row's hint";
    EXPECT_NEAR(tip.right - tip.left, text_width(hint, TBL_TEXT_SIZE_3, 600) + 12, 4)
        << "the hint box is 12 pixels wider than its text";

    w.click(on_row);
    ASSERT_TRUE(pump_until([&] { return caption_of(s.main).find("Tournaments") != std::string::npos; }, 10000))
        << "not the tournament list: " << caption_of(s.main);
    TestPixels list = settled(w);
    EXPECT_TRUE(w.save("lobby_nav_classic_tourney_list.png"));
    const auto heading = bands(list, pane - 5, 70, kHeading);
    ASSERT_FALSE(heading.empty()) << "no header bar";
    EXPECT_NEAR(81, heading[0].first, 1) << "the header bar's top (inside its border)";
    // Columns of 14, 63 and 21 percent of the pane, each starting one pixel
    // left of the previous one's right edge; texts 2 pixels in.
    const char *texts[3] = {"Host", "Tournament", "Starts"};
    const int percents[3] = {14, 63, 21};
    int left = 0;
    for (int i = 0; i < 3; i++) {
        const int right = left + percents[i] * pane / 100;
        check_text(list, {left + 1, heading[0].first, right - 1, heading[0].second}, kBlack, texts[i],
                   left + 2);
        left = right - 1;
    }
    ASSERT_TRUE(s.to_room()) << "the table list steps not handled";
    s.end();
}

// The classic "Explore Bridge!" page: ten rows under the header bar (top
// 80, rows 25 high from one pixel above its bottom, overlapping by one),
// each in its area colour: training rooms, library, vugraph theatre,
// lecture hall, chat-room list, partnership bidding, explore, double dummy,
// explore, tools.
// Catches: the page's rows not painted, a row in another row's area colour
// or the order shifted, the first row's inline text missing, and the tools
// row's {1} left unfilled (its text in the tools area's text colour must be
// as wide as "Corvane Tools").
TEST(LobbyNavEndToEnd, ClassicExploreBridgeRowsInTheirAreaColours)
{
    Session s(1);
    ASSERT_TRUE(s.ready) << "no lobby after the login";
    TableWindow w(s.main);
    TestPixels home = settled(w);
    RECT explore = check_button(home, kExploreFace, kExploreText, "Explore Bridge!", 8, 20);
    ASSERT_GT(explore.right, explore.left);
    w.click(centre(explore));
    ASSERT_TRUE(pump_until([&] { return caption_of(s.main).find("Explore Bridge!") != std::string::npos; }, 10000))
        << caption_of(s.main);
    TestPixels page = settled(w);
    EXPECT_TRUE(w.save("lobby_nav_classic_explore_rows.png"));
    const COLORREF areas[10] = {RGB(170, 170, 255), RGB(32, 128, 128), RGB(102, 204, 204), RGB(51, 153, 204),
                                RGB(128, 128, 204), RGB(191, 32, 32),   RGB(102, 204, 204), RGB(191, 32, 32),
                                RGB(102, 204, 204), RGB(48, 48, 207)};
    const int pane = w.client().right;
    for (int i = 0; i < 10; i++) {
        const int top = 80 + 25 - 1 + 24 * i;
        EXPECT_EQ(areas[i], page.at(pane - 5, top + 12)) << "row " << i;
        if (i == 0)
            check_text(page, {1, top + 1, pane - 1, top + 24}, kBlack, "Kestrum", 5);
        if (i == 9)
            check_text(page, {1, top + 1, pane - 1, top + 24}, RGB(224, 224, 32), "Corvane Tools", 5);
    }
    ASSERT_TRUE(s.to_room()) << "the table list steps not handled";
    s.end();
}
