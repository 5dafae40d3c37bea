// The main window's lobby mouse handlers: fills the hit snapshot from the
// program's state, runs the window-free hover and press searches of
// lobby_hit.cpp, and does what they decide (sounds, repaints, the hover
// pop-up timer 77 and the scroll arrows' repeat timer 22).
#include "lobby/lobby_hit.h"

#include <windows.h>

#include "community/plr_predicates.h"
#include "community/plr_table_services.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/srv_pictures.h"
#include "core/srv_state.h"
#include "core/tbl_popup_overlap.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_list_model.h"
#include "lobby/lobby_page_model.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_views.h"
#include "lobby/lobby_world.h"
#include "paint/kit/paint_marks.h"
#include "settings/cfg_settings.h"
#include "table/rules/tbl_bidbox.h"
#include "tourney/trn_lobby_actions.h"
#include "tourney/trn_services.h"

// Each mouse move or press builds a fresh snapshot of the lobby, hands it to the window-free
// search and then carries out the returned result, so the decision itself touches no window. The
// handlers share the tip item and its group: a positive tip is waiting for timer 77, a negative
// one has had its pop-up shown, and 0 means none. Timer 77 turns a waiting tip into a shown one.
// Timer 22 repeats a click for as long as a tab scroll arrow is held under the pointer.
int g_lobby_hover_tip_group = -1;

