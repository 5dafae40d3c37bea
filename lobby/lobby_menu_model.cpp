// The contents and choices of the lobby's pop-up menus, the letter jump,
// find player's search and the view-options entries (lobby_menu_model.h).
#include "lobby/lobby_menu_model.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/srv_state.h"
#include "lobby/lobby_filters.h"
#include "settings/cfg_countries.h"
#include "settings/cfg_settings.h"

namespace {

// Every entry starts here. snprintf cuts the key to seven characters plus the terminator, and
// is_key keeps its default of 1, so a caller passing literal text has to clear it afterwards. Any
// non-zero checked value becomes 1.
LobbyMenuItem item(int id, const char *key, LobbyMenuLook look = LOBBY_LOOK_TEXT, int checked = 0,
                   LobbyMenuIcon icon = LOBBY_MICON_NONE)
{
    LobbyMenuItem m;
    m.id = id;
    snprintf(m.text, sizeof m.text, "%s", key);
    m.look = look;
    m.checked = checked ? 1 : 0;
    m.icon = icon;
    return m;
}

LobbyMenuItem separator()
{
    LobbyMenuItem m;
    m.kind = LOBBY_MI_SEPARATOR;
    return m;
}

// Opens a nested level in what is otherwise a flat list. Each call needs a later end_submenu()
// under the same condition, because only that marker tells where the submenu stops.
LobbyMenuItem submenu(const char *key)
{
    LobbyMenuItem m = item(0, key);
    m.kind = LOBBY_MI_SUBMENU;
    return m;
}

LobbyMenuItem end_submenu()
{
    LobbyMenuItem m;
    m.kind = LOBBY_MI_END;
    return m;
}

// One less than g_cfg_country_count, held between 0 and CFG_COUNTRY_MAX. A count of 0 would give
// -1 and becomes 0. The result bounds every loop over the country switches, here and in the
// selection dialogs.
int country_entries()
{
    const int n = g_cfg_country_count - 1;
    return n < 0 ? 0 : n < CFG_COUNTRY_MAX ? n : CFG_COUNTRY_MAX;
}

void set_all(int *switches, int n, int value)
{
    for (int i = 0; i < n; i++)
        switches[i] = value;
}

// Any non-zero setting counts as on and becomes 0; 0 becomes 1.
int flip(int *value)
{
    *value = !*value;
    return *value;
}

// Number 0 stands for no player, so it is refused together with negative and too large numbers.
// Callers rely on this before using p as an index.
bool valid_player(int p) { return p > 0 && p < SRV_PLAYER_COUNT; }

bool staff(int p) { return valid_player(p) && g_srv_player_status[p] == 2; }

// The letter menu's rule of who counts for a jump.
bool counts_for_jump(int p)
{
    // The range check has to stay first, since the terms after it use p as an array index.
    return valid_player(p) && !g_srv_player_friend[p] && !staff(p) && p != g_net_own_player &&
           lobby_user_passes_filter(p);
}

} // namespace

// Compares up to and including the terminator: "anna" and "Anna" match at the fifth position,
// where both are 0. If SRV_NAME_SIZE characters pass without a terminator the names count as
// different, even when those characters agree.
int lobby_same_name(const char *a, const char *b)
{
    // Names hold at most 10 characters; a longer answer is no name.
    for (int i = 0; i < SRV_NAME_SIZE; i++) {
        // The cast matters because toupper is undefined for negative values, which a plain char
        // above 127 can have.
        const int ca = toupper(static_cast<unsigned char>(a[i]));
        const int cb = toupper(static_cast<unsigned char>(b[i]));
        if (ca != cb)
            return 0;
        // Both characters are equal at this point, so a 0 here means both names ended together.
        if (ca == 0)
            return 1;
    }
    return 0;
}

