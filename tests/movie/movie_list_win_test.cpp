// The movie window's list panel under Wine: at an IMP pairs table the board
// records above the shown board's results, hovered, pressed and paged with
// the arrows and the Up and Down keys; in a team match watched from the
// rail the room switch shows the other room's deal.
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include <windows.h>

#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "core/util_safety.h"
#include "movie/deal_files.h"
#include "movie/movie_board.h"
#include "movie/movie_board_list.h"
#include "movie/movie_board_set.h"
#include "movie/match_scores.h"
#include "movie/lin_deal_state.h"
#include "core/main_window.h"
#include "movie/win/movie_window_win.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_colors.h"
#include "tests/table/table_fixture.h"
#include "tourney/res_board_records.h"
#include "tourney/res_panel_rules.h"
#include "tourney/records/trn_records.h"

namespace {

// The deal of board n: South holds the ace of spades on odd boards, West
// on even ones; North holds the ace of hearts on board 1 only.
const char kOdd[] = "pn|a,b,c,d|st||md|3SAKQJH432D432C432,ST987H765D765C765,S6543HAT98DT98CT98,|sv|o|";
const char kEven[] = "pn|a,b,c,d|st||md|3ST987H765D765C765,SAKQJH432D432C432,S6543HT98DT98CT98,|sv|o|";
const char kRoomB[] = "pn|a,b,c,d|st||md|3S6543HAT98DT98CT98,ST987H765D765C765,SAKQJH432D432C432,|sv|o|";

void set_row(ResultRow &row, int level, int strain, int declarer, int tricks, int score)
{
    res_clear_row(row);
    row.level = level;
    row.strain = strain;
    row.declarer = declarer;
    row.tricks = tricks;
    row.score = score;
    const char *names[5] = {"", "alice", "erin", "bob", "dave"};
    for (int seat = 1; seat <= 4; seat++)
        util_copy_text(row.names[seat], RES_NAME_SIZE, names[seat]);
}

class MovieList : public ::testing::Test {
protected:
    BoardRecord *records[8] = {};
    TourneyRecord tourney = {};
    char *room_texts[2] = {};

    void SetUp() override
    {
        load_english_catalogue();
        ASSERT_EQ(1, create_painter_window(nullptr, true));
        paint_create_fonts();
        g_net_online = 1;
        g_lobby_view = -4;
        g_net_table_kind = 8;
        g_net_own_seat = 1;
        g_srv_current_tourney = nullptr;
        g_movie_window_x = 10;
        g_movie_window_y = 10;
        g_movie_window_minimized = 0;
        g_movie_closed_at_table = 0;
    }
    void TearDown() override
    {
        if (g_movie_window)
            DestroyWindow(g_movie_window);
        g_res_board_records = g_res_current_board_record = nullptr;
        g_movie_selected_record = g_movie_shown_record = g_movie_list_first_record = nullptr;
        for (BoardRecord *r : records)
            free(r);
        for (char *t : room_texts)
            free(t);
        g_srv_current_tourney = nullptr;
        destroy_test_main_window();
        g_net_online = 0;
        g_lobby_view = -1;
        g_net_table_kind = -1;
        g_net_own_seat = -1;
        g_movie_room = 0;
    }

    // n records of boards 1..n, each with two results (the user's own the
    // second), linked in order; the last is the current one.
    void make_records(int n)
    {
        for (int i = 0; i < n; i++) {
            BoardRecord *r = (BoardRecord *)calloc(1, sizeof(BoardRecord));
            r->board_number = i + 1;
            util_copy_text(r->deal_text, sizeof r->deal_text, i % 2 == 0 ? kOdd : kEven);
            for (ResultRow &row : r->rows)
                res_clear_row(row);
            set_row(r->rows[0], 2, 2, 2, 9, -140);
            set_row(r->rows[1], 3, 0, 3, 9, 400);
            r->row_count = 2;
            r->own_row = 1;
            if (i > 0) {
                r->previous = records[i - 1];
                records[i - 1]->next = r;
            }
            records[i] = r;
        }
        g_res_board_records = records[0];
        g_res_current_board_record = records[n - 1];
    }

