// The lobby's hit groups as one table, the rules shared by hover and press,
// and the two searches over a plain snapshot. Window-free.
#include "lobby/lobby_hit.h"

#include "lobby/lobby_views.h"

namespace {

// Slots are screen positions and seats are seat numbers; the snapshot maps one to the other. An
// invalid slot gives 0, which matches no real seat.
int seat_of_slot(const LobbyHitState &s, int slot)
{
    return slot >= 1 && slot <= 4 ? s.table_seats[slot].seat : 0;
}

const LobbyHitSeat *table_seat(const LobbyHitState &s, int slot)
{
    return slot >= 1 && slot <= 4 ? &s.table_seats[slot] : nullptr;
}

// The user's table is in a tournament and its empty seats stay closed.
bool tourney_seat_closed(const LobbyHitState &s)
{
    return s.tourney_role != 0 && s.tourney_flag_field == 0 && !s.tourney_director && !s.staff;
}

// The user sits and the seat is his partner's while partners may not talk.
bool partner_silenced(const LobbyHitState &s, const LobbyHitPlayer &p)
{
    // All of these must hold at once. A spectator, a table between deals or one that practises
    // partnership bidding is never silenced.
    return s.seated && p.partner && s.deal_running && !s.partners_may_talk &&
           !s.partnership_bidding;
}

int guard_options(const LobbyHitState &s, int item, int)
{
    // Item 0 of the popup does not react while the user is at a table.
    return s.options_popup_open && !(item == 0 && s.at_table);
}

int guard_answers(const LobbyHitState &s, int, int)
{
    return s.at_table && s.request_waits;
}

int guard_bubbles(const LobbyHitState &s, int item, int)
{
    return item >= 0 && item < LOBBY_BUBBLE_SLOTS && !s.bubble_hidden[item];
}

int guard_close_boxes(const LobbyHitState &s, int item, int press)
{
    // While an answer button is held down, no close box can be pressed; hovering is still judged
    // as usual.
    if (press && g_lobby_answer_pressed >= 0)
        return 0;
    // The first three bubbles can be closed anywhere, the later ones only at a table. A hidden
    // bubble has no close box to hit.
    return guard_bubbles(s, item, press) && (item <= 2 || s.at_table);
}

int guard_result_rows(const LobbyHitState &s, int, int press)
{
    return !press && s.view == LOBBY_VIEW_BOARD_RESULT && (s.table_kind == 7 || s.table_kind == 8);
}

int guard_seats(const LobbyHitState &s, int item, int press)
{
    return press ? lobby_hit_table_seat_pressable(s, item) : lobby_hit_table_seat_hoverable(s, item);
}

int guard_tabs(const LobbyHitState &s, int item, int press)
{
    return lobby_hit_tab_allowed(s, item, press);
}

int guard_pictures(const LobbyHitState &s, int item, int press)
{
    if (s.view < 0 || item < 0 || item > 1)
        return 0;
    // A picture with a link takes both hover and press. One with only a tip takes hover alone.
    return s.picture_link[item] || (!press && s.picture_tip[item]);
}

// Wider than the rule for the page buttons: in a chat room and in the page layout the grid's names
// respond although its two paging buttons do not.
bool user_grid_shown(const LobbyHitState &s)
{
    return s.view == LOBBY_VIEW_HOME || s.view == LOBBY_VIEW_CHAT_ROOM || s.page_layout ||
           (s.at_table && s.open_tab == LOBBY_TAB_PEOPLE && s.large_layout);
}

int guard_user_page(const LobbyHitState &s, int, int)
{
    return s.view == LOBBY_VIEW_HOME ||
           (s.at_table && s.open_tab == LOBBY_TAB_PEOPLE && s.large_layout);
}

int guard_users(const LobbyHitState &s, int item, int press)
{
    if (!user_grid_shown(s))
        return 0;
    return press ? lobby_hit_user_pressable(s, item) : lobby_hit_user_hoverable(s, item);
}

int guard_nav(const LobbyHitState &s, int item, int press)
{
    // Hover needs a view from 0 up. A press replaces that rule altogether: a shown lecture blocks
    // it there, while a shown problem or certain tabs of the large table layout allow it.
    bool shown = s.view >= 0;
    if (press) {
        shown = (s.view >= 0 && !s.lecture_showing) || s.problem_shown ||
                (s.at_table && s.large_layout &&
                 (s.open_tab == LOBBY_TAB_TOURNEYS ||
                  (s.open_tab == LOBBY_TAB_TABLES &&
                   (g_lobby_hover_user > 0 || s.broadcast_operator))));
    }
    return shown && !lobby_hit_nav_skipped(s, item);
}

// Tells whether a row stands for a table with a host and seats. Rows of other lists have no seats
// to tell apart, and lobby_hit_row_choice accepts them whole.
bool table_rows(const LobbyHitState &s)
{
    return s.view == LOBBY_VIEW_ROOM_TABLES || s.view == LOBBY_VIEW_BIDDING_TABLES ||
           s.view == LOBBY_VIEW_TOURNEY_PAGE || (s.at_table && s.open_tab == LOBBY_TAB_TABLES);
}

int guard_rows(const LobbyHitState &s, int item, int press)
{
    // At a table only the tables and tournaments tabs have rows to hit, unless the page layout is
    // active.
    if (!(s.view >= 0 || s.page_layout ||
          (s.at_table && (s.open_tab == LOBBY_TAB_TABLES || s.open_tab == LOBBY_TAB_TOURNEYS))))
        return 0;
    const LobbyHitRow *r = s.rows && item >= 0 && item < LOBBY_ROW_SLOTS ? &s.rows[item] : nullptr;
    // In the tournaments tab a row can be hovered but not pressed once its tournament has started
    // or when it is not open. A row without a record is not held back here.
    if (press && s.at_table && s.open_tab == LOBBY_TAB_TOURNEYS && r &&
        (r->tourney_started || !r->tourney_open))
        return 0;
    // A broadcast operator cannot press rows while hosting a table, nor press the row of the own
    // table.
    if (press && s.at_table && s.open_tab == LOBBY_TAB_TABLES && s.broadcast_operator &&
        (s.hosts_table || (r && r->own_table)))
        return 0;
    return 1;
}

// The entries are indexed by group number, so their order must match the ids. It also sets which
// group's change lobby_hit_hover reports when several change at once. Every entry needs a hover
// variable, because hover reads it unchecked, while pressed may be null.
const LobbyHitGroupInfo s_groups[LOBBY_HIT_GROUPS] = {
    {LOBBY_HIT_OPTIONS, g_lobby_options_rects, {}, LOBBY_OPTION_ITEMS, nullptr, 0, 0,
     guard_options, &g_lobby_options_hover, &g_lobby_options_pressed, LOBBY_DELAY_NONE, 0,
     LOBBY_REPAINT_ITEMS},
    {LOBBY_HIT_ANSWERS, g_lobby_answer_rects, {}, 2, nullptr, 0, 0, guard_answers,
     &g_lobby_answer_hover, &g_lobby_answer_pressed, LOBBY_DELAY_NONE, 1, LOBBY_REPAINT_ITEMS},
    {LOBBY_HIT_BUBBLES, g_lobby_bubble_rects, {}, LOBBY_BUBBLE_SLOTS, nullptr, 0, 0,
     guard_bubbles, &g_lobby_bubble_hover, &g_lobby_bubble_pressed, LOBBY_DELAY_NONE, 1,
     LOBBY_REPAINT_ITEMS},
    {LOBBY_HIT_CLOSE_BOXES, g_lobby_bubble_close_rects, {}, LOBBY_BUBBLE_SLOTS, nullptr, 0, 0,
     guard_close_boxes, &g_lobby_bubble_close_hover, &g_lobby_bubble_close_pressed,
     LOBBY_DELAY_NONE, 0, LOBBY_REPAINT_LOBBY},
    // The results painter records no rectangles yet: nothing to hover.
    {LOBBY_HIT_RESULT_ROWS, nullptr, {}, 0, nullptr, 0, 0, guard_result_rows,
     &g_lobby_result_row_hover, nullptr, LOBBY_DELAY_NONE, 0, LOBBY_REPAINT_LOBBY},
    {LOBBY_HIT_SEATS, nullptr, {}, 5, nullptr, 0, 1, guard_seats, &g_lobby_seat_hover,
     &g_lobby_seat_pressed, LOBBY_DELAY_SEAT, 0, LOBBY_REPAINT_LOBBY},
    {LOBBY_HIT_TABS, g_lobby_tab_items, {}, LOBBY_TAB_ITEMS, nullptr, 0, 0, guard_tabs,
     &g_lobby_tab_hover, &g_lobby_tab_pressed, LOBBY_DELAY_BUTTON, 1, LOBBY_REPAINT_LOBBY},
    {LOBBY_HIT_PICTURES, nullptr, {&g_lobby_header_picture_rect, &g_lobby_page_picture_rect}, 2,
     nullptr, 0, 0, guard_pictures, &g_lobby_picture_hover, &g_lobby_picture_pressed,
     LOBBY_DELAY_NONE, 0, LOBBY_REPAINT_LOBBY},
    {LOBBY_HIT_USER_PAGE, nullptr, {&g_lobby_user_prev_rect, &g_lobby_user_next_rect}, 2, nullptr,
     0, 0, guard_user_page, &g_lobby_user_page_hover, &g_lobby_user_page_pressed,
     LOBBY_DELAY_NONE, 1, LOBBY_REPAINT_LOBBY},
    {LOBBY_HIT_USERS, g_lobby_user_rects, {}, LOBBY_USER_SLOTS, &g_lobby_cell_index, 1, 0,
     guard_users, &g_lobby_user_hover, &g_lobby_user_pressed, LOBBY_DELAY_LOBBY, 0,
     LOBBY_REPAINT_LOBBY},
    {LOBBY_HIT_NAV, g_lobby_nav_rects, {}, LOBBY_NAV_SLOTS, nullptr, 0, 0, guard_nav,
     &g_lobby_nav_hover, &g_lobby_nav_pressed, LOBBY_DELAY_BUTTON, 1, LOBBY_REPAINT_ITEMS},
    {LOBBY_HIT_ROWS, g_lobby_row_rects, {}, LOBBY_ROW_SLOTS, &g_lobby_row_count, 0, 0,
     guard_rows, &g_lobby_row_hover, &g_lobby_row_pressed, LOBBY_DELAY_ROW, 0,
     LOBBY_REPAINT_LOBBY},
    {LOBBY_HIT_KIBITZERS, nullptr, {}, 0, nullptr, 0, 0, nullptr, &g_lobby_kib_cell_hover,
     &g_lobby_kib_cell_pressed, LOBBY_DELAY_KIBITZER, 0, LOBBY_REPAINT_LOBBY},
};

// Groups with a live count use it plus count_plus, the others their capacity. The users group
// stores its last index, so index 9 gives 10 items and -1 gives none. The result is held between 0
// and the capacity.
int item_count(const LobbyHitGroupInfo &g)
{
    int n = g.count ? *g.count + g.count_plus : g.capacity;
    if (n > g.capacity)
        n = g.capacity;
    return n < 0 ? 0 : n;
}

// A group keeps its rectangles in one of three places: an array, a pair of single rectangles, or
// the snapshot in the case of the seats. Null means the item cannot be hit, which callers must
// check for.
const LobbyRect *item_rect(const LobbyHitState &s, const LobbyHitGroupInfo &g, int item)
{
    if (item < 0 || item >= g.capacity)
        return nullptr;
    if (g.rects)
        return &g.rects[item];
    if (g.pair[0])
        return item < 2 ? g.pair[item] : nullptr;
    if (g.id == LOBBY_HIT_SEATS && s.seat_rects && item >= 1 && item <= 4)
        return &s.seat_rects[item];
    return nullptr;
}

// In money rooms and flagged tournaments the grid of kibitzers works only for someone who is not
// seated and has access. At other tables it works for everybody.
bool kib_grid_usable(const LobbyHitState &s)
{
    if (!s.at_table)
        return false;
    if (s.money_room || s.tourney_flagged)
        return !s.seated && s.money_access;
    return true;
}

} // namespace

