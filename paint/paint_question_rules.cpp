// The lesson question panel's layout. See paint_question_rules.h.
#include "paint/paint_question_rules.h"

#include <cctype>
#include <cstring>

#include "core/lang_table.h"

namespace {

// Turns a question's input values and caller-supplied text measurements into rectangles, decks,
// labels and bands, without calling any drawing function itself. paint_question_layout clears the
// result and hands it to Builder, whose run() sizes the panel first and then places the parts that
// the question kind needs. Later steps read rectangles that earlier ones stored in the shared
// layout, so their order matters. The free functions above Builder hold the text, answer and look
// rules it applies. Suits are numbered 1 to 4 from spades to clubs throughout, and 0 means no
// suit.
int suit_of_letter(int c)
{
    switch (toupper(c)) {
    case 'S': return 1;
    case 'H': return 2;
    case 'D': return 3;
    case 'C': return 4;
    default: return 0;
    }
}

// Outside Japanese no byte counts as a lead byte, so every scanner here then steps one byte at a
// time.
bool lead(int japanese, unsigned char c)
{
    return japanese && lang_is_lead_byte(c);
}

// Lets callers pass a length larger than the string: the scan ends at the first NUL or at length,
// whichever comes first. A null text counts as empty.
size_t bounded_length(const char *text, size_t length)
{
    if (!text)
        return 0;
    const void *nul = memchr(text, 0, length);
    return nul ? (size_t)((const char *)nul - text) : length;
}

int max_of(int a, int b) { return a > b ? a : b; }
int min_of(int a, int b) { return a < b ? a : b; }

TblRect rect(int l, int t, int r, int b)
{
    return TblRect{l, t, r, b};
}

// A list is packed from the front: the first zero ends it, and anything after that is ignored. A
// full list of 13 has no terminator, hence the bound.
int count_cards(const int *list)
{
    int n = 0;
    while (n < QUESTION_CARDS && list[n] > 0)
        n++;
    return n;
}

// Indexed directly by rank: the two blanks fill 0 and 1, so 10 gives 'T', 11 'J' and 14 'A'.
const char k_english_ranks[] = "  23456789TJQKA";

} // namespace

// Plain text is collected from run_start and written out only when a code or the end is reached.
// "1@H-2" gives text (0, 1), suit 2 at (1, 2) and text (3, 2). An '@' at the end or before another
// letter stays plain text.
void paint_question_runs(const char *text, size_t length, int japanese, QuestionRuns &out)
{
    out.count = 0;
    const size_t n = bounded_length(text, length);
    size_t run_start = 0, i = 0;
    auto add = [&](int suit, size_t start, size_t len) {
        // Empty plain stretches are dropped, as between two adjacent codes, while a suit run is
        // kept whatever its length.
        if ((suit || len) && out.count < QUESTION_MAX_RUNS)
            out.runs[out.count++] = QuestionRun{suit, start, len};
    };
    while (i < n) {
        const unsigned char c = (unsigned char)text[i];
        // A lead byte that is the last byte has no partner, so it falls through and is taken as a
        // single plain byte.
        if (lead(japanese, c) && i + 1 < n) {
            i += 2;
            continue;
        }
        if (c == '@' && i + 1 < n && suit_of_letter((unsigned char)text[i + 1])) {
            add(0, run_start, i - run_start);
            add(suit_of_letter((unsigned char)text[i + 1]), i, 2);
            i += 2;
            // The next plain stretch begins after the two code bytes; otherwise the code would
            // also be measured as text.
            run_start = i;
            continue;
        }
        i++;
    }
    add(0, run_start, n - run_start);
}

// Adds up the runs' widths. A missing measuring callback counts as width 0, and so do runs dropped
// beyond the table's size.
int paint_question_text_width(const char *text, size_t start, size_t length, int japanese,
                              const QuestionMeasure &m)
{
    if (!text)
        return 0;
    QuestionRuns runs;
    paint_question_runs(text + start, length, japanese, runs);
    int w = 0;
    for (int i = 0; i < runs.count; i++) {
        const QuestionRun &r = runs.runs[i];
        if (r.suit)
            w += m.suit_width ? m.suit_width(m.ctx, r.suit) : 0;
        else if (m.text_width && r.length)
            w += m.text_width(m.ctx, text + start + r.start, r.length);
    }
    return w;
}

