// The movie window's layout rules. See movie_window_rules.h.
#include "movie/movie_window_rules.h"

// Works out the movie window's geometry and controls from a MovieWindowState alone, without
// touching a window or keeping state between calls. The panel test comes first: the content offset
// and the outer size both rest on it, and the button layout starts its bottom row at that offset.
// The button layout fills the caller's array through a small appending helper. Two further
// functions choose a first position and bring back a stored one that lies off the screen.
int movie_list_panel_shown(const MovieWindowState &s)
{
    if (s.in_tourney_play || s.free_review)
        return 1;
    if (s.history_kind && s.lobby_view != -4 && s.lobby_view != 8)
        return 1;
    return s.lobby_view == -4 && (s.table_kind == 7 || s.table_kind == 8 || s.broadcast_operator) ? 1 : 0;
}

int movie_content_offset(const MovieWindowState &s)
{
    return s.free_review || movie_list_panel_shown(s) ? MOVIE_CONTENT_OFFSET : 0;
}

// With the default metrics the width is 350 + 6 = 356, or 706 with the panel's room.
void movie_window_size(const MovieWindowState &s, int *width, int *height)
{
    // The panel's room is added while online with the panel shown; the
    // board-set editor always has it (its deal starts at x 351 whether
    // online or not: without the room an offline editor would draw its deal
    // and half of its buttons outside the window).
    const bool panel_room = (s.online == 1 && movie_list_panel_shown(s)) || s.free_review;
    *width = MOVIE_PANEL_WIDTH + 2 * s.frame_width + (panel_room ? MOVIE_PANEL_WIDTH : 0);
    int h = 22 * s.line_height + 2 * s.frame_height + 2 * s.border_height + s.caption_height + 4;
    // Mode 2 is tested first, so its larger cut wins when btt_display is also set. With 22-pixel
    // lines the full height of 514 drops to 169 in mode 2 and to 399 in the other case.
    if (s.send_mode == 2)
        h -= 15 * s.line_height + 15;
    else if (s.send_mode == 1 || s.btt_display)
        h -= 5 * s.line_height + 5;
    *height = h;
}

namespace {

// Appends controls to the caller's array, which must hold MOVIE_MAX_BUTTONS entries; n is both the
// next free index and the final count.
struct Maker {
    MovieButton *out;
    int n = 0;
    // A negative y, the default, puts the control on the bottom row; 0 is a real position at the
    // top, as the editor's Open uses.
    void add(int id, const char *caption, int x, int width, int visible, int enabled, int slot, int y = -1)
    {
        if (n >= MOVIE_MAX_BUTTONS)
            return;
        MovieButton &b = out[n++];
        b.id = id;
        b.caption = caption;
        b.x = x;
        b.y_from_bottom = y < 0 ? 1 : 0;
        b.y = y < 0 ? 0 : y;
        b.width = width;
        b.visible = visible;
        b.enabled = enabled;
        b.slot = slot;
        // The caller's array may hold old values, so the edit fields are cleared for plain buttons
        // too.
        b.edit = b.height = b.limit = b.multiline = b.bottom_offset = 0;
    }
    void add_edit(int id, int x, int y, int width, int height, int visible, int enabled, int limit, int multiline,
                  int bottom_offset)
    {
        // Checked here as well as in add: with a full array add would append nothing, and out[n -
        // 1] would overwrite the previous control.
        if (n >= MOVIE_MAX_BUTTONS)
            return;
        // A bottom_offset of 0 or more selects the bottom row and makes y unused; -1 keeps y.
        add(id, "", x, width, visible, enabled, -1, bottom_offset >= 0 ? -1 : y);
        MovieButton &b = out[n - 1];
        b.edit = 1;
        b.height = height;
        b.limit = limit;
        b.multiline = multiline;
        b.bottom_offset = bottom_offset >= 0 ? bottom_offset : 0;
    }
};

bool send_enabled(const MovieWindowState &s)
{
    return s.send_mode == 1 || s.send_mode == 2 || s.own_profile_shown ||
           (s.hosts_teaching_table && !s.broadcast_operator) || (s.table_kind == 100 && s.table_host);
}

} // namespace

