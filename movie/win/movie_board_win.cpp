// The deal the movie window shows: resetting it, reading a board text into
// it, the broadcast operator's board built from the match text.
#include <cstdio>
#include <cstring>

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
#include "tourney/match_room_rules.h"
#include "tourney/res_board_records.h"
#include "tourney/res_panel_rules.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"
#include "movie/movie_board_set.h"
#include "movie/win/movie_window_parts.h"
#include "movie/win/movie_window_win.h"

namespace {

// Fills the movie window's shown deal, which is held in globals, and keeps the board-set editor's
// notes in step with it. A board's text goes into g_movie_board_text; movie_parse_board_text
// clears the old deal, reads the text and sets the step buttons. In the editor one notes edit
// serves a single call or card position at a time, so movie_store_notes has to run before that
// position or the board changes. movie_select_board keeps this order: it saves the board being
// left, then loads the next one.
bool editor() { return res_free_review_allowed() != 0; }

// The auction column of a seat (West 1, North 2, East 3, South 4).
int column_of_seat(int seat) { return seat == 1 ? 4 : seat >= 2 && seat <= 4 ? seat - 1 : 1; }

// A note from an edit: every '|' a blank (the board text's separator).
void plain_note(char *text)
{
    for (char *p = text; *p; p++)
        if (*p == '|')
            *p = ' ';
}

// Empties only the edit on screen; the note tables keep what they hold.
void empty_notes_edit()
{
    if (g_movie_window) {
        SetDlgItemTextA(g_movie_window, MOVIE_ID_NOTES, "");
        if (HWND edit = GetDlgItem(g_movie_window, MOVIE_ID_NOTES))
            InvalidateRect(edit, nullptr, TRUE);
    }
}

// The note a board shows first: the note cell's call note; before a
// contract the call note of row 1 in the turn seat's column; else the
// first card's.
void show_first_note()
{
    // A note cell packs an auction place as row * 10 + column: 23 is row 2, column 3. Zero means
    // that no call is chosen.
    if (g_movie_note_cell)
        movie_show_note(1, g_movie_note_cell / 10, g_movie_note_cell % 10);
    else if (g_movie_contract_tricks == 0)
        movie_show_note(1, 1, column_of_seat(g_movie_turn_seat));
    else
        movie_show_note(2, 1, 1);
}

// A team-match or broadcast list shows a hovered or chosen row without a text.
bool list_row_without_text()
{
    if (!(movie_team_match() || g_net_broadcast_operator == 1) || !g_movie_shown_record)
        return false;
    // A hovered row goes before the chosen one; a negative hover row means that none is hovered.
    const int row = g_movie_hover_row >= 0 ? g_movie_hover_row : g_movie_board_index;
    if (row < 0 || row >= RES_MAX_ROWS)
        return false;
    const char *text = g_movie_shown_record->rows[row].movie_text;
    return !(text && text[0]);
}

} // namespace

// Brings the deal back to its empty start. A nonzero flag also updates the window: both step
// buttons go off, the window takes the focus and a repaint is requested.
void movie_reset_board(int flag)
{
    movie_clear_deal(movie_team_match() ? 1 : 0);
    g_movie_note_cell = 0;
    // The seat names are copied after the clearing, and only when both indexes fit the broadcast
    // table.
    if (g_net_broadcast_operator == 1 && g_srv_broadcast_segment >= 0 &&
        g_srv_broadcast_segment < SRV_BROADCAST_CHANNELS && g_movie_room >= 0 && g_movie_room < SRV_BROADCAST_ROOMS)
        for (int seat = 1; seat <= 4; seat++)
            util_copy_text(g_movie_seat_names[seat], MOVIE_NAME_SIZE,
                           g_srv_broadcast_seat_names[g_srv_broadcast_segment][g_movie_room][seat]);
    // In the editor an empty board still has a dealer and a vulnerability, both derived from
    // g_movie_loaded_board, so callers set that number before they reset or parse.
    if (!g_lobby_movie_send_mode2 && editor()) {
        movie_set_board_vulnerability(g_movie_loaded_board);
        g_movie_dealer = movie_dealer_of_board(g_movie_loaded_board);
        g_movie_note_cell = 10 + column_of_seat(g_movie_turn_seat);
    }
    if (flag && g_movie_window) {
        movie_enable_control(MOVIE_ID_NEXT, false);
        movie_enable_control(MOVIE_ID_PREV, false);
        SetFocus(g_movie_window);
        movie_request_repaint(0);
    }
}

