// The hooks through which the subsystems below reach the ones above them:
// each is filled in here, by the wiring, with the subsystem that answers.
#include "bidding/robot_services.h"
#include "community/chat_services.h"
#include "community/chat_sound_win.h"
#include "community/plr_lobby_actions.h"
#include "community/plr_predicates.h"
#include "community/plr_world.h"
#include "core/app_utils.h"
#include "core/main_window.h"
#include "core/tbl_state.h"
#include "core/util_safety.h"
#include "lobby/lobby_geometry_win.h"
#include "lobby/lobby_services.h"
#include "lobby/lobby_world.h"
#include "movie/deal_files.h"
#include "movie/deal_pictures.h"
#include "movie/lin_deal_state.h"
#include "movie/lin_interp.h"
#include "movie/movie_world.h"
#include "movie/win/deal_opener.h"
#include "movie/win/deal_seat_requests_win.h"
#include "movie/win/lin_host_win.h"
#include "paint/kit/paint_cards.h"
#include "paint/kit/paint_fonts.h"
#include "paint/paint_auction.h"
#include "paint/paint_balloon.h"
#include "paint/paint_frame.h"
#include "paint/paint_lobby_hooks.h"
#include "paint/paint_profile_card.h"
#include "paint/paint_trick_end.h"
#include "settings/cfg_world.h"
#include "table/tbl_about.h"
#include "table/tbl_command_handlers.h"
#include "table/tbl_links.h"
#include "table/tbl_main.h"
#include "table/tbl_match_defaults.h"
#include "table/tbl_play.h"
#include "table/tbl_popups.h"
#include "table/tbl_services.h"
#include "table/tbl_step_texts.h"
#include "table/tbl_stepping.h"
#include "table/tbl_toolbar.h"
#include "table/tbl_world.h"
#include "tourney/trn_services.h"
#include "tourney/trn_world.h"
#include "tourney/win/res_board_end_win.h"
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

// Every subsystem's calls of the main window's toolbar and pause.
extern const TblWindowHooks g_tbl_window_hooks = {
    tbl_recreate_toolbar,
    tbl_update_table_buttons,
    tbl_update_card_style_button,
    tbl_update_claim_button,
    tbl_update_board_buttons,
    tbl_update_match_buttons,
    tbl_update_undo_button,
    tbl_update_movie_button,
    tbl_enable_viewer_buttons,
    tbl_grey_viewer_buttons,
    tbl_end_trick_pause,
};

// The table window's painters: the frame, the end-of-hand notice, the
// profile card.
extern const TblWorld g_tbl_world = {
    paint_table_window,
    paint_table_to_dc,
    paint_announce_trick_end,
    paint_player_profile,
    paint_profile_card_end_paint,
    paint_install_lobby_hooks,
};

// The lobby's questions to the table window and its painters.
extern const LobbyWorld g_lobby_world = {
    tbl_slot_to_seat,
    tbl_board_height,
    tbl_marker_bitmaps,
    tbl_go_lobby_home,
    tbl_clear_hover_hint,
    tbl_clear_seat_balloons,
    tbl_set_hover_box,
    tbl_show_tooltip_window,
    tbl_show_profile_window,
    paint_seat_balloon,
    res_finish_board,
    deal_leave_table,
    deal_request_seat,
    movie_open_file,
    movie_open_file_from,
};

// The tournaments' and matches' questions to the table window and its
// painters.
extern const TrnWorld g_trn_world = {
    paint_call,
    tbl_goto_linked_deal,
    tbl_append_card_tag,
    tbl_format_card_message,
    chat_speak_lin_call,
    chat_advance_bubble,
    chat_fill_recipient_list,
    plr_seat_is_robot,
};

// The players' dialogs: the profile card.
extern const PlrWorld g_plr_world = {
    paint_player_profile,
};

// The deal files' and the movie's questions to the table window and the
// opener.
extern const MovieWorld g_movie_world = {
    tbl_reset_auction_entry,
    tbl_clear_annotation_index,
    tbl_update_board_caption,
    tbl_update_nav_buttons,
    tbl_show_about_dialog,
    tbl_fill_movie_host,
    tbl_force_pictures_of_cards,
    movie_open_file,
    tbl_reset_match_defaults,
    [] { return g_lobby_broadcast_table_count; },
    book_resume,
};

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
    tbl_update_text_nav_buttons,
    lobby_prefix_item_temp_path,
    movie_open_document_at,
};