const LobbyHitGroupInfo *lobby_hit_groups() { return s_groups; }

// Looks for a held item in all groups but the skipped one; a number that is no group, such as -1,
// skips none. The arrows of the kibitzer grid have their own press variable and are checked
// separately.
int lobby_hit_any_pressed(int skip)
{
    for (int i = 0; i < LOBBY_HIT_GROUPS; i++)
        if (i != skip && s_groups[i].pressed && *s_groups[i].pressed >= 0)
            return 1;
    return g_lobby_kib_arrow_pressed >= 0 && skip != LOBBY_HIT_KIBITZERS;
}

// Returns 1 for a button that must not react. Hover and press both go through it by way of
// guard_nav. Several rules depend on the layout, because the page layout puts the same button one
// slot later than the classic one.
int lobby_hit_nav_skipped(const LobbyHitState &s, int slot)
{
    if (slot < 0 || slot >= LOBBY_NAV_SLOTS)
        return 1;
    // View 3's green slot, past the strip's buttons, is pressed only while
    // it offers the big-team display.
    if (s.view == LOBBY_VIEW_BROADCASTS && !s.web_page_shown && slot == (s.page_layout ? 3 : 2))
        return s.btt_offered ? 0 : 1;
    const int count = s.web_page_shown ? 2 : s.nav_count;
    // Slot 10 lies apart from the strip and is let through whatever the count. With 5 buttons,
    // slots 5 to 9 are skipped, 10 passes and 11 is skipped; with 13 buttons, slots 0 to 12 all
    // pass.
    const int searched = count > 11 ? count : 11;
    if (slot >= searched || (slot >= count && slot <= 9))
        return 1;
    const int classic = !s.page_layout;
    if (s.view == LOBBY_VIEW_HOME && classic && slot >= 4 && slot <= 9)
        return 1;
    switch (s.view) {
    case LOBBY_VIEW_TOURNEY_PAGE:
        if (s.tourney_started && slot == (classic ? 3 : 4))
            return 1;
        // This button is closed when registration has ended before the start, in run states 1 to 3
        // when the flag digit is set, and in run state 1 for a user who is already registered.
        if (slot == (classic ? 1 : 2) &&
            ((s.registration_closed && !s.tourney_started) ||
             (s.tourney_run_state >= 1 && s.tourney_run_state <= 3 && s.tourney_flag_digit) ||
             (s.tourney_run_state == 1 && s.tourney_registered)))
            return 1;
        if (slot == (classic ? 2 : 3) && s.desk_closed && !s.tourney_started)
            return 1;
        break;
    case LOBBY_VIEW_DOUBLE_DUMMY:
        // The column the list is already sorted by does not react: sort column 0 closes slot 1.
        if (classic && slot == s.sort_column + 1)
            return 1;
        break;
    case LOBBY_VIEW_TOURNEY_LIST:
        if (s.tourney_mode && !s.host_rights && slot == (classic ? 2 : 3))
            return 1;
        break;
    case LOBBY_VIEW_PLAY_HUB:
        if (!s.find_game_on && slot == (classic ? 1 : 2))
            return 1;
        break;
    default: break;
    }
    return 0;
}

