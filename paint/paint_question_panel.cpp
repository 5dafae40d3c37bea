// The lesson question panel's GDI side: fills the layout's input from the
// question state, measures with the panel's fonts, draws what the layout
// says and publishes the targets. See paint_question_panel.h.
#include "paint/paint_question_panel.h"

#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/gdi_object.h"
#include "core/lobby_state.h"
#include "core/paint_dc.h"
#include "core/tbl_state.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "movie/lin_deal_state.h"
#include "paint/paint_auction.h"
#include "paint/kit/paint_cards.h"
#include "paint/kit/paint_fonts.h"
#include "paint/paint_question_rules.h"
#include "paint/kit/paint_suit_sign.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "table/rules/paint_question_targets.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_main.h"
#include "trainer/lesson_question.h"
#include "trainer/lesson_state.h"

namespace {

const COLORREF k_black = RGB(0, 0, 0);
const COLORREF k_red = RGB(255, 0, 0);

// Falls back to a stock font, so callers always have something to select even before the program's
// own fonts exist. The other two font helpers fall back to this one.
HGDIOBJ text_font() { return g_paint_font_small ? (HGDIOBJ)g_paint_font_small : GetStockObject(DEFAULT_GUI_FONT); }
HGDIOBJ underline_font()
{
    return g_paint_font_small_underline ? (HGDIOBJ)g_paint_font_small_underline : text_font();
}
HGDIOBJ suit_font() { return g_paint_font_suits ? (HGDIOBJ)g_paint_font_suits : text_font(); }

// Callback for the layout, with the device context passed through ctx. It selects the same font as
// the drawing, so measured and drawn widths agree, and puts the previous font back. If the
// measuring call fails the width stays 0.
int measure_text(void *ctx, const char *text, size_t length)
{
    HDC dc = static_cast<HDC>(ctx);
    HGDIOBJ old = SelectObject(dc, text_font());
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text, (int)(length > 0x7fff ? 0x7fff : length), &size);
    SelectObject(dc, old);
    return size.cx;
}

// The suit counterpart of measure_text. Signs use their own font, so their width cannot come from
// the text measure.
int measure_suit(void *ctx, int suit)
{
    HDC dc = static_cast<HDC>(ctx);
    HGDIOBJ old = SelectObject(dc, suit_font());
    const SIZE size = paint_suit_sign_size(dc, suit);
    SelectObject(dc, old);
    return size.cx;
}

// Used both for the layout's input and for the drawing here, so the two agree on the height; 16
// stands in until a height has been set.
int line_height() { return g_paint_line_height > 0 ? g_paint_line_height : 16; }

// One line of text with suit codes from x, y; the byte at underline (from
// start, -1 none) is drawn in the underlined font.
void draw_runs(HDC dc, const char *text, size_t start, size_t length, int x, int y, int underline,
               COLORREF colour)
{
    // Handed to the run splitter, the wrapping and the width measure alike. All three need the
    // same value, or lines would be split differently from how they were measured.
    const bool japanese = g_cfg_ui_language == 12;
    QuestionRuns runs;
    paint_question_runs(text + start, length, japanese, runs);
    for (int i = 0; i < runs.count; i++) {
        const QuestionRun &r = runs.runs[i];
        if (r.suit) {
            // The sign stands on the text's middle: the suit font is taller
            // than the text font, so drawn at the text's top it would hang
            // below the line.
            SelectObject(dc, text_font());
            TEXTMETRICA tm = {};
            GetTextMetricsA(dc, &tm);
            SelectObject(dc, suit_font());
            SetTextColor(dc, r.suit == 2 || r.suit == 3 ? k_red : k_black);
            const SIZE s = paint_suit_sign_size(dc, r.suit);
            paint_text_out_suit_sign(dc, x, y + (tm.tmHeight - s.cy) / 2, r.suit);
            x += s.cx;
            continue;
        }
        SetTextColor(dc, colour);
        const char *p = text + start + r.start;
        size_t n = r.length;
        size_t from = r.start;
        // With underline 3 and a run of 10 bytes from 0, the passes draw 3 bytes plain, 1
        // underlined and 6 plain. from counts from the line's start, as underline does, so the
        // test also holds in later runs.
        while (n > 0) {
            // The underlined byte on its own, the rest in the text font.
            size_t piece = n;
            bool under = false;
            if (underline >= 0 && (size_t)underline >= from && (size_t)underline < from + n) {
                if ((size_t)underline == from) {
                    piece = 1;
                    under = true;
                } else {
                    piece = (size_t)underline - from;
                }
            }
            SelectObject(dc, under ? underline_font() : text_font());
            TextOutA(dc, x, y, p, (int)piece);
            SIZE s = {0, 0};
            // Measured while the piece's own font is still selected, so the next piece starts
            // exactly where this one ended, underlined or not.
            GetTextExtentPoint32A(dc, p, (int)piece, &s);
            x += s.cx;
            p += piece;
            from += piece;
            n -= piece;
        }
    }
    // A suit sign or an underlined byte may have been last, so the text font is put back for the
    // caller.
    SelectObject(dc, text_font());
}

