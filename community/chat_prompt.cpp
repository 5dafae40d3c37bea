// The text prompt and the chat dialog: one dialog procedure for the modal
// boxes "Input" and "INPUT_PWORD" and the modeless "CHAT" dialog. The plain
// box hands its text back through g_deal_input_text; the chat dialog
// resolves its "Chat to:" choice, checks it and sends the line through
// chat_send_chat_line. The decisions themselves are in chat_prompt_rules.
#include "community/chat_prompt.h"

#include <cstring>
#include <string>
#include <vector>

#include "community/chat_prompt_rules.h"
#include "community/chat_services.h"
#include "community/plr_table_services.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_wait.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_money.h"
#include "lobby/records/lobby_table_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_files.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"
#include "tourney/trn_services.h"

// Opens a text box, fills it and acts on its OK or Cancel. Callers set globals (label, preset
// text, owner, limit, chat or plain) and call chat_prompt_text. A plain box is modal and leaves
// its result in g_deal_input_text and g_match_prompt_cancelled; the chat dialog is modeless, so
// that call returns while it is open. OK in the chat dialog copies the fields into globals, checks
// the mail names and the recipient, and then sends. g_chat_dialog holds the open box of either
// sort, and g_chat_dialog_modeless tells which way it has to be closed.
int g_chat_input_owner, g_chat_input_owner_kind, g_chat_input_password, g_chat_input_modified;
int g_chat_dialog_modeless, g_chat_dialog_closing;
// -1000 counts as off the screen, so the first opening takes a place worked out from the main
// window; on_destroy stores the last place here for the next one.
int g_chat_dialog_x = -1000, g_chat_dialog_y = -1000;

namespace {

enum {
    OWNER_MOVIE = 3,
    OWNER_TOURNEY = 4,
    OWNER_TOURNEYMAN = 5,
    OWNER_DIRECTOR_CALL = 6,
    VIEW_AT_TABLE = -4,
    VIEW_LECTURE_HALL = 4,
    VIEW_CHAT_ROOM = 8,
    WAIT_MAIL = 90,
    STATUS_STAFF = 2,
    MINIMISED_MAIN_WIDTH = 794,
};

// Set before the box is created, since on_init reads it while the create call is still running.
int s_entry_limit = CHAT_INPUT_MAX;      // the limit of the box being opened
// A position in the combo box is used as an index in here, so both are refilled together and in
// the same order.
std::vector<ChatItem> s_items;           // what the "Chat to:" list holds

bool is_player(int p)
{
    return p >= 0 && p < SRV_PLAYER_COUNT;
}

bool own_staff()
{
    return is_player(g_net_own_player) && g_srv_player_status[g_net_own_player] == STATUS_STAFF;
}

// The recipient list tells the chat dialog from the plain boxes. This works during WM_INITDIALOG
// too, before g_chat_dialog holds the handle.
bool is_chat_dialog(HWND dialog)
{
    return GetDlgItem(dialog, CHAT_ID_RECIPIENT) != nullptr;
}

std::string text_of(const char *key)
{
    char text[1001] = "";
    lang_text(key, text, sizeof text);
    return text;
}

HWND owner_window(int selector)
{
    switch (selector) {
    case -1: return nullptr;
    case OWNER_MOVIE: return g_movie_window ? g_movie_window : g_tbl_main_window;
    case OWNER_TOURNEY: return g_trn_tourney_dialog_hwnd;
    case OWNER_TOURNEYMAN: return g_trn_tourneyman_hwnd;
    case OWNER_DIRECTOR_CALL: return g_trn_directorcall_hwnd;
    default: return g_tbl_main_window;
    }
}

// A warning box over the dialog with a catalogue text ({1} = name).
void warn(HWND dialog, const char *key, const char *name = "")
{
    char text[1001] = "";
    lang_format1(text_of(key).c_str(), text, sizeof text, name);
    app_message_box(dialog, text, text_of("AE000").c_str(), MB_OK | MB_ICONWARNING);
}

// Changes the left edge and, with a width above 0, the width; top and height stay as they are.
void move_control(HWND dialog, int id, int x, int width)
{
    HWND control = GetDlgItem(dialog, id);
    if (!control)
        return;
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT *>(&r), 2);
    MoveWindow(control, x, r.top, width > 0 ? width : r.right - r.left, r.bottom - r.top, TRUE);
}

