// The login's welcome and result, and the player tables kept from the user
// messages: joins, profiles, leaves and the broadcast seat profiles. The
// rules of the user list's order and of the texts are window-free
// (core/srv_players.h); here they meet the tables, the lobby and the link.
#include "app/srv_users.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "community/plr_lists.h"
#include "community/plr_login.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_services.h"
#include "core/app_utils.h"
#include "core/cache_store.h"
#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/net_link.h"
#include "core/net_session.h"
#include "core/net_table_messages.h"
#include "core/net_wait.h"
#include "core/net_wire.h"
#include "core/srv_players.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/lobby_users.h"
#include "movie/deal_chat_log.h"
#include "movie/deal_files.h"
#include "movie/deal_in_play.h"
#include "movie/win/deal_opener.h"
#include "movie/lin_deal_state.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_login.h"
#include "settings/cfg_settings.h"
#include "table/tbl_lobby_news.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_toolbar.h"
#include "tourney/trn_entry_dialogs.h"

namespace {

// Player numbers index the g_srv_player_* tables, so a number from a message passes this test
// before it is used as an index. Number 0 is refused because slot 0 holds the login name and not a
// listed player.
bool valid_player(int player)
{
    return player > 0 && player < SRV_PLAYER_COUNT;
}

// Hidden users stand in the sorted list but are left out of g_srv_user_count, and their profiles
// are neither cached nor awaited on a live join. An empty name counts as not hidden.
bool hidden(const char *name)
{
    return name[0] == '~';
}

// Stamps are on once the server sent its data version; a hidden user
// without profile (-2) never carries one.
bool stamp_present(int player)
{
    return g_srv_version_received == 1 && g_srv_profile_state[player] != -2;
}

// "P" and the upper-cased name: a profile's key in the record cache.
std::string profile_key(const char *name)
{
    // Upper case makes the key independent of how the name is typed: "anna" and "Anna" both give
    // "PANNA". The cast to unsigned char is needed because toupper is undefined for negative
    // values, which letters beyond ASCII would give where char is signed.
    std::string key = "P";
    for (size_t i = 0; name[i] && i < SRV_NAME_SIZE - 1; i++)
        key += (char)toupper((unsigned char)name[i]);
    return key;
}

// The format must take a string first and then at most two ints; an unused second number is
// ignored by snprintf. Text beyond 199 characters is cut.
void log_line(const char *format, const char *text, int a, int b = 0)
{
    char line[200];
    snprintf(line, sizeof line, format, text, a, b);
    net_log_line(line);
}

// The length is passed on as given because messages are raw bytes and may hold zeros. Callers pass
// sizeof their array, so the closing 0 is sent too.
void send_bytes(const char *message, int length)
{
    net_send(g_net_connection, message, length, 0);
}

// Gathers the global tables for the list routines of core/srv_players.h. The count is copied at
// the moment of the call, so a caller that adds a player raises g_srv_sorted_player_count first
// and builds the list afterwards.
SrvUserList user_list()
{
    SrvUserList list;
    list.names = g_srv_player_names;
    list.status = g_srv_player_status;
    list.friend_flag = g_srv_player_friend;
    list.sorted = g_srv_sorted_players;
    list.count = g_srv_sorted_player_count;
    list.capacity = SRV_PLAYER_COUNT;
    return list;
}

// Call this while the player's old fields are still in place, since the filter must judge him as
// it did when he was counted. Whoever then changes the fields counts him again if he still passes.
// The count stops at zero.
void shown_down(int player)
{
    if (lobby_user_passes_filter(player) && g_lobby_shown_user_count > 0)
        g_lobby_shown_user_count--;
}

// The main window for the session view: toolbar rebuilt, the window
// maximized when the settings ask for it (once), the caption rebuilt.
void show_session_window()
{
    if (g_tbl_toolbar_window)
        ShowWindow(g_tbl_toolbar_window, SW_HIDE);
    tbl_recreate_toolbar();
    tbl_update_card_style_button();
    if (g_tbl_main_window) {
        if (g_cfg_client_maximized) {
            ShowWindow(g_tbl_main_window, SW_SHOWMAXIMIZED);
            g_cfg_client_maximized = 0;
        } else {
            // Windows sends no WM_SIZE when a restore leaves the size as it was, so one is sent by
            // hand with the current client size, for example 800 in the low word and 600 in the
            // high word. That makes the window lay itself out for the session view.
            ShowWindow(g_tbl_main_window, SW_RESTORE);
            RECT r;
            GetClientRect(g_tbl_main_window, &r);
            SendMessageA(g_tbl_main_window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(r.right, r.bottom));
        }
    }
    // The handle is read again here because the toolbar was rebuilt since it was hidden.
    if (g_tbl_toolbar_window)
        ShowWindow(g_tbl_toolbar_window, SW_SHOW);
    lobby_update_caption();
    if (g_tbl_main_window)
        UpdateWindow(g_tbl_main_window);
}

// ---- the login result ----------------------------------------------------

void store_cache_counts()
{
    // Written only when a cache is open and not already marked current. Values are stored as text
    // without their NUL: a count of 12 goes in as the two characters "12", the version as at most
    // three characters.
    if (!g_cache_db || g_cache_current)
        return;
    cache_store(g_cache_db, "version", g_cache_version, (int)strnlen(g_cache_version, 3));
    const struct {
        const char *key;
        int count;
    } counts[] = {{"D0", g_cache_count_d}, {"C0", g_cache_count_c}, {"A0", g_cache_count_a},
                  {"F0", g_cache_count_f}};
    for (auto &c : counts) {
        char value[16];
        snprintf(value, sizeof value, "%i", c.count);
        cache_store(g_cache_db, c.key, value, (int)strlen(value));
    }
}

// Lines of "constraints.txt": reads of at most 499 characters until one
// fails or 500 were made.
void count_constraint_reads()
{
    g_setup_constraint_reads = 0;
    FILE *file = fopen("constraints.txt", "r");
    if (!file)
        return;
    char line[500];
    int reads = 0;
    while (reads < 500) {
        // The read is counted before it is tried, so the failing one counts as well: a file of two
        // short lines gives 3, an empty file 1 and a missing file 0. A line longer than 499
        // characters takes several reads.
        reads++;
        if (!fgets(line, sizeof line, file))
            break;
    }
    fclose(file);
    g_setup_constraint_reads = reads;
}

// The lobby's background movie: a one-line record of the table's colours,
// opened as the current document. It is handed to the opener in memory: as
// a file it would be written into the user's folder (over any file of that
// name) and, holding no deal, it would make the opener tell the user so.
void open_lobby_movie()
{
    static const char record[] = "Kt||bt||tu||ht|f|cr|1255|cb|164|cg|164|";
    if (!g_lin_movie_text)
        return;
    util_copy_text(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE, record);
    g_tbl_current_file[0] = 0;
    lobby_update_caption();
    // The flag makes the opener take the text from g_lin_movie_text. It goes back to 0 right after
    // the call, or the next real file would be looked for in memory too.
    g_lin_text_in_memory = 1;
    movie_open_file();
    g_lin_text_in_memory = 0;
    tbl_update_card_style_button();
    g_prob_seat_on_turn = 0;
    g_tbl_current_file[0] = 0;
    // The opener names the (nameless) document in the caption; the lobby's
    // own caption goes back over it.
    g_lobby_home_caption[0] = 0;
    lobby_update_caption();
}

void check_news()
{
    // With a news address from the server, a changed address means new news. Without one the text
    // itself is compared, over its first 499 characters. The comparison comes before
    // cfg_show_lobby_news_text, and login_accepted opens the news window on its result.
    if (g_srv_news_url[0])
        g_lobby_news_changed = strcmp(g_srv_news_url, g_cfg_lobby_news) != 0;
    else
        g_lobby_news_changed = strncmp(g_lobby_news_text, g_cfg_lobby_news, 499) != 0;
    cfg_show_lobby_news_text();
}

// The user's own folders; a name that is no plain file name gets none.
void make_user_folders(const char *name)
{
    // The name becomes part of three paths below, so one with separators or other special
    // characters could lead outside the intended folders. The login goes on without folders in
    // that case.
    if (!util_is_plain_file_name(name, SRV_NAME_SIZE - 1)) {
        DBG_WRITE(0, "NWK", "no user folders for a name that is no plain file name");
        return;
    }
    // CreateDirectoryA makes only the last part of a path, so the parents come first. It fails
    // when the folder exists, which is the usual case after the first login, and so the results
    // are not looked at.
    const char *parents[] = {"hands", "zt_results", "convcards"};
    for (const char *parent : parents)
        CreateDirectoryA(parent, nullptr);
    char path[64];
    snprintf(path, sizeof path, "hands\\%s", name);
    CreateDirectoryA(path, nullptr);
    snprintf(path, sizeof path, "zt_results\\%s", name);
    CreateDirectoryA(path, nullptr);
    snprintf(path, sizeof path, "convcards\\%s convcards", name);
    CreateDirectoryA(path, nullptr);
    cfg_user_folders_hook_stub();
    cfg_user_folders_hook2_stub();
}

// After a seated re-login: back to the table where the seat is kept.
void rejoin_after_relogin()
{
    // srv_login_result raises the state from 1 to 2 when the login wait ends, so 2 here means that
    // a re-login has just completed. Any other state is reset and no table is joined.
    if (g_net_reconnect_state != 2) {
        g_net_reconnect_state = 0;
        return;
    }
    if (g_net_rejoin_host <= 0)
        return;
    if (srv_can_rejoin()) {
        if (g_tbl_main_window)
            KillTimer(g_tbl_main_window, 2);
        // Room and view are set before the tables are counted and before the join is sent, so that
        // both work on the room the user was in.
        g_lobby_current_room = g_net_rejoin_room;
        g_lobby_view = 1;
        lobby_count_shown_tables();
        g_lobby_join_stage = 4;
        net_join_table(g_net_rejoin_host, g_net_rejoin_seat);
    }
    // The kept seat is dropped whether or not the join was sent, so one re-login makes at most one
    // attempt.
    srv_clear_rejoin();
}

void write_chat_log_header()
{
    if (!g_cfg_log_chat)
        return;
    // ctime gives 24 characters, a line break and a NUL. "%.24s" drops the break, and the buffer
    // of 25 holds exactly the rest. If ctime fails the time stays empty and the header is still
    // written, set off by an empty entry on each side.
    char format[1000] = "", service[51] = "", line[500] = "";
    lang_text("AD228", format, sizeof format);
    lang_text("A0000", service, sizeof service);
    time_t now = app_clock_seconds();
    const char *stamp = ctime(&now);
    char when[25] = "";
    if (stamp)
        snprintf(when, sizeof when, "%.24s", stamp);
    lang_format3(format, line, sizeof line, service, srv_player_name(g_net_own_player), when);
    deal_append_chat_log("");
    deal_append_chat_log(line);
    deal_append_chat_log("");
}

// Runs once the server has accepted the login. The order matters in several places: the old movie
// window goes before the lobby movie is opened, the initial load ends before the lobby is counted
// and laid out, and the away state is sent before rejoin_after_relogin can reset the reconnect
// state it depends on.
void login_accepted()
{
    store_cache_counts();
    if (g_cache_db) {
        net_load_cached_profiles();
    } else {
        const char request[] = {15, 'z', 8, 0};
        send_bytes(request, (int)sizeof request);
    }
    g_lobby_view = 0;
    g_tbl_lobby_scroll_row = 0;
    g_lobby_first_user_shown = g_net_own_player;
    if (g_movie_window)
        DestroyWindow(g_movie_window);
    count_constraint_reads();
    // Only an accepted password gets here, so the copy kept for the session is one the server
    // took. login_refused wipes both this copy and the settings' one.
    util_copy_text(g_net_account_password, sizeof g_net_account_password, g_cfg_login_password);
    cfg_save_login();
    open_lobby_movie();
    check_news();
    // When downloads are still pending, srv_login_result has left the wait kind at 32. The main
    // window then stays as it is until that wait is over.
    if (g_net_wait_kind == 0 && g_tbl_main_window) {
        EnableWindow(g_tbl_main_window, TRUE);
        SetActiveWindow(g_tbl_main_window);
    }
    // From here on joins are live: they raise the shown count themselves, may bring a friend
    // notice and have their profiles awaited or replayed one by one.
    g_srv_initial_load = 0;
    lobby_update_scrollbars();
    lobby_count_money_tables();
    net_log_line("Prelogin complete");
    if (g_tbl_main_window)
        UpdateWindow(g_tbl_main_window);
    chat_play_sound(SOUND_WELCOME);
    if (g_lobby_news_changed)
        lobby_open_news_window();
    make_user_folders(srv_player_name(g_net_own_player));
    const char ready[] = {25, 1, 0};
    send_bytes(ready, (int)sizeof ready);
    // The away state of the lost session is restored both locally and at the server. The saved
    // value is sent as 50 plus itself, so 1 goes out as byte 51, followed by the user's number in
    // two bytes. g_net_saved_brb is cleared further down so that a later login does not repeat it.
    if (g_net_reconnect_state != 0 && g_net_saved_brb != 0 && valid_player(g_net_own_player)) {
        g_srv_player_brb[g_net_own_player] = 1;
        uint8_t number[2];
        net_player_bytes_encode(g_net_own_player, number);
        const char away[] = {15, (char)(50 + g_net_saved_brb), (char)number[0], (char)number[1], 0};
        send_bytes(away, (int)sizeof away);
    }
    if (g_cfg_ignore_lobby_chat == 1)
        net_send_ignore_lobby_chat();
    lobby_layout_user_scrollbar();
    g_net_saved_brb = 0;
    rejoin_after_relogin();
    write_chat_log_header();
}

// Ends the session, tells the user why and leaves the code for the login's caller. The reconnect
// state and the kept seat are cleared before the session ends, so nothing is rejoined after a
// refusal.
void login_refused(const SrvFrame &f, int code)
{
    g_net_online = 1; // the session end runs in full
    g_net_reconnect_state = 0;
    srv_clear_rejoin();
    net_end_session();
    // The refused password is kept nowhere.
    util_wipe(g_net_account_password, sizeof g_net_account_password);
    util_wipe(g_cfg_login_password, sizeof g_cfg_login_password);
    char text[SRV_BOX_TEXT_SIZE] = "";
    if (code == 2) {
        lang_text("AE108", text, sizeof text);
    } else if (code == 4) {
        lang_text("AE158", text, sizeof text);
    } else if (code == 5) {
        char parts[3][SRV_BOX_TEXT_SIZE] = {"", "", ""};
        lang_text("AE109", parts[0], sizeof parts[0]);
        lang_text("AE110", parts[1], sizeof parts[1]);
        lang_text("AE111", parts[2], sizeof parts[2]);
        snprintf(text, sizeof text, "%s\n\n%s\n\n%s", parts[0], parts[1], parts[2]);
    } else if (code == 6) {
        // The server's own text, byte 2 up to its NUL.
        const int from = 2;
        // Three limits stop the copy: the end of the message, a NUL, and the last place in the
        // buffer, which is kept for the closing NUL. A message of five bytes with 'N', 'o', 0 from
        // byte 2 on gives "No"; without the NUL the message length ends it.
        size_t n = 0;
        while (from + (int)n < f.length && f.byte(from + (int)n) != 0 && n + 1 < sizeof text) {
            text[n] = (char)f.byte(from + (int)n);
            n++;
        }
        text[n] = 0;
        if (g_tbl_main_window)
            ShowWindow(g_tbl_main_window, SW_HIDE);
    } else {
        lang_text("AE112", text, sizeof text);
    }
    app_message_box(nullptr, text, "Message", MB_OK | MB_ICONWARNING);
    // The code is published after the box, and the command is posted rather than sent, so the main
    // window handles it from its message loop and not inside this call.
    g_net_login_result = code;
    g_net_login_refusal = code;
    if (g_tbl_main_window)
        PostMessageA(g_tbl_main_window, WM_COMMAND, 1146, 0);
}

// ---- joins ----------------------------------------------------------------

void friend_notice(const char *name, int player, int type, SrvFrame &)
{
    // No notice during the initial load, when the users already online arrive as joins, nor at
    // view -1, where no welcome has been taken yet.
    if (g_srv_initial_load || g_lobby_view == -1 || g_cfg_notify_friends == 0)
        return;
    // A join of type 30 is an invisible one, so only a user who is staff himself (status 2) is
    // told of it. A plain join, type 3, is told to everyone who has notices on.
    const bool own_staff = valid_player(g_net_own_player) && g_srv_player_status[g_net_own_player] == 2;
    if (type != 3 && !own_staff)
        return;
    char format[1000] = "", service[51] = "", text[1000] = "";
    lang_text("AD221", format, sizeof format);
    lang_text("A0000", service, sizeof service);
    lang_format2(format, text, sizeof text, name, service);
    chat_show_bubble(0, text, player, 1, 1, -1);
    // Odd settings also repaint, even ones show the bubble alone: 1 and 3 repaint, 2 does not.
    if (g_cfg_notify_friends % 2 == 1)
        tbl_request_repaint(1);
}

// A current cached profile is replayed at once as a profile message.
void replay_cached_profile(int player, int stamp, const char *name)
{
    cache_fetch(g_cache_db, profile_key(name).c_str());
    // The first byte of a cached record is the stamp it was stored with. Once the server has sent
    // its data version, the record is used only if that byte equals the stamp of the join;
    // otherwise the player stays at -1 and the profile is still awaited. The unsigned cast keeps
    // stamps above 127 comparable.
    if (g_cache_record && g_cache_record_length > 0 &&
        (g_srv_version_received != 1 || (unsigned char)g_cache_record[0] == stamp)) {
        // Takes back the waiting mark and the count that srv_user_joined has just set. As the
        // state is now 0, srv_player_profile does not lower the count a second time for the
        // replayed message.
        g_srv_profile_state[player] = 0;
        if (g_srv_profiles_awaited > 0)
            g_srv_profiles_awaited--;
        uint8_t number[2];
        net_player_bytes_encode(player, number);
        // Four bytes are set aside: the message kind, two for the player number and the closing
        // NUL. A longer record is cut to the rest.
        const size_t room = sizeof g_srv_compose_buffer - 4;
        const size_t length = strnlen(g_cache_record, (size_t)g_cache_record_length);
        g_srv_compose_buffer[0] = 28;
        g_srv_compose_buffer[1] = (char)number[0];
        g_srv_compose_buffer[2] = (char)number[1];
        memcpy(g_srv_compose_buffer + 3, g_cache_record, length < room ? length : room);
        g_srv_compose_buffer[3 + (length < room ? length : room)] = 0;
        // srv_player_profile writes to the cache only when the source is 0, so 2 keeps the record
        // from being stored again. It must be back at 0 after the nested dispatch, or later
        // profiles from the link would not be cached.
        g_srv_message_source = 2;
        srv_dispatch_message();
        g_srv_message_source = 0;
    }
    cache_release_record();
}

} // namespace

