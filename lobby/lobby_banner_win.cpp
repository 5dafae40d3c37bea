// The lobby's web banner: the server's banner messages switch its two
// places on and off and give their links (lobby_banner_rules.h checks each
// link); the banner shows in a "Sub Window" child of the main window at the
// top right of the lobby, or in a strip beside the table with the wide
// client, whenever a browser control is there to fill it. Without one
// (browser kind 0, as under Wine) no banner is shown.
#include <windows.h>

#include <cstring>

#include "core/app_globals.h"
#include "core/dbg_log.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_session.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_banner_rules.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_table_predicates.h"
#include "lobby/records/lobby_clubs.h"
#include "settings/cfg_settings.h"
#include "lobby/lobby_world.h"

char g_lobby_banner_urls[LOBBY_BANNER_PLACES][LOBBY_BANNER_URL_SIZE];
int g_lobby_banner_enabled[LOBBY_BANNER_PLACES];
int g_lobby_banner_place = -1;

namespace {

// The rectangle of a place in the main window's client area.
RECT place_rect(int place)
{
    RECT client = {0, 0, 0, 0};
    GetClientRect(g_tbl_main_window, &client);
    RECT r;
    if (place == 0) {
        r = {client.right - 469, 1, client.right - 1, 61};
    } else {
        const int top = (g_cfg_big_deal == -1 ? g_tbl_board_bottom : g_lobby_world.board_height()) + 56;
        r = {client.right - 180, top, client.right, client.bottom - g_tbl_toolbar_height};
    }
    return r;
}

// The place the banner belongs in now, -1 none.
int wanted_place()
{
    if (g_lobby_view == -4)
        return g_cfg_wide_client ? 1 : -1;
    return g_lobby_view >= 0 ? 0 : -1;
}

} // namespace

void lobby_close_banner()
{
    if (g_lobby_banner_browser && IsWindow(g_lobby_banner_browser))
        DestroyWindow(g_lobby_banner_browser);
    g_lobby_banner_browser = nullptr;
    if (g_lobby_banner_window && IsWindow(g_lobby_banner_window)) {
        lobby_browser_close(g_lobby_banner_window);
        DestroyWindow(g_lobby_banner_window);
    }
    g_lobby_banner_window = nullptr;
    g_lobby_banner_place = -1;
}

void lobby_show_banner()
{
    if (g_net_online != 1 || g_app_browser_ready == 0)
        return;
    if (!g_tbl_main_window || lobby_lecture_text_shown() ||
        (g_cfg_classic_view && g_lobby_view != -4) ||
        (g_lobby_web_page_window && !lobby_web_page_left())) {
        lobby_close_banner();
        return;
    }
    const int place = wanted_place();
    if (place < 0 || !g_lobby_banner_urls[place][0] || !g_lobby_banner_enabled[place]) {
        lobby_close_banner();
        return;
    }
    if (g_lobby_banner_place != place)
        lobby_close_banner();
    g_lobby_banner_place = place;
    const RECT r = place_rect(place);
    const int w = r.right - r.left, h = r.bottom - r.top;
    if (g_lobby_banner_window && IsWindow(g_lobby_banner_window)) {
        MoveWindow(g_lobby_banner_window, r.left, r.top, w, h, TRUE);
        HWND control = g_lobby_banner_browser ? g_lobby_banner_browser : GetWindow(g_lobby_banner_window, GW_CHILD);
        if (control)
            MoveWindow(control, 0, 0, w, h, TRUE);
        return;
    }
    g_lobby_banner_window = CreateWindowExA(0, "Sub Window", "", WS_CHILD | WS_VISIBLE, r.left, r.top, w, h,
                                            g_tbl_main_window, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!g_lobby_banner_window)
        return;
    if (g_app_browser_kind == 2)
        g_lobby_banner_browser =
            CreateWindowExA(0, "AtlAxWin", g_lobby_banner_urls[place], WS_CHILD | WS_VISIBLE, 0, 0, w, h,
                            g_lobby_banner_window, nullptr, GetModuleHandleA(nullptr), nullptr);
    else if (lobby_browser_embed(g_lobby_banner_window) == 0)
        lobby_browser_navigate(g_lobby_banner_window, g_lobby_banner_urls[place]);
    InvalidateRect(g_lobby_banner_window, nullptr, TRUE);
    if (g_lobby_banner_browser)
        InvalidateRect(g_lobby_banner_browser, nullptr, TRUE);
    SetFocus(g_tbl_main_window);
}

void lobby_handle_banner_message(const char *text)
{
    const LobbyBannerMessage m = lobby_parse_banner_message(text);
    if (m.operation == 0 || m.place < 0)
        return;
    if (m.operation == 1) {
        g_lobby_banner_enabled[m.place] = m.on ? 1 : 0;
        if (m.on) {
            if (!g_srv_initial_load)
                lobby_show_banner();
        } else if (g_lobby_banner_place == m.place) {
            lobby_close_banner();
        }
        return;
    }
    if (m.refused)
        DBG_WRITE(-1, "GEN", "%s", "Refused banner link: not an http or https address that fits");
    util_copy_text(g_lobby_banner_urls[m.place], LOBBY_BANNER_URL_SIZE, m.url.c_str());
    if (g_srv_initial_load)
        return;
    if (g_lobby_banner_place == m.place)
        lobby_close_banner();
    if (g_lobby_banner_enabled[m.place])
        lobby_show_banner();
}
