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

std::string line(const std::string &name, const std::string &text)
{
    return "`^\x07^*H" + name + ":^*N `^\x0f" + text + "\r ";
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
