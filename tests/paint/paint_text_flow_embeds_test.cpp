// What a text embeds, laid out with fixed-width fonts: the hand
// diagram (East completed from three full hands, its caption, the hands'
// places, letters or card pictures, the ten and the Swedish jack), the
// seating table, and the auction grid (cells, rows, call words, alerts,
// suit colours, the two-column grid and the live auction).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "paint/paint_text_flow.h"

namespace {

// Every byte 6 pixels wide, every suit sign 10.
int fake_text_width(void *, int, const char *, size_t n) { return 6 * (int)n; }
int fake_suit_width(void *, int, int) { return 10; }

const FlowColor kRed{255, 0, 0};
const FlowColor kBlack{0, 0, 0};
const FlowColor kWhite{255, 255, 255};

struct Embed {
    std::string text;
    FlowEnv env;
    FlowMetrics metrics;
    FlowState state;
    FlowResult out;

    Embed()
    {
        metrics.text_width = fake_text_width;
        metrics.suit_width = fake_suit_width;
        env.base_line_height = 20;
        env.line_height = 20;
        env.panel_right = 810;
        env.table_text_size = 20;
        state.x = 50;
        state.y = 100;
        state.line_height = 20;
    }
    // Runs an embed over text (what follows its "^" code) and returns the
    // position it stopped at.
    size_t run(size_t (*embed)(FlowState &, FlowResult &, size_t), const std::string &t)
    {
        text = t;
        env.text = text.c_str();
        env.length = text.size();
        state.env = &env;
        state.metrics = &metrics;
        return embed(state, out, 0);
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> v;
        for (const FlowOp &op : out.ops)
            if (op.kind == FLOW_OP_TEXT)
                v.push_back(op.text);
        return v;
    }
    bool has_text(const std::string &t) const
    {
        for (const std::string &s : texts())
            if (s == t)
                return true;
        return false;
    }
    const FlowOp *find_text(const std::string &t) const
    {
        for (const FlowOp &op : out.ops)
            if (op.kind == FLOW_OP_TEXT && op.text == t)
                return &op;
        return nullptr;
    }
};

// The hands as drawn in letters: each hand is four suit signs in a row, each
// followed by its ranks; returns per hand (in drawing order) its x, its
// first row's sign y and its cards as "S:A K Q|H:...".
struct DrawnHand {
    int x = 0, sign_y = 0;
    std::string cards;
};
std::vector<DrawnHand> drawn_hands(const FlowResult &out)
{
    std::vector<DrawnHand> hands;
    int signs = 0;
    for (const FlowOp &op : out.ops) {
        if (op.kind == FLOW_OP_SUIT) {
            if (signs++ % 4 == 0) {
                hands.push_back(DrawnHand{op.x, op.y, ""});
            } else {
                hands.back().cards += "|";
            }
            hands.back().cards += "SHDC"[op.suit - 1];
            hands.back().cards += ":";
        } else if (op.kind == FLOW_OP_TEXT && !hands.empty()) {
            hands.back().cards += op.text + " ";
        }
    }
    return hands;
}

const char kThreeHands[] = "SAKQJHAKQDAKQCAKQ,ST987HJT9DJT9CJT9,S6543H876D876C876@";

// Three complete hands: East holds the 13 cards nobody else holds, the
// four hands sit West, South (middle), North (middle), East, and the caption
// names the dealer and the vulnerability. Catches a missing East, a wrong
// card given to East, misplaced hands and a missing caption.
TEST(FlowHandDiagram, ThreeFullHandsGiveEastTheRestAndTheCaption)
{
    Embed t;
    t.env.diagram_dealer = 3;
    const size_t end = t.run(paint_flow_hand_diagram, kThreeHands);
    EXPECT_EQ(end, strlen(kThreeHands));

    const std::vector<DrawnHand> hands = drawn_hands(t.out);
    ASSERT_EQ(hands.size(), 4u);
    // Drawing order West, South, North, East.
    EXPECT_EQ(hands[0].cards, "S:10 9 8 7 |H:J 10 9 |D:J 10 9 |C:J 10 9 ");
    EXPECT_EQ(hands[1].cards, "S:A K Q J |H:A K Q |D:A K Q |C:A K Q ");
    EXPECT_EQ(hands[2].cards, "S:6 5 4 3 |H:8 7 6 |D:8 7 6 |C:8 7 6 ");
    EXPECT_EQ(hands[3].cards, "S:2 |H:5 4 3 2 |D:5 4 3 2 |C:5 4 3 2 ");

    // Row height 20, diagram top 100 + 6; North at the top, West and East one
    // step (3 rows) down, South two steps; a sign sits h / 3 + 1 above its row.
    const int top = 106, h = 20;
    EXPECT_EQ(hands[2].sign_y, top - h / 3 - 1);
    EXPECT_EQ(hands[0].sign_y, top + 3 * h - h / 3 - 1);
    EXPECT_EQ(hands[3].sign_y, top + 3 * h - h / 3 - 1);
    EXPECT_EQ(hands[1].sign_y, top + 6 * h - h / 3 - 1);
    EXPECT_EQ(hands[0].x, 50);
    EXPECT_GT(hands[1].x, hands[0].x);
    EXPECT_GT(hands[3].x, hands[1].x);

    const FlowOp *dealer = t.find_text("N Deals");
    const FlowOp *vul = t.find_text("None Vul");
    ASSERT_TRUE(dealer);
    ASSERT_TRUE(vul);
    EXPECT_EQ(dealer->y, top + 2);
    EXPECT_EQ(vul->y, top + h + 2);
    // The next line starts below South; the cursor stands at the widest x.
    EXPECT_EQ(t.state.next_line_y, top + 10 * h + 1);
    EXPECT_GT(t.state.x, hands[3].x);
}

// The caption's lines by vulnerability and language, and the lines the
// movie hid. Catches swapped sides and a wrong Dutch or Japanese line.
TEST(FlowHandDiagram, CaptionLines)
{
    struct Case {
        int ns, ew, language, dealer_hidden;
        const char *dealer, *vul;
    } cases[] = {
        {1, 1, 3, 0, "N Deals", "Both Vul"},
        {0, 1, 3, 0, "N Deals", "EW Vul"},
        {1, 0, 3, 0, "N Deals", "NS Vul"},
        {1, 1, 2, 0, "Gever N", "Allen Kwetsbaar"},
        {0, 1, 2, 0, "Gever N", "OW Kwetsbaar"},
        {1, 0, 2, 0, "Gever N", "NZ Kwetsbaar"},
        {0, 0, 2, 0, "Gever N", "Niemand Kwetsbaar"},
        {0, 0, 12, 0, "\x83\x66\x83\x42\x81\x5b\x83\x89\x81\x5b\x81\x46 North", "None Vul"},
        {0, 0, 3, 1, nullptr, "None Vul"},
    };
    for (const Case &c : cases) {
        Embed t;
        t.env.diagram_dealer = 3;
        t.env.vul_ns = c.ns;
        t.env.vul_ew = c.ew;
        t.env.ui_language = c.language;
        t.env.dealer_hidden = c.dealer_hidden;
        t.run(paint_flow_hand_diagram, kThreeHands);
        SCOPED_TRACE(c.vul);
        if (c.dealer) {
            EXPECT_TRUE(t.has_text(c.dealer));
        }
        const FlowOp *vul = t.find_text(c.vul);
        ASSERT_TRUE(vul);
        // Without the dealer line the vulnerability moves up into its place.
        EXPECT_EQ(vul->y, c.dealer_hidden ? 108 : 128);
    }
}

// Only three complete hands make a whole deal: when South, West or North is
// short there is no caption and East shows no cards. Catches a caption on
// a partial deal and East filled from incomplete hands.
TEST(FlowHandDiagram, NoCaptionWhenAHandIsShort)
{
    const char *texts[] = {
        "SAKQHAKQDAKQCAKQ,ST987HJT9DJT9CJT9,S6543H876D876C876@", // South 12
        "SAKQJHAKQDAKQCAKQ,ST98HJT9DJT9CJT9,S6543H876D876C876@", // West 12
        "SAKQJHAKQDAKQCAKQ,ST987HJT9DJT9CJT9,S654H876D876C876@", // North 12
    };
    for (const char *text : texts) {
        Embed t;
        t.env.diagram_dealer = 1;
        t.run(paint_flow_hand_diagram, text);
        SCOPED_TRACE(text);
        EXPECT_FALSE(t.has_text("S Deals"));
        EXPECT_FALSE(t.has_text("None Vul"));
        const std::vector<DrawnHand> hands = drawn_hands(t.out);
        ASSERT_EQ(hands.size(), 4u);
        EXPECT_EQ(hands[3].cards, "S:|H:|D:|C:");
    }
}

// South empty in a four-hand diagram: West, North and East are drawn and
// the diagram still reaches three rows below North's hand. Catches a
// diagram that ends under North so the text overwrites West and East.
TEST(FlowHandDiagram, EmptySouthStillReservesItsRows)
{
    Embed t;
    t.run(paint_flow_hand_diagram, ",SAK,SQJ,ST9@");
    const std::vector<DrawnHand> hands = drawn_hands(t.out);
    ASSERT_EQ(hands.size(), 3u);
    EXPECT_EQ(hands[0].cards, "S:A K |H:|D:|C:");   // West
    EXPECT_EQ(hands[1].cards, "S:Q J |H:|D:|C:");   // North, in the middle
    EXPECT_EQ(hands[2].cards, "S:10 9 |H:|D:|C:");  // East
    EXPECT_GT(hands[1].x, hands[0].x);
    const int top = 106, h = 20;
    EXPECT_EQ(t.state.next_line_y, top + 4 * h + 3 * h + 1);
}

// Two hands: the second five rows under the first, both at the left.
// Catches the second hand placed beside the first or on top of it.
TEST(FlowHandDiagram, TwoHandsStackFiveRowsApart)
{
    Embed t;
    t.run(paint_flow_hand_diagram, "SAK,SQJ@");
    const std::vector<DrawnHand> hands = drawn_hands(t.out);
    ASSERT_EQ(hands.size(), 2u);
    EXPECT_EQ(hands[0].x, 50);
    EXPECT_EQ(hands[1].x, 50);
    EXPECT_EQ(hands[1].sign_y - hands[0].sign_y, 5 * 20);
    EXPECT_EQ(t.state.next_line_y, 106 + 4 * 20 + 5 * 20 + 1);
}

// The ten is "10" in every language; the jack is "kn" in Swedish whatever
// the language's rank letters say, else the language's letter.
TEST(FlowHandDiagram, TenAndSwedishJack)
{
    for (int language = 1; language <= 13; language++) {
        Embed t;
        t.env.ui_language = language;
        t.env.rank_letters = language == 9 ? "  23456789TKDKE" : "  23456789TJQKA";
        t.run(paint_flow_hand_diagram, "SAJT@");
        SCOPED_TRACE(language);
        const std::vector<DrawnHand> hands = drawn_hands(t.out);
        ASSERT_EQ(hands.size(), 1u);
        EXPECT_EQ(hands[0].cards, language == 9 ? "S:E kn 10 |H:|D:|C:" : "S:A J 10 |H:|D:|C:");
    }
}

// Style "B" follows the card-picture setting; "P" always gives pictures, in
// the order spades, hearts, clubs, diamonds when the hand holds hearts.
// Catches "B" ignoring the setting and a wrong card taken from the deck.
TEST(FlowHandDiagram, PictureStyles)
{
    {
        Embed t;
        t.env.pictures_of_cards = 0;
        t.run(paint_flow_hand_diagram, "BSAK@");
        EXPECT_EQ(drawn_hands(t.out).size(), 1u);
        for (const FlowOp &op : t.out.ops)
            EXPECT_NE(op.kind, FLOW_OP_CARD);
        EXPECT_TRUE(t.has_text("A"));
    }
    {
        Embed t;
        t.env.pictures_of_cards = 1;
        t.env.prob_card_marks[3][12] = 1;
        t.run(paint_flow_hand_diagram, "bSAHKDQC2@");
        std::vector<std::pair<int, int>> cards;
        std::vector<int> marked;
        for (const FlowOp &op : t.out.ops) {
            EXPECT_NE(op.kind, FLOW_OP_TEXT);
            if (op.kind == FLOW_OP_CARD) {
                cards.push_back({op.suit, op.rank});
                marked.push_back(op.slot);
            }
        }
        const std::vector<std::pair<int, int>> want = {{1, 14}, {2, 13}, {4, 2}, {3, 12}};
        EXPECT_EQ(cards, want);
        EXPECT_EQ(marked, (std::vector<int>{0, 0, 0, 1}));
        // Card height 96: the diagram is one card high plus 5.
        EXPECT_EQ(t.state.next_line_y, 100 + (int)(0.3 * 32) + 96 + 5 + 1);
    }
}

// The text is read only up to its length or the closing "@": a diagram
// without "@" ends at the text's end, and a fifth hand is not read.
// Catches reading past the text and a fifth hand overwriting the fourth.
TEST(FlowHandDiagram, StopsAtTheEndAndAfterTheFourthHand)
{
    {
        Embed t;
        // The buffer holds more than its length says.
        t.text = "SAK2@";
        t.env.text = t.text.c_str();
        t.env.length = 3;
        t.state.env = &t.env;
        t.state.metrics = &t.metrics;
        EXPECT_EQ(paint_flow_hand_diagram(t.state, t.out, 0), 3u);
        EXPECT_EQ(drawn_hands(t.out)[0].cards, "S:A K |H:|D:|C:");
    }
    {
        Embed t;
        const std::string text = "S2,S3,S4,S5,S6@tail";
        EXPECT_EQ(t.run(paint_flow_hand_diagram, text), text.find('@') + 1);
        const std::vector<DrawnHand> hands = drawn_hands(t.out);
        ASSERT_EQ(hands.size(), 4u);
        EXPECT_EQ(hands[3].cards, "S:5 |H:|D:|C:");
        EXPECT_FALSE(t.has_text("6"));
    }
}

// While measuring nothing is drawn but the diagram moves the cursor and the
// next line exactly as when drawn. Catches a box measured narrower than
// the diagram drawn in it.
TEST(FlowHandDiagram, MeasuringComputesTheSameExtent)
{
    Embed drawn, measured;
    measured.state.measuring = true;
    measured.state.box.state = drawn.state.box.state = 1;
    drawn.run(paint_flow_hand_diagram, kThreeHands);
    measured.run(paint_flow_hand_diagram, kThreeHands);
    EXPECT_TRUE(measured.out.ops.empty());
    EXPECT_EQ(measured.state.x, drawn.state.x);
    EXPECT_EQ(measured.state.next_line_y, drawn.state.next_line_y);
    EXPECT_EQ(measured.state.box.max_x, drawn.state.box.max_x);
    EXPECT_EQ(measured.state.box.top, 106);
    EXPECT_TRUE(measured.state.box.holds_diagram);
}

// Marks: a marked suit row gets a rectangle behind it, a colour-table row
// its colour, and a marked card its own rectangle. Catches marks drawn
// over the text or in the wrong colour.
TEST(FlowHandDiagram, MarkedRowsAndCards)
{
    Embed t;
    t.env.colors[2] = FlowColor{10, 200, 30};
    t.env.suit_colors[1][2] = 2;        // South's hearts on colour 2
    t.env.prob_suit_marks[1][1] = 1;    // South's spades marked
    t.env.prob_card_marks[4][13] = 1;   // the club king marked
    t.state.box_color = FlowColor{1, 2, 3};
    t.run(paint_flow_hand_diagram, "SAHKCK@");
    std::vector<const FlowOp *> rects;
    for (const FlowOp &op : t.out.ops)
        if (op.kind == FLOW_OP_FILL_RECT || op.kind == FLOW_OP_PANEL_RECT)
            rects.push_back(&op);
    ASSERT_EQ(rects.size(), 3u);
    // Spades row outside a box: box colour, from the hand's x to the row end.
    EXPECT_EQ(rects[0]->kind, FLOW_OP_FILL_RECT);
    EXPECT_EQ(rects[0]->fill, (FlowColor{1, 2, 3}));
    EXPECT_EQ(rects[0]->x, 50);
    EXPECT_EQ(rects[0]->x2, 50 + 20 + 6 + 2);
    EXPECT_EQ(rects[0]->y, 106 + 2);
    EXPECT_EQ(rects[0]->y2, 106 + 20 + 3);
    EXPECT_EQ(rects[1]->fill, (FlowColor{10, 200, 30}));
    // The king of clubs: card x - 1 to x + width + 2.
    EXPECT_EQ(rects[2]->x, 50 + 20 - 1);
    EXPECT_EQ(rects[2]->x2, 50 + 20 + 6 + 2);
    // Each rectangle comes before the row it marks.
    EXPECT_LT(rects[0] - &t.out.ops[0], t.find_text("A") - &t.out.ops[0]);
}

// Online on a result page a whole deal has the vulnerability compass in
// place of the caption, and every hand a box (dummy or players' colour)
// with its player's name on a strip (the own seat's strip in the auction
// colour). Catches the caption drawn there, the sides' colours swapped, the
// dealer mark on the wrong band and names on the wrong hands.
TEST(FlowHandDiagram, ResultPageCompassAndNamedHands)
{
    Embed t;
    t.env.result_pages = 1;
    t.env.online = 1;
    t.env.lobby_view = -40;
    t.env.board = 7;
    t.env.vul_ns = 1;
    t.env.deal_dealer = 4;
    t.env.own_seat = 1;
    t.env.dummy_seats[3] = 1;
    t.env.brush_dummy = FlowColor{9, 9, 9};
    t.env.brush_players = FlowColor{8, 8, 8};
    t.env.brush_auction = FlowColor{7, 7, 7};
    t.env.brush_names = FlowColor{6, 6, 6};
    const char *names[5] = {"", "sam", "wes", "nat", "eve"};
    for (int i = 0; i < 5; i++)
        t.env.room_names[i] = names[i];
    t.run(paint_flow_hand_diagram, kThreeHands);
    EXPECT_FALSE(t.has_text("None Vul"));
    EXPECT_FALSE(t.has_text("NS Vul"));
    EXPECT_TRUE(t.has_text("Board 7"));

    std::vector<const FlowOp *> boxes;
    for (const FlowOp &op : t.out.ops)
        if (op.kind == FLOW_OP_BOX)
            boxes.push_back(&op);
    ASSERT_GE(boxes.size(), 5u + 8u);
    const FlowColor red = t.env.red_brush;
    // North and South bands red (North-South vulnerable), West and East white.
    EXPECT_EQ(boxes[0]->fill, red);
    EXPECT_EQ(boxes[1]->fill, red);
    EXPECT_EQ(boxes[2]->fill, kWhite);
    EXPECT_EQ(boxes[3]->fill, kWhite);
    // The dealer's mark: a black rounded square inside East's band.
    EXPECT_EQ(boxes[4]->fill, kBlack);
    EXPECT_EQ(boxes[4]->corner, 8);
    EXPECT_GE(boxes[4]->x, boxes[3]->x);
    EXPECT_LE(boxes[4]->x2, boxes[3]->x2);
    const FlowOp *d = t.find_text("D");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->color, (FlowColor{255, 255, 64}));

