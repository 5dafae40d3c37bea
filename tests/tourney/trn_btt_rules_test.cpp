// The big team tournament display without windows: the server's records
// read from their byte layouts, the requests as the wire carries them, the
// rotation through the pages and the board view, and what each page draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/cfg_countries.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_btt_rules.h"

namespace {

std::vector<std::string> g_sent;
int g_loaded, g_sheet;

void sent(const std::string &m)
{
    g_sent.push_back(m);
}
void loaded(BttMatch *)
{
    g_loaded++;
}

class Btt : public testing::Test {
protected:
    void SetUp() override
    {
        trn_btt_free_lists();
        g_trn_btt_request_serial = 0;
        g_trn_btt_permitted = 0;
        g_trn_btt_display_on = 1;
        g_trn_btt_board = 0;
        g_trn_btt_dialog_open = 0;
        trn_btt_rotation_reset();
        g_sent.clear();
        g_loaded = 0;
        g_sheet = 0;
        g_trn_btt_hooks = BttHooks();
        g_trn_btt_hooks.send = sent;
        g_trn_btt_hooks.load_scoreboard = loaded;
        g_trn_btt_hooks.score_sheet_shown = &g_sheet;
    }
    void TearDown() override
    {
        trn_btt_free_lists();
        g_trn_btt_display_on = 0;
        g_trn_btt_hooks = BttHooks();
    }
};

BttOutcome read(const std::string &record)
{
    return trn_btt_read_record(record.c_str(), record.size());
}

// A reply of kind 1 to 4 with its header: serial, status, then the body.
std::string reply(int kind, int serial, const std::string &status, const std::string &body)
{
    return std::string(1, (char)kind) + "x\t" + std::to_string(serial) + "\tskip\t" + status + "\1" + body;
}

// Kind 1's body: the list's lead-in, then one record per event.
std::string event_record(const std::string &name, const std::string &title, const std::string &kind,
                         const std::string &groups)
{
    return "\t" + name + "\t" + title + "\tx\tSub " + title + "\t" + kind + "\tx\t" + groups + "\1\n";
}
std::string events(const std::string &records)
{
    return reply(1, 1, "OK", "L\ta\tb\t\1" + records);
}

// Kind 3's match record: key, first board, count, carries; then the two
// sides' code, name, country, score and boards played.
std::string match_record(const std::string &key, int first, int count, const std::string &a,
                         const std::string &b, int played_a = 8, int played_b = 8)
{
    return "\t" + key + "\tx\t" + std::to_string(first) + "\t" + std::to_string(count) + "\t1\tx\t2\tx\1\t" + a +
           "C\t" + a + "\tOTHER\t31\t" + std::to_string(played_a) + "\1\t" + b + "C\t" + b + "\tOTHER\t17\t" +
           std::to_string(played_b) + "\1\1";
}

// Kind 2's row: code, name, country, score.
std::string row(const std::string &code, const std::string &score)
{
    return "\t" + code + "\tTeam " + code + "\tOTHER\t" + score + "\t0\1";
}

std::string scoreboard_body(const std::string &results)
{
    return "lead\1x\tT1\tAC\tx\ts1\tw1\tn1\te1\tT2\tBC\tx\ts2\tw2\tn2\te2\1" + results;
}
std::string result(int board, const std::string &table, const std::string &text)
{
    return "\t" + std::to_string(board) + "\t" + table + "\t" + text + "\tx\tx\tx\1";
}

BttEvent *event_at(int index)
{
    BttEvent *e = g_trn_btt_events;
    while (e && index-- > 0)
        e = e->next;
    return e;
}

int rows_of(const BttEvent *e)
{
    int n = 0;
    for (const BttStandingsRow *r = e ? e->rows_first : nullptr; r; r = r->next)
        n++;
    return n;
}

int matches_of(const BttEvent *e)
{
    int n = 0;
    for (const BttMatch *m = e ? e->matches_first : nullptr; m; m = m->next)
        n++;
    return n;
}

// One event per list of rows and match count; the standings and match
// lists answered in order of their serials.
void make_event(const std::string &kind, int rows, int matches, int played = 8)
{
    read(events(event_record("ev" + std::to_string(rows), "Title", kind, "")));
    BttEvent *e = g_trn_btt_events_last;
    if (e->standings_serial) {
        std::string body;
        for (int i = 0; i < rows; i++)
            body += row("T" + std::to_string(i), std::to_string(1000 - i));
        read(reply(2, e->standings_serial, "OK", body));
    }
    std::string body;
    for (int i = 0; i < matches; i++)
        body += match_record(e->name + std::string("m") + std::to_string(i), 1, 16, "A" + std::to_string(i),
                             "B" + std::to_string(i), played, played);
    read(reply(3, e->matches_serial, "OK", body));
}

// Catches: a group item not giving an event of its own, a request without
// the event's name and group, serials reused or not counted from the
// switch-on, the standings asked for a stage that is no round robin.
TEST_F(Btt, EventListMakesAnEventPerGroupAndAsksForItsData)
{
    read(events(event_record("open", "Open Teams", "rr", "A\tB") + event_record("ko", "Knockout", "KO", "")));
    ASSERT_EQ("A", std::string(event_at(0)->group));
    ASSERT_EQ("B", std::string(event_at(1)->group));
    EXPECT_EQ("Open Teams", std::string(event_at(1)->title));
    EXPECT_EQ("Sub Open Teams", std::string(event_at(1)->subtitle));
    EXPECT_EQ("", std::string(event_at(2)->group));
    EXPECT_EQ(nullptr, event_at(3));
    const std::vector<std::string> want = {
        std::string("\x0fv\x02\x02" "1\t1\topen\tA\0", 15), std::string("\x0fv\x02\x03" "1\t2\topen\tA\0", 15),
        std::string("\x0fv\x02\x02" "1\t3\topen\tB\0", 15), std::string("\x0fv\x02\x03" "1\t4\topen\tB\0", 15),
        std::string("\x0fv\x02\x03" "1\t5\tko\t\0", 12)};
    EXPECT_EQ(want, g_sent);
    EXPECT_EQ(std::string("\x0fv\x02\x01" "1\t7\t-1\0", 11), trn_btt_open_request(7));
}

// Catches: a refused reply read as accepted (or an accepted one refused):
// the status passes on its first byte 'O' or its second byte 'K'.
TEST_F(Btt, ReplyStatusIsAcceptedByItsFirstOrSecondByte)
{
    const struct {
        const char *status;
        bool accepted;
    } cases[] = {{"OK", true}, {"OX", true}, {"NK", true}, {"NO", false}, {"", false}};
    for (const auto &c : cases) {
        trn_btt_free_lists();
        const BttOutcome out = read(reply(1, 1, c.status, "L\ta\tb\t\1" + event_record("e", "T", "RR", "")));
        EXPECT_EQ(!c.accepted, out.refused) << c.status;
        EXPECT_EQ(c.accepted, g_trn_btt_events != nullptr) << c.status;
    }
}

// Catches: equal scores not sharing their rank, the walk not going on
// after a tie, a second reply appending rows or clearing the trailing ones,
// a reply with an unknown serial taken.
TEST_F(Btt, StandingsRanksTiesAndLaterReplies)
{
    read(events(event_record("rr", "T", "RR", "")));
    BttEvent *e = g_trn_btt_events;
    const int serial = e->standings_serial;
    read(reply(2, serial + 9, "OK", row("X", "1")));
    EXPECT_EQ(0, rows_of(e)) << "a reply for no pending request";
    read(reply(2, serial, "OK", row("A", "50") + row("B", "40") + row("C", "40") + row("D", "30")));
    std::vector<std::string> ranks;
    for (BttStandingsRow *r = e->rows_first; r; r = r->next)
        ranks.push_back(r->rank);
    EXPECT_EQ((std::vector<std::string>{"1", "2-3", "2-3", "4"}), ranks);
    EXPECT_EQ(0, e->standings_serial);

    trn_btt_send_request(1, e, nullptr);
    read(reply(2, e->standings_serial, "OK", row("D", "9") + row("C", "9")));
    ASSERT_EQ(4, rows_of(e));
    EXPECT_EQ("D", std::string(e->rows_first->team_code));
    EXPECT_EQ("40", std::string(e->rows_first->next->next->score)) << "the trailing rows keep their contents";
    EXPECT_EQ("30", std::string(e->rows_last->score));
    EXPECT_EQ("1-2", std::string(e->rows_first->rank));

    trn_btt_send_request(1, e, nullptr);
    read(reply(2, e->standings_serial, "OK", row("P", "5") + row("Q", "5") + row("R", "5") + row("S", "5") +
                                                 row("T", "5")));
    EXPECT_EQ(4, rows_of(e)) << "a longer reply adds nothing";
    for (BttStandingsRow *r = e->rows_first; r; r = r->next)
        EXPECT_EQ("1-4", std::string(r->rank));
}

// Catches: a match list that drops the shown match leaving the position
// pointing at freed memory, one that brings it back (in another case) not
// re-pointing it, the scoreboard not asked for a new match, the board
// range or boards played read wrong.
TEST_F(Btt, MatchListRepointsOrEmptiesTheShownMatch)
{
    read(events(event_record("ko", "T", "KO", "")));
    BttEvent *e = g_trn_btt_events;
    read(reply(3, e->matches_serial, "OK", match_record("m1", 17, 16, "A", "B", 5, 9) + match_record("m2", 1, 16, "C", "D")));
    ASSERT_EQ(2, matches_of(e));
    BttMatch *m1 = e->matches_first;
    EXPECT_EQ(17, m1->first_board);
    EXPECT_EQ(32, m1->last_board);
    EXPECT_EQ(9, m1->boards_played);
    EXPECT_EQ("AC", std::string(m1->team_code[0]));
    EXPECT_EQ("31", std::string(m1->score[0]));
    EXPECT_EQ(std::string("\x0fv\x02\x04" "1\t2\tm1\0", 11), g_sent[g_sent.size() - 2]);

    g_trn_btt_scoreboard = e->matches_first->next;
    trn_btt_send_request(2, e, nullptr);
    read(reply(3, e->matches_serial, "OK", match_record("m1", 1, 16, "A", "B")));
    EXPECT_EQ(nullptr, g_trn_btt_scoreboard);
    trn_btt_send_request(2, e, nullptr);
    g_trn_btt_scoreboard = e->matches_first;
    read(reply(3, e->matches_serial, "OK", match_record("M1", 1, 16, "A", "B") + match_record("m3", 1, 16, "E", "F")));
    ASSERT_NE(nullptr, g_trn_btt_scoreboard);
    EXPECT_EQ(e->matches_first, g_trn_btt_scoreboard);
    EXPECT_EQ("M1", std::string(g_trn_btt_scoreboard->key));
}

// Catches: a result outside the match's 64 boards stored past the array,
// the first table told by a comparison that ignores case (kind 4), or a
// kind 7 result missing its table written in another case.
TEST_F(Btt, ScoreboardAndSingleResultsStayInsideTheBoards)
{
    read(events(event_record("ko", "T", "KO", "")));
    BttEvent *e = g_trn_btt_events;
    read(reply(3, e->matches_serial, "OK", match_record("m1", 1, 64, "A", "B")));
    BttMatch *m = e->matches_first;
    read(reply(4, m->scoreboard_serial, "OK",
               scoreboard_body(result(70, "T1", "3NS=") + result(64, "T1", "4hsx-1") + result(2, "t1", "PASS") +
                               result(3, "T2", "1CE+2"))));
    EXPECT_EQ("T1", std::string(m->table[0]));
    EXPECT_EQ("n2", std::string(m->players[1][2]));
    EXPECT_EQ("4HSX-1", std::string(m->results[0][63]));
    EXPECT_EQ("", std::string(m->results[0][1])) << "t1 is not the first table";
    EXPECT_EQ("PASS", std::string(m->results[1][1]));
    EXPECT_EQ("1CE+2", std::string(m->results[1][2]));

    const BttOutcome found = read(std::string("\7t2\t5\t2se="));
    EXPECT_TRUE(found.result_found);
    EXPECT_EQ("2SE=", std::string(m->results[1][4]));
    EXPECT_FALSE(read(std::string("\7T2\t65\t2SE=")).result_found);
}

// Catches: a broadcast range that spans 64 boards or more, is not
// ascending or holds a zero taken as the broadcast's boards.
TEST_F(Btt, BroadcastRangeMustAscendWithinSixtyFourBoards)
{
    const struct {
        const char *text;
        bool taken;
        int first, last;
    } cases[] = {{"vg|Cup,Seg,I,1,64,A", true, 1, 64}, {"vg|Cup,Seg,I,1,65,A", false, 0, 0},
                 {"vg|Cup,Seg,I,9,9,A", false, 0, 0},  {"vg|Cup,Seg,I,0,16,A", false, 0, 0},
                 {"vg|Cup,Seg,I,17,32", true, 17, 32}, {"vg|Cup,Seg", false, 0, 0}};
    for (const auto &c : cases) {
        int first = 0, last = 0;
        EXPECT_EQ(c.taken, trn_btt_lin_range(c.text, strlen(c.text), &first, &last)) << c.text;
        EXPECT_EQ(c.first, first) << c.text;
        EXPECT_EQ(c.last, last) << c.text;
    }
}

// Catches: a record cut anywhere making a half-read match appear, or a
// read past the cut.
TEST_F(Btt, CutMatchListNeverShowsAHalfMatch)
{
    read(events(event_record("ko", "T", "KO", "")));
    BttEvent *e = g_trn_btt_events;
    const std::string whole = reply(3, 0, "OK", match_record("m1", 1, 16, "Lions", "Tigers"));
    const std::string body = whole.substr(whole.find('\1') + 1);
    for (size_t cut = 0; cut < body.size(); cut++) {
        trn_btt_send_request(2, e, nullptr);
        const std::string record = reply(3, e->matches_serial, "OK", body.substr(0, cut));
        std::vector<char> exact(record.begin(), record.end()); // no NUL after the cut
        trn_btt_read_record(exact.data(), exact.size());
        for (BttMatch *m = e->matches_first; m; m = m->next)
            EXPECT_EQ("Tigers", std::string(m->team[1])) << "cut at " << cut;
    }
}

// Catches: a standings page of the wrong size, the second event's rows not
// following the first's, the rotation not going on to the match lists, a
// page turned without its data asked for.
TEST_F(Btt, RotationShowsStandingsPagesThenMatchLists)
{
    make_event("RR", 20, 3);
    make_event("RR", 5, 0);
    g_sent.clear();
    trn_btt_rotation_next();
    std::vector<int> sizes;
    auto page_size = [] {
        int n = 1;
        for (BttStandingsRow *r = g_trn_btt_row_first; r != g_trn_btt_row_last; r = r->next)
            n++;
        return n;
    };
    ASSERT_EQ(1, g_trn_btt_phase);
    EXPECT_EQ(std::string("\x0fv\x02\x02" "1\t") , g_sent.at(0).substr(0, 6)) << "the next page's standings asked for";
    for (int i = 0; i < 3; i++) {
        ASSERT_EQ(1, g_trn_btt_phase);
        sizes.push_back(page_size());
        trn_btt_rotation_next();
    }
    EXPECT_EQ((std::vector<int>{18, 2, 5}), sizes);
    EXPECT_EQ(2, g_trn_btt_phase);
    EXPECT_EQ(g_trn_btt_events->matches_first, g_trn_btt_match_first);
    EXPECT_EQ(g_trn_btt_events->matches_last, g_trn_btt_match_last);
    trn_btt_rotation_next();
    EXPECT_EQ(3, g_trn_btt_phase);
    EXPECT_EQ(g_trn_btt_events->matches_first, g_trn_btt_scoreboard);
    EXPECT_EQ(1, g_loaded);
    // The score sheet's flags: home first, whichever side that is.
    g_trn_btt_scoreboard->flag[0] = 11;
    g_trn_btt_scoreboard->flag[1] = 22;
    strcpy(g_trn_btt_scoreboard->ns_team_code[0], "B0C");
    EXPECT_EQ(22, trn_btt_team_flag(0));
    EXPECT_EQ(11, trn_btt_team_flag(1));
    // Back: the match list, then the last standings page.
    trn_btt_rotation_previous();
    EXPECT_EQ(2, g_trn_btt_phase);
    EXPECT_EQ(-1, trn_btt_team_flag(0)) << "no scoreboard shown";
    trn_btt_rotation_previous();
    EXPECT_EQ(1, g_trn_btt_phase);
    EXPECT_EQ(g_trn_btt_events->next->rows_first, g_trn_btt_row_first);
}

// Catches: a display without round robins stuck on standings, one without
// played boards stuck on the scoreboard phase instead of wrapping, and
// one with nothing to show leaving the loading page.
TEST_F(Btt, RotationSkipsWhatIsNotThere)
{
    make_event("KO", 0, 2, 0);
    trn_btt_rotation_next();
    EXPECT_EQ(2, g_trn_btt_phase) << "no round robin: the match list first";
    trn_btt_rotation_next();
    EXPECT_EQ(2, g_trn_btt_phase) << "no played boards: round to the match list again";
    EXPECT_EQ(0, g_loaded);

    trn_btt_free_lists();
    trn_btt_rotation_reset();
    read(events(event_record("e", "T", "KO", "")));
    trn_btt_rotation_next();
    EXPECT_EQ(0, g_trn_btt_phase) << "nothing to show";
}

// Catches: a paused rotation or an open management dialog still turning
// pages, a life span of 0 turning them, the page turning before its time.
TEST_F(Btt, TickTurnsThePageAtItsLifeSpan)
{
    make_event("RR", 30, 0);
    trn_btt_rotation_next();
    BttStandingsRow *first = g_trn_btt_row_first;
    g_trn_btt_events->standings_life = 3;
    EXPECT_FALSE(trn_btt_rotation_tick());
    EXPECT_FALSE(trn_btt_rotation_tick());
    g_trn_btt_paused = 1;
    EXPECT_FALSE(trn_btt_rotation_tick());
    g_trn_btt_paused = -1;
    g_trn_btt_dialog_open = 1;
    EXPECT_FALSE(trn_btt_rotation_tick());
    g_trn_btt_dialog_open = 0;
    EXPECT_TRUE(trn_btt_rotation_tick());
    EXPECT_NE(first, g_trn_btt_row_first);
    g_trn_btt_events->standings_life = 0;
    for (int i = 0; i < 50; i++)
        EXPECT_FALSE(trn_btt_rotation_tick());
}

// Catches: the board view started for a board no match has a result for,
// or pages of more than five matches.
TEST_F(Btt, BoardViewNeedsAResultAndShowsFiveMatches)
{
    make_event("KO", 0, 7);
    EXPECT_EQ(0, trn_btt_rotation_single_match(5));
    for (BttMatch *m = g_trn_btt_events->matches_first; m; m = m->next)
        strcpy(m->results[1][4], "3NS=");
    ASSERT_EQ(1, trn_btt_rotation_single_match(5));
    BttPaintFacts f;
    trn_btt_page_layout(f);
    EXPECT_EQ(g_trn_btt_events->matches_first->next->next->next->next, g_trn_btt_board_last);
    trn_btt_rotation_next();
    EXPECT_EQ(g_trn_btt_events->matches_last->previous, g_trn_btt_board_first);
    trn_btt_page_layout(f);
    trn_btt_rotation_next();
    EXPECT_EQ(0, g_trn_btt_board) << "without the management right the board view ends with the list";
}

// Catches: a result text misread (level, strain, declarer, doubling,
// tricks) or scored without its board's vulnerability.
TEST_F(Btt, ResultTextsAndTheirScores)
{
    const struct {
        const char *text;
        int level, strain, declarer, doubling, tricks, board, score;
    } cases[] = {
        {"3NS=", 3, 0, 1, 0, 9, 1, 400},      {"3nn+1", 3, 0, 3, 0, 10, 1, 430},
        {"4HSX-1", 4, 2, 1, 2, 9, 1, -100},   {"4HSX-1", 4, 2, 1, 2, 9, 2, -200},
        {"1CEXX+1", 1, 4, 4, 4, 8, 3, 630},  {"6DW=", 6, 3, 2, 0, 12, 4, 1370},
        {"PASS", 0, 0, 0, 0, 0, 1, 0},        {"", -1, 0, -1, 0, 0, 1, 0},
    };
    for (const auto &c : cases) {
        const BttResult r = trn_btt_parse_result(c.text);
        EXPECT_EQ(c.level, r.level) << c.text;
        EXPECT_EQ(c.declarer, r.declarer) << c.text;
        if (c.level > 0) {
            EXPECT_EQ(c.strain, r.strain) << c.text;
            EXPECT_EQ(c.doubling, r.doubling) << c.text;
            EXPECT_EQ(c.tricks, r.tricks) << c.text;
        }
        EXPECT_EQ(c.score, trn_btt_result_score(r, c.board)) << c.text << " board " << c.board;
    }
}

// ---- What the pages draw ----

std::vector<const BttDrawItem *> texts(const std::vector<BttDrawItem> &items, const std::string &t)
{
    std::vector<const BttDrawItem *> out;
    for (const BttDrawItem &d : items)
        if (d.kind == BttDrawItem::TEXT && d.text == t)
            out.push_back(&d);
    return out;
}

// Catches: two columns kept for rows that fit one, a short list's block
// not centred, the header's title not in the banner's black and yellow, a
// paused display not drawn dark.
TEST_F(Btt, StandingsPageColumnsRowsAndHeader)
{
    make_event("RR", 7, 0);
    strcpy(g_trn_btt_events->group, "a");
    trn_btt_rotation_next();
    BttPaintFacts f;
    f.width = 1000;
    std::vector<BttDrawItem> items = trn_btt_page_layout(f);
    ASSERT_EQ(1u, texts(items, "Team T6").size());
    EXPECT_EQ(1000 / 4 + 105 + 8, texts(items, "Team T0")[0]->left) << "one column at a quarter of the width";
    for (const BttDrawItem &d : items)
        EXPECT_FALSE(d.kind == BttDrawItem::LINE && d.left == 500) << "no column line for one column";
    const auto heading = texts(items, "Provisional Rankings: Sub Title - Group A");
    ASSERT_EQ(2u, heading.size());
    EXPECT_EQ(0x000000u, heading[0]->colour);
    EXPECT_EQ(0x20E0E0u, heading[1]->colour);
    const auto title = texts(items, "Title");
    ASSERT_EQ(2u, title.size());
    EXPECT_EQ(BTT_FONT_BANNER, title[0]->font);
    EXPECT_EQ(title[0]->left - 4, title[1]->left);
    EXPECT_EQ(0xCF3030u, items[2].colour) << "the band";
    g_trn_btt_paused = 1;
    EXPECT_EQ(0x804040u, trn_btt_page_layout(f)[2].colour) << "paused: the dark band";

    // Four rows of three per column: the row height is 439 / 4 and the
    // block is centred.
    g_trn_btt_events->standings_rows = 3;
    g_trn_btt_events->standings_columns = 1;
    trn_btt_rotation_restart();
    items = trn_btt_page_layout(f);
    const int h = 439 / 4, ty0 = 80 + (h - 40) / 2 + (439 - h * 3) / 2;
    EXPECT_EQ(ty0 + 5, texts(items, "Team T0")[0]->top);
    EXPECT_EQ(ty0 + h + 5, texts(items, "Team T1")[0]->top);
    EXPECT_TRUE(texts(items, "Team T3").empty());
}

// Catches: a passed-out board drawn twice or IMPs shown before the other
// table's result; a score on the wrong team's line; IMPs on the losing
// side's line; a swing under 11 points not shown as "--"; hearts not red.
TEST_F(Btt, BoardViewScoresAndImps)
{
    make_event("KO", 0, 1);
    BttMatch *m = g_trn_btt_events->matches_first;
    strcpy(m->ns_team_code[0], "A0C"); // side 1 is the home team
    BttPaintFacts f;
    f.width = 1000;
    auto line_of = [](const BttDrawItem *d) { return d->top < 80 + 43 + 6 ? 0 : 1; };

    strcpy(m->results[0][2], "PASS");
    ASSERT_EQ(1, trn_btt_rotation_single_match(3));
    std::vector<BttDrawItem> items = trn_btt_page_layout(f);
    EXPECT_EQ(1u, texts(items, "Passed out").size());
    EXPECT_TRUE(texts(items, "--").empty()) << "no IMPs with one table played";

    strcpy(m->results[1][2], "3NS=");
    items = trn_btt_page_layout(f);
    // Away (side 2) declared 3NT North-South at the second table: 400 on
    // its line, and 9 IMPs to it.
    ASSERT_EQ(1u, texts(items, " 400").size());
    EXPECT_EQ(1, line_of(texts(items, " 400")[0]));
    ASSERT_EQ(1u, texts(items, "9").size());
    EXPECT_EQ(1, line_of(texts(items, "9")[0]));

    // Board 4 (both vulnerable): 4H made by home North-South at the first
    // table, 4H one down by away North-South at the second: 620 + 100.
    strcpy(m->results[0][3], "4HN=");
    strcpy(m->results[1][3], "4HS-1");
    ASSERT_EQ(1, trn_btt_rotation_single_match(4));
    items = trn_btt_page_layout(f);
    ASSERT_EQ(1u, texts(items, " 620").size());
    EXPECT_EQ(0, line_of(texts(items, " 620")[0]));
    ASSERT_EQ(1u, texts(items, " 100").size());
    EXPECT_EQ(0, line_of(texts(items, " 100")[0])) << "the defenders' score on the home line";
    ASSERT_EQ(1u, texts(items, "12").size());
    EXPECT_EQ(0, line_of(texts(items, "12")[0])) << "the home team gained 720";
    int red_signs = 0;
    for (const BttDrawItem &d : items)
        if (d.font == BTT_FONT_SUIT && d.value == 2 && d.colour == 0x0000FFu)
            red_signs++;
    EXPECT_EQ(2, red_signs);

    // Board 6 (East-West vulnerable) with side 1 away: 110 against 100.
    strcpy(m->team_code[0], "zz");
    strcpy(m->results[0][5], "2SN=");
    strcpy(m->results[1][5], "2SE-1");
    ASSERT_EQ(1, trn_btt_rotation_single_match(6));
    items = trn_btt_page_layout(f);
    EXPECT_EQ(1u, texts(items, "--").size()) << "110 against 100 is a swing of 10";
}

} // namespace