std::vector<LobbyMenuItem> lobby_table_filter_items(const LobbyTableMenuFacts &f)
{
    const int empty = g_cfg_table_show_empty, full = g_cfg_table_show_full,
              friends = g_cfg_table_show_friends, stars = g_cfg_table_show_stars;
    // True only when LOBBY_MENU_TABLES_ALL would make no visible difference: the four show
    // switches on, and all selection and hide switches off. Setting g_cfg_table_hide_nokib alone
    // is enough to bring the entry back. The single country, level and scoring switches are not
    // looked at, only whether selecting by them is on.
    const bool all_shown = friends && stars && full && empty && !g_cfg_table_select_countries &&
                           !g_cfg_table_select_levels && !g_cfg_table_select_scoring &&
                           !g_cfg_table_hide_permplay && !g_cfg_table_hide_permkib &&
                           !g_cfg_table_hide_nokib;
    // Looks at just the four switches that LOBBY_MENU_TABLES_NONE clears; the selection and hide
    // settings play no part.
    const bool none_shown = !friends && !stars && !full && !empty;
    std::vector<LobbyMenuItem> v;
    if (!all_shown)
        v.push_back(item(LOBBY_MENU_TABLES_ALL, "C2052", LOBBY_LOOK_DEAL));
    if (!none_shown)
        v.push_back(item(LOBBY_MENU_TABLES_NONE, "C2053", LOBBY_LOOK_INVISIBLE));
    if (!v.empty())
        v.push_back(separator());
    v.push_back(item(LOBBY_MENU_TABLES_EMPTY, "C0203", LOBBY_LOOK_ME, empty));
    v.push_back(item(LOBBY_MENU_TABLES_FULL, "BB010", LOBBY_LOOK_DEAL, full));
    v.push_back(item(LOBBY_MENU_TABLES_FRIENDS, "C0204", LOBBY_LOOK_FRIEND, friends, LOBBY_MICON_FRIEND));
    v.push_back(item(LOBBY_MENU_TABLES_STARS, "C0205", LOBBY_LOOK_NEUTRAL, stars, LOBBY_MICON_STAR));
    v.push_back(separator());
    if (!f.at_table) {
        v.push_back(item(LOBBY_MENU_TABLE_VIEW, "C0209", LOBBY_LOOK_TEXT, g_cfg_table_view));
        v.push_back(item(LOBBY_MENU_SMALL_FONT, "C0210", LOBBY_LOOK_TEXT, g_cfg_small_table_font));
    }
    v.push_back(item(LOBBY_MENU_OPTIONS, "C0004"));
    return v;
}

// The header row takes one of the grid's rows. With 21 rows and 4 columns the grid holds 20 x 4 =
// 80 users, so 80 shown users give 0 and 81 give 1. A grid without rows or columns holds nobody,
// and then a single shown user is enough.
int lobby_people_need_letters(const LobbyPeopleMenuFacts &f)
{
    const int rows = f.grid_rows - 1 > 0 ? f.grid_rows - 1 : 0;
    const int columns = f.grid_columns > 0 ? f.grid_columns : 0;
    return f.shown_users > rows * columns;
}

std::vector<LobbyMenuItem> lobby_letter_items()
{
    std::vector<LobbyMenuItem> v;
    v.push_back(item(LOBBY_MENU_OWN_FIRST, "AK302"));
    LobbyMenuItem zero = item(LOBBY_MENU_LIST_START, "0");
    // "0" and the letters are shown as they stand, not looked up in the catalogue.
    zero.is_key = 0;
    v.push_back(zero);
    for (int c = 'A'; c <= 'Z'; c++) {
        const char letter[2] = {static_cast<char>(c), 0};
        // Ids follow the alphabet without gaps, which lets lobby_letter_jump turn them back into
        // letters: "C" gets 3 + 2 = 5.
        LobbyMenuItem m = item(LOBBY_MENU_LETTER_A + (c - 'A'), letter);
        m.is_key = 0;
        // The breaks give four columns of seven: the own-user entry, "0" and A to E, then F to L,
        // M to S and T to Z. Adding an entry at the start upsets this balance.
        m.column_break = c == 'F' || c == 'M' || c == 'T';
        v.push_back(m);
    }
    return v;
}