// Reads g_movie_board_text into the deal. The reset comes first, so an empty text leaves a cleared
// board with both step buttons off.
void movie_parse_board_text(int flag)
{
    movie_enable_control(MOVIE_ID_NEXT, false);
    movie_enable_control(MOVIE_ID_PREV, false);
    movie_reset_board(flag);
    // A record's board number decides the vulnerability where the list shows records.
    const bool history = movie_history_kind_shown() && g_lobby_view != -4 && g_lobby_view != 8;
    const bool results_table = (g_lobby_view == -4 || g_lobby_view < -39) && movie_kind_7_or_8();
    // Zero stands for no record's number: offline, in other lists or without a shown record.
    const int record_board =
        g_net_online && (history || results_table) && g_movie_shown_record ? g_movie_shown_record->board_number : 0;
    const bool in_editor = editor();
    MovieReadOutcome outcome;
    const int played = movie_read_board_text(g_movie_board_text, record_board, g_net_broadcast_operator == 1,
                                             in_editor ? 1 : 0, &outcome);
    // Next goes on only when the read reported something to play, no send mode is active and the
    // list row in question has a text of its own.
    if (g_movie_window && !(g_lobby_movie_send_mode || g_lobby_movie_send_mode2) && played &&
        !list_row_without_text())
        movie_enable_control(MOVIE_ID_NEXT, true);
    // The reader reports which note belongs to the position it stopped at; that note can switch
    // Next on even where the test above left it off.
    if (in_editor && outcome.note_kind) {
        movie_show_note(outcome.note_kind, outcome.note_row, outcome.note_col);
        if (outcome.next_by_note)
            movie_enable_control(MOVIE_ID_NEXT, true);
    }
    if (g_movie_window)
        movie_request_repaint(0);
}

// Copies the three edits into the set's titles and the current note. It does nothing unless
// annotation is on, so it must be called before annotation is switched off.
void movie_store_notes()
{
    if (!g_movie_window || !editor() || !g_movie_annotating)
        return;
    char text[MOVIE_NOTE_SIZE];
    GetDlgItemTextA(g_movie_window, MOVIE_ID_EVENT, text, MOVIE_EVENT_SIZE);
    // Commas become blanks as well as bars in the two titles, while the note further down keeps
    // its commas.
    for (char *p = text; *p; p++)
        if (*p == ',' || *p == '|')
            *p = ' ';
    util_copy_text(g_movie_set_event, MOVIE_EVENT_SIZE, text);
    GetDlgItemTextA(g_movie_window, MOVIE_ID_SEGMENT, text, MOVIE_SEGMENT_SIZE);
    for (char *p = text; *p; p++)
        if (*p == ',' || *p == '|')
            *p = ' ';
    util_copy_text(g_movie_set_segment, MOVIE_SEGMENT_SIZE, text);
    GetDlgItemTextA(g_movie_window, MOVIE_ID_NOTES, text, MOVIE_NOTE_SIZE);
    plain_note(text);
    int row, col;
    char *note = nullptr;
    // The target follows the position: the chosen call, else the turn seat's place in row 1 before
    // there is a contract, else the card position. A place outside the tables leaves note null and
    // the text is dropped.
    if (g_movie_note_cell) {
        row = g_movie_note_cell / 10;
        col = g_movie_note_cell % 10;
        if (row >= 1 && row < MOVIE_NOTE_ROWS && col >= 1 && col <= 4)
            note = g_movie_call_notes[row][col];
    } else if (g_movie_contract_tricks == 0) {
        note = g_movie_call_notes[1][column_of_seat(g_movie_turn_seat)];
    } else {
        row = g_movie_trick;
        col = g_movie_trick_pos;
        // Position 5 means a full trick, so the note belongs to the next trick's first card: trick
        // 4, position 5 becomes row 5, column 1. After trick 13 this gives row 14, which the range
        // test rejects.
        if (col >= 5) {
            row++;
            col = 1;
        }
        if (row >= 1 && row <= 13 && col >= 1 && col <= 4)
            note = g_movie_card_notes[row][col];
    }
    if (note)
        util_copy_text(note, MOVIE_NOTE_SIZE, text);
}

// Puts one stored note into the edit: kind 1 takes it from the calls, other kinds from the cards.
// A place outside the tables shows an empty edit, so no earlier note stays visible there.
void movie_show_note(int kind, int row, int column)
{
    if (!g_movie_window || !editor())
        return;
    const char *note = "";
    if (kind == 1) {
        if (row >= 1 && row < MOVIE_NOTE_ROWS && column >= 1 && column <= 4)
            note = g_movie_call_notes[row][column];
    } else {
        if (column >= 5) {
            row++;
            column = 1;
        }
        if (row >= 1 && row <= 13 && column >= 1 && column <= 4)
            note = g_movie_card_notes[row][column];
    }
    SetDlgItemTextA(g_movie_window, MOVIE_ID_NOTES, note);
    if (HWND edit = GetDlgItem(g_movie_window, MOVIE_ID_NOTES))
        InvalidateRect(edit, nullptr, TRUE);
}

