// The tournament list's rules: the filter language of content pages, the
// money-kind test, the four groups with their header rows, the order of the
// rows and the state column's text.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "core/lang_table.h"
#include "lobby/lobby_tourney_rules.h"
#include "tourney/records/trn_records.h"

namespace {

// A list of records linked in the order they are added.
struct TourneyList {
    std::deque<TourneyRecord> records;
    TourneyRecord *add(int id, int run_state, int minutes, int kind = 1)
    {
        records.emplace_back();
        TourneyRecord &t = records.back();
        std::memset(&t, 0, sizeof t);
        t.id = id;
        t.run_state = run_state;
        t.start_minutes = minutes;
        t.kind = kind;
        t.scoring = 1;
        if (records.size() > 1) {
            TourneyRecord &before = records[records.size() - 2];
            before.next = &t;
            t.prev = &before;
        }
        return &t;
    }
    const TourneyRecord *first() const { return records.empty() ? nullptr : &records.front(); }
};

void set(char *field, size_t size, const char *text)
{
    std::strncpy(field, text, size - 1);
    field[size - 1] = 0;
}
#define SET(t, field, text) set((t)->field, sizeof (t)->field, text)

int passes(const TourneyRecord *t, const char *filter, int view = 12, int mode = 1,
           const char *page = "")
{
    LobbyTourneyListState s;
    s.view = view;
    s.list_mode = mode;
    s.page_filter = page;
    return lobby_tourney_filter_passes(s, t, filter);
}

// Catches: a [37] flag number read wrongly (value 4 not tested as a bit,
// "0" or a leading '0' not meaning none, digits after a non-digit read).
TEST(LobbyTourneyRules, FlagBit4ReadsTheLeadingNumber)
{
    TourneyList list;
    TourneyRecord *t = list.add(1, 0, 10);
    const struct {
        const char *flags;
        int expected;
    } cases[] = {{"", 0}, {"0", 0}, {"04", 0}, {"4", 1}, {"5", 1}, {"12", 1}, {"8", 0},
                 {"3", 0}, {"6x", 1}, {"x4", 0}, {"1234567890123456789", 0}};
    for (const auto &c : cases) {
        SET(t, flags, c.flags);
        EXPECT_EQ(c.expected, lobby_tourney_flag_bit4(t)) << c.flags;
    }
    EXPECT_EQ(0, lobby_tourney_flag_bit4(nullptr));
}

// Catches: each clause letter tested against the wrong field or value,
// letter and value compared with case, negation not inverting, a negated
// value not rejecting, a clause of alternatives needing all of them, a
// clause of negated values only rejecting, the parse not stopping at a
// letter without '=', an unknown letter rejecting, a malformed filter (an
// empty value) hiding every tournament.
TEST(LobbyTourneyRules, FilterLanguage)
{
    TourneyList list;
    TourneyRecord *ind = list.add(1, 0, 10, 0);   // individual, free, matchpoints
    TourneyRecord *pairs = list.add(2, 0, 10, 1); // pairs, fee 500, IMPs
    TourneyRecord *teams = list.add(3, 0, 10, 2); // teams, money (flag 1), total points
    TourneyRecord *blue = list.add(4, 0, 10, 1);  // pairs with the fee kind (flag 4)
    SET(ind, host, "ACBL");
    SET(pairs, host, "Zed");
    SET(pairs, type_text, "Speedball");
    SET(pairs, entry_fee, "500");
    pairs->scoring = 2;
    SET(teams, entry_fee, "100");
    SET(teams, flags, "1");
    teams->scoring = 7;
    SET(blue, entry_fee, "100");
    SET(blue, flags, "4");
    const struct {
        const char *filter;
        int ind, pairs, teams, blue;
    } cases[] = {
        {"", 1, 1, 1, 1},
        {"H=ACBL", 1, 0, 0, 0},
        {"h=acbl", 1, 0, 0, 0},
        {"H=!acbl", 0, 1, 1, 1},
        {"H=!!ACBL", 0, 1, 1, 1},
        {"H=!ACBL|!Zed", 0, 0, 1, 1},
        {"O=speedball", 0, 1, 0, 0},
        {"S=M", 1, 0, 0, 1},
        {"S=I", 0, 1, 0, 0},
        {"S=T", 0, 0, 1, 0},
        {"S=X", 0, 0, 0, 0},
        {"F=I", 1, 0, 0, 0},
        {"F=P|T", 0, 1, 1, 1},
        {"F=P|T&M=!M", 0, 1, 0, 1},
        {"M=Y", 0, 1, 0, 1},
        {"M=M", 0, 0, 1, 0},
        {"M=N", 1, 0, 0, 0},
        {"M=!N", 0, 1, 1, 1},
        {"F=I&M=N", 1, 0, 0, 0},
        {"F=P&M=N", 0, 0, 0, 0},
        {"Q=anything", 1, 1, 1, 1},
        {"Q=!anything", 1, 1, 1, 1},
        {"F=I&Q", 1, 0, 0, 0},      // the letter without '=' ends the filter
        {"FI&F=P", 1, 1, 1, 1},     // at once
        {"F=I&", 1, 0, 0, 0},
        // A malformed filter (an empty value) shows every tournament, not none.
        {"F=", 1, 1, 1, 1},
        {"H=!", 1, 1, 1, 1},
        {"F=P||T", 1, 1, 1, 1},
        {"F=I&M=", 1, 1, 1, 1},
        // A value of 20 characters ends its clause untested; the text goes on
        // at its 21st character as a new clause.
        {"H=ABCDEFGHIJKLMNOPQRSTF=I", 1, 0, 0, 0},
        {"H=ABCDEFGHIJKLMNOPQRST", 1, 1, 1, 1},
        {"H=ABCDEFGHIJKLMNOPQRS", 0, 0, 0, 0}, // 19 characters are tested
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.ind, passes(ind, c.filter)) << c.filter;
        EXPECT_EQ(c.pairs, passes(pairs, c.filter)) << c.filter;
        EXPECT_EQ(c.teams, passes(teams, c.filter)) << c.filter;
        EXPECT_EQ(c.blue, passes(blue, c.filter)) << c.filter;
    }
    EXPECT_EQ(0, passes(nullptr, ""));
}

