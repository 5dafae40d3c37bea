// The tournament details box and the broadcast channel box. See
// lobby_tourney_details.h.
#include "lobby/lobby_tourney_details.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/lang_table.h"
#include "lobby/lobby_page_model.h"
#include "lobby/lobby_tourney_rules.h"
#include "settings/trn_names.h"
#include "tourney/records/trn_records.h"

namespace {

// A catalogue text (the key itself when the catalogue has none) with up to
// two texts put in, at most LOBBY_DETAIL_TEXT_CHARS characters.
std::string text(const char *key, const char *a1 = nullptr, const char *a2 = nullptr)
{
    char format[LOBBY_DETAIL_TEXT_CHARS + 1] = "";
    if (lang_text(key, format, (int)sizeof format) != 0 || !format[0])
        std::snprintf(format, sizeof format, "%s", key);
    char out[LOBBY_DETAIL_TEXT_CHARS + 1] = "";
    // A text that wasn't given goes in as an empty string, so a placeholder never receives a null
    // pointer.
    lang_format2(format, out, (int)sizeof out, a1 ? a1 : "", a2 ? a2 : "");
    return out;
}

std::string number_text(const char *key, long n)
{
    // The temporary string lives until the whole call has returned, so its pointer stays valid
    // inside text().
    return text(key, std::to_string(n).c_str());
}

// A record's text field up to its NUL, never past its size.
std::string field(const char *f, size_t size)
{
    return std::string(f, strnlen(f, size));
}

// Set: not empty and not starting with '0'.
bool set_text(const char *f)
{
    return f[0] != '\0' && f[0] != '0';
}

// The leading decimal number of a field, capped so that no text overflows it.
long leading_number(const char *f, size_t size)
{
    long n = 0;
    for (size_t i = 0; i < size && std::isdigit((unsigned char)f[i]); i++) {
        n = n * 10 + (f[i] - '0');
        // The test follows each digit, so n never gets past 1,000,000,009 before it is capped,
        // which fits a 32-bit long and the later cast to int. "250x" gives 250, and a field
        // without a leading digit gives 0.
        if (n > 100000000L)
            return 100000000L;
    }
    return n;
}

} // namespace

// Fills in only the lines that apply and leaves the others empty, which is how the box size and
// the painter know to skip them. Without a record, the defaults come back with every text empty.
LobbyTourneyDetails lobby_tourney_details(const LobbyTourneyDetailFacts &f, const TourneyRecord *t)
{
    LobbyTourneyDetails d;
    if (!t)
        return d;
    const long fee = leading_number(t->entry_fee, sizeof t->entry_fee);
    char cents[40] = "";
    lobby_format_cents((int)fee, cents, sizeof cents);

    d.tip = text(f.at_table ? "AC392" : f.team_list ? "AC249" : "AC325");
    if (fee > 0)
        d.tip += " - " + text("AC326", cents);
    // A run_state below 1 is still waiting, 1 is being played and anything above 1 is over; the
    // title colour below follows the same steps.
    const int waiting = t->run_state < 1;
    d.tip_shown = !f.at_table || (waiting && (t->desk_open || t->registration_open));

    d.money = set_text(t->flags) ? 1 : 0;
    d.team = t->kind == 2;
    d.started = !waiting;
    d.title = field(t->name, sizeof t->name);
    d.director = text("AB304") + ": " + field(t->host, sizeof t->host);
    d.kind = text("AC270") + ": " + trn_kind_name(t->kind);
    // Survivor is tested first, so it is the one named if both marks are set.
    if (t->survivor)
        d.kind += " (" + text("AC348") + ")";
    else if (t->swiss)
        d.kind += " (" + text("AC347") + ")";
    d.scoring = text("AC350") + ": " + trn_scoring_name(t->scoring);
    if (!d.money) {
        d.undo = text(t->undo_allowed ? "AC275" : "AC276");
        if (!d.team)
            d.clock = text(t->clocked ? "AC273" : "AC274");
        d.boards = number_text("AC271", t->boards);
        // Whole-number division after a check for zero: 24 boards at 8 a round give 3, and so do
        // 25.
        if (!d.team && t->boards_per_round != 0)
            d.per_round = number_text("AC272", t->boards / t->boards_per_round);
    }
    if (waiting && !d.team)
        d.entries = number_text(t->kind == 0 ? "AC304" : "AC303", t->pair_count);
    if (set_text(t->entry_fee)) {
        d.fee = text("AC326", cents);
        d.fee_mark = !d.money || lobby_tourney_flag_bit4(t) ? LOBBY_FEE_DOLLAR : LOBBY_FEE_REAL_DOLLAR;
    }
    d.restriction = field(t->text31, sizeof t->text31);
    d.description = text("AC333") + ": " + field(t->description, sizeof t->description);
    // 0 to 2; the box grows by 100 pixels for each one in the page layout.
    if (d.team && t->run_state == 1)
        d.running_team_tables = (t->team_tables[0] ? 1 : 0) + (t->team_tables[1] ? 1 : 0);
    d.title_colour = t->run_state == 1  ? LOBBY_COLOUR_TOURNEY_LIST_PLAYING
                     : t->run_state > 1 ? LOBBY_COLOUR_TOURNEY_LIST_COMPLETE
                     : t->start_minutes < 60 ? LOBBY_COLOUR_TOURNEY_LIST_SOON
                                             : LOBBY_COLOUR_TOURNEY_LIST_LATER;
    return d;
}

