// The lobby, layout, viewer and training commands through real WM_COMMANDs
// to the real "New Deal Window": the wide layout's window place and style
// and its guard shared with the classic view, the font commands' faces in
// the fonts made, the list font, user-grid columns and big-deal switches,
// the team match's board and room, the card-picture recount, the training
// list's moves, and the navigation controls of the menu-state operations.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/res_state.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_match.h"
#include "movie/rules_deal.h"
#include "paint/kit/paint_cards.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_catalogue.h"
#include "settings/cfg_settings.h"
#include "table/tbl_command_handlers.h"
#include "table/tbl_match_defaults.h"
#include "table/tbl_stepping.h"
#include "table/tbl_toolbar.h"
#include "tests/table/table_fixture.h"
#include "tourney/records/trn_records.h"
#include "trainer/prob_play.h"
#include "trainer/trainer_services.h"

namespace {

class ViewCommands : public ::testing::Test {
protected:
    HWND w = nullptr;
    int saved_width = 0, saved_height = 0;
    void SetUp() override
    {
        saved_width = g_fake.screen_width;
        saved_height = g_fake.screen_height;
        set_narrow_screen_defaults();
        g_net_online = 0;
        g_lobby_view = -1;
        g_lobby_problem_active = 0;
        g_deal_match_building[0] = 0;
        g_tbl_last_layout_switch = 0;
        g_fake.clock_seconds = 1700000000;
        ASSERT_EQ(1, create_low_main_window(true));
        w = g_tbl_main_window;
    }
    void TearDown() override
    {
        destroy_test_main_window();
        g_fake.screen_width = saved_width;
        g_fake.screen_height = saved_height;
        g_trainer_document_mode = 0;
        g_prob_has_text = 0;
        g_app_bubble_prompt = 0;
        g_cfg_ui_language = 0;
        g_lobby_view = -1;
        g_deal_match_building[0] = 0;
        g_rules_board_remap_on = 0;
        g_deal_pairs_scoring = 0;
        g_tbl_closed_room = 0;
        set_narrow_screen_defaults();
        snprintf(g_cfg_font_face, sizeof g_cfg_font_face, "%s", cfg_font_face_of(g_cfg_font));
    }
    void command(int id) { SendMessageA(w, WM_COMMAND, id, 0); }
    RECT outer()
    {
        RECT r;
        GetWindowRect(w, &r);
        return r;
    }
    DWORD style() { return (DWORD)GetWindowLongPtrA(w, GWL_STYLE); }
    LRESULT state(int id) { return SendMessageA(g_tbl_toolbar_window, TB_GETSTATE, id, 0); }
    // The toolbar's button for id (added when this view's set has none),
    // shown and in the given state.
    void button(int id, BYTE button_state)
    {
        if (SendMessageA(g_tbl_toolbar_window, TB_COMMANDTOINDEX, id, 0) < 0) {
            TBBUTTON b = {};
            b.iBitmap = I_IMAGENONE;
            b.idCommand = id;
            b.fsStyle = BTNS_BUTTON;
            ASSERT_TRUE(SendMessageA(g_tbl_toolbar_window, TB_ADDBUTTONS, 1, (LPARAM)&b));
        }
        SendMessageA(g_tbl_toolbar_window, TB_HIDEBUTTON, id, FALSE);
        SendMessageA(g_tbl_toolbar_window, TB_SETSTATE, id, MAKELONG(button_state, 0));
    }
    static std::string face_of(HFONT font)
    {
        LOGFONTA lf = {};
        if (!font || !GetObjectA(font, sizeof lf, &lf))
            return "(none)";
        return lf.lfFaceName;
    }
};

// Faults: the window not resized to the wide layout's width, or its height
// without the caption or the toolbar; a window pushed past the screen's right
// edge; the maximize box offered on a screen of 768 rows in the wide layout;
// the window hidden or the switch not made back to narrow.
TEST_F(ViewCommands, WideLayoutResizesPlacesAndStylesTheWindow)
{
    g_fake.screen_width = 1280;
    g_fake.screen_height = 1024;
    const int caption = GetSystemMetrics(SM_CYCAPTION);
    SetWindowPos(w, nullptr, 400, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ASSERT_EQ(800, g_tbl_window_width);

    command(CMD_WIDE_LAYOUT);
    EXPECT_EQ(1, g_cfg_wide_client);
    EXPECT_EQ(1024, g_tbl_window_width);
    RECT r = outer();
    EXPECT_EQ(1280 - 1024, r.left);   // 400 + 1024 would pass 1280
    EXPECT_EQ(40, r.top);
    EXPECT_EQ(1280, r.right);
    EXPECT_EQ(caption + g_tbl_window_height + g_tbl_toolbar_height, r.bottom - r.top);
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_EQ((DWORD)(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS |
                      WS_VISIBLE | WS_MAXIMIZEBOX),
              style());

    // Back to narrow a second later on a screen of 768 rows: the left edge
    // stays; the narrow layout offers the maximize box above 600 rows.
    g_fake.screen_height = 768;
    g_fake.clock_seconds += 1;
    command(CMD_WIDE_LAYOUT);
    EXPECT_EQ(0, g_cfg_wide_client);
    EXPECT_EQ(0, g_cfg_big_cards_active);
    r = outer();
    EXPECT_EQ(256, r.left);
    EXPECT_EQ(800, r.right - r.left);
    EXPECT_EQ(caption + g_tbl_window_height + g_tbl_toolbar_height, r.bottom - r.top);
    EXPECT_TRUE(style() & WS_MAXIMIZEBOX);

    // Wide on 768 rows: no maximize box.
    g_fake.clock_seconds += 1;
    command(CMD_WIDE_LAYOUT);
    EXPECT_EQ(1, g_cfg_wide_client);
    EXPECT_FALSE(style() & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style() & WS_VISIBLE);

    // A hidden window stays hidden.
    ShowWindow(w, SW_HIDE);
    g_fake.clock_seconds += 1;
    command(CMD_WIDE_LAYOUT);
    EXPECT_EQ(0, g_cfg_wide_client);
    EXPECT_FALSE(IsWindowVisible(w));
    EXPECT_FALSE(style() & WS_VISIBLE);
}

// Faults: the wide layout switched on a screen narrower than 1024 pixels, or
// the forced switch (the screen became narrow) refused; two presses at a
// table within the second switching twice; the guard not shared with the
// classic view; a guard applied away from the table.
TEST_F(ViewCommands, WideLayoutGuardAndNarrowScreen)
{
    g_fake.screen_width = 1000;
    command(CMD_WIDE_LAYOUT);
    EXPECT_EQ(0, g_cfg_wide_client);
    EXPECT_EQ(800, g_tbl_window_width);

    g_cfg_wide_client = 1;
    g_tbl_forced_layout_switch = 1; // as the display-change handler sends it
    command(CMD_WIDE_LAYOUT);
    g_tbl_forced_layout_switch = 0;
    EXPECT_EQ(0, g_cfg_wide_client);

    g_fake.screen_width = 1280;
    g_lobby_view = -4;
    g_fake.clock_seconds += 1; // the forced switch started the guard too
    command(CMD_WIDE_LAYOUT);
    EXPECT_EQ(1, g_cfg_wide_client);
    command(CMD_WIDE_LAYOUT); // same second: refused
    EXPECT_EQ(1, g_cfg_wide_client);
    EXPECT_EQ(1024, g_tbl_window_width);
    g_fake.clock_seconds += 1;
    command(CMD_WIDE_LAYOUT);
    EXPECT_EQ(0, g_cfg_wide_client);

    // Away from the table the wide switch has no guard of its own, but it
    // still blocks a classic-view switch in the same second.
    g_lobby_view = 0;
    g_fake.clock_seconds += 5;
    command(CMD_WIDE_LAYOUT);
    command(CMD_WIDE_LAYOUT);
    EXPECT_EQ(0, g_cfg_wide_client);
    g_cfg_classic_view = 0;
    command(CMD_TOGGLE_CLASSIC_VIEW);
    EXPECT_EQ(0, g_cfg_classic_view);
    g_fake.clock_seconds += 1;
    command(CMD_TOGGLE_CLASSIC_VIEW);
    EXPECT_EQ(1, g_cfg_classic_view);
    // ...and the classic switch blocks the wide one at a table.
    g_lobby_view = -4;
    command(CMD_WIDE_LAYOUT);
    EXPECT_EQ(0, g_cfg_wide_client);
    g_cfg_classic_view = 0;
}

// Faults: a font command that sets the wrong FONT value or face, fonts not
// made again with the new face, the Japanese interface not using its face.
TEST_F(ViewCommands, FontCommandsSetTheFaceOfTheFontsMade)
{
    struct Case {
        int command, language;
        int font;
        std::string face;
    } cases[] = {
        {CMD_FONT_TIMES, 0, 1, "Times New Roman"},
        {CMD_FONT_VERDANA, 0, 2, "Verdana"},
        {CMD_FONT_ARIAL, 0, -1, "Arial"},
        {CMD_FONT_TIMES, 12, -1, g_lang_japanese_face},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.face);
        g_cfg_ui_language = c.language;
        command(c.command);
        EXPECT_EQ(c.font, g_cfg_font);
        EXPECT_EQ(c.face, g_cfg_font_face);
        if (c.language == 0) {
            EXPECT_EQ(c.face, face_of(g_paint_font_text));
            EXPECT_EQ(c.face, face_of(g_paint_font_table));
            EXPECT_EQ(c.face, face_of(g_paint_font_chat_small));
        }
    }
}

// Faults: the lobby font switched at a table or on the table-list page; the
// table view not following a table font that became small; columns past the
// grid's most or below one, or a relayout with no change.
TEST_F(ViewCommands, ListFontColumnsAndBigDealSwitches)
{
    // The tables of the user's tournament (view 11) take the table font
    // while the tournament runs, not while it waits or once it finished.
    TourneyRecord tourney = {};
    struct FontCase {
        int view, run_state; // run state -1: no tournament
        int lobby_font, table_font, table_view; // after one press from 0, 0, 0
    } font_cases[] = {
        {0, -1, 1, 0, 0}, {2, -1, 1, 0, 0}, {1, -1, 0, 1, 1}, {7, -1, 0, 0, 0},
        {11, -1, 0, 0, 0}, {11, 0, 0, 0, 0}, {11, 1, 0, 1, 1}, {11, 4, 0, 0, 0}, {-4, 1, 0, 0, 0},
    };
    for (const FontCase &c : font_cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.view << ", run state " << c.run_state);
        g_lobby_view = c.view;
        tourney.run_state = c.run_state;
        g_srv_current_tourney = c.run_state >= 0 ? &tourney : nullptr;
        g_cfg_small_lobby_font = g_cfg_small_table_font = g_cfg_table_view = 0;
        command(CMD_TOGGLE_VIEW_FONT);
        EXPECT_EQ(c.lobby_font, g_cfg_small_lobby_font);
        EXPECT_EQ(c.table_font, g_cfg_small_table_font);
        EXPECT_EQ(c.table_view, g_cfg_table_view);
    }
    g_srv_current_tourney = nullptr;
    // A table font that became large again leaves the table view.
    g_lobby_view = 1;
    g_cfg_small_table_font = 1;
    g_cfg_table_view = 1;
    command(CMD_TOGGLE_VIEW_FONT);
    EXPECT_EQ(0, g_cfg_small_table_font);
    EXPECT_EQ(1, g_cfg_table_view);

