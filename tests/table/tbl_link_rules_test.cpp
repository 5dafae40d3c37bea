// The text links' rules without windows: which addresses may reach the
// shell, the hit test of wrapping links and the bounded copies.
#include "table/tbl_link_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(TblLinkUrlCheck, OpensOnlyWebAddressesWithAHost)
{
    const struct {
        const char *text;
        const char *opened; // nullptr: refused
    } cases[] = {
        {"http://www.example.com/a?b=1", "http://www.example.com/a?b=1"},
        {"HTTPS://example.com", "HTTPS://example.com"},
        {"www.example.com/x", "http://www.example.com/x"},
        // The table text's own prefix with two backslashes.
        {"http:\\\\www.x.com", "http://www.x.com"},
        {"HTTP:\\\\www.x.com/p", "http://www.x.com/p"},
        {"http:\\\\", nullptr},
        // A table text that names the scheme itself is not prefixed twice.
        {"http:\\\\https://www.x.com/a", "https://www.x.com/a"},
        {"http://www.x.com:8080/a", "http://www.x.com:8080/a"},
        // The prefix never turns another scheme into a host and a "port".
        {"http:\\\\javascript:alert(1)", nullptr},
        {"http:\\\\file://c:/x", nullptr},
        {"http:\\\\\\\\host\\share", nullptr},
        {"http://", nullptr},
        {"file:///C:/Windows/system32/calc.exe", nullptr},
        {"\\\\host\\share\\run.exe", nullptr},
        {"C:\\Windows\\notepad.exe", nullptr},
        {"deals\\board1.lin", nullptr},
        {"board1.lin", nullptr},
        {"javascript:alert(1)", nullptr},
        {"data:text/html,<b>x</b>", nullptr},
        {"mailto:someone@example.com", nullptr},
        {"http://user@evil.example", nullptr},
        {"http:\\\\www.x.com\\..\\y", nullptr},
        {"http://www.x.com/a\r\nb", nullptr},
        {"http://www.x.com/\x01", nullptr},
        {"http://www.x.com/a b", nullptr},
        {"http://www.x.com/\"onload", nullptr},
        {"", nullptr},
    };
    for (const auto &c : cases) {
        char out[600] = "junk";
        const bool opened = tbl_link_url_check(c.text, out, sizeof out);
        EXPECT_EQ(c.opened != nullptr, opened) << c.text;
        EXPECT_STREQ(c.opened ? c.opened : "", out) << c.text;
    }
}

TEST(TblLinkUrlCheck, RefusesOverLongAddressesAndSmallBuffers)
{
    std::string longest = "http://www.x.com/" + std::string(490 - 17, 'a');
    char out[600];
    EXPECT_TRUE(tbl_link_url_check(longest.c_str(), out, sizeof out));
    EXPECT_FALSE(tbl_link_url_check((longest + "a").c_str(), out, sizeof out));
    EXPECT_STREQ("", out);
    char small[10];
    EXPECT_FALSE(tbl_link_url_check("http://www.example.com", small, sizeof small));
    EXPECT_FALSE(tbl_link_url_check(nullptr, out, sizeof out));
}

TEST(TblLinkHit, WrappingLinkIsHitOnBothLines)
{
    // Starts at x 300 on the line at y 100, ends at x 40 on the next line.
    const TblLinkRect wrap = {300, 100, 40, 132};
    const int width = 500;
    EXPECT_TRUE(tbl_link_hit(wrap, width, 310, 105));   // first line
    EXPECT_TRUE(tbl_link_hit(wrap, width, 494, 115));   // up to width - 5
    EXPECT_FALSE(tbl_link_hit(wrap, width, 495, 115));
    EXPECT_FALSE(tbl_link_hit(wrap, width, 290, 105));  // before its start
    EXPECT_TRUE(tbl_link_hit(wrap, width, 5, 120));     // second line
    EXPECT_TRUE(tbl_link_hit(wrap, width, 39, 131));
    EXPECT_FALSE(tbl_link_hit(wrap, width, 41, 120));   // after its end
    EXPECT_FALSE(tbl_link_hit(wrap, width, 20, 110));   // upper half, left of start
    const TblLinkRect plain = {10, 10, 60, 26};
    EXPECT_TRUE(tbl_link_hit(plain, width, 10, 10));
    EXPECT_FALSE(tbl_link_hit(plain, width, 60, 20));
}

TEST(TblLinkText, CopiesAreBoundedAndDecoded)
{
    const char panel[] = "see ^*Hwww.x.com/~~me^*N";
    char out[600] = "http:\\\\";
    // The link's visible text from 'w' to 'e'.
    const int start = 7, end = (int)strlen(panel) - 4;
    tbl_append_link_text(panel, sizeof panel, start, end, 0, 1, out, sizeof out);
    EXPECT_STREQ("http:\\\\www.x.com/~me", out);
    // A chat link stops at the line break; the end may lie past the text.
    const char chat[] = "www.y.org\r\nnext";
    out[0] = 0;
    tbl_append_link_text(chat, sizeof chat, 0, 5000, 1, 0, out, sizeof out);
    EXPECT_STREQ("www.y.org", out);
    // At most 490 characters, even with a larger buffer.
    std::string big(2000, 'a');
    out[0] = 0;
    EXPECT_EQ(490u, tbl_append_link_text(big.c_str(), big.size(), 0, 1999, 0, 0, out, sizeof out));
    char small[8] = "";
    EXPECT_EQ(7u, tbl_append_link_text(big.c_str(), big.size(), 0, 1999, 0, 0, small, sizeof small));
    // A start outside the text adds nothing.
    out[0] = 0;
    EXPECT_EQ(0u, tbl_append_link_text(chat, sizeof chat, 400, 500, 1, 0, out, sizeof out));
}

TEST(TblLinkText, ChatNamesAndTargets)
{
    const struct {
        const char *text;
        const char *name;
    } names[] = {{"alice: hi", "alice"},    {"bob->carol: x", "bob"},
                 {"dave (kib): x", "dave"}, {"averyveryverylongname: x", "averyveryv"},
                 {"eve\r\nnext", "eve"}};
    for (const auto &c : names) {
        char name[11];
        tbl_chat_name_at(c.text, strlen(c.text) + 1, 0, name, sizeof name);
        EXPECT_STREQ(c.name, name) << c.text;
    }
    char followed[] = "bob->carol:";
    tbl_trim_followed_chat_name(followed);
    EXPECT_STREQ("bob", followed);

    const char text[] = "Board ^*Gb12,board twelve^*N";
    char target[100];
    EXPECT_TRUE(tbl_link_target_name(text, sizeof text, 13, target, sizeof target));
    EXPECT_STREQ("B12", target);
    // A name longer than the target field is refused, never cut.
    std::string long_text = "^*G" + std::string(150, 'x') + ",t";
    EXPECT_FALSE(tbl_link_target_name(long_text.c_str(), long_text.size() + 1, 154, target,
                                      sizeof target));
    EXPECT_STREQ("", target);
}

TEST(TblLinkText, GlossaryTermsMatchUpperCased)
{
    char terms[3][TBL_LINK_TERM_MAX + 1] = {"FINESSE", "SQUEEZE", "ENDPLAY"};
    const char text[] = "a ^*Bsqueeze^*N";
    EXPECT_EQ(1, tbl_find_term(text, sizeof text, 5, 11, terms, 2));
    EXPECT_EQ(-1, tbl_find_term(text, sizeof text, 5, 11, terms, 0));   // beyond the last
    EXPECT_EQ(-1, tbl_find_term(text, sizeof text, 5, 9, terms, 2));    // "SQUEE"
}