// Catches: the offer's title read on past the record's length when no NUL
// ends it inside (the sanitizer sees the read past the block).
TEST_F(Btt, AnOfferedTitleIsReadOnlyToTheRecordsEnd)
{
    const std::vector<char> record = {'\x05', 'Y', '\t', 'F', 'i', 'n', 'a', 'l'};
    const BttOutcome out = trn_btt_read_record(record.data(), record.size());
    EXPECT_EQ(1, out.offered);
    EXPECT_STREQ("Final", g_trn_btt_title);
}

// Catches: a single result for a table no match has (table 500) stored in
// some match anyway or reported as found; a broadcast text of 100 KB read
// past its length or its range taken from past the record's end, or a huge
// text without its range disturbing the range already held.
TEST_F(Btt, UnknownTableAndHugeBroadcastTextAreHarmless)
{
    read(events(event_record("ko", "T", "KO", "")));
    BttEvent *e = g_trn_btt_events;
    read(reply(3, e->matches_serial, "OK", match_record("m1", 1, 16, "A", "B")));
    BttMatch *m = e->matches_first;
    read(reply(4, m->scoreboard_serial, "OK", scoreboard_body("")));
    const BttOutcome out = read(std::string("\7" "500\t3\t4SN="));
    EXPECT_FALSE(out.result_found);
    for (int t = 0; t < 2; t++)
        for (int i = 0; i < BTT_BOARDS; i++)
            EXPECT_EQ('\0', m->results[t][i][0]) << "table " << t << " board index " << i;
    EXPECT_FALSE(read(std::string("\7" "500\t500\t4SN=")).result_found);

    std::string text = std::string("\x08") + "vg|Cup,Seg,I,3,18,A,0,B,0|";
    text.append(100 * 1024, 'x');
    const std::vector<char> block(text.begin(), text.end()); // no NUL inside the length
    BttOutcome huge = trn_btt_read_record(block.data(), block.size());
    EXPECT_TRUE(huge.range_set);
    EXPECT_EQ(3, g_trn_btt_lin_first_board);
    EXPECT_EQ(18, g_trn_btt_lin_last_board);
    const std::vector<char> no_range(100 * 1024, '7');
    std::vector<char> record = {'\x08'};
    record.insert(record.end(), no_range.begin(), no_range.end());
    huge = trn_btt_read_record(record.data(), record.size());
    EXPECT_FALSE(huge.range_set);
    EXPECT_EQ(3, g_trn_btt_lin_first_board) << "the range held stays";
    EXPECT_EQ(18, g_trn_btt_lin_last_board);
}

