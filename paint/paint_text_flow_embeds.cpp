// What a marked-up text embeds: the hand diagram ("^@"), the seating
// table of the result pages ("^+") and the auction grid ("^!"), laid out
// without windows into the flow's operation list. See paint_text_flow.h.
#include "paint/paint_text_flow.h"

#include "movie/lin_format.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Lays embedded items out as draw operations, so nothing here touches a window. Three entry points
// share the caller's FlowState, which carries the current position, the surrounding box and the
// environment, and they return at once when the environment is missing. The hand diagram first
// reads the cards into a table and then places the hands, while the auction grid either reads
// calls from the text or takes them from the live auction. Both run the same layout whether
// measuring or drawing, because every operation passes through Emit, which drops it while the
// state is measuring. The seating table reads nothing from the text and leaves early when
// measuring.
const FlowColor kBlack{0, 0, 0};
const FlowColor kWhite{255, 255, 255};
const FlowColor kRed{255, 0, 0};

// Seats: 1 South, 2 West, 3 North, 4 East.
enum { SOUTH = 1, WEST = 2, NORTH = 3, EAST = 4 };
// Suits: 1 spades, 2 hearts, 3 diamonds, 4 clubs.
enum { SPADES = 1, HEARTS = 2, DIAMONDS = 3, CLUBS = 4 };

// The text as the embedded diagrams and grids read it: never past the length or a NUL.
struct Reader {
    const char *text;
    size_t length;
    // Any position past the end reads as NUL, so the parsers can look one character ahead without
    // a bounds check, and their loops end on the same test for cut-off text as for an embedded
    // NUL.
    char at(size_t p) const { return text && p < length ? text[p] : '\0'; }
};

Reader reader_of(const FlowEnv &env)
{
    return Reader{env.text, env.text ? env.length : 0};
}

int upper(char c)
{
    // Only a to z are folded, independent of the locale. The unsigned char cast keeps bytes above
    // 127 positive, so they match none of the letters the parsers compare with.
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : (unsigned char)c;
}

int width_of(const FlowState &s, int font, const char *text, size_t n)
{
    // Without metrics or a width callback all text counts as zero wide, so the layout still runs,
    // with only the fixed offsets left between items.
    if (!s.metrics || !s.metrics->text_width || !text || n == 0)
        return 0;
    return s.metrics->text_width(s.metrics->ctx, font, text, n);
}

int width_of(const FlowState &s, int font, const char *text)
{
    return width_of(s, font, text, text ? strlen(text) : 0);
}

int suit_width_of(const FlowState &s, int font, int suit)
{
    if (!s.metrics || !s.metrics->suit_width)
        return 0;
    return s.metrics->suit_width(s.metrics->ctx, font, suit);
}

bool online_view8(const FlowEnv &e)
{
    return e.online && e.lobby_view == 8;
}

const char *seat_name(const FlowEnv &e, int seat)
{
    if (seat < 1 || seat > 4 || !e.seat_names[seat])
        return "";
    return e.seat_names[seat];
}

const char *name_or_empty(const char *const names[5], int seat)
{
    return seat >= 1 && seat <= 4 && names[seat] ? names[seat] : "";
}

FlowColor table_color(const FlowEnv &e, int index)
{
    return index >= 0 && index < 10 ? e.colors[index] : kBlack;
}

FlowColor suit_sign_color(int suit)
{
    return suit == HEARTS || suit == DIAMONDS ? kRed : kBlack;
}

// Appends operations unless the text is only being measured.
struct Emit {
    // Held by reference, so switching s.measuring takes effect at once on an Emit that already
    // exists; Diagram::place relies on this.
    FlowState &s;
    FlowResult &out;

    bool on() const { return !s.measuring; }

    void text(int font, int x, int y, FlowColor color, const char *bytes, size_t n)
    {
        if (!on() || !bytes || n == 0)
            return;
        out.ops.push_back(flow_text_op(font, x, y, color, bytes, n));
    }
    void text(int font, int x, int y, FlowColor color, const char *bytes)
    {
        text(font, x, y, color, bytes, bytes ? strlen(bytes) : 0);
    }
    void suit(int font, int x, int y, int which)
    {
        if (!on())
            return;
        FlowOp op;
        op.kind = FLOW_OP_SUIT;
        op.x = x;
        op.y = y;
        op.font = font;
        op.suit = which;
        op.color = suit_sign_color(which);
        out.ops.push_back(op);
    }
    void rect(int kind, int x, int y, int x2, int y2, FlowColor fill, int corner = 0)
    {
        if (!on())
            return;
        out.ops.push_back(flow_rect_op(kind, x, y, x2, y2, fill, corner));
    }
    void card(int x, int y, int which, int rank, int marked)
    {
        if (!on())
            return;
        FlowOp op;
        op.kind = FLOW_OP_CARD;
        op.x = x;
        op.y = y;
        op.suit = which;
        op.rank = rank;
        op.slot = marked ? 1 : 0;
        out.ops.push_back(op);
    }
    void stretch(int x, int y, int x2, int y2)
    {
        if (!on())
            return;
        FlowOp op;
        op.kind = FLOW_OP_STRETCH;
        op.x = x;
        op.y = y;
        op.x2 = x2;
        op.y2 = y2;
        out.ops.push_back(op);
    }
};

// ---------------------------------------------------------------- diagram

struct Deal {
    int owner[5][15] = {};   // [suit][rank] hand 1..4, 0 none
    int small[5][5] = {};    // [hand][suit] "x" cards
    int count[5] = {};       // [hand] cards, "x" cards included
    int hands = 0;           // hands listed (three count as four)
    bool any_small = false;
};

int suit_of(int c)
{
    switch (c) {
    case 'S': return SPADES;
    case 'H': return HEARTS;
    case 'D': return DIAMONDS;
    case 'C': return CLUBS;
    default: return 0;
    }
}

