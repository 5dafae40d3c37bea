// The rules that enable and grey the toolbar's buttons after a build: each
// looks at the table, the deal, the lobby and the open document and sets
// its buttons (a later check of a rule overrides an earlier one). Setting a
// state replaces the button's whole state, so a button the build hid shows
// again. Also the switch that forces cards as pictures or as text, and the
// colours of the buttons the table painter draws itself.
#include "table/tbl_toolbar.h"

#include <commctrl.h>

#include <cstring>
#include <initializer_list>

#include "bidding/robot_services.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/net_wait.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "lobby/lobby_views.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_link_table.h"
#include "settings/cfg_login.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_play.h"
#include "table/tbl_services.h"
#include "tourney/trn_services.h"
#include "trainer/lesson_state.h"
#include "trainer/trainer_services.h"

// -99 means no card style is forced. Any other value is the user's own g_cfg_pictures_of_cards,
// kept by tbl_force_pictures_of_cards until the forcing ends; tbl_update_display_buttons also
// reads it to grey the style button meanwhile.
int g_tbl_saved_pictures_of_cards = -99;

namespace {

// Does nothing while there is no toolbar window. A disabled button gets state 0, which greys it
// but leaves it visible.
void set_button(int command, bool enabled)
{
    if (g_tbl_toolbar_window)
        SendMessageA(g_tbl_toolbar_window, TB_SETSTATE, (WPARAM)command,
                     MAKELPARAM(enabled ? TBSTATE_ENABLED : 0, 0));
}

bool one_of(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (value == v)
            return true;
    return false;
}

// The terms the rules are written in.
bool online() { return g_net_online == 1; }
bool at_table() { return g_lobby_view == -4; }
bool seated() { return g_net_own_seat > 0; }
bool deal_running() { return g_srv_deal_state == 4333; }
bool host() { return lobby_is_table_host(0) != 0; }
bool teaching_host() { return lobby_am_host_of_teaching_table() != 0; }
bool tourney_table() { return trn_user_tourney_table_role(g_net_own_player) != 0; }
bool money_room() { return lobby_is_money_room(g_lobby_current_room) != 0; }
bool kind_7_or_8() { return g_net_table_kind == 7 || g_net_table_kind == 8; }
// Trick 1, position 1 is the only point that does not count: trick 1, position 2 is already play
// begun.
bool play_begun() { return g_prob_trick_number > 1 || g_prob_trick_position > 1; }
// Trick 13 complete.
bool all_tricks_played() { return g_prob_trick_number * 100 + g_prob_trick_position >= 1305; }
// Even a one-level contract needs 7 tricks, so a finished auction with fewer than 7 has no
// contract.
bool passed_out() { return g_deal_phase == 3 && g_deal_contract_tricks < 7; }

// Seats run 1 to 4 and wrap: from seat 4 the left opponent is 4 % 4 + 1 = 1, from seat 1 the right
// one is 4. Without a seat (0) these still give 1 and 4, so a rule must test seated() before it
// relies on them.
int left_opponent() { return g_net_own_seat % 4 + 1; }
int right_opponent() { return g_net_own_seat <= 1 ? 4 : g_net_own_seat - 1; }
// The player in a seat 1-4, 0 for an empty seat or any other number.
int seat_player(int seat) { return seat >= 1 && seat <= 4 ? g_srv_table_seats[seat] : 0; }
bool own_seat_is_dummy() { return seated() && g_net_own_seat == res_partner_seat(g_res_declarer); }
bool both_opponents_robots() { return plr_seat_is_robot(left_opponent()) && plr_seat_is_robot(right_opponent()); }
// The declarer's seat is a robot's and the dummy's player is not the user.
bool robot_declares_for_other()
{
    return plr_seat_is_robot(g_res_declarer) && seat_player(g_prob_dummy_seat) != g_net_own_player;
}

// The user's account name begins with the operator prefix (ignoring case).
bool operator_account()
{
    return lobby_name_has_operator_prefix(g_cfg_login_name) != 0;
}

// The range test comes first because the player number indexes the status table directly.
bool own_status_is_staff()
{
    return g_net_own_player >= 0 && g_net_own_player < SRV_PLAYER_COUNT
           && g_srv_player_status[g_net_own_player] == 2;
}

// An opponent seat holds another player who is not a robot.
bool chat_partner(int seat)
{
    const int player = seat_player(seat);
    return seated() && player > 0 && player != g_net_own_player && !plr_is_robot(player);
}

} // namespace

