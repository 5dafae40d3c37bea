// The interpreter: steps and step ends, continuing, stepping back without
// pauses, last-page-only tags, recording mode, and the source rule that
// keeps network text from acting outside the deal.
#include <algorithm>

#include "movie_fixture.h"

namespace {

TEST_F(MovieTest, RecordWithoutStepEndRunsWholeInOneStep)
{
    open(std::string(k_suits_deal) + "nt|hello|at| world|");
    EXPECT_EQ(g_lin_step_count, 1);
    EXPECT_EQ(g_lin_resume_pos, 0);
    EXPECT_EQ(commentary(), "hello world");
    EXPECT_EQ(held(1), 13);
}

static const char k_steps[] =
    "nt|one|pg||\r\nat| two|aq|Next|nt|three|lb|*BWhat do you bid?^1NT|nt|four|pa|3|nt|five|";

TEST_F(MovieTest, StepEndsPauseAndContinueResumes)
{
    open(k_steps);
    EXPECT_EQ(commentary(), "one");
    EXPECT_EQ(g_lin_step_count, 1);
    EXPECT_EQ(g_lin_outcome, LIN_PG);

    movie_continue();
    EXPECT_EQ(commentary(), "one two");
    EXPECT_EQ(g_lin_outcome, LIN_AQ);
    EXPECT_EQ(g_lin_continue_hotkey, 'N');
    EXPECT_EQ(rec.events.back(), "button:Next:N");

    movie_continue();
    EXPECT_EQ(commentary(), "three");
    EXPECT_EQ(rec.events.end()[-2], "question:*BWhat do you bid?^1NT");
    EXPECT_EQ(rec.events.back(), "button-off");   // the aq button goes

    movie_continue();
    EXPECT_EQ(commentary(), "four");
    EXPECT_EQ(rec.events.back(), "timer:3000");
    EXPECT_EQ(g_lin_pause_ms, 3000);
    EXPECT_EQ(g_lin_step_count, 4);

    movie_continue();
    EXPECT_EQ(commentary(), "five");
    EXPECT_EQ(g_lin_step_count, 5);
    EXPECT_EQ(g_lin_resume_pos, 0);
    EXPECT_EQ(g_lin_page_steps[1], 5);
}

TEST_F(MovieTest, SteppingBackReplaysToTheTargetWithoutPauses)
{
    open(std::string(k_suits_deal) + "mb|1S|" + k_steps + "mb|P|");
    for (int i = 0; i < 4; i++)
        movie_continue();
    ASSERT_EQ(g_lin_step_count, 5);
    ASSERT_EQ(commentary(), "five");
    rec.events.clear();

    step_back();                              // to step 4: the pa pause
    EXPECT_EQ(g_lin_step_count, 4);
    EXPECT_EQ(commentary(), "four");
    EXPECT_EQ(g_lin_target_step, -1);
    // Nothing of the steps passed on the way: no button, no question; only
    // the pause the replay stops at.
    EXPECT_EQ(rec.count_prefix("button:"), 0);
    EXPECT_EQ(rec.count_prefix("question:"), 0);
    EXPECT_EQ(rec.count_prefix("timer:"), 1);
    // The deal was replayed from the start: one call, not two.
    EXPECT_EQ(g_tbl_calls_done, 1);

    rec.events.clear();
    step_back();                              // to step 3: the question
    EXPECT_EQ(commentary(), "three");
    EXPECT_EQ(rec.count_prefix("timer:"), 0);
    EXPECT_EQ(rec.count_prefix("question:"), 1);
}

TEST_F(MovieTest, LastPageOnlyTagsDoNotActWhileEarlierPagesReplay)
{
    std::string text = std::string(k_suits_deal) + "sd|W|pv|rules.pdf|se|intro.avi|";
    size_t page2 = text.size();
    text += "nt|page two|";
    lin_load_movie(text.data(), text.size(), LIN_SOURCE_LOCAL);
    g_lin_page_pos[2] = (int)page2;
    lin_reset_movie();

    lin_run_movie(-2, LIN_SOURCE_LOCAL);      // page 1 replayed, page 2 shown
    EXPECT_EQ(commentary(), "page two");
    EXPECT_EQ(g_lin_shown_dealer, 1);
    EXPECT_EQ(rec.count_prefix("open:"), 0);

    lin_run_movie(-1, LIN_SOURCE_LOCAL);      // page 1 is now the last page
    EXPECT_EQ(g_lin_shown_dealer, 2);
    EXPECT_EQ(rec.count_prefix("open:"), 2);
}

TEST_F(MovieTest, ShiftJisBarCountsOnlyInTheJapaneseInterface)
{
    const std::string text = "nt|\x83|x|at|!|";
    g_cfg_ui_language = 12;
    open(text);
    EXPECT_EQ(commentary(), "\x83|x!");
    g_cfg_ui_language = 13;                   // Chinese: no exception
    open(text);
    EXPECT_EQ(commentary(), "\x83");           // "x|" is an unknown tag: page ends
}

TEST_F(MovieTest, NextAtEndPostsTheForwardCommand)
{
    open("nt|a|ne||");
    EXPECT_EQ(rec.events.back(), "command:1064");
    EXPECT_EQ(g_tbl_replay_mode, 2);
    g_tbl_replay_mode = 0;
}

TEST_F(MovieTest, RecordingModeFillsTheBoardStoreWithoutPausing)
{
    g_rules_board_remap_on = 1;
    g_lin_recording = 1;
    MatchBoardStore &open_room = g_deal_match_store[0][1];
    memset(&open_room, 0, sizeof open_room);
    std::string text = std::string("qx|o2|") + k_mixed_deal +
                       "pg||mb|1NPPP|pa|4|pc|SJ|pg||pc|S2|mc|10|pg||";
    open(text);
    g_lin_recording = 0;
    g_rules_board_remap_on = 0;
    EXPECT_EQ(g_lin_resume_pos, 0);           // ran to the end
    EXPECT_EQ(g_deal_board, 2);
    EXPECT_EQ(open_room.dealt[1][14 - 2], 1); // spade ace with South
    EXPECT_EQ(open_room.dealt[4][2 - 2], 4);  // club two with East
    EXPECT_EQ(open_room.call_count, 4);
    EXPECT_EQ(open_room.calls[0], 10);        // 1NT
    EXPECT_EQ(open_room.calls[3], 1);
    EXPECT_EQ(open_room.card_count, 2);
    EXPECT_EQ(open_room.cards[1], 1 * 20 + 11);
    EXPECT_EQ(open_room.claim, 10);
    EXPECT_EQ(open_room.play_pause[1][1], 4); // pa before the lead
    EXPECT_EQ(rec.count_prefix("timer:"), 0);
}

struct SourceCase {
    const char *name;
    const char *text;
    const char *local_event;                  // what a local record opens
};

void PrintTo(const SourceCase &c, std::ostream *os)
{
    *os << c.text;
}

class MovieSource : public MovieTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(MovieSource, NetworkTextNeverActsOutsideTheDeal)
{
    const SourceCase &c = GetParam();
    open(std::string(k_suits_deal) + c.text + "nt|after|", LIN_SOURCE_NETWORK);
    EXPECT_EQ(rec.count_prefix("open:") + rec.count_prefix("link:") + rec.count_prefix("quit")
                  + rec.count_prefix("language:"),
              0);
    EXPECT_EQ(held(1), 13);                   // the deal itself still runs