// Catches: the table's tab or the team-match list applying a filter given
// to them, an empty argument not standing for the page's filter, the page's
// filter not applied when the argument is null.
TEST(LobbyTourneyRules, FilterShortCutsAndThePagesFilter)
{
    TourneyList list;
    TourneyRecord *t = list.add(1, 0, 10, 0);
    SET(t, host, "Other");
    EXPECT_EQ(1, passes(t, "H=ACBL", -4));
    EXPECT_EQ(1, passes(t, nullptr, -4, 1, "H=ACBL"));
    EXPECT_EQ(1, passes(t, "H=ACBL", 12, 2));
    EXPECT_EQ(0, passes(t, "", -4, 1, "H=ACBL"));
    EXPECT_EQ(0, passes(t, "", 12, 2, "H=ACBL"));
    EXPECT_EQ(0, passes(t, nullptr, 12, 1, "H=ACBL"));
    EXPECT_EQ(1, passes(t, nullptr, 12, 1, "H=other"));
    EXPECT_EQ(0, passes(t, "H=ACBL", 12, 1, "H=other")); // the argument wins
    // A page filter longer than the examined 999 characters is cut there.
    std::string long_filter = "H=other";
    while (long_filter.size() < 995)
        long_filter += "&Q=x";
    long_filter += "yy"; // 997 characters: the cut falls after "&H"
    ASSERT_EQ(997u, long_filter.size());
    long_filter += "&H=ACBL";
    EXPECT_EQ(1, passes(t, long_filter.c_str()));
}

