// The director's tool ("TOURNEYMAN", modeless) and the players' call for
// the director ("DIRECTORCALL", modal). Both act on the current event and
// send the director's messages (trn_director_rules.h).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "community/chat_prompt.h"
#include "community/chat_services.h"
#include "community/plr_name_list.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_place.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/srv_state.h"
#include "movie/deal_archive.h"
#include "settings/cfg_help.h"
#include "settings/cfg_language_win.h"
#include "tourney/records/trn_records.h"
#include "tourney/res_board_records.h"
#include "tourney/trn_director_rules.h"
#include "tourney/trn_entry_rules.h"
#include "tourney/trn_lobby_actions.h"
#include "tourney/trn_services.h"
#include "tourney/win/trn_tourneyman_win.h"

namespace {

// Runs two dialogs over the current event: one through which a director substitutes players,
// adjusts scores, runs listed functions or cancels the event, and one through which a player calls
// the director with a listed reason. Each dialog fills its list from g_trn_option_items by
// category, and choosing a line enables its action button. The action then finds the item again,
// gathers a value where its input kind needs one, and passes both to send_item, which builds the
// message for send. The handlers read g_srv_current_tourney afresh and send nothing without an
// event. Each dialog's window handle is kept in a global from WM_INITDIALOG to WM_DESTROY.
enum {
    MAN_REPLACE = 1302, MAN_WITH = 1299, MAN_SUBSTITUTE = 1303, MAN_SHOW_SUBSTITUTES = 1072,
    MAN_BOARD = 1305, MAN_PLAYER = 1306, MAN_RESULT = 1309, MAN_ADJUST = 1312,
    MAN_FUNCTIONS = 1363, MAN_EXECUTE = 1314, MAN_CANCEL_EVENT = 1298, MAN_CLOSE = 6,
    MAN_EDIT = 1311, MAN_HELP = 1071,
    CALL_REASONS = 1364, CALL_LABEL = 1365,
};

// The length is passed explicitly, so a zero byte inside a message does not end it.
void send(const std::string &bytes)
{
    net_send(g_net_connection, bytes.data(), (int)bytes.size(), 0);
}

// Replaces a control's text only when the language table gives a non-empty one; otherwise the text
// from the dialog template stays.
void set_key(HWND dialog, int control, const char *key)
{
    char text[LANG_SCRATCH_SIZE] = "";
    if (lang_text(key, text, sizeof text) >= 0 && text[0])
        SetDlgItemTextA(dialog, control, text);
}

void set_caption(HWND dialog, const char *key)
{
    char text[LANG_SCRATCH_SIZE] = "";
    if (lang_text(key, text, sizeof text) >= 0 && text[0])
        SetWindowTextA(dialog, text);
}

void box(HWND owner, const char *key, UINT icon = MB_ICONWARNING)
{
    char text[LANG_SCRATCH_SIZE] = "";
    lang_text(key, text, sizeof text);
    app_message_box(owner, text, "Message", MB_OK | icon);
}

bool ask(HWND owner, const char *key)
{
    char text[LANG_SCRATCH_SIZE] = "";
    lang_text(key, text, sizeof text);
    return app_message_box(owner, text, "Message", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Reads at most limit characters. The buffer has one byte more for the NUL that GetDlgItemTextA
// writes, so a limit of 10 takes 11 bytes, and the resize then drops the unused tail.
std::string text_of(HWND dialog, int control, int limit)
{
    std::string text((size_t)limit + 1, '\0');
    GetDlgItemTextA(dialog, control, &text[0], limit + 1);
    text.resize(strnlen(text.c_str(), text.size()));
    return text;
}

void font_and_icon(HWND dialog)
{
    app_set_dialog_font(dialog, g_cfg_dialog_font);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, (LPARAM)g_app_main_icon[0]);
}

// False also when there is no current event, so the callers then fall back to the tournament
// categories.
bool team_match()
{
    return g_srv_current_tourney && g_srv_current_tourney->kind == 2;
}

// Fills a list with the option items of category, each with its value
// while chosen; the item's id is the line's data.
void fill_items(HWND list, int category)
{
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (TourneyOptionItem *item = g_trn_option_items; item; item = item->next) {
        if (item->category != category)
            continue;
        std::string line = item->label;
        if (item->selected && item->value[0])
            line += std::string(" (") + item->value + ")";
        // Lines of other categories are skipped and the list box may order its lines itself, so a
        // line's index says nothing about the item's place in the chain. The id stored with the
        // line is what selected_item searches for.
        const LRESULT at = SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)line.c_str());
        if (at >= 0)
            SendMessageA(list, LB_SETITEMDATA, (WPARAM)at, (LPARAM)item->id);
    }
}