    // Hands in the order West, South, North, East: box, name strip, name.
    const char *seat_names[4] = {"wes", "sam", "nat", "eve"};
    const FlowColor box_fill[4] = {{8, 8, 8}, {8, 8, 8}, {9, 9, 9}, {8, 8, 8}};
    const FlowColor strip_fill[4] = {{6, 6, 6}, {7, 7, 7}, {6, 6, 6}, {6, 6, 6}};
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(seat_names[i]);
        EXPECT_EQ(boxes[5 + 2 * i]->fill, box_fill[i]);
        EXPECT_EQ(boxes[6 + 2 * i]->fill, strip_fill[i]);
        const FlowOp *name = t.find_text(seat_names[i]);
        ASSERT_TRUE(name);
        EXPECT_GE(name->x, boxes[6 + 2 * i]->x);
        EXPECT_LT(name->x, boxes[6 + 2 * i]->x2);
    }
}

// The seating table: headings, names per row in the order North, South,
// East, West, and the colours of the own pair and the other pair.
TEST(FlowSeatingTable, RowsAndPairColours)
{
    Embed t;
    t.env.lobby_view = -41;
    t.env.own_seat = 2;
    t.env.colors[1] = FlowColor{1, 1, 1};
    t.env.colors[4] = FlowColor{4, 4, 4};
    t.env.colors[5] = FlowColor{5, 5, 5};
    const char *ours[5] = {"", "s1", "w1", "n1", "e1"};
    const char *theirs[5] = {"", "s2", "w2", "n2", "e2"};
    for (int i = 0; i < 5; i++) {
        t.env.table_names[i] = ours[i];
        t.env.room_names[i] = theirs[i];
    }
    const size_t end = t.run(paint_flow_seating_table, "rest");
    EXPECT_EQ(end, 0u);
    EXPECT_EQ(t.state.x, 50);
    const std::vector<std::string> want = {"Your Table", "Seat", "Closed Room", "n1", "North", "n2", "s1",
                                           "South", "s2", "e1", "East", "e2", "w1", "West", "w2"};
    EXPECT_EQ(t.texts(), want);
    // Cell fills in drawing order: the own pair (West) on entry 5 in our
    // column, the other pair on entry 4.
    std::vector<FlowColor> fills;
    for (const FlowOp &op : t.out.ops)
        if (op.kind == FLOW_OP_BOX)
            fills.push_back(op.fill);
    ASSERT_EQ(fills.size(), 15u);
    EXPECT_EQ(fills[3], (FlowColor{4, 4, 4}));   // North, ours
    EXPECT_EQ(fills[5], (FlowColor{5, 5, 5}));   // North, theirs
    EXPECT_EQ(fills[9], (FlowColor{5, 5, 5}));   // East, ours
    EXPECT_EQ(fills[11], (FlowColor{4, 4, 4}));  // East, theirs
    // The first cell starts 5 right of the cursor, 6 below it.
    const FlowOp *first = nullptr;
    for (const FlowOp &op : t.out.ops)
        if (op.kind == FLOW_OP_BOX && !first)
            first = &op;
    EXPECT_EQ(first->x, 55);
    EXPECT_EQ(first->y, 106);
}

