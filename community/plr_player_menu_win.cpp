// The player menu on screen: the session's state read into a
// PlayerMenuView, the pop-up built from plr_build_player_menu, tracked at
// the click point, and the chosen command carried out.
#include "community/plr_player_menu.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "community/chat_prompt.h"
#include "community/chat_services.h"
#include "community/plr_lists.h"
#include "community/plr_member_services.h"
#include "community/plr_relationship.h"
#include "community/plr_relationship_win.h"
#include "community/plr_table_services.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_services.h"
#include "core/app_state.h"
#include "core/dbg_log.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/net_table_messages.h"
#include "core/net_wait.h"
#include "core/srv_state.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/records/lobby_table_predicates.h"
#include "lobby/records/lobby_tables.h"
#include "lobby/records/plr_robot_names.h"
#include "movie/deal_chat_log.h"
#include "settings/cfg_language.h"
#include "settings/cfg_settings.h"
#include "tourney/records/trn_records.h"
#include "tourney/trn_services.h"

// Turns a click on a player or a name into a pop-up menu and carries out the line chosen.
// plr_run_player_menu sets the player and click globals, read_view takes a snapshot of the
// session, plr_build_player_menu decides the lines, build_menu makes the Windows menu, and a
// switch acts on the command that tracking returns. The by-name flag and the seat name must be in
// place before the run, because read_view and server_name read them. A relationship choice returns
// early with the player number still set, and plr_apply_menu_relationship then ends that state;
// the other paths end it themselves.
int g_plr_menu_player = -1;
// Matters when the menu player has no valid number: 1 makes server_name take the hover name, any
// other value the seat name.
int g_plr_menu_by_name;
// Empty means no seat name; end_menu_state and the relationship commands clear it so that it
// cannot carry over into the next menu.
char g_plr_menu_seat_name[12];
POINT g_plr_menu_click;


