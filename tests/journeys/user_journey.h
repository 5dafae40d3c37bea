// The user-journey harness: the real Corvane.exe in a fresh program folder
// with no profile (the defaults a new user gets), driven only as a user can
// drive it. Input is real: SendInput moves the pointer, presses its button
// and the keys, and Windows delivers them to whatever window is there, so a
// control that is hidden, disabled, covered or off the screen cannot be
// clicked. Before every click the harness checks that the target is visible,
// enabled, inside the screen and the window on top at that point; it never
// posts a message to the program, never sets anything in it, never calls its
// code. Positions come from what the program shows: a control's rectangle,
// a toolbar button's rectangle as the toolbar reports it, or pixels of the
// window read back from the screen.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"

// The row of the table's bottom edge (the black frame under the felt, a
// line across the window) as the screen shows it, above `below` (the
// toolbar's top); -1 when there is none.
int table_bottom_edge(const TestPixels &p, int below);

class UserJourney {
public:
    // name: the journey's name, used for its screenshots.
    explicit UserJourney(const std::string &name);
    ~UserJourney();
    UserJourney(const UserJourney &) = delete;
    UserJourney &operator=(const UserJourney &) = delete;

    // The program folder as an installation has it (Corvane.exe, its
    // libraries, languages, flags, sounds, samples), without any profile.
    const TempFolder &folder() const { return folder_; }
    bool installed() const { return installed_; }
    // Copies a file of tests/fixtures into the program folder.
    bool add_fixture(const std::string &name, const std::string &as = "");
    // Points the installation at the service on that loopback port (its
    // "vrxver.ini"), with no record cache: the port the scripted server took
    // ("listen 0": the system's pick, so journeys of every screen size run
    // side by side and never meet on a port).
    void use_loopback_service(int port);
    // Logs in as a user does: types name and password into the LOGIN
    // dialog's fields and presses "Log in", saving the picture named
    // before_press (when given) just before the press.
    testing::AssertionResult log_in(const std::string &name, const std::string &password,
                                    const char *before_press = nullptr);

    // Starts the program (arguments as on its command line) and waits for
    // its main window; null when none comes.
    HWND start(const std::string &arguments);
    HWND main() const { return main_; }
    // Finds the main window again (the program makes a new one when a
    // session starts); null when none shows within ms.
    HWND refresh_main(DWORD ms);
    DWORD pid() const { return process_.dwProcessId; }
    // The program's first visible top-level window of class cls (and, when
    // title is given, whose title holds it), waited for up to ms; null when
    // none comes.
    HWND wait_window(const char *cls, const char *title, DWORD ms) const;
    // Closes the program as a user does (Alt+F4 on its main window) and
    // waits for the process to end; its exit code, or 999 when it stays.
    DWORD close();
    // "" while the program runs, else what a failure message should add:
    // that it ended, and its exit code.
    std::string ended() const;
    // The program's top-level windows (class, caption, shown or hidden),
    // for a failure message.
    std::string windows() const;

    // The screen the journey runs on.
    int screen_width() const { return GetSystemMetrics(SM_CXSCREEN); }
    int screen_height() const { return GetSystemMetrics(SM_CYSCREEN); }
    std::string screen_name() const;

    // Real input. Each returns a failure naming what stopped it: the target
    // not visible, disabled, outside the screen or covered by another
    // window at that point.
    testing::AssertionResult click(HWND window, POINT client);
    testing::AssertionResult hover(HWND window, POINT client);
    // The pointer moves to that point of the window and rests there, as a
    // hand moves it off what it clicked: unlike hover, also while the
    // window is disabled behind the waiting window (the click asked the
    // server), since moving the mouse asks nothing of it.
    testing::AssertionResult rest(HWND window, POINT client);
    testing::AssertionResult click_control(HWND control);
    // The toolbar button of the main window that sends command.
    testing::AssertionResult click_toolbar(int command);
    // A key pressed and released on the window in front (it must be the
    // program's); with_alt/with_shift/with_ctrl held around it.
    testing::AssertionResult key(WORD vk, bool shift = false, bool ctrl = false, bool alt = false);
    testing::AssertionResult type(const std::string &text);
    // An edit filled as a user does: a click into it, everything in it
    // selected (Home, Shift+End) and the text typed over it. Under Wine on a
    // loaded machine a key can be lost; the user sees the field wrong and
    // types it again (up to three times). check 0 types once and reads
    // nothing back (a password field, whose text is not shown).
    testing::AssertionResult fill_field(HWND edit, const std::string &text, bool check = true);

