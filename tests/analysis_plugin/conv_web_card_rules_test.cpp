// The web card event texts: the three events and their fields, the texts
// that are ignored, fields at and past their rooms, and the report's bytes.
#include <gtest/gtest.h>

#include <string>

#include "bidding/conv_web_card_rules.h"

namespace {

std::string with_fields(const char *name, const std::string &a, const std::string &b, const std::string &c)
{
    return std::string(name) + "\t" + a + "|" + b + "|" + c;
}

} // namespace

// Catches: an event name matched by its start only, a text without TAB
// read as an event, the fields split at the wrong separator or shifted,
// further fields run into field C, and a missing field left as garbage.
TEST(WebCardEvent, NamesAndFields)
{
    const struct {
        std::string text;
        int kind;
        const char *a, *b, *c;
    } cases[] = {
        {"wc_convcard_deleted\tSAYC basic|Bob|1234", CONV_WEB_CARD_DELETED, "SAYC basic", "Bob", "1234"},
        {"wc_convcard_used\tAcol|erin|77|more|fields", CONV_WEB_CARD_USED, "Acol", "erin", "77"},
        {"wc_convcard_saved\t|dave|", CONV_WEB_CARD_SAVED, "", "dave", ""},
        {"wc_convcard_saved\tonly a", CONV_WEB_CARD_SAVED, "only a", "", ""},
        {"wc_convcard_deleted", CONV_WEB_CARD_IGNORED, "", "", ""},
        {"wc_convcard_deleted Bob|x|y", CONV_WEB_CARD_IGNORED, "", "", ""},
        {"wc_convcard_deletedX\ta|b|c", CONV_WEB_CARD_IGNORED, "", "", ""},
        {"wc_convcard\ta|b|c", CONV_WEB_CARD_IGNORED, "", "", ""},
        {"WC_CONVCARD_USED\ta|b|c", CONV_WEB_CARD_IGNORED, "", "", ""},
        {"", CONV_WEB_CARD_IGNORED, "", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const ConvWebCardEvent e = conv_parse_web_card_event(c.text.c_str());
        EXPECT_EQ(c.kind, e.kind);
        EXPECT_STREQ(c.a, e.a);
        EXPECT_STREQ(c.b, e.b);
        EXPECT_STREQ(c.c, e.c);
    }
    EXPECT_EQ(CONV_WEB_CARD_IGNORED, conv_parse_web_card_event(nullptr).kind);
}

// Each field holds its room less the NUL (999, 19, 19); one character more
// would be cut into another card's name or id, so the event is ignored.
// Catches: an overflow of a field, and a cut field relayed as if whole.
TEST(WebCardEvent, FieldsAtAndPastTheirRooms)
{
    const std::string a999(999, 'a'), b19(19, 'b'), c19(19, 'c');
    ConvWebCardEvent e = conv_parse_web_card_event(with_fields("wc_convcard_used", a999, b19, c19).c_str());
    EXPECT_EQ(CONV_WEB_CARD_USED, e.kind);
    EXPECT_EQ(a999, e.a);
    EXPECT_EQ(b19, e.b);
    EXPECT_EQ(c19, e.c);
    for (const std::string &text : {with_fields("wc_convcard_used", a999 + "a", b19, c19),
                                    with_fields("wc_convcard_used", a999, b19 + "b", c19),
                                    with_fields("wc_convcard_used", a999, b19, c19 + "c")}) {
        e = conv_parse_web_card_event(text.c_str());
        EXPECT_EQ(CONV_WEB_CARD_IGNORED, e.kind) << text.size();
        EXPECT_STREQ("", e.b);
    }
    // A long name before the TAB is no event name.
    EXPECT_EQ(CONV_WEB_CARD_IGNORED,
              conv_parse_web_card_event((std::string(3000, 'w') + "\ta|b|c").c_str()).kind);
    // Further fields may be long: they are not read.
    e = conv_parse_web_card_event((with_fields("wc_convcard_saved", "a", "b", "c") + "|" + std::string(5000, 'x')).c_str());
    EXPECT_EQ(CONV_WEB_CARD_SAVED, e.kind);
    EXPECT_STREQ("c", e.c);
}

// Whose card a deletion drops: the partner's name in field B, ignoring
// case, while the user is seated at a table. Catches: an opponent's or a
// kibitzer's deletion dropping the card, the case of the name mattering, a
// prefix of the name matching, an unknown partner matching an empty field,
// and the wrong side for West and East.
TEST(WebCardEvent, DeletionDropsThePartnersSideOnly)
{
    const ConvWebCardEvent bob = conv_parse_web_card_event("wc_convcard_deleted\tcard|BoB|1");
    const ConvWebCardEvent nobody = conv_parse_web_card_event("wc_convcard_deleted\tcard||1");
    const ConvWebCardEvent used = conv_parse_web_card_event("wc_convcard_used\tcard|bob|1");
    const struct {
        const char *what;
        const ConvWebCardEvent &event;
        int view, seat;
        const char *partner;
        int side;
    } cases[] = {
        {"South, partner bob", bob, -4, 1, "bob", 0},
        {"North, partner BOB", bob, -4, 3, "BOB", 0},
        {"West", bob, -4, 2, "bob", 1},
        {"East", bob, -4, 4, "Bob", 1},
        {"an opponent's name", bob, -4, 1, "erin", -1},
        {"a longer name", bob, -4, 1, "bobby", -1},
        {"a shorter name", bob, -4, 1, "bo", -1},
        {"not seated", bob, -4, -1, "bob", -1},
        {"kibitzing, seat 0", bob, -4, 0, "bob", -1},
        {"in the lobby", bob, 1, 1, "bob", -1},
        {"no partner, empty field", nobody, -4, 1, "", -1},
        {"no partner name known", bob, -4, 1, nullptr, -1},
        {"a used card", used, -4, 1, "bob", -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.side, conv_web_card_drop_side(c.event, c.view, c.seat, c.partner));
    }
}

// The report of a used or saved card: 15, 'z', 22, 3, C TAB A TAB B, NUL.
TEST(WebCardEvent, ReportBytes)
{
    const ConvWebCardEvent e = conv_parse_web_card_event("wc_convcard_used\tMy card|bob|42");
    EXPECT_EQ(std::string("\x0f" "z\x16\x03" "42\tMy card\tbob", 18) + std::string(1, '\0'), conv_web_card_report(e));
}