namespace {

// NAME_SIZE is also the limit used when the hover name is written back through the hook, so the
// buffer behind that hook must hold at least 11 bytes.
enum { NAME_SIZE = 11, LABEL_SIZE = 600 };

// Guards each use of a player number as an array index: 0 and -1 fail, and so does
// SRV_PLAYER_COUNT itself.
bool valid_player(int p) { return p > 0 && p < SRV_PLAYER_COUNT; }

const char *hover_name()
{
    // A missing hook gives an empty string, so callers can test the first character without a null
    // check.
    return g_plr_menu_hooks.hover_name ? g_plr_menu_hooks.hover_name : "";
}

// The name the fixed entries use: the player's, or the hover name.
std::string fixed_name(int p)
{
    return valid_player(p) ? srv_player_name(p) : hover_name();
}

// The name the server's entries use.
std::string server_name()
{
    const int p = g_plr_menu_player;
    if (valid_player(p))
        return srv_player_name(p);
    // Unlike fixed_name this works from the globals, so g_plr_menu_player has to be set before a
    // menu is built or a server entry is run.
    return g_plr_menu_by_name == 1 ? hover_name() : g_plr_menu_seat_name;
}

bool seated_at_own_table(int p)
{
    // An empty seat holds 0, so without this test player 0 would count as seated wherever a seat
    // is free.
    if (p <= 0)
        return false;
    for (int s = 1; s <= 4; s++)
        if (g_srv_table_seats[s] == p)
            return true;
    return false;
}

bool staff(int p) { return valid_player(p) && g_srv_player_status[p] == 2; }

// The table needs permission to watch and the user cannot skip it.
bool watch_needs_permission(const TableRecord *t, bool table_type_rule)
{
    if (!t || staff(g_net_own_player) || lobby_my_reserved_seat(t))
        return false;
    const int perm = t->permission;
    if (perm == 1 || perm == 11)
        return true;
    // Permission value 10 depends on the caller: read_view passes false and goes by the current
    // lobby view, join_table passes true and goes by the type of the table itself.
    return perm == 10 && (table_type_rule ? t->type == LOBBY_TYPE_CHAT_ROOM : g_lobby_view == 6);
}

bool follow_offered(int p)
{
    // Needs a current tournament whose user state and kind both differ from 2, and a player in one
    // of the own table's four seats. It is asked once for the snapshot and again when the command
    // is carried out.
    const TourneyRecord *t = g_srv_current_tourney;
    return valid_player(p) && g_lobby_view == -4 && t && trn_tourney_user_state(t) != 2 &&
           trn_tourney_kind(t) != 2 && seated_at_own_table(p);
}

bool lineup_open()
{
    // IsWindow rejects a handle whose window has been destroyed. Control 1101 is the North field
    // of team 2, so its presence shows that the dialog has the line-up fields.
    return !g_srv_current_tourney && g_trn_tourney_dialog_hwnd && IsWindow(g_trn_tourney_dialog_hwnd) &&
           GetDlgItem(g_trn_tourney_dialog_hwnd, 1101) != nullptr;
}

PlayerMenuView read_view(int p, int chat_position)
{
    PlayerMenuView v;
    const int me = g_net_own_player;
    v.player = p;
    v.own_player = me;
    v.by_name = g_plr_menu_by_name;
    v.hover_name_set = hover_name()[0] != 0;
    v.seat_name_set = g_plr_menu_seat_name[0] != 0;
    v.chat_position = chat_position;
    // The relation is looked up by name just for -1; for a numbered player it keeps its default
    // -1, and the friend and enemy flags below carry the answer.
    if (p == -1)
        v.relation = plr_name_relationship(hover_name());
    v.own_staff = staff(me);
    v.own_name = srv_player_name(me);
    v.own_not_seated = plr_is_not_seated(0);
    v.own_in_table_seat = seated_at_own_table(me);
    if (valid_player(me)) {
        v.brb = g_srv_player_brb[me];
        v.looking = g_srv_player_seeking[me];
    }
    v.ignore_lobby_chat = g_cfg_ignore_lobby_chat;
    v.log_chat = g_cfg_log_chat;
    const TourneyRecord *cur = g_srv_current_tourney;
    v.in_tourney = cur != nullptr;
    v.tourney_director = cur && trn_tourney_director_rights(cur);
    // The test for an empty own name keeps it from matching an empty director name.
    v.tourney_director_is_me = cur && v.own_name[0] && _stricmp(trn_tourney_director(cur), v.own_name) == 0;
    // For player 0 or -1 the fields in this block keep their zero defaults, and the per-player
    // arrays are not indexed.
    if (valid_player(p)) {
        const TableRecord *t = g_srv_player_table[p];
        v.can_chat = plr_can_chat_privately(p);
        v.at_table = t != nullptr;
        v.can_join = t && plr_can_join_table(t->host);
        v.join_needs_permission = watch_needs_permission(t, false);
        v.friend_flag = g_srv_player_friend[p];
        v.enemy_flag = g_srv_player_enemy[p];
        v.player_looking = g_srv_player_seeking[p];
        v.player_not_seated = plr_is_not_seated(p);
        v.follow_offered = follow_offered(p);
        v.followed = g_tbl_followed_player == p;
        // Being at the table is not enough: the player must hold one of its seats, so a kibitzer
        // at a tournament table leaves the flag 0.
        if (cur && t && t->tourney_id == cur->id)
            for (int s = 1; s <= 4; s++)
                if (t->seat[s] == p)
                    v.player_at_tourney_table = 1;
    }
    v.lineup_open = lineup_open();
    return v;
}

std::string entry_text(const PlayerMenuEntry &e, const std::string &name, const std::string &server)
{
    char format[LABEL_SIZE] = "", out[LABEL_SIZE] = "";
    if (e.key.empty()) {
        // The server's label, {1} the name, at most 500 characters.
        lang_format1(e.label.c_str(), out, PLR_MENU_FIELD_SIZE, server.c_str());
        return out;
    }
    lang_text(e.key.c_str(), format, sizeof format);
    // This key takes a seat name and a team digit instead of the player's name: seat 1 and team 2
    // give g_app_seat_names[1] and "2". The digit is built as one character, so the team must stay
    // below 10.
    if (e.key == "AK401") {
        char team[2] = {(char)('0' + e.team), 0};
        lang_format2(format, out, sizeof out, g_app_seat_names[e.seat], team);
    } else {
        lang_format1(format, out, sizeof out, name.c_str());
    }
    // The formatted text is copied out first, because the format buffer is reused for the suffix.
    // The suffix is appended as it stands, with no name put into it.
    std::string text = out;
    if (!e.suffix_key.empty()) {
        lang_text(e.suffix_key.c_str(), format, sizeof format);
        text += ' ';
        text += format;
    }
    return text;
}

// The real menu; null when it cannot be made.
HMENU build_menu(const std::vector<PlayerMenuEntry> &entries, const std::string &name)
{
    HMENU top = CreatePopupMenu();
    if (!top)
        return nullptr;
    const std::string server = server_name();
    HMENU stack[8] = {top};
    std::string titles[8];
    int depth = 0;
    for (const PlayerMenuEntry &e : entries) {
        HMENU m = stack[depth];
        switch (e.kind) {
        case PLR_ME_SEPARATOR: AppendMenuA(m, MF_SEPARATOR, 0, nullptr); break;
        case PLR_ME_SUBMENU:
            if (depth + 1 < 8) {
                stack[++depth] = CreatePopupMenu();
                titles[depth] = entry_text(e, name, server);
            }
            break;
        case PLR_ME_END:
            if (depth > 0) {
                HMENU sub = stack[depth];
                const std::string title = titles[depth--];
                // Once appended, a sub-menu belongs to its parent and is destroyed along with it.
                // If the append fails nobody owns it, so it is destroyed here.
                if (sub && !AppendMenuA(stack[depth], MF_POPUP | MF_STRING, (UINT_PTR)sub, title.c_str()))
                    DestroyMenu(sub);
            }
            break;
        default:
            // The menu is null if CreatePopupMenu failed for this sub-menu; its lines are then
            // left out. The command serves as the item id, which is what TrackPopupMenu hands
            // back.
            if (m)
                AppendMenuA(m, MF_STRING | (e.checked ? MF_CHECKED : 0), (UINT_PTR)e.command,
                            entry_text(e, name, server).c_str());
        }
    }
    return top;
}

void send_bytes(const std::string &bytes)
{
    // The length comes from the string object, not from strlen, so the closing NUL that belongs to
    // a message is sent too.
    net_send(g_net_connection, bytes.data(), (int)bytes.size(), 0);
}

void send_be_right_back()
{
    const int me = g_net_own_player;
    if (!valid_player(me))
        return;
    g_srv_player_brb[me] = !g_srv_player_brb[me];
    // The flag is flipped first, so the message reports the new state: 51 for on, 50 for off. The
    // player number follows as two base-253 digits, each raised by 1 so that neither is a zero
    // byte: player 300 becomes 2 and 48.
    const char m[4] = {(char)(50 + (g_srv_player_brb[me] ? 1 : 0)), (char)(me / 253 + 1), (char)(me % 253 + 1), 0};
    net_send(g_net_connection, m, 4, 0);
    tbl_request_repaint(0);
}

void open_chat(int p)
{
    char format[LABEL_SIZE] = "", label[LABEL_SIZE] = "";
    g_lobby_input_text[0] = 0;
    g_lobby_input_is_chat = 1;
    if (valid_player(p)) {
        lang_text("AE500", format, sizeof format);
        lang_format1(format, label, sizeof label, srv_player_name(p));
        util_copy_text(g_match_prompt_label, sizeof g_match_prompt_label, label);
        g_chat_recipient = p;
        chat_prompt_text();
        return;
    }
    // Mail for a name that is not logged in: the name fixed in the box.
    const std::string name = hover_name();
    g_match_prompt_label[0] = 0;
    g_chat_recipient = -1;
    chat_prompt_text();
    if (!g_chat_dialog)
        return;
    lang_text("AE154", format, sizeof format);
    lang_format1(format, label, sizeof label, name.c_str());
    SetWindowTextA(g_chat_dialog, label);
    SetDlgItemTextA(g_chat_dialog, CHAT_ID_MAIL, name.c_str());
    SendDlgItemMessageA(g_chat_dialog, CHAT_ID_MAIL, EM_SETREADONLY, TRUE, 0);
    EnableWindow(GetDlgItem(g_chat_dialog, CHAT_ID_RECIPIENT), FALSE);
}

void join_table(int p)
{
    // Table and right to join are tested again, because messages are still handled while the menu
    // is open and the player may have moved meanwhile.
    const TableRecord *t = valid_player(p) ? g_srv_player_table[p] : nullptr;
    if (!t || !plr_can_join_table(t->host))
        return;
    // Host and permission are read before the hook leaves the present table; the table record is
    // not touched after it.
    const int host = t->host;
    const bool permission = watch_needs_permission(t, true);
    if (g_plr_menu_hooks.leave_for_table)
        g_plr_menu_hooks.leave_for_table(host);
    if (!permission) {
        net_join_table(host, 0);
        return;
    }
    // A request for permission instead of a direct join. The host uses the same two digits as
    // above: host 506 becomes 3 and 1.
    const char m[6] = {21, 1, 1, (char)(host / 253 + 1), (char)(host % 253 + 1), 0};
    net_send(g_net_connection, m, 6, 0);
    net_wait_for_reply(21);
    chat_play_sound(SOUND_PERMISSION);
    g_net_permission_host = host;
    g_net_permission_seat = -1;
}

void toggle_follow(int p)
{
    // Choosing the player already followed switches following off, and 0 stands for nobody. The
    // message then carries an empty name, just the three leading bytes and the NUL.
    g_tbl_followed_player = g_tbl_followed_player == p ? 0 : p;
    std::string m = {15, 'u', 16};
    if (g_tbl_followed_player)
        m += srv_player_name(p);
    m += '\0';
    send_bytes(m);
}

void copy_chat_line(int position)
{
    if (!g_app_chat_text)
        return;
    plr_copy_to_clipboard(plr_chat_line_after(g_app_chat_text, APP_TEXT_BUFFER_SIZE, position).c_str());
}

void write_lineup(int command, int p)
{
    // Commands that stand for no line-up place give field 0 and are dropped. The dialog is looked
    // for again, since it may have closed while the menu was up.
    const int field = plr_lineup_field(command);
    if (field && valid_player(p) && lineup_open())
        SetDlgItemTextA(g_trn_tourney_dialog_hwnd, field, srv_player_name(p));
}

int relationship_dialog()
{
    return (int)app_dialog_box(GetModuleHandleA(nullptr), "RELATIONSHIP", g_tbl_main_window,
                               plr_relationship_dlgproc, 0);
}

void end_menu_state()
{
    g_plr_menu_seat_name[0] = 0;
    g_plr_menu_player = -1;
}

} // namespace

