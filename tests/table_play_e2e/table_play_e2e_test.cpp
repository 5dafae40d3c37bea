// A board played online through the real Corvane.exe against the scripted
// server: the user logs in, the server seats him South at Bob's table and
// deals; he bids with clicks on the bidding box and plays his cards with
// clicks on them, as a user does, while the server sends the other seats'
// calls and cards as appended deal-record texts. The server records what
// the client sends and the test looks at what the table shows. A second
// test cuts the link in the middle of the play: the client logs in again
// by itself, the server seats it again with the board so far, and the play
// goes on to the last trick.
#include <winsock2.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/app/app_test_util.h"
#include "tests/net/online_program.h"
#include "tests/net/table_e2e_play.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"
#include "tests/support/screenshot.h"

namespace {

using namespace table_e2e;

// The login after a break: the lobby as before, then the server moves the
// user back to his seat (MSG_SERVER_STATE 12 with seat '1'), as it does for
// a player whose table still holds his seat, and seats him.
std::string login_and_move_back(char lobby, char seated_probe)
{
    std::string load = "send 01" + number(kMe);
    const char *names[] = {"bob", "erin", "dave", "carol"};
    for (int i = 0; i < 4; i++)
        load += " " + user(3, kBob + i, names[i]);
    load += " 0901" + table_number(kBob) + "0101";
    for (int u : {kErin, kDave, kCarol})
        load += " 0903" + table_number(kBob) + table_number(u);
    load += " 1f01\n";
    const std::string seats = "send " + sit(kBob, 3, kBob) + " " + sit(kErin, 2, kBob) + " " +
                              sit(kDave, 4, kBob) + " " + probe(lobby) + "\n";
    const std::string move = "send 0f760c31 0903" + table_number(kBob) + table_number(kMe) + " " +
                             sit(kMe, 1, kBob) + " " + probe(seated_probe) + "\nexpect 0600 20000\n";
    return "accept 30000\nexpect " + std::string(kNotesRequestHex) + " 20000\n" + load +
           "expect 0f7a0800 20000\nexpect 190100 20000\n" + seats + move;
}


// The whole record of board 1 up to step `to` (not included): the deal, the
// auction and the cards, for a client that comes back to the table.
std::string board1_record_so_far(const std::vector<Step> &steps, size_t to)
{
    std::string r = "||" + deal_record('3', kBoard1, "Board 1") + "mb|p|mb|1H|mb|1S|mb|4H|mb|p|mb|p|mb|p|";
    for (size_t i = 0; i < to; i++)
        r += "pc|" + text_of(steps[i].card) + "|";
    return r;
}


// Catches: the seat change and the new deal not putting the user's hand
// face up at the table; the replacing and appended records not rebuilding
// the auction (the bidding box not opening on the user's turn, or opening
// with the wrong lowest level); a click on a level and a strain, or on
// Pass, not sending MSG_CALL {7, 1, level + 1, strain + 1} as the rules code
// the call; a click on a card not sending MSG_PLAY_CARD {7, 2, suit + 1,
// rank + 1}, or the table not taking the other seats' cards (the user's
// next card never legal, the trick never ending); a forced card not played
// by itself; the board's end and the next deal not reaching the table (the
// new deal acknowledged, the user's new hand shown, the bidding box open
// for him as dealer); the board's end not telling the server the client is
// ready for the next board.
TEST(TablePlayEndToEnd, BidAndPlayABoardThenTheNextDealComes)
{
    int ns_tricks = 0;
    const std::vector<Step> steps = play_steps(kBoard1, kBoard1Play, 1, 2, &ns_tricks);
    ASSERT_EQ(52u, steps.size()) << "the fixed play breaks a rule";
    ASSERT_EQ(3, ns_tricks); // East makes ten tricks in hearts

    ScreenLock screen_lock;
    OnlineProgram exe;
    ASSERT_TRUE(exe.ready());
    CreateDirectoryA((exe.folder() / "db").c_str(), nullptr); // no record cache
    allow_autoplay(exe);
    const std::string go = fresh_go_file("table_play.go");
    const std::string seen = fresh_go_file("table_play.seen");

    std::string script = exe.listen_line() + login_and_seat('1', 'B');
    // The deal: its record, the new deal (which the user answers and which
    // gives the dealer his bidding box), North's pass and East's 1H.
    script += "send " + t("||" + deal_record('3', kBoard1, "Board 1")) + " 0631 " + t("|mb|p|") + " " +
              t("|mb|1H|") + " " + probe('C') + "\nexpect 0631 20000\n";
    // The user's 1S comes back to all as the table's record has it; West's
    // 4H and two passes follow; the user passes.
    script += "expect " + std::string(kCall1S) + " 30000\n";
    script += "send " + t("|mb|1S|") + " " + t("|mb|4H|") + " " + t("|mb|p|") + " " + t("|mb|p|") + " " +
              probe('D') + "\n";
    script += "expect " + std::string(kCallPass) + " 30000\nsend " + t("|mb|p|") + "\n";
    script += play_script(steps, 0, steps.size());
    // The board is over: the test looks at the table, then the next deal.
    script += "send " + probe('Z') + "\n" + expect_answer('Z') + "expect 08ff00 40000\n" +
              "wait_file table_play.seen 30000\n";
    script += "send " + t("||" + deal_record('1', kBoard2, "Board 2")) + " 0632 " + probe('Y') +
              "\nexpect 0632 20000\n" + expect_answer('Y') + "wait_file table_play.go 60000\nclose\n";

    WireServer server("table_play");
    ASSERT_TRUE(server.start(script, 110));
    ASSERT_TRUE(exe.start_and_log_in("alice", "pw")) << "no LOGIN dialog";
    HWND main = exe.main_window(100);
    ASSERT_TRUE(main);
    Table table(main);
    std::vector<Card> held = shown_order(kBoard1[0], 2);

    ASSERT_TRUE(take_seat_by_click(table, server, '1'));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'B'); }, 60000)) << "not seated";
    EXPECT_TRUE(pump_until([&] { return caption_of(main).find("bob") != std::string::npos; }, 10000))
        << caption_of(main);

    // The auction: after North's pass and East's 1H the box offers 1S.
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 20000)) << "the deal not handled";
    EXPECT_GE(table.card(held, card_of("SA"), 10000).x, 0) << "the user's hand is not face up";
    RECT pass = table.pass_cell(10000);
    if (pass.right <= pass.left)
        table.save("table_online_no_box.png");
    ASSERT_GT(pass.right, pass.left) << "the bidding box is not open on the user's turn";
    const BidBox box(pass);
    EXPECT_EQ(kBidCell, table.shot().at(box.level(1).x - box.cell_w / 3, box.level(1).y))
        << "level 1 not offered";
    table.click(box.level(1));
    pump_until([] { return false; }, 300);
    table.click(box.strain(1, 1)); // over 1H: spades and notrump only
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, kCall1S); }, 10000)) << "1S not sent";

    ASSERT_TRUE(pump_until([&] { return echoed(server, 'D'); }, 30000));
    pass = table.pass_cell(10000);
    ASSERT_GT(pass.right, pass.left) << "the bidding box is not open for the second call";
    // After 4H the lowest level offered is 4: the row holds 4 to 7 and
    // nothing after 7.
    const BidBox second(pass, 4);
    const int off = second.cell_w / 3;
    EXPECT_EQ(kBidCell, table.shot().at(second.level(4).x - off, second.level(4).y));
    EXPECT_EQ(kBidCell, table.shot().at(second.level(7).x - off, second.level(7).y));
    EXPECT_NE(kBidCell, table.shot().at(second.level(8).x - off, second.level(8).y));
    EXPECT_TRUE(table.save("table_online_auction.png"));
    copy_to_docs("table_online_auction.png");
    table.click(second.pass());
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, kCallPass); }, 10000)) << "pass not sent";

    // The play: the user's thirteen cards.
    int own = 0;
    for (size_t i = 0; i < steps.size(); i++) {
        if (steps[i].seat != 1)
            continue;
        const char id = (char)('a' + own++);
        ASSERT_TRUE(pump_until([&] { return echoed(server, id); }, 30000))
            << "the cards before the user's " << text_of(steps[i].card) << " not handled";
        if (i == 27) { // trick 7: West, North and East have played
            pump_until([] { return false; }, 500);
            EXPECT_TRUE(table.save("table_online_play.png"));
            copy_to_docs("table_online_play.png");
        }
        ASSERT_TRUE(play_own_card(table, server, steps[i], &held));
    }
    const bool by_itself = pump_until([&] { return echoed(server, 'Z'); }, 8000);
    if (!by_itself) {
        table.save("table_online_stuck.png");
        table.click({300, 200});
    }
    EXPECT_TRUE(by_itself) << "the table stops after the last trick";
    EXPECT_TRUE(pump_until([&] { return echoed(server, 'Z'); }, 20000)) << "the last trick";
    pump_until([] { return false; }, 1000);
    EXPECT_TRUE(table.save("table_online_result.png"));
    // No click: with the trick end confirmed (the default) the last trick
    // and then the hand's end stay a moment each and the board ends by
    // itself; the server hears the client is ready for the next one: {8, 255}
    // and its NUL.
    const bool ready = pump_until([&] { return sent_hex(server, "08ff00"); }, 20000);
    if (!ready)
        table.save("table_online_no_ready.png");
    EXPECT_TRUE(ready) << "the ready message after the board not sent";
    write_file(seen, "1");

    // The next deal: acknowledged, the new hand face up, the box open.
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'Y'); }, 30000)) << "the next deal";
    EXPECT_TRUE(sent_hex(server, "0632")) << "the next deal not acknowledged";
    EXPECT_GE(table.card(shown_order(kBoard2[0], 2), card_of("HA"), 10000).x, 0)
        << "the new hand is not shown";
    pass = table.pass_cell(10000);
    EXPECT_GT(pass.right, pass.left) << "the bidding box is not open for the dealer";
    EXPECT_TRUE(table.save("table_online_next_deal.png"));

    close_program(exe, main);
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(30000));
}


