// The last pass of the table paint: what lies over the finished table. The
// balloons of the speakers and seats, the automatic explanation of a call,
// the grey strip under the board while boards are renumbered, the hint of a
// hovered link, at an online table the hint box and profile card of the
// seat under the mouse, the kibitzer box, the card of a player picked in a
// list, the tournament or broadcast box of the list beside the table and
// the lobby tabs. Decisions are window-free (paint_overlay_rules.cpp).
#include "paint/paint_table_overlays.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "bidding/conv_explain_box.h"
#include "community/chat_bubble_queue.h"
#include "community/chat_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/paint_dc.h"
#include "core/rules_board.h"
#include "core/srv_state.h"
#include "lobby/lobby_predicates.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_views.h"
#include "movie/deal_files.h"
#include "movie/deal_in_play.h"
#include "movie/lin_deal_state.h"
#include "paint/kit/paint_marks.h"
#include "paint/paint_balloon.h"
#include "paint/paint_kibitzer_box.h"
#include "paint/paint_lobby_tabs.h"
#include "paint/paint_name_blocks.h"
#include "paint/paint_overlay_rules.h"
#include "paint/paint_profile_card.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_mouse.h"
#include "table/tbl_popups.h"
#include "table/tbl_services.h"
#include "tourney/trn_services.h"

