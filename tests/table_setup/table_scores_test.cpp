// The board box and the score panel of the real "New Deal Window" as the
// program fills them: the user joins a table through the real lobby-table
// messages and the dispatcher, the server deals and sends the table's
// running score, and the window is painted off screen. The texts are read
// from the painted boxes: each box is as wide as its widest line. Also what
// the table tells when the server's record runs past the end of its set,
// and the seats' name blocks as the server's and the timer's state colour
// them.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/app_tables.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_link.h"
#include "core/net_wait.h"
#include "core/res_state.h"
#include "core/rules_board.h"
#include "core/srv_dispatch.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_money.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_files.h"
#include "movie/win/deal_opener.h"
#include "movie/lin_deal_state.h"
#include "paint/paint_board_box.h"
#include "paint/kit/paint_cards.h"
#include "paint/paint_frame.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_timers.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/table/table_fixture.h"
#include "tourney/match_room_rules.h"
#include "tourney/res_board_records.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"
#include "trainer/prob_play.h"

namespace {

using Bytes = std::vector<unsigned char>;

const int kAlice = 7, kZed = 20, kBob = 21;
const COLORREF kAuction = RGB(200, 220, 255); // the AUCTION colour of these tests
const COLORREF kNames = RGB(255, 230, 180);   // the first team's colour
const COLORREF kTeam2 = RGB(190, 255, 190);   // the second team's colour

void put_number(Bytes &m, int n)
{
    m.push_back((unsigned char)(n / 253 + 1));
    m.push_back((unsigned char)(n % 253 + 1));
}
// A player of the server's table message (type 9), in its one-based reading:
// the bytes of n - 1.
void put_table_number(Bytes &m, int n)
{
    put_number(m, n - 1);
}
Bytes with_nul(Bytes m)
{
    m.push_back(0);
    return m;
}
// Type 9, sub-code 1: the table of host, its type and room (sent as the room
// plus 2), channel 1 and the tournament id's digits.
Bytes create(int host, int type, int room, int tourney = 0)
{
    Bytes m{9, 1};
    put_table_number(m, host);
    m.push_back((unsigned char)type);
    m.push_back((unsigned char)(room + 2));
    m.push_back(2);
    if (tourney)
        for (char c : std::to_string(tourney))
            m.push_back((unsigned char)c);
    return m;
}
Bytes join(int host, int user)
{
    Bytes m{9, 3};
    put_table_number(m, host);
    put_table_number(m, user);
    return m;
}
// The table's running score (class 15, code 8) as the server sends it to a
// newcomer.
Bytes table_score(const std::string &text)
{
    Bytes m{15, 8};
    put_number(m, kZed);
    m.insert(m.end(), text.begin(), text.end());
    return with_nul(m);
}

std::string catalogue(const char *key)
{
    char text[300] = "";
    lang_text(key, text, sizeof text);
    return text;
}

int text_width(HFONT font, const std::string &text)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size = {};
    GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
    SelectObject(dc, old);
    DeleteDC(dc);
    return size.cx;
}

// The board box's line height, as the box's edges are drawn.
int board_line_height() { return g_cfg_big_deal == 1 && g_cfg_wide_client ? 27 : g_deal_card_height - 71; }

// The board box's width when its widest line is that text.
int board_box_width(const std::string &widest)
{
    const int h = board_line_height();
    int w = text_width(g_tbl_font_list, widest) + 10;
    if (w < h)
        w = h;
    return w + 2 * h + 7;
}

TourneyRecord g_event;

