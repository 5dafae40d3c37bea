// The movie window's commands: its buttons, the close box and the room
// switch.
#include <cstdio>
#include <cstring>
#include <string>

#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_predicates.h"
#include "movie/deal_files.h"
#include "movie/lin_match.h"
#include "movie/movie_board.h"
#include "movie/movie_board_list.h"
#include "movie/movie_lobby_actions.h"
#include "movie/movie_window_rules.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"
#include "settings/cfg_help.h"
#include "tourney/match_room_rules.h"
#include "tourney/res_board_records.h"
#include "tourney/res_panel_rules.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"
#include "movie/movie_board_set.h"
#include "movie/win/movie_window_parts.h"
#include "movie/win/movie_window_win.h"
#include "movie/win/deal_dialogs.h"
#include "movie/win/deal_history_parse.h"
#include "core/net_link.h"
#include "core/net_wait.h"
#include "core/rules_board.h"
#include "movie/lin_deal_state.h"

namespace {

// Carries out the movie window's buttons, with movie_on_command sending each control id to its
// handler. The handlers share the deal, the board set and the history page through globals.
// Stepping moves first through the calls, using g_movie_note_cell, and then through the cards,
// using g_movie_trick and g_movie_trick_pos. Handlers that leave a position or a board call
// movie_store_notes first, directly or through movie_select_board, because the notes edit holds
// text for just one place. Opening, adding and deleting boards change the set and then reload the
// board to be shown.
enum { OPEN_BUFFER = 256, SET_FILE_LIMIT = 8 * 1024 * 1024, LISTED_ROWS = 12 };

// The global open-file structure keeps pointers to these buffers after choose_set_file has
// returned, so they cannot be locals.
char s_open_file[OPEN_BUFFER], s_open_title[OPEN_BUFFER], s_open_folder[OPEN_BUFFER];

bool editor() { return res_free_review_allowed() != 0; }

// An empty auction cell has neither level nor kind. There is no range check here, so callers pass
// a valid row and a column from 1 to 4.
bool has_call(int row, int col)
{
    const AuctionCell &c = g_movie_auction[row][col];
    return c.level || c.kind;
}

bool has_call_note(int row, int col)
{
    // The range test comes first, so cells outside the table simply count as having no note.
    return row >= 1 && row < MOVIE_NOTE_ROWS && col >= 1 && col <= 4 && g_movie_call_notes[row][col][0];
}

// The card note of a play position (position 5: the first card of the next trick).
bool has_card_note(int trick, int pos)
{
    // Trick 3, position 5 is looked up as trick 4, position 1; trick 13, position 5 becomes trick
    // 14 and has no note.
    if (pos >= 5) {
        trick++;
        pos = 1;
    }
    return trick >= 1 && trick <= 13 && pos >= 1 && pos <= 4 && g_movie_card_notes[trick][pos][0];
}

void show_position_note() { movie_show_note(2, g_movie_trick, g_movie_trick_pos); }

// Plays one recorded card; in the board-set editor true asks to stop after
// it (annotation on, or a note on the next position).
bool play_one(bool *stop)
{
    // When no card is left, *stop is not written, so callers set it to false beforehand.
    if (!movie_play_recorded_card())
        return false;
    *stop = editor() && (g_movie_annotating || has_card_note(g_movie_trick, g_movie_trick_pos));
    return true;
}

// Next in the auction: the next call with a note (any call while annotating).
void next_call_note()
{
    // The search starts behind the current cell, so a caller must have a nonzero note cell. From
    // 24 it goes on to row 3, column 1.
    int row = g_movie_note_cell / 10, col = g_movie_note_cell % 10;
    int found = 0;
    for (;;) {
        if (++col > 4) {
            col = 1;
            row++;
        }
        // The first cell without a call ends the auction. Calls without a note are passed over
        // unless annotation is on.
        if (row < 1 || row >= MOVIE_NOTE_ROWS || !has_call(row, col))
            break;
        if (has_call_note(row, col) || g_movie_annotating) {
            found = row * 10 + col;
            break;
        }
    }
    if (found) {
        g_movie_note_cell = found;
        movie_show_note(1, row, col);
        // A call below the visible rows scrolls the auction so that three rows stay above it: row
        // 8 gives top row 5. A call in column 1 does not scroll.
        if (row > g_movie_auction_top + MOVIE_SHOWN_AUCTION_ROWS - 1 && col > 1)
            g_movie_auction_top = row - 3 < 1 ? 1 : row - 3;
    } else {
        // With no further call to show, the cell becomes 0 and the first card's note appears. The
        // following Next then plays cards.
        g_movie_note_cell = 0;
        movie_show_note(2, 1, 1);
    }
    movie_request_repaint(0);
    movie_enable_control(MOVIE_ID_PREV, true);
    movie_update_next_button();
}

// Moves on by one step: through the calls while a note cell is set in the editor, otherwise by a
// card, with the timer started for the rest of the trick.
void step_forward(HWND window)
{
    movie_store_notes();
    // The dealer's column follows from the board number: board 1 gives 2, board 4 gives 1. Adding
    // 4 before the second remainder keeps a negative number within 1 to 4.
    const int dealer_col = ((g_movie_loaded_board % 4) + 4) % 4 + 1;
    // Without annotation, a cell still on the dealer's first call and without a note is dropped,
    // so this press goes to the cards at once.
    if (!g_movie_annotating && g_movie_note_cell == 10 + dealer_col && !has_call_note(1, dealer_col))
        g_movie_note_cell = 0;
    if (editor() && g_movie_note_cell) {
        next_call_note();
        return;
    }
    bool stop = false;
    // A second press during a running trick plays the remaining cards without waiting. A stop
    // asked for by play_one, or a lack of cards, ends this early.
    if (g_movie_step_timer_on && g_movie_trick_pos > 1 && g_movie_trick_pos < 5) {
        // The trick being replayed card by card ends at once.
        movie_stop_step_timer();
        while (g_movie_trick_pos < 5 && play_one(&stop) && !stop) {
        }
    } else if (play_one(&stop) && !stop && g_movie_trick_pos < 5 && g_movie_window) {
        // The timer starts only for an unfinished trick, and not when the editor asked to stop at
        // the card just played.
        SetTimer(window, MOVIE_TIMER_STEP, 500, nullptr);
        g_movie_step_timer_on = 1;
    }
    if (editor())
        show_position_note();
    movie_update_step_buttons();
    movie_request_repaint(1);
}

// Goes back by one step. Trick 0 means that no card is in play yet, so the step is made among the
// calls instead.
void step_back()
{
    movie_store_notes();
    // The step timer is stopped first; otherwise its next tick could go on with the trick while
    // cards are being taken back.
    movie_stop_step_timer();
    if (g_movie_trick == 0) {
        // Without a chosen cell the search begins just after the last auction row: with 3 rows it
        // starts at row 4, column 1, and the first cell looked at is row 3, column 4.
        int row = g_movie_note_cell ? g_movie_note_cell / 10 : g_movie_auction_rows + 1;
        int col = g_movie_note_cell ? g_movie_note_cell % 10 : 1;
        // A start beyond the table is moved to column 5 of the last row, so that the first
        // decrement lands on its column 4.
        if (row >= MOVIE_AUCTION_ROWS) {
            row = MOVIE_AUCTION_ROWS - 1;
            col = 5;
        }
        for (;;) {
            if (--col < 1) {
                col = 4;
                // Reaching row 0 means that no earlier call qualifies. The note cell and the
                // scroll position then stay as they were.
                if (--row < 1)
                    break;
            }
            if (has_call_note(row, col) || (g_movie_annotating && has_call(row, col))) {
                g_movie_note_cell = row * 10 + col;
                movie_show_note(1, row, col);
                break;
            }
        }
        movie_update_prev_button();
        if (row >= 1) {
            // The auction scrolls only upwards here: for row 6 the top row becomes 3 if it was
            // further down.
            const int top = row - 3 < 1 ? 1 : row - 3;
            if (top < g_movie_auction_top)
                g_movie_auction_top = top;
        }
        movie_enable_control(MOVIE_ID_NEXT, true);
        movie_request_repaint(0);
        return;
    }
    // One press can take back several cards. The loop ends when the call answers 0 or 2, or in the
    // editor at a position with a note; with annotation on it ends after one card.
    for (;;) {
        const int taken = movie_take_back_card();
        if (!taken || taken == 2)
            break;
        if (editor() && (g_movie_annotating || has_card_note(g_movie_trick, g_movie_trick_pos)))
            break;
    }
    // Taking cards back may have reached the auction, where the editor's own test for Previous
    // applies again.
    if (g_movie_trick == 0)
        movie_update_prev_button();
    else
        movie_enable_control(MOVIE_ID_PREV, movie_has_previous_card() != 0);
    if (editor())
        show_position_note();
    movie_enable_control(MOVIE_ID_NEXT, !(g_lobby_movie_send_mode || g_lobby_movie_send_mode2));
    movie_request_repaint(1);
}

void open_help(HWND window)
{
    cfg_open_help_page(window, "/moviebut.html");
}

// Shows the same board of the other room. Outside the editor the press is handed to the list's
// handling instead.
void room_switch(HWND window)
{
    if (!editor()) {
        movie_list_control_released(window, 2);
        return;
    }
    movie_store_notes();
    // 1 minus the room swaps 0 and 1. The set's room and board are updated only afterwards, since
    // movie_select_board compares them with the loaded ones to decide about saving.
    movie_select_board(1 - g_movie_set_room, g_movie_current_board);
    g_movie_set_room = g_movie_loaded_room;
    g_movie_current_board = g_movie_loaded_board;
    movie_request_repaint(1);
}

void annotate(HWND window)
{
    // The edits are stored before the switch, because movie_store_notes ignores them once
    // annotation is off.
    movie_store_notes();
    g_movie_annotating = g_movie_annotating ? 0 : 1;
    char caption[64] = "";
    lang_text(g_movie_annotating ? "AD007" : "AD006", caption, sizeof caption);
    if (caption[0])
        SetDlgItemTextA(window, MOVIE_ID_ANNOTATE, caption);
    movie_request_repaint(1);
    movie_enable_control(MOVIE_ID_NOTES, g_movie_annotating != 0);
    for (int id : {MOVIE_ID_EVENT, MOVIE_ID_SEGMENT})
        if (HWND edit = GetDlgItem(window, id))
            ShowWindow(edit, g_movie_annotating ? SW_SHOW : SW_HIDE);
    // The title edits were hidden, so they are filled again from the set's values when they
    // appear.
    if (g_movie_annotating) {
        SetDlgItemTextA(window, MOVIE_ID_EVENT, g_movie_set_event);
        SetDlgItemTextA(window, MOVIE_ID_SEGMENT, g_movie_set_segment);
    }
    HWND notes = GetDlgItem(window, MOVIE_ID_NOTES);
    // When annotation ends, the focus goes back to the window, so it does not stay in an edit that
    // is now disabled or hidden.
    SetFocus(g_movie_annotating && notes ? notes : window);
    // This area covers both title edits and is erased, so nothing of them remains after they are
    // hidden.
    RECT top = {0, 0, 350, 80};
    InvalidateRect(window, &top, TRUE);
    movie_update_prev_button();
    movie_update_next_button();
    UpdateWindow(window);
}

void send_own_boards_request(int code)
{
    // Three bytes go out, the closing zero included, and the call then waits for the server's
    // reply.
    const char message[3] = {15, (char)code, 0};
    net_send(g_net_connection, message, 3, 0);
    net_wait_for_reply(64);
}

void reset_history_page()
{
    g_movie_history_page = 0;
    g_movie_history_result_count = 0;
    // The average's sum and its count are cleared together; one without the other would distort
    // the next average.
    g_deal_history_count = 0;
    // The average starts again with the first page.
    g_deal_history_sum = 0;
    g_deal_history_summed = 0;
}

// Starts one of the two own-board lists from its first page. The pressed button goes off and the
// other one on, so the same list cannot be asked for twice in a row.
void own_boards(int id)
{
    movie_enable_control(id, false);
    movie_enable_control(id == MOVIE_ID_MY_IMPS ? MOVIE_ID_MY_MPS : MOVIE_ID_MY_IMPS, true);
    movie_enable_control(MOVIE_ID_BACK, false);
    deal_delete_hand_history();
    g_movie_history_request = id == MOVIE_ID_MY_IMPS ? 61 : 60;
    // The page counters and the old records are cleared before the request, so the reply starts
    // with an empty list.
    reset_history_page();
    res_clear_board_records();
    send_own_boards_request(id == MOVIE_ID_MY_IMPS ? '?' : '>');
}

void more_boards()
{
    movie_enable_control(MOVIE_ID_BACK, true);
    g_movie_history_page++;
    res_clear_board_records();
    // The next page is first looked for in the history already held; the server is asked only when
    // it is not there.
    if (!deal_load_history_page())
        send_own_boards_request(g_movie_history_kind);
}

void back_boards()
{
    // Earlier pages were loaded before, so no request is sent. Going from page 1 to page 0 also
    // switches Back off.
    if (g_movie_history_page <= 0)
        return;
    g_movie_history_page--;
    movie_enable_control(MOVIE_ID_BACK, g_movie_history_page > 0);
    movie_enable_control(MOVIE_ID_MORE, true);
    res_clear_board_records();
    deal_load_history_page();
}

void send_or_save(HWND window, int id)
{
    if (g_lobby_view <= -40 && g_tbl_window_hooks.end_trick_pause)
        g_tbl_window_hooks.end_trick_pause();
    char note[MOVIE_NOTE_SIZE];
    // Selecting the board again reloads its text, which can replace the board note, so the note is
    // kept in a local copy and put back afterwards.
    util_copy_text(note, sizeof note, g_movie_board_note);
    const bool in_editor = editor();
    // Choosing the current board once more makes movie_select_board save the edits into the set
    // before the set's text is built.
    if (in_editor)
        movie_select_board(g_movie_set_room, g_movie_current_board);
    util_copy_text(g_movie_board_note, MOVIE_NOTE_SIZE, note);
    const int sent = movie_build_lin(id);
    // The window closes only after a successful Send outside the editor. This comes last because
    // the window must not be used afterwards.
    if (id == MOVIE_ID_SEND && sent == 1 && !in_editor)
        movie_close_window(window);
}

} // namespace