// Catches: a record put in the wrong group (run state above 1 finished,
// the 60-minute edge, a team match grouped), counts not by group, the
// header row missing or counted per member, collapsed groups counting
// their members, team matches counted outside the team-match list, the
// team-match list counting group rows it does not paint.
TEST(LobbyTourneyRules, GroupsAndRowCount)
{
    TourneyList list;
    list.add(1, 1, 0);
    list.add(2, 1, 0);
    list.add(3, 1, 0);
    list.add(4, 0, 59);
    list.add(5, 0, 5);
    list.add(6, 0, 60);
    list.add(7, 4, 0);
    list.add(8, 2, 0);
    list.add(9, 0, 30, 2); // a team match
    list.add(10, -1, 90);
    EXPECT_EQ(0, lobby_tourney_group(&list.records[0]));
    EXPECT_EQ(2, lobby_tourney_group(&list.records[3]));
    EXPECT_EQ(3, lobby_tourney_group(&list.records[5]));
    EXPECT_EQ(1, lobby_tourney_group(&list.records[6]));
    EXPECT_EQ(1, lobby_tourney_group(&list.records[7]));
    EXPECT_EQ(-1, lobby_tourney_group(&list.records[8]));
    EXPECT_EQ(3, lobby_tourney_group(&list.records[9]));

    LobbyTourneyListState s; // only group 2 expanded
    int counts[4], listed = -1;
    // Headers of groups 0, 1, 2, 3 and the two members of group 2.
    EXPECT_EQ(4 + 2, lobby_tourney_count(s, list.first(), counts, &listed));
    EXPECT_EQ(3, counts[0]);
    EXPECT_EQ(2, counts[1]);
    EXPECT_EQ(2, counts[2]);
    EXPECT_EQ(2, counts[3]);
    EXPECT_EQ(9, listed);
    s.showing[0] = s.showing[1] = s.showing[3] = 1;
    EXPECT_EQ(4 + 9, lobby_tourney_count(s, list.first(), counts, &listed));
    s.showing[0] = s.showing[1] = s.showing[2] = s.showing[3] = 0;
    EXPECT_EQ(4, lobby_tourney_count(s, list.first(), counts, &listed));
    // The team-match list's rows are its team matches alone: it paints no
    // group, so group rows would scroll it past its last match.
    s.list_mode = 2;
    EXPECT_EQ(1, lobby_tourney_count(s, list.first(), counts, &listed));
    s.view = -4;
    EXPECT_EQ(4, lobby_tourney_count(s, list.first(), counts, &listed));
    // 3 running and 2 soon-starting with the default groups: 1 + 1 + 2.
    TourneyList five;
    for (int i = 0; i < 3; i++)
        five.add(i + 1, 1, 0);
    five.add(4, 0, 10);
    five.add(5, 0, 20);
    LobbyTourneyListState d;
    EXPECT_EQ(4, lobby_tourney_count(d, five.first(), counts, nullptr));
    // The page's filter keeps records out of the groups.
    SET(&five.records[0], host, "ACBL");
    d.page_filter = "H=ACBL";
    EXPECT_EQ(1, lobby_tourney_count(d, five.first(), counts, &listed));
    EXPECT_EQ(1, counts[0]);
    EXPECT_EQ(0, counts[2]);
    EXPECT_EQ(1, listed);
}

std::vector<std::string> rows_of(const LobbyTourneyListState &s, const TourneyList &list,
                                 int skip = 0, int max = 40, int *skipped = nullptr)
{
    LobbyTourneyRow rows[40];
    const int n = lobby_tourney_rows(s, list.first(), skip, rows, max, skipped);
    std::vector<std::string> out;
    for (int i = 0; i < n; i++)
        out.push_back(rows[i].tourney ? std::to_string(rows[i].tourney->id)
                                      : "G" + std::to_string(rows[i].group));
    return out;
}

// Catches: waiting tournaments not ordered by minutes to start, ties not in
// list order, group 3 not continuing group 2's order, running and finished
// ones reordered, a collapsed group listing members or losing its header,
// empty groups given a header, the scrolled rows not skipped (headers
// included), the team-match list showing headers or tournaments.
TEST(LobbyTourneyRules, RowOrder)
{
    TourneyList list;
    list.add(1, 0, 300);
    list.add(2, 0, 30);
    list.add(3, 1, 0);
    list.add(4, 0, 10);
    list.add(5, 4, 0);
    list.add(6, 0, 30);
    list.add(7, 1, 0);
    list.add(8, 0, 90);
    list.add(9, 0, 20, 2);
    list.add(10, 0, 5, 2);
    LobbyTourneyListState s;
    s.showing[0] = s.showing[1] = s.showing[2] = s.showing[3] = 1;
    using V = std::vector<std::string>;
    EXPECT_EQ((V{"G0", "3", "7", "G1", "5", "G2", "4", "2", "6", "G3", "8", "1"}),
              rows_of(s, list));
    s.showing[0] = 0;
    s.showing[3] = 0;
    EXPECT_EQ((V{"G0", "G1", "5", "G2", "4", "2", "6", "G3"}), rows_of(s, list));
    int skipped = -1;
    EXPECT_EQ((V{"5", "G2", "4"}), rows_of(s, list, 2, 3, &skipped));
    EXPECT_EQ(2, skipped);
    EXPECT_EQ((V{}), rows_of(s, list, 20, 3, &skipped));
    EXPECT_EQ(8, skipped);
    // Only finished and later ones: no header for the empty groups.
    TourneyList few;
    few.add(1, 4, 0);
    few.add(2, 0, 61);
    LobbyTourneyListState d;
    EXPECT_EQ((V{"G1", "G3"}), rows_of(d, few));
    // The team-match list: team matches in list order, no header.
    s.list_mode = 2;
    EXPECT_EQ((V{"9", "10"}), rows_of(s, list));
    // At a table the tournaments' tab shows tournaments whatever the mode.
    s.view = -4;
    EXPECT_EQ((V{"G0", "G1", "5", "G2", "4", "2", "6", "G3"}), rows_of(s, list));
}

