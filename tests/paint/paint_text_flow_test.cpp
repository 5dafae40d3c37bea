// The text panel's layout: words wrapped between the margins, the codes for
// suit signs, positions, fonts, colours, links, boxes and centred lines, the
// chat-line table, and texts that end inside a code. Measured with a fake
// font: every byte 7 pixels wide, every suit sign 20.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "paint/paint_text_flow.h"

namespace {

const int kByte = 7, kSuit = 20;
const FlowColor kBlack{0, 0, 0}, kRed{255, 0, 0}, kGrey{128, 128, 128}, kBlue{0, 0, 255};

int fake_width(void *, int, const char *, size_t length) { return (int)length * kByte; }
int fake_suit_width(void *, int, int) { return kSuit; }
void fake_picture(void *, int slot, int *w, int *h)
{
    *w = slot == 3 ? 30 : 0;
    *h = slot == 3 ? 24 : 0;
}
int fake_button(void *, int command) { return command == 1024 + 5 ? 80 : -1; }

struct Word {
    std::string text;
    int x, y, width;
    bool drawn;
};

void on_word(void *ctx, const char *bytes, size_t length, int x, int y, int width, bool drawn)
{
    static_cast<std::vector<Word> *>(ctx)->push_back(Word{std::string(bytes, length), x, y, width, drawn});
}

struct TextFlow : ::testing::Test {
    FlowEnv env;
    FlowMetrics metrics;
    std::vector<Word> words;
    FlowWordTrace trace;
    std::string text;

    TextFlow()
    {
        env.panel_left = 0;
        env.panel_top = 0;
        env.panel_right = 200;
        env.panel_bottom = 400;
        env.left_margin = 5;
        env.right_margin = 198;
        env.client_right = 400;
        env.line_height = 20;
        env.base_line_height = 22;
        env.board_height = 519;
        env.colors[0] = FlowColor{0, 128, 0};
        env.colors[1] = FlowColor{0, 0, 200};
        env.color_count = 2;
        metrics.text_width = fake_width;
        metrics.suit_width = fake_suit_width;
        metrics.picture_size = fake_picture;
        metrics.toolbar_button_x = fake_button;
        trace.ctx = &words;
        trace.word = on_word;
    }

    FlowResult lay(const std::string &t)
    {
        text = t;
        env.text = text.c_str();
        env.length = text.size();
        words.clear();
        return paint_text_flow(env, metrics, &trace);
    }

    static std::vector<FlowOp> of_kind(const FlowResult &r, int kind)
    {
        std::vector<FlowOp> v;
        for (const FlowOp &op : r.ops)
            if (op.kind == kind)
                v.push_back(op);
        return v;
    }

    // The text drawn, joined in drawing order.
    static std::string drawn_text(const FlowResult &r)
    {
        std::string s;
        for (const FlowOp &op : r.ops)
            if (op.kind == FLOW_OP_TEXT)
                s += op.text;
        return s;
    }