// Widens the window to the left by width and moves the listed controls right by the same amount,
// so they keep their place on the screen. With width 300, a control at x 10 goes to 310 while the
// window's left edge moves 300 to the left. A negative width undoes this.
void movie_shift_list_panel(HWND window, int width)
{
    RECT r;
    if (!GetWindowRect(window, &r))
        return;
    MoveWindow(window, r.left - width, r.top, r.right - r.left + width, r.bottom - r.top, TRUE);
    static const int k_moved[] = {MOVIE_ID_SEND,    MOVIE_ID_CLEAR,  MOVIE_ID_OPEN, MOVIE_ID_SAVE,
                                  MOVIE_ID_NEXT,    MOVIE_ID_PREV,   MOVIE_ID_HELP, MOVIE_ID_MY_IMPS,
                                  MOVIE_ID_MY_MPS,  MOVIE_ID_MORE,   MOVIE_ID_BACK, MOVIE_ID_SEARCH};
    for (int id : k_moved) {
        HWND control = GetDlgItem(window, id);
        if (!control)
            continue;
        RECT c;
        // The control's place is read after the window has moved. Child controls move with their
        // parent, so the client position found here is still the old one and width is added just
        // once.
        GetWindowRect(control, &c);
        POINT at = {c.left, c.top};
        ScreenToClient(window, &at);
        MoveWindow(control, at.x + width, at.y, c.right - c.left, c.bottom - c.top, TRUE);
    }
}

