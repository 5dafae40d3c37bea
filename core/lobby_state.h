// Lobby state that the subsystems below the lobby read and write: what the
// main area shows, whether a single problem is being played, the people
// filter's seventh switch, the money-bridge offer and the content colours.
// Window-free.
#pragma once

enum { LOBBY_ROW_SLOTS = 50 }; // rows the lobby list can show at once
// The tournament shown in each list row, null for a table row; the
// tournament records clear it when they free a record.
struct TourneyRecord;
extern TourneyRecord *g_lobby_row_tourneys[LOBBY_ROW_SLOTS];

extern int g_lobby_enter_room; // 1 while a chosen room waits to be entered
extern int g_lobby_view;            // -4 at a table, -1 none, 0 home, other lobby pages
extern int g_lobby_problem_active;  // 1 while a problem or lesson deal is in play
// 1 while the problem layout shows (the text panel over the whole table):
// a movie's "bt" turns it on, "st" and each new page off; the lobby sets it
// for its problem and course pages.
extern int g_lobby_problem_layout;
// The people list's seventh filter switch, the one without an ini key; set
// to 1 whenever the settings reset the filters.
extern int g_lobby_people_filter_seventh;
// The marked row of the lobby's table list, -1 none.
extern int g_lobby_marked_row;
// Three texts of the lobby painter; emptied when a tournament page is entered.
enum { LOBBY_TOURNEY_TEXT_SIZE = 100 };
extern char g_lobby_tourney_texts[3][LOBBY_TOURNEY_TEXT_SIZE];
// 1 asks the lobby's layout to run again (set when an event ends).
extern int g_lobby_relayout;
// The server offers money bridge: the lobby shows its rooms and the colour
// list its areas.
extern int g_lobby_money_bridge_enabled;
// The lobby content area's colours (a COLORREF each): the LOBBY area's of
// the colour settings, copied when they are loaded or saved.
extern unsigned long g_lobby_content_bg, g_lobby_content_fg;
// The cards dealt to a seat in a suit (seat 1 South .. 4 East, suit 1
// spades .. 4 clubs): the deal code keeps the counts, the hand painter reads
// them. The only way to the table: a seat or suit outside 1..4 reads 0 and
// is never written.
int lobby_suit_count(int seat, int suit);
void lobby_set_suit_count(int seat, int suit, int n);
// The deal list of the trainer's level: the deal shown and the number of
// deals.
extern int g_lobby_deal_index, g_lobby_deal_count;
// The training problem set of the deals shown ('S' the standard set).
extern char g_lobby_problem_set_letter;

// 1 while the lobby has the movie window open to compose a hand for the
// chat (send mode 1), or an auction (its twin, send mode 2).
// Set by the server's dispatcher, cleared at the end of a connection: the
// lobby's blink timer runs for it too.
extern int g_lobby_broadcast_blink;
extern int g_lobby_movie_send_mode, g_lobby_movie_send_mode2;
// 1 while the online training mode (view -5) is on.
extern int g_lobby_kestrum_mode;
// The broadcast room(s) the operator covers: 'O' open, 'C' closed, 'B' both
// (defined by the lobby; the broadcast status file restores it).
extern char g_lobby_vugraph_room;
