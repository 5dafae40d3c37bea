// The table options dialogs: one procedure for "TABLEOPTIONS", "PBOPTIONS"
// and "CHATOPTIONS". WM_INITDIALOG fills the controls from the options, the
// commands keep the enabling, remove players and reset the score, and OK
// stores the controls when the user may change the table. The values and
// messages are window-free in setup_options_rules.cpp; what lies above the
// set-up comes through g_setup_world (setup_world.h).
#include "bidding/setup_host.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "bidding/robot_services.h"
#include "bidding/setup_opps_bidding.h"
#include "bidding/setup_options_rules.h"
#include "bidding/setup_options_state.h"
#include "bidding/setup_world.h"
#include "core/app_globals.h"
#include "core/app_platform.h"
#include "core/app_state.h"
#include "core/gdi_object.h"
#include "core/lang_table.h"
#include "core/lobby_state.h"
#include "core/main_window.h"
#include "core/net_link.h"
#include "core/net_table_senders.h"
#include "core/srv_state.h"
#include "core/util_safety.h"

namespace {

// The remove-player button, reserved-name edit and seat label of seats
// 1..4 (South, West, North, East).
const int k_seat_button[5] = {0, SETUP_ID_SOUTH_REMOVE, SETUP_ID_WEST_REMOVE,
                              SETUP_ID_NORTH_REMOVE, SETUP_ID_EAST_REMOVE};
// Indexed by seat number, so element 0 is a filler that keeps seat 1 at index 1; the loops over
// these tables run from 1 to 4 or name the seats they want.
const int k_seat_edit[5] = {0, SETUP_ID_SOUTH_NAME, SETUP_ID_WEST_NAME, SETUP_ID_NORTH_NAME,
                            SETUP_ID_EAST_NAME};
const int k_seat_label[5] = {0, 1086, 1082, 1090, 1088};
// The type radios in their order (the tenth type has none).
const int k_type_radio[9] = {SETUP_ID_TOTAL_POINTS, SETUP_ID_CHICAGO,      SETUP_ID_RUBBER,
                             SETUP_ID_TEACHING,     SETUP_ID_VUGRAPH,      SETUP_ID_LESSON,
                             SETUP_ID_MINIBRIDGE,   SETUP_ID_DUPLICATE_MP, SETUP_ID_DUPLICATE_IMP};

// The pictures of buttons 1382 and 1383, owned by the open dialog: made
// at its start, taken off the buttons and deleted at its end.
HBITMAP s_fee_picture, s_robot_picture;

bool checked(HWND dialog, int control)
{
    return IsDlgButtonChecked(dialog, control) == BST_CHECKED;
}

void check(HWND dialog, int control, int on)
{
    CheckDlgButton(dialog, control, on ? BST_CHECKED : BST_UNCHECKED);
}

// The null test lets shared code name a control that the open template lacks: the call then does
// nothing.
void enable(HWND dialog, int control, bool on)
{
    HWND item = GetDlgItem(dialog, control);
    if (item)
        EnableWindow(item, on ? TRUE : FALSE);
}

// The text of a control, at most max characters.
std::string control_text(HWND dialog, int control, int max)
{
    // Room for 495 characters and the NUL. The size passed on counts the NUL, so max 10 gives 11
    // and at most ten characters come back; a max above 495 is cut to 495.
    char text[SETUP_DESCRIPTION_SIZE + 1] = "";
    const int size = max + 1 < (int)sizeof text ? max + 1 : (int)sizeof text;
    GetDlgItemTextA(dialog, control, text, size);
    return text;
}

// A missing or empty catalogue text leaves the control as it is, so the template's own wording
// stays as the fallback.
void set_key(HWND dialog, int control, const char *key)
{
    char text[LANG_SCRATCH_SIZE] = "";
    if (lang_text(key, text, sizeof text) >= 0 && text[0])
        SetDlgItemTextA(dialog, control, text);
}

// Gives CB_ERR, which is -1, when no entry is selected; callers test for a negative value before
// they use it as an index.
int list_selection(HWND dialog, int list)
{
    return (int)SendDlgItemMessageA(dialog, list, CB_GETCURSEL, 0, 0);
}

// An error answer counts as an empty list, which makes fill_ordinary switch off the radio that
// depends on that list.
int list_count(HWND dialog, int list)
{
    const LRESULT n = SendDlgItemMessageA(dialog, list, CB_GETCOUNT, 0, 0);
    return n < 0 ? 0 : (int)n;
}

bool bidding_dialog()
{
    return g_setup_dialog_kind == SETUP_DIALOG_BIDDING;
}

bool chat_dialog()
{
    return g_setup_dialog_kind == SETUP_DIALOG_CHAT;
}

// One entry of the match list: its name, " - " and the second field and
// " vs. " and the third when they are there.
std::string match_entry(const char *record)
{
    // "Final|Red|Blue|x" becomes "Final - Red vs. Blue" and "Final||Blue" becomes "Final vs.
    // Blue". The third '|' ends the scan before field can index past the array, and characters
    // beyond 99 in a field are dropped.
    std::string fields[3];
    int field = 0;
    for (size_t i = 0; record[i] && i < SRV_TITLE_LINE_SIZE; i++) {
        if (record[i] == '|') {
            if (++field == 3)
                break;
        } else if (fields[field].size() < 99) {
            fields[field].push_back(record[i]);
        }
    }
    std::string entry = fields[0];
    if (!fields[1].empty())
        entry += " - " + fields[1];
    if (!fields[2].empty())
        entry += " vs. " + fields[2];
    return entry;
}

// The position in the list has to equal the index in the server's list, because fill_ordinary
// selects an entry directly from the stored deal source. Skipping or sorting entries here would
// make a stored source point at another match or lesson. The reset comes first so that a refill of
// an open dialog does not double the entries.
void fill_list(HWND dialog, int list, bool matches)
{
    SendDlgItemMessageA(dialog, list, CB_RESETCONTENT, 0, 0);
    const int count = matches ? srv_match_list_count() : srv_lesson_set_count();
    for (int i = 0; i < count; i++) {
        const std::string entry =
            matches ? match_entry(srv_match_list_line(i)) : std::string(srv_lesson_set_line(i));
        SendDlgItemMessageA(dialog, list, CB_ADDSTRING, 0, (LPARAM)entry.c_str());
    }
}

// The reserved name of a seat, enabled when the user may change it and the
// seat is free (or the table new).
void fill_reserved_name(HWND dialog, int seat, bool editable)
{
    SetDlgItemTextA(dialog, k_seat_edit[seat], g_setup_reserved_names[seat]);
    SendDlgItemMessageA(dialog, k_seat_edit[seat], EM_LIMITTEXT, SETUP_NAME_CHARS, 0);
    // A seat value of 0 or less means that nobody sits there, so a name can still be reserved for
    // it.
    enable(dialog, k_seat_edit[seat],
           editable && (setup_new_table() || g_srv_table_seats[seat] <= 0));
}

void fill_ordinary(HWND dialog, bool editable)
{
    fill_list(dialog, SETUP_ID_MATCH_LIST, true);
    fill_list(dialog, SETUP_ID_LESSON_LIST, false);
    // One number holds both kinds of choice: from SETUP_LESSON_SOURCE upward it is a lesson set,
    // from 0 up to that a match, and below 0 neither. SETUP_LESSON_SOURCE + 2 selects entry 2 of
    // the lessons and leaves the match list on entry 0.
    const int source = g_setup_deal_source;
    const bool lesson = source >= SETUP_LESSON_SOURCE;
    SendDlgItemMessageA(dialog, SETUP_ID_LESSON_LIST, CB_SETCURSEL,
                        lesson ? source - SETUP_LESSON_SOURCE : 0, 0);
    SendDlgItemMessageA(dialog, SETUP_ID_MATCH_LIST, CB_SETCURSEL, !lesson && source >= 0 ? source : 0,
                        0);

    const int kind = g_net_table_kind;
    // False while a new table is being set up, even if the user still sits at another one, so that
    // the old table does not lock the type of the new one.
    const bool at_table = g_setup_world.at_table() && !setup_new_table();
    enable(dialog, SETUP_ID_RESET_SCORE,
           editable && at_table && g_srv_deal_running &&
               (kind != 4 || g_net_broadcast_operator) && kind != 5 && kind != 100);

    // Radios and types do not run in step. Radios 0 to 3 are types 1 to 4, radios 4 and 5 (Vugraph
    // and lesson) share type 5 and are told apart by the deal source, and radios 6 to 8 are types
    // 6 to 8. The order of k_type_radio is therefore part of this mapping.
    const int type = g_setup_table_type;
    for (int i = 0; i < 9; i++) {
        bool on;
        if (i == 4)
            on = type == 5 && source < SETUP_LESSON_SOURCE;
        else if (i == 5)
            on = type == 5 && source >= SETUP_LESSON_SOURCE;
        else
            on = type == (i < 4 ? i + 1 : i);
        check(dialog, k_type_radio[i], on);
        // The type is open only for a table that does not exist yet, and the Chicago radio stays
        // disabled whatever the user's rights are; it can still appear checked when the stored
        // type is 2.
        enable(dialog, k_type_radio[i], editable && !at_table && k_type_radio[i] != SETUP_ID_CHICAGO);
    }
    // Has to come after the loop, which would otherwise enable the radio again. Without entries
    // there is nothing for the radio to choose.
    if (list_count(dialog, SETUP_ID_MATCH_LIST) == 0)
        enable(dialog, SETUP_ID_VUGRAPH, false);
    if (list_count(dialog, SETUP_ID_LESSON_LIST) == 0)
        enable(dialog, SETUP_ID_LESSON, false);

    // Only West and East here: South and North also exist at partnership bidding, so
    // setup_fill_table_options fills those two for both dialogs.
    for (int seat : {2, 4})
        fill_reserved_name(dialog, seat, editable);

    HWND description = GetDlgItem(dialog, SETUP_ID_DESCRIPTION);
    SendMessageA(description, EM_LIMITTEXT, SETUP_DESCRIPTION_SIZE, 0);
    // A new table offers the description remembered from the last OK, while an existing table
    // shows its own, which may have been written by another host.
    if (setup_new_table() || !g_setup_world.at_table()) {
        SetWindowTextA(description, g_setup_description);
    } else {
        char text[SETUP_DESCRIPTION_SIZE + 1];
        util_copy_text(text, sizeof text, g_setup_world.table_description());
        SetWindowTextA(description, text);
        // Read-only instead of disabled, so a guest can still scroll through and select a long
        // description.
        SendMessageA(description, EM_SETREADONLY, editable ? FALSE : TRUE, 0);
    }
    SendMessageA(description, EM_SETSEL, 0, 0);
}

// The lines of "constraints.txt" as list entries (the text before the
// first ','); false when the file cannot be opened.
bool fill_constraint_lists(HWND dialog)
{
    // Cleared before the file is opened, so a missing file leaves empty lists and not entries from
    // an earlier fill.
    for (int list : {SETUP_ID_NORTH_LIST, SETUP_ID_SOUTH_LIST})
        SendDlgItemMessageA(dialog, list, CB_RESETCONTENT, 0, 0);
    FILE *file = fopen("constraints.txt", "rb");
    if (!file)
        return false;
    // The buffer size decides how entries are numbered: fgets takes at most 498 characters, so a
    // longer line goes on as a further entry. The header describes the same counting for
    // setup_read_constraint_entry, and a chosen position is later looked up as an entry number, so
    // keep this equal to SETUP_CONSTRAINT_READ_SIZE.
    char line[499];
    for (int n = 0; n < SETUP_CONSTRAINT_CHOICES && fgets(line, sizeof line, file); n++) {
        // The cut also removes the line end of an entry without a comma. A blank line still
        // becomes an empty entry, which keeps the positions of the entries after it.
        line[strcspn(line, ",\r\n")] = 0;
        line[SETUP_CONSTRAINT_NAME_CHARS] = 0;
        for (int list : {SETUP_ID_NORTH_LIST, SETUP_ID_SOUTH_LIST})
            SendDlgItemMessageA(dialog, list, CB_ADDSTRING, 0, (LPARAM)line);
    }
    fclose(file);
    return true;
}

void fill_bidding(HWND dialog, bool editable)
{
    // The marker is the choice value that stands for the user's own lines in place of a list
    // position. It is compared here and stored again by setup_store_table_options, and both get it
    // from the same function.
    const int marker = setup_user_defined_marker(g_setup_constraint_reads);
    if (fill_constraint_lists(dialog)) {
        SendDlgItemMessageA(dialog, SETUP_ID_NORTH_LIST, CB_SETCURSEL, g_setup_north_constraints, 0);
        SendDlgItemMessageA(dialog, SETUP_ID_SOUTH_LIST, CB_SETCURSEL, g_setup_south_constraints, 0);
    }
    check(dialog, SETUP_ID_NORTH_USER, g_setup_north_constraints == marker);
    check(dialog, SETUP_ID_SOUTH_USER, g_setup_south_constraints == marker);
    check(dialog, SETUP_ID_SWITCHEROO, g_setup_switcheroo);
    check(dialog, SETUP_ID_RANDOM, g_setup_deal_mode == 1);
    check(dialog, SETUP_ID_CONSTRAINED, g_setup_deal_mode == 2);
    char points[16];
    snprintf(points, sizeof points, "%d", g_setup_min_combined_hcp);
    SetDlgItemTextA(dialog, SETUP_ID_MIN_POINTS, points);
    SendDlgItemMessageA(dialog, SETUP_ID_MIN_POINTS, EM_LIMITTEXT, SETUP_MIN_POINTS_CHARS, 0);
    // Any value other than 1 or 3 leaves both boxes clear, which setup_store_table_options reads
    // back as 0, no preference.
    check(dialog, SETUP_ID_SOUTH_DEALER, g_setup_dealer == 1);
    check(dialog, SETUP_ID_NORTH_DEALER, g_setup_dealer == 3);
    for (int control : {SETUP_ID_SWITCHEROO, SETUP_ID_RANDOM, SETUP_ID_CONSTRAINED,
                        SETUP_ID_MIN_POINTS, SETUP_ID_SOUTH_DEALER, SETUP_ID_NORTH_DEALER})
        enable(dialog, control, editable);
}

void fill_chat(HWND dialog, bool editable)
{
    SetDlgItemTextA(dialog, SETUP_ID_SUBJECT, g_setup_chat_subject);
    SendDlgItemMessageA(dialog, SETUP_ID_SUBJECT, EM_LIMITTEXT, SETUP_SUBJECT_CHARS, 0);
    SetDlgItemTextA(dialog, SETUP_ID_INVITED, g_setup_chat_invited);
    SendDlgItemMessageA(dialog, SETUP_ID_INVITED, EM_LIMITTEXT, SETUP_INVITED_CHARS, 0);
    // Only the length is set here; whether the name can be typed depends on hosting the room,
    // which setup_update_seat_buttons decides.
    SendDlgItemMessageA(dialog, SETUP_ID_CHAT_NAME, EM_LIMITTEXT, SETUP_NAME_CHARS, 0);
    enable(dialog, SETUP_ID_SUBJECT, editable);
    enable(dialog, SETUP_ID_INVITED, editable);
}

// The enabling that follows other controls: the deal lists with their
// radios, the kibitzers' chat and permission with kibitzers allowed, and at
// partnership bidding the constraint controls with "Constrained" and
// "User defined", each only with the right to change the table.
void update_enabling(HWND dialog)
{
    // Works from the checks as they stand in the dialog and not from the stored options, so it has
    // to run after the controls are filled and again after each click that can change them.
    const bool right = setup_change_right();
    if (chat_dialog())
        return;
    const bool kibitzers = right && checked(dialog, SETUP_ID_KIBITZERS);
    enable(dialog, SETUP_ID_KIBITZER_CHAT, kibitzers);
    enable(dialog, SETUP_ID_PERM_KIBITZERS, kibitzers);
    if (!bidding_dialog()) {
        // The type of an existing table is fixed, so its match and lesson lists stay disabled even
        // for the host.
        const bool open_type = right && !(g_setup_world.at_table() && !setup_new_table());
        enable(dialog, SETUP_ID_MATCH_LIST, open_type && checked(dialog, SETUP_ID_VUGRAPH));
        enable(dialog, SETUP_ID_LESSON_LIST, open_type && checked(dialog, SETUP_ID_LESSON));
        return;
    }
    const bool constrained = right && checked(dialog, SETUP_ID_CONSTRAINED);
    const struct {
        int list, user, define;
    } seats[] = {{SETUP_ID_NORTH_LIST, SETUP_ID_NORTH_USER, SETUP_ID_NORTH_DEFINE},
                 {SETUP_ID_SOUTH_LIST, SETUP_ID_SOUTH_USER, SETUP_ID_SOUTH_DEFINE}};
    for (const auto &s : seats) {
        // A seat uses either its own lines or a list entry. With "User defined" checked the list
        // loses its selection; once it is unchecked in constrained mode, a list with no selection
        // goes to entry 0, so the seat has a visible choice again.
        const bool own_lines = checked(dialog, s.user);
        enable(dialog, s.list, constrained && !own_lines);
        if (own_lines)
            SendDlgItemMessageA(dialog, s.list, CB_SETCURSEL, (WPARAM)-1, 0);
        else if (constrained && list_selection(dialog, s.list) < 0)
            SendDlgItemMessageA(dialog, s.list, CB_SETCURSEL, 0, 0);
        enable(dialog, s.user, constrained);
        // Defining lines makes sense only while they would be used, so both the constrained mode
        // and this seat's "User defined" are needed.
        enable(dialog, s.define, constrained && own_lines);
    }
}

// The caption of a table's dialog: the host, the user or the new table (a
// chat room's names its host in the catalogue's words: setup_options_texts).
void set_caption(HWND dialog)
{
    if (chat_dialog())
        return;
    const char *what = "Table";
    char caption[200];
    // The new-table case is tested first because a user who sits at somebody else's table can be
    // setting up his own, and the host's name would then be the wrong one.
    if (setup_new_table() || !g_setup_world.at_table())
        snprintf(caption, sizeof caption, "New %s options - You will be host", what);
    else if (g_setup_world.hosts_table())
        snprintf(caption, sizeof caption, "%s options - You are the host", what);
    else
        snprintf(caption, sizeof caption, "%s options - %.10s is the host", what,
                 g_setup_world.host_name());
    SetWindowTextA(dialog, caption);
}

void set_pictures(HWND dialog)
{
    gdi_delete(s_fee_picture);
    gdi_delete(s_robot_picture);
    // BM_SETIMAGE does not pass ownership to the button, so the handles are kept in the statics
    // until the dialog is destroyed.
    s_fee_picture = (HBITMAP)LoadImageA(g_app_instance, "DOLLAR", IMAGE_BITMAP, 0, 0, 0);
    s_robot_picture = (HBITMAP)LoadImageA(g_app_instance, "SMALLTOVO", IMAGE_BITMAP, 0, 0, 0);
    SendDlgItemMessageA(dialog, SETUP_ID_ENTRY_FEE, BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)s_fee_picture);
    SendDlgItemMessageA(dialog, SETUP_ID_ROBOTS, BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)s_robot_picture);
    // With robots switched off on the server the button stays usable, since pressing it then sends
    // a robot request instead of opening the robot dialog. With robots on, an existing table of
    // kind 5 or 6 has it disabled.
    const int kind = g_net_table_kind;
    enable(dialog, SETUP_ID_ENTRY_FEE, g_setup_entry_fee_on && setup_change_right());
    // A guest asks no robots for another's table.
    enable(dialog, SETUP_ID_ROBOTS,
           setup_change_right() &&
               (!g_srv_robots_enabled || setup_new_table() || (kind != 5 && kind != 6)));
}