// Searches the chain again by category and id instead of keeping pointers in the list, so an item
// that has gone since the list was filled gives null, as does having no line chosen.
TourneyOptionItem *selected_item(HWND list, int category)
{
    const LRESULT at = SendMessageA(list, LB_GETCURSEL, 0, 0);
    if (at < 0)
        return nullptr;
    const int id = (int)SendMessageA(list, LB_GETITEMDATA, (WPARAM)at, 0);
    for (TourneyOptionItem *item = g_trn_option_items; item; item = item->next)
        if (item->category == category && item->id == id)
            return item;
    return nullptr;
}

// The text prompt over the dialog; false when cancelled.
bool prompt(HWND dialog, int owner_kind, const TourneyOptionItem *item, int limit, std::string &value)
{
    // An open modeless chat box is closed first, because g_chat_dialog and the input globals set
    // below are shared with it.
    if (g_chat_dialog && g_chat_dialog_modeless)
        DestroyWindow(g_chat_dialog);
    // The prompt is passed through "%s" so that a percent sign in it is not taken as a format.
    snprintf(g_match_prompt_label, sizeof g_match_prompt_label, "%s", item->prompt);
    g_lobby_input_text[0] = '\0';
    g_deal_input_max = limit;
    // Tells the prompt who is asking: 5 for a director's function, 6 for a player's call. It goes
    // back to 0 after the prompt, whether or not it was cancelled.
    g_chat_input_owner = owner_kind;
    g_lobby_input_is_chat = 0;
    RECT client;
    GetClientRect(dialog, &client);
    g_match_prompt_top = client.bottom / 2;
    // From the dialog's left edge (the box moves left when it would pass
    // the dialog's right one), not from where the lobby's last box stood.
    g_lobby_input_box_x = 10;
    g_match_prompt_cancelled = 0;
    // Takes its settings from the globals above and leaves its answer in g_deal_input_text and
    // g_match_prompt_cancelled. Both are read straight after the call, so the box must be finished
    // when it returns.
    chat_prompt_text();
    g_chat_input_owner = 0;
    if (g_match_prompt_cancelled)
        return false;
    value = g_deal_input_text;
    trn_clean_option_value(value);
    return true;
}

// path works both ways: on entry it holds the file name to propose, on success the chosen path.
// The filter must end with two NULs; the callers' literals write the first and the compiler adds
// the second.
bool open_file(HWND dialog, const char *folder, const char *filter, const char *title, char *path,
               size_t size)
{
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = dialog;
    ofn.lpstrFilter = filter;
    ofn.lpstrFile = path;
    ofn.nMaxFile = (DWORD)size;
    ofn.lpstrInitialDir = folder;
    ofn.lpstrTitle = title;
    // OFN_NOCHANGEDIR keeps browsing from changing the process's current directory, which relative
    // paths depend on.
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    return app_get_open_file_name(&ofn) != 0;
}

