// The main window's timer rules, window-free: the end-of-trick pause tick
// (timer 5, 400 ms) and the online housekeeping tick (timer 36, 500 ms),
// driven through tick sequences with an injected clock.
#include <gtest/gtest.h>

#include <vector>

#include "table/tbl_timer_rules.h"

namespace {

// Runs timer 5 from the start of a pause (count 1) for at most max_ticks;
// returns the tick (1-based) that ended the pause, 0 when none did, and
// the counts seen after every tick.
int ticks_to_end(TblPauseTickState s, int max_ticks, std::vector<int> *counts = nullptr)
{
    s.count = 1;
    for (int tick = 1; tick <= max_ticks; ++tick) {
        TblPauseTickAction a = tbl_pause_tick(s);
        if (counts)
            counts->push_back(s.count);
        if (a == TBL_PAUSE_TICK_END) {
            EXPECT_EQ(s.count, 0);
            return tick;
        }
    }
    return 0;
}

// Catches: a pause that ends one tick early or late (nine ticks of 400 ms
// after it starts at 1), one that ignores the confirmation setting, that
// ends before the user acts except after the 13th trick at an online table
// (with the trick on the table and with the hand's end after it: a held
// hand's end stops the table until the user clicks, the board never ends),
// or that a hand end state of -2 or movie card mode -1 does not hold.
TEST(TimerRules, EndOfTrickPauseEndsOnlyWhereTheRulesSay)
{
    struct Case {
        const char *what;
        int confirm, online_at_table, trick, position, hand_end, card_mode;
        int ends_at; // 0: still running after 100 ticks
    } cases[] = {
        {"confirm off", 0, 0, 5, 2, 0, 0, 9},
        {"confirm off, online", 0, 1, 13, 5, 0, 0, 9},
        {"confirm -1 counts as off", -1, 0, 3, 1, 0, 0, 9},
        {"confirm on, offline", 1, 0, 13, 5, 0, 0, 0},
        {"confirm on, online mid-deal", 1, 1, 7, 5, 0, 0, 0},
        {"confirm on, online trick 13 not complete", 1, 1, 13, 4, 0, 0, 0},
        {"confirm on, online after the 13th trick", 1, 1, 13, 5, 0, 0, 9},
        {"confirm on, online, the hand's end after the gather", 1, 1, 14, 1, 0, 0, 9},
        {"confirm on, offline, the hand's end", 1, 0, 14, 1, 0, 0, 0},
        {"hand end state -2, confirm off", 0, 1, 13, 5, -2, 0, 0},
        {"hand end state -2, confirm on", 1, 1, 13, 5, -2, 0, 0},
        {"card mode -1", 0, 0, 3, 5, 0, -1, 0},
        {"card mode 1", 0, 0, 3, 5, 0, 1, 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TblPauseTickState s;
        s.confirm = c.confirm;
        s.online_at_table = c.online_at_table;
        s.trick_number = c.trick;
        s.trick_position = c.position;
        s.hand_end_state = c.hand_end;
        s.card_mode = c.card_mode;
        EXPECT_EQ(ticks_to_end(s, 100), c.ends_at);
    }
}

// Catches: a held pause that stops counting or resets to 1 or 0 (the count
// must cycle 2..10, so the pause stays "running" for the key and click
// handlers), and a decision at any count but 10.
TEST(TimerRules, HeldPauseCyclesFromTwoToTen)
{
    TblPauseTickState s;
    s.confirm = 1;
    std::vector<int> counts;
    ASSERT_EQ(ticks_to_end(s, 20, &counts), 0);
    std::vector<int> expected = {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};
    EXPECT_EQ(counts, expected);
}

// Catches: panel squares that move without INTERFACE/ANIMATE_MESSAGES, or
// a phase that does not flip at every tick with it.
TEST(TimerRules, PanelPhaseFlipsOnlyWhenMessagesAnimate)
{
    TblPauseTickState s;
    s.count = 1;
    s.animate_messages = -1; // the setting's "off"
    tbl_pause_tick(s);
    EXPECT_EQ(s.panel_phase, 1);
    s.animate_messages = 1;
    tbl_pause_tick(s);
    EXPECT_EQ(s.panel_phase, -1);
    tbl_pause_tick(s);
    EXPECT_EQ(s.panel_phase, 1);
}

// Catches: ending a pause that does not run or is being ended (count 0 or
// negative), and a card mode -1 pause that no key can end (the tick never
// ends it, so every typed character would be dropped for ever).
TEST(TimerRules, PauseMayEndGuard)
{
    struct Case {
        int count, card_mode;
        bool by_key, ends;
    } cases[] = {
        {0, 0, false, false}, {0, 0, true, false},  {-3, 0, true, false},
        {1, 0, false, true},  {10, 1, false, true}, {5, -1, false, false},
        {5, -1, true, true},  {0, -1, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " " << c.card_mode << " " << c.by_key);
        EXPECT_EQ(tbl_pause_may_end(c.count, c.card_mode, c.by_key), c.ends);
    }
}

// Catches: frames held after a card in a money room released at the wrong
// tick (the hold reaches 4: one tick after 3, two after 2), released
// without a deferred notification, or a hold above 4 that never ends.
TEST(TimerRules, BusyHoldReleasesDeferredFramesAtFour)
{
    struct Case {
        int busy, deferred;
        int release_tick; // 0: nothing to release
        int cleared_tick;
    } cases[] = {
        {3, 1, 1, 1}, {2, 1, 2, 2}, {1, 1, 3, 3}, {2, 0, 0, 2}, {7, 1, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "busy " << c.busy << " deferred " << c.deferred);
        TblHousekeepingState s;
        s.net_busy = c.busy;
        s.net_deferred = c.deferred;
        TblHousekeepingInput in;
        int released = 0, cleared = 0;
        for (int tick = 1; tick <= 6; ++tick) {
            if (tbl_housekeeping_tick(s, in).release_frames) {
                EXPECT_EQ(released, 0) << "released twice";
                released = tick;
            }
            if (!cleared && s.net_busy == 0)
                cleared = tick;
        }
        EXPECT_EQ(released, c.release_tick);
        EXPECT_EQ(cleared, c.cleared_tick);
        EXPECT_EQ(s.net_deferred, 0);
    }
    // A zero hold never counts and never releases.
    TblHousekeepingState idle;
    idle.net_deferred = 1;
    for (int tick = 0; tick < 10; ++tick)
        EXPECT_FALSE(tbl_housekeeping_tick(idle, TblHousekeepingInput()).release_frames);
    EXPECT_EQ(idle.net_busy, 0);
}

// Catches: housekeeping that runs every 500 ms tick instead of once a
// second, a connection check at any other second than every 12th (the
// count starts at 1, so the first check is the 11th run after login), an
// editor poll for a slot whose editor was never started or not every 3
// seconds, and a tournament clock repaint at other seconds than 0 and 6.
TEST(TimerRules, HousekeepingSecondsConnectionCheckAndEditorPoll)
{
    TblHousekeepingState s;
    TblHousekeepingInput in;
    in.editor_started[0] = true;
    in.editor_started[2] = true;
    in.in_tourney = 1;
    std::vector<int> seconds, checks, polls, clock_repaints;
    for (int tick = 1; tick <= 60; ++tick) {
        TblHousekeepingActions a = tbl_housekeeping_tick(s, in);
        if (!a.second) {
            EXPECT_FALSE(a.check_connection || a.repaint || a.poll_editor[0] || a.update_now);
            continue;
        }
        seconds.push_back(tick);
        if (a.check_connection)
            checks.push_back(tick);
        EXPECT_FALSE(a.poll_editor[1]) << "slot 1 was never started";
        EXPECT_EQ(a.poll_editor[0], a.poll_editor[2]);
        if (a.poll_editor[0])
            polls.push_back(tick);
        if (a.repaint)
            clock_repaints.push_back(tick);
    }
    EXPECT_EQ(seconds.size(), 30u);
    EXPECT_EQ(seconds.front(), 1); // the half-tick starts at 1: the first tick runs
    EXPECT_EQ(checks, (std::vector<int>{21, 45}));
    // Second counts 3, 6, 9, 0 (at the check), 3 ... : every third second.
    EXPECT_EQ(polls, (std::vector<int>{3, 9, 15, 21, 27, 33, 39, 45, 51, 57}));
    EXPECT_EQ(clock_repaints, (std::vector<int>{9, 21, 33, 45, 57}));
}

// Catches: a blink that does not flip once a second or repaints away from
// the table, and a pause countdown (started at 1 by the play code) that
// ends the pause at the wrong second or more than once.
TEST(TimerRules, BlinkAndPauseCountdown)
{
    TblHousekeepingState s;
    s.pause_end_countdown = 1;
    TblHousekeepingInput in;
    in.at_table = 1;
    std::vector<int> ends, phases;
    for (int tick = 1; tick <= 12; ++tick) {
        TblHousekeepingActions a = tbl_housekeeping_tick(s, in);
        if (a.end_pause)
            ends.push_back(tick);
        if (a.second) {
            EXPECT_TRUE(a.repaint);
            phases.push_back(s.blink_phase);
        }
    }
    EXPECT_EQ(ends, (std::vector<int>{5})); // seconds 1, 2, 3: ticks 1, 3, 5
    EXPECT_EQ(s.pause_end_countdown, 0);
    EXPECT_EQ(phases, (std::vector<int>{-1, 1, -1, 1, -1, 1}));
    in.at_table = 0;
    TblHousekeepingActions away = tbl_housekeeping_tick(s, in);
    ASSERT_TRUE(away.second);
    EXPECT_FALSE(away.repaint);
}

// Catches: an immediate update when the last paint is only a second old
// (the difference must exceed 1.0), or none when it is older.
TEST(TimerRules, StalePaintIsUpdatedAtOnce)
{
    struct Case {
        time_t age;
        bool update;
    } cases[] = {{0, false}, {1, false}, {2, true}, {30, true}};
    for (const Case &c : cases) {
        TblHousekeepingState s;
        s.half_tick = 1; // the next tick is a once-a-second one
        TblHousekeepingInput in;
        in.now = 1700000100;
        in.last_paint = in.now - c.age;
        TblHousekeepingActions a = tbl_housekeeping_tick(s, in);
        ASSERT_TRUE(a.second);
        EXPECT_EQ(a.update_now, c.update) << "age " << c.age;
    }
}

} // namespace

namespace {

// Catches: a completed trick that pauses while the program replays the deal
// itself (a step back, a wind to the start or the end, a fast replay would
// stop at every trick and wait for the user), while a pause already runs
// (the count would restart), with the movie's card mode 1 (no pause), or
// without the table window (no timer could end it); online, the fourth card
// of a trick that the server sends not pausing (the record is run again
// fast for each card, so the trick would be gathered before it was seen).
TEST(TimerRules, ACompletedTrickPausesOnlyInLivePlayAtTheTable)
{
    struct Case {
        const char *what;
        TblTrickPauseFacts f;
        bool pauses;
    } cases[] = {
        {"live play", {1, 0, 0, 0, 0}, true},
        {"card mode -1 holds, so it pauses", {1, 0, -1, 0, 0}, true},
        {"no table window", {0, 0, 0, 0, 0}, false},
        {"a pause runs", {1, 3, 0, 0, 0}, false},
        {"card mode 1", {1, 0, 1, 0, 0}, false},
        {"stepping back", {1, 0, 0, 1, 0}, false},
        {"fast replay", {1, 0, 0, 2, 0}, false},
        {"the program replays", {1, 0, 0, 0, 1}, false},
        {"online, the server's card completes the trick", {1, 0, 0, 2, 0, 1}, true},
        {"the server's card while a pause runs", {1, 2, 0, 2, 0, 1}, false},
        {"the server's card with card mode 1", {1, 0, 1, 2, 0, 1}, false},
        {"the server's card while the program replays", {1, 0, 0, 2, 1, 1}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.pauses, tbl_trick_pause_wanted(c.f));
    }
}

} // namespace
