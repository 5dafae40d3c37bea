// The server's line-list messages: each carries one line of a lobby list
// (the type byte is stripped already), or a text beginning with '|' that
// empties the commentary text. The lobby keeps and sorts the lists
// (lobby/lobby_line_lists.h); the broadcast match list and the lesson sets
// are the table titles of core/srv_state.h. Also the lecture's messages.
#include "app/srv_line_lists.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/cache_store.h"
#include "core/main_window.h"
#include "core/net_session.h"
#include "core/net_wait.h"
#include "core/net_wire.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "bidding/robot_services.h"
#include "lobby/lobby_line_lists.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_views.h"
#include "lobby/records/lobby_tables.h"
#include "movie/lin_interp.h"
#include "movie/deal_files.h"
#include "settings/cfg_login.h"
#include "settings/cfg_settings.h"
#include "table/tbl_toolbar.h"

char g_srv_spare_list_line[SRV_SPARE_LINE_SIZE];

namespace {

const int k_timer_broadcast = 33;

// A '|' first: the commentary text is emptied and no line is added.
bool empties_commentary(const SrvFrame &f)
{
    if (f.byte(0) != '|')
        return false;
    if (g_app_text_buffer_b)
        g_app_text_buffer_b[0] = 0;
    return true;
}

// A full list keeps its 999 lines; the later ones are parked in the spare
// slot, never shown.
void park(const SrvFrame &f)
{
    int k = 0;
    for (; k < f.length && k < SRV_SPARE_LINE_SIZE - 1 && f.byte(k); k++)
        g_srv_spare_list_line[k] = (char)f.byte(k);
    g_srv_spare_list_line[k] = 0;
}

// The text from byte from of the message up to its NUL, its end or max
// characters.
void copy_from(const SrvFrame &f, int from, char *out, int size)
{
    int k = 0;
    for (; k < size - 1 && from + k < f.length && f.byte(from + k); k++)
        out[k] = (char)f.byte(from + k);
    out[k] = 0;
}

// The next '|'-ended text of the message from *at (the end of the message
// ends it too), cut to its slot; *at passes the '|'.
void bar_field(const SrvFrame &f, int *at, char *out, int size)
{
    int k = 0;
    while (*at < f.length && f.byte(*at) && f.byte(*at) != '|') {
        if (k < size - 1)
            out[k++] = (char)f.byte(*at);
        (*at)++;
    }
    out[k] = 0;
    if (*at < f.length && f.byte(*at) == '|')
        (*at)++;
}

bool user_is_staff()
{
    return g_net_own_player > 0 && g_net_own_player < SRV_PLAYER_COUNT &&
           g_srv_player_status[g_net_own_player] == 2;
}

bool is_lecturer(int player)
{
    return g_srv_lecture_host[0] &&
           _strnicmp(srv_player_name(player), g_srv_lecture_host, SRV_NAME_SIZE) == 0;
}

void start_ticker(bool also_view_rule)
{
    if (!g_tbl_main_window)
        return;
    bool start = g_lobby_broadcast_table_count == 0;
    if (also_view_rule)
        start = start && (g_lobby_view == 0 || (!g_cfg_classic_view && g_lobby_view == 15));
    if (start)
        SetTimer(g_tbl_main_window, k_timer_broadcast, 62, nullptr);
}

void lecturer_here(int player)
{
    g_lobby_lecturer_present = 1;
    g_lobby_lecture_live = 1;
    g_lobby_lecturer = player;
}

// A player enters the lecture (sub-code 2).
void lecture_entered(int player)
{
    if (player <= 0 || player >= SRV_PLAYER_COUNT)
        return;
    if (!g_srv_player_in_lecture[player]) {
        g_srv_player_in_lecture[player] = 1;
        if (!is_lecturer(player) || (g_srv_player_invisible[player] == 1 && !user_is_staff())) {
            g_srv_lecture_audience++;
        } else {
            lecturer_here(player);
            start_ticker(true);
        }
    }
    if (player != g_net_own_player)
        return;
    net_release_wait(20);
    lobby_close_page();
    g_lobby_view = 4;
    if (g_lobby_news_window && IsWindow(g_lobby_news_window))
        SendMessageA(g_lobby_news_window, WM_COMMAND, 2, 0);
    g_srv_player_in_lecture[player] = 1;
    g_lobby_legend_offset = 0;
    app_destroy_window(g_movie_window);
    if (!is_lecturer(player)) {
        g_lobby_in_audience = 1;
    } else {
        lecturer_here(player);
        g_lobby_in_audience = 0;
        start_ticker(false);
    }
    tbl_reset_auction_and_cards();
    lin_reset_movie();
    lobby_update_caption();
    tbl_recreate_toolbar();
    tbl_update_redeal_button();
    tbl_update_card_style_button();
}

} // namespace