// Catches: a link reset in the middle of the play that leaves the program
// offline or asking for the login again; the program back at the table
// without the board (the replacing record after the seat not rebuilding
// the tricks played, so the user's next card is not shown or not legal);
// the play after the break not sending the user's cards or not taking the
// other seats' cards to the last trick.
TEST(TablePlayEndToEnd, TheLinkBreaksInTheMiddleOfTheBoardAndThePlayGoesOn)
{
    int ns_tricks = 0;
    const std::vector<Step> steps = play_steps(kBoard1, kBoard1Play, 1, 2, &ns_tricks);
    ASSERT_EQ(52u, steps.size()) << "the fixed play breaks a rule";
    const size_t cut = 14; // the link breaks after the user's H2 in trick 4
    ASSERT_EQ(1, steps[cut - 1].seat);

    ScreenLock screen_lock;
    OnlineProgram exe;
    ASSERT_TRUE(exe.ready());
    CreateDirectoryA((exe.folder() / "db").c_str(), nullptr); // no record cache
    allow_autoplay(exe);
    const std::string go = fresh_go_file("table_cut.go");

    // The user comes to the table when the auction is over: the record
    // holds it whole, his two calls included.
    std::string script = exe.listen_line() + login_and_seat('1', 'B');
    script += "send " + t(board1_record_so_far(steps, 0)) + " 0631 " + probe('C') +
              "\nexpect 0631 20000\n";
    script += play_script(steps, 0, cut);
    // The link breaks; the program logs in again, the server seats it
    // again and sends the deal with the board so far.
    script += "reset\n" + login_and_move_back('4', 'R');
    script += "send " + t(board1_record_so_far(steps, cut)) + " 0633\nexpect 0633 20000\n";
    script += play_script(steps, cut, steps.size());
    script += "send " + probe('Z') + "\n" + expect_answer('Z') + "wait_file table_cut.go 60000\nclose\n";

    WireServer server("table_cut");
    ASSERT_TRUE(server.start(script, 110));
    ASSERT_TRUE(exe.start_and_log_in("alice", "pw")) << "no LOGIN dialog";
    HWND main = exe.main_window(100);
    ASSERT_TRUE(main);
    Table table(main);
    std::vector<Card> held = shown_order(kBoard1[0], 2);
    ASSERT_TRUE(take_seat_by_click(table, server, '1'));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 60000)) << "the deal not handled";

    int own = 0;
    for (size_t i = 0; i < steps.size(); i++) {
        if (steps[i].seat != 1)
            continue;
        const char id = (char)('a' + own++);
        ASSERT_TRUE(pump_until([&] { return echoed(server, id); }, 60000))
            << "the cards before the user's " << text_of(steps[i].card) << " not handled";
        if (i == cut) {
            // Back at the table after the break, without a LOGIN dialog.
            EXPECT_TRUE(echoed(server, 'R'));
            EXPECT_FALSE(exe.login_dialog(1)) << "the login was asked again";
        }
        ASSERT_TRUE(play_own_card(table, server, steps[i], &held));
    }
    const bool by_itself = pump_until([&] { return echoed(server, 'Z'); }, 8000);
    if (!by_itself) {
        table.save("table_online_stuck.png");
        table.click({300, 200});
    }
    EXPECT_TRUE(by_itself) << "the table stops after the last trick";
    EXPECT_TRUE(pump_until([&] { return echoed(server, 'Z'); }, 20000)) << "the last trick";
    EXPECT_TRUE(table.save("table_online_after_break.png"));

    close_program(exe, main);
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(30000));
}