// ---------------------------------------------------------------- grid

// The grid's column and row of a text operation: W = (0.4 x 810 - 10) / 4
// = 78, R = 1.1 x 20 = 22, grid at (50, 100).
const int kW = 78, kR = 22;
struct Cell {
    int col, row;
    std::string text;
    bool operator==(const Cell &o) const { return col == o.col && row == o.row && text == o.text; }
};
std::ostream &operator<<(std::ostream &os, const Cell &c)
{
    return os << "(" << c.col << "," << c.row << " " << c.text << ")";
}
std::vector<Cell> call_cells(const Embed &t)
{
    std::vector<Cell> v;
    for (const FlowOp &op : t.out.ops) {
        const int row = (op.y - 100 + kR / 2) / kR;
        if (row == 0 || (op.kind != FLOW_OP_TEXT && op.kind != FLOW_OP_SUIT))
            continue;
        const int col = (op.x - 50) / kW + 1;
        std::string text = op.kind == FLOW_OP_SUIT ? std::string(1, "SHDC"[op.suit - 1]) : op.text;
        if (!v.empty() && v.back().col == col && v.back().row == row)
            v.back().text += text;
        else
            v.push_back(Cell{col, row, text});
    }
    return v;
}

// A leading "-" leaves West's cell empty; calls go on row by row. Catches
// a grid that ignores the empty cell and starts under West.
TEST(FlowAuctionGrid, LeadingDashStartsUnderNorth)
{
    Embed t;
    const size_t end = t.run(paint_flow_auction_grid, "-1HP2SPPP@x");
    EXPECT_EQ(end, 10u);
    const std::vector<std::string> all = t.texts();
    const std::vector<std::string> heads(all.begin(), all.begin() + 4);
    EXPECT_EQ(heads, (std::vector<std::string>{"West", "North", "East", "South"}));
    const std::vector<Cell> want = {{2, 1, "1H"}, {3, 1, "Pass"}, {4, 1, "2S"},
                                    {1, 2, "Pass"}, {2, 2, "Pass"}, {3, 2, "Pass"}};
    EXPECT_EQ(call_cells(t), want);
    EXPECT_EQ(t.state.x, 50 + 4 * kW);
}