int lobby_hit_tab_allowed(const LobbyHitState &s, int item, int press)
{
    if (!s.at_table || item < 0 || item >= LOBBY_TAB_ITEMS)
        return 0;
    // Items 0 and 1 are usable whenever the user is at a table. Items 2 to 5 stand for tabs 0 to
    // 3, and item 6 needs a tournament registration.
    if (item <= 1)
        return 1;
    if (item == 6)
        return s.tourney_registered;
    if (item <= 4 && !s.large_layout)
        return 0;
    // Item 5 is the one tab that a tournament also opens in the small layout.
    if (item == 5 && !s.large_layout && !s.tourney_current)
        return 0;
    const int tab = item - 2;
    if (tab == s.open_tab && tab != LOBBY_TAB_PEOPLE) {
        // The open tab takes no hover or press; the tables tab stays
        // usable outside tournaments and broadcasts (and, for a press,
        // outside money rooms).
        const bool plain = !s.tourney_current && !s.broadcast_operator && !(press && s.money_room);
        if (!(tab == LOBBY_TAB_TABLES && plain))
            return 0;
    }
    // Affects hover alone: the tab can still be pressed in this state.
    if (!press && tab == LOBBY_TAB_TOURNEYS && s.tourney_current && s.pictures_of_cards != 1 &&
        s.big_deal != 1 && s.top_request_waits)
        return 0;
    return 1;
}

