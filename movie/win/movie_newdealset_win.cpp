// The "Create deals" dialog of the movie window's board-set editor
// (NEWDEALSET): the set's event and segment, its board range, where its
// deals come from (empty, random, the current boards) and its format. OK
// rebuilds the window's board set; the random deals come from
// movie_random_deal.h.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/util_safety.h"
#include "movie/deal_files.h"
#include "movie/movie_board.h"
#include "movie/movie_board_list.h"
#include "movie/movie_board_set.h"
#include "movie/movie_random_deal.h"
#include "movie/movie_window_rules.h"
#include "movie/win/movie_window_parts.h"
#include "movie/win/movie_window_win.h"
#include "resources/movie_dialog_ids.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_help.h"

namespace {

// Longest text read from the two board number edits. take_set adds one for the terminating zero,
// so an entry of more than eight characters is cut to its first eight before the range is judged.
enum { BOARD_TEXT_CHARS = 8 };

// Puts a language text on a control. A missing or empty text leaves the label the dialog already
// has, so an incomplete language table does not blank a button.
void set_text(HWND dialog, int id, const char *key)
{
    char text[200] = "";
    if (lang_text(key, text, sizeof text) >= 0 && text[0])
        SetDlgItemTextA(dialog, id, text);
}

bool checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

// A name of the set's header from an edit: ',' and '|' would end its
// field in the set file's header, so they become blanks.
void read_name(HWND dialog, int id, char *name, int size)
{
    GetDlgItemTextA(dialog, id, name, size);
    // The loop below runs until it meets a zero byte, so the last byte is set to one whatever the
    // edit delivered.
    name[size - 1] = 0;
    for (char *p = name; *p; p++)
        if (*p == ',' || *p == '|')
            *p = ' ';
}

// Fills the dialog from the globals of the present set; take_set writes the same globals back on
// OK, so Cancel needs no undoing.
void init_dialog(HWND dialog)
{
    // The limit is one below the buffer size, which leaves read_name room for the terminating
    // zero.
    SendDlgItemMessageA(dialog, NEWDEALSET_EVENT, EM_LIMITTEXT, MOVIE_EVENT_SIZE - 1, 0);
    SendDlgItemMessageA(dialog, NEWDEALSET_SEGMENT, EM_LIMITTEXT, MOVIE_SEGMENT_SIZE - 1, 0);
    SetDlgItemTextA(dialog, NEWDEALSET_EVENT, g_movie_set_event);
    SetDlgItemTextA(dialog, NEWDEALSET_SEGMENT, g_movie_set_segment);
    char number[16];
    snprintf(number, sizeof number, "%i", g_movie_first_board);
    SetDlgItemTextA(dialog, NEWDEALSET_FIRST, number);
    snprintf(number, sizeof number, "%i", g_movie_last_board);
    SetDlgItemTextA(dialog, NEWDEALSET_LAST, number);
    // Checks the first button and clears the others of the id range, so the ids of the sources
    // must stay in one run from EMPTY to COPY.
    CheckRadioButton(dialog, NEWDEALSET_EMPTY, NEWDEALSET_COPY, NEWDEALSET_EMPTY);
    // Any scoring letter other than 'B' and 'I' selects one table; take_set stores 'P' for that
    // choice.
    const int format = g_movie_set_scoring == 'B'   ? NEWDEALSET_BAM
                       : g_movie_set_scoring == 'I' ? NEWDEALSET_IMPS
                                                    : NEWDEALSET_ONE_TABLE;
    CheckRadioButton(dialog, NEWDEALSET_ONE_TABLE, NEWDEALSET_BAM, format);
    movie_newdealset_texts(dialog);
    app_set_dialog_font(dialog, g_cfg_dialog_font);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, (LPARAM)g_app_main_icon[0]);
}

// "Copy" keeps the boards as they stand: the board being edited is stored
// first, as choosing another board would store it.
void store_edited_board()
{
    // The window's texts belong to the current board only while both the board and the room match;
    // otherwise storing them would overwrite another board.
    if (g_movie_loaded_board != g_movie_current_board || g_movie_loaded_room != g_movie_set_room)
        return;
    movie_store_notes();
    movie_build_lin(MOVIE_CMD_BOARD_TEXT);
    // A failed store is reported and no more: take_set carries on with the new range.
    if (!movie_store_board_text(g_movie_set_room, g_movie_current_board))
        movie_tell_user("AD903");
}

