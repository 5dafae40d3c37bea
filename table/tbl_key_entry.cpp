// Typed characters at the table: online, a key that is not the user's to
// act with starts a chat line; otherwise suit and rank letters select (or,
// online, play) a card, rank letters give cards to a hand while a deal is
// entered, and call letters bid. The letters are decoded by
// tbl_key_entry_rules.cpp; cards and calls go out through the same code as
// the mouse's.
#include "table/tbl_key_entry.h"

#include "bidding/robot_services.h"
#include "community/chat_prompt.h"
#include "core/app_state.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/lobby_predicates.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "movie/win/lin_host_win.h"
#include "movie/lin_interp.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_bidbox_win.h"
#include "table/tbl_cursor_keys.h"
#include "table/tbl_key_entry_rules.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_services.h"
#include "table/tbl_stepping.h"
#include "tourney/match_send.h"
#include "tourney/trn_services.h"
#include "trainer/trainer_services.h"
#include "trainer/trainer_services_win.h"

namespace {

TblKeyLang user_language()
{
    return TblKeyLang{g_cfg_ui_language, g_app_rank_letters};
}

bool valid_seat(int seat)
{
    return seat >= 1 && seat <= 4;
}

bool no_question_pending()
{
    return g_net_claim_state == -1 && g_net_undo_state == -1 && g_net_redeal_state == -1;
}

bool online_table()
{
    return g_lobby_view == -4 && g_prob_seat_on_turn > 0 && g_net_online == 1 &&
           no_question_pending();
}

bool sits_at(int seat)
{
    return valid_seat(seat) && g_srv_table_seats[seat] == g_net_own_player;
}

// Online: may the user bid or play with this key now?
bool key_is_users()
{
    const bool at_table = g_lobby_view == -4;
    const int turn = g_prob_seat_on_turn;
    // The host of a robot-bidding table bids for the opponents.
    if (at_table && g_net_table_kind == 100 && (turn == 2 || turn == 4) &&
        g_setup_opps_bidding == 1 && lobby_is_table_host(0) && g_cfg_keyboard_entry == 1)
        return true;
    if (!at_table || g_cfg_keyboard_entry == 0 || !no_question_pending() ||
        (g_net_table_kind == 100 && g_deal_phase == 3) || trn_tourney_play_done())
        return false;
    const int declarer = g_res_declarer;
    const int dummy = valid_seat(declarer) ? res_partner_seat(declarer) : 0;
    if (sits_at(dummy) && !sits_at(declarer))
        return false;
    if (sits_at(turn))
        return true;
    return valid_seat(turn) && turn == dummy && sits_at(declarer);
}

bool card_letters_apply()
{
    if (!g_tbl_main_window)
        return false;
    if (g_trainer_document_mode == 1 || g_lin_free_play == 1)
        return true;
    return g_trainer_document_mode == 2 && g_deal_phase == 3 &&
           (g_srv_deal_state == 2 || online_table());
}

// The pointer's place in the window, for the hover refresh after a call.
POINT pointer_in_window()
{
    POINT pt{-1, -1};
    if (g_tbl_main_window && GetCursorPos(&pt))
        ScreenToClient(g_tbl_main_window, &pt);
    return pt;
}

// Returns false when the key was handed to the question box.
bool call_letter(int ch)
{
    if (g_lesson_question_hwnd) {
        int id = tbl_key_question_command(ch);
        if (id) {
            SendMessageA(g_lesson_question_hwnd, WM_COMMAND, (WPARAM)id, 0);
            return false;
        }
    }
    const TblKeyCall k = tbl_key_call_letter(ch);
    switch (k.what) {
    case TBL_KEY_ALERT:
        g_tbl_call_alert = g_tbl_call_alert ? 0 : 1;
        tbl_request_repaint(1);
        break;
    case TBL_KEY_LEVEL:
        tbl_key_set_pending_level(k.level);
        tbl_request_repaint(0);
        break;
    case TBL_KEY_CALL: {
        // Entered, sent and passed to the robots as a bidding-box click is.
        g_tbl_bidbox_click_level = g_lesson_call_level = k.level;
        g_tbl_bidbox_click_strain = g_lesson_call_strain = k.kind;
        POINT pt = pointer_in_window();
        tbl_commit_call(g_tbl_main_window, pt.x, pt.y);
        g_tbl_card_rank = 0;
        if (g_deal_phase == 3)
            tbl_key_entry_to_leader();
        tbl_request_repaint(0);
        break;
    }
    default:
        break;
    }
    return true;
}

void deal_entry_letter(int ch)
{
    int old_owner = 0;
    const int rank = tbl_key_deal_card(user_language(), ch, &old_owner);
    if (!rank)
        return;
    tbl_request_repaint(0);
    tbl_selection_changed(0, 0);
    if (g_tbl_main_window)
        UpdateWindow(g_tbl_main_window);
    if (g_tbl_deal_entry == 1 && g_tbl_auction_entry_on == 1) {
        g_tbl_card_rank = rank;
        tbl_on_keydown(g_tbl_main_window, VK_RETURN, 0, 0, 0);
    }
}

} // namespace

void tbl_keyboard_entry(int ch)
{
    if (g_net_online == 1) {
        if (!key_is_users()) {
            chat_start_chat_from_key(ch);
            return;
        }
    }
    if (g_tbl_question_shown == 1) {
        lesson_answer_key(ch);
        return;
    }
    movie_handle_hotkey(ch);   // the continue button's hot key, when it is shown

    // At an online table the keys act for the seat on turn (the gate above
    // made sure it is the user's to act with).
    if (online_table() && valid_seat(g_prob_seat_on_turn))
        g_prob_current_player = g_prob_seat_on_turn;
    if (card_letters_apply() && tbl_key_card_letters(user_language(), ch))
        tbl_selection_changed(0, 0);

    if (online_table() && g_deal_phase == 3 && g_deal_contract_tricks > 6) {
        const int rank = tbl_key_online_card_rank(user_language(), ch);
        if (rank) {
            g_tbl_card_rank = rank;
            g_prob_current_player = g_prob_seat_on_turn;
            tbl_play_entry_card();
            return;
        }
    }

    if (g_tbl_main_window && g_trainer_document_mode == 2 && g_tbl_deal_entry == 1 &&
        (g_tbl_auction_entry_on != 1 || g_deal_phase == 3))
        deal_entry_letter(ch);

    if ((online_table() || g_srv_deal_state == 2 || g_srv_deal_state == 4333) && g_deal_phase < 3 &&
        g_deal_auction_round > 0 && g_match_score_sheet_shown == 0) {
        if (!call_letter(ch))
            return;
    }

    if (g_srv_deal_state > 0)
        tbl_update_nav_buttons();
}
