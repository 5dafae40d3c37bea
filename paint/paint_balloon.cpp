// The seat message balloon and the overlay pass that draws the balloons over
// the table. The geometry is window-free (paint_balloon_geometry.h); here
// the balloon is measured with the table's text font, drawn, and its hit,
// button and label rectangles are stored for the mouse code.
#include "paint/paint_balloon.h"

#include <string>
#include <vector>

#include "community/chat_bubble_queue.h"
#include "community/chat_services.h"
#include "core/app_state.h"
#include "core/gdi_object.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/paint_dc.h"
#include "core/srv_state.h"
#include "lobby/lobby_predicates.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "movie/deal_in_play.h"
#include "paint/kit/paint_cards.h"
#include "paint/kit/paint_marks.h"
#include "paint/paint_balloon_geometry.h"
#include "paint/paint_board_box.h"
#include "paint/paint_hands.h"
#include "paint/paint_name_blocks.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tourney/trn_services.h"

namespace {

// Unit of the pointer offsets in anchor_of.
constexpr int u = BALLOON_CUT;
// Enough widening steps of 20 pixels to cross any screen; the text of a
// balloon that still does not fit then overflows instead of looping.
constexpr int kMostAttempts = 100;
constexpr COLORREF kLightBlue = RGB(166, 202, 240);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// The brush is borrowed, from the settings, the stock objects or the painter's own light blue one,
// so nobody deletes it through this struct.
struct Colours {
    HBRUSH brush;
    COLORREF text;
};

// Gives a usable brush when the settings hold none. Stock objects need no deleting, so the caller
// can treat both results alike.
HBRUSH or_stock(HBRUSH b, int stock)
{
    return b ? b : (HBRUSH)GetStockObject(stock);
}

LobbyRect lobby_rect(const BalloonBox &b)
{
    return LobbyRect{b.left, b.top, b.right, b.bottom};
}

RECT win_rect(const BalloonBox &b)
{
    return RECT{b.left, b.top, b.right, b.bottom};
}

// Measures with the font selected in dc at the moment, so the balloon's font has to be chosen
// before this is called. If the measuring fails the width stays 0.
int text_width(HDC dc, const std::string &s)
{
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, s.c_str(), (int)s.size(), &size);
    return size.cx;
}