class TableScores : public ::testing::Test {
protected:
    HBRUSH saved_brushes[3] = {};
    COLORREF saved_colours[3] = {};
    TempFolder folder;
    void SetUp() override
    {
        ASSERT_EQ(1, load_english_catalogue());
        cfg_set_default_settings();
        ASSERT_EQ(1, create_low_main_window(false));
        net_reset_session_state();
        net_queue_clear();
        g_fake.boxes.clear();
        g_net_online = 1;
        g_net_own_player = kAlice;
        strcpy(g_srv_player_names[kAlice], "alice");
        strcpy(g_srv_player_names[kZed], "zed");
        strcpy(g_srv_player_names[kBob], "bob");
        g_lobby_view = 1;
        g_net_table_kind = -1;
        g_event = TourneyRecord{};
        g_event.id = 4711;
        g_trn_first = g_trn_last = &g_event;
        saved_brushes[0] = g_cfg_brush_auction;
        saved_brushes[1] = g_cfg_brush_names;
        saved_brushes[2] = g_cfg_brush_team2;
        saved_colours[0] = g_cfg_bg_auction;
        saved_colours[1] = g_cfg_bg_names;
        saved_colours[2] = g_cfg_bg_team2;
        g_cfg_bg_auction = kAuction;
        g_cfg_bg_names = kNames;
        g_cfg_bg_team2 = kTeam2;
        g_cfg_brush_auction = CreateSolidBrush(kAuction);
        g_cfg_brush_names = CreateSolidBrush(kNames);
        g_cfg_brush_team2 = CreateSolidBrush(kTeam2);
        g_cfg_felt_table = 0;
    }
    void TearDown() override
    {
        lobby_free_table_list();
        memset(g_srv_player_table, 0, sizeof g_srv_player_table);
        g_srv_current_tourney = nullptr;
        g_trn_first = g_trn_last = nullptr;
        net_queue_clear();
        g_net_online = 0;
        g_net_wait_kind = 0;
        g_lobby_view = 0;
        g_net_table_kind = -1;
        g_srv_deal_running = 0;
        g_srv_seat_flags[5] = 0;
        destroy_test_main_window();
        DeleteObject(g_cfg_brush_auction);
        DeleteObject(g_cfg_brush_names);
        DeleteObject(g_cfg_brush_team2);
        g_cfg_brush_auction = saved_brushes[0];
        g_cfg_brush_names = saved_brushes[1];
        g_cfg_brush_team2 = saved_brushes[2];
        g_cfg_bg_auction = saved_colours[0];
        g_cfg_bg_names = saved_colours[1];
        g_cfg_bg_team2 = saved_colours[2];
    }
    static void feed(const Bytes &m)
    {
        net_queue_message((int)m.size(), m.data());
        srv_dispatch_message();
    }
    // zed's table of the type in the room, bob in West, joined by the user,
    // and a deal started there.
    static void join_zeds_table(int type, int room, int tourney = 0)
    {
        feed(create(kZed, type, room, tourney));
        feed(join(kZed, kBob));
        g_srv_player_table[kZed]->seat[2] = kBob;
        g_net_wait_kind = 3;
        feed(join(kZed, kAlice));
        ASSERT_EQ(-4, g_lobby_view);
        ASSERT_EQ(type, g_net_table_kind);
        feed(with_nul({6}));
    }
    void open(const std::string &movie)
    {
        const std::string path = folder / "match.lin";
        FILE *f = fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        fwrite(movie.data(), 1, movie.size(), f);
        fclose(f);
        snprintf(g_tbl_current_file, sizeof g_tbl_current_file, "%s", path.c_str());
        movie_open_file();
    }
    static TestPixels paint()
    {
        paint_offscreen(g_tbl_main_window);
        return TestPixels::of_bitmap(g_tbl_offscreen_bitmap);
    }
    // The score panel's rounded box below the board box: the right edge of
    // its fill in the colour along the middle of its first line (its frame
    // is the next pixel), or -1 when no pixel there has the colour.
    static int panel_right(const TestPixels &p, COLORREF fill)
    {
        const int y = g_paint_board_box.bottom + 3 + 8;
        for (int x = 400; x >= 5; x--)
            if (p.at(x, y) == fill)
                return x + 2;
        return -1;
    }
    // The right edge the panel has when its widest line is that text.
    static int panel_right_for(const std::string &a, const std::string &b = "")
    {
        const int wa = text_width(g_tbl_font_text, a), wb = text_width(g_tbl_font_text, b);
        return 5 + (wa > wb ? wa : wb) + 10;
    }
    // The side labels of percentages and IMP totals: the sides' names with
    // SHOW_NSEW (on by default), else We and They.
    static std::string label(int first)
    {
        if (g_cfg_show_nsew)
            return catalogue(first ? "A0033" : "A0032");
        return catalogue(first ? "AF002" : "AF003");
    }
};

