// Window-free rules of the end-of-trick pause tick and of the online
// housekeeping tick (see tbl_timer_rules.h).
#include "table/tbl_timer_rules.h"

TblPauseTickAction tbl_pause_tick(TblPauseTickState &s)
{
    if (s.animate_messages == 1)
        s.panel_phase = -s.panel_phase;
    ++s.count;
    // A count that was pushed past the decision tick decides at once rather
    // than counting on for ever.
    if (s.count < TBL_PAUSE_DECISION_TICK)
        return TBL_PAUSE_TICK_REPAINT;
    bool hold = s.hand_end_state == -2 || s.card_mode == -1;
    // With the trick end confirmed, the pause still ends by itself online
    // after the last trick: while the thirteenth trick lies on the table and
    // while the hand's end is shown once it is gathered (trick 14), whose end
    // finishes the board and tells the server the client is ready. Holding
    // there would stop the whole table until this user clicks.
    if (!hold && s.confirm == 1)
        hold = !(s.online_at_table
                 && ((s.trick_number == 13 && s.trick_position == 5) || s.trick_number == 14));
    if (hold) {
        s.count = TBL_PAUSE_HELD_COUNT;
        return TBL_PAUSE_TICK_HOLD;
    }
    s.count = 0;
    return TBL_PAUSE_TICK_END;
}

bool tbl_trick_pause_wanted(const TblTrickPauseFacts &f)
{
    if (!f.window || f.count != 0 || f.card_mode == 1 || f.replaying)
        return false;
    return f.replay_mode == 0 || f.server_card;
}

bool tbl_pause_may_end(int count, int card_mode, bool by_key)
{
    return count > 0 && (card_mode != -1 || by_key);
}

TblHousekeepingActions tbl_housekeeping_tick(TblHousekeepingState &s, const TblHousekeepingInput &in)
{
    TblHousekeepingActions a;
    if (s.net_busy > 0) {
        ++s.net_busy;
        // At 4 the hold ends; a larger value set by anyone must not hold the
        // frames for good.
        if (s.net_busy >= 4) {
            s.net_busy = 0;
            if (s.net_deferred) {
                s.net_deferred = 0;
                a.release_frames = true;
            }
        }
    }
    s.half_tick = -s.half_tick;
    if (s.half_tick == 1)
        return a;
    a.second = true;
    if (s.pause_end_countdown != 0) {
        if (s.pause_end_countdown < 3) {
            ++s.pause_end_countdown;
        } else {
            s.pause_end_countdown = 0;
            a.end_pause = true;
        }
    }
    s.blink_phase = -s.blink_phase;
    a.repaint = in.at_table != 0;
    a.btt_tick = in.btt_display_on != 0;
    if (++s.second_ticks >= 12) {
        s.second_ticks = 0;
        a.check_connection = true;
    }
    if (s.second_ticks % 3 == 0)
        for (int slot = 0; slot < 3; ++slot)
            a.poll_editor[slot] = in.editor_started[slot];
    if (in.in_tourney && (s.second_ticks == 0 || s.second_ticks == 6))
        a.repaint = true;
    a.update_now = difftime(in.now, in.last_paint) > 1.0;
    return a;
}