// Outside the page layout the box has a fixed size, and only its height on the screen depends on
// the row. In the page layout its height is added up from the lines in d, so d must be the result
// for the same f.
LobbyRect lobby_tourney_details_box(const LobbyTourneyDetailFacts &f, const LobbyTourneyDetails &d,
                                    int row, const LobbyDetailHeights &h)
{
    LobbyRect b{5, 5, 605, 226};
    // For the upper rows the box moves down: row 3 in a small window gives top 204 and bottom 425.
    if (row < (f.large ? 7 : 5) && !f.at_table) {
        const int down = f.large ? 289 : 199;
        b.top += down;
        b.bottom += down;
    }
    if (!f.page12)
        return b;
    // The box takes the side away from the mouse: 5 to 390 when the mouse is on the right, else
    // 410 to 795 in a client area 800 wide.
    b.right = f.mouse_right ? 390 : f.client_right - 5;
    b.left = b.right - 385;
    b.top = 5;
    // A money tournament lacks the undo and boards lines, two rows of 18 pixels, hence the 36.
    b.bottom = 5 + 165 - 36 * d.money;
    b.bottom += h.description;
    if (!d.restriction.empty())
        b.bottom += h.restriction + 10 > 40 ? h.restriction + 10 : 40;
    if (!d.fee.empty())
        b.bottom += 40;
    b.bottom += 100 * d.running_team_tables;
    if (d.team)
        b.bottom -= 30;
    else if (d.started)
        b.bottom -= 20;
    // The order of the two limits matters: the minimum height comes last and wins when the user
    // grid leaves too little room.
    if (b.bottom > f.user_grid_bottom - 10)
        b.bottom = f.user_grid_bottom - 10;
    if (b.bottom < b.top + 60)
        b.bottom = b.top + 60; // never too short for the title and a line
    return b;
}

LobbyBroadcastBox lobby_broadcast_box(const LobbyBroadcastBoxFacts &f, char state)
{
    LobbyBroadcastBox x;
    int left;
    if (f.view == 3 && !f.classic_view && !f.btt_display_on)
        left = f.mouse_left_half ? f.client_right - 405 : 5;
    else if (f.view == -4)
        left = 5;
    else
        left = f.client_right - 405 - f.vscroll_width;
    int top = 5;
    // With neither row set both are -1, which counts as an upper row and puts the box at the lower
    // position.
    const int row = f.hover_row > f.pressed_row ? f.hover_row : f.pressed_row;
    if (row < (f.large ? 7 : 5) && f.view != -4)
        top = f.large ? 295 : 205;
    if (!f.classic_view && f.banner_open && top < f.user_grid_top + 5)
        top = f.user_grid_top + 5;
    x.box = {left, top, left + 400, top + 150};
    x.title_strip = {left, top, left + 400, top + 22};
    const int area_top = top + 22, area_bottom = top + 152;
    // Tags are 120 by 30. With left and top at 5, middle is 145 and side is 77.
    const int middle = left + (400 - 120) / 2, side = area_top + (area_bottom - area_top - 30) / 2;
    x.seats[1].tag = {middle, area_bottom - 40, middle + 120, area_bottom - 10};
    x.seats[2].tag = {left + 10, side, left + 130, side + 30};
    x.seats[3].tag = {middle, area_top + 10, middle + 120, area_top + 40};
    x.seats[4].tag = {left + 400 - 130, side, left + 400 - 10, side + 30};
    const int open_shown = state == 'O';
    // The team colours change places with the room: 'O' gives seats 2 and 4 the TEAM2 colours, any
    // other state gives them to 1 and 3.
    for (int s = 1; s <= 4; s++)
        x.seats[s].team2 = open_shown ? (s == 2 || s == 4) : (s == 1 || s == 3);
    x.closed_room = state == 'C';
    x.watchers = {left + 10, area_top + 10, left + 400 - 5, area_top + 40};
    return x;
}

std::string lobby_broadcast_watchers_text(int people)
{
    // Zero takes the AF038 text too, with 0 as its number.
    if (people == 1)
        return text("AF037");
    return number_text("AF038", people);
}