// A text of at most size bytes (its buffer's) written into its band.
void draw_band(HDC dc, const QuestionText &t, const char *text, size_t size, const QuestionMeasure &m)
{
    if (t.mode == QUESTION_TEXT_NONE || !text || !text[0])
        return;
    const bool japanese = g_cfg_ui_language == 12;
    // The length is bounded by the buffer's size, so a text that fills it without a terminating
    // NUL is not read past its end.
    const size_t length = strnlen(text, size);
    const int lh = line_height();
    const int width = t.band.right - t.band.left;
    // A single line is centred both ways without wrapping; if it is wider than the band, x falls
    // left of the band's edge.
    if (t.mode == QUESTION_TEXT_LINE) {
        const int w = paint_question_text_width(text, 0, length, japanese, m);
        const int x = t.band.left + (width - w) / 2;
        const int y = t.band.top + (t.band.bottom - t.band.top - lh) / 2;
        draw_runs(dc, text, 0, length, x, y, -1, k_black);
        return;
    }
    // Inline text starts 20 pixels in and is left-aligned, so it must wrap 20 pixels earlier.
    // Other wrapped text uses the full width and centres each line.
    const int inset = t.mode == QUESTION_TEXT_INLINE ? 20 : 0;
    QuestionLines lines;
    paint_question_wrap(text, length, width - inset, japanese, m, lines);
    int y = t.band.top;
    // A line is still drawn when at most half of it hangs below the band. With a line height of 16
    // and a band of 40, the lines at 0, 16 and 32 are drawn, the last reaching 48; one at 48 is
    // not.
    for (int i = 0; i < lines.count && y + lh <= t.band.bottom + lh / 2; i++, y += lh) {
        const QuestionLine &l = lines.lines[i];
        const int x = inset ? t.band.left + inset : t.band.left + (width - l.width) / 2;
        draw_runs(dc, text, l.start, l.length, x, y, -1, k_black);
    }
}