void init_dialog(HWND dialog)
{
    // A new table of the room or of partnership bidding starts without robots.
    if (g_setup_lobby_view == 1 || g_setup_lobby_view == 7)
        g_setup_world.clear_robot_choice();
    // Set before the controls are filled and cleared in end_dialog. A value other than null is how
    // setup_table_options_command knows, for a score reset that arrives without a window, that the
    // dialog is open.
    g_setup_options_dialog = dialog;
    // The texts must come before the fill: both write to the remove buttons, first the seat's name
    // and then, through setup_update_seat_buttons, the name of the player sitting there. In the
    // other order the players' names would be lost.
    setup_options_texts(dialog);
    set_caption(dialog);
    // Passes 0 for a new table when the user hosts nothing yet; setup_fill_table_options raises
    // that to editable by itself.
    setup_fill_table_options(dialog, g_setup_world.at_table() && g_setup_world.hosts_table());
    HFONT font = g_setup_world.dialog_font();
    if (font)
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            SendMessageA(child, WM_SETFONT, (WPARAM)font, FALSE);
    set_pictures(dialog);
    if (g_app_main_icon[0])
        SendMessageA(dialog, WM_SETICON, ICON_BIG, (LPARAM)g_app_main_icon[0]);
}

void end_dialog(HWND dialog, INT_PTR result)
{
    // Cleared before EndDialog so that the dialog no longer counts as open while it is being
    // closed.
    g_setup_options_dialog = nullptr;
    if (dialog)
        EndDialog(dialog, result);
}

