// The movie interpreter's window side: what a run asks of the main window
// (repaints, the hand view, timer 2, the continue button, linked files, the
// frame's stepping commands) and the ways a paused movie goes on (the
// button, its hot key, Enter, the pause timer). See lin_host_win.h.
#include "movie/win/lin_host_win.h"

#include "settings/cfg_colors.h"

#include <commctrl.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "community/chat_services.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/dbg_log.h"
#include "core/gdi_object.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/deal_files.h"
#include "movie/deal_match_open.h"
#include "movie/deal_pictures.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_host.h"
#include "movie/lin_interp.h"
#include "movie/movie_world.h"
#include "movie/win/deal_dialogs.h"
#include "movie/win/deal_opener.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_language.h"
#include "trainer/book_state.h"
#include "trainer/lesson_items_win.h"
#include "trainer/lesson_question.h"
#include "trainer/trainer_services.h"
#include "trainer/trainer_services_win.h"

static WNDPROC s_button_proc;   // the button's own procedure while subclassed

static HWND command_target()
{
    return g_app_frame_window ? g_app_frame_window : g_tbl_main_window;
}

// The button's procedure: the hot key continues; the rest is the button's.
static LRESULT CALLBACK movie_continue_button_proc(HWND button, UINT message, WPARAM wp, LPARAM lp)
{
    WNDPROC own = s_button_proc;
    if (message == WM_CHAR && movie_is_continue_hotkey((int)wp)) {
        movie_continue_and_update();
        return 0;
    }
    return own ? CallWindowProcA(own, button, message, wp, lp) : DefWindowProcA(button, message, wp, lp);
}

void movie_show_continue_button()
{
    HWND main = g_tbl_main_window;
    if (!main)
        return;
    RECT client;
    GetClientRect(main, &client);
    const int w = client.right, h = client.bottom - g_tbl_toolbar_height;
    const int line = g_paint_line_height > 0 ? g_paint_line_height : 22;
    const int height = line * 3 / 2;
    int top = h - 5 - height;
    const int by_hq = h / 26 * g_lin_layout_hq;
    if (by_hq < top)
        top = by_hq;
    if (top < 0)
        top = 0;
    const int left = w * 2 / 5, width = w / 5;
    HWND button = g_movie_continue_button;
    if (button && IsWindow(button)) {
        MoveWindow(button, left, top, width, height, TRUE);
    } else {
        button = CreateWindowExA(0, "button", "", WS_CHILD | BS_PUSHBUTTON, left, top, width, height, main,
                                 (HMENU)(INT_PTR)CMD_CONTINUE_MOVIE, g_app_instance, nullptr);
        if (!button)
            return;
        s_button_proc = (WNDPROC)SetWindowLongPtrA(button, GWLP_WNDPROC, (LONG_PTR)movie_continue_button_proc);
        g_movie_continue_button = button;
    }
    if (g_paint_font_text)
        SendMessageA(button, WM_SETFONT, (WPARAM)g_paint_font_text, FALSE);
}

void movie_destroy_continue_button()
{
    HWND button = g_movie_continue_button;
    g_movie_continue_button = nullptr;
    if (!button || !IsWindow(button))
        return;
    bool had_focus = GetFocus() == button;
    ShowWindow(button, SW_HIDE);
    if (s_button_proc)
        SetWindowLongPtrA(button, GWLP_WNDPROC, (LONG_PTR)s_button_proc);
    s_button_proc = nullptr;
    if (had_focus && g_tbl_main_window)
        SetFocus(g_tbl_main_window);
    // The button may be inside its own click or key handling (it notified
    // the main window, which continued the movie): it closes itself once
    // that handling is over.
    PostMessageA(button, WM_CLOSE, 0, 0);
}

