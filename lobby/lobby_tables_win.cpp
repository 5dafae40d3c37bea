// The table list's window side: the program's answers to what the
// window-free table list asks (lobby_tables.h), installed once at start-up.
#include <windows.h>

#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/srv_dispatch.h"
#include "lobby/lobby_content_win.h"
#include "lobby/records/lobby_money.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_views.h"
#include "lobby/tbl_room_names.h"

namespace {

// Nesting depth of lobby_hold_list_refresh() calls. While it is above zero, refresh() only marks a
// rebuild as waiting.
int s_refresh_holds;
bool s_refresh_waiting;
DWORD s_waiting_since; // tick count when the waiting rebuild was first asked for

void rebuild_list_bar()
{
    g_lobby_list_bar_rebuilds++;
    // The flag is set just for this call and then put back to its old value, so a caller that had
    // already set it keeps its setting.
    const int skip = g_lobby_skip_text_relayout;
    g_lobby_skip_text_relayout = 1;
    lobby_update_scrollbars();
    g_lobby_skip_text_relayout = skip;
}

void refresh()
{
    if (s_refresh_holds > 0) {
        // Only the first request of a batch sets the time. Later ones leave it alone, so a steady
        // stream of requests can't keep pushing the wait limit back.
        if (!s_refresh_waiting)
            s_waiting_since = GetTickCount();
        s_refresh_waiting = true;
        return;
    }
    rebuild_list_bar();
}

void start_blink_timer(int ms)
{
    if (g_tbl_main_window)
        SetTimer(g_tbl_main_window, LOBBY_BLINK_TIMER, (UINT)ms, nullptr);
}

void stop_blink_timer()
{
    if (g_tbl_main_window)
        KillTimer(g_tbl_main_window, LOBBY_BLINK_TIMER);
}

void repaint_now()
{
    if (g_tbl_main_window) {
        InvalidateRect(g_tbl_main_window, nullptr, FALSE);
        UpdateWindow(g_tbl_main_window);
    }
}

int list_has_scrollbar()
{
    // A waiting rebuild is run first, even during a hold, because the scrollbar's visibility is
    // only up to date after it.
    lobby_flush_list_refresh();
    return g_lobby_list_scrollbar && IsWindowVisible(g_lobby_list_scrollbar) ? 1 : 0;
}

void send(const char *message, int length)
{
    net_send(g_net_connection, message, length, 0);
}

const char *upload_text(size_t *size)
{
    *size = sizeof g_tbl_send_buffer;
    return g_tbl_send_buffer;
}

void warn(const char *key)
{
    lang_text(key, g_lang_scratch_text, sizeof g_lang_scratch_text);
    srv_defer_message_box(g_tbl_main_window, g_lang_scratch_text, "Message", 0);
}

void alloc_failed()
{
    srv_defer_message_box(g_tbl_main_window, "malloc error: table", "Message", 0);
}

void shown_users_changed(int delta)
{
    g_lobby_shown_user_count += delta;
    lobby_layout_user_scrollbar();
}

int is_service_club(int club_index)
{
    return tbl_is_robot_name(1, club_index);
}

void page_item_counts(TourneyRecord *tourney, const char *change)
{
    lobby_update_page_item_counts(tourney, change);
}

// At a table, the side list beside it shows its tables tab.
int tables_tab_shown()
{
    return g_lobby_table_tab == LOBBY_TAB_TABLES;
}

} // namespace

long g_lobby_list_bar_rebuilds;

void lobby_hold_list_refresh()
{
    s_refresh_holds++;
}

void lobby_release_list_refresh(bool more_waiting)
{
    // A release without a hold is ignored, and only the outermost one goes on: with two holds, the
    // first release takes the count to 1 and returns, the second reaches 0.
    if (s_refresh_holds <= 0 || --s_refresh_holds > 0)
        return;
    // When more is coming, the rebuild stays waiting until it is LOBBY_REFRESH_MAX_WAIT_MS old.
    // The unsigned subtraction still gives the right age after the tick count wraps to zero.
    if (more_waiting && s_refresh_waiting && GetTickCount() - s_waiting_since < LOBBY_REFRESH_MAX_WAIT_MS)
        return;
    lobby_flush_list_refresh();
}

void lobby_flush_list_refresh()
{
    if (!s_refresh_waiting)
        return;
    // Cleared before the rebuild, so that a request held back while it runs sets the flag again
    // and isn't lost.
    s_refresh_waiting = false;
    rebuild_list_bar();
}

void lobby_install_table_effects()
{
    LobbyTableEffects &e = g_lobby_table_effects;
    e.refresh = refresh;
    e.start_blink_timer = start_blink_timer;
    e.stop_blink_timer = stop_blink_timer;
    e.repaint_now = repaint_now;
    e.list_has_scrollbar = list_has_scrollbar;
    e.send = send;
    e.upload_text = upload_text;
    e.warn = warn;
    e.alloc_failed = alloc_failed;
    e.table_passes_filter = lobby_table_passes_filter;
    e.user_passes_filter = lobby_user_passes_filter;
    e.shown_users_changed = shown_users_changed;
    e.is_service_club = is_service_club;
    e.money_room_table = lobby_money_room_table;
    e.page_item_counts = page_item_counts;
    e.tables_tab_shown = tables_tab_shown;
}