// Decides whether a seat lights up under the mouse. It is not simply a looser form of the press
// rule: an empty seat closed by the tournament is refused here, and a broadcast operator who does
// not host may still hover over seats with a broadcast name.
int lobby_hit_table_seat_hoverable(const LobbyHitState &s, int slot)
{
    const LobbyHitSeat *seat = table_seat(s, slot);
    if (!seat || !s.at_table)
        return 0;
    const int number = seat_of_slot(s, slot);
    if (seat->player && seat->facts.robot)
        return 0;
    // While a partnership practises bidding, seats 2 and 4 take neither hover nor press. The test
    // uses the seat number and not the slot, since the two can differ.
    if (s.partnership_bidding && (number == 2 || number == 4))
        return 0;
    if (s.money_room && !seat->player)
        return 0;
    if (!seat->player && tourney_seat_closed(s))
        return 0;
    if (s.broadcast_operator && !s.hosts_table && !seat->facts.broadcast_name)
        return 0;
    return 1;
}

// The tests run from general to personal, and the first refusal decides. The slot must map to a
// record and the user must be at the table before any fact is read.
int lobby_hit_table_seat_pressable(const LobbyHitState &s, int slot)
{
    const LobbyHitSeat *seat = table_seat(s, slot);
    if (!seat || !s.at_table || (s.broadcast_operator && !s.hosts_table))
        return 0;
    const int number = seat_of_slot(s, slot);
    const LobbyHitPlayer &p = seat->facts;
    if (seat->player && p.robot)
        return 0;
    if (s.partnership_bidding && (number == 2 || number == 4))
        return 0;
    if (s.money_room && (!seat->player || (s.seated && number == s.own_seat)))
        return 0;
    if (seat->player && !p.visible)
        return 0;
    // In a tournament a press needs somebody else in the seat with whom chatting is allowed. Empty
    // seats and the user's own seat are refused.
    if (s.tourney_role != 0 &&
        !(seat->player && !(s.seated && number == s.own_seat) && p.may_chat))
        return 0;
    // A spectator may press an empty seat, but an occupied one needs the teaching host's rights,
    // open kibitzer chat or permission to chat with that player.
    if (!s.seated)
        return s.hosts_teaching_table || !seat->player || s.kibitz_chat || p.may_chat;
    // The partner's seat is closed while a deal runs and partners may not
    // talk, unless it is empty or the table practises bidding.
    if (seat->player && partner_silenced(s, p))
        return 0;
    return 1;
}

int lobby_hit_user_hoverable(const LobbyHitState &s, int entry)
{
    if (entry < 0 || entry >= LOBBY_USER_SLOTS)
        return 0;
    // Without facts an entry counts as no robot and can be hovered. Pressing is stricter and
    // refuses an entry without facts.
    return !(s.user_facts && s.user_facts[entry].robot);
}