namespace {

// Empties the shown board. In the editor its notes and stored result go too; in the viewer the
// widened list panel is closed.
void clear_board(HWND window)
{
    movie_reset_board(1);
    if (editor()) {
        memset(g_movie_call_notes, 0, sizeof g_movie_call_notes);
        memset(g_movie_card_notes, 0, sizeof g_movie_card_notes);
        SetDlgItemTextA(window, MOVIE_ID_NOTES, "");
        // The result row is found by the distance from the first board. The range test protects
        // the table when no valid board is current.
        const int index = g_movie_current_board - g_movie_first_board;
        if (index >= 0 && index < MOVIE_SET_BOARDS && g_movie_set_room >= 0 && g_movie_set_room <= 1) {
            ResultRow &row = g_movie_set_rows[g_movie_set_room][index];
            // Minus 1 in strain and level marks a row without a contract, since 0 could be a real
            // value.
            row.strain = -1;
            row.level = -1;
            row.score = 0;
            // The board's comparison of the rooms goes with the result.
            for (int room = 0; room < 2; room++)
                g_movie_set_rows[room][index].ns_result = g_movie_set_rows[room][index].ew_result = 0;
        }
        return;
    }
    RECT r;
    GetWindowRect(window, &r);
    // A window no wider than 400 pixels has no list panel to take away, so the history is left
    // alone.
    if (r.right - r.left <= 400)
        return;
    movie_shift_list_panel(window, -MOVIE_CONTENT_OFFSET);
    g_movie_history_kind = 0;
    movie_enable_control(MOVIE_ID_MY_MPS, true);
    movie_enable_control(MOVIE_ID_MY_IMPS, true);
    InvalidateRect(window, nullptr, TRUE);
    deal_delete_hand_history();
}

// A path under the program folder (the name alone while none is known).
void program_path(char *out, size_t size, const char *name)
{
    if (g_app_folder[0])
        snprintf(out, size, "%s\\%s", g_app_folder, name);
    else
        util_copy_text(out, size, name);
}

// The viewer's match as a file under the program folder, to be read as a set.
bool write_viewer_match(char *path, size_t size)
{
    program_path(path, size, "tempmatch.lin");
    if (!g_lin_movie_text)
        return false;
    FILE *file = fopen(path, "wb");
    if (!file)
        return false;
    // The length is bounded by the buffer's size in case no closing zero is found within it.
    const size_t length = strnlen(g_lin_movie_text, LIN_MOVIE_TEXT_SIZE);
    const bool ok = fwrite(g_lin_movie_text, 1, length, file) == length;
    // Buffered data may reach the disk only at closing, so the result of fclose counts as well as
    // that of fwrite.
    return fclose(file) == 0 && ok;
}

// The path of the set to read; false when the user cancelled. *temporary
// is set when the file is the viewer's match written for the purpose.
bool choose_set_file(HWND window, char *path, size_t size, bool *temporary)
{
    *temporary = false;
    // The question is asked only when the viewer may hold a match. Answering No goes on to the
    // ordinary file dialog.
    if (g_net_broadcast_operator != 1 && g_lobby_view != -4 &&
        (g_deal_match_building[0] == 1 || g_rules_board_remap_on == 1)) {
        char text[300] = "";
        lang_text("AE025", text, sizeof text);
        if (app_message_box(window, text, "Message", MB_YESNO | MB_ICONQUESTION) == IDYES) {
            *temporary = true;
            if (!write_viewer_match(path, size)) {
                movie_tell_user("AD904");
                return false;
            }
            return true;
        }
    }
    char hands[64] = "hands";
    // The player's name becomes a folder only if it is a plain file name; otherwise the dialog
    // starts in "hands".
    if (g_net_online && g_net_own_player >= 0 && util_is_plain_file_name(srv_player_name(g_net_own_player)))
        snprintf(hands, sizeof hands, "hands\\%s", srv_player_name(g_net_own_player));
    program_path(s_open_folder, sizeof s_open_folder, hands);
    OPENFILENAMEA &r = g_deal_open_file_name;
    memset(&r, 0, sizeof r);
    r.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    r.hwndOwner = window;
    // The filter is a list of strings that ends with two zeros; the literal's own closing zero is
    // the second one.
    r.lpstrFilter = "Bridge movie\0*.lin\0";
    r.nFilterIndex = 1;
    // The dialog takes its first suggestion from this buffer, so the previous choice is emptied.
    s_open_file[0] = s_open_title[0] = 0;
    r.lpstrFile = s_open_file;
    r.nMaxFile = sizeof s_open_file;
    r.lpstrFileTitle = s_open_title;
    r.nMaxFileTitle = sizeof s_open_title;
    r.lpstrInitialDir = s_open_folder;
    r.lpstrTitle = "Open Bridge Movie";
    r.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    if (!app_get_open_file_name(&r))
        return false;
    util_copy_text(path, size, s_open_file);
    return true;
}

// The whole file, bounded; false when it cannot be read.
bool read_whole_file(const char *path, std::string &out)
{
    FILE *file = fopen(path, "rb");
    if (!file)
        return false;
    out.clear();
    char chunk[16384];
    size_t n;
    bool ok = true;
    while ((n = fread(chunk, 1, sizeof chunk, file)) > 0) {
        // The size is tested before the chunk is added, so out never grows past the limit. A file
        // of exactly 8388608 bytes is accepted, while one byte more is refused.
        if (out.size() + n > SET_FILE_LIMIT) {
            ok = false;
            break;
        }
        out.append(chunk, n);
    }
    fclose(file);
    return ok;
}

void tell_what_was_left(const MovieSetReadResult &result)
{
    char format[300] = "", text[400] = "", boards[16], results[16];
    // Dropped boards and results share one message, which appears when either count is above zero.
    // Cut texts have their own, so two boxes can follow each other.
    if (result.boards_dropped || result.results_dropped) {
        snprintf(boards, sizeof boards, "%d", result.boards_dropped);
        snprintf(results, sizeof results, "%d", result.results_dropped);
        lang_text("AD900", format, sizeof format);
        lang_format2(format, text, sizeof text, boards, results);
        app_message_box(g_movie_window, text, "Message", MB_OK | MB_ICONEXCLAMATION);
    }
    if (result.texts_cut)
        movie_tell_user("AD901");
}

// Replaces the whole set by a file's contents and shows its first board. Cancelling changes
// nothing in the set.
void open_set(HWND window)
{
    char path[OPEN_BUFFER + 32];
    bool temporary = false;
    if (!choose_set_file(window, path, sizeof path, &temporary))
        return;
    // The stage is noted before reading, because loading the set can change it; it is put back
    // near the end for view 8.
    const int stage_before = g_movie_edit_stage;
    std::string data;
    const bool read = read_whole_file(path, data);
    // The temporary file is needed only for this read, so it is removed whether or not the read
    // succeeded.
    if (temporary)
        DeleteFileA(path);
    // A file that could not be read empties the shown deal, but the set's results have not been
    // cleared at this point.
    if (!read) {
        g_movie_board_text[0] = 0;
        movie_parse_board_text(1);
        movie_tell_user("AD904");
        return;
    }
    movie_clear_results(0, MOVIE_SET_BOARDS);
    MovieSetReadResult result;
    movie_read_set_text(data.data(), data.size(), &result);
    const bool in_editor = editor();
    const ResultRow &first = g_movie_set_rows[0][0];
    util_copy_text(g_movie_board_text, MOVIE_BOARD_TEXT_SIZE, first.movie_text ? first.movie_text : "");
    if (in_editor) {
        // The old note is removed from the edit, so that a later store cannot write it into the
        // new set.
        SetDlgItemTextA(window, MOVIE_ID_NOTES, "");
        SetDlgItemTextA(window, MOVIE_ID_EVENT, g_movie_set_event);
        SetDlgItemTextA(window, MOVIE_ID_SEGMENT, g_movie_set_segment);
        movie_enable_control(MOVIE_ID_ADD, movie_can_add_board() != 0);
        movie_enable_control(MOVIE_ID_DELETE, movie_can_delete_board() != 0);
    }
    // Both board numbers are set before the parse, because the reset inside it takes the dealer
    // and the vulnerability from the loaded board.
    g_movie_current_board = g_movie_loaded_board = g_movie_first_board;
    g_movie_loaded_room = 0;
    g_movie_dealer = movie_dealer_of_board(g_movie_first_board);
    g_movie_list_top = 0;
    movie_parse_board_text(1);
    if (g_lobby_view == 8 && (stage_before == 0 || stage_before == 1))
        g_movie_edit_stage = stage_before;
    InvalidateRect(window, nullptr, FALSE);
    if (in_editor) {
        movie_update_prev_button();
        movie_update_next_button();
    }
    tell_what_was_left(result);
    // The set's room may still be 1 although room 0 was loaded. In the editor the switch then
    // selects room 0; as the loaded and set rooms differ, nothing is saved over the new set.
    if (g_net_table_kind == 100 && lobby_is_table_host(0) && g_movie_set_room == 1)
        SendMessageA(window, WM_COMMAND, MOVIE_ID_SWITCH_ROOM, 0);
}

// "New": the "Create deals" dialog over the window, modal.
void new_set(HWND window)
{
    app_dialog_box(GetModuleHandleA(nullptr), "NEWDEALSET", window, movie_newdealset_dlgproc, 0);
    // The dialog has closed by now, so the button follows the set as it left it.
    movie_enable_control(MOVIE_ID_DELETE, movie_can_delete_board() != 0);
}

void delete_board(HWND window)
{
    if (g_movie_current_board <= 0 || !movie_can_delete_board())
        return;
    if (!movie_delete_board(g_movie_current_board))
        return;
    g_movie_loaded_board = -1;   // nothing of the deleted board is saved
    g_movie_dealer = 3;
    // After the last board is deleted, the new last one becomes current: deleting board 8 of 1 to
    // 8 shows board 7.
    if (g_movie_current_board > g_movie_last_board)
        g_movie_current_board = g_movie_last_board;
    movie_select_board(g_movie_set_room, g_movie_current_board);
    movie_enable_control(MOVIE_ID_DELETE, movie_can_delete_board() != 0);
    movie_enable_control(MOVIE_ID_ADD, true);
    InvalidateRect(window, nullptr, FALSE);
}

void add_board(HWND window)
{
    if (!movie_can_add_board())
        return;
    // The order matters here: the note is stored first, then the last board number is raised,
    // because movie_select_board refuses a board beyond it. The current number changes only after
    // the selection, so the old board is still saved.
    movie_store_notes();
    g_movie_last_board++;
    movie_select_board(g_movie_set_room, g_movie_last_board);
    g_movie_current_board = g_movie_last_board;
    movie_enable_control(MOVIE_ID_ADD, movie_can_add_board() != 0);
    movie_enable_control(MOVIE_ID_DELETE, true);
    // The list scrolls just far enough to put the new board in its bottom row. With first board 1,
    // top 0 and new board 13, the distance 12 reaches the limit and the top becomes 1.
    if (g_movie_current_board - g_movie_first_board >= g_movie_list_top + LISTED_ROWS) {
        g_movie_list_top = g_movie_last_board - g_movie_first_board - (LISTED_ROWS - 1);
        if (g_movie_list_top < 0)
            g_movie_list_top = 0;
    }
    SetDlgItemTextA(window, MOVIE_ID_NOTES, "");
    if (HWND notes = GetDlgItem(window, MOVIE_ID_NOTES))
        InvalidateRect(notes, nullptr, TRUE);
    InvalidateRect(window, nullptr, FALSE);
}

} // namespace

