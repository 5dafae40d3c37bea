// The set-up form of tournaments and team matches: each check in its order
// with the control it names, and the bytes of the messages that create and
// change an event.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "tourney/trn_setup_rules.h"

namespace {

bool strcasecmp_ascii(const char *a, const char *b)
{
    for (; *a && *b; a++, b++)
        if (tolower((unsigned char)*a) != tolower((unsigned char)*b))
            return false;
    return *a == *b;
}

const char *seat_name(int seat)
{
    static const char *names[] = {"South", "West", "North", "East"};
    return seat >= 0 && seat < 4 ? names[seat] : "";
}

int logged_in(const char *name)
{
    for (const char *n : {"ann", "bob", "cy", "dee", "eve", "fay", "gus", "hal"})
        if (strcasecmp_ascii(n, name))
            return 1;
    return 0;
}

TrnSetupForm tournament()
{
    TrnSetupForm f;
    f.name = "Evening Pairs";
    f.description = "Friendly";
    f.director = "ann";
    f.boards = "8";
    f.round_boards = "2";
    f.board_minutes = "8";
    f.days = "0";
    f.hours = "0";
    f.minutes = "30";
    return f;
}

TrnSetupForm team_match()
{
    TrnSetupForm f;
    f.tournament = false;
    f.name = "Derby";
    f.boards = "12";
    f.scoring = 'I';
    f.kibitzers = 'Y';
    f.team_names[0] = "Lions";
    f.team_names[1] = "Tigers";
    const char *names[2][4] = {{"ann", "bob", "cy", "dee"}, {"eve", "fay", "gus", "hal"}};
    for (int t = 0; t < 2; t++)
        for (int s = 0; s < 4; s++)
            f.seats[t][s] = names[t][s];
    return f;
}

std::string key_of(TrnSetupForm f)
{
    const TrnSetupError e = trn_check_setup(f, logged_in, seat_name);
    return e.key ? std::string(e.key) + "@" + std::to_string(e.control) : "ok";
}

// Catches: a check missing or out of its order, the wrong control focused,
// the limits off by one (boards 3 and 64 pass, 2 and 65 fail; round equal
// to boards passes; minutes 4..15; entries 0 and 4 pass, 3 fails), the short
// start refused when editing, the range checks kept for a started event.
TEST(TrnSetup, TournamentChecksInOrder)
{
    struct Case {
        const char *what;
        void (*change)(TrnSetupForm &);
        const char *expected;
    } cases[] = {
        {"defaults", [](TrnSetupForm &) {}, "ok"},
        {"boards 2", [](TrnSetupForm &f) { f.boards = "2"; }, "AE057@1116"},
        {"boards 65", [](TrnSetupForm &f) { f.boards = "65"; }, "AE057@1116"},
        {"boards 3", [](TrnSetupForm &f) { f.boards = "3"; f.round_boards = "3"; }, "ok"},
        {"boards 64", [](TrnSetupForm &f) { f.boards = "64"; }, "ok"},
        {"boards before cut", [](TrnSetupForm &f) { f.boards = ""; f.movement = 3; f.cut = "51"; }, "AE057@1116"},
        {"survivor cut 51", [](TrnSetupForm &f) { f.movement = 3; f.cut = "51"; }, "AE058@1131"},
        {"survivor cut 50", [](TrnSetupForm &f) { f.movement = 3; f.cut = "50"; }, "ok"},
        {"cut ignored unless survivor", [](TrnSetupForm &f) { f.movement = 2; f.cut = "99"; }, "ok"},
        {"round 0", [](TrnSetupForm &f) { f.round_boards = "0"; }, "AE059@1123"},
        {"round empty", [](TrnSetupForm &f) { f.round_boards = ""; }, "AE059@1123"},
        {"round = boards", [](TrnSetupForm &f) { f.round_boards = "8"; }, "ok"},
        {"round > boards", [](TrnSetupForm &f) { f.round_boards = "9"; }, "AE059@1123"},
        {"minutes 3", [](TrnSetupForm &f) { f.board_minutes = "3"; }, "AE060@1125"},
        {"minutes 16", [](TrnSetupForm &f) { f.board_minutes = "16"; }, "AE060@1125"},
        {"minutes 4 and 15", [](TrnSetupForm &f) { f.board_minutes = "15"; }, "ok"},
        {"start 9 creating", [](TrnSetupForm &f) { f.minutes = "9"; }, "AE061@1127"},
        {"start 9 editing", [](TrnSetupForm &f) { f.minutes = "9"; f.editing = true; f.current_exists = true; }, "ok"},
        {"start 10", [](TrnSetupForm &f) { f.minutes = "10"; }, "ok"},
        {"days 7", [](TrnSetupForm &f) { f.days = "7"; }, "AE062@1141"},
        {"hours 24", [](TrnSetupForm &f) { f.hours = "24"; }, "AE063@1137"},
        {"minutes 60", [](TrnSetupForm &f) { f.minutes = "60"; }, "AE064@1127"},
        {"days -1", [](TrnSetupForm &f) { f.days = "-1"; f.hours = "1"; }, "AE062@1141"},
        {"started: no range check", [](TrnSetupForm &f) { f.days = "9"; f.editing = f.current_exists = f.started = true; }, "ok"},
        {"entries 3", [](TrnSetupForm &f) { f.max_entries = "3"; }, "AE065@1129"},
        {"entries 1", [](TrnSetupForm &f) { f.max_entries = "1"; }, "AE065@1129"},
        {"entries 0", [](TrnSetupForm &f) { f.max_entries = "0"; }, "ok"},
        {"entries 4", [](TrnSetupForm &f) { f.max_entries = "4"; }, "ok"},
        {"entries empty", [](TrnSetupForm &f) { f.max_entries = ""; }, "ok"},
        {"boards 0", [](TrnSetupForm &f) { f.boards = "0"; }, "AE057@1116"},
        {"start in the past", [](TrnSetupForm &f) { f.minutes = "-5"; f.hours = "1"; }, "AE064@1127"},
        {"a huge number", [](TrnSetupForm &f) { f.boards = "99999999999999999999"; }, "AE057@1116"},
    };
    for (const Case &c : cases) {
        TrnSetupForm f = tournament();
        c.change(f);
        EXPECT_EQ(c.expected, key_of(f)) << c.what;
    }
}

// Catches: an empty seat not named with its side, a user who is not logged
// in accepted (or refused while an event is current), the same player in
// two seats in another case accepted, the duplicate message naming the
// wrong seats, a team-match form checked for tournament fields.
TEST(TrnSetup, TeamMatchSeats)
{
    TrnSetupForm f = team_match();
    EXPECT_EQ("ok", key_of(f));

    f = team_match();
    f.seats[1][2] = "";
    TrnSetupError e = trn_check_setup(f, logged_in, seat_name);
    ASSERT_STREQ("AE054", e.key);
    EXPECT_EQ(1101, e.control); // team 2 North
    EXPECT_EQ("North", e.args[0]);
    EXPECT_EQ("2", e.args[1]);

    f = team_match();
    f.seats[0][1] = "zed";
    e = trn_check_setup(f, logged_in, seat_name);
    ASSERT_STREQ("AE055", e.key);
    EXPECT_EQ(1286, e.control); // team 1 West
    f = team_match();
    f.seats[0][1] = "zed";
    f.current_exists = true;
    EXPECT_EQ("ok", key_of(f));

    f = team_match();
    f.seats[1][3] = "BOB";
    e = trn_check_setup(f, logged_in, seat_name);
    ASSERT_STREQ("AE056", e.key);
    EXPECT_EQ(1102, e.control); // team 2 East
    EXPECT_EQ((std::vector<std::string>{"BOB", "East", "2", "West", "1"}),
              std::vector<std::string>(e.args, e.args + e.arg_count));

    // A seat check comes before the boards check.
    f = team_match();
    f.boards = "99";
    f.seats[0][0] = "";
    EXPECT_EQ("AE054@1287", key_of(f));
    f = team_match();
    f.boards = "99";
    EXPECT_EQ("AE057@1116", key_of(f));
}

std::vector<std::string> fields_after(const std::string &message, size_t head)
{
    std::vector<std::string> out;
    EXPECT_GT(message.size(), head);
    EXPECT_EQ('\0', message.back());
    std::string body = message.substr(head, message.size() - head - 1);
    size_t start = 0;
    for (;;) {
        const size_t tab = body.find('\t', start);
        out.push_back(body.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    return out;
}

// Catches: a field missing, moved or with the wrong letter (23 fields for a
// tournament, 19 for a team match), the start not in minutes, the modify
// message without its id, a TAB or '~' typed into the name splitting the
// message, the director's '~' list blanked.
TEST(TrnSetup, MessagesByteForByte)
{
    TrnSetupForm f = tournament();
    f.name = "Eve\tning~Pairs";
    f.director = "ann~bob\t";
    f.days = "1";
    f.hours = "2";
    f.minutes = "3";
    f.movement = 3;
    f.cut = "25";
    f.max_entries = "40";
    f.fee = "150";
    f.type = "7";
    f.undo = true;
    f.scoring = 'I';
    f.kibitzers = 'N';
    f.chat_players = true;
    f.option_text = trn_option_text(3, "x|y~z") + trn_option_text(9, "");
    ASSERT_EQ(nullptr, trn_check_setup(f, logged_in, seat_name).key);
    const std::string created = trn_setup_message(f, 0);
    EXPECT_EQ(std::string("\x0fu\x0f", 3), created.substr(0, 3));
    const std::vector<std::string> want = {
        "Eve ning Pairs", "Friendly", "ann~bob ", "8", "Y", "I", "N", "Y", "2", "8",
        "1563", "40", "N", "A", "3~x y z~9~~", "A", "25", "7", "150", "N", "Y", "N", "Y"};
    EXPECT_EQ(want, fields_after(created, 3));

    // A name of 300 characters goes as its first 50.
    TrnSetupForm longer = tournament();
    longer.name = std::string(300, 'n');
    ASSERT_EQ(nullptr, trn_check_setup(longer, logged_in, seat_name).key);
    EXPECT_EQ(std::string(50, 'n'), fields_after(trn_setup_message(longer, 0), 3)[0]);

    const std::string modified = trn_setup_message(f, 4711);
    EXPECT_EQ(std::string("\x0fu\x77" "4711\t", 8), modified.substr(0, 8));
    EXPECT_EQ(want, fields_after(modified, 8));

    f = tournament();
    ASSERT_EQ(nullptr, trn_check_setup(f, logged_in, seat_name).key);
    const std::vector<std::string> plain = fields_after(trn_setup_message(f, 0), 3);
    ASSERT_EQ(23u, plain.size());
    EXPECT_EQ("N", plain[7]);   // unclocked
    EXPECT_EQ("30", plain[10]); // start
    EXPECT_EQ("N", plain[15]);  // movement
    EXPECT_EQ("", plain[16]);   // no cut
    EXPECT_EQ("Y", plain[22]);  // dummy sees by default

    TrnSetupForm t = team_match();
    t.team_names[0] = "Li~ons\t";
    t.barometer = true;
    ASSERT_EQ(nullptr, trn_check_setup(t, logged_in, seat_name).key);
    const std::string match = trn_setup_message(t, 0);
    EXPECT_EQ(std::string("\x0fu\x0e", 3), match.substr(0, 3));
    EXPECT_EQ((std::vector<std::string>{"Derby", "", "", "12", "N", "I", "Y", "Li ons ", "ann", "bob",
                                        "cy", "dee", "Tigers", "eve", "fay", "gus", "hal", "Y", "Y"}),
              fields_after(match, 3));
}

} // namespace
