// Moving through the content pages, window-free: the page shown and the
// item shown by itself, the root they belong to, the page remembered across
// a table, leaving a page and the Back step. The views, the caption and the
// repaints that follow a move are the caller's.
#pragma once

#include "lobby/lobby_content.h"

struct LobbyContentNav {
    ContentPage *current = nullptr;   // the page shown
    ContentItem *open_item = nullptr; // an item shown by itself
    int root_index = -1;              // of the current page; LOBBY_ROOT_HOME the home page's
    int reopen_home = 0;              // a root other than home loads from the home page
    ContentPage *saved_page = nullptr;
    int saved_view = -1;              // the view the saved page belongs to, -1 any
    int top_row = 0;                  // the list pane's first row
};

// Leaves the current page: a page of the home root (or left while another
// root loads from home) is remembered; the top row is kept in the page; the
// selections up the chain are cleared and the pages of state 'N' emptied;
// a root page of state 'N' is freed; no page or item stays current.
void lobby_nav_close_page(LobbyContentNav &nav);

enum LobbyBackStep {
    LOBBY_BACK_NONE,         // on the home page: nothing
    LOBBY_BACK_TO_PARENT,    // the parent page is current
    LOBBY_BACK_LEFT_TOP,     // a top page was left: restore the saved page where it may be
    LOBBY_BACK_FROM_ITEM,    // the open item's page is current again
    LOBBY_BACK_NO_PAGE,      // neither page nor item: restore the saved page where it may be
};
// The Back step on the content pages.
LobbyBackStep lobby_nav_page_back(LobbyContentNav &nav);