void movie_update_step_buttons()
{
    movie_update_prev_button();
    movie_update_next_button();
}

// Unknown ids are ignored. Each handler returns straight away, so the window is not touched here
// after a command that closed it.
void movie_on_command(HWND window, int id, HWND, int)
{
    switch (id) {
    case MOVIE_ID_SWITCH_ROOM: room_switch(window); return;
    case MOVIE_ID_ANNOTATE: annotate(window); return;
    case MOVIE_ID_MY_IMPS:
    case MOVIE_ID_MY_MPS: own_boards(id); return;
    case MOVIE_ID_MORE: more_boards(); return;
    case MOVIE_ID_BACK: back_boards(); return;
    case MOVIE_ID_HELP: open_help(window); return;
    case MOVIE_ID_CLOSE: movie_close_window(window); return;
    case MOVIE_ID_SEND:
    case MOVIE_ID_SAVE: send_or_save(window, id); return;
    case MOVIE_ID_CLEAR: clear_board(window); return;
    case MOVIE_ID_OPEN: open_set(window); return;
    case MOVIE_ID_NEXT: step_forward(window); return;
    case MOVIE_ID_PREV: step_back(); return;
    case MOVIE_ID_NEW: new_set(window); return;
    case MOVIE_ID_DELETE: delete_board(window); return;
    case MOVIE_ID_ADD: add_board(window); return;
    default: return;
    }
}
