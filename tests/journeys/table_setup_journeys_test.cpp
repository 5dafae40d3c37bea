// Starting a table and changing its options, as a user does it in the real
// program against the scripted server: from the service's pages to a room's
// table list, the list's start-a-table button, the options dialog filled in
// with clicks and keys, and the server's replies that make the user the
// host of his new table; at the table the host opens the options again from
// the toolbar, and a guest at another's table sees them read-only. The
// server checks every message the dialogs send byte for byte.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tbl_commands.h"
#include "tests/journeys/lobby_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_play.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"

namespace {

using namespace table_e2e;
using namespace lobby_steps;

// The controls of the three options dialogs, of the opponents' bidding
// dialog and of the robot dialog.
enum {
    TYPE_TOTAL = 1091, TYPE_CHICAGO = 1092, TYPE_RUBBER = 1093, TYPE_TEACHING = 1094,
    TYPE_VUGRAPH = 1095, TYPE_LESSON = 1107, TYPE_MINIBRIDGE = 1238, TYPE_MPS = 1239, TYPE_IMPS = 1240,
    INVISIBLE = 1105, KIBITZERS = 1099, KIBITZER_CHAT = 1101, PERM_PLAYERS = 1103, PERM_KIBITZERS = 1104,
    NAME_SOUTH = 1085, NAME_WEST = 1083, NAME_NORTH = 1089, NAME_EAST = 1087,
    REMOVE_NORTH = 3, REMOVE_SOUTH = 4, REMOVE_EAST = 5, REMOVE_WEST = 6, RESET_SCORE = 7,
    DESCRIPTION = 1246, ENTRY_FEE = 1382, ROBOTS = 1383,
    PB_RANDOM = 1112, PB_CONSTRAINED = 1114, SWITCHEROO = 1244, MIN_POINTS = 1118, OPPS_BIDDING = 8,
    NORTH_DEALS = 1120, SOUTH_DEALS = 1121, NORTH_LIST = 1119, SOUTH_LIST = 1098,
    NORTH_OWN = 1210, SOUTH_OWN = 1208,
    CHAT_SUBJECT = 1124, CHAT_INVITED = 1067, CHAT_NAME = 1068, CHAT_REMOVE = 3,
    OPPS_PASS = 1366, OPPS_HOST = 1367, OPPS_PROGRAMMED = 1368, OPPS_ROBOT = 1382,
    OPPS_NORTH_SOUTH = 1378, OPPS_WEST = 1379, OPPS_EAST = 1380, OPPS_CLEAR = 4,
    OPPS_OPENING = 1369, OPPS_OPENER_AGAIN = 1370, OPPS_RESPONDER = 1371,
    TOVO_NORTH = 1510, TOVO_SOUTH = 1511, TOVO_EAST = 1512, TOVO_WEST = 1513,
};

// A player's number as the table messages carry it (n / 253 + 1, n % 253 + 1).
std::string player_bytes(int n)
{
    return bytes({n / 253 + 1, n % 253 + 1});
}

// The messages from the first one equal to `first` on; empty when it never came.
std::vector<std::string> messages_from(const WireServer &server, const std::string &first)
{
    const std::vector<std::string> all = messages(server);
    for (size_t i = 0; i < all.size(); i++)
        if (all[i] == first)
            return std::vector<std::string>(all.begin() + (long)i, all.end());
    return {};
}

int count_starting(const WireServer &server, const std::string &head)
{
    int n = 0;
    for (const std::string &m : messages(server))
        n += m.compare(0, head.size(), head) == 0;
    return n;
}

bool enabled(HWND dialog, int id)
{
    HWND c = GetDlgItem(dialog, id);
    return c && IsWindowEnabled(c);
}

// The dialog, redrawn and kept as a picture (in docs/ as well from the
// 1280x1024 run).
void picture_of(UserJourney &user, HWND dialog, const std::string &name, const char *docs_name)
{
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_TRUE(user.save(name));
    if (docs_name && user.screen_name() == "1280x1024") {
        RECT r;
        GetWindowRect(dialog, &r);
        test_capture_png(r, std::string(CORVANE_SOURCE_DIR) + "/docs/" + docs_name);
    }
}

// Every control of the dialog that a user could change (buttons, boxes,
// edits, lists) but OK, Cancel and Help, that is enabled; "" when none is.
std::string enabled_changeable(HWND dialog)
{
    std::string found;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char cls[32] = "";
        GetClassNameA(c, cls, sizeof cls);
        const int id = GetDlgCtrlID(c);
        if (id == IDOK || id == IDCANCEL || id == 1071 || !IsWindowVisible(c) || !IsWindowEnabled(c))
            continue;
        const LONG style = GetWindowLongA(c, GWL_STYLE);
        const bool button = !lstrcmpiA(cls, "Button") && (style & BS_TYPEMASK) != BS_GROUPBOX;
        const bool edit = !lstrcmpiA(cls, "Edit") && !(style & ES_READONLY);
        if (button || edit || !lstrcmpiA(cls, "ListBox") || !lstrcmpiA(cls, "ComboBox"))
            found += std::to_string(id) + " \"" + journey_window_text(c) + "\"; ";
    }
    return found;
}

