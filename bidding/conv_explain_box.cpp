// The auction call's explanation box and the explanation options dialog
// (conv_explain_box.h).
#include "bidding/conv_explain_box.h"

#include <cstring>
#include <string>
#include <vector>

#include "bidding/conv_editor_link.h"
#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/lang_table.h"
#include "core/main_window.h"

// Paints the explanation of one auction call as a box in a top corner of the window, and runs the
// dialog that chooses which parts it shows. Painting looks up the call's record, parses it, asks
// the conv_wants_ functions about its parts and measures the text to size the box before drawing.
// One wrapping routine both measures and draws, so the two agree. Fonts, signs, options and the
// auction come from globals and the callbacks of g_conv_editor_world, which are tested before use.
// The painted rectangle and cell are left in globals for other code.
int g_conv_current_explanation = -1;
int g_conv_explanation_painted;
// The cells start at -1 and -2, which no painted call can equal: row * 20 + column is at least 21
// for round 1, seat 1.
ConvExplanationRecord g_conv_explanation_record = {0, {-1, -2}};
RECT g_conv_explanation_box;
// Set while the options dialog is open, which also keeps a second one from opening.
HWND g_conv_options_window;

void conv_reset_explanation_record()
{
    // The same values as the initial ones above; keep the two in step.
    g_conv_explanation_record = ConvExplanationRecord{0, {-1, -2}};
}

namespace {

const COLORREF k_red = RGB(224, 0, 0);
const COLORREF k_box_grey = RGB(224, 224, 224);

const ConvEditorWorld &world() { return g_conv_editor_world; }

// Reads a setting through the pointer the callback gives. Without one, the three choices from
// CONV_OPTION_DISPOSITION on default to 2 (only when defined) and the check boxes before them to 1
// (on).
int option(int index)
{
    const int *value = world().option ? world().option(index) : nullptr;
    return value ? *value : (index >= CONV_OPTION_DISPOSITION ? 2 : 1);
}

// Measures in the font now selected, so callers select the sign font first. Without the callback
// the letter S stands for the width of any suit.
SIZE sign_size(HDC dc, int suit)
{
    if (world().suit_sign_size)
        return world().suit_sign_size(dc, suit);
    SIZE s = {0, 0};
    GetTextExtentPoint32A(dc, "S", 1, &s);
    return s;
}

void draw_sign(HDC dc, int x, int y, int suit)
{
    if (world().draw_suit_sign)
        world().draw_suit_sign(dc, x, y, suit);
    else
        TextOutA(dc, x, y, &" SHDC"[suit], 1);
}

COLORREF suit_colour(int suit, COLORREF plain) { return suit == 2 || suit == 3 ? k_red : plain; }

// 0 means no suit letter, so an exclamation mark before any other character stays ordinary text.
int sign_of(char c)
{
    switch (c) {
    case 'S': case 's': return 1;
    case 'H': case 'h': return 2;
    case 'D': case 'd': return 3;
    case 'C': case 'c': return 4;
    default: return 0;
    }
}

// One piece of a word: text, or a suit sign.
struct Piece {
    std::string text;
    // 0 for text, 1 to 4 for a spade, heart, diamond or club sign, -1 for the line end marker of
    // words_of.
    int suit;
};

struct WrapFonts {
    HFONT text, sign;
    // raise is how many pixels a sign is drawn above the y of the text beside it.
    int line_height, raise;
};

// Text and signs are measured in different fonts. The old font is selected again each time, so the
// caller's choice survives.
int piece_width(HDC dc, const Piece &p, const WrapFonts &f)
{
    if (p.suit) {
        HGDIOBJ old = SelectObject(dc, f.sign);
        const int w = sign_size(dc, p.suit).cx;
        SelectObject(dc, old);
        return w;
    }
    SIZE s = {0, 0};
    HGDIOBJ old = SelectObject(dc, f.text);
    GetTextExtentPoint32A(dc, p.text.c_str(), (int)p.text.size(), &s);
    SelectObject(dc, old);
    return s.cx;
}

// Text is drawn in the colour the DC already has, not in plain. The caller must therefore set the
// DC to plain beforehand; a sign changes the colour and puts plain back.
void draw_piece(HDC dc, int x, int y, const Piece &p, const WrapFonts &f, COLORREF plain)
{
    if (p.suit) {
        HGDIOBJ old = SelectObject(dc, f.sign);
        SetTextColor(dc, suit_colour(p.suit, plain));
        draw_sign(dc, x, y - f.raise, p.suit);
        SetTextColor(dc, plain);
        SelectObject(dc, old);
        return;
    }
    HGDIOBJ old = SelectObject(dc, f.text);
    TextOutA(dc, x, y, p.text.c_str(), (int)p.text.size());
    SelectObject(dc, old);
}

// The text cut into words of pieces; an empty word with suit -1 ends a line.
std::vector<std::vector<Piece>> words_of(const std::string &text)
{
    // Pieces with no blank between them stay one word, so a sign is not parted from its number:
    // "4!h+ ok" gives the word 4, heart, + and the word ok.
    std::vector<std::vector<Piece>> words;
    std::vector<Piece> word;
    // Empty words are dropped, so a run of blanks counts as one gap.
    auto end_word = [&] {
        if (!word.empty())
            words.push_back(word);
        word.clear();
    };
    for (size_t i = 0; i < text.size(); i++) {
        const char c = text[i];
        // Only CR LF ends a line. A lone LF is a blank like any other, and a lone CR stays in the
        // word as a character.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            end_word();
            // The marker is a word of its own, so two CR LF in a row leave an empty line.
            words.push_back({Piece{"", -1}});
            i++;
        } else if (c == ' ' || c == '\t' || c == '\n') {
            end_word();
        } else if (c == '!' && i + 1 < text.size() && sign_of(text[i + 1])) {
            word.push_back(Piece{"", sign_of(text[i + 1])});
            i++;
        } else {
            // Text after a sign needs a new piece, because a piece has a single font.
            if (word.empty() || word.back().suit)
                word.push_back(Piece{"", 0});
            word.back().text += c;
        }
    }
    end_word();
    return words;
}