int control_width(HWND dialog, int id)
{
    RECT r = {};
    GetWindowRect(GetDlgItem(dialog, id), &r);
    return r.right - r.left;
}

// Size and place of the chat dialog: as wide as the main window less 100,
// at its remembered place or, when that is off the screen, near the main
// window's bottom left; the line field grows up to the buttons.
void place_chat_dialog(HWND dialog)
{
    RECT main = {0, 0, MINIMISED_MAIN_WIDTH, g_tbl_window_height};
    if (g_tbl_main_window)
        GetWindowRect(g_tbl_main_window, &main);
    // A minimised window reports its icon's rectangle, so width and height are put in by hand: 794
    // wide makes the dialog 694.
    if (g_tbl_main_window && IsIconic(g_tbl_main_window)) {
        main.right = main.left + MINIMISED_MAIN_WIDTH;
        main.bottom = main.top + g_tbl_window_height;
    }
    RECT own;
    GetWindowRect(dialog, &own);
    const int height = own.bottom - own.top;
    int width = main.right - main.left - 100;
    if (width < 200)
        width = own.right - own.left;
    int x = g_chat_dialog_x, y = g_chat_dialog_y;
    if (x < 0 || x > app_system_metrics(SM_CXSCREEN))
        x = main.left + 50;
    if (y < 0 || y > app_system_metrics(SM_CYSCREEN))
        y = main.bottom - height - g_tbl_toolbar_height;
    MoveWindow(dialog, x, y, width, height, TRUE);
    RECT client;
    GetClientRect(dialog, &client);
    const int button = control_width(dialog, IDOK);
    // The line field ends 5 pixels before the Chat button: stretched over
    // the buttons it would take their clicks.
    const int chat_left = client.right - 15 - 2 * button;
    // With a client width of 680 and buttons of 75, Chat starts at 680 - 15 - 150 = 515, the line
    // runs from 10 to 510 and Cancel from 595 to 670.
    move_control(dialog, CHAT_ID_LINE, 10, chat_left - 5 - 10);
    move_control(dialog, IDOK, chat_left, 0);
    move_control(dialog, IDCANCEL, client.right - 10 - button, 0);
}

// A plain box next to its owner (kept inside the owner's right edge), or
// centred on the screen without one.
void place_plain_box(HWND dialog)
{
    const int kind = g_chat_input_owner_kind;
    const bool wide = kind == OWNER_TOURNEY || kind == OWNER_TOURNEYMAN || kind == OWNER_DIRECTOR_CALL;
    HWND owner = owner_window(kind);
    RECT own;
    GetWindowRect(dialog, &own);
    int width = wide ? 500 : own.right - own.left;
    const int height = own.bottom - own.top;
    int x, y;
    if (owner) {
        RECT o;
        GetWindowRect(owner, &o);
        x = o.left + g_lobby_input_box_x;
        y = o.top + app_system_metrics(SM_CYCAPTION) + g_match_prompt_top;
        if (x + width > o.right)
            x = o.right - width;
    } else {
        x = (app_system_metrics(SM_CXSCREEN) - width) / 2;
        y = (app_system_metrics(SM_CYSCREEN) - height) / 2;
    }
    MoveWindow(dialog, x, y, width, height, TRUE);
    if (wide) {
        RECT client;
        GetClientRect(dialog, &client);
        const int button = control_width(dialog, IDOK);
        // For a client width of 484 and buttons of 75 the line runs from 10 to 294, OK from 314 to
        // 389 and Cancel from 399 to 474.
        move_control(dialog, CHAT_ID_LINE, 10, client.right - 40 - 2 * button - 10);
        move_control(dialog, IDOK, client.right - 20 - 2 * button, 0);
        move_control(dialog, IDCANCEL, client.right - 10 - button, 0);
    }
}

