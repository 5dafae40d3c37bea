// The server lists' rows and the lecture page's lines: see lobby_server_rows.h.
#include "lobby/lobby_server_rows.h"

#include <cstdio>
#include <cstring>

#include "lobby/lobby_menu_rows.h"
#include "lobby/records/lobby_money.h"
#include "lobby/records/lobby_tables.h"

namespace {

// Every text becomes empty and every count 0. The room needs -1 instead, because 0 is a valid room
// slot.
void clear(LobbyServerRow *out)
{
    std::memset(out, 0, sizeof *out);
    out->room = -1;
}

// A bounded copy of n characters of text.
void put_n(LobbyServerText *t, const char *text, size_t n, int is_key = 0)
{
    // Text that is too long is cut to leave a place for the NUL. The source needs no NUL of its
    // own, only n readable characters.
    if (n >= sizeof t->text)
        n = sizeof t->text - 1;
    std::memcpy(t->text, text, n);
    t->text[n] = 0;
    t->is_key = is_key;
}

void put(LobbyServerText *t, const char *text, int is_key = 0)
{
    put_n(t, text ? text : "", text ? strlen(text) : 0, is_key);
}

void put_number(LobbyServerText *t, int n)
{
    std::snprintf(t->text, sizeof t->text, "%d", n);
    t->is_key = 0;
}

// Parts beyond LOBBY_SERVER_HINT_PARTS are dropped silently.
void hint(LobbyServerRow *out, const char *text, int is_key)
{
    if (out->hint_count < LOBBY_SERVER_HINT_PARTS)
        put(&out->hint[out->hint_count++], text, is_key);
}

// The line's fields: the start and length of each of the first `count`
// fields (split at '|'), and where the text after the count-th '|' starts
// (null when the line has fewer bars). The line is read up to its NUL, at
// most size bytes.
struct Fields {
    // The pointers lead into the caller's line, so a Fields must not outlive it.
    const char *start[4];
    size_t length[4];
    int count;            // fields found
    const char *after[4]; // text after the 1st, 2nd, 3rd '|', null none
    const char *end;
};

// "a|bc|d" gives three fields of lengths 1, 2 and 1; after[0] points at "bc|d" and after[2] is
// null. A null or empty line still gives one field, of length 0.
Fields split(const char *line, size_t size)
{
    Fields f{};
    const char *p = line ? line : "";
    const size_t n = line ? strnlen(line, size) : 0;
    f.end = p + n;
    const char *field = p;
    // The loop includes f.end so that the last field is closed without a bar. The test for the end
    // comes before *q is read, because a line filling all size bytes has no NUL there.
    for (const char *q = p; q <= f.end && f.count < 4; q++) {
        if (q == f.end || *q == '|') {
            f.start[f.count] = field;
            f.length[f.count] = (size_t)(q - field);
            if (q < f.end)
                f.after[f.count] = q + 1;
            f.count++;
            if (q == f.end || !f.after[f.count - 1])
                break;
            field = q + 1;
        }
    }
    return f;
}

// A field the line lacks leaves the column empty, as clear made it.
void field_column(LobbyServerRow *out, int column, const Fields &f, int field)
{
    if (field < f.count)
        put_n(&out->column[column].text, f.start[field], f.length[field]);
}

bool team_form(char form)
{
    return form == 'I' || form == 'i' || form == 'B' || form == 'b';
}

} // namespace

void lobby_double_dummy_row(const char *line, size_t size, LobbyServerRow *out)
{
    if (!out)
        return;
    clear(out);
    const Fields f = split(line, size);
    for (int c = 0; c < 3; c++)
        field_column(out, c, f, c);
    out->column[2].centred = 1;
    static const char *const levels[5] = {"Intermediate", "Unrated", "Advanced", "Expert",
                                          "Impossible"};
    // The level is the first character after the third bar: '3' picks index 2, "Advanced". A
    // missing, empty or other value leaves the column blank. The comparison with f.end keeps a bar
    // in the very last byte from being read past.
    const char *level = f.after[2];
    if (level && level < f.end && *level >= '1' && *level <= '5')
        put(&out->column[3].text, levels[*level - '1']);
    hint(out, "AG410", 1);
}

