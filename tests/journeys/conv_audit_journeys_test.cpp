// A card file in the real program, kept through the card window: South at
// Bob's table fills in his side's card, saves it, opens the file again on a
// new work card and saves that, and the two files hold the same bytes; a
// card file of a megabyte is read only as far as the window's card text
// goes, with the program still answering. With the editor cards on, the
// card menu starts the work-card editor, which ends with the program; with
// both sides' cards at the table, the menu offers South his own side's card
// to show or drop and the opponents' card to show. With both sides' cards
// in their editors, each editor receives the auction of its side's calls.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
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

// The card saved under a name: the file's bytes once the program wrote them.
std::string saved_card(UserJourney &user, HWND window, const std::string &name)
{
    if (!press_button(user, window, SAVE) || !answer_file_dialog(user, "Save Convention Card", name))
        return "";
    std::string bytes;
    UserJourney::wait_until(
        [&] { return !(bytes = read_file(user.folder() / ("convcards\\" + name + ".txt"))).empty(); }, 10000);
    return bytes;
}

// A choice of the card menu made with the keys: Up from its end, then, for
// a sub-menu, Right into it and Down to the item; the screen saved as
// shot with the item chosen.
testing::AssertionResult card_menu_choice(UserJourney &user, int ups, int downs_in_sub, const char *shot = nullptr)
{
    testing::AssertionResult ok = user.click_toolbar(CMD_CONVENTION_CARD);
    if (!ok)
        return ok;
    if (!UserJourney::wait_until([&] { return FindWindowA("#32768", nullptr) != nullptr; }, 10000))
        return testing::AssertionFailure() << "no card menu; windows: " << user.windows();
    // The menu opens at the pointer: moved off it first, so that no item is
    // chosen under it and Up starts from the menu's end.
    if (!(ok = user.hover(user.main(), POINT{300, 200})))
        return ok;
    for (int i = 0; i < ups; i++)
        if (!(ok = user.key(VK_UP)))
            return ok;
    if (downs_in_sub >= 0) {
        if (!(ok = user.key(VK_RIGHT)))
            return ok;
        for (int i = 0; i < downs_in_sub; i++)
            if (!(ok = user.key(VK_DOWN)))
                return ok;
    }
    if (shot)
        user.save(shot);
    return user.key(VK_RETURN);
}

} // namespace