// Catches: the wrong colour item for a state (the 59/60-minute edge, run
// states 2 and 4 complete) or the mouse states not winning over it.
TEST(LobbyTourneyRules, RowColours)
{
    TourneyList list;
    TourneyRecord *running = list.add(1, 1, 0);
    TourneyRecord *done = list.add(2, 2, 0);
    TourneyRecord *soon = list.add(3, 0, 59);
    TourneyRecord *later = list.add(4, 0, 60);
    EXPECT_EQ(LOBBY_COLOUR_TOURNEY_LIST_PLAYING, lobby_tourney_row_colour(running, 0, 0));
    EXPECT_EQ(LOBBY_COLOUR_TOURNEY_LIST_COMPLETE, lobby_tourney_row_colour(done, 0, 0));
    done->run_state = 4;
    EXPECT_EQ(LOBBY_COLOUR_TOURNEY_LIST_COMPLETE, lobby_tourney_row_colour(done, 0, 0));
    EXPECT_EQ(LOBBY_COLOUR_TOURNEY_LIST_SOON, lobby_tourney_row_colour(soon, 0, 0));
    EXPECT_EQ(LOBBY_COLOUR_TOURNEY_LIST_LATER, lobby_tourney_row_colour(later, 0, 0));
    EXPECT_EQ(LOBBY_COLOUR_MOUSE_OVER, lobby_tourney_row_colour(later, 1, 0));
    EXPECT_EQ(LOBBY_COLOUR_MOUSE_OVER, lobby_tourney_row_colour(later, 0, 1));
    EXPECT_EQ(LOBBY_COLOUR_MOUSE_DOWN, lobby_tourney_row_colour(running, 1, 1));
}

// Catches: the day, hour and minute edges of the start time, 0 minutes not
// "starting", the unknown and finished states, one table not singular.
TEST(LobbyTourneyRules, StateColumnText)
{
    TourneyList list;
    TourneyRecord *t = list.add(1, 0, 0);
    const struct {
        int run_state, minutes, tables;
        const char *key;
        int number; // -1 none
        const char *plain;
    } cases[] = {
        {0, 1441, 0, "AC327", 1, ""},  {0, 1440, 0, "AC328", 24, ""},
        {0, 121, 0, "AC328", 2, ""},   {0, 120, 0, "AC329", 120, ""},
        {0, 1, 0, "AC329", 1, ""},     {0, 0, 0, "C2006", -1, ""},
        {0, -5, 0, "C2006", -1, ""},   {-1, 30, 0, nullptr, -1, "Unknown"},
        {4, 0, 3, "AC278", -1, ""},    {1, 0, 1, "AC268", -1, ""},
        {1, 0, 3, "AC269", 3, ""},     {2, 0, 0, "AC269", 0, ""},
    };
    for (const auto &c : cases) {
        t->run_state = c.run_state;
        t->start_minutes = c.minutes;
        t->table_count = c.tables;
        const LobbyTourneyStateText x = lobby_tourney_state_text(t);
        const std::string where = std::to_string(c.run_state) + "/" + std::to_string(c.minutes);
        EXPECT_STREQ(c.key ? c.key : "", x.key ? x.key : "") << where;
        EXPECT_EQ(c.number >= 0, x.has_number != 0) << where;
        if (c.number >= 0) {
            EXPECT_EQ(c.number, x.number) << where;
        }
        EXPECT_STREQ(c.plain, x.plain) << where;
    }
}

