// The set-up dialog of tournaments ("TOURNAMENT") and team matches
// ("TEAMMATCH"): one procedure for both. It creates an event from the lobby
// and, with TOURNEYMAN open over the current event, changes that event.
// Nothing is sent until every check passed (trn_setup_rules.h).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "community/chat_prompt.h"
#include "community/plr_frenemies.h"
#include "community/plr_name_list.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/srv_state.h"
#include "settings/cfg_help.h"
#include "settings/cfg_language.h"
#include "settings/cfg_language_win.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_lobby_actions.h"
#include "tourney/trn_services.h"
#include "tourney/trn_setup_rules.h"
#include "tourney/win/trn_setup_dialog_win.h"

// Tells the shared procedure which of the two dialogs it serves: 1 for TOURNAMENT, 0 for
// TEAMMATCH. It must be set before the dialog is created, since init_dialog already reads it.
// trn_show_tournament_dialog puts it back to 0 when its box has returned.
int g_trn_dialog_is_tournament;

namespace {

// Worked out afresh at each call, so the answer changes if the management window closes or the
// current event goes away while the dialog is open.
bool editing()
{
    return g_trn_tourneyman_hwnd && g_srv_current_tourney;
}

bool started()
{
    return g_srv_current_tourney && g_srv_current_tourney->run_state != 0;
}

std::string text_of(HWND dialog, int control, int limit)
{
    // One byte more than the limit leaves room for the terminator, and the text is then cut at the
    // first zero byte. With limit 50 the buffer has 51 bytes, and "Cup" comes back with size 3. A
    // control that is missing gives an empty string.
    std::string text((size_t)limit + 1, '\0');
    GetDlgItemTextA(dialog, control, &text[0], limit + 1);
    text.resize(strnlen(text.c_str(), text.size()));
    return text;
}

bool checked(HWND dialog, int control)
{
    return IsDlgButtonChecked(dialog, control) == BST_CHECKED;
}

void check(HWND dialog, int control, bool on)
{
    CheckDlgButton(dialog, control, on ? BST_CHECKED : BST_UNCHECKED);
}

void set_key(HWND dialog, int control, const char *key)
{
    char text[LANG_SCRATCH_SIZE] = "";
    // When the language table gives no text, the label from the dialog template stays instead of
    // being blanked.
    if (lang_text(key, text, sizeof text) >= 0 && text[0])
        SetDlgItemTextA(dialog, control, text);
}

// Seats run from 0 to 3 while the names start at entry 1, so seat 0 reads g_app_seat_names[1].
// Other numbers give an empty string. trn_check_setup also gets this function, for use in its
// errors.
const char *seat_name(int seat)
{
    return seat >= 0 && seat < 4 ? g_app_seat_names[seat + 1] : "";
}

// Passed to trn_check_setup to look up a player. The comparison ignores case and looks at no more
// than 11 characters. The loop is held by the array size as well as the count, so a count that is
// too large cannot run past the end.
int logged_in(const char *name)
{
    for (int i = 0; i < g_srv_sorted_player_count && i < SRV_PLAYER_COUNT; i++)
        if (_strnicmp(srv_player_name(g_srv_sorted_players[i]), name, 11) == 0)
            return 1;
    return 0;
}

// Runs first in init_dialog, so that the values of an edited event can overwrite these defaults
// afterwards.
void set_limits_and_defaults(HWND dialog)
{
    // One table serves both dialogs. A control that the open template does not have is skipped
    // below, and a null value leaves the edit's text as it is.
    const struct {
        int control, limit;
        const char *value;
    } edits[] = {
        {TRN_SETUP_NAME, 50, nullptr},         {TRN_SETUP_DESCRIPTION, 299, nullptr},
        {TRN_SETUP_DIRECTOR, 100, nullptr},    {TRN_SETUP_BOARDS, 2, "8"},
        {TRN_SETUP_ROUND_BOARDS, 2, "2"},      {TRN_SETUP_BOARD_MINUTES, 2, "8"},
        {TRN_SETUP_DAYS, 1, "0"},              {TRN_SETUP_HOURS, 2, "0"},
        {TRN_SETUP_MINUTES, 4, "30"},          {TRN_SETUP_MAX_ENTRIES, 3, nullptr},
        {TRN_SETUP_FEE, 6, nullptr},           {TRN_SETUP_TYPE, 4, nullptr},
        {TRN_SETUP_CUT, 2, nullptr},           {TRN_SETUP_TEAM1, 20, nullptr},
        {TRN_SETUP_TEAM2, 20, nullptr},
    };
    for (const auto &e : edits) {
        HWND edit = GetDlgItem(dialog, e.control);
        if (!edit)
            continue;
        // EM_LIMITTEXT limits what the user types but not what SetWindowTextA or SetDlgItemTextA
        // puts in, so an edit can still hold more than this. read_form therefore applies its own
        // limits.
        SendMessageA(edit, EM_LIMITTEXT, (WPARAM)e.limit, 0);
        if (e.value)
            SetWindowTextA(edit, e.value);
    }
    for (const auto &team : k_trn_setup_seat_edits)
        for (int edit : team)
            SendDlgItemMessageA(dialog, edit, EM_LIMITTEXT, 10, 0);
    if (g_trn_dialog_is_tournament) {
        // CheckRadioButton clears every button whose id lies between the first and the last given,
        // so the ids of such a group must stay together in the resource.
        CheckRadioButton(dialog, TRN_SETUP_UNCLOCKED, TRN_SETUP_SURVIVOR, TRN_SETUP_UNCLOCKED);
        CheckRadioButton(dialog, TRN_SETUP_SCORING_1, TRN_SETUP_SCORING_3, TRN_SETUP_SCORING_2);
        check(dialog, TRN_SETUP_KIBITZ_SILENT, true);
        // The cut belongs to the survivor movement, and a new tournament starts as unclocked.
        // command enables the edit when survivor is chosen.
        EnableWindow(GetDlgItem(dialog, TRN_SETUP_CUT), FALSE);
    } else {
        CheckRadioButton(dialog, TRN_SETUP_SCORING_1, TRN_SETUP_SCORING_3, TRN_SETUP_SCORING_1);
        check(dialog, TRN_SETUP_KIBITZ_ALLOW, true);
    }
    check(dialog, TRN_SETUP_DUMMY, true);
}

// The options the server offers when creating (category '1'), each with
// its value while chosen.
void fill_options(HWND dialog)
{
    HWND list = GetDlgItem(dialog, TRN_SETUP_OPTIONS);
    if (!list)
        return;
    // The list is emptied first, so a second call does not show the options twice.
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (TourneyOptionItem *item = g_trn_option_items; item; item = item->next) {
        if (item->category != '1')
            continue;
        std::string line = item->label;
        // A chosen option with a value shows it in brackets: label "Level" with value "3" becomes
        // "Level (3)".
        if (item->selected && item->value[0])
            line += std::string(" (") + item->value + ")";
        // The index the list returns is used from here on, because a sorted list box may put the
        // line somewhere other than at the end.
        const LRESULT at = SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)line.c_str());
        if (at >= 0) {
            // The option's id travels with the line, so gather_options can find the item again
            // without reading the label, which may carry a value.
            SendMessageA(list, LB_SETITEMDATA, (WPARAM)at, (LPARAM)item->id);
            if (item->selected)
                SendMessageA(list, LB_SETSEL, TRUE, at);
        }
    }
}

