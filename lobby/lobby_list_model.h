// The lobby's list pane as plain data: the header columns of each view and
// their pixel edges, which tables are listed in which row, each table cell's
// text and colour item, and the texts of the text page. Window-free: the
// painter (lobby_paint_list_win.cpp) fills a LobbyListState from the globals,
// asks these functions and only draws what they return.
#pragma once

#include <stddef.h>

// The colour items the lobby painters choose between. Each names one item of
// the colour scheme (its brush and its text colour); the window side maps an
// item to g_cfg_brush_<item> and g_cfg_fg_<item>.
enum LobbyColour {
    LOBBY_COLOUR_NONE = -1,
    LOBBY_COLOUR_LIST_HEADING = 0,
    LOBBY_COLOUR_LIST_ITEM,
    LOBBY_COLOUR_MOUSE_OVER,
    LOBBY_COLOUR_MOUSE_DOWN,
    LOBBY_COLOUR_RESERVED_YES,
    LOBBY_COLOUR_RESERVED_NO,
    LOBBY_COLOUR_ME,
    LOBBY_COLOUR_NEUTRAL,
    LOBBY_COLOUR_HOST,
    LOBBY_COLOUR_FRIEND,
    LOBBY_COLOUR_ENEMY,
    LOBBY_COLOUR_INVISIBLE,
    LOBBY_COLOUR_SPACE,
    LOBBY_COLOUR_TOOLTIP,
    LOBBY_COLOUR_PROFILE,
    LOBBY_COLOUR_BUTTON,
    LOBBY_COLOUR_BUTTON_OUTER,   // background only: its text colour is BUTTON's
    LOBBY_COLOUR_KIBITZER_LIST,
    LOBBY_COLOUR_SEEKER,
    LOBBY_COLOUR_BRB,            // text colour only: its brush is LIST_ITEM's
    LOBBY_COLOUR_DEAL,
    LOBBY_COLOUR_TOURNEY_LIST_HEADING,
    LOBBY_COLOUR_TOURNEY_LIST_PLAYING,
    LOBBY_COLOUR_TOURNEY_LIST_COMPLETE,
    LOBBY_COLOUR_TOURNEY_LIST_SOON,
    LOBBY_COLOUR_TOURNEY_LIST_LATER,
    // The RESERVED_YES brush with black text: a chat room the user is invited to.
    LOBBY_COLOUR_INVITED,
    LOBBY_COLOUR_COUNT
};
