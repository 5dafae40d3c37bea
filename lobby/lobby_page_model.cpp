// The lobby page's texts and positions (lobby_page_model.h): plain
// arithmetic over a LobbyPageState and the catalogue, so every view and
// setting is checked without a window.
#include "lobby/lobby_page_model.h"

#include <cstdio>
#include <cstring>

#include "core/lang_table.h"
#include "core/util_safety.h"

// Works out what the lobby page says and where its parts go, from a LobbyPageState that it reads
// and does not change. The text functions choose catalogue entries by view and fill in counts,
// while the geometry functions mostly start from lobby_page_area and adjust it for layout, font
// size and window mode. Some results feed others: lobby_page_title_layout uses the band height,
// and the strip from lobby_page_strip goes into lobby_people_box, whose box then goes into
// lobby_people_counts_box. These should come from the same state, or the boxes will not line up.
const int g_lobby_nav_count_classic[LOBBY_PAGE_VIEWS] = {13, 4, 2, 2, 1, 6, 3, 3, 3,
                                                         6,  1, 4, 3, 2, 2, 1, 2, 3};
// Indexed by view, like the classic table. The 0 for view 0 does not end that page early, as
// lobby_page_ends_early exempts it.
const int g_lobby_nav_count_page[LOBBY_PAGE_VIEWS] = {0, 5, 2, 3, 2, 3, 3, 3, 4,
                                                      2, 2, 5, 4, 2, 3, 2, 2, 4};

namespace {

std::string text(const char *key)
{
    char out[LANG_SCRATCH_SIZE] = "";
    lang_text(key, out, sizeof out);
    return out;
}

// A catalogue text with {1} (and {2}, {3}) filled, cut to limit - 1 characters.
std::string filled(const char *key, const char *a1, const char *a2 = "", const char *a3 = "",
                   int limit = LANG_SCRATCH_SIZE)
{
    char out[LANG_SCRATCH_SIZE] = "";
    // A limit above the buffer's size would let the formatter write past out, so it is brought
    // down first.
    if (limit > LANG_SCRATCH_SIZE)
        limit = LANG_SCRATCH_SIZE;
    lang_format3(text(key).c_str(), out, limit, a1, a2, a3);
    return out;
}

std::string number(int n)
{
    // Room enough for a 32-bit int: "-2147483648" needs 11 characters and the terminator.
    char out[16];
    snprintf(out, sizeof out, "%d", n);
    return out;
}

std::string count1(const char *key, int n, int limit = LANG_SCRATCH_SIZE)
{
    return filled(key, number(n).c_str(), "", "", limit);
}

std::string count2(const char *key, int n1, int n2)
{
    return filled(key, number(n1).c_str(), number(n2).c_str());
}

// Labels are stored in blocks of 13, so k = 15 is entry [1][2]. A missing table or a k outside 0
// to 16 gives an empty string.
std::string label(const LobbyPageState &s, int k)
{
    if (!s.nav_labels || k < 0 || k >= 17)
        return "";
    const char *entry = s.nav_labels[k / 13][k % 13];
    // Reads at most 49 characters, so an entry without a terminator in that span does not run on.
    return std::string(entry, strnlen(entry, 49));
}

std::string safe(const char *t) { return t ? t : ""; }

bool is_one_of(int v, std::initializer_list<int> list)
{
    for (int x : list)
        if (v == x)
            return true;
    return false;
}

// True for run state 1 alone. lobby_nav_button_text also tests for any state above 0, so the two
// conditions are not interchangeable.
bool tourney_runs(const LobbyPageState &s) { return s.tourney_run_state == 1; }

} // namespace

LobbyRect lobby_page_area(const LobbyPageState &s)
{
    LobbyRect r = {0, 0, s.client_width, s.client_height - s.toolbar_height};
    // In these window modes the page ends one pixel below the board instead of at the toolbar.
    if (s.maximized || s.client_maximized || s.wide)
        r.bottom = s.board_height + 1;
    return r;
}