// Catches: the score sheet started on a page that hides the last board
// played at both tables (or on one played at only one), a page start
// before the first board or past the last full page, a range of more than
// 64 boards handed on, results not in board order with the first table
// first, or an unplayed board dropping its two fields.
TEST_F(Btt, ScoreSheetRangeAndResults)
{
    const struct {
        int first, last;
        int both;  // last board with results at both tables (0 none)
        int one;   // a later board with a result at one table only (0 none)
        int top, range_last;
    } cases[] = {
        {1, 16, 3, 0, 1, 16},    {1, 64, 40, 0, 27, 64}, {1, 64, 64, 0, 51, 64}, {17, 32, 32, 0, 19, 32},
        {1, 10, 10, 0, 1, 10},   {1, 64, 5, 50, 1, 64},  {1, 100, 64, 0, 51, 64}, {1, 64, 0, 30, 1, 64},
        {33, 64, 47, 60, 34, 64},
    };
    for (const auto &c : cases) {
        BttMatch m;
        m.first_board = c.first;
        m.last_board = c.last;
        if (c.both) {
            strcpy(m.results[0][c.both - c.first], "3NN=");
            strcpy(m.results[1][c.both - c.first], "3NS-1");
        }
        if (c.one)
            strcpy(m.results[1][c.one - c.first], "PASS");
        const BttSheetRange r = trn_btt_sheet_range(&m);
        EXPECT_EQ(c.first, r.first) << c.first << "-" << c.last;
        EXPECT_EQ(c.range_last, r.last) << c.first << "-" << c.last;
        EXPECT_EQ(c.top, r.top) << c.first << "-" << c.last << " played at both to " << c.both;
    }
    BttMatch m;
    m.first_board = 5;
    m.last_board = 7;
    strcpy(m.results[0][0], "4SN=");
    strcpy(m.results[1][0], "4SS-1");
    strcpy(m.results[1][2], "PASS");
    EXPECT_EQ("4SN=,4SS-1,,,,PASS,", trn_btt_sheet_results(&m));
}

