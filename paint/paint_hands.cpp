// The four hands on the table, drawn as one stage of the table paint: the
// dummy's suit columns during the play, a row of overlapping card pictures
// (or backs) for every other hand, or text rows of rank letters when card
// pictures are off. Every card drawn leaves its rectangle for the mouse code.
#include "paint/paint_hands.h"

#include "core/bridge_index.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/paint_dc.h"
#include "core/res_state.h"
#include "movie/deal_files.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_cards.h"
#include "paint/kit/paint_hand_layout.h"
#include "paint/paint_name_blocks.h"
#include "paint/kit/paint_suit_sign.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_card_anim.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_services.h"
#include "trainer/trainer_services.h"

// Paints the four hands from one snapshot of the table state and records where each drawn card and
// name band lies. The path is paint_hands: read_paint fills a Paint, the dummy's columns are drawn
// first if they apply, then slots 1 to 4 are mapped to seats and drawn as a picture row or as
// text. Card ownership drives it: prob_card_owner gives the seat for a card still held and minus
// the seat for one already played. Within a slot, make_order must come before the row that reads
// the suit order, and name_band before danger_pictures, which reads its rectangle.
int g_paint_dummy_column_x[5], g_paint_dummy_column_bottom[5];
// Set when the dummy is drawn in columns; nothing in this stage clears them, so in other paints
// they keep the values of the last column drawing.
int g_paint_dummy_left, g_paint_dummy_bottom;