// View -4 lies outside the tables but still goes on. With the counts as they stand, 0 appears only
// for view 0 of the page table, which is exempt, so just the out-of-range views end early.
bool lobby_page_ends_early(const LobbyPageState &s)
{
    if (s.view == -4)
        return false;
    if (s.view < 0 || s.view >= LOBBY_PAGE_VIEWS)
        return true;
    if (s.classic)
        return g_lobby_nav_count_classic[s.view] == 0;
    return s.view != 0 && g_lobby_nav_count_page[s.view] == 0;
}

// Picks the title by view, and within a view the first matching case wins. Null strings in the
// state come out as empty titles.
std::string lobby_page_title(const LobbyPageState &s)
{
    std::string title;
    switch (s.view) {
    case 0:
        return text("A0000");
    case 1:
        // The order matters: a named money room beats the room number, and -1 is tested before the
        // range 100 to 199, where a club's own page title can replace the room title.
        if (s.money_room && s.money_room_name)
            return s.money_room_name;
        if (s.room == -1)
            return text("AC010");
        if (s.room >= 100 && s.room < 200 && s.page_layout && s.service_club && *safe(s.page_title).c_str())
            return s.page_title;
        return safe(s.room_title);
    case 2:
        return text("AC102");
    case 8: {
        char out[LANG_SCRATCH_SIZE];
        snprintf(out, sizeof out, "%s: %s", text("AG112").c_str(), safe(s.chat_room_title).c_str());
        return out;
    }
    case 10:
        if (s.club_list_mode == 2)
            return text("AC214");
        return s.club_list_mode == 3 ? text("AC215") : "";
    case 11:
        return safe(s.tourney_title);
    case 12:
        if (s.tourney_list_mode == 2)
            return text("AC014");
        title = safe(s.tourney_list_title);
        // Label 11 is what the default rule, view - 1, would give for view 12, so an untitled list
        // falls back to its menu label.
        return title.empty() ? label(s, 11) : title;
    case 14:
        return label(s, 0);
    case 15:
        if (!s.page_layout)
            return label(s, 1);
        // With the page layout, view 15 shares the page-title test of view 16; they differ again
        // only in the name put into "AC110".
        [[fallthrough]];
    case 16:
        if (s.page_layout && *safe(s.page_title).c_str())
            return s.page_title;
        if (s.view == 15)
            return filled("AC110", label(s, 1).c_str());
        return filled("AC110", text("A0000").c_str());
    case 17:
        return text("AC028");
    default:
        // Views without a case use the label one below their number, so view 3 gets label 2.
        // Negative views give a negative index and so an empty title.
        return label(s, s.view - 1);
    }
}

// Later rules override earlier ones, so their order is part of the result. View 1 with the small
// table font first gets 76, then 30 without the page layout; the last rule can still set it to 81
// or 65.
int lobby_page_band_height(const LobbyPageState &s, int *text_bottom)
{
    int h = 81;
    bool compact_view = s.view == 1 || (s.view == 11 && tourney_runs(s));
    if (compact_view && ((s.table_view && !s.money_room) || s.small_table_font))
        h = 76;
    if (s.view == 0 && s.small_lobby_font)
        h = 67;
    if (!s.page_layout && (s.view == 1 || s.view == 11))
        h = s.small_table_font ? 30 : 35;
    // Multiplying by the font flag works because it is 0 or 1: the band is 81 high, or 65 with the
    // small font.
    if (s.page_layout || (!s.classic && (s.initial_load || s.view == 0)))
        h = 81 - 16 * s.small_lobby_font;
    // The text area keeps its 81 on view 0 with the small font although the band is lower, and
    // lobby_page_title_layout uses it as the bottom of the title box.
    if (text_bottom)
        *text_bottom = s.view == 0 && s.small_lobby_font ? 81 : h;
    return h;
}