// Catches: line 0 of the board box left empty at an online table because
// nothing gives the painter the table kind's name; the box then shrinks to
// its edges.
TEST_F(TableScores, BoardBoxNamesTheTableKind)
{
    join_zeds_table(8, 5);
    paint();
    const RECT box = g_paint_board_box;
    const int h = board_line_height();
    EXPECT_EQ(3 * h + 1, box.bottom) << "one line: the table kind";
    EXPECT_EQ(board_box_width(catalogue("AC219")), box.right) << "line 0 is not \"" << catalogue("AC219") << "\"";
}

// Catches: a money room's table named by its kind instead of the money
// rooms' name, or without the room's stake below it (the program not telling
// the painter that the room takes stakes, nor which).
TEST_F(TableScores, BoardBoxNamesTheMoneyRoomAndItsStake)
{
    const std::string rooms = "89\x01Main room\x01Play\x01" "E=5.00\x01\x02";
    Bytes list{15, 'v', 16, 1};
    list.insert(list.end(), rooms.begin(), rooms.end());
    feed(with_nul(list));
    join_zeds_table(1, 89);
    paint();
    const int h = board_line_height();
    EXPECT_EQ(4 * h + 1, g_paint_board_box.bottom) << "two lines: the rooms' name and the stake";
    const std::string name = catalogue("AP001");
    const std::string widest = text_width(g_tbl_font_list, name) > text_width(g_tbl_font_list, "5.00") ? name : "5.00";
    EXPECT_EQ(board_box_width(widest), g_paint_board_box.right) << "line 0 is not \"" << name << "\"";
    lobby_free_money_rooms();
}

// Catches: the operator of a broadcast whose channel shows the closed room
// seeing the open room's name in line 0 (the program not telling the painter
// the channel's room).
TEST_F(TableScores, BoardBoxNamesTheOperatorsClosedRoom)
{
    feed(create(kZed, 7, 210));
    TableRecord *table = g_srv_player_table[kZed];
    ASSERT_NE(nullptr, table);
    g_lobby_channel_tables[9] = table;
    g_lobby_view = 3;
    g_net_wait_kind = 3;
    feed(join(kZed, kAlice));
    ASSERT_EQ(1, g_net_broadcast_operator);
    ASSERT_EQ(9, g_srv_broadcast_segment);
    const std::string header = "Final,Set 1,C";
    Bytes m{15, 'd', 10};
    m.insert(m.end(), header.begin(), header.end());
    feed(with_nul(m));
    ASSERT_EQ('C', g_lobby_channel_state[9]);
    paint();
    EXPECT_EQ(board_box_width(catalogue("AD021")), g_paint_board_box.right)
        << "line 0 is not \"" << catalogue("AD021") << "\"";
    g_lobby_channel_tables[9] = nullptr;
    g_lobby_channel_state[9] = 0;
    g_net_broadcast_operator = 0;
}

// Catches: a table of a team match not named by its kind in the match
// ("AF081" at an IMP table), the program not telling the painter that the
// current tournament is a team match.
TEST_F(TableScores, BoardBoxNamesTheTeamMatchTable)
{
    g_event.kind = 2;
    g_srv_current_tourney = &g_event;
    join_zeds_table(8, 5);
    g_srv_current_tourney = &g_event;
    paint();
    EXPECT_EQ(board_box_width(catalogue("AF081")), g_paint_board_box.right)
        << "line 0 is not \"" << catalogue("AF081") << "\"";
}

// Catches: the running score of an IMP table never shown (the join does not
// mark the table's score as kept, so the panel waits for a flag nobody
// sets); and the score message's boards count dropped.
TEST_F(TableScores, ImpTableShowsItsRunningScore)
{
    join_zeds_table(8, 5);
    feed(table_score("0,0,5"));
    EXPECT_EQ(5, g_res_boards_scored) << "boards scored of the table's score";
    TestPixels p = paint();
    // The two sides' 0.0 IMPs, in the AUCTION colour.
    const int want = panel_right_for(label(1) + ": 0.0 IMPs", label(0) + ": 0.0 IMPs");
    EXPECT_EQ(want, panel_right(p, kAuction)) << "no IMP totals below the board box";
}

