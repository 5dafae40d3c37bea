// The service messages of type 15 about the service around the tables:
// widgets the server wants shown ('s'), a mail from another player ('Z')
// and the server's answers to a mail the user sent ('[', '\\', ']', '^').
// Fields come from the window-free readers of srv_widget_fields.h; every
// link a widget carries goes through the one link check before it opens.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "community/chat_services.h"
#include "community/plr_lists.h"
#include "app/srv_chain.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_services.h"
#include "core/app_state.h"
#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "core/net_session.h"
#include "core/net_wait.h"
#include "core/srv_state.h"
#include "core/srv_widget_fields.h"
#include "core/util_safety.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_url_template.h"
#include "lobby/lobby_widget_rules.h"
#include "lobby/lobby_widgets.h"
#include "movie/deal_chat_log.h"
#include "settings/cfg_login.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"

namespace {

enum { MAIL_WAIT_KIND = 90 };

bool money_widget_restored()
{
    for (WidgetRecord *w = g_lobby_widgets_first; w; w = w->next)
        if (w->type == 7 && w->dialog && IsWindow(w->dialog)) {
            ShowWindow(w->dialog, SW_RESTORE);
            return true;
        }
    return false;
}

void drop_deferred_box()
{
    g_srv_deferred_box.kind = -1;
}

// The player of that name among the lobby's users (11 characters compared
// without case), -2 when not online.
int online_player(const std::string &name)
{
    int count = g_srv_sorted_player_count;
    if (count > SRV_PLAYER_COUNT)
        count = SRV_PLAYER_COUNT;
    for (int i = 0; i < count; i++) {
        const int p = g_srv_sorted_players[i];
        if (p > 0 && p < SRV_PLAYER_COUNT &&
            _strnicmp(g_srv_player_names[p], name.c_str(), SRV_NAME_SIZE) == 0)
            return p;
    }
    return -2;
}

// Control bytes from outside would end or split a chat line: blanked.
std::string printable(std::string s)
{
    for (char &c : s)
        if ((unsigned char)c < 32)
            c = ' ';
    return s;
}

// The mail line is also kept in the lobby's chat text, whole or not at all
// (a cut line would lose the byte that ends it), so that a mail is never
// only in a passing bubble.
void append_chat_text(const char *line)
{
    if (!g_app_chat_text)
        return;
    const size_t n = strlen(line);
    const size_t used = strnlen(g_app_chat_text, APP_TEXT_BUFFER_SIZE - 1);
    if (used + n + 2 > APP_TEXT_BUFFER_SIZE)
        return;
    memcpy(g_app_chat_text + used, line, n);
    g_app_chat_text[used + n] = 13;
    g_app_chat_text[used + n + 1] = 0;
    g_tbl_full_repaint = 1;
}

void log_mail(const char *line)
{
    if (!g_cfg_log_chat)
        return;
    if (!g_chat_mail_log_started) {
        g_chat_mail_log_started = 1;
        char format[1000] = "", service[51] = "", header[500] = "";
        lang_text("AD229", format, sizeof format);
        lang_text("A0000", service, sizeof service);
        time_t now = app_clock_seconds();
        const char *stamp = ctime(&now);
        char when[25] = "";
        if (stamp)
            snprintf(when, sizeof when, "%.24s", stamp);
        lang_format3(format, header, sizeof header, service, srv_player_name(g_net_own_player),
                     when);
        deal_append_chat_log("");
        deal_append_chat_log(header);
        deal_append_chat_log("");
    }
    deal_append_chat_log(line);
}

void defer_mail_box(HWND parent, const char *key, const char *caption, int kind)
{
    char text[SRV_BOX_TEXT_SIZE] = "";
    lang_text(key, text, sizeof text);
    srv_defer_message_box(parent, text, caption, kind);
}

} // namespace