// Catches: a saved card that does not read back to itself (a field, cell or
// menu lost or changed between Save and Open, line ends translated); and a
// card file opened whole past the card text's room (a line beyond it read,
// the program stopped or the window gone).
TEST(ConvAuditJourney, SavedCardOpensToTheSameBytesAndAHugeFileIsCut)
{
    UserJourney user("conv_audit");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("conv_audit.go");
    std::string script = "listen 0\n" + login_and_seat('1', 'B');
    script += "wait_file conv_audit.go 120000\nclose\n";
    WireServer server("conv_audit");
    ASSERT_TRUE(server.start(script, 290));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(log_in_and_sit(user, server, '1', 'B'));
    // A megabyte: a card line, a note that fills the rest, and a last line
    // that lies far past what a card text holds.
    write_file(user.folder() / "convcards\\huge.txt",
               "^APPROACH=Huge\r\n^IMPORTANT=" + std::string(1 << 20, 'x') + "\r\n^1NTMIN=99\r\n");
    user.wait_settled(2000);

    ASSERT_TRUE(user.click_toolbar(CMD_CONVENTION_CARD));
    HWND window = user.wait_window("#32770", "convention card", 20000);
    ASSERT_NE(nullptr, window) << "no card window; windows: " << user.windows();
    ASSERT_TRUE(press_button(user, window, OURS));
    ASSERT_TRUE(UserJourney::wait_until([&] { return journey_window_text(window) == "Our convention card"; }, 10000));
    ASSERT_TRUE(user.fill_field(GetDlgItem(window, APPROACH), "Two over one"));
    ASSERT_TRUE(user.fill_field(GetDlgItem(window, NT1_MIN), "15"));
    ASSERT_TRUE(user.fill_field(GetDlgItem(window, NT1_MAX), "17"));
    ASSERT_TRUE(user.fill_field(GetDlgItem(window, CARDING), "Upside-down count"));
    ASSERT_TRUE(press_button(user, window, NT1_RESPONSES));
    HWND responses = user.wait_window("#32770", "Responses to 1 notrump", 20000);
    ASSERT_NE(nullptr, responses) << "no responses editor; windows: " << user.windows();
    ASSERT_TRUE(user.fill_field(GetDlgItem(responses, 1025), "Transfer"));
    ASSERT_TRUE(press_button(user, responses, IDOK));
    ASSERT_TRUE(UserJourney::wait_until([&] { return !IsWindow(responses); }, 10000));

    const std::string first = saved_card(user, window, "round");
    ASSERT_FALSE(first.empty()) << "round.txt not written";
    EXPECT_EQ(0u, first.find("^APPROACH=Two over one\r\n^1NTMIN=15\r\n^1NTMAX=17\r\n")) << first;
    EXPECT_NE(std::string::npos, first.find("^CARDING=Upside-down count\r\n^1NT-2D=Transfer\r\n")) << first;

    // On a new work card, the file opened and saved again.
    ASSERT_TRUE(press_button(user, window, NEW));
    ASSERT_TRUE(UserJourney::wait_until([&] { return field(window, APPROACH).empty(); }, 10000));
    ASSERT_TRUE(press_button(user, window, OPEN));
    ASSERT_TRUE(answer_file_dialog(user, "Open Convention Card", "round.txt"));
    ASSERT_TRUE(UserJourney::wait_until([&] { return field(window, APPROACH) == "Two over one"; }, 10000))
        << field(window, APPROACH);
    EXPECT_EQ("Upside-down count", field(window, CARDING));
    EXPECT_TRUE(user.save("opened_again"));
    EXPECT_EQ(first, saved_card(user, window, "round again"));

    // The megabyte file: its first line is read, its last is not.
    ASSERT_TRUE(press_button(user, window, OPEN));
    ASSERT_TRUE(answer_file_dialog(user, "Open Convention Card", "huge.txt"));
    EXPECT_TRUE(UserJourney::wait_until([&] { return field(window, APPROACH) == "Huge"; }, 10000))
        << field(window, APPROACH);
    EXPECT_EQ("15", field(window, NT1_MIN)) << "a line past the card text's room was read";
    EXPECT_TRUE(user.save("huge_file"));
    const std::string after = saved_card(user, window, "after huge");
    EXPECT_EQ(0u, after.find("^APPROACH=Huge\r\n^1NTMIN=15\r\n")) << after.substr(0, 200);
    EXPECT_NE(std::string::npos, after.find("^IMPORTANT=" + std::string(100, 'x') + "\r\n"));
    EXPECT_LT(after.size(), 5500u);

    ASSERT_TRUE(press_button(user, window, CLOSE));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !IsWindow(window); }, 10000));
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
    EXPECT_EQ(0u, user.close());
}

// Catches: the card menu's work-card item starting nothing, the editor not
// taken as announced (the commands that follow its announcement, the title
// among them, never reach it), and an editor left running once the program
// has ended.
TEST(ConvAuditJourney, TheWorkCardEditorStartsFromTheMenuAndEndsWithTheProgram)
{
    UserJourney user("conv_audit_editor");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("conv_audit_editor.go");
    std::string script = "listen 0\n" + login_and_seat('1', 'B');
    script += "send 0f760f0500 " + probe('E') + "\n" + expect_answer('E');
    script += "wait_file conv_audit_editor.go 120000\nclose\n";
    WireServer server("conv_audit_editor");
    ASSERT_TRUE(server.start(script, 290));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(log_in_and_sit(user, server, '1', 'B'));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'E'); }, 30000)) << "the card feature message not handled";

    // The menu's last items are the work card's editor and the options:
    // Up twice from its end.
    ASSERT_TRUE(card_menu_choice(user, 2, -1, "card_menu"));
    HWND editor = nullptr;
    ASSERT_TRUE(UserJourney::wait_until(
        [&] { return (editor = FindWindowA("TabriskEditor", "Work Convention Card")) != nullptr; }, 20000))
        << "no work-card editor; windows: " << user.windows();
    DWORD pid = 0;
    GetWindowThreadProcessId(editor, &pid);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
    ASSERT_NE(nullptr, process);
    EXPECT_TRUE(user.save("editor_started"));

    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
    EXPECT_EQ(0u, user.close());
    // Told to quit, the editor has closed its window before the program
    // ends; one left to find the program gone by itself still has it.
    EXPECT_FALSE(IsWindow(editor)) << "the editor was not told to quit";
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process, 20000)) << "the editor runs on";
    CloseHandle(process);
}