// Catches: the pairs table's percentages not shown for the same reason.
TEST_F(TableScores, PairsTableShowsItsPercentages)
{
    join_zeds_table(7, 5);
    TestPixels p = paint();
    const int want = panel_right_for(label(1) + ": 50.0%", label(0) + ": 50.0%");
    EXPECT_EQ(want, panel_right(p, kAuction)) << "no percentages below the board box";
}

// Catches: the table's score message not read (its totals never reach the
// panel): at a table of total points the newcomer sees 0 for both sides.
TEST_F(TableScores, ScoreMessageGivesTheTotals)
{
    join_zeds_table(1, 5);
    feed(table_score("1234567,-20"));
    EXPECT_EQ(1234567, g_rules_ns_total);
    EXPECT_EQ(-20, g_rules_ew_total);
    TestPixels p = paint();
    const int want = panel_right_for(catalogue("AF002") + ": 1234567", catalogue("AF003") + ": -20");
    EXPECT_EQ(want, panel_right(p, kAuction)) << "the panel does not hold the server's totals";
}

// Catches: a team-match file's carry-overs left out of the team lines (the
// lines read totals nobody fills, so both teams start from 0).
TEST_F(TableScores, MatchFileShowsItsCarryOvers)
{
    g_net_online = 0;
    g_lobby_view = 0;
    open("vg|Final,Set 1,I,1,2,Lions,1234,Tigers,5|pn|ann,bea,cal,dot|"
         "qx|o1|md|3SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,S93HT62D8642CJ973|"
         "mb|p|mb|p|mb|p|mb|p|pg||");
    ASSERT_EQ(1, g_rules_board_remap_on);
    TestPixels p = paint();
    // The first team in its colour; its line is the widest.
    EXPECT_EQ(panel_right_for("Lions: 1234 IMPs", "Tigers: 5 IMPs"), panel_right(p, kNames))
        << "the first team's line does not hold its carry-over";
}

// Catches: the end of a set of deals passing silently at an online table
// (the record's notice goes to a host slot the program never filled), or
// shown while the server's message is still being handled.
TEST_F(TableScores, EndOfTheSetIsAnnounced)
{
    join_zeds_table(1, 5);
    g_fake.boxes.clear();
    const std::string record = "||md|*99|";
    feed(with_nul(Bytes(record.begin(), record.end())));
    EXPECT_EQ(1, g_srv_set_ended);
    ASSERT_EQ(1u, g_fake.boxes.size()) << "no notice of the set's end";
    EXPECT_EQ("End of set of deals. Subsequent deals will be randomly dealt.", g_fake.boxes[0].text);
    EXPECT_EQ("Message", g_fake.boxes[0].caption);
}

// Pixels of the colour inside the rectangle.
int count_in(const TestPixels &p, const RECT &r, COLORREF colour)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++)
            n += p.at(x, y) == colour;
    return n;
}

// Catches: a player the server marks "be right back" written in a fixed
// grey instead of the scheme's BRB colour.
TEST_F(TableScores, AwayPlayerIsWrittenInTheBrbColour)
{
    const COLORREF saved = g_cfg_fg_brb, brb = RGB(200, 0, 200);
    g_cfg_fg_brb = brb;
    join_zeds_table(1, 5);
    ASSERT_EQ(kBob, g_srv_table_seats[2]) << "bob sits West";
    Bytes away{15, '3'};
    put_number(away, kBob);
    feed(with_nul(away));
    ASSERT_EQ(1, g_srv_player_brb[kBob]);
    TestPixels p = paint();
    EXPECT_GT(count_in(p, g_paint_name_rects_by_seat[2], brb), 10) << "bob's name not in the BRB colour";
    EXPECT_EQ(0, count_in(p, g_paint_name_rects_by_seat[1], brb)) << "only bob is away";
    g_srv_player_brb[kBob] = 0;
    g_cfg_fg_brb = saved;
}