// Returns a pair of texts, both empty when there is nothing to report. Most views require a
// positive count, but view 14 gives its totals even at 0, and view 11 fills just the first text.
LobbyTextPair lobby_page_occupancy(const LobbyPageState &s)
{
    LobbyTextPair p;
    if (!s.page_layout || s.view == 0)
        return p;
    // The limits include the terminator, so they allow 100 and 49 characters.
    const int a_limit = 101, b_limit = 50;
    switch (s.view) {
    case 1:
        if (s.room_tables > 0) {
            p.a = count1("C2002", s.room_tables, a_limit);
            p.b = count1("C2001", s.shown_tables, b_limit);
        }
        break;
    case 3:
        if (s.broadcast_tables > 0) {
            p.a = s.broadcast_tables == 1 ? text("C2003") : count1("C2002", s.broadcast_tables, a_limit);
            p.b = s.broadcast_people == 1 ? text("AF037") : count1("AF038", s.broadcast_people, b_limit);
        }
        break;
    case 7:
        if (s.bidding_tables > 0) {
            p.a = count1("C2002", s.bidding_tables, a_limit);
            p.b = count1("C2000", s.bidding_people, b_limit);
        }
        break;
    case 10:
        if (s.club_list_mode == 2 && s.rooms_tables > 0) {
            p.a = count1("C2002", s.rooms_tables, a_limit);
            p.b = count1("C2000", s.rooms_people, b_limit);
        } else if (s.club_list_mode == 3 && s.club_tables > 0) {
            p.a = count1("C2002", s.club_tables, a_limit);
            p.b = count1("C2000", s.club_people, b_limit);
        }
        break;
    case 11:
        if (tourney_runs(s) && s.tourney_tables > 0)
            p.a = count1("C2002", s.tourney_tables, a_limit);
        break;
    case 12:
        if (s.tourney_list_mode == 1 && s.tourneys > 0) {
            p.a = count1("C2004", s.tourneys, a_limit);
            p.b = count1("C2001", s.tourney_group_sum, b_limit);
        } else if (s.tourney_list_mode == 2 && s.team_matches > 0) {
            p.a = s.team_matches == 1 ? text("AC250") : count1("AC251", s.team_matches, a_limit);
            p.b = count1("C2000", s.team_match_people, b_limit);
        }
        break;
    case 14:
        p.a = count1("C2002", s.all_tables, a_limit);
        p.b = count1("C2000", s.all_people, b_limit);
        break;
    case 17:
        if (s.money_tables > 0) {
            p.a = count1("C2002", s.money_tables, a_limit);
            p.b = count1("C2000", s.money_people, b_limit);
        }
        break;
    default:
        break;
    }
    // Singular texts come straight from the catalogue without a limit, so the same lengths are
    // enforced here for them too.
    if (p.a.size() > 100)
        p.a.resize(100);
    if (p.b.size() > 49)
        p.b.resize(49);
    return p;
}

// Gives the text without deciding whether it is shown; lobby_page_info_drawn answers that. Views
// 1, 11 and 13 can have a text here although that function returns false for them.
std::string lobby_page_info_text(const LobbyPageState &s)
{
    switch (s.view) {
    case 0:
        // During the initial load the number of shown users is reported as 0, whatever the state
        // holds.
        return filled("AA001", number(s.users_online).c_str(),
                      number(s.initial_load ? 0 : s.shown_users).c_str());
    case 1:
        return s.room_tables > 0 ? count2("AC200", s.room_tables, s.shown_tables) : "";
    case 2:
    case 13:
        return s.content_rows == 1 ? text("AC400") : count1("AC401", s.content_rows);
    case 3:
        // View 3 goes blank without tables, whereas views 7 and 14 print their zeros.
        if (s.broadcast_tables <= 0)
            return "";
        return (s.broadcast_tables == 1 ? text("AG330") : count1("AG331", s.broadcast_tables)) + "   " +
               (s.broadcast_people == 1 ? text("AF037") : count1("AF038", s.broadcast_people));
    case 7:
        return count2("AC000", s.bidding_tables, s.bidding_people);
    case 9:
        return count1("AG400", s.line_list_count);
    case 11:
        return s.tourney_tables == 1 ? text("AC268") : count1("AC269", s.tourney_tables);
    case 12:
        if (s.tourney_list_mode == 1 && s.tourneys > 0)
            return s.tourneys == 1 ? text("AC252") : count2("AC391", s.tourneys, s.tourney_group_sum);
        if (s.tourney_list_mode == 2 && s.team_matches > 0)
            return s.team_matches == 1 ? text("AC250") : count1("AC251", s.team_matches);
        return "";
    case 14:
        return count2("AC000", s.all_tables, s.all_people);
    case 17:
        return filled("AP000", number(s.money_rooms).c_str(), number(s.money_tables).c_str(),
                      number(s.money_people).c_str());
    default:
        return "";
    }
}

