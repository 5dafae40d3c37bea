// The open training book: reading it from the file opener, its contents page,
// its chapters and their stepping, closing it with its resume record, and the
// "Contents window" list used when the table window does not exist.
#include "trainer/trainer_services.h"

#include "trainer/trainer_services_win.h"

#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "core/app_globals.h"
#include "core/app_services.h"
#include "core/app_state.h"
#include "core/dbg_log.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/tbl_contents.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "movie/deal_hand_records.h"
#include "movie/deal_pictures.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "movie/movie_world.h"
#include "settings/cfg_settings.h"
#include "trainer/book_file.h"
#include "trainer/book_glossary.h"
#include "trainer/book_state.h"
#include "trainer/book_world.h"
#include "trainer/lesson_state.h"
#include "trainer/trainer_world.h"

// These three are handed to a chapter opening through globals. book_open_chapter(1) clears
// g_book_reopened and loads both targets from the chapter's table entries, while
// book_open_chapter(0) leaves all three as they are. A caller that wants another start must
// therefore change the table entries first, as book_return_to_chapter does.
int g_book_reopened;         // the chapter was reopened from the contents (its step is not kept)
int g_book_target_position;  // where the chapter being opened starts: movie position
int g_book_target_step;      // and text step (0 none)

namespace {

// True while online in one of the two lobby views whose chapters come from the server. Such
// chapters are asked for through g_book_world and not opened from the book's folder, and stepping
// does not skip untitled ones.
bool server_content_page()
{
    return g_net_online == 1 && (g_lobby_view == -10 || g_lobby_view == -11);
}

// The table's caption for the contents page in the UI language.
void contents_caption(char *out, size_t size)
{
    // Each form must keep exactly one %s, which takes the book's title. A language not listed in
    // the switch gets this English form.
    const char *form = "%s - Table of Contents";
    switch (g_cfg_ui_language) {
    case 1: form = "%s - Indholdsfortegnelse"; break;
    case 2: form = "%s - Inhoudsopgave"; break;
    case 5: form = "%s - Inhalt"; break;
    case 6: form = "%s - Tavolo dei Contenuti"; break;
    case 8: form = "%s - Innhold"; break;
    // The letters outside ASCII are written as hex escapes. A hex escape takes in every hex digit
    // that follows it, so \xe5 works here only because the next letter, 'l', is not one; an escape
    // before a letter from a to f would need the string split.
    case 9: form = "%s - Inneh\xe5llsf\xf6rteckning"; break;
    case 10: form = "%s - \xd0\xdf\xed\xe1\xea\xe1\xf2 \xd0\xe5\xf1\xe9\xe5\xf7\xef\xec\xdd\xed\xf9\xed"; break;
    case 12: form = "%s\x81\x40\x81\x7c\x81\x40\x96\xda\x8e\x9f"; break;
    case 13: form = "%s - \xc4\xbf\xc2\xbc"; break;
    default: break;
    }
    snprintf(out, size, form, g_book_title);
}

// Steps the chapter's movie on to its start step (a bounded walk: a movie
// that stops moving ends it).
void step_to(int step)
{
    // Only a movie (mode 2) has steps to walk, and step 0 or less means its start. The count must
    // come from the chapter just opened, so this is called after the file is open.
    if (step <= 0 || g_trainer_document_mode != 2 || !g_trainer_world.step_forward)
        return;
    // The document mode is tested again on each turn because a step can itself change the
    // document. The walk never goes back: a movie already at or past the step stays where it is.
    for (int n = 0; n < 3000 && g_lin_step_count < step && g_trainer_document_mode == 2; n++) {
        const int before = g_lin_step_count;
        g_trainer_world.step_forward();
        if (g_lin_step_count == before)
            break;
    }
}

// ---- The "Contents window": the fallback list over the board pane.

enum { CONTENTS_LIST_ID = 101 };
// The window procedure clears s_contents_window when that window is destroyed, so a non-null value
// means the window is there. s_list_proc holds the list box's own procedure, to which
// contents_list_proc passes what it does not handle.
HWND s_contents_window;
WNDPROC s_list_proc;

LRESULT CALLBACK contents_list_proc(HWND list, UINT message, WPARAM wp, LPARAM lp)
{
    // Asking for all keys keeps a dialog-style message loop from taking Enter and Escape for
    // itself before the list sees them.
    if (message == WM_GETDLGCODE)
        return DLGC_WANTALLKEYS;
    // Enter is sent on as a double click, so both ways of choosing meet in contents_choice. That
    // destroys this list before SendMessageA returns, so the handler must return at once and not
    // pass the message on to the old procedure.
    if (message == WM_KEYDOWN && wp == VK_RETURN) {
        SendMessageA(GetParent(list), WM_COMMAND, MAKEWPARAM(CONTENTS_LIST_ID, LBN_DBLCLK), (LPARAM)list);
        return 0;
    }
    if (message == WM_KEYDOWN && wp == VK_ESCAPE) {
        SendMessageA(GetParent(list), WM_COMMAND, IDCANCEL, 0);
        return 0;
    }
    return CallWindowProcA(s_list_proc, list, message, wp, lp);
}

// Runs inside WM_CREATE and builds the list along the bottom edge, ten text lines high plus 4
// pixels. With 16-pixel lines that is 164, so in a client area 480 high the list starts at 316 and
// the picture gets the space above it.
void fill_contents_list(HWND window)
{
    RECT client;
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    ReleaseDC(window, dc);
    // A failed metrics call leaves the structure zeroed; 16 then stands in so that the list still
    // has a height.
    const int line = metrics.tmHeight > 0 ? metrics.tmHeight : 16;
    const int height = line * 10 + 4;
    HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, "listbox", "",
                                WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY, 0,
                                client.bottom - height > 0 ? client.bottom - height : 0, client.right,
                                height, window, (HMENU)(INT_PTR)CONTENTS_LIST_ID, GetModuleHandleA(nullptr),
                                nullptr);
    if (!list)
        return;
    SendMessageA(list, WM_SETFONT, (WPARAM)GetStockObject(DEFAULT_GUI_FONT), 0);
    // Both limits are needed: the book's own count and the size of the title table. Each row
    // carries its chapter number as item data, which contents_choice reads back.
    for (int n = 0; n < g_lobby_deal_count && n < BOOK_CHAPTERS; n++) {
        const int at = (int)SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)g_book_chapter_titles[n]);
        SendMessageA(list, LB_SETITEMDATA, (WPARAM)at, (LPARAM)n);
    }
    // The style has no sorting, so rows stand in chapter order and the chapter number can serve as
    // the row number. After a book is read the index is -1 and no row is selected.
    if (g_lobby_deal_index >= 0)
        SendMessageA(list, LB_SETCURSEL, (WPARAM)g_lobby_deal_index, 0);
    // The procedure is replaced after the list is filled and before it gets the focus, so the
    // first key pressed already goes through contents_list_proc.
    s_list_proc = (WNDPROC)SetWindowLongPtrA(list, GWLP_WNDPROC, (LONG_PTR)contents_list_proc);
    SetFocus(list);
}