    static const FlowOp *text_op(const FlowResult &r, const std::string &t)
    {
        for (const FlowOp &op : r.ops)
            if (op.kind == FLOW_OP_TEXT && op.text == t)
                return &op;
        return nullptr;
    }
};

// Catches: a word that passes the right margin left on its line, or wrapped
// to a wrong x or y.
TEST_F(TextFlow, WordPastTheMarginWrapsToTheLeftMarginOnTheNextLine)
{
    env.right_margin = 80;
    FlowResult r = lay("aaaa bbbb cccc");
    const FlowOp *a = text_op(r, "aaaa "), *b = text_op(r, "bbbb "), *c = text_op(r, "cccc");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(5, a->x);
    EXPECT_EQ(0, a->y);
    EXPECT_EQ(40, b->x); // 40 + 35 = 75 still fits
    EXPECT_EQ(0, b->y);
    EXPECT_EQ(5, c->x);
    EXPECT_EQ(20, c->y);
    EXPECT_EQ(kBlack, c->color);
    EXPECT_EQ(FLOW_FONT_SMALL, c->font);
    EXPECT_EQ(40, r.final_y);
}

// Catches: a lone blank that does not fit being wrapped (it would push the
// next line's first word one blank right) instead of dropped.
TEST_F(TextFlow, LoneBlankAtTheEndOfAFullLineIsDropped)
{
    env.right_margin = 80;
    FlowResult r = lay("aaaaaaaaa  b");
    ASSERT_EQ(2u, words.size());
    EXPECT_EQ("aaaaaaaaa ", words[0].text);
    EXPECT_EQ("b", words[1].text);
    EXPECT_EQ(5, words[1].x);
    EXPECT_EQ(20, words[1].y);
    EXPECT_EQ("aaaaaaaaa b", drawn_text(r));
}

// Catches: punctuation wrapped away from the word it follows.
TEST_F(TextFlow, WordStartingWithFullStopOrCommaStaysOnItsLine)
{
    env.right_margin = 80;
    for (const char *mark : {".b", ",b"}) {
        SCOPED_TRACE(mark);
        lay(std::string("aaaaaaaaaa`") + mark + " c");
        ASSERT_EQ(3u, words.size());
        EXPECT_EQ(75, words[1].x);
        EXPECT_EQ(0, words[1].y);
        EXPECT_EQ(5, words[2].x); // the next word wraps as usual
        EXPECT_EQ(20, words[2].y);
    }
}

// Catches: suit signs drawn in a wrong colour, font, place or advance, or a
// digit and its sign split into two words.
TEST_F(TextFlow, SuitCodesDrawSignsInTheWord)
{
    FlowResult r = lay("7@S@h@D@c x");
    ASSERT_EQ(2u, words.size());
    EXPECT_EQ(7 + 4 * kSuit + 7, words[0].width);
    std::vector<FlowOp> signs = of_kind(r, FLOW_OP_SUIT);
    ASSERT_EQ(4u, signs.size());
    const int raised = -(int)(22 / 2.5);
    const int expect_suit[4] = {1, 2, 3, 4};
    const FlowColor expect_color[4] = {kBlack, kRed, kRed, kBlack};
    // Spades and hearts advance 0.95 of the width (19), diamonds 0.9 (18).
    const int expect_x[4] = {12, 31, 50, 68};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(expect_suit[i], signs[i].suit);
        EXPECT_EQ(expect_color[i], signs[i].color);
        EXPECT_EQ(expect_x[i], signs[i].x);
        EXPECT_EQ(raised, signs[i].y);
        EXPECT_EQ(FLOW_FONT_SUITS, signs[i].font);
    }
    const FlowOp *seven = text_op(r, "7");
    ASSERT_TRUE(seven);
    EXPECT_EQ(5, seven->x);
    EXPECT_EQ(5 + words[0].width, words[1].x);
}

// Catches: escapes read wrongly ("@" + other letter, "##", "~~") or a code
// character at the end of the text or before a high byte read past it.
TEST_F(TextFlow, EscapesAndUnfinishedCodesAreDrawnAsText)
{
    struct Case {
        std::string in, out;
    } cases[] = {
        {"a@qb", "a@b"},
        {"a##b", "a#b"},
        {"a~~b", "a~~b"},
        {"a~c", "a~c"},
        {"a#xb", "a#xb"},
        {"ab^", "ab^"},
        {"ab@", "ab@"},
        {"ab#", "ab#"},
        {"ab~", "ab~"},
        {"ab^*", "ab^*"},
        {"a^\xC8z", "a^\xC8z"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in);
        FlowResult r = lay(c.in);
        EXPECT_EQ(c.out, drawn_text(r));
        EXPECT_TRUE(of_kind(r, FLOW_OP_SUIT).empty());
    }
}

