// The "BRIDGECLUB" dialog: creating a room or club of the user's own from
// the room or club list (view 10), or editing the one he owns from inside
// it: name, description, web address, a room's members, the club news, a
// message to the members and closing it. The messages come from
// lobby_club_messages.h; the members are sent as differences
// (lobby_sync_club_members).
#include "lobby/lobby_bridge_club.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_utils.h"
#include "core/lang_table.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/net_wait.h"
#include "core/srv_players.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_club_messages.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_views.h"
#include "lobby/records/lobby_clubs.h"

// Runs a modal dialog whose state passes through globals. init_dialog fills the controls from the
// current room's records and switches off what the view or list mode does not allow. Button
// commands act at once or only change the list box, and OK copies the fields into globals, since
// the controls are gone when the dialog returns. lobby_open_bridgeclub then sends what is left.
// Member edits travel as '|'-ended names in g_app_text_buffer_c, so join_members must run before
// lobby_sync_club_members.
char g_lobby_club_description[LOBBY_CLUB_DESCRIPTION_SIZE];
char g_lobby_club_web_site[LOBBY_CLUB_WEB_SIZE];
int g_lobby_club_members_edited;

namespace {

// Apart from IDOK and IDCANCEL these are the control ids of the "BRIDGECLUB" template, so both
// must change together. ID_HELP is also sent on as a command to the main window.
enum {
    ID_MEMBER_LIST = 1190, ID_REMOVE = 1191, ID_MEMBER_NAME = 1192, ID_CLOSE_CLUB = 1193,
    ID_UPLOAD_NEWS = 1194, ID_MAIL = 1195, ID_MESSAGE = 1196, ID_NAME = 1197,
    ID_CHAT_MAIL = 1198, ID_CHAT = 1199, ID_ADD = 1142, ID_DESCRIPTION = 1342,
    ID_WEB = 1343, ID_NAME_LABEL = 1465, ID_WEB_LABEL = 1345, ID_DESCRIPTION_LABEL = 1344,
    ID_MEMBERS_GROUP = 1466, ID_MESSAGE_GROUP = 1346, ID_HELP = 1071,
};

const char *own_name()
{
    return srv_player_name(g_net_own_player);
}

// Splits g_lobby_current_room, coded as list * SRV_CLUBS_PER_LIST + number; with 100 to a list,
// code 103 would be list 1, number 3. Outside the valid range it answers false and leaves both
// outputs as they were, so callers set them to 0 first.
bool current_room(int *list, int *number)
{
    const int code = g_lobby_current_room;
    if (code < 0 || code >= SRV_CLUB_LISTS * SRV_CLUBS_PER_LIST)
        return false;
    *list = code / SRV_CLUBS_PER_LIST;
    *number = code % SRV_CLUBS_PER_LIST;
    return true;
}

// Reads at most max characters: the buffer holds max + 1 bytes, the last for the terminator, and
// is then cut to the real length. An empty control gives an empty string.
std::string text_of(HWND dialog, int id, int max)
{
    std::string text((size_t)max + 1, '\0');
    GetDlgItemTextA(dialog, id, &text[0], max + 1);
    text.resize(strlen(text.c_str()));
    return text;
}

// A missing or empty language entry leaves the text the control already has.
void set_text(HWND window, int id, const char *key)
{
    char text[200] = "";
    if (lang_text(key, text, sizeof text) >= 0 && text[0])
        SetDlgItemTextA(window, id, text);
}

void refuse(HWND dialog, const char *key)
{
    char text[1000] = "";
    lang_text(key, text, sizeof text);
    app_message_box(dialog, text, "Message", MB_OK | MB_ICONWARNING);
}

void enable(HWND dialog, std::initializer_list<int> ids, bool on)
{
    for (int id : ids)
        EnableWindow(GetDlgItem(dialog, id), on);
}

// The list box's names, each followed by '|', into the text buffer.
void join_members(HWND dialog)
{
    // Without the buffer nothing is stored, and lobby_sync_club_members then works from an empty
    // text.
    if (!g_app_text_buffer_c)
        return;
    HWND list = GetDlgItem(dialog, ID_MEMBER_LIST);
    const int count = (int)SendMessageA(list, LB_GETCOUNT, 0, 0);
    std::string joined;
    for (int i = 0; i < count; i++) {
        char name[SRV_CLUB_MEMBER_SIZE] = "";
        if (SendMessageA(list, LB_GETTEXTLEN, i, 0) >= (LRESULT)sizeof name)
            continue;
        SendMessageA(list, LB_GETTEXT, i, (LPARAM)name);
        // The names "anna" and "bob" become "anna|bob|": the last one ends in '|' as well.
        joined += name;
        joined += '|';
    }
    util_copy_text(g_app_text_buffer_c, APP_TEXT_BUFFER_SIZE, joined.c_str());
}

void empty_text_buffer()
{
    if (g_app_text_buffer_c)
        g_app_text_buffer_c[0] = 0;
}

// Compares with lobby_same_member, the test remove_member also uses for the owner's name, so both
// share one idea of equal names.
bool listed(HWND list, const std::string &name)
{
    const int count = (int)SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; i++) {
        char other[SRV_CLUB_MEMBER_SIZE] = "";
        if (SendMessageA(list, LB_GETTEXTLEN, i, 0) >= (LRESULT)sizeof other)
            continue;
        SendMessageA(list, LB_GETTEXT, i, (LPARAM)other);
        if (lobby_same_member(other, name))
            return true;
    }
    return false;
}

