// What the lobby page painter draws, worked out without windows: the page
// title of each view, the header band, the occupancy line and information
// text, the chat-room header, the button strip's edges and frame, the people
// box and its counts, the header picture's place, the navigation buttons'
// sub-captions and tooltips, money amounts, the broadcast ticker's text and
// wrap, and the squares and triangles of the lower list's scroll arrows.
// Every function reads a LobbyPageState (filled from the program by
// lobby_paint_page_win.cpp) or plain arguments. Window-free.
#pragma once

#include <cstddef>
#include <string>

#include "lobby/records/lobby_records.h"

enum { LOBBY_PAGE_VIEWS = 18 };

// Navigation button slots per view, classic and page layouts; 0 means the
// view has no lobby page in that layout.
extern const int g_lobby_nav_count_classic[LOBBY_PAGE_VIEWS];
extern const int g_lobby_nav_count_page[LOBBY_PAGE_VIEWS];

struct LobbyPageState {
    // Window and settings.
    int client_width = 800, client_height = 525;
    int toolbar_height = 0, board_height = 405, board_bottom = 406;
    int maximized = 0, client_maximized = 0, wide = 0;
    int classic = 0;          // CLASSIC_VIEW
    int page_layout = 0;      // lobby_page_layout_active
    int small_lobby_font = 0, small_table_font = 0, table_view = 0, big_deal = -1;
    int vscroll_width = 16, hscroll_height = 16, border_width = 1; // system metrics
    int line_height = 22;     // g_paint_line_height
    int page_picture_present = 0; // a header picture of the page layout (kind 25) exists
    // Layout edges of the other lobby pieces.
    int user_grid_left = 600, user_grid_bottom = 200, lower_pane_top = 300;
    // Session and view.
    int view = 0;
    int initial_load = 0;
    int room = -1;            // g_lobby_current_room
    int money_room = 0;       // the current room takes stakes
    const char *money_room_name = nullptr; // the current MoneyRoom's name, null none
    const char *room_title = "";           // the room's or club's title
    int service_club = 0;     // the club's name entry has the service prefix
    const char *page_title = "";           // the content or web page's title
    const char *chat_room_title = "";
    const char *tourney_list_title = "";
    const char (*nav_labels)[13][50] = nullptr; // g_lobby_nav_labels: entry k (in order) titles view k + 1
    int club_list_mode = 0, tourney_list_mode = 1;
    int lecture_showing = 0;
    int content_open = 0, home_content_shown = 0, root_page_open = 0;
    int web_banner_open = 0;
    int at_table = 0, own_table_people = 0, own_table_host = 0; // view 8's header
    const char *own_host_name = "";
    // My tournament (view 11): run state (1 runs), title, tables.
    int tourney_run_state = 0, tourney_tables = 0, tourney_team_match = 0, tourney_flag = 0;
    const char *tourney_title = "";
    // Counts.
    int users_online = 0, shown_users = 0, shown_tables = 0;
    int room_tables = 0;      // tables of the current room
    int broadcast_tables = 0, broadcast_people = 0;
    int bidding_tables = 0, bidding_people = 0;
    int rooms_tables = 0, rooms_people = 0, club_tables = 0, club_people = 0;
    int tourneys = 0, tourney_group_sum = 0, team_matches = 0, team_match_people = 0;
    int all_tables = 0, all_people = 0;    // the seven counters summed
    int money_tables = 0, money_people = 0, money_rooms = 0;
    int line_list_count = 0, content_rows = 0, shop_rows = 0;
    // Navigation texts.
    const char *money_status_text = "";
    int sort_by_free_seats = 0, special_account = 0;
};

// R: the client less the toolbar, or down to the board when maximized or wide.
LobbyRect lobby_page_area(const LobbyPageState &s);
// True when the page paints nothing at all (views without a page).
bool lobby_page_ends_early(const LobbyPageState &s);

std::string lobby_page_title(const LobbyPageState &s);
// The band's fill bottom; text_bottom gets the bottom the texts lay out against.
int lobby_page_band_height(const LobbyPageState &s, int *text_bottom);

