// The convention cards at the table in the real program: the user, South
// at Bob's table, opens the card window from the toolbar on the opponents'
// card that the server sent, turns to his own side's card, fills it in
// with the responses to 1NT, saves it, opens a card file kept with LF line
// ends, and puts it in use; the scripted server records what was sent.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "core/tbl_commands.h"
#include "tests/app/app_test_util.h"
#include "tests/journeys/conv_card_journey_steps.h"
#include "tests/journeys/online_journey_steps.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

using namespace table_e2e;
using namespace online_steps;
using namespace conv_card_steps;

} // namespace

// Catches: the toolbar button opening nothing; the server's East-West card
// block not read into that card, or not the card the window opens on for
// South; "Ours" not turning to the user's own card or leaving "Use" off;
// the responses editor not keeping its row in the grid; the saved file
// missing its ".txt", its CR LF lines or a field; an LF-only card file
// losing the last letter of each value or its accented letters; and "Use"
// not sending 22, 1, the card text, then the lone 22.
TEST(ConvCardJourney, OpponentsCardThenOwnCardSavedOpenedAndUsed)
{
    UserJourney user("conv_card");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("conv_card.go");

    std::string script = "listen 0\n" + login_and_seat('1', 'B');
    // East-West's card, in a block of two messages.
    script += "send 160200 " + t("^APPROACH=Acol\r\n^1NTMIN=12\r\n") + "00 " + t("^1NTMAX=14\r\n") +
              "00 160000 " + probe('E') + "\n" + expect_answer('E');
    script += "expect_start 1601" + t("^APPROACH=Pr\xe9" "cision\r\n") + " 240000\nexpect 1600 30000\n";
    script += "wait_file conv_card.go 120000\nclose\n";
    WireServer server("conv_card");
    ASSERT_TRUE(server.start(script, 290));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(log_in_and_sit(user, server, '1', 'B'));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'E'); }, 30000)) << "the card block not handled";
    // A card file the user keeps in the program's card folder, written with
    // LF alone and an accented letter.
    write_file(user.folder() / "convcards\\lf card.txt",
               "^APPROACH=Pr\xe9" "cision\n^1NTMIN=14\n^1NTMAX=16\n^CARDING=Udca\n^1NT-2C=Puppet\n^1C_MENU=3\n");
    user.wait_settled(2000);

    // South opens the window on the opponents' card, "Use" off.
    ASSERT_TRUE(user.click_toolbar(CMD_CONVENTION_CARD));
    HWND window = card_window(user);
    ASSERT_NE(nullptr, window) << "no card window; windows: " << user.windows();
    EXPECT_TRUE(caption_is(window, "Opponents' convention card")) << journey_window_text(window);
    EXPECT_EQ("Acol", field(window, APPROACH));
    EXPECT_EQ("12", field(window, NT1_MIN));
    EXPECT_EQ("14", field(window, NT1_MAX));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(window, USE)));
    EXPECT_TRUE(user.save("theirs"));

    // His own side's card, filled in.
    ASSERT_TRUE(press_button(user, window, OURS));
    EXPECT_TRUE(caption_is(window, "Our convention card")) << journey_window_text(window);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(window, USE)));
    ASSERT_TRUE(user.fill_field(GetDlgItem(window, APPROACH), "Standard American"));
    ASSERT_TRUE(user.fill_field(GetDlgItem(window, NT1_MIN), "15"));
    ASSERT_TRUE(user.fill_field(GetDlgItem(window, NT1_MAX), "17"));
    // The responses to 1NT: the first row is 2C.
    ASSERT_TRUE(press_button(user, window, NT1_RESPONSES));
    HWND responses = user.wait_window("#32770", "Responses to 1 notrump", 20000);
    ASSERT_NE(nullptr, responses) << "no responses editor; windows: " << user.windows();
    ASSERT_TRUE(user.fill_field(GetDlgItem(responses, 1024), "Stayman"));
    ASSERT_TRUE(user.fill_field(GetDlgItem(responses, 1025), "Transfer"));
    EXPECT_TRUE(user.save("responses"));
    ASSERT_TRUE(press_button(user, responses, IDOK));
    ASSERT_TRUE(UserJourney::wait_until([&] { return !IsWindow(responses); }, 10000));
    EXPECT_TRUE(user.save("ours"));

    // Saved as "mycard": the file is mycard.txt in the card folder.
    ASSERT_TRUE(press_button(user, window, SAVE));
    ASSERT_TRUE(answer_file_dialog(user, "Save Convention Card", "mycard"));
    // The program writes the file once the dialog has gone: waited for.
    std::string saved;
    UserJourney::wait_until([&] { return !(saved = read_file(user.folder() / "convcards\\mycard.txt")).empty(); },
                            10000);
    EXPECT_EQ(0u, saved.find("^APPROACH=Standard American\r\n^1NTMIN=15\r\n^1NTMAX=17\r\n")) << saved;
    EXPECT_NE(std::string::npos, saved.find("\r\n^1NT-2C=Stayman\r\n^1NT-2D=Transfer\r\n^1C_MENU=")) << saved;

    // A new work card, then the LF-only card file opened over it.
    ASSERT_TRUE(press_button(user, window, NEW));
    EXPECT_TRUE(caption_is(window, "Work convention card"));
    EXPECT_EQ("", field(window, APPROACH));
    ASSERT_TRUE(press_button(user, window, OPEN));
    ASSERT_TRUE(answer_file_dialog(user, "Open Convention Card", "lf card.txt"));
    EXPECT_TRUE(UserJourney::wait_until([&] { return field(window, APPROACH) == "Pr\xe9" "cision"; }, 10000))
        << field(window, APPROACH);
    EXPECT_EQ("14", field(window, NT1_MIN));
    EXPECT_EQ("16", field(window, NT1_MAX));
    EXPECT_EQ("Udca", field(window, CARDING));
    EXPECT_TRUE(user.save("opened"));

    // Put in use: the card goes to the server as North-South's.
    ASSERT_TRUE(press_button(user, window, USE));
    ASSERT_TRUE(pump_until([&] { return sent_hex(server, "1600"); }, 60000)) << "no card sent";
    EXPECT_TRUE(caption_is(window, "Our convention card"));
    const Bytes r = server.recorded();
    const std::string bytes(r.begin(), r.end());
    const size_t at = bytes.find("\x16\x01^APPROACH=");
    ASSERT_NE(std::string::npos, at);
    const std::string message = bytes.substr(at, bytes.find('\0', at) - at);
    EXPECT_NE(std::string::npos, message.find("^1NTMIN=14\r\n^1NTMAX=16\r\n")) << message;
    EXPECT_NE(std::string::npos, message.find("^CARDING=Udca\r\n^1NT-2C=Puppet\r\n^1C_MENU=3\r\n")) << message;
    // The lone 22 comes as the next message (the script's order checks it
    // follows; only the link's framing lies between).
    const size_t lone = bytes.find(std::string("\x16\0", 2), at + message.size());
    EXPECT_LT(lone - (at + message.size()), 8u);
    EXPECT_TRUE(user.save("used"));

    ASSERT_TRUE(press_button(user, window, CLOSE));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !IsWindow(window); }, 10000));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
    EXPECT_EQ(0u, user.close());
}