// The seat's player leaves the table at the host's word.
void remove_seat_player(HWND dialog, int seat)
{
    // The number comes from the server's seat table and is checked before use: 0 or less is an
    // empty seat, the user cannot remove himself, and numbers beyond the player tables are
    // ignored.
    const int player = g_srv_table_seats[seat];
    if (player <= 0 || player == g_net_own_player || player >= SRV_PLAYER_COUNT)
        return;
    const std::string message = net_msg_host_player_action(player);
    // The length includes the terminating NUL, as in the other sends here.
    net_send(g_net_connection, message.c_str(), (int)message.size() + 1, 0);
    // Disabled at once so that a second click cannot repeat the request; the next
    // setup_update_seat_buttons works out the state anew from the seats.
    enable(dialog, k_seat_button[seat], false);
}

void warn(HWND dialog, const char *key)
{
    char text[LANG_SCRATCH_SIZE] = "";
    lang_text(key, text, sizeof text);
    app_message_box(dialog, text, "Message", MB_OK | MB_ICONWARNING);
}

// "Remove from chat room": the player named in 1068, when he is in the
// user's chat room.
void remove_chat_player(HWND dialog)
{
    const std::string name = setup_trim_name(control_text(dialog, SETUP_ID_CHAT_NAME, 10).c_str());
    if (name.empty()) {
        warn(dialog, "AE090");
        return;
    }
    // Player numbers start at 1, so 0 can mean "not found". The name is compared without regard to
    // case, and a player of that name outside the user's chat room does not match and gives the
    // AE091 warning.
    int found = 0;
    for (int player = 1; player < SRV_PLAYER_COUNT && !found; player++)
        if (g_srv_player_names[player][0] && _stricmp(g_srv_player_names[player], name.c_str()) == 0 &&
            g_setup_world.in_own_chat_room(player))
            found = player;
    if (!found) {
        warn(dialog, "AE091");
        return;
    }
    const std::string message = net_msg_host_player_action(found);
    net_send(g_net_connection, message.c_str(), (int)message.size() + 1, 0);
    // Emptied only after a request went out; after a warning the typed name stays for correction.
    SetDlgItemTextA(dialog, SETUP_ID_CHAT_NAME, "");
}