// ---- the welcome -----------------------------------------------------------

SrvStep srv_login_welcome_begin(SrvFrame &f)
{
    if (f.kind != 1)
        return SRV_NEXT;
    // View -1 is the state before a login. The view is set to 0 below, so a second welcome ends
    // here and cannot give the user another number.
    if (g_lobby_view != -1)
        return SRV_RETURN_0;
    const int own = net_player_bytes_decode((uint8_t)f.byte(1), (uint8_t)f.byte(2));
    if (f.length < 3 || !valid_player(own))
        return SRV_RETURN_0;
    g_net_own_player = own;
    g_srv_player_table[own] = nullptr;
    if (own < g_srv_lowest_player)
        g_srv_lowest_player = own;
    if (own > g_srv_max_player)
        g_srv_max_player = own;
    // The user himself opens the sorted list, before any join arrives.
    g_srv_sorted_players[0] = own;
    g_lobby_view = 0;
    g_lobby_first_user_shown = own;
    // Marks the initial load: the joins that follow are taken in without notices or single counts
    // until login_accepted sets this back to 0.
    g_srv_initial_load = 1;
    if (g_net_wait_window) {
        InvalidateRect(g_net_wait_window, nullptr, TRUE);
        UpdateWindow(g_net_wait_window);
    }
    show_session_window();
    return SRV_NEXT;
}

