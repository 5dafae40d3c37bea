// The friends-and-enemies editor (plr_frenemies.h): the FRENEMIES dialog
// and the commands it shares with the options sheet's FRIENDS page.
#include "community/plr_frenemies.h"
#include "community/plr_dialog_text_win.h"

#include <commdlg.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "community/plr_lists.h"
#include "community/plr_name_list.h"
#include "community/plr_relationship.h"
#include "core/app_globals.h"
#include "core/app_place.h"
#include "core/app_platform.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/util_safety.h"
#include "settings/cfg_help.h"
#include "settings/cfg_language_win.h"
#include "settings/cfg_login.h"
#include "settings/cfg_settings.h"
#include "tourney/records/trn_records.h"

int g_plr_list_kind;
char g_plr_list_file[PLR_LIST_PATH_SIZE];
int g_plr_list_changed;
HWND g_plr_frenemies_dialog;

namespace {

enum {
    ID_LIST = 1336, ID_ADD = 1337, ID_NAME = 1338, ID_TITLE = 1339, ID_REMOVE = 1142,
    ID_OPEN = 1143, ID_SAVE_AS = 1144, ID_NEW = 1145, ID_SHOW_FRIENDS = 1146,
    ID_SHOW_ENEMIES = 1147, ID_NOTIFY_BUBBLE = 1341, ID_NOTIFY_CHAT = 1342, ID_HELP = 1071,
    TYPED_MAX = 19, // what Add reads of the name edit
    // Lower than TYPED_MAX on purpose: a name of 11 to 19 characters is read at its full length
    // and refused with AE029, where a shorter read would cut it to a different name that passes.
    NAME_MAX = 10,
};

std::string text_of(const char *key)
{
    char text[LANG_SCRATCH_SIZE] = "";
    lang_text(key, text, sizeof text);
    return text;
}

void box(HWND window, const char *key, const char *caption, UINT icon)
{
    app_message_box(window, text_of(key).c_str(), caption, MB_OK | icon);
}

// A control the window lacks is passed over, so the same code serves both windows that carry the
// editor.
void enable(HWND window, int id, bool on)
{
    if (HWND control = GetDlgItem(window, id))
        EnableWindow(control, on);
}

int entry_count(HWND window)
{
    // LB_ERR is negative and becomes 0, so loops over the entries simply do not run.
    const LRESULT n = SendDlgItemMessageA(window, ID_LIST, LB_GETCOUNT, 0, 0);
    return n > 0 ? (int)n : 0;
}

// The list box's entry, "" when it does not hold a name.
std::string entry_text(HWND window, int at)
{
    // LB_GETTEXT takes no buffer size, so the length is asked for first. It excludes the NUL: 64
    // characters need 65 bytes of the 72. LB_ERR, for an index out of range, is negative and gives
    // "" too.
    const LRESULT length = SendDlgItemMessageA(window, ID_LIST, LB_GETTEXTLEN, at, 0);
    if (length < 0 || length > 64)
        return "";
    char text[72] = "";
    SendDlgItemMessageA(window, ID_LIST, LB_GETTEXT, at, (LPARAM)text);
    return text;
}

bool name_char(char c)
{
    // Plain ASCII ranges keep the result independent of the locale; accented letters are refused.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '_';
}

bool same_name(const std::string &a, const char *b)
{
    return _strnicmp(a.c_str(), b, PLR_LIST_NAME_SIZE) == 0;
}

// Writes the shown list to its file; false without a path or when the file
// cannot be created (the changes then still count as unsaved).
bool save_name_list(HWND window)
{
    if (!g_plr_list_file[0])
        return false;
    // Binary mode, because the CR is written by hand below; text mode would turn the "\n" into a
    // second CR and LF.
    FILE *file = fopen(g_plr_list_file, "wb");
    if (!file)
        return false;
    const int count = entry_count(window);
    bool written = true;
    // The fprintf stands before "&& written" so that it still runs after an earlier line failed.
    for (int i = 0; i < count; i++)
        written = fprintf(file, "%s%c\n", entry_text(window, i).c_str(), 13) > 0 && written;
    // Buffered text may reach the disk as late as fclose, so its result counts as part of the
    // writing. The changed flag is cleared after complete success and otherwise left as it was.
    written = fclose(file) == 0 && written;
    if (written)
        g_plr_list_changed = 0;
    return written;
}

// After a name list's entry changed: saved to its file, or kept as changed
// while it holds names that are nowhere else.
void list_file_changed(HWND window)
{
    // The flag is set first because a successful save clears it. A new list has no path, so its
    // save fails: with one name added the flag becomes 1, and with that name removed again it
    // becomes 0, as there is nothing left to ask about.
    g_plr_list_changed = 1;
    if (!save_name_list(window))
        g_plr_list_changed = entry_count(window) > 0;
}

void show_list_file(HWND window, const char *path)
{
    std::string names;
    // A failed read returns before the list box or the globals are touched, so the list shown
    // before stays in force.
    if (!plr_read_name_list_file(window, path, names, ""))
        return;
    SendDlgItemMessageA(window, ID_LIST, LB_RESETCONTENT, 0, 0);
    // Names stand between bars. For "|ann|bob|" start is 0 and end 4, giving "ann"; then 4 and 8,
    // giving "bob"; then start + 1 equals the size, 9, and the loop ends. Text without a closing
    // bar is dropped.
    size_t start = names.find('|');
    while (start != std::string::npos && start + 1 < names.size()) {
        const size_t end = names.find('|', start + 1);
        if (end == std::string::npos)
            break;
        const std::string name = names.substr(start + 1, end - start - 1);
        SendDlgItemMessageA(window, ID_LIST, LB_ADDSTRING, 0, (LPARAM)name.c_str());
        start = end;
    }
    // Neither the friends nor the enemies list is on show now, so both buttons can be used. Remove
    // waits for a selection, which the reset took away.
    enable(window, ID_SHOW_FRIENDS, true);
    enable(window, ID_SHOW_ENEMIES, true);
    enable(window, ID_REMOVE, false);
    SetDlgItemTextA(window, ID_TITLE, path);
    g_plr_list_kind = PLR_LIST_FILE;
    util_copy_text(g_plr_list_file, sizeof g_plr_list_file, path);
    g_plr_list_changed = 0;
}

// The common file box over the folder "lists"; false when the user
// cancelled it.
bool ask_list_file(HWND window, bool save, char *path, size_t size)
{
    char folder[APP_FOLDER_SIZE + 8];
    snprintf(folder, sizeof folder, "%s\\lists", g_app_folder);
    // The result is ignored: the call fails when the folder is already there, which is the usual
    // case.
    CreateDirectoryA(folder, nullptr);
    // The file box takes the buffer's content as the name to start with, so it must begin as an
    // empty string.
    path[0] = 0;
    OPENFILENAMEA record = {};
    record.lStructSize = sizeof record;
    record.hwndOwner = window;
    // The filter needs two NULs at its end; the second is the literal's own terminator.
    record.lpstrFilter = "List file\0*.txt\0";
    record.lpstrFile = path;
    record.nMaxFile = (DWORD)size;
    record.lpstrInitialDir = folder;
    record.lpstrTitle = save ? "Save List File" : "Open List File";
    // OFN_NOCHANGEDIR keeps the process's current folder as it was, whatever folder the user
    // browses to.
    record.Flags = OFN_NOCHANGEDIR | OFN_HIDEREADONLY |
                   (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
    return save ? app_get_save_file_name(&record) != 0 : app_get_open_file_name(&record) != 0;
}

void save_list_as(HWND window)
{
    if (entry_count(window) == 0) {
        box(window, "AE035", "Message", MB_ICONWARNING);
        return;
    }
    char path[PLR_LIST_PATH_SIZE];
    // Four bytes are held back for ".txt". Of 260 bytes the box may fill 256, NUL included, so 255
    // characters plus 4 plus the NUL come to exactly 260.
    if (!ask_list_file(window, true, path, sizeof path - 4))
        return;
    const size_t length = strlen(path);
    // "club" becomes "club.txt", while "club.TXT" stays, as the ending is compared without case.
    // The length test keeps the pointer from starting before the buffer.
    if (length < 4 || _stricmp(path + length - 4, ".txt") != 0)
        strcat(path, ".txt"); // room kept above
    // Opening the file first tests the path: if that fails, the title, the path and the kind still
    // describe the old list. Once it succeeds they are switched over, and save_name_list opens the
    // file again by g_plr_list_file.
    FILE *file = fopen(path, "wb");
    if (!file) {
        box(window, "AE036", "Error", MB_ICONERROR);
        return;
    }
    fclose(file);
    SetDlgItemTextA(window, ID_TITLE, path);
    util_copy_text(g_plr_list_file, sizeof g_plr_list_file, path);
    g_plr_list_kind = PLR_LIST_FILE;
    if (!save_name_list(window))
        box(window, "AE036", "Error", MB_ICONERROR);
}

void refuse_name(HWND window, const char *key)
{
    box(window, key, "Message", MB_ICONWARNING);
    SetFocus(GetDlgItem(window, ID_NAME));
}

// The typed name, checked; "" (the user told why) when it cannot be added.
std::string typed_name(HWND window)
{
    char typed[TYPED_MAX + 1] = "";
    GetDlgItemTextA(window, ID_NAME, typed, sizeof typed);
    std::string name = typed;
    // Trailing spaces are dropped before the checks, so they count neither toward the length nor
    // in the comparisons. A leading space is kept and refused further down.
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    // The first rule broken decides the message; the later checks are skipped once refusal is set.
    const char *refusal = nullptr;
    if (name.empty())
        refusal = "AE030";
    for (char c : name)
        if (!refusal && !name_char(c))
            refusal = "AE029";
    if (!refusal && name.size() > NAME_MAX)
        refusal = "AE029";
    // Reading name[0] needs a name that is not empty, which holds here because an empty one has
    // already set refusal.
    if (!refusal && (name[0] == ' ' || name[0] == '_'))
        refusal = "AE030";
    // The user cannot list himself, neither by the login name in the settings nor, when connected
    // as a player, by the name the server has for him.
    if (!refusal && (same_name(name, g_cfg_login_name) ||
                     (g_net_own_player > 0 && same_name(name, srv_player_name(g_net_own_player)))))
        refusal = "AE031";
    if (!refusal) {
        // Duplicates are looked for in the list on show, without case: "Ann" is refused when "ann"
        // is there.
        const int count = entry_count(window);
        for (int i = 0; i < count && !refusal; i++)
            if (_stricmp(entry_text(window, i).c_str(), name.c_str()) == 0)
                refusal = "AE032";
    }
    if (refusal) {
        refuse_name(window, refusal);
        return "";
    }
    return name;
}

void name_added(HWND window, const std::string &name)
{
    SendDlgItemMessageA(window, ID_LIST, LB_ADDSTRING, 0, (LPARAM)name.c_str());
    SetDlgItemTextA(window, ID_NAME, "");
    SetFocus(GetDlgItem(window, ID_NAME));
}

// Three ways lead on from a valid name: into a list file, through the relationship of a player who
// is logged in, or into the stored friend and enemy names when no such player is found.
void add_name(HWND window)
{
    const std::string name = typed_name(window);
    if (name.empty())
        return;
    const bool friends = g_plr_list_kind == PLR_LIST_FRIENDS;
    // A list file has no effect on relationships; the entry must be in the list box before
    // list_file_changed runs, since saving reads the names from there.
    if (g_plr_list_kind == PLR_LIST_FILE) {
        g_plr_list_changed = 1;
        name_added(window, name);
        list_file_changed(window);
        return;
    }
    if (const int player = plr_logged_in_player(name.c_str())) {
        plr_set_relationship(player, friends ? PLR_RELATION_FRIEND : PLR_RELATION_ENEMY);
        tbl_request_repaint(0);
        // A full list refused the name (and said so): it is not shown.
        if (friends ? plr_name_is_friend(name.c_str()) : plr_name_is_enemy(name.c_str()))
            name_added(window, srv_player_name(player));
        return;
    }
    // A result of 0 means the name was not taken; the user is told, and neither the store nor the
    // opposite list is changed.
    if (!(friends ? plr_add_friend_name(name.c_str()) : plr_add_enemy_name(name.c_str()))) {
        refuse_name(window, friends ? "AE033" : "AE034");
        return;
    }
    // The store record is keyed by the name, with "F" or "E" as its value. Taking the name off the
    // opposite list keeps it from being friend and enemy at once.
    plr_store_set(nullptr, "FE", name.c_str(), friends ? "F" : "E", "0");
    if (friends)
        plr_remove_enemy_name(name.c_str());
    else
        plr_remove_friend_name(name.c_str());
    name_added(window, name);
    tbl_request_repaint(0);
}

void remove_name(HWND window)
{
    // LB_ERR, when nothing is selected, is negative.
    const LRESULT at = SendDlgItemMessageA(window, ID_LIST, LB_GETCURSEL, 0, 0);
    if (at < 0)
        return;
    // The text is read before the deletion, because afterwards the same index stands for the next
    // entry or for none.
    const std::string name = entry_text(window, (int)at);
    SendDlgItemMessageA(window, ID_LIST, LB_DELETESTRING, at, 0);
    // Deleting the selected entry leaves no selection, so Remove stays grey until another one is
    // picked.
    enable(window, ID_REMOVE, false);
    if (g_plr_list_kind == PLR_LIST_FILE) {
        list_file_changed(window);
        return;
    }
    if (name.empty())
        return;
    if (const int player = plr_logged_in_player(name.c_str())) {
        plr_set_relationship(player, PLR_RELATION_NEUTRAL);
    } else {
        const int was = g_plr_list_kind == PLR_LIST_FRIENDS ? plr_remove_friend_name(name.c_str())
                                                             : plr_remove_enemy_name(name.c_str());
        // The stored record is deleted if the name was really taken off the list.
        if (was)
            plr_store_delete(nullptr, "FE", name.c_str(), "0");
    }
    tbl_request_repaint(0);
}

void new_list(HWND window)
{
    // Must come first: saving reads the list box and the question depends on the old kind and
    // flag, which are reset below.
    plr_confirm_save_name_list(window);
    SendDlgItemMessageA(window, ID_LIST, LB_RESETCONTENT, 0, 0);
    enable(window, ID_SHOW_FRIENDS, true);
    enable(window, ID_SHOW_ENEMIES, true);
    enable(window, ID_REMOVE, false);
    // With an empty path save_name_list fails, so names added to the new list count as unsaved
    // until "Save list as" gives it a file.
    g_plr_list_file[0] = 0;
    SetDlgItemTextA(window, ID_TITLE, text_of("AB208").c_str());
    g_plr_list_kind = PLR_LIST_FILE;
    g_plr_list_changed = 0;
}

void open_list(HWND window)
{
    // Asked before the file box opens. If the user answers No and then cancels the file box, the
    // old list stays on show with its changed flag still set, and the question will come again.
    plr_confirm_save_name_list(window);
    char path[PLR_LIST_PATH_SIZE];
    if (ask_list_file(window, false, path, sizeof path))
        show_list_file(window, path);
}

std::string notify_text(const char *what_key)
{
    // Texts "A" for AB207 and "B" for the other key give "A (B)".
    return text_of("AB207") + " (" + text_of(what_key) + ")";
}

void init_dialog(HWND dialog)
{
    g_plr_frenemies_dialog = dialog;
    // Cleared before the list is shown, because plr_show_friend_enemy_list first offers to save a
    // changed list. A flag left from an earlier opening would bring up that question over a list
    // box that is still empty.
    g_plr_list_changed = 0;
    plr_show_friend_enemy_list(PLR_LIST_FRIENDS, dialog);
    // The buttons for list files appear for users with host rights; for others they are hidden,
    // not greyed.
    if (!g_trn_host_rights)
        for (int id : {ID_OPEN, ID_SAVE_AS, ID_NEW})
            ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
    SendDlgItemMessageA(dialog, ID_NAME, EM_LIMITTEXT, NAME_MAX, 0);
    // g_cfg_notify_friends holds two bits: 1 for the chat line, 2 for the bubble. So 2 checks the
    // bubble alone and 3 checks both.
    CheckDlgButton(dialog, ID_NOTIFY_BUBBLE, g_cfg_notify_friends > 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, ID_NOTIFY_CHAT, (g_cfg_notify_friends & 1) ? BST_CHECKED : BST_UNCHECKED);
    const struct {
        int id;
        const char *key;
    } keys[] = {{0, "AB200"},      {ID_SHOW_FRIENDS, "AB203"}, {ID_SHOW_ENEMIES, "AB204"},
                {ID_ADD, "AB205"}, {ID_REMOVE, "AB206"},       {ID_NEW, "AB208"},
                {ID_OPEN, "AB209"}, {ID_SAVE_AS, "AB210"},     {IDOK, "A0003"},
                {ID_HELP, "A0005"}};
    for (const auto &k : keys)
        plr_set_key_text(dialog, k.id, k.key);
    SetDlgItemTextA(dialog, ID_NOTIFY_BUBBLE, notify_text("AB214").c_str());
    SetDlgItemTextA(dialog, ID_NOTIFY_CHAT, notify_text("AD203").c_str());
    app_set_dialog_font(dialog, g_cfg_dialog_font);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, (LPARAM)g_app_main_icon[0]);
    app_centre_on_owner(dialog);
}

INT_PTR CALLBACK frenemies_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        init_dialog(dialog);
        return TRUE;
    case WM_COMMAND: {
        const int id = LOWORD(wparam);
        if (id == IDOK || id == IDCANCEL) {
            // Both ways of closing offer to save a changed list file. Cancel discards just the two
            // notify boxes, as changes to friends and enemies have acted at once.
            plr_confirm_save_name_list(dialog);
            // Each comparison gives 0 or 1, so chat and bubble both checked make 1 + 2 = 3, the
            // form init_dialog reads back.
            if (id == IDOK)
                g_cfg_notify_friends = (IsDlgButtonChecked(dialog, ID_NOTIFY_CHAT) == BST_CHECKED) +
                                       2 * (IsDlgButtonChecked(dialog, ID_NOTIFY_BUBBLE) == BST_CHECKED);
            EndDialog(dialog, id);
            return TRUE;
        }
        if (id == ID_HELP) {
            cfg_open_help_page(dialog, "/managefriends.html");
            return TRUE;
        }
        plr_frenemies_command(dialog, id, (HWND)lparam, HIWORD(wparam));
        return TRUE;
    }
    case WM_DESTROY:
        g_plr_frenemies_dialog = nullptr;
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

int plr_save_name_list(HWND window)
{
    return save_name_list(window) ? 1 : 0;
}

int plr_confirm_save_name_list(HWND window)
{
    // Changes to the friends and enemies lists are stored as they are made, so there is something
    // to ask about for a list file alone.
    if (g_plr_list_kind != PLR_LIST_FILE || !g_plr_list_changed || !window)
        return 0;
    const std::string question = text_of("AE028");
    if (app_message_box(window, question.c_str(), "Message", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return 0;
    // Sent through the window's own WM_COMMAND, so it works in whichever window holds the
    // controls; the zero high word reads as BN_CLICKED. SendMessage returns after the save box is
    // finished, so the caller may then empty the list box.
    SendMessageA(window, WM_COMMAND, ID_SAVE_AS, 0);
    return 1;
}

void plr_show_friend_enemy_list(int kind, HWND window)
{
    // Kinds other than PLR_LIST_ENEMIES, PLR_LIST_FILE among them, show the friends.
    if (kind != PLR_LIST_ENEMIES)
        kind = PLR_LIST_FRIENDS;
    // Runs while the globals and the list box still describe the old list; the lines below
    // overwrite both.
    plr_confirm_save_name_list(window);
    g_plr_list_file[0] = 0;
    g_plr_list_changed = 0;
    g_plr_list_kind = kind;
    // Without a window the call just resets the state to the chosen kind with no file.
    if (!window)
        return;
    SendDlgItemMessageA(window, ID_LIST, LB_RESETCONTENT, 0, 0);
    const int count = kind == PLR_LIST_FRIENDS ? g_plr_friend_count : g_plr_enemy_count;
    for (int i = 0; i < count && i < PLR_LIST_NAMES; i++)
        SendDlgItemMessageA(window, ID_LIST, LB_ADDSTRING, 0,
                            (LPARAM)(kind == PLR_LIST_FRIENDS ? g_plr_friends[i] : g_plr_enemies[i]));
    enable(window, ID_SHOW_FRIENDS, kind != PLR_LIST_FRIENDS);
    enable(window, ID_SHOW_ENEMIES, kind != PLR_LIST_ENEMIES);
    SetDlgItemTextA(window, ID_TITLE, text_of(kind == PLR_LIST_FRIENDS ? "AB201" : "AB202").c_str());
    enable(window, ID_REMOVE, false);
}

void plr_frenemies_command(HWND window, int id, HWND, int code)
{
    if (!window)
        return;
    // The list box is handled before the BN_CLICKED test, as its LBN_SELCHANGE is 1 and BN_CLICKED
    // is 0; the test would drop it.
    if (id == ID_LIST) {
        if (code == LBN_SELCHANGE)
            enable(window, ID_REMOVE, true);
        return;
    }
    if (code != BN_CLICKED)
        return;
    switch (id) {
    case ID_SHOW_FRIENDS: plr_show_friend_enemy_list(PLR_LIST_FRIENDS, window); return;
    case ID_SHOW_ENEMIES: plr_show_friend_enemy_list(PLR_LIST_ENEMIES, window); return;
    case ID_ADD: add_name(window); return;
    case ID_REMOVE: remove_name(window); return;
    case ID_NEW: new_list(window); return;
    case ID_OPEN: open_list(window); return;
    case ID_SAVE_AS: save_list_as(window); return;
    default: return;
    }
}

void plr_show_frenemies_dialog(HWND owner)
{
    // With no owner given the main window is used, so the modal dialog still blocks the program's
    // main window.
    app_dialog_box(GetModuleHandleA(nullptr), "FRENEMIES", owner ? owner : g_tbl_main_window,
                   frenemies_dlgproc, 0);
}