namespace {


// A table font, or the system font while the table fonts are not made.
HGDIOBJ font_or_system(HFONT font)
{
    return font ? (HGDIOBJ)font : GetStockObject(SYSTEM_FONT);
}

// Everything one paint of the hands reads, taken once.
struct Paint {
    HDC dc = nullptr;
    TblLayoutState s;
    int width = 0, height = 0;
    int cw = 71, ch = 96;
    int visible = 74;  // the vertical card step: height of a card's visible part
    int row_step = 14; // horizontal distance between cards of a row
    bool big = false, pictures = true, compact = true, at_table = false;
    bool show_played = false, live = false;
    // Indexed by suit 1 to 4 and rank 2 to 14; the zero entries are spare, so a suit or rank can
    // index directly.
    bool in_trick[5][15] = {};
    int played_to_trick[5] = {};
    // Both 0 when no card is in flight; no real card matches suit 0, so comparisons against them
    // then fail without a separate flag.
    int flying_suit = 0, flying_rank = 0;
    bool sweeping = false;
    int deck = 1;
};

// The later tests override the first. With big_deal 1, a text pane open and an online table
// (lobby_view -4), the first test gives true and the second turns it back to false.
bool compact_layout(const Paint &p)
{
    const TblLayoutState &s = p.s;
    bool compact = s.big_deal != 1 || s.text_pane_on ||
                   (s.bubble_prompt && (s.document_mode != 1 || s.has_text));
    if (s.online == 1 && s.lobby_view == -4 && s.big_deal == 1)
        compact = false;
    if (s.online != 1 && s.wide)
        compact = false;
    return compact;
}

// Collects the cards already played to the current trick. The position is that of the next card,
// so cards 1 to pos - 1 are read: at position 3 those are cards 1 and 2. With a trick number
// outside 1 to 13 the record stays empty.
void read_trick(Paint &p)
{
    int trick = g_prob_trick_number, pos = g_prob_trick_position;
    if (trick < 1 || trick > 13)
        return;
    for (int i = 1; i < pos && i <= 4; i++) {
        const PlayedCard c = deal_played_card(trick, i);
        // The suit and rank index in_trick just below, so a card that is not a real one has to be
        // skipped first.
        if (!bridge_card_ok(c.suit, c.rank))
            continue;
        p.in_trick[c.suit][c.rank] = true;
        if (bridge_seat_ok(c.seat))
            p.played_to_trick[c.seat] = 1;
        // The newest card of the trick is the one in flight under animation kind 2; at position 3
        // that is card 2.
        if (i == pos - 1 && g_tbl_anim_kind == 2) {
            p.flying_suit = c.suit;
            p.flying_rank = c.rank;
        }
    }
}

Paint read_paint(HDC dc, int width, int height)
{
    Paint p;
    p.dc = dc;
    p.s = tbl_layout_state();
    p.width = width;
    p.height = height;
    p.cw = g_deal_card_width;
    p.ch = g_deal_card_height;
    p.visible = g_deal_card_step;
    p.big = g_cfg_big_cards_active != 0;
    p.pictures = g_cfg_pictures_of_cards == 1;
    p.row_step = paint_row_step(p.cw, p.big, g_tbl_window_width, g_cfg_wide_client);
    // compact_layout reads p.s, so the layout state must already be in place here.
    p.compact = compact_layout(p);
    p.at_table = g_net_online == 1 && g_lobby_view == -4;
    p.show_played = g_cfg_show_played_cards == 1;
    p.live = g_lin_free_play || g_net_online == 1 || g_trainer_document_mode == 1;
    p.sweeping = g_tbl_anim_kind == 3 || g_tbl_anim_kind == 4;
    p.deck = g_cfg_deck == 0 ? 0 : 1;
    read_trick(p);
    // A card taken back is left out of its hand until its slide home ends.
    if ((g_tbl_anim_kind == 5 || g_tbl_anim_prepaint) && bridge_card_ok(g_tbl_anim_suit, g_tbl_anim_rank)) {
        // This replaces whatever read_trick found: the snapshot has room for one flying card, and
        // the card going home takes precedence.
        p.flying_suit = g_tbl_anim_suit;
        p.flying_rank = g_tbl_anim_rank;
    }
    return p;
}

int held_in_suit(int seat, int suit)
{
    int n = 0;
    for (int rank = 2; rank <= 14; rank++)
        n += prob_card_owner(suit, rank) == seat;
    return n;
}

// Played cards carry the negative seat, so the absolute value counts the holding as dealt. A seat
// dealt five hearts that has played two gives 5 here and 3 in held_in_suit.
int dealt_in_suit(int seat, int suit)
{
    int n = 0;
    for (int rank = 2; rank <= 14; rank++)
        n += std::abs(prob_card_owner(suit, rank)) == seat;
    return n;
}

int held_cards(int seat)
{
    int n = 0;
    for (int suit = 1; suit <= 4; suit++)
        n += held_in_suit(seat, suit);
    return n;
}

// Returns 0 when there is no trump suit, which covers both contract tricks below 7 and a strain
// outside 1 to 4.
int trump_suit()
{
    return g_deal_contract_tricks >= 7 && g_res_contract_strain >= 1 && g_res_contract_strain <= 4
               ? g_res_contract_strain
               : 0;
}

// Works on a copy of the seat's stored order, colour start and suit count, then writes the result
// back. The previous values go in with the copy, so the order of one paint can depend on the paint
// before it. Both paint_dummy_columns and picture_row read the stored result.
void make_order(const Paint &p, int seat)
{
    PaintSuitOrder kept;
    memcpy(kept.order, g_paint_suit_order[seat], sizeof kept.order);
    kept.colour_start = g_paint_suit_colour_start[seat];
    kept.suit_count = g_paint_suit_count[seat];
    // A hand as dealt is ordered as when the deal was opened: a colour the
    // play flipped (a deal stepped back to its start) is not carried over.
    if (held_cards(seat) == 13) {
        kept.colour_start = 0;
        kept.suit_count = 0;
    }
    // Only face-up picture hands, and picture hands at an online table, get a computed order; the
    // rest take the plain one.
    if (p.pictures && (tbl_hand_visible(seat) == -1 || p.at_table)) {
        PaintSuitOrderInput in = {};
        for (int suit = 1; suit <= 4; suit++) {
            in.dealt[suit] = dealt_in_suit(seat, suit);
            // With played cards shown, a suit counts as long as dealt: four spades all played
            // still give 4, while with them hidden the count is 0.
            in.count[suit] = p.show_played ? in.dealt[suit] : held_in_suit(seat, suit);
        }
        in.trump = trump_suit();
        in.cards_held = held_cards(seat);
        paint_make_suit_order(in, kept);
    } else {
        paint_plain_suit_order(kept);
    }
    memcpy(g_paint_suit_order[seat], kept.order, sizeof kept.order);
    g_paint_suit_colour_start[seat] = kept.colour_start;
    g_paint_suit_count[seat] = kept.suit_count;
}

// Whether a card of the seat takes a place in its row, and whether it is drawn there.
struct CardPlace {
    // A card with a place that is not drawn leaves a gap, so the cards after it do not close up.
    bool place, drawn;
};

// The tests run from strongest to weakest. A card neither held nor played by this seat gets
// nothing, a held card is normally drawn, and a played card depends on the settings and on whether
// it is still in the current trick.
CardPlace card_place(const Paint &p, int seat, int suit, int rank)
{
    int owner = prob_card_owner(suit, rank);
    bool held = owner == seat, played = owner == -seat;
    if (!held && !played)
        return {false, false};
    // Tested before show_played, so the card in flight keeps its gap even when played cards are
    // otherwise hidden.
    if (suit == p.flying_suit && rank == p.flying_rank)
        return {true, false}; // flying from the hand to the table
    if (held)
        return {true, true};
    if (!p.show_played)
        return {false, false};
    // A card of the current trick leaves a gap while it lies on the table. It is drawn in the hand
    // again during the sweep (kinds 3 and 4), or at once at an online table when
    // g_tbl_played_cards_shown is 1.
    if (p.in_trick[suit][rank] && !p.sweeping && !(p.at_table && g_tbl_played_cards_shown == 1))
        return {true, false};
    return {true, true};
}

// Uses the separate back picture when one is loaded; otherwise the back comes from cell (0, 2) of
// the plain deck picture.
void draw_back(const Paint &p, int x, int y, int w, int h)
{
    if (g_paint_back_picture) {
        paint_card(p.dc, g_paint_back_picture, g_paint_back_mask, x, y, w, h, 0, 0, 1);
        return;
    }
    HBITMAP mask = nullptr;
    HBITMAP deck = paint_deck_picture(PAINT_DECK_PLAIN, 0, &mask);
    paint_card(p.dc, deck, mask, x, y, w, h, paint_card_x(0, 2), paint_card_y(0, 2), 1);
}

void pick_deck(const Paint &p, int seat, int suit, int rank, bool lifted, HBITMAP &deck, HBITMAP &mask)
{
    int owner = prob_card_owner(suit, rank);
    bool marked = prob_card_mark(suit, rank) == 1 || prob_suit_mark(seat, suit) == 1 ||
                  (lifted && g_tbl_card_pressed);
    // A mark wins over ownership, so a marked card is yellow even after it was played. Unmarked, a
    // played card is grey unless g_tbl_played_cards_shown is 1.
    const int kind = marked ? PAINT_DECK_YELLOW
                     : owner == seat || g_tbl_played_cards_shown == 1 ? PAINT_DECK_PLAIN
                                                                       : PAINT_DECK_GREY;
    deck = paint_deck_picture(kind, p.deck, &mask);
}

void fill(HDC dc, int l, int t, int r, int b, COLORREF colour)
{
    RECT rc = {l, t, r, b};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rc, brush);
    // The brush belongs to this call. This runs for many cards in each paint, so leaving it
    // undeleted would use up the process's GDI handles.
    DeleteObject(brush);
}

