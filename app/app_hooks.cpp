// The hooks through which the subsystems below reach the ones above them:
// each is filled in here, by the wiring, with the subsystem that answers.
#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "community/chat_sound_win.h"
#include "core/app_utils.h"
#include "core/main_window.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_services.h"
#include "movie/deal_files.h"
#include "movie/deal_pictures.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "paint/paint_cards.h"
#include "paint/paint_fonts.h"
#include "settings/cfg_world.h"
#include "table/tbl_main.h"
#include "table/tbl_services.h"
#include "table/tbl_stepping.h"
#include "tourney/trn_services.h"
#include "trainer/trainer_services.h"
#include "trainer/trainer_world.h"

namespace {

// The other subsystems' open dialogs take the language's dialog font: the
// CHAT dialog, the movie window, the convention card, the tournament dialog.
void dialogs_font_changed(HFONT font)
{
    for (HWND dialog : {g_chat_dialog, g_movie_window, g_conv_card_window, g_trn_tourney_dialog_hwnd}) {
        if (dialog)
            app_set_dialog_font(dialog, font);
    }
}

void seat_names_changed()
{
    tbl_document_changed_hook();
    if (g_tbl_hand_end_state == -1)
        paint_announce_trick_end(); // the end-of-trick notice in the new words
}

// A flag goes to the picture cache's flag slots (100 + index), read from
// the path the picture loader takes its file from.
void load_flag(int index, const char *path)
{
    util_copy_text(g_lesson_item_path, sizeof g_lesson_item_path, path);
    g_deal_picture_slot = DEAL_FLAG_SLOT_FIRST + index;
    deal_load_bitmap(g_tbl_main_window);
    g_deal_picture_slot = 0;
}

void free_flag(int index)
{
    deal_free_picture_slot(DEAL_FLAG_SLOT_FIRST + index);
}

void end_sound_dialogs()
{
    if (g_chat_sound_dialog)
        EndDialog(g_chat_sound_dialog, IDCANCEL);
    if (g_chat_voice_dialog)
        EndDialog(g_chat_voice_dialog, IDCANCEL);
}

} // namespace

// Every subsystem's repaint requests of the main window.
extern const TblRepaintHooks g_tbl_repaint_hooks = {tbl_repaint_window, tbl_repaint_table_part};

// The settings: a profile's defaults and load, the repaints, a new
// language, the flag pictures, the OPTIONS dialog.
extern const CfgWorld g_cfg_world = {
    lobby_max_user_columns,
    tbl_compute_window_size,
    tbl_language_changed_hook,
    deal_set_card_size,
    dialogs_font_changed,
    seat_names_changed,
    paint_load_card_decks,
    load_flag,
    free_flag,
    [] { return g_chat_voice_ready; },
    chat_show_sound_dialog,
    chat_show_voice_dialog,
    end_sound_dialogs,
    [] { return g_lin_tc_show; },
    [] { return g_lin_card_mode; },
    [] { return g_lin_ha_switch; },
};

// The trainer: the table's steps, bidding box, trick pause and text
// navigation, the lobby's content page.
extern const TrainerWorld g_trainer_world = {
    tbl_step_forward,
    tbl_open_bidding_box,
    tbl_end_trick_pause,
    tbl_update_text_nav_buttons,
    lobby_prefix_item_temp_path,
};