// The aq button: caption "&" + the argument, so its first letter is
// underlined and is the hot key; a null caption takes the button away.
static void host_continue_button(void *, const char *caption, char)
{
    if (!caption) {
        movie_destroy_continue_button();
        return;
    }
    movie_show_continue_button();
    HWND button = g_movie_continue_button;
    if (!button)
        return;
    char text[120];
    snprintf(text, sizeof text, "&%s", caption);
    SetWindowTextA(button, text);
    if (g_tbl_main_window)
        UpdateWindow(g_tbl_main_window);
    ShowWindow(button, SW_SHOW);
}

static void host_set_pause_timer(void *, int ms)
{
    HWND main = g_tbl_main_window;
    if (!main)
        return;
    KillTimer(main, MOVIE_PAUSE_TIMER);
    if (ms > 0)
        SetTimer(main, MOVIE_PAUSE_TIMER, (UINT)ms, nullptr);
}

static void host_repaint(void *, int update_now)
{
    if (g_tbl_main_window)
        tbl_request_repaint(update_now);
}

static void host_toggle_hand_view(void *, int seat)
{
    tbl_toggle_hand_view(seat);
}

static int host_open_linked_file(void *, const char *)
{
    return lin_open_linked_file(0);
}

static void host_post_command(void *, int command)
{
    if (HWND target = command_target())
        PostMessageA(target, WM_COMMAND, (WPARAM)command, 0);
}

static void host_quit(void *)
{
    if (g_tbl_main_window)
        PostMessageA(g_tbl_main_window, WM_CLOSE, 0, 0);
}

static void host_select_language(void *, const char *name)
{
    char upper[32];
    util_copy_text(upper, sizeof upper, name);
    cfg_select_language_by_name(upper);
}

HFONT g_lin_fonts[5];
HFONT g_lin_book_font;
HFONT g_lin_panel_fonts[2];

static HFONT *font_of_slot(int slot)
{
    if (slot >= 0 && slot < 5)
        return &g_lin_fonts[slot];
    if (slot == LIN_FONT_BOOK)
        return &g_lin_book_font;
    if (slot == LIN_FONT_PANEL_FIRST || slot == LIN_FONT_PANEL_SECOND)
        return &g_lin_panel_fonts[slot - LIN_FONT_PANEL_FIRST];
    return nullptr;
}

void movie_make_font(int slot, int pixel_height, int weight, int italic, int underline, const char *face)
{
    HFONT *font = font_of_slot(slot);
    if (!font)
        return;
    gdi_delete(*font);
    if (!face || !face[0])
        return;
    char name[LF_FACESIZE];
    util_copy_text(name, sizeof name, face);
    if (weight < 0 || weight > 1000)
        weight = 0;
    *font = CreateFontA(-pixel_height, 0, 0, 0, weight, italic ? TRUE : FALSE, underline ? TRUE : FALSE, FALSE,
                        (DWORD)lang_charset(), OUT_TT_ONLY_PRECIS, CLIP_STROKE_PRECIS, PROOF_QUALITY, 0, name);
}

void movie_set_panel_brush(int red, int green, int blue)
{
    gdi_delete(g_res_panel_brush);
    g_res_panel_brush = CreateSolidBrush(RGB(red & 0xFF, green & 0xFF, blue & 0xFF));
}

void movie_delete_fonts()
{
    for (HFONT &f : g_lin_fonts)
        gdi_delete(f);
    gdi_delete(g_lin_book_font);
    for (HFONT &f : g_lin_panel_fonts)
        gdi_delete(f);
}

// Loads a picture file into a picture slot through the picture loader.
static void load_slot_picture(int slot, const char *path)
{
    util_copy_text(g_lesson_item_path, sizeof g_lesson_item_path, path);
    g_deal_picture_slot = slot;
    deal_load_bitmap(g_tbl_main_window);
    g_deal_picture_slot = 0;
}