SrvStep srv_widget_message(SrvFrame &f)
{
    const int type = f.byte(2);
    if (type == 7 && money_widget_restored())
        return SRV_NEXT;
    SrvWidgetFields w;
    if (!srv_read_widget_fields(f.message.data(), f.length, &w))
        return SRV_NEXT; // other types are not widgets
    if (w.prefix_too_long)
        DBG_WRITE(-1, "GEN", "Widget answer prefix too long; no answer is sent");
    std::string text_buffer = w.text;
    text_buffer.resize((size_t)LOBBY_URL_SIZE > w.text.size() + 1 ? (size_t)LOBBY_URL_SIZE : w.text.size() + 1);
    char *text = &text_buffer[0];
    // A cut link would lead elsewhere: a web link that did not fit its
    // bound opens nothing.
    const bool web = type == 2 || type == 6 || type == 7;
    if (web && w.text_cut) {
        DBG_WRITE(-1, "GEN", "%s", "Refused to open link: longer than its bound");
        if (type != 2)
            drop_deferred_box();
        return SRV_NEXT;
    }
    if (type == 2) {
        lobby_open_url_template(text, text_buffer.size(), g_cfg_login_name, 1);
        return SRV_NEXT;
    }
    drop_deferred_box();
    if (type == 6 || type == 7) {
        // A refused link shows and opens nothing.
        if (!lobby_open_url_template(text, text_buffer.size(), g_cfg_login_name, 0))
            return SRV_NEXT;
        if (g_app_browser_ready == 0) {
            app_shell_open_url(g_tbl_main_window, text);
            return SRV_NEXT;
        }
    }
    lobby_create_widget(type, w.mode, w.title.c_str(), text, w.style, w.prefix.c_str(),
                        w.text_a.c_str(), w.text_b.c_str(), w.key.c_str());
    // A widget shown as the deferred box answers with its prefix and the
    // button pressed.
    f.reply_prefix = w.prefix;
    // An input widget answers with its (here empty) field after a TAB, a
    // pick list with its key between TABs.
    if (!w.prefix.empty())
        f.reply_tail = lobby_widget_box_answer_tail(type, w.key);
    return SRV_NEXT;
}

SrvStep srv_mail_received(SrvFrame &f)
{
    net_release_wait(MAIL_WAIT_KIND);
    std::string name, text;
    srv_read_mail(f.message.data(), f.length, &name, &text);
    if (g_cfg_ignore_enemy_chat && plr_name_is_enemy(name.c_str()))
        return SRV_NEXT;
    const int sender = online_player(name);
    const std::string line = printable(name) + " (mail): " + printable(text);
    chat_show_bubble(0, line.c_str(), sender, 1, 2, -1);
    append_chat_text(line.c_str());
    log_mail(line.c_str());
    return SRV_NEXT;
}

SrvStep srv_mail_answer(SrvFrame &f)
{
    net_release_wait(MAIL_WAIT_KIND);
    switch (f.byte(1)) {
    case '[':
        g_chat_mail_pending = 0;
        defer_mail_box(g_chat_dialog, "AE122", "Error", MB_ICONWARNING);
        break;
    case '\\':
        defer_mail_box(g_chat_dialog, "AE123", "Error", MB_ICONWARNING);
        g_chat_mail_pending = 0;
        break;
    case ']':
        if (!g_chat_mail_pending)
            break; // no mail of the user's waits for this answer
        g_chat_mail_pending = 0;
        defer_mail_box(g_tbl_main_window, "AE124", "Message", MB_ICONINFORMATION);
        // The mail went out: its chat dialog is done.
        if (g_chat_dialog && IsWindow(g_chat_dialog))
            DestroyWindow(g_chat_dialog);
        g_chat_dialog = nullptr;
        break;
    case '^':
        g_chat_mail_pending = 0;
        defer_mail_box(g_chat_dialog, "AE125", "Error", MB_ICONWARNING);
        break;
    default: break;
    }
    return SRV_NEXT;
}