// In the lobby the filter entries sit in a submenu of their own; at a table they stand directly in
// the menu and the display entries are left out. The items depend on both the settings and the
// facts, so the list has to be built anew each time the menu opens.
std::vector<LobbyMenuItem> lobby_people_menu_items(const LobbyPeopleMenuFacts &f)
{
    const int hosts = g_cfg_lobby_show_hosts, friends = g_cfg_lobby_show_friends,
              enemies = g_cfg_lobby_show_enemies, neutrals = g_cfg_lobby_show_neutrals,
              stars = g_cfg_lobby_show_stars, seekers = g_cfg_lobby_show_seekers;
    const bool all_shown = hosts && friends && enemies && neutrals && stars && seekers &&
                           !g_cfg_lobby_select_countries && !g_cfg_lobby_select_levels;
    // Choosing none clears these six switches and nothing else, so the country and level
    // selections do not count here.
    const bool none_shown = !hosts && !friends && !enemies && !neutrals && !stars && !seekers;
    std::vector<LobbyMenuItem> v;
    if (!f.at_table)
        v.push_back(submenu("C0511"));
    if (!all_shown)
        v.push_back(item(LOBBY_MENU_PEOPLE_ALL, "C0512", LOBBY_LOOK_NEUTRAL));
    if (!none_shown)
        v.push_back(item(LOBBY_MENU_PEOPLE_NONE, "C0513", LOBBY_LOOK_ME));
    v.push_back(item(LOBBY_MENU_PEOPLE_HOSTS, "BB003", LOBBY_LOOK_HOST, hosts, LOBBY_MICON_HOST));
    v.push_back(item(LOBBY_MENU_PEOPLE_FRIENDS, "BB004", LOBBY_LOOK_FRIEND, friends, LOBBY_MICON_FRIEND));
    v.push_back(item(LOBBY_MENU_PEOPLE_ENEMIES, "BB006", LOBBY_LOOK_ENEMY, enemies, LOBBY_MICON_ENEMY));
    v.push_back(item(LOBBY_MENU_PEOPLE_NEUTRALS, "BB005", LOBBY_LOOK_NEUTRAL, neutrals));
    v.push_back(item(LOBBY_MENU_PEOPLE_STARS, "BB007", LOBBY_LOOK_NEUTRAL, stars, LOBBY_MICON_STAR));
    v.push_back(item(LOBBY_MENU_PEOPLE_SEEKERS, "C0510", LOBBY_LOOK_SEEKER, seekers));
    // Must test the same condition as the opening submenu above, or the nesting breaks.
    if (!f.at_table)
        v.push_back(end_submenu());
    if (lobby_people_need_letters(f)) {
        // At a table the filter entries are not enclosed in a submenu, so a line has to set the
        // letters apart from them.
        if (f.at_table)
            v.push_back(separator());
        v.push_back(submenu("C0003"));
        for (const LobbyMenuItem &m : lobby_letter_items())
            v.push_back(m);
        v.push_back(end_submenu());
    }
    if (f.at_table) {
        v.push_back(separator());
    } else {
        if (f.page_layout) {
            v.push_back(submenu("C0002"));
            // The count is carried in the id: 4 columns become 1004. Stopping at 99 keeps these
            // ids between 1001 and 1099.
            for (int n = 1; n <= f.max_columns && n <= 99; n++) {
                char count[8];
                snprintf(count, sizeof count, "%d", n);
                LobbyMenuItem m = item(LOBBY_MENU_COLUMNS + n, count, LOBBY_LOOK_TEXT,
                                       n == g_cfg_lobby_columns);
                m.is_key = 0;
                v.push_back(m);
            }
            v.push_back(end_submenu());
        }
        v.push_back(item(LOBBY_MENU_SMALL_FONT, "C0005", LOBBY_LOOK_TEXT, g_cfg_small_lobby_font));
        v.push_back(separator());
        LobbyMenuItem find = item(LOBBY_MENU_FIND_PLAYER, "AG101");
        find.ellipsis = 1;
        v.push_back(find);
        // The id is the same for both texts; news_open only changes which one is shown.
        if (f.browser_in_use)
            v.push_back(item(LOBBY_MENU_NEWS, f.news_open ? "AA003" : "AA002"));
        v.push_back(separator());
        v.push_back(item(LOBBY_MENU_CLASSIC, "C0000", LOBBY_LOOK_TEXT, g_cfg_classic_view));
    }
    v.push_back(item(LOBBY_MENU_OPTIONS, "C0004"));
    return v;
}