// A director function's value by its input kind; false when cancelled.
bool function_value(HWND dialog, const TourneyOptionItem *item, std::string &value)
{
    // Input kind '2' is typed text, '3' a list of names from a file, and '9' the contents of a
    // movie file. For other kinds the value stays empty and the function still succeeds, so the
    // item is sent without one.
    value.clear();
    const bool current = g_srv_current_tourney != nullptr;
    if (item->input_kind == '2')
        return prompt(dialog, 5, item, 20, value);
    if (item->input_kind == '3') {
        char folder[MAX_PATH];
        snprintf(folder, sizeof folder, "%s\\lists", g_app_folder);
        // A list that cannot be read brings the file chooser back, with the value emptied so that
        // nothing from the failed attempt is left in it. The loop ends with a list that was read
        // or a cancelled chooser.
        for (;;) {
            char path[MAX_PATH] = "";
            if (current)
                snprintf(path, sizeof path, "%s", item->value);
            if (!open_file(dialog, folder, "List file\0*.txt\0", item->prompt, path, sizeof path))
                return false;
            // The list goes under the file's own name, never the path on
            // this computer.
            const char *base = strrchr(path, '\\');
            std::string name = base ? base + 1 : path;
            trn_clean_option_value(name);
            if (plr_read_name_list_file(dialog, path, value, name.c_str()))
                return true;
            value.clear();
        }
    }
    if (item->input_kind == '9') {
        const char *own = srv_player_name(g_net_own_player);
        char folder[MAX_PATH];
        // The player's name becomes a folder name only if it passes as a plain path name;
        // otherwise the chooser starts in the common "hands" folder.
        if (deal_path_name_ok(own))
            snprintf(folder, sizeof folder, "%s\\hands\\%s", g_app_folder, own);
        else
            snprintf(folder, sizeof folder, "%s\\hands", g_app_folder);
        char path[MAX_PATH] = "";
        if (current)
            snprintf(path, sizeof path, "%s", item->value);
        if (!open_file(dialog, folder, "Bridge movie\0*.lin\0", item->prompt, path, sizeof path))
            return false;
        FILE *file = fopen(path, "rb");
        if (!file)
            return false;
        char data[30001];
        // At most 30000 bytes are sent, and a longer file is cut there. The value is assigned by
        // length, so the data needs no closing NUL.
        const size_t n = fread(data, 1, 30000, file);
        fclose(file);
        value.assign(data, n);
        for (char &c : value)
            if (c == '\t')
                c = ' ';
        return true;
    }
    return true;
}

// The 128 message for an item: the board of the table and its host when the
// user is at one.
void send_item(char category, const TourneyOptionItem *item, const std::string &value)
{
    const TourneyRecord *t = g_srv_current_tourney;
    if (!t)
        return;
    // A negative host means the user is at no table, and the message then carries board 0.
    const int host = trn_my_table_host();
    const int board = host >= 0 ? trn_director_board_number(g_res_board_records) : 0;
    send(trn_director_function_message(category, t->id, t->host, board, host, item->id, value));
}

// ---- TOURNEYMAN

void man_init(HWND dialog)
{
    // trn_show_tourneyman tests this handle to avoid opening a second window.
    g_trn_tourneyman_hwnd = dialog;
    // These limits match the ones man_substitute and man_adjust use when reading the fields back,
    // so a name typed here is not cut later.
    for (int edit : {MAN_REPLACE, MAN_WITH, MAN_PLAYER})
        SendDlgItemMessageA(dialog, edit, EM_LIMITTEXT, 10, 0);
    SendDlgItemMessageA(dialog, MAN_BOARD, EM_LIMITTEXT, 2, 0);
    SendDlgItemMessageA(dialog, MAN_RESULT, EM_LIMITTEXT, 8, 0);
    EnableWindow(GetDlgItem(dialog, MAN_EXECUTE), FALSE);
    // man_execute must pick the category by the same rule, or selected_item would not find the
    // chosen line.
    fill_items(GetDlgItem(dialog, MAN_FUNCTIONS), team_match() ? '3' : '2');
    set_caption(dialog, "AC365");
    // Pairs control ids with language keys. Some of the bare numbers are controls named in the
    // enum above: 1303 is MAN_SUBSTITUTE, 1312 MAN_ADJUST and 1314 MAN_EXECUTE.
    const struct {
        int control;
        const char *key;
    } texts[] = {{1297, "AC366"}, {1304, "AC371"}, {1362, "AC375"}, {1301, "AC367"}, {1300, "AC368"},
                 {1303, "AC369"}, {1072, "AC370"}, {1308, "AC373"}, {1310, "AC374"}, {1307, "AC372"},
                 {1312, "AC371"}, {1314, "AC376"}, {1298, "AC378"}, {1313, "AC377"}, {6, "A0003"},
                 {1071, "A0005"}, {1311, "AC379"}};
    for (const auto &t : texts)
        set_key(dialog, t.control, t.key);
    font_and_icon(dialog);
    app_centre_on_owner(dialog);
    // Shown last, once it is filled and centred, so that the user does not see it change or jump.
    ShowWindow(dialog, SW_SHOW);
}