void plr_copy_to_clipboard(const char *text)
{
    // If another program holds the clipboard, opening fails and its contents stay as they were.
    // After a successful open each path reaches CloseClipboard, which other programs need before
    // they can use it.
    if (!text || !OpenClipboard(g_tbl_main_window))
        return;
    EmptyClipboard();
    const size_t n = strlen(text);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, n + 1);
    char *p = block ? static_cast<char *>(GlobalLock(block)) : nullptr;
    if (p) {
        memcpy(p, text, n);
        p[n] = 0;
        GlobalUnlock(block);
        // On success the system owns the block and it must not be freed here; on failure it still
        // belongs to this code.
        if (!SetClipboardData(CF_TEXT, block))
            GlobalFree(block);
    } else if (block) {
        GlobalFree(block);
    }
    CloseClipboard();
}

void plr_do_menu_item(int id)
{
    // id is the server's own number, without the 1000 added for the menu. The search does not stop
    // at the first hit, so entries sharing an id are each carried out.
    const std::string name = server_name();
    for (const PlayerMenuItem *it = g_plr_menu_items_first; it; it = it->next) {
        if (it->id != id)
            continue;
        if (it->action == 1) {
            send_bytes(plr_menu_request_bytes(it->command, name.c_str()));
        } else if (it->action == 2) {
            // Only a web address opens; the server's text never names a
            // program or a file.
            const std::string address = plr_menu_web_address(it->command, name.c_str());
            if (address.empty())
                dbg_write(&g_dbg_settings, __FILE__, __LINE__, 0, "PLAYER",
                          "Menu entry %s refused: not a web address", std::to_string(id).c_str());
            else
                app_shell_open_url(g_tbl_main_window, address.c_str());
        }
    }
}