BOOL on_init(HWND dialog)
{
    const bool chat = is_chat_dialog(dialog);
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), "ICON_MAIN");
    if (icon)
        SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    // The call that opens a modal box returns after it has closed, so the handle is stored here;
    // open_chat_dialog stores the chat dialog's from its create call.
    if (!chat)
        g_chat_dialog = dialog;
    g_match_prompt_cancelled = 0;
    SetWindowTextA(dialog, g_match_prompt_label);
    SetDlgItemTextA(dialog, CHAT_ID_LINE, g_lobby_input_text);
    if (chat) {
        place_chat_dialog(dialog);
    } else {
        SetDlgItemTextA(dialog, IDOK, text_of("A0001").c_str());
        SetDlgItemTextA(dialog, IDCANCEL, text_of("A0002").c_str());
    }
    // The limit holds for typing: a longer preset text put in above is not cut by it.
    SendDlgItemMessageA(dialog, CHAT_ID_LINE, EM_SETLIMITTEXT, s_entry_limit, 0);
    g_deal_input_text[0] = 0;
    if (!chat)
        place_plain_box(dialog);
    HWND line = GetDlgItem(dialog, CHAT_ID_LINE);
    SetFocus(line);
    // The chat line may already hold the key that opened the dialog; the caret goes behind it so
    // that the next key does not replace it. A plain box selects its whole preset, which typing
    // then replaces.
    if (chat)
        SendMessageA(line, EM_SETSEL, 1, 1);
    else
        SendMessageA(line, EM_SETSEL, 0, -1);
    if (g_cfg_ui_language == 12 && g_paint_font_japanese)
        SendMessageA(line, WM_SETFONT, reinterpret_cast<WPARAM>(g_paint_font_japanese), TRUE);
    if (!chat && g_cfg_dialog_font)
        app_set_dialog_font(dialog, g_cfg_dialog_font);
    return FALSE; // the focus is set
}

void on_destroy(HWND dialog)
{
    if (is_chat_dialog(dialog)) {
        RECT r;
        GetWindowRect(dialog, &r);
        g_chat_dialog_x = r.left;
        g_chat_dialog_y = r.top;
    }
    // When a plain box was ended to make room for another, g_chat_dialog may already hold the
    // newer one, so the flag is used up and the handle left alone.
    if (g_chat_dialog_closing)
        g_chat_dialog_closing = 0;
    else if (g_chat_dialog == dialog)
        g_chat_dialog = nullptr;
}

// The first listed player whose name equals text ignoring case; a typed name
// skips invisible users unless the user is staff. -40112 when none.
int find_player(const char *text, bool typed)
{
    if (!text[0])
        return CHAT_TO_DIALOG_CHOICE;
    int first = g_srv_lowest_player < 0 ? 0 : g_srv_lowest_player;
    int last = g_srv_max_player >= SRV_PLAYER_COUNT ? SRV_PLAYER_COUNT - 1 : g_srv_max_player;
    for (int p = first; p <= last; p++) {
        if (!g_srv_player_names[p][0] || _stricmp(g_srv_player_names[p], text) != 0)
            continue;
        // The search goes on past a skipped user, so a later player with an equal name can still
        // be found.
        if (typed && g_srv_player_invisible[p] && !own_staff())
            continue;
        return p;
    }
    return CHAT_TO_DIALOG_CHOICE;
}

// True when the line would go to the user's partner during a running deal. Table kind 100, the
// host of a teaching table and a user whom trn_chat_partner_allowed lets through are exempt. A 0
// in the partner's seat means nobody sits there and blocks nothing.
bool partner_blocked(int recipient)
{
    if (g_net_own_seat < 1 || g_net_own_seat > 4 || g_srv_deal_running != 1 || g_net_table_kind == 100 ||
        lobby_am_host_of_teaching_table() || trn_chat_partner_allowed())
        return false;
    const int seat = res_partner_seat(g_net_own_seat);
    const int partner = seat >= 1 && seat <= 4 ? g_srv_table_seats[seat] : 0;
    return partner != 0 && recipient == partner;
}