// Greedy wrapping: each line grows one word or double-byte character at a time, and the last end
// that fitted becomes the line. At 10 pixels a letter and width 80, "one two three" tries 30, 70
// and 130, so the first line is bytes 0 to 6 and the next starts at "three". Text left over after
// the last line slot is not laid out.
void paint_question_wrap(const char *text, size_t length, int width, int japanese,
                         const QuestionMeasure &m, QuestionLines &out)
{
    out.count = 0;
    const size_t n = bounded_length(text, length);
    auto blank = [&](size_t i) { return text[i] == ' ' || text[i] == '\t'; };
    auto line_end = [&](size_t i) { return text[i] == '\r' || text[i] == '\n'; };
    size_t p = 0;
    while (p < n && out.count < QUESTION_MAX_LINES) {
        while (p < n && blank(p))
            p++;
        // A line break at the start of a line is consumed without output, so empty lines take no
        // slot and CR LF counts as one break.
        if (p < n && line_end(p)) {
            p++;
            continue;
        }
        if (p >= n)
            break;
        // Candidate ends: after each word, and after each double-byte
        // character in Japanese.
        size_t best = 0;
        int best_width = 0;
        size_t q = p;
        // A line never reaches past a CR or LF, even when more text would fit.
        while (q < n && !line_end(q)) {
            // Blanks move q but set no candidate end, so a line's length and width leave out its
            // trailing blanks, while blanks between words are measured.
            if (blank(q)) {
                q++;
                continue;
            }
            if (lead(japanese, (unsigned char)text[q]) && q + 1 < n) {
                q += 2;
            } else {
                // A word also ends where a double-byte character begins, so mixed text can break
                // between the two. The test matches the one above, so a lone lead byte at the end
                // is taken here and q still advances.
                while (q < n && !blank(q) && !line_end(q) && !(lead(japanese, (unsigned char)text[q]) && q + 1 < n))
                    q++;
            }
            // The whole stretch from p is measured again, not just the new word, so inner blanks
            // and suit signs are included.
            const int w = paint_question_text_width(text, p, q - p, japanese, m);
            if (w > width && best)
                break;
            // The first candidate is accepted even when too wide. This guarantees that every line
            // takes at least one word and the outer loop moves forward.
            best = q;
            best_width = w;
            if (w > width)
                break;
        }
        if (!best)
            break;
        out.lines[out.count++] = QuestionLine{p, best - p, best_width};
        p = best;
    }
}

// Copies byte by byte with separate read and write positions, since the dropped '&' makes the
// label shorter. "&Tell me" gives "Tell me", underline 0 and key 'T'. Longer answers are cut to
// fit the buffer with its NUL.
void paint_question_label(const char *answer, int japanese, QuestionLabel &out)
{
    out = QuestionLabel{};
    if (!answer)
        return;
    size_t o = 0;
    bool amp_seen = false;
    for (size_t i = 0; answer[i] && i < QUESTION_ANSWER_SIZE - 1; i++) {
        const unsigned char c = (unsigned char)answer[i];
        if (lead(japanese, c) && answer[i + 1]) {
            // Both bytes and the closing NUL must fit. Otherwise the copy stops here, so a
            // double-byte character is never cut in half.
            if (o + 2 < QUESTION_ANSWER_SIZE) {
                out.text[o++] = (char)c;
                out.text[o++] = answer[++i];
            } else {
                break;
            }
            continue;
        }
        // Only the first '&' is a marker; later ones are copied as text. At the end of the answer,
        // or before a double-byte character, it is still dropped but sets neither underline nor
        // key.
        if (c == '&' && !amp_seen) {
            amp_seen = true;
            const unsigned char next = (unsigned char)answer[i + 1];
            if (next && !lead(japanese, next)) {
                out.underline = (int)o;
                out.key = toupper(next);
            }
            continue;
        }
        out.text[o++] = (char)c;
    }
    out.text[o] = 0;
}

