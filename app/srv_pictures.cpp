// MSG_SERVER_PICTURE (15 'y'): the server's pictures (8), the currency
// account (2), table tags (9), two dialog switches (10, 12) and payments
// (any other sub-code); and the slot of the picture a lobby view shows.
// A picture's file is "<id>_<name>" in the program's "temp" folder, and
// only a plain file name is joined there: a name with a path, a drive or
// ".." loads nothing, so no file outside "temp" is ever read.
#include "app/srv_notices.h"

#include <cstdio>
#include <cstring>

#include "bidding/robot_services.h"
#include "community/plr_account.h"
#include "core/app_globals.h"
#include "core/app_state.h"
#include "core/dbg_log.h"
#include "core/gdi_object.h"
#include "core/lobby_state.h"
#include "core/net_wire.h"
#include "core/srv_pictures.h"
#include "core/srv_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_services.h"
#include "lobby/records/lobby_tables.h"
#include "movie/deal_pictures.h"
#include "settings/cfg_settings.h"
#include "table/tbl_main.h"
#include "tourney/trn_services.h"
#include "trainer/trainer_services.h"


namespace {

// The picture's path "<program folder>\temp\<id>_<name>"; false when the
// name is not a plain file name or the path does not fit.
bool picture_path(char *out, size_t size, int id, const char *name)
{
    char folder[APP_FOLDER_SIZE + 8];
    char file[40];
    if (!util_is_plain_file_name(name, SRV_PICTURE_NAME_SIZE - 1))
        return false;
    int n = snprintf(file, sizeof file, "%i_%s", id, name);
    if (n < 0 || (size_t)n >= sizeof file)
        return false;
    n = snprintf(folder, sizeof folder, "%s%stemp", g_app_folder, g_app_folder[0] ? "\\" : "");
    if (n < 0 || (size_t)n >= sizeof folder)
        return false;
    return util_join_file_name(out, size, folder, file);
}

} // namespace

void srv_load_server_picture(const char *message, int length)
{
    SrvPictureFields fields;
    srv_read_picture_fields(message, length, &fields);
    const int slot = fields.slot;
    if (slot < 0 || slot >= SRV_PICTURE_SLOTS)
        return;
    util_copy_text(g_srv_picture_names[slot], SRV_PICTURE_NAME_SIZE, fields.name);
    util_copy_text(g_srv_picture_files[slot], SRV_PICTURE_FILE_SIZE, fields.file);
    util_copy_text(g_srv_picture_texts[slot], SRV_PICTURE_TEXT_SIZE, fields.text);
    gdi_delete(g_srv_pictures[slot]);
    g_srv_pictures[slot] = nullptr;
    if (!fields.name[0])
        return;
    // A name longer than its field would name another file: nothing loads.
    char path[sizeof g_lesson_item_path];
    if (fields.name_cut || !picture_path(path, sizeof path, fields.id, fields.name)) {
        DBG_WRITE(-1, "SRV", "Server picture refused: %s", fields.name);
        return;
    }
    util_copy_text(g_lesson_item_path, sizeof g_lesson_item_path, path);
    g_deal_picture_slot = SRV_PICTURE_SELECTOR_FIRST + slot;
    deal_load_bitmap(g_tbl_main_window);
    g_deal_picture_slot = 0;
}

void srv_set_table_tags(const char *message, int length)
{
    if (length < 5)
        return;
    int player = net_player_bytes_decode_one((uint8_t)message[3], (uint8_t)message[4]);
    if (player < 0 || player >= SRV_PLAYER_COUNT)
        return;
    TableRecord *table = g_srv_player_table[player];
    if (!table)
        return;
    if (player == g_net_own_player && g_setup_options_dialog) {
        HWND fee = GetDlgItem(g_setup_options_dialog, 1382);
        if (fee)
            EnableWindow(fee, g_setup_entry_fee_on ? TRUE : FALSE);
    }
    srv_read_table_tags(message, length, &table->tag_number, table->tags[0], table->tags[1]);
    // The tags are the table's entry fee in cents, its event and its
    // organization: the fee the list shows and the entry-fee dialog offers.
    table->stake = table->tag_number > 0 ? table->tag_number : 0;
    util_copy_text(table->code_a, sizeof table->code_a, table->tags[0]);
    util_copy_text(table->code_b, sizeof table->code_b, table->tags[1]);
}

void srv_clear_pictures()
{
    for (int slot = 0; slot < SRV_PICTURE_SLOTS; slot++) {
        gdi_delete(g_srv_pictures[slot]);
        g_srv_pictures[slot] = nullptr;
        g_srv_picture_names[slot][0] = 0;
        g_srv_picture_files[slot][0] = 0;
        g_srv_picture_texts[slot][0] = 0;
    }
}

int srv_picture_slot(int kind)
{
    const int view = g_lobby_view;
    int slot = view;
    if (view == 0)
        slot = 1;
    else if (view == 1 && g_lobby_room_list_kind == 3)
        slot = 11;
    else if (view == 16)
        slot = 19;
    else if (view == 17)
        slot = 22;
    if (kind > 80)
        slot = view == 17 ? 23 : view == 14 ? 16 : view == 3 ? 18 : 17;
    if (view == 3 && g_trn_btt_display_on)
        slot = kind == 0 ? 20 : 21;
    if (kind == 25 && !g_cfg_classic_view)
        slot = 25;
    if (kind == 26 && view == -4)
        slot = 26;
    if (slot >= 0 && slot < SRV_PICTURE_SLOTS && g_srv_pictures[slot])
        return slot;
    return g_srv_pictures[0] ? 0 : -1;
}

SrvStep srv_server_picture(SrvFrame &f)
{
    if (!srv_is15(f, 'y'))
        return SRV_NEXT;
    f.message[(size_t)f.length] = 0;
    const char *message = f.text();
    switch (f.byte(2)) {
    case 8: srv_load_server_picture(message, f.length); break;
    case 2:
        plr_show_vrxdollars_dialog(g_plr_currency_owner ? g_plr_currency_owner : g_tbl_main_window,
                                   message);
        break;
    case 9: srv_set_table_tags(message, f.length); break;
    case 10: g_setup_entry_fee_on = 1; break;
    case 12: g_trn_desk_plus_allowed = 1; break;
    default: plr_handle_payment_message(message); break;
    }
    return SRV_NEXT;
}
