// The server's banner message read window-free.
#include <gtest/gtest.h>

#include <string>

#include "lobby/lobby_banner_rules.h"

namespace {

// Catches: banner 1 and 2 mapped to the wrong place, another number taken
// as one of them, the switch letter read case-sensitively, a link that is
// no absolute http(s) address (or one past its 1,023 characters, which
// would be cut) kept, and a message without its TAB read at all.
TEST(BannerRules, MessagesGiveOperationPlaceAndCheckedLink)
{
    const std::string too_long = std::string("\x03" "1\thttp://a.example/") + std::string(1010, 'x');
    const struct {
        const char *what;
        std::string text;
        int operation, place;
        bool on;
        const char *url;
        bool refused;
    } cases[] = {
        {"banner 1 on", "\x01" "1\ty", 1, 0, true, "", false},
        {"banner 2 off", "\x01" "2\tN", 1, 1, false, "", false},
        {"banner 3", "\x01" "3\tY", 1, -1, true, "", false},
        {"link", "\x03" "2\thttps://ads.example/b?x=1", 3, 1, false, "https://ads.example/b?x=1", false},
        {"script", "\x03" "1\tjavascript:alert(1)", 3, 0, false, "", true},
        {"file", "\x03" "1\tfile:///C:/x.exe", 3, 0, false, "", true},
        {"too long", too_long, 3, 0, false, "", true},
        {"no tab", "\x01" "1", 0, -1, false, "", false},
        {"other operation", "\x02" "1\tY", 0, -1, false, "", false},
        {"letters in number", "\x01" "1a\tY", 0, -1, false, "", false},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        const LobbyBannerMessage m = lobby_parse_banner_message(c.text.c_str());
        EXPECT_EQ(c.operation, m.operation);
        if (!m.operation)
            continue;
        EXPECT_EQ(c.place, m.place);
        EXPECT_EQ(c.on, m.on);
        EXPECT_EQ(c.url, m.url);
        EXPECT_EQ(c.refused, m.refused);
    }
}

} // namespace
