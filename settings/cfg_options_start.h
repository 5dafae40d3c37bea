// The options sheet's pages by index (the tab's position, the start page's
// number and the help page's number), which page the sheet opens on, and
// the help address of a page. Window-free.
#pragma once

#include <string>

enum CfgOptionsPageIndex {
    CFG_PAGE_PROFILE,
    CFG_PAGE_GENERAL,
    CFG_PAGE_ATATABLE,
    CFG_PAGE_CHAT,
    CFG_PAGE_LOBBY,
    CFG_PAGE_TABLES,
    CFG_PAGE_FRIENDS,
    CFG_PAGE_SOUND,
    CFG_PAGE_COLORS,
    CFG_OPTIONS_PAGE_COUNT
};

// The page's dialog template and the catalogue key of its tab title; null
// for an index out of range.
const char *cfg_options_page_template(int index);
const char *cfg_options_page_title_key(int index);

// The page the sheet opens on: TABLES at a table (lobby view -4) when both
// flags are given; PROFILE for the profile flag; LOBBY for the lobby flag or
// in the lobby home (view 0); TABLES over a table list (views 1, 11, 7);
// ATATABLE at a table; else GENERAL.
int cfg_options_start_page(int lobby_flag, int profile_flag, int lobby_view);

// "<site>/help/<language>/newview/options<index>": the help page of an
// options page. site is the help site setting (scheme, host, path prefix; a
// trailing '/' is not doubled).
std::string cfg_options_help_address(const char *site, int language, int index);