void lobby_broadcast_line_row(const char *line, size_t size, LobbyServerRow *out)
{
    if (!out)
        return;
    clear(out);
    const Fields f = split(line, size);
    field_column(out, 0, f, 0);
    field_column(out, 1, f, 1);
    // The third column takes all the text after the second bar, further bars included: "x|y|a|b"
    // shows "a|b".
    if (f.after[1])
        put_n(&out->column[2].text, f.after[1], (size_t)(f.end - f.after[1]));
    put(&out->column[3].text, "IMPs");
    out->column[3].centred = 1;
    hint(out, "Click to watch this match.", 0);
}

// Channels come in ascending order and only if they have a table; staff also get those not marked
// as shown. The result fits out, which holds one place per channel.
int lobby_listed_channels(int staff, int out[LOBBY_CHANNELS])
{
    int n = 0;
    for (int c = 1; c <= LOBBY_CHANNELS; c++)
        if (g_lobby_channel_tables[c] && (g_lobby_channel_shown[c] == 1 || staff))
            out[n++] = c;
    return n;
}

// Counts down from the highest channel: with 2, 5 and 7 live, k = 1 gives 7, k = 3 gives 2 and k =
// 4 gives 0, meaning none. Hidden channels are not counted, not even for staff.
int lobby_live_channel_from_top(int k)
{
    if (k < 1)
        return 0;
    // The order of the conditions matters: k is decremented only for a channel that is live and
    // shown.
    for (int c = LOBBY_CHANNELS; c >= 1; c--)
        if (g_lobby_channel_tables[c] && g_lobby_channel_shown[c] == 1 && --k == 0)
            return c;
    return 0;
}

void lobby_channel_row(int channel, int host_hidden, LobbyServerRow *out)
{
    if (!out)
        return;
    clear(out);
    if (channel < 1 || channel > LOBBY_CHANNELS)
        return;
    out->channel = channel;
    out->column[3].centred = 1;
    hint(out, "AG333", 1);
    const char *title = g_lobby_channel_titles[channel];
    const size_t title_length = strnlen(title, LOBBY_CHANNEL_TITLE_SIZE);
    // A channel without a title shows one fixed text and returns before the teams and the number
    // of people are filled in.
    if (title_length == 0) {
        put(&out->column[0].text, "AG332", 1);
        out->white_first = 1;
        return;
    }
    out->white_first = host_hidden ? 1 : 0;
    const char *subtitle = g_lobby_channel_subtitles[channel];
    LobbyServerText &t = out->column[0].text;
    // Title and subtitle are printed with measured lengths, so neither has to end in a NUL within
    // its array.
    std::snprintf(t.text, sizeof t.text, "%.*s - %.*s", (int)title_length, title,
                  (int)strnlen(subtitle, LOBBY_CHANNEL_TEXT_SIZE), subtitle);
    const char form = g_lobby_channel_form[channel], state = g_lobby_channel_state[channel];
    if (team_form(form) && state == 'O')
        std::snprintf(out->column[0].suffix_key, sizeof out->column[0].suffix_key, "AD022");
    else if (team_form(form) && state == 'C')
        std::snprintf(out->column[0].suffix_key, sizeof out->column[0].suffix_key, "AD021");
    // Form 'P' has no teams, so both team columns stay blank.
    if (form != 'P') {
        const char *t1 = g_lobby_channel_team1[channel], *t2 = g_lobby_channel_team2[channel];
        put_n(&out->column[1].text, t1, strnlen(t1, LOBBY_CHANNEL_TEXT_SIZE));
        put_n(&out->column[2].text, t2, strnlen(t2, LOBBY_CHANNEL_TEXT_SIZE));
    }
    const TableRecord *table = g_lobby_channel_tables[channel];
    if (table)
        put_number(&out->column[3].text, table->people);
}

// Writes at most max slots, starting at slot first, with a negative first taken as 0. Slots with
// an empty title are unused and skipped; in mode 3 the service clubs are skipped too.
int lobby_listed_rooms(const LobbyRoomFacts &f, int first, int max, int *out)
{
    int n = 0;
    for (int k = first < 0 ? 0 : first; k < SRV_CLUBS_PER_LIST && n < max; k++) {
        if (!f.titles || !f.titles[k][0])
            continue;
        if (f.mode == 3 && f.is_service_club && f.is_service_club(k))
            continue;
        out[n++] = k;
    }
    return n;
}