// Reads the hands up to the closing "@" (or the text's end); returns the
// position after the "@". A fifth hand is not read.
size_t read_hands(const Reader &r, size_t pos, Deal &d)
{
    // Ranks that come before any suit letter count as spades, and every comma that starts a new
    // hand goes back to spades.
    int hand = 1, suit = SPADES;
    bool stopped = false;
    d.hands = 1;
    for (;; pos++) {
        const char c = r.at(pos);
        if (c == '\0')
            return pos;
        if (c == '@')
            return pos + 1;
        if (stopped)
            continue;
        const int u = upper(c);
        if (c == ',') {
            if (hand == 4) {
                // Reading goes on without storing anything, only to find the closing "@", so the
                // caller still resumes behind the diagram and not in the middle of the fourth
                // hand's surplus.
                stopped = true;
                continue;
            }
            hand++;
            d.hands = hand;
            suit = SPADES;
        } else if (suit_of(u)) {
            suit = suit_of(u);
        } else if (u == 'X') {
            // An "x" has no rank and so no owner entry; it is counted in small for drawing and in
            // count for the test of a complete hand.
            d.small[hand][suit]++;
            d.count[hand]++;
            d.any_small = true;
        } else if (const int rank = lin_rank_of((char)u)) {
            // A card listed twice stays with its first holder.
            if (d.owner[suit][rank] == 0) {
                d.owner[suit][rank] = hand;
                d.count[hand]++;
            }
        }
    }
}

// East gets what the first three hands leave when they are complete.
bool complete_east(Deal &d)
{
    if (d.hands == 3)
        d.hands = 4;
    // Only three full hands determine the fourth: 3 * 13 = 39 cards leave 13 for East. The result
    // also tells lay_out whether captions may be shown, so an incomplete deal gets none.
    if (d.hands != 4 || d.count[SOUTH] != 13 || d.count[WEST] != 13 || d.count[NORTH] != 13)
        return false;
    // Cards already listed for East keep their place, and the count test stops the filling at 13.
    for (int s = 1; s <= 4; s++)
        for (int k = 2; k <= 14; k++)
            if (d.owner[s][k] == 0 && d.count[EAST] < 13) {
                d.owner[s][k] = EAST;
                d.count[EAST]++;
            }
    return true;
}

// The rank as written in letters: the ten is "10", the Swedish jack "kn".
void rank_text(const FlowEnv &e, int rank, char *out)
{
    // The buffer must hold three bytes, since the ten takes two characters and the terminator.
    if (rank == 10) {
        strcpy(out, "10");
        return;
    }
    if (rank == 11 && e.ui_language == 9) {
        strcpy(out, "kn");
        return;
    }
    static const char english[] = "  23456789TJQKA";
    // The rank itself is the index, so a custom set needs at least 15 characters to reach the ace
    // at 14; a shorter one is ignored. In the default the two leading blanks put "2" at index 2
    // and "J" at 11.
    const char *letters = e.rank_letters && strlen(e.rank_letters) >= 15 ? e.rank_letters : english;
    out[0] = rank >= 2 && rank <= 14 ? letters[rank] : '?';
    out[1] = '\0';
}

// Holds one diagram while it is laid out. widest and bottom grow as hands are placed, and later
// hands take their x from widest, so the order of the place calls decides the layout.
struct Diagram {
    FlowState &s;
    FlowResult &out;
    const FlowEnv &e;
    Deal d;
    bool pictures = false, double_size = false;
    bool result = false, result_online = false;
    int h = 0, top = 0, left = 0, bottom = 0, gap = 0;
    int widest = 0;
    int rank_font = FLOW_FONT_SMALL, sign_font = FLOW_FONT_SUITS, caption_font = FLOW_FONT_SMALL;

    // Dereferences the environment, so callers must have checked that it is set before building a
    // Diagram.
    Diagram(FlowState &st, FlowResult &o) : s(st), out(o), e(*st.env) {}

    // The fill of a mark: the box colour or the panel's own brush.
    void mark_rect(Emit &em, int x, int y, int x2, int y2, bool box_colour)
    {
        if (box_colour)
            em.rect(FLOW_OP_FILL_RECT, x, y, x2, y2, s.box_color);
        else
            em.rect(FLOW_OP_PANEL_RECT, x, y, x2, y2, kWhite);
    }

