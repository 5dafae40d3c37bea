// The menu pages' rows: see lobby_menu_rows.h.
#include "lobby/lobby_menu_rows.h"

#include <cstdio>
#include <cstring>

namespace {

void set(char *out, size_t size, const char *text)
{
    std::snprintf(out, size, "%s", text ? text : "");
}

// The club index of the k-th (1-based) club of the service, -1 when there
// are fewer than k.
int service_club(const LobbyMenuFacts &f, int k)
{
    if (!f.is_service_club)
        return -1;
    int seen = 0;
    // The count goes up only for clubs that carry the prefix, so k counts matches and not list
    // positions: with service clubs at 4, 9 and 30, k = 2 returns 9 and k = 4 returns -1.
    for (int club = 0; club < SRV_CLUBS_PER_LIST; club++)
        if (f.is_service_club(club) && ++seen == k)
            return club;
    return -1;
}

// A null array or an index outside the list, such as the -1 of service_club, reads as 0, so a club
// row whose club was not found shows zeros.
int at(const int *values, int club)
{
    return values && club >= 0 && club < SRV_CLUBS_PER_LIST ? values[club] : 0;
}

int play_row(const LobbyMenuFacts &f, int position, LobbyMenuRow *out)
{
    // The club rows sit between row 0 and the fixed rows: with n = 3, positions 1 to 3 are clubs
    // and 4 to 8 index fixed[0] to fixed[4]. Position 8 is reached only with money access, because
    // lobby_menu_row checks the count first.
    const int n = f.club_count > 0 ? f.club_count : 0;
    static const int areas[6] = {1, 10, 10, 12, 12, 17};
    out->counts = 1;
    out->is_key = 1;
    if (position == 0) {
        set(out->text, sizeof out->text, "AC010");
        out->tables = f.noroom_tables;
        out->people = f.noroom_people;
        set(out->hint, sizeof out->hint, "AC020");
    } else if (position <= n) {
        const int club = service_club(f, position);
        out->club = club;
        out->is_key = 0;
        // When no club was found the text stays empty from the caller's memset. The precision
        // bounds the read, so a title without a terminator is not read past its array.
        if (club >= 0 && f.club_titles)
            std::snprintf(out->text, sizeof out->text, "%.*s",
                          (int)strnlen(f.club_titles[club], SRV_CLUB_TITLE_SIZE - 1),
                          f.club_titles[club]);
        out->tables = at(f.club_tables, club);
        out->people = at(f.club_people, club);
        set(out->hint, sizeof out->hint, "AG029");
    } else {
        struct Fixed {
            const char *key, *hint;
            int tables, people;
            LobbyMenuIcon icon;
        };
        const Fixed fixed[5] = {
            {"AC214", "AC021", f.rooms_tables, f.rooms_people, LOBBY_MENU_ICON_CLUB},
            {"AC215", "AC022", f.other_club_tables, f.other_club_people, LOBBY_MENU_ICON_CLUB},
            {"AC013", "AC023", f.tourney_tables, f.tourney_people, LOBBY_MENU_ICON_CLUB},
            {"AC014", "AC024", f.team_match_tables, f.team_match_people, LOBBY_MENU_ICON_CLUB},
            {"AC028", "AC029", f.money_tables, f.money_people, LOBBY_MENU_ICON_DOLLAR},
        };
        const Fixed &r = fixed[position - n - 1];
        set(out->text, sizeof out->text, r.key);
        set(out->hint, sizeof out->hint, r.hint);
        out->tables = r.tables;
        out->people = r.people;
        out->icon = r.icon;
    }
    // Row 0 and the club rows share slot 0; with n = 3, position 8 gives index 5 and so area 17.
    const int index = position > n ? position - n : 0;
    out->area = areas[index];
    return 1;
}

int explore_row(const LobbyMenuFacts &f, int position, LobbyMenuRow *out)
{
    static const char *const texts[LOBBY_MENU_EXPLORE_ROWS] = {
        "Kestrum", "AC102", "AC103", "AC104", "AC105", "AC106", "AC107", "AC108", "AC109", "AC110"};
    static const int areas[LOBBY_MENU_EXPLORE_ROWS] = {5, 2, 3, 4, 6, 7, 15, 9, 15, 16};
    set(out->text, sizeof out->text, texts[position]);
    out->is_key = position != 0;
    if (position == 9)
        set(out->arg_key, sizeof out->arg_key, "A0000");
    // Position 0 gives AC111 and position 9 gives AC120.
    std::snprintf(out->hint, sizeof out->hint, "AC%03d", 111 + position);
    out->area = areas[position];
    if (position == 2 && f.broadcast_tables > 0)
        set(out->button, sizeof out->button, "AG324");
    if (position == 3 && f.lecture_live)
        set(out->button, sizeof out->button, "AG306");
    return 1;
}

} // namespace

int lobby_menu_row_count(int view, const LobbyMenuFacts &f)
{
    // The money row is counted last, so its presence shifts no other row.
    if (view == 14)
        return (f.club_count > 0 ? f.club_count : 0) + LOBBY_MENU_PLAY_FIXED_ROWS +
               (f.money_access ? 1 : 0);
    if (view == 15)
        return LOBBY_MENU_EXPLORE_ROWS;
    return 0;
}

int lobby_menu_row(int view, const LobbyMenuFacts &f, int position, LobbyMenuRow *out)
{
    // Any view but 14 and 15 has a count of 0, so every position is refused there. The check also
    // keeps the array indexes of play_row and explore_row in range; on a refusal *out is left
    // untouched.
    if (!out || position < 0 || position >= lobby_menu_row_count(view, f))
        return 0;
    // The row functions write only the fields that apply to a row, so button, arg_key and the rest
    // must start out empty.
    std::memset(out, 0, sizeof *out);
    out->club = -1;
    out->icon = LOBBY_MENU_ICON_NONE;
    return view == 14 ? play_row(f, position, out) : explore_row(f, position, out);
}

LobbyColour lobby_menu_row_state_colour(const LobbyListMouse &m, int row)
{
    // A negative row never matches, even when hover_row or pressed_row holds the same negative
    // value.
    const int hovered = row >= 0 && row == m.hover_row, pressed = row >= 0 && row == m.pressed_row;
    if (hovered && pressed)
        return LOBBY_COLOUR_MOUSE_DOWN;
    if (hovered || pressed)
        return LOBBY_COLOUR_MOUSE_OVER;
    return LOBBY_COLOUR_NONE;
}