bool lobby_page_info_drawn(const LobbyPageState &s)
{
    // Outside view 0 the page layout reports its counts through lobby_page_occupancy instead.
    if (s.page_layout && s.view != 0)
        return false;
    switch (s.view) {
    case 2: case 3: case 7: case 9: case 14: case 17:
        return true;
    case 0:
        return s.classic != 0;
    case 12:
        return (s.tourney_list_mode == 1 && s.tourneys > 0) || (s.tourney_list_mode == 2 && s.team_matches > 0);
    default:
        return false;
    }
}

LobbyRect lobby_page_info_box(const LobbyPageState &s)
{
    LobbyRect box = {8, 50, lobby_page_area(s).right, 80};
    if ((s.view == 1 || s.view == 11) && ((s.table_view && !s.money_room) || s.small_table_font))
        box.top = 49;
    // The small lobby font moves the whole box up by 26 and keeps its height: 50 to 80 becomes 24
    // to 54.
    if (s.view == 0 && s.small_lobby_font) {
        box.top -= 26;
        box.bottom -= 26;
    }
    return box;
}

// Joins the number of people and the host with a space; empty unless this is view 8 and the user
// is at a table.
std::string lobby_page_chat_header(const LobbyPageState &s)
{
    if (s.view != 8 || !s.at_table)
        return "";
    std::string people = s.own_table_people == 1 ? text("AG113") : count1("AG114", s.own_table_people);
    std::string host = s.own_table_host ? text("AG106") : filled("AG107", safe(s.own_host_name).c_str());
    return people + " " + host;
}