// Reads the current settings, so it has to be asked after lobby_table_filter_choose has applied a
// choice. Both switches on, or both off, give 0.
int lobby_wanted_free_seat_sort()
{
    return g_cfg_table_show_empty && !g_cfg_table_show_full ? 1 : 0;
}

// Ids are unique only within one menu: 3001 is LOBBY_MENU_TABLES_NONE here but
// LOBBY_MENU_PEOPLE_HOSTS in the people menu. A choice must therefore go to the function belonging
// to the menu it came from.
LobbyMenuAction lobby_table_filter_choose(int id)
{
    switch (id) {
    case LOBBY_MENU_TABLES_ALL:
        // The single switches are set too, not just the selection switches cleared, so a selection
        // dialog opened later finds every entry on.
        set_all(g_cfg_tables_show, country_entries(), 1);
        set_all(g_cfg_table_show_level, 7, 1);
        set_all(g_cfg_table_show_scoring, 8, 1);
        g_cfg_table_select_countries = g_cfg_table_select_levels = g_cfg_table_select_scoring = 0;
        g_cfg_table_hide_permplay = g_cfg_table_hide_permkib = g_cfg_table_hide_nokib = 0;
        g_cfg_table_show_friends = g_cfg_table_show_stars = 1;
        g_cfg_table_show_full = g_cfg_table_show_empty = 1;
        return LOBBY_ACT_RECOUNT_TABLES;
    case LOBBY_MENU_TABLES_NONE:
        // Selections and hide switches keep their values, so switching one kind of table back on
        // does not lose them.
        g_cfg_table_show_friends = g_cfg_table_show_stars = 0;
        g_cfg_table_show_full = g_cfg_table_show_empty = 0;
        return LOBBY_ACT_RECOUNT_TABLES;
    case LOBBY_MENU_TABLES_EMPTY: flip(&g_cfg_table_show_empty); return LOBBY_ACT_RECOUNT_TABLES;
    case LOBBY_MENU_TABLES_FULL: flip(&g_cfg_table_show_full); return LOBBY_ACT_RECOUNT_TABLES;
    case LOBBY_MENU_TABLES_FRIENDS: flip(&g_cfg_table_show_friends); return LOBBY_ACT_RECOUNT_TABLES;
    case LOBBY_MENU_TABLES_STARS: flip(&g_cfg_table_show_stars); return LOBBY_ACT_RECOUNT_TABLES;
    case LOBBY_MENU_TABLE_VIEW: flip(&g_cfg_table_view); return LOBBY_ACT_REBUILD_LIST;
    // The people menu uses this same id for the lobby font; here it means the table font.
    case LOBBY_MENU_SMALL_FONT: flip(&g_cfg_small_table_font); return LOBBY_ACT_REBUILD_LIST;
    case LOBBY_MENU_OPTIONS: return LOBBY_ACT_OPTIONS;
    default: return LOBBY_ACT_NONE;
    }
}

