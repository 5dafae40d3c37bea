// The navigation buttons of a lobby page, worked out without windows: the
// captions of each view's slots, how many slots a view shows and in how many
// columns, the widths fitted to the strip, where each button and its hit
// rectangle go, the face colours by state, and the tooltip's box. The
// painter (lobby_nav_strip_win.cpp) fills a LobbyNavFacts from the program,
// measures texts through a callback, and draws what this module says.
// Window-free.
#pragma once

#include <string>

#include "lobby/records/lobby_records.h"

// Everything the strip depends on, taken at once by the window side.
struct LobbyNavFacts {
    int view = 0;               // g_lobby_view (13 for a home content page in the page layout)
    int page = 0;               // the page layout is active (else the classic layout)
    int classic_view = 1;       // CLASSIC_VIEW
    int reduced = 0;            // maximized or wide: the strip keeps its own top
    int wide_client = 0;        // WIDE_CLIENT
    int language12 = 0;         // the language with taller sub-captions
    int room = -1;              // g_lobby_current_room
    int money_room = 0;         // the current room takes stakes
    int service_club = 0;       // the current club's name has the service prefix
    int club_list_mode = 0, tourney_list_mode = 1;
    // My tournament (g_srv_current_tourney): -1 none, else its run state.
    int tourney = 0;            // a current tournament exists
    int run_state = 0, my_state = 0, desk_open = 0, registration_open = 0, money_kind = 0;
    int host_rights = 0;        // trn_has_host_rights
    int special_account = 0;    // lobby_is_special_account
    int broadcast_tables = 0;
    int btt_available = 0;      // the tournament display is announced
    int lecture_live = 0;
    int find_game_on = 0;
    int line_list_sort = -1;
    int options_popup_open = 0, tip_pending = 0;
    int hover = -1, pressed = -1;
    int web_page_left = 0;      // a web page in the compact placement
    int web_page_shown = 0;     // a web page is shown in the lobby
    int home_content = 0;       // the home view shows its content page (page layout)
    int root_page = 0;          // the open content page is the root page
    int content_open = 0;       // some content page is open
    int user_grid_left = 600, user_grid_bottom = 200;
    int list_scrollbar = 0, vscroll_width = 16; // the list pane's scroll bar (not at a table)
    int client_right = 800;
};

// The fonts the strip measures in.
enum LobbyNavFont { LOBBY_NAV_FONT_CHAT, LOBBY_NAV_FONT_TEXT };
// Width of text in a font; context is the caller's.
typedef int (*LobbyNavMeasure)(void *context, const std::string &text, LobbyNavFont font);

// Slots per view of the layout (0: no lobby page there).
int lobby_nav_slot_count(const LobbyNavFacts &f);
// The view's rows after the strip's own rules (from the page painter's rows).
int lobby_nav_rows(const LobbyNavFacts &f, int rows);

// The caption of slot s as drawn, and the natural-width text of slot r
// (empty: the slot has no caption). n is the caption index (s, or s - 1 in
// the page layout).
std::string lobby_nav_caption(const LobbyNavFacts &f, int slot);
std::string lobby_nav_width_text(const LobbyNavFacts &f, int slot);

struct LobbyNavSlot {
    int shown = 0;
    int x = 0, width = 0, top = 0, bottom = 0; // the row's top and bottom
    int natural = 0, marked = 0;
    LobbyRect hit = {0, -1, 0, -2};
    std::string caption;
};

struct LobbyNavLayout {
    int view = 0, L = 0, M = 0, K = 0, N = 0, O = 0, rows = 0, columns = 0;
    int strip_right = 0;        // R.right as the strip uses it
    int broadcast_slot = -1;    // view 3's broadcast slot, -1 none
    LobbyNavSlot slots[LOBBY_NAV_SLOTS];
};

// Lays the strip out from the strip top T, the rows of the page painter and
// the client rectangle R.
LobbyNavLayout lobby_nav_layout(const LobbyNavFacts &f, int strip_top, int rows, const LobbyRect &r,
                                LobbyNavMeasure measure, void *context);

// The face of a slot, first match wins.
enum LobbyNavFaceKind {
    LOBBY_NAV_FACE_DISABLED, // light grey, black text
    LOBBY_NAV_FACE_PRESSED,  // MOUSE_DOWN
    LOBBY_NAV_FACE_HOVERED,  // MOUSE_OVER
    LOBBY_NAV_FACE_AREA,     // the area colours of `area`
    LOBBY_NAV_FACE_BUTTON,   // BUTTON
};
struct LobbyNavFace {
    LobbyNavFaceKind kind;
    int area;
};
LobbyNavFace lobby_nav_face(const LobbyNavFacts &f, int slot);

// The tooltip's key text for slot (page layout), empty when the slot shows
// none this paint; sub_text is what the sub-caption service gives.
bool lobby_nav_tooltip_slot(const LobbyNavFacts &f, int *slot);
// The tooltip box for a slot hit rectangle and a text width.
LobbyRect lobby_nav_tooltip_box(const LobbyNavFacts &f, const LobbyRect &hit, int text_width);