int paint_question_deck(int i, int hover, int pressed, int chosen, int answered, int right)
{
    // hover, pressed, chosen and right use -1 for none, so a negative i would otherwise match them
    // and come out marked.
    if (i < 0)
        return QUESTION_DECK_NORMAL;
    if (i == chosen || (i == pressed && i == hover) || (answered && i == right))
        return QUESTION_DECK_MARKED;
    // Reached only by answers that are not marked, so once the question is answered all the
    // remaining ones turn grey.
    if (answered || i == hover || i == pressed)
        return QUESTION_DECK_GREY;
    return QUESTION_DECK_NORMAL;
}

int paint_question_tellme_look(int hover, int pressed)
{
    // Compares with 1 rather than testing for non-zero, because both values default to -1, which
    // would count as true.
    if (hover == 1 && pressed == 1)
        return QUESTION_DECK_MARKED;
    if (hover == 1 || pressed == 1)
        return QUESTION_DECK_GREY;
    return QUESTION_DECK_NORMAL;
}

// The strings are bytes in each language's own code page, not Unicode. Texts without '&' give the
// button no underline and no key. When editing, note that a hex escape takes in every hex digit
// that follows it, so a letter from a to f right after one would change the character.
const char *paint_question_tellme_text(int language)
{
    switch (language) {
    case 1: return "&Giv svar";
    case 2: return "&Vertel";
    case 5: return "&L\xF6sung";                  // "&Lösung"
    case 6: return "&Risposta";
    case 8: return "&Fortell meg";
    case 9: return "&Ber\xE4tta";                 // "&Berätta"
    case 10: return "\xD0\xE5\xF2 \xEC\xEF\xF5";  // "Πες μου"
    case 12: return "\x8B\xB3\x82\xA6\x82\xC4\x82\xAD\x82\xBE\x82\xB3\x82\xA2"; // "教えてください"
    case 13: return "\xB8\xE6\xCB\xDF\xCE\xD2";   // "告诉我"
    default: return "&Tell me";
    }
}

const char *paint_question_hcp_label(int language)
{
    switch (language) {
    case 1: case 2: return "HP";
    case 5: return "FP";
    case 9: return "Hp";
    default: return "HCP";
    }
}

const char *paint_question_distribution_label(int language, int method)
{
    if (method == 1) {
        switch (language) {
        case 1: case 5: return "LP";
        case 2: return "DP";
        default: return "LSP";
        }
    }
    return language == 1 ? "KP" : "SSP";
}

// The result is compared with the same index that paint_question_deck gets for each answer, so it
// has to count what is shown. A null or empty key gives -1, except for kind 5, which does not read
// the key.
int paint_question_right_answer(int kind, const char *key, int points_offset, int first_list_given)
{
    const int c = key ? (unsigned char)key[0] : 0;
    switch (kind) {
    case 9:
        return toupper(c) == 'Y' ? 0 : toupper(c) == 'N' ? 1 : -1;
    case 5:
        return points_offset >= 0 && points_offset <= 4 ? points_offset : -1;
    case 6: {
        if (c != '1' && c != '2')
            return -1;
        const int list = c - '1';
        if (first_list_given)
            return list;
        // With only the second hand shown, that hand has index 0. So '2' gives 0, and '1' names a
        // hand that is not on the panel and gives -1.
        return list == 1 ? 0 : -1;
    }
    default:
        return c >= '1' && c <= '8' ? c - '1' : -1;
    }
}

// Walks the comma-separated key and compares suit letter and rank letter, ignoring case. For the
// king of hearts, "SA,HK" fails on the first item, skips to the comma and matches the second. At
// most six items are looked at.
int paint_question_card_right(const char *key, int suit, int rank, const char *rank_letters)
{
    if (!key || rank < 2 || rank > 14)
        return 0;
    const char english = k_english_ranks[rank];
    // The language's letters are used only if the string reaches this rank; a null or short string
    // falls back to the English letter.
    const char own = rank_letters && strlen(rank_letters) > (size_t)rank ? rank_letters[rank] : english;
    int item = 0;
    for (size_t i = 0; key[i] && item < 6;) {
        while (key[i] == ',' || key[i] == ' ')
            i++;
        if (!key[i])
            break;
        const int s = suit_of_letter((unsigned char)key[i]);
        const int r = key[i + 1] ? toupper((unsigned char)key[i + 1]) : 0;
        if (s == suit && r && (r == english || (item == 0 && r == toupper((unsigned char)own))))
            return 1;
        item++;
        // Skips whatever follows the two letters up to the next comma, so extra characters do not
        // start a new item.
        while (key[i] && key[i] != ',')
            i++;
    }
    return 0;
}