// Fills the window with cyan and draws the header picture above the list, as large as fits with
// its proportions kept. Without a list the whole client height is free for it, and without a
// picture only the background is drawn.
void paint_contents_window(HWND window)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    HBRUSH cyan = CreateSolidBrush(RGB(0, 255, 255));
    FillRect(dc, &client, cyan);
    DeleteObject(cyan);
    HWND list = GetDlgItem(window, CONTENTS_LIST_ID);
    RECT list_rect = {};
    if (list) {
        GetWindowRect(list, &list_rect);
        // GetWindowRect gives screen coordinates. Mapping the two corners from the screen (null)
        // to this window makes the list's top comparable with the client area.
        MapWindowPoints(nullptr, window, (POINT *)&list_rect, 2);
    }
    const int space = (list ? list_rect.top : client.bottom) - 6;
    if (g_book_picture.bitmap && space > 0 && g_book_picture.width > 0 && g_book_picture.height > 0) {
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(memory, g_book_picture.bitmap);
        // The picture is first fitted to the width, then to the height if it came out too tall. A
        // 320 x 200 picture in a 640-wide window becomes 640 x 400; with a space of 310 it shrinks
        // to 496 x 310 and starts at x 72.
        int width = client.right, height = g_book_picture.height * width / g_book_picture.width;
        if (height > space) {
            height = space;
            width = g_book_picture.width * height / g_book_picture.height;
        }
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, (client.right - width) / 2, 3, width, height, memory, 0, 0, g_book_picture.width,
                   g_book_picture.height, SRCCOPY);
        // The old bitmap goes back before the memory context is deleted, so the book's picture is
        // not left selected there and can be drawn again at the next paint. The picture itself is
        // not freed here.
        SelectObject(memory, old);
        DeleteDC(memory);
    }
    EndPaint(window, &ps);
}

