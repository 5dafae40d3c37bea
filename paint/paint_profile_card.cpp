// The profile card of a player (paint_profile_card.h): the card's place and
// texts come from paint_profile_card_rules.cpp; here the snapshot is filled
// from the program's state and the card is drawn. The first card asked for
// in a table paint is held back and drawn at the paint's end, over
// everything else.
#include "paint/paint_profile_card.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "tourney/win/trn_entry_dialogs_win.h"
#include "community/plr_permissions_win.h"
#include "community/plr_predicates.h"
#include "core/app_state.h"
#include "core/lang_table.h"
#include "core/paint_dc.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "lobby/records/lobby_records.h"
#include "lobby/lobby_services.h"
#include "movie/deal_pictures.h"
#include "paint/kit/paint_cards.h"
#include "paint/paint_lobby_hooks.h"
#include "paint/paint_profile_card_rules.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "table/tbl_popups.h"
#include "table/tbl_services.h"
#include "tourney/trn_services.h"

int g_paint_card_deferred = 1, g_paint_card_player;
LobbyRect g_paint_card_rect = {0, 0, 0, -1};

namespace {

int s_card_waiting; // a card was held back in this paint

void select_if(HDC dc, HGDIOBJ object)
{
    if (object)
        SelectObject(dc, object);
}

HBRUSH or_stock(HBRUSH b, int stock)
{
    return b ? b : (HBRUSH)GetStockObject(stock);
}

int client_right(HWND window)
{
    RECT r = {0, 0, 0, 0};
    if (window)
        GetClientRect(window, &r);
    return r.right;
}

// A catalogue text, or the English one when the catalogue lacks the key.
std::string text_of(const char *key, const char *english)
{
    char text[300];
    snprintf(text, sizeof text, "%s", english);
    lang_text(key, text, sizeof text);
    return text;
}

std::string format1(const std::string &pattern, const char *a1)
{
    char out[300];
    out[0] = '\0';
    lang_format1(pattern.c_str(), out, sizeof out, a1);
    return out;
}

// "%s: %s" with a catalogue caption.
std::string captioned(const char *key, const char *english, const char *value)
{
    return text_of(key, english) + ": " + value;
}

void draw_line(HDC dc, const std::string &s, int left, int top, int right, int bottom,
               UINT flags)
{
    RECT r = {left, top, right, bottom};
    DrawTextA(dc, s.c_str(), (int)s.size(), &r, flags | DT_NOPREFIX);
}

// A bounded copy of a fixed-size profile text (a server text need not end
// in NUL within its field).
std::string field(const char *text, size_t size)
{
    return std::string(text, strnlen(text, size));
}

bool valid_player(int p)
{
    return p > 0 && p < SRV_PLAYER_COUNT;
}

bool viewer_staff()
{
    return valid_player(g_net_own_player) && g_srv_player_status[g_net_own_player] == 2;
}

int any_seat_slot()
{
    if (g_lobby_seat_hover > 0)
        return g_lobby_seat_hover;
    return g_lobby_seat_pressed;
}

ProfileCardFacts card_facts(HWND main)
{
    ProfileCardFacts f;
    f.client_right = client_right(main);
    f.lobby_view = g_lobby_view;
    f.classic_view = g_cfg_classic_view;
    f.wide_client = g_cfg_wide_client;
    f.small_lobby_font = g_cfg_small_lobby_font;
    f.small_table_font = g_cfg_small_table_font;
    f.table_view = g_cfg_table_view;
    f.maximized = g_tbl_maximized;
    f.page_layout = lobby_page_layout_active();
    POINT p = {0, 0};
    if (main && GetCursorPos(&p) && ScreenToClient(main, &p))
        f.mouse_right_half = p.x > f.client_right / 2;
    f.money_room = lobby_current_room_is_money();
    f.pressed_row = g_lobby_row_pressed;
    f.hovered_row = g_lobby_row_hover;
    f.lobby_seat_hover = g_lobby_hover_seat;
    f.seat_slot_right = any_seat_slot() == 4;
    f.hovered_slot_right = g_lobby_seat_hover == 4;
    if (g_trn_partdesk_hwnd) {
        f.dialog = PROFILE_DIALOG_PARTDESK;
        f.dialog_client_right = client_right(g_trn_partdesk_hwnd);
    }
    if (g_plr_perm_dialog) {
        f.dialog = PROFILE_DIALOG_PERMREQS;
        f.dialog_client_right = client_right(g_plr_perm_dialog);
    }
    if (g_trn_tourneyreg_hwnd) {
        f.dialog = PROFILE_DIALOG_TOURNEYREG;
        f.dialog_client_right = client_right(g_trn_tourneyreg_hwnd);
    }
    f.banner_shown = g_lobby_banner_window != nullptr;
    f.user_grid_top = lobby_user_grid_top();
    f.lobby_seat_pressed = g_lobby_row_seat_pressed;
    f.table_kind = g_net_table_kind;
    f.menu_open = g_lobby_menu_entry >= 0;
    f.table_box = paint_profile_table_box(f);
    return f;
}

// A marker picture of the resources ("HOST", "FRIEND", "ENEMY", "STAR%c")
// at (x, y), 25 by 22.
void draw_resource_marker(HDC dc, const char *name, int x, int y)
{
    HBITMAP picture = LoadBitmapA(GetModuleHandleA(nullptr), name);
    if (!picture)
        return;
    HDC source = CreateCompatibleDC(dc);
    if (source) {
        HGDIOBJ old = SelectObject(source, picture);
        BitBlt(dc, x, y, 25, 22, source, 0, 0, SRCCOPY);
        SelectObject(source, old);
        DeleteDC(source);
    }
    DeleteObject(picture);
}

// The markers of the title strip from x = left; returns the x after them.
int draw_markers(HDC dc, int player, int left, int top)
{
    const bool classic = g_cfg_classic_view != 0;
    int x = left;
    if (g_srv_player_status[player] == 2) {
        if (classic)
            draw_resource_marker(dc, "HOST", x, top);
        else
            paint_card(dc, g_tbl_bmp_trainer, g_tbl_bmp_trainer_trans, x + 3, top + 1, 25, 20, 0,
                       2, 0);
        x += classic ? 25 : 26;
    }
    if (g_srv_player_friend[player] || g_srv_player_enemy[player]) {
        const bool is_friend = g_srv_player_friend[player] != 0;
        if (classic)
            draw_resource_marker(dc, is_friend ? "FRIEND" : "ENEMY", x, top);
        else
            paint_card(dc, is_friend ? g_tbl_bmp_friend : g_tbl_bmp_enemy,
                       is_friend ? g_tbl_bmp_friend_trans : g_tbl_bmp_enemy_trans, x + 2, top, 25,
                       22, 2, 1, 0);
        x += classic ? 25 : 24;
    }
    const int digit = g_srv_player_status2[player];
    if (digit > 0 && digit <= 9) {
        if (classic || digit != 1) {
            char name[8];
            snprintf(name, sizeof name, "STAR%c", '0' + digit);
            draw_resource_marker(dc, name, x, top);
            x += 25;
        } else {
            paint_card(dc, g_tbl_bmp_star, g_tbl_bmp_star_trans, x + 1, top, 25, 22, 0, 0, 0);
            x += 20;
        }
    }
    return x;
}

HBRUSH title_brush(int colour)
{
    switch (colour) {
    case PROFILE_TITLE_SEEKER: return or_stock(g_cfg_brush_seeker, WHITE_BRUSH);
    case PROFILE_TITLE_HOST: return or_stock(g_cfg_brush_host, WHITE_BRUSH);
    case PROFILE_TITLE_FRIEND: return or_stock(g_cfg_brush_friend, WHITE_BRUSH);
    case PROFILE_TITLE_ENEMY: return or_stock(g_cfg_brush_enemy, WHITE_BRUSH);
    case PROFILE_TITLE_INVISIBLE: return or_stock(g_cfg_brush_invisible, WHITE_BRUSH);
    default: return or_stock(g_cfg_brush_neutral, WHITE_BRUSH);
    }
}

COLORREF title_text_colour(int colour)
{
    switch (colour) {
    case PROFILE_TITLE_SEEKER: return g_cfg_fg_seeker;
    case PROFILE_TITLE_HOST: return g_cfg_fg_host;
    case PROFILE_TITLE_FRIEND: return g_cfg_fg_friend;
    case PROFILE_TITLE_ENEMY: return g_cfg_fg_enemy;
    case PROFILE_TITLE_INVISIBLE: return g_cfg_fg_invisible;
    default: return g_cfg_fg_neutral;
    }
}

// The message of the dialogs that show cards, in the card's place.
void draw_dialog_message(HDC dc, int player)
{
    ProfileMessageFacts f;
    f.player = player;
    f.tourneyreg_open = g_trn_tourneyreg_hwnd != nullptr;
    f.dialog_client_right = client_right(g_trn_tourneyreg_hwnd);
    f.tourney = 0; // the registration's tournament fields are not kept yet
    const ProfileMessage m = paint_profile_message(f);
    if (!m.shown || !m.keys[0])
        return;
    std::string text = text_of(m.keys[0], m.keys[0]);
    if (m.keys[1])
        text += "\n" + text_of(m.keys[1], m.keys[1]);
    select_if(dc, g_tbl_font_list);
    RECT r = {m.box.left, m.box.top, m.box.right, m.box.bottom};
    DrawTextA(dc, text.c_str(), (int)text.size(), &r,
              DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX);
}

// The flag picture of a country, scaled into 85 x 50 and centred between
// left and right at top, framed in black; false when the country has none.
bool draw_flag(HDC dc, int country, int left, int right, int top)
{
    if (country < 0 || country >= g_cfg_country_count || country >= DEAL_FLAG_SLOT_COUNT)
        return false;
    const DealPicture &flag = g_deal_flag_pictures[country];
    if (!flag.bitmap || flag.width <= 0 || flag.height <= 0)
        return false;
    HDC pictures = CreateCompatibleDC(dc);
    if (!pictures)
        return false;
    const int width = 85, height = 50, x = left + (right - left - width) / 2;
    HGDIOBJ old = SelectObject(pictures, flag.bitmap);
    const int old_mode = SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, x, top, width, height, pictures, 0, 0, flag.width, flag.height, SRCCOPY);
    SetStretchBltMode(dc, old_mode);
    SelectObject(pictures, old);
    DeleteDC(pictures);
    RECT frame = {x, top, x + width, top + height};
    FrameRect(dc, &frame, (HBRUSH)GetStockObject(BLACK_BRUSH));
    return true;
}