// Copies the login name from slot 0 to the user's own slot, where name lookups by number find it.
// If slot 0 is still empty, the name from the settings fills it first.
SrvStep srv_login_welcome_end(SrvFrame &)
{
    const int own = g_net_own_player;
    if (!valid_player(own))
        return SRV_NEXT;
    // Slot 0 holds the login name from the login message on.
    if (!g_srv_player_names[0][0])
        util_copy_text(g_srv_player_names[0], SRV_NAME_SIZE, g_cfg_login_name);
    log_line("Welcome to Velmora %s! You are player %i.", g_srv_player_names[0], own);
    util_copy_text(g_srv_player_names[own], SRV_NAME_SIZE, g_srv_player_names[0]);
    return SRV_NEXT;
}

// ---- preparation -------------------------------------------------------------

SrvStep srv_prepare_user_messages(SrvFrame &f)
{
    // Handles the messages that begin with a player number: joins (3, and 30 for invisible users),
    // profiles (28) and leaves (4). The checked number goes into f.subject, which their handlers
    // use. Other kinds pass through untouched.
    if (f.kind != 3 && f.kind != 30 && f.kind != 28 && f.kind != 4)
        return SRV_NEXT;
    const int player = net_player_bytes_decode((uint8_t)f.byte(1), (uint8_t)f.byte(2));
    if (f.length < 3 || !valid_player(player))
        return SRV_RETURN_0;
    f.subject = player;
    if (f.kind == 4)
        return SRV_NEXT;
    if (g_srv_version_received == 1) {
        f.stamp = f.byte(3);
        // A live invisible join with '~' at byte 3 has its name starting there, with no stamp in
        // front. State -2 records this, so the header below is 3 bytes long and the '~' stays part
        // of the name.
        if (f.kind == 30 && !g_srv_initial_load && f.byte(3) == '~')
            g_srv_profile_state[player] = -2;
    }
    // A join's stamp belongs to the header, so its name starts at byte 4. A profile keeps the
    // stamp as the first byte of its text: srv_player_profile caches it along with the text, and
    // replay_cached_profile compares it later.
    f.header_length = f.kind != 28 && stamp_present(player) ? 4 : 3;
    return SRV_NEXT;
}

