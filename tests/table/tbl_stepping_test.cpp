// Stepping through a deal file at the real "New Deal Window": the commands
// of the toolbar's navigation buttons sent as WM_COMMAND, and the buttons
// themselves pressed, over a board with its auction and all thirteen tricks
// and over a file of two boards; go to end over an online-style record; the
// navigation buttons' states read back from the real toolbar.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/tbl_state.h"
#include "movie/win/deal_opener.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/kit/paint_marks.h"
#include "paint/paint_board_box.h"
#include "paint/paint_frame.h"
#include "paint/paint_score.h"
#include "paint/paint_tricks.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_stepping.h"
#include "tests/app/app_test_util.h"
#include "tests/support/screenshot.h"
#include "tests/table/table_fixture.h"
#include "trainer/prob_play.h"
#include "trainer/trainer_services.h"

namespace {

// 4S by North after 1D p 1S p 2S p 4S p p p (South deals); East leads.
// Stops: 1 the deal, 2 the whole auction, 3 to 14 after tricks 1 to 12,
// and the end of the file after trick 13. North-South take 9 tricks.
const char *const k_board = CORVANE_SOURCE_DIR "/tests/fixtures/stepping.lin";
// Board 1: 3NT by South, no play. Board 2 (West deals): passed out.
const char *const k_two_boards = CORVANE_SOURCE_DIR "/tests/fixtures/two_boards.lin";

class TblStepping : public ::testing::Test {
protected:
    HWND w = nullptr;
    void SetUp() override
    {
        g_net_online = 0;
        g_lobby_view = -1;
        g_srv_deal_state = 0;
        g_lobby_problem_active = 0;
        g_deal_match_building[0] = 0;
        ASSERT_EQ(1, create_low_main_window(true));
        w = g_tbl_main_window;
    }
    void TearDown() override
    {
        destroy_test_main_window();
        g_srv_deal_state = 0;
        g_trainer_document_mode = 0;
        g_prob_has_text = 0;
        g_app_bubble_prompt = 0;
    }
    void open(const char *path)
    {
        snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s", path);
        movie_open_file();
    }
    void command(int id) { SendMessageA(w, WM_COMMAND, id, 0); }
    std::string caption()
    {
        char text[300] = "";
        GetWindowTextA(w, text, sizeof text);
        return text;
    }
    // Cards each hand holds, South West North East.
    std::string held()
    {
        std::string out;
        for (int seat = 1; seat <= 4; seat++)
            out += std::to_string(tbl_count_cards_held(seat)) + (seat < 4 ? " " : "");
        return out;
    }
    int tricks_taken() { return g_res_ns_tricks + g_prob_ew_tricks; }
    LRESULT state(int id) { return SendMessageA(g_tbl_toolbar_window, TB_GETSTATE, id, 0); }
    bool enabled(int id) { return state(id) == TBSTATE_ENABLED; }
    // A real click on the toolbar's button: press and release at its centre.
    void click_button(int id)
    {
        RECT r = {};
        ASSERT_TRUE(SendMessageA(g_tbl_toolbar_window, TB_GETRECT, id, (LPARAM)&r)) << id;
        LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        SendMessageA(g_tbl_toolbar_window, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageA(g_tbl_toolbar_window, WM_LBUTTONUP, 0, at);
        pump();
    }
    void pump()
    {
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
    }
    void key(int vk)
    {
        SendMessageA(w, WM_KEYDOWN, vk, 0);
        pump();
    }
};

// Faults caught: forward not reaching the next stop (auction shown call by
// call or not at all), a trick left half played, back not taking back
// exactly one stop, start leaving calls or cards on the table, end not
// reaching the last trick, a step past the end changing the deal.
TEST_F(TblStepping, ForwardBackStartAndEndWalkTheAuctionAndEveryTrick)
{
    open(k_board);
    EXPECT_EQ(0, g_tbl_calls_done);
    EXPECT_EQ("13 13 13 13", held());

    command(CMD_STEP_FORWARD);   // the whole auction in one step
    EXPECT_EQ(10, g_tbl_calls_done);
    EXPECT_EQ(3, g_deal_phase);
    EXPECT_EQ(10, g_deal_contract_tricks);   // four spades
    EXPECT_EQ(1, g_res_contract_strain);
    EXPECT_EQ(3, g_res_declarer);            // North bid spades first
    EXPECT_EQ("13 13 13 13", held());

    for (int trick = 1; trick <= 13; trick++) {
        command(CMD_STEP_FORWARD);
        std::string left = std::to_string(13 - trick);
        EXPECT_EQ(left + " " + left + " " + left + " " + left, held()) << "after trick " << trick;
        EXPECT_EQ(trick, tricks_taken()) << "after trick " << trick;
    }
    EXPECT_EQ(9, g_res_ns_tricks);   // one down
    EXPECT_EQ(4, g_prob_ew_tricks);
    command(CMD_STEP_FORWARD);       // nothing after the end
    EXPECT_EQ("0 0 0 0", held());
    EXPECT_EQ(13, tricks_taken());

    command(CMD_STEP_BACK);
    EXPECT_EQ("1 1 1 1", held());
    EXPECT_EQ(12, tricks_taken());
    command(CMD_STEP_BACK);
    command(CMD_STEP_BACK);
    EXPECT_EQ("3 3 3 3", held());
    EXPECT_EQ(10, g_tbl_calls_done) << "the auction stays while tricks are taken back";

    command(CMD_GO_TO_START);
    EXPECT_EQ("13 13 13 13", held());
    EXPECT_EQ(0, g_tbl_calls_done);
    EXPECT_EQ(1, g_lin_step_count);
    command(CMD_STEP_BACK);          // already at the first stop
    EXPECT_EQ(0, g_tbl_calls_done);
    EXPECT_EQ(1, g_lin_step_count);

    command(CMD_GO_TO_END);
    EXPECT_EQ("0 0 0 0", held());
    EXPECT_EQ(9, g_res_ns_tricks);

    // The movie's own key commands step the same way.
    command(CMD_STEP_BACK_MOVIE);
    EXPECT_EQ("1 1 1 1", held());
    command(CMD_GO_TO_START_MOVIE);
    EXPECT_EQ("13 13 13 13", held());
    command(CMD_STEP_FORWARD_MOVIE);
    EXPECT_EQ(10, g_tbl_calls_done);
}

// Faults caught: the caption not following the board, go to start leaving
// the board instead of going to its own start, go to start on a board's
// first stop not reaching the board before, restart not reaching the
// movie's start, back over a board's first stop not landing on the end of
// the board before.
TEST_F(TblStepping, BoardsOfAFileChangeWithTheCaption)
{
    open(k_two_boards);
    EXPECT_EQ("Movola - two_boards.lin - Board 1", caption());
    EXPECT_EQ(1, g_deal_dealer);
    command(CMD_STEP_FORWARD);
    EXPECT_EQ(9, g_deal_contract_tricks);    // 3NT
    command(CMD_STEP_FORWARD);
    EXPECT_EQ("Movola - two_boards.lin - Board 2", caption());
    EXPECT_EQ(2, g_deal_dealer);
    EXPECT_EQ(0, g_tbl_calls_done);
    command(CMD_STEP_FORWARD);               // four passes
    EXPECT_EQ(3, g_deal_phase);
    EXPECT_EQ(0, g_deal_contract_tricks);

    command(CMD_GO_TO_START);                // the start of board 2
    EXPECT_EQ("Movola - two_boards.lin - Board 2", caption());
    EXPECT_EQ(0, g_tbl_calls_done);
    EXPECT_EQ(2, g_deal_dealer);
    command(CMD_GO_TO_START);                // from there, board 1
    EXPECT_EQ("Movola - two_boards.lin - Board 1", caption());
    EXPECT_EQ(1, g_deal_dealer);
    EXPECT_EQ(0, g_tbl_calls_done);

    command(CMD_GO_TO_END);
    EXPECT_EQ("Movola - two_boards.lin - Board 2", caption());
    EXPECT_EQ(3, g_deal_phase);
    command(CMD_GO_TO_MOVIE_START);          // the whole movie's start
    EXPECT_EQ("Movola - two_boards.lin - Board 1", caption());
    EXPECT_EQ(1, g_lin_step_count);

    command(CMD_STEP_FORWARD);
    command(CMD_STEP_FORWARD);               // board 2's first stop
    command(CMD_STEP_BACK);                  // board 1 with its auction
    EXPECT_EQ("Movola - two_boards.lin - Board 1", caption());
    EXPECT_EQ(9, g_deal_contract_tricks);
}

// A book's chapter is a movie opened by the book, which named it in the
// caption ("<book> - <chapter>").
// Catches: stepping the chapter's deal replacing the book's caption with
// the file's board caption.
TEST_F(TblStepping, ABooksChapterKeepsItsCaptionWhileItsDealSteps)
{
    open(k_two_boards);
    g_lobby_problem_active = 1;
    SetWindowTextA(g_tbl_main_window, "Play Basics - Counting your winners");
    command(CMD_STEP_FORWARD);
    command(CMD_STEP_FORWARD);               // on to board 2
    EXPECT_EQ(2, g_deal_dealer);
    command(CMD_STEP_BACK);
    EXPECT_EQ("Play Basics - Counting your winners", caption());
}

// An online deal's record holds calls and stored cards; its events record
// calls but play no cards, so "while stored cards remain" alone would never
// end. Faults caught: go to end hanging on such a record, or stopping
// before the recorded calls are in.
TEST_F(TblStepping, GoToEndOverARecordWithStoredCardsEnds)
{
    lin_reset_deal_state(1);
    g_trainer_document_mode = 2;
    g_srv_deal_state = 4333;
    const int calls[] = {11, 1, 1, 1};       // 1S and three passes
    for (int i = 0; i < 4; i++)
        g_tbl_auction_record[i] = calls[i];
    g_tbl_calls_total = 4;
    g_tbl_calls_done = 0;
    g_deal_played_count = 5;
    g_prob_play_count = 1;

    command(CMD_GO_TO_END);
    EXPECT_EQ(4, g_tbl_calls_done);
    EXPECT_EQ(3, g_deal_phase);
    EXPECT_EQ(7, g_deal_contract_tricks);
    // The literal loop's condition still holds: cards remain that no step plays.
    EXPECT_LE(g_prob_play_count, g_deal_played_count);
}

// The navigation buttons of the viewer's real toolbar follow the position.
// Faults caught: start, back or restart enabled on the first stop with
// nothing replayed (or not enabled after a step); forward or end left
// enabled at the end; a hidden button shown by a state change; the waiting
// text of a problem not leaving start alone; a greyed button's key still
// stepping; a click on the button not stepping.
TEST_F(TblStepping, NavigationButtonsFollowThePositionAndGateTheirKeys)
{
    open(k_board);
    ASSERT_NE(nullptr, g_tbl_toolbar_window);
    EXPECT_FALSE(enabled(CMD_GO_TO_START));
    EXPECT_FALSE(enabled(CMD_STEP_BACK));
    EXPECT_FALSE(enabled(CMD_GO_TO_MOVIE_START));
    EXPECT_TRUE(enabled(CMD_STEP_FORWARD));
    EXPECT_TRUE(enabled(CMD_GO_TO_END));
    EXPECT_TRUE(SendMessageA(g_tbl_toolbar_window, TB_ISBUTTONHIDDEN, CMD_STOP_REPLAY, 0));

    key(VK_LEFT);                    // back is greyed: the key does nothing
    EXPECT_EQ(1, g_lin_step_count);
    click_button(CMD_STEP_FORWARD);  // the button itself steps
    EXPECT_EQ(10, g_tbl_calls_done);
    EXPECT_TRUE(enabled(CMD_GO_TO_START));
    EXPECT_TRUE(enabled(CMD_STEP_BACK));
    EXPECT_TRUE(enabled(CMD_GO_TO_MOVIE_START));
    key(VK_RIGHT);                   // forward is enabled: trick 1
    EXPECT_EQ(1, tricks_taken());
    click_button(CMD_STEP_BACK);
    EXPECT_EQ(0, tricks_taken());
    EXPECT_EQ(10, g_tbl_calls_done);

    click_button(CMD_GO_TO_END);
    EXPECT_EQ(13, tricks_taken());
    EXPECT_FALSE(enabled(CMD_STEP_FORWARD));
    EXPECT_FALSE(enabled(CMD_GO_TO_END));
    EXPECT_TRUE(SendMessageA(g_tbl_toolbar_window, TB_ISBUTTONHIDDEN, CMD_STOP_REPLAY, 0));
    key(VK_RIGHT);
    key(VK_END);
    EXPECT_EQ(13, tricks_taken());
    click_button(CMD_GO_TO_START);
    EXPECT_EQ(0, g_tbl_calls_done);

    // A problem's explanation text waits for the user: only start stays.
    g_prob_has_text = 1;
    g_app_bubble_prompt = 1;
    command(CMD_STOP_REPLAY);
    EXPECT_TRUE(enabled(CMD_GO_TO_START));
    EXPECT_FALSE(enabled(CMD_STEP_BACK));
    EXPECT_FALSE(enabled(CMD_STEP_FORWARD));
    EXPECT_FALSE(enabled(CMD_GO_TO_END));
}

} // namespace

namespace {

bool overlap(const RECT &a, const RECT &b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}


std::string show(const RECT &r)
{
    char text[64];
    snprintf(text, sizeof text, "(%ld,%ld,%ld,%ld)", (long)r.left, (long)r.top, (long)r.right, (long)r.bottom);
    return text;
}

} // namespace

// The sample deal stepped into the seventh trick, at 800 and at 1024: the
// three cards of the trick stand face up in the trick square, and the
// board box, the four name blocks, the auction grid, the trick-count box
// and the finished-tricks strip each keep their own place. Faults: the trick
// not drawn while the play goes on, a box painted over a seat's name, the
// strip or the trick-count box over the bottom hand.
TEST_F(TblStepping, MidPlayTableKeepsEveryPartInItsPlace)
{
    HMODULE self = GetModuleHandleA(nullptr);
    TestPixels deck = test_load_deck(self, g_cfg_deck == 0 ? "WDECK" : "DECK2");
    // The colours and the felt start-up gives the table.
    set_narrow_screen_defaults();
    ASSERT_EQ(1, load_english_catalogue());
    HBITMAP felt = LoadBitmapA(self, "FELT");
    for (int wide : {0, 1}) {
        SCOPED_TRACE(wide);
        g_cfg_wide_client = wide;
        cfg_create_start_brushes();
        if (!g_app_felt_brush)
            g_app_felt_brush = CreatePatternBrush(felt);
        g_cfg_felt_table = 1;
        if (wide) { // the window takes its layout when it is made
            destroy_test_main_window();
            cfg_create_start_brushes(); // the closed window took them with it
            if (!g_app_felt_brush)
                g_app_felt_brush = CreatePatternBrush(felt);
            ASSERT_EQ(1, tbl_create_main_window());
            ShowWindow(g_tbl_main_window, SW_SHOWNORMAL);
            ASSERT_EQ(1, load_english_catalogue()); // freed with the closed window
            w = g_tbl_main_window;
        }
        open(CORVANE_SOURCE_DIR "/samples/corvane_first_deal.lin");
        tbl_set_all_hands_visible(-1);
        for (int step = 0; step < 8; step++)
            command(CMD_STEP_FORWARD);
        ASSERT_EQ(7, g_prob_trick_number);
        ASSERT_EQ(4, g_prob_trick_position); // three cards played
        paint_offscreen(w);
        TestPixels table = TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
        // West led the heart king, North played the eight, East the two.
        struct Played {
            int seat, rank;
        } trick[3] = {{2, 13}, {3, 8}, {4, 2}};
        for (const Played &c : trick) {
            int slot = tbl_seat_to_slot(c.seat);
            int x = tbl_trick_card_pos(slot, 0), y = tbl_trick_card_pos(slot, 1);
            EXPECT_EQ(0, test_face_mismatches(table, x, y, deck, test_deck_cell(2, c.rank), 14, 20))
                << "the heart " << c.rank << " of seat " << c.seat << " is not in the trick square";
        }
        struct Part {
            const char *name;
            RECT r;
        };
        std::vector<Part> parts = {{"board box", g_paint_board_box},
                                   {"trick-count box", g_tbl_trick_count_rect},
                                   {"auction grid", {g_tbl_auction_grid.left, g_tbl_auction_grid.top,
                                                     g_tbl_auction_grid.right, g_tbl_auction_grid.bottom}}};
        for (int slot = 1; slot <= 4; slot++)
            parts.push_back({"name block", g_paint_name_rects_drawn[slot]});
        for (int i = 0; i < 6; i++)
            parts.push_back({"finished trick", g_tbl_trick_strip_rects[i]});
        for (size_t i = 0; i < parts.size(); i++)
            for (size_t j = i + 1; j < parts.size(); j++) {
                bool both_strip = strcmp(parts[i].name, "finished trick") == 0 &&
                                  strcmp(parts[j].name, "finished trick") == 0;
                // The strip's backs tile; the trick-count box covers their
                // lower edge as a name block covers a hand's.
                bool strip_and_count = (strcmp(parts[i].name, "trick-count box") == 0 &&
                                        strcmp(parts[j].name, "finished trick") == 0);
                if (both_strip || strip_and_count)
                    continue;
                EXPECT_FALSE(overlap(parts[i].r, parts[j].r))
                    << parts[i].name << " " << show(parts[i].r) << " over " << parts[j].name << " "
                    << show(parts[j].r);
            }
        // Nothing of the strip or the trick-count box lies over South's cards.
        int south = tbl_seat_to_slot(1);
        RECT hand = {tbl_hand_pos(south, 3, 0), tbl_hand_pos(south, 4, 0),
                     tbl_hand_pos(south, 3, 0) + tbl_hand_pos(south, 5, 0), tbl_board_height()};
        EXPECT_FALSE(overlap(hand, g_tbl_trick_count_rect)) << show(g_tbl_trick_count_rect);
        for (int i = 0; i < 6; i++)
            EXPECT_FALSE(overlap(hand, g_tbl_trick_strip_rects[i])) << i;
        EXPECT_TRUE(save_offscreen_png(wide ? "table_mid_play_1024.png" : "table_mid_play_800.png"));
    }
    g_cfg_wide_client = 0;
    DeleteObject(felt);
}
