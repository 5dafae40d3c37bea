// Bidding and card play at the real "New Deal Window" under Wine, by real
// WM_LBUTTONDOWN / WM_LBUTTONUP messages at the centres of the rectangles the
// paint recorded: select, arm and play a card, follow suit, hidden hands,
// pending questions, dummy's player, the forced-card autoplay, hover over
// the auction grid; and online, the call, explanation and card messages as
// the scripted server receives them.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_main.h"
#include "community/chat_services.h"
#include "community/plr_table_services.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/net_adapter.h"
#include "core/net_link.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/paint_hands.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/rules/tbl_bidbox.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_play.h"
#include "table/tbl_services.h"
#include "tests/app/app_platform_fake.h"
#include "tests/app/app_test_util.h"
#include "tests/app/prompt_answerer.h"
#include "tests/net/wire_server.h"
#include "tests/net/wire_test_util.h"
#include "tests/table/table_fixture.h"
#include "trainer/lesson_state.h"
#include "trainer/trainer_services.h"

namespace {

LPARAM centre(const RECT &r)
{
    return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

LPARAM centre(const TblRect &r)
{
    return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// Deals one card per owner table entry and recounts the hands.
void deal(int (*owner)(int suit, int rank))
{
    for (int suit = 1; suit <= 4; suit++)
        for (int rank = 2; rank <= 14; rank++)
            g_prob_card_owners[suit][rank] = owner(suit, rank);
    tbl_arrange_hand_cards(1, 4, 1, 4);
}

// South all spades; West the hearts but the two, and the club two; North
// the heart two and the diamonds but the two; East the diamond two and the
// clubs but the two.
int skewed(int suit, int rank)
{
    if (rank == 2)
        return suit == 1 ? 1 : suit == 2 ? 3 : suit == 3 ? 4 : 2;
    return suit;   // spades South, hearts West, diamonds North, clubs East
}

class TblPlay : public ::testing::Test {
protected:
    // The real pointer is the display's: no other test may move it meanwhile.
    ScreenLock screen_lock_;
    HWND w = nullptr;

    void SetUp() override
    {
        g_net_online = 0;
        g_lobby_view = -1;
        g_net_table_kind = -1;
        g_net_own_seat = -1;
        g_srv_deal_running = 0;
        g_trainer_document_mode = 0;
        g_lin_free_play = 0;
        g_cfg_autoplay_singletons = 0;
        g_net_claim_state = g_net_undo_state = g_net_redeal_state = 0;
        g_tbl_button_down = g_tbl_left_button_held = 0;
        g_tbl_card_play_armed = 0;
        // The real pointer rests off the window: the hover refresh after a
        // release then finds nothing under it.
        SetCursorPos(1270, 1015);
        ASSERT_EQ(1, create_low_main_window(true));
        w = g_tbl_main_window;
    }
    void TearDown() override
    {
        destroy_test_main_window();
        g_net_online = 0;
        g_lobby_view = -1;
        g_srv_deal_running = 0;
        g_srv_deal_state = 0;
        g_lin_free_play = 0;
        g_cfg_autoplay_singletons = 0;
        g_tbl_bidbox_open = 0;
    }

    // 4 spades by South, West to lead, every hand face up.
    void start_play(int (*owner)(int, int))
    {
        lin_reset_deal_state(1);
        deal(owner);
        g_deal_phase = 3;
        g_deal_contract_tricks = 10;
        g_res_contract_strain = 1;
        g_res_declarer = 1;
        g_prob_dummy_seat = 3;
        g_prob_seat_on_turn = g_prob_current_player = 2;
        g_prob_trick_number = g_prob_trick_position = 1;
        g_deal_claim_tricks = -1;
        for (int seat = 1; seat <= 4; seat++)
            tbl_set_hand_visible(seat, -1);
        g_tbl_card_suit = 0;
        g_tbl_card_rank = 15;
        repaint();
    }
    // The paint records the card rectangles; clicks are taken from them.
    // An online table, the user South: South's 1NT and West's pass are in.
    void sit_south_after_1nt_pass()
    {
        lin_reset_deal_state(1);
        g_net_online = 1;
        g_lobby_view = -4;
        g_net_table_kind = 1;
        g_net_own_seat = 1;
        g_tbl_calls_total = 2;
        g_tbl_auction_record[0] = 10;   // 1NT by South
        g_tbl_auction_record[1] = 1;    // pass by West
        tbl_play_next_event();
        tbl_play_next_event();
    }
    // A robot account sits in the seat (on), or the seat is empty again.
    void robot_in_seat(int seat, bool on)
    {
        const int robot = 900 + seat;
        snprintf(g_srv_player_names[robot], SRV_NAME_SIZE, "~~R%d", seat);
        g_srv_table_seats[seat] = on ? robot : 0;
    }
    void repaint()
    {
        InvalidateRect(w, nullptr, FALSE);
        UpdateWindow(w);
    }
    void press(LPARAM at) { SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, at); }
    void release(LPARAM at) { SendMessageA(w, WM_LBUTTONUP, 0, at); }
    void click(LPARAM at)
    {
        press(at);
        release(at);
    }
    LPARAM card(int suit, int rank)
    {
        const RECT &r = g_paint_card_rects[suit][rank];
        EXPECT_LT(r.left, r.right) << "no rectangle for " << suit << "/" << rank;
        return centre(r);
    }
    bool selected(int suit, int rank) { return g_tbl_card_suit == suit && g_tbl_card_rank == rank; }
};

} // namespace

TEST_F(TblPlay, PressSelectsPressOnTheSelectedCardArmsReleasePlays)
{
    start_play(skewed);
    click(card(2, 14));   // West's heart ace: raised, not played
    EXPECT_TRUE(selected(2, 14));
    EXPECT_EQ(2, g_prob_card_owners[2][14]);
    EXPECT_EQ(0, g_tbl_button_down);

    // Armed by the second press; released off the card it plays nothing.
    press(card(2, 14));
    EXPECT_EQ(1, g_tbl_card_play_armed);
    release(MAKELPARAM(400, 250));
    EXPECT_EQ(2, g_prob_card_owners[2][14]);
    EXPECT_EQ(1, g_prob_trick_position);
    EXPECT_EQ(0, g_tbl_card_play_armed);

    press(card(2, 14));
    release(card(2, 14));
    EXPECT_EQ(-2, g_prob_card_owners[2][14]) << "played";
    EXPECT_EQ(2, g_prob_trick_position);
    EXPECT_EQ(3, g_prob_seat_on_turn);
    EXPECT_EQ(11, g_tbl_suit_length[2][2]);
    EXPECT_EQ(1, g_tbl_card_just_played);

    // A press beside the raised card (in the same hand) lowers it.
    repaint();
    click(card(3, 14));   // North's diamond ace: North holds the heart two
    EXPECT_FALSE(selected(3, 14)) << "North must follow with the heart";
    click(card(2, 2));
    EXPECT_TRUE(selected(2, 2));
    click(card(3, 13));
    EXPECT_EQ(15, g_tbl_card_rank) << "the press beside it lowered the heart";
}

TEST_F(TblPlay, InAProblemDealTheCardUnderThePointerRisesAndOneClickPlaysIt)
{
    start_play(skewed);
    g_trainer_document_mode = 1;   // a problem deal being played
    SendMessageA(w, WM_MOUSEMOVE, 0, card(2, 13));
    EXPECT_TRUE(selected(2, 13)) << "raised by the hover probe";
    EXPECT_EQ(0, g_tbl_card_pressed) << "nothing pressed";
    SendMessageA(w, WM_MOUSEMOVE, 0, card(2, 12));
    EXPECT_TRUE(selected(2, 12));
    click(card(2, 12));
    EXPECT_EQ(-2, g_prob_card_owners[2][12]);
    EXPECT_EQ(3, g_prob_seat_on_turn);
    g_trainer_document_mode = 0;
}

TEST_F(TblPlay, NothingIsChosenFromHiddenHandsOrWhileAQuestionIsPending)
{
    struct Case {
        const char *what;
        void (*setup)();
    } cases[] = {
        {"West's hand hidden", [] { tbl_set_hand_visible(2, 1); }},
        {"claim question pending", [] { g_net_claim_state = 1; }},
        {"undo question pending", [] { g_net_undo_state = 2; }},
        {"claim result recorded at the table", [] { g_lobby_view = -4; g_deal_claim_tricks = 8; }},
        {"another seat's card", [] {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        start_play(skewed);
        c.setup();
        LPARAM at = std::string(c.what) == "another seat's card" ? card(1, 14) : card(2, 14);
        click(at);
        click(at);
        EXPECT_EQ(15, g_tbl_card_rank);
        EXPECT_EQ(1, g_prob_trick_position) << "nothing played";
        g_net_claim_state = g_net_undo_state = 0;
        g_lobby_view = -1;
    }
}

TEST_F(TblPlay, OnlineDummysPlayerCannotChooseDummysCards)
{
    start_play(skewed);
    g_tbl_card_suit = 2;   // West leads the heart ace
    g_tbl_card_rank = 14;
    prob_play_card();
    g_net_online = 1;
    g_lobby_view = -4;
    g_net_table_kind = 1;
    g_srv_deal_running = 1;
    g_net_own_seat = 3;    // the user is dummy
    g_tbl_card_rank = 15;
    repaint();
    click(card(2, 2));
    click(card(2, 2));
    EXPECT_EQ(15, g_tbl_card_rank);
    EXPECT_EQ(3, g_prob_card_owners[2][2]);
}

TEST_F(TblPlay, ForcedSingletonPlaysItselfAfterTheLead)
{
    start_play(skewed);
    g_prob_trick_number = 2;   // dummy's cards are never autoplayed at trick 1
    g_lin_free_play = 1;
    g_cfg_autoplay_singletons = 1;
    click(card(2, 14));
    click(card(2, 14));
    EXPECT_EQ(-2, g_prob_card_owners[2][14]);
    EXPECT_EQ(-3, g_prob_card_owners[2][2]) << "North's only heart went by itself";
    EXPECT_EQ(2, g_tbl_autoplayed_suit);
    EXPECT_EQ(2, g_tbl_autoplayed_rank);
    EXPECT_EQ(4, g_prob_seat_on_turn) << "East is void: never autoplayed";
    EXPECT_EQ(3, g_prob_trick_position);
    MSG m;
    EXPECT_TRUE(PeekMessageA(&m, w, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ((WPARAM)CMD_PLAY_FORCED_CARD, m.wParam);
}

TEST_F(TblPlay, DoubleClickAfterAPlayIsSwallowedWithItsRelease)
{
    start_play(skewed);
    click(card(2, 14));
    click(card(2, 14));
    ASSERT_EQ(-2, g_prob_card_owners[2][14]);
    repaint();
    SendMessageA(w, WM_LBUTTONDBLCLK, MK_LBUTTON, card(2, 2));
    release(card(2, 2));
    EXPECT_FALSE(selected(2, 2)) << "the double-click selected nothing";
    EXPECT_EQ(3, g_prob_card_owners[2][2]);
    EXPECT_EQ(0, g_tbl_swallow_release);
}

TEST_F(TblPlay, OnlyCallsAlreadyMadeLightUpAndLeavingClearsThem)
{
    sit_south_after_1nt_pass();
    tbl_layout_auction_grid();
    const TblRect &g = g_tbl_auction_grid;
    const int rh = g_tbl_auction_row_height, cw = g_tbl_auction_col_width;
    ASSERT_GT(rh, 0);
    auto cell = [&](int row, int col) {
        return MAKELPARAM(g.left + (col - 1) * cw + cw / 2, g.top + row * rh + rh / 2);
    };
    SendMessageA(w, WM_MOUSEMOVE, 0, cell(1, 4));   // South's 1NT
    EXPECT_EQ(1 * 20 + 4, g_tbl_auction_hover_cell);
    EXPECT_EQ(w, GetCapture());
    SendMessageA(w, WM_MOUSEMOVE, 0, cell(2, 2));   // North has not called yet
    EXPECT_EQ(-1, g_tbl_auction_hover_cell);
    SendMessageA(w, WM_MOUSEMOVE, 0, cell(2, 1));   // West's pass
    EXPECT_EQ(2 * 20 + 1, g_tbl_auction_hover_cell);
    SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(-10, -10));
    EXPECT_EQ(-1, g_tbl_auction_hover_cell);
    EXPECT_EQ(nullptr, GetCapture());
    // With the button held the capture stays.
    SendMessageA(w, WM_MOUSEMOVE, 0, cell(2, 1));
    press(MAKELPARAM(5, 5));
    SendMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-10, -10));
    EXPECT_EQ(w, GetCapture());
    release(MAKELPARAM(-10, -10));
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(TblPlay, ScrollButtonsMoveTheAuctionRowsWhenReleasedOverThem)
{
    // An auction of 18 rounds (a bid and a pass in turn), more than the
    // grid shows: the paint keeps the first row inside it.
    lin_reset_deal_state(1);
    g_tbl_calls_total = 70;
    for (int i = 0; i < 70; i++)
        g_tbl_auction_record[i] = i % 2 ? 1 : (i / 10 + 1) * 10 + 4 - (i / 2) % 5;
    for (int i = 0; i < 70; i++)
        tbl_play_next_event();
    repaint();
    ASSERT_GE(g_tbl_auction_rows - g_tbl_auction_rows_shown, 4) << "the grid scrolls";
    // The paint draws both buttons of the grid scrolled to round 3 and
    // publishes their rectangles; the play-record list's stay unusable.
    g_tbl_auction_first_row = 3;
    g_tbl_play_first_row = 1;
    repaint();
    ASSERT_EQ(1, g_tbl_scroll_button_enabled[0]);
    ASSERT_EQ(1, g_tbl_scroll_button_enabled[1]);
    EXPECT_EQ(0, g_tbl_scroll_button_enabled[2]);
    auto over = [&](int i) {
        LPARAM at = centre(g_tbl_scroll_button_rects[i]);
        SendMessageA(w, WM_MOUSEMOVE, 0, at);
        return at;
    };
    LPARAM down = over(1);
    EXPECT_EQ(1, g_tbl_scroll_button_hover);
    click(down);
    EXPECT_EQ(4, g_tbl_auction_first_row);
    EXPECT_EQ(-1, g_tbl_scroll_button_pressed);
    LPARAM up = over(0);
    press(up);
    EXPECT_EQ(0, g_tbl_scroll_button_pressed);
    release(MAKELPARAM(400, 300));   // released off the button
    EXPECT_EQ(4, g_tbl_auction_first_row);
    over(0);
    click(up);
    EXPECT_EQ(3, g_tbl_auction_first_row);
    LPARAM disabled = over(2);
    EXPECT_EQ(-1, g_tbl_scroll_button_hover);
    click(disabled);
    EXPECT_EQ(1, g_tbl_play_first_row);
    EXPECT_EQ(0, g_tbl_button_down);
    for (int i = 0; i < 4; i++) {
        g_tbl_scroll_button_rects[i] = RECT{};
        g_tbl_scroll_button_enabled[i] = 0;
    }
    g_tbl_scroll_button_hover = -1;
}

// ---- Online: what leaves net_send, as the scripted server receives it ----

namespace {


} // namespace

TEST_F(TblPlay, OnlineCallsExplanationsAndCardReachTheServer)
{
    // Expected frames, in order: South's alerted 1NT with its explanation,
    // three passes, the explanation of South's own call, the request for
    // West's, and dummy's card played by declarer.
    const std::vector<Bytes> expected = {
        bytes_of({7, 1, 12, 1}, "15-17 bal"),
        bytes_of({7, 1, 1, 2}),
        bytes_of({7, 1, 1, 2}),
        bytes_of({7, 1, 1, 2}),
        // South's 1NT is the auction's first call: its number 1, plus 3,
        // in the base-100 field.
        bytes_of({15, 5, 1, 5, 1, 4, 1}, "an|strong bal|"),
        bytes_of({15, 6, 2, 1, 2}),
        bytes_of({7, 2, 3, 3}),
    };
    Bytes all = pack_of(expected);
    CreateDirectoryA("tbl_play_wire", nullptr);
    ASSERT_TRUE(SetCurrentDirectoryA("tbl_play_wire"));
    std::ofstream("vrxver.ini") << "[NETWORK]\r\nServerHostName1=127.0.0.1\r\n";
    ASSERT_EQ(1, net_start_adapter(GetModuleHandleA(nullptr)));
    int port = free_loopback_port();
    WireServer server("play");
    ASSERT_TRUE(server.start("listen " + std::to_string(port) + "\naccept\nexpect " +
                             hex_of(expected.back()) + " 20000\nclose\n"));
    g_net_connection = net_open_connection(w, TBL_MSG_RECEIVE, "", port);
    ASSERT_GT(g_net_connection, 0);

    lin_reset_deal_state(1);   // South deals
    g_tbl_calls_total = g_tbl_calls_done = 0;
    deal(skewed);
    for (int seat = 1; seat <= 4; seat++)
        tbl_set_hand_visible(seat, -1);
    g_net_online = 1;
    g_lobby_view = -4;
    g_net_table_kind = 1;
    g_net_own_seat = 1;
    g_srv_deal_running = 1;
    g_srv_deal_state = 4333;
    g_deal_claim_tricks = -1;
    tbl_layout_bidding_box(300, 200, 30, 20);

    // South: Alert, level 1, notrump, with "15-17|bal" typed.
    tbl_open_bidding_box();
    ASSERT_NE(nullptr, g_tbl_explanation_edit);
    SetWindowTextA(g_tbl_explanation_edit, "15-17|bal");
    click(centre(g_tbl_bidbox_alert_rect));
    EXPECT_EQ(1, g_tbl_call_alert);
    EXPECT_EQ(g_tbl_explanation_edit, GetFocus()) << "Alert moves the focus to the edit";
    click(centre(g_tbl_bidbox_level_rects[1]));
    click(centre(g_tbl_bidbox_strain_rects[0]));
    EXPECT_EQ(nullptr, g_tbl_explanation_edit);
    EXPECT_EQ(0, g_tbl_call_alert);
    // West, North and East pass (the server's robots in real life).
    for (int i = 0; i < 3; i++) {
        tbl_open_bidding_box();
        click(centre(g_tbl_bidbox_pass_rect));
    }
    ASSERT_EQ(3, g_deal_phase);
    EXPECT_EQ(1, g_res_declarer);
    EXPECT_EQ(0, g_prob_seat_on_turn) << "the server names the next to act";
    EXPECT_STREQ("15-17 bal", g_tbl_call_explanations[1][4]);

    // The auction grid before the lead: South's own call opens the prompt,
    // West's pass asks West.
    repaint();
    tbl_layout_auction_grid();
    const TblRect &g = g_tbl_auction_grid;
    const int rh = g_tbl_auction_row_height, cw = g_tbl_auction_col_width;
    auto cell = [&](int row, int col) {
        return MAKELPARAM(g.left + (col - 1) * cw + cw / 2, g.top + row * rh + rh / 2);
    };
    PromptAnswerer prompt;
    prompt.answer("strong|bal");
    click(cell(1, 4));
    ASSERT_EQ(1u, prompt.shown.size());
    EXPECT_STREQ("strong bal", g_tbl_call_explanations[1][4]);
    click(cell(2, 2));   // the partner's pass: nothing is asked or sent
    robot_in_seat(4, true);
    click(cell(2, 3));   // a robot's pass: its explanation view, nothing sent
    EXPECT_EQ(1, g_tbl_call_explanation_shown[2][3]);
    robot_in_seat(4, false);
    click(cell(2, 1));   // a human opponent's pass: the request goes out

    // West leads a heart (the server's move); declarer plays dummy's only
    // heart, which must follow.
    g_tbl_card_suit = 2;
    g_tbl_card_rank = 14;
    prob_play_card();
    ASSERT_EQ(3, g_prob_seat_on_turn);
    g_tbl_card_rank = 15;
    g_lin_movie_text[0] = 0;
    repaint();
    click(card(3, 5));
    EXPECT_EQ(15, g_tbl_card_rank) << "a diamond does not follow";
    click(card(2, 2));
    click(card(2, 2));
    EXPECT_EQ(-3, g_prob_card_owners[2][2]);
    EXPECT_STREQ("pc|h2|", g_lin_movie_text);

    EXPECT_EQ("ok", server.result(20000));
    EXPECT_EQ(hex_of(all), hex_of(without_keepalives(server.recorded())));
    net_close_connection(g_net_connection);
    g_net_connection = 0;
    SetCurrentDirectoryA("..");
}

TEST_F(TblPlay, PassedOutBoardReportsTheHandDoneAndARequestIsAlwaysAnswered)
{
    const std::vector<Bytes> expected = {
        bytes_of({7, 1, 1, 2}),
        bytes_of({7, 1, 1, 2}),
        bytes_of({7, 1, 1, 2}),
        bytes_of({7, 1, 1, 2}),
        bytes_of({15, 2}),   // MSG_HAND_DONE after the fourth pass
        bytes_of({15, 5, 1, 5, 1, 4, 1}, "an|No information available.|"),
    };
    Bytes all = pack_of(expected);
    CreateDirectoryA("tbl_play_passed_out", nullptr);
    ASSERT_TRUE(SetCurrentDirectoryA("tbl_play_passed_out"));
    std::ofstream("vrxver.ini") << "[NETWORK]\r\nServerHostName1=127.0.0.1\r\n";
    ASSERT_EQ(1, net_start_adapter(GetModuleHandleA(nullptr)));
    int port = free_loopback_port();
    WireServer server("passed");
    ASSERT_TRUE(server.start("listen " + std::to_string(port) + "\naccept\nexpect " +
                             hex_of(expected.back()) + " 20000\nclose\n"));
    g_net_connection = net_open_connection(w, TBL_MSG_RECEIVE, "", port);
    ASSERT_GT(g_net_connection, 0);

    lin_reset_deal_state(1);
    g_tbl_calls_total = g_tbl_calls_done = 0;
    deal(skewed);
    g_net_online = 1;
    g_lobby_view = -4;
    g_net_table_kind = 1;
    g_net_own_seat = 1;
    g_srv_deal_running = 1;
    g_srv_deal_state = 4333;
    g_tbl_passed_out = 0;
    tbl_layout_bidding_box(300, 200, 30, 20);
    for (int i = 0; i < 4; i++) {
        tbl_open_bidding_box();
        click(centre(g_tbl_bidbox_pass_rect));
    }
    EXPECT_EQ(3, g_deal_phase);
    EXPECT_EQ(0, g_deal_contract_tricks);
    EXPECT_EQ(1, g_tbl_passed_out);
    EXPECT_EQ(0, g_prob_seat_on_turn);

    // West asks about South's pass while its prompt is already open:
    // nothing more opens and nothing is sent.
    g_tbl_call_being_explained = 1 * 20 + 4;
    g_tbl_explanation_requested = 1;
    tbl_ask_call_explanation(1, 4);
    EXPECT_EQ(0, g_tbl_explanation_requested);
    g_tbl_call_being_explained = 0;
    // Asked again with the prompt closed and cancelled: the answer is sent.
    g_tbl_explanation_requested = 1;
    tbl_ask_call_explanation(1, 4);
    EXPECT_STREQ("No information available.", g_tbl_call_explanations[1][4]);
    // An own edit cancelled changes nothing and sends nothing.
    tbl_ask_call_explanation(1, 4);
    // Entries outside the tables are refused before any index is used.
    tbl_ask_call_explanation(21, 1);
    tbl_ask_call_explanation(1, 5);

    EXPECT_EQ("ok", server.result(20000));
    EXPECT_EQ(hex_of(all), hex_of(without_keepalives(server.recorded())));
    net_close_connection(g_net_connection);
    g_net_connection = 0;
    SetCurrentDirectoryA("..");
}

// Pumps the test thread's messages until done() holds, for at most 20 s.
template <class Done>
bool pump_until(Done done)
{
    for (DWORD start = GetTickCount(); !done();) {
        if (GetTickCount() - start > 20000)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&m);
            DispatchMessageA(&m);
        }
    }
    return true;
}

// The server's new deal with South (the user) on turn: the box opens,
// the paint lays its cells out where the table shows them, the explanation
// edit sits right of the Alert cell, and a click on Pass sends the call.
// Catches: the box never opened by a new deal, or never laid out by the
// paint (the click then hits no cell and nothing is sent).
TEST_F(TblPlay, NewDealAtTheUsersTurnOpensTheBoxAndAClickSendsTheCall)
{
    const Bytes new_deal = bytes_of({6}, "deal");
    const std::vector<Bytes> expected = {new_deal, bytes_of({7, 1, 1, 2})};
    CreateDirectoryA("tbl_play_new_deal", nullptr);
    ASSERT_TRUE(SetCurrentDirectoryA("tbl_play_new_deal"));
    std::ofstream("vrxver.ini") << "[NETWORK]\r\nServerHostName1=127.0.0.1\r\n";
    ASSERT_EQ(1, net_start_adapter(GetModuleHandleA(nullptr)));
    int port = free_loopback_port();
    WireServer server("new_deal");
    ASSERT_TRUE(server.start("listen " + std::to_string(port) + "\naccept\nsend " +
                             hex_of(new_deal) + "\nexpect " + hex_of(expected.back()) +
                             " 20000\nclose\n"));

    lin_reset_deal_state(1);   // South deals
    g_tbl_calls_total = g_tbl_calls_done = 0;
    deal(skewed);              // South holds the 13 spades
    g_net_online = 1;
    g_lobby_view = -4;
    g_net_table_kind = 1;
    g_net_own_seat = 1;
    // The new deal is answered for each seat that holds the user.
    g_net_own_player = 7;
    g_srv_table_seats[1] = 7;
    g_srv_deal_state = 0;
    g_tbl_bidbox_open = 0;
    g_tbl_bidbox_pass_rect = g_tbl_bidbox_alert_rect = TblRect{};
    g_net_connection = net_open_connection(w, TBL_MSG_RECEIVE, "", port);
    ASSERT_GT(g_net_connection, 0);

    EXPECT_TRUE(pump_until([] { return g_tbl_bidbox_open == 1; })) << "the new deal opens the box";
    EXPECT_EQ(4333, g_srv_deal_state);
    EXPECT_EQ(31, g_tbl_bidbox_cell_height) << "1.2 x the first table text size";
    EXPECT_GT(g_tbl_bidbox_cell_width, 1);
    repaint();
    const TblRect &pass = g_tbl_bidbox_pass_rect, &alert = g_tbl_bidbox_alert_rect;
    RECT client;
    GetClientRect(w, &client);
    ASSERT_LT(pass.left, pass.right) << "the paint lays the cells out";
    EXPECT_GE(pass.left, 0);
    EXPECT_LE(g_tbl_bidbox_level_rects[7].right, client.right + 6);
    EXPECT_LT(pass.bottom, client.bottom);
    ASSERT_NE(nullptr, g_tbl_explanation_edit);
    RECT edit;
    GetWindowRect(g_tbl_explanation_edit, &edit);
    MapWindowPoints(nullptr, w, (POINT *)&edit, 2);
    EXPECT_EQ(alert.right + 10, edit.left) << "the edit stands right of the Alert cell";
    EXPECT_EQ(alert.top + 5, edit.top);

    click(centre(pass));
    EXPECT_EQ(1, g_tbl_calls_done);
    EXPECT_EQ(0, g_tbl_bidbox_open);
    EXPECT_EQ("ok", server.result(20000));
    EXPECT_EQ(hex_of(pack_of(expected)), hex_of(without_keepalives(server.recorded())));
    net_close_connection(g_net_connection);
    g_net_connection = 0;
    g_net_own_player = 0;
    g_srv_table_seats[1] = 0;
    SetCurrentDirectoryA("..");
}

// The opening's own checks, each through the real window: past round 20,
// a deal from a loaded set still waiting for the server, and, at an online
// table, a hand on turn without its 13 cards (a practice table of kind 100
// excepted) leave the box closed. Catches: a box opened on a partial deal.
TEST_F(TblPlay, TheBoxOpensOnlyForAWholeHandOnTurn)
{
    struct Case {
        const char *what;
        int table_kind, round, pending, drop_card, opens;
    } cases[] = {
        {"whole hand", 1, 1, 0, 0, 1},
        {"12 cards on turn", 1, 1, 0, 1, 0},
        {"12 cards at a practice table", 100, 1, 0, 1, 1},
        {"deal from a set waits for the server", 1, 1, 1, 0, 0},
        {"past round 20", 1, 21, 0, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        lin_reset_deal_state(1);
        deal(skewed);
        if (c.drop_card) {
            g_prob_card_owners[1][14] = 2;   // South's spade ace goes to West
            tbl_arrange_hand_cards(1, 4, 1, 4);
        }
        g_net_online = 1;
        g_lobby_view = -4;
        g_net_table_kind = c.table_kind;
        g_net_own_seat = 1;
        g_deal_auction_round = c.round;
        g_deal_set_deal_pending = c.pending;
        g_tbl_bidbox_open = 0;
        tbl_open_bidding_box();
        EXPECT_EQ(c.opens, g_tbl_bidbox_open);
        if (g_tbl_explanation_edit)
            DestroyWindow(g_tbl_explanation_edit);
        g_tbl_explanation_edit = nullptr;
    }
    g_deal_set_deal_pending = 0;
}

// The paint lays the auction grid out: a move over South's 1NT lights it,
// and a press and release on a robot's pass opens that call's explanation.
// Catches: a grid never laid out in the program (no call is ever hit).
TEST_F(TblPlay, PaintLaysTheAuctionGridOutForPressAndHover)
{
    sit_south_after_1nt_pass();
    g_tbl_auction_grid = TblRect{};
    g_tbl_auction_row_height = g_tbl_auction_col_width = 0;
    g_tbl_call_explanation_shown[2][1] = 0;
    repaint();
    const TblRect &g = g_tbl_auction_grid;
    const int rh = g_tbl_auction_row_height, cw = g_tbl_auction_col_width;
    ASSERT_GT(rh, 0) << "the paint lays the grid out";
    ASSERT_GT(cw, 0);
    auto cell = [&](int row, int col) {
        return MAKELPARAM(g.left + (col - 1) * cw + cw / 2, g.top + row * rh + rh / 2);
    };
    SendMessageA(w, WM_MOUSEMOVE, 0, cell(1, 4));
    EXPECT_EQ(1 * 20 + 4, g_tbl_auction_hover_cell);
    robot_in_seat(2, true);
    click(cell(2, 1));
    robot_in_seat(2, false);
    EXPECT_EQ(1, g_tbl_call_explanation_shown[2][1]) << "the robot's pass explained";
    EXPECT_EQ(-1, g_tbl_pressed_call);
    SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(-10, -10));
}
