// Steps of the tournament journeys: the list's rows found on the screen by
// their colours, and the way from the login to the "Play Bridge!" page
// whose rows lead to the tournaments, the broadcasts and the rooms.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/journeys/user_journey.h"
#include "tests/net/wire_server.h"

namespace tourney_steps {

// A band of the list: rows of one colour next to each other, y from top
// to bottom, with the colour's longest stretch on its rows.
struct Band {
    COLORREF colour;
    int top, bottom, left, right;
    int cy() const { return (top + bottom) / 2; }
};

// The list's bands of the given colours, top down, between y 40 and the
// lower third: a row counts where one of the colours runs 40 pixels or
// more in the window's left three quarters (between a row's texts); the
// pen line between two rows parts them.
std::vector<Band> bands(const TestPixels &shot, const std::vector<COLORREF> &colours);

std::string describe(const std::vector<Band> &list);

// The widest stretch of colour c on the rows from y top to bottom.
int widest_run(const TestPixels &shot, COLORREF c, int top = 0, int bottom = -1);

// The user logs in and comes to the "Play Bridge!" page (its rows): the
// server's script sends probe '1' after the login's load and '2' after the
// page.
testing::AssertionResult to_play_page(UserJourney &user, WireServer &server, std::vector<TestBox> *rows);

// The navigation strip's button at index pressed (on a waiting event's
// page: Back, Home, Registration, Partnership Desk, Tournament Rules); the
// dialog whose caption holds title, or null.
HWND open_from_strip(UserJourney &user, size_t index, const char *title);

// A line of a list box clicked where it shows.
testing::AssertionResult click_line(UserJourney &user, HWND list, int index);

} // namespace tourney_steps