// The refusal of an OK in the chat dialog, null when the line may go; the
// recipient resolved into g_chat_recipient.
const char *check_recipient(HWND dialog, std::string &name)
{
    HWND combo = GetDlgItem(dialog, CHAT_ID_RECIPIENT);
    char list_text[CHAT_LIST_TEXT_MAX + 1] = "";
    GetWindowTextA(combo, list_text, sizeof list_text);
    name = list_text;
    // A recipient fixed beforehand bypasses the list; the one refusal left for it is a movie
    // attached for a player at a duplicate table.
    if (g_chat_recipient != CHAT_TO_DIALOG_CHOICE) {
        const int p = g_chat_recipient;
        name = srv_player_name(p);
        if (is_player(p) && g_chat_attach_movie == 1 && lobby_user_at_duplicate_table(p))
            return "AE132";
        return nullptr;
    }
    int sel = (int)SendMessageA(combo, CB_GETCURSEL, 0, 0);
    // Text typed over the chosen item is typed text.
    if (sel >= 0 && sel < (int)s_items.size()) {
        char item[300] = "";
        // CB_GETLBTEXT takes no buffer size, so the length is asked first. An item too long to fit
        // leaves the buffer empty, and the text in the field then counts as typed.
        if (SendMessageA(combo, CB_GETLBTEXTLEN, sel, 0) < (LRESULT)sizeof item)
            SendMessageA(combo, CB_GETLBTEXT, sel, reinterpret_cast<LPARAM>(item));
        if (_strnicmp(item, list_text, CHAT_LIST_TEXT_MAX) != 0)
            sel = -1;
    } else {
        sel = -1;
    }
    int recipient = chat_resolve_item(sel, s_items);
    // An item that resolves to no recipient is looked up by its name, item 0 excepted. With sel -1
    // the text is typed; a name picked from the list finds an invisible user too.
    if (recipient == CHAT_TO_DIALOG_CHOICE && sel != 0)
        recipient = find_player(list_text, sel == -1);
    g_chat_recipient = recipient;
    ChatOkFacts f;
    f.recipient = recipient;
    f.sel = sel;
    f.kibitzer_count = g_lobby_kibitzer_count;
    f.at_table = g_lobby_view == VIEW_AT_TABLE;
    f.in_chat_room = g_lobby_view == VIEW_CHAT_ROOM;
    f.partner_blocked = partner_blocked(recipient);
    f.recipient_at_duplicate = is_player(recipient) && lobby_user_at_duplicate_table(recipient);
    f.movie_attached = g_chat_attach_movie == 1;
    return chat_ok_refusal(f);
}

// Takes the box down and, after an OK in the chat dialog, sends the line. An OK with both mail
// names and text keeps the dialog open and starts the wait for the mail's reply instead.
void finish_box(HWND dialog, bool chat, bool ok)
{
    const bool stays_open = chat && ok && g_chat_mail_names[0] && g_deal_input_text[0];
    if (chat) {
        if (stays_open) {
            net_wait_for_reply(WAIT_MAIL);
        } else {
            g_chat_dialog = nullptr;
            DestroyWindow(dialog);
            g_lobby_input_is_chat = 0;
        }
        // The dialog may be destroyed by now, so what is sent has to come from the globals that
        // on_ok_or_cancel filled.
        if (ok)
            chat_send_chat_line();
    } else {
        // The result is 1 for OK and Cancel alike; g_match_prompt_cancelled tells them apart.
        EndDialog(dialog, 1);
    }
    if (!stays_open && g_net_wait_kind != WAIT_MAIL && g_chat_input_owner_kind != OWNER_MOVIE) {
        if (g_tbl_main_window)
            SetFocus(g_tbl_main_window);
        g_chat_dialog = nullptr;
    }
}

// Copies the fields into globals and then checks them. A refusal returns before finish_box, so the
// dialog stays open for another try.
void on_ok_or_cancel(HWND dialog, bool ok)
{
    const bool chat = is_chat_dialog(dialog);
    if (ok) {
        g_chat_input_modified = SendDlgItemMessageA(dialog, CHAT_ID_LINE, EM_GETMODIFY, 0, 0) ? 1 : 0;
        GetDlgItemTextA(dialog, CHAT_ID_LINE, g_deal_input_text, CHAT_INPUT_MAX + 1);
    } else {
        g_match_prompt_cancelled = 1;
    }
    // Names from an earlier OK are dropped first, so a Cancel or a plain box leaves none behind.
    g_chat_mail_names[0] = 0;
    if (ok && chat) {
        // Read before check_recipient, whose refusals depend on it.
        g_chat_attach_movie = IsDlgButtonChecked(dialog, CHAT_ID_ATTACH) == BST_CHECKED ? 1 : 0;
        GetDlgItemTextA(dialog, CHAT_ID_MAIL, g_chat_mail_names, sizeof g_chat_mail_names);
        if (!chat_mail_names_allowed(g_chat_mail_names)) {
            // Nothing may go out with these names; the fields stay as typed.
            g_chat_mail_names[0] = 0;
            g_chat_attach_movie = 0;
            warn(dialog, "AE131");
            return;
        }
        std::string name;
        const char *refused = check_recipient(dialog, name);
        // With mail names given, a refused recipient does not stop the OK.
        if (refused && !g_chat_mail_names[0]) {
            // check_recipient has stored its result here; without the reset the next OK would take
            // it as fixed and not read the list again.
            g_chat_recipient = CHAT_TO_DIALOG_CHOICE;
            g_deal_input_text[0] = 0;
            g_chat_attach_movie = 0;
            warn(dialog, refused, name.c_str());
            return;
        }
    }
    finish_box(dialog, chat, ok);
}