// Catches: an "@" or "^" at the end of a line eating the line end, or a tab
// column outside "A".."Z" putting the text off the panel.
TEST_F(TextFlow, CodeCharacterBeforeALineEndKeepsTheLineEnd)
{
    for (const char *t : {"a@\r\nb", "a^\r\nb"}) {
        SCOPED_TRACE(t);
        FlowResult r = lay(t);
        ASSERT_EQ(2u, words.size());
        EXPECT_EQ(std::string(t, 2), words[0].text);
        EXPECT_EQ(5, words[1].x);
        EXPECT_EQ(20, words[1].y);
    }
    env.right_margin = 400;
    lay("ab ^;c ^}d");
    ASSERT_EQ(3u, words.size());
    EXPECT_EQ(0, words[1].x);
    EXPECT_EQ(25 * 200 / 26, words[2].x);
}

// Catches: reading past the given length (the byte after it is a suit code)
// or past a NUL inside it.
TEST_F(TextFlow, StopsAtTheLengthAndAtANul)
{
    text = "abc@S";
    env.text = text.c_str();
    env.length = 4;
    FlowResult r = paint_text_flow(env, metrics, nullptr);
    EXPECT_EQ("abc@", drawn_text(r));
    EXPECT_TRUE(of_kind(r, FLOW_OP_SUIT).empty());

    r = lay(std::string("ab\0@S", 5));
    EXPECT_EQ("ab", drawn_text(r));
}

// Catches: a word longer than the buffer overflowing it or losing bytes.
TEST_F(TextFlow, WordLongerThanTheBufferEndsWhenTheBufferIsFull)
{
    env.right_margin = 100000;
    lay(std::string(700, 'a'));
    ASSERT_EQ(2u, words.size());
    EXPECT_EQ(500u, words[0].text.size());
    EXPECT_EQ(200u, words[1].text.size());
    EXPECT_EQ(5 + 500 * kByte, words[1].x);
}

// Catches: wrong vertical positions of "~" + capital and "#" + digit.
TEST_F(TextFlow, VerticalPositionCodes)
{
    struct Case {
        const char *in;
        int wide;
        int y;
    } cases[] = {
        {"ab ~Cx", 0, 2 * (400 / 26)},  // rows of 15
        {"ab ~Cx", 1, 2 * 15 - 2},      // a wide client moves it up by the letter
        {"ab #5x", 0, 5 * 520 / 260},   // board height + 1 in 260 steps
        {"ab #5#5x", 0, 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in);
        env.wide_client = c.wide;
        lay(c.in);
        ASSERT_EQ(2u, words.size());
        EXPECT_EQ(c.y, words[1].y);
    }
    // "~" also returns to the left margin.
    env.wide_client = 0;
    lay("abcdef ~Ax");
    EXPECT_EQ(5, words[1].x);
    EXPECT_EQ(0, words[1].y);
    // Online in chat mode they are plain text.
    env.chat_mode = 1;
    env.online = 1;
    FlowResult r = lay("ab ~Cx#5");
    EXPECT_EQ("ab ~Cx#5", drawn_text(r));
    EXPECT_EQ(0, words[1].y);
}

// Catches: a centred line drawn at the left margin, drawn twice (measuring
// pass drawn too), or a wrapped centred text measured as one line.
TEST_F(TextFlow, CentredLinesAreMeasuredThenDrawnInTheMiddle)
{
    FlowResult r = lay("^-abc");
    ASSERT_EQ(1u, of_kind(r, FLOW_OP_TEXT).size());
    EXPECT_EQ(5 + (198 - (5 + 21)) / 2, of_kind(r, FLOW_OP_TEXT)[0].x);

    env.right_margin = 80;
    r = lay("^-aaaa bbbb cccc\r\n^-dd");
    std::vector<FlowOp> ops = of_kind(r, FLOW_OP_TEXT);
    ASSERT_EQ(4u, ops.size());
    EXPECT_EQ("aaaa ", ops[0].text);
    EXPECT_EQ(5 + (80 - 75) / 2, ops[0].x);
    EXPECT_EQ(ops[0].x + 35, ops[1].x);
    EXPECT_EQ("cccc", ops[2].text);
    EXPECT_EQ(5 + (80 - 33) / 2, ops[2].x);
    EXPECT_EQ(20, ops[2].y);
    // Centring switched off: the next line starts at the left margin.
    EXPECT_EQ("dd", ops[3].text);
    EXPECT_EQ(5, ops[3].x);
    EXPECT_EQ(40, ops[3].y);
}