// ---- the login result ---------------------------------------------------------

SrvStep srv_login_result(SrvFrame &f)
{
    const int code = f.byte(1);
    if (g_net_wait_kind == 31) {
        lobby_sort_article_list(0);
        lobby_sort_view9_list(0);
        // With downloads outstanding the wait goes on as kind 32 and the upper two thirds of its
        // window are repainted: a client height of 300 gives the rows 0 to 200. Otherwise the wait
        // ends here.
        if (lobby_pending_download_count() > 0) {
            g_net_wait_kind = 32;
            if (g_net_wait_window) {
                RECT r;
                GetClientRect(g_net_wait_window, &r);
                r.bottom = r.top + (r.bottom - r.top) * 2 / 3;
                InvalidateRect(g_net_wait_window, &r, TRUE);
                UpdateWindow(g_net_wait_window);
            }
        } else {
            net_release_wait(31);
        }
        // This must come before login_accepted, because rejoin_after_relogin goes back to the
        // table only in state 2.
        if (g_net_reconnect_state == 1)
            g_net_reconnect_state = 2;
        f.login_completed = 1;
    }
    // Joins of the initial load did not raise the shown count, so it is worked out here in one go.
    lobby_count_shown_users();
    if (code == 1)
        login_accepted();
    else
        login_refused(f, code);
    return SRV_NEXT;
}

