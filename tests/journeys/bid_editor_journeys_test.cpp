// The bidding editors at the table in the real program, with the stand-in
// editor beside it: the server turns the editor cards on and says East-West
// use the shipped card std.bss, which the user has; East's 1H is explained
// by that card's editor and the box is drawn on the table; the user turns
// the box's info lines off in the explanation options; then he saves his
// own card in the work-card editor, which the program publishes for
// North-South and uploads when the server asks, and loads into the
// North-South editor once the server says it is in use; that editor then
// explains the user's own 1S overcall.
#include <winsock2.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/tbl_commands.h"
#include "tests/app/app_test_util.h"
#include "tests/journeys/conv_card_journey_steps.h"
#include "tests/journeys/online_journey_steps.h"
#include "tests/journeys/journey_ink.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"

namespace {

using conv_card_steps::card_checksum;

using namespace table_e2e;
using namespace online_steps;

// East-West's card as the stand-in editor reads it: 1H non-forcing, five or
// more hearts, outcomes only hearts; its text has no suit sign, so that it
// can be read back from the screen.
const char kEwCard[] = "NAME=Standard\r\nDESCRIPTION=Shipped card\r\n1H=102580NNYNNNNatural, 11-21 points\r\n";

// The editor window the program started for a slot, found by its title
// (the editors are processes of their own, hidden until shown).
HWND editor_window(const char *title)
{
    return FindWindowA("TabriskEditor", title);
}

const COLORREF kBoxGrey = RGB(224, 224, 224);

bool dark(COLORREF c)
{
    return journey_dark(c);
}

// The explanation box: 250 pixels wide, 5 from the top, at the left or the
// right edge; its grey inside found below the header strip.
struct Box {
    RECT r;
};
bool find_box(const TestPixels &p, Box *box)
{
    const int xs[2] = {5, p.width() - 255};
    for (int left : xs) {
        // The header strip ends 23 pixels below the top; the grey starts there.
        const int y = 5 + 25;
        if (left < 0 || p.at(left + 244, y) != kBoxGrey || p.at(left + 247, y) != kBoxGrey)
            continue;
        // Right of every text, inside the border: grey down to the bottom
        // border, crossed only by the black separator.
        const int x = left + 247;
        int bottom = y;
        while (bottom + 1 < p.height() &&
               (p.at(x, bottom + 1) == kBoxGrey || p.at(x, bottom + 1) == RGB(0, 0, 0)))
            bottom++;
        box->r = {left, 5, left + 250, bottom + 1};
        return true;
    }
    return false;
}

using Ink = JourneyInk;

// The text as the box writes it: Arial of 14 pixels, weight 600, black on grey.
Ink rendered(const std::string &text)
{
    return journey_rendered_ink(text, 14, 600, kBoxGrey);
}

// The box's lines under its header, each cut at its first wide gap (an
// item placed on the right of the same line is another piece).
std::vector<Ink> box_pieces(const TestPixels &p, const RECT &r)
{
    auto inked = [&](int x, int y) { return dark(p.at(x, y)); };
    auto inked_row = [&](int y) {
        for (int x = r.left + 4; x < r.right - 4; x++)
            if (inked(x, y))
                return true;
        return false;
    };
    std::vector<Ink> pieces;
    for (int y = r.top + 24; y < r.bottom - 2;) {
        if (!inked_row(y)) {
            y++;
            continue;
        }
        int end = y;
        while (end < r.bottom - 2 && inked_row(end))
            end++;
        int left = -1, right = -1, gap = 0;
        for (int x = r.left + 4; x < r.right - 4; x++) {
            bool any = false;
            for (int yy = y; yy < end; yy++)
                any = any || inked(x, yy);
            if (any) {
                if (left < 0)
                    left = x;
                right = x;
                gap = 0;
            } else if (left >= 0 && ++gap > 12) {
                break;
            }
        }
        if (left >= 0 && right - left < 235) { // not the separator across the box
            Ink ink;
            ink.w = right - left + 1, ink.h = end - y;
            ink.on.resize((size_t)ink.w * ink.h);
            for (int yy = 0; yy < ink.h; yy++)
                for (int x = 0; x < ink.w; x++)
                    ink.on[(size_t)yy * ink.w + x] = inked(left + x, y + yy);
            pieces.push_back(ink);
        }
        y = end;
    }
    return pieces;
}

bool reads(const Ink &line, const std::string &text)
{
    return journey_ink_matches(rendered(text), line, 2);
}

bool any_reads(const std::vector<Ink> &lines, const std::string &text)
{
    for (const Ink &l : lines)
        if (reads(l, text))
            return true;
    return false;
}

// A red pixel in the box's header, right of the disposition square (whose
// vulnerable colour is red too): the heart of 1H.
bool red_in_header(const TestPixels &p, const RECT &r)
{
    for (int y = r.top + 1; y < r.top + 23; y++)
        for (int x = r.left + 24; x < r.left + 100; x++) {
            const COLORREF c = p.at(x, y);
            if (GetRValue(c) > 180 && GetGValue(c) < 80 && GetBValue(c) < 80)
                return true;
        }
    return false;
}

// A choice of the card menu, made with the keys from its end: Up once is
// the options item, twice the work card.
testing::AssertionResult card_menu_choice(UserJourney &user, int ups)
{
    testing::AssertionResult ok = user.click_toolbar(CMD_CONVENTION_CARD);
    if (!ok)
        return ok;
    if (!UserJourney::wait_until([&] { return FindWindowA("#32768", nullptr) != nullptr; }, 10000))
        return testing::AssertionFailure() << "no card menu";
    for (int i = 0; i < ups; i++)
        if (!(ok = user.key(VK_UP)))
            return ok;
    return user.key(VK_RETURN);
}

// A real click on a control of another program (the editor is a process
// of its own, which the journey's steps do not bring forward): only when the
// screen shows that control at its centre.
bool click_other_program(HWND control)
{
    RECT r;
    if (!IsWindowVisible(control) || !IsWindowEnabled(control) || !GetClientRect(control, &r))
        return false;
    POINT at = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(control, &at);
    if (WindowFromPoint(at) != control)
        return false;
    SetCursorPos(at.x, at.y);
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_MOUSE;
    in[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    return SendInput(2, in, sizeof(INPUT)) == 2;
}

std::string what_is_at(HWND control)
{
    RECT r;
    GetClientRect(control, &r);
    POINT at = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(control, &at);
    HWND there = WindowFromPoint(at);
    char cls[64] = "", text[64] = "", root_text[64] = "";
    GetClassNameA(there, cls, sizeof cls);
    GetWindowTextA(there, text, sizeof text);
    GetWindowTextA(GetAncestor(there, GA_ROOT), root_text, sizeof root_text);
    RECT wr = {}, pr = {};
    GetWindowRect(control, &wr);
    GetWindowRect(GetParent(control), &pr);
    std::string all;
    for (HWND e = FindWindowExA(nullptr, nullptr, "TabriskEditor", nullptr); e;
         e = FindWindowExA(nullptr, e, "TabriskEditor", nullptr)) {
        char t[64] = "";
        GetWindowTextA(e, t, sizeof t);
        all += std::string(" [") + t + (IsWindowVisible(e) ? " shown" : " hidden") + "]";
    }
    return std::to_string(wr.left) + "," + std::to_string(wr.top) + "," + std::to_string(wr.right) + "," +
           std::to_string(wr.bottom) + " parent " + std::to_string(pr.left) + "," + std::to_string(pr.top) + "," +
           std::to_string(pr.right) + "," + std::to_string(pr.bottom) + all + " " +
           std::to_string(at.x) + "," + std::to_string(at.y) + " " + cls + " \"" + text + "\" in \"" + root_text +
           "\" visible " + std::to_string(IsWindowVisible(control)) + " enabled " + std::to_string(IsWindowEnabled(control));
}

} // namespace

// Catches: the feature message or the side's card message not acted on; a
// shipped card looked for anywhere but the default card folder, or fetched
// though its checksum matches; the editor not started from the program
// folder, its commands not reaching it (its title stays unset) or its
// answer not read; East's 1H not asked for or its box not drawn, drawn
// without its status line, its length or its text, or with the call's
// heart not red; the options dialog not storing "Never" (the box keeps its
// info lines); the work card's save not published for North-South with the
// table host's name and the descriptor, not uploaded on request (start,
// pieces, end) with every byte of the card (its signature has a NUL, its
// notes fill three pieces), the card in use not loaded into the North-South editor, and
// the user's own call not explained (or its spade drawn red).
TEST(BidEditorJourney, OpponentsCardExplainsTheirCallAndOwnCardIsExchanged)
{
    UserJourney user("bid_editor");
    ASSERT_TRUE(user.installed());
    const std::string go_deal = fresh_go_file("bid_editor_deal.go"), go_end = fresh_go_file("bid_editor.go");
    const std::string saved_copy = fresh_go_file("bid_editor_saved.bss");
    CreateDirectoryA((user.folder() / "convcards").c_str(), nullptr);
    CreateDirectoryA((user.folder() / "convcards\\default convcards").c_str(), nullptr);
    write_file(user.folder() / "convcards\\default convcards\\std.bss", kEwCard);
    const std::string ew_use = "299\tbob\tE\tY/VRX/std.bss/" + std::to_string(card_checksum(kEwCard));

    std::string script = "listen 0\n" + login_and_seat('1', 'B');
    // The editor cards on, and East-West's card in use at Bob's table.
    script += "send 0f760f0500 0f760f01" + t(ew_use) + "00 " + probe('E') + "\n" + expect_answer('E');
    script += "wait_file bid_editor_deal.go 120000\n";
    script += "send " + t("||" + deal_record('3', kBoard1, "Board 1")) + " 0631 " + t("|mb|p|") + " " +
              t("|mb|1H|") + " " + probe('C') + "\nexpect 0631 20000\n" + expect_answer('C');
    // The user's card used for North-South at Bob's table: the server
    // tells the table (the message sent back as its own, 299 for Bob) and
    // asks for the file.
    script += "expect_start 0f7a0d01" + t("bob\tN\tN/alice/Five-card majors.bss/") + " 240000\n";
    script += "send_caught 0f760f01" + t("299\t") + " 4\n";
    script += "send 0f760f02" + t("up1\t") + "00\n";
    // The upload is the saved file, every byte of it (the card's signature
    // has a NUL; its notes fill more than one piece).
    // (the test puts a copy of the saved card beside the script).
    script += "card_upload t:bid_editor_saved.bss 60000\n";
    // South's 1S over 1H, echoed.
    script += "expect " + std::string(kCall1S) + " 120000\nsend " + t("|mb|1S|") + " " + probe('F') + "\n" +
              expect_answer('F');
    script += "wait_file bid_editor.go 120000\nclose\n";
    WireServer server("bid_editor");
    ASSERT_TRUE(server.start(script, 290));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(log_in_and_sit(user, server, '1', 'B'));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'E'); }, 30000)) << "the card messages not handled";
    // The shipped card is loaded into the East-West editor: it shows the
    // title the program gave it.
    ASSERT_TRUE(UserJourney::wait_until([] { return editor_window("EW Convention Card") != nullptr; }, 20000))
        << "no East-West editor; windows: " << user.windows();
    EXPECT_EQ(nullptr, editor_window("NS Convention Card"));
    EXPECT_FALSE(sent_hex(server, "0f7801")) << "a card the user has was fetched";

    // The deal: North passes, East opens 1H; its explanation is asked for
    // and drawn.
    write_file(go_deal, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 30000)) << "the deal not handled";
    Box box{};
    ASSERT_TRUE(UserJourney::wait_until([&] { return find_box(user.shot(), &box); }, 20000))
        << "no explanation box drawn";
    user.wait_settled(5000);
    TestPixels shot = user.shot();
    ASSERT_TRUE(find_box(shot, &box));
    EXPECT_TRUE(user.save("explained"));
    std::vector<Ink> lines = box_pieces(shot, box.r);
    EXPECT_TRUE(any_reads(lines, "Non-forcing")) << lines.size() << " pieces";
    EXPECT_TRUE(any_reads(lines, "Natural, 11-21 points")) << lines.size() << " pieces";
    EXPECT_TRUE(red_in_header(shot, box.r)) << "1H's heart is not red";
    // Two info lines (status and length, outcomes), then one line of text.
    const int full_height = box.r.bottom - box.r.top;
    EXPECT_NEAR(70 + 16 + 5, full_height, 3);

    // The explanation options: status, length and outcomes never.
    ASSERT_TRUE(card_menu_choice(user, 1));
    HWND options = user.wait_window("#32770", "Explanation options", 20000);
    ASSERT_NE(nullptr, options) << "no options dialog; windows: " << user.windows();
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(options, 1369)) << "the default is only when defined";
    // A click the dialog was not ready for (still being drawn) is made again.
    for (int never : {1368, 1371, 1374})
        EXPECT_TRUE(UserJourney::wait_until(
            [&] {
                return user.click_control(GetDlgItem(options, never)) &&
                       UserJourney::wait_until([&] { return IsDlgButtonChecked(options, never) == BST_CHECKED; }, 500);
            },
            10000))
            << "button " << never;
    EXPECT_TRUE(user.save("options"));
    ASSERT_TRUE(user.click_control(GetDlgItem(options, IDOK)));
    ASSERT_TRUE(UserJourney::wait_until([&] { return !IsWindow(options); }, 10000));
    ASSERT_TRUE(UserJourney::wait_until(
        [&] { return find_box(user.shot(), &box) && box.r.bottom - box.r.top < full_height - 20; }, 20000))
        << "the box kept its info lines";
    user.wait_settled(5000);
    shot = user.shot();
    ASSERT_TRUE(find_box(shot, &box));
    EXPECT_NEAR(23 + 16 + 5, box.r.bottom - box.r.top, 3);
    lines = box_pieces(shot, box.r);
    EXPECT_FALSE(any_reads(lines, "Non-forcing"));
    EXPECT_TRUE(any_reads(lines, "Natural, 11-21 points"));
    EXPECT_TRUE(user.save("no_info_lines"));

    // The work card: its editor opens; the user saves the card in it.
    ASSERT_TRUE(card_menu_choice(user, 2));
    HWND work = nullptr;
    ASSERT_TRUE(UserJourney::wait_until(
        [&] { return (work = editor_window("Work Convention Card")) != nullptr && IsWindowVisible(work); }, 20000))
        << "no work-card editor shown";
    HWND save = FindWindowExA(work, nullptr, "BUTTON", "Save card");
    ASSERT_NE(nullptr, save);
    user.wait_settled(3000);
    EXPECT_TRUE(user.save("work_editor"));
    // The editor comes to the front a moment after it shows: the click is
    // made once the button is what the screen shows there.
    ASSERT_TRUE(UserJourney::wait_until([&] { return click_other_program(save); }, 10000))
        << "the editor's button is not in front: " << what_is_at(save);
    UserJourney::wait_until([&] { return sent_hex(server, "0f7a0d0204"); }, 60000);
    ASSERT_TRUE(sent_hex(server, "0f7a0d0204")) << "the card not published and uploaded";
    // The descriptor names the saved file's checksum; the upload's piece
    // carries the file.
    const std::string file = read_file(user.folder() / "convcards\\alice convcards\\Five-card majors.bss");
    ASSERT_FALSE(file.empty());
    write_file(saved_copy + ".tmp", file);
    ASSERT_TRUE(MoveFileExA((saved_copy + ".tmp").c_str(), saved_copy.c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_NE(std::string::npos, file.find('\0')) << "the card has no NUL inside";
    const std::string descriptor = "N/alice/Five-card majors.bss/" + std::to_string(card_checksum(file));
    EXPECT_TRUE(sent(server, std::string("\x0f" "z\x0d\x01", 4) + "bob\tN\t" + descriptor));
    EXPECT_TRUE(sent(server, std::string("\x0f" "z\x0d\x02\x02", 5) + "up1\t" + descriptor +
                                 "\tFive-card majors, strong notrump"));
    EXPECT_TRUE(sent(server, std::string("\x0f" "z\x0d\x02\x03", 5) + "up1\t" + descriptor + "\t20000\t" +
                                 file.substr(0, 20000) + '\0'))
        << "the first piece not the file's first 20,000 bytes";
    // In use for North-South: loaded into that side's editor.
    EXPECT_TRUE(UserJourney::wait_until([] { return editor_window("NS Convention Card") != nullptr; }, 20000))
        << "the card in use not loaded into the North-South editor";
    EXPECT_TRUE(user.save("exchanged"));

    // South overcalls 1S: his own card's editor explains it (the user's own
    // calls are explained too by default), a black spade in the header.
    BiddingBoxCells cells;
    ASSERT_TRUE(UserJourney::wait_until([&] { return (cells = shown_bidding_box(user)).levels.size() == 7; }, 20000));
    user.wait_settled(5000);
    cells = shown_bidding_box(user);
    ASSERT_EQ(7u, cells.levels.size());
    ASSERT_TRUE(press(user, cells.levels[0]));
    ASSERT_TRUE(UserJourney::wait_until([&] { return (cells = shown_bidding_box(user)).strains.size() == 2; }, 20000));
    user.wait_settled(5000);
    cells = shown_bidding_box(user);
    ASSERT_EQ(2u, cells.strains.size());
    ASSERT_TRUE(press(user, cells.strains.front()));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'F'); }, 30000)) << "1S not echoed";
    EXPECT_TRUE(UserJourney::wait_until(
        [&] {
            TestPixels p = user.shot();
            return find_box(p, &box) && !red_in_header(p, box.r);
        },
        20000))
        << "no box for 1S";
    user.wait_settled(5000);
    shot = user.shot();
    ASSERT_TRUE(find_box(shot, &box));
    EXPECT_FALSE(red_in_header(shot, box.r)) << "the spade is drawn red";
    EXPECT_TRUE(user.save("own_call_explained"));

    write_file(go_end, "1");
    EXPECT_EQ("ok", server.result(60000));
    EXPECT_EQ(0u, user.close());
}

