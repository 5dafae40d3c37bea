// The web inside the lobby and the service's own messages, through the
// real Corvane.exe against the scripted server: the server's links and
// widgets (without a browser control under Wine every web link goes to the
// shell, which the program's debug log records as "Opening link: ..."; a
// refused one as "Refused to open link"), a lecture the user is taken into
// and out of, and a room of his own created from the room list.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/journeys/lobby_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/online_program.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"

namespace {

using namespace table_e2e;
using namespace lobby_steps;

// The BRIDGECLUB dialog's controls.
enum {
    CLUB_NAME = 1197, CLUB_DESCRIPTION = 1342, MEMBER_NAME = 1192, MEMBER_ADD = 1142,
    MEMBER_REMOVE = 1191, MEMBER_LIST = 1190, CLOSE_CLUB = 1193, CLUB_MESSAGE = 1196, BY_CHAT = 1199,
};
// The table button, which in the room list creates the user's own room.
const int kTableButton = 40128;

void write_file(const std::string &path, const char *text)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (f) {
        fputs(text, f);
        fclose(f);
    }
}

bool log_has(const UserJourney &user, const std::string &what)
{
    return user.debug_log().find(what) != std::string::npos;
}

// The player bytes of the lecture message (one-based reading).
std::string one_based(int player)
{
    return hex_byte(player / 253 + 1) + hex_byte(player % 253);
}

// The login of lobby_steps' play page, with a fourth row that leads to the
// rooms users open themselves.
std::string login_to_rooms_page()
{
    const std::string home = "CCPB\t0\t\t/play/index.list\t000000 FFFFFF\tTables, rooms and tournaments\t"
                             "Play Bridge!\n";
    const std::string play = "hdr\t\t000000 C0C0FF\tWhere+60\tTables+20\tPeople\n"
                             "CC\t0\t\tCC:tablelist\t000000 FFFFFF\tThe main room's tables\tMain Room\n"
                             "CC\t0\t\tCC:pblist\t000000 FFFFFF\tBid with your partner\tPartnership bidding\n"
                             "CC\t0\t\tCC:chatroomlist\t000000 FFFFFF\tTalk\tChat rooms\n"
                             "CC\t0\t\tCC:privclublist\t000000 FFFFFF\tRooms of the members\tRooms\n";
    std::string load = "send 01" + number(kMe);
    const char *names[] = {"bob", "erin", "dave", "carol", "fred"};
    for (int i = 0; i < 5; i++)
        load += " " + ::user(3, kBob + i, names[i]);
    load += " 0901" + table_number(kBob) + "0101";
    load += " " + file_in_three_chunks(96, "index.list", home) + " 1f01\n";
    return "accept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load +
           "expect 0f7a0800 20000\nexpect 190100 20000\nsend " + probe('1') + "\n" + expect_answer('1') +
           "expect 0f7801" + t("list\t100\t/play/index.list") + "00 120000\n" + "send " +
           file_in_three_chunks(100, "index.list", play) + " " + probe('2') + "\n" + expect_answer('2');
}

} // namespace