// The seat profile a broadcast operator sees for the seat under the mouse
// of the room shown; false when the server sent none.
bool broadcast_seat(int *room, int *seat)
{
    *room = g_tbl_closed_room == 1 ? 1 : 0;
    *seat = g_lobby_seat_hover > 0 ? tbl_slot_to_seat(g_lobby_seat_hover) : 0;
    return *seat >= 1 && *seat <= 4 && g_srv_broadcast_text30[*room][*seat][0] != '\0';
}

} // namespace

void paint_profile_card_start_paint()
{
    g_paint_card_deferred = 0;
    s_card_waiting = 0;
    g_paint_card_rect = LobbyRect{0, 0, 0, -1};
}

void paint_profile_card_end_paint(HDC dc)
{
    // Set before drawing so the held card draws; and set even when no card
    // was asked for, so that a card a dialog asks for between paints is
    // drawn at once rather than held for a paint that never draws it.
    g_paint_card_deferred = 1;
    if (s_card_waiting) {
        s_card_waiting = 0;
        paint_player_profile(dc, g_paint_card_player);
    }
}

void paint_player_profile(HDC dc, int player)
{
    if (!dc)
        return;
    if (g_paint_card_deferred == 0) {
        g_paint_card_player = player;
        g_paint_card_deferred = 1;
        s_card_waiting = 1;
        return;
    }
    PaintDcSelection keep(dc);
    int room = 0, seat = 0;
    if (g_net_broadcast_operator == 1 && g_lobby_seat_hover > 0) {
        if (!broadcast_seat(&room, &seat))
            return;
        player = 0;
    } else if (player < 1) {
        draw_dialog_message(dc, player);
        return;
    }
    if (player >= SRV_PLAYER_COUNT)
        return;

    select_if(dc, g_cfg_pen_border_wide);
    select_if(dc, g_tbl_font_text);
    ProfileCardFacts facts = card_facts(g_tbl_main_window);
    // The registration shows the selected pair's partner below the player.
    if (facts.dialog == PROFILE_DIALOG_TOURNEYREG && player == g_trn_reg_partner)
        facts.selected_in_reg = 1;
    const LobbyRect place = paint_profile_card_place(facts);
    int left = place.left, top = place.top, right = place.right, bottom = place.bottom;
    if (g_trn_partdesk_hwnd && !facts.widget_open) {
        const bool note = player >= 1 && g_plr_note_by_player[player];
        const RECT card = {left, top, right, bottom + (note ? 99 : 0)};
        trn_paint_desk_fee_note(dc, card);
    }

    SelectObject(dc, or_stock(g_cfg_brush_profile, LTGRAY_BRUSH));
    RoundRect(dc, left, top, right, bottom, 8, 8);
    // The player's table box beside the card, in the card's brush: the
    // pop-up then takes in both.
    LobbyRect shown = place;
    const PaintLobbyHooks &lobby = g_paint_lobby_hooks;
    if (facts.table_box && lobby.paint_table_box) {
        lobby.paint_table_box(dc, player, left, top, right, bottom);
        select_if(dc, g_cfg_pen_border_wide);
        if (lobby.table_box_shown && lobby.table_box_shown(player))
            shown.left -= PROFILE_CARD_WIDTH;
    }
    g_paint_card_rect = shown;
    const int extra = (!facts.table_box && player >= 1 && g_plr_note_by_player[player] &&
                       !g_plr_perm_dialog && !g_trn_tourneyreg_hwnd)
                          ? 95
                          : 0;
    tbl_show_profile_window(shown.left - 1, shown.top, shown.right - shown.left + 3,
                            shown.bottom - shown.top + extra);

    ProfilePlayerFacts p;
    p.player = player;
    if (player >= 1) {
        p.seeking = g_srv_player_seeking[player];
        p.not_seated = plr_is_not_seated(player);
        p.staff = g_srv_player_status[player] == 2;
        p.friend_ = g_srv_player_friend[player];
        p.enemy = g_srv_player_enemy[player];
        p.listed = g_srv_player_invisible[player];
        p.brb = g_srv_player_brb[player];
        p.status = g_srv_player_status[player];
        p.level = g_srv_player_level[player];
    }
    p.viewer_staff = viewer_staff();

    // Title strip: the markers and the name.
    const int colour = paint_profile_title_colour(p);
    SelectObject(dc, title_brush(colour));
    RoundRect(dc, left, top, right, top + 24, 8, 8);
    const std::string name = player >= 1
                                 ? field(g_srv_player_names[player], SRV_NAME_SIZE)
                                 : field(g_srv_broadcast_seat_names[g_srv_broadcast_segment > 0 &&
                                                                            g_srv_broadcast_segment <
                                                                                SRV_BROADCAST_CHANNELS
                                                                        ? g_srv_broadcast_segment
                                                                        : 0][room][seat],
                                         SRV_BROADCAST_NAME_SIZE);
    const char *title_key = paint_profile_title_key(p);
    const char *title_english = !strcmp(title_key, "AB051")   ? "{1} (away)"
                                : !strcmp(title_key, "C0508") ? "{1} (seeking a game)"
                                                              : "{1}";
    const std::string title = format1(text_of(title_key, title_english), name.c_str());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, p.brb && player >= 1 ? g_cfg_fg_brb : title_text_colour(colour));
    const int x = player >= 1 ? draw_markers(dc, player, left, top) : left;
    top += 4;
    draw_line(dc, title, x + 5, top, right - 5, bottom, DT_SINGLELINE);
    SetTextColor(dc, g_cfg_fg_profile);
    top += 23;
    left += 5;
    right -= 5;

    // Profile lines.
    const ProfileLines lines = paint_profile_lines(p);
    const std::string text30 = player >= 1 ? field(g_srv_player_text30[player], SRV_TEXT30_SIZE)
                                           : field(g_srv_broadcast_text30[room][seat], SRV_TEXT30_SIZE);
    std::string first;
    switch (lines.first) {
    case PROFILE_LINE_NO_LEVEL: first = text_of("AB058", "No profile"); break;
    case PROFILE_LINE_MEMBER: first = text_of("AB056", "Private"); break;
    case PROFILE_LINE_PRIVATE: first = "PRIVATE: " + text30; break;
    default: first = captioned("AB052", "Name", text30.c_str()); break;
    }
    draw_line(dc, first, left, top, right, bottom, DT_SINGLELINE);
    // Without the detail lines the first line still takes its own row: the
    // country or the "Info" line goes below it, not over it.
    if (!lines.details)
        top += 20;
    if (lines.details) {
        top += 16;
        const std::string text40 = player >= 1
                                       ? field(g_srv_player_text40[player], SRV_TEXT40_SIZE)
                                       : field(g_srv_broadcast_text40[room][seat], SRV_TEXT40_SIZE);
        draw_line(dc, captioned("AB053", "E-mail", text40.c_str()), left, top, right, bottom,
                  DT_SINGLELINE);
        top += 16;
        if (lines.level) {
            const char *level = paint_profile_level_name(g_cfg_level_names, p.level);
            draw_line(dc, captioned("AB054", "Level", level), left, top, right, bottom,
                      DT_SINGLELINE);
            top += 20;
        } else {
            top += 4;
        }
    }
    const int country = player >= 1 ? g_srv_player_country[player] : g_srv_broadcast_country[room][seat];
    // The country's flag, where the installation has its picture, over its
    // name; the name alone where it has none.
    if (country >= 0 && country < g_cfg_country_count && country < CFG_COUNTRY_MAX) {
        if (draw_flag(dc, country, left, right, top))
            top += 53;
        draw_line(dc, field(g_cfg_country_names[country], CFG_COUNTRY_NAME_SIZE), left, top,
                  right, bottom, DT_CENTER | DT_WORDBREAK);
        top += 18;
    }
    const std::string info = player >= 1 ? field(g_srv_player_info[player], SRV_INFO_SIZE)
                                         : field(g_srv_broadcast_info[room][seat], SRV_INFO_SIZE);
    draw_line(dc, captioned("AB055", "Info", info.c_str()), left, top, right, bottom, DT_WORDBREAK);

    // The own private note about the player, in a box below the card.
    if (extra && player >= 1 && g_plr_note_by_player[player]) {
        const bool note_left_out = g_cfg_big_deal != 1 && g_lobby_view == -4 &&
                                   g_tbl_explanation_edit != nullptr;
        if (!note_left_out) {
            HBRUSH light_blue = CreateSolidBrush(RGB(166, 202, 240));
            HGDIOBJ before = SelectObject(dc, or_stock(light_blue, WHITE_BRUSH));
            RoundRect(dc, place.left, place.bottom - 5, place.right, place.bottom + 100, 8, 8);
            SelectObject(dc, before);
            if (light_blue)
                DeleteObject(light_blue);
            SetTextColor(dc, RGB(0, 0, 0));
            draw_line(dc, g_plr_note_by_player[player], place.left + 5, place.bottom,
                      place.right - 5, place.bottom + 95, DT_WORDBREAK);
        }
    }
}