// Loads a board of the set into the window, saving the one being left. It changes the loaded board
// and room but not g_movie_current_board or g_movie_set_room; callers update those afterwards,
// because the save still needs the old values.
void movie_select_board(int room, int board)
{
    if (board < g_movie_first_board || board > g_movie_last_board || room < 0 || room > 1)
        return;
    // Saving happens only while the loaded board is the current one. A caller that sets
    // g_movie_loaded_board to -1 thereby prevents it.
    if (g_movie_loaded_board == g_movie_current_board && g_movie_loaded_room == g_movie_set_room) {
        // The edit is stored before the board's text is built and put into the set. A failed save
        // is reported, but the switch still goes on.
        movie_store_notes();
        movie_build_lin(MOVIE_CMD_BOARD_TEXT);
        if (!movie_store_board_text(g_movie_set_room, g_movie_current_board))
            movie_tell_user("AD903");
    }
    // The tables belong to one board at a time, so they are cleared after the save and before the
    // next text is read.
    memset(g_movie_call_notes, 0, sizeof g_movie_call_notes);
    memset(g_movie_card_notes, 0, sizeof g_movie_card_notes);
    g_movie_loaded_board = board;
    g_movie_loaded_room = room;
    g_movie_dealer = movie_dealer_of_board(board);
    // Rows count from the first board of the set: with first board 17, board 19 is row 2.
    const char *text = g_movie_set_rows[room][board - g_movie_first_board].movie_text;
    if (text && text[0]) {
        movie_set_board_vulnerability(board);
        util_copy_text(g_movie_board_text, MOVIE_BOARD_TEXT_SIZE, text);
        movie_parse_board_text(1);
        show_first_note();
    } else {
        g_movie_board_text[0] = 0;
        movie_reset_board(1);
        movie_set_board_vulnerability(board);
        // The reset may have cleared the note cell, so it is set afterwards to row 1 in the turn
        // seat's column: seat 3 has column 2, which gives 12.
        g_movie_note_cell = 10 + column_of_seat(g_movie_turn_seat);
        empty_notes_edit();
    }
    movie_update_prev_button();
    movie_update_next_button();
    movie_request_repaint(1);
}

// The editor and the plain viewer use different tests, since in the editor Previous can also walk
// through the calls.
void movie_update_prev_button()
{
    movie_enable_control(MOVIE_ID_PREV, editor() ? movie_prev_enabled() != 0 : movie_has_previous_card() != 0);
}

void movie_update_next_button()
{
    const bool send_mode = g_lobby_movie_send_mode || g_lobby_movie_send_mode2;
    const bool on = editor() ? movie_next_enabled() != 0 : movie_has_next_card() != 0;
    movie_enable_control(MOVIE_ID_NEXT, !send_mode && on);
}

// Shows the language table's text for key. The main window owns the box while there is no movie
// window.
void movie_tell_user(const char *key)
{
    char text[300] = "", caption[64] = "Message";
    lang_text(key, text, sizeof text);
    app_message_box(g_movie_window ? g_movie_window : g_tbl_main_window, text, caption, MB_OK | MB_ICONEXCLAMATION);
}

void movie_repaint_client(int update)
{
    HWND window = g_movie_window;
    if (!window)
        return;
    RECT client;
    GetClientRect(window, &client);
    // The whole client area is marked for painting without erasing, then the areas of the child
    // controls are taken out again, so the window does not paint over them.
    InvalidateRect(window, nullptr, FALSE);
    const int lh = g_paint_line_height > 0 ? g_paint_line_height : 22;
    // The children paint themselves: the bottom row of buttons and, in the
    // board-set editor, the notes edit and the titles' edits.
    const bool right_row = (g_net_online && movie_history_kind_shown()) || trn_in_tourney_play() ||
                           (movie_at_table() && movie_kind_7_or_8()) || g_net_broadcast_operator == 1;
    // With a row of buttons on the right only, the left part of the bottom line stays marked and
    // is painted by the window. With a client height of 400 and a line of 20, the strip runs from
    // 380 to 400.
    RECT bottom = {right_row ? MOVIE_CONTENT_OFFSET : 0, client.bottom - lh, client.right, client.bottom};
    ValidateRect(window, &bottom);
    if (editor()) {
        RECT notes = {0, client.bottom - lh - 115, MOVIE_CONTENT_OFFSET, client.bottom};
        ValidateRect(window, &notes);
        if (g_movie_annotating) {
            RECT event = {5, 10, 345, 30}, segment = {5, 35, 195, 58};
            ValidateRect(window, &event);
            ValidateRect(window, &segment);
        }
    }
    if (update)
        UpdateWindow(window);
}

// Composes a board text from the room's players and the stored result, then shows it at once. An
// invalid room or board leaves the shown deal alone.
void movie_build_board_text(int room, int board_index)
{
    if (room < 0 || room > 1 || board_index < 0 || board_index >= MATCH_BOARDS)
        return;
    const char *names[4];
    for (int seat = 1; seat <= 4; seat++)
        names[seat - 1] = lin_player_name(room, seat);
    // Seats count from 1 but the names array from 0, so seat 1 goes to names[0].
    const ResultRow &result = g_res_room_results[room][board_index];
    movie_compose_board_text(g_tbl_send_buffer, TBL_SEND_BUFFER_SIZE, g_match_room_board_pos[room][board_index] - 3,
                             names, result.movie_text, g_movie_board_text, MOVIE_BOARD_TEXT_SIZE);
    movie_parse_board_text(1);
}


