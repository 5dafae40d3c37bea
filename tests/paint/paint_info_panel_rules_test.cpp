// The table's information panel, window-free: when it shows, how many lines
// a hand's end, a claim or a refused question gives, the rated line and the
// tables that never show it, the panel's perimeter made a multiple of 20,
// the squares' walk along the band and the text of each line.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "paint/paint_info_panel_rules.h"

namespace {

// An online table after a complete trick with the pause running.
InfoPanelState at_table()
{
    InfoPanelState s;
    s.pause_on = 1;
    s.online = 1;
    s.lobby_view = -4;
    s.table_kind = 1;
    s.trick_number = 5;
    s.trick_position = 5;
    s.contract_tricks = 10;
    s.deal_phase = 3;
    s.declarer = 1;
    s.claim_state = s.undo_state = s.redeal_state = -1;
    return s;
}

InfoPanelTexts texts()
{
    InfoPanelTexts t;
    t.caption = "Trick 5 won by South";
    t.notice = "Hand ended: 9 tricks";
    t.claim = "South claims 4 tricks";
    return t;
}

std::string what(const InfoPanelLine &l)
{
    switch (l.source) {
    case PANEL_TEXT_KEY: return l.key_arg >= 0 ? std::string(l.key) + "/" + std::to_string(l.key_arg) : l.key;
    case PANEL_TEXT_CAPTION: return "caption";
    case PANEL_TEXT_NOTICE: return "notice";
    case PANEL_TEXT_CLAIM: return "claim";
    case PANEL_TEXT_END: return "end";
    case PANEL_TEXT_RUBBER: return "rubber";
    case PANEL_TEXT_RATING_TITLE: return "title";
    case PANEL_TEXT_RATING_FIELD2: return "field2";
    case PANEL_TEXT_RATING_FIELD3: return "field3";
    default: return "none";
    }
}

std::string lines_of(const InfoPanelState &s, const InfoPanelTexts &t)
{
    const int n = paint_info_panel_lines(s, t);
    std::string out;
    for (int i = 1; i <= n; i++)
        out += (i > 1 ? "," : "") + what(paint_info_panel_line(s, t, n, i));
    return out;
}

// Catches: a panel shown without the pause, or not shown for a hand's end,
// a complete trick, a refused claim or an open undo or redeal question; a
// claim proposal alone (state 1) taken for a reason to show it.
TEST(InfoPanel, ShownDuringThePauseForItsReasons)
{
    struct Case {
        const char *name;
        int pause, position, hand_end, claim, undo, redeal;
        bool shown;
    } cases[] = {
        {"complete trick", 1, 5, 0, -1, -1, -1, true},
        {"no pause", 0, 5, -1, 4, 1, 1, false},
        {"pause being ended", -3, 5, -1, -1, -1, -1, false},
        {"running trick, nothing open", 1, 2, 0, -1, -1, -1, false},
        {"hand ended", 1, 1, -1, -1, -1, -1, true},
        {"problem over", 1, 1, -2, -1, -1, -1, true},
        {"claim proposed only", 1, 2, 0, 1, -1, -1, false},
        {"claim refused", 1, 2, 0, 3, -1, -1, true},
        {"undo asked", 1, 2, 0, -1, 1, -1, true},
        {"redeal asked", 1, 2, 0, -1, -1, 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        InfoPanelState s = at_table();
        s.pause_on = c.pause;
        s.trick_position = c.position;
        s.hand_end_state = c.hand_end;
        s.claim_state = c.claim;
        s.undo_state = c.undo;
        s.redeal_state = c.redeal;
        EXPECT_EQ(c.shown, paint_info_panel_shown(s));
    }
}

// Catches: the claim text on the wrong line of a proposal (line 3 after a
// complete trick, line 2 while the trick runs); the caption missing over
// the notice; an accepted claim without a notice not saying "AF056" and
// "AF057", or one with a notice not naming the tricks ("AF088" for one,
// "AF040" with the count); refused questions; the rubber line not in place
// of the line before the last; the end text counted for a problem played
// against the program.
TEST(InfoPanel, LinesAndTheirTexts)
{
    struct Case {
        const char *name;
        InfoPanelState s;
        InfoPanelTexts t;
        const char *lines;
    };
    auto with = [](auto change) {
        InfoPanelState s = at_table();
        InfoPanelTexts t = texts();
        change(s, t);
        return std::make_pair(s, t);
    };
    std::pair<InfoPanelState, InfoPanelTexts> p[] = {
        with([](InfoPanelState &s, InfoPanelTexts &) { s.hand_end_state = -1; s.claim_state = 1; }),
        with([](InfoPanelState &s, InfoPanelTexts &) {
            s.hand_end_state = -1; s.claim_state = 2; s.trick_position = 2; }),
        with([](InfoPanelState &s, InfoPanelTexts &t) {
            s.hand_end_state = -1; t.end = "4S= NS 420"; }),
        with([](InfoPanelState &s, InfoPanelTexts &t) {
            s.hand_end_state = -1; t.end = "4S= NS 420"; s.document_mode = 1; }),
        with([](InfoPanelState &s, InfoPanelTexts &) { s.claim_state = 4; s.redeal_state = 0; }),
        with([](InfoPanelState &s, InfoPanelTexts &t) { s.claim_state = 4; s.redeal_state = 0; t.notice = ""; }),
        with([](InfoPanelState &s, InfoPanelTexts &t) {
            s.claim_state = 4; s.redeal_state = 0; t.notice = ""; t.claim = ""; }),
        with([](InfoPanelState &s, InfoPanelTexts &) {
            s.claim_state = 4; s.redeal_state = 0; s.accepted_tricks = 1; }),
        with([](InfoPanelState &s, InfoPanelTexts &) {
            s.claim_state = 4; s.redeal_state = 0; s.accepted_tricks = 4; }),
        with([](InfoPanelState &s, InfoPanelTexts &) { s.claim_state = 3; }),
        with([](InfoPanelState &s, InfoPanelTexts &) { s.undo_state = 3; }),
        with([](InfoPanelState &s, InfoPanelTexts &) { s.undo_state = 1; }),
        with([](InfoPanelState &s, InfoPanelTexts &) { s.redeal_state = 3; }),
        with([](InfoPanelState &s, InfoPanelTexts &) { s.redeal_state = 2; }),
        with([](InfoPanelState &s, InfoPanelTexts &t) { s.hand_end_state = -1; t.rubber = "You won the rubber"; }),
        with([](InfoPanelState &s, InfoPanelTexts &t) {
            s.hand_end_state = -2; s.trick_position = 1; s.ui_language = 3; t.end = "x"; }),
        with([](InfoPanelState &s, InfoPanelTexts &) { s.trick_position = 3; s.hand_end_state = 0; }),
    };
    const Case cases[] = {
        {"proposal after a complete trick", p[0].first, p[0].second, "caption,notice,claim"},
        {"proposal during a running trick", p[1].first, p[1].second, "notice,claim"},
        {"hand end with the end text", p[2].first, p[2].second, "caption,notice,end"},
        {"problem against the program: no end text", p[3].first, p[3].second, "caption,notice"},
        {"claim accepted with a notice", p[4].first, p[4].second, "notice,AF040/0,claim"},
        {"claim accepted, no notice", p[5].first, p[5].second, "AF056,AF057,claim"},
        {"claim accepted, no texts", p[6].first, p[6].second, "AF056,AF057"},
        {"one trick accepted", p[7].first, p[7].second, "notice,AF088,claim"},
        {"four tricks accepted", p[8].first, p[8].second, "notice,AF040/4,claim"},
        {"claim refused", p[9].first, p[9].second, "AF011"},
        {"undo refused", p[10].first, p[10].second, "AF009"},
        {"undo asked", p[11].first, p[11].second, "notice"},
        {"redeal refused", p[12].first, p[12].second, "AF010"},
        {"redeal asked", p[13].first, p[13].second, "notice"},
        {"rubber line before the last", p[14].first, p[14].second, "caption,rubber,end"},
        {"problem against the program over", p[15].first, p[15].second, "title,caption,field2"},
        {"running trick, nothing to say", p[16].first, p[16].second, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.lines, lines_of(c.s, c.t));
    }
}

// Catches: the rated line missing for a passed-out deal, a claimed or a
// finished board at an online table; shown at a team-match table (kinds 7
// and 8), in a tournament, in a money room, at a teaching table without its
// scoring, at a practice table, with a redeal open, for a broadcast operator
// or offline; the wrong text for a broadcast table's prepared deals or a
// scored teaching table.
TEST(InfoPanel, RatedLine)
{
    struct Case {
        const char *name;
        void (*change)(InfoPanelState &);
        const char *last; // the last line, "" when no rated line
    } cases[] = {
        {"passed out", [](InfoPanelState &s) { s.contract_tricks = 0; s.trick_position = 1; }, "AF053"},
        {"all tricks played", [](InfoPanelState &s) { s.trick_number = 14; s.trick_position = 1; }, "AF053"},
        {"claim accepted", [](InfoPanelState &s) { s.claim_state = 4; }, "AF053"},
        {"mid-play", [](InfoPanelState &) {}, ""},
        {"team match 7", [](InfoPanelState &s) { s.table_kind = 7; s.trick_number = 14; }, ""},
        {"team match 8", [](InfoPanelState &s) { s.table_kind = 8; s.trick_number = 14; }, ""},
        {"tournament", [](InfoPanelState &s) { s.in_tourney = 1; s.trick_number = 14; }, ""},
        {"money room", [](InfoPanelState &s) { s.money_room = 1; s.trick_number = 14; }, ""},
        {"practice table", [](InfoPanelState &s) { s.table_kind = 100; s.trick_number = 14; }, ""},
        {"redeal open", [](InfoPanelState &s) { s.redeal_state = 0; s.trick_number = 14; }, ""},
        {"broadcast operator", [](InfoPanelState &s) { s.broadcast_operator = 1; s.trick_number = 14; }, ""},
        {"offline", [](InfoPanelState &s) { s.online = 0; s.trick_number = 14; }, ""},
        {"teaching, no scoring", [](InfoPanelState &s) { s.table_kind = 4; s.trick_number = 14; }, ""},
        {"teaching, scoring on",
         [](InfoPanelState &s) { s.table_kind = 4; s.table_scoring_on = 1; s.trick_number = 14; }, "AF055"},
        {"broadcast table, prepared deals",
         [](InfoPanelState &s) { s.table_kind = 5; s.deal_source = 12; s.trick_number = 14; }, "AF054"},
        {"broadcast table, other deals",
         [](InfoPanelState &s) { s.table_kind = 5; s.deal_source = 1000; s.trick_number = 14; }, "AF055"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        InfoPanelState s = at_table();
        s.hand_end_state = -1;
        c.change(s);
        const InfoPanelTexts t = texts();
        const bool rated = c.last[0] != 0;
        EXPECT_EQ(rated, paint_info_panel_rated(s));
        const int n = paint_info_panel_lines(s, t);
        InfoPanelState unrated = s;
        unrated.online = 0;
        EXPECT_EQ(paint_info_panel_lines(unrated, t) + (rated ? 1 : 0), n) << "the rated line counts one";
        const InfoPanelLine last = paint_info_panel_line(s, t, n, n);
        if (rated)
            EXPECT_EQ(c.last, what(last));
        else
            EXPECT_NE(PANEL_TEXT_KEY, last.source);
    }
}

// Catches: a claim's score line given up for the rated line when the rated
// line was not counted (a redeal question not closed at the table): the
// claim and its score would be lost.
TEST(InfoPanel, AcceptedClaimKeepsItsLineWhenTheRatedLineIsNotCounted)
{
    InfoPanelState s = at_table();
    s.claim_state = 4;
    s.redeal_state = 0;
    const InfoPanelTexts t = texts();
    ASSERT_FALSE(paint_info_panel_rated(s));
    EXPECT_EQ("notice,AF040/0,claim", lines_of(s, t));
    s.redeal_state = -1; // counted: a fourth line
    EXPECT_EQ("notice,AF040/0,claim,AF053", lines_of(s, t));
}

// Catches: the score of the board appended to a line other than the notice
// after the last trick; scored with the wrong side's tricks; a rubber table
// given a duplicate score; the claim's score not counting the claimed
// tricks for the declaring side, or not the unclaimed rest when a defender
// claims (one more trick while the trick runs, never below 0).
TEST(InfoPanel, ScoresOfTheBoardAndOfTheClaim)
{
    InfoPanelState s = at_table();
    s.trick_number = 14;
    s.trick_position = 1;
    s.hand_end_state = -1;
    s.declarer = 2;
    s.ns_tricks = 3;
    s.ew_tricks = 10;
    const InfoPanelTexts t = texts();
    const InfoPanelLine notice = paint_info_panel_line(s, t, paint_info_panel_lines(s, t), 1);
    EXPECT_EQ(PANEL_TEXT_NOTICE, notice.source);
    EXPECT_EQ(1, notice.score);
    EXPECT_EQ(10, notice.score_tricks) << "West declared: East-West's tricks";
    s.table_kind = 3;
    EXPECT_EQ(0, paint_info_panel_line(s, t, paint_info_panel_lines(s, t), 1).score);

    struct Case {
        const char *name;
        int declarer, claimer, ns, ew, trick, position, claimed, expected;
    } cases[] = {
        {"declarer claims the rest", 1, 1, 7, 2, 10, 1, 4, 11},
        {"dummy claims", 1, 3, 7, 2, 10, 1, 3, 10},
        {"defender claims two of four left", 2, 1, 3, 6, 10, 1, 2, 8},
        {"defender claims, trick complete", 2, 1, 3, 6, 10, 5, 2, 7},
        {"defender claims more than left", 4, 3, 5, 5, 11, 5, 6, 5},
        {"claim past thirteen", 3, 3, 12, 0, 13, 1, 5, 13},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        InfoPanelState k = at_table();
        k.declarer = c.declarer;
        k.claimer_seat = c.claimer;
        k.ns_tricks = c.ns;
        k.ew_tricks = c.ew;
        k.trick_number = c.trick;
        k.trick_position = c.position;
        k.claim_tricks = c.claimed;
        EXPECT_EQ(c.expected, paint_info_panel_claim_score_tricks(k));
    }
}

// Catches: the perimeter not raised to a multiple of 20 (the squares would
// not meet round the band); raised by 5 where a multiple of 20 needs 10 or
// the other way round; the panel not a third of the width less 20, or not
// centred left of the bottom hand.
TEST(InfoPanel, PerimeterIsMadeAMultipleOfTwenty)
{
    struct Case {
        const char *name;
        int n, width, pitch, raised;
    } cases[] = {
        // pw = 200, height 120: perimeter 640, a multiple of 20: 5 and 5.
        {"multiple of 20", 4, 620, 24, 10},
        // pw = 205, height 120: perimeter 650, an odd multiple of 10.
        {"odd multiple of 10", 4, 635, 24, 5},
        // pw = 200, height 66: perimeter 532: 4 to 540, an even multiple.
        {"532", 2, 620, 22, 4},
        // pw = 200, height 44: perimeter 488: 1 to 490, then 5 more.
        {"488", 1, 620, 22, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const InfoPanelBox b = paint_info_panel_box(c.n, c.width, 400, 300, c.pitch);
        EXPECT_EQ(400, b.bottom);
        EXPECT_EQ((c.width - 20) / 3, b.right - b.left);
        EXPECT_EQ((300 - (c.width - 20) / 3) / 2, b.left);
        EXPECT_EQ(400 - (c.n + 1) * c.pitch - c.raised, b.top);
    }
    for (int width = 500; width < 1300; width += 7)
        for (int n = 0; n <= 6; n++) {
            const InfoPanelBox b = paint_info_panel_box(n, width, 518, 350, n % 2 ? 22 : 24);
            const int p = 2 * (b.bottom - b.top) + 2 * (b.right - b.left);
            ASSERT_EQ(0, p % 20) << width << " " << n;
        }
}

// Catches: squares not on every second 10-pixel cell of the band (the two
// phases must take turns, each cell of the perimeter once); a walk that
// does not turn the corners; the widening pixel on the wrong edge.
TEST(InfoPanel, SquaresTakeEverySecondCellOfTheBand)
{
    // 60 by 40: 16 cells round the band, clockwise from the top left.
    const InfoPanelBox box = {100, 200, 160, 240};
    const int cells[16][2] = {{0, 0},   {10, 0},  {20, 0},  {30, 0},  {40, 0},  {50, 0},  {50, 10}, {50, 20},
                              {50, 30}, {40, 30}, {30, 30}, {20, 30}, {10, 30}, {0, 30},  {0, 20},  {0, 10}};
    for (int phase : {1, -1}) {
        SCOPED_TRACE(phase);
        InfoPanelRect r[PAINT_PANEL_MAX_SQUARES];
        const int count = paint_info_panel_squares(box, phase, r, PAINT_PANEL_MAX_SQUARES);
        ASSERT_EQ(8, count);
        for (int k = 0; k < 8; k++) {
            const int *cell = cells[2 * k + (phase == 1 ? 1 : 0)];
            // Unwiden: only one edge may differ from the 10 by 10 square.
            const int x = box.left + cell[0], y = box.top + cell[1];
            const int off = (r[k].left != x) + (r[k].top != y) + (r[k].right != x + 10) + (r[k].bottom != y + 10);
            EXPECT_EQ(1, off) << "square " << k << " at " << r[k].left << "," << r[k].top;
            EXPECT_LE(r[k].left, x);
            EXPECT_LE(r[k].top, y);
            EXPECT_GE(r[k].right, x + 10);
            EXPECT_GE(r[k].bottom, y + 10);
        }
    }
    InfoPanelRect r[4];
    ASSERT_EQ(4, paint_info_panel_squares(box, 1, r, 4)) << "the caller's table bounds the walk";
    EXPECT_EQ(211, r[0].bottom) << "top edge: widened at the bottom";
    EXPECT_EQ(149, r[3].left) << "right edge: widened at the left";
}

// Catches: a title in the wrong code page (the bytes are the system's own:
// Greek 1253, Shift-JIS, GB2312); a language number outside the table read
// past its end.
TEST(InfoPanel, RatingTitleByLanguage)
{
    EXPECT_STREQ("Your Rating:", paint_info_panel_rating_title(3));
    EXPECT_STREQ("Din spilf\xF8ring:", paint_info_panel_rating_title(1));
    EXPECT_STREQ("\xD4\xEF \xE5\xF0\xDF\xF0\xE5\xE4\xFC \xF3\xE1\xF2:", paint_info_panel_rating_title(10));
    EXPECT_STREQ("\x95\x5D\x89\xBF", paint_info_panel_rating_title(12));
    EXPECT_STREQ("\xC4\xE3\xB5\xC4\xBC\xB6\xB1\xF0", paint_info_panel_rating_title(13));
    for (int language : {0, -1, 14, 99})
        EXPECT_STREQ("", paint_info_panel_rating_title(language)) << language;
}

// Catches: a plus sign on 0 or a negative score; a score cut at the end of
// the line (a wrong number shown); a score written though it did not fit.
TEST(InfoPanel, ScoreAppendedWholeOrNotAtAll)
{
    char line[PAINT_PANEL_TEXT_SIZE] = "All tricks played: 10 tricks";
    paint_info_panel_append_score(line, sizeof line, 420, true);
    EXPECT_STREQ("All tricks played: 10 tricks  +420", line);
    char down[PAINT_PANEL_TEXT_SIZE] = "x";
    paint_info_panel_append_score(down, sizeof down, -100, true);
    EXPECT_STREQ("x  -100", down);
    char zero[PAINT_PANEL_TEXT_SIZE] = "x";
    paint_info_panel_append_score(zero, sizeof zero, 0, true);
    EXPECT_STREQ("x  0", zero);
    char wide[PAINT_PANEL_TEXT_SIZE] = "x";
    paint_info_panel_append_score(wide, sizeof wide, 420, false);
    EXPECT_STREQ("x", wide);
    char full[12] = "123456789";
    paint_info_panel_append_score(full, sizeof full, 1100, true);
    EXPECT_STREQ("123456789", full);
}

} // namespace