// The button starts off and the last matching check decides, so the order of the checks is part of
// the rule. Ends by refreshing the undo button, so a caller needs only this one call for both.
void tbl_update_claim_button()
{
    bool on = false;
    // Offline and training: claims in problem play only from trick 6 of an
    // unfinished line.
    if (g_tbl_view_mode == 2 || (g_trainer_document_mode == 1 && g_lobby_problem_active != 1)
        || (g_prob_has_text && g_app_bubble_prompt) || g_lobby_kestrum_mode)
        on = g_trainer_document_mode == 1 && g_prob_trick_number >= 6 && g_tbl_view_mode != 2
             && g_prob_contract_made != 1 && g_prob_line_failed != 1;
    if (teaching_host() && deal_running() && play_begun() && seated() && !own_seat_is_dummy())
        on = true;
    if (deal_running() && seated() && !own_seat_is_dummy() && play_begun())
        on = true;
    if (online() && at_table() && all_tricks_played())
        on = false;
    if (g_net_claim_state == 4 || g_net_claim_state == 6)
        on = false;
    if (net_request_open())
        on = false;
    // Robots must hold both opposing seats to stop a claim, but in a money room a single empty
    // opposing seat is enough.
    if (at_table() && seated()) {
        if (robot_declares_for_other() && !money_room())
            on = false;
        if (both_opponents_robots())
            on = false;
        if (money_room() && (seat_player(left_opponent()) == 0 || seat_player(right_opponent()) == 0))
            on = false;
    }
    // Placed after the refusals above so that it overrides them, even an open request or claim
    // state 4 or 6. The three checks below still win over it; moving it down would lift a pending
    // robot claim, view 17 or a flagged tourney.
    if (plr_can_claim_against_robots())
        on = true;
    if (g_robot_claim_pending)
        on = false;
    if (g_lobby_view == 17)
        on = false;
    if (at_table() && lobby_current_tourney_flagged())
        on = false;
    set_button(CMD_CLAIM, on);
    tbl_update_undo_button();
}

// Only the first line can turn the button on: a running deal, a seat or the teaching host's role,
// and an action by the user, as tbl_commit_call records for a call from the user's own seat. Every
// later check only takes it away, so their order does not matter.
void tbl_update_undo_button()
{
    bool on = deal_running() && (seated() || teaching_host()) && g_tbl_user_acted;
    if (g_net_claim_state == 4 || g_net_claim_state == 6)
        on = false;
    if (at_table() && (passed_out() || all_tricks_played()))
        on = false;
    if (net_request_open())
        on = false;
    // A tourney table with no current tourney record refuses undo as well; the record is tested
    // before it is passed on.
    if (tourney_table() && !(g_srv_current_tourney && trn_tourney_undo_allowed(g_srv_current_tourney)))
        on = false;
    // The dummy keeps the button only while trick 1 is at position 1 or 2. A teaching host in that
    // seat is exempt.
    if (!teaching_host() && seated() && g_net_own_seat == g_prob_dummy_seat
        && (g_prob_trick_number > 1 || g_prob_trick_position > 2))
        on = false;
    if (at_table() && kind_7_or_8() && seated() && (robot_declares_for_other() || both_opponents_robots()))
        on = false;
    // Nobody could answer the request.
    int answerers = 0;
    // Counts occupied seats other than the user's own, the user's partner's and the dummy's. With
    // the user in seat 1 and seat 2 declaring, 3 is the partner and 4 the dummy, so only seat 2
    // can answer. If seat 1 declares, 3 is both partner and dummy, and 2 and 4 count. Tables of
    // kind 100 need no answerer.
    for (int s = 1; s <= 4; s++)
        if (seat_player(s) && s != g_net_own_seat && s != res_partner_seat(g_res_declarer)
            && s != res_partner_seat(g_net_own_seat))
            answerers++;
    if (answerers == 0 && g_net_table_kind != 100)
        on = false;
    set_button(CMD_UNDO, on);
}