namespace {

// The snapshot only points at these three arrays, so they must outlive snapshot(). Every call
// overwrites them, which means an earlier LobbyHitState must not be used once a new one has been
// taken.
LobbyHitPlayer s_user_facts[LOBBY_USER_SLOTS];
LobbyHitRow s_rows[LOBBY_ROW_SLOTS];
LobbyRect s_seat_rects[5];

// Number 0 stands for nobody, so it fails here together with negative numbers and those past the
// end of the player tables. The per-player arrays in this namespace are indexed only after this
// test.
int valid_player(int p) { return p > 0 && p < SRV_PLAYER_COUNT; }

int staff(int player)
{
    return valid_player(player) && g_srv_player_status[player] == 2;
}

// Gathers what the hover and press rules ask about one player. An invalid number, such as that of
// an empty seat, gives all zeros. own_table is null when the user is at no table.
LobbyHitPlayer player_facts(int player, const TableRecord *own_table)
{
    LobbyHitPlayer f{};
    if (!valid_player(player))
        return f;
    f.robot = plr_is_robot(player) ? 1 : 0;
    f.visible = lobby_money_player_visible(player) ? 1 : 0;
    f.may_chat = trn_may_chat_with_player(player) ? 1 : 0;
    const TableRecord *t = g_srv_player_table[player];
    // The null test matters: without it, a user at no table and a player at no table would compare
    // equal and count as sitting together.
    f.at_own_table = own_table && t == own_table;
    if (f.at_own_table && g_net_own_seat >= 1 && g_net_own_seat <= 4) {
        // The partner sits two seats on, wrapping within 1..4: seat 1 gives 2 % 4 + 1 = 3, and
        // seat 4 gives 5 % 4 + 1 = 2.
        const int partner = (g_net_own_seat + 1) % 4 + 1;
        f.partner = lobby_table_seat(own_table, partner) == player;
    }
    f.at_tourney_table = t && t->tourney_id != 0 && trn_user_tourney_table_role(player) == 2;
    return f;
}

int hit_seat(int row, int position, int x, int y)
{
    // Position 0 stands for no seat, so it is answered here and never reaches the geometry test.
    return position == 0 ? 0 : lobby_hit_seat(row, position, x, y);
}

// Collects the globals into one value so that a whole search sees a consistent state. Fields not
// set here keep the zero of the initialiser.
LobbyHitState snapshot()
{
    LobbyHitState s{};
    const int me = g_net_own_player;
    const TableRecord *own = valid_player(me) ? g_srv_player_table[me] : nullptr;
    s.view = g_lobby_view;
    s.page_layout = lobby_page_layout_active();
    s.large_layout = g_tbl_maximized || g_cfg_wide_client || g_cfg_big_deal != 1;
    s.pending_view = g_net_pending_view;
    s.bidding_box_hovered = g_tbl_bidbox_hover != 0;
    s.table_item_active = g_tbl_pressed_call != -1;
    s.chat_line_typing = g_tbl_inline_chat_state > 0;
    s.problem_shown = g_tbl_view_mode == 2;
    s.options_popup_open = g_lobby_options_popup_open;
    s.options_opener_nav = 3 - g_lobby_view;
    s.money_room = lobby_current_room_is_money();
    s.money_access = g_lobby_money_access;
    s.staff = staff(me);
    s.at_table = g_lobby_view == LOBBY_VIEW_TABLE;
    s.table_kind = g_net_table_kind;
    s.partnership_bidding = g_net_table_kind == LOBBY_TYPE_BIDDING;
    // Any seat number outside 1..4 becomes 0, so the rules can treat a nonzero own_seat as proof
    // that the user sits.
    s.own_seat = g_net_own_seat >= 1 && g_net_own_seat <= 4 ? g_net_own_seat : 0;
    s.seated = s.own_seat != 0;
    s.partners_may_talk = 1;
    s.hosts_teaching_table = lobby_am_host_of_teaching_table();
    s.kibitz_chat = g_setup_kibitzer_chat;
    s.hosts_table = lobby_is_table_host(0);
    s.open_tab = g_lobby_table_tab;
    s.pictures_of_cards = g_cfg_pictures_of_cards;
    s.big_deal = g_cfg_big_deal;
    s.kib_first_column = g_lobby_kib_first_column;
    // The answer buttons take presses while another player's claim, undo or
    // redeal waits for the user's answer, and while the user's own request
    // waits (its single button withdraws it).
    const int own_seat = g_net_own_seat;
    s.request_waits = g_net_claim_state == 1 || g_net_undo_state == 1 || g_net_redeal_state == 1 ||
                      (g_net_claim_state == 2 && g_net_claim_seat == own_seat) ||
                      (g_net_undo_state == 2 && g_net_undo_seat == own_seat) ||
                      (g_net_redeal_state == 2 && g_net_redeal_seat == own_seat);
    // These entries are indexed by screen slot, not by seat number; slot_to_seat translates
    // between the two. Entry 0 stays unused, so slot numbers serve directly as indices.
    for (int slot = 1; slot <= 4; slot++) {
        const RECT &r = g_paint_name_rects_drawn[slot];
        s_seat_rects[slot] = LobbyRect{r.left, r.top, r.right, r.bottom};
        LobbyHitSeat &seat = s.table_seats[slot];
        seat.seat = g_lobby_world.slot_to_seat(slot);
        // A seat number outside 1..4 is read from entry 0 instead of being used as an index.
        seat.player = g_srv_table_seats[seat.seat >= 1 && seat.seat <= 4 ? seat.seat : 0];
        seat.facts = player_facts(seat.player, own);
    }
    s.seat_rects = s_seat_rects;
    // A top of -1 marks a bubble that is not shown; invalidate() relies on the same mark.
    for (int b = 0; b < LOBBY_BUBBLE_SLOTS; b++)
        s.bubble_hidden[b] = g_lobby_bubble_rects[b].top == -1;
    s.tourney_current = g_srv_current_tourney != nullptr;
    // Without a table of his own the user keeps role 0.
    if (own)
        s.tourney_role = trn_user_tourney_table_role(me);
    s.tourney_director = trn_tourney_director_rights(g_srv_current_tourney);
    s.tourney_flagged = lobby_current_tourney_flagged();
    s.tourney_run_state = trn_tourney_run_state(g_srv_current_tourney);
    // Run states 1 to 3 all count as started, so a tournament that is finishing still does.
    s.tourney_started = s.tourney_run_state > 0;
    s.tourney_flag_digit = trn_tourney_flag_digit(g_srv_current_tourney) != '\0';
    s.tourney_registered = trn_tourney_user_state(g_srv_current_tourney) == 2;
    s.host_rights = g_trn_host_rights;
    s.tourney_mode = g_lobby_tourney_list_mode != LOBBY_TOURNEY_LIST_TEAM_MATCHES;
    s.find_game_on = 1;
    s.btt_offered = trn_btt_display_offered() && !trn_btt_display_is_on();
    // The count arrays have entries only for page views. The table view is negative and would
    // index before their start, so it keeps a count of 0.
    if (s.view >= 0 && s.view < LOBBY_PAGE_VIEWS)
        s.nav_count = s.page_layout ? g_lobby_nav_count_page[s.view]
                                    : g_lobby_nav_count_classic[s.view];
    for (int i = 0; i < 2; i++) {
        const int slot = srv_picture_slot(i == 0 ? 0 : 81);
        if (slot >= 0 && slot < SRV_PICTURE_SLOTS) {
            s.picture_link[i] = g_srv_picture_files[slot][0] != '\0';
            s.picture_tip[i] = g_srv_picture_texts[slot][0] != '\0';
        }
    }
    // g_lobby_cell_index is the last painted index, not a count: 5 means six entries, and -1 means
    // none. Entries past the count keep facts from earlier snapshots and must not be read.
    const int users = g_lobby_cell_index + 1;
    for (int i = 0; i < users && i < LOBBY_USER_SLOTS; i++)
        s_user_facts[i] = player_facts(g_lobby_user_entries[i], own);
    s.user_facts = s_user_facts;
    const int rows = g_lobby_row_count < LOBBY_ROW_SLOTS ? g_lobby_row_count : LOBBY_ROW_SLOTS;
    LobbyListState list{};
    list.view = s.view;
    for (int i = 0; i < rows; i++) {
        LobbyHitRow &r = s_rows[i];
        // The array is reused, so each row is cleared first. A row without a table then stays at
        // present 0 instead of showing the table that was there before.
        r = LobbyHitRow{};
        const TableRecord *t = g_lobby_row_tables[i];
        if (!t)
            continue;
        r.present = 1;
        r.host = t->host;
        r.host_facts = player_facts(t->host, own);
        // Two flags come from one setting: 0 bars kibitzers, 2 lets them watch and chat, and any
        // other value lets them watch only.
        r.kibitzers_allowed = t->kibitzing != 0;
        r.kibitzers_chat = t->kibitzing == 2;
        r.money = lobby_is_money_room(t->room);
        r.own_table = t == own;
        const int mine = lobby_my_reserved_seat(t);
        for (int p = 1; p <= 4; p++) {
            LobbyHitSeat &seat = r.seats[p];
            // The index p is the position within the row, and lobby_column_seat turns it into the
            // seat number. The lookups below need that seat number, while the hit test works with
            // the position.
            seat.seat = lobby_column_seat(list, p);
            seat.player = lobby_table_seat(t, seat.seat);
            seat.reserved = lobby_table_reserved(t, seat.seat)[0] != '\0';
            seat.reserved_for_me = mine == seat.seat;
            seat.facts = player_facts(seat.player, own);
        }
        // Set for a reservation at any seat of this table; reserved_for_me on the seats tells
        // which one it is.
        r.my_reserved_elsewhere = mine != 0;
    }
    s.rows = s_rows;
    s.hit_seat = hit_seat;
    return s;
}

// Returns the delay in milliseconds, or -1 for a group without a pop-up, which the mouse handler
// takes as nothing to start.
int delay_of(const LobbyHitState &s, LobbyHitDelay d)
{
    switch (d) {
    case LOBBY_DELAY_SEAT: return g_cfg_seat_profile_delay;
    case LOBBY_DELAY_BUTTON: return g_cfg_button_profile_delay;
    case LOBBY_DELAY_LOBBY: return g_cfg_lobby_profile_delay;
    case LOBBY_DELAY_KIBITZER: return g_cfg_kibitzer_profile_delay;
    case LOBBY_DELAY_ROW:
        // At a table the open tab decides which kind of list the rows belong to; elsewhere the
        // view does. Rows matching neither this test nor the next use the delay for other lists.
        if (s.view == LOBBY_VIEW_TOURNEY_LIST || (s.at_table && s.open_tab == LOBBY_TAB_TOURNEYS))
            return g_cfg_tourney_profile_delay;
        if (s.view == LOBBY_VIEW_ROOM_TABLES || s.view == LOBBY_VIEW_BIDDING_TABLES ||
            s.view == LOBBY_VIEW_TOURNEY_PAGE || (s.at_table && s.open_tab == LOBBY_TAB_TABLES))
            return g_cfg_bridge_club_profile_delay;
        return g_cfg_other_list_profile_delay;
    default: return -1;
    }
}

void invalidate(const LobbyRect *r)
{
    // Null comes from group_rect for an item of -1, as when the pointer enters from or leaves to
    // empty space. A top of -1 marks a rectangle that is not painted.
    if (!r || !g_tbl_main_window || r->top == -1)
        return;
    RECT rc{r->left, r->top, r->right, r->bottom};
    InvalidateRect(g_tbl_main_window, &rc, FALSE);
}

const LobbyRect *group_rect(int group, int item)
{
    const LobbyHitGroupInfo &g = lobby_hit_groups()[group];
    if (item < 0 || item >= g.capacity)
        return nullptr;
    if (g.rects)
        return &g.rects[item];
    // Groups with neither an array nor a pair yield null here, and invalidate() then skips them.
    return item < 2 ? g.pair[item] : nullptr;
}

void hide_popups()
{
    if (g_tbl_tooltip_window)
        ShowWindow(g_tbl_tooltip_window, SW_HIDE);
    if (g_tbl_profile_window)
        ShowWindow(g_tbl_profile_window, SW_HIDE);
}

bool lobby_mouse_taken()
{
    return g_net_online == 1 && !g_trn_btt_display_on;
}

} // namespace

