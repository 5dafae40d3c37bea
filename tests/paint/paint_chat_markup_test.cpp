// The chat text's mark-up read into runs: a line as the chat formatter
// writes it (class colour, bold name, default colour, text, line end), the
// own private line with its "->", line starts, and codes cut off by the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paint/paint_chat_markup.h"

namespace {

// A run written as text: T"..." text, B bold, N normal, C<n> colour with
// the line start after '@' when it starts a line, E line end.
std::string describe(const std::string &text)
{
    std::string out;
    for (const ChatRun &r : paint_chat_runs(text.c_str(), text.size() + 1)) {
        switch (r.kind) {
        case CHAT_RUN_TEXT:
            out += "T\"" + text.substr(r.start, r.length) + "\" ";
            break;
        case CHAT_RUN_BOLD:
            out += "B ";
            break;
        case CHAT_RUN_NORMAL:
            out += "N ";
            break;
        case CHAT_RUN_COLOR:
            out += "C" + std::to_string(r.color);
            if (r.line_start >= 0)
                out += "@" + std::to_string(r.line_start);
            out += " ";
            break;
        case CHAT_RUN_LINE_END:
            out += "E ";
            break;
        }
    }
    return out;
}

// Catches: the name not switched to bold by "^*H" or "^*B" and back by
// "^*N", the class colour (byte 7 public = entry 1, byte 9 private =
// entry 3) or the default colour (byte 15) lost, backquotes drawn, the
// blank after the carriage return drawn at the start of the next line,
// the line start of a "->" line not at its arrow.
TEST(PaintChatMarkup, LinesAsTheChatFormatterWritesThem)
{
    struct Case {
        std::string text, runs;
    } cases[] = {
        {"`^\x07^*HBob:^*N `^\x0fhi there\r ",
         "C1@0 B T\"Bob:\" N T\" \" C-1 T\"hi there\" E "},
        {"->`^\x09^*BAnn:^*N `^\x0fyo\r ", "T\"->\" C3@0 B T\"Ann:\" N T\" \" C-1 T\"yo\" E "},
        {"`^\x07^*HBob:^*N `^\x0f" "a\r `^\x09^*BCy:^*N `^\x0f" "b\r ",
         "C1@0 B T\"Bob:\" N T\" \" C-1 T\"a\" E C3@20 B T\"Cy:\" N T\" \" C-1 T\"b\" E "},
        {"`^\x0b^*HEve (friend):^*N`^\x0f logged in \r ",
         "C5@0 B T\"Eve (friend):\" N C-1 T\" logged in \" E "},
        // A link's parameter is not drawn; other codes are skipped.
        {"see ^*Gpage,here^*N ok", "T\"see \" B T\"here\" N T\" ok\" "},
        {"a^\x03" "b^Zc", "T\"a\" T\"b\" T\"c\" "},
        {"one\ntwo", "T\"one\" E T\"two\" "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.runs, describe(c.text)) << c.text;
}

// Catches: a code at the very end reading the byte after the text (the
// NUL or beyond) as its letter or colour, or vanishing instead of being
// drawn as plain text; a carriage return last skipping past the end.
TEST(PaintChatMarkup, CodesCutOffByTheEndArePlainText)
{
    struct Case {
        std::string text, runs;
    } cases[] = {
        {"abc^", "T\"abc^\" "},
        {"abc^*", "T\"abc^*\" "},
        {"^", "T\"^\" "},
        {"x^*G", "T\"x\" B "},
        {"x^*Gno comma", "T\"x\" B "},
        {"end\r", "T\"end\" E "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.runs, describe(c.text)) << c.text;
}

// Catches: reading past the given length when the text has no NUL there.
TEST(PaintChatMarkup, StopsAtTheLength)
{
    const char text[] = {'h', 'i', '^', '*', 'B'};
    const std::vector<ChatRun> runs = paint_chat_runs(text, 3);
    ASSERT_EQ(1u, runs.size());
    EXPECT_EQ(CHAT_RUN_TEXT, runs[0].kind);
    EXPECT_EQ(3u, runs[0].length); // "hi^": the code is cut off by the length
}

// Six pixels a character, eight in bold: a stand-in for the font.
int fake_width(void *, const char *, size_t length, int bold)
{
    return (int)length * (bold ? 8 : 6);
}
const ChatMeasure kFake = {fake_width, nullptr};

std::string line(const std::string &name, const std::string &text)
{
    return "`^\x07^*H" + name + ":^*N `^\x0f" + text + "\r ";
}

// The text of the pieces laid out at row y, joined.
std::string row_text(const std::string &text, const std::vector<ChatPiece> &pieces, int y)
{
    std::string out;
    for (const ChatPiece &p : pieces)
        if (p.y == y)
            out += text.substr(p.start, p.length);
    return out;
}

// Catches: the sender's name measured or drawn in the normal font, the
// class colour not carried to the name, the newest line not below the
// older ones, a short chat not starting at the pane's top.
TEST(PaintChatLayout, ThreeLinesTopDownWithTheNameInBold)
{
    const std::string text = line("Ann", "one") + line("Bob", "two") + line("Cy", "three");
    const std::vector<ChatPiece> pieces =
        paint_chat_layout(text.c_str(), paint_chat_runs(text.c_str(), text.size()), 400, 100, 10,
                          kFake);
    EXPECT_EQ("Ann: one", row_text(text, pieces, 0));
    EXPECT_EQ("Bob: two", row_text(text, pieces, 10));
    EXPECT_EQ("Cy: three", row_text(text, pieces, 20));
    for (const ChatPiece &p : pieces) {
        const std::string piece = text.substr(p.start, p.length);
        if (piece == "Cy:") {
            EXPECT_EQ(1, p.bold);
            EXPECT_EQ(1, p.color); // CHAT_PUBLIC
            EXPECT_EQ(0, p.x);
        }
        if (piece == "three") {
            EXPECT_EQ(0, p.bold);
            EXPECT_EQ(CHAT_COLOR_DEFAULT, p.color);
            EXPECT_EQ(3 * 8 + 6, p.x); // after the bold "Cy:" and the blank
        }
    }
}

// Catches: an overflowing chat showing its oldest lines instead of the
// newest, the newest row not ending at the pane's bottom, wrapping that
// breaks inside a word or never breaks.
TEST(PaintChatLayout, OverflowShowsTheNewestAtTheBottomAndWraps)
{
    std::string text;
    for (int i = 1; i <= 5; i++)
        text += line("P" + std::to_string(i), "x");
    const std::vector<ChatPiece> pieces =
        paint_chat_layout(text.c_str(), paint_chat_runs(text.c_str(), text.size()), 400, 30, 10,
                          kFake);
    EXPECT_EQ("P3: x", row_text(text, pieces, 0));
    EXPECT_EQ("P4: x", row_text(text, pieces, 10));
    EXPECT_EQ("P5: x", row_text(text, pieces, 20));
    EXPECT_EQ("", row_text(text, pieces, -10));

    // "A: " is 2 x 8 + 6 = 22 wide, each "wwww " 30: the third word no
    // longer fits in 90 and starts the second row.
    const std::string wrap = line("A", "wwww wwww wwww");
    const std::vector<ChatPiece> rows =
        paint_chat_layout(wrap.c_str(), paint_chat_runs(wrap.c_str(), wrap.size()), 90, 100, 10,
                          kFake);
    EXPECT_EQ("A: wwww wwww ", row_text(wrap, rows, 0));
    EXPECT_EQ("wwww", row_text(wrap, rows, 10));
}

// Catches: the second line's start (where the dispatcher cuts the oldest
// line) taken after its backquote or at the carriage return, a "->" line
// cut in the middle of its arrow, the count of lines wrong (it decides the
// clearing beyond 9,900 lines), writing past the table.
TEST(PaintChatLayout, LineStartsForTheDispatcher)
{
    const std::string text = line("Ann", "one") + "->" + line("Bob", "two") + line("Cy", "x");
    const std::vector<ChatRun> runs = paint_chat_runs(text.c_str(), text.size());
    int starts[3] = {-1, -1, -1};
    EXPECT_EQ(3u, paint_chat_line_starts(runs, starts, 3));
    EXPECT_EQ(0, starts[0]);
    EXPECT_EQ((int)line("Ann", "one").size(), starts[1]);
    EXPECT_EQ('-', text[(size_t)starts[1]]);
    EXPECT_EQ('`', text[(size_t)starts[2]]);
    EXPECT_EQ('C', text[(size_t)starts[2] + 6]);

    int two[2] = {-1, -1};
    EXPECT_EQ(3u, paint_chat_line_starts(runs, two, 2));
}

} // namespace