// Each array in the facts may be null: names and titles then stay empty, and the two counts show
// 0.
void lobby_room_row(const LobbyRoomFacts &f, int k, LobbyServerRow *out)
{
    if (!out)
        return;
    clear(out);
    if (k < 0 || k >= SRV_CLUBS_PER_LIST)
        return;
    out->room = k;
    if (f.names)
        put_n(&out->column[0].text, f.names[k], strnlen(f.names[k], SRV_CLUB_NAME_SIZE));
    if (f.titles)
        put_n(&out->column[1].text, f.titles[k], strnlen(f.titles[k], SRV_CLUB_TITLE_SIZE));
    put_number(&out->column[2].text, f.tables ? f.tables[k] : 0);
    put_number(&out->column[3].text, f.people ? f.people[k] : 0);
    out->column[0].centred = out->column[2].centred = out->column[3].centred = 1;
    hint(out, "AG029", 1);
    // The hint is built from parts to be joined: mode 2 gives AG029, a space, AG030 and a full
    // stop, other modes only AG029 and the full stop.
    if (f.mode == 2) {
        hint(out, " ", 0);
        hint(out, "AG030", 1);
    }
    hint(out, ".", 0);
}

void lobby_money_room_row(const MoneyRoom *room, LobbyServerRow *out)
{
    if (!out)
        return;
    clear(out);
    if (!room)
        return;
    put_n(&out->column[0].text, room->name, strnlen(room->name, sizeof room->name));
    put_n(&out->column[1].text, room->value, strnlen(room->value, sizeof room->value));
    put_number(&out->column[2].text, room->table_count);
    put_number(&out->column[3].text, room->joinable_count);
    out->column[1].centred = out->column[2].centred = out->column[3].centred = 1;
    // Copied with a measured length rather than through hint, which needs a NUL at the end of its
    // text.
    if (out->hint_count < LOBBY_SERVER_HINT_PARTS)
        put_n(&out->hint[out->hint_count++], room->text, strnlen(room->text, sizeof room->text));
}

// The mouse state's colour comes first. Without one, a channel row gets no colour from here and
// any other row the list item colour.
LobbyColour lobby_server_row_colour(const LobbyListMouse &m, int row, int channel_row)
{
    const LobbyColour state = lobby_menu_row_state_colour(m, row);
    if (state != LOBBY_COLOUR_NONE)
        return state;
    return channel_row ? LOBBY_COLOUR_NONE : LOBBY_COLOUR_LIST_ITEM;
}

// Fills three fixed lines, then one for the audience and, only when live, a fifth. The return
// value is the number of lines to show, 4 or 5; lines not filled stay zeroed.
int lobby_lecture_lines(const LobbyLectureFacts &f, LobbyLectureLine out[LOBBY_LECTURE_LINES])
{
    std::memset(out, 0, sizeof(LobbyLectureLine) * LOBBY_LECTURE_LINES);
    // A size of 0 means none was given, so the length is then bounded by LOBBY_LECTURE_LINE_SIZE.
    // A null text counts as length 0.
    auto text = [](const char *s, size_t size) {
        return s ? (int)strnlen(s, size ? size : (size_t)LOBBY_LECTURE_LINE_SIZE) : 0;
    };
    auto str = [](const char *s) { return s ? s : ""; };
    std::snprintf(out[0].key, sizeof out[0].key, "AG300");
    std::snprintf(out[0].tail, sizeof out[0].tail, "%.*s", text(f.title, f.title_size),
                  str(f.title));
    std::snprintf(out[1].key, sizeof out[1].key, "AG301");
    std::snprintf(out[1].tail, sizeof out[1].tail, "%.*s (%.*s)", text(f.name, f.name_size),
                  str(f.name), text(f.host, f.host_size), str(f.host));
    std::snprintf(out[2].key, sizeof out[2].key, "AG302");
    std::snprintf(out[2].tail, sizeof out[2].tail, "%.*s", text(f.text, f.text_size), str(f.text));
    out[0].has_tail = out[1].has_tail = out[2].has_tail = 1;
    // Exactly one listener has a text of its own. Any other number, 0 included, goes in as the
    // argument of AG304, so 12 gives "12".
    if (f.audience == 1) {
        std::snprintf(out[3].key, sizeof out[3].key, "AG303");
    } else {
        std::snprintf(out[3].key, sizeof out[3].key, "AG304");
        std::snprintf(out[3].arg, sizeof out[3].arg, "%d", f.audience);
    }
    if (!f.live)
        return 4;
    std::snprintf(out[4].key, sizeof out[4].key, "AG305");
    return 5;
}
