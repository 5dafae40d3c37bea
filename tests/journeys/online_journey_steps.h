// Steps of the online journeys at Bob's table against the scripted server
// (tests/net/table_e2e_*.h script it): the seat taken with a click, the
// bidding box's cells pressed, the user's cards played with the mouse, a
// chat line said through the CHAT dialog, and the program left as a user
// leaves it while logged in.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/journeys/user_journey.h"
#include "tests/net/table_e2e_play.h"
#include "tests/net/wire_server.h"

namespace online_steps {

// Clicks a cell, then rests the pointer off the box (a cell under the
// pointer is drawn grey).
testing::AssertionResult press(UserJourney &user, const TestBox &cell);

// Logs in as alice, waits for the lobby (probe lobby answered), clicks the
// free South seat at Bob's table and waits for the seat (probe seated).
testing::AssertionResult log_in_and_sit(UserJourney &user, const WireServer &server, char lobby, char seated);

// Board 1's auction for the user: 1S over East's 1H, then a pass after
// West's 4H (the server script's calls, table_e2e kCall1S and kCallPass;
// probe after_1s answered between them).
testing::AssertionResult bid_one_spade_then_pass(UserJourney &user, const WireServer &server, char after_1s);

// The user's cards of steps (seat 1) clicked where the table shows them,
// each after the probe of its number ('a' on) was answered; south: the
// user's hand as dealt, trump the contract's strain; after_card(i) runs
// after the user's card at step i (may be null).
testing::AssertionResult play_own_cards(UserJourney &user, const WireServer &server,
                                        const std::vector<table_e2e::Step> &steps, const char *south, int trump,
                                        const std::function<void(size_t)> &after_card = nullptr);

// The program's CHAT dialog (caption "Chat"), waited for up to ms.
HWND chat_dialog_of(const UserJourney &user, DWORD ms);
// Chooses the recipient whose text is `want` in the CHAT dialog's "Chat
// to:" box as a user does.
testing::AssertionResult choose_recipient(UserJourney &user, HWND dialog, const std::string &want);
// Opens the CHAT dialog with a typed key at the table, types the rest of
// the line, chooses the recipient (none: the table) and presses Chat.
testing::AssertionResult say(UserJourney &user, const std::string &line, const std::string &recipient);

// Leaves the program while logged in: Alt+F4 on whatever dialog of the
// program is in front (the movie window), then on the main window, and Yes
// to the question; waits for the program to end.
testing::AssertionResult leave_online(UserJourney &user);

} // namespace online_steps
