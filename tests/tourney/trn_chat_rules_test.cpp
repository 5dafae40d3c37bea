// Who may talk to whom around a tournament, who directs one, and when
// partners may talk: each rule of the chat permission in its order.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "tourney/records/trn_records.h"
#include "tourney/trn_chat_rules.h"

namespace {

TourneyRecord record(const char *flags = "", int chat_open = 0)
{
    TourneyRecord t{};
    snprintf(t.flags, sizeof t.flags, "%s", flags);
    t.chat_open = chat_open;
    return t;
}

// Catches: a rule applied out of its order (a robot allowed through a
// flagged event, staff overriding the seated-player rules too early or too
// late), the partner rule missing, "0" flags read as set, an opponent at the
// own table refused, a seated host reaching the host rule.
TEST(TrnChatRules, EachRuleInOrder)
{
    const TourneyRecord plain = record(), flagged = record("3"), zero_flags = record("0"),
                        open = record("", 1);
    struct Case {
        const char *what;
        TrnChatFacts facts;
        int expected;
    };
    auto f = [](auto change) {
        TrnChatFacts facts;
        change(facts);
        return facts;
    };
    const Case cases[] = {
        {"self", f([](TrnChatFacts &x) { x.is_self = true; x.is_robot = true; }), 1},
        {"robot even in a flagged event", f([&](TrnChatFacts &x) { x.is_robot = true; x.user_tourney = &flagged; }), 0},
        {"flagged event's table", f([&](TrnChatFacts &x) { x.user_tourney = &flagged; x.own_role = 2; x.user_role = 2; }), 1},
        {"flags \"0\" are not set", f([&](TrnChatFacts &x) { x.user_tourney = &zero_flags; x.current = &plain; x.own_role = 2; x.user_role = 2; }), 0},
        {"current chat open, own not seated", f([&](TrnChatFacts &x) { x.current = &open; x.own_role = 1; x.user_role = 2; }), 1},
        {"current chat open, own seated", f([&](TrnChatFacts &x) { x.current = &open; x.own_role = 2; x.user_role = 2; }), 0},
        {"own hosts current, not seated", f([&](TrnChatFacts &x) { x.current = &plain; x.own_hosts_current = true; x.user_role = 2; }), 1},
        {"own hosts current but seated", f([&](TrnChatFacts &x) { x.current = &plain; x.own_hosts_current = true; x.own_role = 2; x.user_role = 2; }), 0},
        {"no current, own hosts the user's event", f([&](TrnChatFacts &x) { x.user_tourney = &plain; x.own_hosts_user_tourney = true; x.user_role = 2; }), 1},
        {"no current, user's event chat open", f([&](TrnChatFacts &x) { x.user_tourney = &open; x.user_role = 2; }), 1},
        {"no current, user's event closed: decided there, staff ignored", f([&](TrnChatFacts &x) { x.user_tourney = &plain; x.user_role = 2; x.own_status = 2; }), 0},
        {"user not seated, nobody staff", f([](TrnChatFacts &x) { x.user_role = 1; }), 0},
        {"user not seated, own staff", f([](TrnChatFacts &x) { x.user_role = 0; x.own_status = 2; }), 1},
        {"user not seated, user staff", f([](TrnChatFacts &x) { x.user_status = 2; }), 1},
        {"user seated, own staff", f([&](TrnChatFacts &x) { x.current = &plain; x.user_role = 2; x.own_status = 2; }), 1},
        {"user seated, own not seated", f([&](TrnChatFacts &x) { x.current = &plain; x.user_role = 2; x.own_role = 1; }), 0},
        {"both seated, other table", f([&](TrnChatFacts &x) { x.current = &plain; x.user_role = 2; x.own_role = 2; }), 0},
        {"opponent at own table", f([&](TrnChatFacts &x) { x.current = &plain; x.user_role = 2; x.own_role = 2; x.user_at_own_table = true; }), 1},
        {"partner during play", f([&](TrnChatFacts &x) { x.current = &plain; x.user_role = 2; x.own_role = 2; x.user_at_own_table = true; x.user_is_partner = true; }), 0},
        {"partner after play", f([&](TrnChatFacts &x) { x.current = &plain; x.user_role = 2; x.own_role = 2; x.user_at_own_table = true; x.user_is_partner = true; x.partner_chat_allowed = 1; }), 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.expected, trn_chat_permission(c.facts)) << c.what;
}

// Catches: partners allowed in a team match, before the play is over, or
// when not seated; a missing record read.
TEST(TrnChatRules, PartnerRule)
{
    TourneyRecord t = record();
    t.kind = 1;
    t.play_done = 1;
    EXPECT_EQ(1, trn_partner_chat_rule(&t, 1));
    EXPECT_EQ(1, trn_partner_chat_rule(&t, 4));
    EXPECT_EQ(0, trn_partner_chat_rule(&t, -1));
    EXPECT_EQ(0, trn_partner_chat_rule(&t, 0));
    EXPECT_EQ(0, trn_partner_chat_rule(nullptr, 1));
    t.kind = 2;
    EXPECT_EQ(0, trn_partner_chat_rule(&t, 1));
    t.kind = 0;
    t.play_done = 0;
    EXPECT_EQ(0, trn_partner_chat_rule(&t, 2));
}

// Catches: only the host recognised, the director list compared with case,
// a name matched as a prefix of a longer one ("ann" in "anna"), names past
// 10 characters read, an empty name matching an empty list entry.
TEST(TrnChatRules, Directors)
{
    TourneyRecord t = record();
    snprintf(t.host, sizeof t.host, "%s", "Hostess");
    snprintf(t.directors, sizeof t.directors, "%s", "anna~~Bob~longername12");
    EXPECT_EQ(1, trn_name_directs_tourney(&t, "hostess"));
    EXPECT_EQ(1, trn_name_directs_tourney(&t, "ANNA"));
    EXPECT_EQ(1, trn_name_directs_tourney(&t, "bob"));
    EXPECT_EQ(0, trn_name_directs_tourney(&t, "ann"));
    EXPECT_EQ(0, trn_name_directs_tourney(&t, "bo"));
    EXPECT_EQ(1, trn_name_directs_tourney(&t, "longername"));
    EXPECT_EQ(0, trn_name_directs_tourney(&t, "longername12"));
    EXPECT_EQ(0, trn_name_directs_tourney(&t, ""));
    EXPECT_EQ(0, trn_name_directs_tourney(nullptr, "bob"));

}

} // namespace
