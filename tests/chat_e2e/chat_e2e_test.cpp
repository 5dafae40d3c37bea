// Chat at a table through the real Corvane.exe against the scripted server.
// The user sits South at Bob's table. Bob (North, his partner) and Erin
// (West) chat at the table and Dave (East) sends him a private line: the
// lines appear in the chat pane under the table and in the seats' balloons.
// Then the user answers through the CHAT dialog as a user does (a typed key
// opens it, the line typed, the recipient chosen, the Chat button pressed)
// to the table, the lobby, one player, by mail and to both opponents; the
// server records the bytes of each form.
#include <winsock2.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/app/app_test_util.h"
#include "tests/net/online_program.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"
#include "tests/support/screenshot.h"

namespace {

using namespace table_e2e;

// A board for the table to show: North deals, nobody vulnerable; the hands
// in the record's order South, West, North, East.
const char kDeal[] = "||pn|alice,erin,bob,dave|st||md|3SAKQ7H52D864C9763,S864HKQ98DKQ5CA84,"
                     "SJ932H74DJT93CQJT,ST5HAJT63DA72CK52|rh||ah|Board 1|sv|o|";

// A chat line of another player as the server sends it: the chat type, his
// number, the text.
std::string line_from(int type, int player, const std::string &text)
{
    return hex_byte(type) + number(player) + t(text) + "00";
}

// The CHAT dialog of the process: the top-level dialog holding the
// recipient list (1206), waited for up to ms.
HWND chat_dialog(const OnlineProgram &exe, DWORD ms)
{
    HWND found = nullptr;
    pump_until([&] {
        struct Search {
            DWORD pid;
            HWND hit;
        } s = {exe.process().dwProcessId, nullptr};
        EnumWindows(
            [](HWND w, LPARAM lp) CALLBACK -> BOOL {
                auto *search = (Search *)lp;
                DWORD pid = 0;
                GetWindowThreadProcessId(w, &pid);
                if (pid == search->pid && IsWindowVisible(w) && GetDlgItem(w, 1206) && GetDlgItem(w, 1252)) {
                    search->hit = w;
                    return FALSE;
                }
                return TRUE;
            },
            (LPARAM)&s);
        found = s.hit;
        return found != nullptr;
    }, ms);
    return found;
}

// Types the line into the dialog's line field as the edit control takes
// typing (the field is cleared first).
void type_line(HWND dialog, const std::string &text)
{
    HWND edit = GetDlgItem(dialog, 1066);
    SendMessageA(edit, WM_SETTEXT, 0, (LPARAM)"");
    for (char c : text)
        SendMessageA(edit, WM_CHAR, (WPARAM)(unsigned char)c, 0);
}

// Chooses list item `item` of the recipient box as a click on it does:
// the selection, then the box's selection-change notice to the dialog.
void choose(HWND dialog, int item)
{
    HWND box = GetDlgItem(dialog, 1206);
    SendMessageA(box, CB_SETCURSEL, (WPARAM)item, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(1206, CBN_SELCHANGE), (LPARAM)box);
}

// A picture of the dialog as it is on the screen.
void save_dialog(HWND dialog, const std::string &name)
{
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    pump_until([] { return false; }, 800);
    HDC dc = GetWindowDC(dialog);
    RECT r = {};
    GetWindowRect(dialog, &r);
    OffsetRect(&r, -r.left, -r.top);
    EXPECT_TRUE(test_save_dc_png(dc, r, screenshot_folder() + "\\" + name));
    ReleaseDC(dialog, dc);
}

// Catches: received chat lines not reaching the chat pane or the seats'
// balloons (nothing painted under the table or at the seats); a typed key
// at the table not opening the CHAT dialog with that key as the start of
// the line; the dialog's recipient choice sending the wrong form (the
// table's line with a prefix, the lobby's without the 31 frame and the
// user's number, a typed name not resolved to the player, mail not sent to
// the names, the opponents' command not reaching both opponents
// privately); the mail's dialog not closed when the server confirms it.
TEST(ChatEndToEnd, TwoPlayersChatAtTheTableAndTheUserAnswersEveryRecipient)
{
    ScreenLock screen_lock;
    OnlineProgram exe;
    ASSERT_TRUE(exe.ready());
    CreateDirectoryA((exe.folder() / "db").c_str(), nullptr); // no record cache
    // Alice plays with the big deal: in the window's normal size the table
    // then fills the window and has no chat pane.
    const std::string profiles = exe.folder() / "profiles";
    CreateDirectoryA(profiles.c_str(), nullptr);
    WritePrivateProfileStringA("INTERFACE", "BIG_DEAL", "1", (profiles + "\\VRX_alice.ini").c_str());
    WritePrivateProfileStringA("INTERFACE", "WIDE_CLIENT", "0", (profiles + "\\VRX_alice.ini").c_str());
    // She likes the table's lines in balloons too (off by default).
    WritePrivateProfileStringA("INTERFACE", "PUBLIC_BUBBLES", "1", (profiles + "\\VRX_alice.ini").c_str());
    // The saved login names alice, so start-up reads her window layout (the
    // 800-pixel window) before the login.
    write_file(profiles + "\\oprofile.vrx", std::string("CVL1alice\x01"));
    const std::string go = fresh_go_file("chat_table.go"), restored = fresh_go_file("chat_restored.go");

    const std::string table_line = "good luck all", lobby_line = "anyone for a game later?",
                      private_line = "thanks Erin", mail_line = "see you tomorrow",
                      opps_line = "well played";
    std::string script = exe.listen_line() + login_and_seat('1', 'B');
    script += "send " + t(kDeal) + " 0631 " + probe('C') + "\nexpect 0631 20000\n";
    script += "send " + line_from(2, kBob, "Good luck, partner!") + " " +
              line_from(2, kErin, "Have a nice game, all of you") + " " +
              line_from(2, kBob, "I open light today") + " " +
              hex_byte(12) + number(kDave) + number(kMe) + t("psst: nice to see you here") + "00 " +
              probe('D') + "\n";
    // With the people list open beside the table in the window's normal
    // size, the chat pane has no scroll bar and the lines go to the seats'
    // balloons.
    script += expect_answer('D') + "wait_file chat_restored.go 60000\n";
    script += "send " + line_from(2, kErin, "Who deals next?") + " " +
              line_from(2, kBob, "You do, Erin. Good luck!") + " " +
              line_from(2, kBob, "And play fast please") + " " + probe('E') + "\n" +
              expect_answer('E');
    script += "expect " + t(table_line) + "00 120000\n";
    script += "expect 1f" + number(kMe) + "1f" + t(lobby_line) + "00 60000\n";
    script += "expect 0c" + number(kErin) + t(private_line) + "00 60000\n";
    script += "expect 0f5a" + t("carol") + "01" + t(mail_line) + "00 60000\n";
    script += "send 0f5d00 " + probe('M') + "\n";
    script += "expect 0c" + number(kErin) + t(opps_line) + "00 60000\n";
    script += "expect 0c" + number(kDave) + t(opps_line) + "00 60000\n";
    script += "wait_file chat_table.go 60000\nclose\n";

    WireServer server("chat_table");
    ASSERT_TRUE(server.start(script, 200));
    ASSERT_TRUE(exe.start_and_log_in("alice", "pw")) << "no LOGIN dialog";
    HWND main = exe.main_window(100);
    ASSERT_TRUE(main);
    TableWindow table(main);
    ASSERT_TRUE(take_seat_by_click(table, server, '1'));
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'D'); }, 60000)) << "the chat lines not handled";
    pump_until([] { return false; }, 1000);
    EXPECT_TRUE(table.save("table_chat.png"));
    copy_to_docs("table_chat.png");

    PostMessageA(main, WM_SYSCOMMAND, SC_RESTORE, 0);
    pump_until([&] { return !IsZoomed(main); }, 5000);
    pump_until([] { return false; }, 800);
    // The lobby tabs stand in a column at the right of the lower pane, one
    // quarter of its height each: the second is the people list's.
    {
        const TestPixels shot = table.shot();
        const RECT client = table.client();
        RECT bar = {};
        HWND toolbar = FindWindowExA(main, nullptr, TOOLBARCLASSNAMEA, nullptr);
        if (toolbar)
            GetWindowRect(toolbar, &bar);
        const int bottom = (int)client.bottom - (int)(bar.bottom - bar.top);
        // The pane's top: up from its bottom where no line reaches.
        const int x = (int)client.right * 3 / 4;
        const COLORREF pane = shot.at(x, bottom - 5);
        int top = bottom - 5;
        while (top > 0 && shot.at(x, top - 1) == pane)
            top--;
        const int h = (bottom - top) / 4;
        table.click({(int)client.right - 40, top + h + h / 2});
    }
    pump_until([] { return false; }, 800);
    const TestPixels before = table.shot();
    write_file(restored, "1");
    ASSERT_TRUE(pump_until([&] { return echoed(server, 'E'); }, 60000)) << "the seats' lines not handled";
    pump_until([] { return false; }, 1000);
    {
        // Erin's balloon hangs below her name band at the left, Bob's left
        // of his at the top: both places were plain felt before the lines.
        const TestPixels after = table.shot();
        auto changed = [&](int left, int top, int right, int bottom) {
            int n = 0;
            for (int y = top; y < bottom; y++)
                for (int x = left; x < right; x++)
                    n += before.at(x, y) != after.at(x, y);
            return n;
        };
        const RECT c = table.client();
        EXPECT_GT(changed(0, c.bottom / 2, c.right / 6, c.bottom * 2 / 3), 1000) << "no balloon at West";
        EXPECT_GT(changed(c.right / 5, 0, c.right / 3, c.bottom / 6), 1000) << "no balloon at North";
    }
    EXPECT_TRUE(table.save("table_chat_bubbles.png"));
    copy_to_docs("table_chat_bubbles.png");

    // A typed key opens the CHAT dialog with the key as the line's start.
    PostMessageA(main, WM_CHAR, 'g', 0);
    HWND dialog = chat_dialog(exe, 10000);
    ASSERT_TRUE(dialog) << "a typed key opened no CHAT dialog";
    {
        char line[50] = "";
        GetDlgItemTextA(dialog, 1066, line, sizeof line);
        EXPECT_STREQ("g", line);
    }
    // The table is the first item at a table, the lobby the second.
    type_line(dialog, table_line);
    choose(dialog, 0);
    save_dialog(dialog, "chat_dialog.png");
    copy_to_docs("chat_dialog.png");
    SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, t(table_line) + "00"); }, 20000))
        << "the table's line not sent";

    PostMessageA(main, WM_CHAR, 'a', 0);
    ASSERT_TRUE(dialog = chat_dialog(exe, 10000));
    type_line(dialog, lobby_line);
    choose(dialog, 1);
    SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "1f" + number(kMe) + "1f" + t(lobby_line) + "00"); },
                           20000))
        << "the lobby's line not sent";

    // A player's name typed into the recipient box.
    PostMessageA(main, WM_CHAR, 't', 0);
    ASSERT_TRUE(dialog = chat_dialog(exe, 10000));
    type_line(dialog, private_line);
    SendMessageA(GetDlgItem(dialog, 1206), WM_SETTEXT, 0, (LPARAM) "Erin");
    SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "0c" + number(kErin) + t(private_line) + "00"); },
                           20000))
        << "the private line not sent to Erin";

    // Mail: the dialog waits for the server's answer, which closes it.
    PostMessageA(main, WM_CHAR, 's', 0);
    ASSERT_TRUE(dialog = chat_dialog(exe, 10000));
    type_line(dialog, mail_line);
    SetDlgItemTextA(dialog, 1252, "carol");
    SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "0f5a" + t("carol") + "01" + t(mail_line) + "00"); },
                           20000))
        << "the mail not sent";
    EXPECT_TRUE(pump_until([&] { return echoed(server, 'M'); }, 20000));
    if (HWND box = exe.message_box(100))
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(pump_until([&] { return !IsWindow(dialog); }, 10000)) << "the mail's dialog stayed open";

    // Both opponents, from the command that opens the dialog for them.
    PostMessageA(main, WM_COMMAND, 40115, 0);
    ASSERT_TRUE(dialog = chat_dialog(exe, 10000));
    // One choice, chosen, and named in the caption ("Chat to" and the choice).
    EXPECT_TRUE(pump_until([&] { return caption_of(dialog) == "Chat to Opponents"; }, 5000))
        << "the opponents' dialog is called \"" << caption_of(dialog) << "\"";
    EXPECT_EQ(SendMessageA(GetDlgItem(dialog, 1206), CB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessageA(GetDlgItem(dialog, 1206), CB_GETCURSEL, 0, 0), 0);
    type_line(dialog, opps_line);
    SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    EXPECT_TRUE(pump_until([&] { return sent_hex(server, "0c" + number(kDave) + t(opps_line) + "00"); }, 20000))
        << "the opponents' line not sent to both";

    close_program(exe, main);
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(30000));
}

} // namespace