namespace {

// Dave's card, which the user does not have: its signature has a NUL, and
// its 1H is his own.
const std::string kDaveCard = std::string("BSS\0" "2\r\n", 7) +
                              "NAME=Acol\r\nDESCRIPTION=Dave's card\r\n1H=102480NNYNNNFour-card majors, 11-19\r\n";
// The card as Dave saves it again: his 1H now shows 10 points.
const std::string kDaveCardNew = std::string("BSS\0" "2\r\n", 7) +
                                 "NAME=Acol\r\nDESCRIPTION=Dave's card\r\n1H=102480NNYNNNFour-card majors, 10-19\r\n";

// Every file under a folder, as paths relative to it.
void files_under(const std::string &folder, const std::string &prefix, std::vector<std::string> *out)
{
    WIN32_FIND_DATAA f;
    HANDLE h = FindFirstFileA((folder + "\\*").c_str(), &f);
    if (h == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::string name = f.cFileName;
        if (name == "." || name == "..")
            continue;
        if (f.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            files_under(folder + "\\" + name, prefix + name + "\\", out);
        else
            out->push_back(prefix + name);
    } while (FindNextFileA(h, &f));
    FindClose(h);
}

// The card fetches the client sent, and how many of them came before its
// answer to probe id.
size_t fetches(const WireServer &server, char before_probe = 0)
{
    const Bytes r = server.recorded();
    const std::string all(r.begin(), r.end()), fetch("\x0f" "x\x01" "fdo\t");
    const size_t end = before_probe ? all.find(std::string("\x0f" "p\x03", 3) + before_probe) : std::string::npos;
    size_t n = 0;
    for (size_t at = all.find(fetch); at != std::string::npos && at < end; at = all.find(fetch, at + 1))
        n++;
    return n;
}

// The heart of East's 1H in the auction, where the pointer rests to see its
// explanation: the topmost red in the middle third of the table (the hands
// above it show their backs; South's red cards lie below it).
bool heart_in_auction(const TestPixels &p, POINT *at)
{
    for (int y = 0; y < p.height(); y++)
        for (int x = p.width() / 3; x < 2 * p.width() / 3; x++) {
            const COLORREF c = p.at(x, y);
            if (GetRValue(c) > 180 && GetGValue(c) < 80 && GetBValue(c) < 80) {
                *at = {x, y + 2};
                return true;
            }
        }
    return false;
}

} // namespace

// Catches: a card the user does not have not fetched (or fetched in
// another form), its chunks not joined whole (the NUL inside), written
// under the server's file name or outside the user's cache, not loaded into
// East-West's editor, or its 1H not explained; the same card used again
// fetched though the cached copy has the descriptor's checksum (or not
// loaded again); a card saved anew (another checksum) not fetched again or
// its cached copy not replaced; descriptors naming ..\..\x.exe asked for
// or written.
TEST(BidEditorJourney, OpponentsCardIsFetchedOnceIntoTheCache)
{
    UserJourney user("bid_editor_fetch");
    ASSERT_TRUE(user.installed());
    const std::string go_deal = fresh_go_file("bid_editor_fetch_deal.go"),
                      go_again = fresh_go_file("bid_editor_fetch_again.go"),
                      go_use = fresh_go_file("bid_editor_fetch_use.go"), go_new = fresh_go_file("bid_editor_fetch_new.go"),
                      go_end = fresh_go_file("bid_editor_fetch.go");
    write_file("bid_editor_fetch_card.bss", kDaveCard);
    write_file("bid_editor_fetch_card_new.bss", kDaveCardNew);
    const std::string crc = std::to_string(card_checksum(kDaveCard));
    const std::string dave_use = "299\tbob\tE\tN/dave/Acol.bss/" + crc;
    const std::string dave_new = "299\tbob\tE\tN/dave/Acol.bss/" + std::to_string(card_checksum(kDaveCardNew));

    std::string script = "listen 0\n" + login_and_seat('1', 'B');
    // Two descriptors that name a file above the card folders: refused.
    script += "send 0f760f0500 0f760f01" + t("299\tbob\tN\tN/dave/..\\..\\x.exe/" + crc) + "00 0f760f01" +
              t("299\tbob\tN\tY/VRX/..\\..\\x.exe/" + crc) + "00 " + probe('D') + "\n" + expect_answer('D');
    // Dave's card for East-West: fetched, and served in chunks whose file
    // name field climbs out of the folder too.
    script += "send 0f760f01" + t(dave_use) + "00 " + probe('E') + "\n";
    script += "card_serve t:bid_editor_fetch_card.bss t:..\\..\\x.exe 40 60000\n" + expect_answer('E');
    script += "wait_file bid_editor_fetch_deal.go 120000\n";
    script += "send " + t("||" + deal_record('3', kBoard1, "Board 1")) + " 0631 " + t("|mb|p|") + " " +
              t("|mb|1H|") + " " + probe('C') + "\nexpect 0631 20000\n" + expect_answer('C');
    // Withdrawn, then used again: the cached copy is loaded.
    script += "wait_file bid_editor_fetch_again.go 120000\n";
    script += "send 0f760f04" + t("299\tbob\tE") + "00 " + probe('F') + "\n" + expect_answer('F');
    script += "wait_file bid_editor_fetch_use.go 120000\n";
    script += "send 0f760f01" + t(dave_use) + "00 " + probe('G') + "\n" + expect_answer('G');
    // Dave saves his card again: its new checksum has it fetched again.
    script += "wait_file bid_editor_fetch_new.go 120000\n";
    script += "send 0f760f01" + t(dave_new) + "00 " + probe('H') + "\n";
    script += "card_serve t:bid_editor_fetch_card_new.bss t:Acol.bss 20000 60000\n" + expect_answer('H');
    script += "wait_file bid_editor_fetch.go 120000\nclose\n";
    WireServer server("bid_editor_fetch");
    ASSERT_TRUE(server.start(script, 290));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(log_in_and_sit(user, server, '1', 'B'));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'D'); }, 30000)) << "the card messages not handled";
    EXPECT_EQ(nullptr, editor_window("NS Convention Card"));

    ASSERT_TRUE(pump_until([&] { return echoed(server, 'E'); }, 60000)) << "the card not fetched: " << server.result(1);
    EXPECT_TRUE(sent(server, "\t/g/fdoget/N/dave/Acol.bss/" + crc + std::string(1, '\0')));
    const std::string cached = user.folder() / "temp\\alice convcards\\dave_Acol.bss";
    ASSERT_TRUE(UserJourney::wait_until([&] { return read_file(cached) == kDaveCard; }, 20000))
        << "the fetched card not in the cache whole: " << read_file(cached).size() << " bytes";
    ASSERT_TRUE(UserJourney::wait_until([] { return editor_window("EW Convention Card") != nullptr; }, 20000))
        << "no East-West editor; windows: " << user.windows();

    // North passes, East opens 1H: explained by Dave's card.
    write_file(go_deal, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 30000)) << "the deal not handled";
    Box box{};
    ASSERT_TRUE(UserJourney::wait_until([&] { return find_box(user.shot(), &box); }, 20000))
        << "no explanation box drawn";
    user.wait_settled(5000);
    TestPixels shot = user.shot();
    ASSERT_TRUE(find_box(shot, &box));
    EXPECT_TRUE(any_reads(box_pieces(shot, box.r), "Four-card majors, 11-19")) << "not Dave's 1H";
    EXPECT_TRUE(user.save("fetched"));

    // Withdrawn: the editor goes. Used again: it comes back with the cached
    // copy, and nothing more is asked of the server.
    write_file(go_again, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'F'); }, 30000));
    EXPECT_TRUE(UserJourney::wait_until([] { return editor_window("EW Convention Card") == nullptr; }, 20000))
        << "the withdrawn card's editor stays";
    write_file(go_use, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'G'); }, 30000));
    EXPECT_TRUE(UserJourney::wait_until([] { return editor_window("EW Convention Card") != nullptr; }, 20000))
        << "the cached card not loaded again";
    // The pointer on East's 1H shows its explanation, from the cached card.
    POINT heart{};
    ASSERT_TRUE(heart_in_auction(user.shot(), &heart));
    EXPECT_TRUE(UserJourney::wait_until(
        [&] {
            user.hover(user.main(), heart);
            TestPixels p = user.shot();
            return find_box(p, &box) && any_reads(box_pieces(p, box.r), "Four-card majors, 11-19");
        },
        20000))
        << "the cached card does not explain 1H";
    EXPECT_TRUE(user.save("cached"));
    EXPECT_EQ(0u, fetches(server, 'D')) << "a descriptor naming ..\\..\\x.exe was asked for";
    EXPECT_EQ(1u, fetches(server)) << "a card with the descriptor's checksum fetched again";

    // Another checksum: fetched again, the cached copy replaced, and the
    // new 1H shown where the pointer rests.
    write_file(go_new, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'H'); }, 60000)) << "the new card not fetched";
    EXPECT_EQ(2u, fetches(server));
    EXPECT_TRUE(UserJourney::wait_until([&] { return read_file(cached) == kDaveCardNew; }, 20000))
        << "the cached copy not replaced";
    EXPECT_TRUE(UserJourney::wait_until(
        [&] {
            user.hover(user.main(), heart);
            TestPixels p = user.shot();
            return find_box(p, &box) && any_reads(box_pieces(p, box.r), "Four-card majors, 10-19");
        },
        20000))
        << "the new card does not explain 1H";
    EXPECT_TRUE(user.save("replaced"));

    write_file(go_end, "1");
    EXPECT_EQ("ok", server.result(60000));
    EXPECT_EQ(0u, user.close());

    // Nothing was written outside the cache: no x.exe anywhere, and Dave's
    // card only in the cache.
    std::vector<std::string> files;
    files_under(user.folder().path(), "", &files);
    for (const std::string &f : files) {
        EXPECT_EQ(std::string::npos, f.find("x.exe")) << f;
        if (f.find("Acol") != std::string::npos) {
            EXPECT_EQ("temp\\alice convcards\\dave_Acol.bss", f);
        }
    }
    const std::string parent = user.folder().path().substr(0, user.folder().path().rfind('\\'));
    EXPECT_FALSE(file_exists(parent + "\\x.exe"));
    EXPECT_FALSE(file_exists(parent.substr(0, parent.rfind('\\')) + "\\x.exe"));
}