// Returns the height used in pixels. With measure set it takes the same steps without drawing and
// ignores the box's bottom, so the result is the height that a later drawing of the same width
// needs.
int paint_wrapped_text(HDC dc, RECT box, const std::string &text, int kind, bool measure, COLORREF plain)
{
    const WrapFonts f = kind == 0 ? WrapFonts{g_tbl_font_text, g_tbl_font_suit_text, 16, 4}
                                  : WrapFonts{g_tbl_font_chat, g_tbl_font_suit_call, 20, 5};
    const int width = box.right - box.left;
    int x = box.left, y = box.top;
    int space = 4;
    {
        // The 4 stays as the width of a blank if the measuring fails.
        SIZE s = {4, 0};
        HGDIOBJ old = SelectObject(dc, f.text);
        GetTextExtentPoint32A(dc, " ", 1, &s);
        SelectObject(dc, old);
        space = s.cx;
    }
    bool line_used = false;
    // Tells whether another whole line fits. When drawing, a false result ends the text: in a box
    // 40 high with lines of 16, the lines at 0 and 16 are drawn, the third would end at 48, and 32
    // is returned. The first line is not tested.
    auto new_line = [&] {
        x = box.left;
        y += f.line_height;
        line_used = false;
        return measure || y + f.line_height <= box.bottom;
    };
    for (const std::vector<Piece> &word : words_of(text)) {
        if (word.size() == 1 && word[0].suit == -1) {
            if (!new_line())
                return y - box.top;
            continue;
        }
        int w = 0;
        for (const Piece &p : word)
            w += piece_width(dc, p, f);
        // The blank before a word counts towards the fit but is dropped when the word moves to a
        // new line. A word wider than the box always moves when the line is in use, so its
        // breaking starts at the left edge.
        if (line_used && x + space + w > box.right) {
            if (!new_line())
                return y - box.top;
        } else if (line_used) {
            x += space;
        }
        if (w <= width) {
            for (const Piece &p : word) {
                if (!measure)
                    draw_piece(dc, x, y, p, f, plain);
                x += piece_width(dc, p, f);
            }
            line_used = true;
            continue;
        }
        // Wider than a whole line: broken where the line ends.
        for (const Piece &p : word) {
            // Text is split into single characters, while a sign stays whole.
            std::vector<Piece> bits;
            if (p.suit)
                bits.push_back(p);
            else
                for (char c : p.text)
                    bits.push_back(Piece{std::string(1, c), 0});
            for (const Piece &b : bits) {
                const int bw = piece_width(dc, b, f);
                // The test x > box.left lets a character wider than the whole box be drawn at the
                // line's start instead of asking for new lines without end.
                if (x + bw > box.right && x > box.left && !new_line())
                    return y - box.top;
                if (!measure)
                    draw_piece(dc, x, y, b, f, plain);
                x += bw;
                line_used = true;
            }
        }
    }
    // A last line counts only if something stands on it, so a CR LF at the very end adds no
    // height.
    return y - box.top + (line_used ? f.line_height : 0);
}

