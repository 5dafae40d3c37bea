// The lobby's blinking notices, window-free: the timer-33 decision, the
// notice texts and the content page's notice strip on a row.
#include "lobby/lobby_blink.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/lang_table.h"
#include "core/srv_state.h"
#include "lobby/records/lobby_tables.h"

// Decides when the notices scroll and with which words; the painters do the drawing. On a timer
// tick lobby_blink_plan turns a snapshot of the program into a step of the shared offset and a
// choice of strips, and the painters then fetch the words, chosen by the two visibility lookups.
// When the page is painted, lobby_page_notice_strip places a strip whose rectangle is kept in the
// globals here for later ticks.
int g_lobby_page_blinks;
int g_lobby_ticker_offset;
LobbyRect g_lobby_broadcast_legend_rect = {0, 0, 0, -1};
LobbyRect g_lobby_page_legend_rect = {0, 0, 0, -1};

LobbyBlinkPlan lobby_blink_plan(const LobbyBlinkState &s)
{
    LobbyBlinkPlan plan;
    if (s.initial_load || s.web_page_shown)
        return plan;
    // These views return here even with nothing to paint, so below this point view 0 means the
    // classic view. Both strips share one offset, which moves once a tick even when both are
    // painted.
    if (!s.classic_view && (s.view == 0 || s.view == 15)) {
        plan.broadcast_legend = s.broadcast_tables > 0 && !s.broadcast_under_popup;
        plan.page_legend = s.page_blinks && !s.page_under_popup;
        plan.advance = plan.broadcast_legend || plan.page_legend;
        return plan;
    }
    if (s.broadcast_tables > 0 && (s.view == 3 || s.view == 0)) {
        // The ticker is painted straight onto the window: never over a
        // visible pop-up, in view 0 as in view 3.
        if (s.broadcast_under_popup)
            return plan;
        // In view 3 with btt_available the offset stands still, and lobby_paint_user_legend
        // returns without painting.
        plan.advance = !(s.btt_available && s.view != 0);
        plan.user_legend = s.classic_view || s.view == 3;
        return plan;
    }
    // Without broadcast tables the ticker has words only while a lecture is live.
    if (s.page_blinks == 1 && s.view == 0) {
        plan.advance = true;
        plan.user_legend = true;
    }
    return plan;
}

namespace {

std::string text(LobbyTextOf text_of, const char *key)
{
    return text_of ? text_of(key) : std::string();
}

// The catalogue text with its placeholder {1} filled with n.
std::string fill_number(const std::string &pattern, int n)
{
    char out[400] = "";
    lang_format1(pattern.c_str(), out, sizeof out, std::to_string(n).c_str());
    return out;
}

std::string repeated(const std::string &message, int copies)
{
    // The callers ask for 2, 4 or 6 copies: with an even count the second half reads like the
    // first, so the scroll can wrap near half the width and go on with the same words.
    std::string strip = message;
    for (int i = 1; i < copies; i++)
        strip += "  " + message;
    return strip;
}

bool same_ignoring_case(const char *a, const char *b)
{
    for (; *a && *b; a++, b++)
        if (tolower((unsigned char)*a) != tolower((unsigned char)*b))
            return false;
    return *a == *b;
}

} // namespace

LobbyTickerText lobby_user_legend_text(LobbyTextOf text_of, int broadcast_tables, int host_visible,
                                       int lecture_live, int lecturer_visible, int ui_language,
                                       const char *language_code)
{
    LobbyTickerText t;
    std::string message;
    if (broadcast_tables > 0) {
        t.fresh = host_visible != 0;
        message = text(text_of, host_visible ? "AG324" : "AG328");
    }
    if (lecture_live == 1) {
        t.fresh = t.fresh || lecturer_visible;
        if (!message.empty())
            message += "   ";
        // The lecture's own word follows its lecturer, not the broadcasts.
        message += text(text_of, lecturer_visible ? "AG306" : "AG307");
    }
    if (message.empty())
        return t;
    int copies = 2;
    if (ui_language == 12)
        copies += 2;
    const char *code = language_code ? language_code : "";
    // Adds to the step above: language 12 with code "ff" makes 2 + 2 + 2 = 6 copies.
    if (strcmp(code, "04") == 0 || same_ignoring_case(code, "FF") || same_ignoring_case(code, "FE"))
        copies += 2;
    t.strip = repeated(message, copies);
    return t;
}