// The toolbar control of the main window that holds the command's button
// (shown), or null.
HWND toolbar_with(HWND main, int command)
{
    struct Find {
        int command;
        HWND found;
    } find = {command, nullptr};
    EnumChildWindows(
        main,
        [](HWND w, LPARAM l) CALLBACK -> BOOL {
            auto *f = (Find *)l;
            char cls[64] = "";
            GetClassNameA(w, cls, sizeof cls);
            if (strcmp(cls, "ToolbarWindow32") == 0 && IsWindowVisible(w) &&
                SendMessageA(w, TB_COMMANDTOINDEX, (WPARAM)f->command, 0) >= 0 &&
                !SendMessageA(w, TB_ISBUTTONHIDDEN, (WPARAM)f->command, 0)) {
                f->found = w;
                return FALSE;
            }
            return TRUE;
        },
        (LPARAM)&find);
    return find.found;
}

// Catches: the claim button not enabled for the declarer on lead; the claim
// dialog not proposing all the tricks left or its Less button not lowering
// the count; the claim not going out as {8, tricks + 1, remark, TAB, the
// declaring side's tricks in all + 1}; the relayed own claim not accepted
// by the claimer's own client with {8, 254}; the server's acceptance not
// handled (no answer to the probe after it). The score it adds to the
// user's side (620 for 4H made vulnerable) shows in the score panel of the
// screenshot; the scoring itself is checked in tests/scoring and
// tests/requests.
TEST(TablePlayEndToEnd, TheDeclarerClaimsTheRestAtTrickNine)
{
    // Board 2: East deals, North-South vulnerable. East passes, the user
    // (South) opens 1H, West overcalls 1S, North raises to 4H and all pass:
    // the user declares 4H, West leads. The cards are those of the first
    // test's board, each hand one seat further round the table.
    int ns_tricks = 0;
    std::vector<int> winners;
    const std::vector<Step> steps = play_steps(kBoard2, kBoard1Play, 2, 2, &ns_tricks, &winners);
    ASSERT_EQ(52u, steps.size()) << "the fixed play breaks a rule";
    ASSERT_EQ(10, ns_tricks); // 4H makes exactly
    int won = 0;
    for (int trick = 0; trick < 8; trick++)
        won += winners[(size_t)trick] % 2 == 1;
    ASSERT_EQ(6, won);        // six of the first eight tricks
    ASSERT_EQ(1, winners[7]); // the user leads to trick 9

    ScreenLock screen_lock;
    OnlineProgram exe;
    ASSERT_TRUE(exe.ready());
    CreateDirectoryA((exe.folder() / "db").c_str(), nullptr); // no record cache
    const std::string go = fresh_go_file("table_claim.go");

    std::string record = "||pn|alice,erin,bob,dave|st||md|4" + std::string(kBoard2[0]) + "," + kBoard2[1] +
                         "," + kBoard2[2] + "," + kBoard2[3] +
                         "|rh||ah|Board 2|sv|n|mb|p|mb|1H|mb|1S|mb|4H|mb|p|mb|p|mb|p|";
    for (size_t i = 0; i < 32; i++)
        record += "pc|" + text_of(steps[i].card) + "|";
    // The claim of 4 of the last 5 tricks: 4 + 1, the remark, TAB, 6 + 4 + 1.
    const std::string remark = "the rest but a club";
    const std::string claim = "0805" + t(remark) + "090b00";
    std::string script = exe.listen_line() + login_and_seat('1', 'B');
    script += "send " + t(record) + " 0631 " + probe('C') + "\nexpect 0631 20000\n";
    // The server relays the claim to the table; the claimer's own client
    // accepts it; the defenders accept too and the server ends the claim.
    script += "expect " + claim + " 120000\n";
    script += "send 0805" + number(kMe) + t(remark) + "00 " + probe('E') + "\nexpect 08fe00 20000\n";
    script += "send 08fe00 " + probe('F') + "\n" + expect_answer('F') + "wait_file table_claim.go 60000\nclose\n";

    WireServer server("table_claim");
    ASSERT_TRUE(server.start(script, 110));
    ASSERT_TRUE(exe.start_and_log_in("alice", "pw")) << "no LOGIN dialog";
    HWND main = exe.main_window(100);
    ASSERT_TRUE(main);
    Table table(main);
    ASSERT_TRUE(take_seat_by_click(table, server, '1'));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 60000)) << "the deal not handled";

    // The toolbar's Claim button, pressed as the toolbar reports a press.
    HWND bar = nullptr;
    ASSERT_TRUE(pump_until([&] { return (bar = toolbar_with(main, 1048)) != nullptr; }, 10000))
        << "no Claim button";
    EXPECT_TRUE(pump_until([&] { return SendMessageA(bar, TB_ISBUTTONENABLED, 1048, 0) != 0; }, 10000))
        << "the Claim button is greyed for the declarer";
    PostMessageA(main, WM_COMMAND, MAKEWPARAM(1048, BN_CLICKED), (LPARAM)bar);
    HWND dialog = exe.window("#32770", "Claim", 100);
    ASSERT_TRUE(dialog) << "no claim dialog";
    HWND more = GetDlgItem(dialog, 1186), less = GetDlgItem(dialog, 1187);
    // Five tricks are left and all five are proposed: More is greyed.
    EXPECT_FALSE(IsWindowEnabled(more));
    EXPECT_TRUE(IsWindowEnabled(less));
    SendMessageA(less, BM_CLICK, 0, 0);
    EXPECT_TRUE(pump_until([&] { return IsWindowEnabled(more) != 0; }, 3000));
    SendMessageA(GetDlgItem(dialog, 1188), WM_SETTEXT, 0, (LPARAM)remark.c_str());
    pump_until([] { return false; }, 300);
    {
        HDC dc = GetWindowDC(dialog);
        RECT r = {};
        GetWindowRect(dialog, &r);
        OffsetRect(&r, -r.left, -r.top);
        EXPECT_TRUE(test_save_dc_png(dc, r, screenshot_folder() + "\\table_claim_dialog.png"));
        ReleaseDC(dialog, dc);
        copy_to_docs("table_claim_dialog.png");
    }
    SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, claim); }, 20000)) << "the claim not sent";
    EXPECT_TRUE(pump_until([&] { return echoed(server, 'E'); }, 30000));
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "08fe00"); }, 10000))
        << "the claimer's client did not accept its own claim";
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'F'); }, 30000)) << "the acceptance not handled";
    pump_until([] { return false; }, 1000);
    EXPECT_TRUE(table.save("table_online_claim.png"));
    copy_to_docs("table_online_claim.png");

    close_program(exe, main);
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(30000));
}

} // namespace