    // The toolbar control holding the button of command (null when none
    // shows it), and whether that button is enabled for a user now.
    HWND toolbar_with(int command) const;
    bool toolbar_enabled(int command) const;
    // The button's rectangle in the toolbar's client area, as the toolbar
    // itself reports it; empty when the toolbar has no such button.
    RECT toolbar_button_rect(HWND bar, int command) const;

    // What the user sees: the main window's client area read from the
    // screen, after the program has painted.
    TestPixels shot() const;
    // Keeps a screenshot of the whole screen as
    // screenshots\journeys\<screen>\<journey>_<what>.png beside the test
    // program; false when it could not be written.
    bool save(const std::string &what) const;
    // The top of the main window's toolbar in its client area (the client
    // height when no toolbar shows): what lies above it is the program's
    // own painting.
    int toolbar_top() const;
    // table_bottom_edge of the main window's painting.
    int table_bottom() const { return table_bottom_edge(shot(), toolbar_top()); }
    // Waits (up to ms) until the main window has no repaint pending and
    // shows the same picture twice in a row, as a user waits for a card to
    // finish sliding before the next click; false when it never settles.
    bool wait_settled(DWORD ms) const;
    // The main window's caption.
    std::string caption() const;
    // The program's debug log so far.
    std::string debug_log() const;

    // Polls pred (with this thread's messages pumped) every 50 ms until it
    // holds or three times ms have passed (ms: the bound on a quiet
    // machine).
    static bool wait_until(const std::function<bool()> &pred, DWORD ms);

private:
    testing::AssertionResult reachable(HWND window, POINT screen) const;
    void move_to(POINT screen) const;
    testing::AssertionResult bring_forward();

    std::string name_;
    TempFolder folder_;
    bool installed_ = false;
    PROCESS_INFORMATION process_ = {};
    HWND main_ = nullptr;
};

// A visible control of a dialog: by its id when id is not 0, else by its
// class (when cls is given) and text (when text is given); null when none.
HWND dialog_control(HWND dialog, int id, const char *cls, const char *text);
// The bidding box's cells as the screen shows them: Pass (with Double
// beside it), the levels offered in the row under it from the lowest at the
// left, the strains legal at a chosen level in the row under those (clubs
// at the left, notrump at the right).
struct BiddingBoxCells {
    std::vector<TestBox> pass, levels, strains, doubles;
};
BiddingBoxCells shown_bidding_box(const UserJourney &user);
// The first box of colour c on the main window once the window is still
// (a box read while a repaint was under way may have moved); false when
// none showed within ms.
bool settled_box(const UserJourney &user, COLORREF c, POINT *at, DWORD ms);
extern const COLORREF kPassGreen, kBidTeal, kDoubleRed;
// The cards of a problem's play as the program's log names them ("Problem
// card 5: N S5"), counted from the last start of the play: a card taken
// back and played anew is counted once.
std::vector<std::string> problem_cards(const std::string &log);
// Pixels of a colour in a rectangle of a picture.
int count_colour(const TestPixels &p, RECT r, COLORREF c);
// Pixels in r that are not c (text or drawing on a plain background).
int count_other_than(const TestPixels &p, RECT r, COLORREF c);
// The text of a window of the program (asked with WM_GETTEXT, as another
// program's window must be), up to 2,047 characters.
std::string journey_window_text(HWND window);
// The text of a message box: its static texts joined.
std::string journey_box_text(HWND box);
// The "Message" box the program shows: its text, and its OK pressed; waits
// until the window it was over takes clicks again. "(no message box)" when
// none comes within 20 s.
std::string journey_answer_box(UserJourney &user);
// The LOGIN dialog's Open button clicked, and in the file dialog it brings
// the path typed and Enter pressed, as the user opens a file offline.
testing::AssertionResult journey_open_from_login(UserJourney &user, const std::string &path);