// The options dialog of the table the user is at, opened from the
// toolbar's table-options button.
HWND open_table_options(UserJourney &user, const char *title)
{
    testing::AssertionResult ok = testing::AssertionFailure();
    UserJourney::wait_until([&] { return user.toolbar_enabled(CMD_TOURNAMENT); }, 10000);
    if (!(ok = user.click_toolbar(CMD_TOURNAMENT))) {
        ADD_FAILURE() << ok.message();
        return nullptr;
    }
    HWND dialog = user.wait_window("#32770", title, 20000);
    if (!dialog) {
        user.save("no_dialog");
        ADD_FAILURE() << "no dialog \"" << title << "\"; windows: " << user.windows();
    }
    return dialog;
}

// The server's replies to a new table of `type` in the main room: the
// table, the user at it and in South, its options as the server echoes
// them (the message's bytes after 16 and the host), then probe `done`.
std::string seat_the_host(int type, const std::string &options_hex, char done)
{
    return "send 0901" + table_number(kMe) + hex_byte(type) + "01 0903" + table_number(kMe) + table_number(kMe) +
           " " + sit(kMe, 1, kMe) + " 10" + table_number(kMe) + options_hex + " " + probe(done) + "\n" +
           expect_answer(done);
}

} // namespace

// Journey 1. From the home page to the main room's tables, the start-a-
// table button opens "New Table options - You will be host"; the user
// picks duplicate MPs, reserves North for "  bob  " (blanks around the
// name) and East for "dave", lets kibitzers in without chat, makes players
// ask to join, writes a description and asks for robots in all four seats;
// OK. The server receives, byte for byte and in this order: the create
// request {9, 1, 1, room + 2} (the main room is -1), the options {16, type
// 7 + 1, visible, kibitzers without chat 1 + 1, players' permission 10 + 1,
// ",,bob,dave"}, the description {15, 45, alice's number - 1, text} and the
// robot requests for South, West and North only (a duplicate table keeps
// East for a person). The server then makes the table and seats the user
// at it as its host. Catches: a start button that opens nothing or the
// wrong dialog; the type radios mapped wrong (MPs not 7); the reserved
// name sent with its blanks; the kibitzer or permission byte built wrong;
// the description or the robots not sent, sent for four robots, or sent
// before the table's request; the user left in the lobby when the server
// has seated him (the wait for the options never ended).
TEST(TableSetupJourney, StartATableFromTheRoomAndSitAtItAsHost)
{
    UserJourney user("start_table");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("start_table.go");
    const std::string create = bytes({9, 1, 1, 1, 0});
    const std::string options = bytes({16, 8, 1, 2, 11}) + ",,bob,dave" + bytes({0});
    const std::string description = bytes({15, 45}) + player_bytes(kMe - 1) + "Relaxed MPs, all welcome" + bytes({0});
    const std::string robot_s = bytes({15, 'z', 12, 1, 1, 0}), robot_w = bytes({15, 'z', 12, 1, 2, 0}),
                      robot_n = bytes({15, 'z', 12, 1, 3, 0});
    std::string script = "listen 0\n" + login_to_play_page();
    script += "expect " + hex_of_text(create) + " 300000\nexpect " + hex_of_text(options) + " 20000\nexpect " +
              hex_of_text(description) + " 20000\nexpect " + hex_of_text(robot_n) + " 20000\n";
    script += seat_the_host(7, "0801020b" + t(",,bob,dave") + "00 0f2d" + table_number(kMe) +
                                   t("Relaxed MPs, all welcome") + "00",
                            'T');
    script += "wait_file start_table.go 120000\nclose\n";
    WireServer server("start_table");
    ASSERT_TRUE(server.start(script, 280));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(go_to_list(user, server, 1, "Main Room"));

    HWND dialog = start_a_table(user, "New Table options - You will be host");
    ASSERT_NE(nullptr, dialog);
    // A new table: every type but Chicago may be chosen, every seat reserved.
    for (int id : {TYPE_TOTAL, TYPE_RUBBER, TYPE_MPS, TYPE_IMPS, NAME_SOUTH, NAME_WEST, NAME_NORTH, NAME_EAST,
                   DESCRIPTION, KIBITZERS, PERM_PLAYERS, INVISIBLE})
        EXPECT_TRUE(enabled(dialog, id)) << "control " << id << " greyed for a new table";
    EXPECT_FALSE(enabled(dialog, TYPE_CHICAGO));
    picture_of(user, dialog, "new_table_options", nullptr);
    ASSERT_TRUE(set_box(user, dialog, TYPE_MPS, true));
    ASSERT_TRUE(type_into(user, dialog, NAME_NORTH, "  bob  "));
    ASSERT_TRUE(type_into(user, dialog, NAME_EAST, "dave"));
    ASSERT_TRUE(set_box(user, dialog, INVISIBLE, false));
    ASSERT_TRUE(set_box(user, dialog, KIBITZERS, true));
    EXPECT_TRUE(enabled(dialog, KIBITZER_CHAT)) << "kibitzers allowed, their chat box greyed";
    ASSERT_TRUE(set_box(user, dialog, KIBITZER_CHAT, false));
    ASSERT_TRUE(set_box(user, dialog, PERM_PLAYERS, true));
    ASSERT_TRUE(set_box(user, dialog, PERM_KIBITZERS, false));
    ASSERT_TRUE(type_into(user, dialog, DESCRIPTION, "Relaxed MPs, all welcome"));
    // The robots: all four seats asked for in the robot dialog.
    ASSERT_TRUE(enabled(dialog, ROBOTS)) << "the robot button greyed while the server allows robots";
    ASSERT_TRUE(press(user, dialog, ROBOTS));
    HWND robots = owned_dialog(user, dialog, 20000);
    ASSERT_NE(nullptr, robots) << "no robot dialog; windows: " << user.windows();
    for (int id : {TOVO_SOUTH, TOVO_WEST, TOVO_NORTH, TOVO_EAST})
        ASSERT_TRUE(set_box(user, robots, id, true));
    ASSERT_TRUE(press(user, robots, IDOK, true));
    ASSERT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(dialog) != 0; }, 10000));
    picture_of(user, dialog, "filled", "table_options.png");
    EXPECT_TRUE(messages_from(server, create).empty()) << "the table asked for before OK";
    ASSERT_TRUE(press(user, dialog, IDOK, true));

    // The server's replies seat the user at his new table.
    if (!pump_until([&] { return echoed(server, 'T'); }, 120000)) {
        user.save("not_created");
        FAIL() << "the table's messages did not come as expected; the client sent: " << describe(messages(server))
               << "; the server: " << server.result(1000);
    }
    const std::vector<std::string> sent = messages_from(server, create);
    const std::vector<std::string> wanted = {create, options, description, robot_s, robot_w, robot_n};
    ASSERT_GE(sent.size(), wanted.size()) << describe(sent);
    EXPECT_EQ(wanted, std::vector<std::string>(sent.begin(), sent.begin() + (long)wanted.size()))
        << describe(sent);
    EXPECT_EQ(0, count_starting(server, bytes({15, 'z', 12, 1, 4}))) << "a fourth robot asked for";
    EXPECT_TRUE(UserJourney::wait_until([&] { return user.caption().find("Table alice") != std::string::npos; },
                                        20000))
        << "not at the new table: " << user.caption();
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("new_table"));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

