// The user hover box's texts, size and place (lobby_hover_box.h).
#include "lobby/lobby_hover_box.h"

#include <cstdio>
#include <cstring>

#include "core/lang_table.h"
#include "lobby/lobby_views.h"
#include "lobby/records/lobby_tables.h"

namespace {

// Builds the hover box's text lines and computes its size and position, all without a window.
// lobby_hover_box_text empties the output and then adds lines in order, each ending up in put:
// where the player is, what a click does, then the line for brb. put ignores a line once the array
// is full and stores null as an empty line, so its callers check neither. The geometry is
// separate: lobby_hover_box_rect gives a first rectangle from a width and height, and
// lobby_hover_box_place moves a rectangle beside the entry picked by lobby_hover_box_entry.
void put(LobbyHoverText *out, const char *text)
{
    if (out->count >= LOBBY_HOVER_LINES)
        return;
    snprintf(out->lines[out->count++], LOBBY_HOVER_LINE_SIZE, "%s", text ? text : "");
}

// The catalogue text of key with one or two arguments as the next line.
void put_key(LobbyHoverText *out, const char *key, const char *a1 = nullptr,
             const char *a2 = nullptr)
{
    char text[LOBBY_HOVER_LINE_SIZE] = "", line[LOBBY_HOVER_LINE_SIZE] = "";
    lang_text(key, text, sizeof text);
    // Only null means "no argument": an empty name still goes through lang_format1.
    if (a2)
        lang_format2(text, line, sizeof line, a1, a2);
    else if (a1)
        lang_format1(text, line, sizeof line, a1);
    else
        snprintf(line, sizeof line, "%s", text);
    put(out, line);
}

// Two catalogue texts joined by a space.
void put_pair(LobbyHoverText *out, const char *key1, const char *key2)
{
    char a[LOBBY_HOVER_LINE_SIZE] = "", b[LOBBY_HOVER_LINE_SIZE] = "";
    lang_text(key1, a, sizeof a);
    lang_text(key2, b, sizeof b);
    char line[LOBBY_HOVER_LINE_SIZE];
    // Cutting each half to 98 gives at most 98 + 1 + 98 = 197 characters, so a long first text
    // cannot push out the second.
    snprintf(line, sizeof line, "%.98s %.98s", a, b);
    put(out, line);
}

// line must be a full LOBBY_HOVER_LINE_SIZE buffer, as the size is assumed here. At 199 characters
// one byte is left for the NUL and nothing is added.
void append(char *line, const char *text)
{
    const size_t used = strnlen(line, LOBBY_HOVER_LINE_SIZE - 1);
    snprintf(line + used, LOBBY_HOVER_LINE_SIZE - used, "%s", text);
}

bool is_money_room(int room)
{
    return (room >= 89 && room <= 99) || (room >= 220 && room <= 235);
}

// The lines that tell where he is.
void where(const LobbyHoverFacts &f, LobbyHoverText *out)
{
    const char *name = f.name ? f.name : "";
    const TableRecord *t = f.table;
    // Tested before anything else, so a hidden place gives away neither table nor host.
    if (!t || f.hidden) {
        if (f.in_lecture)
            put_key(out, "AG022", name);
        else
            put(out, name);
        return;
    }
    const char *host = f.host_name ? f.host_name : "";
    // The type is tested before the room code, so bidding and chat tables get their own text even
    // in an unknown room.
    if (t->type == LOBBY_TYPE_BIDDING) {
        put_key(out, f.seated ? "AG005" : "AG006", name, host);
        char word[LOBBY_HOVER_LINE_SIZE] = "";
        lang_text("AG020", word, sizeof word);
        append(word, " ");
        put(out, word);
        return;
    }
    if (t->type == LOBBY_TYPE_CHAT_ROOM) {
        put_key(out, "AG019", name, host);
        // where starts with an empty output, so put_key's line was stored and count - 1 is its
        // index.
        append(out->lines[out->count - 1], " ");
        return;
    }
    if (!lobby_hover_room_known(t->room)) {
        // A room this client does not know: say only who he is.
        put(out, name);
        return;
    }
    if (t->room == LOBBY_ROOM_TOURNEY) {
        put_key(out, f.seated ? "AG008" : "AG009", name, f.tourney_label ? f.tourney_label : "");
        if (f.tourney_title)
            put_key(out, f.team_match ? "AG011" : "AG010", f.tourney_title);
        return;
    }
    if (t->room == LOBBY_ROOM_BROADCAST) {
        put_key(out, "AG021", name);
        const int c = t->channel;
        // Channels count from 1 and c indexes the global channel tables, so any other value ends
        // with the first line alone.
        if (c < 1 || c > LOBBY_CHANNELS)
            return;
        char line[LOBBY_HOVER_LINE_SIZE];
        snprintf(line, sizeof line, "%.*s - %.*s", (int)LOBBY_CHANNEL_TITLE_SIZE - 1,
                 g_lobby_channel_titles[c], (int)LOBBY_CHANNEL_TEXT_SIZE - 1,
                 g_lobby_channel_subtitles[c]);
        const char form = g_lobby_channel_form[c], state = g_lobby_channel_state[c];
        if (form == 'I' || form == 'i') {
            const char *key = state == 'O' || state == 'o'   ? "AD022"
                              : state == 'C' || state == 'c' ? "AD021"
                                                             : nullptr;
            if (key) {
                char word[LOBBY_HOVER_LINE_SIZE] = "";
                lang_text(key, word, sizeof word);
                append(line, " - ");
                append(line, word);
            }
        }
        put(out, line);
        return;
    }
    // A seated player gets this single line without the host; one who is not seated falls through
    // to the general text.
    if (is_money_room(t->room) && f.seated) {
        put_key(out, "AP009", name);
        return;
    }
    put_key(out, f.seated ? "AG005" : "AG006", name, host);
    if (f.room_title)
        put_key(out, "AG007", f.room_title);
}

} // namespace