// The options of the record being edited: "id" BS "value" BS pairs in its
// options text mark the items chosen.
void mark_record_options(const TourneyRecord *t)
{
    // The item list is shared and outlives the dialog, so earlier marks are wiped before the
    // record's own are set. A null record leaves all items of category '1' unmarked.
    for (TourneyOptionItem *item = g_trn_option_items; item; item = item->next)
        if (item->category == '1') {
            item->selected = 0;
            item->value[0] = '\0';
        }
    if (!t)
        return;
    // strnlen is held to the size of the field, so the scan stays inside it even if the text fills
    // it without a terminator.
    const char *p = t->options, *end = t->options + strnlen(t->options, sizeof t->options);
    while (p < end) {
        // For 12 BS abc BS 7 BS the first round gives id 12 with value "abc" and the second id 7
        // with an empty value. An id with no BS after it ends the scan.
        const char *id_end = (const char *)memchr(p, 8, (size_t)(end - p));
        if (!id_end)
            break;
        const int id = atoi(std::string(p, id_end).c_str());
        const char *value = id_end + 1;
        const char *value_end = (const char *)memchr(value, 8, (size_t)(end - value));
        // The last value may lack its closing BS and then runs to the end of the text.
        if (!value_end)
            value_end = end;
        // An id that the server's list does not contain matches nothing and is passed over. A
        // value too long for the item is cut by snprintf.
        for (TourneyOptionItem *item = g_trn_option_items; item; item = item->next)
            if (item->category == '1' && item->id == id) {
                item->selected = 1;
                snprintf(item->value, sizeof item->value, "%.*s", (int)(value_end - value), value);
            }
        // After an unclosed last value this points one past the end, which is why the loop tests
        // for less and not for inequality.
        p = value_end + 1;
    }
}