namespace {

// Holds the state of one layout pass. The references must outlive it, and W, H and step stay 0
// until run() sets them, so the placing methods are valid only after that.
struct Builder {
    const QuestionInput &in;
    const QuestionMeasure &m;
    QuestionLayout &out;
    int W = 0, H = 0;
    int step = 0;            // the overlap step of a hand's cards
    int answered = 0;        // the question is answered (state 1)
    int comment = 0;         // the comment shows (state 1 or -1)
    int japanese = 0;

    // The first cards show only a strip of step pixels and the last one its full width; 10 is the
    // box's margin of 5 on each side. With 71-pixel cards the step is 12, so 13 cards need 71 +
    // 144 + 10 = 225.
    int hand_width(int n) const { return in.card_width + step * (n > 0 ? n - 1 : 0) + 10; }

    int text_width(const char *t) const
    {
        return paint_question_text_width(t, 0, strlen(t), japanese, m);
    }

    // Sets the panel's edges and the W and H that the other methods take their fractions from. In
    // the problem layout H is measured from the board's bottom, while the top comes from the
    // question row.
    void panel()
    {
        out.left = in.left;
        out.right = in.right;
        out.bottom = in.bottom;
        if (in.problem_layout) {
            H = in.bottom - in.board_bottom;
            // Divides before multiplying, so the row height is a whole number of pixels: a bottom
            // of 800 gives rows of 30, and row 20 starts at 600.
            const int row_top = in.bottom / 26 * in.question_row;
            // The top is kept at least one pixel above the board's bottom edge.
            out.top = min_of(row_top, in.board_bottom - 1);
        } else {
            out.top = in.top;
            H = in.bottom - in.top - 1;
            out.bottom = in.bottom - 1;
        }
        if (H < 0)
            H = 0;
        out.height = H;
        W = out.right - out.left;
    }

    void add_card(int code, int x, int y, int deck)
    {
        if (out.card_count >= 2 * QUESTION_CARDS)
            return;
        QuestionCard &c = out.cards[out.card_count++];
        // A card code is suit * 20 + rank, so 34 is suit 1, rank 14: the ace of spades.
        c.suit = code / 20;
        c.rank = code % 20;
        c.x = x;
        c.y = y;
        c.deck = deck;
    }

    // One hand in a box: cards from box left + 5, overlapping by the step.
    QuestionHand &add_hand(int list, int box_left, int card_y, int deck, int grey)
    {
        QuestionHand &h = out.hands[out.hand_count++];
        const int n = count_cards(in.cards[list]);
        const int bw = hand_width(n);
        // out.bottom + 1 gives back the pixel that panel() takes off the bottom in the ordinary
        // layout.
        h.box = rect(box_left, out.top, box_left + bw, out.bottom + 1);
        h.grey_box = grey;
        // Must be read before the cards are added, as it is the index where this hand's cards
        // begin in the shared card array.
        h.first_card = out.card_count;
        h.card_count = n;
        const int x0 = box_left + 5;
        for (int k = 0; k < n; k++)
            add_card(in.cards[list][k], x0 + k * step, card_y, deck);
        h.row = rect(x0, card_y, x0 + step * (n > 0 ? n - 1 : 0) + in.card_width, card_y + in.card_height);
        return h;
    }