    // One hand in letters at (x, t); draws when em is on; returns its right end.
    int hand_letters(Emit &em, int seat, int x, int t)
    {
        const bool in_box = s.box.state != 0;
        int right = x;
        for (int suit = SPADES; suit <= CLUBS; suit++) {
            const int row = t + (suit - 1) * h;
            // The suit signs use another font than the ranks and are raised to line up with them.
            // With h = 16 the sign starts 16 / 3 + 1 = 6 pixels above the row, or 4 in the result
            // pages.
            const int sign_y = row - h / 3 - 1 + (result ? 2 : 0);
            // Lay the row out first: its cards and where each lands.
            struct Item { int x, w, rank; char text[3]; };
            Item items[20];
            int n = 0;
            // Leaves room for the suit sign. With h = 16 the first card starts 16 pixels right of
            // x, or 3 * 16 / 4 = 12 in the result pages.
            int cx = x + (result ? 3 * h / 4 : h);
            // Highest card first, each two pixels after the one before. The array limit holds for
            // these and the "x" cards together, and cards beyond it are dropped.
            for (int k = 14; k >= 2; k--) {
                if (d.owner[suit][k] != seat || n >= 20)
                    continue;
                Item &it = items[n++];
                rank_text(e, k, it.text);
                it.rank = k;
                it.x = cx;
                it.w = width_of(s, rank_font, it.text);
                cx += it.w + 2;
            }
            for (int i = 0; i < d.small[seat][suit] && n < 20; i++) {
                Item &it = items[n++];
                strcpy(it.text, "x");
                // Rank 0 marks an "x" card, which the marking loop below must skip because it has
                // no entry in the card marks.
                it.rank = 0;
                it.x = cx;
                it.w = width_of(s, rank_font, it.text);
                cx += it.w + 2;
            }
            // Reaches a little below the row to cover the full letters, by at least 3 pixels: h =
            // 16 gives 16 / 7 = 2 and so 3, h = 28 gives 4.
            const int mark_bottom = row + h + std::max(h / 7, 3);
            // Fills are emitted before the sign and the letters, as later operations paint over
            // earlier ones. The suit strip comes first and single card marks go on top of it.
            if (!result && seat >= 1 && seat <= 4) {
                const int colour = e.suit_colors[seat][suit];
                const bool suit_marked = e.prob_suit_marks[seat][suit] == 1;
                // A positive colour is an index into the colour table. A negative one asks for the
                // box colour, and a mere suit mark takes whichever fill differs from the
                // surroundings: the box colour outside a box, the panel brush inside one.
                if (suit_marked || colour != 0) {
                    if (colour > 0)
                        em.rect(FLOW_OP_FILL_RECT, x, row + 2, cx, mark_bottom, table_color(e, colour));
                    else
                        mark_rect(em, x, row + 2, cx, mark_bottom, colour < 0 || !in_box);
                }
                for (int i = 0; i < n; i++) {
                    if (items[i].rank == 0 || e.prob_card_marks[suit][items[i].rank] != 1)
                        continue;
                    // On a marked suit the choice is turned round, so that the card's mark stands
                    // out from the strip beneath it. Outside a box the strip has the box colour
                    // and the card gets the panel brush.
                    const bool box_colour = suit_marked ? in_box : !in_box;
                    mark_rect(em, items[i].x - 1, row + 2, items[i].x + items[i].w + 2, mark_bottom,
                              box_colour);
                }
            }
            em.suit(sign_font, x, sign_y, suit);
            for (int i = 0; i < n; i++)
                em.text(rank_font, items[i].x, row, s.color, items[i].text);
            // widest includes one gap for whatever is placed next, while the returned right end
            // does not; place adds its own gap when it sizes the box.
            widest = std::max(widest, cx + gap);
            right = std::max(right, cx);
        }
        return right;
    }

    // One hand as a row of overlapping cards; returns its right end.
    int hand_pictures(Emit &em, int seat, int x, int t)
    {
        static const int alternating[4] = {SPADES, HEARTS, CLUBS, DIAMONDS};
        static const int plain[4] = {SPADES, HEARTS, DIAMONDS, CLUBS};
        bool hearts = false;
        // With hearts in the hand, clubs go before diamonds so that black and red suits alternate.
        // Without hearts the plain order already gives spades, diamonds, clubs, which alternates
        // too.
        for (int k = 2; k <= 14; k++)
            hearts = hearts || d.owner[HEARTS][k] == seat;
        const int *order = hearts ? alternating : plain;
        // Each card leaves 18 percent of the one under it visible. With a card width of 100 the
        // step is 18, so 13 cards starting at x end at x + 12 * 18 + 100 = x + 316.
        const int step = e.card_width * 18 / 100;
        int cx = x, last = -1;
        for (int i = 0; i < 4; i++) {
            const int suit = order[i];
            for (int k = 14; k >= 2; k--) {
                if (d.owner[suit][k] != seat)
                    continue;
                const int marked = e.prob_card_marks[suit][k] == 1 ||
                                   (seat >= 1 && seat <= 4 && e.prob_suit_marks[seat][suit] == 1);
                em.card(cx, t + 1, suit, k, marked);
                last = cx;
                cx += step;
            }
        }
        // A hand without ranked cards takes no room: widest and bottom stay as they were.
        if (last < 0)
            return x;
        int right = last + e.card_width;
        widest = std::max(widest, right + 3);
        // The cards are emitted at single size, and the stretch operation after them covers just
        // their rectangle. The extents are then doubled from the hand's origin, so a right end of
        // x + 316 becomes x + 632 and what follows clears the enlarged picture.
        if (double_size) {
            em.stretch(x, t + 1, right, t + 1 + e.card_height);
            widest = x + 2 * (widest - x);
            bottom = t + 2 * (bottom - t);
            right = x + 2 * (right - x);
        }
        return right;
    }

    int draw_hand(Emit &em, int seat, int x, int t)
    {
        return pictures ? hand_pictures(em, seat, x, t) : hand_letters(em, seat, x, t);
    }

    // A hand at (x, t); online in the result pages with its box and name.
    void place(int seat, int x, int t)
    {
        if (pictures)
            t += 5;
        // One row is kept free above the hand in all result pages; online it holds the name strip,
        // which is why the boxes below start at t - h.
        if (result)
            t += h;
        Emit em{s, out};
        if (!result_online) {
            draw_hand(em, seat, x, t);
            return;
        }
        // First pass measures the hand; the box and name strip go behind it.
        FlowResult scratch;
        const bool was = s.measuring;
        s.measuring = true;
        // The measuring pass moves widest, and with double size bottom too. Both must be put back,
        // or the real pass would double bottom a second time.
        const int saved_widest = widest, saved_bottom = bottom;
        Emit quiet{s, scratch};
        int hand_right = draw_hand(quiet, seat, x, t);
        s.measuring = was;
        const int hand_widest = std::max(widest, hand_right);
        widest = saved_widest;
        bottom = saved_bottom;
        const int right = std::max(hand_right + gap, x) + 5;
        const bool dummy = seat >= 1 && seat <= 4 && e.dummy_seats[seat];
        em.rect(FLOW_OP_BOX, x, t - h, right, t + 4 * h + 2, dummy ? e.brush_dummy : e.brush_players, 8);
        em.rect(FLOW_OP_BOX, x, t - h, right, t, seat == e.own_seat ? e.brush_auction : e.brush_names, 8);
        em.text(FLOW_FONT_LIST, x + 5, t - h + 2, kBlack, name_or_empty(e.room_names, seat));
        // Drawn two pixels further right than it was measured, to stay clear of the box edge; the
        // same two pixels are added to widest below.
        draw_hand(em, seat, x + 2, t);
        widest = std::max(widest, hand_widest + 2);
    }