int lobby_on_mouse_move(int x, int y)
{
    if (!lobby_mouse_taken())
        return 0;
    const LobbyHitState s = snapshot();
    const LobbyHoverResult r = lobby_hit_hover(s, x, y);
    // Moving within the same item ends here, so the sound, the pop-up and the repaint follow only
    // a change of item.
    if (r.changed_group < 0)
        return 0;
    if (r.sound)
        chat_play_sound(SOUND_MOUSEOVER);
    hide_popups();
    if (r.entered) {
        const int ms = delay_of(s, r.delay);
        if (ms >= 0) {
            int tip = g_lobby_hover_tip_item;
            // A positive result is the wait before the pop-up, 0 shows it at once, and -1 means
            // this item's pop-up is already shown. The tip is stored in each case, so timer 77
            // later finds the item it was started for.
            const int start = lobby_hit_popup_delay(ms, r.new_item, g_lobby_hover_tip_item, &tip);
            g_lobby_hover_tip_item = tip;
            g_lobby_hover_tip_group = r.changed_group;
            if (start > 0 && g_tbl_main_window)
                SetTimer(g_tbl_main_window, LOBBY_HOVER_TIMER, (UINT)start, nullptr);
            else if (start == 0)
                lobby_show_hover_popup(r.changed_group, r.new_item);
        }
    } else {
        // The pointer left the item without entering another, so a pending pop-up must be
        // cancelled and its tip forgotten.
        if (g_tbl_main_window)
            KillTimer(g_tbl_main_window, LOBBY_HOVER_TIMER);
        g_lobby_hover_tip_item = 0;
        g_lobby_hover_tip_group = -1;
    }
    if (r.repaint_lobby) {
        tbl_request_repaint(0);
    } else {
        // Both rectangles are needed: the old item loses its highlight and the new one gains it.
        invalidate(group_rect(r.changed_group, r.old_item));
        invalidate(group_rect(r.changed_group, r.new_item));
    }
    return 1;
}