void open_help(HWND dialog)
{
    // The same condition picks the help button's caption at the end of setup_options_texts, so
    // change both together or the caption will not fit what opens.
    if (g_setup_world.at_table() && g_setup_world.in_bridge_club_room()) {
        g_setup_world.open_bridge_club(dialog);
        return;
    }
    // The main window's help: the help site's page for the open dialog,
    // through the link check, without waiting here.
    if (g_tbl_main_window)
        PostMessageA(g_tbl_main_window, WM_COMMAND, SETUP_ID_HELP, 0);
}

// Turns a button's control number into its seat, for example 3 into seat 3 (North) and 6 into seat
// 2 (West). The seat is written only when the answer is true.
bool remove_button(int control, int *seat)
{
    for (int s = 1; s <= 4; s++)
        if (k_seat_button[s] == control) {
            *seat = s;
            return true;
        }
    return false;
}

} // namespace

void setup_options_texts(HWND dialog)
{
    // Control numbers are reused between the templates, so each dialog kind needs its own table.
    // 1107 is the lesson radio of an ordinary table but takes the text AG207 at partnership
    // bidding, and 1108 is the match list in one and carries South's name in the other.
    struct Text {
        int control;
        const char *key;
    };
    static const Text table_texts[] = {
        {1100, "AC223"}, {SETUP_ID_TOTAL_POINTS, "AC224"}, {SETUP_ID_CHICAGO, "AC225"},
        {SETUP_ID_RUBBER, "AC226"}, {SETUP_ID_TEACHING, "AC227"}, {SETUP_ID_MINIBRIDGE, "AC228"},
        {SETUP_ID_DUPLICATE_MP, "AC229"}, {SETUP_ID_DUPLICATE_IMP, "AC230"},
        {SETUP_ID_VUGRAPH, "AC231"}, {SETUP_ID_LESSON, "AC232"}, {SETUP_ID_INVISIBLE, "AC233"},
        {1098, "AC234"}, {SETUP_ID_RESET_SCORE, "AC235"}, {1409, "AC236"}, {1097, "AC237"},
        {SETUP_ID_KIBITZERS, "AC238"}, {SETUP_ID_KIBITZER_CHAT, "AC239"}, {1102, "AC240"},
        {SETUP_ID_PERM_PLAYERS, "AC241"}, {SETUP_ID_PERM_KIBITZERS, "AC242"}, {1084, "AC243"},
    };
    static const Text bidding_texts[] = {
        {SETUP_ID_INVISIBLE, "AC233"}, {1100, "AC223"}, {1097, "AC237"},
        {SETUP_ID_KIBITZERS, "AC238"}, {SETUP_ID_KIBITZER_CHAT, "AC239"}, {1102, "AC240"},
        {SETUP_ID_PERM_PLAYERS, "AC241"}, {SETUP_ID_PERM_KIBITZERS, "AC242"},
        {SETUP_ID_RANDOM, "AG200"}, {SETUP_ID_CONSTRAINED, "AG201"}, {SETUP_ID_SWITCHEROO, "AG202"},
        {1117, "AG203"}, {1110, "AG206"}, {1111, "AG206"}, {1106, "AG207"}, {1107, "AG207"},
        {SETUP_ID_SOUTH_USER, "AG208"}, {SETUP_ID_NORTH_USER, "AG208"},
        {SETUP_ID_SOUTH_DEFINE, "AG209"}, {SETUP_ID_NORTH_DEFINE, "AG209"},
        {SETUP_ID_NORTH_DEALER, "AG205"}, {SETUP_ID_SOUTH_DEALER, "AG205"}, {1113, "AG210"},
    };
    // The chat room has no seats, so the number of North's remove button serves here as "Remove
    // from chat room".
    static const Text chat_texts[] = {
        {1126, "AG108"}, {1123, "AG109"}, {SETUP_ID_PERM_PLAYERS, "AG110"},
        {SETUP_ID_INVISIBLE, "AC233"}, {SETUP_ID_NORTH_REMOVE, "AG111"},
    };
    const Text *texts = table_texts;
    size_t count = sizeof table_texts / sizeof table_texts[0];
    if (bidding_dialog()) {
        texts = bidding_texts;
        count = sizeof bidding_texts / sizeof bidding_texts[0];
    } else if (chat_dialog()) {
        texts = chat_texts;
        count = sizeof chat_texts / sizeof chat_texts[0];
    }
    for (size_t i = 0; i < count; i++)
        set_key(dialog, texts[i].control, texts[i].key);

    char text[LANG_SCRATCH_SIZE] = "";
    if (chat_dialog()) {
        // View 8 is a room the user is already in, and its caption names the host; the other chat
        // view is a new room with a fixed caption.
        if (g_setup_lobby_view == 8) {
            char host[LANG_SCRATCH_SIZE] = "", caption[LANG_SCRATCH_SIZE] = "";
            lang_text("AG105", caption, sizeof caption);
            if (g_setup_world.hosts_table())
                lang_text("AG106", host, sizeof host);
            else {
                char pattern[LANG_SCRATCH_SIZE] = "";
                lang_text("AG107", pattern, sizeof pattern);
                lang_format1(pattern, host, sizeof host, g_setup_world.host_name());
            }
            snprintf(text, sizeof text, "%s - %s", caption, host);
            SetWindowTextA(dialog, text);
        } else {
            if (lang_text("AG104", text, sizeof text) >= 0 && text[0])
                SetWindowTextA(dialog, text);
        }
    } else if (lang_text("AC222", text, sizeof text) >= 0 && text[0]) {
        SetWindowTextA(dialog, text);
    }
    if (bidding_dialog()) {
        char opps[LANG_SCRATCH_SIZE] = "";
        lang_text("AG204", opps, sizeof opps);
        // The cap of 900 characters leaves space for the three dots and the NUL as long as the
        // scratch size is at least 904.
        snprintf(text, sizeof text, "%.900s...", opps);
        SetDlgItemTextA(dialog, SETUP_ID_OPPS_BIDDING, text);
        // The groups and remove buttons of South and North.
        SetDlgItemTextA(dialog, 1108, g_setup_world.seat_name(1));
        SetDlgItemTextA(dialog, 1109, g_setup_world.seat_name(3));
        SetDlgItemTextA(dialog, SETUP_ID_SOUTH_REMOVE, g_setup_world.seat_name(1));
        SetDlgItemTextA(dialog, SETUP_ID_NORTH_REMOVE, g_setup_world.seat_name(3));
    } else if (!chat_dialog()) {
        // These are the captions for empty seats; the buttons of occupied ones are overwritten
        // with the player's name later.
        for (int seat = 1; seat <= 4; seat++) {
            SetDlgItemTextA(dialog, k_seat_button[seat], g_setup_world.seat_name(seat));
            SetDlgItemTextA(dialog, k_seat_label[seat], g_setup_world.seat_name(seat));
        }
    }
    set_key(dialog, IDOK, "A0001");
    set_key(dialog, IDCANCEL, "A0002");
    set_key(dialog, SETUP_ID_HELP,
            g_setup_world.at_table() && g_setup_world.in_bridge_club_room() ? "AK013" : "A0005");
}

