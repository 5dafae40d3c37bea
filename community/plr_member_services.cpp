// The own member profile's shared services: the pending profile, the
// looking-for-a-game message and the country flag painter.
#include "community/plr_member_services.h"

#include "core/main_window.h"
#include "core/net_link.h"
#include "core/srv_state.h"
#include "tourney/trn_services.h"

// Holds the pending profile entry and serves the profile windows: it sends the own seeking flag
// and places and paints the country flag, taking the position from the country list itself.
MemberProfileEntry g_plr_profile_entry = {"", "", -1, "", "", 1, -1};

void plr_send_looking_for_game()
{
    const int own = g_net_own_player;
    // An own player index outside the table, such as a negative one, is sent as not seeking
    // instead of reading past the array.
    const int seeking = own >= 0 && own < SRV_PLAYER_COUNT && g_srv_player_seeking[own] ? 1 : 0;
    const char message[] = {15, 'z', 17, static_cast<char>('0' + seeking), 0};
    net_send(g_net_connection, message, static_cast<int>(sizeof message), 0);
    tbl_request_repaint(0);
}

RECT plr_country_flag_box(HWND dialog)
{
    RECT box = {};
    HWND list = dialog ? GetDlgItem(dialog, 1230) : nullptr;
    if (!list)
        return box;
    RECT r;
    GetWindowRect(list, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT *>(&r), 2);
    box.left = r.right + 10;
    box.right = box.left + 70;
    // Centres 40 pixels on the list: a list at top 100 and 24 high gives a box from 92 to 134.
    box.top = r.top - (40 - (r.bottom - r.top)) / 2;
    box.bottom = box.top + 42;
    return box;
}

void plr_paint_country_flag(HWND dialog)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    if (!dc)
        return;
    HWND list = GetDlgItem(dialog, 1230);
    // The list gives -1 while nothing is chosen; then no flag is drawn, but the paint is still
    // ended.
    const int country = list ? static_cast<int>(SendMessageA(list, CB_GETCURSEL, 0, 0)) : -1;
    if (country >= 0) {
        const RECT box = plr_country_flag_box(dialog);
        trn_draw_country_flag(dc, nullptr, country, box.left, box.top);
    }
    EndPaint(dialog, &ps);
}