// ---- joins ------------------------------------------------------------------

SrvStep srv_user_joined(SrvFrame &f)
{
    // Resets every per-player field before use, since the number may have belonged to someone
    // else. The friend mark and status are set before the list insertion because the list's order
    // is given both.
    const int player = f.subject;
    if (!valid_player(player))
        return SRV_NEXT;
    const int type = f.kind;
    char name[SRV_NAME_SIZE];
    util_copy_text(name, sizeof name, f.text());
    util_copy_text(g_srv_player_names[player], SRV_NAME_SIZE, name);
    char line[100];
    snprintf(line, sizeof line, "%s (%i) has logged in (%i).", name, player, type);
    net_log_line(line);
    const bool is_hidden = hidden(name);
    const bool stamps = g_srv_version_received == 1 && f.stamp >= 0;
    if (g_srv_profile_state[player] != -2)
        g_srv_profile_state[player] = 0;
    // During the initial load a user with a cached profile is only noted as awaited. The state
    // then holds the server's stamp, or 1 when there is none, and so stays positive, unlike the -1
    // of a live join.
    if (g_srv_initial_load && g_cache_db && !is_hidden &&
        cache_exists(g_cache_db, profile_key(name).c_str())) {
        g_srv_profiles_awaited++;
        g_srv_profile_state[player] = stamps && f.stamp > 0 ? f.stamp : 1;
    }
    trn_note_user_logged(name, 1);
    // Raised before user_list() copies it, so the insertion sees the new length. The branch for a
    // player already listed takes it back.
    g_srv_sorted_player_count++;
    if (!is_hidden)
        g_srv_user_count++;
    g_plr_note_by_player[player] = plr_find_player_note(player);
    g_srv_player_in_lecture[player] = 0;
    g_srv_player_table[player] = nullptr;
    g_srv_player_status[player] = 0;
    g_srv_player_brb[player] = 0;
    g_srv_player_seeking[player] = 0;
    g_srv_player_invisible[player] = type == 30;
    if (type == 30) {
        g_srv_invisible_count++;
        if (!is_hidden)
            g_srv_invisible_shown_count++;
    }
    g_srv_player_friend[player] = g_srv_player_enemy[player] = g_srv_player_status2[player] = 0;
    // The friend list is asked first, so a name on both lists counts as a friend.
    if (plr_name_is_friend(name)) {
        g_srv_player_friend[player] = 1;
        friend_notice(name, player, type, f);
    } else if (plr_name_is_enemy(name)) {
        g_srv_player_enemy[player] = 1;
    }
    if (player > g_srv_max_player)
        g_srv_max_player = player;
    if (player < g_srv_lowest_player)
        g_srv_lowest_player = player;
    SrvUserList list = user_list();
    if (!srv_insert_sorted_player(list, player)) {
        // Already listed: the counts go back (the invisible ones too, so
        // that the leave takes them away once).
        g_srv_sorted_player_count--;
        if (!is_hidden)
            g_srv_user_count--;
        // Balances the count raised further down for a live join, so a repeated one leaves the
        // shown total unchanged.
        shown_down(player);
        if (type == 30) {
            g_srv_invisible_count--;
            if (!is_hidden)
                g_srv_invisible_shown_count--;
        }
    }
    // -1 means unknown; the profile message fills in level and country.
    g_srv_player_level[player] = -1;
    g_srv_player_country[player] = -1;
    if (!g_srv_initial_load && lobby_user_passes_filter(player))
        g_lobby_shown_user_count++;
    // A live join waits for its profile in state -1. If the cache holds a record with the right
    // stamp, the wait is over before this function returns.
    if (!g_srv_initial_load && !is_hidden) {
        g_srv_profile_state[player] = -1;
        g_srv_profiles_awaited++;
        if (g_cache_db && cache_exists(g_cache_db, profile_key(name).c_str()))
            replay_cached_profile(player, f.stamp, name);
    }
    return SRV_NEXT;
}

