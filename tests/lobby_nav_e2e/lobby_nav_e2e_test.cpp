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
#include <string>

#include "table/tbl_layout.h"
#include "tests/app/app_test_util.h"
#include "tests/net/online_program.h"
#include "tests/net/lobby_e2e_util.h"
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
    load += " 0901" + number(kFred) + "0101";
    for (int u : {kGina, kHank, kIvy})
        load += " 0903" + number(kFred) + number(u);
    load += " 1f01\n";
    const std::string seats = "send " + sit(kFred, 1, kFred) + " " + sit(kGina, 2, kFred) + " " +
                              sit(kHank, 3, kFred) + " " + sit(kIvy, 4, kFred) + " " + probe('A') + "\n";
    const std::string to_list = "send 0903" + number(kFred) + number(kMe) + " " + probe('B') +
                                "\nsend 0904" + number(kFred) + number(kMe) + " " + probe('C') + "\n";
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