    g_lobby_view = 0;
    g_cfg_classic_view = 0;
    const int most = lobby_max_user_columns();
    ASSERT_GE(most, 1);
    g_cfg_lobby_columns = most;
    command(CMD_MORE_LOBBY_COLUMNS);
    EXPECT_EQ(most, g_cfg_lobby_columns);
    g_cfg_lobby_columns = 1;
    command(CMD_FEWER_LOBBY_COLUMNS);
    EXPECT_EQ(1, g_cfg_lobby_columns);
    if (most > 1) {
        command(CMD_MORE_LOBBY_COLUMNS);
        EXPECT_EQ(2, g_cfg_lobby_columns);
    }
    g_cfg_classic_view = 1; // classic view: columns do not change
    command(CMD_FEWER_LOBBY_COLUMNS);
    EXPECT_EQ(most > 1 ? 2 : 1, g_cfg_lobby_columns);
    g_cfg_classic_view = 0;

    // Big deal: off drops big cards; on in the wide layout with the big-cards
    // option takes them again.
    g_cfg_wide_client = 1;
    g_cfg_big_cards = 1;
    g_cfg_big_deal = 1;
    g_cfg_big_cards_active = 1;
    command(CMD_TOGGLE_BIG_DEAL);
    EXPECT_EQ(-1, g_cfg_big_deal);
    EXPECT_EQ(0, g_cfg_big_cards_active);
    EXPECT_EQ(71, g_deal_card_width);
    EXPECT_EQ(-1, g_tbl_saved_big_deal);
    command(CMD_TOGGLE_BIG_DEAL);
    EXPECT_EQ(1, g_cfg_big_deal);
    EXPECT_EQ(1, g_cfg_big_cards_active);
    EXPECT_EQ(87, g_deal_card_width);
    EXPECT_EQ(1, g_tbl_saved_big_deal);
    g_cfg_big_cards = 0;
    command(CMD_TOGGLE_BIG_DEAL);
    command(CMD_TOGGLE_BIG_DEAL);
    EXPECT_EQ(0, g_cfg_big_cards_active); // big-deal on, but the option is off
    g_cfg_big_cards_active = 1;
    command(CMD_TOGGLE_BIG_DEAL);
    EXPECT_EQ(71, g_deal_card_width);
}