// Everything a fill of the "Chat to:" list depends on.
ChatListFacts list_facts()
{
    ChatListFacts f;
    f.recipient = g_chat_recipient;
    f.at_table = g_lobby_view == VIEW_AT_TABLE;
    f.in_chat_room = g_lobby_view == VIEW_CHAT_ROOM;
    f.seated = g_net_own_seat >= 1 && g_net_own_seat <= 4;
    f.tourney_current = g_srv_current_tourney != nullptr;
    f.room_current = g_lobby_current_room != -1;
    // room_current is tested first, so the lookup is not made with room -1.
    f.money_room = f.room_current && lobby_is_money_room(g_lobby_current_room);
    f.lecture_shown = g_lobby_view == VIEW_LECTURE_HALL && lobby_lecture_text_shown();
    f.own_lecture = f.lecture_shown && lobby_is_own_profile_shown();
    f.staff = own_staff();
    f.kibitz_chat = g_setup_kibitzer_chat == 1;
    if (is_player(g_chat_recipient))
        f.recipient_name = srv_player_name(g_chat_recipient);
    // Takes ten at most, and the first entry that is 0 or out of range ends the list: from 12, 7,
    // 0, 30 it takes 12 and 7.
    for (int i = 0; i < SRV_RECENT_PARTNERS && i < 10; i++) {
        const int p = g_srv_recent_partners[i];
        if (!is_player(p) || p == 0)
            break;
        ChatCorrespondent c;
        c.name = srv_player_name(p);
        for (int seat = 1; seat <= 4; seat++)
            c.seated_at_own_table = c.seated_at_own_table || g_srv_table_seats[seat] == p;
        f.recent.push_back(c);
    }
    return f;
}

// Brings an open chat dialog to the front or creates one, then sets the fields afresh either way,
// so a line or mail names typed into an open dialog are replaced.
void open_chat_dialog()
{
    if (g_chat_dialog && g_chat_dialog_modeless) {
        BringWindowToTop(g_chat_dialog);
    } else {
        if (g_chat_dialog) {
            // EndDialog leaves the destruction to the box's own modal loop, so its WM_DESTROY can
            // arrive after the new handle is stored below; the flag tells on_destroy to keep that
            // handle.
            g_chat_dialog_closing = 1;
            EndDialog(g_chat_dialog, IDCANCEL);
            g_chat_dialog = nullptr;
        }
        // Owned by the main window: a click on the table must not bury
        // the box the user is typing in behind the maximised table.
        g_chat_dialog =
            CreateDialogParamA(GetModuleHandleA(nullptr), "CHAT", g_tbl_main_window, chat_input_dlgproc, 0);
        if (!g_chat_dialog)
            return;
    }
    HWND dialog = g_chat_dialog;
    g_chat_attach_movie = 0;
    SetDlgItemTextA(dialog, CHAT_ID_LINE, g_lobby_input_text);
    CheckDlgButton(dialog, CHAT_ID_ATTACH, BST_UNCHECKED);
    EnableWindow(GetDlgItem(dialog, CHAT_ID_ATTACH),
                 !lobby_user_at_duplicate_table(g_net_own_player) && g_net_broadcast_operator != 1);
    SetDlgItemTextA(dialog, CHAT_ID_MAIL, "");
    SendDlgItemMessageA(dialog, CHAT_ID_MAIL, EM_SETLIMITTEXT, CHAT_MAIL_NAMES_MAX, 0);
    // Must be set before the fill, which returns at once unless the dialog is marked modeless.
    g_chat_dialog_modeless = 1;
    chat_fill_recipient_list();
    // Comes after the fill, which makes a selection of its own.
    SendDlgItemMessageA(dialog, CHAT_ID_RECIPIENT, CB_SETCURSEL, chat_initial_item(g_chat_recipient, s_items), 0);
    // These presets just pick the starting item. Left in place they would look to check_recipient
    // like a fixed recipient, and a change the user makes in the list would have no effect.
    if (g_chat_recipient == CHAT_PRESET_KIBITZERS || g_chat_recipient == CHAT_PRESET_LOBBY ||
        g_chat_recipient == CHAT_PRESET_EVENT)
        g_chat_recipient = CHAT_TO_DIALOG_CHOICE;
    HWND line = GetDlgItem(dialog, CHAT_ID_LINE);
    SetFocus(line);
    SendMessageA(line, EM_SETSEL, 1, 1);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the caption is brought up to date by hand.
    chat_update_chat_caption(dialog);
    if (g_cfg_dialog_font)
        app_set_dialog_font(dialog, g_cfg_dialog_font);
    // Set after the dialog font, so that the line ends up with the small one.
    if (g_paint_font_small)
        SendMessageA(line, WM_SETFONT, reinterpret_cast<WPARAM>(g_paint_font_small), TRUE);
    chat_label_chat_dialog(dialog);
    ShowWindow(dialog, SW_SHOW);
}