// Filter switches and the lobby font are changed right here. Options, news, classic view, find
// player and the letter choices change no setting and only tell the caller what to do.
LobbyMenuAction lobby_people_menu_choose(int id, const LobbyPeopleMenuFacts &f)
{
    switch (id) {
    case LOBBY_MENU_PEOPLE_SEEKERS: flip(&g_cfg_lobby_show_seekers); return LOBBY_ACT_RECOUNT_USERS;
    case LOBBY_MENU_PEOPLE_HOSTS: flip(&g_cfg_lobby_show_hosts); return LOBBY_ACT_RECOUNT_USERS;
    case LOBBY_MENU_PEOPLE_FRIENDS: flip(&g_cfg_lobby_show_friends); return LOBBY_ACT_RECOUNT_USERS;
    case LOBBY_MENU_PEOPLE_ENEMIES: flip(&g_cfg_lobby_show_enemies); return LOBBY_ACT_RECOUNT_USERS;
    case LOBBY_MENU_PEOPLE_NEUTRALS: flip(&g_cfg_lobby_show_neutrals); return LOBBY_ACT_RECOUNT_USERS;
    case LOBBY_MENU_PEOPLE_STARS: flip(&g_cfg_lobby_show_stars); return LOBBY_ACT_RECOUNT_USERS;
    case LOBBY_MENU_PEOPLE_ALL:
        g_cfg_lobby_show_seekers = g_cfg_lobby_show_hosts = g_cfg_lobby_show_friends = 1;
        g_cfg_lobby_show_enemies = g_cfg_lobby_show_neutrals = g_cfg_lobby_show_stars = 1;
        g_cfg_lobby_select_countries = g_cfg_lobby_select_levels = 0;
        set_all(g_cfg_lobby_show, country_entries(), 1);
        set_all(g_cfg_lobby_show_level, 7, 1);
        return LOBBY_ACT_RECOUNT_USERS;
    case LOBBY_MENU_PEOPLE_NONE:
        g_cfg_lobby_show_seekers = g_cfg_lobby_show_hosts = g_cfg_lobby_show_friends = 0;
        g_cfg_lobby_show_enemies = g_cfg_lobby_show_neutrals = g_cfg_lobby_show_stars = 0;
        return LOBBY_ACT_RECOUNT_USERS;
    case LOBBY_MENU_SMALL_FONT: flip(&g_cfg_small_lobby_font); return LOBBY_ACT_LOBBY_FONT;
    case LOBBY_MENU_NEWS: return LOBBY_ACT_NEWS;
    case LOBBY_MENU_OPTIONS: return LOBBY_ACT_OPTIONS;
    case LOBBY_MENU_CLASSIC: return LOBBY_ACT_CLASSIC;
    case LOBBY_MENU_FIND_PLAYER: return LOBBY_ACT_FIND_PLAYER;
    case LOBBY_MENU_OWN_FIRST: return LOBBY_ACT_OWN_FIRST;
    default: break;
    }
    // Covers ids 2 to 28. They are checked against the facts again, so a letter has no effect when
    // the grid holds all shown users. LOBBY_MENU_OWN_FIRST is handled above and works regardless.
    if (id >= LOBBY_MENU_LIST_START && id <= LOBBY_MENU_LETTER_Z)
        return lobby_people_need_letters(f) ? LOBBY_ACT_LETTER : LOBBY_ACT_NONE;
    // Repeats the conditions under which the column submenu is offered. With max_columns 8, id
    // 1006 stores 6, while 1000 (no columns) and 1009 are refused and leave the setting alone.
    if (id > LOBBY_MENU_COLUMNS && id <= LOBBY_MENU_COLUMNS + f.max_columns && f.page_layout &&
        !f.at_table) {
        g_cfg_lobby_columns = id - LOBBY_MENU_COLUMNS;
        return LOBBY_ACT_COLUMNS;
    }
    return LOBBY_ACT_NONE;
}

// The pointer only must not be null, as it is written in every case. The ids 1 and 2 also occur in
// the letter menu, so they have meaning only for this one.
std::vector<LobbyMenuItem> lobby_tourney_menu_items(int registration_open, int desk_open, int *only)
{
    std::vector<LobbyMenuItem> v;
    if (registration_open)
        v.push_back(item(1, "AC292"));
    if (desk_open)
        v.push_back(item(2, "AC294"));
    *only = v.size() == 1 ? v[0].id : 0;
    return v;
}