    rec.events.clear();
    open(std::string(k_suits_deal) + c.text + "nt|after|", LIN_SOURCE_LOCAL);
    bool found = false;
    for (const auto &e : rec.events)
        found = found || e == c.local_event;
    EXPECT_TRUE(found) << c.local_event;
}

INSTANTIATE_TEST_SUITE_P(Tags, MovieSource, ::testing::Values(
    SourceCase{"pv", "pv|rules.pdf|", "open:4:0:rules.pdf"},
    SourceCase{"se", "se|intro.avi|", "open:3:0:intro.avi"},
    SourceCase{"db", "db|diagram.bmp|", "open:5:0:diagram.bmp"},
    SourceCase{"lb_item", "lb|lesson2.lin|", "open:6:0:lesson2.lin"},
    SourceCase{"lf", "lf|next.lin|", "link:next.lin"},
    SourceCase{"lm", "lm|more.lin|", "link:more.lin"},
    SourceCase{"ep", "ep||", "quit"}),
    [](const ::testing::TestParamInfo<SourceCase> &param_info) { return std::string(param_info.param.name); });

TEST_F(MovieTest, LocalNamesThatLeaveTheirFolderAreRefused)
{
    const char *texts[] = {
        "lf|..\\secret.lin|", "lm|..\\x.lin|", "pv|..\\..\\windows\\calc.exe|", "se|c:\\video.avi|",
        "db|\\\\host\\share\\x.bmp|", "bm|..\\pic.bmp|", "bs|1..\\pic.bmp|", "lb|sub/dir.lin|",
        "pv|CON|", "lf|a.lin\x01|",
    };
    for (const char *t : texts) {
        SCOPED_TRACE(t);
        rec.events.clear();
        open(std::string(k_suits_deal) + t + "nt|x|", LIN_SOURCE_LOCAL);
        // A refused picture name only takes the shown picture away.
        const int no_picture = (int)std::count(rec.events.begin(), rec.events.end(), std::string("open:1:0:"));
        EXPECT_EQ(rec.count_prefix("open:") - no_picture + rec.count_prefix("link:"), 0);
    }
    // A plain picture name passes, also from the network (it stays in the
    // data folders).
    open("bm|deal.bmp|", LIN_SOURCE_NETWORK);
    EXPECT_EQ(rec.events.back(), "open:1:0:deal.bmp");
}

// Fault: a record from the network named any file of the folder (a saved
// login, a profile) in "bs", and the program read it as a picture. From the
// network only a bitmap's name is taken; a local movie keeps its choice.
TEST_F(MovieTest, NetworkTextPutsOnlyBitmapsInThePictureSlots)
{
    const struct {
        const char *text;
        int source;
        bool opens;
    } cases[] = {
        {"bs|1vrxver.ini|", LIN_SOURCE_NETWORK, false},
        {"bs|2profile|", LIN_SOURCE_NETWORK, false},
        {"bs|3bmp|", LIN_SOURCE_NETWORK, false},
        {"bs|1pic.bmp|", LIN_SOURCE_NETWORK, true},
        {"bs|2PIC.BMP|", LIN_SOURCE_NETWORK, true},
        {"bs|1notes.txt|", LIN_SOURCE_LOCAL, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        rec.events.clear();
        open(std::string(c.text) + "nt|x|", c.source);
        const std::string name = std::string(c.text).substr(4, strlen(c.text) - 5);
        const std::string opened = "open:" + std::to_string(LIN_OPEN_SLOT_PICTURE) + ":" + c.text[3] + ":" + name;
        EXPECT_EQ(c.opens ? 1 : 0, (int)std::count(rec.events.begin(), rec.events.end(), opened));
    }
}

// The main picture after each run: a "bm" opens its picture; stepping back
// over it shows it again (the replay empties the name and the same "bm"
// names it anew); a later "bm" without a name takes it away; stepping back
// to before the "bm" takes it away too.
// Catches: the picture lost after a step back; a picture staying when the
// movie names none or is stepped back to before it.
TEST_F(MovieTest, MainPictureFollowsTheStepsOverItsTag)
{
    open("nt|a|pg||bm|deal.bmp|nt|b|pg||nt|c|pg||bm||nt|d|pg||");
    EXPECT_EQ(rec.count_prefix("open:"), 0);
    movie_continue();
    EXPECT_EQ(rec.events.back(), "open:1:0:deal.bmp");
    movie_continue();
    rec.events.clear();
    step_back();                              // to the step with the picture
    EXPECT_EQ(commentary(), "b");
    ASSERT_FALSE(rec.events.empty());
    EXPECT_EQ(rec.count_prefix("open:1:0:deal.bmp"), 1) << "the picture is not shown again";
    movie_continue();
    movie_continue();
    EXPECT_EQ(commentary(), "d");
    EXPECT_EQ(rec.events.back(), "open:1:0:") << "the withdrawn picture stays";
    step_back();
    step_back();
    rec.events.clear();
    step_back();                              // before the picture
    EXPECT_EQ(commentary(), "a");
    EXPECT_EQ(rec.count_prefix("open:1:0:"), 1);
    EXPECT_EQ(rec.count_prefix("open:1:0:deal.bmp"), 0);
}

TEST_F(MovieTest, LinkedFileOpensAfterTheRunAndStopsASeek)
{
    open("nt|a|lf|next.lin|nt|b|");
    EXPECT_EQ(commentary(), "a");
    EXPECT_EQ(rec.events.back(), "link:next.lin");

    rec.events.clear();
    lin_load_movie("nt|a|lf|next.lin|nt|b|", 22, LIN_SOURCE_LOCAL);
    lin_reset_movie();
    g_lin_seek_state = 1;
    lin_run_movie(-1, LIN_SOURCE_LOCAL);
    EXPECT_EQ(g_lin_seek_state, 2);
    EXPECT_EQ(rec.count_prefix("link:"), 0);
    g_lin_seek_state = 0;
}

// Fault: a page cut short by lm, or by lf while seeking forward, counted as
// a step passed, as if the page had been read to its end: the navigation
// then offers one step more than the page has.
TEST_F(MovieTest, LinksThatCutThePageShortPassNoStep)
{
    open("nt|a|pg||nt|b|lm|more.lin|nt|c|");
    ASSERT_EQ(g_lin_step_count, 1);
    movie_continue();
    EXPECT_EQ(rec.events.back(), "link:more.lin");
    EXPECT_EQ(g_lin_step_count, 1);
    EXPECT_EQ(g_lin_page_steps[1], 1);

    const char seek[] = "nt|a|lf|next.lin|nt|b|";
    lin_load_movie(seek, sizeof seek - 1, LIN_SOURCE_LOCAL);
    lin_reset_movie();
    g_lin_seek_state = 1;
    lin_run_movie(-1, LIN_SOURCE_LOCAL);
    EXPECT_EQ(g_lin_seek_state, 2);
    EXPECT_EQ(g_lin_step_count, 0);
    EXPECT_EQ(g_lin_page_steps[1], 0);
    g_lin_seek_state = 0;

    // A page read to its end still passes its last step.
    open("nt|a|pg||nt|b|");
    movie_continue();
    EXPECT_EQ(g_lin_step_count, 2);
}

TEST_F(MovieTest, DiagramColourIsAPresetAndFollowsAProblemsDealIndex)
{
    for (int i = 0; i < 20; i++) {
        lin_reset_movie();
        EXPECT_GE(g_lin_diagram_colour, 0);
        EXPECT_LE(g_lin_diagram_colour, 9);
    }
    g_lobby_problem_active = 1;
    g_lin_deal_index = 13;
    lin_reset_movie();
    EXPECT_EQ(g_lin_diagram_colour, 3);
    g_lobby_problem_active = 0;
}

TEST_F(MovieTest, LinkedFileNameIsCutTo29Characters)
{
    open(std::string("lf|") + std::string(40, 'a') + "|");
    EXPECT_EQ(rec.events.back(), "link:" + std::string(29, 'a'));
}

} // namespace