// The page texts in a catalogue of our own, so that each part shows.
const char kPageCatalogue[] =
    "A0030\tmatch\nA0031\tevent\nAE305\tStarts in\nC2005\tThe {1} starts soon.\n"
    "AE306\tone day\nAE307\t{1} days\nAE308\tone hour\nAE309\t{1} hours\n"
    "AE310\t{1} minutes\nAE331\tone minute\nAE311\tand\nAE312\tOver.\n"
    "AE313\tThe {1} runs.\nAE316\tI:1/{1}\nAE317\tI:{1}/{2}\nAE318\tP:1/{1}\n"
    "AE319\tP:{1}/{2}\nAE320\tResults.\nAE321\tDirect the {1}.\nAE322\tIn.\n"
    "AE323\tIn with {1}.\nAE324\tFull.\nAE325\tJoin alone.\nAE326\tJoin with a partner.\n";

class TourneyPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        lang_free_table(&g_lang_current_table);
        lang_free_table(&g_lang_english_table);
        ASSERT_EQ(0, lang_load_table_text("09", &g_lang_current_table, kPageCatalogue));
    }
    void TearDown() override { lang_free_table(&g_lang_current_table); }
    std::vector<std::string> lines(const LobbyTourneyPageFacts &f)
    {
        char out[LOBBY_TOURNEY_PAGE_LINES][LOBBY_TOURNEY_LINE_SIZE];
        const int n = lobby_tourney_page_lines(f, out, LOBBY_TOURNEY_PAGE_LINES);
        return std::vector<std::string>(out, out + n);
    }
    std::string first_line(int minutes)
    {
        t->start_minutes = minutes;
        LobbyTourneyPageFacts f;
        f.tourney = t;
        return lines(f).at(0);
    }
    TourneyList list;
    TourneyRecord *t = list.add(1, 0, 0);
};

// Catches: the start time's units at their edges (a day, an hour, a
// minute: singular texts), the "and" before the minutes, the commas of a
// start days away, a zero start time given a time.
TEST_F(TourneyPage, StartTimeLine)
{
    const struct {
        int minutes;
        const char *line;
    } cases[] = {
        {90, "Starts in one hour and 30 minutes."},
        {60, "Starts in 60 minutes."},
        {61, "Starts in one hour and one minute."},
        {120, "Starts in 2 hours."},
        {1440, "Starts in 24 hours."},
        {1441, "Starts in one day and one minute."},
        {1500, "Starts in one day, one hour."},
        {2 * 1440 + 125, "Starts in 2 days, 2 hours, and 5 minutes."},
        {1, "Starts in one minute."},
        {0, "The event starts soon."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.line, first_line(c.minutes)) << c.minutes;
}

// Catches: the entries line singular for one entry or by the wrong kind,
// the second line not in its order (director, registered, room left, full),
// the partner missing, team matches and finished events given entry lines,
// a director of a flagged event without money access offered directing.
TEST_F(TourneyPage, EntriesAndWhatTheUserMayDo)
{
    using V = std::vector<std::string>;
    t->start_minutes = 5;
    t->kind = 1;
    t->setting17 = 10;
    t->pair_count = 1;
    LobbyTourneyPageFacts f;
    f.tourney = t;
    EXPECT_EQ((V{"Starts in 5 minutes.", "P:1/10", "Join with a partner."}), lines(f));
    t->pair_count = 10;
    EXPECT_EQ("Full.", lines(f).at(2));
    t->kind = 0;
    t->pair_count = 3;
    EXPECT_EQ((V{"Starts in 5 minutes.", "I:3/10", "Join alone."}), lines(f));
    f.registered = 1;
    EXPECT_EQ("In.", lines(f).at(2));
    t->kind = 1;
    std::strcpy(t->partner_name, "bob");
    EXPECT_EQ("In with bob.", lines(f).at(2));
    f.directs = 1;
    EXPECT_EQ("Direct the event.", lines(f).at(2));
    f.flagged = 1;
    EXPECT_EQ("In with bob.", lines(f).at(2));
    f.money_access = 1;
    f.directs = 0;
    EXPECT_EQ("Direct the event.", lines(f).at(2));

    LobbyTourneyPageFacts d;
    d.tourney = t;
    t->run_state = 4;
    EXPECT_EQ((V{"Over.", "Results."}), lines(d));
    t->run_state = 0;
    t->kind = 2;
    EXPECT_EQ((V{"Starts in 5 minutes."}), lines(d));
    d.staff = 1;
    EXPECT_EQ((V{"Starts in 5 minutes.", "Direct the match."}), lines(d));
    d.flagged = 1;
    EXPECT_EQ((V{"Starts in 5 minutes."}), lines(d));
    t->run_state = 2;
    t->kind = 1;
    EXPECT_EQ("The event runs.", lines(d).at(0));
}

} // namespace