void tbl_update_movie_button()
{
    bool on = true;
    // In view -40 the refusal is unconditional for kinds 7 and 8. The next check covers that view
    // too, but lets seat flag 5 lift its refusal, so this one cannot be folded into it.
    if (g_lobby_view == -40 && online() && kind_7_or_8())
        on = false;
    if (online() && kind_7_or_8()
        && (g_lobby_view == -4 || g_lobby_view <= -40 || (g_lobby_view == 1 && g_net_wait_kind == 5))
        && !g_srv_seat_flags[5])
        on = false;
    if (g_trn_btt_display_on)
        on = false;
    set_button(CMD_MOVIE_WINDOW, on);
}

// Both refusals need a seat, so a user without one can always leave. In a money room the seat
// holds the user only while a deal is running.
void tbl_update_leave_button()
{
    bool on = true;
    if (seated() && tourney_table())
        on = false;
    if (seated() && money_room() && g_srv_deal_running)
        on = false;
    set_button(CMD_LEAVE_TABLE, on);
}

// Starts off, and the last matching check decides. A seat is enough except at a table of kind 100,
// where the host's or teaching host's role is needed; elsewhere a seated player who is not host
// must also wait for a running deal.
void tbl_update_redeal_button()
{
    bool on = false;
    if (at_table() && ((seated() && g_net_table_kind != 100) || teaching_host() || (host() && g_net_table_kind == 100)))
        on = true;
    if (at_table() && seated() && !host() && g_srv_deal_running != 1)
        on = false;
    if (lobby_is_own_profile_shown())
        on = true;
    if (g_net_claim_state == 4)
        on = false;
    if (at_table() && g_net_table_kind != 100 && (passed_out() || all_tricks_played()))
        on = false;
    if (at_table() && kind_7_or_8() && g_srv_deal_running != 1)
        on = false;
    // Gives the teaching host the button back after the refusals for claim state 4, a finished
    // hand or a deal not running. The checks below come later so that an open request, a tourney
    // table or two robot opponents still refuse it.
    if (teaching_host())
        on = true;
    if (net_request_open())
        on = false;
    if (tourney_table())
        on = false;
    if (at_table() && kind_7_or_8() && seated() && both_opponents_robots())
        on = false;
    set_button(CMD_REDEAL, on);
}

void tbl_update_card_style_button()
{
    set_button(CMD_CARD_PICTURES, g_lobby_view == 8 || g_lobby_view == -4 || g_trainer_document_mode == 1);
    tbl_update_bigdeal_table_button();
}

void tbl_update_bigdeal_table_button()
{
    bool on = (at_table() && g_net_table_kind != 6) || g_trainer_document_mode == 1;
    // A window that is neither maximized nor 1024 wide loses the button, unless
    // g_lobby_kestrum_mode is set. The broadcast operator's check below comes after it and ignores
    // the window's size.
    if (g_tbl_maximized == 0 && !g_lobby_kestrum_mode && g_tbl_window_width != 1024)
        on = false;
    if (g_net_broadcast_operator == 1 && !teaching_host())
        on = true;
    set_button(CMD_TOGGLE_BIG_DEAL, on);
}

void tbl_update_robot_button()
{
    // Without robot assistance the button is simply enabled and none of the rules below are
    // consulted.
    if (g_srv_robot_assist == 0) {
        set_button(CMD_ROBOT, true);
        return;
    }
    bool on = true;
    if (g_robot_engine_running && host())
        on = false;
    else if (!at_table() || g_prob_trick_number == 14 || passed_out() || seated())
        on = false;
    // A host gets the button whatever the checks above said. Anyone else must be at the table
    // without a seat, with the hand not yet over. The table kinds below then refuse it to
    // everybody, host included.
    if (host())
        on = true;
    if (one_of(g_net_table_kind, {5, 6, 98, 99}) || g_net_table_kind > 100)
        on = false;
    else if (host() && g_net_broadcast_operator)
        on = false;
    set_button(CMD_ROBOT, on);
}

