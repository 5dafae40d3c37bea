// The table information box without windows (lobby_table_box.h).
#include "lobby/lobby_table_box.h"

#include <cstring>

namespace {

// Copies at most limit bytes of a server line into the title, stopping at
// its NUL or, when `to_bar`, at its first '|'.
void take_title(char *title, const char *line, size_t limit, bool to_bar)
{
    title[0] = 0;
    if (!line)
        return;
    // The length is bounded because a type name that fills its 30 bytes has no NUL to stop at.
    size_t n = strnlen(line, limit);
    if (to_bar) {
        const void *bar = memchr(line, '|', n);
        if (bar)
            n = (size_t)((const char *)bar - line);
    }
    // A limit of 100 can give n = 100, which is cut to 99 here so that the NUL still fits.
    if (n > LOBBY_TABLE_BOX_TITLE_SIZE - 1)
        n = LOBBY_TABLE_BOX_TITLE_SIZE - 1;
    memcpy(title, line, n);
    title[n] = 0;
}

void set_title(const TableRecord &t, const LobbyTableBoxSources &s, char *title)
{
    title[0] = 0;
    if (t.type == LOBBY_TYPE_BROADCAST) {
        const int channel = t.channel;
        if (channel >= LOBBY_TABLE_BOX_LESSON_BASE) {
            if (s.lesson_line)
                take_title(title, s.lesson_line(channel - LOBBY_TABLE_BOX_LESSON_BASE),
                           LOBBY_TABLE_BOX_TITLE_SIZE, false);
        } else if (channel >= 0 && s.match_line) {
            take_title(title, s.match_line(channel), LOBBY_TABLE_BOX_TITLE_SIZE, true);
        }
        return;
    }
    if (s.type_names && t.type >= 0 && t.type < s.type_name_count)
        take_title(title, s.type_names[t.type], sizeof s.type_names[t.type], false);
}

void add_line(LobbyTableBox &box, const char *key, int full_stop, int icon)
{
    if (box.line_count < LOBBY_TABLE_BOX_LINES)
        box.lines[box.line_count++] = LobbyTableBoxLine{key, full_stop, icon};
}

} // namespace

bool lobby_table_box_shown(const TableRecord *t)
{
    if (!t)
        return false;
    // Kibitzing 2 is the one value that adds nothing to the box; 0 and 1 each get an option line
    // below.
    const bool plain = t->description[0] == 0 && t->type != LOBBY_TYPE_BROADCAST &&
                       t->kibitzing == 2 && t->permission == 0 && t->stake == 0;
    return !plain;
}

bool lobby_table_box(const TableRecord *t, const LobbyTableBoxSources &s, LobbyTableBox &out)
{
    // Cleared before the test, so a refused table leaves an empty box and add_line counts from
    // zero.
    out = LobbyTableBox{};
    if (!lobby_table_box_shown(t))
        return false;
    set_title(*t, s, out.title);
    const bool kibitzers = t->kibitzing != 0;
    // With kibitzers refused, permission 11 falls back to the AC210 text and permission 1 adds no
    // line. At most one lock line is added, so with the kibitzer line both fit.
    if (t->permission == 10 || t->permission == 11)
        add_line(out, t->permission == 11 && kibitzers ? "AC212" : "AC210", 1,
                 LOBBY_TABLE_BOX_ICON_LOCK);
    else if (t->permission == 1 && kibitzers)
        add_line(out, "AC211", 1, LOBBY_TABLE_BOX_ICON_LOCK);
    if (t->kibitzing == 0)
        add_line(out, "AC199", 0, LOBBY_TABLE_BOX_ICON_NO_KIBITZERS);
    else if (t->kibitzing == 1)
        add_line(out, "AC198", 0, LOBBY_TABLE_BOX_ICON_NONE);
    // A negative stake still makes the box show, but is passed on as 0, meaning none.
    out.stake = t->stake > 0 ? t->stake : 0;
    // Points into the table's record, so the box must not be used after that record goes.
    out.description = t->description;
    out.description_length = strnlen(t->description, sizeof t->description);
    return true;
}
