// Card slides drawn straight onto the table window. Each frame puts back
// the table under the card's previous place (kept in a card-sized
// save-under bitmap), draws the card at its new place in the table's
// off-screen picture and copies the small area around both to the screen.
// The decisions and the geometry are window-free (tbl_card_anim_rules.h).
#include "table/tbl_card_anim.h"

#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/dbg_log.h"
#include "core/lobby_state.h"
#include "core/paint_dc.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_cards.h"
#include "paint/kit/paint_fonts.h"
#include "paint/kit/paint_marks.h"
#include "settings/cfg_settings.h"
#include "table/tbl_card_anim_rules.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_services.h"
#include "table/tbl_stepping.h"
#include "table/tbl_timer_rules.h"
#include "table/tbl_trick_caption.h"
#include "table/tbl_world.h"
#include "tourney/trn_services.h"
#include "trainer/lesson_state.h"
#include "trainer/trainer_services.h"

int g_tbl_anim_card_play;
int g_tbl_anim_prepaint;

void (*g_tbl_board_played)();

namespace {

// The horizontal step of the last slide: a sweep's target is kept this far
// inside the client area's right edge.
double g_last_step_x;

int update_now()
{
    return g_cfg_animate_cards == 1 ? 1 : 0;
}

void clear_card_in_flight()
{
    g_tbl_anim_suit = g_tbl_anim_rank = 0;
    g_tbl_anim_busy = 0;
}

bool rect_empty(const RECT &r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

void invalidate_and_update(HWND window, int x, int y, int w, int h)
{
    RECT r = {x, y, x + w, y + h};
    InvalidateRect(window, &r, FALSE);
    UpdateWindow(window);
}

// The start of a card leaving a hand that is not face up: the middle of
// the hand's row.
void hand_middle(int slot, int w, int *x, int *y)
{
    *x = tbl_hand_pos(slot, 0, 0) + (tbl_hand_pos(slot, 2, 13) - w) / 2;
    *y = tbl_hand_pos(slot, 1, 0);
}

TblSlideLimitFacts limit_facts(HWND window, int kind)
{
    RECT client = {};
    GetClientRect(window, &client);
    TblSlideLimitFacts f;
    f.text_pane_on = g_tbl_text_pane_on;
    f.big_deal = g_cfg_big_deal;
    f.wide = g_cfg_wide_client;
    f.online = g_net_online;
    f.maximized = g_tbl_maximized;
    f.client_height = client.bottom;
    f.toolbar_height = g_tbl_toolbar_height;
    f.board_height = tbl_board_height();
    f.board_bottom = g_tbl_board_bottom;
    f.trick_kind = tbl_slide_is_trick_kind(kind);
    f.deal_list_open = g_prob_deal_list_open;
    f.document_mode = g_trainer_document_mode;
    f.contract_tricks = g_deal_contract_tricks;
    f.card_height = g_deal_card_height;
    f.card_step = g_deal_card_step;
    f.big_cards = g_cfg_big_cards_active;
    return f;
}

// Draws the picture of the slide's kind at (x, y).
void draw_slide_picture(HDC dc, int kind, int suit, int rank, int x, int y, int w, int h)
{
    HBITMAP mask = nullptr;
    if (kind == 3 || kind == 6) {
        if (g_paint_back_picture) {
            paint_card(dc, g_paint_back_picture, g_paint_back_mask, x, y, w, h, 0, 0, 1);
        } else {
            HBITMAP backs = paint_deck_picture(PAINT_DECK_PLAIN, 0, &mask);
            paint_card(dc, backs, mask, x, y, w, h, paint_card_x(0, 2), paint_card_y(0, 2), 1);
        }
    } else if (kind == 4 || kind == 8) {
        if (g_paint_back_picture && g_paint_decks[2]) {
            paint_card(dc, g_paint_decks[2], g_paint_lying_back_mask, x, y, w, h, 0, 0, 1);
        } else {
            HBITMAP backs = paint_deck_picture(PAINT_DECK_PLAIN, 0, &mask);
            paint_card(dc, backs, mask, x, y, w, h, paint_card_x(0, 3), paint_card_y(0, 3), 1);
        }
    } else {
        HBITMAP deck = paint_deck_picture(PAINT_DECK_PLAIN, g_cfg_deck == 0 ? 0 : 1, &mask);
        paint_card(dc, deck, mask, x, y, w, h, paint_card_x(suit, rank), paint_card_y(suit, rank), 1);
    }
}

// The frames from (sx, sy) to (tx, ty). Returns 1 when a key press or a
// left click waiting in the queue cut the slide short; the message stays
// queued for its window.
int run_frames(HWND window, int kind, int sx, int sy, int tx, int ty, int w, int h, int limit)
{
    HDC screen = GetDC(window);
    if (!screen)
        return 0;
    HPALETTE old_palette = nullptr;
    if (g_paint_deck_palette) {
        old_palette = SelectPalette(screen, g_paint_deck_palette, FALSE);
        RealizePalette(screen);
    }
    int cut = 0;
    {
        PaintMemoryDc back(screen, g_tbl_offscreen_bitmap);
        SetBkMode(back.get(), TRANSPARENT);
        HBITMAP save_bitmap = CreateCompatibleBitmap(screen, w, h);
        {
            PaintMemoryDc save(screen, save_bitmap);
            const double s = tbl_slide_step_length(kind);
            const int margin = (int)s;
            TblSlideMotion m = tbl_slide_begin(sx, sy, tx, ty, s);
            g_last_step_x = m.step_x;
            int x = sx, y = sy, last = 0;
            for (int frame = 0; !last; frame++) {
                const int px = x, py = y;
                if (frame > 0)
                    BitBlt(back.get(), px, py, w, h, save.get(), 0, 0, SRCCOPY);
                last = tbl_slide_advance(m, &x, &y);
                g_tbl_anim_x = x;
                g_tbl_anim_y = y;
                BitBlt(save.get(), 0, 0, w, h, back.get(), x, y, SRCCOPY);
                draw_slide_picture(back.get(), kind, g_tbl_anim_suit, g_tbl_anim_rank, x, y, w, h);
                // One copy erases the card at its previous place and shows
                // it at the new one; nothing below the limit is drawn over.
                int copy_h = h + 2 * margin;
                if (copy_h > limit - (y - margin))
                    copy_h = limit - (y - margin);
                if (copy_h > 0)
                    BitBlt(screen, x - margin, y - margin, w + 2 * margin, copy_h, back.get(),
                           x - margin, y - margin, SRCCOPY);
                int pause = g_cfg_animate_speed;
                if (pause < 0)
                    pause = 0;
                if (pause > 25)
                    pause = 25;
                Sleep((DWORD)pause);
                MSG msg;
                if (PeekMessageA(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) ||
                    PeekMessageA(&msg, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE)) {
                    // The table comes back under the card: the repaint that
                    // follows draws the card where the deal puts it.
                    BitBlt(back.get(), x, y, w, h, save.get(), 0, 0, SRCCOPY);
                    cut = 1;
                    break;
                }
            }
        }
        if (save_bitmap)
            DeleteObject(save_bitmap);
    }
    if (old_palette)
        SelectPalette(screen, old_palette, FALSE);
    ReleaseDC(window, screen);
    return cut;
}

TblSlideFacts slide_facts(int kind)
{
    TblSlideFacts f;
    f.kind = kind;
    f.problem_layout = g_lobby_problem_layout;
    f.animate_cards = g_cfg_animate_cards;
    f.rewinding = g_tbl_rewinding;
    f.update_suppressed = g_tbl_update_suppressed;
    f.replay_mode = g_tbl_replay_mode;
    f.pictures = g_cfg_pictures_of_cards;
    f.preloading = g_movie_preloading;
    f.anim_suit = g_tbl_anim_suit;
    f.anim_rank = g_tbl_anim_rank;
    f.busy = g_tbl_anim_busy;
    f.online = g_net_online;
    f.lobby_view = g_lobby_view;
    f.table_not_own = g_srv_table_not_own;
    return f;
}

void host_card_slide(int which)
{
    tbl_animate_played_card(which);
}

void host_trick_slide(int kind)
{
    tbl_animate_trick_gather(kind);
}

// An online deal shown at the user's table.
bool online_deal_shown()
{
    return g_net_online == 1 && g_srv_deal_state == 4333 && g_lobby_view == -4;
}

void host_trick_complete()
{
    tbl_format_trick_caption();
    DBG_WRITE(0, "PLAY", "Trick caption: %s", g_tbl_trick_caption);
    // A replay of the table's record is scored by the record's own step.
    if (g_prob_trick_number == 13 && online_deal_shown() && g_tbl_replay_mode != 2 && g_tbl_board_played)
        g_tbl_board_played();
}

// The last trick is in: a deal file played through, or an online deal shown
// at the table, says how the hand ended. A problem has its own verdict.
void host_hand_end()
{
    if (g_trainer_document_mode == 2 || online_deal_shown())
        g_tbl_world.announce_trick_end();
}

// A problem deal: the program's card is asked for once the user's card is
// painted and the window procedure has returned.
void host_computer_turn()
{
    if (g_tbl_main_window)
        PostMessageA(g_tbl_main_window, TBL_MSG_COMPUTER_PLAY, 0, 0);
}

void host_deal_decided()
{
    prob_finish_deal_verdict();
}

// The fourth card is in: the table pauses with the trick in sight, the
// caption naming its winner, until the pause's end gathers it.
bool host_trick_pause()
{
    TblTrickPauseFacts f;
    f.window = g_tbl_main_window != nullptr;
    f.count = g_app_pause_timer_on;
    f.card_mode = g_lin_card_mode;
    f.replay_mode = g_tbl_replay_mode;
    f.replaying = g_tbl_replaying || g_tbl_rewinding || g_tbl_restarting || g_tbl_fast_to_end
                  || g_tbl_skip_pauses;
    // Online the record is run again from its start for every card the
    // server sends; the trick and place it stood at before are kept, so the
    // card that completes that trick is the one just come.
    f.server_card = g_net_online == 1 && g_lobby_view == -4 && g_srv_saved_trick_position == 4
                    && g_srv_saved_trick_number == g_prob_trick_number;
    if (!tbl_trick_pause_wanted(f))
        return false;
    tbl_start_pause();
    tbl_request_table_repaint(update_now());
    return true;
}

void host_end_pause()
{
    tbl_end_trick_pause();
}

// The user enters the next card of a problem (or of a movie's play with
// auction entry): once two cards are played, step back and go to start are
// offered (outside the score sheet and while no run to the end goes on).
void host_user_turn()
{
    const bool problem = g_trainer_document_mode == 1;
    const bool entry = g_trainer_document_mode == 2 && g_tbl_auction_entry_on == 1;
    if (g_tbl_goto_end_countdown != 0 || !(problem || entry) || g_match_score_sheet_shown)
        return;
    if (entry || g_prob_trick_number > 1 || g_prob_trick_position > 2) {
        tbl_enable_nav_button(0, 1);
        tbl_enable_nav_button(1, 1);
    }
}

} // namespace

void tbl_slide_card(int kind)
{
    const TblSlideVerdict verdict = tbl_slide_refusal(slide_facts(kind));
    if (verdict == TBL_SLIDE_REFUSED_KEEP)
        return;
    HWND window = g_tbl_main_window;
    if (verdict == TBL_SLIDE_REFUSED || !window || !IsWindowVisible(window)) {
        clear_card_in_flight();
        return;
    }
    const bool trick_kind = tbl_slide_is_trick_kind(kind);
    int w = g_deal_card_width, h = g_deal_card_height;
    const int limit_h = h;
    if (tbl_slide_is_sideways(kind)) {
        w = limit_h;
        h = g_deal_card_width;
    }
    const int suit = g_tbl_anim_suit, rank = g_tbl_anim_rank;
    if (kind == 2)
        g_tbl_anim_card_play = 1;
    g_tbl_anim_busy = 1;
    const int owner = std::abs(prob_card_owner(suit, rank));
    const int slot = tbl_valid_seat(owner) ? tbl_seat_to_slot(owner) : 0;
    int sx = g_tbl_anim_x, sy = g_tbl_anim_y;
    if ((kind == 1 || kind == 2) && slot && tbl_hand_visible(owner) != -1)
        hand_middle(slot, w, &sx, &sy);
    g_tbl_anim_kind = kind;
    const int limit = tbl_slide_bottom_limit(limit_facts(window, kind));
    tbl_compute_trick_rect();
    if (kind == 2) {
        // The table without the card: a gap in the hand, the trick without it.
        g_tbl_anim_cards_in_flight = 1;
        tbl_request_repaint(1);
    }
    if (!g_tbl_offscreen_bitmap) {
        tbl_request_repaint(1); // the first paint makes the table's picture
    }
    if (trick_kind) {
        const TblRect &t = g_tbl_trick_rect;
        sx = t.left + (t.right - t.left - w) / 2;
        sy = t.top + (t.bottom - t.top - h) / 2;
    }
    if (kind != 5)
        invalidate_and_update(window, sx, sy, w, h);
    if (kind == 2)
        kind = 1;
    int tx, ty;
    if (trick_kind) {
        const int trick = g_prob_trick_number - 1;
        tx = tbl_trick_row_x(g_tbl_strip_left, trick, g_cfg_wide_client);
        ty = tbl_trick_row_bottom(tbl_layout_state()) - 5 - h;
        if (kind == 6 || kind == 8) {
            std::swap(sx, tx);
            std::swap(sy, ty);
            const RECT trick_area = {g_tbl_trick_rect.left, g_tbl_trick_rect.top,
                                     g_tbl_trick_rect.right, g_tbl_trick_rect.bottom};
            ValidateRect(window, &trick_area);
            invalidate_and_update(window, sx, sy, w, h);
        } else {
            tbl_request_table_repaint(1);
        }
        RECT client = {};
        GetClientRect(window, &client);
        const int keep = (int)std::abs(g_last_step_x);
        if (tx + keep > client.right)
            tx = client.right - keep;
    } else {
        tx = slot ? tbl_trick_card_pos(slot, 0) : sx;
        ty = slot ? tbl_trick_card_pos(slot, 1) : sy;
        if (g_cfg_big_cards_active)
            tx -= 10; // where the trick painter puts big cards
        if (kind == 5) {
            std::swap(sx, tx);
            std::swap(sy, ty);
            tbl_request_table_repaint(1);
        }
    }
    int cut = 0;
    if (g_tbl_offscreen_bitmap)
        cut = run_frames(window, kind, sx, sy, tx, ty, w, h, limit);
    clear_card_in_flight();
    g_tbl_anim_kind = -1;
    g_tbl_anim_card_play = 0;
    g_tbl_anim_cards_in_flight = 0;
    if (cut)
        tbl_request_table_repaint(0);
    if (g_net_online == 1 && g_lobby_text_scrollbar) {
        InvalidateRect(g_lobby_text_scrollbar, nullptr, FALSE);
        UpdateWindow(g_lobby_text_scrollbar);
    }
}

void tbl_animate_played_card(int which)
{
    if (g_cfg_pictures_of_cards != 1)
        return;
    const int trick = g_prob_trick_number, pos = g_prob_trick_position - which;
    if (trick >= 1 && trick <= 13 && pos >= 1 && pos <= 4) {
        const PlayedCard card = deal_played_card(trick, pos);
        if (bridge_card_ok(card.suit, card.rank) && tbl_valid_seat(card.seat)) {
            const int kind = which ? 2 : 5;
            if (!(g_tbl_anim_suit > 0 && g_tbl_anim_rank > 0)) {
                g_tbl_anim_suit = card.suit;
                g_tbl_anim_rank = card.rank;
                g_tbl_anim_prepaint = 1;
                // The hand is drawn without the card before it slides home;
                // a slide that will be refused (a rewind, a fast replay) does
                // not cost a repaint per card.
                if (kind == 5 && tbl_slide_refusal(slide_facts(kind)) == TBL_SLIDE_RUN)
                    tbl_request_table_repaint(update_now());
                g_tbl_anim_prepaint = 0;
                const int slot = tbl_seat_to_slot(card.seat);
                const RECT &r = g_paint_card_rects[card.suit][card.rank];
                if ((tbl_hand_visible(card.seat) == 1 && trick < 12) || rect_empty(r)) {
                    g_tbl_anim_x = tbl_hand_pos(slot, 0, 0) + tbl_hand_pos(slot, 2, 0) / 2 -
                                   g_deal_card_width / 2;
                    g_tbl_anim_y = tbl_hand_pos(slot, 1, 1);
                } else {
                    g_tbl_anim_x = r.left;
                    g_tbl_anim_y = r.top;
                }
            }
            tbl_slide_card(kind);
        }
    }
    // After the opening lead dummy's hand is shown even when no slide ran.
    if (which && g_prob_trick_number == 1 && g_prob_trick_position == 2) {
        g_tbl_play_hold = 0;
        if (tbl_valid_seat(g_prob_dummy_seat))
            tbl_set_hand_visible(g_prob_dummy_seat, -1);
        tbl_request_table_repaint(0);
    }
}

void tbl_animate_trick_gather(int kind)
{
    const int trick = g_prob_trick_number - 1;
    if (g_cfg_pictures_of_cards == 1 && trick >= 1 && trick <= 13) {
        const int slide = tbl_gather_slide_kind(kind, tbl_is_side_player(trick));
        const int on_turn = g_prob_seat_on_turn;
        if (kind == 2)
            g_prob_seat_on_turn = g_prob_trick_winners[trick - 1];
        tbl_slide_card(slide);
        g_prob_seat_on_turn = on_turn;
        if (kind == 2 && g_tbl_main_window) {
            tbl_compute_trick_rect();
            const RECT r = {g_tbl_trick_rect.left, g_tbl_trick_rect.top, g_tbl_trick_rect.right,
                            g_tbl_trick_rect.bottom};
            InvalidateRect(g_tbl_main_window, &r, FALSE);
            if (!g_tbl_stepping_back && g_lin_run_state != 1 && g_tbl_replay_mode != 2 &&
                g_cfg_animate_cards == 1)
                UpdateWindow(g_tbl_main_window);
        }
    } else if (g_cfg_pictures_of_cards != 1 && g_trainer_document_mode == 1 &&
               g_tbl_stepping_back != 1) {
        tbl_request_table_repaint(update_now());
    }
    if (kind == 1 && g_trainer_document_mode == 1 && (g_prob_contract_made == 1 || g_prob_line_failed == 1))
        tbl_finish_problem_deal();
}

void tbl_finish_problem_deal()
{
    g_tbl_hand_end_state = -2;
    if (g_prob_line_failed && g_cfg_sound == 1)
        lesson_answer_feedback(0);
    if (g_prob_contract_made && g_cfg_sound == 1)
        lesson_answer_feedback(1);
    tbl_start_pause();
    if (g_prob_contract_made)
        lobby_record_problem_result(1);
    else if (g_prob_line_failed)
        lobby_record_problem_result(2);
    // The problem is over: its explanation can be read step by step.
    tbl_update_nav_buttons();
}

void tbl_card_anim_install()
{
    static const ProbPlayHost host = {host_card_slide,     host_trick_slide,   host_trick_complete,
                                      host_hand_end,       host_computer_turn, host_deal_decided,
                                      host_trick_pause,    host_end_pause,     host_user_turn};
    prob_set_host(&host);
}