// Changes only the list box and the edited flag. Nothing reaches the server until OK or one of the
// message buttons, so Cancel straight afterwards drops the new name.
void add_member(HWND dialog)
{
    const std::string name = text_of(dialog, ID_MEMBER_NAME, LOBBY_CLUB_MEMBER_MAX);
    HWND list = GetDlgItem(dialog, ID_MEMBER_LIST);
    if (name.empty())
        return refuse(dialog, "AE084");
    if (listed(list, name))
        return refuse(dialog, "AE085");
    SendMessageA(list, LB_ADDSTRING, 0, (LPARAM)name.c_str());
    SetDlgItemTextA(dialog, ID_MEMBER_NAME, "");
    g_lobby_club_members_edited = 1;
}

void remove_member(HWND dialog)
{
    HWND list = GetDlgItem(dialog, ID_MEMBER_LIST);
    const int selected = (int)SendMessageA(list, LB_GETCURSEL, 0, 0);
    // LB_GETCURSEL answers LB_ERR, which is -1, when no row is selected.
    if (selected < 0)
        return refuse(dialog, "AE087");
    char name[SRV_CLUB_MEMBER_SIZE] = "";
    if (SendMessageA(list, LB_GETTEXTLEN, selected, 0) < (LRESULT)sizeof name)
        SendMessageA(list, LB_GETTEXT, selected, (LPARAM)name);
    // The user's own name must stay in the list, so its removal is refused before anything
    // changes.
    if (lobby_same_member(name, own_name()))
        return refuse(dialog, "AE086");
    SendMessageA(list, LB_DELETESTRING, selected, 0);
    g_lobby_club_members_edited = 1;
}

void message_members(HWND dialog, int sub_code)
{
    const std::string text = text_of(dialog, ID_MESSAGE, LOBBY_CLUB_MESSAGE_MAX);
    if (text.empty())
        return refuse(dialog, "AE083");
    // Pending member edits go to the server ahead of the message. From here on Cancel no longer
    // takes them back.
    if (g_lobby_club_members_edited) {
        join_members(dialog);
        lobby_sync_club_members();
        empty_text_buffer();
    }
    lobby_send_club_message(lobby_msg_club_request(sub_code, text));
    g_chat_mail_pending = 1;
}

