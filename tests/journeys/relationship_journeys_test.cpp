// Relationship journey: a new user logs in to a lobby where bob, a staff
// member, is online (a new profile's grid shows staff and friends),
// right-clicks bob's name in the user grid and opens "Relationship with
// bob..." from the menu. In the dialog he marks bob a friend and writes a
// note; OK sends both to the server's user data store. He opens the dialog
// again, finds both kept and presses OK without a change (nothing goes
// out); the third time he empties the note, which deletes it in the store.
// Bob then stands in the friend colour in the grid.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/journeys/lobby_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

using namespace table_e2e;
using lobby_steps::store_hex;

// The default scheme's name boxes of a staff member and of a friend
// (settings/cfg_color_items.inc).
const COLORREF kHost = RGB(192, 192, 32), kFriend = RGB(191, 53, 191);

enum { ID_FRIEND = 1247, ID_NEUTRAL = 1248, ID_ENEMY = 1249, ID_NOTE = 1272, ID_STAFF = 1250 };


const char kNote[] = "Plays fast, bids light";

// The store's set and delete requests the client sent, in order.
std::vector<std::string> store_changes(const WireServer &server)
{
    std::vector<std::string> out;
    for (const std::string &m : lobby_steps::messages(server))
        if (m.size() > 2 && m[0] == 0x0f && m[1] == 't' && (m[2] == 1 || m[2] == 2))
            out.push_back(m);
    return out;
}

std::string store_bytes(int sub, const std::string &fields)
{
    return std::string("\x0ft", 2) + (char)sub + "0\t\t" + fields + std::string(1, '\0');
}

// Bob's menu opened from his name box and its relationship
// entry chosen (the menu of a logged-in user at no table: private chat,
// then two relationship entries and the dialog's); the dialog, seen.
HWND open_dialog(UserJourney &user, POINT bob, const char *menu_wanted)
{
    user.wait_settled(3000);
    if (!lobby_steps::right_click_name(user, bob) || !lobby_steps::open_menu(user)) {
        ADD_FAILURE() << "no menu for bob; windows: " << user.windows();
        return nullptr;
    }
    user.wait_settled(2000);
    EXPECT_EQ(menu_wanted, lobby_steps::logged_menu(user, "bob"));
    if (!lobby_steps::choose(user, 4)) {
        ADD_FAILURE() << "the menu's relationship entry could not be chosen";
        return nullptr;
    }
    HWND dialog = user.wait_window("#32770", "About bob", 20000);
    if (!dialog) {
        ADD_FAILURE() << "no relationship dialog; windows: " << user.windows();
        return nullptr;
    }
    UserJourney::wait_until([&] { return IsWindowVisible(dialog) && GetForegroundWindow() == dialog; }, 10000);
    user.wait_settled(2000);
    return dialog;
}

int marked(HWND dialog)
{
    for (int id : {ID_FRIEND, ID_NEUTRAL, ID_ENEMY})
        if (lobby_steps::checked(dialog, id))
            return id;
    return 0;
}

} // namespace