// Catches: the baseline shift of a font change missing, in the wrong
// direction, or rounded away from zero.
TEST_F(TextFlow, FontChangeKeepsTheBaseline)
{
    env.movie_font_present[1] = 1;
    env.movie_font_height[1] = 27;
    env.movie_font_present[2] = 1;
    env.movie_font_height[2] = 13;
    FlowResult r = lay("a^\x01" "b^\x02" "c^\x05" "d");
    ASSERT_EQ(4u, words.size());
    EXPECT_EQ(0, words[0].y);
    EXPECT_EQ(-5, words[1].y);     // 0.8 x 7 = 5.6 up
    EXPECT_EQ(-5 + 11, words[2].y); // 0.8 x 14 = 11.2 down
    EXPECT_EQ(6 + -7, words[3].y);  // back to 22: 0.8 x 9 = 7.2 up
    const FlowOp *b = text_op(r, "b");
    ASSERT_TRUE(b);
    EXPECT_EQ(FLOW_FONT_MOVIE + 1, b->font);
    EXPECT_EQ(FLOW_FONT_SMALL, text_op(r, "d")->font);
    // The font code ends the word: "b" follows "a" on the line.
    EXPECT_EQ(12, words[1].x);
}

// Catches: letters before a layout code kept, or the margin codes ignored.
TEST_F(TextFlow, LayoutCodeAfterLettersDropsThem)
{
    FlowResult r = lay("abc@0def");
    EXPECT_EQ("def", drawn_text(r));
    r = lay("abcd `@2x\r\ny");
    ASSERT_EQ(3u, words.size());
    EXPECT_EQ(5 + 35, words[1].x);
    EXPECT_EQ(5 + 35, words[2].x); // the new left margin
    EXPECT_EQ(20, words[2].y);
}

// Catches: a link's text positions or rectangle recorded wrongly, its
// parameter drawn, or its hover colour missing.
TEST_F(TextFlow, LinksRecordTheirTextAndRectangle)
{
    env.link_hover = 1;
    env.hover_state = 0;
    //             0123456789012345678901234567
    FlowResult r = lay("xx ^*Hlink^*N ^*Gdeal7,go^*N");
    ASSERT_EQ(2u, r.links.size());
    const FlowLink &h = r.links[0];
    EXPECT_EQ('H', h.kind);
    EXPECT_EQ(6, h.text_start);
    EXPECT_EQ(9, h.text_end);
    EXPECT_EQ(5 + 21, h.left);
    EXPECT_EQ(0, h.top);
    EXPECT_EQ(5 + 21 + 28, h.right);
    EXPECT_EQ(20, h.bottom);
    const FlowLink &g = r.links[1];
    EXPECT_EQ('G', g.kind);
    EXPECT_EQ(23, g.text_start);
    EXPECT_EQ(24, g.text_end);
    EXPECT_EQ("xx link go", drawn_text(r));
    const FlowOp *link = text_op(r, "link"), *go = text_op(r, "go");
    ASSERT_TRUE(link && go);
    EXPECT_EQ(FLOW_FONT_SMALL_BOLD, link->font);
    EXPECT_EQ(kBlack, link->color);
    EXPECT_EQ(kBlue, go->color); // link 1 is hovered
    EXPECT_EQ(FLOW_FONT_SMALL, text_op(r, " ")->font);
}