void fill_triangle(HDC dc, POINT a, POINT b, POINT c, HBRUSH brush)
{
    // The vulnerability brushes may be missing; that triangle is then left unpainted.
    if (!brush)
        return;
    const POINT p[3] = {a, b, c};
    HGDIOBJ old = SelectObject(dc, brush);
    // Without a pen the neighbouring triangles meet with no outline between them.
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(NULL_PEN));
    Polygon(dc, p, 3);
    SelectObject(dc, old_pen);
    SelectObject(dc, old);
}

// FillRect leaves out the right and bottom edges, so left + 6 to left + 16 is 10 pixels wide.
void bar(HDC dc, int left, int top, int right, int bottom)
{
    RECT r = {left, top, right, bottom};
    FillRect(dc, &r, (HBRUSH)GetStockObject(BLACK_BRUSH));
}

} // namespace

int conv_paint_wrapped_text(HDC dc, RECT box, const char *text, int kind, int measure)
{
    if (!dc || !text)
        return 0;
    // The DC's current text colour is passed as plain, which is what draw_piece expects.
    return paint_wrapped_text(dc, box, text, kind, measure != 0, GetTextColor(dc));
}

// Draws a 22 pixel square of four triangles that meet in its middle. A colour outside 0 to 8 draws
// nothing, not even the bars.
void conv_paint_disposition(HDC dc, int left, int top, int colour, int bars)
{
    // For each colour, the code of the top and bottom triangles, then that of the left and right
    // ones: -1 not vulnerable, 1 vulnerable, 0 light red. Colour 2 is {1, -1}: vulnerable above
    // and below, not vulnerable at the sides.
    static const int pairs[9][2] = {{0, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    if (colour < 0 || colour > 8)
        return;
    HBRUSH not_vul = nullptr, vul = nullptr;
    if (world().vulnerability_brushes)
        world().vulnerability_brushes(&not_vul, &vul);
    HBRUSH light_red = CreateSolidBrush(RGB(255, 196, 196));
    auto brush = [&](int code) { return code < 0 ? not_vul : code > 0 ? vul : light_red; };
    const POINT tl = {left, top}, tr = {left + 22, top}, bl = {left, top + 22}, br = {left + 22, top + 22},
                mid = {left + 11, top + 11};
    fill_triangle(dc, tl, tr, mid, brush(pairs[colour][0]));  // top
    fill_triangle(dc, bl, br, mid, brush(pairs[colour][0]));  // bottom
    fill_triangle(dc, tl, bl, mid, brush(pairs[colour][1]));  // left
    fill_triangle(dc, tr, br, mid, brush(pairs[colour][1]));  // right
    // Only the brush made here is deleted; the other two came from the callback.
    DeleteObject(light_red);
    // Bars 1 to 4 mark the bottom, right, top and left edge; 5 marks bottom and right, 6 top and
    // left.
    if (bars == 3 || bars == 6)
        bar(dc, left + 6, top + 2, left + 16, top + 4);
    if (bars == 1 || bars == 5)
        bar(dc, left + 6, top + 18, left + 16, top + 20);
    if (bars == 4 || bars == 6)
        bar(dc, left + 2, top + 6, left + 4, top + 16);
    if (bars == 2 || bars == 5)
        bar(dc, left + 18, top + 6, left + 20, top + 16);
}

// Finds the record and the call for a cell. Rows from 100 on are possible calls: row 103, column
// 101 is level 3, strain 1. A round or seat outside the table returns null with level and strain
// untouched, so callers set them first. The pointer for a possible call holds only until the same
// cell is looked up again.
const char *conv_explanation_entry(int row, int column, int *level, int *strain)
{
    if (row >= 100) {
        *level = row - 100;
        *strain = column - 100;
        if (*level < 0 || *level >= CONV_EXTRA_LEVELS || *strain < 0 || *strain >= CONV_EXTRA_STRAINS)
            return nullptr;
        // The window's own copy of the meaning (the robot's thread may
        // replace the table's at any time): one per cell, so an entry read
        // for one cell stays as it was while another is read.
        static std::string copies[CONV_EXTRA_LEVELS][CONV_EXTRA_STRAINS];
        std::string &copy = copies[*level][*strain];
        copy = conv_extra_explanation(*level, *strain);
        return copy.c_str();
    }
    if (row < 1 || row > CONV_ROUNDS || column < 1 || column > 4)
        return nullptr;
    // Zeroed, so without the callback the call reads as an empty cell.
    ConvAuction a{};
    if (world().read_auction)
        world().read_auction(&a);
    *level = a.level[row][column];
    *strain = a.kind[row][column];
    return g_conv_call_explanations[row][column];
}

int conv_wants_disposition(int row, int column)
{
    int level = 0, strain = 0;
    const char *e = conv_explanation_entry(row, column, &level, &strain);
    // A null entry is read as an empty record, so the rule function decides that case too.
    return conv_record_wants_disposition(conv_read_record(e ? e : ""), level, option(CONV_OPTION_DISPOSITION));
}

int conv_wants_length(int row, int column)
{
    int level = 0, strain = 0;
    const char *e = conv_explanation_entry(row, column, &level, &strain);
    return conv_record_wants_length(conv_read_record(e ? e : ""), level, strain, option(CONV_OPTION_LENGTH));
}

int conv_wants_outcomes(int row, int column)
{
    int level = 0, strain = 0;
    const char *e = conv_explanation_entry(row, column, &level, &strain);
    return conv_record_wants_outcomes(conv_read_record(e ? e : ""), option(CONV_OPTION_OUTCOMES));
}

// Returns before touching the globals when the call has no explanation, so they then still
// describe the box painted last.
void conv_paint_explanation(HWND window, HDC dc, int row, int column)
{
    if (!dc)
        return;
    int level = 0, strain = 0;
    const char *entry = conv_explanation_entry(row, column, &level, &strain);
    if (!entry || !entry[0])
        return;
    // r has its own strings. That matters because the conv_wants_ calls below look up the same
    // cell again and may replace the text entry points to.
    const ConvRecordView r = conv_read_record(entry);
    // The status needs both the disposition choice and a status in the record; -1 must not reach
    // the table of texts.
    const bool status = conv_wants_disposition(row, column) && r.status >= 0;
    const bool length = conv_wants_length(row, column);
    const bool outcomes = conv_wants_outcomes(row, column);
    const int lines = r.plain ? 0 : conv_info_lines(status, r.artificial, length, outcomes);

    // This size is used when there is no window to ask.
    RECT client = {0, 0, 800, 600};
    if (window)
        GetClientRect(window, &client);
    // The box goes to the right corner only for picture setting 1, and then only before phase 3 or
    // while the first card is still to come. A missing callback counts as no.
    const bool right = world().pictures_of_cards && world().pictures_of_cards() == 1 &&
                       ((world().deal_phase && world().deal_phase() < 3) ||
                        (world().first_card_to_come && world().first_card_to_come()));
    RECT box;
    box.left = right ? client.right - 5 - 250 : client.left + 5;
    box.right = box.left + 250;
    box.top = client.top + 5;
    // Height by number of info lines: the header alone, then with one or two lines. Lines start 28
    // and 48 below the top, so a second line of 16 ends at 64, inside 70.
    static const int heights[3] = {23, 49, 70};
    int height = heights[lines];
    COLORREF header_fill = RGB(255, 255, 64), header_text = RGB(0, 0, 0);
    if (world().header_colours)
        world().header_colours(&header_fill, &header_text);
    // 240 wide, like the area the text is drawn in below; if the widths differed, the lines would
    // break elsewhere and the height would be wrong.
    const RECT text_measure = {box.left + 5, 0, box.left + 245, 10000};
    const int text_height = r.text.empty() ? 0 : paint_wrapped_text(dc, text_measure, r.text, 0, true, 0);
    // One info line and two lines of text give 49 + 32 + 5 = 86.
    if (text_height)
        height += text_height + 5;
    box.bottom = box.top + height;

    // RestoreDC at the end brings back fonts, colours and background mode, so the code between can
    // switch them freely. There must be no return in between.
    const int saved = SaveDC(dc);
    HBRUSH grey = CreateSolidBrush(k_box_grey);
    HGDIOBJ old_brush = SelectObject(dc, grey);
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    RoundRect(dc, box.left, box.top, box.right, box.bottom, 8, 8);
    HBRUSH header = CreateSolidBrush(header_fill);
    const RECT strip = {box.left + 1, box.top + 1, box.right - 1, box.top + 23};
    FillRect(dc, &strip, header);
    DeleteObject(header);
    // The old brush goes back first, as a brush must not be deleted while it is selected. The
    // header brush was only passed to FillRect and could go at once.
    SelectObject(dc, old_brush);
    SelectObject(dc, old_pen);
    DeleteObject(grey);
    SetBkMode(dc, TRANSPARENT);
    g_conv_explanation_box = box;
    g_conv_explanation_painted = 1;
    g_conv_explanation_record.drawn = 1;
    // One number per cell: round 2, seat 3 gives 43, and the possible call 103, 101 gives 2161.
    g_conv_explanation_record.cells[0] = row * 20 + column;

    // The header: disposition picture, call, note.
    int x = box.left + 4;
    // A plain record has no picture, so its call starts 4 pixels from the edge instead of 24.
    if (!r.plain) {
        conv_paint_disposition(dc, box.left + 1, box.top + 1, r.colour, r.bars);
        x = box.left + 24;
    }
    int suit = 0;
    const std::string call = conv_call_text(level, strain, &suit);
    SetTextColor(dc, RGB(0, 0, 0));
    SelectObject(dc, g_tbl_font_chat);
    SIZE call_size = {0, 0}, sign = {0, 0};
    GetTextExtentPoint32A(dc, call.c_str(), (int)call.size(), &call_size);
    if (suit) {
        SelectObject(dc, g_tbl_font_suit_call);
        sign = sign_size(dc, suit);
    }
    // Centres the call and its sign together in a slot of 50 pixels: if they are 30 wide, 10 stay
    // free on each side.
    const int call_x = x + (50 - (call_size.cx + sign.cx)) / 2;
    const int call_y = box.top + (23 - call_size.cy) / 2;
    SelectObject(dc, g_tbl_font_chat);
    TextOutA(dc, call_x, call_y, call.c_str(), (int)call.size());
    if (suit) {
        SelectObject(dc, g_tbl_font_suit_call);
        SetTextColor(dc, suit_colour(suit, RGB(0, 0, 0)));
        draw_sign(dc, call_x + call_size.cx, call_y - 3, suit);
    }
    if (!r.note.empty()) {
        SelectObject(dc, g_tbl_font_chat);
        SetTextColor(dc, header_text);
        const std::string note = "(" + r.note + ")";
        // The note gets what is left of the header after the slot and ends in an ellipsis if too
        // long. DT_NOPREFIX keeps an ampersand as it is.
        RECT n = {x + 50, box.top, box.right - 4, box.top + 23};
        DrawTextA(dc, note.c_str(), (int)note.size(), &n, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX |
                                                           DT_END_ELLIPSIS);
    }

    // The info lines.
    SelectObject(dc, g_tbl_font_text);
    SetTextColor(dc, header_text);
    int line = 0;
    // The first item of a line stands at the left; a later one is set against the right margin.
    int used = 0; // items on the current line
    const int first_y = box.top + 23 + 5;
    auto line_y = [&] { return first_y + line * 20; };
    // Finds where an item starts. extra is the width of what will be drawn after the text, so that
    // the whole item ends 6 pixels from the box's edge. It measures in the font now selected.
    auto left_or_right = [&](const std::string &text, int extra, int *at_x) {
        SIZE s = {0, 0};
        GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &s);
        *at_x = used ? box.right - 6 - s.cx - extra : box.left + 6;
    };
    if (lines > 0) {
        if (status) {
            TextOutA(dc, box.left + 6, line_y(), k_conv_status_texts[r.status],
                     (int)strlen(k_conv_status_texts[r.status]));
            used++;
        }
        if (r.artificial) {
            int ax = 0;
            left_or_right("Artificial", 0, &ax);
            TextOutA(dc, ax, line_y(), "Artificial", 10);
            used++;
        }
        // Status and artificial fill the first line, so the rest moves to the second.
        if (used == 2 && lines == 2) {
            line++;
            used = 0;
        } else if (used == 2) {
            used = 1;
        }
        if (length) {
            bool plural = true;
            std::string t = conv_length_text(r, &plural);
            SelectObject(dc, g_tbl_font_suit_text);
            const SIZE ss = sign_size(dc, strain);
            SelectObject(dc, g_tbl_font_text);
            SIZE plural_size = {0, 0};
            GetTextExtentPoint32A(dc, "s", 1, &plural_size);
            int lx = 0;
            // The sign and the plural s are counted in: with text 20, sign 10 and s 6 wide, a
            // right-hand item starts 42 pixels before the box's edge.
            left_or_right(t, ss.cx + (plural ? plural_size.cx : 0), &lx);
            TextOutA(dc, lx, line_y(), t.c_str(), (int)t.size());
            SIZE ts = {0, 0};
            GetTextExtentPoint32A(dc, t.c_str(), (int)t.size(), &ts);
            SelectObject(dc, g_tbl_font_suit_text);
            SetTextColor(dc, suit_colour(strain, header_text));
            draw_sign(dc, lx + ts.cx, line_y() - 2, strain);
            SetTextColor(dc, header_text);
            SelectObject(dc, g_tbl_font_text);
            if (plural)
                TextOutA(dc, lx + ts.cx + ss.cx, line_y(), "s", 1);
            // Length may be the second item of the first line; the outcomes then start the next
            // line at the left.
            if (++used == 2 && lines == 2) {
                line++;
                used = 0;
            }
        }
        if (outcomes) {
            // At the left spades to clubs; right-aligned the signs read
            // clubs to spades, then NT and Def.
            std::vector<Piece> pieces;
            // With letters YNNYYN at the left, k 0 reads index 3 and adds spades (sign 1), k 3
            // reads index 0 and adds clubs (sign 4), and NT follows.
            for (int k = 0; k < 4; k++) {
                const int i = used ? k : 3 - k; // outcome letters stand C D H S
                if (r.outcomes[i] == 'Y' || r.outcomes[i] == 'y')
                    pieces.push_back(Piece{"", 4 - i});
            }
            if (r.outcomes[4] == 'Y' || r.outcomes[4] == 'y')
                pieces.push_back(Piece{"NT", 0});
            if (r.outcomes[5] == 'Y' || r.outcomes[5] == 'y')
                pieces.push_back(Piece{"Def", 0});
            // Raised by 2 so that these signs stand level with the sign of the length item.
            const WrapFonts f{g_tbl_font_text, g_tbl_font_suit_text, 16, 2};
            int w = 0;
            // The gap of 3 after each piece is counted here as in the drawing loop, which keeps
            // the right-aligned row within the margin.
            for (const Piece &p : pieces)
                w += piece_width(dc, p, f) + 3;
            int ox = used ? box.right - 6 - w : box.left + 6;
            for (const Piece &p : pieces) {
                draw_piece(dc, ox, line_y(), p, f, header_text);
                ox += piece_width(dc, p, f) + 3;
            }
        }
    }

    // The text, under a separator when there are info lines.
    if (text_height) {
        // The text starts where the box would have ended without it.
        const int text_top = box.top + heights[lines];
        if (lines > 0) {
            HGDIOBJ pen = SelectObject(dc, GetStockObject(BLACK_PEN));
            MoveToEx(dc, box.left, text_top - 3, nullptr);
            LineTo(dc, box.right, text_top - 3);
            SelectObject(dc, pen);
        }
        SetTextColor(dc, RGB(0, 0, 0));
        const RECT area = {box.left + 5, text_top, box.left + 245, box.bottom};
        paint_wrapped_text(dc, area, r.text, 0, false, RGB(0, 0, 0));
    }
    RestoreDC(dc, saved);
}

// The options dialog.
namespace {

// Control ids of the FDOPTIONS dialog template; they must match it.
enum {
    ID_FUTURE = 1524, ID_YOU = 1525, ID_PARTNER = 1526, ID_OPPS = 1527, ID_KIBITZ = 1514,
    ID_GROUP = 1523, ID_HINT = 1528, ID_HELP = 1071,
};
// In the order of the options from CONV_OPTION_FUTURE on, and of the text keys in init_options.
const int k_boxes[5] = {ID_FUTURE, ID_YOU, ID_PARTNER, ID_OPPS, ID_KIBITZ};
// The first radio button of each group. The ids of a group are consecutive, and the offset 0 to 2
// is the stored choice.
const int k_groups[3] = {1367, 1370, 1373};
const int k_group_frames[3] = {1018, 1019, 1020};

void set_text(HWND dialog, int id, const char *key)
{
    char text[300] = "";
    lang_text(key, text, sizeof text);
    // An empty text leaves the template's own wording in place.
    if (text[0])
        SetDlgItemTextA(dialog, id, text);
}

void init_options(HWND dialog)
{
    g_conv_options_window = dialog;
    for (int i = 0; i < 5; i++)
        CheckDlgButton(dialog, k_boxes[i], option(CONV_OPTION_FUTURE + i) ? BST_CHECKED : BST_UNCHECKED);
    for (int g = 0; g < 3; g++) {
        int choice = option(CONV_OPTION_DISPOSITION + g);
        // A stored value outside the range shows as 2, so that a button of the group is always
        // checked.
        if (choice < 0 || choice > 2)
            choice = 2;
        CheckRadioButton(dialog, k_groups[g], k_groups[g] + 2, k_groups[g] + choice);
    }
    char caption[300] = "";
    lang_text("AN006", caption, sizeof caption);
    if (caption[0])
        SetWindowTextA(dialog, caption);
    set_text(dialog, ID_GROUP, "AN007");
    static const char *const box_keys[5] = {"AN008", "AN009", "AN010", "AN011", "AN012"};
    for (int i = 0; i < 5; i++)
        set_text(dialog, k_boxes[i], box_keys[i]);
    set_text(dialog, ID_HINT, "AN013");
    static const char *const group_keys[3] = {"AN015", "AN016", "AN017"};
    for (int g = 0; g < 3; g++) {
        set_text(dialog, k_group_frames[g], group_keys[g]);
        set_text(dialog, k_groups[g], "AN018");
        set_text(dialog, k_groups[g] + 1, "AN019");
    }
    set_text(dialog, ID_HELP, "A0005");
    set_text(dialog, IDOK, "A0001");
    set_text(dialog, IDCANCEL, "A0002");
    // No redraw is asked for, since the dialog is still being set up.
    if (HFONT font = world().dialog_font ? world().dialog_font() : nullptr)
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            SendMessageA(child, WM_SETFONT, (WPARAM)font, FALSE);
}

// Called for OK only; Cancel leaves the options as they were. An option without a pointer is
// skipped.
void store_options(HWND dialog)
{
    for (int i = 0; i < 5; i++)
        if (int *value = world().option ? world().option(CONV_OPTION_FUTURE + i) : nullptr)
            *value = IsDlgButtonChecked(dialog, k_boxes[i]) == BST_CHECKED ? 1 : 0;
    // The offset of the checked button is the choice: 1371 in the second group stores 1 (never).
    for (int g = 0; g < 3; g++)
        for (int b = 0; b < 3; b++)
            if (IsDlgButtonChecked(dialog, k_groups[g] + b) == BST_CHECKED) {
                if (int *value = world().option ? world().option(CONV_OPTION_DISPOSITION + g) : nullptr)
                    *value = b;
                break;
            }
}

INT_PTR CALLBACK options_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: init_options(dialog); return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case IDOK:
            store_options(dialog);
            EndDialog(dialog, IDOK);
            return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        case ID_HELP:
            if (world().open_help)
                world().open_help(dialog, "/fdoptions.html");
            return TRUE;
        default: return FALSE;
        }
    // FALSE lets the dialog's default handling go on after the handle is cleared.
    case WM_DESTROY: g_conv_options_window = nullptr; return FALSE;
    default: return FALSE;
    }
}

} // namespace

// Does nothing while the dialog is open. Without an owner the main window is used.
void conv_show_options(HWND owner)
{
    if (g_conv_options_window)
        return;
    app_dialog_box(g_app_instance, "FDOPTIONS", owner ? owner : g_tbl_main_window, options_proc, 0);
    g_conv_options_window = nullptr;
    // The options are read at painting time, so a repaint makes changed choices visible.
    tbl_request_repaint(0);
}