void set_texts(HWND dialog)
{
    const bool edit = editing();
    const char *caption = edit ? (g_trn_dialog_is_tournament ? "AC248" : "AC247")
                               : (g_trn_dialog_is_tournament ? "AC257" : "AC258");
    char text[LANG_SCRATCH_SIZE] = "";
    if (lang_text(caption, text, sizeof text) >= 0 && text[0])
        SetWindowTextA(dialog, text);
    set_key(dialog, TRN_SETUP_SEND, edit ? "AC383" : g_trn_dialog_is_tournament ? "AC330" : "AC364");
    struct KeyText {
        int control;
        const char *key;
    };
    // The two templates use some ids for different labels, so each has a table of its own: 1280
    // takes AC219 in a tournament but AC285 in a match. Only ids whose key is the same in both
    // belong in the third table.
    static const KeyText tournament[] = {
        {1280, "AC219"}, {1281, "AC218"}, {1117, "AC331"}, {1126, "AC337"}, {1124, "AC336"},
        {1130, "AC338"}, {1134, "AC343"}, {1136, "AC332"}, {1138, "AC341"}, {1142, "AC340"},
        {1128, "AC342"}, {1304, "AC339"}, {1299, "AC351"}, {1298, "AC344"}, {1300, "AC345"},
        {1301, "AC346"}, {1302, "AC347"}, {1303, "AC348"}, {1132, "AC349"}, {1072, "AC360"},
        {1305, "AC363"}, {1306, "AC245"}};
    static const KeyText match[] = {{1109, "AC361"}, {1111, "AC361"}, {1284, "AC381"},
                                    {1104, "AC382"}, {1298, "AC363"}, {1280, "AC285"},
                                    {1281, "AC283"}, {1117, "AC384"}};
    static const KeyText both[] = {
        {1309, "AB032"}, {1295, "AC356"}, {1293, "AC357"}, {1296, "AC358"}, {1297, "AC359"},
        {1294, "AC355"}, {1115, "AC335"}, {1283, "AC350"}, {1282, "AC354"}, {1119, "AC333"},
        {1121, "AC334"}, {2, "A0003"},    {1071, "A0005"}};
    if (g_trn_dialog_is_tournament)
        for (const KeyText &k : tournament)
            set_key(dialog, k.control, k.key);
    else
        for (const KeyText &k : match)
            set_key(dialog, k.control, k.key);
    for (const KeyText &k : both)
        set_key(dialog, k.control, k.key);
    // The label ids are listed in seat order and not in numeric order: 1290 is South and 1289 is
    // North. The position in the row is what seat_name gets.
    if (!g_trn_dialog_is_tournament) {
        // The seat labels, South, West, North, East of each team.
        static const int labels[2][4] = {{1290, 1291, 1289, 1292}, {1106, 1107, 1105, 1108}};
        for (const auto &team : labels)
            for (int s = 0; s < 4; s++)
                SetDlgItemTextA(dialog, team[s], seat_name(s));
    }
    app_set_dialog_font(dialog, g_cfg_dialog_font);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, (LPARAM)g_app_main_icon[0]);
}

