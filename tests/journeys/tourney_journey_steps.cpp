// Steps of the tournament journeys. See tourney_journey_steps.h.
#include <winsock2.h>

#include "tests/journeys/tourney_journey_steps.h"

#include <cstdio>

#include "tests/journeys/lobby_journey_steps.h"
#include "tests/net/table_e2e_session.h"
#include "tests/net/table_e2e_util.h"
#include "tests/net/wire_test_util.h"

namespace tourney_steps {

using namespace table_e2e;

// Each scanline takes the first colour, in the order of the vector, that has a run of 40 pixels or
// more, so the order decides where two colours share a line. Touching scanlines of one colour grow
// a band downwards; its left and right stay those of its top scanline.
std::vector<Band> bands(const TestPixels &shot, const std::vector<COLORREF> &colours)
{
    std::vector<Band> out;
    const int bottom = shot.height() * 2 / 3, right = shot.width() * 3 / 4;
    int open = -1;
    for (int y = 40; y < bottom; y++) {
        int found = -1, run_left = 0, run_right = 0;
        for (size_t k = 0; k < colours.size() && found < 0; k++) {
            int x = 0;
            while (x < right) {
                if (shot.at(x, y) != colours[k]) {
                    x++;
                    continue;
                }
                int end = x;
                while (end < right && shot.at(end, y) == colours[k])
                    end++;
                // A run of 39 pixels is skipped whole and the search goes on behind it; run_right
                // is the last pixel inside the run, not one past it.
                if (end - x >= 40) {
                    found = (int)k;
                    run_left = x;
                    run_right = end - 1;
                    break;
                }
                x = end;
            }
        }
        // A scanline without a run resets open to -1, so two rows of one colour with a line
        // between them stay two bands. The test of open also keeps back() off an empty vector.
        if (found >= 0 && open >= 0 && out.back().colour == colours[found] && out.back().bottom == y - 1) {
            out.back().bottom = y;
            continue;
        }
        if (found >= 0) {
            out.push_back(Band{colours[found], y, y, run_left, run_right});
            open = (int)out.size() - 1;
        } else {
            open = -1;
        }
    }
    std::vector<Band> rows;
    // bottom is inclusive, so a difference of 12 means at least 13 scanlines; thinner strips are
    // dropped.
    for (const Band &b : out)
        if (b.bottom - b.top >= 12)
            rows.push_back(b);
    return rows;
}

std::string describe(const std::vector<Band> &list)
{
    std::string s;
    for (const Band &b : list) {
        char text[80];
        // A COLORREF holds blue in its high byte, so RGB(128, 128, 255) prints as ff8080.
        snprintf(text, sizeof text, "[%06lx %d..%d] ", (unsigned long)b.colour, b.top, b.bottom);
        s += text;
    }
    return s;
}

// bottom is exclusive, and a negative one means the whole height. Only every third scanline is
// read: 8 to 24 looks at 8, 11, 14, 17, 20 and 23, so a stretch one or two pixels tall can be
// missed.
int widest_run(const TestPixels &shot, COLORREF c, int top, int bottom)
{
    int best = 0;
    if (bottom < 0 || bottom > shot.height())
        bottom = shot.height();
    for (int y = top; y < bottom; y += 3)
        for (int x = 0; x < shot.width();) {
            if (shot.at(x, y) != c) {
                x++;
                continue;
            }
            int end = x;
            while (end < shot.width() && shot.at(end, y) == c)
                end++;
            if (end - x > best)
                best = end - x;
            x = end;
        }
    return best;
}

// On success rows holds at least four entries, which lets callers index up to rows[3]. The early
// failures leave it untouched.
testing::AssertionResult to_play_page(UserJourney &user, WireServer &server,
                                      std::vector<TestBox> *rows)
{
    testing::AssertionResult ok = user.log_in("alice", "pw");
    if (!ok)
        return ok;
    if (!pump_until([&] { return echoed(server, '1'); }, 120000))
        return testing::AssertionFailure() << "the login's load not handled";
    if (!user.refresh_main(10000))
        return testing::AssertionFailure() << "no main window after the login";
    std::vector<TestBox> home;
    if (!UserJourney::wait_until([&] { return !(home = lobby_steps::list_rows(user.shot())).empty(); }, 20000))
        return testing::AssertionFailure() << "the home page's button not shown";
    // The rows are read again once the window has settled, so the click uses their final place and
    // not one from a half-painted page.
    user.wait_settled(3000);
    home = lobby_steps::list_rows(user.shot());
    if (home.empty())
        return testing::AssertionFailure() << "the home page's button went";
    if (!(ok = user.click(user.main(), {home[0].cx(), home[0].cy()})))
        return ok;
    user.rest(user.main(), {home[0].cx(), 40});
    if (!pump_until([&] { return echoed(server, '2'); }, 120000))
        return testing::AssertionFailure() << "the button asked for no page";
    if (!UserJourney::wait_until([&] { return lobby_steps::list_rows(user.shot()).size() > 3; }, 20000))
        return testing::AssertionFailure() << "the page's rows not shown";
    user.wait_settled(3000);
    *rows = lobby_steps::list_rows(user.shot());
    if (rows->size() <= 3)
        return testing::AssertionFailure() << "the page's rows went";
    return testing::AssertionSuccess();
}

// index counts from 0. Null stands for a missing button, a failed click or a dialog that did not
// come in time.
HWND open_from_strip(UserJourney &user, size_t index, const char *title)
{
    std::vector<TestBox> buttons;
    if (!UserJourney::wait_until([&] { return (buttons = lobby_steps::nav_buttons(user.shot())).size() > index; },
                                 10000))
        return nullptr;
    if (!user.click(user.main(), {buttons[index].cx(), buttons[index].cy()}))
        return nullptr;
    return user.wait_window("#32770", title, 20000);
}

testing::AssertionResult click_line(UserJourney &user, HWND list, int index)
{
    // The rectangle is in the list box's client coordinates, so the click goes to list itself and
    // not to the main window.
    RECT r;
    if (SendMessageA(list, LB_GETITEMRECT, (WPARAM)index, (LPARAM)&r) == LB_ERR)
        return testing::AssertionFailure() << "no line " << index;
    return user.click(list, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

} // namespace tourney_steps