void man_substitute(HWND dialog)
{
    const TourneyRecord *t = g_srv_current_tourney;
    if (!t)
        return;
    std::string replaced = text_of(dialog, MAN_REPLACE, 10), with = text_of(dialog, MAN_WITH, 10);
    char sitout[LANG_SCRATCH_SIZE] = "";
    lang_text("AF070", sitout, sizeof sitout);
    for (std::string *name : {&replaced, &with}) {
        for (char &c : *name)
            if (c == '\t')
                c = ' ';
        // The user may type the word for a sitout in the program's language, in any case, but the
        // message carries the fixed word "sitout". The test for an empty translation matters:
        // without it an empty field would match and turn into a sitout.
        if (sitout[0] && _stricmp(name->c_str(), sitout) == 0)
            *name = "sitout";
    }
    // Only the player to be replaced is required; an empty second name is passed on as it is.
    if (replaced.empty()) {
        box(dialog, "AE073");
        SetFocus(GetDlgItem(dialog, MAN_REPLACE));
        return;
    }
    if (t->run_state == 4) {
        box(dialog, "AE074");
        return;
    }
    send(trn_substitute_message(t->id, replaced, with));
}

void man_adjust(HWND dialog)
{
    const TourneyRecord *t = g_srv_current_tourney;
    if (!t)
        return;
    const std::string board_text = text_of(dialog, MAN_BOARD, 2);
    std::string player = text_of(dialog, MAN_PLAYER, 10);
    char result[TRN_RESULT_SIZE + 4] = "";
    GetDlgItemTextA(dialog, MAN_RESULT, result, TRN_RESULT_SIZE);
    for (char &c : player)
        if (c == '\t')
            c = ' ';
    // atoi gives 0 for an empty field or one that starts with a letter, and the range check below
    // refuses that. Two digits can reach 99, so the upper limit of 64 is needed as well.
    const int board = atoi(board_text.c_str());
    if (t->run_state < 1) {
        box(dialog, "AE074");
        return;
    }
    if (board < 1 || board > 64) {
        box(dialog, "AE075");
        SetFocus(GetDlgItem(dialog, MAN_BOARD));
        return;
    }
    if (player.empty()) {
        box(dialog, "AE076");
        SetFocus(GetDlgItem(dialog, MAN_PLAYER));
        return;
    }
    // The same buffer that was checked is sent, so it must not be read again from the control
    // after this point.
    if (!trn_check_result_text(result)) {
        box(dialog, "AE077");
        SetFocus(GetDlgItem(dialog, MAN_RESULT));
        return;
    }
    send(trn_adjust_score_message(t->id, board, player, result));
}

void man_execute(HWND dialog)
{
    const char category = team_match() ? '3' : '2';
    const TourneyOptionItem *item = selected_item(GetDlgItem(dialog, MAN_FUNCTIONS), category);
    if (!item) {
        box(dialog, "AE071");
        return;
    }
    std::string value;
    // A false result covers a cancelled prompt or chooser and also a movie file that could not be
    // opened; all of them show the same message and send nothing.
    if (!function_value(dialog, item, value)) {
        box(dialog, "AE072");
        EnableWindow(dialog, TRUE);
        return;
    }
    send_item(category, item, value);
}

void man_cancel_event(HWND dialog)
{
    const TourneyRecord *t = g_srv_current_tourney;
    // Both questions must be answered with yes; a no to the first skips the second.
    if (!t || !ask(dialog, "AE078") || !ask(dialog, "AE079"))
        return;
    send(trn_cancel_event_message(t->id));
    DestroyWindow(dialog);
}