    // Writes board, dealer and vulnerability at the top left, or the compass online in the result
    // pages. It runs before any hand is placed, because the room it claims in widest pushes the
    // hands to the right.
    void caption_lines(Emit &em, bool whole)
    {
        if (!whole || e.lobby_view == 8)
            return;
        if (result_online) {
            compass(em);
            return;
        }
        int dealer_y = top + 2, vul_y = top + h + 2;
        if (result) {
            char board[64];
            board_text(board, sizeof board);
            em.text(caption_font, left, top + 2, s.color, board);
            dealer_y = top + 2 * h / 3 + 5;
            vul_y = top + 4 * h / 3 + 6;
        }
        if (!e.dealer_hidden && e.diagram_dealer >= 1 && e.diagram_dealer <= 4) {
            char line[80];
            const char *name = seat_name(e, e.diagram_dealer);
            if (e.ui_language == 12)
                snprintf(line, sizeof line, "\x83\x66\x83\x42\x81\x5b\x83\x89\x81\x5b\x81\x46 %s", name);
            else if (e.ui_language == 2)
                snprintf(line, sizeof line, "Gever %c", name[0] ? name[0] : '?');
            else
                snprintf(line, sizeof line, "%c Deals", name[0] ? name[0] : '?');
            em.text(caption_font, left, dealer_y, s.color, line);
        } else if (e.dealer_hidden && !result) {
            // With the dealer hidden the vulnerability moves up into the free first line. In the
            // result pages it keeps its place, as the board text is above it.
            vul_y = top + 2;
        }
        if (!e.vul_hidden) {
            const bool dutch = e.ui_language == 2;
            const char *line = e.vul_ns && e.vul_ew ? (dutch ? "Allen Kwetsbaar" : "Both Vul")
                               : e.vul_ew           ? (dutch ? "OW Kwetsbaar" : "EW Vul")
                               : e.vul_ns           ? (dutch ? "NZ Kwetsbaar" : "NS Vul")
                                                    : (dutch ? "Niemand Kwetsbaar" : "None Vul");
            em.text(caption_font, left, vul_y, s.color, line);
            // Only this line widens the diagram here; the board and dealer lines are drawn without
            // claiming any room.
            widest = std::max(widest, left + gap + width_of(s, caption_font, line));
        }
    }

    void board_text(char *buf, size_t size)
    {
        if ((e.table_kind == 7 || e.table_kind == 8) && e.board_header)
            snprintf(buf, size, "%s", e.board_header);
        else
            snprintf(buf, size, "Board %i", e.board);
    }

    // The vulnerability compass of the result pages: four bands round the
    // board text, red on a vulnerable side, the dealer's band with a "D".
    void compass(Emit &em)
    {
        char board[64];
        board_text(board, sizeof board);
        const int k = e.card_height - e.card_step + 3;
        const int tw = width_of(s, FLOW_FONT_LIST, board);
        // The width is the board text plus one band on either side and 10 pixels of air. With tw =
        // 60 and k = 20 it is 60 + 40 + 10 = 110, which leaves 70 inside and so 5 pixels on each
        // side of the text.
        const int l = left - 7, t = top - 1, r = l + tw + 2 * k + 10, b = t + 3 * k;
        const FlowColor ns = e.vul_ns ? e.red_brush : kWhite;
        const FlowColor ew = e.vul_ew ? e.red_brush : kWhite;
        em.rect(FLOW_OP_BOX, l, t, r, t + k, ns);          // North
        em.rect(FLOW_OP_BOX, l, b - k, r, b, ns);          // South
        // The side bands overlap the top and bottom ones by one pixel, so that their borders fall
        // together instead of showing double.
        em.rect(FLOW_OP_BOX, l, t + k - 1, l + k, b - k + 1, ew); // West
        em.rect(FLOW_OP_BOX, r - k, t + k - 1, r, b - k + 1, ew); // East
        em.rect(FLOW_OP_FILL_RECT, l + k, t + k, r - k, b - k, e.brush_auction);
        em.text(FLOW_FONT_LIST, l + k + (r - l - 2 * k - tw) / 2, t + k + 2, kBlack, board);
        int cx = -1, cy = -1;
        // Picks a k by k square within the dealer's band, centred for North and South. Any other
        // value leaves both coordinates at -1 and no "D" is drawn.
        switch (e.deal_dealer) {
        case SOUTH: cx = (l + r - k) / 2; cy = b - k; break;
        case WEST: cx = l; cy = t + k; break;
        case NORTH: cx = (l + r - k) / 2; cy = t; break;
        case EAST: cx = r - k; cy = t + k; break;
        default: break;
        }
        if (cx >= 0 || cy >= 0) {
            em.rect(FLOW_OP_BOX, cx + 3, cy + 3, cx + k - 3, cy + k - 3, kBlack, 8);
            const int dw = width_of(s, FLOW_FONT_LIST, "D");
            em.text(FLOW_FONT_LIST, cx + (k - dw) / 2, cy + 4, FlowColor{255, 255, 64}, "D");
        }
        widest = std::max(widest, r + 5);
    }