// Catches: a wrapped link's rectangle taken from where its code stood
// instead of where its words went.
TEST_F(TextFlow, LinkRectangleFollowsItsWrappedWords)
{
    env.right_margin = 60;
    FlowResult r = lay("aaaaaa ^*Bbbbb cc^*N");
    ASSERT_EQ(1u, r.links.size());
    EXPECT_EQ(5, r.links[0].left);
    EXPECT_EQ(20, r.links[0].top);
    EXPECT_EQ(5 + 35 + 14, r.links[0].right);
    EXPECT_EQ(40, r.links[0].bottom);
}

// Catches: more than 150 links recorded (overflowing the published table),
// or the text of the 151st lost.
TEST_F(TextFlow, The151stLinkIsDrawnButNotRecorded)
{
    env.right_margin = 100000;
    std::string t;
    for (int i = 0; i < 151; ++i)
        t += "^*Bx^*N ";
    FlowResult r = lay(t);
    EXPECT_EQ(150u, r.links.size());
    int xs = 0;
    for (const FlowOp &op : r.ops)
        xs += op.kind == FLOW_OP_TEXT && op.text == "x";
    EXPECT_EQ(151, xs);
    // Links already published before this text count towards the limit.
    env.link_base = 139;
    r = lay(t);
    EXPECT_EQ(10u, r.links.size());
}

// Catches: the box not drawn, drawn in the wrong place or colour, drawn
// after its text, or its text drawn twice.
TEST_F(TextFlow, BoxIsMeasuredThenDrawnUnderItsText)
{
    env.start_y = 40;
    FlowResult r = lay("^\x11{abc de}");
    std::vector<FlowOp> boxes = of_kind(r, FLOW_OP_BOX);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(5 - 3, boxes[0].x);
    EXPECT_EQ(40, boxes[0].y);
    EXPECT_EQ(5 + 42 + 3, boxes[0].x2);
    EXPECT_EQ(40 + 20 + 5, boxes[0].y2);
    EXPECT_EQ(env.colors[1], boxes[0].fill);
    EXPECT_EQ(5, boxes[0].corner);
    ASSERT_EQ(FLOW_OP_BOX, r.ops[0].kind);
    EXPECT_EQ("abc de", drawn_text(r));
    // A "{" inside a box is a plain character.
    r = lay("{a{b}");
    EXPECT_EQ(1u, of_kind(r, FLOW_OP_BOX).size());
    EXPECT_EQ("a{b", drawn_text(r));
    // A top of 0 becomes -1; with a shadow it comes first; the right edge near
    // the client's reaches it.
    env.start_y = 0;
    env.box_shadow = 4;
    env.client_right = 60;
    r = lay("{abcdefg}");
    ASSERT_EQ(2u, r.ops.size() - of_kind(r, FLOW_OP_TEXT).size());
    EXPECT_EQ(FLOW_OP_SHADOW, r.ops[0].kind);
    EXPECT_EQ(4, r.ops[0].corner);
    EXPECT_EQ(5 + 49 + 3, r.ops[0].x2);
    EXPECT_EQ(FLOW_OP_BOX, r.ops[1].kind);
    EXPECT_EQ(-1, r.ops[1].y);
    EXPECT_EQ(60, r.ops[1].x2);
}