// bs: the slot's picture is replaced by the named one (a checked plain name).
// The other items open as lesson items: se as a video, pv with the shell,
// the main picture, db and an lb item by their extension.
static void host_open_item(void *, int kind, int slot, const char *name)
{
    int mode = LESSON_PLAY_BY_EXTENSION;
    switch (kind) {
    case LIN_OPEN_SLOT_PICTURE:
        if (slot >= 0 && slot < 10) {
            deal_free_picture_slot(LIN_SLOT_PICTURE_FIRST + slot);
            load_slot_picture(LIN_SLOT_PICTURE_FIRST + slot, name);
        }
        return;
    case LIN_OPEN_VIDEO: mode = LESSON_PLAY_VIDEO; break;
    case LIN_OPEN_DOCUMENT: mode = LESSON_PLAY_SHELL; break;
    case LIN_OPEN_PICTURE:
        deal_free_picture_slot(DEAL_MAIN_PICTURE_SLOT);
        if (!name[0])
            return;     // the movie took its picture away
        [[fallthrough]];
    case LIN_OPEN_STEP_ITEM:
    case LIN_OPEN_LB_ITEM:
        lesson_queue_linked_item(name);     // a document opens after the run
        return;
    default: return;
    }
    util_copy_text(g_lesson_item_path, sizeof g_lesson_item_path, name);
    g_lesson_item_play_mode = mode;
    lesson_open_linked_item(LESSON_ITEM_COMMAND);
    g_lesson_item_play_mode = LESSON_PLAY_BY_EXTENSION;
}

static void host_load_picture(void *, int slot, const char *path, const char *member)
{
    util_copy_text(g_deal_archive_item, sizeof g_deal_archive_item, member);
    load_slot_picture(slot, path);
}

static void host_book_header_read(void *, int chapter_count, int show_splash)
{
    g_lobby_deal_count = chapter_count;
    book_load_glossary();
    if (show_splash)
        g_movie_world.show_about_dialog(0);
}

// The book's own text: the movie text, cut to text buffer C.
static void host_keep_book_text(void *)
{
    if (!g_app_text_buffer_c)
        return;
    size_t n = strnlen(g_lin_movie_text, APP_TEXT_BUFFER_SIZE - 1);
    memcpy(g_app_text_buffer_c, g_lin_movie_text, n);
    g_app_text_buffer_c[n] = 0;
}

static void host_set_caption(void *, const char *caption)
{
    if (g_app_frame_window)
        SetWindowTextA(g_app_frame_window, caption);
    if (g_tbl_main_window)
        SetWindowTextA(g_tbl_main_window, caption);
}

// A problem's commentary is spoken only while the problem has its text shown.
static void host_speak(void *, const char *text, int marker)
{
    if (!g_prob_has_text)
        return;
    tbl_request_table_repaint(0);
    chat_speak_text(text, marker);
}

void movie_install_window_host()
{
    static LinHost host = {};
    host.ctx = nullptr;
    host.repaint = host_repaint;
    host.toggle_hand_view = host_toggle_hand_view;
    host.set_pause_timer = host_set_pause_timer;
    host.continue_button = host_continue_button;
    host.open_linked_file = host_open_linked_file;
    host.post_command = host_post_command;
    host.quit = host_quit;
    host.select_language = host_select_language;
    host.make_font = [](void *, int slot, int pixels, int weight, int italic, int underline, const char *face) {
        movie_make_font(slot, pixels, weight, italic, underline, face);
    };
    host.set_panel_brush = [](void *, int r, int g, int b) { movie_set_panel_brush(r, g, b); };
    host.open_item = host_open_item;
    host.load_picture = host_load_picture;
    host.book_header_read = host_book_header_read;
    host.keep_book_text = host_keep_book_text;
    host.set_caption = host_set_caption;
    host.force_card_pictures = [](void *, int code) { g_movie_world.force_pictures_of_cards(code); };
    host.end_trick_pause = [](void *) { g_tbl_window_hooks.end_trick_pause(); };
    host.speak = host_speak;
    host.load_team_flags = [](void *) { deal_load_team_flags(); };
    host.start_question = [](void *, const char *arg) {
        if (lesson_start_question(arg))
            lesson_note_question(arg);
    };
    g_movie_world.fill_movie_host(host);
    lin_set_host(&host);
}