// Catches: a link from the server opened without the link check (the
// "file:///C:/x.exe" widget reaching the shell), the login name not filled
// into the link, a web widget without a browser control not handed to the
// shell; a text widget not shown or its answer not sent as the prefix and
// the button; the lecture's entry not taking the user to the lecture hall
// or its leave not bringing him back; the table button in the room list
// not opening the BRIDGECLUB dialog; the create request, the room's texts
// and, once the server lists the room as his, the member added in the
// dialog not sent byte for byte (the member update ends with its marker);
// inside his room the table button not editing it, the edit sending other
// messages than the removal of bob, the addition of carol and the end
// marker, a member added and a message sent by chat not sending the
// member's addition and the end marker before the message (15, 'q', 5, the
// text), and "Close club now" not asking or not sending the close.
TEST(WebClubJourney, LinksWidgetsALectureAndOwnRoom)
{
    UserJourney user("web_club");
    ASSERT_TRUE(user.installed());
    const std::string lecture_seen = fresh_go_file("web_club.lecture");
    const std::string widgets = fresh_go_file("web_club.widgets");
    const std::string go = fresh_go_file("web_club.go");

    // The room: created in the dialog, its texts, the server's answer and
    // the listing of the new room as the user's, then the member update.
    const std::string create = bytes({24}) + "3 Corner|alice" + bytes({0});
    const std::string texts = bytes({24, 'A'}) + "alice\tFriendly rubber\t" + bytes({0});
    const std::string member = bytes({24, '5', 1, 1}) + "bob" + bytes({0});
    const std::string end = bytes({25, ' ', 0});
    std::string script = "listen 0\n" + login_to_rooms_page();
    script += "expect " + hex_of_text(create) + " 300000\nexpect " + hex_of_text(texts) + " 20000\n";
    script += "send 192000 1833" + hex_byte(1) + t("Corner|alice") + "00\n";
    script += "expect " + hex_of_text(member) + " 20000\nexpect " + hex_of_text(end) + " 20000\n";
    script += "send " + probe('C') + "\n" + expect_answer('C');
    // Entering the own room: the room-joined reply naming the user, and the
    // room's members; then the edit's member update and the close.
    const std::string enter = bytes({24, '7', 1, 1, 0});
    const std::string removed = bytes({24, '6', 1, 1}) + "bob" + bytes({0});
    const std::string added = bytes({24, '5', 1, 1}) + "carol" + bytes({0});
    const std::string close = bytes({24, '8', 1, 1, 0});
    script += "expect " + hex_of_text(enter) + " 120000\n";
    script += "send 1837" + t("alice") + "00 18350101" + t("alice") + "00 18350101" + t("bob") + "00 " +
              probe('E') + "\n" + expect_answer('E');
    script += "expect " + hex_of_text(removed) + " 120000\nexpect " + hex_of_text(added) +
              " 20000\nexpect " + hex_of_text(end) + " 20000\nsend 192000 " + probe('F') + "\n" +
              expect_answer('F');
    // A member added and then a message by chat: the update and its end
    // marker go first, then the message.
    const std::string dave = bytes({24, '5', 1, 1}) + "dave" + bytes({0});
    const std::string by_chat = bytes({15, 'q', 5}) + "Hello members" + bytes({0});
    script += "expect " + hex_of_text(dave) + " 120000\nexpect " + hex_of_text(end) + " 20000\nexpect " +
              hex_of_text(by_chat) + " 20000\nsend " + probe('H') + "\n" + expect_answer('H');
    script += "expect " + hex_of_text(close) + " 120000\nsend 183801" + " " + probe('G') + "\n" +
              expect_answer('G');
    // The server's links and widgets: a link with the user's name, a file
    // link, a web widget and a text widget with the answer prefix "ANS".
    script += "wait_file web_club.widgets 120000\n";
    script += "send 0f7302" + t("http://news.example/?u=") + "01" + t("&x=1") + "00 0f7302" +
              t("file:///C:/x.exe") + "00 0f730601" + t("xWeb\thttps://w.example/page\t") + "01" +
              t("x") + "00 0f730101" + t("xMessage\tHello from the service\t") + "01" + t("xbob\tANS") +
              "00 " + probe('W') + "\n";
    // The probe is answered at once; the box's answer comes when the user
    // has pressed OK.
    script += expect_answer('W') + "expect 414e530100 60000\n";
    // The lecture: its texts, the lecturer Bob, then the user; later the
    // user's leave.
    script += "send 1401" + t("bob|Bob the Teacher|Slam bidding|Tonight: asking bids|") + "00 1402" +
              one_based(kBob) + "00 1402" + one_based(kMe) + "00 " + probe('L') + "\n" + expect_answer('L');
    script += "wait_file web_club.lecture 120000\n";
    script += "send 0904" + table_number(kFred) + table_number(kMe) + " " + probe('M') + "\n" + expect_answer('M');
    script += "wait_file web_club.go 120000\nclose\n";
    WireServer server("web_club");
    ASSERT_TRUE(server.start(script, 280));
    user.use_loopback_service(server.port());
    // The machine runs the program under Wine: no browser control.
    {
        const std::string ini = user.folder() / "vrxver.ini";
        FILE *f = fopen(ini.c_str(), "ab");
        if (f) {
            fputs("[SYSTEM]\r\nLINUX_WINE=Y\r\n", f);
            fclose(f);
        }
    }
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(go_to_list(user, server, 4, "Rooms"));
    EXPECT_TRUE(user.save("rooms"));

    // The table button in the room list opens the dialog for a new room.
    ASSERT_TRUE(user.click_toolbar(kTableButton));
    HWND dialog = user.wait_window("#32770", "Bridge Club", 20000);
    ASSERT_NE(nullptr, dialog) << "no BRIDGECLUB dialog; windows: " << user.windows();
    ASSERT_TRUE(type_into(user, dialog, CLUB_NAME, "Corner"));
    ASSERT_TRUE(type_into(user, dialog, CLUB_DESCRIPTION, "Friendly rubber"));
    ASSERT_TRUE(type_into(user, dialog, MEMBER_NAME, "bob"));
    ASSERT_TRUE(press(user, dialog, MEMBER_ADD));
    user.wait_settled(1000);
    EXPECT_TRUE(user.save("new_room"));
    ASSERT_TRUE(press(user, dialog, IDOK, true));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 120000))
        << "the room's messages: " << describe(messages(server)) << "; the server: " << server.result(1000);

    // Into his room from the room list: its row, the last of the list.
    std::vector<TestBox> rows;
    ASSERT_TRUE(UserJourney::wait_until([&] { return !(rows = list_rows(user.shot())).empty(); }, 20000));
    user.wait_settled(3000);
    rows = list_rows(user.shot());
    ASSERT_FALSE(rows.empty());
    ASSERT_TRUE(user.click(user.main(), {rows.back().cx(), rows.back().cy()}));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'E'); }, 120000))
        << "the client sent: " << describe(messages(server));
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kTableButton); }, 20000))
        << "the table button greyed in the own room: " << user.caption();
    // The edit: bob out, carol in.
    ASSERT_TRUE(user.click_toolbar(kTableButton));
    dialog = user.wait_window("#32770", "Bridge Club", 20000);
    ASSERT_NE(nullptr, dialog) << "no BRIDGECLUB dialog in the own room; windows: " << user.windows();
    HWND members = GetDlgItem(dialog, MEMBER_LIST);
    ASSERT_EQ(2, (int)SendMessageA(members, LB_GETCOUNT, 0, 0));
    // The dialog is placed over the lobby once it is up: read the list's
    // place only when it stands still, and click on the list itself.
    user.wait_settled(1000);
    const int item = (int)SendMessageA(members, LB_GETITEMHEIGHT, 0, 0);
    const POINT bob = {20, item + item / 2}; // the second name, "bob"
    bool chosen = false;
    for (int attempt = 0; attempt < 3 && !chosen; attempt++) {
        ASSERT_TRUE(user.click(members, bob));
        chosen = UserJourney::wait_until([&] { return SendMessageA(members, LB_GETCURSEL, 0, 0) == 1; }, 5000);
    }
    ASSERT_TRUE(chosen) << "bob is not chosen in the member list";
    ASSERT_TRUE(press(user, dialog, MEMBER_REMOVE));
    ASSERT_TRUE(type_into(user, dialog, MEMBER_NAME, "carol"));
    ASSERT_TRUE(press(user, dialog, MEMBER_ADD));
    user.wait_settled(1000);
    EXPECT_TRUE(user.save("edit_room"));
    ASSERT_TRUE(press(user, dialog, IDOK, true));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'F'); }, 120000))
        << "the edit's messages: " << describe(messages(server)) << "; the server: " << server.result(1000);
    // Closing it.
    ASSERT_TRUE(UserJourney::wait_until([&] { return user.toolbar_enabled(kTableButton); }, 20000));
    ASSERT_TRUE(user.click_toolbar(kTableButton));
    dialog = user.wait_window("#32770", "Bridge Club", 20000);
    ASSERT_NE(nullptr, dialog);
    ASSERT_TRUE(type_into(user, dialog, MEMBER_NAME, "dave"));
    ASSERT_TRUE(press(user, dialog, MEMBER_ADD));
    ASSERT_TRUE(type_into(user, dialog, CLUB_MESSAGE, "Hello members"));
    user.wait_settled(500);
    EXPECT_TRUE(user.save("message_members"));
    ASSERT_TRUE(press(user, dialog, BY_CHAT));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'H'); }, 120000))
        << "the message to members: " << describe(messages(server)) << "; the server: " << server.result(1000);
    ASSERT_TRUE(press(user, dialog, CLOSE_CLUB));
    HWND question = nullptr;
    ASSERT_TRUE(UserJourney::wait_until([&] {
        question = user.wait_window("#32770", "Broadcast", 100);
        return question != nullptr;
    }, 20000)) << user.windows();
    EXPECT_NE(std::string::npos, journey_box_text(question).find("Close your club")) << journey_box_text(question);
    ASSERT_TRUE(press(user, question, IDYES, true));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'G'); }, 120000))
        << "the close: " << describe(messages(server)) << "; the server: " << server.result(1000);

    write_file(widgets, "1");
    // The text widget shows as its dialog, captioned with its title; OK
    // answers the server.
    ASSERT_NE(nullptr, user.wait_window("#32770", "Message", 20000)) << user.windows();
    journey_answer_box(user);
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'W'); }, 60000))
        << "the client sent: " << describe(messages(server));
    // The links went to the shell through the check.
    EXPECT_TRUE(log_has(user, "Opening link: https://w.example/page")) << user.debug_log();
    EXPECT_TRUE(log_has(user, "Opening link: http://news.example/?u=alice&x=1")) << user.debug_log();
    EXPECT_TRUE(log_has(user, "Refused to open link: file:///C:/x.exe")) << user.debug_log();
    EXPECT_EQ(std::string::npos, user.debug_log().find("Opening link: file:")) << user.debug_log();

    // The lecture hall, then back.
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'L'); }, 120000))
        << "the client sent: " << describe(messages(server));
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("lecture"));
    const std::string in_lecture = user.caption();
    write_file(lecture_seen, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'M'); }, 120000));
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("after_lecture"));
    EXPECT_NE(in_lecture, user.caption()) << "the lecture's leave changed nothing: " << in_lecture;
    write_file(go, "1");
}