// Ends the contents window, either opening the chosen chapter or giving the book up. The chosen
// row is stored in g_lobby_deal_index in both cases, so a cancelled list still moves the current
// chapter.
void contents_choice(HWND window, bool open)
{
    HWND list = GetDlgItem(window, CONTENTS_LIST_ID);
    const int at = list ? (int)SendMessageA(list, LB_GETCURSEL, 0, 0) : -1;
    if (at >= 0)
        g_lobby_deal_index = (int)SendMessageA(list, LB_GETITEMDATA, (WPARAM)at, 0);
    // The selection has to be read before this, since the list is a child and goes with its
    // window. WM_DESTROY also clears s_contents_window here, so book_close finds nothing left to
    // destroy.
    DestroyWindow(window);
    if (open && at >= 0)
        book_open_chapter(1);
    else if (!open && g_lobby_problem_active == 1)
        book_close(0);
}

LRESULT CALLBACK contents_window_proc(HWND window, UINT message, WPARAM wp, LPARAM lp)
{
    switch (message) {
    // CreateWindowExA has not returned yet at this point and s_contents_window is not set, so the
    // filling works from the window handle passed in.
    case WM_CREATE: fill_contents_list(window); return 0;
    case WM_PAINT: paint_contents_window(window); return 0;
    case WM_COMMAND:
        if (LOWORD(wp) == CONTENTS_LIST_ID && HIWORD(wp) == LBN_DBLCLK)
            contents_choice(window, true);
        else if (LOWORD(wp) == IDCANCEL)
            contents_choice(window, false);
        return 0;
    case WM_DESTROY:
        // The comparison keeps the destruction of one contents window from wiping the handle of
        // another.
        if (s_contents_window == window)
            s_contents_window = nullptr;
        return 0;
    default: return DefWindowProcA(window, message, wp, lp);
    }
}

void open_contents_window()
{
    // At most one contents window exists: the old one is destroyed, which clears the handle,
    // before a new one is made.
    if (s_contents_window)
        DestroyWindow(s_contents_window);
    HWND owner = g_app_frame_window;
    RECT area = {0, 0, 640, 480};
    if (owner)
        GetClientRect(owner, &area);
    s_contents_window = CreateWindowExA(0, "Contents window", g_book_title,
                                        (owner ? WS_CHILD : WS_OVERLAPPEDWINDOW) | WS_VISIBLE, 0, 0,
                                        area.right, area.bottom, owner, nullptr, GetModuleHandleA(nullptr),
                                        nullptr);
}

// The resume record's bytes for the book as it stands now.
std::string resume_bytes()
{
    BookResumeState state;
    // A chapter reopened from the contents counts as the contents page, so its step is not
    // recorded.
    state.contents_shown = g_tbl_view_mode == 1 || g_book_reopened;
    state.chapter = g_lobby_deal_index;
    state.document_mode = g_trainer_document_mode;
    state.movie_page = g_lin_step_count;
    state.movie_position = g_lin_step_count;
    state.question = g_tbl_question_shown ? g_lesson_current_question : -1;
    return book_resume_bytes(g_book_code, state);
}

} // namespace

LRESULT CALLBACK book_contents_window_proc(HWND window, UINT message, WPARAM wp, LPARAM lp)
{
    return contents_window_proc(window, message, wp, lp);
}