// Journey 2, the ordinary table. The user starts a table of total points
// with the dialog's other choices as they stand; seated as host, with Fred
// come to sit North and a deal under way, he opens the table's options
// from the toolbar ("Table options - You are the host"). The type cannot
// change at an open table, nor the names of the seats taken (South his
// own, North Fred's); Fred's remove button carries his name. He makes the
// table invisible, lets kibitzers chat, asks permission of players and of
// kibitzers, reserves West for "erin" and East for " carol ", writes a new
// description, OK: the server receives the options {16, 1 + 1, invisible
// 1 + 1, kibitzers with chat 2 + 1, both permissions 11 + 1,
// ",erin,,carol"} and the description, and no new table is asked for. Open
// again: "Reset score" sends the score of the table (0 to 0 for total
// points) to Fred, the one other player; Fred's remove button sends {27,
// Fred's number, NUL} and greys; Cancel sends nothing more. Catches: no way
// from the table to its options; a type or a taken seat's name that can
// be changed at an open table; the change of an open table sent as a new
// table; the options' bytes built from the old values; a reset score that
// tells nobody; a remove button that names the wrong player or stays
// usable.
TEST(TableSetupJourney, ChangeTheOptionsOfTheTableAsItsHost)
{
    UserJourney user("host_options");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("host_options.go");
    const std::string create = bytes({9, 1, 1, 1, 0});
    const std::string no_description = bytes({15, 45}) + player_bytes(kMe - 1) + bytes({0});
    const std::string options = bytes({16, 2, 2, 3, 12}) + ",erin,,carol" + bytes({0});
    const std::string description = bytes({15, 45}) + player_bytes(kMe - 1) + "Slow play welcome" + bytes({0});
    const std::string remove_fred = bytes({27}) + player_bytes(kFred) + bytes({0});
    const std::string score_to_fred = bytes({15, 8}) + player_bytes(kFred) + "0,0" + bytes({0});
    std::string script = "listen 0\n" + login_to_play_page();
    script += "expect " + hex_of_text(create) + " 300000\nexpect " + hex_of_text(no_description) + " 20000\n";
    script += seat_the_host(1, "02010201" + t(",,,") + "00", 'T');
    // Fred comes and sits North; the first board is dealt.
    script += "send 0903" + table_number(kMe) + table_number(kFred) + " " + sit(kFred, 3, kMe) + " " +
              t("||" + deal_record('3', kBoard1, "Board 1")) + " 0631 " + probe('U') + "\nexpect 0631 20000\n" +
              expect_answer('U');
    script += "expect " + hex_of_text(options) + " 300000\nexpect " + hex_of_text(description) + " 20000\n";
    script += "send 10" + table_number(kMe) + "0202030c" + t(",erin,,carol") + "00 " + probe('V') + "\n" +
              expect_answer('V');
    script += "expect " + hex_of_text(remove_fred) + " 300000\nsend 0904" + table_number(kMe) + table_number(kFred) +
              " " + probe('W') + "\n" + expect_answer('W');
    script += "wait_file host_options.go 120000\nsend " + probe('X') + "\n" + expect_answer('X') + "close\n";
    WireServer server("host_options");
    ASSERT_TRUE(server.start(script, 280));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(go_to_list(user, server, 1, "Main Room"));

    HWND dialog = start_a_table(user, "New Table options - You will be host");
    ASSERT_NE(nullptr, dialog);
    ASSERT_TRUE(set_box(user, dialog, TYPE_TOTAL, true));
    ASSERT_TRUE(press(user, dialog, IDOK, true));
    if (!pump_until([&] { return echoed(server, 'U'); }, 120000)) {
        user.save("not_created");
        FAIL() << "the table not made; the client sent: " << describe(messages(server))
               << "; the server: " << server.result(1000);
    }
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.caption().find("Table alice") != std::string::npos; },
                                        20000))
        << "not at the new table: " << user.caption();
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("at_the_table"));

    dialog = open_table_options(user, "Table options - You are the host");
    ASSERT_NE(nullptr, dialog);
    for (int id : {TYPE_TOTAL, TYPE_RUBBER, TYPE_MPS, TYPE_IMPS, TYPE_MINIBRIDGE, NAME_SOUTH, NAME_NORTH})
        EXPECT_FALSE(enabled(dialog, id)) << "control " << id << " can be changed at the open table";
    EXPECT_TRUE(checked(dialog, TYPE_TOTAL)) << "the table's type not shown";
    for (int id : {NAME_WEST, NAME_EAST, INVISIBLE, KIBITZERS, KIBITZER_CHAT, PERM_PLAYERS, PERM_KIBITZERS,
                   DESCRIPTION, REMOVE_NORTH})
        EXPECT_TRUE(enabled(dialog, id)) << "control " << id << " greyed for the host";
    for (int id : {REMOVE_SOUTH, REMOVE_WEST, REMOVE_EAST})
        EXPECT_FALSE(enabled(dialog, id)) << "remove button " << id << " usable without another player there";
    EXPECT_EQ("fred", journey_window_text(GetDlgItem(dialog, REMOVE_NORTH)));
    EXPECT_TRUE(checked(dialog, KIBITZERS)) << "the table's kibitzer option not shown";
    ASSERT_TRUE(set_box(user, dialog, INVISIBLE, true));
    ASSERT_TRUE(set_box(user, dialog, KIBITZER_CHAT, true));
    ASSERT_TRUE(set_box(user, dialog, PERM_PLAYERS, true));
    ASSERT_TRUE(set_box(user, dialog, PERM_KIBITZERS, true));
    ASSERT_TRUE(type_into(user, dialog, NAME_WEST, "erin"));
    ASSERT_TRUE(type_into(user, dialog, NAME_EAST, " carol "));
    ASSERT_TRUE(type_into(user, dialog, DESCRIPTION, "Slow play welcome"));
    picture_of(user, dialog, "changed", nullptr);
    ASSERT_TRUE(press(user, dialog, IDOK, true));
    if (!pump_until([&] { return echoed(server, 'V'); }, 120000)) {
        user.save("not_changed");
        FAIL() << "the changed options did not come as expected; the client sent: "
               << describe(messages_from(server, no_description)) << "; the server: " << server.result(1000);
    }
    EXPECT_EQ(1, count_starting(server, bytes({9, 1}))) << "the change of the open table asked for a new table";

    // Reset score, then Fred removed; Cancel.
    dialog = open_table_options(user, "Table options - You are the host");
    ASSERT_NE(nullptr, dialog);
    EXPECT_TRUE(checked(dialog, INVISIBLE) && checked(dialog, KIBITZER_CHAT) && checked(dialog, PERM_PLAYERS) &&
                checked(dialog, PERM_KIBITZERS))
        << "the options the server confirmed not shown";
    EXPECT_EQ("erin", journey_window_text(GetDlgItem(dialog, NAME_WEST)));
    EXPECT_EQ("carol", journey_window_text(GetDlgItem(dialog, NAME_EAST)));
    const int scores_before = count_starting(server, score_to_fred);
    ASSERT_TRUE(enabled(dialog, RESET_SCORE)) << "Reset score greyed while a deal runs";
    ASSERT_TRUE(press(user, dialog, RESET_SCORE));
    EXPECT_TRUE(UserJourney::wait_until([&] { return count_starting(server, score_to_fred) == scores_before + 1; },
                                        10000))
        << "the reset score not sent to Fred: " << describe(messages_from(server, description));
    ASSERT_TRUE(press(user, dialog, REMOVE_NORTH));
    if (!pump_until([&] { return echoed(server, 'W'); }, 120000))
        FAIL() << "Fred's removal not sent as {27, his number}; the client sent: "
               << describe(messages_from(server, description)) << "; the server: " << server.result(1000);
    EXPECT_TRUE(UserJourney::wait_until([&] { return !enabled(dialog, REMOVE_NORTH); }, 5000))
        << "the remove button stays usable";
    const size_t before_cancel = messages(server).size();
    ASSERT_TRUE(press(user, dialog, IDCANCEL, true));
    write_file(go, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'X'); }, 120000));
    const std::vector<std::string> after = messages(server);
    EXPECT_EQ(before_cancel, after.size()) << "Cancel sent: " << describe(after);
    EXPECT_EQ("ok", server.result(60000));
}