int lobby_hover_room_known(int room)
{
    return room == -1 || (room >= 0 && room <= 199) || room == LOBBY_ROOM_BROADCAST ||
           room == LOBBY_ROOM_TOURNEY || is_money_room(room);
}

// where adds at most two lines, so with the click line and the brb line the total is four, exactly
// LOBBY_HOVER_LINES. A third line from where would make put drop the last one.
void lobby_hover_box_text(const LobbyHoverFacts &f, LobbyHoverText *out)
{
    if (!out)
        return;
    out->count = 0;
    for (auto &line : out->lines)
        line[0] = '\0';
    if (f.self) {
        // No action line for himself; "right-click for more" in its place.
        put_key(out, "AG000");
        put_key(out, "AG034");
        return;
    }
    where(f, out);
    put_pair(out, f.may_talk ? "AG001" : "AG012", "AG034");
    if (f.brb)
        put_key(out, "AG004", f.name ? f.name : "");
}

int lobby_hover_box_width(const LobbyHoverGeo &g, int widest_line)
{
    // A widest line of 450 gives 462, which the cap below cuts to 440 unless wide is set.
    int w = (widest_line > 0 ? widest_line : 0) + 12;
    if (g.view == LOBBY_VIEW_HOME || g.page_layout) {
        const int most = g.wide ? 640 : 440;
        if (w > most)
            w = most;
    }
    return w;
}

int lobby_hover_box_height(int lines)
{
    if (lines < 1)
        lines = 1;
    if (lines > LOBBY_HOVER_LINES)
        lines = LOBBY_HOVER_LINES;
    return lines * LOBBY_HOVER_LINE_HEIGHT + 4;
}

LobbyRect lobby_hover_box_rect(const LobbyHoverGeo &g, int w, int h)
{
    const bool at_table = g.view == LOBBY_VIEW_TABLE;
    const int middle = g.client_width / 2;
    int bottom = g.entry.top - 1;
    if (at_table && g.entry.top >= g.board_bottom + 114)
        bottom -= 10;
    // The later tests override the earlier ones. With a client width of 800, entry.left 350 and w
    // 200, the box would pass the middle at 400: left becomes 150 at a table, 200 in the classic
    // view and 400 otherwise.
    int left = g.entry.left;
    if (at_table) {
        if (left + w > middle)
            left = g.entry.left - w;
    } else {
        if (left + w > middle)
            left = middle - w;
        if (!g.classic_view)
            left = middle;
    }
    if (left + w > g.client_width - 5)
        left = g.client_width - 5 - w;
    // Comes last, so a box wider than the client starts at 0 and runs over on the right.
    if (left < 0)
        left = 0;
    return {left, bottom - h, left + w, bottom};
}

int lobby_hover_box_entry(const LobbyHoverPlaceState &s)
{
    const int menu = s.menu_state == 1 ? s.menu_entry : -1;
    const int candidates[3] = {s.hover, s.pressed, menu};
    int e = -1;
    for (int c : candidates) {
        if (c < 0 || c >= s.count || c >= LOBBY_USER_SLOTS || !s.rects)
            continue; // a list row, a kibitzer cell or nothing: not a painted entry
        // A top of -1 or a rectangle without height marks an entry that is not on screen.
        if (s.rects[c].top == -1 || s.rects[c].bottom <= s.rects[c].top)
            continue;
        if (c > e)
            e = c;
    }
    return e;
}

int lobby_hover_box_place(const LobbyHoverPlaceState &s, LobbyRect *box)
{
    if (s.classic_view || s.view == LOBBY_VIEW_TABLE || !box)
        return 0;
    const int e = lobby_hover_box_entry(s);
    if (e < 0)
        return 0;
    const LobbyRect &r = s.rects[e];
    const int w = box->right - box->left, h = box->bottom - box->top;
    // Normally 5 pixels above the entry. With r.top 100, h 68 and grid_top 30, top is 27, less
    // than 35, so under a banner the box goes below the entry instead.
    int top = r.top - 5 - h;
    if (s.page_layout && s.banner_shown && top < s.grid_top + 5)
        top = r.bottom + 5;
    int left;
    // In the right half the left edges line up, otherwise the right edges do; each case then keeps
    // 5 pixels from the client edge it could cross.
    if (s.cursor_x > s.client_width / 2) {
        left = r.left;
        if (left + w > s.client_width - 5)
            left = s.client_width - w - 5;
    } else {
        left = r.right - w;
        if (left < 5)
            left = 5;
    }
    *box = {left, top, left + w, top + h};
    return 1;
}
