// Steps of the lobby journeys. See lobby_journey_steps.h.
#include <winsock2.h>

#include "tests/journeys/lobby_journey_steps.h"

#include <windows.h>
#include <string>
#include <vector>
#include "core/tbl_commands.h"
#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_play.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/srv/srv_user_messages.h"

using namespace table_e2e;

namespace lobby_steps {

std::string bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s.push_back((char)v);
    return s;
}


std::string hex_of_text(const std::string &s)
{
    return hex_of(Bytes(s.begin(), s.end()));
}


std::string describe(const std::string &sent)
{
    std::string s;
    for (unsigned char c : sent) {
        char hex[8];
        // Printable ASCII stays as it is and other bytes become two hex digits in angle brackets:
        // 0x0f, 'p', 0x03 reads <0f>p<03>.
        snprintf(hex, sizeof hex, c >= 32 && c < 127 ? "%c" : "<%02x>", c);
        s += hex;
    }
    return s;
}


std::vector<std::string> messages(const WireServer &server)
{
    std::vector<std::string> out;
    // Leaves out empty frames, those whose first byte is 25 (0x19, which the login script awaits
    // as 190100) and those that begin 0f 'p' 03, so that a test sees the rest in the order sent.
    for (const std::string &m : client_frames(server.recorded()))
        if (!m.empty() && m[0] != 25 && m.compare(0, 3, std::string("\x0f" "p\x03", 3)) != 0)
            out.push_back(m);
    return out;
}


std::string describe(const std::vector<std::string> &list)
{
    std::string s;
    for (const std::string &m : list)
        s += "[" + describe(m) + "] ";
    return s;
}


bool checked(HWND dialog, int id)
{
    return SendDlgItemMessageA(dialog, id, BM_GETCHECK, 0, 0) == BST_CHECKED;
}


testing::AssertionResult control_of(HWND dialog, int id, HWND *out)
{
    *out = GetDlgItem(dialog, id);
    // On failure the handle is null, so callers return this result before they use it.
    if (!*out)
        return testing::AssertionFailure() << "the dialog has no control " << id;
    return testing::AssertionSuccess();
}


testing::AssertionResult set_box(UserJourney &user, HWND dialog, int id, bool want)
{
    HWND box;
    testing::AssertionResult ok = control_of(dialog, id, &box);
    if (!ok)
        return ok;
    // A click toggles the box, so one is sent only while the state is wrong, and the state gets 2
    // seconds to change before the next. Clicking again at once could undo a click that was merely
    // slow.
    for (int attempt = 0; attempt < 3 && checked(dialog, id) != want; ++attempt) {
        if (!(ok = user.click_control(box)))
            return ok << " (box " << id << ")";
        UserJourney::wait_until([&] { return checked(dialog, id) == want; }, 2000);
    }
    if (checked(dialog, id) != want)
        return testing::AssertionFailure() << "box " << id << " does not become " << want;
    return testing::AssertionSuccess();
}


testing::AssertionResult type_into(UserJourney &user, HWND dialog, int id, const std::string &text)
{
    HWND edit;
    testing::AssertionResult ok = control_of(dialog, id, &edit);
    if (!ok)
        return ok;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!(ok = user.click_control(edit)))
            return ok << " (edit " << id << ")";
        // Empties the edit from its end, one Backspace for each character it holds at this
        // attempt, so that what an earlier attempt left is not mixed with the new text.
        user.key(VK_END, false, true);
        for (size_t n = journey_window_text(edit).size(); n > 0; --n)
            user.key(VK_BACK);
        if (!(ok = user.type(text)))
            return ok;
        // Success is judged by reading the edit back, not by the keys having been sent; a text
        // that arrived wrong is cleared and typed again.
        if (UserJourney::wait_until([&] { return journey_window_text(edit) == text; }, 2000))
            return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the edit " << id << " shows \"" << journey_window_text(edit) << "\"";
}


// With gone set, the dialog must be destroyed or hidden within 5 seconds of a click, or the button
// is clicked again, three times at most. Without it the first delivered click is a success and
// nothing is said about its effect.
testing::AssertionResult press(UserJourney &user, HWND dialog, int id, bool gone)
{
    HWND button;
    testing::AssertionResult ok = control_of(dialog, id, &button);
    if (!ok)
        return ok;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!(ok = user.click_control(button)))
            return ok << " (button " << id << ")";
        if (!gone || UserJourney::wait_until([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 5000))
            return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "button " << id << " left the dialog open";
}