    // Shows only the lists that are given and not empty. Index i counts the hands shown, which is
    // the numbering used for the right answer, hover and chosen.
    void hands()
    {
        int lists[2], n = 0;
        for (int l = 0; l < 2; l++)
            if (in.cards_given[l] && count_cards(in.cards[l]) > 0)
                lists[n++] = l;
        const int right = paint_question_right_answer(6, in.key, 0, in.cards_given[0]);
        const int y = out.top + (out.bottom + 1 - out.top - in.card_height) / 2;
        for (int i = 0; i < n; i++) {
            const int bw = hand_width(count_cards(in.cards[lists[i]]));
            int x = out.left + (W - bw) / 2;
            // Two hands stand 5 pixels in from the panel's sides; a single one stays centred.
            if (n == 2)
                x = i == 0 ? out.left + 5 : out.right - 5 - bw;
            const int deck = paint_question_deck(i, in.hover, in.pressed, in.chosen, answered, right);
            QuestionHand &h = add_hand(lists[i], x, y, deck, 0);
            // Hands and cards fill answer_rects from slot 1, which is why the array has 14 entries
            // for 13 cards.
            out.answer_rects[1 + i] = h.row;
        }
        out.answer_last = in.by_pointing ? n : -1;
    }

    // Places one hand at the bottom of the panel, which leaves room above the honours for their
    // values, and puts the table to its right.
    void points_hand()
    {
        const int n = count_cards(in.cards[0]);
        const int bw = hand_width(n);
        const int y = out.bottom - in.card_height;
        QuestionHand &h = add_hand(0, out.left + (W - bw) / 2, y, QUESTION_DECK_NORMAL, 1);
        // While the user still has to answer by clicking, the values stay hidden because they
        // would give the count away. Distribution-only questions never show them.
        const bool values = (answered || !in.by_pointing) && in.point_kind != 2;
        for (int k = 0; k < n; k++) {
            QuestionCard &c = out.cards[h.first_card + k];
            const bool honour = c.rank >= 11 && c.rank <= 14;
            if (honour && answered && in.point_kind != 2)
                c.deck = QUESTION_DECK_MARKED;
            // Only the uncovered strip belongs to a card, so neighbouring rectangles do not
            // overlap; the last card keeps its full width.
            const int strip = k < n - 1 ? step : in.card_width;
            if (honour && values) {
                // Jack 11 to ace 14 become 1 to 4 points.
                c.value = c.rank - 10;
                c.value_rect = rect(c.x, c.y - in.line_height, c.x + strip, c.y);
            }
            out.answer_rects[1 + k] = rect(c.x, c.y, c.x + strip, c.y + in.card_height);
        }
        if (!in.by_pointing || answered)
            points_table(h.box.right + 5);
    }

    void points_table(int left)
    {
        QuestionTable &t = out.table;
        t.shown = 1;
        t.left = left;
        t.top = out.top;
        // Six equal rows: the heading, four suits and the total, so the line above the total lies
        // five rows down.
        t.row_height = H / 6;
        const char *hcp = paint_question_hcp_label(in.language);
        const char *dist = paint_question_distribution_label(in.language, in.point_method);
        if (in.point_kind == 0) {
            t.columns = 2;
            t.heading[0] = hcp;
            t.heading[1] = dist;
        } else {
            t.columns = 1;
            t.heading[0] = in.point_kind == 2 ? dist : hcp;
        }
        // Both value columns take the width of the first heading. With left 100 and a heading 30
        // wide, the edges are 100, 120, 160 and 200.
        const int column = text_width(t.heading[0]) + 10;
        t.column_x[0] = left;
        t.column_x[1] = left + 20;
        for (int c = 0; c < t.columns; c++) {
            t.column_x[2 + c] = t.column_x[1 + c] + column;
            const int *v = (c == 0 && in.point_kind != 2) ? in.hcp : in.distribution;
            for (int s = 0; s < 5; s++)
                t.values[c][s] = v[s];
        }
        t.line_y = t.top + 5 * t.row_height;
    }