// Catches: the flags drawn 38 high on pages other than the board view and
// the match lists of five rows, or 40 high on those (their lines are 43
// pixels).
TEST_F(Btt, FlagsAreLowerOnTheBoardViewAndFiveRowMatchLists)
{
    make_event("KO", 0, 3);
    BttEvent *e = g_trn_btt_events;
    trn_btt_rotation_next();
    ASSERT_EQ(2, g_trn_btt_phase);
    EXPECT_EQ(38, trn_btt_flag_height()) << "a match list of 5 rows";
    e->matches_rows = 4;
    EXPECT_EQ(40, trn_btt_flag_height()) << "a match list of 4 rows";
    strcpy(e->matches_first->results[0][2], "3NS=");
    ASSERT_EQ(1, trn_btt_rotation_single_match(3));
    EXPECT_EQ(38, trn_btt_flag_height()) << "the board view";
    g_trn_btt_board = 0;
    g_trn_btt_phase = 1;
    e->matches_rows = 5;
    EXPECT_EQ(40, trn_btt_flag_height()) << "a standings page";
    g_trn_btt_phase = 2;
    g_trn_btt_display_on = 0;
    EXPECT_EQ(40, trn_btt_flag_height()) << "the display off (the profile box, the table)";
}

namespace {

// A wide font: every character 16 pixels.
int wide_font(const char *text, int, void *)
{
    return 16 * (int)strlen(text);
}

// The texts of a page drawn left of the middle of a two-column page: none
// may run past it into the second column.
void each_first_column_text_ends_inside(const std::vector<BttDrawItem> &items, int width)
{
    for (const BttDrawItem &d : items)
        if (d.kind == BttDrawItem::TEXT && d.font == BTT_FONT_BODY && d.left < width / 2)
            EXPECT_LE(d.right, width / 2) << "\"" << d.text << "\" from " << d.left;
}

} // namespace