void tbl_update_table_buttons()
{
    bool tourney = false;
    if (at_table() || g_lobby_view == 8)
        tourney = true;
    if (g_lobby_view == 1 && g_lobby_own_club >= 0 && g_lobby_own_club == g_lobby_current_room)
        tourney = true;
    if (g_lobby_view == 10 && g_lobby_own_club < 0 &&
        (g_lobby_club_list_mode == 2 || g_lobby_club_list_mode == 3))
        tourney = true;
    if (g_net_broadcast_operator == 1)
        tourney = false;
    if (tourney_table())
        tourney = false;
    // Comes after the two refusals above and so overrides them, as does the check of the current
    // tourney below.
    if (g_trn_btt_display_on)
        tourney = true;
    const TourneyRecord *t = g_srv_current_tourney;
    if (t && (g_lobby_view == 11 || at_table())) {
        // The window flag, staff status on an account without the operator prefix, or being the
        // director is enough. The director's name is compared ignoring case, and only for a
        // non-empty login name, since two empty names would compare equal.
        if (trn_tourney_window_flag(t) || (!operator_account() && own_status_is_staff())
            || (g_cfg_login_name[0] && _stricmp(trn_tourney_director(t), g_cfg_login_name) == 0))
            tourney = true;
    }
    set_button(CMD_TOURNAMENT, tourney);
    set_button(CMD_CONVENTION_CARD, true);
    set_button(CMD_CHAT_CHOOSE, lobby_money_player_visible(g_net_own_player) == 1);
    const bool left = chat_partner(left_opponent()), right = chat_partner(right_opponent());
    set_button(CMD_CHAT_LHO, left);
    set_button(CMD_CHAT_RHO, right);
    set_button(CMD_CHAT_OPPONENTS, left || right);
}

// Only greys: no button is enabled here, and in a view not listed every button keeps its state.
// Leaving one of these views therefore needs the other update functions to bring the buttons back.
void tbl_grey_viewer_buttons()
{
    if (one_of(g_lobby_view, {2, 9, 13, 15, -5})) {
        for (int c : {CMD_GO_TO_MOVIE_START, CMD_STEP_FORWARD, CMD_STEP_BACK, CMD_ROBOT_FINISH,
                      CMD_SHOW_PLAYED_CARDS, CMD_GO_TO_START, CMD_GO_TO_END, CMD_CARD_PICTURES,
                      CMD_PRINT, CMD_TOGGLE_BIG_DEAL})
            set_button(c, false);
    } else if (g_lobby_view == 3) {
        for (int c : {CMD_SCORE_SHEET, CMD_NEXT_MATCH_BOARD, CMD_PREVIOUS_MATCH_BOARD, CMD_STEP_FORWARD,
                      CMD_STEP_BACK, CMD_GO_TO_START, CMD_GO_TO_END, CMD_SWITCH_ROOM, CMD_ROBOT_FINISH,
                      CMD_TOGGLE_BIG_DEAL, CMD_SHOW_PLAYED_CARDS, CMD_CARD_PICTURES, CMD_PRINT})
            set_button(c, false);
    }
}

