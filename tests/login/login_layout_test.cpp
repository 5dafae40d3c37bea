// The saved login file's layouts (window-free): the older reversible layout
// decoded as the file rule gives it, cut to the login's 10 characters; the
// protected layout's head and its marker, told apart from every older file.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "settings/cfg_login.h"
#include "tests/login/login_legacy.h"

namespace {

struct Decoded {
    std::string name, password;
};

Decoded decode(const std::string &bytes)
{
    char name[CFG_LOGIN_FIELD_SIZE], password[CFG_LOGIN_FIELD_SIZE];
    memset(name, 'x', sizeof name);
    memset(password, 'x', sizeof password);
    cfg_login_decode_legacy((const unsigned char *)bytes.data(), bytes.size(), name, password);
    EXPECT_TRUE(memchr(name, 0, sizeof name)) << "name not ended inside its field";
    EXPECT_TRUE(memchr(password, 0, sizeof password)) << "password not ended inside its field";
    return {name, password};
}

} // namespace

// Faults: the position counter starting at 0 or restarting with the
// password; characters above 127 (negative as signed bytes, whose pairs
// hold negative quotients and remainders) decoded wrongly; the byte-1
// separator kept in a field; a field of 11 or 12 characters overflowing the
// 11-byte login fields instead of being cut to 10; a name that reaches 12
// characters reading on into the password; a cut file or an odd last byte
// read past the end.
TEST(SavedLoginLegacy, DecodesByTheFileRuleAndCutsToTheLogin)
{
    const std::string accented = "J\xe9r\xf4me"; // bytes above 127
    struct Case {
        const char *what;
        std::string bytes;
        Decoded want;
    } cases[] = {
        {"five and six characters", legacy_login_bytes("alice", "s3cr3t"), {"alice", "s3cr3t"}},
        {"characters above 127", legacy_login_bytes(accented, "p\xe4ss\xff"),
         {accented, "p\xe4ss\xff"}},
        {"ten and ten", legacy_login_bytes("abcdefghij", "0123456789"),
         {"abcdefghij", "0123456789"}},
        {"eleven and twelve: both cut to ten",
         legacy_login_bytes("abcdefghijk", "0123456789AB"), {"abcdefghij", "0123456789"}},
        {"a name reaching twelve without its end: no password",
         legacy_login_bytes("abcdefghijkl", "secret", false), {"abcdefghij", ""}},
        {"cut in the middle of the password",
         legacy_login_bytes("bob", "hunter2").substr(0, 2 * 7), {"bob", "hun"}},
        {"an odd last byte", legacy_login_bytes("bob", "pw") + "\x05", {"bob", "pw"}},
        {"empty file", "", {"", ""}},
        {"one byte", "A", {"", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Decoded d = decode(c.bytes);
        EXPECT_EQ(c.want.name, d.name);
        EXPECT_EQ(c.want.password, d.password);
    }
    // Every older file has the value 2 as its second byte (c % 1 + 2), which
    // the protected layout's marker never has.
    EXPECT_EQ(2, legacy_login_bytes("alice", "s3cr3t")[1]);
    EXPECT_NE(2, g_cfg_login_marker[1]);
    const std::string legacy = legacy_login_bytes("CVL1xx", "pw");
    EXPECT_EQ(0, cfg_login_is_protected((const unsigned char *)legacy.data(), legacy.size()));
}

// Faults: the marker or the name's end missing from the head; a name longer
// than the login (or holding the end byte) written; a damaged file's name
// overflowing the field or its missing end taken as a good file.
TEST(SavedLoginLayout, ProtectedHeadAndItsSplit)
{
    unsigned char head[32];
    size_t n = cfg_login_protected_head("alice", head, sizeof head);
    ASSERT_EQ(10u, n);
    EXPECT_EQ(std::string("CVL1alice\x01"), std::string((const char *)head, n));
    EXPECT_EQ(0u, cfg_login_protected_head("alice", head, 9)); // does not fit
    EXPECT_EQ(0u, cfg_login_protected_head("al\x01" "ce", head, sizeof head));
    EXPECT_EQ(15u, cfg_login_protected_head("abcdefghijklmn", head, sizeof head)); // cut to 10

    struct Case {
        const char *what;
        std::string bytes;
        int whole;
        const char *name;
        size_t block;
    } cases[] = {
        {"name and block", std::string("CVL1alice\x01" "BLOCK"), 1, "alice", 10},
        {"empty name, empty block", std::string("CVL1\x01"), 1, "", 5},
        {"a long name is cut", std::string("CVL1abcdefghijklmnop\x01" "B"), 1, "abcdefghij", 21},
        {"no end of the name: damaged", std::string("CVL1abcdefghijklmnop"), 0, "abcdefghij", 20},
        {"not the marker", std::string("CVL2alice\x01"), 0, "", 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        char name[CFG_LOGIN_FIELD_SIZE];
        size_t block = 99;
        EXPECT_EQ(c.whole, cfg_login_split_protected((const unsigned char *)c.bytes.data(),
                                                     c.bytes.size(), name, &block));
        EXPECT_STREQ(c.name, name);
        EXPECT_EQ(c.block, block);
    }
}