// Catches: in a wide font the boards played ("(12)") after a standings or
// match-list score running over the column line into the second column,
// or a team name drawn over its score.
TEST_F(Btt, WideTextsStayInsideTheirColumn)
{
    make_event("RR", 16, 8);
    trn_btt_rotation_next();
    ASSERT_EQ(1, g_trn_btt_phase);
    BttPaintFacts f;
    f.width = 1000;
    f.measure = wide_font;
    std::vector<BttDrawItem> items = trn_btt_page_layout(f);
    each_first_column_text_ends_inside(items, f.width);
    const auto score = texts(items, "1000"), name = texts(items, "Team T0");
    ASSERT_EQ(1u, score.size());
    ASSERT_EQ(1u, name.size());
    EXPECT_LE(name[0]->right, score[0]->right - 16 * 4) << "the name stops before the score";
    trn_btt_rotation_next();
    ASSERT_EQ(2, g_trn_btt_phase);
    items = trn_btt_page_layout(f);
    ASSERT_FALSE(texts(items, "(8)").empty());
    each_first_column_text_ends_inside(items, f.width);
}

// Catches: a board's deal cut at the end of the whole text (or at a later
// board) when the board after it has no known place, a board with no known
// place opening some other text, and a place past the text's end used.
TEST(BttBoardText, SpanRunsToTheNextKnownPlaceOrTheEnd)
{
    const int places[] = {10, -1, 40, 55, -1};
    const struct {
        int index, end;
        bool found;
        int from, to;
    } cases[] = {
        {0, 90, true, 10, 40},  // board 2 unknown: up to board 3
        {1, 90, false, 0, 0},   // unknown itself: nothing
        {2, 90, true, 40, 55},
        {3, 90, true, 55, 90},  // the last known board: to the text's end
        {4, 90, false, 0, 0},
        {3, 50, false, 0, 0},   // its place past the text's end
        {0, 30, true, 10, 30},  // later places past the end: the end
        {5, 90, false, 0, 0},   // past the boards
        {-1, 90, false, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index) + " end " + std::to_string(c.end));
        int from = -7, to = -7;
        ASSERT_EQ(c.found, trn_btt_board_text_span(places, 5, c.index, c.end, &from, &to));
        if (c.found) {
            EXPECT_EQ(c.from, from);
            EXPECT_EQ(c.to, to);
        }
    }
}