// Catches: the opponents' card offered as a sub-menu with a drop (South
// could drop East-West's card) or his own side's without one; the plain
// item not opening the opponents' card; the drop not sent as 13,3,'N'; and
// an emptied side card still offered in the menu.
TEST(ConvAuditJourney, TheCardMenuOffersEachSidesCardAsTheSeatAllows)
{
    UserJourney user("conv_audit_menu");
    ASSERT_TRUE(user.installed());
    const std::string go = fresh_go_file("conv_audit_menu.go");
    std::string script = "listen 0\n" + login_and_seat('1', 'B');
    // The editor cards on; North-South's and East-West's text cards.
    script += "send 0f760f0500 160100 " + t("^APPROACH=Ours\r\n") + "00 160000 160200 " + t("^APPROACH=Theirs\r\n") +
              "00 160000 " + probe('E') + "\n" + expect_answer('E');
    // The drop asked for, the server empties North-South's card.
    script += "expect 0f7a0d034e00 120000\nsend 160100 160000 " + probe('G') + "\n" + expect_answer('G');
    script += "wait_file conv_audit_menu.go 120000\nclose\n";
    WireServer server("conv_audit_menu");
    ASSERT_TRUE(server.start(script, 290));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(log_in_and_sit(user, server, '1', 'B'));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'E'); }, 30000)) << "the card messages not handled";

    // From the end: options, work card, East-West's card (plain), North-
    // South's card (show, drop).
    ASSERT_TRUE(card_menu_choice(user, 3, -1));
    HWND window = user.wait_window("#32770", "convention card", 20000);
    ASSERT_NE(nullptr, window) << "no card window; windows: " << user.windows();
    EXPECT_TRUE(UserJourney::wait_until([&] { return journey_window_text(window) == "Opponents' convention card"; },
                                        10000))
        << journey_window_text(window);
    EXPECT_EQ("Theirs", field(window, APPROACH));
    EXPECT_TRUE(user.save("their_card"));
    ASSERT_TRUE(press_button(user, window, CLOSE));
    ASSERT_TRUE(UserJourney::wait_until([&] { return !IsWindow(window); }, 10000));

    // North-South's own item: its sub-menu's second entry drops the card.
    ASSERT_TRUE(card_menu_choice(user, 4, 1, "drop_chosen"));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "0f7a0d034e00"); }, 30000)) << "no drop sent";
    EXPECT_FALSE(sent_hex(server, "0f7a0d034500")) << "East-West's card dropped";
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'G'); }, 30000)) << "the empty card not handled";
    // Emptied: the menu has no North-South item any more, and the fourth
    // item from its end is the card window's own, which opens on the
    // opponents' card; "Ours" shows the emptied card.
    ASSERT_TRUE(card_menu_choice(user, 4, -1));
    window = user.wait_window("#32770", "convention card", 20000);
    ASSERT_NE(nullptr, window) << "no card window; windows: " << user.windows();
    EXPECT_TRUE(UserJourney::wait_until([&] { return field(window, APPROACH) == "Theirs"; }, 10000));
    ASSERT_TRUE(press_button(user, window, OURS));
    EXPECT_TRUE(UserJourney::wait_until([&] { return journey_window_text(window) == "Our convention card"; }, 10000));
    EXPECT_EQ("", field(window, APPROACH));
    EXPECT_TRUE(user.save("after_drop"));
    ASSERT_TRUE(press_button(user, window, CLOSE));

    write_file(go, "1");
    EXPECT_EQ("ok", server.result(60000));
    EXPECT_EQ(0u, user.close());
}