void man_command(HWND dialog, int control, int notification)
{
    switch (control) {
    case MAN_CLOSE:
    // IDCANCEL comes from Esc or the title bar's close button. A modeless dialog must be ended
    // with DestroyWindow, not EndDialog.
    case IDCANCEL: DestroyWindow(dialog); return;
    case MAN_SHOW_SUBSTITUTES:
        if (g_srv_current_tourney)
            send(trn_show_substitutes_message(g_srv_current_tourney->id));
        return;
    case MAN_FUNCTIONS:
        if (notification == LBN_SELCHANGE)
            EnableWindow(GetDlgItem(dialog, MAN_EXECUTE), TRUE);
        return;
    case MAN_EXECUTE: man_execute(dialog); return;
    case MAN_SUBSTITUTE: man_substitute(dialog); return;
    case MAN_ADJUST: man_adjust(dialog); return;
    case MAN_CANCEL_EVENT: man_cancel_event(dialog); return;
    case MAN_EDIT:
        if (team_match())
            trn_show_teammatch_dialog();
        else
            trn_show_tournament_dialog();
        return;
    case MAN_HELP: cfg_open_help_page(dialog, "/tourneyman.html"); return;
    }
}

// ---- DIRECTORCALL

void call_init(HWND dialog)
{
    g_trn_directorcall_hwnd = dialog;
    // Categories '5' and '4' hold the reasons for a call in a team match and in other events;
    // call_director must choose between them in the same way.
    fill_items(GetDlgItem(dialog, CALL_REASONS), team_match() ? '5' : '4');
    EnableWindow(GetDlgItem(dialog, IDOK), FALSE);
    set_caption(dialog, "AC311");
    set_key(dialog, IDOK, "AC311");
    set_key(dialog, CALL_LABEL, "AC312");
    set_key(dialog, IDCANCEL, "A0002");
    set_key(dialog, MAN_HELP, "A0005");
    font_and_icon(dialog);
    app_centre_on_owner(dialog);
}

void call_director(HWND dialog)
{
    const char category = team_match() ? '5' : '4';
    const TourneyOptionItem *item = selected_item(GetDlgItem(dialog, CALL_REASONS), category);
    if (!item) {
        box(dialog, "AE050");
        return;
    }
    std::string value;
    // Only input kind '2' asks for text, here up to 50 characters; other reasons go out with an
    // empty value. Cancelling the prompt leaves the dialog open, so another reason can be chosen.
    if (item->input_kind == '2' && !prompt(dialog, 6, item, 50, value)) {
        box(dialog, "AE051");
        return;
    }
    send_item(category, item, value);
    g_chat_input_owner = 0;
    EndDialog(dialog, IDOK);
}

} // namespace

INT_PTR CALLBACK trn_tourneyman_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: man_init(dialog); return TRUE;
    case WM_COMMAND: man_command(dialog, LOWORD(wparam), HIWORD(wparam)); return TRUE;
    // Clearing the handle lets the next trn_show_tourneyman create a new window instead of raising
    // one that is gone.
    case WM_DESTROY: g_trn_tourneyman_hwnd = nullptr; return FALSE;
    }
    return FALSE;
}

INT_PTR CALLBACK trn_directorcall_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: call_init(dialog); return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wparam)) {
        case CALL_REASONS:
            // Call stays disabled until a reason is chosen, as call_init left it.
            if (HIWORD(wparam) == LBN_SELCHANGE)
                EnableWindow(GetDlgItem(dialog, IDOK), TRUE);
            return TRUE;
        case IDOK: call_director(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        case MAN_HELP: cfg_open_help_page(dialog, "/directorcall.html"); return TRUE;
        }
        return FALSE;
    case WM_DESTROY: g_trn_directorcall_hwnd = nullptr; return FALSE;
    }
    return FALSE;
}

void trn_show_tourneyman()
{
    if (g_trn_tourneyman_hwnd) {
        BringWindowToTop(g_trn_tourneyman_hwnd);
        return;
    }
    CreateDialogParamA(g_app_instance, "TOURNEYMAN", g_tbl_main_window, trn_tourneyman_dlgproc, 0);
}

void trn_show_directorcall()
{
    // The call needs a table, and a second request is ignored while the dialog is open.
    if (trn_my_table_host() < 0 || g_trn_directorcall_hwnd)
        return;
    app_dialog_box(g_app_instance, "DIRECTORCALL", g_tbl_main_window, trn_directorcall_dlgproc, 0);
}

void trn_offer_substitute()
{
    if (g_srv_current_tourney)
        send(trn_offer_substitute_message(g_srv_current_tourney->id));
}
