// The commands that act at the bridge table: next board or redeal, undo,
// the explanation of the user's own call, the claim, the local robot engine
// with its reports, and the money-bridge request.
#include "table/tbl_command_handlers.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "bidding/robot_play_advice.h"
#include "bidding/robot_services.h"
#include "community/plr_predicates.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/dbg_log.h"
#include "core/net_table_messages.h"
#include "core/rules_board.h"
#include "core/util_safety.h"
#include "lobby/lobby_menus.h"
#include "lobby/lobby_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "movie/card_play.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "movie/movie_lobby_actions.h"
#include "paint/kit/paint_fonts.h"
#include "table/tbl_claim_dialog.h"
#include "table/tbl_claim_rules.h"
#include "table/tbl_mouse.h"
#include "table/tbl_toolbar.h"
#include "trainer/lesson_state.h"
#include "trainer/trainer_services.h"

#include "community/plr_tovo_win.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_link.h"
#include "core/net_wait.h"
#include "core/srv_state.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_world.h"
#include "tourney/trn_services.h"

namespace {

// The text comes from the language catalogue by key, while the caption is shown exactly as passed.
void catalogue_box(const char *key, const char *caption)
{
    char text[LANG_SCRATCH_SIZE] = "";
    lang_text(key, text, sizeof text);
    app_message_box(g_tbl_main_window, text, caption, MB_OK | MB_ICONEXCLAMATION);
}

// Asks a running robot engine to stop and gives it up to tries x 50 ms.
void stop_robot_engine(int tries)
{
    // The flag is only a request, and it stays set on return. With tries 10 the wait is at most
    // 500 ms and ends early once the engine clears g_robot_engine_running, so a caller can come
    // back with the engine still running.
    g_app_robot_stop = 1;
    for (int i = 0; i < tries && g_robot_engine_running; i++)
        Sleep(50);
}

// The length is given by the caller and counts the closing zero byte. The reply kind may differ
// from the first byte sent: the next-board message starts with 15 but waits for 17.
void send_and_wait(const char *message, int length, int kind)
{
    net_send(g_net_connection, message, length, 0);
    net_wait_for_reply(kind);
}

// The broadcast operator names the room and board to show next.
void next_board_as_operator()
{
    // Read and cleared before the prompt, so the room just chosen influences the default of this
    // one prompt only, even if the operator cancels.
    const int room_just_chosen = g_lobby_vugraph_starting;
    g_lobby_vugraph_starting = 0;
    g_match_prompt_label[0] = 0;
    lang_text("AE502", g_match_prompt_label, sizeof g_match_prompt_label);
    // The proposed answer goes into g_lobby_input_text; what the operator enters is read back from
    // g_deal_input_text.
    tbl_next_board_default(g_deal_board, room_just_chosen, g_deal_last_board, g_tbl_closed_room,
                           g_lobby_input_text, sizeof g_lobby_input_text);
    g_lobby_input_box_x = 140;
    g_match_prompt_top = 445;
    g_lobby_input_is_chat = 0;
    g_deal_input_max = 100;
    // Both are reset before the prompt because they are its only results read here; a cancel flag
    // left from an earlier prompt would discard this answer.
    g_match_prompt_cancelled = 0;
    g_deal_input_text[0] = 0;
    chat_prompt_text();
    if (g_match_prompt_cancelled)
        return;
    char room = 0;
    int board = 0;
    // Every refused answer returns before anything is sent, so the table stays on its present
    // board. An empty answer is dropped without a message.
    switch (tbl_parse_next_board(g_deal_input_text, g_lobby_vugraph_room, g_deal_first_board,
                                 g_deal_last_board, &room, &board)) {
    case TBL_NEXT_BOARD_EMPTY: return;
    case TBL_NEXT_BOARD_BAD_ROOM: catalogue_box("AE016", "Message"); return;
    case TBL_NEXT_BOARD_WRONG_ROOM: catalogue_box("AE017", "Message"); return;
    case TBL_NEXT_BOARD_RANGE: {
        char text[LANG_SCRATCH_SIZE] = "", out[LANG_SCRATCH_SIZE] = "", a[16], b[16];
        lang_text("AE018", text, sizeof text);
        // lang_format2 takes its two values as strings, so the limits of the set are printed to
        // text first.
        snprintf(a, sizeof a, "%i", g_deal_first_board);
        snprintf(b, sizeof b, "%i", g_deal_last_board);
        lang_format2(text, out, sizeof out, a, b);
        app_message_box(g_tbl_main_window, out, "Message", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    default: break;
    }
    // The board goes out as one byte, its place in the set plus 1.
    const int place = board - g_deal_first_board + 1;
    // With first board 17, board 20 gives place 4. Place 0 would look like the closing zero, and a
    // place above 255 does not fit the single byte.
    if (place < 1 || place > 255)
        return;
    // The hand is fetched only when the server password has been entered; if that fetch fails, the
    // board is not announced.
    if (deal_hand_server_password_entered() && !deal_fetch_vugraph_hand(room == 'C', board))
        return;
    const char message[5] = {15, 1, room, (char)place, 0};
    send_and_wait(message, 5, 17);
}

// The cases are tried in order and each one returns: the broadcast operator chooses a board, the
// host of a bidding table deals here or asks the server, a running deal sends message 17, and
// everything else sends table command 1. All the requests to the server wait for reply 17.
void redeal_at_table()
{
    const int host = lobby_is_table_host(0);
    if (g_net_broadcast_operator && host) {
        next_board_as_operator();
        return;
    }
    if (g_net_table_kind == LOBBY_TYPE_BIDDING && host) {
        if (g_tbl_deal_from_server != 1) {
            // The next hand of a practice table is dealt here.
            stop_robot_engine(10);
            // The engine has been given up to 500 ms to stop by now, before the new deal replaces
            // the cards it was working on.
            g_robot_engine_seat = 0;
            res_close_result_popup();
            setup_deal_constrained();
            tbl_request_repaint(1);
            return;
        }
        net_send_table_command(1);
        net_wait_for_reply(17);
        return;
    }
    if (g_srv_deal_running) {
        // Here the engine is only told to stop; unlike the practice table above, nothing waits for
        // it.
        if (g_net_table_kind == LOBBY_TYPE_TEACHING && host && !g_net_broadcast_operator)
            g_app_robot_stop = 1;
        static const char message[2] = {17, 0};
        res_close_result_popup();
        tbl_request_repaint(1);
        send_and_wait(message, 2, 17);
        return;
    }
    net_send_table_command(1);
    net_wait_for_reply(17);
}

// A whole number of tricks 0..13 typed as decimal digits; -1 otherwise.
int tricks_answer(const char *text)
{
    // Empty text is no answer, which keeps it apart from a typed 0, a valid claim of no tricks.
    if (!text || !text[0])
        return -1;
    int value = 0;
    for (const char *p = text; *p; p++) {
        // Testing value before the next digit is added keeps long input from overflowing. "130"
        // reaches 130 and is refused by the final check; "1300" is refused at its fourth digit,
        // because value is already 130. Signs and spaces are refused too, while "07" gives 7.
        if (*p < '0' || *p > '9' || value > 13)
            return -1;
        value = value * 10 + (*p - '0');
    }
    return value <= 13 ? value : -1;
}

// CORVANE_LEAST_FORM: the problem's claim check by play search is not built
void check_problem_claim() {}

} // namespace

// The trick pause is ended first, even when the command is then refused because the table view
// (-4) is not shown.
void tbl_redeal_command()
{
    tbl_end_trick_pause();
    if (g_lobby_view != -4) {
        catalogue_box("AE019", "Message");
        return;
    }
    redeal_at_table();
}

// Only asks the server: the auction and play records are not touched here, and the call waits for
// reply 13.
void tbl_undo_command()
{
    static const char message[2] = {13, 0};
    res_close_result_popup();
    tbl_request_repaint(1);
    send_and_wait(message, 2, 13);
}

// Works only while the auction runs (phase below 3), at the table and outside money rooms. The
// user must hold a seat or host a teaching table.
void tbl_explain_own_call()
{
    if (g_lobby_view != -4 || g_deal_phase >= 3 || lobby_is_money_room(g_lobby_current_room))
        return;
    if (g_net_own_seat <= 0 && !lobby_am_host_of_teaching_table())
        return;
    int round = 0, position = 0;
    // Round and position are filled in by the search and are used only when it finds a call of the
    // user's own.
    if (tbl_find_own_call(g_deal_auction_round, g_deal_auction_seat, g_deal_auction_start_seat,
                          g_srv_table_seats, g_net_own_player, &round, &position))
        tbl_ask_call_explanation(round, position);
}

// Online the number comes from the claim dialog, otherwise from the typed prompt. Both ways leave
// it as text in g_deal_input_text, so a single parser and a single recording step serve both.
void tbl_claim_command()
{
    if (g_trainer_document_mode == 1) {
        tbl_end_trick_pause();
        check_problem_claim();
        return;
    }
    if (g_lobby_view != -4)
        return;
    const bool online = g_net_online == 1;
    g_match_prompt_label[0] = 0;
    lang_text("AE503", g_match_prompt_label, sizeof g_match_prompt_label);
    // The contract's trick count is offered as the default answer.
    snprintf(g_lobby_input_text, sizeof g_lobby_input_text, "%i", g_deal_contract_tricks);
    g_lobby_input_box_x = 500;
    g_match_prompt_top = 465;
    g_lobby_input_is_chat = 0;
    g_deal_input_max = 199;
    g_tbl_claim_tricks = -1;
    if (online) {
        tbl_show_claim_dialog();
        // A dialog left without a number keeps the -1 set above; it is written as "-1", and
        // tricks_answer refuses the minus sign.
        snprintf(g_deal_input_text, sizeof g_deal_input_text, "%i", g_tbl_claim_tricks);
    } else {
        g_match_prompt_cancelled = 0;
        g_deal_input_text[0] = 0;
        chat_prompt_text();
        // Cancelling empties the text instead of returning, so the parser yields -1, nothing is
        // recorded, and the reset at the end still runs.
        if (g_match_prompt_cancelled)
            g_deal_input_text[0] = 0;
    }
    const int tricks = tricks_answer(g_deal_input_text);
    const bool dropped = online ? g_tbl_claim_tricks == -1 : tricks < 0;
    // A remotely closed dialog overrides only the dropped test. A number from 0 to 13 is required
    // in every case, because it is stored as the result.
    if ((g_tbl_claim_closed_remotely == 1 || !dropped) && tricks >= 0) {
        g_deal_claim_tricks = tricks;
        g_lesson_answer_by_pointing[0] = 0;
        // The index counts from 0: board 20 in a set starting at 17 is index 3. It is checked
        // against both ends before it is used on the result array.
        const int index = g_deal_board - g_deal_first_board;
        if (g_deal_match_building[0] == 1 && index >= 0 && index < DEAL_MATCH_BOARDS) {
            // Row 0 holds the open room and row 1 the closed room. The result and the end state
            // are stored before the trick end is announced and the board is scored.
            g_deal_result_tricks[g_tbl_closed_room ? 1 : 0][index] = tricks;
            g_tbl_hand_end_state = 2;
            g_tbl_world.announce_trick_end();
            match_score_board(index);
        }
    }
    // Cleared on both outcomes, so that one remote close cannot count for the next claim.
    g_tbl_claim_closed_remotely = 0;
}

namespace {

// Gathers the globals into one record for tbl_robot_menu_items. It is taken afresh for each menu,
// so the entries match the table at that moment.
RobotMenuState robot_menu_state()
{
    RobotMenuState s;
    s.online = g_net_online == 1;
    s.robot_assist = g_srv_robot_assist;
    s.view = g_lobby_view;
    s.remap_on = g_rules_board_remap_on;
    s.score_sheet_state = g_match_score_sheet_shown;
    s.seated = g_net_own_seat > 0;
    s.broadcast_host = g_net_broadcast_operator && lobby_is_table_host(0);
    s.hosts_teaching = lobby_am_host_of_teaching_table();
    for (int seat = 1; seat <= 4; seat++)
        if (plr_seat_is_robot(seat) == 1)
            s.teaching_robot_seated = 1;
    s.deal_phase = g_deal_phase;
    s.contract_tricks = g_deal_contract_tricks;
    s.table_kind = g_net_table_kind;
    // Assumed true until some seat disagrees: a single hand whose tbl_hand_visible result is not
    // -1 clears it.
    s.all_face_up = 1;
    for (int seat = 1; seat <= 4; seat++)
        if (tbl_hand_visible(seat) != -1)
            s.all_face_up = 0;
    s.advice_mode = g_robot_advice_mode;
    s.dd_tricks = g_cfg_dd_tricks;
    s.dd_current = g_cfg_dd_current;
    s.dd_past = g_cfg_dd_past;
    // The plugin counts only with a loaded entry point and a state other than -1, and never in
    // document mode 1.
    s.plugin = g_robot_plugin_state != -1 && g_robot_plugin_entry && g_trainer_document_mode != 1;
    return s;
}

// Returns the chosen entry's number, or 0 when the menu is dismissed or cannot be created. Choice
// 0 marks separators in the item list, so no real entry can be mistaken for a dismissal.
int track_robot_menu(HWND window)
{
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return 0;
    RobotMenuItem items[16];
    const int count = tbl_robot_menu_items(robot_menu_state(), items, 16);
    // The log names the entries in order ("-" a separator), as the support
    // desk reads a user's menu.
    std::string entries;
    // Choices 3, 0, 5 are logged as "3 - 5".
    for (int i = 0; i < count; i++)
        entries += (i ? " " : "") + (items[i].choice ? std::to_string(items[i].choice) : std::string("-"));
    DBG_WRITE(0, "ROBOT", "Robot menu: %s", entries.c_str());
    for (int i = 0; i < count; i++) {
        if (items[i].choice == 0) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        char text[LANG_SCRATCH_SIZE] = "";
        lang_text(items[i].key, text, sizeof text);
        AppendMenuA(menu, MF_STRING | (items[i].checked ? MF_CHECKED : 0),
                    (UINT_PTR)items[i].choice, text);
    }
    POINT at;
    GetCursorPos(&at);
    // TPM_RETURNCMD makes the call return the chosen id instead of sending a menu command to the
    // window. The menu opens upward from the pointer.
    const int choice = (int)TrackPopupMenu(menu,
                                           TPM_BOTTOMALIGN | TPM_RIGHTBUTTON | TPM_NONOTIFY |
                                               TPM_RETURNCMD | TPM_VERPOSANIMATION,
                                           at.x, at.y, 0, window, nullptr);
    DestroyMenu(menu);
    return choice;
}

// A card played on the table goes to the robot engine's input; an online
// deal's cards reach it from the server's card tags instead, so they are
// not told twice.
void card_to_robot(int suit, int rank)
{
    if (g_net_online == 1 && g_lobby_view == -4)
        return;
    robot_append_card(suit, rank);
}

// Starts an engine run. g_robot_engine_running is set before the thread
// exists: a run that ends at once clears it, and a set after the thread's
// start would leave it set for good.
void start_robot_engine(int finish, int by_request)
{
    // Everything the run depends on, such as the advice mode, the listener and the preparation, is
    // set before CreateThread, since the thread may start at once.
    g_robot_started_by_request = by_request;
    if (finish) {
        g_robot_advice_mode = 1;
        // Values from an earlier run are wiped to -1 before the play advice begins.
        for (auto &suit : g_robot_card_values)
            for (int &value : suit)
                value = -1;
        tbl_end_trick_pause();
        robot_play_advice_begin();
    } else {
        g_robot_advice_mode = 0;
    }
    prob_set_robot_card_listener(card_to_robot);
    robot_engine_prepare_run();
    g_robot_engine_running = 1;
    HANDLE thread = CreateThread(nullptr, 0, robot_engine_thread, nullptr, 0, nullptr);
    // Closing the handle does not end the thread; its progress is followed through
    // g_robot_engine_running. If no thread was created, nothing else would clear that flag, so it
    // is cleared here.
    if (thread)
        CloseHandle(thread);
    else
        g_robot_engine_running = 0;
    tbl_update_robot_button();
}

} // namespace

// With a control the menu is shown first, and only the finish and new-run entries go on to the
// start checks. Without one, choice stays 0 and the finish argument decides the kind of run.
void tbl_robot_command(HWND window, HWND control, int finish)
{
    int choice = 0;
    if (control) {
        choice = track_robot_menu(window);
        switch (choice) {
        case 0: return;
        // These entries flip a setting between 0 and 1 and start no run.
        case TBL_ROBOT_DD_TRICKS: g_cfg_dd_tricks = 1 - g_cfg_dd_tricks; return;
        case TBL_ROBOT_DD_CURRENT: g_cfg_dd_current = 1 - g_cfg_dd_current; return;
        case TBL_ROBOT_DD_PAST: g_cfg_dd_past = 1 - g_cfg_dd_past; return;
        case TBL_ROBOT_REQUEST: robot_send_robot_request(); return;
        case TBL_ROBOT_OPTIONS: plr_show_tovo_dialog(window); return;
        case TBL_ROBOT_ANALYSIS: robot_analysis_command(); return;
        case TBL_ROBOT_FINISH:
        case TBL_ROBOT_FINISH_ADVICE:
            finish = 1;
            g_app_robot_stop = 1;
            break;
        case TBL_ROBOT_NEW_RUN: g_app_robot_stop = 1; break;
        default: return;
        }
    }
    // A run that is looking up a bid is left alone, even if a stop was just requested from the
    // menu.
    if (g_robot_engine_running && g_robot_bid_lookup)
        return;
    // Waits at most 250 ms. For the finish-with-advice entry, stopping a running engine is the
    // whole command; the other entries continue, and an engine still running is reported to the
    // start rules below.
    if (g_robot_engine_running && g_app_robot_stop) {
        for (int i = 0; i < 5 && g_robot_engine_running; i++)
            Sleep(50);
        if (choice == TBL_ROBOT_FINISH_ADVICE)
            return;
    }
    // During the play the declarer acts for the partner's hand: with declarer 1 and that partner
    // on turn, to_act becomes 1. The record below still passes the unchanged seat on turn as well.
    int to_act = g_prob_seat_on_turn;
    if (g_deal_phase == 3 && g_res_declarer >= 1 && to_act == res_partner_seat(g_res_declarer))
        to_act = g_res_declarer;
    RobotStartState s;
    s.online = g_net_online == 1;
    s.view = g_lobby_view;
    s.remap_case =
        g_lobby_view == -2 && g_rules_board_remap_on && g_match_score_sheet_shown != -1;
    s.seat_on_turn = g_prob_seat_on_turn;
    s.engine_running = g_robot_engine_running;
    s.trick_number = g_prob_trick_number;
    s.trick_position = g_prob_trick_position;
    s.bid_lookup = g_robot_bid_lookup;
    s.robot_assist = g_srv_robot_assist;
    s.finish = finish;
    s.choice = choice;
    s.seated = g_net_own_seat > 0;
    s.is_host = lobby_is_table_host(0);
    s.hosts_teaching = lobby_am_host_of_teaching_table();
    s.broadcast_operator = g_net_broadcast_operator;
    s.table_kind = g_net_table_kind;
    s.auction_running = g_deal_phase < 3;
    // The range check comes first because to_act indexes the seat table.
    s.seat_to_act_is_robot = to_act >= 1 && to_act <= 4 && plr_is_robot(g_srv_table_seats[to_act]);
    s.opps_bidding = g_setup_opps_bidding;
    if (!tbl_robot_may_start(s))
        return;
    start_robot_engine(finish, control || finish || g_robot_bid_lookup ? 1 : 0);
}

// The commands carry no data of their own: the message, the forced card and the claim verdict are
// read from globals, which must be filled before the command arrives.
void tbl_robot_notification(HWND window, int command)
{
    switch (command) {
    case CMD_ROBOT_PLAY_CARD: {
        robot_play_engine_card();
        POINT at;
        // The card just played may change what lies under a resting pointer, so a mouse move is
        // run by hand at its present position.
        if (GetCursorPos(&at) && ScreenToClient(window, &at))
            tbl_on_mouse_move(window, at.x, at.y, 0);
        return;
    }
    case CMD_ROBOT_MAKE_BID: robot_make_engine_bid(); return;
    case CMD_ROBOT_MESSAGE:
        // The last byte is forced to zero, so the text ends inside the buffer whatever was written
        // there.
        g_robot_engine_message[ROBOT_MESSAGE_SIZE - 1] = 0;
        app_message_box(g_tbl_main_window, g_robot_engine_message, "TOVO",
                        MB_OK | MB_ICONEXCLAMATION);
        return;
    case CMD_ROBOT_DONE:
        if (g_net_online != 1 || g_lobby_view != -4)
            return;
        if (g_robot_claim_pending) {
            // Cleared before the claim is finished, so a claim is completed once per request.
            // Without a pending claim, the same command shows an error box instead.
            g_robot_claim_pending = 0;
            plr_finish_robot_claim(0);
        } else {
            catalogue_box("AM005", "Error");
        }
        return;
    case CMD_PLAY_FORCED_CARD:
        // The order matters: the engine is marked free and given the forced card before the next
        // robot turn is triggered.
        g_robot_engine_busy = 0;
        plr_pass_card_to_robot_engine(g_tbl_autoplayed_suit, g_tbl_autoplayed_rank);
        plr_trigger_robot_turn();
        return;
    case CMD_ROBOT_CLAIM: plr_finish_robot_claim(g_robot_claim_verdict); return;
    case CMD_ROBOT_ADVICE: robot_play_advice_show(); return;
    case CMD_ROBOT_AGAIN: plr_trigger_robot_turn(); return;
    default: return;
    }
}

// Sent without waiting for a reply, unlike the redeal and undo requests. The length of 5 includes
// the closing zero.
void tbl_money_bridge_request()
{
    static const char message[5] = {15, 'z', 15, 6, 0};
    net_send(g_net_connection, message, 5, 0);
}