void book_load_glossary()
{
    book_load_glossary_in(g_app_folder);
}

// Besides emptying the tables this marks a book as active. Flags go back to 1, not 0, the same
// default as a BookChapter.
void book_clear_chapters()
{
    g_lobby_problem_active = 1;
    memset(g_book_chapter_titles, 0, sizeof g_book_chapter_titles);
    memset(g_book_chapter_files, 0, sizeof g_book_chapter_files);
    memset(g_book_chapter_positions, 0, sizeof g_book_chapter_positions);
    memset(g_book_chapter_steps, 0, sizeof g_book_chapter_steps);
    for (int &flag : g_book_chapter_flags)
        flag = 1;
}

// Returns 1 when the book is open and 0 when it was refused. Parsing goes into a local BookFile,
// so a faulty book leaves the chapter tables and the current chapter untouched; only the reason in
// why changes.
int book_read_file(const unsigned char *bytes, size_t length, char *why, size_t why_size)
{
    if (why && why_size)
        why[0] = 0;
    BookFile book;
    BookReadResult r = book_parse(bytes, length, &book);
    if (r.fault != BOOK_OK) {
        book_describe_fault(r, why, why_size);
        DBG_WRITE(-1, "BOOK", "book refused: %s", why ? why : "");
        return 0;
    }
    g_lobby_deal_count = book_store(book);
    // No chapter is current until one is chosen. The contents layout is also started afresh, as
    // the last book's layout was made for other titles.
    g_lobby_deal_index = -1;
    g_book_reopened = 0;
    g_tbl_contents_layout = ContentsLayout{};
    g_tbl_contents_layout.relayout = 1;
    // Only the first 15 characters of the code are used, so a 20-character code gives a help file
    // name of 19 characters with ".hlp".
    snprintf(g_app_help_file, sizeof g_app_help_file, "%.15s.hlp", g_book_code);
    char count[16];
    snprintf(count, sizeof count, "%d", g_lobby_deal_count);
    DBG_WRITE(0, "BOOK", "Book %s: %s chapters", g_book_code, count);
    return 1;
}

