// What the settings change beyond themselves, in the subsystems above them
// (the lobby, the deal viewer, the table, the painters, the sound dialogs):
// the settings call these, the wiring fills every entry in (app/app_hooks.cpp).
#pragma once

#include <windows.h>

struct CfgWorld {
    // A profile's defaults and its load.
    int (*max_user_columns)();     // the lobby grid's widest layout: LOBBY_COLUMNS' upper bound
    void (*window_size_changed)(); // the table's window size from the layout settings
    void (*language_changed)();    // the table relabels what it shows
    void (*card_size_changed)();   // the deal viewer's card size from the display settings
    // A new language: the open dialogs of the other subsystems take the
    // dialog font; the deal's seat names and the end-of-trick notice take
    // the new words; the card decks are those of the language.
    void (*dialogs_font_changed)(HFONT font);
    void (*seat_names_changed)();
    void (*card_decks_changed)();
    // A country's flag picture (index in the country list) from its file;
    // the flag pictures' deletion.
    void (*load_flag)(int index, const char *path);
    void (*free_flag)(int index);
    // The OPTIONS dialog: whether voice output can be had, the sound and
    // voice dialogs it opens (and ends with itself), and what the deal
    // record decides (it greys those boxes).
    int (*voice_ready)();
    void (*show_sound_dialog)(HWND owner);
    void (*show_voice_dialog)(HWND owner);
    void (*end_sound_dialogs)();
    int (*record_shows_annotation)(); // the record's card annotation is on
    int (*record_card_mode)();        // the record's card mode (0: the user's)
    int (*record_auction_colour)();   // the record switched the auction's colours
};
extern const CfgWorld g_cfg_world;
