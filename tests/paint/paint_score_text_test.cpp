// The trick-count box's and the score panel's texts, window-free: the counts
// by language and own side first online, the contract line's parts, when the
// panel shows, and each of its scoring rules with the bounds of its lines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "paint/paint_score_text.h"

namespace {

TrickCountInput counts(int ns, int ew)
{
    TrickCountInput in;
    static const char *names[5] = {"", "South", "West", "North", "East"};
    for (int i = 0; i < 5; i++)
        in.seat_names[i] = names[i];
    in.ns_tricks = ns;
    in.ew_tricks = ew;
    return in;
}

// Faults: North-South letters or counts swapped with East-West's; a
// language's pattern lost (German slash, Danish dash, Chinese letters).
TEST(TrickCountText, OfflineNorthSouthFirstInEachLanguagesForm)
{
    struct Case {
        int language;
        const char *want;
    } cases[] = {
        {3, " NS 7 EW 4 "},
        {5, " N/S 7 E/W 4 "},
        {1, " N-S 7 E-W 4 "},
        {13, " NS 7 EW 4 "},
        {4, " NS 7 EW 4 "}, // French has no pattern of its own
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        TrickCountInput in = counts(7, 4);
        in.language = c.language;
        TrickCountText out;
        paint_trick_count_text(in, out);
        EXPECT_STREQ(c.want, out.whole);
    }
}

// Faults: online the own side not first (a user at West or East shown the
// North-South tricks as "We"); a watcher's side chosen against the seat
// shown at the bottom; the operator given We and They instead of side names.
TEST(TrickCountText, OnlineOwnSideFirst)
{
    struct Case {
        int own_seat, declarer, south_slot, operator_;
        const char *own, *other, *whole;
    } cases[] = {
        {1, 3, 1, 0, " We 8 ", "They 3", " We 8 They 3 "},
        {3, 3, 1, 0, " We 8 ", "They 3", " We 8 They 3 "},
        {2, 3, 1, 0, " We 3 ", "They 8", " We 3 They 8 "}, // West: East-West's tricks first
        {4, 1, 2, 0, " We 3 ", "They 8", " We 3 They 8 "},
        {0, 3, 3, 0, " We 8 ", "They 3", " We 8 They 3 "}, // watching, South on top
        {0, 3, 2, 0, " We 3 ", "They 8", " We 3 They 8 "}, // watching, South at the left
        {0, 0, 1, 0, " We 3 ", "They 8", " We 3 They 8 "}, // no declarer yet
        {0, 3, 1, 1, " N-S 8 ", "E-W 3", " N-S 8 E-W 3 "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.own_seat << " " << c.south_slot << " " << c.operator_);
        TrickCountInput in = counts(8, 3);
        in.online_table = 1;
        in.own_seat = c.own_seat;
        in.declarer = c.declarer;
        in.south_slot = c.south_slot;
        in.broadcast_operator = c.operator_;
        in.ns_label = "N-S";
        in.ew_label = "E-W";
        TrickCountText out;
        paint_trick_count_text(in, out);
        EXPECT_STREQ(c.own, out.own);
        EXPECT_STREQ(c.other, out.other);
        EXPECT_STREQ(c.whole, out.whole);
    }
}

// Faults: a long own label running past the part's buffer.
TEST(TrickCountText, LongLabelsStayInTheirParts)
{
    TrickCountInput in = counts(13, 0);
    in.online_table = 1;
    in.own_seat = 1;
    std::string huge(300, 'W');
    in.we = huge.c_str();
    in.they = huge.c_str();
    TrickCountText out;
    paint_trick_count_text(in, out);
    EXPECT_LT(strlen(out.own), sizeof out.own);
    EXPECT_LT(strlen(out.whole), sizeof out.whole);
    EXPECT_NE(nullptr, strstr(out.own, " 13 "));
}

// Faults: a notrump word of the wrong language; the catalogue's word taken
// when longer than 8 characters; doubling marks mixed up; the suit sign
// written into the level text instead of drawn apart.
TEST(ContractText, LevelNotrumpWordAndDoubling)
{
    struct Case {
        int language, level, strain, doubling;
        const char *catalogue, *level_text, *doubling_text;
    } cases[] = {
        {3, 3, 0, 0, nullptr, "3NT", ""},
        {4, 1, 0, 2, nullptr, "1SA", "x"},
        {1, 2, 0, 4, nullptr, "2ut", "xx"},
        {7, 6, 0, 0, nullptr, "6ST", ""},
        {8, 7, 0, 0, nullptr, "7NT", ""},
        {3, 3, 0, 0, "SansAtou", "3SansAtou", ""},
        {3, 3, 0, 0, "SansAtout", "3NT", ""},
        {3, 4, 2, 2, nullptr, "4", "x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.level_text);
        ContractInput in;
        in.language = c.language;
        in.level = c.level;
        in.strain = c.strain;
        in.doubling = c.doubling;
        in.notrump_text = c.catalogue;
        in.declarer_name = "North";
        ContractText out;
        paint_contract_text(in, out);
        EXPECT_STREQ(c.level_text, out.level);
        EXPECT_STREQ(c.doubling_text, out.doubling);
        EXPECT_STREQ("North", out.name);
        EXPECT_STREQ("N", out.initial); // the fallback when the name does not fit
    }
}

// Faults: the left part's words of a language given to another (the
// language numbers 1 Danish, 2 Dutch, 5 German, 9 Swedish, 12 Japanese
// mixed up), a language without words of its own not falling back to
// English, the trump word losing the space or colon before the sign.
TEST(TrickBoxLeftPart, WordsByLanguage)
{
    struct Case {
        int language;
        const char *label, *trump, *notrump;
    } cases[] = {
        {3, "Tricks won", "Trump: ", "Notrump"},
        {1, "Antal stik", "Trumf ", "Sans"},
        {2, "Slagen", "Troef ", "Sans-atout"},
        {5, "Stiche", "Trumpf ", "Sans Atout"},
        {9, "Vunna stick", "Trumf ", "Sang"},
        {4, "Tricks won", "Trump: ", "Notrump"},
        {8, "Tricks won", "Trump: ", "Notrump"},
        {99, "Tricks won", "Trump: ", "Notrump"},
        // Shift-JIS: the label ends in the kanji for "number", the trump
        // word in a full-width colon and a space, notrump is full-width NT.
        {12, "\x8a\x6c\x93\xbe\xc4\xd8\xaf\xb8\x90\x94", "\x83\x67\x83\x89\x83\x93\x83\x76\x81\x46 ", "\x82\x6d\x82\x73"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_STREQ(c.label, paint_tricks_won_label(c.language));
        EXPECT_STREQ(c.trump, paint_trump_word(c.language));
        EXPECT_STREQ(c.notrump, paint_notrump_line_word(c.language));
    }
}

ScorePanelInput at_table(int kind)
{
    ScorePanelInput in;
    in.online = 1;
    in.lobby_view = -4;
    in.deal_running = 1;
    in.table_kind = kind;
    in.table_score_flag = 1;
    return in;
}

// Faults: the panel drawn at kinds that never show it, for a watcher in a
// money room, or at a scored table whose score flag is off; not drawn for a
// renumbered match offline.
TEST(ScorePanel, WhenItIsShown)
{
    struct Case {
        const char *what;
        ScorePanelInput in;
        int shown;
    } cases[] = {
        {"plain online table", at_table(0), 1},
        {"kind 3", at_table(3), 0},
        {"kind 100", at_table(100), 0},
        {"kind 7 without score flag", at_table(7), 1},
        {"kind 4, not the operator", at_table(4), 0},
        {"offline without remap", ScorePanelInput{}, 0},
    };
    cases[3].in.table_score_flag = 0;
    cases[3].shown = 0;
    ScorePanelInput watcher = at_table(0);
    watcher.money_room = 1;
    ScorePanelInput remap;
    remap.remap_on = 1;
    ScorePanelInput no_deal = at_table(0);
    no_deal.deal_running = 0;
    ScorePanelLines out;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        paint_score_panel_lines(c.in, out);
        EXPECT_EQ(c.shown, out.shown);
    }
    paint_score_panel_lines(watcher, out);
    EXPECT_EQ(0, out.shown) << "watcher in a money room";
    paint_score_panel_lines(remap, out);
    EXPECT_EQ(1, out.shown) << "renumbered match offline";
    paint_score_panel_lines(no_deal, out);
    EXPECT_EQ(0, out.shown) << "no deal running, no role";
}

// Faults: a pairs table before its first board divides by zero or shows
// anything but 50.0 each; the own side taken from the wrong seat (a user at
// West, or a watcher with East at the bottom, given North-South's share).
TEST(ScorePanel, PairsPercentages)
{
    struct Case {
        int own_seat, bottom_seat, boards;
        long ns, ew;
        const char *line1, *line2;
    } cases[] = {
        {1, 1, 0, 0, 0, "We: 50.0%", "They: 50.0%"},
        {1, 1, 2, 12345, 7655, "We: 61.7%", "They: 38.3%"},   // 12345 / 2 = 6172
        {2, 1, 2, 12345, 7655, "We: 38.3%", "They: 61.7%"},   // 7655 / 2 = 3827: 38.27
        {0, 4, 2, 12345, 7655, "We: 38.3%", "They: 61.7%"},   // watching, East at the bottom
        {0, 3, 2, 12345, 7655, "We: 61.7%", "They: 38.3%"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line1);
        ScorePanelInput in = at_table(7);
        in.own_seat = c.own_seat;
        in.bottom_seat = c.bottom_seat;
        in.boards_scored = c.boards;
        in.ns_total = c.ns;
        in.ew_total = c.ew;
        ScorePanelLines out;
        paint_score_panel_lines(in, out);
        EXPECT_EQ(SCORE_RULE_PAIRS, out.rule);
        EXPECT_STREQ(c.line1, out.line[0]);
        EXPECT_STREQ(c.line2, out.line[1]);
        EXPECT_EQ(0, out.colour_mode);
    }
}

// Faults: a total of 0 written with " +" or without its blank; a negative
// total given " +"; the sides swapped.
TEST(ScorePanel, ImpTotalsSignAndSides)
{
    struct Case {
        int own_seat;
        long ns, ew;
        const char *line1, *line2;
    } cases[] = {
        {1, 0, 0, "We: 0.0 IMPs", "They: 0.0 IMPs"},
        {1, 1250, -1250, "We: +12.5 IMPs", "They: -12.5 IMPs"},
        {4, 1250, -1250, "We: -12.5 IMPs", "They: +12.5 IMPs"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line1);
        ScorePanelInput in = at_table(8);
        in.own_seat = c.own_seat;
        in.ns_total = c.ns;
        in.ew_total = c.ew;
        ScorePanelLines out;
        paint_score_panel_lines(in, out);
        EXPECT_EQ(SCORE_RULE_IMPS, out.rule);
        EXPECT_STREQ(c.line1, out.line[0]);
        EXPECT_STREQ(c.line2, out.line[1]);
    }
}

// Faults: "IMPs" for a total of exactly 1 (or "IMP" for others); board-a-
// match totals not halved or shown without their decimal; the closed room
// not putting the second team first in its colours.
TEST(ScorePanel, TeamMatchTotals)
{
    struct Case {
        int bam, closed;
        long ns, ew;
        const char *line1, *line2;
        int mode;
    } cases[] = {
        {0, 0, 1, 0, "Lions: 1 IMP", "Tigers: 0 IMPs", 1},
        {0, 0, 23, -1, "Lions: 23 IMPs", "Tigers: -1 IMPs", 1},
        {1, 0, 5, 2, "Lions: 2.5 Bds", "Tigers: 1.0 Bds", 1},
        {0, 1, 10, 2, "Tigers: 2 IMPs", "Lions: 10 IMPs", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line1);
        ScorePanelInput in = at_table(0);
        in.current_tourney = 1;
        in.bam = c.bam;
        in.closed_room = c.closed;
        in.team1 = "Lions";
        in.team2 = "Tigers";
        in.ns_total = c.ns;
        in.ew_total = c.ew;
        ScorePanelLines out;
        paint_score_panel_lines(in, out);
        EXPECT_EQ(SCORE_RULE_MATCH, out.rule);
        EXPECT_EQ(1, out.right_aligned);
        EXPECT_EQ(c.mode, out.colour_mode);
        EXPECT_STREQ(c.line1, out.line[0]);
        EXPECT_STREQ(c.line2, out.line[1]);
    }
    // A renumbered match offline shows its own totals, not the running ones.
    ScorePanelInput remap;
    remap.remap_on = 1;
    remap.team1 = "Lions";
    remap.team2 = "Tigers";
    remap.ns_total = 99;
    remap.remap_ns = 7;
    remap.remap_ew = 1;
    ScorePanelLines out;
    paint_score_panel_lines(remap, out);
    EXPECT_STREQ("Lions: 7 IMPs", out.line[0]);
    EXPECT_STREQ("Tigers: 1 IMP", out.line[1]);
}

// Faults: rubber points given to the wrong side for a user at East; a teams
// table's rows or team names swapped for a user at West or East.
TEST(ScorePanel, RubberAndTeamsTables)
{
    ScorePanelInput rubber = at_table(0);
    rubber.own_seat = 4;
    rubber.ns_total = 620;
    rubber.ew_total = 100;
    ScorePanelLines out;
    paint_score_panel_lines(rubber, out);
    EXPECT_EQ(SCORE_RULE_RUBBER, out.rule);
    EXPECT_STREQ("We: 100", out.line[0]);
    EXPECT_STREQ("They: 620", out.line[1]);

    ScorePanelInput teams = at_table(5);
    teams.team1 = "Lions";
    teams.team2 = "Tigers";
    teams.team_imp_totals[0][0] = 11;
    teams.team_imp_totals[0][1] = 3;
    teams.team_imp_totals[1][0] = 4;
    teams.team_imp_totals[1][1] = 9;
    teams.own_seat = 1;
    paint_score_panel_lines(teams, out);
    EXPECT_EQ(SCORE_RULE_TEAMS, out.rule);
    EXPECT_STREQ("We: 11  Tigers: 3 ", out.line[0]);
    EXPECT_STREQ("We: 4  Lions: 9", out.line[1]);
    teams.own_seat = 2;
    paint_score_panel_lines(teams, out);
    EXPECT_STREQ("We: 3  Lions: 11 ", out.line[0]);
    EXPECT_STREQ("We: 9  Tigers: 4", out.line[1]);
}

// Every seat of the user and, watching, every seat shown at the bottom: the
// own side's figures come first in the pairs percentages, the IMP totals
// and the trick counts; seated, also in the rubber points. Watching, the
// trick counts follow South's place (bottom or top: North-South) once there
// is a declarer. Faults: the own side decided by one seat of a partnership
// (North taken as East-West, West as North-South), a watcher's side taken
// from a fixed seat.
TEST(ScorePanel, OwnSideFirstFromEverySeatAndView)
{
    for (int own = 0; own <= 4; own++)
        for (int bottom = 1; bottom <= 4; bottom++) {
            if (own > 0 && bottom > 1)
                continue;   // seated, the user's own seat decides
            SCOPED_TRACE(testing::Message() << "user at " << own << ", bottom " << bottom);
            const bool ew = own > 0 ? own == 2 || own == 4 : bottom == 2 || bottom == 4;
            ScorePanelInput in = at_table(7);
            in.own_seat = own;
            in.bottom_seat = bottom;
            in.boards_scored = 1;
            in.ns_total = 6000;
            in.ew_total = 4000;
            ScorePanelLines out;
            paint_score_panel_lines(in, out);
            EXPECT_STREQ(ew ? "We: 40.0%" : "We: 60.0%", out.line[0]);
            in.table_kind = 8;
            paint_score_panel_lines(in, out);
            EXPECT_STREQ(ew ? "We: +40.0 IMPs" : "We: +60.0 IMPs", out.line[0]);
            if (own > 0) {
                in.table_kind = 0;
                paint_score_panel_lines(in, out);
                EXPECT_EQ(SCORE_RULE_RUBBER, out.rule);
                EXPECT_STREQ(ew ? "We: 4000" : "We: 6000", out.line[0]);
            }
            // The trick counts: South is shown at the slot opposite the seat at
            // the bottom when that is North, beside it for West and East.
            TrickCountInput tc = counts(8, 3);
            tc.online_table = 1;
            tc.own_seat = own;
            tc.declarer = 3;
            tc.south_slot = bottom == 1 ? 1 : bottom == 3 ? 3 : bottom == 2 ? 4 : 2;
            TrickCountText text;
            paint_trick_count_text(tc, text);
            EXPECT_STREQ(ew ? " We 3 " : " We 8 ", text.own);
        }
}

// Faults: a side name over 17 characters taken as a label; SHOW_NSEW's labels
// not swapped for an East-West user; the server's texts run past 98
// characters.
TEST(ScorePanel, LabelsAndLineBounds)
{
    ScorePanelInput in = at_table(8);
    in.show_nsew = 1;
    in.ns_text = "North-South";
    in.ew_text = "EastWestEastWest18"; // 18 characters: not taken
    in.own_seat = 1;
    ScorePanelLines out;
    paint_score_panel_lines(in, out);
    EXPECT_STREQ("North-South: 0.0 IMPs", out.line[0]);
    EXPECT_STREQ(": 0.0 IMPs", out.line[1]);
    in.ew_text = "EastWestEastWest1"; // 17: taken
    in.own_seat = 2;
    paint_score_panel_lines(in, out);
    EXPECT_STREQ("EastWestEastWest1: 0.0 IMPs", out.line[0]);
    EXPECT_STREQ("North-South: 0.0 IMPs", out.line[1]);

    std::string long_text(99, 'a');
    ScorePanelInput server = at_table(0);
    server.server_text1 = long_text.c_str();
    server.server_text2 = long_text.c_str();
    paint_score_panel_lines(server, out);
    EXPECT_EQ(SCORE_RULE_SERVER, out.rule);
    EXPECT_EQ(98u, strlen(out.line[0]));
    std::string huge_team(300, 'T');
    ScorePanelInput team = at_table(0);
    team.current_tourney = 1;
    team.team1 = huge_team.c_str();
    paint_score_panel_lines(team, out);
    EXPECT_LE(strlen(out.line[0]), 98u);
}

// Faults: a seated user in a money room shown the totals instead of the
// stake lines; the N room (either case) not taking the second stake text,
// or other rooms not the first; a second money line shown with no text; a
// watcher in a money room shown a panel at all.
TEST(ScorePanel, MoneyTableStakeLines)
{
    struct Case {
        int kind;
        const char *note;
        const char *line1, *line2;
    } cases[] = {
        {'N', "", "Account: 20.00", ""},
        {'n', "Stake 5", "Account: 20.00", "Stake: Stake 5"},
        {'P', "", "Account: 7.50", ""},
        {0, "x", "Account: 7.50", "Stake: x"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        ScorePanelInput in = at_table(0);
        in.money_room = 1;
        in.own_seat = 3;
        in.ns_total = 420; // not shown: the money lines come first
        in.money_kind = c.kind;
        in.money_stakes[0] = "7.50";
        in.money_stakes[1] = "20.00";
        in.money_note = c.note;
        ScorePanelLines out;
        paint_score_panel_lines(in, out);
        EXPECT_EQ(1, out.shown);
        EXPECT_EQ(SCORE_RULE_MONEY, out.rule);
        EXPECT_STREQ(c.line1, out.line[0]);
        EXPECT_STREQ(c.line2, out.line[1]);
        EXPECT_EQ(0, out.colour_mode);
    }
    ScorePanelInput watcher = at_table(0);
    watcher.money_room = 1;
    watcher.money_stakes[0] = "7.50";
    ScorePanelLines out;
    paint_score_panel_lines(watcher, out);
    EXPECT_EQ(0, out.shown);
    // A long stake text from the server is cut, never run past the line.
    std::string long_stake(300, '9');
    ScorePanelInput rich = at_table(0);
    rich.money_room = 1;
    rich.own_seat = 1;
    rich.money_stakes[0] = long_stake.c_str();
    rich.money_note = long_stake.c_str();
    paint_score_panel_lines(rich, out);
    EXPECT_LE(strlen(out.line[0]), 98u);
    EXPECT_LE(strlen(out.line[1]), 98u);
}

// Faults: a tournament player's panel showing rubber totals instead of the
// round and table; the phase and round swapped; the "play done" text not
// chosen by the fourth number; the table line missing; a team match shown
// the progress lines while the user watches or while its field 26 is set;
// the server texts' panel without the table line of a current tournament.
TEST(ScorePanel, TournamentProgressLines)
{
    auto tourney = [](int team, int seat, int field26, int play_done) {
        ScorePanelInput in = at_table(1);
        in.tourney_role = 1;
        in.current_tourney = 1;
        in.team_tourney = team;
        in.own_seat = seat;
        in.tourney_field26 = field26;
        const int progress[6] = {3, 2, 5, play_done, 11, 1};
        for (int i = 0; i < 6; i++)
            in.progress[i] = progress[i];
        in.progress_playing = "Round {2} board {1}";
        in.progress_done = "Round {2} board {1} done";
        in.table_line = "Table {1}";
        return in;
    };
    struct Case {
        const char *what;
        ScorePanelInput in;
        int rule;
        const char *line1, *line2;
    } cases[] = {
        {"pairs, playing", tourney(0, 1, 0, 0), SCORE_RULE_PROGRESS, "Round 3 board 5", "Table 11"},
        {"pairs, done", tourney(0, 2, 0, 1), SCORE_RULE_PROGRESS, "Round 3 board 5 done", "Table 11"},
        {"pairs, watching", tourney(0, 0, 1, 0), SCORE_RULE_PROGRESS, "Round 3 board 5", "Table 11"},
        {"team match, seated", tourney(2, 4, 0, 0), SCORE_RULE_PROGRESS, "Round 3 board 5", "Table 11"},
        {"team match, field 26", tourney(2, 4, 1, 0), SCORE_RULE_MATCH, nullptr, nullptr},
        {"team match, watching", tourney(2, 0, 0, 0), SCORE_RULE_MATCH, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScorePanelLines out;
        paint_score_panel_lines(c.in, out);
        EXPECT_EQ(c.rule, out.rule);
        if (c.line1) {
            EXPECT_STREQ(c.line1, out.line[0]);
            EXPECT_STREQ(c.line2, out.line[1]);
            EXPECT_EQ(0, out.right_aligned);
        }
    }
    // Waiting on the table (the sixth number set, play not done): the box
    // blinks; done, it does not.
    ScorePanelLines out;
    paint_score_panel_lines(tourney(0, 1, 0, 0), out);
    EXPECT_EQ(1, out.blinks);
    paint_score_panel_lines(tourney(0, 1, 0, 1), out);
    EXPECT_EQ(0, out.blinks);
    // The server's texts: line 3 is the table line of the current tournament.
    ScorePanelInput server = tourney(0, 1, 0, 0);
    server.server_text1 = "Score 55%";
    server.server_text2 = "Rank 3";
    paint_score_panel_lines(server, out);
    EXPECT_EQ(SCORE_RULE_SERVER, out.rule);
    EXPECT_STREQ("Score 55%  Rank 3", out.line[0]);
    EXPECT_STREQ("Table 11", out.line[2]);
    server.current_tourney = 0;
    paint_score_panel_lines(server, out);
    EXPECT_STREQ("", out.line[2]);
}

} // namespace