// Chooses font, box and alignment for the title. width_of measures the title in a given font and
// receives context unchanged; it is called only for the fonts actually tried. The page layout and
// view 8 return early, so the adjustments further down do not touch them.
LobbyTitleLayout lobby_page_title_layout(const LobbyPageState &s, int (*width_of)(void *, LobbyTitleFont),
                                         void *context, bool occupancy_shown)
{
    LobbyRect r = lobby_page_area(s);
    int text_bottom = 0;
    lobby_page_band_height(s, &text_bottom);
    LobbyTitleLayout t = {{r.left, r.top, r.right, text_bottom}, LOBBY_FONT_BANNER, 1, 1, 0};
    auto fits = [&](LobbyTitleFont f, int room) { return width_of(context, f) <= room; };
    if (s.page_layout && s.view != 0) {
        t.box.left = 10;
        t.box.right = s.client_width - 13;
        // A picture or banner takes 468 pixels off the right: a client 1024 wide gives right 1011,
        // then 543, leaving 533 for the title.
        if (s.page_picture_present || s.web_banner_open)
            t.box.right -= 468;
        int room = t.box.right - t.box.left;
        bool first = fits(LOBBY_FONT_BANNER, room);
        // Fonts are tried in a fixed order and the first that fits is kept. If none fits, the last
        // one is wrapped and set from the top, since several lines cannot rely on single-line
        // centring.
        if (!first) {
            if (fits(LOBBY_FONT_CALL, room)) {
                t.font = LOBBY_FONT_CALL;
            } else if (fits(LOBBY_FONT_LIST_LARGE, room)) {
                t.font = LOBBY_FONT_LIST_LARGE;
            } else {
                t.font = LOBBY_FONT_LIST_LARGE;
                t.wrap = 1;
                t.vcentre = 0;
                t.box.top = s.small_lobby_font ? 1 : 5;
            }
        }
        // When counts are shown as well, the title starts at 10, or 5 with the small font, and
        // loses vertical centring; this also overrides the top set for wrapped text.
        if (occupancy_shown) {
            t.box.top = 10 - 5 * s.small_lobby_font;
            t.vcentre = 0;
        }
        return t;
    }
    if (s.view == 8) {
        t.font = LOBBY_FONT_BANNER_SMALL;
        t.box = {10, 10, r.right, 40};
        t.centred = 0;
        if (!s.classic && s.web_banner_open) {
            t.font = LOBBY_FONT_LIST;
            t.box.right = s.client_width - 473;
            t.box.top = -5;
        }
        return t;
    }
    if (!s.page_layout && (s.view == 1 || s.view == 11)) {
        t.font = LOBBY_FONT_BANNER_SMALL;
        t.centred = 0;
        t.box.top = 4;
        t.box.left += 10;
        if (s.view == 1 || tourney_runs(s))
            t.vcentre = 0;
    }
    if (s.page_layout && s.view != 0)
        t.box.right = s.user_grid_left;
    // View 11 takes the small banner font even if the large one would fit. A title too wide for
    // that as well is set from the left, so its beginning stays visible.
    if (!fits(LOBBY_FONT_BANNER, s.client_width - 20) || s.view == 11) {
        t.font = LOBBY_FONT_BANNER_SMALL;
        if (!fits(LOBBY_FONT_BANNER_SMALL, s.client_width - 20))
            t.centred = 0;
    }
    if (s.view == 0 && s.small_lobby_font)
        t.box.top += 15;
    else
        t.box.top -= s.line_height * 5 / 100;
    bool info_room = is_one_of(s.view, {0, 2, 7, 9, 14, 17}) || (s.view == 3 && s.broadcast_tables > 0) ||
                     (s.view == 12 && ((s.tourney_list_mode == 1 && s.tourneys > 0) ||
                                       (s.tourney_list_mode == 2 && s.team_matches > 0))) ||
                     (s.view == 13 && s.shop_rows > 0);
    // Raising the top by 25 moves vertically centred text up by about half of that, which makes
    // room for the info line below it.
    if (s.classic && !s.page_layout && info_room)
        t.box.top -= 25;
    if (s.view != 1 && s.view != 8)
        t.box.left += 7;
    return t;
}