namespace {

bool valid_player(int p)
{
    // Player 0 means nobody. Callers test this before using a number as an index into the player
    // arrays.
    return p > 0 && p < SRV_PLAYER_COUNT;
}

bool own_staff()
{
    return valid_player(g_net_own_player) && g_srv_player_status[g_net_own_player] == 2;
}

std::string text_of(const char *key, const char *english)
{
    // The English text goes in first as the default, so the buffer is already a terminated string
    // when lang_text is called on it.
    char text[100]; // the hint texts are 99 characters at most
    snprintf(text, sizeof text, "%s", english);
    lang_text(key, text, sizeof text);
    return text;
}

std::string format1(const char *key, const char *english, const char *a1)
{
    const std::string pattern = text_of(key, english);
    char out[100];
    // Terminated beforehand, so that the text returned is valid even if nothing gets written into
    // it.
    out[0] = '\0';
    lang_format1(pattern.c_str(), out, sizeof out, a1);
    return out;
}

void paint_balloons(HDC dc)
{
    // Bubbles 0 and 2 are drawn at places -2 and 0, outside the seat slots 1 to 4. Bubbles 3 to 6
    // belong to seats 1 to 4, hence the seat + 2 in the loop, and they are drawn online and
    // offline alike.
    const int view = g_lobby_view;
    if (g_net_online && (view == 4 || view == -4) && chat_bubble_text(2)[0])
        paint_seat_balloon(dc, 0);
    const bool lobby_view = view == 4 || view == -4 || view == 5 || view == -5 || view == -2 ||
                            view == -3 || view == -9 || view == -10 || view == -11 || view < -39;
    if (g_net_online && lobby_view && chat_bubble_text(0)[0])
        paint_seat_balloon(dc, -2);
    // Seat order: a later seat's balloon covers an earlier one.
    for (int seat = 1; seat <= 4; seat++)
        if (chat_bubble_text(seat + 2)[0])
            paint_seat_balloon(dc, tbl_seat_to_slot(seat));
}

int grid_has_call(const void *, int row, int column)
{
    // Either field is enough, so a cell without a level still counts as a call when it has a kind.
    // The rules reach the auction only through this callback, which keeps them free of the deal's
    // globals.
    const AuctionCell c = deal_auction_cell(row, column);
    return c.level >= 1 || c.kind >= 1;
}

void paint_auto_explanation(HDC dc, int bidbox_explained)
{
    // An open bidding box that has already explained a call suppresses this one, so two
    // explanations never show in the same frame. An open box that explained nothing does not.
    if (g_lobby_view != -4 || (g_tbl_bidbox_open == 1 && bidbox_explained))
        return;
    OverlayExplainFacts f;
    f.cells[0] = g_tbl_explained_call;
    f.cells[1] = g_conv_current_explanation;
    f.cells[2] = g_tbl_auction_hover_cell;
    f.cells[3] = g_tbl_auction_click_cell;
    f.top_seat = tbl_slot_to_seat(2);
    f.start_seat = g_deal_auction_start_seat;
    f.own_seat = g_net_own_seat;
    // A watcher has no partner; 0 is passed instead of asking for the partner of a seat that does
    // not exist.
    f.partner_seat = g_net_own_seat >= 1 ? res_partner_seat(g_net_own_seat) : 0;
    f.auto_kibitz = g_cfg_auto_explain_kibitz;
    f.auto_you = g_cfg_auto_explain_you;
    f.auto_partner = g_cfg_auto_explain_partner;
    f.auto_opps = g_cfg_auto_explain_opps;
    f.has_call = grid_has_call;
    const OverlayExplainCell c = paint_overlay_explain_cell(f);
    if (c.chosen)
        conv_paint_explanation(g_tbl_main_window, dc, c.row, c.column);
}

void paint_grey_strip(HDC dc)
{
    const bool renumbering = g_deal_match_building[0] == 1 || g_rules_board_remap_on == 1;
    const bool commentary = g_app_text_buffer_b && g_app_text_buffer_b[0];
    // The strip is for offline use and gives way to a commentary text. With big_deal at 1 it
    // appears only in the wide client.
    if (!renumbering || !(g_cfg_big_deal != 1 || g_cfg_wide_client) || g_net_online || commentary)
        return;
    // Without a main window the rectangle stays all zero instead of holding random values.
    RECT client = {0, 0, 0, 0};
    if (g_tbl_main_window)
        GetClientRect(g_tbl_main_window, &client);
    if (g_tbl_light_grey_brush)
        SelectObject(dc, g_tbl_light_grey_brush);
    // The strip spans the full width from the board's bottom to the toolbar's top: with a client
    // height of 600, a toolbar of 40 and a board bottom of 400, it runs from 400 to 560.
    Rectangle(dc, 0, g_tbl_board_bottom, client.right, client.bottom - g_tbl_toolbar_height);
}

std::string seat_name(int seat)
{
    if (seat < 1 || seat > 4)
        return "";
    // strnlen stops at the array's size, so a name that fills its array without a terminator is
    // not read past the end.
    return std::string(g_app_seat_names[seat], strnlen(g_app_seat_names[seat], sizeof g_app_seat_names[seat]));
}

std::string hint_text(int rule, int seat)
{
    const std::string a = text_of("AG034", "Right-click for more.");
    const std::string name = seat_name(seat);
    // A rule without a case gives an empty text, which makes paint_seat_hint draw no box.
    switch (rule) {
    case SEAT_HINT_PROFILE:
    case SEAT_HINT_SELF: return a;
    case SEAT_HINT_TOURNEY_CHAT:
    case SEAT_HINT_NO_CHAT: return text_of("AG012", "You may not talk with this player now.") + " " + a;
    case SEAT_HINT_CHAT: return text_of("AG001", "Click to talk with this player.") + " " + a;
    case SEAT_HINT_SEAT_NAME: return name;
    case SEAT_HINT_SIT: {
        std::string s = format1("AG013", "Click to sit as {1}", name.c_str());
        if (lobby_seat_reserved_for_other(seat))
            s += " " + text_of("AG018", "The host must let you in.");
        return s + ".";
    }
    case SEAT_HINT_OPERATOR_SELF:
        return text_of("AG027", "You operate this broadcast.") + " " +
               format1("AG028", "Click to leave {1}", name.c_str());
    case SEAT_HINT_SELF_INVITE:
        return format1("AG014", "Click to leave {1}", name.c_str()) + " " + a;
    default: return "";
    }
}

// The hint box of the seat name block under the mouse, and the card of
// its player once the hover delay has run out.
void paint_seat_hint(HDC dc)
{
    const int hover = g_lobby_seat_hover, pressed = g_lobby_seat_pressed, menu = g_lobby_seat_menu;
    if (hover < 0 && pressed < 0 && menu < 0)
        return;
    // The tip item holds the negative slot once the hover delay has run out. With the mouse on
    // slot 3 the hint waits for -3; while the item is still 3 nothing is drawn. A hover of -1
    // passes at once, for a block that is pressed or has its menu open.
    if (!(hover == -g_lobby_hover_tip_item || hover == -1))
        return;
    // An open menu wins over the mouse position, and the mouse over a pressed block. The range
    // test that follows protects the array accesses by slot.
    const int slot = menu > 0 ? menu : hover >= 0 ? hover : pressed;
    if (slot < 1 || slot > 4)
        return;
    const int seat = tbl_slot_to_seat(slot);
    if (seat < 1 || seat > 4)
        return;
    const RECT &block = g_paint_name_rects_drawn[slot];
    const int p = g_srv_table_seats[seat];

    const int due = -g_lobby_hover_tip_item;
    // The card needs the delay to have run out for this very slot, so a pressed block or an open
    // menu can bring up the hint without the card.
    const bool card = due > 0 && (menu == due || pressed == due || hover == due);
    // Painted before the hint box, so that the hint lies on top where the two meet; the box's
    // placement is also told that the card is there.
    if (card)
        paint_player_profile(dc, p);

    SeatHintFacts f;
    f.player = p;
    f.me = g_net_own_player;
    f.seat = seat;
    f.in_tourney = g_srv_current_tourney != nullptr;
    // The rights are asked for only when a tournament exists, so the call never gets a null
    // pointer.
    f.director_is_me = f.in_tourney && trn_tourney_director_rights(g_srv_current_tourney);
    f.me_staff = own_staff();
    f.broadcast_operator = g_net_broadcast_operator;
    f.teaching_host = lobby_am_host_of_teaching_table();
    // For an empty seat the number must not reach the player lookups; role and chat permissions
    // then keep their defaults.
    if (valid_player(p)) {
        f.role_player = trn_user_tourney_table_role(p);
        f.tourney_may_chat = trn_may_chat_with_player(p);
        f.may_chat = lobby_may_chat_with_seat(seat) || f.me_staff ||
                     (f.tourney_may_chat && f.role_player == 2);
        // This comes last because it overrides every permission above, including that of staff.
        if (!lobby_money_player_visible(p))
            f.may_chat = 0;
    }
    f.role_me = valid_player(g_net_own_player) ? trn_user_tourney_table_role(g_net_own_player) : 0;
    f.money_room = lobby_current_room_is_money();
    f.seat_free_for_me = lobby_seat_free_for_me(seat);
    f.table_kind = g_net_table_kind;
    const std::string text = hint_text(paint_seat_hint_rule(f), seat);
    if (text.empty())
        return;

    // The font must be selected before the text is measured, or the box would be sized for
    // whatever font was in use before.
    if (g_tbl_font_text)
        SelectObject(dc, g_tbl_font_text);
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text.c_str(), (int)text.size(), &size);
    RECT client = {0, 0, 0, 0};
    if (g_tbl_main_window)
        GetClientRect(g_tbl_main_window, &client);
    SeatHintPlaceFacts place;
    place.slot = slot;
    place.name_block = LobbyRect{block.left, block.top, block.right, block.bottom};
    place.pictures = g_cfg_pictures_of_cards == 1;
    place.dummy_at_slot = seat == g_prob_dummy_seat;
    place.text_width = size.cx;
    place.paint_width = client.right;
    place.card_shown = card;
    place.player = p;
    const LobbyRect box = paint_seat_hint_box(place);
    SetTextColor(dc, RGB(0, 0, 0));
    SelectObject(dc, g_cfg_brush_auction ? g_cfg_brush_auction : GetStockObject(WHITE_BRUSH));
    RoundRect(dc, box.left, box.top, box.right, box.bottom, 8, 8);
    // The tooltip window takes a width and a height, unlike RoundRect, which takes the right and
    // bottom edges.
    tbl_show_tooltip_window(box.left, box.top, box.right - box.left, box.bottom - box.top);
    RECT r = {box.left, box.top, box.right, box.bottom};
    SetBkMode(dc, TRANSPARENT);
    // DT_NOPREFIX shows an ampersand in a seat name as it is; otherwise DrawText would drop it and
    // underline the next letter.
    DrawTextA(dc, text.c_str(), (int)text.size(), &r,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

} // namespace

// The order of the steps is the stacking order: whatever is painted later covers what came before,
// so moving a call changes what is visible.
void paint_table_overlays(HDC dc)
{
    if (!dc)
        return;
    // The steps below select fonts, brushes and pens without putting the old ones back, so this
    // object has to live until the last of them is done.
    PaintDcSelection keep(dc);
    paint_balloons(dc);
    // The record is reset before both steps that can paint an explanation; a reset between or
    // after them would lose what this frame showed.
    conv_reset_explanation_record();
    const int bidbox_explained = g_tbl_bidbox_open == 1 ? tbl_paint_call_explanation(dc) : 0;
    paint_auto_explanation(dc, bidbox_explained);
    paint_grey_strip(dc);
    if (g_tbl_hover_state >= 0)
        tbl_paint_link_hint(dc);
    // A bottom above the top makes the rectangle empty, so no point lies inside it. It is set in
    // every view, so that the area of an earlier frame does not linger when no kibitzer box is
    // painted.
    g_tbl_kibitz_box_rect = RECT{0, 0, 0, -1};
    if (g_lobby_view == -4) {
        paint_seat_hint(dc);
        paint_kibitzer_box(dc);
        // A player picked in a list, once no hover delay runs.
        if (g_lobby_profile_user > 0 && g_lobby_hover_tip_item <= 0)
            paint_player_profile(dc, g_lobby_profile_user);
        // As with the picked player's card, a positive tip item means a delay is still running,
        // and the box waits for it.
        if (g_lobby_table_tab == LOBBY_TAB_TOURNEYS && g_lobby_row_hover >= 0 &&
            g_lobby_hover_tip_item <= 0) {
            // The border pen is selected again afterwards, so that later steps do not draw with a
            // pen left over from this box.
            lobby_paint_tourney_details(dc, g_lobby_row_hover);
            if (g_cfg_pen_border)
                SelectObject(dc, g_cfg_pen_border);
        }
        // The broadcast operator's box of the broadcast entry under the mouse.
        if (g_lobby_table_tab == LOBBY_TAB_TABLES && g_net_broadcast_operator == 1 &&
            g_lobby_hovered_broadcast >= 0) {
            lobby_paint_broadcast_box(dc, g_lobby_hovered_broadcast);
            if (g_cfg_pen_border)
                SelectObject(dc, g_cfg_pen_border);
        }
    }
    // Last: the lobby tabs beside the table (they check the view themselves).
    paint_lobby_tabs(dc);
}