// Journey 3. The user sits South at Bob's table, whose options the server
// has sent (total points, visible, kibitzers with chat, both permissions,
// South kept for alice) with its description, and opens the options from
// the toolbar: "Table options - bob is the host", the host's choices shown
// and nothing a guest could change usable; OK closes and sends nothing.
// Catches: a guest who can change the host's table (a usable box, edit,
// radio, list or button), the dialog showing the user's own settings
// rather than the table's, an OK of a guest that sends options.
TEST(TableSetupJourney, AGuestSeesTheHostsOptionsReadOnly)
{
    UserJourney user("guest_options");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("guest_options.go");
    std::string script = "listen 0\n" + login_and_seat('1', 'B');
    script += "send 0f760e0200 10" + table_number(kBob) + "0201030c" + t("alice,,,") + "00 0f2d" + table_number(kBob) +
              t("Bob's friendly game") + "00 " + probe('C') + "\n" + expect_answer('C');
    script += "wait_file guest_options.go 120000\nsend " + probe('D') + "\n" + expect_answer('D') + "close\n";
    WireServer server("guest_options");
    ASSERT_TRUE(server.start(script, 200));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '3'); }, 120000)) << "the lobby steps not handled";
    ASSERT_NE(nullptr, user.refresh_main(10000));
    POINT seat = {};
    ASSERT_TRUE(settled_box(user, kFreeSeatColour, &seat, 20000)) << "no free seat shown";
    ASSERT_TRUE(user.click(user.main(), seat));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 120000)) << "not seated at Bob's table";
    user.wait_settled(5000);

    HWND dialog = open_table_options(user, "Table options - bob is the host");
    ASSERT_NE(nullptr, dialog);
    picture_of(user, dialog, "read_only", nullptr);
    EXPECT_EQ("", enabled_changeable(dialog)) << "a guest can change these";
    EXPECT_TRUE(checked(dialog, TYPE_TOTAL));
    EXPECT_TRUE(checked(dialog, KIBITZERS) && checked(dialog, KIBITZER_CHAT) && checked(dialog, PERM_PLAYERS) &&
                checked(dialog, PERM_KIBITZERS))
        << "not the host's options";
    EXPECT_EQ("alice", journey_window_text(GetDlgItem(dialog, NAME_SOUTH)));
    EXPECT_EQ("Bob's friendly game", journey_window_text(GetDlgItem(dialog, DESCRIPTION)));
    const size_t before = messages(server).size();
    ASSERT_TRUE(press(user, dialog, IDOK, true));
    write_file(go, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'D'); }, 120000));
    const std::vector<std::string> all = messages(server);
    EXPECT_EQ(before, all.size()) << "the guest's OK sent: "
                                  << describe(std::vector<std::string>(all.begin() + (long)before, all.end()));
    EXPECT_EQ("ok", server.result(60000));
}