// Places the strip first and then the frame, which starts from the strip's edges and is moved by
// view, font and layout.
LobbyStrip lobby_page_strip(const LobbyPageState &s)
{
    LobbyRect r = lobby_page_area(s);
    LobbyStrip strip = {};
    int view = s.view;
    if (view == -4) {
        strip.rows = 0;
    } else {
        strip.rows = 2;
        int count = view >= 0 && view < LOBBY_PAGE_VIEWS ? g_lobby_nav_count_classic[view] : 0;
        // Two rows are left for classic views with more than 4 buttons. View 0 has 13 but is held
        // to one row, so in effect these are views 5 and 9.
        if (!s.classic || count <= 4 || view == 0)
            strip.rows = 1;
    }
    bool reduced = s.maximized || s.wide;
    // The page layout borrows the strip position of view 0, so v drives the placement while view
    // keeps the real number for the tests that need it.
    int v = s.page_layout ? 0 : view;
    if (v == 12 && !reduced) {
        strip.top = 367;
        strip.bottom = s.lower_pane_top + 1;
    } else if (!reduced && (is_one_of(v, {0, 2, 3, 6, 7, 10, 11, 13, 14, 15, 16, 17}) || view == 1 ||
                            (view == 11 && tourney_runs(s)) || (v == 4 && s.lecture_showing != 1))) {
        int k = is_one_of(v, {2, 3, 6, 7, 10, 13, 16, 17}) ? 1 : 0;
        // Both cases end at 425: from 370 with height 55, or from 367 with height 58.
        strip.top = 370 - 3 * k;
        strip.bottom = strip.top + 55 + 3 * k;
    } else {
        // Measured up from the page's bottom: one row takes 55, two take 103 and none takes 0.
        // With a bottom of 500 the top is 445, 397 or 500.
        strip.top = r.bottom - 50 * strip.rows - (strip.rows == 1 ? 5 : strip.rows == 2 ? 3 : 0);
        strip.bottom = r.bottom;
    }
    strip.frame_top = strip.top;
    if (view == 0 && s.small_lobby_font && s.maximized && s.classic)
        strip.frame_top = strip.top + 1;
    strip.frame_left = r.left;
    strip.frame_right = r.right;
    if (view == 0 && !s.classic && (s.home_content_shown || s.initial_load))
        strip.frame_left = s.user_grid_left;
    else if (s.content_open && !s.classic)
        strip.frame_right = s.user_grid_left;
    // Comes after the view 0 and open-content cases and overrides their right edge.
    if (s.page_layout || (!s.classic && s.initial_load)) {
        strip.frame_top = s.user_grid_bottom;
        strip.frame_right = s.user_grid_left;
    } else if (s.classic && !s.table_view && (view == 1 || (view == 11 && tourney_runs(s)))) {
        if (reduced)
            strip.frame_top += 2;
        else if (s.small_table_font)
            strip.frame_top += 1;
    }
    return strip;
}

// The text gets 10 pixels of padding, limited by the space right of the frame. With a page 1024
// wide and frame_right 850, at most 164 are free, so a text of 200 is cut from 210 to 164.
LobbyRect lobby_people_box(const LobbyPageState &s, const LobbyStrip &strip, int text_width)
{
    LobbyRect r = lobby_page_area(s);
    int width = text_width + 10;
    int most = (r.right - strip.frame_right) - 10;
    if (width > most)
        width = most;
    // A narrow window can leave less than nothing, and a negative width would turn the box inside
    // out.
    if (width < 0)
        width = 0;
    LobbyRect box;
    box.left = s.user_grid_left + 5;
    box.top = s.user_grid_bottom + s.hscroll_height + 5;
    box.right = box.left + width;
    box.bottom = s.lower_pane_top - 5;
    return box;
}

LobbyTextPair lobby_people_counts(const LobbyPageState &s)
{
    LobbyTextPair p;
    p.a = s.users_online == 1 ? text("C2011") : count1("C2000", s.users_online);
    p.b = count1("C2001", s.shown_users);
    return p;
}

// Takes what is left to the right of the people box, after a gap of 5, so that box has to be
// worked out first.
LobbyRect lobby_people_counts_box(const LobbyPageState &s, const LobbyStrip &strip, const LobbyRect &people)
{
    LobbyRect r = lobby_page_area(s);
    return {people.right + 5, strip.frame_top + s.hscroll_height, r.right - 5, strip.bottom};
}

// Takes the first form that fits, from the one-line forms down to nothing. For a box of 100 with
// widths small 95, text 105, a 90 and b 98, small fails on its extra margin of 10 (105), text
// fails, and the wider line, 98, fits: two lines.
LobbyCountsForm lobby_people_counts_form(int box_width, int small_width, int text_width, int a_width,
                                         int b_width, int initial_load)
{
    if (small_width + 10 <= box_width)
        return LOBBY_COUNTS_SMALL;
    if (text_width <= box_width)
        return LOBBY_COUNTS_TEXT;
    // During the initial load the counts are not split; they appear on one line or not at all.
    if (initial_load)
        return LOBBY_COUNTS_NONE;
    if ((a_width > b_width ? a_width : b_width) <= box_width)
        return LOBBY_COUNTS_TWO_LINES;
    if (a_width <= box_width)
        return LOBBY_COUNTS_A_ONLY;
    return LOBBY_COUNTS_NONE;
}