// Catches: a box in a centred line drawn away from its words (its left
// edge put at the right margin less its width), as the board-end pane's
// closing line showed: a black box beside its yellow words.
TEST_F(TextFlow, BoxInACentredLineStandsUnderItsWords)
{
    env.start_y = 40;
    FlowResult r = lay("^-{ abc de } \r ^-");
    std::vector<FlowOp> boxes = of_kind(r, FLOW_OP_BOX);
    ASSERT_EQ(1u, boxes.size());
    int left = 1000, right = -1;
    for (const Word &w : words)
        if (w.drawn && w.text.find_first_not_of(' ') != std::string::npos) {
            left = std::min(left, w.x);
            right = std::max(right, w.x + w.width);
        }
    ASSERT_GT(right, left) << "the words are drawn";
    EXPECT_LE(boxes[0].x, left);
    EXPECT_GE(boxes[0].x2, right);
    EXPECT_LT(boxes[0].x2 - boxes[0].x, right - left + 20) << "the box hugs its words";
    // The words stand in the middle of the margins.
    EXPECT_NEAR((left + right) / 2, (5 + 198) / 2, 12);
}

// Catches: a box without its "}" hiding the rest of the text.
TEST_F(TextFlow, BoxLeftOpenIsDrawnToTheEnd)
{
    FlowResult r = lay("ab {cd ef");
    EXPECT_EQ("ab cd ef", drawn_text(r));
    EXPECT_EQ(1u, of_kind(r, FLOW_OP_BOX).size());
}

// Catches: dimmed words not grey, or the own name not red on the
// tournament page.
TEST_F(TextFlow, SpecialWordColours)
{
    env.text_new_from = 4;
    FlowResult r = lay("abc def");
    EXPECT_EQ(kGrey, text_op(r, "abc ")->color);
    EXPECT_EQ(kBlack, text_op(r, "def")->color);
    env.home_page = 1;
    r = lay("abc def");
    EXPECT_EQ(kBlack, text_op(r, "abc ")->color);

    env.home_page = 0;
    env.text_new_from = 0;
    env.lobby_view = -12;
    env.tourney_view_letter = 'f';
    env.own_name = "Bob";
    r = lay("hello xbOBy");
    EXPECT_EQ(kBlack, text_op(r, "hello ")->color);
    EXPECT_EQ(kRed, text_op(r, "xbOBy")->color);
}

// Catches: chat codes read while the chat language keeps them plain, or the
// colour codes switched off with them.
TEST_F(TextFlow, ChatCodesPlainKeepsAtCodesButNotColours)
{
    env.chat_mode = 1;
    env.chat_codes_plain = 1;
    env.chat_colors[1] = FlowColor{10, 20, 30};
    FlowResult r = lay("`^\x07@S {x}");
    EXPECT_EQ("`@S {x}", drawn_text(r));
    EXPECT_TRUE(of_kind(r, FLOW_OP_SUIT).empty());
    EXPECT_TRUE(of_kind(r, FLOW_OP_BOX).empty());
    EXPECT_EQ((FlowColor{10, 20, 30}), text_op(r, "`@S ")->color);
    // Without it "!S" is a sign in chat mode.
    env.chat_codes_plain = 0;
    r = lay("a!S");
    ASSERT_EQ(1u, of_kind(r, FLOW_OP_SUIT).size());
}

// Catches: chat lines recorded at the wrong position or y, "->" lines not
// moved back, or the table overflowing.
TEST_F(TextFlow, ChatLinesAreRecordedAtTheirColourCodes)
{
    env.chat_mode = 1;
    //                 0 1 2 3 4 5 6 7 8 9 10 11 12
    FlowResult r = lay("`^\x07" "ab\r\n->`^\x08" "cd");
    ASSERT_EQ(2u, r.chat_line_start.size());
    EXPECT_EQ(0, r.chat_line_start[0]);
    EXPECT_EQ(0, r.chat_line_y[0]);
    EXPECT_EQ(7, r.chat_line_start[1]);
    EXPECT_EQ(20, r.chat_line_y[1]);
    EXPECT_EQ(0, r.chat_lines_full);

    std::string many;
    for (int i = 0; i < 9950; ++i)
        many += "`^\x07" "a\r\n";
    r = lay(many);
    EXPECT_EQ((size_t)FLOW_CHAT_LINES_MAX, r.chat_line_start.size());
    EXPECT_EQ(1, r.chat_lines_full);
    // Painting from a later line records none.
    env.first_char = 5;
    r = lay("`^\x07" "ab\r\n`^\x08" "cd");
    EXPECT_TRUE(r.chat_line_start.empty());
    EXPECT_EQ("cd", drawn_text(r));
}