    void lay_out()
    {
        // Rows between the levels of a four-hand diagram: North at 0, West and East at r, South at
        // 2r. The result pages need a fourth row because each hand there has an extra one above
        // it.
        const int r = result ? 4 : 3;
        Emit em{s, out};
        // Has to come before the tests on d.hands, since it turns three listed hands into four.
        const bool whole = complete_east(d);
        caption_lines(em, whole);
        const bool has[5] = {false, d.count[1] > 0, d.count[2] > 0, d.count[3] > 0, d.count[4] > 0};
        if (d.hands == 4) {
            // With only West and East to show, a movie document puts them side by side on the top
            // line instead of leaving empty rows for North and South.
            if (e.movie_document && !has[SOUTH] && !has[NORTH]) {
                if (has[WEST])
                    place(WEST, left, top);
                place(EAST, widest, top);
                return;
            }
            if (has[WEST])
                place(WEST, left, top + r * h);
            // South moves to the middle only when both West and North are there. Without one of
            // them South, and North if present, start at the left edge.
            const bool middle = !has[SOUTH] || (has[WEST] && has[NORTH]);
            const int m = widest + gap;
            int before = widest;   // where the layout stands when South is not drawn
            if (has[SOUTH]) {
                const int sx = middle ? m : left;
                place(SOUTH, sx, top + 2 * r * h);
                // bottom started out as the end of a hand at the top, so it grows by South's
                // offset. In letters outside the result pages that is 4h + 6h = 10h below top.
                bottom += 2 * r * h;
                before = sx;
            } else if (has[NORTH]) {
                bottom += r * h;
            }
            if (has[NORTH])
                place(NORTH, middle ? before + gap : left, top);
            // Comes last because widest by then covers West, South and North, so East starts to
            // the right of all of them.
            place(EAST, widest + gap, top + r * h);
        } else if (d.hands == 2) {
            // Two hands stand one above the other, five rows apart: four suit rows and a blank
            // one.
            if (has[SOUTH])
                place(SOUTH, left, top);
            if (has[WEST])
                place(WEST, left, top + 5 * h);
            bottom += 5 * h;
        } else if (has[SOUTH]) {
            place(SOUTH, left, top);
        }
    }
};

} // namespace

size_t paint_flow_hand_diagram(FlowState &state, FlowResult &out, size_t pos)
{
    if (!state.env)
        return pos;
    const FlowEnv &e = *state.env;
    const Reader r = reader_of(e);
    Diagram g(state, out);

    // The optional style letter is taken off before the hands are read. P and G ask for pictures,
    // G at double size, and B follows the user's setting; anything else is left in place as part
    // of the cards.
    char style = (char)upper(r.at(pos));
    if (style == 'P' || style == 'G' || style == 'B')
        pos++;
    else
        style = 0;
    pos = read_hands(r, pos, g.d);

    g.pictures = style == 'P' || style == 'G' || (style == 'B' && e.pictures_of_cards == 1);
    // Pictures can't show "x" cards, and in this view several hands are written in letters as
    // well.
    if (online_view8(e) && (g.d.hands > 1 || g.d.any_small))
        g.pictures = false;
    g.double_size = g.pictures && style == 'G';
    g.result = e.result_pages != 0;
    g.result_online = g.result && e.online;

    g.h = e.base_line_height;
    if (g.pictures)
        g.h = e.card_height / 3;
    // Replaces the row height even when pictures were chosen, so it must stay after the card
    // height has been used above.
    if (e.lobby_view < -3) {
        g.h = (int)(1.4 * e.base_line_height);
        g.rank_font = FLOW_FONT_CALL;
    }
    if (g.result) {
        g.sign_font = FLOW_FONT_SUIT_BIG;
        g.caption_font = FLOW_FONT_CHAT;
        state.x -= 1;
        state.y -= 1;
    }
    if (e.lobby_view == 8)
        state.x += 3;

    g.top = state.y + (int)(0.3 * g.h) - (g.result ? 5 : 0);
    g.left = state.x;
    g.widest = g.left;
    // The first item that settles the box top wins; later items in the same box leave it alone.
    if (state.box.state != 0 && !state.box.top_settled) {
        state.box.top = g.top;
        state.box.top_settled = true;
    }
    // The extent of a single hand at the top. lay_out adds the offsets of lower hands, and
    // hand_pictures doubles it for stretched cards.
    g.bottom = g.top + (g.pictures ? e.card_height + 5 : 4 * g.h) + (g.result ? g.h : 0);
    g.gap = width_of(state, g.caption_font, " ", 1);

    g.lay_out();

    state.x = g.widest;
    if (state.box.state != 0) {
        state.box.max_x = std::max(state.box.max_x, g.widest);
        state.box.bottom = std::max(state.box.bottom + 1, g.bottom + 1);
        state.box.holds_diagram = true;
    }
    // The width found while measuring is kept for centring.
    if (state.centring && state.measuring)
        state.centre_width = std::max(state.centre_width, g.widest);
    state.next_line_y = g.bottom + 1 + (e.lobby_view == 8 ? 11 : 0);
    return pos;
}

// ---------------------------------------------------------- seating table

size_t paint_flow_seating_table(FlowState &state, FlowResult &out, size_t pos)
{
    if (!state.env)
        return pos;
    const FlowEnv &e = *state.env;
    Emit em{state, out};
    // Measuring leaves the state untouched, so the table adds nothing to the measured width or
    // height.
    if (!em.on())
        return pos;
    const int font = state.font;
    const int w = width_of(state, font, "Closed Room") + 10;
    int seat_w = 0;
    for (int seat = 1; seat <= 4; seat++)
        seat_w = std::max(seat_w, width_of(state, font, seat_name(e, seat)));
    // Each column starts one pixel before the previous one ends, and each row does the same
    // further down, so neighbouring cells share a border line.
    const int c1 = state.x + 5, c1r = state.x + w;
    const int c2 = c1r - 1, c2r = c2 + seat_w + 10;
    const int c3 = c2r - 1, c3r = c3 + w;
    const int row_h = state.line_height + 5;
    // Someone without a seat of their own sees the table from South's side.
    const int own = e.own_seat >= 1 && e.own_seat <= 4 ? e.own_seat : SOUTH;
    // The seat opposite: South 1 gives 2 % 4 + 1 = 3, North, and East 4 gives 5 % 4 + 1 = 2, West.
    const int partner = (own + 1) % 4 + 1;

    auto centred = [&](int l, int r, int t, const char *text, FlowColor fill) {
        em.rect(FLOW_OP_BOX, l, t, r, t + row_h, fill);
        const int tw = width_of(state, font, text);
        em.text(font, l + (r - l - tw) / 2, t + (row_h - state.line_height) / 2, state.color, text);
    };
    auto named = [&](int l, int r, int t, const char *text, FlowColor fill) {
        em.rect(FLOW_OP_BOX, l, t, r, t + row_h, fill);
        em.text(font, l + 5, t + (row_h - state.line_height) / 2, state.color, text);
    };

    int t = state.y + 6;
    centred(c1, c1r, t, "Your Table", e.colors[1]);
    centred(c2, c2r, t, "Seat", e.colors[1]);
    centred(c3, c3r, t, e.lobby_view == -41 ? "Closed Room" : "Open Room", e.colors[1]);
    static const int rows[4] = {NORTH, SOUTH, EAST, WEST};
    for (int seat : rows) {
        t += row_h - 1;
        // Own pair and opponents get colours 5 and 4 in the first column and the reverse in the
        // last, because the same seats in the other room belong to the other side.
        const bool ours = seat == own || seat == partner;
        named(c1, c1r, t, name_or_empty(e.table_names, seat), table_color(e, ours ? 5 : 4));
        centred(c2, c2r, t, seat_name(e, seat), e.colors[1]);
        named(c3, c3r, t, name_or_empty(e.room_names, seat), table_color(e, ours ? 4 : 5));
    }
    return pos;
}

