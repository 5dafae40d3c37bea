// The profile card and the balloon answer buttons on the real "New Deal
// Window" under Wine, at an online table linked to the scripted server:
// resting the pointer on a seat's name plate shows the player's card when
// the hover delay (timer 77) runs out, and leaving hides it; the answer
// buttons of another player's undo request and the single button of the
// user's own waiting request take real clicks, and the server receives
// the answer.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "community/chat_services.h"
#include "community/plr_lists.h"
#include "core/app_state.h"
#include "core/lobby_state.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "paint/kit/paint_fonts.h"
#include "paint/kit/paint_marks.h"
#include "paint/paint_name_blocks.h"
#include "paint/paint_profile_card.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tests/srv/srv_online_session.h"
#include "tests/table/table_fixture.h"

namespace {

const int kOwn = 5;
// A card colour no other part of the table uses.
const COLORREF k_card = RGB(13, 200, 171);

COLORREF offscreen_pixel(int x, int y)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, g_tbl_offscreen_bitmap);
    const COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    return c;
}

std::string bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += (char)v;
    return s + std::string(1, '\0');
}

class ProfileWindow : public OnlineSessionTest {
protected:
    void SetUp() override
    {
        open_idle_link("profile", "profile.go", server_, port_);
        if (HasFatalFailure())
            return;
        open_sample_deal_face_up();
        paint_create_fonts();
        g_net_online = 1;
        g_net_own_player = kOwn;
        g_lobby_view = -4;
        g_net_table_kind = 1;
        g_net_own_seat = 1;
        for (int seat = 1; seat <= 4; seat++) {
            g_srv_table_seats[seat] = kOwn - 1 + seat;
            snprintf(g_srv_player_names[kOwn - 1 + seat], SRV_NAME_SIZE, "player%d", seat);
            g_srv_player_level[kOwn - 1 + seat] = 8; // a level the name table lacks
            g_srv_player_status[kOwn - 1 + seat] = 1;
        }
        saved_profile_ = g_cfg_bg_profile;
        g_cfg_bg_profile = k_card;
        cfg_rebuild_brushes();
        g_cfg_seat_profile_delay = 200;
    }
    void TearDown() override
    {
        for (int slot = 0; slot < LOBBY_BUBBLE_SLOTS; slot++)
            chat_empty_bubble_slot(slot);
        g_net_claim_state = g_net_undo_state = g_net_redeal_state = 0;
        g_net_undo_bubble = -1;
        g_cfg_bg_profile = saved_profile_;
        cfg_rebuild_brushes();
        memset(g_srv_table_seats, 0, sizeof g_srv_table_seats);
        g_net_own_seat = -1;
        g_net_table_kind = -1;
        std::ofstream("profile.go") << "1\n";
        server_.result(3000);
        close_stage();
    }
    void move_to(int x, int y) { SendMessageA(w, WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
    void click_at(const LobbyRect &r)
    {
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        move_to(x, y);
        SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageA(w, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }
    std::vector<std::string> sent() { return sent_since_marker(server_, markers_); }

    WireServer server_{"profile"};
    int port_ = 0;
    int markers_ = 0;
    COLORREF saved_profile_ = 0;
};

// Catches: the card shown before the hover delay runs out, the timer's
// tick not showing it (the overlay pass not drawing the card of the seat
// whose delay ran out), the card not drawn at the end of the paint in the
// PROFILE colour, the card staying after the pointer left the name plate,
// and a level of 8 reading past the level-name table (the card is drawn
// for a level-8 player).
TEST_F(ProfileWindow, HoveringANamePlateShowsTheCardAndLeavingHidesIt)
{
    paint_offscreen(w); // the name plates' rectangles
    const RECT plate = g_paint_name_rects_drawn[2];
    ASSERT_GT(plate.right, plate.left);
    move_to((plate.left + plate.right) / 2, (plate.top + plate.bottom) / 2);
    EXPECT_EQ(2, g_lobby_seat_hover);
    EXPECT_EQ(2, g_lobby_hover_tip_item); // the delay runs
    paint_offscreen(w);
    EXPECT_EQ(-1, g_paint_card_rect.bottom);

    ASSERT_TRUE(pump_until([] { return g_lobby_hover_tip_item < 0; }, 5000));
    paint_offscreen(w);
    const LobbyRect card = g_paint_card_rect;
    ASSERT_GT(card.bottom, card.top);
    EXPECT_EQ(300, card.right - card.left);
    EXPECT_EQ(k_card, offscreen_pixel(card.right - 20, card.bottom - 10));
    EXPECT_EQ(k_card, offscreen_pixel(card.left + 20, card.bottom - 10));

    RECT client;
    GetClientRect(w, &client);
    move_to(client.right / 2, tbl_board_height() / 2);
    EXPECT_EQ(-1, g_lobby_seat_hover);
    EXPECT_EQ(0, g_lobby_hover_tip_item);
    paint_offscreen(w);
    EXPECT_EQ(-1, g_paint_card_rect.bottom);
    EXPECT_NE(k_card, offscreen_pixel(card.right - 20, card.bottom - 10));
}

// Catches: the answer buttons not taking a press at all, the accept and
// reject buttons swapped, an answer sent twice or not at all, the
// question left open after the answer.
TEST_F(ProfileWindow, TwoAnswerButtonsTakeRealClicks)
{
    const struct {
        int button;
        std::string wanted;
    } cases[] = {{0, bytes({13, 254})}, {1, bytes({13, 253})}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        // West (seat 2) asks to undo; the user answers.
        g_net_undo_bubble = 2;
        g_net_undo_seat = 2;
        g_net_undo_state = 1;
        chat_show_bubble(2 + 2, "May I undo?", g_srv_table_seats[2], 0, 0, -1);
        paint_offscreen(w);
        const LobbyRect button = g_lobby_answer_rects[c.button];
        ASSERT_GT(button.bottom, button.top);
        ASSERT_GT(g_lobby_answer_rects[1 - c.button].bottom, g_lobby_answer_rects[1 - c.button].top);
        click_at(button);
        EXPECT_EQ(std::vector<std::string>{c.wanted}, sent());
        EXPECT_EQ(0, g_net_undo_state);
        chat_empty_bubble_slot(2 + 2);
    }
}

// Catches: the single button of the own waiting request doing nothing
// when clicked (the request could not be withdrawn), or withdrawing it
// with an acceptance.
TEST_F(ProfileWindow, TheSingleButtonWithdrawsTheOwnRequest)
{
    g_net_undo_bubble = 1;
    g_net_undo_seat = 1;
    g_net_undo_state = 2;
    chat_show_bubble(1 + 2, "Undo, please", kOwn, 0, 0, -1);
    paint_offscreen(w);
    EXPECT_EQ(-1, g_lobby_answer_rects[0].bottom); // one button only
    const LobbyRect button = g_lobby_answer_rects[1];
    ASSERT_GT(button.bottom, button.top);
    click_at(button);
    EXPECT_EQ(std::vector<std::string>{bytes({13, 253})}, sent());
    EXPECT_EQ(0, g_net_undo_state);
}

} // namespace
