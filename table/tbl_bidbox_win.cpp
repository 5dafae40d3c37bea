// The bidding box on the table window: the press arms a cell, moves track
// it, the release forms the call and, once whole, commits it: the call is
// entered by the auction step and, while a server deal runs, sent as
// MSG_CALL with its explanation. The cell rules are in tbl_bidbox.cpp.
#include "table/tbl_bidbox_win.h"

#include <windows.h>

#include <cstring>

#include "bidding/conv_editor_meanings.h"
#include "bidding/robot_services.h"
#include "community/plr_table_services.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_link.h"
#include "core/net_table_messages.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_money.h"
#include "lobby/lobby_predicates.h"
#include "lobby/lobby_services.h"
#include "movie/lin_deal_state.h"
#include "settings/cfg_settings.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_services.h"
#include "tourney/match_send.h"
#include "trainer/lesson_state.h"
#include "trainer/trainer_services.h"

namespace {

bool at_table()
{
    return g_net_online == 1 && g_lobby_view == -4;
}

// Another hot item of the window is hovered or pressed: the box's cells
// then take nothing.
bool other_item_active()
{
    return g_tbl_pressed_call != -1 || g_lobby_options_popup_open;
}

int partner_is_robot(int seat)
{
    return seat >= 1 && seat <= 4 && plr_seat_is_robot(tbl_partner_seat(seat));
}

// The possible call under the pointer, as the meanings index it: Pass,
// Double or Redouble, or a strain at the level clicked; false for none.
// A move lights the cell under the pointer (pressed), a press arms it.
bool hovered_call(int *level, int *strain)
{
    for (int cell : {g_tbl_bidbox_pressed, g_tbl_bidbox_hover}) {
        if (cell == 1 || cell == 2) {
            *level = 0;
            *strain = cell == 1 ? 1 : tbl_can_redouble() ? 3 : 2;
            return true;
        }
        if (g_tbl_bidbox_click_level > 0 && cell >= 20 && cell <= 24) {
            *level = g_tbl_bidbox_click_level;
            *strain = cell - 20;
            return true;
        }
    }
    return false;
}

} // namespace

int tbl_bidding_box_hover(HWND window, int x, int y)
{
    if (g_lesson_answer_locked[0] == 1)
        return 0;   // the lesson has its answer: no call is formed any more
    const int tracking = g_tbl_bidbox_from_move;
    const int old_pressed = g_tbl_bidbox_pressed, old_armed = g_tbl_bidbox_hover;
    int absorbed = 0;
    if (other_item_active()) {
        if (!tracking)
            g_tbl_bidbox_hover = 0;
        g_tbl_bidbox_pressed = 0;
    } else {
        absorbed = tbl_bidbox_track(x, y, tracking, g_tbl_button_down);
        if (!absorbed && g_tbl_bidbox_pressed != 0) {
            if (!tracking)
                chat_play_sound(SOUND_BUTTON);
            else if (g_tbl_bidbox_pressed != old_pressed)
                chat_play_sound(SOUND_MOUSEOVER);
        }
    }
    // A call the box has no meaning for is asked of the side's editor.
    int level = 0, strain = 0;
    if (g_cfg_auto_explain_future && at_table() && hovered_call(&level, &strain))
        conv_request_possible_call_meaning(level, strain);
    if (old_pressed != g_tbl_bidbox_pressed || old_armed != g_tbl_bidbox_hover) {
        if (old_pressed != 0 && g_tbl_bidbox_hover == 0)
            app_empty_hook();
        if (window) {
            InvalidateRect(window, nullptr, FALSE);
            UpdateWindow(window);
        }
        if (at_table())
            tbl_request_repaint(0);
    }
    return absorbed;
}

// The explanation edit goes right of the Alert cell and ends 10 pixels
// short of seven cells from the Alert cell's left edge.
static RECT edit_place()
{
    const TblRect &a = g_tbl_bidbox_alert_rect;
    int width = 7 * g_tbl_bidbox_cell_width - 20 - (a.right - a.left);
    return RECT{a.right + 10, a.top + 5, a.right + 10 + width, a.bottom - 5};
}

static bool explanation_edit_wanted()
{
    if (!at_table() || g_net_table_kind == 5)
        return false;
    if (lobby_current_room_is_money() || lobby_current_tourney_flagged())
        return false;
    if (g_tbl_explanation_edit || g_srv_deal_state <= 0)
        return false;
    if (g_net_table_kind == 100 && g_prob_seat_on_turn % 2 != 1)
        return false;
    // With a robot partner the robot's meaning goes with the call instead.
    return g_net_own_seat < 1 || !partner_is_robot(g_net_own_seat);
}