// Catches: FLASH_NSEW not giving the seat on turn a letter box (shown only
// with SHOW_NSEW), or the box not turning to the AUCTION colour in the off
// phase of the second timer's blink.
TEST_F(TableScores, SeatOnTurnsLetterBoxBlinks)
{
    g_net_online = 0;
    g_lobby_view = 0;
    g_cfg_show_nsew = 0;
    g_cfg_flash_nsew = 1;
    open("pn|Ada,Bruno,Clara,Dev|md|1SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,"
         "S93HT62D8642CJ973|mb|1S|");
    const int seat = g_prob_seat_on_turn;
    ASSERT_TRUE(seat >= 1 && seat <= 4);
    const int other = seat % 4 + 1;
    const auto letter_box = [](int s) {
        const RECT &b = g_paint_name_rects_by_seat[s];
        const int top = b.top + (b.bottom - b.top - 23) / 2;
        return RECT{b.left + 7, top + 2, b.left + 28, top + 21};
    };
    // The phase the timer gives: on, then off after a second's ticks.
    for (int i = 0; i < 4 && g_tbl_blink_phase < 0; i++)
        SendMessageA(g_tbl_main_window, WM_TIMER, 36, 0);
    ASSERT_GT(g_tbl_blink_phase, 0);
    TestPixels on = paint();
    const RECT box = letter_box(seat);
    const int area = (box.right - box.left) * (box.bottom - box.top);
    EXPECT_GT(count_in(on, box, g_cfg_bg_players), area / 2) << "no letter box for the seat on turn";
    EXPECT_EQ(0, count_in(on, letter_box(other), g_cfg_bg_players)) << "a letter box for a seat not on turn";
    for (int i = 0; i < 4 && g_tbl_blink_phase > 0; i++)
        SendMessageA(g_tbl_main_window, WM_TIMER, 36, 0);
    ASSERT_LT(g_tbl_blink_phase, 0) << "the timer does not flip the blink";
    TestPixels off = paint();
    EXPECT_GT(count_in(off, box, kAuction), area / 2) << "the box does not blink to the AUCTION colour";
    g_cfg_flash_nsew = 0;
}

// Moves the real mouse to a point of the main window's client area.
void mouse_to(POINT client)
{
    ClientToScreen(g_tbl_main_window, &client);
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = client.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    in.mi.dy = client.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &in, sizeof in);
}
void mouse_button(DWORD flag)
{
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dwFlags = flag;
    SendInput(1, &in, sizeof in);
}
// Pumps the thread's messages until the condition holds (3 s at most).
template <class F> bool pump_until_true(F done)
{
    for (DWORD start = GetTickCount(); !done() && GetTickCount() - start < 3000;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(10);
    }
    return done();
}