int lobby_hit_user_pressable(const LobbyHitState &s, int entry)
{
    if (entry < 0 || entry >= LOBBY_USER_SLOTS || !s.user_facts)
        return 0;
    const LobbyHitPlayer &p = s.user_facts[entry];
    if (p.robot || !p.visible || (p.at_tourney_table && !p.may_chat))
        return 0;
    if (s.at_table) {
        // A spectator may not press a player of the table being watched unless one of these four
        // permissions applies. Players from elsewhere are not held back here.
        if (!s.seated && p.at_own_table &&
            !(s.hosts_teaching_table || s.kibitz_chat || s.broadcast_operator || p.may_chat))
            return 0;
        if (partner_silenced(s, p))
            return 0;
    }
    return 1;
}

// Turns a point into row x 100 + column, with the scrolled-off columns added. Row 2, shown column
// 1, scrolled by 3 gives 204. The hover code gets the column back with the remainder by 100, so
// columns must stay below 100.
int lobby_hit_kib_cell(const LobbyHitState &s, int x, int y)
{
    const LobbyRect &g = g_lobby_kib_grid_rect;
    if (!lobby_rect_contains(g, x, y))
        return -1;
    const int row = (y - g.top) / LOBBY_KIB_ROW_HEIGHT;
    const int shown = (x - g.left) / LOBBY_KIB_COLUMN_WIDTH;
    if (shown >= LOBBY_KIB_COLUMNS)
        return -1;
    const int column = shown + s.kib_first_column;
    // The first cell of the unscrolled grid is not selectable, so a valid cell number is 1 or
    // more.
    if (row == 0 && column == 0)
        return -1;
    return row * 100 + column;
}

// Settles what a hit on a row means: a seat, the host or nothing. keep 0 rejects the hit even
// though the point lies in the row. A row without a table record is accepted without seat or
// player.
LobbyRowChoice lobby_hit_row_choice(const LobbyHitState &s, int row, int x, int y, int press,
                                    int only_seat)
{
    LobbyRowChoice c{1, 0, 0};
    const LobbyHitRow *r = s.rows && row >= 0 && row < LOBBY_ROW_SLOTS ? &s.rows[row] : nullptr;
    if (!r || !r->present || !table_rows(s))
        return c;
    // Until a seat is found the host stands for the row, so a hit beside the seats leads to him.
    c.player = r->host;
    int positions = s.view == LOBBY_VIEW_BIDDING_TABLES ? 2 : 4;
    if (s.money_room && s.money_access)
        positions = 5;
    int hit = 0;
    // Position 0 is tried first and also ends the search, but leaves hit at 0, so the point counts
    // as the row itself and not a seat. With only_seat above 0 the other positions are passed
    // over, which ties a held press to its seat.
    for (int p = 0; p <= positions && s.hit_seat; p++) {
        if (only_seat > 0 && p != only_seat)
            continue;
        if (s.hit_seat(row, p, x, y)) {
            hit = p;
            break;
        }
    }
    // In money rooms every position stands for the table's first human.
    const int facts_seat = hit > 4 ? 1 : hit;
    // Position 5 reads the record of seat 1, while c.seat can still carry the 5 back to the
    // caller.
    const LobbyHitSeat *seat = hit > 0 ? &r->seats[facts_seat] : nullptr;
    const LobbyHitPlayer &facts = seat ? seat->facts : r->host_facts;
    if (seat) {
        c.player = seat->player;
        // Away from a table, an empty seat reserved for somebody else is not offered as a seat.
        if (s.at_table || !seat->reserved || seat->player || seat->reserved_for_me)
            c.seat = hit;
        if (!seat->player && r->my_reserved_elsewhere && !s.money_room)
            return LobbyRowChoice{0, 0, 0};
        if (seat->player && facts.robot)
            return LobbyRowChoice{0, 0, 0};
        if (!seat->player && seat->reserved && !seat->reserved_for_me && !s.at_table)
            return LobbyRowChoice{0, 0, 0};
    }
    // A hit beside the seats means watching the table. Where kibitzers are not allowed, the hit is
    // dropped unless the user is invisible staff or holds one of the tournament rights listed
    // here.
    if (!hit && !r->kibitzers_allowed && s.view != LOBBY_VIEW_TABLE && !s.staff_invisible &&
        !(s.tourney_current && (s.tourney_flag_field == 1 || s.staff || s.tourney_director)))
        return LobbyRowChoice{0, 0, 0};
    if (s.tourney_current && seat) {
        if (seat->player && !facts.may_chat)
            return LobbyRowChoice{0, 0, 0};
        // In a tournament an empty seat cannot be taken from the list. The row stays hit, but
        // without a seat.
        if (!seat->player)
            c.seat = 0;
    }
    if (s.tourney_flagged && !hit && !s.money_access)
        return LobbyRowChoice{0, 0, 0};
    if (s.at_table && s.open_tab == LOBBY_TAB_TABLES && !s.broadcast_operator && c.player) {
        if (partner_silenced(s, facts) && !s.partnership_bidding)
            return LobbyRowChoice{0, 0, 0};
        if (!s.seated && !s.kibitz_chat && facts.at_own_table && !facts.may_chat)
            return LobbyRowChoice{0, 0, 0};
    }
    // The remaining tests apply to hover alone, so a press may be accepted on a row that does not
    // light up.
    if (!press) {
        if (c.player && facts.robot)
            return LobbyRowChoice{0, 0, 0};
        if (s.at_table && !c.player &&
            !(s.open_tab == LOBBY_TAB_TOURNEYS ||
              (s.broadcast_operator && s.open_tab == LOBBY_TAB_TABLES) || s.tourney_director ||
              s.staff))
            return LobbyRowChoice{0, 0, 0};
    }
    return c;
}

