// The service's news and widgets through the real Corvane.exe against the
// scripted server: the news, new to a fresh profile, opens after the login
// in its own window, whose buttons pause and step the news movie and whose
// close button closes it; then the server puts a widget of each kind in
// front of the user, who answers each one with the mouse and the keyboard.
// Under Wine there is no browser control: web widgets go to the shell
// through the link check, which the debug log records.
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
#include "tests/support/screenshot.h"

namespace {

using namespace table_e2e;
using namespace lobby_steps;

void write_file(const std::string &path, const char *text)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (f) {
        fputs(text, f);
        fclose(f);
    }
}

// This machine runs the program under Wine, as its installation says.
void mark_wine(const UserJourney &user)
{
    const std::string path = user.folder() / "vrxver.ini";
    FILE *f = fopen(path.c_str(), "ab");
    if (f) {
        fputs("[SYSTEM]\r\nLINUX_WINE=Y\r\n", f);
        fclose(f);
    }
}

bool log_has(const UserJourney &user, const std::string &what)
{
    return user.debug_log().find(what) != std::string::npos;
}

// The button around centre looks the same in both pictures.
bool same_button(const TestPixels &a, const TestPixels &b, POINT centre)
{
    for (int y = centre.y - 10; y <= centre.y + 10; y++)
        for (int x = centre.x - 40; x <= centre.x + 40; x++)
            if (a.at(x, y) != b.at(x, y))
                return false;
    return true;
}

// The news window's page area (above its buttons) looks the same in both.
const RECT kNewsPage = {6, 6, 369, 264};
bool same_page(const TestPixels &a, const TestPixels &b)
{
    for (int y = kNewsPage.top; y < kNewsPage.bottom; y++)
        for (int x = kNewsPage.left; x < kNewsPage.right; x++)
            if (a.at(x, y) != b.at(x, y))
                return false;
    return true;
}

// A point on the last word of the page's text (the news ends with its web
// link): the right end of the lowest line holding black text.
bool last_word(const TestPixels &page, POINT *at)
{
    int bottom = -1;
    for (int y = kNewsPage.bottom - 1; y >= kNewsPage.top && bottom < 0; y--)
        for (int x = kNewsPage.left + 4; x < kNewsPage.right - 4; x++)
            if (page.at(x, y) == RGB(0, 0, 0)) {
                bottom = y;
                break;
            }
    if (bottom < 0)
        return false;
    int right = -1;
    for (int y = bottom - 10; y <= bottom; y++)
        for (int x = kNewsPage.right - 5; x > right; x--)
            if (page.at(x, y) == RGB(0, 0, 0))
                right = x;
    *at = {right - 4, bottom - 5};
    return right > 0;
}

// The news window's buttons as the user sees them: four in a row at y 272
// of its 375-pixel client area, the close button under the middle two.
POINT news_button(int i)
{
    const int width = (375 - 25) / 4;
    if (i == 4)
        return {5 + width + 5 + width, 272 + 30 + 12};
    return {5 + i * (width + 5) + width / 2, 272 + 12};
}

// A widget message: 15, 's', the type, then the fields as the server
// writes them (byte 1 stands between entries of lists and captions).
std::string widget(int type, const std::string &fields)
{
    return "0f73" + hex_byte(type) + hex_of_text(fields) + "00";
}

std::string login_with_news(const std::string &news)
{
    std::string load = "send 01" + number(kMe);
    const char *names[] = {"bob", "erin", "dave", "carol", "fred"};
    for (int i = 0; i < 5; i++)
        load += " " + ::user(3, kBob + i, names[i]);
    load += " 1204" + t(news) + "00 120300 1f01\n";
    return "accept 90000\nexpect " + std::string(kNotesRequestHex) + " 60000\n" + load +
           "expect 0f7a0800 20000\nexpect 190100 20000\nsend " + probe('1') + "\n" + expect_answer('1');
}

// Clicks the button of a widget dialog and waits until the dialog is gone.
testing::AssertionResult answer(UserJourney &user, HWND dialog, int id)
{
    return press(user, dialog, id, true);
}

} // namespace