// Catches: the menu's entry opening no dialog or the dialog of someone
// else; a friend mark or a note that never reaches the store, or reaches
// it in the wrong bytes; the dialog forgetting the note or the friend on
// its next opening; an unchanged OK that sends the note or the relation
// again; an emptied note stored as an empty text in place of deleted;
// the friend mark not shown in the grid.
TEST(RelationshipJourney, MarkAFriendWriteANoteAndDeleteIt)
{
    const std::string load = "send 01" + number(kMe) + " " + user(3, kBob, "bob") + " " +
                             profile(kBob, std::string("\x01\x01\x01\x01", 4) + "213") + " 1f01\n";
    UserJourney user("relationship");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("relationship.go");
    std::string script = "listen 0\naccept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load +
                         "expect 0f7a0800 20000\nexpect 190100 20000\nsend " + probe('1') + "\n" + expect_answer('1');
    script += "expect " + store_hex(1, std::string("PN\tbob\t") + kNote) + " 240000\n";
    script += "expect " + store_hex(1, "FE\tbob\tF") + " 60000\n";
    script += "expect " + store_hex(2, "PN\tbob") + " 240000\n";
    script += "wait_file relationship.go 200000\nclose\n";
    WireServer server("relationship");
    ASSERT_TRUE(server.start(script, 290));
    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '1'); }, 90000))
        << "the login not handled; the server: " << server.result(1000);
    ASSERT_NE(nullptr, user.refresh_main(10000)) << "no main window after the login";
    user.wait_settled(5000);
    EXPECT_TRUE(user.save("lobby"));

    // Bob, neutral: his dialog shows him neutral and staff, with no note;
    // he becomes a friend with a note.
    // (Under the grid a legend shows the staff and friend colours: bob's box
    // is the first from the top, his place the same as a friend.)
    POINT bob{};
    ASSERT_TRUE(lobby_steps::name_box(user.shot(), user.toolbar_top(), kHost, &bob)) << "bob is not in the grid";
    HWND dialog = open_dialog(user, bob, "1 - 4 5 2");
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(ID_NEUTRAL, marked(dialog));
    EXPECT_TRUE(lobby_steps::checked(dialog, ID_STAFF)) << "the staff indicator is not marked";
    EXPECT_EQ("", journey_window_text(GetDlgItem(dialog, ID_NOTE)));
    EXPECT_TRUE(user.save("dialog_neutral"));
    ASSERT_TRUE(lobby_steps::set_box(user, dialog, ID_FRIEND, true));
    ASSERT_TRUE(lobby_steps::type_into(user, dialog, ID_NOTE, kNote));
    EXPECT_EQ(ID_FRIEND, marked(dialog)) << "marking the friend left another radio button marked";
    EXPECT_TRUE(user.save("dialog_friend_note"));
    ASSERT_TRUE(lobby_steps::press(user, dialog, IDOK, true));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, store_hex(1, std::string("PN\tbob\t") + kNote)); }, 30000))
        << "the note never reached the store; sent: " << lobby_steps::describe(lobby_steps::messages(server));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, store_hex(1, "FE\tbob\tF")); }, 30000))
        << "the friend mark never reached the store; sent: "
        << lobby_steps::describe(lobby_steps::messages(server));

    // Again: a friend now (the menu offers enemy and neutral), the note
    // kept; OK without a change.
    dialog = open_dialog(user, bob, "1 - 5 6 2");
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(ID_FRIEND, marked(dialog));
    EXPECT_EQ(kNote, journey_window_text(GetDlgItem(dialog, ID_NOTE)));
    EXPECT_TRUE(user.save("dialog_again"));
    ASSERT_TRUE(lobby_steps::press(user, dialog, IDOK, true));

    // The third time the note is emptied: the store deletes it.
    dialog = open_dialog(user, bob, "1 - 5 6 2");
    ASSERT_NE(nullptr, dialog);
    ASSERT_TRUE(lobby_steps::type_into(user, dialog, ID_NOTE, ""));
    ASSERT_TRUE(lobby_steps::press(user, dialog, IDOK, true));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, store_hex(2, "PN\tbob")); }, 30000))
        << "the emptied note was not deleted; sent: " << lobby_steps::describe(lobby_steps::messages(server));

    // Three changes, one request each; the unchanged OK between them sent
    // nothing (the connection keeps the order, so its request would stand
    // before the delete).
    const std::vector<std::string> wanted = {store_bytes(1, std::string("PN\tbob\t") + kNote),
                                             store_bytes(1, "FE\tbob\tF"), store_bytes(2, "PN\tbob")};
    EXPECT_EQ(lobby_steps::describe(wanted), lobby_steps::describe(store_changes(server)));

    // Bob stands in the friend colour (the pointer moved off his name).
    ASSERT_TRUE(user.hover(user.main(), {5, user.toolbar_top() - 5}));
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("friend_in_grid"));
    EXPECT_TRUE(UserJourney::wait_until([&] { return user.shot().at(bob.x, bob.y) == kFriend; }, 10000))
        << "bob is not marked a friend in the grid";
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
}
