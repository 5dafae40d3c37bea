// Window-free rules of the main window's timers: what one tick of the
// end-of-trick pause (timer 5) and of the online housekeeping (timer 36)
// decides, and when a running pause may be ended. The window code copies the
// globals into these records, runs the rule, writes them back and carries
// out the actions it is given.
#pragma once

#include <ctime>

// One tick of timer 5 (400 ms).
struct TblPauseTickState {
    int count = 0;            // g_app_pause_timer_on before the tick
    int panel_phase = 1;      // g_tbl_panel_phase (+1/-1): the information panel's squares
    int animate_messages = -1; // g_cfg_animate_messages: 1 the squares move, -1 not
    int hand_end_state = 0;   // g_tbl_hand_end_state; -2 keeps pausing
    int card_mode = 0;        // g_lin_card_mode; -1 keeps pausing
    int confirm = 0;          // g_cfg_confirm_trick_end; 1 waits for the user
    int online_at_table = 0;  // online with the table shown (view -4)
    int trick_number = 1, trick_position = 1;
};
enum TblPauseTickAction {
    TBL_PAUSE_TICK_REPAINT = 0, // still counting: repaint at once (so the squares move)
    TBL_PAUSE_TICK_HOLD,        // the tenth tick held the pause: the count went back to 2
    TBL_PAUSE_TICK_END,         // the tenth tick ends the pause (tbl_end_trick_pause), count 0
};
enum { TBL_PAUSE_DECISION_TICK = 10, TBL_PAUSE_HELD_COUNT = 2 };
// Updates s.count and s.panel_phase and says what the tick does next.
TblPauseTickAction tbl_pause_tick(TblPauseTickState &s);

// Whether a trick completed now starts the end-of-trick pause (its four
// cards stay on the table until the pause ends). No pause without the table
// window, while one runs, with the movie's card mode 1, or while the program
// replays the deal itself (fast replay, stepping back, winding to the start,
// playing to the end, a movie replayed to a step, a match replayed).
struct TblTrickPauseFacts {
    int window = 0;           // the table window exists
    int count = 0;            // g_app_pause_timer_on
    int card_mode = 0;        // g_lin_card_mode: 1 no pause
    int replay_mode = 0;      // g_tbl_replay_mode: only 0 pauses
    int replaying = 0;        // g_tbl_replaying, g_tbl_rewinding, g_tbl_restarting,
                              // g_tbl_fast_to_end or g_tbl_skip_pauses set
    int server_card = 0;      // online at the table, the card the server just sent
                              // completes the trick (the record is run again fast
                              // up to it): it pauses as a card played live does
};
bool tbl_trick_pause_wanted(const TblTrickPauseFacts &f);

// tbl_end_trick_pause's guard: a pause runs (count above 0) and the movie's
// card mode is not -1. by_key: the user pressed a key. With card mode -1 the
// tick never ends the pause either, so a key must be able to end it, or the
// pause would run for ever and swallow every typed character.
bool tbl_pause_may_end(int count, int card_mode, bool by_key);

// One tick of timer 36 (500 ms, online). The state lives in the window code.
struct TblHousekeepingState {
    int net_busy = 0;             // g_srv_dispatch_hold: above 0 holds incoming frames
    int net_deferred = 0;         // g_srv_dispatch_deferred: a notification waits
    int half_tick = 1;            // g_tbl_half_tick
    int pause_end_countdown = 0;  // g_tbl_pause_end_countdown
    int blink_phase = 1;          // g_tbl_blink_phase
    int second_ticks = 1;         // g_tbl_second_ticks, 0..11
};
struct TblHousekeepingInput {
    int at_table = 0;              // g_lobby_view -4
    int btt_display_on = 0;        // g_trn_btt_display_on
    int in_tourney = 0;            // g_srv_current_tourney set
    bool editor_started[3] = {};   // bidding-editor slots whose editor process runs
    time_t now = 0, last_paint = 0;
};
struct TblHousekeepingActions {
    bool release_frames = false;   // send (not post) the receive notification now
    bool second = false;           // the once-a-second part ran
    bool end_pause = false;        // tbl_end_trick_pause
    bool repaint = false;          // tbl_request_repaint (0): blink or tournament clock
    bool btt_tick = false;         // trn_btt_display_tick
    bool check_connection = false; // set g_tbl_idle_check, net_check_connection
    bool poll_editor[3] = {};      // post editor command 11 "N" to the slot
    bool update_now = false;       // the last paint is more than a second old
};
TblHousekeepingActions tbl_housekeeping_tick(TblHousekeepingState &s, const TblHousekeepingInput &in);