// Catches: the line of a user who has left (its class code turned into 10)
// broken in two at the code and drawn in the public colour, with no chat line
// recorded, in place of one line in the log-off colour; outside chat "^" and a
// line feed stay plain text.
TEST_F(TextFlow, LeaverLinesKeepTheirLineInTheLogOffColour)
{
    env.chat_mode = 1;
    env.chat_colors[1] = FlowColor{10, 20, 30};
    env.chat_colors[4] = FlowColor{90, 90, 90};
    FlowResult r = lay("`^\x07" "ab\r\n`^\x0a^*Bbob: hi");
    ASSERT_EQ(2u, r.chat_line_start.size());
    EXPECT_EQ(20, r.chat_line_y[1]);
    EXPECT_EQ("abbob: hi", drawn_text(r));
    const FlowOp *leaver = text_op(r, "hi");
    ASSERT_NE(nullptr, leaver);
    EXPECT_EQ((FlowColor{90, 90, 90}), leaver->color);
    EXPECT_EQ(20, leaver->y);

    env.chat_mode = 0;
    r = lay("ab^\ncd");
    EXPECT_EQ("ab^\ncd", drawn_text(r));
}

// Catches: chat web addresses not recorded or drawn as plain text, or their
// trailing punctuation kept in the link.
TEST_F(TextFlow, ChatWebAddressIsALink)
{
    env.chat_mode = 1;
    env.chat_url = FlowColor{1, 2, 3};
    env.chat_list_right = 60;
    FlowResult r = lay("see www.x.org, ok");
    ASSERT_EQ(1u, r.links.size());
    EXPECT_EQ('W', r.links[0].kind);
    EXPECT_EQ(4, r.links[0].text_start);
    EXPECT_EQ(12, r.links[0].text_end);
    EXPECT_EQ(5 + 28, r.links[0].left);
    EXPECT_EQ(60, r.links[0].right); // cut at the list's edge
    const FlowOp *url = text_op(r, "www.x.org");
    ASSERT_TRUE(url);
    EXPECT_EQ(FLOW_FONT_SMALL_UNDERLINE, url->font);
    EXPECT_EQ((FlowColor{1, 2, 3}), url->color);
    const FlowOp *tail = text_op(r, ", ");
    ASSERT_TRUE(tail);
    EXPECT_EQ(url->x + 63, tail->x);
}

// Catches: text after a box not floating beside it while a deal list is
// open, or still indented below the box.
TEST_F(TextFlow, TextFloatsBesideABoxWhileADealListIsOpen)
{
    env.deal_list_open = 1;
    env.start_y = 40;
    FlowResult r = lay("{abc}def\r\ng\r\nh");
    std::vector<FlowOp> boxes = of_kind(r, FLOW_OP_BOX);
    ASSERT_EQ(1u, boxes.size());
    ASSERT_EQ(5u, words.size()); // "abc" measured, then drawn
    EXPECT_FALSE(words[0].drawn);
    EXPECT_TRUE(words[1].drawn);
    EXPECT_EQ(boxes[0].x2 + 5, words[2].x); // beside the box, at its top
    EXPECT_EQ(40, words[2].y);
    EXPECT_EQ(boxes[0].x2 + 5, words[3].x); // a line still within its height
    EXPECT_EQ(60, words[3].y);
    EXPECT_EQ(5, words[4].x);               // below its bottom + 5
    EXPECT_EQ(80, words[4].y);
}