// ---- profiles -----------------------------------------------------------------

SrvStep srv_player_profile(SrvFrame &f)
{
    const int player = f.subject;
    if (!valid_player(player))
        return SRV_NEXT;
    // Only the first profile after a live join lowers the count; later ones for the same player
    // find state 0 and just update the fields.
    if (!g_srv_initial_load && g_srv_profile_state[player] == -1 && g_srv_profiles_awaited > 0) {
        g_srv_profile_state[player] = 0;
        g_srv_profiles_awaited--;
    }
    const char *name = g_srv_player_names[player];
    const char *text = f.text();
    const int length = (int)strnlen(text, (size_t)f.length);
    // Only profiles that came over the link are stored, with their stamp still in front. Replays,
    // unnamed slots and hidden users are left out.
    if (g_cache_db && g_srv_message_source == 0 && name[0] && !hidden(name)) {
        cache_store(g_cache_db, profile_key(name).c_str(), text, length);
        g_srv_profiles_cached++;
    }
    // The stamp was needed for the cache but is no part of the fields. With a stamp and "abc" the
    // length is 4, one byte is skipped and the parser gets 3.
    const int skip = stamp_present(player) && length > 0 ? 1 : 0;
    SrvProfileFields fields;
    srv_parse_profile(text + skip, (size_t)(length - skip), fields);
    // Status, level and country may change whether the user passes the filter, so he is taken out
    // of the shown count before they are written and counted again at the end under the new
    // values.
    shown_down(player);
    util_copy_text(g_srv_player_text30[player], SRV_TEXT30_SIZE, fields.text30);
    util_copy_text(g_srv_player_text40[player], SRV_TEXT40_SIZE, fields.text40);
    util_copy_text(g_srv_player_info[player], SRV_INFO_SIZE, fields.info);
    g_srv_player_status[player] = fields.status;
    g_srv_player_status2[player] = fields.status2;
    g_srv_player_level[player] = fields.level;
    const char *country = srv_profile_country_name(fields.country);
    g_srv_player_country[player] = -1;
    for (int i = 0; i < g_cfg_country_count && i < CFG_COUNTRY_MAX; i++) {
        if (strcmp(g_cfg_country_names[i], country) == 0) {
            g_srv_player_country[player] = i;
            break;
        }
    }
    // The list is built after the new status is stored, so the move sees him as staff. The user
    // himself keeps his place.
    if (fields.status == 2 && player != g_net_own_player) {
        SrvUserList list = user_list();
        srv_move_staff_player(list, player);
    }
    if (fields.status == 2 && player == g_net_own_player)
        lobby_show_broadcast_tables_to_staff();
    if (lobby_user_passes_filter(player))
        g_lobby_shown_user_count++;
    return SRV_NEXT;
}

