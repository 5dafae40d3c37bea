// The server's widgets on the Windows side: the records in creation order,
// their "WIDGET" and "IEWIDGET" dialogs with every control made by the
// dialog procedure, and their answers. A filled and checked link goes to
// the shell through app_shell_open_url, the one way a link from outside is
// opened.
#include "lobby/lobby_widgets.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>

#include "community/plr_account.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_services.h"
#include "core/app_utils.h"
#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_browser.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_url_template.h"
#include "lobby/lobby_widget_rules.h"
#include "lobby/lobby_world.h"
#include "movie/deal_chat_log.h"
#include "paint/kit/paint_fonts.h"
#include "settings/cfg_colors.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_settings.h"
#include "tourney/trn_services.h"

namespace {

// Keeps the server's widgets as a linked list of records and runs a dialog for each. Creating a
// widget appends a record and posts its id to the main window; showing it opens the dialog, whose
// procedure finds the record by that id and builds the controls. A button press sends the answer
// and ends the dialog, and WM_DESTROY then frees the record. A record pointer therefore must not
// be used after its dialog has ended; look it up again by id or window.
enum {
    WIDGET_FIELD = 1024,      // the input field or the pick list
    WIDGET_QUIET_DEFAULT = 1000, // the invisible default button: Enter answers nothing
    WIDGET_PLAYER_SPACE = 240, WIDGET_PLAYER_NOTE_SPACE = 339,
    WIDGET_TEXT_SHIFT = 217, WIDGET_TEXT_NOTE_SHIFT = 316,
};

HWND s_money_widget; // the open money-bridge web widget (type 7)

// Falls back to 22 pixels while no positive line height is set, so the layout never works with a
// zero height.
int line_height()
{
    return g_paint_line_height > 0 ? g_paint_line_height : 22;
}

bool is_web(const WidgetRecord *w)
{
    return w->type == 6 || w->type == 7;
}

// Type -8 is a type 8 widget whose definition gave no input field (see build_dialog). With a
// field, type 8 shows no player card.
bool about_player(const WidgetRecord *w)
{
    return (w->type == 1 && !w->spec.player_name.empty()) || w->type == -8;
}

// The player of that name among the lobby's users, -1 when not there.
int player_by_name(const std::string &name)
{
    if (name.empty())
        return -1;
    // The count is held to the array's size before it bounds the loop, and each player number is
    // range-checked before it indexes the names. Number 0 is never returned; the comparison
    // ignores case.
    int count = g_srv_sorted_player_count;
    if (count > SRV_PLAYER_COUNT)
        count = SRV_PLAYER_COUNT;
    for (int i = 0; i < count; i++) {
        const int p = g_srv_sorted_players[i];
        if (p > 0 && p < SRV_PLAYER_COUNT && _stricmp(g_srv_player_names[p], name.c_str()) == 0)
            return p;
    }
    return -1;
}

// The range check comes first because player can be -1 when the name was not found; callers rely
// on it before indexing the notes.
bool has_note(const WidgetRecord *w)
{
    return w->player > 0 && w->player < SRV_PLAYER_COUNT && g_plr_note_by_player[w->player];
}

// A modal dialog has to leave its own message loop through EndDialog. A modeless one is destroyed
// within this call, so WM_DESTROY has already freed w on return and the caller must not touch it.
void end_widget_dialog(WidgetRecord *w)
{
    HWND dialog = w->dialog;
    if (!dialog || !IsWindow(dialog))
        return;
    if (w->modal)
        EndDialog(dialog, IDCANCEL);
    else
        DestroyWindow(dialog);
}

std::string caption_of(const LobbyWidgetButton &b)
{
    if (!b.is_key)
        return b.caption;
    char text[200] = "";
    lang_text(b.caption.c_str(), text, sizeof text);
    return text;
}

// For a child window the menu argument carries the control id that GetDlgItem looks for.
// WS_VISIBLE is not added here, so a caller that leaves it out gets a hidden control.
HWND make_child(HWND dialog, const char *cls, const char *text, DWORD style, int x, int y, int w, int h, int id,
                DWORD ex = 0)
{
    return CreateWindowExA(ex, cls, text, WS_CHILD | style, x, y, w, h, dialog, (HMENU)(INT_PTR)id,
                           GetModuleHandleA(nullptr), nullptr);
}

// The text's height word-wrapped from x 15 to right in the dialog font.
int measured_text_height(HWND dialog, const std::string &text, int right)
{
    HDC dc = GetDC(dialog);
    if (!dc)
        return 0;
    HGDIOBJ old = g_cfg_dialog_font ? SelectObject(dc, g_cfg_dialog_font) : nullptr;
    RECT r = {15, 0, right, 0};
    // DT_CALCRECT draws nothing and only extends the rectangle's bottom. The flags match those
    // lobby_paint_widget draws the text with, so both wrap by the same rules.
    DrawTextA(dc, text.c_str(), (int)text.size(), &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    if (old)
        SelectObject(dc, old);
    ReleaseDC(dialog, dc);
    return r.bottom - r.top;
}

// Records still waiting to be shown have no dialog and are not counted.
int open_widgets_besides(const WidgetRecord *self)
{
    int n = 0;
    for (WidgetRecord *w = g_lobby_widgets_first; w; w = w->next)
        if (w != self && w->dialog && IsWindow(w->dialog))
            n++;
    return n;
}

// The browser child of a web widget over the client area less the strip of
// its button.
void lay_out_web(HWND dialog, WidgetRecord *w)
{
    RECT c;
    GetClientRect(dialog, &c);
    const int strip = line_height() + 10;
    // A window lower than the button strip gives height 0 rather than a negative one.
    const int height = c.bottom - strip > 0 ? c.bottom - strip : 0;
    HWND child = w->web_control ? w->web_control : w->browser_child;
    if (child)
        MoveWindow(child, 0, 0, c.right, height, TRUE);
    // The browser sits in a window inside browser_child, which does not follow its parent's size
    // by itself and has to be moved too.
    if (w->browser_child) {
        HWND inner = GetWindow(w->browser_child, GW_CHILD);
        if (inner)
            MoveWindow(inner, 0, 0, c.right, height, TRUE);
    }
    HWND button = GetDlgItem(dialog, IDCANCEL);
    if (button)
        MoveWindow(button, (c.right - 120) / 2, c.bottom - 4 - line_height(), 120, line_height(), TRUE);
    InvalidateRect(dialog, nullptr, TRUE);
}

void build_dialog(HWND dialog, WidgetRecord *w)
{
    // Set before anything else: the SetWindowPos calls below can send WM_SIZE, and its handler
    // finds the record by this window. The children may not exist yet at that point, which is why
    // lay_out_web checks each one.
    w->dialog = dialog;
    SetWindowTextA(dialog, w->spec.title.c_str());
    const int line = line_height();
    const bool pick = w->type == 3;
    const bool web = is_web(w);
    int text_height = web ? 0 : measured_text_height(dialog, w->spec.text, pick ? 570 : 500) + 5;
    // Each widget already open moves this one down by one caption height, so the titles beneath
    // stay readable. The first has shift 0 and is centred instead.
    const int shift = open_widgets_besides(w) * GetSystemMetrics(SM_CYCAPTION);
    LobbyWidgetInput input;
    int field_height = 0;
    if (pick)
        text_height += 115;
    if (lobby_widget_is_input(w->type)) {
        input = lobby_widget_input(w->spec.definition);
        if (input.max_length > 0) {
            // One line or four: with a line height of 22 the field is 22 or 88 pixels high.
            field_height = line * (input.one_line ? 0 : 3) + line;
            text_height += field_height + 15;
        } else if (w->type > 0) {
            // The negative type marks an input widget without a field. lobby_widget_is_input still
            // accepts it, so it answers like the others, while tests for exactly 8 no longer
            // match. The check for a positive type keeps a second pass from turning it back.
            w->type = -w->type;
        }
    }
    // Has to follow the change of sign above, since about_player looks for -8.
    if (about_player(w))
        text_height += has_note(w) ? WIDGET_PLAYER_NOTE_SPACE : WIDGET_PLAYER_SPACE;
    const int chrome = GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFIXEDFRAME);
    int height = line + text_height + chrome + 45;
    RECT main = {0, 0, 800, 600};
    if (g_tbl_main_window)
        GetWindowRect(g_tbl_main_window, &main);
    const int room = (main.bottom - main.top) - chrome;
    // A dialog higher than the main window allows is cut to fit. The excess comes off text_height
    // because the list, field and buttons are placed from it; lowering height alone would leave
    // the buttons outside the window. The text then loses its room instead.
    if (!web && room > 0 && room < height) {
        text_height -= height - room;
        height = room;
    }

    if (pick) {
        const LobbyPickList list = lobby_widget_pick_list(w->spec.definition);
        // The box ends at text_height + 15, 15 pixels above the buttons. It has no sorting style,
        // so rows keep the order of the entries, which chosen_values needs to match a row to its
        // value. LBS_NOTIFY brings the selection changes that enable button 1.
        HWND box = make_child(dialog, "LISTBOX", "",
                              WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY |
                                  (list.multiple ? LBS_MULTIPLESEL : 0),
                              10, text_height - 85, 575, 100, WIDGET_FIELD);
        if (box) {
            SendMessageA(box, WM_SETFONT, (WPARAM)g_cfg_dialog_font, 0);
            for (const auto &entry : list.entries)
                SendMessageA(box, LB_ADDSTRING, 0, (LPARAM)entry.first.c_str());
        }
    }

    if (!web) {
        const int width = pick ? 600 : 530;
        if (shift == 0 && g_tbl_main_window) {
            const int x = main.left + ((main.right - main.left) - width) / 2;
            const int board = g_lobby_world.board_height ? g_lobby_world.board_height() : 0;
            // A dialog higher than the board starts at the main window's top edge; a lower one is
            // centred over the board. Without the board_height hook the board counts as 0, so the
            // top edge is used.
            int y = main.top;
            if (height <= board)
                y = main.top + (board - height) / 2;
            SetWindowPos(dialog, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        } else {
            // Cascaded widgets start from where the system placed the dialog, not from the main
            // window.
            RECT at;
            GetWindowRect(dialog, &at);
            SetWindowPos(dialog, nullptr, at.left, at.top + shift, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        }
    } else if (w->spec.large) {
        SetWindowPos(dialog, nullptr, 0, 0, 600, 500, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // Read only after the dialog has its final size, as the field, the close button and the
    // browser are placed from it.
    RECT client;
    GetClientRect(dialog, &client);
    bool focused = false;
    if (lobby_widget_is_input(w->type) && input.max_length > 0) {
        const DWORD style = input.one_line ? ES_AUTOHSCROLL
                                           : ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL;
        // The field ends 5 pixels above text_height, inside the space added for it above.
        HWND edit = make_child(dialog, "EDIT", "", WS_VISIBLE | WS_BORDER | WS_TABSTOP | style, 15,
                               text_height - field_height - 5, client.right - 30, field_height, WIDGET_FIELD);
        if (edit) {
            SendMessageA(edit, WM_SETFONT, (WPARAM)g_cfg_dialog_font, 0);
            SendMessageA(edit, EM_LIMITTEXT, (WPARAM)input.max_length, 0);
            // Type 8 leaves the focus off the field, and WM_INITDIALOG makes the same exception.
            if (w->type == 8) {
                make_child(dialog, "BUTTON", "", BS_DEFPUSHBUTTON, 0, 0, 1, 1, WIDGET_QUIET_DEFAULT);
            } else {
                SetFocus(edit);
                focused = true;
            }
        }
    }
    // Without a default button the dialog would report Enter as command 1, which answers and
    // closes the widget. This button's id is not an answering command, so Enter has no effect.
    if (!lobby_widget_is_input(w->type) && !web)
        make_child(dialog, "BUTTON", "", BS_DEFPUSHBUTTON, 0, 0, 1, 1, WIDGET_QUIET_DEFAULT);

    const std::vector<LobbyWidgetButton> buttons = lobby_widget_buttons(w->spec);
    if (web) {
        // For types 6 and 7 lobby_widget_buttons gives exactly one button whatever the button set,
        // so buttons[0] exists here.
        HWND close = make_child(dialog, "BUTTON", caption_of(buttons[0]).c_str(),
                                WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, (client.right - 140) / 2,
                                client.bottom - 4 - line, 140, line, IDCANCEL);
        if (close)
            SendMessageA(close, WM_SETFONT, (WPARAM)g_tbl_font_text, 0);
    } else {
        // There is one left edge for each button, so the same index serves both; an unknown button
        // set leaves both empty.
        const std::vector<int> lefts = lobby_widget_button_lefts((int)buttons.size(), pick);
        for (size_t i = 0; i < buttons.size(); i++) {
            HWND b = make_child(dialog, "BUTTON", caption_of(buttons[i]).c_str(),
                                WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, lefts[i], text_height + 30, 140,
                                line + 5, buttons[i].id);
            if (b)
                SendMessageA(b, WM_SETFONT, (WPARAM)g_cfg_dialog_font, 0);
        }
        // Nothing is selected at the start, so button 1 begins disabled; lobby_send_widget_answer
        // switches it as the selection changes.
        if (pick && lobby_widget_pick_list(w->spec.definition).need_selection)
            EnableWindow(GetDlgItem(dialog, 1), FALSE);
    }

    // While the browser is not ready the dialog still opens, with its button but no page.
    if (web && g_app_browser_ready) {
        if (w->type == 7)
            s_money_widget = dialog;
        const int strip = line + 10;
        const int h = client.bottom - strip > 0 ? client.bottom - strip : 0;
        // AtlAxWin takes its window text as the address to load, so the widget's text is passed as
        // the caption. The other kind embeds a browser in a plain child and navigates only when
        // embedding returned 0.
        if (g_app_browser_kind == 2) {
            w->web_control = make_child(dialog, "AtlAxWin", w->spec.text.c_str(),
                                        WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 0, 0, client.right, h, 0);
        } else {
            w->browser_child = make_child(dialog, "Sub Window", "", WS_VISIBLE, 0, 0, client.right, h, 0);
            if (w->browser_child && lobby_browser_embed(w->browser_child) == 0)
                lobby_browser_navigate(w->browser_child, w->spec.text.c_str());
        }
        if (w->type == 7 && g_tbl_main_window)
            InvalidateRect(g_tbl_main_window, nullptr, TRUE);
    }
    (void)focused;
}

std::vector<std::string> chosen_values(HWND dialog, const WidgetRecord *w)
{
    std::vector<std::string> values;
    HWND box = GetDlgItem(dialog, WIDGET_FIELD);
    if (!box)
        return values;
    // The list is read again from the definition, giving the same order the box was filled in. The
    // loop stops at the shorter of the two, so a row that failed to be added cannot lead past the
    // entries.
    const LobbyPickList list = lobby_widget_pick_list(w->spec.definition);
    const int count = (int)SendMessageA(box, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count && i < (int)list.entries.size(); i++) {
        // The two list styles need different queries. LB_GETCURSEL returns -1 when nothing is
        // selected, which equals no row number.
        const bool chosen = list.multiple ? SendMessageA(box, LB_GETSEL, (WPARAM)i, 0) > 0
                                          : SendMessageA(box, LB_GETCURSEL, 0, 0) == i;
        if (chosen)
            values.push_back(list.entries[(size_t)i].second);
    }
    return values;
}

bool anything_chosen(HWND dialog, const WidgetRecord *w)
{
    return !chosen_values(dialog, w).empty();
}

} // namespace

// With open set the filled link goes to the shell and the template stays as it was. Otherwise the
// link replaces the template in the caller's buffer of size bytes, and a refused one leaves that
// buffer empty. The result is false for a refusal in both cases.
bool lobby_open_url_template(char *url_template, size_t size, const char *name, int open)
{
    if (!url_template || size == 0)
        return false;
    char url[LOBBY_URL_SIZE];
    if (!lobby_fill_url_template(url_template, name, url, sizeof url)) {
        char shown[120];
        util_copy_text(shown, sizeof shown, url_template);
        for (char *p = shown; *p; p++)
            if ((unsigned char)*p < 32)
                *p = '?'; // the byte 1 and other control bytes stay out of the log line
        DBG_WRITE(-1, "GEN", "Refused to open link: %s", shown);
        if (!open)
            url_template[0] = 0;
        return false;
    }
    if (open)
        return app_shell_open_url(g_tbl_main_window, url);
    util_copy_text(url_template, size, url);
    return true;
}

// The pointer holds only until the widget is freed; code that runs a dialog in between should keep
// the id instead.
WidgetRecord *lobby_find_widget(int id)
{
    for (WidgetRecord *w = g_lobby_widgets_first; w; w = w->next)
        if (w->id == id)
            return w;
    return nullptr;
}

WidgetRecord *lobby_find_widget_by_window(HWND dialog)
{
    // Records not shown yet have a null dialog, so without this test a null window would match one
    // of them.
    if (!dialog)
        return nullptr;
    for (WidgetRecord *w = g_lobby_widgets_first; w; w = w->next)
        if (w->dialog == dialog)
            return w;
    return nullptr;
}

void lobby_free_widget(WidgetRecord *widget)
{
    if (!widget)
        return;
    bool linked = false;
    // Only addresses are compared here, so widget is not read until it is known to be in the list.
    for (WidgetRecord *w = g_lobby_widgets_first; w; w = w->next)
        if (w == widget)
            linked = true;
    if (!linked)
        return; // a record not of this list (or freed already) is left alone
    // The first record has no predecessor, so removing it moves the list's head.
    if (widget->previous)
        widget->previous->next = widget->next;
    else
        g_lobby_widgets_first = widget->next;
    if (widget->next)
        widget->next->previous = widget->previous;
    delete widget;
}

// Returns before any dialog is shown. A pick list first closes the open or waiting one with the
// same key; the new record then goes to the end of the list.
int lobby_create_widget(int type, int mode, const char *title, const char *text, int buttons, const char *prefix,
                        const char *text_a, const char *text_b, const char *key)
{
    char type_text[12];
    snprintf(type_text, sizeof type_text, "%i", type);
    DBG_WRITE(-1, "GEN", "Widget created type=%s", type_text);
    const LobbyWidgetSpec spec = lobby_widget_spec(type, mode, title, text, buttons, prefix, text_a, text_b, key);
    if (type == 3) {
        // Both lists are filled in step, so the index lobby_widget_replaced returns for one finds
        // the record in the other.
        std::vector<std::pair<int, std::string>> open;
        std::vector<WidgetRecord *> records;
        for (WidgetRecord *w = g_lobby_widgets_first; w; w = w->next) {
            open.emplace_back(w->type, w->spec.key);
            records.push_back(w);
        }
        const int old = lobby_widget_replaced(open, type, spec.key);
        if (old >= 0) {
            WidgetRecord *w = records[(size_t)old];
            if (w->dialog && IsWindow(w->dialog))
                end_widget_dialog(w); // its WM_DESTROY frees it
            else
                lobby_free_widget(w); // not shown yet
        }
    }
    WidgetRecord *w = new (std::nothrow) WidgetRecord{};
    if (!w)
        return 0;
    w->type = type;
    w->spec = spec;
    if (type == 1 || type == 8)
        w->player = player_by_name(spec.player_name);
    WidgetRecord *last = g_lobby_widgets_first;
    while (last && last->next)
        last = last->next;
    // Ids rise along the list because records are added only at its end, and start again at 1 when
    // it is empty. 0 is never given out and can stand for failure.
    w->id = last ? last->id + 1 : 1;
    w->previous = last;
    if (last)
        last->next = w;
    else
        g_lobby_widgets_first = w;
    if (type == 5 && g_cfg_log_chat) {
        char format[300] = "", service[60] = "", line[600] = "";
        lang_text("AD232", format, sizeof format);
        lang_text("A0000", service, sizeof service);
        lang_format1(format, line, sizeof line, service);
        const time_t now = app_clock_seconds();
        const char *stamp = ctime(&now);
        char heading[800];
        // ctime ends its text with a newline after 24 characters; %.24s leaves the newline out of
        // the heading. A null stamp is written as nothing.
        snprintf(heading, sizeof heading, "%s %s %.24s", line, spec.title.c_str(), stamp ? stamp : "");
        deal_append_chat_log("");
        deal_append_chat_log(heading);
        deal_append_chat_log(spec.text.c_str());
        deal_append_chat_log("");
    }
    if (g_lobby_view == -4 && g_tbl_window_hooks.end_trick_pause)
        g_tbl_window_hooks.end_trick_pause();
    // Posting returns at once, so a modal widget does not hold up the caller. The id is sent
    // rather than the pointer, which could be stale by the time the message is handled.
    if (g_tbl_main_window)
        PostMessageA(g_tbl_main_window, TBL_MSG_OPEN_WIDGET, (WPARAM)w->id, 0);
    return w->id;
}

// Does nothing for an unknown id or a widget that already has its dialog, so a repeated call opens
// no second one.
void lobby_show_widget(int id)
{
    WidgetRecord *w = lobby_find_widget(id);
    if (!w || w->dialog)
        return;
    if (w->type != 7)
        chat_play_sound(19);
    HWND main = g_tbl_main_window;
    // A minimised main window is restored; one that is open but not active only flashes.
    if (main && IsIconic(main))
        ShowWindow(main, SW_RESTORE);
    else if (main && GetActiveWindow() != main)
        FlashWindow(main, TRUE);
    const char *name = is_web(w) ? "IEWIDGET" : "WIDGET";
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // A modal dialog disables its owner, so the first of these windows that exists is taken before
    // the main window.
    if (w->spec.mode == 2) {
        HWND owner = main;
        for (HWND candidate : {g_plr_payment_dialog, g_plr_currency_owner, g_trn_tourneyman_hwnd,
                               g_trn_tourney_dialog_hwnd, g_trn_tourneyreg_hwnd})
            if (candidate && IsWindow(candidate)) {
                owner = candidate;
                break;
            }
        // Set before the dialog runs, because end_widget_dialog reads it to choose between
        // EndDialog and DestroyWindow.
        w->modal = 1;
        app_dialog_box(instance, name, owner, lobby_widget_dlgproc, (LPARAM)id);
        // The record is gone once its dialog ended.
    } else {
        HWND dialog = CreateDialogParamA(instance, name, main, lobby_widget_dlgproc, (LPARAM)id);
        if (!dialog) {
            // Looked up again by id because WM_DESTROY may already have freed the record during
            // the failed creation, leaving w stale.
            WidgetRecord *still = lobby_find_widget(id);
            if (still)
                lobby_free_widget(still); // nothing can close it later
        }
    }
}

// Handles each WM_COMMAND of the dialog. An answering command sends the answer and closes the
// dialog; a selection change in a pick list only updates button 1; others are ignored. Command 2
// is IDCANCEL, so closing by the caption answers as well.
void lobby_send_widget_answer(HWND dialog, int command, HWND, int code)
{
    WidgetRecord *w = lobby_find_widget_by_window(dialog);
    if (!w)
        return;
    const bool answers = command == 1 || command == 2 || command == 6 || command == 7 ||
                         (command == 5 && lobby_widget_is_input(w->type));
    if (answers) {
        // Without a prefix nothing is sent, but the dialog still closes below.
        if (!w->spec.prefix.empty()) {
            std::string field;
            // An input widget without a field has no such control, and its field text stays empty.
            HWND edit = lobby_widget_is_input(w->type) ? GetDlgItem(dialog, WIDGET_FIELD) : nullptr;
            if (edit) {
                char text[LOBBY_WIDGET_FIELD_MAX + 1] = "";
                GetWindowTextA(edit, text, sizeof text);
                field = text;
            }
            const std::vector<std::string> chosen = w->type == 3 ? chosen_values(dialog, w)
                                                                 : std::vector<std::string>{};
            const std::string answer =
                lobby_widget_answer(w->type, w->spec.prefix, command, field, w->spec.key, chosen);
            // The size + 1 sends the final NUL along with the text.
            if (!answer.empty())
                net_send(g_net_connection, answer.c_str(), (int)answer.size() + 1, 0);
        }
        // The record may be gone after this call, so the field and the selection are read before
        // it and nothing uses w afterwards.
        end_widget_dialog(w);
        return;
    }
    if (w->type == 3 && code == LBN_SELCHANGE && lobby_widget_pick_list(w->spec.definition).need_selection)
        EnableWindow(GetDlgItem(dialog, 1), anything_chosen(dialog, w) ? TRUE : FALSE);
}

void lobby_paint_widget(HWND dialog)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    if (!dc)
        return;
    WidgetRecord *w = lobby_find_widget_by_window(dialog);
    RECT c;
    GetClientRect(dialog, &c);
    if (w && is_web(w)) {
        // The same height as the strip in lay_out_web, which puts the line directly under the
        // page.
        const int top = c.bottom - line_height() - 10;
        MoveToEx(dc, 0, top, nullptr);
        LineTo(dc, c.right, top);
    } else if (w) {
        HBRUSH background = CreateSolidBrush(g_cfg_bg_dialog_box);
        // The system brush stands in when no brush could be made. It belongs to the system, so
        // only the created one is deleted.
        FillRect(dc, &c, background ? background : GetSysColorBrush(COLOR_BTNFACE));
        if (background)
            DeleteObject(background);
        HGDIOBJ old = g_cfg_dialog_font ? SelectObject(dc, g_cfg_dialog_font) : nullptr;
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, g_cfg_fg_dialog_box);
        int top = 15;
        if (about_player(w)) {
            // The lobby's player numbers can change while the dialog is open, so the stored one is
            // used only while it still carries the widget's name; otherwise the name is searched
            // again. A number of 0 or less is not looked up.
            if (w->player <= 0 || _stricmp(srv_player_name(w->player), w->spec.player_name.c_str()) != 0)
                w->player = player_by_name(w->spec.player_name);
            // Without a note top becomes 15 + 217 = 232 and the card spans 10 to 222; with one,
            // 331 and 10 to 321.
            top += has_note(w) ? WIDGET_TEXT_NOTE_SHIFT : WIDGET_TEXT_SHIFT;
            // The player's card: the name in a rounded box, with the private
            // note kept on the player.
            RECT card = {(c.right - 300) / 2, 10, (c.right + 300) / 2, top - 10};
            RoundRect(dc, card.left, card.top, card.right, card.bottom, 8, 8);
            RECT name = {card.left + 10, card.top + 8, card.right - 10, card.bottom - 8};
            std::string shown = w->spec.player_name;
            if (has_note(w))
                shown += "\r\n\r\n" + std::string(g_plr_note_by_player[w->player]);
            DrawTextA(dc, shown.c_str(), (int)shown.size(), &name, DT_WORDBREAK | DT_NOPREFIX);
        }
        RECT text = {15, top, c.right - 15, c.bottom};
        DrawTextA(dc, w->spec.text.c_str(), (int)w->spec.text.size(), &text, DT_WORDBREAK | DT_NOPREFIX);
        if (old)
            SelectObject(dc, old);
    }
    EndPaint(dialog, &ps);
}

INT_PTR CALLBACK lobby_widget_dlgproc(HWND dialog, UINT message, WPARAM wp, LPARAM lp)
{
    switch (message) {
    case WM_INITDIALOG: {
        // lp carries the id given at creation, since the record does not know its window until
        // build_dialog stores it.
        WidgetRecord *w = lobby_find_widget((int)lp);
        if (w)
            build_dialog(dialog, w);
        app_set_dialog_font(dialog, g_cfg_dialog_font);
        // Sent again after app_set_dialog_font, so that the web widget's button ends up with the
        // table's text font.
        if (w && is_web(w)) {
            HWND close = GetDlgItem(dialog, IDCANCEL);
            if (close && g_tbl_font_text)
                SendMessageA(close, WM_SETFONT, (WPARAM)g_tbl_font_text, 0);
        }
        HICON icon = g_app_main_icon[0];
        if (icon)
            SendMessageA(dialog, WM_SETICON, ICON_BIG, (LPARAM)icon);
        ShowWindow(dialog, SW_SHOW);
        SetForegroundWindow(dialog);
        HWND field = GetDlgItem(dialog, WIDGET_FIELD);
        // Returning FALSE tells the system that the focus is already set; with TRUE it would move
        // it to its own choice of control.
        if (field && w && lobby_widget_is_input(w->type) && w->type != 8) {
            SetFocus(field);
            return FALSE;
        }
        return TRUE;
    }
    case WM_PAINT:
        lobby_paint_widget(dialog);
        return TRUE;
    // Stops the default erasing; lobby_paint_widget fills the background of the dialogs without a
    // page itself.
    case WM_ERASEBKGND:
        return TRUE;
    case WM_SIZE: {
        WidgetRecord *w = lobby_find_widget_by_window(dialog);
        if (w && is_web(w))
            lay_out_web(dialog, w);
        return TRUE;
    }
    case WM_COMMAND:
        lobby_send_widget_answer(dialog, LOWORD(wp), (HWND)lp, HIWORD(wp));
        return TRUE;
    // Each way of closing a shown widget ends here, and this frees its record. The browser is
    // closed first because its window is read from that record.
    case WM_DESTROY: {
        WidgetRecord *w = lobby_find_widget_by_window(dialog);
        if (w) {
            if (w->browser_child)
                lobby_browser_close(w->browser_child);
            lobby_free_widget(w);
        }
        if (s_money_widget == dialog)
            s_money_widget = nullptr;
        return FALSE;
    }
    }
    return FALSE;
}