// A result of {-1, 0, 0} carries no position: the banner is open, or the view has no place for a
// picture.
LobbyPicturePlace lobby_header_picture_place(const LobbyPageState &s, int width, int height)
{
    LobbyRect r = lobby_page_area(s);
    if (s.web_banner_open)
        return {-1, 0, 0};
    // Centred in the same band that lobby_page_band_height gives for this layout, 81 or 65 high: a
    // picture 41 high with the small font gets y = (81 - 41 - 16) / 2 = 12.
    if (s.page_layout || (!s.classic && (s.initial_load || s.view == 0)))
        return {25, s.client_width - 5 - width, (81 - height - 16 * s.small_lobby_font) / 2};
    if (s.view < 0 || s.view == 1 || s.view == 8 || s.view == 11)
        return {-1, 0, 0};
    int x = r.right - width - 10;
    if (s.view == 0)
        x = s.classic ? r.right - width - 180 : r.right - width - 5;
    // Taking off 14 centres the picture in the 67 high band of view 0 with the small font.
    int y = s.view == 0 && s.small_lobby_font ? (81 - height - 14) / 2 : (81 - height) / 2;
    return {0, x, y};
}

std::string lobby_nav_button_text(const LobbyPageState &s, int n)
{
    // Outside classic mode, plain button numbers have no text; numbers passed as n - 100 still do.
    // So -100 asks for button 0 and -89 for button 11, and classic mode accepts either form.
    if (!s.classic && n >= 0)
        return "";
    if (n < 0)
        n += 100;
    auto money_status = [&]() -> std::string {
        if (!s.money_status_text || !*s.money_status_text)
            return text("AP022");
        char out[LANG_SCRATCH_SIZE];
        snprintf(out, sizeof out, "%s: %s", text("AP020").c_str(), s.money_status_text);
        return out;
    };
    // These views answer every button themselves, including button 0. The rest leave the switch
    // and share the button 0 texts below.
    switch (s.view) {
    case 17:
        if (n == 0) return text("AC402");
        if (n == 1) return money_status();
        if (n == 2) return text("AC260");
        return "";
    case 11:
        if (n == 0) return text("AC402");
        // Once the run state is above 0 there are fewer buttons, and "AC296" moves from button 3
        // to button 2.
        if (s.tourney_run_state > 0) {
            if (n == 1) {
                if (s.tourney_run_state == 1 && !s.tourney_team_match)
                    return text(s.tourney_flag ? "AC266" : "AC265");
                return text("AC267");
            }
            return n == 2 ? text("AC296") : "";
        }
        switch (n) {
        case 1: return text("AC293");
        case 2: return text("AC295");
        case 3: return text("AC296");
        case 4: return "Rules for this tournament";
        case 5: return "Standings of this tournament";
        default: return "";
        }
    case 12:
        switch (n) {
        case 0: return text("AC402");
        case 1: return text("AC260");
        case 2: return text("AC257");
        case 3: return text(s.tourney_list_mode == 2 ? "AC262" : "AC263");
        case 5: return text("AG103");
        default: return "";
        }
    case 0:
        switch (n) {
        case 0: return text("AA008");
        case 1: return text("AA009");
        case 2: return text("AA010");
        case 3: case 4: return text("AA011");
        case 5: return "Designed for bridge chat";
        case 11: return "Display tournament list";
        case 12: return "Shop for bridge software";
        default: return "";
        }
    case 5:
        switch (n) {
        case 0: return text("AC005");
        case 1: return "Courtesy of ACBL";
        case 2: return "Learn our bidding systems";
        case 3: return "Test your card play";
        case 4: return "Practice with your partner";
        case 5: return "For masochists only!";
        default: return "";
        }
    default:
        break;
    }
    if (n == 0) {
        if (is_one_of(s.view, {2, 3, 4, 6, 7, 9}) || (s.view == 16 && s.classic))
            return text("AC121");
        if (s.view == 8)
            return text("AG119");
        if (s.view == 1 || s.view == 10)
            return text("AC402");
        return text("AC005");
    }
    switch (s.view) {
    case 14:
        // Button 0 was handled above, so any other number gets this text.
        return text("AC027");
    case 8:
        return n == 1 ? text("AG116") : n == 2 ? text("AG118") : "";
    case 1:
        switch (n) {
        case 1: return text("AC207");
        case 2: return s.money_room ? money_status() : text("AA011");
        case 3: return text(s.money_room ? "AC260" : "AC208");
        case 4: return "Click to list public clubs";
        case 5: return s.sort_by_free_seats ? "Sort by host name" : "Sort by empty seats";
        default: return "";
        }
    case 3:
        return n == 1 ? text(s.special_account ? "C2010" : "C2009") : "";
    case 6:
        return n == 1 ? text("AG102") : n == 2 ? text("AG103") : "";
    case 7:
        return n == 1 ? text("AC207") : n == 2 ? text("AG103") : "";
    case 10:
        return n == 2 ? text("AG103") : "";
    case 2: case 13: case 16:
        return n == 1 ? text("AC403") : "";
    default:
        return "";
    }
}