// ---- leaves ---------------------------------------------------------------------

namespace {

// The chat dialog's "Chat to:" list loses the leaver; when he was chosen,
// the end of the dispatch offers to write to him as a mail.
void chat_partner_gone(SrvFrame &f, const char *name)
{
    if (!g_lobby_input_is_chat || !g_chat_dialog || !IsWindow(g_chat_dialog))
        return;
    HWND list = GetDlgItem(g_chat_dialog, 1206);
    if (!list)
        return;
    // Searching from -1 covers the whole list, and the match is on the full name without regard to
    // case.
    LRESULT item = SendMessageA(list, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)name);
    if (item == CB_ERR)
        return;
    // The selection is compared before the entry is deleted, since deleting it would lose the
    // selection.
    if (item == SendMessageA(list, CB_GETCURSEL, 0, 0)) {
        f.mail_name = name;
        char format[1000] = "", text[SRV_BOX_TEXT_SIZE] = "";
        lang_text("AE113", format, sizeof format);
        lang_format2(format, text, sizeof text, name, name);
        srv_defer_message_box(g_chat_dialog, text, "Message", 0);
    }
    SendMessageA(list, CB_DELETESTRING, (WPARAM)item, 0);
}

// A player who left the user's hosted table: a robot takes the seat when
// the user asked for it and the server and the table allow it.
void seat_left(int player, bool robot)
{
    for (int seat = 1; seat <= 4; seat++) {
        if (g_srv_table_seats[seat] != player)
            continue;
        // The seat is freed before plr_can_take_seat is asked about it. The request carries the
        // seat as a plain byte: for seat 3 it is 15, 'z', 12, 1, 3, 0.
        g_srv_table_seats[seat] = 0;
        if (lobby_is_table_host(0) && !robot && g_plr_robot_replaces_leavers &&
            g_srv_robots_enabled && plr_can_take_seat(seat) && g_setup_table_type != 5 &&
            g_setup_table_type != 6 && g_setup_table_type < 98) {
            const char message[] = {15, 'z', 12, 1, (char)seat, 0};
            send_bytes(message, (int)sizeof message);
            g_plr_robot_seats[seat] = 1;
        }
    }
}

void clamp_lobby_scroll()
{
    // The list gets shorter when a user leaves, so the scroll row may lie past its end. With a
    // limit of 25 a row of 40 becomes 25; a negative limit, for a list that fits the window, gives
    // 0. The hover mark is dropped because other users now lie under the mouse.
    const int k = g_lobby_view == 0 && g_lobby_home_compact == 1 ? 0 : 1;
    const int limit = srv_lobby_scroll_limit(g_lobby_shown_user_count, lobby_list_visible_rows(), k,
                                             g_cfg_wide_client);
    if (g_tbl_lobby_scroll_row <= limit)
        return;
    g_tbl_lobby_scroll_row = limit < 0 ? 0 : limit;
    if (g_lobby_list_hover[0] != -1 || g_lobby_list_hover[1] != -1) {
        app_empty_hook();
        g_lobby_list_hover[0] = g_lobby_list_hover[1] = -1;
    }
}

} // namespace

SrvStep srv_user_left(SrvFrame &f)
{
    const int player = f.subject;
    if (!valid_player(player))
        return SRV_NEXT;
    // The name is copied first because the slot is emptied further down while the name is still
    // needed. Steps that look the player up by number also have to come before that point.
    char name[SRV_NAME_SIZE];
    util_copy_text(name, sizeof name, g_srv_player_names[player]);
    char line[100];
    snprintf(line, sizeof line, "%s%s(%i) has logged off.", name[0] ? "" : "ERROR! ", name, player);
    net_log_line(line);
    if (g_lobby_hover_tip_item == player || g_lobby_hover_tip_item == -player)
        g_lobby_hover_tip_item = 0;
    if (g_tbl_profile_card_player == player || g_tbl_profile_card_player == -player)
        g_tbl_profile_card_player = -1;
    // An empty slot means the player is not known or has already left. Stopping here keeps the
    // counts from being lowered twice.
    if (!name[0])
        return SRV_RETURN_0;
    // Asked now, while the slot is still filled; seat_left needs the answer after it has been
    // cleared.
    const bool robot = plr_is_robot(player) != 0;
    if (g_srv_profile_state[player] == -1 && g_srv_profiles_awaited > 0)
        g_srv_profiles_awaited--;
    g_srv_profile_state[player] = 0;
    trn_note_user_logged(name, 0);
    shown_down(player);
    srv_forget_private_partner(player);
    plr_remove_permission_request(player);
    const int at = srv_remove_sorted_player(g_srv_sorted_players, g_srv_sorted_player_count, player);
    // If the leaver headed the visible part, the nearest user above him who passes the filter
    // takes his place. Removal does not move the entries before his index: for index 5 the search
    // runs from 4 down to 0.
    if (at >= 0 && g_lobby_first_user_shown == player) {
        for (int i = at - 1; i >= 0; i--) {
            if (lobby_user_passes_filter(g_srv_sorted_players[i])) {
                g_lobby_first_user_shown = g_srv_sorted_players[i];
                break;
            }
        }
    }
    chat_partner_gone(f, name);
    // This reads the name from the player's slot, so it must run before the slot is emptied.
    srv_mark_chat_lines_of_leaver(player);
    // A number never listed (a second name for a listed user) leaves the
    // counts alone.
    if (at >= 0) {
        g_srv_sorted_player_count--;
        if (!hidden(name))
            g_srv_user_count--;
        // The invisible mark is read here and cleared further down; the other way round these
        // counts would stay too high.
        if (g_srv_player_invisible[player]) {
            g_srv_invisible_count--;
            if (!hidden(name))
                g_srv_invisible_shown_count--;
        }
    }
    g_plr_note_by_player[player] = nullptr;
    lobby_forget_user(player);
    g_srv_player_names[player][0] = 0;
    g_srv_player_friend[player] = g_srv_player_brb[player] = g_srv_player_seeking[player] = 0;
    g_srv_player_status[player] = g_srv_player_invisible[player] = 0;
    g_srv_player_table[player] = nullptr;
    seat_left(player, robot);
    // The bounds move by one step and no search is made for the next number in use. If 10 leaves
    // and 7 is the next lower one, the bound becomes 9, so a loop over the range must still skip
    // empty slots.
    if (g_srv_max_player == player)
        g_srv_max_player--;
    if (g_srv_lowest_player == player)
        g_srv_lowest_player++;
    chat_age_bubbles_of(player);
    // Comes last because its limit depends on the shown count lowered above.
    clamp_lobby_scroll();
    return SRV_NEXT;
}