// Height the word-wrapped text needs inside a rectangle of this width.
int wrapped_height(HDC dc, const std::string &text, const BalloonBox &box)
{
    RECT r = win_rect(box);
    // DT_CALCRECT draws nothing and only changes the local copy r. The other flags have to match
    // those of the final DrawTextA, or the measured line breaks would differ from the drawn ones.
    DrawTextA(dc, text.c_str(), (int)text.size(), &r, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
    return r.bottom - r.top;
}

bool question_waits(int state)
{
    return state == 2;
}

// The seat carrying a question that the own player answers, or whose own
// request waits.
bool has_buttons(int seat, int index)
{
    // The speakers' balloons (index 0 and below) get no buttons, nor does a user without a seat,
    // unless hosting a teaching table. After that, state 1 gives buttons to whoever passed these
    // tests, while state 2 gives them only to the seat that made the request.
    const int own_seat = g_net_own_seat;
    if (index <= 0 || !(own_seat > 0 || lobby_am_host_of_teaching_table()))
        return false;
    // A claim has further conditions that undo and redeal lack: no flagged tourney, and the
    // dummy's own seat is left out unless its player hosts a teaching table or passes the money
    // seat check.
    if (seat == g_net_claim_bubble && !lobby_current_tourney_flagged() &&
        (own_seat != g_prob_dummy_seat || lobby_am_host_of_teaching_table() ||
         lobby_money_seat_check()) &&
        (g_net_claim_state == 1 || (g_net_claim_state == 2 && g_net_claim_seat == own_seat)))
        return true;
    if (seat == g_net_undo_bubble &&
        (g_net_undo_state == 1 || (g_net_undo_state == 2 && g_net_undo_seat == own_seat)))
        return true;
    if (seat == g_net_redeal_bubble &&
        (g_net_redeal_state == 1 || (g_net_redeal_state == 2 && g_net_redeal_seat == own_seat)))
        return true;
    return false;
}

void draw_polygon(HDC dc, const BalloonPoint *points, int count, HBRUSH brush)
{
    POINT p[BALLOON_POINTS];
    for (int i = 0; i < count && i < BALLOON_POINTS; i++)
        p[i] = POINT{points[i].x, points[i].y};
    // The brush stays selected on return; paint_seat_balloon's PaintDcSelection puts the old one
    // back at the end.
    SelectObject(dc, brush);
    Polygon(dc, p, count);
}

void draw_button(HDC dc, const BalloonBox &box, HBRUSH brush, COLORREF colour, const char *key,
                 const char *fallback, int lower)
{
    SelectObject(dc, brush);
    RoundRect(dc, box.left, box.top, box.right, box.bottom, 8, 8);
    char text[100];
    // The fallback has to be copied before lang_text, which is given the same buffer; the other
    // way round it would overwrite the text looked up.
    lstrcpynA(text, fallback, sizeof text);
    lang_text(key, text, sizeof text);
    RECT r = win_rect(box);
    // Shifts the label only; the button's outline and its hit rectangle stay where they are.
    OffsetRect(&r, 0, lower);
    SetTextColor(dc, colour);
    DrawTextA(dc, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// The colours of a pointer state: both pointers on it, either, or none.
Colours pointer_colours(bool hover, bool pressed, Colours rest)
{
    // With only one of the two set, as when the pointer has left a pressed button, the mouse-over
    // colours are used. Without settings brushes both states share light grey and differ only in
    // text colour.
    if (hover && pressed)
        return {or_stock(g_cfg_brush_mouse_down, LTGRAY_BRUSH), g_cfg_fg_mouse_down};
    if (hover || pressed)
        return {or_stock(g_cfg_brush_mouse_over, LTGRAY_BRUSH), g_cfg_fg_mouse_over};
    return rest;
}

int name_band_height(int slot)
{
    const RECT &r = g_paint_name_rects_drawn[slot];
    return r.bottom - r.top;
}

struct Anchor {
    int x, y;
};

// Where the balloon's pointer tip lies (x0, y0), for seats and speakers.
Anchor anchor_of(int shape, int index, int w, int h, int v)
{
    // Without a main window the client rectangle stays all zero, and anchors taken from its right
    // edge lie at x = 0.
    const bool pictures = g_cfg_pictures_of_cards == 1;
    RECT client = {0, 0, 0, 0};
    if (g_tbl_main_window)
        GetClientRect(g_tbl_main_window, &client);
    if (shape == BALLOON_SHAPE_A) {
        if (index == -2)
            return {g_lobby_bubble_anchor_x + 4 * u, g_lobby_bubble_anchor_y};
        if (index == 0)
            return {4 * u, g_paint_board_box.bottom};
        const RECT &band = g_paint_name_rects_drawn[index];
        Anchor a = {band.left + 4 * u, band.bottom};
        // v is five times the height of slot 1's name band, so a band 20 pixels high puts the tip
        // 100 pixels below the band's top instead of at its bottom.
        if (!pictures) {
            a.y = band.top + v;
            a.x = band.left + 3 * u;
        }
        // Slot 4's balloon is placed back from the band's right edge by its own width. The tip
        // therefore depends on w, and the caller has to ask for the anchor again after each
        // widening.
        if (index == 4)
            a.x = band.right - w + 2 * u;
        return a;
    }
    if (index == 0 && g_lobby_view == 4)
        return {client.right, g_tbl_board_bottom + 73};
    // Speakers, and seats too in the problem layout with a negative view, point to the right edge
    // at half the board's height, rounded up: 601 gives 301. The view then moves that point.
    if (index <= 0 || (g_lobby_problem_layout && g_lobby_view < 0)) {
        Anchor a = {client.right, (tbl_board_height() + 1) / 2};
        if (g_lobby_view != -4 && g_lobby_view == 8)
            a.x -= GetSystemMetrics(SM_CXVSCROLL);
        if (g_lobby_view == -4)
            a.y -= pictures ? 45 + (g_cfg_big_deal != 1 ? g_deal_card_height : 0) : 136;
        // At most one of these applies, the view mode first. The last case drops the point worked
        // out so far and takes the speaker's stored anchor whole.
        if (g_tbl_view_mode == 2)
            a.y -= 140;
        else if (g_lobby_view == -5)
            a.y += 150;
        else if (g_lobby_view == -9)
            a.y += 80;
        else if (g_lobby_view == 0 && g_lobby_bubble_anchor_x > 0)
            a = {g_lobby_bubble_anchor_x, g_lobby_bubble_anchor_y};
        return a;
    }
    const RECT &band = g_paint_name_rects_drawn[index];
    const bool deal_runs = g_srv_deal_state == 4333;
    const int dummy_slot = g_prob_dummy_seat >= 1 ? tbl_seat_to_slot(g_prob_dummy_seat) : -1;
    // With pictures the tip sits just above the name band, except when the dummy is in slot 3:
    // then slots other than 1 go on to the placement at the end.
    if (pictures && (index == 1 || g_prob_dummy_seat < 1 || dummy_slot != 3)) {
        Anchor a = {band.left, band.top - u + (index == 3 ? 1 : 0)};
        if (index == 1) {
            // The two lifts add up: in a running deal with a claim balloon on slot 1, the tip goes
            // 70 pixels higher.
            if (deal_runs)
                a.y -= 50;
            if (tbl_slot_to_seat(1) == g_net_claim_bubble &&
                (g_net_claim_state == 1 || g_net_claim_state == 2))
                a.y -= 20;
        }
        return a;
    }
    // Reached only without pictures, because with them slot 1 has already returned above.
    if (index == 1)
        return {band.left, band.top + v - 4 * u - (deal_runs ? 50 : 0)};
    Anchor a = {band.left, band.top + h - 4 * u};
    // With pictures this point is reached only while the dummy is in slot 3, so x follows the
    // dummy's cards. v / 5 is one band height again: a band of 20 moves the tip down 25.
    if (pictures && g_prob_dummy_seat >= 1) {
        a.x = g_paint_dummy_left;
        a.y += v / 5 + 5;
    }
    return a;
}

} // namespace

// Settles text, sender, size and colours first, then widens until the text fits, draws, and stores
// the rectangles for the mouse. Index 1 to 4 are table slots, 0 and -2 the speakers. The early
// returns leave the stored rectangles as they were.
void paint_seat_balloon(HDC dc, int index)
{
    if (!dc || g_trn_btt_display_on || index < -2 || index > 4 || index == -1)
        return;
    // Made first: deleted after the selection is undone.
    GdiObject<HBRUSH> light_blue(CreateSolidBrush(kLightBlue));
    PaintDcSelection keep(dc);
    if (g_tbl_font_text)
        SelectObject(dc, g_tbl_font_text);
    if (g_cfg_pen_border_wide)
        SelectObject(dc, g_cfg_pen_border_wide);
    const int v = 5 * name_band_height(1);

    // The slot, its text and the sender.
    const int seat = index > 0 ? tbl_slot_to_seat(index) : index;
    // Bubble slots go by seat, not by place on the screen: index -2 is slot 0, index 0 is slot 2,
    // and seats 1 to 4 are slots 3 to 6.
    const int slot = index > 0 ? seat + 2 : index + 2;
    // Keeps the seat within 1 to 4 before it indexes g_srv_table_seats below.
    if (index > 0 && (seat < 1 || seat > 4))
        return;
    const char *shown = chat_bubble_text(slot);
    if (!shown || !shown[0])
        return;
    int sender = 0;
    if (index > 0)
        sender = g_srv_table_seats[seat];
    else if (index == 0)
        sender = g_lobby_view == 4 ? 0 : g_chat_table_bubble_sender;
    else
        sender = g_chat_lobby_bubble;
    if (sender == -1)
        sender = 0; // the house's "no sender"; -2 stays the notice without player
    const int own = g_net_own_player;
    const bool any_waits = question_waits(g_net_claim_state) || question_waits(g_net_undo_state) ||
                           question_waits(g_net_redeal_state);
    // The taller size leaves room for what may follow under the text: a label or answer buttons
    // below another player's line, or the cancel button while a request waits.
    int h = ((sender != 0 && sender != own) || (sender == own && g_net_own_seat > 0 && any_waits))
                ? BALLOON_HEIGHT_ROOM
                : BALLOON_HEIGHT;
    int w = BALLOON_WIDTH;
    int big = 0;
    if (g_net_online && g_cfg_pictures_of_cards == 1 && g_cfg_big_cards_active &&
        g_lobby_view == -4 && g_cfg_wide_client &&
        (seat == g_net_claim_bubble || seat == g_net_redeal_bubble || seat == g_net_undo_bubble)) {
        // The large font has to be selected before the words are measured, so that the widths and
        // the wrapped height below belong to the font the text is drawn in.
        if (g_tbl_font_large)
            SelectObject(dc, g_tbl_font_large);
        h += 12;
        w += 25;
        big = 1;
    }

    std::vector<std::string> words;
    const std::string text = balloon_cut_words(shown, CHAT_BUBBLE_TEXT_SIZE, &words);
    for (const std::string &word : words) {
        // DrawTextA breaks lines only between words here, so the balloon starts out at least as
        // wide as its longest word plus 10 pixels.
        const int need = text_width(dc, word) + 10;
        if (need > w)
            w = need;
    }

    BalloonShapeFacts facts;
    facts.index = index;
    facts.problem_layout = g_lobby_problem_layout;
    facts.lobby_view = g_lobby_view;
    facts.speaker_anchor_x = g_lobby_bubble_anchor_x;
    const int shape = balloon_shape(facts);

    // Colours, the first that applies.
    const bool hover = g_lobby_bubble_hover == slot, pressed = g_lobby_bubble_pressed == slot;
    const int kind = chat_bubble_kind(slot);
    // Kind 1 goes before kind 2, and both before a private message. The pointer colours come last
    // and override whichever was chosen.
    Colours colours = {or_stock(g_cfg_brush_chat, WHITE_BRUSH), g_cfg_fg_chat};
    if (kind == 1)
        colours = {or_stock(g_cfg_brush_friend, WHITE_BRUSH), g_cfg_fg_friend};
    else if (kind == 2)
        colours = {light_blue.get() ? light_blue.get() : (HBRUSH)GetStockObject(WHITE_BRUSH), kBlack};
    else if (chat_bubble_private(slot))
        colours = {or_stock(g_cfg_brush_kibitzer_list, WHITE_BRUSH), g_cfg_fg_kibitzer_list};
    colours = pointer_colours(hover, pressed, colours);

    // Widen until the text fits (measured; only the last attempt is drawn,
    // which covers what the earlier, narrower attempts would have drawn).
    BalloonGeometry g{};
    Anchor at{};
    for (int attempt = 0; attempt < kMostAttempts; attempt++) {
        at = anchor_of(shape, index, w, h, v);
        g = balloon_geometry(shape, at.x, at.y, w, h);
        BalloonBox box = g.text;
        // The text is later drawn 2 pixels higher than g.text, so the same shift is made here; the
        // height to fill does not change.
        box.top -= 2;
        box.bottom -= 2;
        if (wrapped_height(dc, text, box) <= box.bottom - box.top)
            break;
        // Other balloons widen only while their text starts more than 30 pixels from the left
        // edge. When nothing here holds, the balloon keeps its width even though the text does not
        // fit.
        const bool widen = index == 2 || g.text.left > 30 ||
                           (index == 0 && g_lobby_bubble_anchor_x == -1) ||
                           (index == -2 && (g_lobby_view == 0 || g_lobby_view == 8));
        if (!widen)
            break;
        w += 20;
    }

    draw_polygon(dc, g.points, BALLOON_POINTS, colours.brush);
    BalloonBox hit = g.hit;
    // With more than one message in the slot a second outline is drawn. It gets hit by address, so
    // this has to come before the hit rectangle is stored below.
    if (chat_bubbles_slot_count(slot) > 1) {
        BalloonPoint stack[BALLOON_STACK_POINTS];
        balloon_stack_outline(shape, at.x, at.y, w, h, stack, &hit);
        draw_polygon(dc, stack, BALLOON_STACK_POINTS,
                     or_stock(g_tbl_light_grey_brush, LTGRAY_BRUSH));
    }
    RECT text_rect = win_rect(g.text);
    OffsetRect(&text_rect, 0, -2);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colours.text);
    DrawTextA(dc, text.c_str(), (int)text.size(), &text_rect, DT_WORDBREAK | DT_NOPREFIX);
    if (g_cfg_pen_border)
        SelectObject(dc, g_cfg_pen_border);
    if (slot >= 0 && slot < LOBBY_BUBBLE_SLOTS)
        g_lobby_bubble_rects[slot] = lobby_rect(hit);

    const Colours yes = {or_stock(g_cfg_brush_reserved_yes, WHITE_BRUSH), g_cfg_fg_reserved_yes};
    const Colours no = {or_stock(g_cfg_brush_reserved_no, WHITE_BRUSH), g_cfg_fg_reserved_no};
    const LobbyRect none = lobby_rect(kBalloonNoBox);

    // Answer buttons.
    if (index > 0 && has_buttons(seat, index)) {
        const int single = any_waits ? 1 : 0;
        BalloonBox buttons[2];
        balloon_answer_rects(g.text, hit, single, big, buttons);
        // The pointer globals number the buttons 0 and 1. A lone Cancel button takes the second
        // place, so it has to be compared with 1, and c0 then carries its colours instead of
        // Accept's.
        const int first = single ? 1 : 0;
        // The big balloon's text face is taller than its buttons: their
        // labels keep the table's text face, or they would be cut off.
        if (big && g_tbl_font_text)
            SelectObject(dc, g_tbl_font_text);
        const Colours c0 = pointer_colours(g_lobby_answer_hover == first,
                                           g_lobby_answer_pressed == first, any_waits ? no : yes);
        if (single) {
            draw_button(dc, buttons[1], c0.brush, c0.text, "A0002", "Cancel", 0);
        } else {
            draw_button(dc, buttons[0], c0.brush, c0.text, "AF051", "Accept", 0);
            const Colours c1 = pointer_colours(g_lobby_answer_hover == 1,
                                               g_lobby_answer_pressed == 1, no);
            draw_button(dc, buttons[1], c1.brush, c1.text, "AF052", "Reject", 0);
        }
        g_lobby_answer_rects[0] = lobby_rect(buttons[0]);
        g_lobby_answer_rects[1] = lobby_rect(buttons[1]);
        // Clears the label's rectangle, since a reply or close label stored by an earlier paint
        // could otherwise still be hit under the buttons.
        g_lobby_bubble_close_rects[slot] = none;
        return;
    }

    // Reply or close label under another player's line.
    const bool question_seat =
        index > 0 && (seat == g_net_claim_bubble || seat == g_net_undo_bubble ||
                      seat == g_net_redeal_bubble);
    // -1 equals no seat from 1 to 4, so without an own seat the partner tests below fail.
    const int partner = g_net_own_seat > 0 ? res_partner_seat(g_net_own_seat) : -1;
    const bool table_view = g_lobby_view == -4 || g_lobby_view < -39;
    const bool partner_in_deal = table_view && g_net_table_kind != 100 && g_net_own_seat > 0 &&
                                 g_srv_deal_running == 1 && index > 0 && seat == partner;
    // Goes by the sender rather than the slot, so it also catches the partner's line in the table
    // speaker's balloon, which partner_in_deal misses because it needs index > 0.
    if (g_lobby_view == -4 && g_net_own_seat > 0 && partner >= 1 && partner <= 4 &&
        sender == g_srv_table_seats[partner] && g_srv_deal_running == 1 &&
        g_net_table_kind != 100) {
        g_lobby_bubble_close_rects[slot] = none;
        return;
    }
    if (question_seat || sender == 0 || sender == own || partner_in_deal) {
        g_lobby_bubble_close_rects[slot] = none;
        return;
    }
    // An aged line can only be closed, not answered. A kind 2 notice in the -2 balloon with sender
    // -2 is treated the same from the start, as there is no player to reply to.
    const bool aged = chat_bubble_aged(slot) || (kind == 2 && index == -2 && sender == -2);
    const BalloonBox label =
        balloon_label_rect(g.text, hit, index == 1 || index == 3 || index == -2);
    const bool label_hover = g_lobby_bubble_close_hover == slot;
    const bool label_pressed = g_lobby_bubble_close_pressed == slot;
    // The close label keeps its colours under the pointer; only the reply label reacts to hover
    // and press.
    const Colours lc = aged ? no : pointer_colours(label_hover, label_pressed, yes);
    // Aged is tested first, so an aged kind 1 line gets the close text too. The two reply keys
    // share one fallback.
    const char *key = aged ? "AD224" : kind == 1 ? "AD222" : "AD223";
    const char *fallback = aged ? "Close" : "Reply";
    draw_button(dc, label, lc.brush, lc.text, key, fallback, g_cfg_ui_language == 12 ? 1 : 0);
    g_lobby_bubble_close_rects[slot] = lobby_rect(label);
}