// The fullest case is the editor with Send and the history buttons: 5 + 14 = 19 controls, one
// below the limit. A control past the limit would be dropped silently.
int movie_layout_buttons(const MovieWindowState &s, MovieButton out[MOVIE_MAX_BUTTONS])
{
    Maker m{out};
    if (!s.free_review) {
        const int o = movie_content_offset(s);
        if (s.btt_display) {
            m.add(MOVIE_ID_SAVE, "Save", o, 50, 1, 1, -1);
        } else {
            // Locking disables Clear and Open but leaves Save usable.
            const bool locked = s.tourney_current ||
                                (s.lobby_view == -4 && s.online &&
                                 (s.broadcast_operator || s.table_kind == 7 || s.table_kind == 8));
            m.add(MOVIE_ID_SEND, "Send", o, 50, 1, send_enabled(s), 0);
            m.add(MOVIE_ID_CLEAR, "Clear", o + 50, 50, 1, !locked, 1);
            m.add(MOVIE_ID_OPEN, "Open", o + 100, 50, 1, !locked, 2);
            m.add(MOVIE_ID_SAVE, "Save", o + 150, 50, 1, 1, 3);
            m.add(MOVIE_ID_NEXT, "Next", o + 200, 50, 1, 0, 4);
            m.add(MOVIE_ID_PREV, "Prev.", o + 250, 50, 1, 0, 5);
            m.add(MOVIE_ID_HELP, "Help", o + 300, 50, 1, 1, 6);
        }
    }
    if (!s.in_tourney_play && s.lobby_view != -4 && s.lobby_view != 8 && s.lobby_view != 4) {
        // The own boards' history is the server's: its buttons show online
        // (Search stays hidden: nothing answers it).
        const int x = s.client_width - 70, lh = s.line_height, shown = s.online == 1 ? 1 : 0;
        m.add(MOVIE_ID_MY_IMPS, "My IMPs", x, 70, shown, 1, 7, 1);
        m.add(MOVIE_ID_MY_MPS, "My MPs", x, 70, shown, 1, 8, 1 + lh);
        m.add(MOVIE_ID_MORE, "More", x, 70, shown, 0, 9, 1 + 2 * lh);
        m.add(MOVIE_ID_BACK, "Back", x, 70, shown, 0, 10, 1 + 3 * lh);
        m.add(MOVIE_ID_SEARCH, "Search", x, 70, 0, 0, 11, 1 + 4 * lh);
    }
    if (s.free_review) {
        const int lh = s.line_height;
        m.add_edit(MOVIE_ID_NOTES, 0, 0, 351, 115, 1, 0, 495, 1, 115);
        m.add_edit(MOVIE_ID_EVENT, 5, 10, 341, 0, 0, 1, 50, 0, -1);
        m.add_edit(MOVIE_ID_SEGMENT, 5, lh + 15, 191, 0, 0, 1, 20, 0, -1);
        m.add(MOVIE_ID_NEW, "New", 0, 50, 1, 1, 12);
        m.add(MOVIE_ID_OPEN, "Open", 50, 50, 1, 1, 2);
        m.add(MOVIE_ID_SAVE, "Save", 100, 50, 1, 1, 3);
        m.add(MOVIE_ID_ADD, "Add", 160, 50, 1, 1, 13);
        m.add(MOVIE_ID_DELETE, "Delete", 210, 50, 1, 0, 14);   // a fresh set holds one board
        m.add(MOVIE_ID_ANNOTATE, "Annotate", 270, 70, 1, 1, 15);
        // Send takes x 350 when present and pushes the rest right by 50: Clear, Prev. and Next
        // stand at 350, 410, 460 without it and at 400, 460, 510 with it.
        int clear = 350;
        if (s.hosts_teaching_table || s.hosts_bidding_table) {
            m.add(MOVIE_ID_SEND, "Send", 350, 50, 1, 1, 0);
            clear = 400;
        }
        m.add(MOVIE_ID_CLEAR, "Clear", clear, 50, 1, 1, 1);
        m.add(MOVIE_ID_PREV, "Prev.", clear + 60, 50, 1, 0, 5);
        m.add(MOVIE_ID_NEXT, "Next", clear + 110, 50, 1, 0, 4);
        m.add(MOVIE_ID_HELP, "Help", s.client_width - 50, 50, 1, 1, 6);
    }
    return m.n;
}

void movie_first_place(int main_left, int main_top, int width, int frame_width, int caption_height,
                       int border_height, int lobby_view, int *x, int *y)
{
    *x = main_left + 800 - width - frame_width - (lobby_view == 8 ? 21 : 0);
    *y = main_top + caption_height + border_height;
}

void movie_fit_place(int screen_width, int screen_height, int width, int caption_height, int border_height,
                     int *x, int *y)
{
    // Each axis is judged by itself, so a usable x survives a bad y. Only the top left corner
    // counts, and a value equal to the screen size is kept.
    if (*x < 0 || *x > screen_width)
        *x = 800 - width;
    if (*y < 0 || *y > screen_height)
        *y = caption_height + border_height;
}
