// The main window's timers (ids 1, 2, 3, 5, 22, 33, 36, 77) and the state
// their ticks keep: the end-of-trick pause's notice and panel phase, the online
// housekeeping's half-tick, second count and blink phase, the previous-trick
// display's step.
#pragma once

#include "core/main_window.h" // the timer ids

// The phase (1 or -1) of the white squares round the information panel:
// flipped by each pause tick while messages animate, 1 at start.
extern int g_tbl_panel_phase;
enum { TBL_PAUSE_NOTICE_SIZE = 200 };
extern char g_tbl_pause_notice[TBL_PAUSE_NOTICE_SIZE]; // end-of-board notice shown during the pause
extern int g_tbl_half_tick;             // +1/-1 per timer 36 tick; the housekeeping runs at -1
extern int g_tbl_second_ticks;          // the housekeeping's seconds, 0..11
extern int g_tbl_blink_phase;           // +1/-1 every second, read by the table painters
extern int g_tbl_pause_end_countdown;   // 0, or the seconds counted toward ending a pause
extern int g_tbl_idle_check;            // 1 before each connection check; the dispatcher clears it
extern int g_tbl_peek_step;             // previous-trick display step 1..4 (4 all shown)
extern int g_tbl_peek_trick;            // the trick shown, -1 none

// Non-zero while the main window handles a key message. A pause that the
// movie's card mode -1 holds never ends at its tenth tick, so a key must be
// able to end it (tbl_end_trick_pause does while this is set), or the pause
// would run for ever and swallow every typed character.
extern int g_tbl_key_in_hand;
// Marks the handling of one key message (nesting restores the outer value).
class TblKeyScope {
public:
    TblKeyScope() : saved_(g_tbl_key_in_hand) { g_tbl_key_in_hand = 1; }
    ~TblKeyScope() { g_tbl_key_in_hand = saved_; }
    TblKeyScope(const TblKeyScope &) = delete;
    TblKeyScope &operator=(const TblKeyScope &) = delete;

private:
    int saved_;
};