// Catches: chat emoticons not drawn, or drawn inside the word before them.
TEST_F(TextFlow, ChatEmoticons)
{
    env.chat_mode = 1;
    env.emoticons = 1;
    env.start_y = 30;
    FlowResult r = lay("hi:) x:(");
    std::vector<FlowOp> faces = of_kind(r, FLOW_OP_EMOTICON);
    ASSERT_EQ(2u, faces.size());
    EXPECT_EQ(0, faces[0].slot);
    EXPECT_EQ(5 + 14, faces[0].x);
    EXPECT_EQ(30, faces[0].y);
    EXPECT_EQ(1, faces[1].slot);
    EXPECT_EQ(5 + 14 + 22 + 14, faces[1].x);
    EXPECT_EQ("hi x", drawn_text(r));
    env.emoticons = 0;
    r = lay("hi:)");
    EXPECT_EQ("hi:)", drawn_text(r));
}

// Catches: pictures, buttons and tabs placed wrongly or not advancing x.
TEST_F(TextFlow, PicturesButtonsAndTabs)
{
    FlowResult r = lay("^3a ^4b ^$5c ^$6d ^Ne");
    std::vector<FlowOp> pics = of_kind(r, FLOW_OP_PICTURE);
    ASSERT_EQ(1u, pics.size());
    EXPECT_EQ(3, pics[0].slot);
    EXPECT_EQ(5, pics[0].x);
    ASSERT_EQ(5u, words.size());
    EXPECT_EQ(35, words[0].x);      // after the 30-pixel picture
    EXPECT_EQ(49, words[1].x);      // an empty slot draws nothing
    std::vector<FlowOp> buttons = of_kind(r, FLOW_OP_TOOLBAR_BUTTON);
    ASSERT_EQ(1u, buttons.size());
    EXPECT_EQ(80, buttons[0].slot);
    EXPECT_EQ(63, buttons[0].x);
    EXPECT_EQ((20 - 16) / 2 + 2, buttons[0].y);
    EXPECT_EQ(103, words[2].x);     // after the 40-pixel button
    EXPECT_EQ(117, words[3].x);     // command 6 has no button
    EXPECT_EQ(13 * 200 / 26, words[4].x);
}

// Catches: the clear code not filling or leaving links below it active.
TEST_F(TextFlow, ClearCodeFillsAndDisablesLinksBelow)
{
    FlowResult r = lay("^*Bx^*N\r\n`@4y");
    std::vector<FlowOp> fills = of_kind(r, FLOW_OP_PANEL_RECT);
    ASSERT_EQ(1u, fills.size());
    EXPECT_EQ(1, fills[0].x);
    EXPECT_EQ(20, fills[0].y);
    EXPECT_EQ(400, fills[0].y2);
    ASSERT_EQ(1u, r.links.size());
    EXPECT_EQ(r.links[0].bottom, 20); // ends at the clear line: still active
    EXPECT_EQ(0, r.links[0].top);
    r = lay("a\r\n^*Bx^*N`@4y");
    ASSERT_EQ(1u, r.links.size());
    EXPECT_EQ(r.links[0].bottom + 1, r.links[0].top);
}

// Catches: a Japanese line not broken between characters, or a double-byte
// character's second byte read as a code.
TEST_F(TextFlow, JapaneseBreaksBetweenCharacters)
{
    env.ui_language = 12;
    env.right_margin = 50;
    std::string kana;
    for (int i = 0; i < 5; ++i)
        kana += "\x82\xA0";
    FlowResult r = lay(kana);
    // Two-byte characters of 14 pixels: 5 + 14 x 2 = 33 fits 45, a third not.
    ASSERT_EQ(3u, words.size());
    EXPECT_EQ(4u, words[0].text.size());
    EXPECT_EQ(20, words[1].y);
    EXPECT_EQ(3, text_op(r, words[0].text)->y); // 3 lower in Japanese
    // "\x83^" is one character, not a tab code.
    r = lay("a\x83^B");
    EXPECT_EQ("a\x83^B", drawn_text(r));
}

} // namespace