// ------------------------------------------------------------ auction grid

const char *paint_flow_nt_word(int ui_language)
{
    switch (ui_language) {
    case 1: return "ut";
    case 2:
    case 4:
    case 5:
    case 6: return "SA";
    case 10: return "\xD7\xC1";
    default: return "NT";
    }
}

const char *paint_flow_pass_word(int ui_language)
{
    switch (ui_language) {
    case 1:
    case 2: return "Pas";
    case 4:
    case 5: return "Passe";
    case 6: return "Passo";
    case 10: return "\xD0\xDC\xF3\xEF";
    case 12: return "P";
    case 13: return "PASS";
    default: return "Pass";
    }
}

namespace {

const char *double_word(int language)
{
    switch (language) {
    case 5: return "Ktr";
    case 6: return "X";
    case 9: return "D";
    case 12: return "\x82\x77";
    default: return "Dbl";
    }
}

const char *redouble_word(int language)
{
    switch (language) {
    case 5: return "Rktr";
    case 6: return "XX";
    case 9: return "RD";
    case 12: return "\x82\x77\x82\x77";
    default: return "Rdbl";
    }
}

const char *opener_word(int language)
{
    // The literal is split because a hex escape takes every hex digit that follows, and the "b"
    // would otherwise become part of it.
    return language == 1 ? "\xC5"
                           "bner"
           : language == 12 ? "\xB5\xB0\xCC\xDF\xC5\xB0"
                            : "Opener";
}

const char *responder_word(int language)
{
    return language == 1 ? "Svarer" : language == 12 ? "\xDA\xBD\xCE\xDF\xDD\xC0\xDE\xB0" : "Responder";
}

// A call as the grid reads it: level 1..7 with strain 1 S .. 4 C, 0/5 NT;
// level 0 with kind 1 pass, 2 double, 3/4 redouble, 5 "?", 0 empty.
struct GridCall {
    int level = 0, strain = 0, alerted = 0;
};

struct Grid {
    FlowState &s;
    FlowResult &out;
    const FlowEnv &e;
    int x = 0, y = 0, row_h = 0, col_w = 0, columns = 4;
    // Starts before the first cell, so next_cell has to run before the first draw; the live
    // auction sets both fields directly instead. Row 0 belongs to the column heads, which is why
    // rows count from 1.
    int row = 1, col = 0;   // the cell last moved to
    bool japanese = false, wide = false;

    // As with Diagram, the environment must have been checked before this runs.
    Grid(FlowState &st, FlowResult &o) : s(st), out(o), e(*st.env) {}

    void next_cell()
    {
        if (++col > columns) {
            col = 1;
            row++;
        }
    }

    void draw(const GridCall &c)
    {
        Emit em{s, out};
        const int left = x + (col - 1) * col_w;
        const int top = y + row * row_h;
        // The white box is emitted before the call so that the text lands on top of it. An empty
        // cell gets none, even if its alert flag is set.
        if (c.alerted && (c.level > 0 || c.strain != 0))
            em.rect(FLOW_OP_BOX, left + 2, top + (int)(0.15 * row_h) - 1, left + col_w - 4, top + row_h - 4,
                    kWhite, 8);
        const int text_y = top + (japanese ? 2 : 0) + (wide ? 3 : 0);
        if (c.level == 0) {
            const char *word = c.strain == 1   ? paint_flow_pass_word(e.ui_language)
                               : c.strain == 2 ? double_word(e.ui_language)
                               : c.strain == 3 || c.strain == 4 ? redouble_word(e.ui_language)
                               : c.strain == 5 ? "?"
                                               : nullptr;
            if (!word)
                return;
            const int tw = width_of(s, FLOW_FONT_CALL, word);
            em.text(FLOW_FONT_CALL, left + (col_w - tw) / 2, text_y, kBlack, word);
            return;
        }
        char digit[2] = {(char)('0' + c.level), '\0'};
        const int dw = width_of(s, FLOW_FONT_CALL, digit, 1);
        const bool nt = c.strain < 1 || c.strain > 4;
        const char *ntw = paint_flow_nt_word(e.ui_language);
        // At most two bytes of the word are drawn, and the same count is measured, so the centring
        // below stays right.
        const size_t ntn = std::min<size_t>(2, strlen(ntw));
        const int sw = nt ? width_of(s, FLOW_FONT_CALL, ntw, ntn) : suit_width_of(s, FLOW_FONT_SUIT_BIG, c.strain);
        // Level and strain are centred as one unit. With a column of 97, a digit of 10 and a sign
        // of 15 they start (97 - 25) / 2 = 36 pixels into the column.
        const int cx = left + (col_w - dw - sw) / 2;
        em.text(FLOW_FONT_CALL, cx, text_y, kBlack, digit, 1);
        if (nt)
            em.text(FLOW_FONT_CALL, cx + dw, text_y, kBlack, ntw, ntn);
        else
            em.suit(FLOW_FONT_SUIT_BIG, cx + dw, top - row_h / 4 + (wide ? 3 : 0), c.strain);
    }
};

// Reads one call of the text list at pos; returns the position after it.
// kind: 0 no call (cell left empty), 1 a call, 2 "?".
size_t read_call(const Reader &r, size_t pos, GridCall &c, int &kind)
{
    c = GridCall();
    kind = 0;
    // An alert mark belongs to the call after it, so one directly before the closing "@" or the
    // end is not taken as a prefix and the terminator stays for the caller to find.
    if (r.at(pos) == '!' && r.at(pos + 1) != '@' && r.at(pos + 1) != '\0') {
        c.alerted = 1;
        pos++;
    }
    const int u = upper(r.at(pos));
    if (u >= '1' && u <= '7') {
        const int strain = upper(r.at(pos + 1));
        const int s = strain == 'N' ? 5 : suit_of(strain);
        // "!1H" gives level 1, strain 2 and the alert flag. A digit without a valid strain uses up
        // just the digit and reports no call, so the next character is read afresh.
        if (s) {
            c.level = u - '0';
            c.strain = s;
            kind = 1;
            return pos + 2;
        }
        return pos + 1;
    }
    switch (u) {
    case 'P': c.strain = 1; kind = 1; break;
    case 'D':
    case 'X': c.strain = 2; kind = 1; break;
    case 'R': c.strain = 3; kind = 1; break;
    case '?': c.strain = 5; kind = 2; break;
    default: break;
    }
    return pos + 1;
}

} // namespace