// Rows counted: a grid whose last call fills column 4 is not one row longer
// for the empty row after it. Catches the off-by-one row below the grid.
TEST(FlowAuctionGrid, RowsCounted)
{
    struct Case {
        const char *text;
        int rows;
    } cases[] = {
        {"@", 1},                  // no call at all: the first row
        {"PPP@", 1},
        {"PPPP@", 1},              // last call in column 4 of row 1
        {"1CPPP1DPPP1HP@", 3},
        {"1CPPP1DPPP1HPPP@", 3},   // last call in column 4 of row 3
        {"1CPPP1DPPP1HPPPP@", 4},
    };
    for (const Case &c : cases) {
        Embed t;
        t.state.box.state = 1;
        // Text mode: a list, so "@" alone must not be taken for live mode.
        const std::string text = std::string(c.text) == "@" ? "-@" : c.text;
        t.run(paint_flow_auction_grid, text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(t.state.next_line_y, 100 + (c.rows + 1) * kR);
        EXPECT_EQ(t.state.box.bottom, 100 + (c.rows + 1) * kR);
        EXPECT_TRUE(t.state.box.holds_grid);
        EXPECT_EQ(t.state.box.min_x, 50);
    }
}

// Call words of the languages; NT is the first two bytes of the language's
// abbreviation. Catches a wrong word or a language falling to English.
TEST(FlowAuctionGrid, CallWordsByLanguage)
{
    struct Case {
        int language;
        const char *pass, *dbl, *rdbl, *nt;
    } cases[] = {
        {3, "Pass", "Dbl", "Rdbl", "1NT"},
        {9, "Pass", "D", "RD", "1NT"},
        {6, "Passo", "X", "XX", "1SA"},
        {5, "Passe", "Ktr", "Rktr", "1SA"},
        {1, "Pas", "Dbl", "Rdbl", "1ut"},
        {10, "\xD0\xDC\xF3\xEF", "Dbl", "Rdbl", "1\xD7\xC1"},
        {12, "P", "\x82\x77", "\x82\x77\x82\x77", "1NT"},
    };
    for (const Case &c : cases) {
        Embed t;
        t.env.ui_language = c.language;
        t.run(paint_flow_auction_grid, "-1NXRP@");
        SCOPED_TRACE(c.language);
        std::vector<std::string> calls;
        for (const Cell &cell : call_cells(t))
            calls.push_back(cell.text);
        EXPECT_EQ(calls, (std::vector<std::string>{c.nt, c.dbl, c.rdbl, c.pass}));
    }
}

// The two-column grid of South and North: four calls fill two rows of the
// two columns. Catches a two-column grid that wraps after four cells.
TEST(FlowAuctionGrid, ColumnLetterGivesTwoColumns)
{
    Embed t;
    t.run(paint_flow_auction_grid, "S1HP2HP@");
    const std::vector<std::string> all = t.texts();
    const std::vector<std::string> heads(all.begin(), all.begin() + 2);
    EXPECT_EQ(heads, (std::vector<std::string>{"South", "North"}));
    const std::vector<Cell> want = {{1, 1, "1H"}, {2, 1, "Pass"}, {1, 2, "2H"}, {2, 2, "Pass"}};
    EXPECT_EQ(call_cells(t), want);
    EXPECT_EQ(t.state.next_line_y, 100 + 3 * kR);
    EXPECT_EQ(t.state.x, 50 + 2 * kW);
}

// An alerted call gets a white rounded box under it; suit signs of hearts
// and diamonds are red, spades and clubs black. Catches a missing alert
// box, a box drawn over the call, and wrong suit colours.
TEST(FlowAuctionGrid, AlertBoxAndSuitColours)
{
    Embed t;
    t.run(paint_flow_auction_grid, "1S!1H1D1C@");
    int box = -1, call = -1;
    std::map<int, FlowColor> suit_colour;
    for (size_t i = 0; i < t.out.ops.size(); i++) {
        const FlowOp &op = t.out.ops[i];
        if (op.kind == FLOW_OP_BOX) {
            box = (int)i;
            EXPECT_EQ(op.fill, kWhite);
            EXPECT_EQ(op.corner, 8);
            EXPECT_EQ(op.x, 50 + kW + 2);
            EXPECT_EQ(op.x2, 50 + 2 * kW - 4);
            EXPECT_EQ(op.y, 100 + kR + (int)(0.15 * kR) - 1);
            EXPECT_EQ(op.y2, 100 + 2 * kR - 4);
        }
        if (op.kind == FLOW_OP_SUIT) {
            suit_colour[op.suit] = op.color;
            if (op.suit == 2)
                call = (int)i;
        }
    }
    ASSERT_GE(box, 0);
    EXPECT_LT(box, call);
    EXPECT_EQ(suit_colour[1], kBlack);
    EXPECT_EQ(suit_colour[2], kRed);
    EXPECT_EQ(suit_colour[3], kRed);
    EXPECT_EQ(suit_colour[4], kBlack);
}

// Vulnerable heads: each head cell red on the vulnerable side, white on the
// other; heads of seats other than the followed one grey. Catches the sides
// swapped between the columns.
TEST(FlowAuctionGrid, VulnerableHeads)
{
    Embed t;
    t.env.heads_vul = 1;
    t.env.vul_ns = 1;
    t.env.followed_seat = 1;
    t.run(paint_flow_auction_grid, "P@");
    std::vector<FlowColor> fills, colours;
    for (const FlowOp &op : t.out.ops) {
        if (op.kind == FLOW_OP_BOX) {
            fills.push_back(op.fill);
            EXPECT_EQ(op.corner, 5);
        }
        if (op.kind == FLOW_OP_TEXT && op.y == 100)
            colours.push_back(op.color);
    }
    const FlowColor red = t.env.red_brush, grey{192, 192, 192};
    EXPECT_EQ(fills, (std::vector<FlowColor>{kWhite, red, kWhite, red}));
    EXPECT_EQ(colours, (std::vector<FlowColor>{grey, grey, grey, kBlack}));
}

// While measuring the grid draws nothing but ends where it would when
// drawn; a list without its "@" ends at the text's end, never past its
// length. Catches a box sized from a different grid than the one drawn and
// a read past the text.
TEST(FlowAuctionGrid, MeasuringAndTextEnd)
{
    Embed drawn, measured;
    measured.state.measuring = true;
    drawn.run(paint_flow_auction_grid, "1CPPP1DP@");
    measured.run(paint_flow_auction_grid, "1CPPP1DP@");
    EXPECT_TRUE(measured.out.ops.empty());
    EXPECT_EQ(measured.state.next_line_y, drawn.state.next_line_y);
    EXPECT_EQ(measured.state.x, drawn.state.x);

    Embed t;
    t.text = "1CP1D@";
    t.env.text = t.text.c_str();
    t.env.length = 3;   // the buffer ends after "1CP"
    t.state.env = &t.env;
    t.state.metrics = &t.metrics;
    EXPECT_EQ(paint_flow_auction_grid(t.state, t.out, 0), 3u);
    EXPECT_EQ(call_cells(t), (std::vector<Cell>{{1, 1, "1C"}, {2, 1, "Pass"}}));
}

// The live auction: empty cells before the dealer, the calls, and the
// auction cursor ending the grid, with a "?" in ask mode. Catches calls
// drawn in the wrong column, a missing "?", and a row counted for a grid
// that ends in column 1.
TEST(FlowAuctionGrid, LiveAuction)
{
    for (int ask = 0; ask <= 1; ask++) {
        Embed t;
        t.env.auction_start_seat = 3;                     // East deals
        t.env.auction[1][3] = FlowAuctionCell{1, 2, 1};   // 1H alerted
        t.env.auction[1][4] = FlowAuctionCell{0, 1, 0};   // pass
        t.env.auction_round = 2;
        t.env.auction_seat = 1;
        t.env.seat_on_turn = 2;
        t.env.followed_seat = ask ? 2 : 1;
        t.run(paint_flow_auction_grid, ">@");
        SCOPED_TRACE(ask);
        std::vector<Cell> want = {{3, 1, "1H"}, {4, 1, "Pass"}};
        if (ask)
            want.push_back({1, 2, "?"});
        EXPECT_EQ(call_cells(t), want);
        EXPECT_EQ(t.state.next_line_y, 100 + (ask ? 3 : 2) * kR);
    }
}

} // namespace