void tbl_update_robot_finish_button()
{
    // The play must be under way in a real contract: auction over, more than 6 tricks to make and
    // trick 13 not reached. An active problem blocks the button except in view -2.
    bool on = g_robot_plugin_state != -1 && g_match_score_sheet_shown != 1 && g_lobby_problem_layout != 1
              && g_deal_phase == 3 && g_prob_trick_number < 13 && g_deal_contract_tricks > 6
              && g_tbl_followed_seat < 1 && (g_lobby_problem_active != 1 || g_lobby_view == -2)
              && g_trainer_document_mode != 1;
    if (online() && at_table() && (seated() || g_net_claim_state == 4 || g_net_table_kind == 100))
        on = false;
    if (online() && one_of(g_lobby_view, {2, 3, 4, 9, 1, 0, 5, -10, -11}))
        on = false;
    // For an online host, one robot in any of the four seats is enough to refuse.
    if (online() && host()) {
        for (int s = 1; s <= 4; s++)
            if (plr_seat_is_robot(s))
                on = false;
    }
    // Without the analysis plug-in the button stays hidden as the build left
    // it: setting a state alone would show it again.
    if (g_robot_plugin_state == -1 && g_tbl_toolbar_window)
        SendMessageA(g_tbl_toolbar_window, TB_SETSTATE, CMD_ROBOT_FINISH, MAKELPARAM(TBSTATE_HIDDEN, 0));
    else
        set_button(CMD_ROBOT_FINISH, on);
    tbl_update_robot_button();
}

// The finish button is not greyed with the rest: it goes through its own rules at the end and may
// come out enabled. That call also refreshes the robot button.
void tbl_grey_match_buttons()
{
    for (int c : {CMD_SCORE_SHEET, CMD_SWITCH_ROOM, CMD_NEXT_MATCH_BOARD, CMD_PREVIOUS_MATCH_BOARD,
                  CMD_CLAIM, CMD_TOGGLE_BIG_DEAL, CMD_CARD_PICTURES, CMD_SHOW_PLAYED_CARDS})
        set_button(c, false);
    for (int slot = 0; slot <= 4; slot++)
        tbl_enable_nav_button(slot, 0);
    tbl_update_robot_finish_button();
}

// Inside a match the previous and next board buttons are left alone, because
// tbl_update_board_buttons sets them from the board number. Outside one they are greyed here. The
// movie-start button is greyed in either case.
void tbl_update_match_buttons()
{
    const bool match = g_deal_match_building[0] == 1 || g_rules_board_remap_on == 1;
    if (g_lobby_problem_active != 1 && match) {
        set_button(CMD_SCORE_SHEET, true);
        set_button(CMD_SWITCH_ROOM, g_deal_pairs_scoring != 1);
        tbl_update_bigdeal_button();
        tbl_update_display_buttons();
        tbl_update_robot_finish_button();
    }
    if (!match) {
        set_button(CMD_NEXT_MATCH_BOARD, false);
        set_button(CMD_PREVIOUS_MATCH_BOARD, false);
    }
    set_button(CMD_GO_TO_MOVIE_START, false);
    tbl_request_table_repaint(0);
}

void tbl_update_board_buttons()
{
    if (g_deal_match_building[0] != 1 && g_rules_board_remap_on != 1)
        return;
    // With boards 1 to 8, board 1 greys only the previous button and board 8 only the next one; a
    // match of a single board greys both.
    set_button(CMD_PREVIOUS_MATCH_BOARD, g_deal_board != g_deal_first_board);
    set_button(CMD_NEXT_MATCH_BOARD, g_deal_board != g_deal_last_board);
}

void tbl_enable_viewer_buttons()
{
    tbl_clear_hover_hint();
    g_paint_link_count = -1;
    // The first board begins at the movie's start: its first stop is 1.
    g_lin_board_index = 0;
    g_lin_board_first_page[0] = 0;
    g_tbl_rewind_stop = 0;
    // Code 0 is neither Y nor N, so a forced style ends and the user's own returns, except under
    // problem layout 1. It runs before the style button is enabled below, so that button acts on
    // the restored setting.
    tbl_force_pictures_of_cards(0);
    set_button(CMD_CONTENTS, true);
    if (g_lobby_problem_layout != 1) {
        set_button(CMD_CARD_PICTURES, true);
        set_button(CMD_SHOW_PLAYED_CARDS, true);
    }
    if (g_lobby_problem_active != 1 && (g_trainer_document_mode == 1 || g_deal_match_building[0] == 1))
        set_button(CMD_TOGGLE_BIG_DEAL, true);
    if (g_trainer_document_mode == 1)
        set_button(CMD_SHOW_PROBLEM_TEXT, g_movie_problem_movie_loaded != 0);
}