void setup_fill_table_options(HWND dialog, int editable)
{
    if (!dialog)
        return;
    // A new table belongs to the user, so the caller's value counts only for a table or room that
    // already exists.
    if (setup_new_table() || g_setup_lobby_view == 6)
        editable = 1;
    const bool edit = editable != 0;
    if (g_setup_world.at_table() && !g_setup_world.hosts_table())
        enable(dialog, SETUP_ID_OPPS_BIDDING, false);
    enable(dialog, SETUP_ID_ENTRY_FEE, edit && g_setup_entry_fee_on);
    if (chat_dialog()) {
        fill_chat(dialog, edit);
    } else {
        if (bidding_dialog())
            fill_bidding(dialog, edit);
        else
            fill_ordinary(dialog, edit);
        check(dialog, SETUP_ID_KIBITZERS, g_setup_allow_kibitzers);
        enable(dialog, SETUP_ID_KIBITZERS, edit);
        check(dialog, SETUP_ID_KIBITZER_CHAT, g_setup_kibitzer_chat);
        check(dialog, SETUP_ID_PERM_KIBITZERS, g_setup_perm_kibitzers);
        for (int seat : {1, 3})
            fill_reserved_name(dialog, seat, edit);
    }
    check(dialog, SETUP_ID_INVISIBLE, g_tbl_opt_invisible);
    enable(dialog, SETUP_ID_INVISIBLE, edit);
    check(dialog, SETUP_ID_PERM_PLAYERS, g_setup_perm_players);
    enable(dialog, SETUP_ID_PERM_PLAYERS, edit);
    // Has to follow the checks above, because the kibitzers' chat and permission are enabled from
    // the state of the kibitzers box and not from the stored option.
    update_enabling(dialog);
    // update_enabling asks setup_change_right and does not know the caller's value, so a caller
    // that passed 0 gets these two controls disabled here.
    if (!edit)
        for (int control : {SETUP_ID_KIBITZER_CHAT, SETUP_ID_PERM_KIBITZERS})
            enable(dialog, control, false);
    setup_update_seat_buttons(dialog);
}

