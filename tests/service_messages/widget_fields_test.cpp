// The window-free readers of the widget and mail messages and the filling
// of URL templates. Messages are built into buffers of exactly their length,
// so a read past the end shows under the sanitizers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/srv_widget_fields.h"
#include "lobby/lobby_url_template.h"

namespace {

using Bytes = std::vector<unsigned char>;

// 15, the code, then the body's bytes; no NUL unless the body has one.
Bytes msg(unsigned char code, const std::string &body)
{
    Bytes m(2 + body.size());
    m[0] = 15;
    m[1] = code;
    std::copy(body.begin(), body.end(), m.begin() + 2);
    return m;
}

SrvWidgetFields read_widget(const Bytes &m)
{
    SrvWidgetFields w;
    EXPECT_TRUE(srv_read_widget_fields(m.data(), (int)m.size(), &w));
    return w;
}

TEST(WidgetFields, ValueByteMapsToBoxStyle)
{
    // Catches: the value byte passed through unmapped, 3 and 4 swapped, or
    // the value read from the wrong place of the message.
    const struct {
        unsigned char value;
        int style;
    } cases[] = {{1, 0}, {2, 1}, {3, 4}, {4, 3}, {5, 5}, {7, 7}};
    for (auto c : cases) {
        SCOPED_TRACE(c.value);
        std::string body = std::string("\x01\x02x") + "Title\tText\t";
        body += (char)c.value;
        body += "xPRE";
        SrvWidgetFields w = read_widget(msg('s', body));
        EXPECT_EQ(c.style, w.style);
        EXPECT_EQ("Title", w.title);
        EXPECT_EQ("Text", w.text);
    }
}

TEST(WidgetFields, EachTypeReadsItsFields)
{
    // Catches: the type-3 key or texts A/B missed, the five TAB-parts of an
    // input widget cut at the first TAB, the player name of types 1 and 8
    // lost, and the answer prefix starting at the wrong byte.
    const struct {
        const char *what;
        std::string body;
        int mode;
        const char *key, *title, *text, *a, *b, *prefix;
    } cases[] = {
        {"1 message about a player", std::string("\x01\x02x") + "T\tHello\t\x01xbob\tP1", 2, "",
         "T", "Hello", "", "bob", "P1"},
        {"3 pick list", std::string("\x03") + "K9\t\x01xT\tPick\tYY\tone\x01" "1\t\x03xP3", 1,
         "K9", "T", "Pick", "YY", "one\x01" "1", "P3"},
        {"4 input", std::string("\x04\x04x") + "T\tAsk\t\x02x1 0020\tOK\tNo\t\t\tP4", 4, "", "T",
         "Ask", "1 0020\tOK\tNo\t\t\t", "", "P4"},
        {"5 input, parts end at the message", std::string("\x05\x01x") + "T\tAsk\t\x01x1 5\tOK",
         1, "", "T", "Ask", "1 5\tOK", "", ""},
        {"8 input about a player", std::string("\x08\x02x") + "T\tX\t\x01xa\tb\tc\td\te\tann\tP8",
         2, "", "T", "X", "a\tb\tc\td\te\t", "ann", "P8"},
        {"6 web page", std::string("\x06\x02x") + "Web\thttp://h/\x01\t\x01xP6", 2, "", "Web",
         "http://h/\x01", "", "", "P6"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        SrvWidgetFields w = read_widget(msg('s', c.body));
        EXPECT_EQ(c.mode, w.mode);
        EXPECT_EQ(c.key, w.key);
        EXPECT_EQ(c.title, w.title);
        EXPECT_EQ(c.text, w.text);
        EXPECT_EQ(c.a, w.text_a);
        EXPECT_EQ(c.b, w.text_b);
        EXPECT_EQ(c.prefix, w.prefix);
    }
}

TEST(WidgetFields, ShortMessagesAndMissingTabs)
{
    // Catches: a read past the message's length (sanitizers; the buffers
    // have no NUL), a field running on past a NUL, and fields taken from
    // bytes beyond the message.
    const struct {
        const char *what;
        Bytes message;
        const char *title, *text, *prefix;
    } cases[] = {
        {"type byte only", msg('s', "\x01"), "", "", ""},
        {"title without TAB", msg('s', std::string("\x01\x01x") + "Title only"), "Title only", "",
         ""},
        {"text without TAB", msg('s', std::string("\x05\x01x") + "T\tno end"), "T", "no end", ""},
        {"value byte is the last byte", msg('s', std::string("\x01\x01x") + "T\tX\t\x03"), "T",
         "X", ""},
        {"NUL ends the message", msg('s', std::string("\x01\x01x") + "T\tX\t\x01x" "B\tP" + '\0' +
                                              "after NUL"),
         "T", "X", "P"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        SrvWidgetFields w = read_widget(c.message);
        EXPECT_EQ(c.title, w.title);
        EXPECT_EQ(c.text, w.text);
        EXPECT_EQ(c.prefix, w.prefix);
    }
    // A length shorter than the buffer: the bytes after it are not read.
    Bytes m = msg('s', std::string("\x01\x01x") + "Title\tText\t\x01xB\tPREFIX");
    SrvWidgetFields w;
    ASSERT_TRUE(srv_read_widget_fields(m.data(), 10, &w));
    EXPECT_EQ("Title", w.title); // bytes 5..9
    EXPECT_EQ("", w.text);
}

TEST(WidgetFields, OverlongFieldsAreCutAndPassedOver)
{
    // Catches: an overlong title or text overflowing its bound, and the rest
    // of a cut field being read as the next field. An overlong prefix is
    // dropped whole: a cut one would answer another question.
    const std::string title(600, 't'), text(3000, 'x'), key(150, 'k');
    SrvWidgetFields w =
        read_widget(msg('s', "\x03" + key + "\t\x01x" + title + "\t" + text + "\tA\tB\t\x02xPRE"));
    EXPECT_EQ(std::string(SRV_WIDGET_KEY_MAX, 'k'), w.key);
    EXPECT_EQ(std::string(490, 't'), w.title);
    EXPECT_EQ(std::string(2450, 'x'), w.text);
    EXPECT_EQ("A", w.text_a);
    EXPECT_EQ("B", w.text_b);
    EXPECT_EQ(1, w.style);
    EXPECT_EQ("PRE", w.prefix);
    EXPECT_FALSE(w.prefix_too_long);

    w = read_widget(msg('s', "\x01\x01xT\tX\t\x01xB\t" + std::string(600, 'p')));
    EXPECT_EQ("", w.prefix);
    EXPECT_TRUE(w.prefix_too_long);
}

TEST(WidgetFields, UrlWidgetAndOtherTypes)
{
    // Catches: the type-2 link taken from the wrong byte, and types that are
    // no widget (0, 9, past the end) read as one.
    SrvWidgetFields w = read_widget(msg('s', "\x02http://h/?u=\x01"));
    EXPECT_EQ(2, w.type);
    EXPECT_EQ("http://h/?u=\x01", w.text);
    for (const Bytes &m : {msg('s', std::string(1, '\0')), msg('s', "\x09T\tX"), msg('s', "")}) {
        SrvWidgetFields none;
        EXPECT_FALSE(srv_read_widget_fields(m.data(), (int)m.size(), &none));
    }
}

TEST(MailFields, SenderAndText)
{
    // Catches: a name running past 10 characters, the byte after a 10-
    // character name kept in the text, the byte 1 left in the text, and a
    // text read past byte 998 or past the message's end.
    const struct {
        const char *what;
        Bytes message;
        std::string name, text;
    } cases[] = {
        {"name ended by byte 1", msg('Z', "bob\x01hello there"), "bob", "hello there"},
        {"ten characters then byte 1", msg('Z', "abcdefghij\x01hi"), "abcdefghij", "hi"},
        {"no byte 1 in the first ten", msg('Z', "abcdefghijklmn"), "abcdefghij", "lmn"},
        {"short name at the end", msg('Z', "bo"), "bo", ""},
        {"NUL ends the text", msg('Z', std::string("al\x01hi") + '\0' + "gone"), "al", "hi"},
        {"empty", msg('Z', ""), "", ""},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::string name, text;
        srv_read_mail(c.message.data(), (int)c.message.size(), &name, &text);
        EXPECT_EQ(c.name, name);
        EXPECT_EQ(c.text, text);
    }
    // Bytes 0..998 are read: with "bob" and byte 1 at 2..5 the text is bytes
    // 6..998, 993 characters.
    Bytes long_mail = msg('Z', "bob\x01" + std::string(1500, 'm'));
    std::string name, text;
    srv_read_mail(long_mail.data(), (int)long_mail.size(), &name, &text);
    EXPECT_EQ(993u, text.size());
}

TEST(UrlTemplate, NameGoesInEscaped)
{
    // Catches: the byte 1 left in the link, only the first byte 1 filled,
    // and a name whose '&', ' ' or '#' would change the link's query.
    const struct {
        const char *url_template, *name, *expected;
    } cases[] = {
        {"http://a.example/?u=\x01", "bob", "http://a.example/?u=bob"},
        {"https://a.example/\x01/x?n=\x01", "Ann", "https://a.example/Ann/x?n=Ann"},
        {"http://a.example/?u=\x01&k=1", "a b&c#d", "http://a.example/?u=a%20b%26c%23d&k=1"},
        {"http://a.example/?u=\x01", "x-._~9", "http://a.example/?u=x-._~9"},
        {"http://a.example/?u=\x01", "\xe9t\xe9", "http://a.example/?u=%E9t%E9"},
        {"www.a.example/?u=\x01", "bob", "http://www.a.example/?u=bob"},
        {"http://a.example/", "bob", "http://a.example/"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.url_template);
        char out[LOBBY_URL_SIZE];
        EXPECT_TRUE(lobby_fill_url_template(c.url_template, c.name, out, sizeof out));
        EXPECT_STREQ(c.expected, out);
    }
}

TEST(UrlTemplate, UnsafeLinksAreRefused)
{
    // Catches: a link the shell would run as a script, a file or a network
    // path, a link without a host, a name that moves the host, and an
    // overlong link that is cut instead of refused.
    const std::string overlong = "http://a.example/" + std::string(2040, 'x') + "\x01";
    const struct {
        const char *what, *url_template, *name;
    } cases[] = {
        {"script", "javascript:alert(\x01)", "bob"},
        {"file link", "file:///C:/Windows/\x01.exe", "bob"},
        {"UNC path", "\\\\server\\share\\\x01.exe", "bob"},
        {"drive path", "C:\\\x01.exe", "bob"},
        {"no host", "http:///\x01", "bob"},
        {"name in the host", "http://\x01.example/", "evil.example@"},
        {"other scheme", "ftp://a.example/\x01", "bob"},
        {"control byte", "http://a.example/\x02\x01", "bob"},
        {"does not fit", overlong.c_str(), "bob"},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        char out[LOBBY_URL_SIZE] = "junk";
        EXPECT_FALSE(lobby_fill_url_template(c.url_template, c.name, out, sizeof out));
        EXPECT_STREQ("", out);
    }
}

TEST(UrlTemplate, EscapeUrlWritesTheTwelveEscapes)
{
    // Catches: one of the twelve characters copied plain, a character
    // after an escape moved or lost, other characters escaped, an escape
    // cut in the middle at the end of the buffer, and no NUL at the end.
    const struct {
        const char *text, *expected;
    } cases[] = {
        {"a&b", "a%26b"},
        {"^`{}|][\"<>\\", "%5E%60%7B%7D%7C%5D%5B%22%3C%3E%5C"},
        {"plain /?=#% text", "plain /?=#% text"},
        {"", ""},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.text);
        char out[100];
        EXPECT_TRUE(lobby_escape_url(c.text, out, sizeof out));
        EXPECT_STREQ(c.expected, out);
    }
    char small[5] = "junk";
    EXPECT_FALSE(lobby_escape_url("ab&c", small, sizeof small));
    EXPECT_STREQ("ab", small);
}

TEST(WidgetFields, CutTextIsMarked)
{
    // Catches: a web widget's link template longer than its bound read as
    // if whole (a cut link opens another page than the server named).
    const std::string long_url = "http://a.example/" + std::string(3000, 'x');
    SrvWidgetFields w = read_widget(msg('s', "\x02" + long_url));
    EXPECT_TRUE(w.text_cut);
    w = read_widget(msg('s', "\x06\x01xT\t" + long_url + "\t\x01xP"));
    EXPECT_TRUE(w.text_cut);
    EXPECT_EQ("P", w.prefix);
    w = read_widget(msg('s', "\x06\x01xT\thttp://a.example/\t\x01xP"));
    EXPECT_FALSE(w.text_cut);
}

} // namespace