    void open()
    {
        SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_MOVIE_WINDOW, 0);
        ASSERT_TRUE(g_movie_window);
        paint();
    }
    void paint()
    {
        RedrawWindow(g_movie_window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        pump_messages(50);
    }
    static POINT centre(const ResPanelRect &r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    static bool shown(const ResPanelRect &r) { return r.bottom > r.top; }
    void move(POINT p) { SendMessageA(g_movie_window, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y)); }
    void click(POINT p)
    {
        move(p);
        SendMessageA(g_movie_window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        SendMessageA(g_movie_window, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        paint();
    }
    // Who holds a card in the window's deal (suit 1 spades .. 4 clubs).
    static int holder(int suit, int rank) { return abs(g_movie_owners[suit][rank]); }
    static POINT away() { return {600, 5}; }
};

// Catches: the records of an IMP pairs table not listed (lines 17-20) above
// the shown board's results; hovering a record's line not showing its deal,
// or leaving the lines not bringing back the chosen record; a click on a
// record not choosing it; a click on a result line not kept as the chosen
// row once the mouse leaves (leaving a result line reset it to the record's
// own row).
TEST_F(MovieList, RecordsAtAPairsTableHoverAndPress)
{
    make_records(2);
    open();
    EXPECT_EQ(records[1], g_movie_selected_record) << "the current record is chosen";
    EXPECT_EQ(records[0], g_movie_list_first_record) << "the current record ends up in the last row";
    ASSERT_TRUE(shown(g_res_panel_row_rects[17])) << "board 1's record line";
    ASSERT_TRUE(shown(g_res_panel_row_rects[18])) << "board 2's record line";
    EXPECT_FALSE(shown(g_res_panel_row_rects[19]));
    ASSERT_TRUE(shown(g_res_panel_row_rects[0])) << "the shown board's first result";
    ASSERT_TRUE(shown(g_res_panel_row_rects[1]));
    EXPECT_LT(g_res_panel_row_rects[18].bottom, g_res_panel_row_rects[0].top) << "records above the results";
    EXPECT_EQ(2, holder(1, 14)) << "board 2: West holds the spade ace";

    move(centre(g_res_panel_row_rects[17]));
    EXPECT_EQ(records[0], g_movie_shown_record);
    EXPECT_EQ(1, holder(1, 14)) << "hovering board 1 shows its deal";
    move(away());
    EXPECT_EQ(records[1], g_movie_shown_record);
    EXPECT_EQ(2, holder(1, 14)) << "leaving the lines shows the chosen board again";

    click(centre(g_res_panel_row_rects[17]));
    move(away());
    EXPECT_EQ(records[0], g_movie_selected_record);
    EXPECT_EQ(1, holder(1, 14));
    EXPECT_EQ(3, holder(2, 14)) << "board 1: North's heart ace";
    EXPECT_EQ(1, g_movie_board_index) << "the record's own row is chosen";

    // A click on the other result line chooses it; leaving keeps it.
    paint();
    click(centre(g_res_panel_row_rects[0]));
    EXPECT_EQ(0, g_movie_board_index);
    move(away());
    EXPECT_EQ(0, g_movie_board_index) << "leaving a result line dropped the chosen row";
    EXPECT_EQ(records[0], g_movie_shown_record);
}

// Catches: the arrows of the record list missing while records lie above or
// below the four lines, or not moving the list by one record; the Up and
// Down keys not paging like them; Down paging past the last record.
TEST_F(MovieList, ArrowsAndKeysPageTheRecords)
{
    make_records(7);
    open();
    EXPECT_EQ(records[3], g_movie_list_first_record) << "records 4-7: the current one in the last line";
    ASSERT_TRUE(shown(g_res_panel_up_arrow)) << "records 1-3 lie above";
    EXPECT_FALSE(shown(g_res_panel_down_arrow)) << "nothing below record 7";
    click(centre(g_res_panel_up_arrow));
    EXPECT_EQ(records[2], g_movie_list_first_record);
    ASSERT_TRUE(shown(g_res_panel_down_arrow)) << "record 7 now lies below";
    click(centre(g_res_panel_down_arrow));
    EXPECT_EQ(records[3], g_movie_list_first_record);

    for (int i = 0; i < 5; i++) {
        SendMessageA(g_movie_window, WM_KEYDOWN, VK_UP, 0);
        paint();
    }
    EXPECT_EQ(records[0], g_movie_list_first_record) << "Up pages to the first record and stops";
    SendMessageA(g_movie_window, WM_KEYDOWN, VK_DOWN, 0);
    paint();
    EXPECT_EQ(records[1], g_movie_list_first_record);
    for (int i = 0; i < 5; i++) {
        SendMessageA(g_movie_window, WM_KEYDOWN, VK_DOWN, 0);
        paint();
    }
    EXPECT_EQ(records[3], g_movie_list_first_record) << "Down stops once the last record is in the list";
    EXPECT_TRUE(g_movie_window) << "the arrow keys closed the window";
}

// Catches: holding the button on an arrow not repeating the paging (timer
// 22), or the repeat going on after the release.
TEST_F(MovieList, HeldArrowRepeatsUntilReleased)
{
    make_records(7);
    open();
    ASSERT_EQ(records[3], g_movie_list_first_record);
    const POINT up = centre(g_res_panel_up_arrow);
    POINT screen = up;
    ClientToScreen(g_movie_window, &screen);
    SetCursorPos(screen.x, screen.y);
    move(up);
    SendMessageA(g_movie_window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(up.x, up.y));
    const DWORD start = GetTickCount();
    while (g_movie_list_first_record != records[1] && GetTickCount() - start < 5000) {
        pump_messages(20);
        paint();
    }
    EXPECT_EQ(records[1], g_movie_list_first_record) << "holding the up arrow repeats the paging";
    SendMessageA(g_movie_window, WM_LBUTTONUP, 0, MAKELPARAM(up.x, up.y));
    EXPECT_EQ(-1, g_movie_pressed_arrow);
    BoardRecord *const released = g_movie_list_first_record;
    // The repeat timer ended with the release: a later tick would page.
    EXPECT_FALSE(KillTimer(g_movie_window, 22)) << "the repeat timer runs after the release";
    EXPECT_EQ(released, g_movie_list_first_record);
}

// Catches: the room switch of a team match watched from the rail not
// showing the other room's deal and players; a room without a result still
// showing the deal of the room before.
TEST_F(MovieList, RoomSwitchInATeamMatchView)
{
    make_records(2);
    tourney.id = 99;
    tourney.kind = 2;
    tourney.scoring = 2;
    tourney.my_state = 0;
    tourney.boards = 2;
    g_srv_current_tourney = &tourney;
    g_net_own_seat = -1;
    g_lobby_view = 0;
    // Board 1: the open room's deal text and the closed room's.
    room_texts[0] = (char *)calloc(1, 10000);
    room_texts[1] = (char *)calloc(1, 10000);
    util_copy_text(room_texts[0], 10000, kOdd);
    util_copy_text(room_texts[1], 10000, kRoomB);
    records[0]->rows[0].movie_text = room_texts[0];
    records[0]->rows[1].movie_text = room_texts[1];
    util_copy_text(records[0]->rows[1].names[3], RES_NAME_SIZE, "zoe");
    res_clear_row(records[1]->rows[1]); // board 2: no result in the closed room yet
    open();
    click(centre(g_res_panel_row_rects[0]));
    move(away());
    ASSERT_EQ(records[0], g_movie_shown_record);
    EXPECT_EQ(1, holder(1, 14)) << "the open room's deal";
    paint();
    ASSERT_TRUE(shown(g_res_panel_button)) << "no room switch in the team view";
    click(centre(g_res_panel_button));
    EXPECT_EQ(1, g_movie_room);
    EXPECT_EQ(3, holder(1, 14)) << "the closed room's deal: North holds the spade ace";
    EXPECT_STREQ("zoe", g_movie_seat_names[3]) << "the closed room's North";

    click(centre(g_res_panel_button));
    EXPECT_EQ(0, g_movie_room);
    EXPECT_EQ(1, holder(1, 14));

    // Board 2 has no closed-room result: switching shows no deal.
    click(centre(g_res_panel_row_rects[1]));
    move(away());
    ASSERT_EQ(records[1], g_movie_shown_record);
    click(centre(g_res_panel_button));
    EXPECT_EQ(1, g_movie_room);
    EXPECT_EQ(0, holder(1, 14)) << "a room without a result kept the other room's deal";
}

} // namespace

namespace {

// The board-set editor offline: three boards of the set.
class MovieEditorList : public ::testing::Test {
protected:
    char *texts[3] = {};

    void SetUp() override
    {
        load_english_catalogue();
        ASSERT_EQ(1, create_painter_window(nullptr, true));
        paint_create_fonts();
        g_net_online = 0;
        g_lobby_view = -1;
        g_movie_window_x = 10;
        g_movie_window_y = 10;
        g_movie_window_minimized = 0;
        SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_MOVIE_WINDOW, 0);
        ASSERT_TRUE(g_movie_window);
        // The set: boards 1-3 of the open room, boards 2 and 3 with deals.
        g_movie_first_board = 1;
        g_movie_last_board = 3;
        g_movie_current_board = 1;
        g_movie_set_room = 0;
        g_movie_list_top = 0;
        const char *deals[3] = {nullptr, kOdd, kEven};
        res_clear_row(g_movie_set_rows[0][0]); // board 1: no result yet
        for (int i = 1; i < 3; i++) {
            texts[i] = (char *)calloc(1, 10000);
            util_copy_text(texts[i], 10000, deals[i]);
            set_row(g_movie_set_rows[0][i], 1, 1, 1, 7, 80);
            g_movie_set_rows[0][i].movie_text = texts[i];
        }
        paint();
    }
    void TearDown() override
    {
        if (g_movie_window)
            DestroyWindow(g_movie_window);
        for (int i = 0; i < 3; i++) {
            g_movie_set_rows[0][i].movie_text = nullptr;
            res_clear_row(g_movie_set_rows[0][i]);
            free(texts[i]);
        }
        g_movie_first_board = g_movie_last_board = g_movie_current_board = 1;
        destroy_test_main_window();
    }
    void paint()
    {
        RedrawWindow(g_movie_window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        pump_messages(50);
    }
    static POINT centre(const ResPanelRect &r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    void move(POINT p) { SendMessageA(g_movie_window, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y)); }
};

// Catches: the editor's list not drawing one line per board of the set (or
// lines past its last board); hovering a board's line not loading that
// board, or leaving not loading the current board again; a click not making
// the board current; Up and Down paging the editor's list instead of
// leaving the keys to the deal entry.
TEST_F(MovieEditorList, BoardLinesLoadAndChooseBoards)
{
    ASSERT_GT(g_res_panel_row_rects[2].bottom, g_res_panel_row_rects[2].top) << "board 3's line";
    EXPECT_LE(g_res_panel_row_rects[3].bottom, g_res_panel_row_rects[3].top) << "a line past the last board";
    RECT client;
    GetClientRect(g_movie_window, &client);
    HWND notes = GetDlgItem(g_movie_window, 3024);
    if (notes) {
        RECT n;
        GetWindowRect(notes, &n);
        MapWindowPoints(nullptr, g_movie_window, (POINT *)&n, 2);
        EXPECT_LE(g_res_panel_row_rects[2].bottom, n.top) << "the list runs under the notes field";
    }

    RECT frame;
    GetWindowRect(g_movie_window, &frame);
    test_capture_png(frame, screenshot_folder() + "\\movie_editor_list.png");

    move(centre(g_res_panel_row_rects[1]));
    EXPECT_EQ(2, g_movie_loaded_board) << "hovering board 2 loads it";
    EXPECT_EQ(1, abs(g_movie_owners[1][14])) << "board 2's deal: South's spade ace";
    move({client.right - 20, 5});
    EXPECT_EQ(1, g_movie_loaded_board) << "leaving loads the current board again";

    const POINT on3 = centre(g_res_panel_row_rects[2]);
    move(on3);
    SendMessageA(g_movie_window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(on3.x, on3.y));
    SendMessageA(g_movie_window, WM_LBUTTONUP, 0, MAKELPARAM(on3.x, on3.y));
    EXPECT_EQ(3, g_movie_current_board);
    EXPECT_EQ(2, abs(g_movie_owners[1][14])) << "board 3's deal: West's spade ace";

    g_movie_last_board = 30; // more boards than lines: the list pages
    paint();
    SendMessageA(g_movie_window, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(0, g_movie_list_top) << "Down paged the editor's list";
    ASSERT_GT(g_res_panel_down_arrow.bottom, g_res_panel_down_arrow.top) << "no down arrow with 30 boards";
    const POINT down = centre(g_res_panel_down_arrow);
    move(down);
    SendMessageA(g_movie_window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(down.x, down.y));
    SendMessageA(g_movie_window, WM_LBUTTONUP, 0, MAKELPARAM(down.x, down.y));
    EXPECT_EQ(1, g_movie_list_top) << "the down arrow moves the list by one board";
    g_movie_last_board = 3;
}

} // namespace

namespace {

// The broadcast operator at his table: boards 5-24 of the match, boards
// 5-14 with a result in the open room. Board b's deal in the match text
// gives South the spade ace on odd boards, West on even ones.
class MovieOperatorList : public ::testing::Test {
protected:
    void SetUp() override
    {
        load_english_catalogue();
        ASSERT_EQ(1, create_painter_window(nullptr, true));
        paint_create_fonts();
        g_net_online = 1;
        g_lobby_view = -4;
        g_net_table_kind = 2;
        g_net_own_seat = 0;
        g_net_broadcast_operator = 1;
        g_srv_current_tourney = nullptr;
        g_deal_first_board = 5;
        g_deal_last_board = 24;
        g_movie_room = 0;
        g_movie_operator_top = 0;
        g_movie_board_index = -1;
        std::string match;
        for (int i = 0; i < 20; i++) {
            match += "qx|o" + std::to_string(5 + i) + "|";
            g_match_room_board_pos[0][i] = (int)match.size() + 3;
            const std::string deal = i % 2 == 0 ? kOdd : kEven;
            match += deal.substr(deal.find("md|")); // from "md|" on
            res_clear_row(g_res_room_results[0][i]);
            res_clear_row(g_res_room_results[1][i]);
            if (i < 10)
                set_row(g_res_room_results[0][i], 3, 0, 3, 9, 400);
        }
        util_copy_text(g_tbl_send_buffer, TBL_SEND_BUFFER_SIZE, match.c_str());
        g_movie_window_x = 10;
        g_movie_window_y = 10;
        SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_MOVIE_WINDOW, 0);
        ASSERT_TRUE(g_movie_window);
        paint();
    }
    void TearDown() override
    {
        if (g_movie_window)
            DestroyWindow(g_movie_window);
        for (int i = 0; i < 20; i++)
            res_clear_row(g_res_room_results[0][i]);
        g_tbl_send_buffer[0] = 0;
        g_net_broadcast_operator = 0;
        g_net_online = 0;
        g_lobby_view = -1;
        g_net_table_kind = -1;
        g_net_own_seat = -1;
        g_movie_room = 0;
        g_movie_operator_top = 0;
        destroy_test_main_window();
    }
    void paint()
    {
        RedrawWindow(g_movie_window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        pump_messages(50);
    }
    static POINT centre(const ResPanelRect &r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    void move(POINT p) { SendMessageA(g_movie_window, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y)); }
    void click(POINT p)
    {
        move(p);
        SendMessageA(g_movie_window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        SendMessageA(g_movie_window, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        paint();
    }
};

// Catches: the operator's list not showing fifteen boards from its top;
// a board without a result hovered or chosen by a player who is not the
// table's host; hovering a board not showing its deal; a click not choosing
// the board at the list top plus the line; the arrows and the Up and Down
// keys not moving the list top by one, or moving it past the match's last
// board; the room switch not switching the operator's room.
TEST_F(MovieOperatorList, BoardsOfTheMatchHoveredChosenAndPaged)
{
    ASSERT_GT(g_res_panel_row_rects[14].bottom, g_res_panel_row_rects[14].top) << "fifteen boards listed";
    EXPECT_LE(g_res_panel_row_rects[15].bottom, g_res_panel_row_rects[15].top);

    move(centre(g_res_panel_row_rects[12]));
    EXPECT_EQ(-1, g_movie_hover_row) << "board 17 has no result yet";
    move(centre(g_res_panel_row_rects[3]));
    EXPECT_EQ(3, g_movie_hover_row);
    EXPECT_EQ(2, abs(g_movie_owners[1][14])) << "board 8's deal: West's spade ace";
    move(centre(g_res_panel_row_rects[2]));
    EXPECT_EQ(1, abs(g_movie_owners[1][14])) << "board 7's deal: South's spade ace";

    click(centre(g_res_panel_row_rects[12]));
    EXPECT_EQ(-1, g_movie_board_index) << "a board without a result chosen";
    click(centre(g_res_panel_row_rects[3]));
    EXPECT_EQ(3, g_movie_board_index);

    ASSERT_GT(g_res_panel_down_arrow.bottom, g_res_panel_down_arrow.top) << "boards 20-24 lie below";
    click(centre(g_res_panel_down_arrow));
    EXPECT_EQ(1, g_movie_operator_top);
    SendMessageA(g_movie_window, WM_KEYDOWN, VK_UP, 0);
    paint();
    EXPECT_EQ(0, g_movie_operator_top);
    for (int i = 0; i < 10; i++) {
        SendMessageA(g_movie_window, WM_KEYDOWN, VK_DOWN, 0);
        paint();
    }
    EXPECT_EQ(5, g_movie_operator_top) << "the list stops with board 24 in its last line";

    ASSERT_GT(g_res_panel_button.bottom, g_res_panel_button.top) << "no room switch";
    click(centre(g_res_panel_button));
    EXPECT_EQ(1, g_movie_room);
}

} // namespace