int lobby_letter_jump(int id)
{
    const int me = g_net_own_player;
    if (id == LOBBY_MENU_OWN_FIRST)
        return me;
    // An id from outside the letter menu falls back to the user himself instead of producing a
    // stray letter.
    if (id != LOBBY_MENU_LIST_START && (id < LOBBY_MENU_LETTER_A || id > LOBBY_MENU_LETTER_Z))
        return me;
    // 0 means that any counting user will do; otherwise id 19 gives 'A' + 16 = 'Q'.
    const int letter = id == LOBBY_MENU_LIST_START ? 0 : 'A' + (id - LOBBY_MENU_LETTER_A);
    int n = g_srv_sorted_player_count;
    // The count is clamped at both ends so that the walk stays within SRV_PLAYER_COUNT entries.
    if (n < 0)
        n = 0;
    if (n > SRV_PLAYER_COUNT)
        n = SRV_PLAYER_COUNT;
    for (int i = 0; i < n; i++) {
        const int p = g_srv_sorted_players[i];
        if (!counts_for_jump(p))
            continue;
        if (letter == 0)
            return p;
        const int first = toupper(static_cast<unsigned char>(g_srv_player_names[p][0]));
        // The first match in lobby order wins. If Q is wanted and no counting user has it, a name
        // such as "rita" is accepted as R. Names starting with a character above 'Z', such as an
        // underscore, are passed over.
        if (first >= letter && first <= 'Z')
            return p;
    }
    return me;
}

// Goes through the player numbers upwards from 1, so the lowest matching number is returned. A
// null or empty answer finds nobody.
int lobby_find_player_number(const char *answer)
{
    if (!answer || !answer[0])
        return 0;
    const bool i_am_staff = staff(g_net_own_player);
    int last = g_srv_max_player;
    if (last >= SRV_PLAYER_COUNT)
        last = SRV_PLAYER_COUNT - 1;
    for (int p = 1; p <= last; p++) {
        // An invisible user is skipped as if absent, so someone who is not staff gets the same 0
        // as for an unknown name.
        if (g_srv_player_invisible[p] && !i_am_staff)
            continue;
        const char *name = g_srv_player_names[p];
        // Slots with an empty name are skipped before comparing.
        if (name[0] && lobby_same_name(name, answer))
            return p;
    }
    return 0;
}

// ---- the view-options pop-up ----------------------------------------------

int lobby_view_options_row(int view, int table_tab)
{
    if (view == 0 || (view == -4 && table_tab == 1))
        return 0;
    if (view == 1 || (view == -4 && table_tab == 2))
        return 1;
    // Callers need to test for this value: lobby_view_option_key and option_switch treat every row
    // other than 1 as the people row.
    return -1;
}

int lobby_view_option_visible(const LobbyViewOptionsFacts &f, int entry)
{
    if (entry < 0 || entry >= LOBBY_VIEW_OPTION_COUNT)
        return 0;
    // Entry 0, the classic view, is not offered at a table.
    if (entry == 0 && f.at_table)
        return 0;
    // Entry 1, the wide client, needs a screen at least 1024 pixels wide.
    if (entry == 1 && f.screen_width < 1024)
        return 0;
    // Only the tables row loses entry 11, its table options. In the people row the same number is
    // the level selection, which stays.
    if (entry == 11 && f.row == 1 && f.classic_view)
        return 0;
    return 1;
}

const char *lobby_view_option_key(int row, int entry)
{
    // The position in these lists is the entry number that option_switch and
    // lobby_view_option_choose also go by, so reordering means changing all of them together.
    // Entry 4, for example, is "C0510" with the seekers switch for people and "BB010" with the
    // full tables switch for tables.
    static const char *const people[LOBBY_VIEW_OPTION_COUNT] = {
        "C0000", "BB001", "C0005", "BB002", "C0510", "BB003",
        "BB004", "BB005", "BB006", "BB007", "BB008", "BB009"};
    static const char *const tables[LOBBY_VIEW_OPTION_COUNT] = {
        "C0000", "BB001", "C0210", "BB002", "BB010", "BB011",
        "BB004", "BB007", "BB012", "BB008", "BB009", "C0004"};
    if (entry < 0 || entry >= LOBBY_VIEW_OPTION_COUNT)
        return "";
    return row == 1 ? tables[entry] : people[entry];
}

