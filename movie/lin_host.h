// What the window-free movie interpreter asks of the window side: repaints,
// timers, the continue button, pictures, documents, linked files, questions
// and the frame's step commands. A struct of callbacks plus a context; every
// slot may be null, and the default host does nothing, so the interpreter
// runs natively and in tests. The Win32 table window installs its own.
#pragma once

enum LinOpenKind {
    LIN_OPEN_PICTURE = 1,   // bm: main picture, opened after the run ("": none shown)
    LIN_OPEN_SLOT_PICTURE,  // bs: picture slot (slot number given)
    LIN_OPEN_VIDEO,         // se: video played through the media player
    LIN_OPEN_DOCUMENT,      // pv: document opened with the shell
    LIN_OPEN_STEP_ITEM,     // db: item opened when the step ends
    LIN_OPEN_LB_ITEM,       // lb naming an item instead of a question
};

// Font slots of make_font: 0-4 the commentary's slots (fm), then the book
// font of a bk header and the two panel fonts of p1.
enum LinFontSlot {
    LIN_FONT_BOOK = 5,
    LIN_FONT_PANEL_FIRST = 6,
    LIN_FONT_PANEL_SECOND = 7,
    LIN_FONT_SLOT_COUNT = 8,
};

// Picture slots of load_picture: bs slot n is 2000 + n; the four pictures
// of a bk header (tc, ch, sp, tp) are 10000-10003.
enum {
    LIN_SLOT_PICTURE_FIRST = 2000,
    LIN_BOOK_PICTURE_FIRST = 10000,
};

struct LinHost {
    void *ctx;
    // Repaint the table window (update_now 1 paints at once).
    void (*repaint)(void *ctx, int update_now);
    // Toggles seat's hand shown alone (shown again hides it); the movie
    // keeps g_tbl_shown_seat in step with it.
    void (*toggle_hand_view)(void *ctx, int seat);
    // End-of-board notice (claim, passed-out auction).
    void (*announce_trick_end)(void *ctx);
    // Timer 2 of the main window for a pa pause: ms > 0 sets, 0 kills.
    void (*set_pause_timer)(void *ctx, int ms);
    // Kills the main window's timer of that id (a claim stops timer 3).
    void (*kill_timer)(void *ctx, int timer);
    // Plays the seat on turn's forced card when the option allows (free play).
    void (*autoplay_forced_card)(void *ctx);
    // Continue button: caption (without '&') and hot key; caption null destroys.
    void (*continue_button)(void *ctx, const char *caption, char hotkey);
    // Opens a linked deal-record file named in the record (already checked
    // to be a plain file name); returns 1 when opened.
    int (*open_linked_file)(void *ctx, const char *name);
    // Opens an item named in the record (already checked); slot for bs.
    void (*open_item)(void *ctx, int kind, int slot, const char *name);
    // Starts the lb question whose argument is given.
    void (*start_question)(void *ctx, const char *arg);
    // Posts a toolbar command (1030 back, 1064 forward) to the frame.
    void (*post_command)(void *ctx, int command);
    // ep: ends the program through the message loop.
    void (*quit)(void *ctx);
    // sl: selects the interface language by name.
    void (*select_language)(void *ctx, const char *name);
    // A message box shown once the current message is handled.
    void (*defer_message_box)(void *ctx, const char *text, const char *caption);
    // fm, bk, p1: makes the font of a LinFontSlot (a logical font of that
    // character height in pixels, weight, italic and underline values and
    // face), deleting the slot's previous font; an empty face only deletes.
    void (*make_font)(void *ctx, int slot, int pixel_height, int weight, int italic, int underline,
                      const char *face);
    // bg: the text panel's brush becomes a solid brush of the colour.
    void (*set_panel_brush)(void *ctx, int red, int green, int blue);
    // bk: loads the picture file path (under the data folder) into a picture
    // slot, looked up first as member in its folder's archive.
    void (*load_picture)(void *ctx, int slot, const char *path, const char *member);
    // bk: a book header was read with that many chapters: its glossary is
    // loaded and, when show_splash is 1, the book's splash picture shown.
    void (*book_header_read)(void *ctx, int chapter_count, int show_splash);
    // bk online in the lobby's book views: the movie text is kept as the
    // book's own text (text buffer C).
    void (*keep_book_text)(void *ctx);
    // mn: the caption of the frame and the main window.
    void (*set_caption)(void *ctx, const char *caption);
    // cm: forces the card style ('Y' pictures, 'N' text hands, other restores).
    void (*force_card_pictures)(void *ctx, int code);
    // tc R: ends a running end-of-trick pause at once.
    void (*end_trick_pause)(void *ctx);
    // Speaks a problem's commentary (marker: the alternate suit marker).
    void (*speak)(void *ctx, const char *text, int marker);
    // vg: loads both teams' flag pictures for the team names now set.
    void (*load_team_flags)(void *ctx);
};

// The host in use; never null (a do-nothing host by default).
extern LinHost *g_lin_host;
void lin_set_host(LinHost *host);   // null restores the do-nothing host

void lin_host_repaint(int update_now);
void lin_host_announce_trick_end();
void lin_host_kill_timer(int timer);
void lin_host_autoplay_forced_card();