bool close_club(HWND dialog)
{
    char text[1000] = "", caption[200] = "";
    lang_text("AE088", text, sizeof text);
    lang_text("AE156", caption, sizeof caption);
    if (app_message_box(dialog, text, caption, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    // The message must be built before g_lobby_own_club is reset below, as it carries that number.
    lobby_send_club_message(lobby_msg_club_close(g_lobby_club_list_mode, g_lobby_own_club));
    // EndDialog only marks the dialog to end, so the lines after it still run. IDCANCEL makes
    // lobby_open_bridgeclub return without sending edits.
    EndDialog(dialog, IDCANCEL);
    // With -1 no room counts as the user's own, and lobby_table_in_club_room answers 0 for every
    // table.
    g_lobby_own_club = -1;
    net_wait_for_reply(248);
    return true;
}

// The club news: "clubnews.lin" of the program folder up to its end or a
// byte 255, at most LOBBY_CLUB_NEWS_MAX bytes.
void upload_news(HWND dialog)
{
    // The added name takes 13 characters and the terminator one more, so the 20 extra bytes
    // suffice for a folder that fits its own buffer.
    char path[APP_FOLDER_SIZE + 20];
    snprintf(path, sizeof path, "%s\\clubnews.lin", g_app_folder);
    FILE *in = fopen(path, "rb");
    if (!in)
        return refuse(dialog, "AE089");
    std::string text;
    // An int keeps fgetc's values 0 to 255 apart from EOF; in a signed char byte 255 would turn
    // into -1 and the test below would miss it.
    int c;
    // The size test comes first, so no further byte is read once the limit is reached.
    while (text.size() < LOBBY_CLUB_NEWS_MAX && (c = fgetc(in)) != EOF && c != 255)
        text.push_back((char)c);
    fclose(in);
    int list = 0, number = 0;
    const char *room = current_room(&list, &number) ? g_srv_room_names[list][number] : "";
    const std::string message = lobby_msg_club_news(room, text);
    lobby_send_club_message(message);
    // The first two characters of the same message follow alone after one second. Sleep blocks
    // this thread, so the dialog does not react in the meantime.
    Sleep(1000);
    lobby_send_club_message(message.substr(0, 2));
}

// Returns false to keep the dialog open. On success the name, member text, description and web
// address are in globals for lobby_open_bridgeclub.
bool take_ok(HWND dialog)
{
    const std::string name = text_of(dialog, ID_NAME, 99);
    util_copy_text(g_deal_input_text, sizeof g_deal_input_text, name.c_str());
    // In view 1 an empty name passes, because the texts sent below go by the stored room name
    // instead of the typed one.
    if (name.empty() && g_lobby_view != 1) {
        refuse(dialog, "AE082");
        return false;
    }
    join_members(dialog);
    util_copy_text(g_lobby_club_description, sizeof g_lobby_club_description,
                   text_of(dialog, ID_DESCRIPTION, LOBBY_CLUB_DESCRIPTION_MAX).c_str());
    util_copy_text(g_lobby_club_web_site, sizeof g_lobby_club_web_site,
                   text_of(dialog, ID_WEB, LOBBY_CLUB_WEB_MAX).c_str());
    int list = 0, number = 0;
    // Only view 1 sends the texts here. For a new club lobby_open_bridgeclub sends them after the
    // create message.
    if (g_lobby_view == 1 && current_room(&list, &number))
        lobby_send_club_message(lobby_msg_club_texts(g_srv_room_names[list][number],
                                                     g_lobby_club_description,
                                                     g_lobby_club_web_site));
    return true;
}

// Labels are looked up by language key; where a key gives nothing, the template's own wording
// stays.
void lobby_label_bridgeclub(HWND dialog)
{
    char caption[200] = "";
    if (lang_text("AK000", caption, sizeof caption) >= 0 && caption[0])
        SetWindowTextA(dialog, caption);
    const struct {
        int id;
        const char *key;
    } labels[] = {
        {ID_NAME_LABEL, "AK001"}, {ID_WEB_LABEL, "AK002"}, {ID_CLOSE_CLUB, "AK003"},
        {ID_UPLOAD_NEWS, "AK004"}, {ID_DESCRIPTION_LABEL, "AK005"}, {ID_MEMBERS_GROUP, "AK006"},
        {ID_ADD, "AK007"}, {ID_REMOVE, "AK008"}, {ID_MESSAGE_GROUP, "AK009"},
        {ID_CHAT, "AK010"}, {ID_CHAT_MAIL, "AK011"}, {ID_MAIL, "AK012"}, {IDOK, "A0001"},
        {ID_HELP, "A0005"},
    };
    for (auto &l : labels)
        set_text(dialog, l.id, l.key);
    app_set_dialog_font(dialog, nullptr);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, (LPARAM)g_app_main_icon[0]);
}

void init_dialog(HWND dialog)
{
    // Other code can reach the open dialog through this handle; WM_DESTROY sets it back to null.
    g_lobby_club_dialog = dialog;
    g_lobby_club_members_edited = 0;
    // EM_LIMITTEXT limits only what the user types, not text set by the program, so text_of
    // applies its own maximum again when reading.
    SendDlgItemMessageA(dialog, ID_MESSAGE, EM_LIMITTEXT, LOBBY_CLUB_MESSAGE_MAX, 0);
    SendDlgItemMessageA(dialog, ID_MEMBER_NAME, EM_LIMITTEXT, LOBBY_CLUB_MEMBER_MAX, 0);
    SendDlgItemMessageA(dialog, ID_NAME, EM_LIMITTEXT, LOBBY_CLUB_NAME_MAX, 0);
    SendDlgItemMessageA(dialog, ID_DESCRIPTION, EM_LIMITTEXT, LOBBY_CLUB_DESCRIPTION_MAX, 0);
    SendDlgItemMessageA(dialog, ID_WEB, EM_LIMITTEXT, LOBBY_CLUB_WEB_MAX, 0);
    int list = 0, number = 0;
    const bool room = current_room(&list, &number);
    if (room) {
        const char *description = g_lobby_club_text1[list][number];
        const char *web = g_lobby_club_text2[list][number];
        // Either text may be null for a room; the field is then shown empty.
        SetDlgItemTextA(dialog, ID_DESCRIPTION, description ? description : "");
        SetDlgItemTextA(dialog, ID_WEB, web ? web : "");
    }
    // From the list there is no club yet to close, send news for or write to. Otherwise the name
    // is fixed and shown from the stored title.
    if (g_lobby_view == LOBBY_VIEW_CLUB_LIST) {
        enable(dialog, {ID_CLOSE_CLUB, ID_UPLOAD_NEWS, ID_MAIL, ID_CHAT_MAIL, ID_CHAT, ID_MESSAGE},
               false);
    } else {
        EnableWindow(GetDlgItem(dialog, ID_NAME), FALSE);
        EnableWindow(GetDlgItem(dialog, ID_CLOSE_CLUB), TRUE);
        SetDlgItemTextA(dialog, ID_NAME, room ? g_lobby_club_titles[list][number] : "");
    }
    // Only rooms have a member list here. This switch adds to the one above: editing a club loses
    // the member and message controls but keeps closing and the news upload.
    if (g_lobby_club_list_mode == LOBBY_CLUB_LIST_ROOMS) {
        HWND box = GetDlgItem(dialog, ID_MEMBER_LIST);
        for (ClubMember *m = g_lobby_club_members; m; m = m->next)
            SendMessageA(box, LB_ADDSTRING, 0, (LPARAM)m->name);
    } else {
        enable(dialog, {ID_ADD, ID_REMOVE, ID_MEMBER_LIST, ID_MEMBER_NAME, ID_MAIL, ID_CHAT_MAIL,
                        ID_CHAT, ID_MESSAGE},
               false);
    }
    lobby_label_bridgeclub(dialog);
}

} // namespace