void place_below_caption(HWND dialog)
{
    if (!g_tbl_main_window)
        return;
    RECT main;
    GetWindowRect(g_tbl_main_window, &main);
    // The dialog's top edge lies one caption and one border below the main window's. With the
    // window at 100, a caption of 23 and a border of 1, that is 124.
    const int top = main.top + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYBORDER);
    // The zero sizes are ignored because of SWP_NOSIZE, and SWP_NOZORDER makes the null second
    // argument meaningless.
    SetWindowPos(dialog, nullptr, main.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// The order counts: defaults, then the handle, then the record's values, then the option list and
// the texts. Moving the record's values before the defaults would lose them.
void init_dialog(HWND dialog)
{
    set_limits_and_defaults(dialog);
    // Once the current event has started its starting time is fixed, so the three time edits are
    // locked.
    if (g_trn_dialog_is_tournament && started())
        for (int control : {TRN_SETUP_DAYS, TRN_SETUP_HOURS, TRN_SETUP_MINUTES})
            EnableWindow(GetDlgItem(dialog, control), FALSE);
    // Must be set before trn_fill_setup_dialog, which takes the dialog from this global and
    // returns at once if it is null.
    g_trn_tourney_dialog_hwnd = dialog;
    if (editing()) {
        // Marks the shared option items, which fill_options further down reads to select lines and
        // show values.
        mark_record_options(g_srv_current_tourney);
        trn_fill_setup_dialog();
    }
    place_below_caption(dialog);
    fill_options(dialog);
    set_texts(dialog);
}

// One option's value by its input kind; false when the user cancelled.
bool option_value(HWND dialog, TourneyOptionItem *item, std::string &value)
{
    value.clear();
    // Kind '2' asks for a line of text and kind '3' for a list file. Any other kind needs no value
    // and succeeds with an empty one.
    if (item->input_kind == '2') {
        // The prompt takes its label, starting text, length limit and position from globals, so
        // all of them are set before chat_prompt_text is called. The old value is offered only
        // while editing.
        snprintf(g_match_prompt_label, sizeof g_match_prompt_label, "%s", item->prompt);
        snprintf(g_lobby_input_text, sizeof g_lobby_input_text, "%s", editing() ? item->value : "");
        g_deal_input_max = 50;
        g_chat_input_owner = 4;
        g_lobby_input_is_chat = 0;
        RECT client;
        GetClientRect(dialog, &client);
        g_match_prompt_top = client.bottom / 2;
        // Cleared before the prompt, so that a cancel left over from an earlier one is not taken
        // for this one.
        g_match_prompt_cancelled = 0;
        chat_prompt_text();
        if (g_match_prompt_cancelled)
            return false;
        // The answer comes back in g_deal_input_text, not in the buffer that held the starting
        // text.
        value = g_deal_input_text;
        return true;
    }
    if (item->input_kind == '3') {
        char folder[MAX_PATH];
        snprintf(folder, sizeof folder, "%s\\lists", g_app_folder);
        // A file that cannot be read as a name list brings the file dialog up again. The loop ends
        // with a list that was read or when the user cancels.
        for (;;) {
            char path[MAX_PATH] = "";
            if (editing())
                snprintf(path, sizeof path, "%s", item->value);
            OPENFILENAMEA ofn = {};
            ofn.lStructSize = sizeof ofn;
            ofn.hwndOwner = dialog;
            // The filter must end with two zero bytes: one is written out and the other is the
            // literal's own terminator.
            ofn.lpstrFilter = "List file\0*.txt\0";
            // This buffer works both ways: it goes in with the suggested file and comes back with
            // the chosen path. That is why it is set up anew in each round.
            ofn.lpstrFile = path;
            ofn.nMaxFile = sizeof path;
            ofn.lpstrInitialDir = folder;
            ofn.lpstrTitle = item->prompt;
            ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
            if (!app_get_open_file_name(&ofn))
                return false;
            // The server gets the list's names under the file's own name,
            // never the path on this computer.
            const char *base = strrchr(path, '\\');
            // A path without a backslash is already a bare file name and is used whole.
            base = base ? base + 1 : path;
            if (plr_read_name_list_file(dialog, path, value, base))
                return true;
            // Drops what a failed read may have added, so the next file starts from an empty
            // value.
            value.clear();
        }
    }
    return true;
}

// The chosen options' text; false when the user cancelled one.
bool gather_options(HWND dialog, std::string &text)
{
    text.clear();
    const TourneyRecord *t = g_srv_current_tourney;
    // When the current event's host is someone else, the options are left out: the text stays
    // empty and the result still counts as success. Names are compared without regard to case.
    if (t && _stricmp(t->host, srv_player_name(g_net_own_player)) != 0)
        return true;
    HWND list = GetDlgItem(dialog, TRN_SETUP_OPTIONS);
    const LRESULT count = list ? SendMessageA(list, LB_GETCOUNT, 0, 0) : 0;
    for (LRESULT i = 0; i < count; i++) {
        // LB_GETSEL gives a positive number for a selected line, 0 for an unselected one and -1 on
        // error, so both of the last two are skipped.
        if (SendMessageA(list, LB_GETSEL, (WPARAM)i, 0) <= 0)
            continue;
        const int id = (int)SendMessageA(list, LB_GETITEMDATA, (WPARAM)i, 0);
        TourneyOptionItem *item = g_trn_option_items;
        // The category is compared as well as the id, since only items of category '1' are put in
        // this list.
        while (item && !(item->category == '1' && item->id == id))
            item = item->next;
        if (!item)
            continue;
        std::string value;
        // The user is asked for one option after another in list order. Cancelling one gives up
        // the whole gathering, and send_setup then sends nothing.
        if (!option_value(dialog, item, value))
            return false;
        text += trn_option_text(id, value);
    }
    return true;
}

// Only copies the controls and judges nothing; trn_check_setup does that. Fields of the kind of
// event not being set up keep the values a new TrnSetupForm has.
TrnSetupForm read_form(HWND dialog)
{
    TrnSetupForm f;
    f.tournament = g_trn_dialog_is_tournament != 0;
    f.editing = editing();
    f.current_exists = g_srv_current_tourney != nullptr;
    f.started = started();
    f.name = text_of(dialog, TRN_SETUP_NAME, 50);
    f.description = text_of(dialog, TRN_SETUP_DESCRIPTION, 299);
    f.director = text_of(dialog, TRN_SETUP_DIRECTOR, 100);
    // Numbers are taken as text and with more room than may be typed. A longer value put in by
    // trn_fill_setup_dialog is thus read whole, up to ten characters, and not silently shortened.
    f.boards = text_of(dialog, TRN_SETUP_BOARDS, 10);
    f.undo = checked(dialog, TRN_SETUP_UNDO);
    // The last letter is also the answer when no button is checked, so no checked scoring gives
    // 'I', and no kibitzer choice gives 'N' below.
    f.scoring = checked(dialog, TRN_SETUP_SCORING_3)   ? 'T'
                : checked(dialog, TRN_SETUP_SCORING_2) ? 'B'
                                                       : 'I';
    f.kibitzers = checked(dialog, TRN_SETUP_KIBITZ_ALLOW)    ? 'Y'
                  : checked(dialog, TRN_SETUP_KIBITZ_SILENT) ? 'S'
                                                             : 'N';
    f.dummy = checked(dialog, TRN_SETUP_DUMMY);
    if (f.tournament) {
        f.round_boards = text_of(dialog, TRN_SETUP_ROUND_BOARDS, 10);
        f.board_minutes = text_of(dialog, TRN_SETUP_BOARD_MINUTES, 10);
        f.days = text_of(dialog, TRN_SETUP_DAYS, 10);
        f.hours = text_of(dialog, TRN_SETUP_HOURS, 10);
        f.minutes = text_of(dialog, TRN_SETUP_MINUTES, 10);
        f.max_entries = text_of(dialog, TRN_SETUP_MAX_ENTRIES, 4);
        f.fee = text_of(dialog, TRN_SETUP_FEE, 10);
        f.type = text_of(dialog, TRN_SETUP_TYPE, 10);
        f.cut = text_of(dialog, TRN_SETUP_CUT, 10);
        // Tested from survivor down, with 0 for unclocked or for no button checked.
        f.movement = checked(dialog, TRN_SETUP_SURVIVOR) ? 3
                     : checked(dialog, TRN_SETUP_SWISS)  ? 2
                     : checked(dialog, TRN_SETUP_CLOCKED) ? 1
                                                          : 0;
        f.individual = checked(dialog, TRN_SETUP_INDIVIDUAL);
        f.barometer = checked(dialog, TRN_SETUP_BAROMETER_T);
        f.chat_players = checked(dialog, TRN_SETUP_CHAT_PLAYERS);
        f.chat_kibitzers = checked(dialog, TRN_SETUP_CHAT_KIBITZERS);
    } else {
        f.team_names[0] = text_of(dialog, TRN_SETUP_TEAM1, 20);
        f.team_names[1] = text_of(dialog, TRN_SETUP_TEAM2, 20);
        for (int team = 0; team < 2; team++)
            for (int s = 0; s < 4; s++)
                f.seats[team][s] = text_of(dialog, k_trn_setup_seat_edits[team][s], 10);
        f.barometer = checked(dialog, TRN_SETUP_BAROMETER_M);
    }
    return f;
}

void show_error(HWND dialog, const TrnSetupError &e)
{
    char format[LANG_SCRATCH_SIZE] = "", text[LANG_SCRATCH_SIZE] = "";
    lang_text(e.key, format, sizeof format);
    // The error may carry at most six arguments, the size of this array. The pointers lead into
    // e's own strings, so e must live until lang_format has run.
    const char *args[6];
    for (int i = 0; i < e.arg_count; i++)
        args[i] = e.args[i].c_str();
    lang_format(format, text, sizeof text, args, e.arg_count);
    app_message_box(dialog, text, "Error", MB_OK | MB_ICONWARNING);
    // Done after the box has been closed, so the cursor lands in the field the user has to
    // correct.
    if (HWND control = GetDlgItem(dialog, e.control))
        SetFocus(control);
}

// Reads the form, checks it, asks for the option values, builds the message and sends it. Each
// failure returns before net_send, and the dialog stays open so the user can correct the entry and
// send again.
void send_setup(HWND dialog)
{
    TrnSetupForm form = read_form(dialog);
    const TrnSetupError e = trn_check_setup(form, logged_in, seat_name);
    if (e.key) {
        show_error(dialog, e);
        return;
    }
    // Options are gathered only after the fields have passed, so the user is not asked for values
    // that a wrong field would then throw away. Matches have none.
    if (form.tournament && !gather_options(dialog, form.option_text)) {
        char text[LANG_SCRATCH_SIZE] = "";
        lang_text(form.editing ? "AE067" : "AE066", text, sizeof text);
        app_message_box(dialog, text, "Message", MB_OK | MB_ICONWARNING);
        return;
    }
    // The id tells the message builder which event to change; 0 stands for a new one.
    const int modify = form.editing && g_srv_current_tourney ? g_srv_current_tourney->id : 0;
    const std::string message = trn_setup_message(form, modify);
    // The length is passed explicitly, taken from the string itself.
    net_send(g_net_connection, message.data(), (int)message.size(), 0);
}

void close_dialog(HWND dialog)
{
    // A match dialog outside editing is destroyed, as a modeless window needs. The others are
    // closed with EndDialog, which ends the loop of a modal box.
    if (!g_trn_dialog_is_tournament && !editing())
        DestroyWindow(dialog);
    else
        EndDialog(dialog, IDCANCEL);
}

void command(HWND dialog, int control, int notification)
{
    switch (control) {
    case IDCANCEL: close_dialog(dialog); return;
    case TRN_SETUP_FRENEMIES: plr_show_frenemies_dialog(dialog); return;
    case TRN_SETUP_HELP:
        cfg_open_help_page(dialog, g_trn_dialog_is_tournament ? "/createtourney.html" : "/teammatch.html");
        return;
    case TRN_SETUP_SEND: send_setup(dialog); return;
    case TRN_SETUP_BAROMETER_M:
    case TRN_SETUP_UNCLOCKED:
    case TRN_SETUP_CLOCKED:
    case TRN_SETUP_SWISS:
    case TRN_SETUP_SURVIVOR:
        // The click notice comes after an automatic radio button has changed its state, so checked
        // already sees the new choice. Picking survivor enables the cut edit and picking another
        // movement disables it.
        if (notification == BN_CLICKED && g_trn_dialog_is_tournament)
            EnableWindow(GetDlgItem(dialog, TRN_SETUP_CUT), checked(dialog, TRN_SETUP_SURVIVOR));
        return;
    }
}

INT_PTR CALLBACK setup_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: init_dialog(dialog); return TRUE;
    case WM_COMMAND: command(dialog, LOWORD(wparam), HIWORD(wparam)); return TRUE;
    // Clearing the handle here covers every way the window can go, so trn_show_teammatch_dialog
    // does not try to show a destroyed one.
    case WM_DESTROY: g_trn_tourney_dialog_hwnd = nullptr; return FALSE;
    }
    return FALSE;
}

} // namespace