// Finds the button strip by colour alone. Down the column x = 6, from y = 100, the first run of
// one colour 30 to 60 pixels tall that is not the 224 grey is the strip. Along one row of it,
// stretches of other colours at least 30 pixels wide are the buttons, returned from left to right.
// Without a strip the list is empty.
std::vector<TestBox> nav_buttons(const TestPixels &shot)
{
    std::vector<TestBox> buttons;
    int top = -1, bottom = -1;
    for (int y = 100; y < shot.height() && top < 0;) {
        const COLORREF c = shot.at(6, y);
        int end = y;
        while (end < shot.height() && shot.at(6, end) == c)
            end++;
        // The run ends before end: one from y = 400 with end at 440 is 40 tall and gives top 400,
        // bottom 439.
        if (end - y >= 30 && end - y <= 60 && c != RGB(224, 224, 224)) {
            top = y;
            bottom = end - 1;
        }
        y = end;
    }
    if (top < 0)
        return buttons;
    const COLORREF strip = shot.at(6, top);
    // The strip's colour is taken at its left edge, and the buttons are looked for 9 pixels below
    // its top. A pixel of the strip's colour inside a button on this row would split it in two.
    const int row = top + 9;
    for (int x = 0; x < shot.width();) {
        if (shot.at(x, row) == strip) {
            x++;
            continue;
        }
        int end = x;
        while (end < shot.width() && shot.at(end, row) != strip)
            end++;
        if (end - x >= 30)
            buttons.push_back(TestBox{x, top, end - 1, bottom});
        x = end;
    }
    return buttons;
}


// Takes each run of one colour 15 to 30 pixels tall in the column x = 6 as a row, from top down to
// the middle of the picture, black and the 224 grey excepted. Two touching rows of the same colour
// would join: 20 and 20 make 40, which is too tall and gives no row. The right edge is set at a
// third of the width, not measured.
std::vector<TestBox> list_rows(const TestPixels &shot, int top)
{
    std::vector<TestBox> rows;
    const int bottom = shot.height() / 2;
    for (int y = top; y < bottom;) {
        const COLORREF c = shot.at(6, y);
        int end = y;
        while (end < bottom && shot.at(6, end) == c)
            end++;
        if (end - y >= 15 && end - y <= 30 && c != RGB(0, 0, 0) && c != RGB(224, 224, 224))
            rows.push_back(TestBox{6, y, shot.width() / 3, end - 1});
        y = end;
    }
    return rows;
}


// Writes the server's script for a login that leads to the play page. The server takes the
// connection, waits for the notes request, sends the users, the table and the home page, then the
// seats and a first probe. Only when the client asks for /play/index.list, the link on the home
// page, does it send that page and a second probe. go_to_list waits for the two probes' answers in
// this order.
std::string login_to_play_page()
{
    const std::string home = "CCPB\t0\t\t/play/index.list\t000000 FFFFFF\tTables, rooms and tournaments\t"
                             "Play Bridge!\n";
    const std::string play = "hdr\t\t000000 C0C0FF\tWhere+60\tTables+20\tPeople\n"
                             "CC\t0\t\tCC:tablelist\t000000 FFFFFF\tThe main room's tables\tMain Room\n"
                             "CC\t0\t\tCC:pblist\t000000 FFFFFF\tBid with your partner\tPartnership bidding\n"
                             "CC\t0\t\tCC:chatroomlist\t000000 FFFFFF\tTalk\tChat rooms\n";
    std::string load = "send 01" + number(kMe);
    const char *names[] = {"bob", "erin", "dave", "carol", "fred"};
    // The place in names gives the user number, kBob for bob up to kBob + 4 for fred, so
    // reordering the names renumbers the users.
    for (int i = 0; i < 5; i++)
        load += " " + ::user(3, kBob + i, names[i]);
    load += " 0901" + table_number(kBob) + "0101";
    for (int u : {kErin, kDave, kCarol})
        load += " 0903" + table_number(kBob) + table_number(u);
    load += " " + file_in_three_chunks(96, "index.list", home) + " 1f01\n";
    // The probe goes last in the line: its answer shows that the client has got through the
    // messages before it.
    const std::string seats = "send " + sit(kBob, 3, kBob) + " " + sit(kErin, 2, kBob) + " " +
                              sit(kDave, 4, kBob) + " 0f760e0200 " + probe('1') + "\n" + expect_answer('1');
    return "accept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load +
           "expect 0f7a0800 20000\nexpect 190100 20000\n" + seats +
           "expect 0f7801" + t("list\t100\t/play/index.list") + "00 120000\n" + "send " +
           file_in_three_chunks(100, "index.list", play) + " " + probe('2') + "\n" + expect_answer('2');
}