// Ends an open box for a plain one: the chat dialog is destroyed, an open
// plain box ended with Cancel.
void close_open_dialog()
{
    if (!g_chat_dialog)
        return;
    HWND open = g_chat_dialog;
    g_chat_dialog = nullptr;
    // A modeless dialog is destroyed directly; a modal one has to be ended so that its loop
    // returns.
    if (g_chat_dialog_modeless) {
        DestroyWindow(open);
        g_lobby_input_is_chat = 0;
    } else {
        g_chat_dialog_closing = 1;
        EndDialog(open, IDCANCEL);
    }
}

} // namespace

// Owner, limit and password choice hold for one box: they are taken over and reset here, so a
// later caller who sets none gets the main window, the full length and the \"Input\" box.
void chat_prompt_text()
{
    g_deal_input_text[0] = 0;
    g_chat_input_modified = 0;
    g_chat_input_owner_kind = g_chat_input_owner;
    g_chat_input_owner = 0;
    // A limit from 1 to CHAT_INPUT_MAX - 1 is used as given; 0, a negative or a larger one gives
    // CHAT_INPUT_MAX.
    s_entry_limit = g_deal_input_max > 0 && g_deal_input_max < CHAT_INPUT_MAX ? g_deal_input_max : CHAT_INPUT_MAX;
    g_deal_input_max = 0;
    if (g_lobby_input_is_chat == 1) {
        open_chat_dialog();
        return;
    }
    close_open_dialog();
    // close_open_dialog reads the old value to choose its way of closing, so this may change only
    // after it.
    g_chat_dialog_modeless = 0;
    const char *name = g_chat_input_password == 1 ? "INPUT_PWORD" : "Input";
    g_chat_input_password = 0;
    // A box that never opens counts as cancelled (its set-up clears this).
    g_match_prompt_cancelled = 1;
    app_dialog_box(GetModuleHandleA(nullptr), name, owner_window(g_chat_input_owner_kind), chat_input_dlgproc, 0);
}

INT_PTR CALLBACK chat_input_dlgproc(HWND dialog, UINT message, WPARAM wp, LPARAM lp)
{
    switch (message) {
    case WM_INITDIALOG: return on_init(dialog);
    case WM_COMMAND: chat_input_command(dialog, LOWORD(wp), reinterpret_cast<HWND>(lp), HIWORD(wp)); return TRUE;
    case WM_DESTROY: on_destroy(dialog); return FALSE;
    }
    return FALSE;
}

// Typing into the recipient field sends no CBN_SELCHANGE, so the caption keeps the last chosen
// item until another is picked.
void chat_input_command(HWND dialog, int id, HWND, int notify)
{
    if (id == IDOK || id == IDCANCEL)
        on_ok_or_cancel(dialog, id == IDOK);
    else if (id == CHAT_ID_RECIPIENT && notify == CBN_SELCHANGE)
        chat_update_chat_caption(dialog);
}