// Carries out one button. A refused OK leaves the dialog open with its entries, and the three
// message buttons differ only in the sub code 3, 4 or 5.
void lobby_bridgeclub_command(HWND dialog, int command)
{
    switch (command) {
    case IDOK:
        if (take_ok(dialog))
            EndDialog(dialog, IDOK);
        break;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); break;
    case ID_ADD: add_member(dialog); break;
    case ID_REMOVE: remove_member(dialog); break;
    case ID_MAIL: message_members(dialog, 3); break;
    case ID_CHAT_MAIL: message_members(dialog, 4); break;
    case ID_CHAT: message_members(dialog, 5); break;
    case ID_CLOSE_CLUB: close_club(dialog); break;
    case ID_UPLOAD_NEWS:
        upload_news(dialog);
        empty_text_buffer();
        break;
    case ID_HELP:
        if (g_tbl_main_window)
            SendMessageA(g_tbl_main_window, WM_COMMAND, ID_HELP, 0);
        break;
    default: break;
    }
}

INT_PTR CALLBACK lobby_bridgeclub_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: init_dialog(dialog); return TRUE;
    case WM_COMMAND:
        // Edit and list boxes send WM_COMMAND for typing and selection too; only codes equal to
        // BN_CLICKED (0) count as a press. Cancel is taken whatever its code.
        if (HIWORD(wparam) == BN_CLICKED || LOWORD(wparam) == IDCANCEL)
            lobby_bridgeclub_command(dialog, LOWORD(wparam));
        return TRUE;
    case WM_DESTROY: g_lobby_club_dialog = nullptr; return FALSE;
    default: return FALSE;
    }
}