// Logs in, clicks the home page's first row, then the row numbered row (from 0) on the page that
// follows, and succeeds once the main window's caption contains caption. The server has to be
// running the script of login_to_play_page, whose probes '1' and '2' mark the two stages.
testing::AssertionResult go_to_list(UserJourney &user, WireServer &server, size_t row, const char *caption)
{
    testing::AssertionResult ok = user.log_in("alice", "pw");
    if (!ok)
        return ok;
    if (!pump_until([&] { return echoed(server, '1'); }, 120000))
        return testing::AssertionFailure() << "the login's load not handled";
    if (!user.refresh_main(10000))
        return testing::AssertionFailure() << "no main window after the login";
    std::vector<TestBox> rows;
    if (!UserJourney::wait_until([&] { return !(rows = list_rows(user.shot())).empty(); }, 20000))
        return testing::AssertionFailure() << "the home page's button not shown";
    // The rows found while waiting may come from a half-drawn page, so they are measured again
    // once the window is still, and the click uses the new places.
    user.wait_settled(3000);
    rows = list_rows(user.shot());
    if (rows.empty())
        return testing::AssertionFailure() << "the home page's button went";
    if (!(ok = user.click(user.main(), {rows[0].cx(), rows[0].cy()})))
        return ok;
    user.rest(user.main(), {rows[0].cx(), 40});
    if (!pump_until([&] { return echoed(server, '2'); }, 120000))
        return testing::AssertionFailure() << "the button asked for no page; the client sent: "
                                           << describe(messages(server));
    // Rows count from 0, so row 2 needs at least three rows on the page.
    if (!UserJourney::wait_until([&] { return list_rows(user.shot()).size() > row; }, 20000))
        return testing::AssertionFailure() << "the page's rows not shown";
    user.wait_settled(3000);
    rows = list_rows(user.shot());
    if (rows.size() <= row)
        return testing::AssertionFailure() << "the page's rows went";
    if (!(ok = user.click(user.main(), {rows[row].cx(), rows[row].cy()})))
        return ok;
    user.rest(user.main(), {rows[0].cx(), 40});
    if (!UserJourney::wait_until([&] { return user.caption().find(caption) != std::string::npos; }, 20000))
        return testing::AssertionFailure() << "not in \"" << caption << "\": " << user.caption();
    user.wait_settled(3000);
    return testing::AssertionSuccess();
}


// Clicks the third button of the strip from the left and waits for a dialog with this title. A
// failure is recorded in the running test and null comes back, but the test goes on, so the caller
// must check the handle.
HWND start_a_table(UserJourney &user, const char *title)
{
    std::vector<TestBox> buttons;
    user.save("list");
    if (!UserJourney::wait_until([&] { return (buttons = nav_buttons(user.shot())).size() >= 3; }, 10000)) {
        std::string seen;
        for (const TestBox &b : buttons)
            seen += std::to_string(b.left) + "," + std::to_string(b.top) + ".." + std::to_string(b.right) + "; ";
        ADD_FAILURE() << "no start-a-table button in the strip (" << buttons.size() << " buttons: " << seen << ")";
        return nullptr;
    }
    EXPECT_TRUE(user.click(user.main(), {buttons[2].cx(), buttons[2].cy()}));
    HWND dialog = user.wait_window("#32770", title, 20000);
    if (!dialog) {
        user.save("no_dialog");
        ADD_FAILURE() << "no dialog \"" << title << "\"; windows: " << user.windows();
    }
    return dialog;
}



HWND open_menu(const UserJourney &user)
{
    HWND menu = nullptr;
    UserJourney::wait_until([&] {
        // #32768 is the window class Windows gives to popup menus, whichever program they belong
        // to.
        menu = FindWindowA("#32768", nullptr);
        DWORD pid = 0;
        if (menu)
            GetWindowThreadProcessId(menu, &pid);
        return menu && IsWindowVisible(menu) && pid == user.pid();
    }, 10000);
    return menu && IsWindowVisible(menu) ? menu : nullptr;
}