// ---- broadcast seat profiles, partners, chat lines ------------------------------

SrvStep srv_broadcast_seat_profile(SrvFrame &f)
{
    srv_read_broadcast_seat_profile(f.message.data(), f.length);
    return SRV_NEXT;
}

void srv_read_broadcast_seat_profile(const unsigned char *message, int length)
{
    SrvSeatProfile seat;
    // The length is tested as an int first, since a negative one would turn into a huge size_t.
    if (length <= 0 || !srv_parse_seat_profile(message, (size_t)length, seat))
        return;
    char *text30 = g_srv_broadcast_text30[seat.room][seat.seat];
    char *text40 = g_srv_broadcast_text40[seat.room][seat.seat];
    char *info = g_srv_broadcast_info[seat.room][seat.seat];
    // An emptied seat loses its three texts and gets the "other" country, so nothing of the
    // previous player is shown there.
    if (seat.cleared) {
        text30[0] = text40[0] = info[0] = 0;
        g_srv_broadcast_country[seat.room][seat.seat] = g_cfg_country_other;
        return;
    }
    util_copy_text(text30, SRV_TEXT30_SIZE, seat.text30);
    util_copy_text(text40, SRV_TEXT40_SIZE, seat.text40);
    util_copy_text(info, SRV_INFO_SIZE, seat.info);
    for (int i = 0; i < g_cfg_country_count && i < CFG_COUNTRY_MAX; i++) {
        if (strcmp(g_cfg_country_names[i], seat.country) == 0) {
            g_srv_broadcast_country[seat.room][seat.seat] = i;
            break;
        }
    }
}

void srv_note_private_partner(int player)
{
    srv_note_partner(g_srv_recent_partners, g_net_own_player, player);
}

void srv_forget_private_partner(int player)
{
    srv_forget_partner(g_srv_recent_partners, player);
}

void srv_mark_chat_lines_of_leaver(int player)
{
    // Needs the leaver's name still in his slot, which is why srv_user_left calls it before
    // clearing. It does nothing while there is no chat text.
    if (g_app_chat_text && valid_player(player))
        srv_restyle_leaver_lines(g_app_chat_text, APP_TEXT_BUFFER_SIZE - 1,
                                 g_srv_player_names[player]);
}

// The seat kept for the user is still there: the rejoin host's table is no
// tournament table and is the same table (the same host, the same type, or
// the kept seat still empty under a host of the same name).
int srv_can_rejoin()
{
    const int host = g_net_rejoin_host;
    if (host <= 0 || host >= SRV_PLAYER_COUNT)
        return 0;
    // Looks up the table where the old host is now; he need not be its host any more. Without a
    // table, or at a tournament table, there is no way back.
    const TableRecord *table = g_srv_player_table[host];
    if (!table || table->tourney_id != 0)
        return 0;
    if (table->host == host || table->type == g_net_rejoin_table_type)
        return 1;
    const int seat = g_net_rejoin_seat;
    // For example, host 12 was kept with seat 3, and his table is now hosted by number 30 and has
    // another type. The answer is 1 only if seat 3 is empty and player 30 bears the kept host's
    // name, compared without regard to case. An empty kept name matches nobody.
    const bool seat_empty = seat >= 1 && seat <= 4 && table->seat[seat] == 0;
    const int table_host = table->host;
    return seat_empty && table_host > 0 && table_host < SRV_PLAYER_COUNT && g_net_rejoin_host_name[0] &&
                   _stricmp(g_srv_player_names[table_host], g_net_rejoin_host_name) == 0
               ? 1
               : 0;
}