SrvStep srv_first_list_lines(SrvFrame &f)
{
    if (empties_commentary(f))
        return SRV_NEXT;
    if (g_srv_first_list_count >= LOBBY_LINE_LIST_MAX)
        park(f);
    else
        lobby_first_list_take(f.text(), f.length);
    return SRV_NEXT;
}

SrvStep srv_second_list_lines(SrvFrame &f)
{
    if (empties_commentary(f))
        return SRV_NEXT;
    if (g_lobby_line_list_count >= LOBBY_LINE_LIST_MAX)
        park(f);
    else
        lobby_second_list_take(f.text(), f.length);
    return SRV_NEXT;
}

SrvStep srv_table_info(SrvFrame &f)
{
    if (empties_commentary(f))
        return SRV_NEXT;
    if (f.byte(0) == 11) {
        // The host's table takes the prepared-deal source.
        if (f.length < 5)
            return SRV_NEXT;
        const int host = net_player_bytes_decode((uint8_t)f.byte(1), (uint8_t)f.byte(2));
        const int source = f.byte(3) * 100 + f.byte(4) - 101;
        if (host <= 0 || host >= SRV_PLAYER_COUNT || !g_srv_player_table[host])
            return SRV_NEXT;
        TableRecord *table = g_srv_player_table[host];
        table->channel = source;
        if (g_net_own_player > 0 && g_net_own_player < SRV_PLAYER_COUNT &&
            g_srv_player_table[g_net_own_player] == table) {
            g_setup_deal_source = source;
            lobby_update_caption();
        }
        return SRV_NEXT;
    }
    const int n = srv_match_list_count();
    if (n >= SRV_TITLE_LINES) {
        park(f);
        return SRV_NEXT;
    }
    char line[SRV_TITLE_LINE_SIZE];
    copy_from(f, 0, line, sizeof line);
    srv_set_match_list_line(n, line);
    // The lobby's archive of past matches shows the same lines.
    lobby_broadcast_list_take(f.text(), f.length);
    return SRV_NEXT;
}

SrvStep srv_lesson_set_message(SrvFrame &f)
{
    // During the login load the line is kept in the record cache; a current
    // cache was replayed already, so the message is dropped then.
    if (g_srv_initial_load && g_cache_db && g_srv_message_source == 0) {
        g_cache_count_d++;
        char key[16];
        snprintf(key, sizeof key, "D%i", g_cache_count_d);
        f.message[(size_t)f.length] = 0;
        cache_store(g_cache_db, key, f.text(), (int)strnlen(f.text(), (size_t)f.length));
        if (g_cache_current)
            return SRV_RETURN_0;
    }
    const int n = srv_lesson_set_count();
    if (n >= SRV_TITLE_LINES) {
        park(f);
        return SRV_NEXT;
    }
    char line[SRV_TITLE_LINE_SIZE];
    copy_from(f, 2, line, sizeof line);
    srv_set_lesson_set_line(n, line);
    return SRV_NEXT;
}

SrvStep srv_text_block(SrvFrame &f)
{
    switch (f.subject) {
    case 1: {
        int at = 0;
        bar_field(f, &at, g_srv_lecture_host, sizeof g_srv_lecture_host);
        bar_field(f, &at, g_srv_lecture_name, sizeof g_srv_lecture_name);
        bar_field(f, &at, g_srv_lecture_title, sizeof g_srv_lecture_title);
        bar_field(f, &at, g_srv_lecture_text, sizeof g_srv_lecture_text);
        g_tbl_full_repaint = 1;
        break;
    }
    case 2:
        if (f.length >= 2)
            lecture_entered(net_player_bytes_decode_one((uint8_t)f.byte(0), (uint8_t)f.byte(1)));
        g_tbl_full_repaint = 1;
        break;
    case 3:
        if (g_lobby_view == 4 && g_tbl_main_window)
            SendMessageA(g_tbl_main_window, WM_COMMAND, 1064, 0);
        break;
    case 4:
        if (g_lobby_view == 4 && g_tbl_main_window)
            SendMessageA(g_tbl_main_window, WM_COMMAND, 1030, 0);
        break;
    case 5: {
        int at = 0;
        bar_field(f, &at, g_lobby_lecture_note_a, sizeof g_lobby_lecture_note_a);
        bar_field(f, &at, g_lobby_lecture_note_b, sizeof g_lobby_lecture_note_b);
        break;
    }
    case 6: g_lobby_in_audience = 0; break;
    default: break;
    }
    return SRV_NEXT;
}