void setup_update_seat_buttons(HWND dialog)
{
    if (!dialog)
        return;
    const bool hosts = g_setup_world.at_table() && g_setup_world.hosts_table();
    if (chat_dialog()) {
        // Only the host of a room that exists can remove somebody; while a new room is set up both
        // controls stay off.
        const bool inside = g_setup_lobby_view == 8 && hosts;
        enable(dialog, SETUP_ID_CHAT_NAME, inside);
        enable(dialog, SETUP_ID_NORTH_REMOVE, inside);
        return;
    }
    const bool at_table = g_setup_world.at_table() && !setup_new_table();
    for (int seat = 1; seat <= 4; seat++) {
        // Partnership bidding has no remove buttons for West and East, whose control numbers are
        // therefore left alone.
        if (bidding_dialog() && (seat == 2 || seat == 4))
            continue;
        // For a new table the seat counts as empty, which shows the seat's name and, through the
        // player > 0 test below, keeps all its remove buttons disabled.
        const int player = at_table ? g_srv_table_seats[seat] : 0;
        char name[SRV_NAME_SIZE];
        if (player > 0 && player < SRV_PLAYER_COUNT) {
            util_copy_text(name, sizeof name, g_srv_player_names[player]);
            if (g_setup_world.seat_is_robot(seat))
                g_setup_world.show_robot_name(name, seat);
        } else {
            util_copy_text(name, sizeof name, g_setup_world.seat_name(seat));
        }
        SetDlgItemTextA(dialog, k_seat_button[seat], name);
        enable(dialog, k_seat_button[seat],
               hosts && player > 0 && player != g_net_own_player && !g_setup_world.seat_is_robot(seat));
    }
}