bool menu_gone()
{
    HWND menu = FindWindowA("#32768", nullptr);
    return !menu || !IsWindowVisible(menu);
}

// Reads the last menu logged for the name, since the log keeps the earlier ones as well.
std::string logged_menu(const UserJourney &user, const std::string &name)
{
    const std::string log = user.debug_log(), mark = "Player menu of " + name + ":";
    const size_t at = log.rfind(mark);
    if (at == std::string::npos)
        return "(no menu logged)";
    // The extra 1 steps over the character after the colon: for bob the mark is 19 long, so a mark
    // at 100 gives text from 120 to the line's end.
    const size_t from = at + mark.size() + 1, to = log.find_first_of("\r\n", from);
    return log.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

testing::AssertionResult right_click_name(UserJourney &user, POINT at)
{
    // From elsewhere onto the name, as a hand comes to it.
    testing::AssertionResult ok = user.hover(user.main(), POINT{at.x, at.y + 120});
    if (!ok)
        return ok;
    user.wait_settled(2000);
    ok = user.hover(user.main(), at);
    if (!ok)
        return ok;
    user.wait_settled(3000);
    // The button events carry no position and act where the pointer is, so the hover onto the name
    // must come just before them. Success means only that the clicks were sent; whether a menu
    // came up is for the caller to find out.
    INPUT in{};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
    SendInput(1, &in, sizeof in);
    in.mi.dwFlags = MOUSEEVENTF_RIGHTUP;
    SendInput(1, &in, sizeof in);
    return testing::AssertionSuccess();
}

// Works the open menu by keyboard. In a menu that opens with nothing highlighted the first Down
// lands on the first item, so downs is 1 for that item.
testing::AssertionResult choose(UserJourney &user, int downs)
{
    for (int i = 0; i < downs; i++)
        user.key(VK_DOWN);
    user.key(VK_RETURN);
    if (!UserJourney::wait_until(menu_gone, 10000))
        return testing::AssertionFailure() << "the menu stays open";
    return testing::AssertionSuccess();
}

// Looks row by row from y = 60 for the first unbroken run of exactly this colour at least 40
// pixels wide, and gives a point in its middle, 6 pixels below that row. A run from x = 100 to 159
// gives x = 130. Without a match, at is left as it was.
bool name_box(const TestPixels &p, int bottom, COLORREF colour, POINT *at)
{
    for (int y = 60; y < bottom; y++)
        for (int x = 0; x + 40 < p.width(); x++) {
            if (p.at(x, y) != colour)
                continue;
            int right = x;
            while (right < p.width() && p.at(right, y) == colour)
                right++;
            if (right - x >= 40) {
                *at = POINT{(x + right) / 2, y + 6};
                return true;
            }
            // The loop's own step then passes over the pixel at right, which is already known not
            // to have the colour.
            x = right;
        }
    return false;
}


// The fields follow a fixed 0 and an empty field, each closed by a tab, and a zero byte ends the
// message.
std::string store_hex(int sub, const std::string &fields)
{
    return "0f74" + hex_byte(sub) + t("0\t\t" + fields) + "00";
}

// Waits up to ms for a visible dialog of the program that is owned by this very window, which
// tells it from other dialogs open at the same time; null when none comes.
HWND owned_dialog(const UserJourney &user, HWND owner, DWORD ms)
{
    // EnumWindows takes a plain function, so its lambda can capture nothing and gets what it needs
    // through this struct.
    struct Search {
        DWORD pid;
        HWND owner, found;
    } search = {user.pid(), owner, nullptr};
    UserJourney::wait_until(
        [&] {
            search.found = nullptr;
            EnumWindows(
                [](HWND w, LPARAM p) CALLBACK -> BOOL {
                    Search *s = (Search *)p;
                    DWORD pid = 0;
                    GetWindowThreadProcessId(w, &pid);
                    // A longer class name is cut to 15 characters, which still cannot equal
                    // #32770.
                    char cls[16] = "";
                    GetClassNameA(w, cls, sizeof cls);
                    if (pid == s->pid && IsWindowVisible(w) && !lstrcmpA(cls, "#32770") &&
                        GetWindow(w, GW_OWNER) == s->owner) {
                        s->found = w;
                        return FALSE;
                    }
                    return TRUE;
                },
                (LPARAM)&search);
            return search.found != nullptr;
        },
        ms);
    return search.found;
}

} // namespace lobby_steps