// Journey 2, the partnership-bidding table. From the page's "Partnership
// bidding" row the list's start button opens the partnership-bidding
// options for a new table; the user keeps random deals with Switcheroo,
// types 55 as the least combined points (the most is 40), lets North deal,
// reserves North for "  bob  ", and from "Opponents' bidding..." chooses
// programmed calls, clears the lists to their first choices and wants
// West to deal. OK: the server receives {9, 1, 100} and the options {16,
// 100 + 1, visible, kibitzers without chat 1 + 1, no permission, random
// with Switcheroo 1 + 10 + 1, the two seats' constraint choices 0 + 1,
// points 40 + 1, dealer North 3 + 1, "South,North,|": ",bob,|"}, and no
// description or robot. Catches: the partnership list starting an ordinary
// table, the points not held to 40, Switcheroo or the dealer lost, the
// reserved name with its blanks, the opponents' dialog that cannot be
// reached from the options or keeps nothing, and the table not entered.
TEST(TableSetupJourney, StartAPartnershipBiddingTableWithTheOpponentsBidding)
{
    UserJourney user("pb_table");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("pb_table.go");
    const std::string create = bytes({9, 1, 100, 0});
    const std::string options = bytes({16, 101, 1, 2, 1, 12, 1, 1, 41, 4}) + ",bob,|" + bytes({0});
    std::string script = "listen 0\n" + login_to_play_page();
    script += "expect " + hex_of_text(create) + " 300000\nexpect " + hex_of_text(options) + " 20000\n";
    script += seat_the_host(100, "650102010c01012904" + t(",bob,|") + "00", 'T');
    script += "wait_file pb_table.go 120000\nclose\n";
    WireServer server("pb_table");
    ASSERT_TRUE(server.start(script, 280));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(go_to_list(user, server, 2, "Partnership Bidding"));

    HWND dialog = start_a_table(user, "New Table options - You will be host");
    ASSERT_NE(nullptr, dialog);
    ASSERT_TRUE(GetDlgItem(dialog, PB_RANDOM) && GetDlgItem(dialog, OPPS_BIDDING))
        << "not the partnership-bidding options";
    ASSERT_TRUE(set_box(user, dialog, PB_RANDOM, true));
    ASSERT_TRUE(set_box(user, dialog, SWITCHEROO, true));
    ASSERT_TRUE(type_into(user, dialog, MIN_POINTS, "55"));
    ASSERT_TRUE(set_box(user, dialog, NORTH_DEALS, true));
    EXPECT_FALSE(checked(dialog, SOUTH_DEALS)) << "both dealer boxes checked";
    ASSERT_TRUE(type_into(user, dialog, NAME_NORTH, "  bob  "));
    ASSERT_TRUE(set_box(user, dialog, INVISIBLE, false));
    ASSERT_TRUE(set_box(user, dialog, KIBITZERS, true));
    ASSERT_TRUE(set_box(user, dialog, KIBITZER_CHAT, false));
    ASSERT_TRUE(set_box(user, dialog, PERM_PLAYERS, false));
    ASSERT_TRUE(set_box(user, dialog, PERM_KIBITZERS, false));
    picture_of(user, dialog, "filled", "pb_options.png");

    // The opponents' bidding.
    ASSERT_TRUE(press(user, dialog, OPPS_BIDDING));
    HWND opps = owned_dialog(user, dialog, 20000);
    ASSERT_NE(nullptr, opps) << "no opponents' bidding dialog; windows: " << user.windows();
    ASSERT_TRUE(set_box(user, opps, OPPS_PROGRAMMED, true));
    EXPECT_TRUE(UserJourney::wait_until([&] { return enabled(opps, OPPS_OPENING) && enabled(opps, OPPS_CLEAR); },
                                        5000))
        << "programmed calls chosen, their lists greyed";
    ASSERT_TRUE(press(user, opps, OPPS_CLEAR));
    HWND second = GetDlgItem(opps, OPPS_OPENER_AGAIN);
    EXPECT_TRUE(UserJourney::wait_until(
        [&] {
            return SendDlgItemMessageA(opps, OPPS_OPENING, LB_GETSELCOUNT, 0, 0) == 1 &&
                   SendDlgItemMessageA(opps, OPPS_OPENING, LB_GETSEL, 0, 0) > 0 &&
                   SendMessageA(second, LB_GETSELCOUNT, 0, 0) == SendMessageA(second, LB_GETCOUNT, 0, 0);
        },
        5000))
        << "Clear did not leave the first opening and every second opener's call";
    ASSERT_TRUE(set_box(user, opps, OPPS_WEST, true));
    picture_of(user, opps, "opponents", "opps_bidding.png");
    ASSERT_TRUE(press(user, opps, IDOK, true));
    ASSERT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(dialog) != 0; }, 10000));
    // Opened again, the dialog shows what OK kept.
    ASSERT_TRUE(press(user, dialog, OPPS_BIDDING));
    opps = owned_dialog(user, dialog, 20000);
    ASSERT_NE(nullptr, opps);
    EXPECT_TRUE(checked(opps, OPPS_PROGRAMMED) && checked(opps, OPPS_WEST)) << "the opponents' choices not kept";
    ASSERT_TRUE(press(user, opps, IDCANCEL, true));
    ASSERT_TRUE(UserJourney::wait_until([&] { return IsWindowEnabled(dialog) != 0; }, 10000));
    ASSERT_TRUE(press(user, dialog, IDOK, true));

    if (!pump_until([&] { return echoed(server, 'T'); }, 120000)) {
        user.save("not_created");
        FAIL() << "the table's messages did not come as expected; the client sent: " << describe(messages(server))
               << "; the server: " << server.result(1000);
    }
    const std::vector<std::string> sent = messages_from(server, create);
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(options, sent[1]) << describe(sent);
    EXPECT_EQ(0, count_starting(server, bytes({15, 45}))) << "a description sent for a partnership table";
    EXPECT_EQ(0, count_starting(server, bytes({15, 'z', 12}))) << "robots asked for";
    EXPECT_TRUE(UserJourney::wait_until(
        [&] { return user.caption().find("Partnership Bidding - Table alice") != std::string::npos; }, 20000))
        << "not at the new table: " << user.caption();
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("new_table"));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}