    // Cards stand side by side with 5-pixel gaps if the row fits in a third of the panel, and
    // overlap otherwise. Thirteen 71-pixel cards need 983 pixels apart but only 215 overlapped.
    void card_row()
    {
        const int n = count_cards(in.cards[0]);
        int s = in.card_width + 5;
        int row = s * (n > 0 ? n - 1 : 0) + in.card_width;
        if (row > W / 3) {
            s = step;
            row = s * (n > 0 ? n - 1 : 0) + in.card_width;
        }
        const int bw = row + 10, bh = in.card_height + 6;
        const int bx = out.left + (W - bw) / 2, by = out.top + (H - bh) / 2;
        out.card_box_shown = 1;
        out.card_box = rect(bx, by, bx + bw, by + bh);
        for (int k = 0; k < n; k++) {
            const int code = in.cards[0][k];
            // The key may name several cards, so each is tested by itself and passes its own index
            // as the right one when it matches.
            const int right = paint_question_card_right(in.key, code / 20, code % 20, in.rank_letters) ? k : -1;
            const int deck = paint_question_deck(k, in.hover, in.pressed, in.chosen, answered, right);
            const int x = bx + 5 + k * s;
            add_card(code, x, by + 3, deck);
            out.answer_rects[1 + k] = rect(x, by + 3, k < n - 1 ? x + s : x + in.card_width, by + 3 + in.card_height);
        }
        out.answer_last = in.by_pointing ? n - 1 : -1;
    }

    // Centres the box in the middle third. If it is wider than that, it starts at the third's left
    // edge and runs over to the right, keeping clear of the question. Without a cell size nothing
    // is laid out and bidbox_shown stays 0.
    void bidding_box()
    {
        const int cw = in.bidbox_cell_width, ch = in.bidbox_cell_height;
        if (cw <= 0 || ch <= 0)
            return;
        const int third = out.left + W / 3;
        int x = third + (W / 3 - 7 * cw) / 2;
        if (x < third)
            x = third;
        int y = out.top + (H - 3 * ch) / 2;
        if (y < out.top + 2)
            y = out.top + 2;
        out.bidbox_shown = 1;
        out.bidbox = rect(x, y, x + 7 * cw, y + 3 * ch);
    }

    // The answer buttons, centred in [area_left, area_right).
    void buttons(int area_left, int area_right, int top, int bottom)
    {
        const int n = in.answer_count < QUESTION_MAX_ANSWERS ? in.answer_count : QUESTION_MAX_ANSWERS;
        if (n <= 0)
            return;
        const int right = paint_question_right_answer(in.kind, in.key, in.points_offset, in.cards_given[0]);
        int widths[QUESTION_MAX_ANSWERS];
        int widest = 0;
        for (int i = 0; i < n; i++) {
            // The label is made first because the width is measured without the '&' marker.
            paint_question_label(in.answers[i] ? in.answers[i] : "", japanese, out.buttons[i].label);
            widths[i] = text_width(out.buttons[i].label.text);
            widest = max_of(widest, widths[i]);
        }
        const int area = area_right - area_left;
        int gap = 5, total = (widest + 10) * n + 5 * (n - 1);
        // Equal widths are given up when they would not leave 10 pixels of the area free. Text
        // widths 20, 30 and 40 need 160 pixels; in an area of 165 each button gets its own width
        // with gaps of 15, 150 in all.
        const bool narrow = total > area - 10;
        if (narrow) {
            gap = 15;
            total = 15 * (n - 1);
            for (int i = 0; i < n; i++)
                total += widths[i] + 10;
        }
        int x = area_left + (area - total) / 2;
        // If even the narrow form is too wide, the row starts at the panel's margin and runs over
        // on the right.
        if (x < out.left + 5)
            x = out.left + 5;
        for (int i = 0; i < n; i++) {
            const int w = narrow ? widths[i] + 10 : widest + 10;
            QuestionButton &b = out.buttons[i];
            b.rect = rect(x, top, x + w, bottom);
            b.deck = paint_question_deck(i, in.hover, in.pressed, in.chosen, answered, right);
            x += w + gap;
        }
        out.button_count = n;
        out.answer_last = n - 1;
    }

    void tell_me(int area_left, int area_right, int top, int bottom)
    {
        // Only state 1 counts as answered, so after a wrong answer (-1) the button is still
        // offered.
        if (answered || !in.by_pointing || in.teaching_table)
            return;
        paint_question_label(paint_question_tellme_text(in.language), japanese, out.tellme_label);
        const int w = text_width(out.tellme_label.text) + 6;
        const int x = area_left + (area_right - area_left - w) / 2;
        out.tellme_shown = 1;
        out.tellme = rect(x, top, x + w, bottom);
        out.tellme_look = paint_question_tellme_look(in.tellme_hover, in.tellme_pressed);
    }