// Puts the contents page on the table window, or opens the fallback list when that window cannot
// be made. It is also where book_open_chapter falls back to when a chapter has no usable file or
// does not open as a document.
void book_show_contents()
{
    g_lin_target_step = -1;
    // A book read from a movie's header runs its own text: back to it.
    if (g_app_text_buffer_c && g_app_text_buffer_c[0]
        && strncmp(g_lin_movie_text, g_app_text_buffer_c, APP_TEXT_BUFFER_SIZE) != 0) {
        // The comparison above skips the copy and the rerun when the book's text is already the
        // one loaded. The length stops one short of the buffer size to leave room for the NUL.
        const size_t n = strnlen(g_app_text_buffer_c, APP_TEXT_BUFFER_SIZE - 1);
        memcpy(g_lin_movie_text, g_app_text_buffer_c, n);
        g_lin_movie_text[n] = 0;
        g_app_text_length = (int)n;
        lin_run_movie(-1, LIN_SOURCE_LOCAL);
    }
    g_prob_current_text_step = -1;
    // The table window is made on demand. Its handle is tested again at each later use, because
    // making it may fail or no maker may be wired in.
    if (!g_tbl_main_window && g_book_world.create_table_window)
        g_book_world.create_table_window();
    char caption[200];
    contents_caption(caption, sizeof caption);
    if (g_tbl_main_window)
        SetWindowTextA(g_tbl_main_window, caption);
    if (g_book_world.menu_state_no_deal)
        g_book_world.menu_state_no_deal();
    g_tbl_question_shown = 0;
    // View mode 1 marks the contents page, and book_open_chapter sets it back to 0. resume_bytes
    // reads it to decide whether a step is worth keeping.
    g_tbl_view_mode = 1;
    g_tbl_contents_layout.relayout = 1;
    // The header picture, in the book's own slot with a full colour table
    // (a training product's book, "WNDK", and the server's content pages
    // use the main slot and 16 colours).
    char path[600];
    if (g_book_picture_name[0] && book_folder_file(path, sizeof path, g_app_folder, g_book_picture_name)) {
        // deal_load_bitmap is given only the window, so the path, the slot and the colour count
        // are set in globals before the call. Slot and colours return to 0 afterwards so that they
        // do not carry over to the next picture.
        util_copy_text(g_lesson_item_path, sizeof g_lesson_item_path, path);
        const bool main_slot = lstrcmpiA(g_book_code, "WNDK") == 0 || g_lobby_view == -10 || g_lobby_view == -11;
        g_deal_picture_slot = main_slot ? DEAL_MAIN_PICTURE_SLOT : DEAL_BOOK_PICTURE_SLOT;
        g_deal_picture_colours = main_slot ? 16 : 256;
        deal_load_bitmap(g_tbl_main_window);
        g_deal_picture_slot = 0;
        g_deal_picture_colours = 0;
    }
    if (g_tbl_main_window) {
        InvalidateRect(g_tbl_main_window, nullptr, FALSE);
        if (!g_net_online)
            ShowWindow(g_tbl_main_window, g_cfg_wide_client ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        if (g_app_frame_window)
            ShowWindow(g_app_frame_window, SW_MINIMIZE);
        app_update_chapter_buttons();
    } else {
        open_contents_window();
    }
}

// Opens the chapter in g_lobby_deal_index, which the caller sets first. The skip flag, the auction
// and the cards are reset even when that index turns out to be invalid; then nothing more happens.
void book_open_chapter(int reset_position)
{
    g_tbl_skip_pauses = 0;
    tbl_reset_auction_and_cards();
    g_prob_deal_list_open = 0;
    g_deal_match_building[0] = 0;
    if (g_lobby_deal_index < 0 || g_lobby_deal_index >= g_lobby_deal_count || g_lobby_deal_index >= BOOK_CHAPTERS)
        return;
    const int chapter = g_lobby_deal_index;
    if (reset_position) {
        g_book_reopened = 0;
        g_book_target_position = g_book_chapter_positions[chapter];
        g_book_target_step = g_book_chapter_steps[chapter];
    }
    // The server delivers its own pages, so no local path is built. The start targets are already
    // set by now.
    if (server_content_page()) {
        if (g_book_world.request_current_item)
            g_book_world.request_current_item();
        return;
    }
    char path[600];
    if (!book_folder_file(path, sizeof path, g_app_folder, g_book_chapter_files[chapter])) {
        DBG_WRITE(-1, "BOOK", "chapter %s has no file to open", g_book_chapter_titles[chapter]);
        book_show_contents();
        return;
    }
    util_copy_text(g_tbl_current_file, sizeof g_tbl_current_file, path);
    util_copy_text(g_deal_archive_item, sizeof g_deal_archive_item, g_book_chapter_files[chapter]);
    // The member position is cleared before the search, so a position found for the last chapter's
    // archive cannot be taken for this one.
    g_deal_archive_member_pos = -1;
    deal_find_archive_member();
    if (g_tbl_window_hooks.enable_viewer_buttons)
        g_tbl_window_hooks.enable_viewer_buttons();
    g_movie_world.open_file();
    // Mode 0 after opening means that no document came up, so the reader is returned to the
    // contents page and not left on an empty table.
    if (g_trainer_document_mode == 0) {
        book_show_contents();
        return;
    }
    char caption[200];
    if (g_cfg_ui_language == 12)
        snprintf(caption, sizeof caption, "%s\x81\x40\x81\x7c\x81\x40%s", g_book_title, g_book_chapter_titles[chapter]);
    else
        snprintf(caption, sizeof caption, "%s - %s", g_book_title, g_book_chapter_titles[chapter]);
    if (g_tbl_main_window)
        SetWindowTextA(g_tbl_main_window, caption);
    g_tbl_view_mode = 0;
    step_to(g_book_target_step);
    app_update_chapter_buttons();
    if (g_tbl_main_window)
        InvalidateRect(g_tbl_main_window, nullptr, FALSE);
}

// On the first chapter this opens the same chapter again from its start. The index is changed
// before the opening, because book_open_chapter takes its chapter from it.
void book_previous_chapter()
{
    g_lin_target_step = -1;
    if (server_content_page())
        g_lobby_deal_index = g_lobby_deal_index > 0 ? g_lobby_deal_index - 1 : 0;
    else
        g_lobby_deal_index = book_previous_index(g_lobby_deal_index);
    book_open_chapter(1);
}

void book_next_chapter()
{
    g_lin_target_step = -1;
    if (server_content_page()) {
        if (g_lobby_deal_index < g_lobby_deal_count - 1)
            g_lobby_deal_index++;
    } else {
        g_lobby_deal_index = book_next_index(g_lobby_deal_index, g_lobby_deal_count);
    }
    book_open_chapter(1);
}

// Goes back to the place kept in g_book_return_step and g_book_return_position. The opening reads
// its start from the chapter tables, so the return place is lent to them for the call and the
// book's own values are put back afterwards.
void book_return_to_chapter()
{
    const int chapter = g_lobby_deal_index;
    if (chapter < 0 || chapter >= BOOK_CHAPTERS)
        return;
    const int step = g_book_chapter_steps[chapter], position = g_book_chapter_positions[chapter];
    g_book_chapter_steps[chapter] = g_book_return_step;
    g_book_chapter_positions[chapter] = g_book_return_position;
    const int replay = g_tbl_replay_mode;
    g_tbl_replay_mode = 2;
    book_open_chapter(1);
    g_tbl_replay_mode = replay;
    g_book_chapter_steps[chapter] = step;
    g_book_chapter_positions[chapter] = position;
}

// Takes up a book from its resume record, which needs the book already open as the document (mode
// 5). A negative page or a chapter outside the tables leads to the contents page.
void book_resume(int chapter, int page, int question, int position)
{
    if (g_trainer_document_mode != 5)
        return;
    g_cfg_big_deal = -1;
    g_lobby_problem_active = 1;
    if (g_tbl_window_hooks.recreate_toolbar)
        g_tbl_window_hooks.recreate_toolbar();
    const bool known = chapter >= 0 && chapter < g_lobby_deal_count && chapter < BOOK_CHAPTERS;
    g_lobby_deal_index = known ? chapter : -1;
    if (page < 0 || !known) {
        book_show_contents();
        return;
    }
    const int kept = g_book_chapter_positions[chapter];
    g_book_chapter_positions[chapter] = position;
    book_open_chapter(0);
    step_to(page);
    // A question is resumed only in a movie (or a problem's first one).
    if (g_trainer_document_mode != 2 && question != -1 && question != 1)
        question = -1;
    (void)question;
    g_book_chapter_positions[chapter] = kept;
}

// Returns 1 only when every byte was written and the file closed without error. The file is
// replaced whole, so a failed write does not leave the earlier record behind.
int book_write_resume_record()
{
    char path[600];
    const char *folder = g_app_folder[0] ? g_app_folder : ".";
    if (snprintf(path, sizeof path, "%s\\lastfile", folder) >= (int)sizeof path)
        return 0;
    const std::string bytes = resume_bytes();
    FILE *f = fopen(path, "wb");
    if (!f) {
        DBG_WRITE(-1, "BOOK", "the resume record %s could not be written", path);
        return 0;
    }
    const bool written = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that the file is closed even after a short write; closing can itself
    // fail when buffered bytes reach the disk.
    return fclose(f) == 0 && written;
}

// The record is written while the book's chapter and view state still stand, before the book is
// marked as closed. Destroying the fallback list clears its handle through WM_DESTROY.
void book_close(int save)
{
    book_glossary_clear();
    if (save)
        book_write_resume_record();
    g_lobby_problem_active = 0;
    if (s_contents_window)
        DestroyWindow(s_contents_window);
    deal_after_book_hook();
    if (g_app_frame_window)
        SetWindowTextA(g_app_frame_window, "Halvend");
    if (g_book_world.menu_state_no_deal)
        g_book_world.menu_state_no_deal();
}