// Applies the dialog on OK. The range is checked before any global changes, so an illegal one
// leaves the old set untouched and the dialog open for correction.
void take_set(HWND dialog)
{
    char first_text[BOARD_TEXT_CHARS + 1] = "", last_text[BOARD_TEXT_CHARS + 1] = "";
    GetDlgItemTextA(dialog, NEWDEALSET_FIRST, first_text, sizeof first_text);
    GetDlgItemTextA(dialog, NEWDEALSET_LAST, last_text, sizeof last_text);
    int first = 0, last = 0;
    if (!movie_deal_set_range(first_text, last_text, &first, &last)) {
        app_message_box(dialog, "Illegal values for first and/or last board", "Error", MB_OK | MB_ICONWARNING);
        return;
    }
    if (checked(dialog, NEWDEALSET_COPY)) {
        // Stored while the old range still stands, as the set's rows are found by board number
        // minus first board; see seat_name in the painter.
        store_edited_board();
        g_movie_first_board = first;
        g_movie_last_board = last;
        // Passes the number of boards kept: 5 to 12 gives 12 - 5 + 1 = 8, where the other branch
        // passes 0 and keeps none.
        movie_clear_results(last - first + 1, MOVIE_SET_BOARDS);
    } else {
        movie_clear_results(0, MOVIE_SET_BOARDS);
        g_movie_first_board = first;
        g_movie_last_board = last;
        if (checked(dialog, NEWDEALSET_RANDOM)) {
            // The range includes its last board, so first equal to last deals one board.
            for (int board = first; board <= last; board++)
                movie_random_deal(board);
        } else {
            movie_reset_board(1);
        }
    }
    g_movie_set_scoring = checked(dialog, NEWDEALSET_IMPS) ? 'I' : checked(dialog, NEWDEALSET_BAM) ? 'B' : 'P';
    g_movie_current_board = first;
    g_movie_list_top = 0;
    movie_enable_control(MOVIE_ID_ADD, movie_can_add_board() != 0);
    movie_enable_control(MOVIE_ID_DELETE, movie_can_delete_board() != 0);
    read_name(dialog, NEWDEALSET_EVENT, g_movie_set_event, MOVIE_EVENT_SIZE);
    read_name(dialog, NEWDEALSET_SEGMENT, g_movie_set_segment, MOVIE_SEGMENT_SIZE);
    if (g_movie_window) {
        SetDlgItemTextA(g_movie_window, MOVIE_ID_EVENT, g_movie_set_event);
        SetDlgItemTextA(g_movie_window, MOVIE_ID_SEGMENT, g_movie_set_segment);
    }
    // EndDialog only marks the dialog as finished; it is destroyed after this handler returns, so
    // the steps below still run first. The edits have been read by now.
    EndDialog(dialog, IDOK);
    // SendMessage returns after the window has handled the command, so this is done before the
    // loaded board is forgotten and the new one selected.
    if (g_movie_annotating && g_movie_window)
        SendMessageA(g_movie_window, WM_COMMAND, MOVIE_ID_ANNOTATE, 0);
    g_movie_loaded_board = -1; // nothing of the old board is stored over the new set
    // Seat 3 is North: the painter numbers the seats 1 South, 2 West, 3 North, 4 East.
    g_movie_dealer = 3;
    movie_select_board(0, first);
    movie_request_repaint(0);
}

void open_help(HWND dialog)
{
    cfg_open_help_page(dialog, "/createdealset.html");
}

} // namespace

// Sets the caption and labels but touches neither the entries nor the chosen buttons, so it can
// run again on an open dialog without losing input.
void movie_newdealset_texts(HWND dialog)
{
    char caption[1000] = "";
    if (lang_text("AD030", caption, sizeof caption) >= 0 && caption[0])
        SetWindowTextA(dialog, caption);
    static const struct {
        int id;
        const char *key;
    } texts[] = {
        {NEWDEALSET_EVENT_LABEL, "AD031"}, {NEWDEALSET_SEGMENT_LABEL, "AD032"},
        {NEWDEALSET_FIRST_LABEL, "AD033"}, {NEWDEALSET_LAST_LABEL, "AD034"},
        {NEWDEALSET_SOURCE_GROUP, "AD035"}, {NEWDEALSET_EMPTY, "AD036"},
        {NEWDEALSET_RANDOM, "AD037"},       {NEWDEALSET_COPY, "AD038"},
        {NEWDEALSET_FORMAT_GROUP, "AD039"}, {NEWDEALSET_ONE_TABLE, "AD040"},
        {NEWDEALSET_IMPS, "AD041"},         {NEWDEALSET_BAM, "AD042"},
        {IDOK, "A0001"},                    {IDCANCEL, "A0002"},
        {NEWDEALSET_HELP, "A0005"},
    };
    for (const auto &t : texts)
        set_text(dialog, t.id, t.key);
}

// Enter and Escape arrive here too, as the dialog manager turns them into IDOK and IDCANCEL. Other
// ids, such as those of the edits' change notices, are ignored.
void movie_newdealset_command(HWND dialog, int id)
{
    switch (id) {
    case IDOK: take_set(dialog); return;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return;
    case NEWDEALSET_HELP: open_help(dialog); return;
    default: return;
    }
}

INT_PTR CALLBACK movie_newdealset_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    // Returning 1 lets the dialog manager give the focus to the first control.
    case WM_INITDIALOG: init_dialog(dialog); return 1;
    case WM_COMMAND: movie_newdealset_command(dialog, LOWORD(wparam)); return 0;
    default: return 0;
    }
}