void setup_store_table_options(HWND dialog)
{
    if (!dialog)
        return;
    // A chat room has no kibitzer controls. Reading them there would give "unchecked" and wipe the
    // choices remembered for tables.
    if (!chat_dialog()) {
        g_setup_allow_kibitzers = checked(dialog, SETUP_ID_KIBITZERS);
        g_setup_kibitzer_chat = checked(dialog, SETUP_ID_KIBITZER_CHAT);
    }
    g_tbl_opt_invisible = checked(dialog, SETUP_ID_INVISIBLE);
    g_setup_perm_players = checked(dialog, SETUP_ID_PERM_PLAYERS);
    if (!chat_dialog()) {
        g_setup_perm_kibitzers = checked(dialog, SETUP_ID_PERM_KIBITZERS);
        for (int seat : {3, 1})
            util_copy_text(g_setup_reserved_names[seat], SETUP_NAME_SIZE,
                           setup_trim_name(control_text(dialog, k_seat_edit[seat], 10).c_str()).c_str());
    }
    if (g_setup_dialog_kind == SETUP_DIALOG_TABLE) {
        // Counted from 1 in the order of k_type_radio, so Vugraph is 5 and lesson 6, and 0 means
        // that no radio is checked. The current type and source go along to the rule as well, so
        // that it can work from them.
        int radio = 0;
        for (int i = 0; i < 9 && !radio; i++)
            if (checked(dialog, k_type_radio[i]))
                radio = i + 1;
        const SetupTypeChoice choice =
            setup_type_from_radio(radio, list_selection(dialog, SETUP_ID_MATCH_LIST),
                                  list_selection(dialog, SETUP_ID_LESSON_LIST), g_setup_table_type,
                                  g_setup_deal_source);
        g_setup_table_type = choice.type;
        g_setup_deal_source = choice.source;
        for (int seat : {2, 4})
            util_copy_text(g_setup_reserved_names[seat], SETUP_NAME_SIZE,
                           setup_trim_name(control_text(dialog, k_seat_edit[seat], 10).c_str()).c_str());
        util_copy_text(g_setup_description, sizeof g_setup_description,
                       control_text(dialog, SETUP_ID_DESCRIPTION, SETUP_DESCRIPTION_CHARS).c_str());
    } else if (bidding_dialog()) {
        // 100 marks a partnership-bidding table both as the table's kind and as its type; the chat
        // branch below uses type 98.
        g_net_table_kind = 100;
        g_setup_table_type = 100;
        g_setup_deal_mode = checked(dialog, SETUP_ID_CONSTRAINED) ? 2 : 1;
        // With random deals the constraint choices are left untouched, so they are still there
        // when the user returns to constrained mode.
        if (g_setup_deal_mode == 2) {
            const int marker = setup_user_defined_marker(g_setup_constraint_reads);
            const int north = list_selection(dialog, SETUP_ID_NORTH_LIST);
            const int south = list_selection(dialog, SETUP_ID_SOUTH_LIST);
            // The user's box takes precedence over the list, and a list without a selection (-1)
            // is stored as entry 0, never as a negative index.
            g_setup_north_constraints = checked(dialog, SETUP_ID_NORTH_USER) ? marker
                                        : north < 0                           ? 0
                                                                              : north;
            g_setup_south_constraints = checked(dialog, SETUP_ID_SOUTH_USER) ? marker
                                        : south < 0                           ? 0
                                                                              : south;
        }
        g_setup_switcheroo = checked(dialog, SETUP_ID_SWITCHEROO);
        // North is asked first and would win if both boxes were checked; the command handler keeps
        // that from happening by clearing the other box.
        g_setup_dealer = checked(dialog, SETUP_ID_NORTH_DEALER)   ? 3
                         : checked(dialog, SETUP_ID_SOUTH_DEALER) ? 1
                                                                  : 0;
        // Reads the deal mode and both constraint choices from the globals, so it must stay below
        // the lines that store them.
        setup_load_table_constraints();
        g_setup_min_combined_hcp =
            setup_clamp_min_points(control_text(dialog, SETUP_ID_MIN_POINTS, SETUP_MIN_POINTS_CHARS).c_str());
    } else {
        g_setup_table_type = 98;
        util_copy_text(g_setup_chat_invited, sizeof g_setup_chat_invited,
                       control_text(dialog, SETUP_ID_INVITED, SETUP_INVITED_CHARS).c_str());
        util_copy_text(g_setup_chat_subject, sizeof g_setup_chat_subject,
                       control_text(dialog, SETUP_ID_SUBJECT, SETUP_SUBJECT_CHARS).c_str());
    }
}