// The occupancy line under the title in the page layout: a and b empty when none.
struct LobbyTextPair {
    std::string a, b;
};
LobbyTextPair lobby_page_occupancy(const LobbyPageState &s);
// The information text of step 10 (empty: none) and whether it is drawn.
std::string lobby_page_info_text(const LobbyPageState &s);
bool lobby_page_info_drawn(const LobbyPageState &s);
// The box the information text is drawn in (before the 1-pixel shift).
LobbyRect lobby_page_info_box(const LobbyPageState &s);
// The chat-room header of view 8 at a table; empty elsewhere.
std::string lobby_page_chat_header(const LobbyPageState &s);

// Title fonts, in the order the title falls back through them.
enum LobbyTitleFont { LOBBY_FONT_BANNER, LOBBY_FONT_BANNER_SMALL, LOBBY_FONT_CALL,
                      LOBBY_FONT_LIST_LARGE, LOBBY_FONT_LIST };
struct LobbyTitleLayout {
    LobbyRect box;
    LobbyTitleFont font;
    int centred, vcentre, wrap;
};
// Lays the title out; width_of(font) is the title's width in that font.
LobbyTitleLayout lobby_page_title_layout(const LobbyPageState &s, int (*width_of)(void *, LobbyTitleFont),
                                         void *context, bool occupancy_shown);

// The button strip: rows, the buttons' top T, bottom B, the frame's top
// and its left and right edges.
struct LobbyStrip {
    int rows, top, bottom, frame_top, frame_left, frame_right;
};
LobbyStrip lobby_page_strip(const LobbyPageState &s);

// The people box under the user grid (page layout) for a text width.
LobbyRect lobby_people_box(const LobbyPageState &s, const LobbyStrip &strip, int text_width);
// The counts beside the people box: A and B texts and the box they go in.
LobbyTextPair lobby_people_counts(const LobbyPageState &s);
LobbyRect lobby_people_counts_box(const LobbyPageState &s, const LobbyStrip &strip, const LobbyRect &people);
// Which form of the counts fits: widths of A + two blanks + B in the small
// and the text font, and of A and B alone in the text font.
enum LobbyCountsForm { LOBBY_COUNTS_NONE, LOBBY_COUNTS_SMALL, LOBBY_COUNTS_TEXT,
                       LOBBY_COUNTS_TWO_LINES, LOBBY_COUNTS_A_ONLY };
LobbyCountsForm lobby_people_counts_form(int box_width, int small_width, int text_width, int a_width,
                                         int b_width, int initial_load);

// Top-left of the header picture of a width and height; kind 25 (page) or 0.
struct LobbyPicturePlace {
    int kind, x, y; // kind -1: no header picture in this view
};
LobbyPicturePlace lobby_header_picture_place(const LobbyPageState &s, int width, int height);

// The sub-caption of navigation button n in the classic layout, or for n
// below 0 a tooltip; empty: none.
std::string lobby_nav_button_text(const LobbyPageState &s, int n);
// Writes the text of lobby_nav_button_text for the program's state (at
// most size - 1 characters, at most 100).
void lobby_paint_nav_buttons(int n, char *out, size_t size);

// A money amount in cents as dollars and two-digit cents; "-$1.05" below 0.
void lobby_format_cents(int cents, char *out, size_t size);

// The ticker's offset after a frame: 0 once it reached half the strip's
// text width + 5, so the doubled text scrolls on without a jump.
int lobby_ticker_wrap(int offset, int text_width);

// The lower list's scroll arrows at a table.
struct LobbyArrowState {
    int view = -4, table_tab = 2, big_deal = -1, maximized = 0;
    int list_top_row = 0, more_rows = 0;
    int client_right = 800, board_height = 405, board_bottom = 406;
    int vscroll_width = 16, border_width = 1;
};
// The square of the up (0) or down (1) arrow; empty (top 0, bottom -1) when not drawn.
LobbyRect lobby_scroll_arrow_square(const LobbyArrowState &s, int down);
// The arrow's triangle: apex first, then the two base corners (x, y pairs).
void lobby_scroll_arrow_triangle(const LobbyRect &square, int down, int points[6]);