void lobby_format_cents(int cents, char *out, size_t size)
{
    // Nothing can be written without a buffer, not even a terminator.
    if (!out || size == 0)
        return;
    // The dollars and the cents of the magnitude: -105 is "-$1.05", never "$-1.-5".
    long long magnitude = cents < 0 ? -(long long)cents : cents;
    snprintf(out, size, "%s$%lld.%02lld", cents < 0 ? "-" : "", magnitude / 100, magnitude % 100);
}

// Returns the offset unchanged until it reaches half the width plus 5, then 0: a width of 400
// restarts at 205.
int lobby_ticker_wrap(int offset, int text_width)
{
    return offset >= text_width / 2 + 5 ? 0 : offset;
}

LobbyRect lobby_scroll_arrow_square(const LobbyArrowState &s, int down)
{
    // The bottom above the top marks "no arrow", which a caller can tell from a real square.
    LobbyRect none = {0, 0, 0, -1};
    if (s.view != -4 || (s.table_tab != 2 && s.table_tab != 3) || (s.big_deal == 1 && !s.maximized))
        return none;
    // The down arrow needs more rows below, and the up arrow needs the list to be scrolled
    // already.
    if (down ? !s.more_rows : s.list_top_row <= 0)
        return none;
    int w = s.vscroll_width + 2 * s.border_width;
    int right = s.client_right - 80;
    int top = s.big_deal == 1 ? s.board_height : s.board_bottom;
    // The down arrow sits near the lower end of a 115 high span: with w = 20 it starts 95 below
    // the up arrow, or 93 when not maximized.
    if (down)
        top += 115 - w - (s.maximized ? 0 : 2);
    return {right - w, top, right, top + w};
}

// Fills three x, y pairs: the tip, then the left and right ends of the base, 3 pixels inside the
// square. For 100, 200 to 120, 220 pointing up, these are (110, 203), (103, 217) and (117, 217);
// down swaps the two heights.
void lobby_scroll_arrow_triangle(const LobbyRect &q, int down, int points[6])
{
    int w = q.right - q.left;
    int apex_x = q.left + (w - 6) / 2 + 3;
    int base_y = down ? q.top + 3 : q.bottom - 3;
    points[0] = apex_x;
    points[1] = down ? q.bottom - 3 : q.top + 3;
    points[2] = q.left + 3;
    points[3] = base_y;
    points[4] = q.right - 3;
    points[5] = base_y;
}