void setup_table_options_command(HWND dialog, int control)
{
    // Handled before the null test because the table code calls this with no window. In that case
    // g_setup_dialog_kind may still say "chat" from an earlier dialog, so the kind is looked at
    // only when there is a window.
    if (control == SETUP_ID_RESET_SCORE && (!dialog || !chat_dialog())) {
        g_setup_world.reset_score(g_setup_options_dialog ? 1 : 0);
        return;
    }
    if (!dialog)
        return;
    switch (control) {
    case IDOK:
        // The right is asked again at the moment of OK, as the user may have gained or lost it
        // while the dialog was open. Without it the result is IDCANCEL, and setup_host_table then
        // sends nothing.
        if (setup_change_right()) {
            setup_store_table_options(dialog);
            end_dialog(dialog, IDOK);
        } else {
            end_dialog(dialog, IDCANCEL); // a guest changes nothing
        }
        return;
    case IDCANCEL: end_dialog(dialog, IDCANCEL); return;
    case SETUP_ID_OPPS_BIDDING:
        if (bidding_dialog())
            setup_open_opps_bidding(dialog);
        return;
    case SETUP_ID_SOUTH_DEFINE:
    case SETUP_ID_NORTH_DEFINE:
        if (bidding_dialog())
            setup_open_constraints_dialog(dialog, control == SETUP_ID_SOUTH_DEFINE ? 1 : 3);
        return;
    case SETUP_ID_ENTRY_FEE: g_setup_world.show_entry_fee_dialog(dialog); return;
    case SETUP_ID_ROBOTS:
        if (g_srv_robots_enabled)
            g_setup_world.show_robot_dialog(dialog);
        else
            robot_send_robot_request();
        return;
    case SETUP_ID_HELP: open_help(dialog); return;
    }
    // Must come before the seat lookup, which would take the chat room's remove button (3) for
    // North's.
    if (chat_dialog()) {
        if (control == SETUP_ID_NORTH_REMOVE)
            remove_chat_player(dialog);
        return;
    }
    int seat = 0;
    if (remove_button(control, &seat)) {
        // Control numbers that map to West or East are ignored at partnership bidding, matching
        // setup_update_seat_buttons.
        if (!bidding_dialog() || seat == 1 || seat == 3)
            remove_seat_player(dialog, seat);
        return;
    }
    // The two dealer boxes exclude each other but can both be off. Checking North while South is
    // checked clears South and stores 3; unchecking North then leaves neither, stored as 0.
    if (bidding_dialog() && checked(dialog, control) &&
        (control == SETUP_ID_NORTH_DEALER || control == SETUP_ID_SOUTH_DEALER))
        check(dialog, control == SETUP_ID_NORTH_DEALER ? SETUP_ID_SOUTH_DEALER : SETUP_ID_NORTH_DEALER, 0);
    update_enabling(dialog);
}

INT_PTR CALLBACK setup_options_dlgproc(HWND dialog, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: init_dialog(dialog); return TRUE;
    // Enter and Escape arrive here as IDOK and IDCANCEL with a notification of 0, the same value
    // as BN_CLICKED, so they take the path of the buttons.
    case WM_COMMAND:
        // Clicks and list choices; the edits' notices change nothing.
        if (HIWORD(wparam) == BN_CLICKED || HIWORD(wparam) == CBN_SELCHANGE)
            setup_table_options_command(dialog, LOWORD(wparam));
        return TRUE;
    // Clears the handle again for a dialog destroyed without passing through end_dialog.
    case WM_DESTROY:
        if (g_setup_options_dialog == dialog)
            g_setup_options_dialog = nullptr;
        // The pictures come off the buttons before they are deleted, so that no button is left
        // holding a deleted bitmap.
        for (int button : {SETUP_ID_ENTRY_FEE, SETUP_ID_ROBOTS})
            SendDlgItemMessageA(dialog, button, BM_SETIMAGE, IMAGE_BITMAP, 0);
        gdi_delete(s_fee_picture);
        gdi_delete(s_robot_picture);
        return FALSE;
    }
    return FALSE;
}