// Finds the item of one group under the mouse, or -1. The first item that contains the point and
// passes its guard wins, so lower numbers take precedence where rectangles overlap. Guards are
// asked with press 0, which makes this the hover search; lobby_hit_press has its own.
int lobby_hit_find(const LobbyHitState &s, LobbyHitGroup group, int x, int y)
{
    if (group < 0 || group >= LOBBY_HIT_GROUPS)
        return -1;
    const LobbyHitGroupInfo &g = s_groups[group];
    const int pressed = g.pressed ? *g.pressed : -1;
    if (group == LOBBY_HIT_KIBITZERS) {
        if (!kib_grid_usable(s) || s.request_waits || s.bidding_box_hovered ||
            g_lobby_bubble_hover >= 0 || g_lobby_bubble_pressed >= 0)
            return -1;
        const int cell = lobby_hit_kib_cell(s, x, y);
        // While a cell is held, only that cell counts as hit; dragging onto another one gives -1.
        return pressed >= 0 && cell != pressed ? -1 : cell;
    }
    const int n = item_count(g);
    for (int i = g.first; i < n; i++) {
        // The same rule for the other groups: a held item is the only candidate, so it loses its
        // hover when the mouse leaves it and regains it on return.
        if (pressed >= 0 && i != pressed)
            continue;
        const LobbyRect *r = item_rect(s, g, i);
        if (r && lobby_rect_contains(*r, x, y) && g.guard && g.guard(s, i, 0))
            return i;
    }
    return -1;
}

// The sign of the tip tells waiting from shown: item 7 with a 400 ms delay gives tip 7 and returns
// 400, while without a delay it gives tip -7 and returns 0. A null tip_item is allowed.
int lobby_hit_popup_delay(int delay_ms, int item, int current_tip, int *tip_item)
{
    int dummy;
    if (!tip_item)
        tip_item = &dummy;
    if (delay_ms > 0) {
        *tip_item = item;
        return delay_ms;
    }
    // Item 0 is left out because -0 equals 0, and an empty current_tip would pass for a tip
    // already shown.
    if (item != 0 && current_tip == -item) {
        *tip_item = current_tip;
        return -1; // already shown: resting on it starts nothing
    }
    *tip_item = -item;
    return 0;
}

namespace {

bool hover_suspended(const LobbyHitState &s)
{
    // Pending views 0 and -1 do not suspend hovering; any other value does, as does a mouse
    // already busy with one of the other items.
    return s.pending_view < -1 || s.pending_view > 0 || s.bidding_box_hovered ||
           s.news_button_pressed || s.table_item_active;
}

} // namespace