void movie_continue_and_update()
{
    if (g_tbl_main_window)
        KillTimer(g_tbl_main_window, MOVIE_PAUSE_TIMER);
    g_lin_pause_ms = 0;
    movie_continue();
    g_movie_world.update_nav_buttons();
    tbl_request_repaint(0);
}

void movie_handle_char(int key)
{
    switch (key) {
    case VK_RETURN:
        if (g_movie_continue_button)
            movie_continue_and_update();
        return;
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_RIGHT: {
        static const struct {
            int key, button, command;
        } k_steps[] = {{VK_END, 1065, 106}, {VK_HOME, 1031, 102}, {VK_LEFT, 1030, 103}, {VK_RIGHT, 1064, 105}};
        for (const auto &s : k_steps)
            if (s.key == key && g_tbl_toolbar_window && g_tbl_main_window
                && SendMessageA(g_tbl_toolbar_window, TB_ISBUTTONENABLED, (WPARAM)s.button, 0))
                PostMessageA(g_tbl_main_window, WM_COMMAND, (WPARAM)s.command, 0);
        return;
    }
    default:
        return;
    }
}

bool movie_is_continue_hotkey(int character)
{
    return g_movie_continue_button && g_lin_continue_hotkey
           && (char)toupper(character & 0xFF) == g_lin_continue_hotkey;
}

void movie_handle_hotkey(int character)
{
    if (movie_is_continue_hotkey(character))
        movie_continue_and_update();
}

// True when path names a file that can be read.
static bool readable(const char *path)
{
    FILE *f = fopen(path, "rb");
    if (f)
        fclose(f);
    return f != nullptr;
}

int movie_open_document_at(const char *path, const char *member, int source)
{
    g_deal_archive_member_pos = -1;
    if (member) {
        util_copy_text(g_deal_archive_item, sizeof g_deal_archive_item, member);
        deal_find_archive_member();
    }
    if (g_deal_archive_member_pos < 0 && !readable(path))
        return 0;
    util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, path);
    tbl_reset_auction_and_cards();
    movie_open_file_from(source);
    return 1;
}

int lin_open_linked_file(int use_link_target)
{
    // The name from the record was checked to be a plain name when the tag
    // ran; the link target comes from the table's own deal links and is
    // checked here the same way. A name with a folder, a drive or ".." in
    // it would leave the document's folder: it is refused.
    char name[30];
    if (use_link_target) {
        util_copy_text(name, sizeof name, g_tbl_link_target);
        g_tbl_link_target[0] = 0;
    } else {
        util_copy_text(name, sizeof name, g_lin_link_name);
    }
    if (!util_is_plain_file_name(name, sizeof name - 1)) {
        DBG_WRITE(-1, "OPEN", "linked file refused: not a plain file name");
        return 0;
    }

    // Offline, the name takes the place of the document's own file name, so
    // it stays in the document's folder (and may be a member of its
    // archive); online, linked files live in "temp".
    // The linked file runs with the trust of the text that named it; a file
    // in "temp" came from the server.
    char path[sizeof g_tbl_current_file];
    const int source = lin_loaded_source();
    if (g_net_online != 1 || g_lobby_view == -10 || g_lobby_view == -11) {
        char folder[sizeof g_tbl_current_file];
        if (const char *slash = strrchr(g_tbl_current_file, '\\')) {
            size_t n = (size_t)(slash - g_tbl_current_file);
            memcpy(folder, g_tbl_current_file, n);
            folder[n] = 0;
        } else if (deal_last_movie_folder()[0]) {
            // A document named without its folder lies where the last
            // movie was chosen; never at the drive's root.
            util_copy_text(folder, sizeof folder, deal_last_movie_folder());
        } else {
            snprintf(folder, sizeof folder, "%s\\hands", g_app_folder);
        }
        if (!util_join_file_name(path, sizeof path, folder, name))
            return 0;
        return movie_open_document_at(path, name, source);
    }
    if (!util_join_file_name(path, sizeof path, "temp", name))
        return 0;
    return movie_open_document_at(path, nullptr, LIN_SOURCE_NETWORK);
}
