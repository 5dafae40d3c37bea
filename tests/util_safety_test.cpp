// File-name and link checks for outside text.
#include <gtest/gtest.h>

#include <string>

#include "core/util_safety.h"

// Checks the helpers that decide whether outside text may become a file name, a path, a link or an
// ini value. Three of the tests run a table of cases, with SCOPED_TRACE naming the input that
// failed, and then single checks cover null and length limits. The helpers that write into a
// caller's buffer are also held to leaving it empty after a refusal. The tests share no state, so
// their order does not matter.
TEST(UtilSafety, PlainFileNames)
{
    // Device names are refused whatever their letter case and even with an extension (con.txt),
    // but not as the start of a longer word (CONSOLE.txt), and COM0 is not one of them.
    struct Case {
        const char *name;
        bool plain;
    } cases[] = {
        {"board1.lin", true},
        {"Smith_chat.txt", true},
        {"a b c.lin", true},
        {".hidden", true},
        {"", false},
        {"..", false},
        {".", false},
        {"..\\evil.lin", false},
        {"sub/evil.lin", false},
        {"sub\\evil.lin", false},
        {"C:evil.lin", false},
        {"\\\\server\\share", false},
        {"a..b", false},
        {"name.", false},
        {"name ", false},
        {"tab\there", false},
        {"star*.lin", false},
        {"what?.lin", false},
        {"pipe|x", false},
        {"quote\"x", false},
        {"CON", false},
        {"con.txt", false},
        {"Nul", false},
        {"COM1.lin", false},
        {"lpt9", false},
        {"COM0", true},
        {"CONSOLE.txt", true},
        {"comic.lin", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(util_is_plain_file_name(c.name), c.plain);
    }
    EXPECT_FALSE(util_is_plain_file_name(nullptr));
    EXPECT_TRUE(util_is_plain_file_name(std::string(255, 'a').c_str()));
    EXPECT_FALSE(util_is_plain_file_name(std::string(256, 'a').c_str()));
    // The second argument lowers the length limit: six characters do not pass a limit of 5.
    EXPECT_FALSE(util_is_plain_file_name("abcdef", 5));
}

TEST(UtilSafety, JoinFileName)
{
    // The size sets the limit tested at the end: "folder" is 6 characters, the added backslash 1
    // and the name 24, which makes 31 and leaves one byte for the NUL.
    char out[32];
    EXPECT_TRUE(util_join_file_name(out, sizeof out, "C:\\Corvane\\temp", "x.lin"));
    EXPECT_STREQ(out, "C:\\Corvane\\temp\\x.lin");
    // A folder that already ends in a backslash gets no second one, and an empty folder adds none.
    EXPECT_TRUE(util_join_file_name(out, sizeof out, "hands\\", "x.lin"));
    EXPECT_STREQ(out, "hands\\x.lin");
    EXPECT_TRUE(util_join_file_name(out, sizeof out, "", "x.lin"));
    EXPECT_STREQ(out, "x.lin");
    EXPECT_FALSE(util_join_file_name(out, sizeof out, "temp", "..\\x.lin"));
    // The buffer still held x.lin from the call before, so this proves a refusal clears it and
    // leaves no older path behind.
    EXPECT_STREQ(out, "");
    // Exactly fits (31 characters and the NUL), then one too many.
    EXPECT_TRUE(util_join_file_name(out, sizeof out, "folder", std::string(24, 'n').c_str()));
    EXPECT_FALSE(util_join_file_name(out, sizeof out, "folder", std::string(25, 'n').c_str()));
    EXPECT_STREQ(out, "");
}

TEST(UtilSafety, Links)
{
    struct Case {
        const char *text;
        const char *opened; // nullptr: refused
    } cases[] = {
        {"http://example.com/help/3/tdo.html", "http://example.com/help/3/tdo.html"},
        {"HTTPS://Example.com", "HTTPS://Example.com"},
        {"https://example.com:8080/x?y=1#z", "https://example.com:8080/x?y=1#z"},
        {"www.example.com/page", "http://www.example.com/page"},
        {"http://", nullptr},
        {"http:///etc/passwd", nullptr},
        {"file:///C:/Windows/system32/calc.exe", nullptr},
        {"C:\\Windows\\notepad.exe", nullptr},
        {"\\\\server\\share\\x.exe", nullptr},
        {"notepad.exe", nullptr},
        {"javascript:alert(1)", nullptr},
        {"mailto:a@b.c", nullptr},
        {"ftp://example.com", nullptr},
        {"http://exa mple.com", nullptr},
        {"http://example.com/a\\..\\b", nullptr},
        {"http://example.com/\r\nx", nullptr},
        {"http://a\"b.com", nullptr},
        {"", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Starts non-empty so that a refusal that leaves the buffer untouched fails the comparison
        // with "".
        char out[64] = "junk";
        EXPECT_EQ(util_check_url(c.text, out, sizeof out), c.opened != nullptr);
        EXPECT_STREQ(out, c.opened ? c.opened : "");
    }
    char small[12];
    EXPECT_FALSE(util_check_url("www.example.com", small, sizeof small));
    EXPECT_STREQ(small, "");
    EXPECT_FALSE(util_check_url(nullptr, small, sizeof small));
}

TEST(UtilSafety, IniText)
{
    // Catches a check that lets a line break, a lone CR or LF, a TAB or
    // another control character through (each can start a section or key
    // of its own in the file), or one that refuses ordinary text: spaces,
    // '=' and '[' inside a value, bytes of the local code page.
    struct Case {
        // The bytes 0x1f and 0x7f mark the edges of what is refused; '~' (0x7e), just below the
        // second, must pass.
        const char *text;
        bool passes;
    } cases[] = {
        {"https://news.example/today", true},
        {"", true},
        {"a = b [c]", true},
        {"Caf\xe9 M\xfcller", true},
        {"~", true},
        {"x\r\n[NETWORK]", false},
        {"x\n[INTERFACE]", false},
        {"x\r[FILTERS]", false},
        {"a\tb", false},
        {"\x01", false},
        {"end\x1f", false},
        {"del\x7f", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.passes, util_is_ini_text(c.text, "test value"));
    }
    // Null passes here, unlike in the file name and link checks, which refuse it.
    EXPECT_TRUE(util_is_ini_text(nullptr, "no value"));
}
