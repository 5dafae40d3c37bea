// The card slide's window-free rules (when a slide is refused, the step per
// frame and the clamp at the target, the row of won tricks, the copy limit)
// and the trick caption (which text, which seat name, the composed line).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "table/tbl_card_anim_rules.h"
#include "table/tbl_trick_caption.h"
#include "trainer/prob_play.h"

namespace {

struct Frame {
    int x, y;
};

std::vector<Frame> run_slide(int sx, int sy, int tx, int ty, double s)
{
    std::vector<Frame> frames;
    TblSlideMotion m = tbl_slide_begin(sx, sy, tx, ty, s);
    int x = 0, y = 0, last = 0;
    while (!last) {
        last = tbl_slide_advance(m, &x, &y);
        frames.push_back({x, y});
    }
    return frames;
}

// Catches: a slide with equal start and target that divides by the zero
// distance, never ends or draws more than its one frame at the target.
TEST(CardAnimRules, EqualStartAndTargetDrawsOneFrameAtTheTarget)
{
    const std::vector<Frame> f = run_slide(120, 200, 120, 200, 3.0);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].x, 120);
    EXPECT_EQ(f[0].y, 200);
}

// Catches: a vertical or horizontal slide that drifts off its line, moves
// other than s pixels a frame, runs the wrong way or overshoots the target.
TEST(CardAnimRules, StraightSlidesMoveStepPixelsAlongOneAxis)
{
    struct Case {
        const char *what;
        int sx, sy, tx, ty;
        double s;
        int dx, dy;         // expected move per frame
        size_t frames;      // ceil(distance / s)
    } cases[] = {
        {"down", 100, 50, 100, 80, 3.0, 0, 3, 10},
        {"up", 100, 80, 100, 50, 3.0, 0, -3, 10},
        {"right", 10, 40, 50, 40, 4.0, 4, 0, 10},
        {"left", 50, 40, 10, 40, 4.0, -4, 0, 10},
        {"down, not a multiple", 0, 0, 0, 10, 3.0, 0, 3, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Frame> f = run_slide(c.sx, c.sy, c.tx, c.ty, c.s);
        ASSERT_EQ(f.size(), c.frames);
        for (size_t i = 0; i + 1 < f.size(); i++) {
            EXPECT_EQ(f[i].x, c.sx + (int)(i + 1) * c.dx);
            EXPECT_EQ(f[i].y, c.sy + (int)(i + 1) * c.dy);
        }
        EXPECT_EQ(f.back().x, c.tx);
        EXPECT_EQ(f.back().y, c.ty);
    }
}

// Catches: a diagonal step that is not s pixels long, leaves the line
// from start to target, or goes the wrong way on an axis.
TEST(CardAnimRules, DiagonalStepFollowsTheLine)
{
    // A 3-4-5 line scaled by 10: each 5-pixel step is (-3, 4).
    TblSlideMotion m = tbl_slide_begin(300, 100, 270, 140, 5.0);
    EXPECT_DOUBLE_EQ(m.step_x, -3.0);
    EXPECT_DOUBLE_EQ(m.step_y, 4.0);
    const std::vector<Frame> f = run_slide(300, 100, 270, 140, 5.0);
    ASSERT_EQ(f.size(), 10u);
    EXPECT_EQ(f[4].x, 285);
    EXPECT_EQ(f[4].y, 120);
}

// Catches: a frame loop without a bound: a slide across any distance stops
// at TBL_SLIDE_MAX_FRAMES with the card put at its target.
TEST(CardAnimRules, FrameLoopIsBounded)
{
    const std::vector<Frame> f = run_slide(0, 0, 0, 100000, 3.0);
    ASSERT_EQ(f.size(), (size_t)TBL_SLIDE_MAX_FRAMES);
    EXPECT_EQ(f.back().y, 100000);
    EXPECT_EQ(tbl_slide_frame_count(0, 0, 0, 30, 3.0), 10);
}

// Catches: a wrong step length per kind (3 for cards, 4 for tricks) or a
// sweep of the wrong back (side winner: sideways back).
TEST(CardAnimRules, KindsAndStepLengths)
{
    EXPECT_DOUBLE_EQ(tbl_slide_step_length(TBL_SLIDE_PLAYED), 3.0);
    EXPECT_DOUBLE_EQ(tbl_slide_step_length(TBL_SLIDE_TAKE_BACK), 3.0);
    for (int k : {3, 4, 6, 8})
        EXPECT_DOUBLE_EQ(tbl_slide_step_length(k), 4.0) << k;
    EXPECT_EQ(tbl_gather_slide_kind(1, 0), 3);
    EXPECT_EQ(tbl_gather_slide_kind(1, 1), 4);
    EXPECT_EQ(tbl_gather_slide_kind(2, 0), 6);
    EXPECT_EQ(tbl_gather_slide_kind(2, 1), 8);
    EXPECT_TRUE(tbl_slide_is_sideways(4));
    EXPECT_TRUE(tbl_slide_is_sideways(8));
    EXPECT_FALSE(tbl_slide_is_sideways(3));
    EXPECT_FALSE(tbl_slide_is_sideways(6));
}

// Catches: a slide made while slides, picture cards or painting are off,
// during a rewind, fast replay or a movie's first run; a second card slide
// while one runs; a card slide without a card in flight; and the online
// watching case clearing the flags it must leave.
TEST(CardAnimRules, RefusalTable)
{
    struct Case {
        const char *what;
        void (*set)(TblSlideFacts &);
        TblSlideVerdict want;
    } cases[] = {
        {"all clear", [](TblSlideFacts &) {}, TBL_SLIDE_RUN},
        {"problem layout", [](TblSlideFacts &f) { f.problem_layout = 1; }, TBL_SLIDE_REFUSED},
        {"slides off (-1)", [](TblSlideFacts &f) { f.animate_cards = -1; }, TBL_SLIDE_REFUSED},
        {"slides off (0)", [](TblSlideFacts &f) { f.animate_cards = 0; }, TBL_SLIDE_REFUSED},
        {"rewinding", [](TblSlideFacts &f) { f.rewinding = 1; }, TBL_SLIDE_REFUSED},
        {"updates suppressed", [](TblSlideFacts &f) { f.update_suppressed = 1; }, TBL_SLIDE_REFUSED},
        {"fast replay", [](TblSlideFacts &f) { f.replay_mode = 2; }, TBL_SLIDE_REFUSED},
        {"stepping back replay", [](TblSlideFacts &f) { f.replay_mode = 1; }, TBL_SLIDE_RUN},
        {"text cards", [](TblSlideFacts &f) { f.pictures = -1; }, TBL_SLIDE_REFUSED},
        {"movie preloading", [](TblSlideFacts &f) { f.preloading = 1; }, TBL_SLIDE_REFUSED},
        {"no card in flight", [](TblSlideFacts &f) { f.anim_suit = 0; }, TBL_SLIDE_REFUSED},
        {"no rank in flight", [](TblSlideFacts &f) { f.anim_rank = 0; }, TBL_SLIDE_REFUSED},
        {"second card slide", [](TblSlideFacts &f) { f.busy = 1; }, TBL_SLIDE_REFUSED},
        {"trick sweep needs no card",
         [](TblSlideFacts &f) { f.kind = 3; f.anim_suit = f.anim_rank = 0; }, TBL_SLIDE_RUN},
        {"watching another table online",
         [](TblSlideFacts &f) { f.online = 1; f.lobby_view = 4; f.table_not_own = 1; },
         TBL_SLIDE_REFUSED_KEEP},
        {"own table online",
         [](TblSlideFacts &f) { f.online = 1; f.lobby_view = 4; f.table_not_own = 0; }, TBL_SLIDE_RUN},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TblSlideFacts f;
        f.kind = TBL_SLIDE_PLAYED;
        f.anim_suit = 1;
        f.anim_rank = 14;
        c.set(f);
        EXPECT_EQ(tbl_slide_refusal(f), c.want);
    }
}

// Catches: the first trick's slot off the row's left edge, or a wrong
// spacing: the thirteenth trick lies 12 x 12 = 144 (narrow) or 12 x 18 =
// 216 (wide) pixels right of the first; a trick number past 13 outside it.
TEST(CardAnimRules, TrickRowSlots)
{
    EXPECT_EQ(tbl_trick_row_x(551, 1, 0), 551);
    EXPECT_EQ(tbl_trick_row_x(551, 13, 0), 551 + 144);
    EXPECT_EQ(tbl_trick_row_x(551, 13, 1), 551 + 216);
    EXPECT_EQ(tbl_trick_row_x(551, 2, 1), 551 + 18);
    EXPECT_EQ(tbl_trick_row_x(551, 14, 0), 551 + 144);
    EXPECT_EQ(tbl_trick_row_x(551, 0, 0), 551);
}

// Catches: a copy limit from the wrong layout: the client height in the big
// deal layout, the board's bottom otherwise, the board height in the wide
// offline layout, and the lift for a sweep when the row of won tricks lies
// above the text (normal cards 96 - 76 = 20, big cards 120 - 91 - 2 = 27).
TEST(CardAnimRules, CopyLimit)
{
    TblSlideLimitFacts f;
    f.client_height = 600;
    f.toolbar_height = 30;
    f.board_height = 500;
    f.board_bottom = 406;
    f.big_deal = 1;
    EXPECT_EQ(tbl_slide_bottom_limit(f), 569);
    f.maximized = 1;
    EXPECT_EQ(tbl_slide_bottom_limit(f), 500);
    f.maximized = 0;
    f.text_pane_on = 1;
    EXPECT_EQ(tbl_slide_bottom_limit(f), 405);
    f.wide = 1;
    EXPECT_EQ(tbl_slide_bottom_limit(f), 500);
    f.online = 1;
    EXPECT_EQ(tbl_slide_bottom_limit(f), 405);
    f.trick_kind = 1;
    EXPECT_EQ(tbl_slide_bottom_limit(f), 405);  // no deal list, no problem, no contract
    f.contract_tricks = 9;
    EXPECT_EQ(tbl_slide_bottom_limit(f), 385);
    f.big_cards = 1;
    f.card_height = 120;
    f.card_step = 91;
    EXPECT_EQ(tbl_slide_bottom_limit(f), 378);
}

// Catches: a caption text other than the one the user's point of view
// gives: seated South, East's trick is the right-hand opponent's (the seat
// after East is South), West's the left-hand opponent's, North's the
// partner's unless North is dummy; watching, the declarer's trick is the
// declarer's; offline always the plain trick text.
TEST(TrickCaption, TextByPointOfView)
{
    struct Case {
        const char *what;
        int online, own, declarer, dummy, winner;
        const char *key;
    } cases[] = {
        {"offline", 0, 1, 3, 1, 3, "AF084"},
        {"South sees East win", 1, 1, 2, 4, 4, "AF036"},
        {"South sees East win, no dummy", 1, 1, 3, 1, 4, "AF034"},
        {"South sees West win", 1, 1, 3, 1, 2, "AF033"},
        {"South sees North win", 1, 1, 2, 4, 3, "AF032"},
        {"South sees North, dummy, win", 1, 1, 1, 3, 3, "AF036"},
        {"South wins", 1, 1, 2, 4, 1, "AF031"},
        {"watching, declarer wins", 1, -1, 2, 4, 2, "AF035"},
        {"watching, declarer's partner (dummy) wins", 1, -1, 2, 4, 4, "AF036"},
        {"seated East (dummy), declarer West wins", 1, 4, 2, 4, 2, "AF032"},
        {"seated North, declarer East wins", 1, 3, 4, 2, 4, "AF035"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TblCaptionFacts f;
        f.online_at_table = c.online;
        f.own_seat = c.own;
        f.declarer = c.declarer;
        f.dummy = c.dummy;
        f.winner = c.winner;
        EXPECT_STREQ(tbl_trick_caption_key(f), c.key);
    }
}

// The user seated at every seat, every declarer (dummy his partner) and
// every winner. The caption names the trick from the user's seat: dummy's,
// the user's own, the partner's, the declarer's, else the opponent on the
// right (who plays just before the user: East for South, South for West)
// or on the left. Catches: the right-hand opponent found as seat - 1
// without wrapping from South to East, or the roles worked out for a South
// user only.
TEST(TrickCaption, EveryUserSeatDeclarerAndWinner)
{
    for (int own = 1; own <= 4; own++)
        for (int declarer = 1; declarer <= 4; declarer++)
            for (int winner = 1; winner <= 4; winner++) {
                SCOPED_TRACE(::testing::Message() << "user " << own << ", declarer " << declarer << ", winner "
                                                  << winner);
                TblCaptionFacts f;
                f.online_at_table = 1;
                f.own_seat = own;
                f.declarer = declarer;
                f.dummy = (declarer + 1) % 4 + 1;
                f.winner = winner;
                const int partner = (own + 1) % 4 + 1, right = own == 1 ? 4 : own - 1;
                const char *want = winner == f.dummy ? "AF036"
                                   : winner == own ? "AF031"
                                   : winner == partner ? "AF032"
                                   : winner == declarer ? "AF035"
                                   : winner == right ? "AF034"
                                                     : "AF033";
                EXPECT_STREQ(tbl_trick_caption_key(f), want);
            }
}

// Catches: the Japanese seat names not taken from the built-in table, wrong
// bytes, or a seat outside 1..4 reading past the name table.
TEST(TrickCaption, SeatNames)
{
    const char names[5][10] = {"", "Sud", "Ouest", "Nord", "Est"};
    EXPECT_STREQ(tbl_trick_caption_seat_name(3, 12, names), "\xC9\xB0\xBD");
    EXPECT_STREQ(tbl_trick_caption_seat_name(2, 12, names), "\xB3\xB4\xBD\xC4");
    EXPECT_STREQ(tbl_trick_caption_seat_name(3, 3, names), "Nord");
    EXPECT_STREQ(tbl_trick_caption_seat_name(0, 3, names), "");
    EXPECT_STREQ(tbl_trick_caption_seat_name(0, 12, names), "");
    EXPECT_STREQ(tbl_trick_caption_seat_name(9, 3, names), "");
}

class TrickCaptionCompose : public ::testing::Test {
protected:
    void SetUp() override
    {
        lang_free_table(&g_lang_current_table);
        lang_free_table(&g_lang_english_table);
        ASSERT_EQ(0, lang_load_table_text("09", &g_lang_english_table,
                                          "AF031\tmine {1}\nAF032\tpartner {1}\nAF033\tleft {1}\n"
                                          "AF034\tright {1}\nAF035\tdeclarer {1}\nAF036\tdummy {1}\n"
                                          "AF084\tTrick {2} won by {1}, a very long caption to cut\n"));
        g_net_online = 0;
        g_lobby_view = -1;
        g_net_own_seat = -1;
        g_res_declarer = 2;
        g_prob_dummy_seat = 4;
        memset(g_prob_trick_winners, 0, sizeof g_prob_trick_winners);
        memset(g_tbl_trick_caption, 'x', sizeof g_tbl_trick_caption);
        g_cfg_ui_language = 3;
    }
    void TearDown() override
    {
        lang_free_table(&g_lang_english_table);
        g_net_online = 0;
        g_lobby_view = -1;
        g_prob_trick_number = 1;
        memset(g_prob_trick_winners, 0, sizeof g_prob_trick_winners);
    }
};

// Catches: the trick's number or winner taken from the wrong entry, the
// caption written past its 49 bytes, the Japanese names not used, and a
// caption after all thirteen tricks reading past the winner record.
TEST_F(TrickCaptionCompose, OfflineCaptionNamesTheTrickAndItsWinner)
{
    g_prob_trick_number = 3;
    g_prob_trick_winners[2] = 3;    // trick 3 won by North
    tbl_format_trick_caption();
    const std::string full = "Trick 3 won by North, a very long caption to cut";
    EXPECT_EQ(std::string(g_tbl_trick_caption), full.substr(0, TBL_TRICK_CAPTION_SIZE - 1));
    EXPECT_EQ(g_tbl_trick_caption[49], 'x');   // nothing written past the limit

    g_cfg_ui_language = 12;
    tbl_format_trick_caption();
    EXPECT_EQ(std::string(g_tbl_trick_caption).rfind("Trick 3 won by \xC9\xB0\xBD,", 0), 0u);

    g_cfg_ui_language = 3;
    g_prob_trick_number = 1;        // before the first trick is won: no name
    tbl_format_trick_caption();
    EXPECT_EQ(std::string(g_tbl_trick_caption).rfind("Trick 1 won by ,", 0), 0u);

    g_prob_trick_number = 14;       // all played: no record entry 14
    g_prob_trick_winners[12] = 1;
    tbl_format_trick_caption();
    EXPECT_EQ(std::string(g_tbl_trick_caption).rfind("Trick 14 won by ,", 0), 0u);
}

// Catches: the online caption not filled with the trick number as {1}, or
// the relative text not used at a table.
TEST_F(TrickCaptionCompose, OnlineCaptionIsRelativeToTheUser)
{
    g_net_online = 1;
    g_lobby_view = -4;
    g_net_own_seat = 1;
    g_res_declarer = 1;
    g_prob_dummy_seat = 3;
    g_prob_trick_number = 7;
    g_prob_trick_winners[6] = 4;    // East, South's right-hand opponent
    tbl_format_trick_caption();
    EXPECT_STREQ(g_tbl_trick_caption, "right 7");
}

} // namespace
