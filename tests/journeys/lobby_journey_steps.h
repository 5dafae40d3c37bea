// Steps of the journeys through the lobby and the table set-up dialogs:
// the service's home page to a room's list, a table started from it, the
// dialogs' boxes set and pressed with real clicks, and the client's
// messages as the scripted server recorded them.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/journeys/user_journey.h"
#include "tests/net/wire_server.h"

namespace lobby_steps {

// Bytes as the wire carries them.
std::string bytes(std::initializer_list<int> values);

std::string hex_of_text(const std::string &s);

// What the client sent, its printable bytes as they are, the others in hex.
std::string describe(const std::string &sent);

// The client's messages as the server received them, without the link's
// keep-alives {25, n} (they come anywhere) and the answers to probes.
std::vector<std::string> messages(const WireServer &server);

std::string describe(const std::vector<std::string> &list);

bool checked(HWND dialog, int id);

testing::AssertionResult control_of(HWND dialog, int id, HWND *out);

// A check box or radio clicked until it shows `want`: a user who sees
// nothing happen clicks again (a click lost on a busy machine).
testing::AssertionResult set_box(UserJourney &user, HWND dialog, int id, bool want);

// Types text into an edit as a user does (a click, the old text taken back
// with the keys, the new typed) and sees it there.
testing::AssertionResult type_into(UserJourney &user, HWND dialog, int id, const std::string &text);

// A button of a dialog pressed; then, when `gone` is set, the dialog is
// seen to close (the press repeated when it was lost).
testing::AssertionResult press(UserJourney &user, HWND dialog, int id, bool gone = false);

// The buttons of the lobby's navigation strip, left to right: the strip is
// the run 30 to 60 pixels tall in the column at x 6 below the list; a
// button is a stretch 30 pixels wide or more of other colours than the
// strip's (its frame, its face, its caption) in the row 9 pixels under the
// strip's top.
std::vector<TestBox> nav_buttons(const TestPixels &shot);

// The rows of a lobby list or page as the screen shows them: the runs of
// one colour, 15 to 30 pixels tall, in the column at x 6 from y top on,
// that are neither the pane's grey nor a frame's black.
std::vector<TestBox> list_rows(const TestPixels &shot, int top = 70);

// The login's load: alice, Bob's table (Erin, Dave seated, Carol watching)
// in the main room, Fred at no table, the service's home page with its "Play Bridge!" button,
// the robots allowed; then the home page's button asks for its page, whose
// rows lead to the main room's tables, the partnership-bidding tables and
// the chat rooms. Probe '1' after the load, '2' after the page.
std::string login_to_play_page();

// The user logs in, presses "Play Bridge!" on the home page and then the
// page's row `row` (1 the main room, 2 the partnership-bidding tables, 3
// the chat rooms), and sees the list it leads to (its caption holds
// `caption`).
testing::AssertionResult go_to_list(UserJourney &user, WireServer &server, size_t row, const char *caption);

// The list's start-a-table button (the third of the strip: Back, Home,
// then the start) pressed; the options dialog for the new table, whose
// caption holds `title`.
HWND start_a_table(UserJourney &user, const char *title);

// The player menus (right-clicked names).

// The open pop-up menu of the program ("#32768"), waited for; null when
// none shows within 10 seconds.
HWND open_menu(const UserJourney &user);

bool menu_gone();

// The entries of the last menu the program made for name, as its log
// records them: the commands in a line ("-" a separator, "*" a marked
// entry, "[" and "]" around a sub-menu). (Wine keeps a menu's items inside
// the program that made it: the menu window cannot be read from here.)
std::string logged_menu(const UserJourney &user, const std::string &name);

// A right click as the hand makes it: the pointer moved there from below,
// then the right button pressed and released.
testing::AssertionResult right_click_name(UserJourney &user, POINT at);

// The open menu's entry `downs` steps from the top chosen with the keys;
// the menu seen to close.
testing::AssertionResult choose(UserJourney &user, int downs);

// The first name box of the lobby's user grid in a colour (staff: the host
// colour; the user himself: ME; a friend: FRIEND), between y 60 and
// bottom: a run at least 40 pixels wide; its middle.
bool name_box(const TestPixels &p, int bottom, COLORREF colour, POINT *at);

// A user data store request as the wire carries it, in hex: sub-code 1
// set, 2 delete; flag "0", an empty owner, then the TAB-separated fields;
// its NUL.
std::string store_hex(int sub, const std::string &fields);

// The program's visible dialog owned by `owner` (a dialog it opened),
// waited for up to ms; null when none comes.
HWND owned_dialog(const UserJourney &user, HWND owner, DWORD ms);

} // namespace lobby_steps