namespace {

// The switch an entry shows (and entries 4-7/4-9 toggle); null: none.
int *option_switch(int row, int entry)
{
    // Entries 0 to 3 are common to both rows, apart from entry 2, which picks the font of its own
    // row.
    switch (entry) {
    case 0: return &g_cfg_classic_view;
    case 1: return &g_cfg_wide_client;
    case 2: return row == 1 ? &g_cfg_small_table_font : &g_cfg_small_lobby_font;
    case 3: return &g_cfg_small_chat_font;
    default: break;
    }
    if (row == 1) {
        switch (entry) {
        case 4: return &g_cfg_table_show_full;
        case 5: return &g_cfg_table_show_empty;
        case 6: return &g_cfg_table_show_friends;
        case 7: return &g_cfg_table_show_stars;
        case 8: return &g_cfg_table_select_scoring;
        case 9: return &g_cfg_table_select_countries;
        case 10: return &g_cfg_table_select_levels;
        // Entry 11 of the tables row ends here: it opens options and has no switch, so it shows no
        // tick.
        default: return nullptr;
        }
    }
    switch (entry) {
    case 4: return &g_cfg_lobby_show_seekers;
    case 5: return &g_cfg_lobby_show_hosts;
    case 6: return &g_cfg_lobby_show_friends;
    case 7: return &g_cfg_lobby_show_neutrals;
    case 8: return &g_cfg_lobby_show_enemies;
    case 9: return &g_cfg_lobby_show_stars;
    case 10: return &g_cfg_lobby_select_countries;
    case 11: return &g_cfg_lobby_select_levels;
    default: return nullptr;
    }
}

} // namespace

int lobby_view_option_ticked(int row, int entry)
{
    const int *s = option_switch(row, entry);
    return s && *s ? 1 : 0;
}

// The pop-up grows upwards from anchor_y. At a table its left edge moves 150 pixels left;
// elsewhere it is widened to the left when narrower than 192, so left 700 and right 800 give left
// 608.
void lobby_view_options_layout(const LobbyViewOptionsFacts &f, int left, int anchor_y, int right,
                               LobbyOptionRect *popup, LobbyOptionRect entries[LOBBY_VIEW_OPTION_COUNT])
{
    if (f.at_table)
        left -= LOBBY_VIEW_OPTION_TABLE_SHIFT;
    else if (right - left < LOBBY_VIEW_OPTION_MIN_WIDTH)
        left = right - LOBBY_VIEW_OPTION_MIN_WIDTH;
    int visible = 0;
    for (int e = 0; e < LOBBY_VIEW_OPTION_COUNT; e++)
        visible += lobby_view_option_visible(f, e);
    // Twelve visible entries over anchor 600 need 12 x 26 = 312 pixels and start at 288; with one
    // hidden the top is 314.
    const int top = anchor_y - LOBBY_VIEW_OPTION_STEP * visible;
    *popup = {left, top, right, anchor_y + 1};
    int n = 0;
    for (int e = 0; e < LOBBY_VIEW_OPTION_COUNT; e++) {
        if (!lobby_view_option_visible(f, e)) {
            // The bottom lies above the top, so no point falls inside a hidden entry.
            entries[e] = {left + 3, -1, right - 3, -2};
            continue;
        }
        // n counts visible entries only, so hidden ones leave no gap. Entries start 3, 29, 55 and
        // so on below the top, each 22 high with 4 pixels between them.
        const int t = top + LOBBY_VIEW_OPTION_STEP * n + 3;
        entries[e] = {left + 3, t, right - 3, t + LOBBY_VIEW_OPTION_HEIGHT};
        n++;
    }
}

