// The lobby's content pages in the running program: the one transfer that
// is followed, the page shown and the page remembered, the rows the list
// pane painted, and what the main window's paint, clicks and Back ask of
// them. The records, the parser and the transfer and navigation rules are
// window-free (lobby_content.h, lobby_transfer_state.h, lobby_content_nav.h).
#pragma once

#include <windows.h>

#include "lobby/lobby_content.h"
#include "lobby/lobby_content_nav.h"
#include "lobby/lobby_problem_results.h"
#include "lobby/lobby_transfer_state.h"

enum { LOBBY_PAGE_ROWS = 25 }; // rows of a page the list pane records

extern LobbyTransfers g_lobby_transfers;
extern LobbyContentNav g_lobby_nav;
// The item painted in each row of the current page (row 0 the first below
// the header); null past the rows painted.
extern ContentItem *g_lobby_page_row_items[LOBBY_PAGE_ROWS];

// The page shown, null none.
ContentPage *lobby_current_page();
// 1 when the list pane shows the current page (outside the classic view).
int lobby_content_page_shown();
// Sends the request for a page's list file and waits for it.
int lobby_request_page(ContentPage *page);
// The same for an item's file.
void lobby_request_item(ContentItem *item);
// Asks for a bidding editor's card file (no waiting window: the table goes
// on); the request number, -1 when it could not be sent. The file, when it
// comes, goes to conv_take_fetched_card.
int lobby_request_card_file(const char *descriptor);
// A row of the painted page clicked; 0 when it held no item.
int lobby_on_page_click(int row);
// The lobby view of the current page of the home root.
void lobby_set_view_from_page();
// Paints the current page into the list pane's rectangle; 0 when none.
int lobby_paint_content_page(HDC dc, int left, int top, int right, int bottom);
// "{tables}" and "{players}" of a row's text filled from the lobby's counts.
void lobby_substitute_counts(const ContentItem *item, char *text, int size);
// The position of a room (list 0, 0 to 99) or a club (list 1, returned as
// 100 plus its position) named name, without regard to case; -1 absent.
int lobby_find_club(int list, const char *name);
// The number of the current page's rows, -1 without a page.
int lobby_count_page_rows();
// The list of the default convention files has come: the local files that
// differ are asked for.
void lobby_check_convention_files();
// Acts on an item whose file has come: a deal movie plays in the table
// window and a training problem is played there against the program; a
// colour scheme becomes the colours; a picture is shown and a sound played
// inside the program; an "open" file is refused when it is a program or
// script, else written under temp and opened by its kind once the user
// agrees. 1 for no item or data, a colour scheme, a refused name or a file
// that cannot be written; 2 when the user declines; else 0.
int lobby_open_received_item(ContentItem *item);
// The trainer's level when a problem was opened from a page, made current
// again when the user goes back.
extern int g_lobby_saved_level;
// The training page's results, one byte per deal (0 not tried, 1 solved,
// any other value failed).
extern unsigned char g_lobby_problem_results[LOBBY_PROBLEM_RESULTS];
// How the table the user goes to was reached from a page: 0 not from a
// page, 1 a player or table item, 2 the player menu, 3 a tournament item,
// 4 after a tournament ended. Read and cleared when the page is left for it.
extern int g_lobby_join_source;
// The counts of the current page's tournament-list items: summed afresh
// over the tournaments their filters name, or changed by one table ("t+",
// "t-") or player ("p+", "p-") of a tournament.
struct TourneyRecord;
void lobby_recount_list_items();
void lobby_update_page_item_counts(TourneyRecord *tourney, const char *change);
// Default convention files asked for and not in yet.
int lobby_convention_downloads();
// The home view or the "Play Bridge!" and "Explore Bridge!" views chosen:
// the service's page for it (the home page, or the page its home page item
// leads to) becomes current; without one the lobby's own rows show.
void lobby_show_start_page();
// The tab actions of a painted row's item; 1 when it had one.
int lobby_select_page_item(int row);
// The main window's caption for the page or item open; 1 (nothing set)
// when neither is, or where the lobby's own caption stands.
int lobby_update_page_title();
