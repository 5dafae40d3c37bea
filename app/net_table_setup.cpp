// The user's own table: the set-up when he creates or joins one, and the
// clean-up when he leaves, his table closes or his teaching table ends.
// Each run is a fixed sequence of resets and calls into the table, lobby,
// movie, paint, robot and tournament code; the order matters because the
// later calls (caption, toolbar, list counts) read what the earlier set.
#include "app/net_table_setup.h"

#include <windows.h>

#include <cstring>

#include "bidding/robot_services.h"
#include "bidding/setup_options_rules.h"
#include "community/chat_services.h"
#include "community/plr_permissions_win.h"
#include "community/plr_table_services.h"
#include "community/plr_tovo_win.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_session.h"
#include "core/net_wait.h"
#include "core/res_state.h"
#include "core/rules_board.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_clubs.h"
#include "lobby/lobby_filters.h"
#include "lobby/lobby_menus.h"
#include "lobby/records/lobby_money.h"
#include "lobby/lobby_predicates.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_table_events.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_views.h"
#include "movie/deal_files.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_cards.h"
#include "paint/kit/paint_fonts.h"
#include "paint/kit/paint_link_table.h"
#include "paint/kit/paint_suit_order.h"
#include "paint/paint_frame.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_services.h"
#include "table/tbl_toolbar.h"
#include "tourney/trn_services.h"
#include "trainer/trainer_services.h"