// Journey 2, the chat room. From the page's "Chat rooms" row the list's
// start button opens the options of a "New chat room"; the user writes the
// subject, invites "bob,erin" and wants others to ask to enter. OK: the
// server receives {9, 1, 98} and the options {16, 99, visible, permission
// 1 x 10 + 1, the subject, 31, the invited}; the server makes the room and
// the user is in it as its host. Fred comes in; the host opens the room's
// options from the toolbar and removes a player by name: no name is
// refused with "AE090", a name not in his room with "AE091", and "fred"
// sends {27, Fred's number, NUL} and empties the name. Catches: the chat
// list starting a table; the subject and the invited swapped or not parted
// by 31; the permission byte of a table (11) in place of a room's; a
// description sent for a room; the room not entered; a remove that sends
// for an empty or unknown name, names the wrong player or keeps the name.
TEST(TableSetupJourney, StartAChatRoomAndRemoveAVisitor)
{
    UserJourney user("chat_room");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("chat_room.go");
    const std::string create = bytes({9, 1, 98, 0});
    const std::string options = bytes({16, 99, 1, 11}) + "Slam bidding" + bytes({31}) + "bob,erin" + bytes({0});
    const std::string remove_fred = bytes({27}) + player_bytes(kFred) + bytes({0});
    std::string script = "listen 0\n" + login_to_play_page();
    script += "expect " + hex_of_text(create) + " 300000\nexpect " + hex_of_text(options) + " 20000\n";
    script += "send 0901" + table_number(kMe) + "6201 0903" + table_number(kMe) + table_number(kMe) + " 10" +
              table_number(kMe) + "63010b" + t("Slam bidding") + "1f" + t("bob,erin") + "00 " + probe('T') + "\n" +
              expect_answer('T');
    script += "send 0903" + table_number(kMe) + table_number(kFred) + " " + probe('U') + "\n" + expect_answer('U');
    script += "expect " + hex_of_text(remove_fred) + " 300000\nsend 0904" + table_number(kMe) + table_number(kFred) +
              " " + probe('V') + "\n" + expect_answer('V');
    script += "wait_file chat_room.go 120000\nclose\n";
    WireServer server("chat_room");
    ASSERT_TRUE(server.start(script, 280));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(go_to_list(user, server, 3, "Chat Rooms"));

    HWND dialog = start_a_table(user, "New chat room");
    ASSERT_NE(nullptr, dialog);
    ASSERT_TRUE(type_into(user, dialog, CHAT_SUBJECT, "Slam bidding"));
    ASSERT_TRUE(type_into(user, dialog, CHAT_INVITED, "bob,erin"));
    ASSERT_TRUE(set_box(user, dialog, PERM_PLAYERS, true));
    ASSERT_TRUE(set_box(user, dialog, INVISIBLE, false));
    picture_of(user, dialog, "filled", "chat_options.png");
    ASSERT_TRUE(press(user, dialog, IDOK, true));

    if (!pump_until([&] { return echoed(server, 'T'); }, 120000)) {
        user.save("not_created");
        FAIL() << "the room's messages did not come as expected; the client sent: " << describe(messages(server))
               << "; the server: " << server.result(1000);
    }
    const std::vector<std::string> sent = messages_from(server, create);
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(options, sent[1]) << describe(sent);
    EXPECT_EQ(0, count_starting(server, bytes({15, 45}))) << "a description sent for a chat room";
    EXPECT_TRUE(UserJourney::wait_until(
        [&] { return user.caption().find("Chat Room of alice") != std::string::npos; }, 20000))
        << "not in the new room: " << user.caption();
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("in_the_room"));

    // Fred comes in; the host sends him out by name.
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'U'); }, 120000)) << "Fred's coming not handled";
    dialog = open_table_options(user, "Chat room options");
    ASSERT_NE(nullptr, dialog);
    ASSERT_TRUE(enabled(dialog, CHAT_NAME) && enabled(dialog, CHAT_REMOVE)) << "the host cannot remove anybody";
    ASSERT_TRUE(press(user, dialog, CHAT_REMOVE));
    EXPECT_EQ("Type the name of the player to remove.", journey_answer_box(user));
    ASSERT_TRUE(type_into(user, dialog, CHAT_NAME, "zed"));
    ASSERT_TRUE(press(user, dialog, CHAT_REMOVE));
    EXPECT_EQ("That player is not in your chat room.", journey_answer_box(user));
    EXPECT_EQ(0, count_starting(server, bytes({27}))) << "a removal sent for no player of the room";
    ASSERT_TRUE(type_into(user, dialog, CHAT_NAME, "fred"));
    picture_of(user, dialog, "remove", nullptr);
    ASSERT_TRUE(press(user, dialog, CHAT_REMOVE));
    if (!pump_until([&] { return echoed(server, 'V'); }, 120000))
        FAIL() << "Fred's removal not sent as {27, his number}; the client sent: "
               << describe(messages_from(server, create)) << "; the server: " << server.result(1000);
    EXPECT_EQ(1, count_starting(server, bytes({27})));
    EXPECT_TRUE(UserJourney::wait_until([&] { return journey_window_text(GetDlgItem(dialog, CHAT_NAME)).empty(); }, 5000))
        << "the removed player's name stays";
    ASSERT_TRUE(press(user, dialog, IDCANCEL, true));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}