// While a problem is active the button keeps whatever state it has.
void tbl_update_bigdeal_button()
{
    if (g_lobby_problem_active == 1)
        return;
    set_button(CMD_TOGGLE_BIG_DEAL, !(g_tbl_linear_box || g_tbl_text_pane_on || g_app_bubble_prompt == 1));
}

void tbl_update_display_buttons()
{
    bool on = true;
    if (g_lobby_problem_layout == 1 && g_trainer_document_mode != 1)
        on = false;
    if (g_lobby_view == 14 || g_lobby_view == 15)
        on = false;
    set_button(CMD_SHOW_PLAYED_CARDS, on);
    // In these two views the card-picture button belongs to tbl_update_card_style_button, so only
    // the played-cards button is set here.
    if (g_lobby_view == 8 || g_lobby_view == -4)
        return;
    // The result carries over from the played-cards button: whatever greyed that one greys the
    // style button too, and a forced style is one more reason, except in trainer document mode 1.
    if (g_tbl_saved_pictures_of_cards != -99 && g_trainer_document_mode != 1)
        on = false;
    set_button(CMD_CARD_PICTURES, on);
}

void tbl_update_contents_buttons()
{
    const bool prompt = g_app_bubble_prompt && g_prob_has_text;
    // Forward needs a saved position to resume from; back needs more than one step taken, so the
    // first step cannot be undone.
    set_button(CMD_STEP_FORWARD_KEY, prompt && g_lin_resume_pos > 0);
    set_button(CMD_STEP_BACK_KEY, prompt && g_lin_step_count > 1);
}

// Y or N in either case forces pictures (1) or text (-1); any other code ends the forcing. If the
// user's value is 1, N saves 1 and sets -1, a following Y sets 1 and leaves the saved value alone,
// and 0 restores 1 and resets the saved value to -99. Returns the setting now in force.
int tbl_force_pictures_of_cards(int code)
{
    const int on_entry = g_cfg_pictures_of_cards;
    const int c = code == 'y' ? 'Y' : code == 'n' ? 'N' : code;
    if (c == 'Y' || c == 'N') {
        // Only the first forced style saves the user's own.
        if (g_tbl_saved_pictures_of_cards == -99)
            g_tbl_saved_pictures_of_cards = g_cfg_pictures_of_cards;
        g_cfg_pictures_of_cards = c == 'Y' ? 1 : -1;
        set_button(CMD_CARD_PICTURES, false);
    } else if (g_tbl_saved_pictures_of_cards != -99 && g_lobby_problem_layout != 1) {
        g_cfg_pictures_of_cards = g_tbl_saved_pictures_of_cards;
        g_tbl_saved_pictures_of_cards = -99;
        set_button(CMD_CARD_PICTURES, true);
    }
    // Compared with the value on entry, so forcing the style already in use costs no repaint.
    if (g_cfg_pictures_of_cards != on_entry && g_lobby_problem_layout != 1)
        tbl_request_table_repaint(0);
    return g_cfg_pictures_of_cards;
}

// The previous brush is not handed back, so a caller that must restore it has to save it
// beforehand. An unknown style, or a table brush that is null, leaves the current brush selected,
// but the text colour is set in every case: white on blue and black, otherwise black.
void tbl_select_button_colors(HDC dc, int style)
{
    HBRUSH brush = nullptr;
    switch (style) {
    case 0: brush = (HBRUSH)GetStockObject(LTGRAY_BRUSH); break;
    case 1: brush = (HBRUSH)GetStockObject(WHITE_BRUSH); break;
    case 2: brush = g_tbl_green_brush; break;
    case 3: brush = g_tbl_blue_brush; break;
    case 4: brush = g_tbl_red_brush; break;
    case 5: brush = (HBRUSH)GetStockObject(BLACK_BRUSH); break;
    }
    if (brush)
        SelectObject(dc, brush);
    SetTextColor(dc, style == 3 || style == 5 ? RGB(255, 255, 255) : RGB(0, 0, 0));
}