namespace {

// Movie texts that start and end a table session.
const char k_operator_start[] = "bt||md||cr|1224|cb|132|cg|1224|cr|224|cg|2171|cb|224|cr|30|cb|30|"
                                "cg|3176|cr|4204|cb|464|cg|464|nt||";
// The start texts differ by one command: the join text has md in front of what the own table
// starts with.
const char k_own_table_start[] = "st||wt||";
const char k_join_start[] = "md||st||wt||";
const char k_leave_end[] = "nt||bt||kt||tu||ht|f|cr|1255|cb|164|cg|164|";
// The same commands as in k_leave_end, except that kt comes last here and third there.
const char k_close_end[] = "nt||bt||tu||ht|f|cr|1255|cb|164|cg|164|kt||";

// The main window's leave command, and how often a return home may send it:
// a view that no longer changes ends the loop sooner.
const int k_leave_command = 40122;
const int k_leave_rounds = 8;
// Timer ids of the main window. The broadcast timer is stopped when the user becomes a broadcast
// operator in finish_join_wait and started again by end_broadcast_operation. The leave timer is
// only stopped in this code.
const int k_timer_leave = 22, k_timer_broadcast = 33;

// Loads the text without playing it; the callers call lin_run_movie later, once the state around
// it is set. The length is measured in the buffer and not on the argument, so it fits what was
// really stored.
void set_movie_text(const char *text)
{
    util_copy_text(g_lin_movie_text, APP_MOVIE_TEXT_SIZE, text);
    g_app_text_length = (int)strlen(g_lin_movie_text);
}

// Cancels the dialog as its Cancel button would, so its own handler does the clean-up.
// SendMessageA returns after that handler has run. A null handle or a window already gone is
// skipped.
void end_dialog(HWND dialog)
{
    if (dialog && IsWindow(dialog))
        SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

// Sent and not posted: the command has been handled when this returns, so leave_until_home can
// compare g_lobby_view before and after it.
void send_leave_command()
{
    if (g_tbl_main_window)
        SendMessageA(g_tbl_main_window, WM_COMMAND, k_leave_command, 0);
}

bool lobby_home_view(int view)
{
    return view == 11 || view == 1 || view == 14 || view == 12 || view == 0;
}

// The classic view's way home: the leave command until the lobby shows one
// of its home views, bounded so that a view that never arrives cannot hang
// the dispatch.
void leave_until_home()
{
    // For example, from view 8 a command that leads to view 1 ends the loop after one round, while
    // one that leaves view 8 in place ends it by the break. At most 8 commands go out.
    for (int round = 0; round < k_leave_rounds && !lobby_home_view(g_lobby_view); round++) {
        const int before = g_lobby_view;
        send_leave_command();
        if (g_lobby_view == before)
            break;
    }
    // Set even when the loop gave up before a home view was reached.
    g_lobby_home_flag = 1;
}

bool in_tourney()
{
    return g_srv_current_tourney != nullptr;
}

// The pointer is tested first, so without a current tournament the answer is false and
// trn_tourney_user_state is not asked.
bool registered_in_tourney()
{
    return g_srv_current_tourney && trn_tourney_user_state(g_srv_current_tourney) == 2;
}

// Null for a host outside 1 to SRV_PLAYER_COUNT - 1. That includes the -1 that the session reset
// and net_set_up_own_join store, so callers must test the result.
const TableRecord *last_joined_table()
{
    const int host = g_net_join_host;
    return host > 0 && host < SRV_PLAYER_COUNT ? g_srv_player_table[host] : nullptr;
}

void clear_explanation_marks()
{
    for (int round = 1; round <= 19; round++)
        for (int seat = 1; seat <= 4; seat++)
            g_tbl_call_explanation_shown[round][seat] = 0;
}

void clear_seats()
{
    for (int seat = 1; seat <= 4; seat++)
        g_srv_table_seats[seat] = 0;
}

// The bubbles are indexed 0 to 3, while g_srv_table_seats runs from 1 to 4.
void clear_seat_bubbles()
{
    for (int seat = 0; seat < 4; seat++)
        g_lin_seat_bubbles[seat][0] = 0;
    memset(g_lin_seat_bubble_state, 0, sizeof g_lin_seat_bubble_state);
}

// The claimer's seat goes back to 0, the states, seats and bubbles of the three requests to -1.
// The two kinds of empty value must not be mixed.
void clear_claim_undo_redeal()
{
    g_net_claimer_seat = 0;
    g_net_claim_state = g_net_claim_seat = g_net_claim_bubble = -1;
    g_net_undo_state = g_net_undo_seat = g_net_undo_bubble = -1;
    g_net_redeal_state = g_net_redeal_seat = g_net_redeal_bubble = -1;
}

// Sets flags and returns at once; nothing here waits for a robot to stop. In the shown code
// g_app_robot_stop goes back to 0 with the session reset.
void stop_robot_feed()
{
    g_app_robot_stop = 1;
    g_robot_feed_skip = 0;
    g_robot_reset_request = 0;
}

// The lobby's hover marks off; the hook runs only when one was set.
void clear_lobby_hover()
{
    // -1 means no mark in all four variables. One that is set is enough to reset them all.
    if (g_lobby_row_hover != -1 || g_lobby_user_hover != -1 || g_lobby_nav_hover != -1 ||
        g_lobby_hover_seat != -1) {
        lobby_reset_hover();
        app_empty_hook();
    }
}

void clear_hover_tip()
{
    g_lobby_hover_tip_item = 0;
    g_lobby_hover_tip_pending = 0;
}

// The table-state reset the own-table set-up and the teaching-table end share.
void reset_table_state()
{
    // net_set_up_own_join, leave_form and close_form clear many of the same variables line by
    // line, at their own points in the sequence. A variable added here therefore does not reach
    // those three.
    g_srv_deal_running = 0;
    g_setup_deal_set_active = 0;
    g_srv_teaching_view_pending = 0;
    clear_claim_undo_redeal();
    g_tbl_profile_card_player = -1;
    g_paint_link_count = -1;
    g_paint_last_card_mark = 0;
    g_lobby_hover_seat = -1;
    clear_hover_tip();
}

void end_editors()
{
    // A null process marks a slot without an editor. The command is posted while the link is still
    // complete, then the handle is closed and set to null so that a second run does not close it
    // again. CloseHandle gives up this program's handle and does not end the editor process
    // itself.
    for (int slot = 0; slot < 2; slot++) {
        CardEditorLink &link = g_conv_editor_links[slot];
        if (!link.process)
            continue;
        conv_post_editor_command(slot, 1, "");
        CloseHandle(link.process);
        link.process = nullptr;
    }
}

void forget_card_names()
{
    conv_clear_card(0);
    conv_clear_card(1);
}

void close_chat_dialog()
{
    // The dialog stays when the lobby input is the chat. Otherwise the cancelled mark is set
    // before the window goes, so code that runs during its destruction already finds it.
    if (g_lobby_input_is_chat == 1)
        return;
    g_match_prompt_cancelled = 1;
    app_destroy_window(g_chat_dialog);
}

void disable_card_controls()
{
    if (!g_conv_card_window || !IsWindow(g_conv_card_window))
        return;
    for (int id : {1190, 1187, 1189})
        EnableWindow(GetDlgItem(g_conv_card_window, id), FALSE);
}

// The convention-card window at a new table: the sides' buttons as the
// table kind allows them.
void enable_card_controls()
{
    // A chat room, kind 98, leaves the buttons as they are. Otherwise 1190 is off and 1187 on, and
    // 1189 is off for kind 100 alone. The callers must have set g_net_table_kind by then; the -1
    // that net_set_up_own_table stores gives 1187 and 1189.
    if (!g_conv_card_window || !IsWindow(g_conv_card_window) || g_net_table_kind == 98)
        return;
    EnableWindow(GetDlgItem(g_conv_card_window, 1190), FALSE);
    EnableWindow(GetDlgItem(g_conv_card_window, 1187), TRUE);
    EnableWindow(GetDlgItem(g_conv_card_window, 1189), g_net_table_kind != 100);
}

// The lobby pages and lists when the user sits down at a broadcast
// operator's table.
void enter_operator_table()
{
    // Chat rooms come through here too: both callers set g_net_table_kind to 98 right after it.
    // The view is set before the button update.
    g_lobby_view = 8;
    tbl_update_card_style_button();
    g_lobby_text_top_line = 0;
    g_chat_clear_pending = 0;
    g_lobby_full_redraw = 1;
}

// Ends the broadcast an operator covered (teaching-table end, leave and
// close forms).
void end_broadcast_operation()
{
    g_lobby_legend_offset = 0;
    g_lobby_view = 3;
    g_net_broadcast_operator = 0;
    g_deal_bam_scoring = 0;
    g_srv_broadcast_segment = -1;
    g_lin_board_index = 0;
    deal_free_board_texts();
    // The broadcast list needs its timer again only while there are broadcast tables or a lecturer
    // is present. SetTimer with an id already running on this window replaces that timer, so a
    // repeated call does not add a second one.
    if (g_tbl_main_window && (g_lobby_broadcast_table_count > 0 || g_lobby_lecturer_present == 1))
        SetTimer(g_tbl_main_window, k_timer_broadcast, 62, nullptr);
    movie_reset_board(1);
}

// The lobby of a chat room the user leaves.
void leave_chat_room_view()
{
    // The counterpart of enter_operator_table for chat rooms. A join from view 6 makes
    // net_join_table ask for pending view 8, which leads back into a chat room.
    g_lobby_view = 6;
    g_deal_match_building[0] = 0;
    g_rules_board_remap_on = 0;
    g_match_score_sheet_shown = 0;
    g_lobby_problem_layout = 0;
    g_app_bubble_prompt = 0;
    g_lin_movie_text[0] = 0;
    if (g_app_chat_text)
        g_app_chat_text[0] = 0;
    tbl_request_repaint(1);
    g_lobby_text_top_line = 0;
}

void return_home(int close_form)
{
    // Runs after the caller has chosen a lobby view and may replace it. A last table in the
    // broadcast room wins and leads to view 3, whatever g_plr_return_home says.
    const TableRecord *last = last_joined_table();
    if (last && last->room == LOBBY_ROOM_BROADCAST) {
        g_lobby_view = 3;
    } else if (g_plr_return_home) {
        if (g_cfg_classic_view == 0) {
            // The close form goes home even from view 1 or 11; the leave form stays there, as
            // those views already count as home.
            if (close_form || (g_lobby_view != 1 && g_lobby_view != 11))
                tbl_go_lobby_home();
        } else {
            leave_until_home();
        }
    }
    // The request holds for one return and is dropped even when the broadcast room took
    // precedence.
    g_plr_return_home = 0;
}

// The rows of the list the lobby goes back to.
int list_row_count()
{
    // The tournament's own count comes first, then the count of a valid room, then the count of
    // the tables shown. The range test keeps a room of -1 or a code beyond the array from being
    // used as an index.
    if (g_srv_current_tourney)
        return g_srv_current_tourney->table_count;
    if (g_lobby_current_room >= 0 && g_lobby_current_room < LOBBY_ROOM_CODES)
        return g_lobby_room_tables[g_lobby_current_room];
    return g_lobby_shown_table_count;
}

// The saved list position comes back only while it still fits the list.
void restore_list_position(int close_form)
{
    if (g_lobby_view == 1 || g_lobby_view == 11) {
        g_lobby_list_top_row = g_tbl_saved_list_top;
        // With a saved top row of 20 and 15 visible rows, a list of 35 or more rows keeps the
        // position, and one of 34 goes back to the top. The saved value is used up here; in other
        // views it is left alone.
        if (list_row_count() < g_tbl_saved_list_top + lobby_list_visible_rows())
            g_lobby_list_top_row = 0;
        g_tbl_saved_list_top = 0;
        if (close_form)
            g_tbl_profile_card_player = -1;
    } else {
        g_lobby_list_top_row = 0;
    }
}

void reopen_lobby_page()
{
    chat_fill_recipient_list();
    // One page at most is opened: a request for the home root wins over the saved page.
    if (g_lobby_home_reopen)
        lobby_open_home_root();
    else if (g_lobby_restore_page)
        lobby_restore_saved_page();
}

void end_table_dialogs(bool leave_form)
{
    // The leave form passes true and also ends the permission and director dialogs; the end of a
    // teaching table leaves those two open. The board log is flushed before any window goes.
    deal_flush_board_log(1);
    app_destroy_window(g_lobby_list_scrollbar);
    end_dialog(g_trn_entry_fee_dialog);
    end_dialog(g_plr_tovo_dialog);
    end_dialog(g_setup_options_dialog);
    if (leave_form) {
        end_dialog(g_plr_perm_dialog);
        end_dialog(g_tbl_director_dialog);
    }
    end_dialog(g_tbl_claim_dialog);
    clear_seat_bubbles();
    close_chat_dialog();
}

// Steps 13 and 14 of the join: where the lobby keeps the user while he is
// at the table. 1 when the run took the table list over.
int join_place(const TableRecord *table, bool was_flagged, bool was_money)
{
    if (table->tourney_id != 0) {
        // A join within the same tournament keeps its dialogs and board records. They are cleared
        // only when the tournament changes.
        if (!g_srv_current_tourney || g_srv_current_tourney->id != table->tourney_id) {
            app_destroy_window(g_trn_tourneyman_hwnd);
            app_destroy_window(g_trn_tourney_dialog_hwnd);
            end_dialog(g_trn_entry_fee_dialog);
            end_dialog(g_trn_tourneyreg_hwnd);
            // The old tournament is dropped first, so the board records are cleared with none
            // current; the new one is looked up afterwards and the new records are created with it
            // in place.
            g_srv_current_tourney = nullptr;
            res_clear_board_records();
            g_tbl_movie_window_off = 0;
            g_lobby_table_tab = 0;
            g_lobby_row_hover = -1;
            g_srv_current_tourney = trn_find_tourney(table->tourney_id);
            g_lobby_home_flag = trn_tourney_kind(g_srv_current_tourney) == 2 ? 2 : 1;
            match_create_board_records();
            // The toolbar is built as for view 1, and then the real view comes back. Without the
            // swap it would be built for the view the user happens to be in.
            const int view = g_lobby_view;
            g_lobby_view = 1;
            tbl_recreate_toolbar();
            g_lobby_view = view;
        } else if (g_lobby_view == -12 && g_tbl_tourney_view_letter) {
            send_leave_command();
        }
        if (lobby_current_tourney_flagged())
            g_tbl_movie_window_off = 1;
        g_deal_first_board = 1;
        // A seating mark without a registration is dropped together with the seat that was waiting
        // for it. The running wait is released by its own kind, whichever that is.
        if (!registered_in_tourney() && g_trn_seating_mark) {
            g_trn_seating_mark = 0;
            g_net_pending_seat = 0;
            g_lobby_view = -4;
            if (g_net_wait_window)
                net_release_wait(g_net_wait_kind);
        }
        g_lobby_current_room = LOBBY_ROOM_TOURNEY;
        g_lobby_room_list_kind = 0;
        chat_fill_recipient_list();
        return 0;
    }
    g_srv_current_tourney = nullptr;
    // Tables of a type above 97, such as chat rooms (98), and broadcast tables belong to no room
    // list, hence -1.
    if (table->type > 97 || table->room == LOBBY_ROOM_BROADCAST) {
        g_lobby_current_room = -1;
    } else {
        g_lobby_current_room = table->room;
        lobby_select_money_room();
    }
    // Read again after lobby_select_money_room has run. No room gives list kind 0, room 7 would
    // give 2 and room 120 would give 3.
    if (g_lobby_current_room < 0)
        g_lobby_room_list_kind = 0;
    else
        g_lobby_room_list_kind = g_lobby_current_room < 100 ? 2 : 3;
    g_lobby_list_top_row = 0;
    lobby_count_shown_tables();
    // The toolbar changes when the user comes from a flagged tournament or enters a money room
    // from outside one. Both old states come in as parameters because this function has
    // overwritten the variables they were read from.
    if (was_flagged || (!was_money && lobby_is_money_room(g_lobby_current_room))) {
        tbl_recreate_toolbar();
        tbl_update_claim_button();
    }
    return 1;
}

// Step 5.1 of the join: a join wait ends here; from the broadcast list the
// user becomes the operator of the broadcast table.
void finish_join_wait(int host)
{
    // A wait of another kind is left running, and then nothing below happens, not even the change
    // of view.
    const int kind = g_net_wait_kind;
    if (kind != 3 && kind != 122152 && kind != 122153)
        return;
    // The user counts as coming from the broadcast list also when that list is the saved page the
    // lobby would return to.
    if (g_lobby_view == 3 || (g_lobby_restore_page && g_lobby_restore_view == 3)) {
        g_lobby_view = -4;
        g_net_broadcast_operator = 1;
        if (g_tbl_main_window)
            KillTimer(g_tbl_main_window, k_timer_broadcast);
        g_lin_board_index = 0;
        g_rules_ns_total = g_rules_ew_total = 0;
        g_srv_broadcast_segment = -1;
        // Looks for the channel whose table has this host, from the highest down to 1. Channels
        // may be empty. The segment stays at the -1 set above when none matches.
        for (int channel = LOBBY_CHANNELS; channel >= 1; channel--) {
            const TableRecord *t = g_lobby_channel_tables[channel];
            if (t && t->host == host) {
                g_srv_broadcast_segment = channel;
                break;
            }
        }
        memset(g_srv_broadcast_text30, 0, sizeof g_srv_broadcast_text30);
        tbl_recreate_toolbar();
    }
    net_release_wait(kind);
    g_net_wait_kind = 0;
    // Both paths end in view -4, after the wait has been released by the kind read at the start.
    g_lobby_view = -4;
    if (g_net_broadcast_operator != 1 && g_net_pending_seat == 1)
        g_cfg_show_played_cards = -1;
    chat_fill_recipient_list();
}

// Steps 16 to 19 of the join: the table's options become the user's.
void take_table_options(const TableRecord *table)
{
    // Set first, because the branches below and net_take_bidding_options' turn depend on it. The
    // caller must have saved any options worth keeping, as they are overwritten from here on.
    g_net_table_kind = table->type;
    g_srv_rubber_score_received = 0;
    // The running score of a pairs or IMP table is shown from the join on.
    if (table->type == 7 || table->type == 8)
        g_srv_seat_flags[5] = 1;
    else if (table->type == 3)
        g_srv_seat_flags[5] = 0;
    if (table->type == 6)
        g_cfg_big_deal = -1;
    if (g_net_table_kind == 100)
        net_take_bidding_options(table);
    g_tbl_opt_invisible = table->invisible;
    // The tens and the ones are separate marks: 11 sets both permissions, 10 the players' alone
    // and 1 the kibitzers' alone. A value of 9 or less leaves g_setup_perm_players unchanged.
    if (table->permission > 9)
        g_setup_perm_players = 1;
    g_setup_perm_kibitzers = table->permission == 1 || table->permission == 11;
    // For a chat room text_1 and text_3 are the title and subtitle, while a table of kind 100 can
    // carry bidding constraints in the same two fields. The kind decides how they are read.
    if (g_net_table_kind != 98) {
        for (int seat = 1; seat <= 4; seat++)
            util_copy_text(g_setup_reserved_names[seat], sizeof g_setup_reserved_names[0],
                           lobby_table_reserved(table, seat));
        // 0 allows no kibitzers, 1 allows them without chat, and 2 allows both.
        g_setup_allow_kibitzers = table->kibitzing >= 1;
        g_setup_kibitzer_chat = table->kibitzing == 2;
        if (g_net_table_kind != 100)
            g_setup_table_type = g_net_table_kind;
    } else {
        // A chat room's title and subtitle: its subject and invited players.
        util_copy_text(g_setup_chat_subject, sizeof g_setup_chat_subject, table->text_1);
        util_copy_text(g_setup_chat_invited, sizeof g_setup_chat_invited, table->text_3);
    }
    if (g_net_table_kind == 5)
        g_setup_deal_source = table->channel;
}

} // namespace

// Copies the options of a bidding table into the set-up. The result is true when North's choice is
// the user-defined one and text_3 has been parsed; it says nothing about South. take_table_options
// does not use it.
bool net_take_bidding_options(const TableRecord *table)
{
    // The record's order: deal mode, Switcheroo, North's and South's
    // choices, the minimum combined points, the dealer.
    g_setup_deal_mode = table->bidding_options[0];
    g_setup_switcheroo = table->bidding_options[1];
    g_setup_north_constraints = table->bidding_options[2];
    g_setup_south_constraints = table->bidding_options[3];
    // The points come from the table record, so they are forced into 0 to SETUP_MIN_POINTS_MAX: -3
    // becomes 0, and a value above the maximum becomes the maximum.
    const int points = table->bidding_options[4];
    g_setup_min_combined_hcp = points < 0 ? 0 : points > SETUP_MIN_POINTS_MAX ? SETUP_MIN_POINTS_MAX : points;
    g_setup_dealer = table->bidding_options[5];
    const int user_line = setup_user_defined_marker(g_setup_constraint_reads);
    // The user-defined choice takes its constraints from a text: South is seat 1 with text_1,
    // North seat 3 with text_3. All six lines are reset first, so a line the new text does not
    // mention keeps nothing of the old constraints.
    if (g_setup_south_constraints == user_line) {
        for (int line = 0; line < 6; line++)
            setup_reset_constraint_line(1, line);
        setup_parse_seat_constraints(1, table->text_1);
    }
    if (g_setup_north_constraints != user_line)
        return false;
    for (int line = 0; line < 6; line++)
        setup_reset_constraint_line(3, line);
    setup_parse_seat_constraints(3, table->text_3);
    return true;
}

void net_set_up_own_table(TableRecord *table)
{
    // 1-3: the marks of the last table.
    g_lobby_money_shown_cards[0] = 0;
    g_tbl_card_pressed = g_srv_claim_accepted = g_srv_dispatch_hold = 0;
    g_robot_bid_lookup = 0;
    clear_seats();
    movie_clear_results(0, 64);
    // Tests the kind of the last table, so it must come before the kind is changed below.
    if (g_net_table_kind == 100) {
        g_deal_board = 0;
        g_deal_auction_seat = 0;
        g_srv_deal_running = 0;
    }
    if (g_lobby_join_stage != 0)
        lobby_leave_page_on_join(table->host);
    // 4-5: the table's first movie text.
    if (g_net_pending_view == 8) {
        enter_operator_table();
        g_net_table_kind = 98;
        lobby_make_chat_room(table);
        set_movie_text(k_operator_start);
        tbl_request_repaint(1);
        lobby_update_caption();
        chat_fill_recipient_list();
    } else {
        paint_load_custom_pictures();
        set_movie_text(k_own_table_start);
    }
    res_close_result_popup();
    // Kinds 98 and 100 are kept; any other becomes -1. The choices below therefore use
    // g_setup_table_type, the type the user set up.
    if (g_net_table_kind != 100 && g_net_table_kind != 98)
        g_net_table_kind = -1;
    // 6-7: hovers, the movie window and the session's marks.
    clear_lobby_hover();
    app_destroy_window(g_movie_window);
    clear_explanation_marks();
    g_robot_claim_pending = 0;
    g_net_reconnect_state = 0;
    g_trainer_document_mode = 2;
    g_res_boards_scored = 0;
    g_paint_suit_order_set = 0;
    g_tbl_pause_hold = 0;
    g_tbl_movie_window_off = 0;
    clear_hover_tip();
    g_prob_dummy_seat = 0;
    g_res_declarer = 0;
    g_lobby_host_left_notice = 0;
    g_tbl_card_just_played = 0;
    reset_table_state();
    g_net_pending_view = -1;
    g_lobby_table_tab = 0;
    g_lin_deal_started = 1;
    // 8-10: the empty deal, the scores and the buttons.
    res_clear_board_records();
    // Runs after the marks and board records are cleared, so the movie starts on an empty table.
    // The auction seat is cleared after the run, so nothing the run stored in it remains.
    lin_run_movie(-1, LIN_SOURCE_NETWORK);
    g_deal_auction_seat = 0;
    if (g_setup_table_type == LOBBY_TYPE_TEACHING)
        tbl_set_all_hands_visible(-1);
    g_lin_header_count = 0;
    g_rules_ns_total = g_rules_ew_total = 0;
    rules_reset_rubber_score();
    lobby_collect_kibitzers();
    deal_next_hand_log_name();
    forget_card_names();
    // The buttons come last, when the kind, the scores and the kibitzers are settled.
    tbl_update_table_buttons();
    tbl_update_redeal_button();
    if (g_setup_table_type < 98 || g_setup_table_type == 100)
        tbl_update_robot_button();
    tbl_update_back_button();
    chat_play_sound(SOUND_ENTERROOM);
    enable_card_controls();
}

int net_set_up_own_join(TableRecord *table)
{
    const int host = table->host;
    // Both states are read before anything changes: join_place replaces the tournament and the
    // room and needs to know what they were.
    const bool was_flagged = lobby_current_tourney_flagged() != 0;
    const bool was_money = lobby_is_money_room(g_lobby_current_room) != 0;
    // 1-3: the last table's cards, robots and requests.
    forget_card_names();
    if (g_lobby_join_stage != 0)
        lobby_leave_page_on_join(host);
    clear_explanation_marks();
    g_tbl_send_buffer[0] = 0;
    g_srv_match_text_loaded = 0;
    g_setup_deal_set_active = 0;
    g_tbl_card_pressed = 0;
    stop_robot_feed();
    g_lobby_money_shown_cards[0] = 0;
    g_srv_claim_accepted = g_srv_dispatch_hold = g_srv_dispatch_deferred = 0;
    lobby_free_money_list();
    if (!g_trn_tourneyman_hwnd)
        app_destroy_window(g_trn_tourney_dialog_hwnd);
    g_trn_pending_request = 0;
    // From here on last_joined_table() finds nothing, so finish_join_wait gets the host from the
    // local copy.
    g_net_join_host = -1;
    // 4-5: the table's first movie text and the lobby view.
    if (g_net_pending_view == 8 || table->type == LOBBY_TYPE_CHAT_ROOM) {
        enter_operator_table();
        g_net_table_kind = 98;
        chat_play_sound(SOUND_ENTERROOM);
        set_movie_text(k_operator_start);
        tbl_request_repaint(1);
        chat_fill_recipient_list();
    } else {
        finish_join_wait(host);
        paint_load_custom_pictures();
        set_movie_text(k_join_start);
    }
    // 6-8: the seats and the session's marks.
    g_net_pending_view = -1;
    g_lobby_host_left_notice = 0;
    if (!registered_in_tourney())
        app_destroy_window(g_movie_window);
    close_chat_dialog();
    // The seats come from the table record and need no clearing first, as all four are
    // overwritten. The link states start at 0.
    for (int seat = 1; seat <= 4; seat++) {
        g_srv_table_seats[seat] = lobby_table_seat(table, seat);
        g_srv_seat_link_state[seat] = 0;
    }
    paint_clear_suit_orders();
    rules_reset_rubber_score();
    g_tbl_kibitz_seat = 0;
    g_net_reconnect_state = 0;
    g_trainer_document_mode = 2;
    g_robot_claim_pending = 0;
    g_paint_suit_order_set = 0;
    res_close_result_popup();
    g_paint_link_count = -1;
    g_tbl_profile_card_player = -1;
    g_srv_teaching_view_pending = 0;
    g_res_boards_scored = 0;
    clear_claim_undo_redeal();
    g_prob_dummy_seat = 0;
    g_res_declarer = 0;
    // 9-12: the lobby strip, the tournament's join marks and money rooms.
    if (!g_trn_seating_mark && !g_lobby_table_switch)
        g_lobby_table_tab = 0;
    if (g_lobby_table_switch && g_lobby_table_tab > 1)
        lobby_update_scrollbars();
    g_lobby_table_switch = 0;
    if (g_srv_current_tourney)
        trn_clear_join_state(g_srv_current_tourney, registered_in_tourney() || !g_trn_seating_mark);
    g_tbl_pause_hold = 0;
    g_tbl_card_just_played = 0;
    g_lin_deal_started = 0;
    g_lin_header_count = 0;
    clear_hover_tip();
    if (!in_tourney())
        g_tbl_movie_window_off = 0;
    // A tournament of kind 2 keeps its running totals from table to table; elsewhere they start at
    // 0.
    if (trn_tourney_kind(g_srv_current_tourney) != 2)
        g_rules_ns_total = g_rules_ew_total = 0;
    if (g_app_text_buffer_b)
        g_app_text_buffer_b[0] = 0;
    if (lobby_is_money_room(table->room)) {
        g_tbl_movie_window_off = 1;
        // The user's own options are saved before take_table_options overwrites them. The first
        // element doubles as the mark that a copy exists: a nonzero table type there keeps a move
        // from one money table to the next from replacing the user's options with those of the
        // last table.
        if (g_lobby_money_saved_options[0] == 0) {
            const int saved[MONEY_SAVED_OPTIONS] = {g_setup_table_type,      g_setup_allow_kibitzers,
                                                    g_setup_kibitzer_chat,    g_setup_perm_players,
                                                    g_setup_perm_kibitzers, g_tbl_opt_invisible};
            memcpy(g_lobby_money_saved_options, saved, sizeof saved);
        }
    }
    // 13-15: where the lobby keeps the user.
    const int taken = join_place(table, was_flagged, was_money);
    res_clear_board_records();
    clear_lobby_hover();
    // 16-19: the table's options.
    take_table_options(table);
    // 20-22: the empty deal and the buttons.
    g_paint_last_card_mark = 0;
    clear_hover_tip();
    g_lobby_hover_seat = -1;
    g_srv_deal_running = 0;
    // The empty deal is run as a replay, and the earlier value of the flag is put back afterwards,
    // whatever it was.
    const int replay = g_tbl_replaying;
    g_tbl_replaying = 1;
    lin_run_movie(-1, LIN_SOURCE_NETWORK);
    g_tbl_replaying = replay;
    g_deal_auction_seat = 0;
    g_app_bubble_prompt = 1;
    lobby_collect_kibitzers();
    deal_next_hand_log_name();
    forget_card_names();
    if (g_net_table_kind != 5)
        lobby_update_caption();
    tbl_update_table_buttons();
    tbl_update_redeal_button();
    tbl_update_card_style_button();
    tbl_create_auction_window();
    tbl_update_back_button();
    // 23-24.
    if (g_net_broadcast_operator == 1 && g_lobby_table_tab == LOBBY_TAB_TABLES) {
        app_destroy_window(g_lobby_list_scrollbar);
        lobby_update_scrollbars();
    }
    if (g_tbl_main_window)
        KillTimer(g_tbl_main_window, k_timer_leave);
    enable_card_controls();
    // View 8 took the branch that does not call finish_join_wait, so its join wait of kind 3 is
    // ended here.
    if (g_lobby_view == 8)
        net_release_wait(3);
    tbl_request_repaint(1);
    // Nonzero when join_place took over the table list, 0 for a tournament table.
    return taken;
}

void net_end_teaching_table(const TableRecord *table)
{
    // 1-2: editors and robots stop; the others are told.
    end_editors();
    forget_card_names();
    stop_robot_feed();
    lobby_reset_hover();
    paint_free_custom_pictures();
    conv_hide_editor_windows();
    lobby_free_money_list();
    app_destroy_window(g_tbl_explanation_edit);
    // The host ended the table himself, so the message goes to the other users alone. Its text
    // depends on whether the table was in the broadcast room.
    if (table->host != g_net_own_player) {
        net_release_wait(9);
        char text[SRV_BOX_TEXT_SIZE] = "";
        lang_text(table->room == LOBBY_ROOM_BROADCAST ? "AE118" : "AE119", text, sizeof text);
        srv_defer_message_box(g_tbl_main_window, text, "Message", 0);
    }
    // 3-6: the table's dialogs, hands and movie.
    end_table_dialogs(false);
    tbl_set_all_hands_visible(1);
    g_robot_claim_pending = 0;
    g_tbl_profile_card_player = -1;
    g_app_bubble_prompt = 0;
    set_movie_text(k_leave_end);
    g_lin_deal_started = 0;
    g_paint_link_count = -1;
    lin_run_movie(1, LIN_SOURCE_NETWORK);
    reset_table_state();
    g_lobby_table_tab = 0;
    g_tbl_kibitz_seat = 0;
    g_net_own_seat = -1;
    g_tbl_card_just_played = 0;
    // 7-9: the lobby view.
    if (g_net_broadcast_operator == 1) {
        end_broadcast_operation();
    } else {
        g_lobby_view = 1;
    }
    g_lobby_list_top_row = 0;
    if (!in_tourney())
        app_destroy_window(g_movie_window);
    return_home(1);
    // 10.
    tbl_request_repaint(1);
    lobby_update_caption();
    // Cleared after the view, caption and repaint calls, which still run with the old kind.
    g_net_table_kind = -1;
    g_srv_deal_state = 0;
    clear_seats();
    chat_play_sound(SOUND_EXITROOM);
    if (g_tbl_main_window)
        KillTimer(g_tbl_main_window, k_timer_leave);
    chat_fill_recipient_list();
    if (g_lobby_restore_page)
        lobby_restore_saved_page();
}

namespace {

void leave_form()
{
    // 1-4: editors, dialogs, the movie and the table's marks.
    end_editors();
    forget_card_names();
    paint_free_custom_pictures();
    lobby_free_money_list();
    conv_hide_editor_windows();
    clear_explanation_marks();
    if (!g_trn_seating_mark && !g_lobby_table_switch)
        g_lobby_table_tab = 0;
    g_robot_claim_pending = 0;
    stop_robot_feed();
    g_lobby_options_popup_open = 0;
    lobby_reset_hover();
    app_destroy_window(g_tbl_explanation_edit);
    end_dialog(g_lobby_viewlist_dialog);
    end_table_dialogs(true);
    tbl_set_all_hands_visible(1);
    g_tbl_profile_card_player = -1;
    g_app_bubble_prompt = 0;
    set_movie_text(k_leave_end);
    g_lin_deal_started = 0;
    g_paint_link_count = -1;
    lin_run_movie(1, LIN_SOURCE_NETWORK);
    // The prompt is off while the closing movie runs and on again afterwards. Leaving a chat room
    // turns it off once more below.
    g_app_bubble_prompt = 1;
    g_setup_deal_set_active = 0;
    g_srv_teaching_view_pending = 0;
    g_tbl_kibitz_seat = 0;
    g_net_own_seat = -1;
    clear_claim_undo_redeal();
    g_srv_deal_running = 0;
    g_tbl_card_just_played = 0;
    g_srv_claim_accepted = g_srv_dispatch_hold = g_srv_dispatch_deferred = 0;
    // 5: the lobby view, first match wins.
    if (g_net_table_kind == 100) {
        g_lobby_view = 7;
    } else if (in_tourney()) {
        if (!registered_in_tourney())
            app_destroy_window(g_movie_window);
        g_lobby_view = 11;
        g_lobby_selected_entry = -1;
        tbl_update_leave_button();
        tbl_update_table_buttons();
    } else if (g_net_table_kind == 98) {
        leave_chat_room_view();
        g_net_pending_view = -1;
        lobby_update_scrollbars();
    } else if (g_lobby_back_to_club_list) {
        g_lobby_back_to_club_list = 0;
        g_lobby_view = 10;
    } else if (g_net_broadcast_operator == 1) {
        end_broadcast_operation();
        // An operator whose last join was outside the broadcast room is taken further out: one
        // leave command, and a second if view 0 has not been reached.
        const TableRecord *last = last_joined_table();
        if (last && last->room != LOBBY_ROOM_BROADCAST) {
            send_leave_command();
            if (g_lobby_view != 0)
                send_leave_command();
        }
    } else {
        g_lobby_view = 1;
        lobby_count_shown_tables();
    }
    // 6-9: the way back, the list position and the repaint.
    return_home(0);
    // Comes after return_home, because the saved position applies to views 1 and 11 and the view
    // may have changed there.
    restore_list_position(0);
    if (!in_tourney())
        app_destroy_window(g_movie_window);
    g_tbl_full_repaint = 1;
    g_lobby_full_redraw = 1;
    // The mark is up just for the caption update, which this way does not lay out the text again.
    g_lobby_skip_text_relayout = 1;
    lobby_update_caption();
    g_lobby_skip_text_relayout = 0;
    tbl_request_repaint(1);
    lobby_layout_text_scrollbar();
    clear_hover_tip();
    g_lobby_hover_seat = -1;
    g_net_table_kind = -1;
    g_paint_last_card_mark = 0;
    g_srv_deal_state = 0;
    clear_seats();
    // 10-12: buttons, the wait, the sound and the page to go back to.
    tbl_recreate_toolbar();
    tbl_update_card_style_button();
    tbl_update_claim_button();
    tbl_update_table_buttons();
    tbl_update_redeal_button();
    net_release_wait(9);
    chat_play_sound(SOUND_EXITROOM);
    if (g_tbl_main_window)
        KillTimer(g_tbl_main_window, k_timer_leave);
    disable_card_controls();
    reopen_lobby_page();
}

void close_form()
{
    // 1-2: editors, robots and the closing movie text.
    end_editors();
    paint_free_custom_pictures();
    deal_flush_board_log(1);
    conv_hide_editor_windows();
    if (!g_trn_seating_mark && !g_lobby_table_switch)
        g_lobby_table_tab = 0;
    clear_explanation_marks();
    stop_robot_feed();
    app_destroy_window(g_tbl_explanation_edit);
    tbl_set_all_hands_visible(1);
    lobby_reset_hover();
    g_app_bubble_prompt = 0;
    set_movie_text(k_close_end);
    // 3: the lobby view, first match wins.
    if (g_net_table_kind == 100) {
        g_lobby_view = 7;
    } else if (g_net_table_kind == 98) {
        leave_chat_room_view();
    } else if (g_lobby_back_to_club_list) {
        g_lobby_back_to_club_list = 0;
        g_lobby_view = 10;
    } else if (g_net_broadcast_operator == 1) {
        end_broadcast_operation();
    } else {
        g_lobby_view = 1;
        lobby_count_shown_tables();
    }
    // 4-8: the way back, the list position, the repaint and the marks.
    return_home(1);
    app_destroy_window(g_lobby_list_scrollbar);
    g_tbl_kibitz_seat = 0;
    restore_list_position(1);
    app_destroy_window(g_movie_window);
    // Here the closing movie runs after the lobby view has been chosen, while leave_form runs it
    // before. The text was loaded above, but leave_chat_room_view empties it for a chat room.
    lin_run_movie(1, LIN_SOURCE_NETWORK);
    g_tbl_full_repaint = 1;
    g_lobby_full_redraw = 1;
    tbl_request_repaint(1);
    lobby_update_caption();
    g_paint_link_count = -1;
    g_srv_deal_state = 0;
    g_net_own_seat = -1;
    clear_hover_tip();
    g_lobby_hover_seat = -1;
    g_net_table_kind = -1;
    g_lin_deal_started = 0;
    g_paint_last_card_mark = 0;
    g_srv_teaching_view_pending = 0;
    g_net_pending_view = -1;
    g_setup_deal_set_active = 0;
    g_srv_deal_running = 0;
    clear_seat_bubbles();
    clear_claim_undo_redeal();
    // The link states are cleared with the seats here; the other ways out clear the seats alone.
    for (int seat = 1; seat <= 4; seat++)
        g_srv_table_seats[seat] = g_srv_seat_link_state[seat] = 0;
    // 9-10: buttons, the wait, the sound and the page to go back to.
    tbl_recreate_toolbar();
    tbl_update_claim_button();
    tbl_update_table_buttons();
    tbl_update_redeal_button();
    tbl_update_card_style_button();
    net_release_wait(9);
    chat_play_sound(SOUND_EXITROOM);
    disable_card_controls();
    // Last, since it may open a lobby page, which then finds the table's state already cleared.
    reopen_lobby_page();
}

} // namespace

// Any nonzero value takes the close form. The two are separate sequences, so a new reset that both
// need has to be added to each.
void net_clean_up_own_leave(int close)
{
    if (close)
        close_form();
    else
        leave_form();
}