int lobby_on_button_down(int x, int y)
{
    if (!lobby_mouse_taken())
        return 0;
    const LobbyHitState s = snapshot();
    const LobbyPressResult r = lobby_hit_press(s, x, y);
    // This press is used up by ending the inline chat line. It returns 0, and no lobby item is
    // taken.
    if (r.cancel_chat_line) {
        g_tbl_inline_chat_state = 0;
        tbl_request_repaint(0);
        return 0;
    }
    // Closing the pop-up does not end the press; an item found by the same search is still handled
    // below.
    if (r.close_options) {
        g_lobby_options_popup_open = 0;
        tbl_request_repaint(0);
    }
    if (r.group < 0)
        return 0;
    if (r.sound)
        chat_play_sound(SOUND_BUTTON);
    // The first repeat waits 500 ms; lobby_on_repeat_timer then restarts the same timer at 50 ms,
    // so a short press scrolls once.
    if (r.start_repeat && g_tbl_main_window)
        SetTimer(g_tbl_main_window, LOBBY_REPEAT_TIMER, 500, nullptr);
    if (r.popup_now) {
        g_lobby_hover_tip_group = r.group;
        // A row records the hovered seat's player if there is one, otherwise its index plus one.
        // Row 0 thus becomes 1, since lobby_on_hover_timer shows only tips above zero.
        g_lobby_hover_tip_item = r.group == LOBBY_HIT_ROWS && g_lobby_hover_seat_player > 0
                                     ? g_lobby_hover_seat_player
                                     : r.item + (r.group == LOBBY_HIT_ROWS ? 1 : 0);
        lobby_on_hover_timer();
    }
    tbl_request_repaint(0);
    return 1;
}

