// The card cursor's keys of the table window (arrows, Tab, Enter, End, Home,
// Backspace, Delete) and the broadcast operator's quick play with Enter and
// Backspace. The rules of tbl_cursor_rules.cpp move the cursor; a card is
// played here through the same path as a card played with the mouse.
#include "table/tbl_cursor_keys.h"

#include "bidding/robot_services.h"
#include "community/plr_predicates.h"
#include "core/app_globals.h"
#include "core/tbl_state.h"
#include "lobby/lobby_predicates.h"
#include "settings/cfg_settings.h"
#include "table/tbl_cursor_rules.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_play.h"
#include "trainer/prob_play.h"
#include "trainer/trainer_services_win.h"

namespace {

TblCursorWindow window_facts()
{
    TblCursorWindow w;
    w.window_exists = g_tbl_main_window != nullptr;
    w.question_box_open = g_lesson_question_hwnd != nullptr;
    w.table_shown = g_tbl_view_mode == 0;
    return w;
}

// Only a card the seat on turn holds and may play leaves the keyboard: the
// cursor may rest in another hand, or on a card that does not follow suit.
bool entry_card_playable()
{
    const int turn = g_prob_seat_on_turn, suit = g_tbl_card_suit, rank = g_tbl_card_rank;
    if (turn < 1 || turn > 4 || prob_card_owner(suit, rank) != turn)
        return false;
    int from = 1, to = 4;
    tbl_playable_suits(&from, &to);
    return suit >= from && suit <= to;
}

} // namespace

void tbl_selection_changed(int, int update_now)
{
    if (!g_tbl_main_window)
        return;
    if (g_cfg_pictures_of_cards == 1 || g_prob_dummy_seat > 0) {
        tbl_request_repaint(1);
        return;
    }
    // The hands written as text: the whole table is invalidated, which
    // covers the name plates of the old and the new player.
    InvalidateRect(g_tbl_main_window, nullptr, FALSE);
    if (update_now)
        UpdateWindow(g_tbl_main_window);
}

bool tbl_operator_quick_play(int key)
{
    int suit = 0, rank = 0;
    if (key != VK_RETURN && key != VK_BACK)
        return false;
    if (!tbl_quick_play_card(key, lobby_am_host_of_teaching_table(), &suit, &rank))
        return false;
    g_app_accel_taken = 1;   // the key's character is not typed
    g_tbl_card_suit = suit;
    g_tbl_card_rank = rank;
    g_prob_current_player = g_prob_seat_on_turn;
    tbl_commit_card_play(0);
    prob_play_card();
    g_robot_engine_busy = 0;
    plr_pass_card_to_robot_engine(suit, rank);
    plr_trigger_robot_turn();
    tbl_request_repaint(0);
    return true;
}

bool tbl_cursor_keys(HWND, int key)
{
    const TblCursorWindow w = window_facts();
    if (!tbl_cursor_keys_apply(w))
        return false;
    const TblCursorResult r = tbl_cursor_key(key, w);
    if (r.play && entry_card_playable()) {
        g_prob_current_player = g_prob_seat_on_turn;
        tbl_play_entry_card();
    }
    if (r.changed)
        tbl_selection_changed(r.old_player, 1);
    return true;
}
