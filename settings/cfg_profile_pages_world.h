// What the options sheet's PROFILE and GENERAL pages need of the subsystems
// above the settings (the players' code, the lobby, the table, the card
// painter): the pages call these, the wiring fills every entry in
// (app/cfg_profile_pages_hooks.cpp).
#pragma once

#include <windows.h>

struct MemberProfileEntry;

struct CfgProfilePagesWorld {
    // The PROFILE page.
    int (*user_not_seated)();       // the user is at no table or only watches
    int (*login_invisible)();       // the user logged in as invisible
    void (*send_looking_for_game)(); // the own "Looking for a game" flag to the server
    void (*paint_country_flag)(HWND page); // WM_PAINT: the chosen country's flag beside 1230
    RECT (*country_flag_box)(HWND page);   // where that flag is painted (page client coordinates)
    // The pending member profile, the same record the member profile
    // dialog keeps.
    void (*keep_profile_entry)(const MemberProfileEntry &entry);
    // The GENERAL page's language switch: the table relabels, the card
    // decks of the language load, the main window's caption is rebuilt.
    void (*table_language_changed)();
    void (*load_card_decks)();
    void (*update_caption)();
    // The lobby list's scroll bar: whether it exists, and its removal (it is
    // made again at the next layout).
    int (*list_scrollbar_exists)();
    void (*destroy_list_scrollbar)();
    // A new list font: the lobby's scroll bars and web page are laid out again.
    void (*update_scrollbars)();
    void (*layout_web_page)();
};
extern const CfgProfilePagesWorld g_cfg_profile_pages_world;