// The double-dummy number of a card, in a box of the given rectangle.
void draw_dd_box(const Paint &p, int suit, int rank, RECT box, int rounded)
{
    // The label is worked out from the card's value, the declarer and the contract; it decides the
    // box colour as well as the text and the font size.
    PaintDdLabel label = paint_dd_label(g_robot_card_values[suit][rank], g_res_declarer,
                                        g_deal_contract_tricks);
    COLORREF colour = label.green ? RGB(64, 255, 64) : RGB(255, 64, 64);
    // RoundRect also draws an outline with the DC's current pen, while the square variant is a
    // plain fill without a border.
    if (rounded) {
        HBRUSH brush = CreateSolidBrush(colour);
        HGDIOBJ old = SelectObject(p.dc, brush);
        RoundRect(p.dc, box.left, box.top, box.right, box.bottom, rounded, rounded);
        SelectObject(p.dc, old);
        DeleteObject(brush);
    } else {
        fill(p.dc, box.left, box.top, box.right, box.bottom, colour);
    }
    // With the numbers turned off, the coloured box alone remains.
    if (!g_cfg_dd_tricks)
        return;
    HGDIOBJ old_font = SelectObject(p.dc, label.small_font ? g_tbl_font_list_small : g_tbl_font_list);
    COLORREF old_colour = SetTextColor(p.dc, RGB(0, 0, 0));
    int old_mode = SetBkMode(p.dc, TRANSPARENT);
    // DT_NOCLIP lets a label wider than its box run over the edges instead of being cut.
    DrawTextA(p.dc, label.text, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    SetBkMode(p.dc, old_mode);
    SetTextColor(p.dc, old_colour);
    SelectObject(p.dc, old_font);
}

// Zero is a real value here; only a negative entry means that the card has none.
bool has_dd_value(int suit, int rank)
{
    return g_robot_advice_mode && g_robot_card_values[suit][rank] >= 0;
}

// The plug-in's class of a card while the classes are shown: 1 good,
// -1 bad, 0 none.
int plugin_class(int suit, int rank)
{
    // The card is checked before it indexes the class table, so an invalid suit or rank yields 0.
    return g_robot_plugin_state == 2 && prob_valid_card(suit, rank) ? g_robot_plugin_card_class[suit][rank] : 0;
}

void draw_class_mark(const Paint &p, int suit, int rank, RECT box)
{
    const int cls = plugin_class(suit, rank);
    // Callers derive the box from the row step or the letter width, so it can be empty. In a
    // picture row it is the step less 4 pixels wide: a step of 14 gives 10, a step of 4 gives
    // nothing to draw.
    if (cls != 0 && box.right > box.left && box.bottom > box.top)
        fill(p.dc, box.left, box.top, box.right, box.bottom, cls > 0 ? PAINT_CLASS_GOOD : PAINT_CLASS_BAD);
}

bool is_mouse_card(int suit, int rank)
{
    return g_tbl_card_suit == suit && g_tbl_card_rank == rank;
}

// Height of a hand's block of five text rows.
int text_block(const Paint &p)
{
    return tbl_text_hand_block(p.s);
}

// The dummy's suit columns at the top position; returns true when drawn.
bool dummy_in_columns(const Paint &p)
{
    // Needs card pictures, a valid dummy whose hand is face up, deal phase 3 and the dummy seated
    // at slot 3. Where any of these fails, paint_hands treats the dummy like the other hands.
    int dummy = g_prob_dummy_seat;
    if (!p.pictures || !bridge_seat_ok(dummy) || tbl_hand_visible(dummy) != -1)
        return false;
    if (g_deal_phase != 3 || tbl_rotation_mode(p.s) <= 0 || tbl_seat_to_slot(p.s, dummy) != 3)
        return false;
    if (g_tbl_lead_in_progress)
        return false;
    // While the opening lead is still sliding to the table, the dummy stays in a row; the columns
    // appear once that animation has ended.
    if (g_prob_trick_number == 1 && g_prob_trick_position <= 2 && g_tbl_anim_kind == 2)
        return false;
    return true;
}

void paint_dummy_columns(const Paint &p)
{
    const int dummy = g_prob_dummy_seat;
    make_order(p, dummy);
    int cols[5];
    // A local copy, so that swapping columns for display does not alter the order make_order has
    // stored for the seat.
    memcpy(cols, g_paint_suit_order[dummy], sizeof cols);
    int len[5] = {};
    for (int suit = 1; suit <= 4; suit++)
        len[suit] = held_in_suit(dummy, suit);
    paint_swap_dummy_columns(cols, len, trump_suit(), p.compact, p.big);
    int columns = 0;
    for (int col = 1; col <= 4; col++)
        columns += cols[col] != 0;
    int gap = paint_dummy_gap(p.cw, g_cfg_wide_client, p.big);
    int x = paint_dummy_first_left(p.width, columns, p.cw, gap, p.big);
    int top = tbl_hand_pos(p.s, 3, 1) - 1;
    int board_height = tbl_board_height(p.s);
    g_paint_dummy_left = x;
    // Starts at the top edge and is pushed down by each column that reaches lower, so it ends at
    // the bottom of the longest one.
    g_paint_dummy_bottom = top;
    int first = 0, last = 0;
    for (int col = 1; col <= 4; col++)
        if (cols[col]) {
            if (!first)
                first = col;
            // The outermost filled columns are remembered because in the big layout they take a
            // different step divisor below.
            last = col;
        }
    for (int col = 1; col <= 4; col++) {
        int suit = cols[col];
        if (!suit)
            continue;
        int shown = 0;
        for (int rank = 14; rank >= 2; rank--)
            shown += card_place(p, dummy, suit, rank).drawn;
        if (!shown) {
            // A suit with cards dealt but none to draw keeps the width of its column, while a void
            // moves on by the gap alone. With 71 pixel cards and a gap of 10, x advances by 81 or
            // by 10.
            x += gap + (dealt_in_suit(dummy, suit) ? p.cw : 0);
            continue;
        }
        // Played cards take up room only when they are shown, so the column is then measured as
        // dealt. A suit dealt five cards with one played has length 5 and d 6 in that case,
        // otherwise length 4 and d 5.
        int length = p.show_played && p.compact ? dealt_in_suit(dummy, suit) : len[suit];
        int d = length >= 5 ? 6 : 5;
        if (p.big && g_cfg_big_deal != -1 && (col == first || col == last))
            d = 5;
        int drop = paint_dummy_drop(p.ch, d, g_cfg_big_deal == 1 || p.big, p.big, board_height);
        int y = top;
        RECT *previous = nullptr;
        g_paint_dummy_column_x[suit] = x;
        for (int rank = 14; rank >= 2; rank--) {
            CardPlace place = card_place(p, dummy, suit, rank);
            if (!place.drawn)
                continue;
            bool held = prob_card_owner(suit, rank) == dummy;
            // In a column the card under the mouse moves 10 pixels to the left; moving it up, as
            // in a row, would push it over the card above.
            int cx = x - (is_mouse_card(suit, rank) && held && p.live ? 10 : 0);
            HBITMAP deck, mask;
            pick_deck(p, dummy, suit, rank, false, deck, mask);
            paint_card(p.dc, deck, mask, cx, y, p.cw, p.ch, paint_card_x(suit, rank),
                       paint_card_y(suit, rank), 1);
            RECT &r = g_paint_card_rects[suit][rank];
            r = {cx, y, cx + p.cw, y + p.ch};
            // Each rectangle is cut off where the next card begins, so the mouse areas do not
            // overlap vertically and the last card keeps its full height. At top 100 with a drop
            // of 20 and 96 pixel cards, the first goes from 100-196 to 100-120.
            if (previous)
                previous->bottom = y;
            previous = &r;
            if (held && has_dd_value(suit, rank)) {
                RECT box = {cx + p.cw - p.row_step, y, cx + p.cw, y + 20};
                draw_dd_box(p, suit, rank, box, 0);
            }
            // Drawn after the double-dummy box, so the mark stays visible where the two share the
            // upper right corner.
            if (held)
                draw_class_mark(p, suit, rank, {cx + p.cw - 14, y + 4, cx + p.cw - 4, y + 14});
            y += drop;
        }
        // The loop has stepped one drop beyond the last card, which is taken back here. Three
        // cards from 100 with a drop of 20 leave y at 160, so a 96 pixel card ends at 236. The
        // test on shown ensures at least one card was drawn.
        int bottom = y - drop + p.ch;
        g_paint_dummy_column_bottom[suit] = bottom;
        if (bottom > g_paint_dummy_bottom)
            g_paint_dummy_bottom = bottom;
        x += p.cw + gap;
    }
}

// Stores the slot's name rectangle. With card pictures it draws nothing; in text mode it also
// paints the rounded panel behind the five rows, so it has to run before text_rows writes on it.
void name_band(const Paint &p, int slot, bool dummy_columns)
{
    int left = tbl_hand_pos(p.s, slot, 3), top = tbl_hand_pos(p.s, slot, 4);
    int width = tbl_hand_pos(p.s, slot, 5);
    RECT &band = g_paint_name_rects[slot];
    if (!p.pictures) {
        int block = text_block(p);
        int row = block / 5;
        int x = tbl_hand_pos(p.s, slot, 0), y = tbl_hand_pos(p.s, slot, 1);
        // Row 0 of the block is the name; the suits follow in rows 1 to 4.
        band = {x, y, x + width, y + row};
        int seat = tbl_slot_to_seat(p.s, slot);
        HGDIOBJ old = SelectObject(p.dc, seat == g_prob_dummy_seat && g_cfg_brush_dummy
                                             ? (HGDIOBJ)g_cfg_brush_dummy
                                             : g_cfg_brush_players ? (HGDIOBJ)g_cfg_brush_players
                                                                   : GetStockObject(LTGRAY_BRUSH));
        RoundRect(p.dc, x, y, x + width, y + block, 10, 10);
        SelectObject(p.dc, old);
        return;
    }
    if (top == 0 && !p.big)
        top = 1;
    // The band lies under the visible part of the cards: with a card height of 96 and a cut of 74
    // it is 22 pixels high.
    int cut = p.big ? p.visible : 74;
    if (slot == 3 && dummy_columns) {
        // With the dummy in columns the band sits at the top of the slot instead of beneath the
        // cards. The position is read again to undo the change from 0 to 1 above.
        top = tbl_hand_pos(p.s, slot, 4);
        band = {left, top, left + width, top + p.ch - cut};
    } else {
        band = {left, top + cut, left + width, top + p.ch};
    }
}

// Concerns only slots 2 and 4. A slot gets the danger picture when its seat is the marked one; a
// marked seat of 3 gives it to both slots.
void danger_pictures(const Paint &p, int slot)
{
    int marked = g_lin_marked_seat;
    if (!bridge_seat_ok(marked) || (slot != 2 && slot != 4))
        return;
    int seat = tbl_slot_to_seat(p.s, slot);
    bool danger = seat == marked || marked == 3;
    // Languages without a case here keep the empty suffix and so load the plain DANGER or SAFE
    // bitmap.
    const char *suffix = "";
    switch (g_cfg_ui_language) {
    case 2: suffix = "DU"; break;
    case 12: suffix = "JP"; break;
    case 9: suffix = "SW"; break;
    case 5: suffix = "GE"; break;
    case 6: suffix = "IT"; break;
    }
    char name[16];
    snprintf(name, sizeof name, "%s%s", danger ? "DANGER" : "SAFE", suffix);
    HBITMAP picture = LoadBitmapA(g_app_instance ? g_app_instance : GetModuleHandleA(nullptr), name);
    // Without a bitmap resource of that name the table is simply drawn without the picture.
    if (!picture)
        return;
    bool german = g_cfg_ui_language == 5;
    const RECT &band = g_paint_name_rects[slot];
    // The German bitmap is 110 pixels wide instead of 100. Moving it 10 further left keeps the
    // right edge 5 pixels inside the band in both cases.
    int x = slot == 2 ? band.left + 5 : band.right - 105 - (german ? 10 : 0);
    // The picture is 30 high, so 35 leaves a gap of 5 above the band; with card pictures it must
    // also clear the visible part of the cards.
    int y = band.top - 35 - (p.pictures ? p.visible : 0);
    {
        // The inner block ends the memory DC's life before DeleteObject, because a bitmap still
        // selected into a DC cannot be deleted.
        PaintMemoryDc mem(p.dc, picture);
        BitBlt(p.dc, x, y, german ? 110 : 100, 30, mem.get(), 0, 0, SRCCOPY);
    }
    DeleteObject(picture);
}

// At an online table a hand the user may not see is a row of backs in every
// phase of the deal, the auction included.
bool backs_at_table(const Paint &p, int seat)
{
    if (!p.at_table || g_net_table_kind == 100)
        return false;
    // Trick 1, position 1 means no card has been played yet. The condition looks at the user's own
    // seat, not at the seat being drawn, so it holds for each hand alike.
    bool partner_before_lead = bridge_seat_ok(g_res_declarer) && g_net_own_seat == tbl_partner_seat(g_res_declarer) &&
                               g_prob_trick_number == 1 && g_prob_trick_position == 1;
    return tbl_hand_visible(seat) == 1 || partner_before_lead;
}

// Draws one hand as overlapping cards from left to right. A face-down hand goes through the same
// loop as a face-up one, with backs in place of faces, unless the counted backs below take over.
void picture_row(const Paint &p, int slot, int seat)
{
    const bool face_up = tbl_hand_visible(seat) == -1;
    if (backs_at_table(p, seat)) {
        int n = paint_hidden_back_count(g_prob_trick_number, p.played_to_trick[seat]);
        // The number of backs follows from the trick number and whether the seat has played to it.
        // If the recorded hand has the same number of cards, the normal row below draws it; if
        // not, the backs are drawn by count and no card rectangles are set.
        if (n != held_cards(seat)) {
            int x = paint_hidden_backs_left(tbl_hand_pos(p.s, slot, 3), p.row_step, p.cw, n);
            int y = tbl_hand_pos(p.s, slot, 4);
            for (int i = 0; i < n; i++, x += p.row_step)
                draw_back(p, x, y, p.cw, p.visible + 6);
            return;
        }
    }
    int x = tbl_hand_pos(p.s, slot, 0), y = tbl_hand_pos(p.s, slot, 1);
    RECT *previous = nullptr;
    int hidden_drawn = 0, hidden_total = held_cards(seat);
    // Applies only to a face-down hand whose own card, already counted as played, is in flight.
    bool hidden_gap = !face_up && p.flying_suit && prob_card_owner(p.flying_suit, p.flying_rank) == -seat;
    // The row is placed for the cards left; with the flying card's place in
    // its middle it is a card step wider, so it starts half a step further
    // left and keeps its centre (and the window's edge).
    if (hidden_gap)
        x -= p.row_step / 2;
    for (int slot_i = 1; slot_i <= 4; slot_i++) {
        int suit = g_paint_suit_order[seat][slot_i];
        if (suit < 1 || suit > 4)
            continue;
        for (int rank = 14; rank >= 2; rank--) {
            CardPlace place = card_place(p, seat, suit, rank);
            if (!place.place)
                continue;
            // A gap at the card's real place would show where it stood in the hand, so it opens
            // halfway instead: with 12 cards left, after the sixth back. Clearing the flag keeps
            // it to one gap.
            if (!face_up && hidden_gap && hidden_drawn == hidden_total / 2) {
                x += p.row_step; // the flying card leaves the middle of the backs
                hidden_gap = false;
            }
            if (!place.drawn) {
                // In a face-down row the flying card adds no step here, since its gap is the one
                // in the middle; other undrawn cards still leave a blank step.
                if (face_up || !(suit == p.flying_suit && rank == p.flying_rank))
                    x += p.row_step;
                continue;
            }
            bool held = prob_card_owner(suit, rank) == seat;
            bool lifted = face_up && is_mouse_card(suit, rank) && p.live && held && g_deal_phase == 3;
            int top = y - (lifted ? 10 : 0);
            int h = p.visible + 6 + (lifted ? 5 : 0);
            if (face_up) {
                HBITMAP deck, mask;
                pick_deck(p, seat, suit, rank, lifted, deck, mask);
                paint_card(p.dc, deck, mask, x, top, p.cw, h, paint_card_x(suit, rank),
                           paint_card_y(suit, rank), 1);
            } else {
                draw_back(p, x, top, p.cw, h);
                hidden_drawn++;
            }
            RECT &r = g_paint_card_rects[suit][rank];
            // A lifted card keeps its lower edge for the mouse. With y 500 and a visible height of
            // 74 the rectangle grows from 500-574 to 490-574, so a pointer near the bottom still
            // hits the raised card.
            r = {x, top, x + p.cw, top + p.visible + (lifted ? 10 : 0)};
            if (previous)
                previous->right = x;
            previous = &r;
            if (face_up && held && has_dd_value(suit, rank)) {
                // The box begins at three fifths of the card height and ends with the drawn part.
                // For a 96 pixel card with 74 visible and not lifted, that is from 57 to 80 below
                // its top.
                RECT box = {x, top + p.ch * 3 / 5, x + p.row_step + 1, top + h};
                draw_dd_box(p, suit, rank, box, 0);
            }
            if (face_up && held)
                draw_class_mark(p, suit, rank, {x + 2, top + h - 10, x + p.row_step - 2, top + h - 3});
            x += p.row_step;
        }
    }
}

// The seat's card of the trick in progress, on the table side of its text hand.
void text_trick_card(const Paint &p, int slot, int seat)
{
    // Searches the cards before the current position for one by this seat; if the seat has not
    // played yet, suit stays 0 and nothing is drawn.
    int trick = g_prob_trick_number, suit = 0, rank = 0;
    if (trick < 1 || trick > 13)
        return;
    for (int i = 1; i < g_prob_trick_position && i <= 4; i++) {
        const PlayedCard c = deal_played_card(trick, i);
        if (c.seat == seat && bridge_card_ok(c.suit, c.rank)) {
            suit = c.suit;
            rank = c.rank;
        }
    }
    if (!suit)
        return;
    const int block = text_block(p), w = 80;
    // Based on one text row: a block of 100 gives 20, less 7 when compact, plus 1 when big deal is
    // not 1, so 14 in that layout.
    const int h = block / 5 - (p.compact ? 7 : 0) + (g_cfg_big_deal != 1 ? 1 : 0);
    const int left = tbl_hand_pos(p.s, slot, 0), top = tbl_hand_pos(p.s, slot, 1);
    const int width = tbl_hand_pos(p.s, slot, 2);
    int x, y;
    // The card is placed towards the middle of the table: above the hand of slot 1, below slot 3,
    // right of slot 2 and left of slot 4, each time 5 pixels away.
    switch (slot) {
    case 1: x = left + (width - w) / 2; y = top - 5 - h; break;
    case 3: x = left + (width - w) / 2; y = top + block + 5; break;
    case 2: x = left + width + 5; y = top + (block - h) / 2; break;
    default: x = left - 5 - w; y = top + (block - h) / 2; break;
    }
    HGDIOBJ old_brush = SelectObject(p.dc, g_cfg_brush_current_trick ? (HGDIOBJ)g_cfg_brush_current_trick
                                                                      : GetStockObject(LTGRAY_BRUSH));
    RoundRect(p.dc, x, y, x + w, y + h, 8, 8);
    SelectObject(p.dc, old_brush);
    char text[3];
    paint_rank_text(rank, g_cfg_ui_language, g_app_rank_letters, text);
    HGDIOBJ sign_font = font_or_system(g_tbl_font_suit_text), text_font = font_or_system(g_tbl_font_text);
    HGDIOBJ old_font = SelectObject(p.dc, sign_font);
    // The sign and the letter use different fonts, so each is measured with its own font selected
    // and the pair is centred as one. A 12 pixel sign and a 10 pixel letter in the 80 pixel card
    // start at 29.
    SIZE a = paint_suit_sign_size(p.dc, suit), b = {};
    SelectObject(p.dc, text_font);
    GetTextExtentPoint32A(p.dc, text, (int)strlen(text), &b);
    int start = x + (w - a.cx - b.cx) / 2;
    int old_mode = SetBkMode(p.dc, TRANSPARENT);
    COLORREF old_colour = SetTextColor(p.dc, paint_suit_ink(suit));
    SelectObject(p.dc, sign_font);
    RECT r = {start, y, start + a.cx, y + h};
    paint_draw_suit_sign(p.dc, suit, r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    SetTextColor(p.dc, RGB(0, 0, 0));
    SelectObject(p.dc, text_font);
    r = {start + a.cx, y, start + a.cx + b.cx, y + h};
    DrawTextA(p.dc, text, -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP);
    SetTextColor(p.dc, old_colour);
    SetBkMode(p.dc, old_mode);
    SelectObject(p.dc, old_font);
    if (has_dd_value(suit, rank) && g_cfg_dd_current) {
        RECT dd = {x + w - 15, y, x + w, y + 15};
        draw_dd_box(p, suit, rank, dd, 5);
    }
}

// The smallest text row (pixels) that takes the large fonts.
constexpr int k_large_text_row = 36;

// Writes the suits in fixed order 1 to 4, not in the order make_order stored. A hidden hand gets
// no letters, only the panel that name_band painted.
void text_rows(const Paint &p, int slot, int seat)
{
    if (tbl_hand_visible(seat) != -1)
        return;
    const int block = text_block(p);
    const int row = block / 5;
    const int left = tbl_hand_pos(p.s, slot, 0), top = tbl_hand_pos(p.s, slot, 1);
    const COLORREF ink = seat == g_prob_dummy_seat ? g_cfg_fg_dummy : g_cfg_fg_players;
    // Rows tall enough take the auction's call and suit fonts, so that a
    // hand reads at a glance as the calls do; smaller rows the text fonts.
    const bool large = row >= k_large_text_row && g_tbl_font_call && g_tbl_font_suit_call;
    const HGDIOBJ sign_font = font_or_system(large ? g_tbl_font_suit_call : g_tbl_font_suit_text);
    const HGDIOBJ rank_font = font_or_system(large ? g_tbl_font_call : g_tbl_font_text);
    // Large, the letters stand in the middle of their row.
    const UINT place = large ? DT_VCENTER : 0;
    int old_mode = SetBkMode(p.dc, TRANSPARENT);
    COLORREF old_colour = GetTextColor(p.dc);
    HGDIOBJ old_font = SelectObject(p.dc, sign_font);
    SIZE spaces = {};
    // Three spaces in the sign font set the width of the sign column, so the ranks of the four
    // suits begin at the same x.
    GetTextExtentPoint32A(p.dc, "   ", 3, &spaces);
    for (int suit = 1; suit <= 4; suit++) {
        int y = top + row * suit;
        RECT sign_box = {left + 3, y, left + 3 + spaces.cx, y + row};
        SelectObject(p.dc, sign_font);
        SetTextColor(p.dc, paint_suit_ink(suit));
        paint_draw_suit_sign(p.dc, suit, sign_box, DT_CENTER | place | DT_SINGLELINE | DT_NOCLIP);
        SelectObject(p.dc, rank_font);
        int x = sign_box.right;
        for (int rank = 14; rank >= 2; rank--) {
            int owner = prob_card_owner(suit, rank);
            bool held = owner == seat;
            // Text rows leave no gaps: a played card is either written in place or skipped, and
            // those after it close up.
            if (!held && !(owner == -seat && p.show_played))
                continue;
            char text[3];
            paint_rank_text(rank, g_cfg_ui_language, g_app_rank_letters, text);
            SIZE size = {};
            GetTextExtentPoint32A(p.dc, text, (int)strlen(text), &size);
            RECT letter = {x, y, x + size.cx, y + row};
            int corner = p.compact ? 6 : 8;
            HBRUSH box = nullptr;
            // A card of the current trick takes its own brush before marks or the mouse are
            // considered. Otherwise a marked or pressed card gets the auction brush, and one
            // merely under the mouse light grey.
            if (p.in_trick[suit][rank])
                box = g_cfg_brush_current_trick;
            else if (prob_card_mark(suit, rank) == 1 || (is_mouse_card(suit, rank) && p.live))
                box = prob_card_mark(suit, rank) == 1 || g_tbl_card_pressed ? g_cfg_brush_auction
                                                                            : g_tbl_light_grey_brush;
            if (box) {
                HGDIOBJ old = SelectObject(p.dc, box);
                RoundRect(p.dc, letter.left - 1, letter.top, letter.right + 1, letter.bottom, corner, corner);
                SelectObject(p.dc, old);
            }
            bool ink_colour = held || p.in_trick[suit][rank];
            // Cards from earlier tricks fade to the played colour, while those of the current
            // trick keep the hand's normal ink.
            SetTextColor(p.dc, ink_colour ? ink : g_cfg_bg_played_cards);
            DrawTextA(p.dc, text, -1, &letter, DT_LEFT | place | DT_SINGLELINE | DT_NOCLIP);
            // One pixel wider than the letter on each side, the same area as the highlight box
            // above.
            g_paint_card_rects[suit][rank] = {letter.left - 1, letter.top, letter.right + 1, letter.bottom};
            if (held)
                draw_class_mark(p, suit, rank, {letter.left, letter.bottom - 3, letter.right, letter.bottom});
            if (held && has_dd_value(suit, rank)) {
                // A difference above 9 needs two digits, so the box grows from 12 to 19 pixels. A
                // value of 0 against 10 contract tricks gives 10 and takes the wide box.
                int wide = std::abs(g_robot_card_values[suit][rank] - g_deal_contract_tricks) > 9 ? 7 : 0;
                RECT dd = {letter.right - 4, letter.bottom - 14, letter.right - 4 + 12 + wide, letter.bottom};
                draw_dd_box(p, suit, rank, dd, 0);
            }
            x = letter.right;
        }
    }
    SelectObject(p.dc, old_font);
    SetTextColor(p.dc, old_colour);
    SetBkMode(p.dc, old_mode);
}

} // namespace

void paint_hands(HDC dc, int width, int height)
{
    if (!dc)
        return;
    Paint p = read_paint(dc, width, height);
    // Decided once for the whole paint, so that the columns, the band of slot 3 and the skip in
    // the loop agree with one another.
    bool columns = dummy_in_columns(p);
    if (columns)
        paint_dummy_columns(p);
    for (int slot = 1; slot <= 4; slot++) {
        int seat = tbl_slot_to_seat(p.s, slot);
        // A slot without a valid seat is left out, because the seat indexes the suit order tables.
        if (!bridge_seat_ok(seat))
            continue;
        make_order(p, seat);
        name_band(p, slot, columns);
        danger_pictures(p, slot);
        if (columns && slot == 3) {
            paint_name_block(dc, slot); // the dummy is already drawn in its columns
            continue;
        }
        if (p.pictures) {
            picture_row(p, slot, seat);
        } else {
            text_trick_card(p, slot, seat);
            text_rows(p, slot, seat);
        }
        // Comes after the cards, whose drawn height runs 6 pixels past the visible part, so the
        // name block lies on top of them.
        paint_name_block(dc, slot);
    }
}