// Rebuilds the list but keeps the user's choice: the field's text is read before the reset and
// looked for among the new items. Without a match item 0 is selected, which also replaces a typed
// name.
void chat_fill_recipient_list()
{
    if (!g_chat_dialog || !g_chat_dialog_modeless || !is_chat_dialog(g_chat_dialog))
        return;
    HWND combo = GetDlgItem(g_chat_dialog, CHAT_ID_RECIPIENT);
    char chosen[CHAT_LIST_TEXT_MAX + 1] = "";
    GetWindowTextA(combo, chosen, sizeof chosen);
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    s_items = chat_recipient_items(list_facts());
    int select = 0;
    for (size_t i = 0; i < s_items.size(); i++) {
        // A fixed item holds a catalogue key, a name item the text itself.
        const bool fixed = s_items[i].kind != CHAT_ITEM_NAME;
        const std::string text = fixed ? text_of(s_items[i].text.c_str()) : s_items[i].text;
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        // A select of 0 doubles as nothing found, so the first match after item 0 wins. A text
        // longer than CHAT_LIST_TEXT_MAX is turned down, since the comparison would see just its
        // beginning.
        if (chosen[0] && !select && _strnicmp(text.c_str(), chosen, CHAT_LIST_TEXT_MAX) == 0 &&
            text.size() <= CHAT_LIST_TEXT_MAX)
            select = static_cast<int>(i);
    }
    SendMessageA(combo, CB_SETCURSEL, select, 0);
    chat_update_chat_caption(g_chat_dialog);
}

void chat_update_chat_caption(HWND dialog)
{
    HWND combo = GetDlgItem(dialog, CHAT_ID_RECIPIENT);
    const int sel = (int)SendMessageA(combo, CB_GETCURSEL, 0, 0);
    char selected[300] = "";
    // No selection gives a negative index; that and an item of 300 characters or more are passed
    // on as nothing selected.
    const bool has = sel >= 0 && SendMessageA(combo, CB_GETLBTEXTLEN, sel, 0) < (LRESULT)sizeof selected;
    if (has)
        SendMessageA(combo, CB_GETLBTEXT, sel, reinterpret_cast<LPARAM>(selected));
    const std::string caption = chat_caption(has, selected, text_of("AD204"), text_of("AD207"),
                                             text_of("AD203"), text_of("AD200"), text_of("AD210"));
    SetWindowTextA(dialog, caption.c_str());
}

void chat_label_chat_dialog(HWND dialog)
{
    SetDlgItemTextA(dialog, CHAT_ID_ATTACH, text_of("AD202").c_str());
    SetDlgItemTextA(dialog, CHAT_ID_MAIL_LABEL, text_of("AD201").c_str());
    SetDlgItemTextA(dialog, CHAT_ID_TO_LABEL, text_of("AD200").c_str());
    SetDlgItemTextA(dialog, IDOK, text_of("AD203").c_str());
    SetDlgItemTextA(dialog, IDCANCEL, text_of("A0002").c_str());
}

// Opens the chat dialog with the typed key as the line's first character. Returns 1 when the key
// was used for that, else 0.
int chat_start_chat_from_key(int ch)
{
    // A character that came through a signed char is negative from 128 up: -23 becomes 233.
    if (ch < 0)
        ch &= 0xFF;
    // State -1 holds back one key: this call returns 0 and sets the state to 0, so the next key
    // can open the dialog. Blanks and control characters open nothing; 33 is the lowest code that
    // does.
    if (g_tbl_inline_chat_state == -1 || ch <= 32 || ch > 255) {
        g_tbl_inline_chat_state = 0;
        return 0;
    }
    if (!lobby_money_player_visible(g_net_own_player))
        return 0;
    RECT client = {};
    if (g_tbl_main_window)
        GetClientRect(g_tbl_main_window, &client);
    g_lobby_input_box_x = 140;
    g_match_prompt_top = client.bottom - g_tbl_toolbar_height - 95;
    util_copy_text(g_match_prompt_label, sizeof g_match_prompt_label, text_of("AD203").c_str());
    g_lobby_input_text[0] = static_cast<char>(ch);
    g_lobby_input_text[1] = 0;
    g_lobby_input_is_chat = 1;
    const bool seated = g_net_own_seat >= 1 && g_net_own_seat <= 4;
    const TourneyRecord *t = g_srv_current_tourney;
    // Someone at a table without a seat who is not staff starts with the kibitzers preselected. In
    // a tournament this needs the window flag to be off and the user not to be a director; table
    // kind 4 and kinds from 98 up are left out.
    const bool kibitzer = g_lobby_view == VIEW_AT_TABLE && g_net_table_kind != 4 && g_net_table_kind < 98 &&
                          !seated && !own_staff() &&
                          (!t || (!trn_tourney_window_flag(t) && !trn_is_tourney_director(g_net_own_player)));
    g_chat_recipient = kibitzer ? CHAT_PRESET_KIBITZERS : CHAT_TO_DIALOG_CHOICE;
    chat_prompt_text();
    return 1;
}