// *command is set to 0 first and carries either a command number or, for LOBBY_VO_DIALOG, the kind
// of dialog. Entries 0 to 3 do not change their switch here; that is left to the command.
LobbyViewOptionAction lobby_view_option_choose(int row, int entry, int classic_view, int *command)
{
    *command = 0;
    switch (entry) {
    case 0: *command = 1165; return LOBBY_VO_COMMAND;
    case 1: *command = 40153; return LOBBY_VO_WIDE;
    case 2: *command = 40154; return LOBBY_VO_COMMAND;
    case 3: *command = 40155; return LOBBY_VO_COMMAND;
    default: break;
    }
    if (row == 0) {
        if (entry >= 4 && entry <= 9) {
            // option_switch has a switch for each entry of this range, so the pointer is not null.
            // Widening the range needs a matching case there.
            flip(option_switch(0, entry));
            return LOBBY_VO_TOGGLED_PEOPLE;
        }
        // The selection switch is not flipped here; lobby_filter_store sets it from what is
        // selected in the dialog.
        if (entry == 10 || entry == 11) {
            *command = entry == 10 ? LOBBY_FILTER_COUNTRIES : LOBBY_FILTER_LEVELS;
            return LOBBY_VO_DIALOG;
        }
        return LOBBY_VO_NOTHING;
    }
    if (row == 1) {
        if (entry >= 4 && entry <= 7) {
            flip(option_switch(1, entry));
            return LOBBY_VO_TOGGLED_TABLES;
        }
        if (entry >= 8 && entry <= 10) {
            *command = entry == 8 ? LOBBY_FILTER_SCORING
                       : entry == 9 ? LOBBY_FILTER_COUNTRIES : LOBBY_FILTER_LEVELS;
            return LOBBY_VO_DIALOG;
        }
        // Follows lobby_view_option_visible, which hides this entry in the classic view.
        if (entry == 11 && !classic_view) {
            *command = 1142;
            return LOBBY_VO_TABLE_OPTIONS;
        }
    }
    return LOBBY_VO_NOTHING;
}

// ---- the selection dialogs --------------------------------------------------

int *lobby_filter_switches(int kind, int people, int *count)
{
    // The pointer leads into the settings themselves, so writing through it changes the filter at
    // once. *count is set for every kind, 0 for an unknown one.
    switch (kind) {
    case LOBBY_FILTER_COUNTRIES:
        *count = country_entries();
        return people ? g_cfg_lobby_show : g_cfg_tables_show;
    case LOBBY_FILTER_LEVELS:
        *count = 7;
        return people ? g_cfg_lobby_show_level : g_cfg_table_show_level;
    case LOBBY_FILTER_SCORING:
        *count = 8;
        return g_cfg_table_show_scoring; // the people have no scoring
    default:
        *count = 0;
        return nullptr;
    }
}

int *lobby_filter_select_switch(int kind, int people)
{
    switch (kind) {
    case LOBBY_FILTER_COUNTRIES:
        return people ? &g_cfg_lobby_select_countries : &g_cfg_table_select_countries;
    case LOBBY_FILTER_LEVELS:
        return people ? &g_cfg_lobby_select_levels : &g_cfg_table_select_levels;
    case LOBBY_FILTER_SCORING: return &g_cfg_table_select_scoring;
    default: return nullptr;
    }
}

void lobby_filter_store(int kind, int people, const std::vector<int> &selected)
{
    int count = 0;
    int *switches = lobby_filter_switches(kind, people, &count);
    int *select = lobby_filter_select_switch(kind, people);
    // An unknown kind leaves all settings as they were.
    if (!switches || !select)
        return;
    int left_out = 0;
    for (int i = 0; i < count; i++) {
        // A selection shorter than the list counts as off for the missing items, and any non-zero
        // value is stored as 1.
        const int on = i < static_cast<int>(selected.size()) && selected[i] ? 1 : 0;
        switches[i] = on;
        // One item that is off is enough: 1,1,0,1,1,1,1 for the seven levels gives 1, so selecting
        // is on. All on, or an empty list, gives 0.
        left_out |= !on;
    }
    *select = left_out;
}