std::string lobby_view3_legend_text(LobbyTextOf text_of, int broadcast_tables)
{
    std::string message = broadcast_tables == 1
        ? text(text_of, "AG324") + " " + text(text_of, "AG325")
        : fill_number(text(text_of, "AG326"), broadcast_tables) + " " + text(text_of, "AG329");
    return repeated(message, 2);
}

LobbyTickerText lobby_page_legend_text(LobbyTextOf text_of, const LobbyPageTabs &tabs, int broadcast,
                                       int view4, int host_visible, int lecturer_visible)
{
    LobbyTickerText t;
    const bool v3 = tabs.v3 || tabs.v15, v4 = tabs.v4 || tabs.v15;
    std::string message;
    if (broadcast && v3) {
        t.fresh = host_visible != 0;
        message = text(text_of, host_visible ? "AG324" : "AG328");
    }
    if (view4 && v4) {
        // Overwrites fresh as well as the words, so a visible host does not colour a notice about
        // a lecturer who cannot be seen.
        t.fresh = lecturer_visible != 0;
        message = text(text_of, lecturer_visible ? "AG306" : "AG307");
    }
    if (!message.empty())
        t.strip = repeated(message, 4);
    return t;
}

int lobby_visible_broadcast_host()
{
    for (int c = 0; c <= LOBBY_CHANNELS; c++) {
        const TableRecord *table = g_lobby_channel_tables[c];
        if (!g_lobby_channel_titles[c][0] || !table)
            continue;
        // The range test must come first, as host indexes the per-player array.
        if (table->host > 0 && table->host < SRV_PLAYER_COUNT && !g_srv_player_invisible[table->host])
            return 1;
    }
    return 0;
}

int lobby_visible_lecturer()
{
    if (!g_srv_lecture_host[0])
        return 0;
    // Clamped to valid slots above 0; if low ends up past high, the loop is skipped and the answer
    // is 0.
    const int low = std::max(1, g_srv_lowest_player);
    const int high = std::min(SRV_PLAYER_COUNT - 1, g_srv_max_player);
    for (int p = low; p <= high; p++)
        if (strncmp(g_srv_player_names[p], g_srv_lecture_host, SRV_NAME_SIZE) == 0)
            return g_srv_player_invisible[p] ? 0 : 1;
    return 0; // not in the lobby: nothing the user can see is announced
}

LobbyNoticeStrip lobby_page_notice_strip(const LobbyPageTabs &tabs, int row_view, bool home_layout,
                                         int broadcast_tables, int announcement, const LobbyRect &row)
{
    LobbyNoticeStrip n;
    const bool broadcasts = broadcast_tables > 0;
    if (!broadcasts && !announcement)
        return n;
    // With a view-3 tab and broadcasts but no announcement, the view-15 row stays bare and the
    // view-3 row carries the notice.
    const bool strip = (row_view == 15 && home_layout && !(tabs.v3 && broadcasts && !announcement)) ||
        (row_view == 4 && announcement) || (row_view == 3 && broadcasts);
    if (!strip)
        return n;
    n.shown = true;
    n.view4_notice = row_view == 4 ||
        (row_view == 15 && !tabs.v4 && announcement && (tabs.v3 || !broadcasts));
    if (n.view4_notice) {
        n.broadcast = 0;
        n.view4 = (home_layout && announcement) || row_view == 4 ? 1 : 0;
    } else {
        n.broadcast = 1;
        // Both flags may be set, as on a view-15 row with broadcasts, an announcement and neither
        // other tab; lobby_page_legend_text then lets the view-4 words win.
        n.view4 = announcement && !tabs.v3 && !tabs.v4 ? 1 : 0;
    }
    // A row from 100 to 900 has a half of 400, cut to 300, so the strip starts at 600. A reversed
    // row gives width 0, which the painter skips as empty.
    const int width = std::min((row.right - row.left) / 2, 300);
    n.rect = {row.right - std::max(width, 0), row.top, row.right, row.bottom};
    return n;
}