// Cell units: "NT" in the call font, and the first table text size x 1.2.
static void measure_cells(HWND main)
{
    int width = 0;
    if (main) {
        HDC dc = GetDC(main);
        if (dc) {
            HGDIOBJ old = g_tbl_font_call ? SelectObject(dc, g_tbl_font_call) : nullptr;
            SIZE size = {};
            if (GetTextExtentPoint32A(dc, "NT", 2, &size))
                width = size.cx;
            if (old)
                SelectObject(dc, old);
            ReleaseDC(main, dc);
        }
    }
    g_tbl_bidbox_cell_width = width + 1;
    g_tbl_bidbox_cell_height = (int)(TBL_TEXT_SIZE_1 * 1.2);
}

void tbl_request_bid_meaning_lookup()
{
    int level = g_tbl_last_bid_level, strain = g_tbl_last_bid_strain - 1;
    if (level < 1 || strain < 0) {
        level++;
        strain = 4;   // clubs of the next level; 1 club with no bid yet
    }
    if (level >= 8) {
        level = 0;
        if (g_deal_phase != 2)
            strain = 1;
        else if (tbl_can_double())
            strain = 2;
        else if (tbl_can_redouble())
            strain = 3;
        else
            return;   // nothing left to look up
    }
    g_robot_lookup_level = level;
    g_robot_lookup_strain = strain;
    g_robot_bid_lookup = 1;
    if (g_tbl_main_window)
        PostMessageA(g_tbl_main_window, WM_COMMAND, 1156, 0);
}

void tbl_open_bidding_box()
{
    if (g_deal_auction_round > 20)
        return;
    const int turn = g_prob_seat_on_turn;
    if (at_table() && g_deal_set_deal_pending)
        return;   // the server's deal is still to come
    if (at_table() && g_net_table_kind != 100 && tbl_count_cards_held(turn) != 13)
        return;   // the hand on turn is not all there yet
    HWND main = g_tbl_main_window;
    tbl_reset_bidding_box();
    measure_cells(main);
    if (!g_robot_bid_lookup) {
        conv_free_extra_explanations();
        conv_meanings_box_opened();
        if (at_table() && turn == g_net_own_seat && g_deal_phase < 3 && g_net_own_seat >= 1 &&
            partner_is_robot(g_net_own_seat) && !lobby_is_table_host(0))
            tbl_request_bid_meaning_lookup();
    }
    if (at_table())
        g_lesson_answer_locked[0] = 0;
    if (main && explanation_edit_wanted()) {
        // Painted first, so the edit is placed beside the cells just laid out.
        tbl_request_repaint(1);
        RECT r = edit_place();
        g_tbl_explanation_edit = CreateWindowExA(
            0, "edit", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER | ES_AUTOHSCROLL,
            r.left, r.top, r.right - r.left, r.bottom - r.top, main, nullptr,
            GetModuleHandleA(nullptr), nullptr);
        if (g_tbl_explanation_edit) {   // else the box works without an edit
            SendMessageA(g_tbl_explanation_edit, EM_LIMITTEXT, 40, 0);
            if (g_tbl_font_text)
                SendMessageA(g_tbl_explanation_edit, WM_SETFONT, (WPARAM)g_tbl_font_text, 0);
            g_tbl_edit_painted = 0;
            InvalidateRect(g_tbl_explanation_edit, nullptr, TRUE);
            UpdateWindow(g_tbl_explanation_edit);
        }
    }
    // The hover highlight follows the pointer at once.
    POINT pt;
    if (main && GetCursorPos(&pt) && ScreenToClient(main, &pt))
        tbl_on_mouse_move(main, pt.x, pt.y, 0);
}

// Width of the catalogue word in the call font, times 1.2 (truncated).
static int word_width(HDC dc, const char *key)
{
    char word[19] = "";
    lang_text(key, word, sizeof word);
    SIZE size = {};
    GetTextExtentPoint32A(dc, word, (int)strlen(word), &size);
    return (int)(size.cx * 1.2);
}

void tbl_bidbox_words(TblBidboxWords &words)
{
    words.big_deal = g_cfg_big_deal == 1;
    words.pass_shown = !(at_table() && g_net_table_kind == 6);
    words.alert_shown = at_table() && g_net_table_kind != 6 && !lobby_current_room_is_money() &&
                        !lobby_current_tourney_flagged();
    HWND main = g_tbl_main_window;
    HDC dc = main ? GetDC(main) : nullptr;
    if (!dc)
        return;
    HGDIOBJ old = g_tbl_font_call ? SelectObject(dc, g_tbl_font_call) : nullptr;
    words.pass_width = word_width(dc, "A0015");
    words.double_width = word_width(dc, tbl_can_double() ? "A0016" : "A0017");
    words.alert_width = word_width(dc, "A0018");
    if (old)
        SelectObject(dc, old);
    ReleaseDC(main, dc);
}