// Faults: a board or room switch without a match set loaded; the room
// switched under pairs scoring; the remapped table shown at the board after
// the move instead of the one the command names from where the user was.
TEST_F(ViewCommands, MatchBoardAndRoomFollowTheMatchSet)
{
    g_deal_board = 5;
    command(CMD_NEXT_MATCH_BOARD);
    command(CMD_SWITCH_ROOM);
    EXPECT_EQ(5, g_deal_board);
    EXPECT_EQ(0, g_tbl_closed_room);

    g_deal_match_building[0] = 1;
    command(CMD_NEXT_MATCH_BOARD);
    EXPECT_EQ(6, g_deal_board);
    command(CMD_NEXT_MATCH_BOARD);
    command(CMD_PREVIOUS_MATCH_BOARD);
    EXPECT_EQ(6, g_deal_board);
    command(CMD_SWITCH_ROOM);
    EXPECT_EQ(1, g_tbl_closed_room);
    command(CMD_SWITCH_ROOM);
    EXPECT_EQ(0, g_tbl_closed_room);
    g_deal_pairs_scoring = 1;
    command(CMD_SWITCH_ROOM);
    EXPECT_EQ(0, g_tbl_closed_room);
    command(CMD_PREVIOUS_MATCH_BOARD); // boards still move under pairs scoring
    EXPECT_EQ(5, g_deal_board);
}

