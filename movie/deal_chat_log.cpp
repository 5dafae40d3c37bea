// The chat log file (deal_chat_log.h).
#include "movie/deal_chat_log.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "core/srv_state.h"
#include "movie/deal_hand_log_text.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"

void deal_append_chat_log(const char *text)
{
    const char *name = srv_player_name(g_net_own_player);
    // The name becomes part of the path below, so it is checked before anything is opened.
    if (!deal_path_name_ok(name)) {
        DBG_WRITE(-3, "LOG", "No chat log: the user name \"%s\" cannot name a file", dbg_printable(name).c_str());
        return;
    }
    char path[700];
    // A path that does not fit is dropped, since a shortened one would name another file.
    if (snprintf(path, sizeof path, "%s\\%s_chat.txt", g_app_folder, name) >= (int)sizeof path)
        return;
    FILE *file = fopen(path, "ab");
    if (!file)
        return;
    // A null text counts as length 0, and a longer one is read up to DEAL_CHAT_LINE_MAX
    // characters.
    const std::string line =
        deal_chat_log_line(text, text ? strnlen(text, DEAL_CHAT_LINE_MAX) : 0, g_cfg_ui_language == 12);
    const bool written = fwrite(line.data(), 1, line.size(), file) == line.size();
    // fclose stands first so that the file is closed even after a failed write; it can also report
    // a failure of its own.
    if (fclose(file) != 0 || !written)
        DBG_WRITE(-3, "LOG", "%s", "A chat line was not written whole to the chat log");
}

int deal_chat_log_header_text(int logging, char *out, size_t size)
{
    if (!out || size == 0)
        return -1;
    out[0] = '\0';
    char format[1000] = "";
    lang_text(logging ? "AD230" : "AD231", format, sizeof format);
    const time_t now = app_clock_seconds();
    const char *stamp = ctime(&now);
    char when[25] = "";
    // ctime ends its 24 characters with a newline, which the precision leaves out. Without a time,
    // when stays empty.
    if (stamp)
        snprintf(when, sizeof when, "%.24s", stamp);
    // Both texts name the user who switched the log ("... by {1}"), the
    // time after.
    return lang_format2(format, out, static_cast<int>(size), srv_player_name(g_net_own_player), when);
}

void deal_write_chat_log_header()
{
    char line[500];
    // g_cfg_log_chat must already hold the new setting, as it picks the text.
    deal_chat_log_header_text(g_cfg_log_chat, line, sizeof line);
    deal_append_chat_log("");
    deal_append_chat_log(line);
    if (g_cfg_log_chat)
        deal_append_chat_log("");
}