// x and y are client coordinates of the main window. Returns the relation chosen or the
// relationship dialog's result, and 0 for other commands, a cancelled menu or one that could not
// be made.
int plr_run_player_menu(int p, int x, int y, int chat_position)
{
    g_plr_menu_player = p;
    g_plr_menu_click = POINT{x, y};
    const PlayerMenuView view = read_view(p, chat_position);
    const std::vector<PlayerMenuEntry> entries = plr_build_player_menu(view);
    const std::string name = fixed_name(p);
    HMENU menu = entries.empty() ? nullptr : build_menu(entries, name);
    if (!menu) {
        end_menu_state();
        return 0;
    }
    std::string commands;
    for (const PlayerMenuEntry &e : entries)
        commands += e.kind == PLR_ME_SEPARATOR ? " -" : e.kind == PLR_ME_SUBMENU ? " [" : e.kind == PLR_ME_END ? " ]"
                                                                                   : " " + std::to_string(e.command) + (e.checked ? "*" : "");
    dbg_write(&g_dbg_settings, __FILE__, __LINE__, 0, "PLAYER", "Player menu of %s:%s", name.c_str(),
              commands.c_str());
    POINT at = {x, y};
    if (g_tbl_main_window) {
        ClientToScreen(g_tbl_main_window, &at);
        // The owner in front, so that a click elsewhere closes the menu.
        SetForegroundWindow(g_tbl_main_window);
    }
    // TPM_RETURNCMD makes the choice the return value instead of a WM_COMMAND message; 0 means
    // nothing was chosen.
    const int command = (int)TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON | TPM_VERPOSANIMATION,
                                            at.x, at.y, 0, g_tbl_main_window, nullptr);
    DestroyMenu(menu);
    // The customary companion of SetForegroundWindow around a tracked menu: without a message
    // posted afterwards, the next pop-up may close as soon as it opens.
    if (g_tbl_main_window)
        PostMessageA(g_tbl_main_window, WM_NULL, 0, 0);
    dbg_write(&g_dbg_settings, __FILE__, __LINE__, 0, "PLAYER", "Player menu command %s",
              std::to_string(command).c_str());
    // The cursor may have moved while the menu was up, so a mouse move is replayed at its present
    // place. That can change the hover name, which the chat and server commands below still need,
    // so the name is saved before and put back after.
    if (command != PLR_CMD_RELATIONSHIP && command != PLR_CMD_JOIN && command != PLR_CMD_PROFILE &&
        g_plr_menu_hooks.mouse_move && g_tbl_main_window) {
        char saved[NAME_SIZE] = "";
        util_copy_text(saved, sizeof saved, hover_name());
        POINT cursor;
        if (GetCursorPos(&cursor) && ScreenToClient(g_tbl_main_window, &cursor))
            g_plr_menu_hooks.mouse_move(cursor.x, cursor.y);
        if (g_plr_menu_hooks.hover_name)
            util_copy_text(g_plr_menu_hooks.hover_name, NAME_SIZE, saved);
    }
    const int me = g_net_own_player;
    int result = 0;
    switch (command) {
    case 0: break;
    case PLR_CMD_FIND_GAME:
        // The request goes out only if the hook is absent or reports that it restored nothing.
        if (plr_is_not_seated(0) && !(g_plr_menu_hooks.restore_find_game && g_plr_menu_hooks.restore_find_game()))
            send_bytes(std::string{15, 'z', 10, 0});
        break;
    case PLR_CMD_PROFILE: plr_edit_member_profile(1); break;
    case PLR_CMD_IGNORE_LOBBY:
        g_cfg_ignore_lobby_chat = !g_cfg_ignore_lobby_chat;
        net_send_ignore_lobby_chat();
        break;
    case PLR_CMD_BRB: send_be_right_back(); break;
    case PLR_CMD_LOOKING:
        if (plr_is_not_seated(0) && valid_player(me)) {
            g_srv_player_seeking[me] = !g_srv_player_seeking[me];
            plr_send_looking_for_game();
        }
        break;
    case PLR_CMD_LOG_CHAT:
        g_cfg_log_chat = !g_cfg_log_chat;
        deal_write_chat_log_header();
        break;
    case PLR_CMD_COPY_LINE:
        if (chat_position >= 0)
            copy_chat_line(chat_position);
        break;
    case PLR_CMD_CLEAR_INPUT:
        if (chat_position >= 0 && g_plr_menu_hooks.clear_chat_input)
            g_plr_menu_hooks.clear_chat_input();
        break;
    case PLR_CMD_FRIEND:
    case PLR_CMD_ENEMY:
    case PLR_CMD_NEUTRAL:
        // Returns without end_menu_state: g_plr_menu_player stays set until
        // plr_apply_menu_relationship is called with the result.
        g_plr_menu_seat_name[0] = 0;
        return command == PLR_CMD_FRIEND ? PLR_RELATION_FRIEND : command == PLR_CMD_ENEMY ? PLR_RELATION_ENEMY : PLR_RELATION_NEUTRAL;
    case PLR_CMD_RELATIONSHIP:
        g_plr_menu_seat_name[0] = 0;
        return relationship_dialog();
    case PLR_CMD_FOLLOW:
        if (follow_offered(p))
            toggle_follow(p);
        break;
    case PLR_CMD_JOIN: join_table(p); break;
    case PLR_CMD_CHAT:
        if (p == -1 && hover_name()[0])
            open_chat(-1);
        else if (valid_player(p) && plr_can_chat_privately(p))
            open_chat(p);
        break;
    default:
        // Ids 1000 to 1999 are server entries, so 1042 runs entry 42. From 2000 on they are
        // line-up places: team 1 place 1 is 2000, team 2 place 4 is 2013.
        if (command >= PLR_MENU_SERVER_BASE && command < PLR_MENU_LINEUP_BASE)
            plr_do_menu_item(command - PLR_MENU_SERVER_BASE);
        else if (command >= PLR_MENU_LINEUP_BASE && command < PLR_MENU_LINEUP_BASE + 1000)
            write_lineup(command, p);
    }
    end_menu_state();
    return result;
}

void plr_apply_menu_relationship(int player, int relation)
{
    // Any other value leaves the relationship alone, but the menu state ends either way.
    if ((relation == PLR_RELATION_FRIEND || relation == PLR_RELATION_ENEMY || relation == PLR_RELATION_NEUTRAL))
        plr_set_relationship(player, relation);
    end_menu_state();
}