// Catches: the name block of an empty seat keeping its NAMES colours under
// the mouse (hovered: MOUSE_OVER) and under a press on it (MOUSE_DOWN),
// though the mouse code marks it.
TEST_F(TableScores, EmptySeatsBlockTakesTheMouseColours)
{
    ScreenLock screen_lock; // the real pointer is the display's
    const COLORREF saved_over = g_cfg_bg_mouse_over, saved_down = g_cfg_bg_mouse_down;
    HBRUSH saved_over_brush = g_cfg_brush_mouse_over, saved_down_brush = g_cfg_brush_mouse_down;
    const COLORREF over = RGB(10, 200, 230), down = RGB(230, 120, 10);
    g_cfg_bg_mouse_over = over;
    g_cfg_bg_mouse_down = down;
    g_cfg_brush_mouse_over = CreateSolidBrush(over);
    g_cfg_brush_mouse_down = CreateSolidBrush(down);
    join_zeds_table(1, 5);
    ShowWindow(g_tbl_main_window, SW_SHOWNORMAL);
    SetForegroundWindow(g_tbl_main_window);
    paint();
    const int north = 3, slot = tbl_seat_to_slot(north);
    ASSERT_EQ(0, g_srv_table_seats[north]) << "North is empty";
    const RECT block = g_paint_name_rects_by_seat[north];
    const RECT inside = {block.left + 4, block.top + 4, block.right - 4, block.bottom - 4};
    const int area = (inside.right - inside.left) * (inside.bottom - inside.top);
    mouse_to({(block.left + block.right) / 2, (block.top + block.bottom) / 2});
    ASSERT_TRUE(pump_until_true([&] { return g_lobby_seat_hover == slot; })) << "the mouse code saw no hover";
    TestPixels hovered = paint();
    EXPECT_GT(count_in(hovered, inside, over), area / 3) << "the hovered block not in MOUSE_OVER";
    mouse_button(MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(pump_until_true([&] { return g_lobby_seat_pressed == slot; })) << "the mouse code saw no press";
    TestPixels pressed = paint();
    EXPECT_GT(count_in(pressed, inside, down), area / 3) << "the pressed block not in MOUSE_DOWN";
    // Let go away from the seats: nothing is asked for.
    mouse_to({2, 2});
    mouse_button(MOUSEEVENTF_LEFTUP);
    pump_until_true([&] { return g_lobby_seat_pressed != slot; });
    DeleteObject(g_cfg_brush_mouse_over);
    DeleteObject(g_cfg_brush_mouse_down);
    g_cfg_brush_mouse_over = saved_over_brush;
    g_cfg_brush_mouse_down = saved_down_brush;
    g_cfg_bg_mouse_over = saved_over;
    g_cfg_bg_mouse_down = saved_down;
}

// Catches: the table's host seated at the table shown without the host
// mark before his name.
TEST_F(TableScores, SeatedHostHasTheHostMark)
{
    feed(create(kZed, 1, 5));
    feed(join(kZed, kBob));
    g_srv_player_table[kZed]->seat[2] = kBob;
    g_srv_player_table[kZed]->seat[4] = kZed; // the host sits East
    g_net_wait_kind = 3;
    feed(join(kZed, kAlice));
    ASSERT_EQ(kZed, g_srv_table_seats[4]);
    TestPixels p = paint();
    // The mark as the program's own pictures give it, over the block's colour.
    const bool pictures = g_cfg_pictures_of_cards == 1, big = g_cfg_big_cards_active != 0;
    const int height = pictures && !big ? 21 : 22;
    HDC dc = CreateCompatibleDC(nullptr);
    HDC screen = GetDC(nullptr);
    HBITMAP picture = CreateCompatibleBitmap(screen, 25, height);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, picture);
    RECT all = {0, 0, 25, height};
    HBRUSH names = CreateSolidBrush(kNames);
    FillRect(dc, &all, names);
    DeleteObject(names);
    paint_card(dc, g_tbl_bmp_trainer, g_tbl_bmp_trainer_trans, 0, 0, 25, height, 0, 0, 0);
    SelectObject(dc, old);
    DeleteDC(dc);
    TestPixels mark = TestPixels::of_bitmap(picture);
    DeleteObject(picture);
    int differing = 0;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < 25; x++)
            differing += mark.at(x, y) != kNames;
    ASSERT_GT(differing, 20) << "the host mark's picture is empty";
    const auto found_in = [&](const RECT &b) {
        for (int top = b.top; top + height <= b.bottom; top++)
            for (int left = b.left; left + 25 <= b.right; left++) {
                bool same = true;
                for (int y = 0; y < height && same; y++)
                    for (int x = 0; x < 25 && same; x++)
                        same = p.at(left + x, top + y) == mark.at(x, y);
                if (same)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(found_in(g_paint_name_rects_by_seat[4])) << "no host mark before zed's name";
    EXPECT_FALSE(found_in(g_paint_name_rects_by_seat[2])) << "bob does not host the table";
}

// Catches: a deal of the server's history list dropped (no board record for
// the movie window's list), its vulnerability taken from the wrong fields, or
// its deal text cut at the first comma.
TEST_F(TableScores, HistoryDealBecomesABoardRecord)
{
    join_zeds_table(7, 5);
    res_clear_board_records();
    const std::string deal = "md|3SAK74HA5DKQJ3C862,SQT8HKJ973D95CQT4,SJ652HQ84DAT7CAK5,|";
    const std::string text = "*4711,0,1,0," + deal;
    Bytes m{15, '<'};
    put_number(m, kZed);
    m.insert(m.end(), text.begin(), text.end());
    feed(with_nul(m));
    const BoardRecord *r = g_res_board_records;
    while (r && r->key != 4711)
        r = r->next;
    ASSERT_NE(nullptr, r) << "no record for the history's deal";
    EXPECT_EQ(1, r->vul_ns);
    EXPECT_EQ(0, r->vul_ew);
    EXPECT_EQ(deal, std::string(r->deal_text));
    res_clear_board_records();
}

} // namespace
