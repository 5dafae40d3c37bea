// The seat name blocks of the table paint (see paint_name_blocks.h); the
// text comes from paint_name_text.
#include "paint/paint_name_blocks.h"

#include <cstring>

#include "bidding/robot_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/bridge_index.h"
#include "core/lang_table.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/lobby_predicates.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "paint/kit/paint_cards.h"
#include "paint/kit/paint_marks.h"
#include "paint/paint_hands.h"
#include "paint/paint_lobby_hooks.h"
#include "paint/paint_table_text.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_startup.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_timers.h"
#include "tourney/trn_services.h"

RECT g_paint_name_rects_by_seat[5];
PaintLobbyHooks g_paint_lobby_hooks; // filled by the lobby (paint_lobby_hooks.h)

namespace {

bool at_table() { return g_net_online == 1 && g_lobby_view == -4; }

// The second team: East-West in the open room, North-South in the closed.
bool second_team(int seat)
{
    bool teams = g_net_broadcast_operator || g_rules_board_remap_on == 1;
    if (!teams)
        return false;
    bool ew = seat == 2 || seat == 4;
    return g_tbl_closed_room ? !ew : ew;
}

// The colour item of the seat's block: the seat on turn, the second team or
// the names.
struct BlockColours {
    HBRUSH brush;
    COLORREF text;
};

// The mouse on the block (the lobby mouse code keeps the position hovered,
// pressed and whose seat menu is open): MOUSE_DOWN when hovered and pressed
// or its menu is open, MOUSE_OVER when only one of these holds.
bool mouse_colours(int slot, BlockColours &out)
{
    const bool hovered = g_lobby_seat_hover == slot;
    const bool down = g_lobby_seat_pressed == slot || g_lobby_seat_menu == slot;
    if (hovered && down && g_cfg_brush_mouse_down) {
        out = {g_cfg_brush_mouse_down, g_cfg_fg_mouse_down};
        return true;
    }
    if ((hovered || down) && g_cfg_brush_mouse_over) {
        out = {g_cfg_brush_mouse_over, g_cfg_fg_mouse_over};
        return true;
    }
    return false;
}

BlockColours block_colours(int seat)
{
    bool on_turn = seat == g_prob_seat_on_turn;
    if (on_turn && at_table() && g_net_table_kind == 6)
        on_turn = false;
    if (on_turn && g_cfg_brush_whose_turn)
        return {g_cfg_brush_whose_turn, g_cfg_fg_whose_turn};
    if (!on_turn && second_team(seat) && g_cfg_brush_team2)
        return {g_cfg_brush_team2, g_cfg_fg_team2};
    return {g_cfg_brush_names ? g_cfg_brush_names : (HBRUSH)GetStockObject(LTGRAY_BRUSH), g_cfg_fg_names};
}

// The seat's compass letter: "A0038" holds North, South, East, West.
char compass_letter(int seat)
{
    char letters[16] = "";
    if (strcmp(g_cfg_language, "04") == 0 || strcmp(g_cfg_language, "FF") == 0 || g_cfg_ui_language == 12 ||
        lang_text("A0038", letters, sizeof letters) != 0 || strlen(letters) < 4)
        strcpy(letters, "NSEW");
    static const int index[5] = {0, 1, 3, 0, 2}; // South, West, North, East
    return letters[index[seat]];
}

// The block's text. An empty seat at the user's table is worded by the lobby
// (a prompt to sit, or the name it is reserved for), which may also give the
// block its own brush and text colour and ask for the seat's status icon:
// true then.
bool name_text(HDC dc, int seat, bool pictures, BlockColours &colours, char *out, int size)
{
    PaintNameInput in;
    in.seat_name = g_app_seat_names[seat];
    in.pictures = pictures;
    in.movie_names = g_deal_match_building[0] == 1 || g_lin_names_on || g_rules_board_remap_on == 1;
    in.movie_name = lin_player_name(g_tbl_closed_room ? 1 : 0, seat);
    in.at_table = at_table();
    in.broadcast = g_net_broadcast_operator;
    // An empty seat has no player: number 0 would name the user himself.
    const bool seated = g_srv_table_seats[seat] > 0;
    if (in.at_table && !in.broadcast && seated)
        in.player_name = srv_player_name(g_srv_table_seats[seat]);
    paint_name_text(in, out, size);
    const auto format = g_paint_lobby_hooks.format_seat_name;
    if (!in.at_table || in.broadcast || seated || !format || size <= 0)
        return false;
    HGDIOBJ old_brush = SelectObject(dc, colours.brush);
    const COLORREF old_text = SetTextColor(dc, colours.text);
    const int done = format(seat, out, (size_t)size, dc, 1);
    colours.brush = (HBRUSH)GetCurrentObject(dc, OBJ_BRUSH);
    colours.text = GetTextColor(dc);
    SetTextColor(dc, old_text);
    SelectObject(dc, old_brush);
    return done == 0;
}

bool player_away(int player) { return player > 0 && player < SRV_PLAYER_COUNT && g_srv_player_brb[player]; }

// The letter box of the seat on turn blinks with FLASH_NSEW: the AUCTION
// brush in the blink's off phase, and in its on phase too while the seat
// waits on the table rather than on its player (a robot at a table the user
// hosts, the last trick played, a claim, undo or redeal asked).
bool letter_box_blinks_off(int seat)
{
    if (!g_cfg_flash_nsew || seat != g_prob_seat_on_turn)
        return false;
    if (g_tbl_blink_phase < 0)
        return true;
    const int player = at_table() ? g_srv_table_seats[seat] : 0;
    const bool robot_at_own_table = player > 0 && player < SRV_PLAYER_COUNT &&
                                    paint_is_robot_name(srv_player_name(player)) &&
                                    lobby_is_table_host(0);
    const bool asked = g_net_claim_state == 1 || g_net_claim_state == 2 || g_net_undo_state == 1 ||
                       g_net_undo_state == 2 || g_net_redeal_state == 1 || g_net_redeal_state == 2;
    return robot_at_own_table || g_prob_trick_number > 13 || (at_table() && asked);
}

// The marks before the name at an online table: the open seat's mark when
// the lobby asked for it, and for a seated player the table's host, a star
// status, a friend or an enemy; each vertically centred from x on. Returns
// the x after them (x when none was drawn).
int draw_player_marks(HDC dc, int seat, const RECT &block, int x, bool pictures, bool big,
                      bool seat_icon)
{
    if (!at_table() || g_net_broadcast_operator)
        return x;
    const int mid = (block.top + block.bottom) / 2;
    // The open seat's mark, asked for by the lobby's wording of an empty seat.
    HBITMAP open, open_mask;
    if (seat_icon && tbl_marker_bitmaps("TRANSOPEN", &open, &open_mask)) {
        paint_card(dc, open, open_mask, x, mid - 12, 25, 25, 0, 0, 0);
        x += g_cfg_classic_view ? 25 : 20;
    }
    const int player = g_srv_table_seats[seat];
    if (player <= 0 || player >= SRV_PLAYER_COUNT)
        return x;
    if (lobby_is_table_host(seat) && g_tbl_bmp_trainer) {
        const int height = pictures && !big ? 21 : 22;
        paint_card(dc, g_tbl_bmp_trainer, g_tbl_bmp_trainer_trans, x, mid - height / 2, 25, height, 0, 0, 0);
        x += g_cfg_classic_view ? 25 : 22;
    }
    if (g_srv_player_status2[player] == 1 && g_tbl_bmp_star) {
        paint_card(dc, g_tbl_bmp_star, g_tbl_bmp_star_trans, x, mid - 11, 25, 22, 0, 0, 0);
        x += g_cfg_classic_view ? 25 : 20;
    }
    if (g_srv_player_friend[player] || g_srv_player_enemy[player]) {
        const bool is_friend = g_srv_player_friend[player] != 0;
        HBITMAP mark = is_friend ? g_tbl_bmp_friend : g_tbl_bmp_enemy;
        if (mark) {
            paint_card(dc, mark, is_friend ? g_tbl_bmp_friend_trans : g_tbl_bmp_enemy_trans, x, mid - 11, 25, 22,
                       0, 0, 0);
            x += g_cfg_classic_view ? 25 : 20;
        }
    }
    return x;
}

// The robot engine is producing the seat's card or call (not while it only
// advises); at a practice table only with robot bidding for the opponents
// or while South or North is on turn.
bool robot_thinking(int seat)
{
    if (g_robot_advice_mode || seat != g_robot_engine_seat)
        return false;
    if (at_table() && g_net_table_kind == 100)
        return g_setup_opps_bidding == 3 || g_prob_seat_on_turn == 1 || g_prob_seat_on_turn == 3;
    return true;
}

void blit(HDC dc, HBITMAP picture, int x, int y, int width, int height)
{
    HDC source = picture ? CreateCompatibleDC(dc) : nullptr;
    if (!source)
        return;
    HGDIOBJ old = SelectObject(source, picture);
    BitBlt(dc, x, y, width, height, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

// The country whose name is the team's, -1 none.
int team_country(const char *team)
{
    if (!team[0])
        return -1;
    for (int i = 0; i < g_cfg_country_count && i < CFG_COUNTRY_MAX; i++)
        if (strncmp(g_cfg_country_names[i], team, CFG_COUNTRY_NAME_SIZE) == 0)
            return i;
    return -1;
}

// The country flag of the broadcast operator's seat: in a team match that
// of the pair's team (the first team North-South in the open room and
// East-West in the closed), else the country the server gave the seat.
int operator_seat_country(int seat)
{
    const bool ew = seat == 2 || seat == 4;
    const bool first_team = g_tbl_closed_room ? ew : !ew;
    const int team = team_country(first_team ? g_lin_team1_name : g_lin_team2_name);
    if (team >= 0)
        return team;
    const int room = g_tbl_closed_room == 1 ? 1 : 0;
    return g_srv_broadcast_country[room][seat];
}

} // namespace

// CORVANE_LEAST_FORM: the classic view's own marks, the robot's second picture while the engine waits on a request, the team flags, the movie's problem colours, the teaching table's question counts and the server's seat status icons are not drawn
void paint_name_block(HDC dc, int slot)
{
    int seat = tbl_slot_to_seat(slot);
    if (!dc || !bridge_seat_ok(seat) || slot < 1 || slot > 4)
        return;
    bool pictures = g_cfg_pictures_of_cards == 1;
    bool big = g_cfg_big_cards_active != 0;
    RECT block = g_paint_name_rects[slot];
    if (pictures && !big)
        block.top -= 1;
    if (block.right <= block.left || block.bottom <= block.top)
        return;
    g_paint_name_rects_by_seat[seat] = block;
    g_paint_name_rects_drawn[slot] = block;

    BlockColours colours = block_colours(seat);
    char text[PAINT_NAME_SIZE];
    const bool seat_icon = name_text(dc, seat, pictures, colours, text, sizeof text);
    mouse_colours(slot, colours);
    HGDIOBJ old_brush = SelectObject(dc, colours.brush);
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    RoundRect(dc, block.left, block.top, block.right, block.bottom, 10, 10);

    int start = block.left + (pictures ? 8 : 5);
    if (g_cfg_show_nsew || (g_cfg_flash_nsew && seat == g_prob_seat_on_turn)) {
        int top = block.top + (block.bottom - block.top - 23) / 2;
        RECT box = {block.left + 5, top, block.left + 5 + 25, top + 23};
        bool dummy = seat == g_prob_dummy_seat;
        HBRUSH fill = dummy && g_cfg_brush_dummy ? g_cfg_brush_dummy
                      : g_cfg_brush_players     ? g_cfg_brush_players
                                                : (HBRUSH)GetStockObject(WHITE_BRUSH);
        if (letter_box_blinks_off(seat) && g_cfg_brush_auction)
            fill = g_cfg_brush_auction;
        SelectObject(dc, fill);
        Rectangle(dc, box.left, box.top, box.right, box.bottom);
        char letter[2] = {compass_letter(seat), 0};
        SetTextColor(dc, RGB(0, 0, 0));
        HGDIOBJ old_font = SelectObject(dc, g_tbl_font_list ? (HGDIOBJ)g_tbl_font_list : GetStockObject(SYSTEM_FONT));
        DrawTextA(dc, letter, 1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SelectObject(dc, old_font);
        start = box.right + (pictures ? 3 : 5);
    }
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);

    const int marks_from = start;
    const int marks_end = draw_player_marks(dc, seat, block, marks_from, pictures, big, seat_icon);
    if (marks_end != marks_from)
        start = marks_end + (!pictures || big ? 3 : 0) + (pictures ? 5 : 8);

    // The robot at work on the seat's card or call: its mark at the right.
    int text_end = block.right - 4;
    if (robot_thinking(seat) && g_app_bmp_smalltovo) {
        const int x = block.right - 25 - (!pictures || big ? 5 : 0);
        blit(dc, g_app_bmp_smalltovo, x, block.top + (block.bottom - block.top - 23) / 2, 25, 23);
        text_end -= pictures ? 25 : 30;
    }

    HFONT font = pictures ? g_tbl_font_list : g_tbl_font_call;
    HGDIOBJ old_font = SelectObject(dc, font ? (HGDIOBJ)font : GetStockObject(SYSTEM_FONT));
    bool away = at_table() && !g_net_broadcast_operator && player_away(g_srv_table_seats[seat]);
    COLORREF old_colour = SetTextColor(dc, away ? g_cfg_fg_brb : colours.text);
    // The text is cut by the block: a long name never runs past its edge.
    RECT at = {start, block.top, text_end, block.bottom};
    DrawTextA(dc, text, (int)strlen(text), &at, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    SetTextColor(dc, old_colour);
    SelectObject(dc, old_font);
    // The broadcast operator's country flag over the block in the big-deal layout
    // without card pictures.
    if (g_net_broadcast_operator && !pictures && g_cfg_big_deal == 1)
        trn_draw_country_flag(dc, nullptr, operator_seat_country(seat), block.right - 61, block.top);
}