// Catches: the news window not opening after the login of a fresh profile
// (the news is new to it), its caption not the service's news, its page
// area left empty, the pause not turning its button's label, forward not
// showing the next page or back not the first again, the news text's web
// link not lighting under the pointer or not reaching the shell as its
// address, the close button not closing it; a widget of
// a kind not shown as its dialog or shown without its field, list or
// buttons; an answer not in the server's form (prefix, command byte, TAB,
// field text; the pick list's key and chosen value between TABs); a web
// widget without a browser control not handed to the shell; a "file:"
// widget link or a template of 3,000 characters reaching the shell.
TEST(WebNewsJourney, NewsWindowAndEveryWidget)
{
    UserJourney user("web_news");
    ASSERT_TRUE(user.installed());
    const std::string widgets = fresh_go_file("web_news.widgets");
    const std::string go = fresh_go_file("web_news.go");
    const std::string news = "pn|Ada,Bruno,Clara,Dev|st||md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,"
                             "SJ652HQ84DAT7CAK5,|sv|o|ah|News|"
                             "nt|^*BCorvane news.^*N Page one: the winter pairs start today. "
                             "More at ^*Hwww.example.org/news^*N|pg||"
                             "mb|1D|nt|Page two: the club championship results are in.|pg||"
                             "mb|p|nt|Page three: new robot partners to practise with.|pg||";
    std::string script = "listen 0\n" + login_with_news(news);
    script += "wait_file web_news.widgets 300000\n";
    // A message about bob with OK.
    script += "send " + widget(1, "\x01xA message\tBob has joined the club.\t\x01xbob\tW1") + "\n";
    script += "expect " + hex_of_text(std::string("W1\x01", 3)) + "00 120000\n";
    // A pick list with OK and Cancel.
    script += "send " + widget(3, "K\t\x01xPick\tWhich seat do you want?\tNN\tNorth\x01n\x01South\x01s\t\x02xW3") +
              "\n";
    script += "expect " + hex_of_text(std::string("W3\x01\tK\ts\t", 8)) + "00 120000\n";
    // A question with a one-line field of 20 characters and two captions.
    script += "send " + widget(4, "\x01xQuestion\tYour partner's name?\t\x06x1\t00000020\tSend\x01Skip\x01\t\t\tW4") +
              "\n";
    script += "expect " + hex_of_text(std::string("W4\x05\tcarol", 9)) + "00 120000\n";
    // Accept or Reject, without a field.
    script += "send " + widget(5, "\x01xConfirm\tEnter the evening pairs?\t\x03x1\t00000000\t\t\t\tW5") + "\n";
    script += "expect " + hex_of_text(std::string("W5\x06\t", 4)) + "00 120000\n";
    // Web widgets: a page, a file link and a template of 3,000 characters.
    script += "send " + widget(6, "\x01xWeb\thttps://w.example/page\t\x01x") + " " +
              widget(6, "\x01xBad\tfile:///C:/x.exe\t\x01x") + " " + "0f7302" +
              t("http://a.example/" + std::string(2983, 'x')) + "00 " + probe('W') + "\n" + expect_answer('W');
    script += "wait_file web_news.go 120000\nclose\n";
    WireServer server("web_news");
    ASSERT_TRUE(server.start(script, 400));
    user.use_loopback_service(server.port());
    mark_wine(user);
    ASSERT_NE(nullptr, user.start(""));
    ASSERT_TRUE(user.log_in("alice", "pw"));
    ASSERT_TRUE(pump_until([&] { return echoed(server, '1'); }, 120000))
        << "the login's load: " << server.result(1000);
    ASSERT_TRUE(user.refresh_main(10000));

    // The news is new to this profile: its window opens by itself.
    HWND window = user.wait_window("#32770", "Corvane news", 30000);
    ASSERT_NE(nullptr, window) << "no news window; windows: " << user.windows();
    user.wait_settled(2000);
    EXPECT_TRUE(user.save("news"));
    // Pause: the button's label turns from "Pause" to "Play" (read with the
    // mouse away, so that only the label can differ); then a step forward
    // and back. Each leaves the window standing.
    const POINT away = {10, 10};
    ASSERT_TRUE(user.hover(window, away));
    user.wait_settled(1000);
    const TestPixels playing = test_client_pixels(window);
    ASSERT_TRUE(user.click(window, news_button(2)));
    ASSERT_TRUE(user.hover(window, away));
    EXPECT_TRUE(UserJourney::wait_until(
        [&] { return !same_button(playing, test_client_pixels(window), news_button(2)); }, 10000))
        << "the play/pause button's label did not change";
    // The news page is drawn in the window: its text above the buttons.
    EXPECT_GT(count_colour(test_client_pixels(window), kNewsPage, RGB(0, 0, 0)), 100)
        << "the news window's page area is empty";
    // To the start (the button does nothing while the movie is there), then
    // a step forward shows the next page and a step back the first again.
    ASSERT_TRUE(user.click(window, news_button(0)));
    ASSERT_TRUE(user.hover(window, away));
    TestPixels page_one = test_client_pixels(window);
    EXPECT_TRUE(UserJourney::wait_until(
        [&] {
            const TestPixels now = test_client_pixels(window);
            const bool still = same_page(page_one, now);
            page_one = now;
            return still;
        },
        5000));
    EXPECT_TRUE(user.save("news_page_one"));
    ASSERT_TRUE(user.click(window, news_button(3)));
    ASSERT_TRUE(user.hover(window, away));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !same_page(page_one, test_client_pixels(window)); }, 10000))
        << "forward left the news page as it was";
    user.wait_settled(500);
    EXPECT_TRUE(user.save("news_page_two"));
    ASSERT_TRUE(user.click(window, news_button(1)));
    ASSERT_TRUE(user.hover(window, away));
    EXPECT_TRUE(UserJourney::wait_until([&] { return same_page(page_one, test_client_pixels(window)); }, 10000))
        << "back did not show the first page again";
    EXPECT_TRUE(user.save("news_paused"));
    EXPECT_TRUE(IsWindow(window));

    // The first page's web link: the pointer over it turns it blue, and a
    // click hands its address to the shell.
    POINT link = {0, 0};
    ASSERT_TRUE(last_word(page_one, &link)) << "no text on the first page";
    ASSERT_TRUE(user.hover(window, link));
    EXPECT_TRUE(UserJourney::wait_until(
        [&] { return count_colour(test_client_pixels(window), kNewsPage, RGB(0, 0, 255)) > 10; }, 10000))
        << "the link under the pointer did not light";
    EXPECT_TRUE(user.save("news_link"));
    ASSERT_TRUE(user.click(window, link));
    EXPECT_TRUE(UserJourney::wait_until([&] { return log_has(user, "Opening link: http://www.example.org/news"); },
                                        10000))
        << user.debug_log();
    ASSERT_TRUE(user.hover(window, away));
    ASSERT_TRUE(user.click(window, news_button(4)));
    EXPECT_TRUE(UserJourney::wait_until([&] { return !IsWindow(window); }, 10000)) << "close left the news open";

    write_file(widgets, "1");
    // The message about bob: OK.
    HWND dialog = user.wait_window("#32770", "A message", 30000);
    ASSERT_NE(nullptr, dialog) << user.windows();
    user.wait_settled(1000);
    EXPECT_TRUE(user.save("widget_message"));
    ASSERT_TRUE(answer(user, dialog, IDOK));

    // The pick list: South, then OK.
    dialog = user.wait_window("#32770", "Pick", 30000);
    ASSERT_NE(nullptr, dialog) << user.windows();
    HWND list = GetDlgItem(dialog, 1024);
    ASSERT_NE(nullptr, list);
    ASSERT_EQ(2, (int)SendMessageA(list, LB_GETCOUNT, 0, 0));
    const int item = (int)SendMessageA(list, LB_GETITEMHEIGHT, 0, 0);
    RECT box;
    GetWindowRect(list, &box);
    POINT south = {box.left + 20, box.top + 2 + item + item / 2};
    ScreenToClient(dialog, &south);
    ASSERT_TRUE(user.click(dialog, south));
    ASSERT_TRUE(UserJourney::wait_until([&] { return SendMessageA(list, LB_GETCURSEL, 0, 0) == 1; }, 5000));
    user.wait_settled(500);
    EXPECT_TRUE(user.save("widget_pick_list"));
    ASSERT_TRUE(answer(user, dialog, IDOK));

    // The question: the name typed, then Send.
    dialog = user.wait_window("#32770", "Question", 30000);
    ASSERT_NE(nullptr, dialog) << user.windows();
    ASSERT_TRUE(type_into(user, dialog, 1024, "carol"));
    user.wait_settled(500);
    EXPECT_TRUE(user.save("widget_question"));
    ASSERT_TRUE(answer(user, dialog, 5));

    // Accept.
    dialog = user.wait_window("#32770", "Confirm", 30000);
    ASSERT_NE(nullptr, dialog) << user.windows();
    EXPECT_EQ(nullptr, GetDlgItem(dialog, 1024)) << "a field for a length of 0";
    user.wait_settled(500);
    EXPECT_TRUE(user.save("widget_confirm"));
    ASSERT_TRUE(answer(user, dialog, 6));

    ASSERT_TRUE(pump_until([&] { return echoed(server, 'W'); }, 120000))
        << "the answers: " << describe(messages(server)) << "; the server: " << server.result(1000);
    EXPECT_TRUE(log_has(user, "Opening link: https://w.example/page")) << user.debug_log();
    EXPECT_TRUE(log_has(user, "Refused to open link")) << user.debug_log();
    EXPECT_EQ(std::string::npos, user.debug_log().find("Opening link: file:")) << user.debug_log();
    EXPECT_EQ(std::string::npos, user.debug_log().find("Opening link: http://a.example/xxx")) << user.debug_log();
    write_file(go, "1");
    EXPECT_EQ("ok", server.result(30000));
}