// The box stands above the bottom of the visible table: with BIG_DEAL, two
// thirds across and 5 pixels up from the table's bottom (the board's bottom
// while the movie-text pane is on); without it, against the right edge on
// the board's bottom.
void tbl_place_bidding_box(int width, int table_bottom)
{
    const int w = g_tbl_bidbox_cell_width, h = g_tbl_bidbox_cell_height;
    const bool big = g_cfg_big_deal == 1;
    const int base = big && !g_tbl_text_pane_on ? table_bottom : g_tbl_board_bottom;
    int x0 = 2 * width / 3, y0 = base - 5 - 3 * h;
    if (!big) {
        x0 = width + 6 - 7 * w;
        y0 = base + 1 - 3 * h;
    }
    if (g_lobby_view == -4)
        y0 += 2;
    TblBidboxWords words;
    tbl_bidbox_words(words);
    tbl_layout_bidding_box(x0, y0, w, h, words);
}

void tbl_place_explanation_edit()
{
    if (!g_tbl_explanation_edit)
        return;
    RECT r = edit_place();
    MoveWindow(g_tbl_explanation_edit, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

void tbl_commit_call(HWND window, int x, int y)
{
    g_tbl_user_entry_pending = 1;
    if ((g_net_own_seat >= 1 && g_prob_seat_on_turn == g_net_own_seat) ||
        (lobby_am_host_of_teaching_table() && g_net_own_seat == g_prob_seat_on_turn))
        g_tbl_user_acted = 1;
    int level = g_tbl_bidbox_click_level, strain = g_tbl_bidbox_click_strain;
    // An insufficient bid is reported, bounded into its 5,000-byte buffer
    // whatever the length of the movie text, and entered all the same.
    if (g_net_online == 1 && g_lobby_view == -4 && level > 0) {
        int rank = tbl_bid_rank(level, strain);
        int last = tbl_bid_rank(g_tbl_last_bid_level, g_tbl_last_bid_strain);
        if (rank < last) {
            static char report[TBL_REPORT_SIZE];
            tbl_format_insufficient_bid(report, sizeof report, rank, last, g_tbl_last_bid_level,
                                        g_lin_movie_text);
            plr_send_report_text(report);
        }
    }
    // With a robot partner and nothing typed, the robot's plain-text
    // meaning of the call goes with it (cut to what the explanation holds).
    const std::string meaning = conv_extra_explanation(level, strain);
    if (meaning.size() > 1 && meaning[0] == 1 && g_net_own_seat >= 1 && partner_is_robot(g_net_own_seat) &&
        !lobby_is_table_host(0) && g_net_call_explanation[0] == 0)
        util_copy_text(g_net_call_explanation, sizeof g_net_call_explanation, meaning.c_str() + 1);
    const int seat_on_turn = g_prob_seat_on_turn;
    // The typed explanation is taken before the call is entered, so the
    // call keeps in the grid the text that goes to the server with it.
    if (g_tbl_explanation_edit) {
        GetWindowTextA(g_tbl_explanation_edit, g_net_call_explanation, sizeof g_net_call_explanation);
        tbl_clean_explanation(g_net_call_explanation);
        DestroyWindow(g_tbl_explanation_edit);
        g_tbl_explanation_edit = nullptr;
    }
    tbl_play_next_event();
    g_tbl_bidbox_click_level = g_tbl_bidbox_click_strain = -1;
    if (g_srv_deal_state == 4333)
        match_send_call_or_card(1, level, strain, 0);
    g_tbl_call_alert = 0;
    const bool seated_table = at_table();
    if (seated_table && g_deal_phase == 3 && g_srv_deal_state == 4333 && g_deal_contract_tricks < 7 &&
        g_net_table_kind != 100) {
        // Passed out: the end-of-board pause may run out when the next deal
        // comes, and the server hears that the hand is done.
        g_tbl_passed_out = 1;
        if (g_net_table_kind == 7 || g_net_table_kind == 8)
            net_send_board_result();
        if (g_net_table_kind != 4)
            net_send_table_command(2);
    }
    robot_append_call(level, strain, seat_on_turn);
    if (seated_table && g_deal_phase == 3)
        g_prob_seat_on_turn = 0;
    // The call comes back from the server as the table's deal text and is
    // not fed to the robot again: one more call to skip, after the robot's
    // own calls whose echoes may still be on their way.
    g_robot_skip_count++;
    if (window)
        InvalidateRect(window, nullptr, FALSE);
    tbl_on_mouse_move(window, x, y, 0);
}