INT_PTR CALLBACK trn_setup_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    return setup_dlgproc(dialog, message, wparam, lparam);
}

// Copies the current event into the open dialog. init_dialog calls it when editing starts, and
// record_modified calls it again when the record changes while the dialog is open. Without a
// dialog or a current event it does nothing.
void trn_fill_setup_dialog()
{
    HWND dialog = g_trn_tourney_dialog_hwnd;
    const TourneyRecord *t = g_srv_current_tourney;
    if (!dialog || !t)
        return;
    SetDlgItemTextA(dialog, TRN_SETUP_DIRECTOR, t->directors);
    SetDlgItemTextA(dialog, TRN_SETUP_DESCRIPTION, t->description);
    SetDlgItemTextA(dialog, TRN_SETUP_NAME, t->name);
    SetDlgItemInt(dialog, TRN_SETUP_BOARDS, (UINT)t->boards, FALSE);
    // A negative start counts as 0. 1530 minutes are shown as 1 day, 1 hour and 30 minutes: 1530 /
    // 1440 is 1, the remainder 90 gives 1 hour, and 30 are left.
    const int minutes = t->start_minutes > 0 ? t->start_minutes : 0;
    SetDlgItemInt(dialog, TRN_SETUP_DAYS, (UINT)(minutes / 1440), FALSE);
    SetDlgItemInt(dialog, TRN_SETUP_HOURS, (UINT)(minutes % 1440 / 60), FALSE);
    SetDlgItemInt(dialog, TRN_SETUP_MINUTES, (UINT)(minutes % 60), FALSE);
    check(dialog, TRN_SETUP_DUMMY, t->dummy_sees_defenders != 0);
    if (g_trn_dialog_is_tournament) {
        SetDlgItemInt(dialog, TRN_SETUP_MAX_ENTRIES, (UINT)t->setting17, FALSE);
        SetDlgItemInt(dialog, TRN_SETUP_ROUND_BOARDS, (UINT)t->boards_per_round, FALSE);
        SetDlgItemInt(dialog, TRN_SETUP_BOARD_MINUTES, (UINT)t->setting15, FALSE);
        check(dialog, TRN_SETUP_INDIVIDUAL, t->kind == 0);
        SetDlgItemTextA(dialog, TRN_SETUP_FEE, t->entry_fee);
        SetDlgItemTextA(dialog, TRN_SETUP_TYPE, t->type_text);
        // An event that is not clocked shows as unclocked whatever its other two flags say.
        // Survivor is tested before Swiss, so it wins if both are set.
        const int movement = !t->clocked ? TRN_SETUP_UNCLOCKED
                             : t->survivor ? TRN_SETUP_SURVIVOR
                             : t->swiss    ? TRN_SETUP_SWISS
                                           : TRN_SETUP_CLOCKED;
        CheckRadioButton(dialog, TRN_SETUP_UNCLOCKED, TRN_SETUP_SURVIVOR, movement);
        // A cut of zero means none and is shown as an empty edit instead of "0".
        if (t->survivor_cut)
            SetDlgItemInt(dialog, TRN_SETUP_CUT, (UINT)t->survivor_cut, FALSE);
        else
            SetDlgItemTextA(dialog, TRN_SETUP_CUT, "");
        EnableWindow(GetDlgItem(dialog, TRN_SETUP_CUT), t->survivor != 0);
        check(dialog, TRN_SETUP_BAROMETER_T, t->barometer != 0);
        check(dialog, TRN_SETUP_CHAT_PLAYERS, t->chat_players != 0);
        check(dialog, TRN_SETUP_CHAT_KIBITZERS, t->chat_kibitzers != 0);
    } else {
        check(dialog, TRN_SETUP_BAROMETER_M, t->barometer != 0);
        // The controls in the order of the record's text: a team's name and its four seats, then
        // the same for the second team. This order differs from that of the ids.
        static const int order[10] = {TRN_SETUP_TEAM1, 1285, 1287, 1288, 1286,
                                      TRN_SETUP_TEAM2, 1101, 1103, 1102, 1100};
        const char *p = t->teams, *end = t->teams + strnlen(t->teams, sizeof t->teams);
        // For "Reds~ann~~bob" the first edit gets "Reds", the second "ann", the third nothing and
        // the fourth "bob"; the rest keep their text. The test p <= end lets a text that ends in
        // '~' give one last empty piece.
        for (int i = 0; i < 10 && p <= end; i++) {
            const char *tilde = (const char *)memchr(p, '~', (size_t)(end - p));
            const char *stop = tilde ? tilde : end;
            // A piece is cut to 40 characters before it goes into the edit.
            const size_t n = (size_t)(stop - p) < 40 ? (size_t)(stop - p) : 40;
            SetDlgItemTextA(dialog, order[i], std::string(p, n).c_str());
            if (!tilde)
                break;
            p = tilde + 1;
        }
    }
    // Values 0 and 1 select the second button, 7 the third and everything else the first.
    // read_form turns these buttons into 'B', 'T' and 'I'.
    const int scoring = t->scoring < 2 ? TRN_SETUP_SCORING_2 : t->scoring == 7 ? TRN_SETUP_SCORING_3
                                                                               : TRN_SETUP_SCORING_1;
    CheckRadioButton(dialog, TRN_SETUP_SCORING_1, TRN_SETUP_SCORING_3, scoring);
    // The talk flag counts only when kibitzers are allowed at all; without that the choice is
    // none.
    const int kibitz = t->kibitzers_allowed && t->kibitzers_talk ? TRN_SETUP_KIBITZ_ALLOW
                       : t->kibitzers_allowed                    ? TRN_SETUP_KIBITZ_SILENT
                                                                 : TRN_SETUP_KIBITZ_NONE;
    // Each of the three is set or cleared by itself, which also removes the default that
    // set_limits_and_defaults checked.
    for (int k : {TRN_SETUP_KIBITZ_ALLOW, TRN_SETUP_KIBITZ_SILENT, TRN_SETUP_KIBITZ_NONE})
        check(dialog, k, k == kibitz);
    check(dialog, TRN_SETUP_UNDO, t->undo_allowed != 0);
    if (editing()) {
        SetWindowTextA(dialog, "");
        char text[LANG_SCRATCH_SIZE] = "";
        // The caption follows the record's kind, where 2 is a team match, and not the dialog's
        // flag. On opening, set_texts writes the caption once more after this.
        if (lang_text(t->kind == 2 ? "AC247" : "AC248", text, sizeof text) >= 0)
            SetWindowTextA(dialog, text);
        set_key(dialog, TRN_SETUP_SEND, "AC383");
    }
}

