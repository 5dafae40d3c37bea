// The lobby's blinking notices, window-free: which notice strip a tick of
// the main window's timer 33 repaints, the texts the strips scroll (a "new"
// notice while something the user can see is announced), and where the
// content page puts its notice strip on a row. lobby_blink_win.cpp paints.
#pragma once

#include <string>

#include "lobby/records/lobby_records.h"

// 1 while the home page shows the view-4 announcement that the dispatcher
// turns on (the page legend blinks while it is set).
extern int g_lobby_page_blinks;
// Horizontal scroll offset in pixels of the ticker and the notice strips:
// each tick of timer 33 that blinks adds one, the painters wrap it to 0 at
// half their text width + 5 (lobby_ticker_wrap).
extern int g_lobby_ticker_offset;
// The two notice strips of the content page, recorded by its painter for the
// timer's repaint: the broadcast notice and the view-4 notice. Empty (top 0,
// bottom -1) while not painted.
extern LobbyRect g_lobby_broadcast_legend_rect, g_lobby_page_legend_rect;

// What one tick sees of the program.
struct LobbyBlinkState {
    int initial_load = 0;      // the initial load after login runs
    int web_page_shown = 0;    // a web page covers the lobby
    int classic_view = 0;      // CLASSIC_VIEW
    int view = 0;              // lobby view
    int broadcast_tables = 0;  // broadcast tables listed
    int page_blinks = 0;       // the view-4 announcement is on
    int btt_available = 0;     // the tournament display was announced
    int broadcast_under_popup = 0; // the broadcast strip lies under a visible pop-up
    int page_under_popup = 0;      // the view-4 strip lies under a visible pop-up
};

// What one tick does: advance the ticker offset by one, then paint the
// named strips directly (never an invalidation of the window).
struct LobbyBlinkPlan {
    bool advance = false;
    bool broadcast_legend = false; // lobby_paint_page_legend at g_lobby_broadcast_legend_rect
    bool page_legend = false;      // lobby_paint_page_legend at g_lobby_page_legend_rect
    bool user_legend = false;      // lobby_paint_user_legend
};
LobbyBlinkPlan lobby_blink_plan(const LobbyBlinkState &s);

// The broadcast ticker's texts.
struct LobbyTickerText {
    std::string strip; // what scrolls: the message and its repeats
    bool fresh = false; // drawn yellow on black, else black on white
};
// Looks a catalogue key up (the program passes lang_text's answer).
typedef std::string (*LobbyTextOf)(const char *key);

// The ticker outside view 3: "AG324" when a titled broadcast channel has a
// table whose host is visible (host_visible), else "AG328" (no message
// without broadcast tables); during a live lecture three blanks and "AG306"
// (lecturer visible) or "AG307" are appended. Fresh when either is visible.
// The strip is the message twice, two blanks apart, with two more copies
// for language 12 and two more again for the language codes "04", "FF", "FE".
LobbyTickerText lobby_user_legend_text(LobbyTextOf text_of, int broadcast_tables, int host_visible,
                                       int lecture_live, int lecturer_visible, int ui_language,
                                       const char *language_code);
// The ticker of view 3: "AG324 AG325" for one broadcast, else "AG326"
// with the count in its {1}, a blank and "AG329"; the strip is it twice.
std::string lobby_view3_legend_text(LobbyTextOf text_of, int broadcast_tables);

// The tab views the shown content page leads to (a view-15 item counts as
// both of the others for the notice).
struct LobbyPageTabs {
    bool v15 = false, v3 = false, v4 = false;
};
// The content page's notice: "AG324"/"AG328" for broadcasts (host_visible),
// replaced by "AG306"/"AG307" for the view-4 part (lecturer_visible),
// repeated four times two blanks apart. Empty when neither part applies.
LobbyTickerText lobby_page_legend_text(LobbyTextOf text_of, const LobbyPageTabs &tabs, int broadcast,
                                       int view4, int host_visible, int lecturer_visible);

// 1 when a titled broadcast channel has a table whose host the user can see
// (not announced as logged in invisibly).
int lobby_visible_broadcast_host();
// 1 when the running lecture's lecturer is known by name and can be seen.
int lobby_visible_lecturer();

// The notice strip the content page puts on one row (home root, outside
// CLASSIC_VIEW): the right part of the row, half its width, at most 300.
struct LobbyNoticeStrip {
    bool shown = false;
    bool view4_notice = false; // the strip carries the view-4 notice (else the broadcast one)
    int broadcast = 0, view4 = 0; // the flags lobby_paint_page_legend is given
    LobbyRect rect = {0, 0, 0, -1};
};
LobbyNoticeStrip lobby_page_notice_strip(const LobbyPageTabs &tabs, int row_view, bool home_layout,
                                         int broadcast_tables, int announcement, const LobbyRect &row);