    void comment_band(int l, int t, int r, int b, bool may_inline)
    {
        if (!comment)
            return;
        out.comment.mode = may_inline && in.comment_inline == 1 ? QUESTION_TEXT_INLINE : QUESTION_TEXT_WRAPPED;
        out.comment.band = rect(l, t, r, b);
    }

    // Kinds 1, 3 and 5 have side-by-side layouts and return from the switch. The rest share one
    // stacked in quarters: question, buttons, comment and "Tell me". With H 200 the question takes
    // 0 to 50, the buttons 53 to 97 and the comment 100 to 150.
    void run()
    {
        japanese = in.language == 12;
        answered = in.answer_state == 1;
        comment = in.answer_state == 1 || in.answer_state == -1;
        step = 18 * in.card_width / 100;
        // Must come before the lines below, which copy the edges and use W and H.
        panel();
        const int top = out.top, left = out.left, right = out.right, bottom = out.bottom;
        const int third = left + W / 3, two_thirds = left + 2 * W / 3;
        const int tell_top = top + 3 * H / 4 + 3, tell_bottom = bottom - 3;
        switch (in.kind) {
        case 1: {
            const int q_top = top + H / 8 + (in.teaching_table ? H / 4 : 0);
            out.question.mode = QUESTION_TEXT_WRAPPED;
            out.question.band = rect(left + 5, q_top, third, bottom);
            bidding_box();
            comment_band(two_thirds, top + H / 8, right, bottom, true);
            tell_me(left, third, top + 6 * H / 10 + 3, top + 6 * H / 10 + H / 4);
            return;
        }
        case 3:
            // Runs first because the question and comment bands are bounded by the card box it
            // places.
            card_row();
            out.question.mode = QUESTION_TEXT_WRAPPED;
            out.question.band = rect(left + 5, top + H / 4, min_of(third, out.card_box.left - 5), bottom);
            comment_band(max_of(two_thirds, out.card_box.right + 5), top + H / 4, right - 5, bottom, true);
            tell_me(left, third, tell_top, tell_bottom);
            return;
        case 5: {
            // Places the hand and perhaps the table first; the bands and buttons below are fitted
            // around their edges.
            points_hand();
            const int box_left = out.hands[0].box.left;
            out.question.mode = QUESTION_TEXT_WRAPPED;
            out.question.band = rect(left + 5, top + H / 4, box_left - 5, bottom);
            // With one or two value columns, the entry at 1 + columns is the table's right edge.
            const int table_right = out.table.shown ? out.table.column_x[1 + out.table.columns]
                                                    : out.hands[0].box.right;
            // A wrong count has its verdict too (comment_band skips an
            // unanswered question).
            comment_band(max_of(two_thirds, table_right + 5), top + H / 4, right - 15, bottom, false);
            if (in.by_pointing)
                buttons(left, box_left, top + H / 2 + 3, top + 3 * H / 4 - 3);
            tell_me(left, box_left, tell_top, tell_bottom);
            return;
        }
        default:
            break;
        }
        if (in.kind == 6)
            hands();
        out.question.mode = QUESTION_TEXT_LINE;
        out.question.band = rect(left, top, right, top + H / 4);
        if (comment) {
            out.comment.mode = QUESTION_TEXT_LINE;
            out.comment.band = rect(left, top + H / 2, right, top + 3 * H / 4);
        }
        if (in.kind != 6 && in.by_pointing)
            buttons(left, right, top + H / 4 + 3, top + H / 2 - 3);
        tell_me(left, right, tell_top, tell_bottom);
    }
};

} // namespace

void paint_question_layout(const QuestionInput &in, const QuestionMeasure &m, QuestionLayout &out)
{
    // Starts from the defaults because Builder writes only the parts it shows; without this, a
    // reused layout would keep the previous question's hands, cards and counts.
    out = QuestionLayout{};
    Builder b{in, m, out};
    b.run();
}