// Faults: the dummy's suit count left stale or counting played cards out;
// the setting not negated; the saved choice of a forced movie style not
// following the user's latest choice (or set when nothing was saved).
TEST_F(ViewCommands, CardPicturesRecountTheDummyAndKeepTheChoice)
{
    open_sample_deal_face_up();
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            g_prob_card_owners[suit][rank] = 1;
    g_prob_card_owners[1][14] = 3;  // North, the dummy: a spade
    g_prob_card_owners[3][10] = -3; // and a diamond already played
    g_prob_dummy_seat = 3;
    g_paint_dummy_suit_count = 4;
    g_cfg_pictures_of_cards = 1;
    g_tbl_saved_pictures_of_cards = -99;
    command(CMD_CARD_PICTURES);
    EXPECT_EQ(2, g_paint_dummy_suit_count);
    EXPECT_EQ(-1, g_cfg_pictures_of_cards);
    EXPECT_EQ(-99, g_tbl_saved_pictures_of_cards);
    g_tbl_saved_pictures_of_cards = 1;
    command(CMD_CARD_PICTURES);
    EXPECT_EQ(1, g_cfg_pictures_of_cards);
    EXPECT_EQ(1, g_tbl_saved_pictures_of_cards);
    g_tbl_saved_pictures_of_cards = -99;
    g_prob_dummy_seat = -1;
}

