// The tournament messages' window side (trn_messages_win.h).
#include "tourney/win/trn_messages_win.h"

#include <windows.h>

#include "core/app_services.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_session.h"
#include "core/net_wait.h"
#include "core/srv_state.h"
#include "core/tbl_commands.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_users.h"
#include "lobby/lobby_views.h"
#include "movie/deal_files.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"
#include "tourney/trn_world.h"
#include "tourney/win/trn_entry_dialogs_win.h"
#include "tourney/win/trn_setup_dialog_win.h"

namespace {

// InvalidateRect only marks the movie window for painting, and FALSE keeps its background from
// being erased first.
void repaint_current()
{
    tbl_request_repaint(0);
    if (g_movie_window)
        InvalidateRect(g_movie_window, nullptr, FALSE);
}

void log_line(const char *text)
{
    // While the session log state is 0 the line is dropped without any message.
    if (g_tbl_session_log_state != 0)
        net_log_line(text);
}

void first_record()
{
    // UpdateWindow paints the wait window at once if it has an invalid area, without waiting for
    // the message loop to get to it.
    if (g_net_wait_window)
        UpdateWindow(g_net_wait_window);
    lobby_layout_user_scrollbar();
    tbl_request_repaint(0);
}

// The lobby lays the tournament list out again when it shows it.
void list_changed()
{
    if (g_lobby_view != LOBBY_VIEW_TOURNEY_LIST)
        return;
    // The flag is raised only around lobby_update_scrollbars and then gets its earlier value back,
    // not a plain 0, so a caller that had already set it keeps its setting.
    const int skip = g_lobby_skip_text_relayout;
    g_lobby_skip_text_relayout = 1;
    lobby_update_scrollbars();
    g_lobby_skip_text_relayout = skip;
    tbl_request_repaint(0);
}

// The record whose dialogs are open: the viewed one at a table, else the
// current one.
TourneyRecord *dialogs_record()
{
    return g_lobby_view == LOBBY_VIEW_TABLE ? g_trn_viewed_tourney : g_srv_current_tourney;
}

// The handle is taken by reference and cleared, because EndDialog does not destroy the dialog at
// once. Other code sees it as closed straight away, and a second call does nothing.
void end_dialog(HWND &dialog, int result)
{
    if (dialog) {
        EndDialog(dialog, result);
        dialog = nullptr;
    }
}

// The set-up dialog of the current record closes unless the management
// window is open.
void close_setup_dialog(TourneyRecord *tourney)
{
    // record_modified tests the management window the other way round: without it the dialog is
    // closed here, with it the dialog is refilled there.
    if (tourney == g_srv_current_tourney && g_trn_tourney_dialog_hwnd && !g_trn_tourneyman_hwnd) {
        DestroyWindow(g_trn_tourney_dialog_hwnd);
        g_trn_tourney_dialog_hwnd = nullptr;
    }
}

// Only the record's address is compared here; none of its fields are read. Keep it so, since the
// record is on its way out.
void record_deleted(TourneyRecord *tourney)
{
    if (tourney == dialogs_record()) {
        // At a table with no registration dialog open, the viewed record is forgotten and the main
        // mode is cancelled. dialogs_record has been asked before this, as its answer at a table
        // is that same pointer.
        if (g_lobby_view == LOBBY_VIEW_TABLE && !g_trn_tourneyreg_hwnd) {
            g_trn_viewed_tourney = nullptr;
            app_cancel_main_mode();
        }
        end_dialog(g_trn_tourneyreg_hwnd, IDCANCEL);
    }
    close_setup_dialog(tourney);
    // The page is left only when it belongs to the deleted event and is being shown. This comes
    // last, after the dialogs have been dealt with.
    if (tourney == g_srv_current_tourney && g_tbl_main_window &&
        (g_lobby_view == LOBBY_VIEW_TOURNEY_PAGE || g_lobby_view == LOBBY_VIEW_TOURNEY_SUBPAGE))
        SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_LEAVE_TABLE, 0);
}

void run_state_changed(TourneyRecord *tourney, int, int new_state)
{
    // For a registered user (my_state 2), state 4 of the current event sends the movie window
    // command before the lists are refreshed.
    if (new_state == 4 && tourney == g_srv_current_tourney && tourney->my_state == 2 &&
        g_tbl_main_window)
        SendMessageA(g_tbl_main_window, WM_COMMAND, CMD_MOVIE_WINDOW, 0);
    list_changed();
    // Needed although list_changed asks for a repaint too, because that function returns early in
    // every view but the tournament list.
    tbl_request_repaint(0);
}

void started(TourneyRecord *tourney)
{
    if (tourney == dialogs_record())
        end_dialog(g_trn_tourneyreg_hwnd, IDCANCEL);
    close_setup_dialog(tourney);
    if (g_lobby_view == LOBBY_VIEW_TOURNEY_LIST)
        tbl_request_repaint(0);
}

void registration_closed(TourneyRecord *tourney)
{
    // Without an open registration dialog for this very record there is nothing to interrupt, so
    // no warning appears.
    if (tourney != dialogs_record() || !g_trn_tourneyreg_hwnd)
        return;
    // The dialog is ended before the warning is queued, so the message does not come up while its
    // handle still counts as open.
    end_dialog(g_trn_tourneyreg_hwnd, IDOK);
    char text[SRV_BOX_TEXT_SIZE] = "";
    lang_text("AE081", text, sizeof text);
    srv_defer_message_box(g_tbl_main_window, text, "Message", MB_ICONWARNING);
}

void chat_opened(TourneyRecord *)
{
    g_tbl_window_hooks.update_table_buttons();
}

// The set-up dialog that edits the current event shows its change.
void record_modified(TourneyRecord *tourney)
{
    if (tourney == g_srv_current_tourney && g_trn_tourney_dialog_hwnd && g_trn_tourneyman_hwnd)
        trn_fill_setup_dialog();
}

void standings(TourneyRecord *tourney)
{
    deal_write_tourney_log(tourney);
}

} // namespace

// The record handler reaches the windows only through this table. An effect added to
// TrnRecordEffects needs its own line here, or the handler will not find a function for it.
void trn_install_record_effects()
{
    TrnRecordEffects &e = g_trn_record_effects;
    e.repaint_current = repaint_current;
    e.log_line = log_line;
    e.first_record = first_record;
    e.list_changed = list_changed;
    e.record_deleted = record_deleted;
    e.run_state_changed = run_state_changed;
    e.started = started;
    e.registration_closed = registration_closed;
    e.chat_opened = chat_opened;
    e.standings = standings;
    e.entry_event = trn_handle_entry_event;
    e.page = trn_show_tourney_page;
    e.record_modified = record_modified;
    e.desk_added = trn_entry_desk_added;
    e.desk_removed = trn_entry_desk_removed;
    e.pair_added = trn_entry_pair_added;
    e.pair_removed = trn_entry_pair_removed;
}

SrvStep trn_tourney_message_step(SrvFrame &frame)
{
    trn_handle_tourney_message(frame.text(), frame.length);
    // The step gives SRV_NEXT whatever the message contained; the handler reports nothing back.
    return SRV_NEXT;
}