size_t paint_flow_auction_grid(FlowState &state, FlowResult &out, size_t pos)
{
    if (!state.env)
        return pos;
    const FlowEnv &e = *state.env;
    const Reader r = reader_of(e);
    Grid g(state, out);
    g.japanese = e.ui_language == 12;
    g.wide = e.wide_client != 0;
    Emit em{state, out};

    // Column letter.
    int letter = 0;
    // In chat the first character belongs to the calls, so no column letter is looked for.
    if (!e.chat_mode) {
        const int u = upper(r.at(pos));
        if (u == 'S' || u == 'W' || u == 'N' || u == 'E' || u == 'O') {
            letter = u;
            pos++;
        }
    }
    // The full grid runs from West to South. S, W, N or E reduces it to that seat and its partner,
    // and O gives two columns for opener and responder.
    int seats[4] = {WEST, NORTH, EAST, SOUTH};
    if (letter && letter != 'O') {
        const int first = letter == 'S' ? SOUTH : letter == 'W' ? WEST : letter == 'N' ? NORTH : EAST;
        seats[0] = first;
        seats[1] = (first + 1) % 4 + 1;
        g.columns = 2;
    } else if (letter == 'O') {
        g.columns = 2;
    }

    // Geometry.
    const bool result_online = e.result_pages && e.online;
    if (result_online) {
        state.x -= 2;
        state.y -= 2;
        state.box.saved_x -= 2;
    }
    g.x = state.x;
    g.y = state.y;
    if (state.box.state != 0 && !state.box.top_settled) {
        state.box.top = state.y;
        state.box.top_settled = true;
    }
    // In this box state the grid lines up with the top of the box, not with the current text line.
    if (state.box.state == 2)
        g.y = state.box.top;
    // A text size of 20 gives rows of 22 pixels, or 28 in the wide client, as 1.1 * 20 * 1.28 =
    // 28.16 is cut off.
    g.row_h = (int)(1.1 * e.table_text_size * (g.wide ? 1.28 : 1.0));
    // Four columns share 40 percent of the panel less 10 pixels: a right edge of 1000 gives 390 /
    // 4 = 97. The two-column seat grids use this same width.
    g.col_w = letter == 'O' ? width_of(state, FLOW_FONT_CALL, "Responder") : (int)((0.4 * e.panel_right - 10) / 4);
    if (state.box.state != 0) {
        state.box.bottom = g.y + 4 * g.row_h;
        state.box.holds_grid = true;
    }
    state.next_line_y = g.y + 4 * g.row_h;

    // Heads.
    const int head_font = g.japanese ? FLOW_FONT_LIST : FLOW_FONT_CALL;
    for (int c = 0; c < g.columns && em.on(); c++) {
        const char *head = letter == 'O' ? (c == 0 ? opener_word(e.ui_language) : responder_word(e.ui_language))
                                         : seat_name(e, seats[c]);
        int font = head_font;
        FlowColor colour = kBlack;
        int hy = g.y;
        if (e.heads_vul) {
            // The "O" grid's columns take the sides of West and North.
            const bool ns = seats[c] == NORTH || seats[c] == SOUTH;
            const bool vul = ns ? e.vul_ns : e.vul_ew;
            em.rect(FLOW_OP_BOX, g.x + c * g.col_w - (c > 0 ? 1 : 0), g.y, g.x + (c + 1) * g.col_w, g.y + g.row_h,
                    vul ? e.red_brush : kWhite, 5);
            // When one seat is followed, the heads of the other seats are greyed.
            if (e.followed_seat != 0 && e.followed_seat != seats[c])
                colour = FlowColor{192, 192, 192};
        }
        if (e.nl_style) {
            colour = FlowColor{248, 233, 189};
            if (!g.wide) {
                font = FLOW_FONT_LIST;
                hy += 2;
            }
        }
        if (e.result_pages)
            hy -= 2;
        // Set afresh from g.y, so it overrides the small shifts made above and centres the head in
        // its row.
        if (g.japanese)
            hy = g.y + (g.row_h - e.table_text_size) / 2;
        const int tw = width_of(state, font, head);
        int hx = g.x + c * g.col_w + (g.col_w - tw) / 2;
        if (letter == 'O' && c == 1 && strcmp(head, "Responder") == 0)
            hx -= 5;
        em.text(font, hx, hy, colour, head);
    }

    bool ask = false, live = false, ended_by_ask = false;
    // A closing "@" with no calls before it selects the live auction. With ">" in front, a "?" is
    // also shown while the followed seat is on turn.
    if (r.at(pos) == '@') {
        live = true;
        pos++;
    } else if (r.at(pos) == '>' && r.at(pos + 1) == '@') {
        live = true;
        ask = e.seat_on_turn == e.followed_seat;
        pos += 2;
    }

    int rows = 0;
    if (!live) {
        const bool view8 = online_view8(e);
        bool first_call = false;
        for (;;) {
            const char c = r.at(pos);
            if (c == '\0')
                break;
            if (c == '@') {
                pos++;
                break;
            }
            GridCall call;
            int kind = 0;
            const size_t next = read_call(r, pos, call, kind);
            // This view gives cells only to real calls, a "?" and leading dashes, and skips all
            // other characters. Elsewhere every character that is no call still takes up an empty
            // cell.
            if (view8) {
                pos = next;
                if (kind == 2) {
                    g.next_cell();
                    g.draw(call);
                    // Nothing after the "?" is shown, but the rest must be skipped so that the
                    // returned position lies behind the closing "@".
                    while (r.at(pos) != '\0' && r.at(pos) != '@')
                        pos++;
                    if (r.at(pos) == '@')
                        pos++;
                    ended_by_ask = true;
                    break;
                }
                // Dashes leave cells blank for the seats before the dealer, so they count only in
                // the first row, before any call, and up to the last column.
                if (kind == 1 || (c == '-' && !first_call && g.row <= 1 && g.col < g.columns)) {
                    g.next_cell();
                    if (kind == 1) {
                        g.draw(call);
                        first_call = true;
                    }
                }
                continue;
            }
            g.next_cell();
            if (kind)
                g.draw(call);
            pos = next;
        }
        // The grid ends in the cell after the last one used.
        if (!ended_by_ask)
            g.next_cell();
        rows = g.row;
        // A full last row puts the next cell in column 1 of a new, unused row, which is taken off
        // again. Four calls in four columns end at row 2, column 1 and give 1 row; five end at row
        // 2, column 2 and give 2.
        if (!ended_by_ask && g.col == 1 && g.row > 1)
            rows--;
        if (ended_by_ask)
            rows = g.row;
    } else {
        // Live mode: the cells of the current deal's auction.
        bool seen = false, ask_drawn = false;
        int end_row = 1, end_col = 1;
        bool ended = false;
        for (int round = 1; round < FLOW_AUCTION_ROUNDS && !ended; round++) {
            for (int column = 1; column <= 4; column++) {
                // Grid column of this auction column (West 1, North 2, East 3,
                // South 4); 0 when a two-column grid does not show it.
                int gc = column;
                if (g.columns == 2) {
                    const int seat = column == 4 ? SOUTH : column + 1;
                    // Auction columns start at West while seats start at South, so column 1 is
                    // seat 2 and column 4 wraps round to seat 1.
                    gc = seat == seats[0] ? 1 : seat == seats[1] ? 2 : 0;
                }
                const bool cursor = round == e.auction_round && column == e.auction_seat;
                FlowAuctionCell cell = e.auction[round][column];
                // Seats before the dealer have not called in the first round, so whatever their
                // cells hold is treated as empty.
                if (round == 1 && column < e.auction_start_seat)
                    cell = FlowAuctionCell();
                const bool empty = cell.level == 0 && cell.strain == 0;
                if (gc) {
                    g.col = gc;
                    g.row = round;
                }
                // The auction ends at the cell on turn, or at the first empty cell after a call
                // has been shown. Empty cells before that are the seats ahead of the dealer and
                // must not stop the loop.
                if (cursor || (empty && seen)) {
                    if (ask && (cursor || e.deal_phase < 3) && gc) {
                        GridCall q;
                        q.strain = 5;
                        g.draw(q);
                        ask_drawn = true;
                    }
                    end_row = round;
                    end_col = gc ? gc : 1;
                    ended = true;
                    break;
                }
                if (empty || !gc)
                    continue;
                GridCall call;
                call.level = cell.level;
                // Without a level, only the values for pass, double and redouble are kept;
                // anything else becomes 0, for which draw writes nothing.
                call.strain = cell.level > 0 ? cell.strain : (cell.strain >= 1 && cell.strain <= 4 ? cell.strain : 0);
                call.alerted = cell.alerted;
                g.draw(call);
                seen = true;
            }
        }
        if (!ended) {
            end_row = FLOW_AUCTION_ROUNDS - 1;
            end_col = 1;
        }
        rows = end_row;
        // As in the text list, a row without a call is not counted. If West is on turn in round 2,
        // one row remains, but a "?" asked for there keeps the second.
        if (end_col == 1 && end_row > 1 && !ask_drawn && !ask && e.deal_phase < 3)
            rows--;
        // Limits the height reserved for the grid once the deal is in this phase; the calls
        // themselves have been emitted by then.
        if (e.deal_phase == 3 && e.auction_style_rows > 0 && e.auction_style_rows < rows)
            rows = e.auction_style_rows;
    }

    // The extra row is the heads: two rows of calls at 22 pixels end 66 pixels below g.y.
    const int bottom = g.y + (rows + 1) * g.row_h + (e.lobby_view == 8 ? 10 : 0);
    if (state.box.state != 0) {
        state.box.bottom = bottom;
        if (!state.centring)
            state.box.min_x = g.x;
    }
    state.next_line_y = bottom;
    // Text after the grid continues at its right edge, while next_line_y takes the following line
    // below it.
    state.x = g.x + g.columns * g.col_w;
    if (result_online && e.lobby_view == -40 && (e.table_kind == 4 || e.deal_source >= 1000) &&
        state.box.state != 0)
        state.left_margin = state.box.min_x + 10;
    return pos;
}