// The user (South) plays with North-South's card std.bss in use at Bob's
// table; the card says nothing about overcalls. North passes and East opens
// 1H; when the user, to call, clicks level 1 and rests the pointer on 1S,
// the program asks North-South's editor for the possible call's meaning and
// the box shows the editor's answer (its natural system: a constructive
// overcall, five or more spades). Catches: no request for the hovered call
// (or asked of East-West's editor, or not as a possible call), the answer
// not read into the bidding box's meanings, and the box not drawn for the
// call under the pointer. The screenshot shows the box over the table with
// 1S's meaning while the bidding box waits for the call.
TEST(BidEditorJourney, TheBiddingBoxShowsThePossibleCallsMeaningFromTheEditor)
{
    UserJourney user("bid_editor_hover");
    ASSERT_TRUE(user.installed());
    const std::string go_end = fresh_go_file("bid_editor_hover.go");
    CreateDirectoryA((user.folder() / "convcards").c_str(), nullptr);
    CreateDirectoryA((user.folder() / "convcards\\default convcards").c_str(), nullptr);
    const char ns_card[] = "NAME=Standard\r\nDESCRIPTION=Shipped card\r\n1C=102380------Three or more clubs\r\n";
    write_file(user.folder() / "convcards\\default convcards\\std.bss", ns_card);
    const std::string ns_use = "299\tbob\tN\tY/VRX/std.bss/" + std::to_string(card_checksum(ns_card));

    std::string script = "listen 0\n" + login_and_seat('1', 'B');
    script += "send 0f760f0500 0f760f01" + t(ns_use) + "00 " + probe('E') + "\n" + expect_answer('E');
    script += "send " + t("||" + deal_record('3', kBoard1, "Board 1")) + " 0631 " + t("|mb|p|") + " " +
              t("|mb|1H|") + " " + probe('C') + "\nexpect 0631 20000\n" + expect_answer('C');
    script += "wait_file bid_editor_hover.go 240000\nclose\n";
    WireServer server("bid_editor_hover");
    ASSERT_TRUE(server.start(script, 290));

    user.use_loopback_service(server.port());
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(log_in_and_sit(user, server, '1', 'B'));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'E'); }, 30000)) << "the card messages not handled";
    ASSERT_TRUE(UserJourney::wait_until([] { return editor_window("NS Convention Card") != nullptr; }, 20000))
        << "no North-South editor; windows: " << user.windows();
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'C'); }, 30000)) << "the deal not handled";

    BiddingBoxCells cells;
    ASSERT_TRUE(UserJourney::wait_until([&] { return (cells = shown_bidding_box(user)).levels.size() == 7; }, 20000))
        << "no bidding box for South";
    user.wait_settled(5000);
    cells = shown_bidding_box(user);
    ASSERT_EQ(7u, cells.levels.size());
    ASSERT_TRUE(press(user, cells.levels[0]));
    ASSERT_TRUE(UserJourney::wait_until([&] { return (cells = shown_bidding_box(user)).strains.size() == 2; }, 20000))
        << "1S and 1NT not offered over 1H";
    user.wait_settled(5000);
    cells = shown_bidding_box(user);
    ASSERT_EQ(2u, cells.strains.size());
    const TestBox one_spade = cells.strains.front();
    Box box{};
    // The pointer rests on 1S; the editor's answer is drawn when it comes.
    const bool shown = UserJourney::wait_until(
        [&] {
            user.hover(user.main(), {one_spade.cx(), one_spade.cy()});
            return find_box(user.shot(), &box);
        },
        30000);
    if (!shown) {
        user.save("no_meaning");
        FAIL() << "no meaning drawn for 1S";
    }
    user.wait_settled(3000);
    user.hover(user.main(), {one_spade.cx(), one_spade.cy()});
    TestPixels shot = user.shot();
    ASSERT_TRUE(find_box(shot, &box));
    EXPECT_TRUE(user.save("possible_call_meaning"));
    const std::vector<Ink> lines = box_pieces(shot, box.r);
    EXPECT_TRUE(any_reads(lines, "Constructive")) << lines.size() << " pieces";
    EXPECT_TRUE(any_reads(lines, "Overcall, five or more spades")) << lines.size() << " pieces";
    EXPECT_FALSE(red_in_header(shot, box.r)) << "the spade of 1S drawn red";
    // Still the user's call: nothing was sent for it.
    EXPECT_FALSE(sent_hex(server, kCall1S)) << "a call went without a click";

    write_file(go_end, "1");
    EXPECT_EQ("ok", server.result(60000));
    EXPECT_EQ(0u, user.close());
}