namespace {

// A line of the stand-in editor's record: the slot, a space, the command's
// bytes in hex.
std::string record_line(int slot, const std::string &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string line = std::to_string(slot) + " ";
    for (unsigned char b : bytes)
        line += std::string(1, digits[b >> 4]) + digits[b & 15];
    return line;
}

bool has_line(const std::string &record, const std::string &line)
{
    return ("\r\n" + record).find("\r\n" + line + "\r\n") != std::string::npos;
}

} // namespace

// West deals and opens 1C, North passes, East bids 1H, nobody vulnerable,
// with both sides' cards in their editors. The requests the editors
// receive, byte for byte: East's 1H to the East-West editor as 6, 2, 4,
// "11", "1CP1H"; North's pass to the North-South editor as 6, "*", 2, 3,
// "11", "1CP". Catches: a request sent to the other side's editor, the
// round or seat bytes not one up, the "*" missing for a call of the side
// that did not open (or written for the side that did), the first bid's
// position or the vulnerability code wrong, a strain letter from the wrong
// table, or the walk not stopping at the call asked about.
TEST(ConvAuditJourney, TheEditorsReceiveTheAuctionOfEachCallByteForByte)
{
    UserJourney user("conv_audit_auction");
    ASSERT_TRUE(user.installed());
    const std::string go_deal = fresh_go_file("conv_audit_auction_deal.go");
    const std::string go_end = fresh_go_file("conv_audit_auction.go");
    const std::string card = "NAME=Standard\r\nDESCRIPTION=Shipped card\r\n1H=102580NNYNNNNatural, 11-21 points\r\n";
    CreateDirectoryA((user.folder() / "convcards").c_str(), nullptr);
    CreateDirectoryA((user.folder() / "convcards\\default convcards").c_str(), nullptr);
    write_file(user.folder() / "convcards\\default convcards\\std.bss", card);
    const std::string log = user.folder() / "tabrisk.log";
    DeleteFileA(log.c_str());
    const std::string use = "/VRX/std.bss/" + std::to_string(card_checksum(card));

    std::string script = "listen 0\n" + login_and_seat('1', 'B');
    // The editor cards on; the shipped card in use for both sides.
    script += "send 0f760f0500 0f760f01" + t("299\tbob\tN\tY" + use) + "00 0f760f01" + t("299\tbob\tE\tY" + use) +
              "00 " + probe('E') + "\n" + expect_answer('E');
    // West deals: 1C, pass, 1H.
    script += "wait_file conv_audit_auction_deal.go 120000\n";
    script += "send " + t("||" + deal_record('2', kBoard1, "Board 1")) + " 0631 " + t("|mb|1C|") + " " +
              t("|mb|p|") + " " + t("|mb|1H|") + " " + probe('C') + "\nexpect 0631 20000\n" + expect_answer('C');
    script += "wait_file conv_audit_auction.go 120000\nclose\n";
    WireServer server("conv_audit_auction");
    ASSERT_TRUE(server.start(script, 290));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(log_in_and_sit(user, server, '1', 'B'));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'E'); }, 30000)) << "the card messages not handled";
    ASSERT_TRUE(UserJourney::wait_until(
        [] {
            return FindWindowA("TabriskEditor", "NS Convention Card") &&
                   FindWindowA("TabriskEditor", "EW Convention Card");
        },
        20000))
        << "the side editors not both started; windows: " << user.windows();

    write_file(go_deal, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 30000)) << "the deal not handled";
    const std::string east_1h = record_line(1, std::string("\x06\x02\x04" "111CP1H"));
    const std::string north_pass = record_line(0, std::string("\x06*\x02\x03" "111CP"));
    std::string record;
    EXPECT_TRUE(UserJourney::wait_until(
        [&] {
            record = read_file(log);
            return has_line(record, east_1h) && has_line(record, north_pass);
        },
        20000))
        << "wanted \"" << east_1h << "\" and \"" << north_pass << "\" in:\n" << record;
    // The opening bid's own request, to its side's editor with no "*".
    EXPECT_TRUE(has_line(record, record_line(1, std::string("\x06\x02\x02" "111C")))) << record;
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("auction_explained"));

    write_file(go_end, "1");
    EXPECT_EQ("ok", server.result(60000));
    EXPECT_EQ(0u, user.close());
}