// Walks the groups in table order and updates their hover variables, but reports just the first
// change. When hovering is suspended it returns before touching anything, so the old hover values
// remain.
LobbyHoverResult lobby_hit_hover(const LobbyHitState &s, int x, int y)
{
    LobbyHoverResult out{-1, -1, -1, 0, 0, LOBBY_DELAY_NONE, 0};
    if (hover_suspended(s))
        return out;
    bool any_hovered = false;
    for (int gi = 0; gi < LOBBY_HIT_GROUPS; gi++) {
        const LobbyHitGroupInfo &g = s_groups[gi];
        // While another group holds a press, this one's search rests.
        if (lobby_hit_any_pressed(gi) && !(g.pressed && *g.pressed >= 0))
            continue;
        const int old = *g.hover;
        int now = lobby_hit_find(s, g.id, x, y);
        int seat = -1, player = 0;
        if (g.id == LOBBY_HIT_ROWS && now >= 0) {
            // While a row is held, the search is limited to the seat the press began on. If it
            // began beside the seats, the stored 0 sets no limit.
            const int only = g_lobby_row_pressed >= 0 ? g_lobby_row_seat_pressed : -1;
            LobbyRowChoice c = lobby_hit_row_choice(s, now, x, y, 0, only);
            if (!c.keep)
                now = -1;
            else {
                seat = c.seat;
                player = c.player;
            }
        }
        bool area_changed = false;
        if (g.id == LOBBY_HIT_KIBITZERS) {
            const bool in_area = lobby_rect_contains(g_lobby_kib_grid_rect, x, y) ||
                                 lobby_rect_contains(g_lobby_kib_strip_rect, x, y);
            // Entering the count or the box opens it at its first column;
            // leaving both closes it: either way the table is painted anew.
            if (in_area && g_lobby_kib_in_grid != 1)
                g_lobby_kib_first_column = 0;
            // Compares the old state with the new one before the next line overwrites it.
            area_changed = (g_lobby_kib_in_grid == 1) != in_area;
            g_lobby_kib_in_grid = in_area ? 1 : 0;
            g_lobby_kib_column_hover = now >= 0 ? now % 100 : -1;
            const int old_arrow = g_lobby_kib_arrow_hover;
            g_lobby_kib_arrow_hover = lobby_rect_contains(g_lobby_kib_arrow_rects[0], x, y)   ? 0
                                      : lobby_rect_contains(g_lobby_kib_arrow_rects[1], x, y) ? 1
                                                                                              : -1;
            area_changed = area_changed || old_arrow != g_lobby_kib_arrow_hover;
        }
        *g.hover = now;
        if (now >= 0)
            any_hovered = true;
        bool changed = now != old || area_changed;
        if (g.id == LOBBY_HIT_ROWS) {
            // Moving from one seat to another within the same row counts as a change, although the
            // row number stays the same.
            if (now >= 0 && (seat != g_lobby_hover_seat || player != g_lobby_hover_seat_player))
                changed = true;
            const int old_seat = g_lobby_hover_seat;
            g_lobby_hover_seat = now >= 0 ? seat : -1;
            g_lobby_hover_seat_player = now >= 0 ? player : 0;
            if (old_seat != g_lobby_hover_seat)
                changed = true;
            if (now >= 0 && (s.view == LOBBY_VIEW_ROOM_TABLES ||
                             (s.at_table && s.open_tab == LOBBY_TAB_TABLES)))
                g_lobby_hover_table_host = s.rows && s.rows[now].present ? s.rows[now].host : -1;
            else if (now < 0)
                g_lobby_hover_table_host = -1;
        }
        // The hovered user is derived from the hovered entry and falls back to 0 when the mouse
        // leaves the grid.
        if (g.id == LOBBY_HIT_USERS)
            g_lobby_hover_user = now >= 0 && s.user_facts ? g_lobby_user_entries[now] : 0;
        if (changed && out.changed_group < 0) {
            out.changed_group = gi;
            out.old_item = old;
            out.new_item = now;
            out.entered = now >= 0;
            out.sound = now >= 0 && g.sound_on_enter;
            out.delay = g.delay;
            out.repaint_lobby = g.repaint == LOBBY_REPAINT_LOBBY;
            // Buttons normally repaint by themselves. In the page layout, or when slot 10 gains or
            // loses the hover, the whole lobby is painted again.
            if (g.id == LOBBY_HIT_NAV &&
                ((s.page_layout) ||
                 (s.view >= 0 && (old == 10 || now == 10))))
                out.repaint_lobby = 1;
            // For rows the new item is not a row index: a player gives his number, otherwise it is
            // the row plus 1. Row 4 with player 37 reports 37, without a player 5. old_item
            // remains a row index.
            if (g.id == LOBBY_HIT_ROWS)
                out.new_item = now >= 0 ? (player ? player : now + 1) : -1;
        }
    }
    if (!any_hovered && out.changed_group < 0)
        out.delay = LOBBY_DELAY_NONE;
    return out;
}