void lobby_reset_hover()
{
    g_lobby_user_page_pressed = -1;
    g_lobby_kib_in_grid = -1;
    g_lobby_kib_cell_hover = g_lobby_kib_cell_pressed = -1;
    g_lobby_kib_arrow_hover = g_lobby_kib_arrow_pressed = -1;
    g_tbl_card_pressed = 0;
}

void lobby_on_hover_timer()
{
    // A Windows timer fires repeatedly until killed, and this one is meant to fire once for each
    // item.
    if (g_tbl_main_window)
        KillTimer(g_tbl_main_window, LOBBY_HOVER_TIMER);
    if (g_lobby_hover_tip_pending) {
        g_lobby_hover_tip_pending = 0;
        tbl_request_repaint(0);
    }
    if (g_lobby_hover_tip_item > 0) {
        // The sign is flipped before the pop-up is shown: a waiting 7 becomes -7 and the pop-up
        // gets 7. A further call then finds no positive tip and shows nothing twice.
        g_lobby_hover_tip_item = -g_lobby_hover_tip_item;
        lobby_show_hover_popup(g_lobby_hover_tip_group, -g_lobby_hover_tip_item);
    }
}

void lobby_on_repeat_timer()
{
    if (!g_tbl_main_window || g_net_online != 1)
        return;
    const int pressed = g_lobby_tab_pressed;
    // Only tab items 0 and 1, the scroll arrows, repeat. Returning here leaves the timer running,
    // so scrolling resumes when the pointer comes back to the held arrow.
    if (pressed < 0 || pressed > 1 || g_lobby_tab_hover != pressed)
        return;
    // The position is read afresh because a timer message brings no client coordinates, and the
    // cursor is reported in screen coordinates.
    POINT p{};
    GetCursorPos(&p);
    ScreenToClient(g_tbl_main_window, &p);
    if (!lobby_rect_contains(g_lobby_tab_items[pressed], p.x, p.y))
        return;
    // Saved before lobby_on_click, which clears it; without the restored value the next tick would
    // stop at the test above.
    const int hover = g_lobby_tab_hover;
    lobby_on_click(p.x, p.y);
    // The click clears the indices; the held arrow keeps repeating.
    g_lobby_tab_pressed = pressed;
    g_lobby_tab_hover = hover;
    app_empty_window_hook(g_tbl_main_window);
    tbl_request_repaint(1);
    SetTimer(g_tbl_main_window, LOBBY_REPEAT_TIMER, 50, nullptr);
}