void trn_show_tournament_dialog()
{
    // Both dialogs share this one handle, so a match dialog that is still open has to go before
    // the tournament box takes its place.
    if (g_trn_tourney_dialog_hwnd) {
        DestroyWindow(g_trn_tourney_dialog_hwnd);
        g_trn_tourney_dialog_hwnd = nullptr;
    }
    g_trn_dialog_is_tournament = 1;
    // With the management window open the box belongs to it, so that window is the one blocked
    // while the box is up.
    HWND owner = g_trn_tourneyman_hwnd ? g_trn_tourneyman_hwnd : g_tbl_main_window;
    app_dialog_box(g_app_instance, "TOURNAMENT", owner, trn_setup_dlgproc, 0);
    g_trn_dialog_is_tournament = 0;
}

void trn_show_teammatch_dialog()
{
    g_trn_dialog_is_tournament = 0;
    // Over the management window the match dialog runs as a box, and the function returns once it
    // is closed. Otherwise it is a modeless window that is brought up again if it already exists.
    if (g_trn_tourneyman_hwnd) {
        app_dialog_box(g_app_instance, "TEAMMATCH", g_trn_tourneyman_hwnd, trn_setup_dlgproc, 0);
        return;
    }
    // The returned window is not stored here, because init_dialog sets the global during
    // WM_INITDIALOG, before the call returns. The test that follows therefore also covers a
    // creation that failed.
    if (!g_trn_tourney_dialog_hwnd)
        CreateDialogParamA(g_app_instance, "TEAMMATCH", nullptr, trn_setup_dlgproc, 0);
    if (g_trn_tourney_dialog_hwnd) {
        ShowWindow(g_trn_tourney_dialog_hwnd, SW_SHOW);
        SetFocus(g_trn_tourney_dialog_hwnd);
    }
}