void lobby_open_bridgeclub(int edit)
{
    // The options dialog owns this one while it is open, so the modal dialog disables the right
    // window; otherwise the main window does.
    HWND owner = g_setup_options_dialog && IsWindow(g_setup_options_dialog)
                     ? g_setup_options_dialog
                     : g_tbl_main_window;
    const INT_PTR answer = app_dialog_box(GetModuleHandleA(nullptr), "BRIDGECLUB", owner,
                                          lobby_bridgeclub_dlgproc, 0);
    // Cancel, a closed club and a dialog that could not be opened all end here with nothing more
    // sent.
    if (answer != IDOK)
        return;
    const bool rooms = g_lobby_club_list_mode == LOBBY_CLUB_LIST_ROOMS;
    if (edit == 0) {
        lobby_send_club_message(
            lobby_msg_club_create(g_lobby_club_list_mode, g_deal_input_text, own_name()));
        // The members go once the server lists the new room as the user's.
        g_lobby_club_sync_pending = 1;
        // The texts name the club by its owner, so they follow the create message. The member text
        // stays in g_app_text_buffer_c on this path.
        lobby_send_club_message(
            lobby_msg_club_texts(own_name(), g_lobby_club_description, g_lobby_club_web_site));
        if (rooms)
            net_wait_for_reply(25);
        return;
    }
    // take_ok has already joined the list box names, and sends the description and web address
    // itself in view 1, so only member changes remain.
    if (rooms && g_lobby_club_members_edited) {
        lobby_sync_club_members();
        empty_text_buffer();
        net_wait_for_reply(25);
    }
}

void lobby_send_club_message(const std::string &message)
{
    // The length includes the terminating zero, so an empty string still sends one byte.
    net_send(g_net_connection, message.c_str(), (int)message.size() + 1, 0);
}

// Compares the known members with the names in g_app_text_buffer_c, sends the differences and
// drops removed members from the local list. Added names are not put into that list here.
void lobby_sync_club_members()
{
    // records and members are filled in step, so an index reported in removed fits both. The
    // indexes refer to this snapshot and stay right while records are unlinked.
    std::vector<ClubMember *> records;
    std::vector<std::string> members;
    for (ClubMember *m = g_lobby_club_members; m; m = m->next) {
        records.push_back(m);
        members.push_back(m->name);
    }
    const std::vector<std::string> edited =
        lobby_split_member_text(g_app_text_buffer_c ? g_app_text_buffer_c : "");
    std::vector<size_t> removed;
    for (const std::string &message :
         lobby_club_member_update(members, edited, g_lobby_own_club, &removed))
        lobby_send_club_message(message);
    for (size_t i : removed) {
        // Removing the first of a, b, c makes b the head and gives it a's null previous pointer.
        // Each index may occur only once, as its record is freed here, and records must come from
        // the malloc family.
        ClubMember *m = records[i];
        if (m->previous)
            m->previous->next = m->next;
        else
            g_lobby_club_members = m->next;
        if (m->next)
            m->next->previous = m->previous;
        free(m);
        g_lobby_club_member_count--;
    }
}

int lobby_table_in_club_room(const TableRecord *table)
{
    // The test for >= 0 keeps a table whose room is -1 from matching when the user owns no club,
    // which is also -1.
    return table && g_lobby_own_club >= 0 && table->room == g_lobby_own_club ? 1 : 0;
}