// A configured brush that is missing falls through to white, so the result is always usable. The
// brushes are stock or shared ones, so the caller must not delete them.
HBRUSH look_brush(int look)
{
    if (look == QUESTION_DECK_MARKED && g_cfg_brush_auction)
        return g_cfg_brush_auction;
    if (look == QUESTION_DECK_GREY)
        return (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    if (look == QUESTION_DECK_NORMAL && g_cfg_brush_names)
        return g_cfg_brush_names;
    return (HBRUSH)GetStockObject(WHITE_BRUSH);
}

// A rounded button with its label centred in one line.
void draw_button(HDC dc, const TblRect &r, const QuestionLabel &label, int look, const QuestionMeasure &m)
{
    // Pen and brush are left selected on return. Both are shared or stock objects, so nothing has
    // to be released here.
    SelectObject(dc, g_cfg_pen_border_wide ? (HGDIOBJ)g_cfg_pen_border_wide : GetStockObject(BLACK_PEN));
    SelectObject(dc, look_brush(look));
    RoundRect(dc, r.left, r.top, r.right, r.bottom, 5, 5);
    const size_t n = strlen(label.text);
    // Width and drawing both go through the run splitter, so a label containing suit signs is
    // centred correctly too.
    const int w = paint_question_text_width(label.text, 0, n, g_cfg_ui_language == 12, m);
    const int x = r.left + (r.right - r.left - w) / 2;
    const int y = r.top + (r.bottom - r.top - line_height()) / 2;
    draw_runs(dc, label.text, 0, n, x, y, label.underline, k_black);
}

void draw_card(HDC dc, const QuestionCard &c, int width, int height)
{
    // Setting 1 picks the second picture set; any other value uses the first.
    const int d = g_cfg_deck == 1 ? 1 : 0;
    const int kind = c.deck == QUESTION_DECK_MARKED ? PAINT_DECK_YELLOW
                     : c.deck == QUESTION_DECK_GREY ? PAINT_DECK_GREY
                                                    : PAINT_DECK_PLAIN;
    HBITMAP mask = nullptr;
    HBITMAP pic = paint_deck_picture(kind, d, &mask);
    // Without a picture the card is left out, and the rest of the panel is still drawn.
    if (pic)
        paint_card(dc, pic, mask, c.x, c.y, width, height, paint_card_x(c.suit, c.rank),
                   paint_card_y(c.suit, c.rank), 1);
}

// Uses whatever font and colour are selected. DT_VCENTER works only together with DT_SINGLELINE,
// and DT_NOPREFIX keeps an ampersand as a character instead of an underline.
void centred(HDC dc, const char *text, int left, int top, int right, int bottom)
{
    RECT r = {left, top, right, bottom};
    DrawTextA(dc, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void draw_table(HDC dc, const QuestionTable &t)
{
    SelectObject(dc, text_font());
    SetTextColor(dc, k_black);
    const int rh = t.row_height;
    // Column 0 holds the suit signs, so value column c lies between column_x[1 + c] and column_x[2
    // + c]. The array therefore needs two entries more than there are columns.
    for (int c = 0; c < t.columns; c++)
        centred(dc, t.heading[c], t.column_x[1 + c], t.top, t.column_x[2 + c], t.top + rh);
    // Row 0 is the heading, rows 1 to 4 are the suits and row 5 has no sign. With top 100 and a
    // row height of 16, row 5 starts at 180.
    for (int row = 1; row <= 5; row++) {
        const int y = t.top + row * rh;
        if (row <= 4) {
            SelectObject(dc, suit_font());
            SetTextColor(dc, row == 2 || row == 3 ? k_red : k_black);
            paint_draw_suit_sign(dc, row, RECT{t.column_x[0], y, t.column_x[1], y + rh},
                                 DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            // The numbers of the same row follow, so the suit font and its red must not stay
            // selected.
            SelectObject(dc, text_font());
            SetTextColor(dc, k_black);
        }
        for (int c = 0; c < t.columns; c++) {
            char value[16];
            // The values keep their fifth entry at index 0: row 5 reads values[c][0], while rows 1
            // to 4 read the index of their own suit.
            snprintf(value, sizeof value, "%i", t.values[c][row == 5 ? 0 : row]);
            centred(dc, value, t.column_x[1 + c], y, t.column_x[2 + c], y + rh);
        }
    }
    HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_PEN));
    MoveToEx(dc, t.column_x[0], t.line_y, nullptr);
    LineTo(dc, t.column_x[1 + t.columns], t.line_y);
    SelectObject(dc, old);
}

// Takes a snapshot of the question state for the layout. Texts are handed on as pointers into the
// globals, and the answer texts are written into the caller's buffer, which has to outlive every
// use of the input.
void fill_input(QuestionInput &in, char answers[LESSON_MAX_CHOICES][LESSON_TEXT_SIZE])
{
    const int q = lesson_slot();
    in.kind = g_lesson_question_kinds[q];
    in.language = g_cfg_ui_language;
    in.problem_layout = g_lobby_problem_layout == 1;
    in.board_bottom = g_tbl_board_bottom;
    in.question_row = g_lin_question_row;
    in.answer_state = lesson_answer_state();
    // Read at q + 1, while the other per-question arrays here are read at q.
    in.by_pointing = g_lesson_answer_by_pointing[q + 1] == 1;
    in.hover = g_lesson_hover_choice;
    in.pressed = g_lesson_pressed_choice;
    in.chosen = g_lesson_given_answer;
    in.tellme_hover = g_lesson_hover_tell_me;
    in.tellme_pressed = g_lesson_pressed_tell_me;
    in.teaching_table = lesson_at_teaching_table() ? 1 : 0;
    in.comment_inline = g_lesson_comment_inline;
    // A card size that is not set yet would give the layout empty cards, so 71 by 96 is used
    // instead.
    in.card_width = g_deal_card_width > 0 ? g_deal_card_width : 71;
    in.card_height = g_deal_card_height > 0 ? g_deal_card_height : 96;
    in.line_height = line_height();
    in.question = g_lin_question_text[q];
    in.comment = g_lesson_feedback_text;
    in.key = g_lesson_answer_key[q];
    in.rank_letters = g_app_rank_letters;
    // The size is that of the destination, so the source row must be at least as large and laid
    // out the same way.
    memcpy(in.cards, g_lesson_answer_cards[q], sizeof in.cards);
    in.cards_given[0] = g_lesson_answer_cards_given[q][0];
    in.cards_given[1] = g_lesson_answer_cards_given[q][1];
    if (in.kind == LESSON_KIND_POINTS && !in.cards_given[0]) {
        // No list of its own: the hand shown beside the numbers is the one
        // counted, the question seat's.
        static_assert((int)QUESTION_CARDS == (int)LESSON_CARD_LIST, "a hand's list is the question's");
        // Passing cards[0] to the lesson code relies on both sides having the same layout, which
        // the assertion above checks when compiling. The hand counts as given only if the call
        // reports more than zero.
        in.cards_given[0] = lesson_question_hand(in.cards[0]) > 0 ? 1 : 0;
    }
    in.point_kind = g_lesson_point_kind[q];
    in.point_method = g_lesson_point_method[q];
    memcpy(in.hcp, g_lesson_hcp, sizeof in.hcp);
    memcpy(in.distribution, g_lesson_distribution_points, sizeof in.distribution);
    in.points_offset = g_lesson_points_offset;
    in.bidbox_cell_width = g_tbl_bidbox_cell_width;
    in.bidbox_cell_height = g_tbl_bidbox_cell_height;
    // Bid, card and hand questions are answered without text choices, so their answer fields keep
    // the defaults.
    if (in.kind != LESSON_KIND_BID && in.kind != LESSON_KIND_CARD && in.kind != LESSON_KIND_HAND) {
        int n = lesson_answer_texts(answers);
        if (n == 1 && !answers[0][0])
            n = 0;   // no choices: no empty button
        in.answer_count = n;
        for (int i = 0; i < n; i++)
            in.answers[i] = answers[i];
    }
}

// Hands the layout's rectangles to the globals that hold the answer targets. Everything is cleared
// first, so a button from an earlier question cannot remain as a target.
void publish(const QuestionLayout &out)
{
    paint_clear_answer_targets();
    // Bounded by both the layout's count and the size of the global arrays, so surplus buttons are
    // dropped rather than written past the end.
    for (int i = 0; i < out.button_count && i < PAINT_ANSWER_MAX; i++) {
        g_paint_answer_button_rects[i] = out.buttons[i].rect;
        g_paint_answer_keys[i] = out.buttons[i].label.key;
    }
    for (int i = 0; i < PAINT_ANSWER_MAX && i < 14; i++)
        g_paint_answer_rects[i] = out.answer_rects[i];
    g_paint_answer_last = out.answer_last;
    // Left as the clearing call set it when the button is not shown.
    if (out.tellme_shown)
        g_paint_tellme_rect = out.tellme;
}

} // namespace

void paint_question_panel(HDC dc, int left, int top, int right, int bottom)
{
    // Returns before anything is published, so the targets of the previous paint remain.
    if (!dc)
        return;
    PaintDcSelection keep(dc);
    // Text is drawn without a background box, so the panel's fill and the buttons' colour show
    // through behind the letters. The old mode is put back at the end.
    const int old_mode = SetBkMode(dc, TRANSPARENT);
    QuestionInput in;
    in.left = left;
    in.top = top;
    in.right = right;
    in.bottom = bottom;
    // Declared here and not in fill_input because the layout and the button labels are worked out
    // after that call has returned.
    char answers[LESSON_MAX_CHOICES][LESSON_TEXT_SIZE];
    fill_input(in, answers);
    QuestionMeasure m;
    // Measuring uses the very context that is drawn to, so widths fit its resolution, whether
    // screen or otherwise.
    m.ctx = dc;
    m.text_width = measure_text;
    m.suit_width = measure_suit;
    QuestionLayout out;
    // Every position is decided here, before the first pixel is drawn; the code below only follows
    // out.
    paint_question_layout(in, m, out);

    SelectObject(dc, text_font());
    const int colour = g_lin_cq_colour;
    // Slot 0 or a number outside the table means no fill, and what is already behind the panel
    // stays visible.
    if (colour > 0 && colour < LIN_COLOUR_SLOTS) {
        GdiObject<HBRUSH> fill(CreateSolidBrush(
            RGB(g_lin_colour_red[colour], g_lin_colour_green[colour], g_lin_colour_blue[colour])));
        // FillRect leaves out the bottom row of its rectangle, so one is added to cover out.bottom
        // itself.
        RECT r = {out.left, out.top, out.right, out.bottom + 1};
        FillRect(dc, &r, fill.get());
    }

    SelectObject(dc, GetStockObject(BLACK_PEN));
    // The boxes go first because RoundRect fills its inside: drawn later, it would cover the
    // cards.
    for (int h = 0; h < out.hand_count; h++) {
        const TblRect &b = out.hands[h].box;
        // Light grey serves both a hand marked grey and a missing deal brush; the card box below
        // falls back to white instead.
        SelectObject(dc, out.hands[h].grey_box || !g_cfg_brush_deal ? GetStockObject(LTGRAY_BRUSH)
                                                                    : (HGDIOBJ)g_cfg_brush_deal);
        RoundRect(dc, b.left, b.top, b.right, b.bottom, 5, 5);
    }
    if (out.card_box_shown) {
        SelectObject(dc, g_cfg_brush_deal ? (HGDIOBJ)g_cfg_brush_deal : GetStockObject(WHITE_BRUSH));
        RoundRect(dc, out.card_box.left, out.card_box.top, out.card_box.right, out.card_box.bottom, 5, 5);
    }
    for (int i = 0; i < out.card_count; i++)
        draw_card(dc, out.cards[i], in.card_width, in.card_height);
    SelectObject(dc, text_font());
    SetTextColor(dc, k_black);
    // A second pass over the cards, so that a card drawn later cannot cover the number of an
    // earlier one. It also lets font and colour be set once for all the numbers.
    for (int i = 0; i < out.card_count; i++) {
        const QuestionCard &c = out.cards[i];
        // A value of 0 means that the card carries no number.
        if (!c.value)
            continue;
        // Room for three digits and the NUL; snprintf cuts anything longer.
        char value[4];
        snprintf(value, sizeof value, "%i", c.value);
        centred(dc, value, c.value_rect.left, c.value_rect.top, c.value_rect.right, c.value_rect.bottom);
    }
    if (out.table.shown)
        draw_table(dc, out.table);
    if (out.bidbox_shown)
        paint_bidding_box_at(dc, out.bidbox.left, out.bidbox.top);
    // The sizes are those of the two text buffers and differ, so each text must be passed with its
    // own limit.
    draw_band(dc, out.question, in.question, LESSON_TEXT_SIZE, m);
    draw_band(dc, out.comment, in.comment, LESSON_FEEDBACK_SIZE, m);
    for (int i = 0; i < out.button_count; i++)
        draw_button(dc, out.buttons[i].rect, out.buttons[i].label, out.buttons[i].deck, m);
    if (out.tellme_shown)
        draw_button(dc, out.tellme, out.tellme_label, out.tellme_look, m);
    // Publishes the same layout that was just drawn, so the targets match the buttons on the
    // screen.
    publish(out);
    SetBkMode(dc, old_mode);
}