// Faults: the training list moved past the last deal of level 5 or before
// the first of level 1; a move that does not wrap round empty levels; the
// command's own button left enabled; a book command taken as a list move.
TEST_F(ViewCommands, TrainingDealCommandsMoveInTheList)
{
    g_trainer_document_mode = 1;
    button(CMD_NEXT_CHAPTER, TBSTATE_ENABLED);
    button(CMD_PREVIOUS_CHAPTER, TBSTATE_ENABLED);
    struct Case {
        const char *what;
        int id, level, position, count;
        int level_after, position_after;
    } cases[] = {
        {"next inside the list", CMD_NEXT_CHAPTER, 3, 1, 5, 3, 2},
        {"next at the last deal of level 5 stays", CMD_NEXT_CHAPTER, 5, 4, 5, 5, 4},
        // The lists of the other levels are empty: round them back to level 3.
        {"next at the last deal of level 3", CMD_NEXT_CHAPTER, 3, 4, 5, 3, 0},
        {"previous inside the list", CMD_PREVIOUS_CHAPTER, 2, 3, 5, 2, 2},
        {"previous at the first deal of level 1 stays", CMD_PREVIOUS_CHAPTER, 1, 0, 5, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_tbl_chapter = c.level;
        g_book_chapter_index = c.position;
        g_lobby_deal_count = c.count;
        SendMessageA(g_tbl_toolbar_window, TB_SETSTATE, c.id, MAKELONG(TBSTATE_ENABLED, 0));
        command(c.id);
        EXPECT_EQ(c.level_after, g_tbl_chapter);
        EXPECT_EQ(c.position_after, g_book_chapter_index);
        EXPECT_EQ(0, state(c.id));
    }
    // A single lesson problem in play: the book branch, the list stays.
    g_lobby_problem_active = 1;
    g_tbl_chapter = 3;
    g_book_chapter_index = 1;
    g_lobby_deal_count = 5;
    command(CMD_NEXT_CHAPTER);
    EXPECT_EQ(1, g_book_chapter_index);
    g_lobby_problem_active = 0;
}

// Faults: the problem text switched on without a text; the first press not
// entering the explanation movie (document mode 2) with only start enabled,
// or the second not keeping it.
TEST_F(ViewCommands, ProblemTextEntersTheExplanationMovie)
{
    g_trainer_document_mode = 1;
    command(CMD_SHOW_PROBLEM_TEXT);
    EXPECT_EQ(1, g_trainer_document_mode);
    EXPECT_EQ(0, g_app_bubble_prompt);

    g_prob_has_text = 1;
    g_prob_trick_number = 4;
    g_prob_trick_position = 3;
    command(CMD_SHOW_PROBLEM_TEXT);
    EXPECT_EQ(2, g_trainer_document_mode);
    EXPECT_EQ(1, g_app_bubble_prompt);
    EXPECT_EQ(1, g_tbl_text_pane_on);
    EXPECT_EQ(1, g_prob_trick_number);
    EXPECT_EQ(1, g_prob_trick_position);
    EXPECT_EQ(-1, tbl_hand_visible(2));
    EXPECT_EQ(-1, tbl_hand_visible(4));
    command(CMD_SHOW_PROBLEM_TEXT);
    EXPECT_EQ(2, g_trainer_document_mode);
    EXPECT_EQ(1, g_app_bubble_prompt);
}

// The menu state lives in the navigation controls (the window has no menu).
// Faults: control 5 touched when no deal is open; start and back enabled in
// problem play before the second card of trick 1, or not after; forward or
// stop left enabled, or end not enabled, when a deal opens.
TEST_F(ViewCommands, MenuStateSetsTheNavigationControls)
{
    EXPECT_EQ(nullptr, GetMenu(w));
    const int nav[] = {CMD_GO_TO_START, CMD_STEP_BACK, CMD_STOP_REPLAY, CMD_STEP_FORWARD,
                       CMD_GO_TO_END, CMD_GO_TO_MOVIE_START};
    for (int id : nav)
        button(id, TBSTATE_ENABLED);
    tbl_menu_state_no_deal();
    for (int slot = 0; slot < 5; slot++)
        EXPECT_EQ(0, state(nav[slot])) << slot;
    EXPECT_EQ(TBSTATE_ENABLED, state(CMD_GO_TO_MOVIE_START));

    for (int id : nav)
        button(id, TBSTATE_ENABLED);
    g_trainer_document_mode = 1;
    g_prob_trick_number = 1;
    g_prob_trick_position = 2;
    tbl_menu_state_deal_open();
    EXPECT_EQ(0, state(CMD_GO_TO_START));
    EXPECT_EQ(0, state(CMD_STEP_BACK));
    EXPECT_EQ(0, state(CMD_STOP_REPLAY));
    EXPECT_EQ(0, state(CMD_STEP_FORWARD));
    EXPECT_EQ(TBSTATE_ENABLED, state(CMD_GO_TO_END));
    g_prob_trick_position = 3;
    tbl_menu_state_deal_open();
    EXPECT_EQ(TBSTATE_ENABLED, state(CMD_GO_TO_START));
    EXPECT_EQ(TBSTATE_ENABLED, state(CMD_STEP_BACK));

    // Another document mode leaves start and back as they were.
    g_trainer_document_mode = 2;
    button(CMD_GO_TO_START, 0);
    button(CMD_STEP_BACK, TBSTATE_ENABLED);
    tbl_menu_state_deal_open();
    EXPECT_EQ(0, state(CMD_GO_TO_START));
    EXPECT_EQ(TBSTATE_ENABLED, state(CMD_STEP_BACK));
}

// Faults: a reset that leaves the last match's names, boards or results;
// player names not the seat names; a pause flag or claim left at 0 so that
// the next match's stepping stops nowhere or claims; the results of an
// online team table cleared; the closed room kept.
TEST_F(ViewCommands, MatchDefaultsStartAnUntitledMatch)
{
    auto dirty = [] {
        snprintf(g_lin_event_name, sizeof g_lin_event_name, "Spring Teams");
        snprintf(g_lin_team1_name, sizeof g_lin_team1_name, "North Stars");
        lin_set_player_name(1, 3, "Robin");
        g_deal_first_board = 17;
        g_deal_last_board = 32;
        g_deal_board = 20;
        g_tbl_closed_room = 1;
        g_deal_pairs_scoring = 1;
        g_deal_match_building[0] = 1;
        for (int i = 0; i < DEAL_MATCH_BOARDS; i++) {
            g_deal_result_tricks[0][i] = g_deal_result_tricks[1][i] = 9;
            g_deal_match_store[1][i].claim = 10;
            g_deal_match_store[1][i].card_count = 52;
        }
    };
    dirty();
    tbl_reset_match_defaults();
    EXPECT_STREQ("Untitled match", g_lin_event_name);
    EXPECT_STREQ("Untitled segment", g_lin_segment_name);
    EXPECT_STREQ("Team 1", g_lin_team1_name);
    EXPECT_STREQ("Team 2", g_lin_team2_name);
    EXPECT_STREQ("North", lin_player_name(1, 3));
    EXPECT_STREQ("South", lin_player_name(0, 1));
    EXPECT_EQ(1, g_deal_first_board);
    EXPECT_EQ(64, g_deal_last_board);
    EXPECT_EQ(1, g_deal_board);
    EXPECT_EQ(0, g_tbl_closed_room);
    EXPECT_EQ(0, g_deal_pairs_scoring);
    EXPECT_EQ(0, g_deal_match_building[0]);
    for (int i = 0; i < DEAL_MATCH_BOARDS; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(-1, g_deal_result_tricks[0][i]);
        EXPECT_EQ(-1, g_deal_result_tricks[1][i]);
        const MatchBoardStore &s = g_deal_match_store[1][i];
        EXPECT_EQ(-1, s.claim);
        EXPECT_EQ(0, s.card_count);
        EXPECT_EQ(1, s.auction_pause[10][4]);
        EXPECT_EQ(0, s.auction_pause[11][4]);
        EXPECT_EQ(1, s.play_pause[13][1]);
        if (HasFailure())
            break;
    }

    // At an online team table the header goes back, the results stay.
    dirty();
    g_net_online = 1;
    g_lobby_view = -4;
    g_net_table_kind = 100;
    tbl_reset_match_defaults();
    g_net_online = 0;
    g_net_table_kind = -1;
    EXPECT_STREQ("Untitled match", g_lin_event_name);
    EXPECT_EQ(9, g_deal_result_tricks[1][40]);
    EXPECT_EQ(10, g_deal_match_store[1][40].claim);
    for (int i = 0; i < DEAL_MATCH_BOARDS; i++)
        g_deal_match_store[1][i] = MatchBoardStore{};
}

// The auction entry restarted on a viewed deal, for each dealer. Faults:
// keep 0 (or no dealer) not making West the dealer; keep 1 losing the
// file's dealer; the cursor or the seat on turn not in the dealer's column
// (South's column is the fourth); the last auction's bid, doubling or
// phase left; the step buttons offering steps that do not exist; anything
// changed in a document that is no viewed deal.
TEST_F(ViewCommands, AuctionEntryRestartsWithTheDealerOnTurn)
{
    const int nav[5] = {1031, 1030, 104, 1064, 1065}; // start, back, stop, forward, end
    struct Case {
        int dealer, keep, recorded;
        int want_dealer, want_column;
    } cases[] = {
        {1, 1, 0, 1, 4}, {2, 1, 0, 2, 1}, {3, 1, 0, 3, 2}, {4, 1, 0, 4, 3},
        {3, 0, 0, 2, 1}, {0, 1, 0, 2, 1}, {4, 1, 5, 4, 3}, {4, 0, 5, 2, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "dealer " << c.dealer << " keep " << c.keep << " calls " << c.recorded);
        for (int id : nav)
            button(id, TBSTATE_ENABLED);
        g_trainer_document_mode = 2;
        g_deal_dealer = c.dealer;
        g_deal_played_count = 7;
        g_tbl_calls_total = c.recorded;
        g_tbl_calls_done = 3;
        g_tbl_last_bid_level = 4;
        g_tbl_last_bid_strain = 1;
        g_deal_last_bidder = 3;
        g_res_contract_doubling = 2;
        g_deal_phase = 3;
        g_tbl_auction_entry_on = 0;
        g_prob_play_count = 9;
        g_deal_auction_round = 5;
        g_deal_auction_seat = 3;
        tbl_reset_auction_entry(c.keep);
        EXPECT_EQ(c.want_dealer, g_deal_dealer);
        EXPECT_EQ(c.want_dealer, g_prob_seat_on_turn);
        EXPECT_EQ(c.want_column, g_deal_auction_start_seat);
        EXPECT_EQ(c.want_column, g_deal_auction_seat);
        EXPECT_EQ(1, g_deal_auction_round);
        EXPECT_EQ(c.keep && c.dealer >= 1 ? 7 : 0, g_deal_played_count);
        EXPECT_EQ(0, g_tbl_last_bid_level);
        EXPECT_EQ(0, g_tbl_last_bid_strain);
        EXPECT_EQ(0, g_deal_last_bidder);
        EXPECT_EQ(0, g_res_contract_doubling);
        EXPECT_EQ(-1, g_deal_phase);
        EXPECT_EQ(1, g_tbl_auction_entry_on);
        EXPECT_EQ(0, g_tbl_calls_done);
        EXPECT_EQ(1, g_prob_play_count);
        for (int slot = 0; slot < 3; slot++)
            EXPECT_EQ(0, state(nav[slot]) & TBSTATE_ENABLED) << "slot " << slot;
        const LRESULT forward = c.keep && c.recorded > 0 ? TBSTATE_ENABLED : 0;
        EXPECT_EQ(forward, state(nav[3]) & TBSTATE_ENABLED);
        EXPECT_EQ(forward, state(nav[4]) & TBSTATE_ENABLED);
    }
    // Not a viewed deal (a problem played against the program): nothing.
    g_trainer_document_mode = 1;
    g_deal_dealer = 3;
    g_deal_phase = 3;
    g_tbl_auction_entry_on = 0;
    tbl_reset_auction_entry(0);
    EXPECT_EQ(3, g_deal_dealer);
    EXPECT_EQ(3, g_deal_phase);
    EXPECT_EQ(0, g_tbl_auction_entry_on);
    g_trainer_document_mode = 0;
    g_tbl_calls_total = 0;
}

} // namespace