// Tries the groups in a fixed order, and the first that accepts the point gets the press, so the
// order decides between overlapping items. The group's press variable is set here, and from then
// on it limits what the hover search can find.
LobbyPressResult lobby_hit_press(const LobbyHitState &s, int x, int y)
{
    LobbyPressResult out{-1, -1, 0, 0, 0, 0, 0};
    if (s.pending_view < -1 || s.pending_view > 0 || s.bidding_box_hovered)
        return out;
    // During typing the press only cancels the chat line and does not reach the item under the
    // mouse.
    if (s.chat_line_typing) {
        out.cancel_chat_line = 1;
        return out;
    }
    // Records the press in the group's own variable as well as in the result, so that both always
    // name the same item.
    auto take = [&](LobbyHitGroup group, int item, int sound) {
        const LobbyHitGroupInfo &g = s_groups[group];
        if (g.pressed)
            *g.pressed = item;
        out.group = group;
        out.item = item;
        out.sound = sound;
        return out;
    };
    // Unlike lobby_hit_find it asks the guards with press 1 and ignores any item still held.
    auto find_pressable = [&](LobbyHitGroup group) {
        const LobbyHitGroupInfo &g = s_groups[group];
        const int n = item_count(g);
        for (int i = g.first; i < n; i++) {
            const LobbyRect *r = item_rect(s, g, i);
            if (r && lobby_rect_contains(*r, x, y) && g.guard && g.guard(s, i, 1))
                return i;
        }
        return -1;
    };
    int i;
    // Pictures come before the options popup, so pressing one does not ask for the popup to be
    // closed.
    if ((i = find_pressable(LOBBY_HIT_PICTURES)) >= 0)
        return take(LOBBY_HIT_PICTURES, i, 0);
    if (s.options_popup_open) {
        if ((i = find_pressable(LOBBY_HIT_OPTIONS)) >= 0)
            return take(LOBBY_HIT_OPTIONS, i, 1);
        const int opener = s.options_opener_nav;
        const bool on_opener =
            (opener >= 0 && opener < LOBBY_NAV_SLOTS &&
             lobby_rect_contains(g_lobby_nav_rects[opener], x, y)) ||
            (s.at_table && s.open_tab + 2 < LOBBY_TAB_ITEMS &&
             lobby_rect_contains(g_lobby_tab_items[s.open_tab + 2], x, y));
        // The search goes on after this, so one press can close the popup and also press what lies
        // under the mouse. On the button or tab that opened it, the closing is left out.
        if (!on_opener)
            out.close_options = 1;
    }
    if (kib_grid_usable(s)) {
        // The arrows are tested before the cells and set their own press variable in place of
        // take. Their item numbers are negative to keep them apart from cells, with -1 already
        // meaning none.
        if (lobby_rect_contains(g_lobby_kib_arrow_rects[0], x, y)) {
            g_lobby_kib_arrow_pressed = 0;
            out.group = LOBBY_HIT_KIBITZERS;
            out.item = -2; // the left arrow
            out.sound = 1;
            return out;
        }
        if (lobby_rect_contains(g_lobby_kib_arrow_rects[1], x, y)) {
            g_lobby_kib_arrow_pressed = 1;
            out.group = LOBBY_HIT_KIBITZERS;
            out.item = -3; // the right arrow
            out.sound = 1;
            return out;
        }
        if ((i = lobby_hit_kib_cell(s, x, y)) >= 0) {
            // The player is stored at the moment of the press, so a list that changes before the
            // release does not alter who was meant.
            g_lobby_kib_cell_player = lobby_kib_player_at(i);
            return take(LOBBY_HIT_KIBITZERS, i, 0);
        }
    }
    if ((i = find_pressable(LOBBY_HIT_ANSWERS)) >= 0)
        return take(LOBBY_HIT_ANSWERS, i, 1);
    if ((i = find_pressable(LOBBY_HIT_BUBBLES)) >= 0)
        return take(LOBBY_HIT_BUBBLES, i, 1);
    if ((i = find_pressable(LOBBY_HIT_CLOSE_BOXES)) >= 0)
        return take(LOBBY_HIT_CLOSE_BOXES, i, 1);
    if ((i = find_pressable(LOBBY_HIT_TABS)) >= 0) {
        take(LOBBY_HIT_TABS, i, 1);
        // The first two items ask for repeating while they are held; the tabs proper do not.
        out.start_repeat = i <= 1;
        return out;
    }
    if ((i = find_pressable(LOBBY_HIT_SEATS)) >= 0) {
        take(LOBBY_HIT_SEATS, i, 0);
        out.popup_now = 1;
        return out;
    }
    if ((i = find_pressable(LOBBY_HIT_USERS)) >= 0) {
        take(LOBBY_HIT_USERS, i, 1);
        out.popup_now = 1;
        return out;
    }
    if ((i = find_pressable(LOBBY_HIT_USER_PAGE)) >= 0)
        return take(LOBBY_HIT_USER_PAGE, i, 1);
    if ((i = find_pressable(LOBBY_HIT_NAV)) >= 0)
        return take(LOBBY_HIT_NAV, i, 1);
    // Rows need more than a rectangle and a guard, because lobby_hit_row_choice may still refuse
    // the seat under the mouse. A row that is already held is the only one considered.
    const int pressed_row = g_lobby_row_pressed;
    const int rows = item_count(s_groups[LOBBY_HIT_ROWS]);
    for (i = 0; i < rows; i++) {
        if (pressed_row >= 0 && i != pressed_row)
            continue;
        if (!lobby_rect_contains(g_lobby_row_rects[i], x, y) || !guard_rows(s, i, 1))
            continue;
        LobbyRowChoice c = lobby_hit_row_choice(s, i, x, y, 1, -1);
        // A refused hit ends the search without trying further rows, and the press stays without
        // an item.
        if (!c.keep)
            break;
        // Hover reads this seat back while the row is held.
        g_lobby_row_seat_pressed = c.seat;
        take(LOBBY_HIT_ROWS, i, 1);
        // A popup opens at once for a seat, but not for a press on the rest of the row.
        out.popup_now = c.seat > 0;
        return out;
    }
    return out;
}
